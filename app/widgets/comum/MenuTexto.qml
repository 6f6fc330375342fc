pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material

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
