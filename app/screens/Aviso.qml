pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// The home screen's footer: what the tools are not, and the way to the about dialog.
Column {
    id: root

    signal sobre()

    spacing: 8

    Label {
        width: parent.width
        text: "Ferramentas informativas e educativas. Não é aconselhamento financeiro. A app nunca pede seed phrases nem movimenta fundos."
        color: Tema.cinza
        font.pixelSize: 11
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Button {
        objectName: "sobre"
        anchors.horizontalCenter: parent.horizontalCenter
        flat: true
        contentItem: Row {
            spacing: 8

            Icone {
                anchors.verticalCenter: parent.verticalCenter
                nome: "info"
                tamanho: 18
                color: Tema.laranja
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Sobre, privacidade e suporte"
                color: Tema.laranja
                font.weight: Font.Medium
            }
        }
        onClicked: root.sobre()
    }
}
