pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// The home screen's banner: the brand, what the app is for, and the maker's channels.
Item {
    id: root

    signal abrir(url endereco)

    implicitHeight: conteudo.implicitHeight + 2 * conteudo.margem

    // Rectangle gradients are only vertical or horizontal; the banner's runs from corner to corner.
    Canvas {
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const gradiente = ctx.createLinearGradient(0, 0, width, height);
            gradiente.addColorStop(0, "#2A1A06");
            gradiente.addColorStop(1, Tema.fundo);
            ctx.beginPath();
            ctx.roundedRect(0.5, 0.5, width - 1, height - 1, 20, 20);
            ctx.fillStyle = gradiente;
            ctx.fill();
            ctx.lineWidth = 1;
            ctx.strokeStyle = Qt.alpha(Tema.laranja, 0.6);
            ctx.stroke();
        }
    }

    Column {
        id: conteudo

        readonly property int margem: 20

        x: margem
        y: margem
        width: parent.width - 2 * margem
        spacing: 14

        Row {
            spacing: 12

            MarcaBitcoin {
                width: 44
                height: 44
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                Label {
                    text: "BRISOLT"
                    color: Tema.dourado
                    font.pixelSize: 22
                    font.weight: Font.Black
                    font.letterSpacing: 2
                }
                Label {
                    text: "Quelvara"
                    color: Tema.cinza
                    font.pixelSize: 14
                }
            }
        }
        Label {
            width: parent.width
            text: "Aprende cripto com o mini-curso Brisolt e usa as ferramentas para decidir com números."
            font.pixelSize: 14
            lineHeight: 1.35
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: 10

            BotaoLink {
                objectName: "youtube"
                preenchido: true
                icone: "play_circle"
                text: "Canal YouTube"
                onClicked: root.abrir(Links.youtube)
            }
            BotaoLink {
                objectName: "site"
                icone: "language"
                text: "Site Brisolt"
                onClicked: root.abrir(Links.site)
            }
            BotaoLink {
                objectName: "discord"
                icone: "forum"
                text: "Discord"
                onClicked: root.abrir(Links.discord)
            }
        }
    }
}
