import QtQuick 2.8
import "."

// The input lock's mark in the corner of a control it holds: a control
// shows it while `locked`, over its own face.
StatusSymbol {
    property bool locked: false

    objectName: "lockMark"
    kind: "lock"
    tone: Style.warning
    visible: locked
    width: 18
    height: 18
    z: 10
    anchors { top: parent.top; right: parent.right; topMargin: 3; rightMargin: 3 }
}
