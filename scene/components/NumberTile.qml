import QtQuick 2.8
import "."

// One large reading: a caption, the value in big figures, and a state line
// with a word (never colour alone).
Rectangle {
    id: tile

    property string caption: ""
    property string value: ""
    property color valueColor: Style.text
    property string stateText: ""
    property string symbol: ""
    property color accent: Style.line
    property int valueSize: Style.value

    radius: Style.radius
    color: Style.surface
    border.color: accent
    border.width: Style.border

    FitText {
        id: captionText
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.margin }
        height: 18
        text: tile.caption
        color: Style.textDim
        font.pixelSize: Style.small
    }
    FitText {
        id: valueText
        anchors { left: parent.left; right: parent.right; top: captionText.bottom; bottom: stateRow.top
                  leftMargin: Style.margin; rightMargin: Style.margin }
        text: tile.value
        color: tile.valueColor
        font.pixelSize: tile.valueSize
        font.bold: true
        minimum: 18
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: stateRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.margin }
        height: 22
        spacing: 4
        StatusSymbol {
            visible: tile.symbol !== ""
            kind: tile.symbol
            tone: tile.accent
            width: 20; height: 20
            anchors.verticalCenter: parent.verticalCenter
        }
        FitText {
            visible: tile.stateText !== ""
            width: stateRow.width - (tile.symbol !== "" ? 24 : 0)
            height: stateRow.height
            text: tile.stateText
            color: tile.accent
            font.pixelSize: Style.small
            font.bold: true
        }
    }
}
