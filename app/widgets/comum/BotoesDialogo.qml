pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara

// The two text buttons that end a picker or a confirmation: "Cancelar" and the dialog's own word.
Row {
    id: root

    property string textoCancelar: "Cancelar"
    property string textoConfirmar: "OK"
    property color corConfirmar: Tema.laranja

    signal cancelar
    signal confirmar

    spacing: 8

    Button {
        objectName: "cancelar"
        text: root.textoCancelar
        flat: true
        Material.foreground: Tema.laranja
        onClicked: root.cancelar()
    }
    Button {
        objectName: "confirmar"
        text: root.textoConfirmar
        flat: true
        Material.foreground: root.corConfirmar
        onClicked: root.confirmar()
    }
}
