import QtQuick 2.8
import "."

// A modal pop-up over the whole window: the background is dimmed and takes
// every touch, the panel carries a title with a symbol, its content and a
// row of buttons.
Item {
    id: popup

    property string title: ""
    property string symbol: ""
    property color accent: Style.accent
    property color panelColor: Style.surface
    property color titleColor: Style.text
    property int panelWidth: 400
    property int panelHeight: 200
    // A note that needs no answer: a touch anywhere closes it and still
    // reaches the control below.
    property bool closeOnTouch: false
    default property alias content: body.data
    property alias buttons: buttonRow.data

    anchors.fill: parent
    visible: false
    z: 100

    Rectangle {
        anchors.fill: parent
        color: Style.dim
        // Nothing below is reachable.
        MouseArea {
            anchors.fill: parent
            onPressed: if (popup.closeOnTouch) { popup.visible = false; mouse.accepted = false }
        }
    }
    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: popup.panelWidth
        height: popup.panelHeight
        radius: Style.radius
        color: popup.panelColor
        border.color: popup.accent
        border.width: 3

        Row {
            id: titleRow
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.margin + 2 }
            height: popup.title !== "" ? 30 : 0
            spacing: Style.spacing
            visible: popup.title !== ""
            StatusSymbol {
                visible: popup.symbol !== ""
                kind: popup.symbol
                tone: popup.accent
                width: 28; height: 28
            }
            FitText {
                width: titleRow.width - (popup.symbol !== "" ? 34 : 0)
                height: titleRow.height
                text: popup.title
                color: popup.titleColor
                font.pixelSize: Style.title
                font.bold: true
            }
        }
        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: titleRow.bottom; bottom: buttonRow.top
                      margins: Style.margin + 2 }
        }
        Row {
            id: buttonRow
            anchors { right: parent.right; bottom: parent.bottom; margins: Style.margin + 2 }
            height: children.length > 0 ? Style.touch : 0
            spacing: Style.spacing
        }
    }
}
