import QtQuick 2.8
import "."

// One row of a list: a main text, an optional second text below it, and
// room on the right for the row's buttons (`actions`). Alternate rows are
// shaded so a long list reads from a step away.
Rectangle {
    id: row

    property string text: ""
    property string detail: ""
    property color textColor: Style.text
    property int actionsWidth: 0
    default property alias actions: actionRow.data

    implicitHeight: Style.touch + 4
    color: index % 2 === 0 ? Style.surface : Style.background
    property int index: 0

    Column {
        anchors { left: parent.left; leftMargin: Style.margin; right: actionRow.left; rightMargin: Style.spacing
                  verticalCenter: parent.verticalCenter }
        FitText {
            width: parent.width
            height: row.detail !== "" ? Style.large + 2 : row.height
            text: row.text
            color: row.textColor
            font.pixelSize: Style.large
        }
        FitText {
            visible: row.detail !== ""
            width: parent.width
            height: Style.normal + 2
            text: row.detail
            color: Style.textDim
            font.pixelSize: Style.small
        }
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
        spacing: Style.spacing
    }
}
