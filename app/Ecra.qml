pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara

// A tool's page: app bar with the way back and the title, content below. The window paints the background.
Page {
    id: root

    property string titulo
    // Buttons at the end of the app bar.
    property alias acoes: acoes.data

    background: null
    header: ToolBar {
        Material.elevation: 0
        Material.background: Tema.fundo
        Material.foreground: Tema.texto

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                objectName: "voltar"
                visible: root.StackView.index > 0
                contentItem: Icone {
                    nome: "arrow_back"
                    color: Tema.texto
                }
                onClicked: root.StackView.view.pop()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                text: root.titulo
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
