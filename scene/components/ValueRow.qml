import QtQuick 2.8
import "."

// One setting with a value to choose: its name, and the current value on a
// button that opens the choice (or steps to the next value).
Rectangle {
    id: row

    property string text: ""
    property string value: ""
    property int valueWidth: 120
    signal clicked()

    implicitWidth: 240
    implicitHeight: Style.touch
    radius: Style.radius
    color: Style.surface
    border.color: Style.line
    border.width: 1
    opacity: enabled ? 1 : 0.45

    FitText {
        anchors { left: parent.left; right: button.left; leftMargin: Style.margin + 2; rightMargin: Style.margin }
        height: parent.height
        text: row.text
    }
    TouchButton {
        id: button
        objectName: row.objectName !== "" ? row.objectName + "Button" : ""
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: row.valueWidth
        height: Style.touch
        text: row.value
        bold: true
        onClicked: row.clicked()
    }
}
