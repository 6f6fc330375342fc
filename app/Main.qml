import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: root
    title: "Quelvara"
    Material.theme: Material.Dark
}
