import QtQuick 2.8

// One large reading with its label and unit, readable at arm's length.
Rectangle {
    id: tile

    property string label
    property string value
    property string unit
    property color accent: "#2e7dd7"

    radius: 8
    color: "#1d232b"
    border.color: accent
    border.width: 2

    Text {
        anchors { left: parent.left; top: parent.top; margins: 10 }
        text: tile.label
        color: "#a9b4c2"
        font.pixelSize: 16
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        spacing: 6
        Text {
            text: tile.value
            color: "white"
            font.pixelSize: 52
            font.bold: true
        }
        Text {
            anchors.baseline: parent.children[0].baseline
            text: tile.unit
            color: "#a9b4c2"
            font.pixelSize: 22
        }
    }
}
