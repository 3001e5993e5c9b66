import QtQuick 2.8
import "."

// One setting that is on or off: its name, and a switch that says "Ein" or
// "Aus" in words as well as by colour. The whole row takes the touch.
Rectangle {
    id: row

    property string text: ""
    property bool checked: false
    // Width of the switch on the right.
    property int switchWidth: 76
    signal toggled(bool on)

    implicitWidth: 240
    implicitHeight: Style.touch
    radius: Style.radius
    color: area.pressed ? Style.pressed : Style.surface
    border.color: Style.line
    border.width: 1
    opacity: enabled ? 1 : 0.45

    FitText {
        anchors { left: parent.left; right: knob.left; leftMargin: Style.margin + 2; rightMargin: Style.margin }
        height: parent.height
        text: row.text
    }
    Rectangle {
        id: knob
        objectName: row.objectName !== "" ? row.objectName + "Switch" : ""
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Style.margin }
        width: row.switchWidth
        height: Style.touch - 2 * Style.margin
        radius: height / 2
        color: row.checked ? Style.good : Style.surfaceRaised
        border.color: row.checked ? Style.text : Style.line
        border.width: Style.border
        FitText {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            horizontalAlignment: Text.AlignHCenter
            text: (row.checked ? qsTr("Ein") : qsTr("Aus")) + mytrans.emptyString
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.toggled(!row.checked)
    }
}
