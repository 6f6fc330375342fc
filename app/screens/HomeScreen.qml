pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material

// The list of tools.
Page {
    id: root

    background: null
}
