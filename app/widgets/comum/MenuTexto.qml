pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// The usual right-click menu of a text field or area, in Portuguese. Put it inside the field: it acts on its parent.
Item {
    id: root

    // A TextField or a TextArea; both answer the calls below.
    readonly property var campo: root.parent
    readonly property bool temSelecao: root.campo && root.campo.selectedText.length > 0
    readonly property bool editavel: root.campo && !root.campo.readOnly

    anchors.fill: parent

    // Opening the menu takes the focus from the field, which would otherwise drop the selection to cut or copy.
    Binding {
        target: root.campo
        property: "persistentSelection"
        value: true
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: ponto => {
            root.campo.forceActiveFocus(Qt.MouseFocusReason);
            menu.popup(root, ponto.position);
        }
    }

    Menu {
        id: menu

        objectName: "menuTexto"

        // Drawn as the drop-downs' lists are, so that it stands out from the page beneath.
        background: Rectangle {
            implicitWidth: 200
            radius: 4
            color: Tema.cartao
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }

        MenuItem {
            text: "Cortar"
            enabled: root.temSelecao && root.editavel
            onTriggered: root.campo.cut()
        }
        MenuItem {
            text: "Copiar"
            enabled: root.temSelecao
            onTriggered: root.campo.copy()
        }
        MenuItem {
            text: "Colar"
            enabled: root.editavel && root.campo.canPaste
            onTriggered: root.campo.paste()
        }
        MenuSeparator {}
        MenuItem {
            text: "Selecionar tudo"
            enabled: root.campo && root.campo.length > 0
            onTriggered: root.campo.selectAll()
        }
    }
}
