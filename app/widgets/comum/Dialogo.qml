pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Quelvara

// The app's modal dialogs: card-coloured with large round corners, over a dark veil. Material's dark theme would
// veil the page in light grey, and it paints the title and the buttons' bar square-cornered in its background colour
// (the window's near-black): with that colour transparent they show the rounded card beneath.
Dialog {
    modal: true
    Material.background: "transparent"

    background: Rectangle {
        color: Tema.cartao
        radius: 28
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }
}
