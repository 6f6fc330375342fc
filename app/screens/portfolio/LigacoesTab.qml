pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// Holds the place of the exchange link until it arrives.
Item {
    id: root

    Column {
        anchors.centerIn: parent
        width: root.width - 48
        spacing: 16

        Icone {
            anchors.horizontalCenter: parent.horizontalCenter
            nome: "link"
            tamanho: 64
            color: Tema.laranja
        }
        Label {
            width: parent.width
            text: "A ligação à Binance (chave só de leitura) está a chegar."
            font.bold: true
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            text: "Até lá, importa um CSV ou adiciona transações à mão em \"Transações\"."
            color: Tema.cinza
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
