pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Academy
import Quelvara.Widgets

// A lesson's flashcards, one at a time: tap the card to see its back, step to the previous or next one.
PaginaRolante {
    id: root

    required property EstadoFlashcards estado

    // A round icon button filled with a tone of the accent.
    component BotaoTonal: RoundButton {
        id: botao

        required property string icone
        required property string dica

        implicitWidth: 48
        implicitHeight: 48
        ToolTip.visible: botao.hovered || botao.visualFocus
        ToolTip.text: botao.dica
        Accessible.name: botao.dica
        contentItem: Icone {
            nome: botao.icone
            color: Tema.laranja
        }
        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(Tema.laranja.r, Tema.laranja.g, Tema.laranja.b, botao.down ? 0.32 : botao.hovered ? 0.24 : 0.16)
        }
    }

    // One face of the card; the two sit on top of each other and cross-fade.
    component Face: Rectangle {
        id: face

        required property bool visivel
        required property string texto
        required property color corTexto
        required property int tamanho
        required property int peso

        anchors.fill: parent
        radius: 20
        border.width: 1.5
        opacity: face.visivel ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 250
            }
        }

        Label {
            anchors.fill: parent
            anchors.margins: 24
            text: face.texto
            textFormat: Text.PlainText
            color: face.corTexto
            font.pixelSize: face.tamanho
            font.weight: face.peso
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
    }

    objectName: "flashcards"
    contentHeight: Math.max(root.height, 300)

    Label {
        objectName: "semCartoes"
        anchors.centerIn: parent
        visible: root.estado.vazio
        text: "Esta aula ainda não tem flashcards."
        color: Tema.cinza
    }

    ColumnLayout {
        width: root.width - 32
        height: root.contentHeight - 32
        x: 16
        y: 16
        visible: !root.estado.vazio
        spacing: 12

        Label {
            objectName: "contador"
            Layout.alignment: Qt.AlignHCenter
            text: root.estado.contador
            color: Tema.cinza
        }
        AbstractButton {
            id: cartao

            objectName: "cartao"
            // What the card shows now, front or back.
            text: root.estado.virado ? root.estado.verso : root.estado.frente
            Layout.fillWidth: true
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            Keys.onLeftPressed: root.estado.ir(-1)
            Keys.onRightPressed: root.estado.ir(1)
            onClicked: root.estado.virar()

            // Transparent, with the faces' corners, so that the window's focus ring follows them.
            background: Rectangle {
                color: "transparent"
                radius: 20

                Face {
                    objectName: "frente"
                    visivel: !root.estado.virado
                    texto: root.estado.frente
                    color: Tema.cartao
                    border.color: Qt.rgba(Tema.dourado.r, Tema.dourado.g, Tema.dourado.b, 0.5)
                    corTexto: Tema.dourado
                    tamanho: 26
                    peso: Font.ExtraBold
                }
                Face {
                    objectName: "verso"
                    visivel: root.estado.virado
                    texto: root.estado.verso
                    color: "#2A1A06"
                    border.color: Tema.laranja
                    corTexto: Tema.texto
                    tamanho: 18
                    peso: Font.Medium
                }
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Toca no cartão para o virar"
            color: Tema.cinza
            font.pixelSize: 12
        }
        RowLayout {
            Layout.fillWidth: true

            BotaoTonal {
                objectName: "anterior"
                icone: "chevron_left"
                dica: "Cartão anterior"
                onClicked: root.estado.ir(-1)
            }
            Item {
                Layout.fillWidth: true
            }
            BotaoTonal {
                objectName: "proximo"
                icone: "chevron_right"
                dica: "Cartão seguinte"
                onClicked: root.estado.ir(1)
            }
        }
    }
}
