pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material

// A button whose icon turns into a small spinner while its action runs; it does not take clicks meanwhile.
Button {
    id: root

    required property string icone
    property bool ocupado: false
    property bool ativo: true

    // The same colours as the toolkit's own button label.
    readonly property color corConteudo: !root.enabled ? root.Material.hintTextColor : root.flat && root.highlighted ? root.Material.accentColor : root.highlighted ? root.Material.primaryHighlightedTextColor : root.Material.foreground

    enabled: root.ativo && !root.ocupado
    highlighted: true

    contentItem: Row {
        spacing: 8

        Item {
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter

            Icone {
                objectName: "icone"
                anchors.centerIn: parent
                visible: !root.ocupado
                nome: root.icone
                tamanho: 18
                color: root.corConteudo
            }
            BusyIndicator {
                objectName: "roda"
                anchors.fill: parent
                padding: 0
                visible: root.ocupado
                running: root.ocupado
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.pixelSize: root.font.pixelSize
            font.weight: root.font.weight
            color: root.corConteudo
        }
    }
}
