pragma ComponentBehavior: Bound
import QtQuick

// A glyph of the Material Icons font, named by its ligature ("warning", "calendar_today").
Text {
    id: root

    required property string nome
    property int tamanho: 24

    width: root.tamanho
    height: root.tamanho
    text: root.nome
    font.family: "Material Icons"
    font.pixelSize: root.tamanho
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
