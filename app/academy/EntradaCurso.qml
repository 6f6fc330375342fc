pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Widgets

// One row of the course overview, a lesson or the glossary: a round badge with the lesson's number (or an icon), a
// bold title, muted lines below it and a chevron. The whole card opens it.
AbstractButton {
    id: root

    property int numero: 0
    property string icone
    required property string titulo
    required property list<string> linhas
    // Beside the badge and the chevron, with the row's spacing around each.
    readonly property real larguraTexto: root.availableWidth - 40 - 24 - 2 * 16

    padding: 16
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: root.titulo
    Accessible.description: Array.from(root.linhas).join(". ")

    background: Rectangle {
        color: Tema.cartao
        radius: Tema.raioCartao

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Tema.texto
            opacity: root.pressed ? 0.10 : root.hovered ? 0.04 : 0
        }
    }

    contentItem: Row {
        spacing: 16

        Rectangle {
            objectName: "emblema"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: root.icone.length > 0 ? "transparent" : Tema.laranja

            Label {
                anchors.centerIn: parent
                visible: root.icone.length === 0
                text: root.numero
                color: Tema.fundo
                font.pixelSize: 18
                font.bold: true
            }
            Icone {
                anchors.centerIn: parent
                visible: root.icone.length > 0
                nome: root.icone
                tamanho: 30
                color: Tema.laranja
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.larguraTexto
            spacing: 2

            Label {
                objectName: "titulo"
                width: root.larguraTexto
                text: root.text
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.linhas

                Label {
                    required property string modelData

                    objectName: "linha"
                    width: root.larguraTexto
                    text: modelData
                    textFormat: Text.PlainText
                    color: Tema.cinza
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }
        Icone {
            anchors.verticalCenter: parent.verticalCenter
            nome: "chevron_right"
            color: Tema.cinza
        }
    }
}
