pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// A text button in the accent colour with an icon before its text; outlined when `contorno` is set.
Button {
    id: root

    required property string icone
    property bool contorno: false

    readonly property color cor: root.enabled ? Tema.laranja : root.Material.hintTextColor

    flat: true
    Material.foreground: Tema.laranja
    // Space presses a button already; Enter does too, as on the desktop.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        implicitHeight: 40
        radius: height / 2
        color: root.down ? Qt.alpha(Tema.laranja, 0.16) : root.hovered || root.visualFocus ? Qt.alpha(Tema.laranja, 0.08) : "transparent"
        border.width: root.contorno ? 1 : 0
        border.color: root.Material.hintTextColor
    }

    contentItem: Row {
        spacing: 8

        Icone {
            anchors.verticalCenter: parent.verticalCenter
            nome: root.icone
            tamanho: 18
            color: root.cor
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: root.cor
            font.weight: Font.Medium
        }
    }
}
