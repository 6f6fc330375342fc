pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quelvara

// The ring around the control that the keyboard has reached, in the accent colour. One per window follows its focus,
// so every control shows it without drawing its own; it sits a little outside the control's visible background.
Rectangle {
    id: root

    // The item that has the window's active focus.
    property Item foco
    readonly property T.Control controlo: root.foco as T.Control
    readonly property bool mostrar: root.controlo !== null && root.controlo.visualFocus
    readonly property Item fundo: root.controlo?.background ?? null
    readonly property real afastamento: 3
    readonly property real raioFundo: (root.fundo as Rectangle)?.radius ?? 4

    objectName: "anelFoco"
    parent: root.mostrar ? root.controlo : null
    visible: root.mostrar
    x: (root.fundo?.x ?? 0) - root.afastamento
    y: (root.fundo?.y ?? 0) - root.afastamento
    width: (root.fundo?.width ?? root.controlo?.width ?? 0) + 2 * root.afastamento
    height: (root.fundo?.height ?? root.controlo?.height ?? 0) + 2 * root.afastamento
    z: 1000
    radius: root.raioFundo + root.afastamento
    color: "transparent"
    border.width: 2
    border.color: Tema.laranja
}
