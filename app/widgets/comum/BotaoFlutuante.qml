pragma ComponentBehavior: Bound
import QtQuick
import Quelvara.Widgets

// A screen's main action, floating at the bottom right over the end of its list. The list ends with `espaco` free
// below its last item, so that scrolling to the end shows it clear of the button; a control the keyboard reaches is
// scrolled clear of it too (ManeirasJanela looks for `flutuante` beside the view).
BotaoOcupado {
    id: root

    readonly property bool flutuante: true
    readonly property real margem: 16
    // The room the list leaves below its last item.
    readonly property real espaco: root.height + 2 * root.margem

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: root.margem
    height: 56
    raio: 16
    leftPadding: 16
    rightPadding: 20
}
