pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import Quelvara

// The app's modal dialogs: card-coloured with large round corners, over a dark veil. Material's dark theme would
// veil the page in light grey, and it paints the title and the buttons' bar square-cornered in its background colour
// (the window's near-black): with that colour transparent they show the rounded card beneath.
//
// A dialog keeps a margin inside the window however small it is: its content scrolls while the header and the
// buttons (`botoes`, or a footer) stay in view. The content is a column: each part takes the dialog's width and its
// own implicit height, so nothing inside needs a scroll of its own, and a part that fills its parent still shows. Enter accepts it, unless the keyboard has brought the focus to a button
// (Enter then presses that button); Escape rejects it.
Dialog {
    id: root

    // What goes inside the dialog, above its footer.
    default property alias conteudo: corpo.data
    // The buttons that end the dialog, at its bottom end: they stay in view while the content above them scrolls.
    property alias botoes: fila.data
    // Room around those buttons.
    property real margemBotoes: 0
    // Room kept between the dialog and each edge of the window.
    property real margem: 16
    readonly property real larguraMaxima: root.parent ? root.parent.width - 2 * root.margem : 0
    readonly property real alturaMaxima: root.parent ? root.parent.height - 2 * root.margem : 0
    // The width the content may take at most; content that can shrink binds to it. Content that fills the dialog's
    // width (`width: parent.width`) needs the dialog's width set, since the dialog otherwise takes its content's.
    readonly property real larguraUtilMaxima: root.larguraMaxima - root.leftPadding - root.rightPadding

    // What Enter does where no control inside took it. A dialog that checks what was typed before it closes gives its
    // own, which closes it only when all is well.
    function confirmarComEnter() {
        root.accept();
    }

    modal: true
    Material.background: "transparent"
    width: Math.min(root.implicitWidth, root.larguraMaxima)
    height: Math.min(root.implicitHeight, root.alturaMaxima)

    background: Rectangle {
        color: Tema.cartao
        radius: 28
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    // Declared apart and then handed over: the toolkit defers building a content item, which ids inside it prevent.
    readonly property Item conteudoComBotoes: FocusScope {
        // Enter that no control inside has taken: the focus is on a field, on nothing, or on a button the mouse left
        // focused. A button the keyboard reached has taken it already (see ManeirasJanela).
        focus: true
        Keys.onReturnPressed: root.confirmarComEnter()
        Keys.onEnterPressed: root.confirmarComEnter()

        implicitWidth: Math.max(rolagem.implicitWidth, fila.implicitWidth)
        implicitHeight: rolagem.implicitHeight + fila.implicitHeight

        // It clips a few pixels beyond the content, into the dialog's padding, so the focus ring of a control at the
        // content's edge shows whole.
        Flickable {
            id: rolagem

            // As far as the padding allows: a dialog without padding keeps its scroll bar inside its rounded card.
            readonly property real folga: Math.min(4, root.leftPadding, root.rightPadding, root.topPadding, root.bottomPadding)

            objectName: "rolagem"
            x: -rolagem.folga
            y: -rolagem.folga
            width: parent.width + 2 * rolagem.folga
            height: parent.height - fila.height + 2 * rolagem.folga
            implicitWidth: corpo.implicitWidth
            implicitHeight: corpo.implicitHeight
            contentWidth: rolagem.width
            contentHeight: corpo.height + 2 * rolagem.folga
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: barra

                policy: rolagem.contentHeight > rolagem.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // A layout, not a positioner: it sizes each part from its implicit height, where a Column would take the
            // height of a part anchored to it, and collapse with it to nothing.
            ColumnLayout {
                id: corpo

                x: rolagem.folga
                y: rolagem.folga
                // Clear of the scroll bar while it shows.
                width: rolagem.width - 2 * rolagem.folga - (barra.policy === ScrollBar.AlwaysOn ? barra.width : 0)
                spacing: 0
                onChildrenChanged: {
                    for (let i = 0; i < corpo.children.length; ++i)
                        corpo.children[i].Layout.fillWidth = true;
                }
            }
        }
        Row {
            id: fila

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            padding: fila.children.length > 0 ? root.margemBotoes : 0
        }
    }

    contentItem: root.conteudoComBotoes
}
