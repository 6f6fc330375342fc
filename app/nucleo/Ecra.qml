pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara
import Quelvara.Widgets

// A tool's page: app bar with the way back and the title, content below. The window paints the background.
// Escape, Alt+Left and the mouse's back button go back as the arrow does.
Pagina {
    id: root

    property string titulo
    // Buttons at the end of the app bar.
    property alias acoes: acoes.data
    readonly property bool podeVoltar: root.StackView.index > 0
    // Something the page must not drop is under way (a save): going back waits until it ends.
    property bool aTerminar: false
    property bool voltarPedido: false

    // The page's name for a screen reader.
    title: root.titulo

    function voltar() {
        if (!root.podeVoltar || root.StackView.status !== StackView.Active)
            return;
        if (root.aTerminar)
            root.voltarPedido = true;
        else
            root.StackView.view.pop();
    }

    onATerminarChanged: {
        if (!root.aTerminar && root.voltarPedido) {
            root.voltarPedido = false;
            root.voltar();
        }
    }

    // Alt+Left goes back. A control that takes the arrows for itself before they reach the page (a tab bar's buttons)
    // hands its keys here first.
    function voltarComAltEsquerda(tecla: KeyEvent) {
        if (tecla.key === Qt.Key_Left && tecla.modifiers === Qt.AltModifier) {
            tecla.accepted = true;
            root.voltar();
        }
    }

    Keys.onEscapePressed: root.voltar()
    Keys.onBackPressed: root.voltar()
    Keys.onPressed: tecla => root.voltarComAltEsquerda(tecla)

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: root.voltar()
    }

    header: ToolBar {
        Material.elevation: 0
        Material.background: Tema.fundo
        Material.foreground: Tema.texto

        RowLayout {
            anchors.fill: parent
            spacing: 0

            BotaoIcone {
                objectName: "voltar"
                visible: root.podeVoltar
                icone: "arrow_back"
                dica: "Voltar"
                onClicked: root.voltar()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: root.titulo
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Row {
                id: acoes
            }
        }
    }
}
