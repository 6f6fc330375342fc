pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// The root window: theme, and every page in a centred column on the near-black background.
ApplicationWindow {
    id: root

    required property list<string> argumentos

    title: "Quelvara"
    color: Tema.fundo
    font.family: "Roboto"
    // Button texts show as written: Material would put them in capitals. Controls and dialogs inherit this.
    font.capitalization: Font.MixedCase

    Material.theme: Material.Dark
    Material.primary: Tema.laranja
    Material.accent: Tema.laranja
    Material.background: Tema.fundo
    Material.foreground: Tema.texto

    StackView {
        id: pilha

        objectName: "coluna"
        width: Math.min(root.width, Tema.larguraMaxima)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        initialItem: HomeScreen {}
    }
}
