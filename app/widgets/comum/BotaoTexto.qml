pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Widgets

// A text button in the accent colour with an icon before its text; outlined when `contorno` is set.
Button {
    id: root

    required property string icone
    property bool contorno: false

    readonly property color cor: root.enabled ? Tema.laranja : root.Material.hintTextColor

    flat: true
    // Never wider than what holds it: a long text wraps inside instead of running past the window's edge.
    width: root.parent ? Math.min(root.implicitWidth, root.parent.width) : root.implicitWidth
    Material.foreground: Tema.laranja

    background: Rectangle {
        implicitHeight: 40
        radius: Math.min(height / 2, 20)
        color: root.down ? Qt.alpha(Tema.laranja, 0.16) : root.hovered || root.visualFocus ? Qt.alpha(Tema.laranja, 0.08) : "transparent"
        border.width: root.contorno ? 1 : 0
        border.color: root.Material.hintTextColor
    }

    // Sized from the text's natural width, so that the text can wrap to the width the button is given. Declared apart
    // and then handed over: the toolkit defers building a content item, which ids inside it prevent.
    readonly property Item conteudo: Item {
        implicitWidth: rotulo.x + rotulo.implicitWidth
        implicitHeight: Math.max(icone.height, rotulo.height)

        Icone {
            id: icone

            anchors.verticalCenter: parent.verticalCenter
            nome: root.icone
            tamanho: 18
            color: root.cor
        }
        Label {
            id: rotulo

            x: icone.width + 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(rotulo.implicitWidth, parent.width - rotulo.x)
            text: root.text
            color: root.cor
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
    }

    contentItem: root.conteudo
}
