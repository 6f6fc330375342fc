pragma ComponentBehavior: Bound
import QtQuick

// A list whose header may grow after it shows (prices arrive, a year is chosen). A ListView keeps its position
// when the header above the rows grows, so a list at its top would open scrolled down; this one stays at the top
// unless the user has scrolled it.
ListView {
    id: root

    // Whether the user left the list at its top; only their own scrolling changes it.
    property bool noTopo: true

    onContentYChanged: if (root.moving || root.flicking || root.dragging)
        root.noTopo = root.contentY <= root.originY
    onMovementEnded: root.noTopo = root.contentY <= root.originY
    onOriginYChanged: {
        if (root.noTopo && !root.moving)
            root.contentY = root.originY;
    }
}
