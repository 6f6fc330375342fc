pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Quelvara

// The app's modal dialogs: card-coloured with large round corners, over a dark veil. Material's dark theme would
// veil the page in light grey and draw the dialog, its title and its buttons' bar in the window's near-black.
Dialog {
    modal: true
    Material.background: Tema.cartao

    background: Rectangle {
        color: Tema.cartao
        radius: 28
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }
}
