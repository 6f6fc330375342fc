pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// A labelled drop-down of texts. With nothing chosen it shows `dica`; the screen owns the choice.
Column {
    id: root

    required property string rotulo
    // The texts to choose from, in order.
    property var opcoes: []
    property string escolhida
    property string dica
    property bool ativa: true

    // The user picked `texto` at `indice`.
    signal escolher(int indice, string texto)

    bottomPadding: 12
    spacing: 2

    Label {
        leftPadding: 12
        text: root.rotulo
        color: Tema.cinza
        font.pixelSize: 12
    }
    ComboBox {
        id: lista

        objectName: "lista"
        width: root.width
        enabled: root.ativa
        model: root.opcoes
        currentIndex: root.opcoes.indexOf(root.escolhida)
        displayText: lista.currentIndex < 0 ? root.dica : lista.currentText
        onActivated: indice => root.escolher(indice, root.opcoes[indice])
    }
}
