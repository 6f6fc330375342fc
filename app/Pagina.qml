pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T

// A page of the column. On show it takes the keyboard focus; coming back to it returns the focus to the control that
// had it, with the ring again when the keyboard had brought it there.
Page {
    id: root

    property int razaoFoco: Qt.OtherFocusReason

    background: null
    focus: true
    StackView.onDeactivating: root.razaoFoco = (root.Window.activeFocusItem as T.Control)?.focusReason ?? Qt.OtherFocusReason
    StackView.onActivated: root.forceActiveFocus(root.razaoFoco)
}
