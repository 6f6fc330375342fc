pragma ComponentBehavior: Bound
import QtQuick
import Quelvara

// A one-line text field with the same outline and floating label as the numeric one.
CampoNum {
    campo.inputMethodHints: Qt.ImhNone
}
