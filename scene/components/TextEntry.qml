import QtQuick 2.8
import "."

// A labelled one-line text field for the on-screen keyboard: the label on
// the left shrinks to fit, the field on the right takes the rest. A number
// field (`digitsOnly`) gets the keyboard's digit layout and takes digits
// only. Touching the field opens the keyboard; the window keeps the field
// above it.
Item {
    id: entry

    property string label: ""
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property bool digitsOnly: false
    property int labelWidth: 150
    property alias input: input
    signal accepted()

    implicitWidth: 300
    implicitHeight: Style.touch

    function clear() { input.text = "" }
    function edit() { input.forceActiveFocus(); Qt.inputMethod.show() }

    FitText {
        id: caption
        visible: entry.label !== ""
        width: visible ? entry.labelWidth : 0
        height: entry.height
        text: entry.label
        color: Style.textDim
    }
    Rectangle {
        anchors { left: caption.right; leftMargin: caption.visible ? Style.spacing : 0; right: parent.right }
        height: entry.height
        radius: Style.radius
        color: Style.surfaceRaised
        border.color: input.activeFocus ? Style.accent : Style.line
        border.width: input.activeFocus ? Style.border : 1
        TextInput {
            id: input
            objectName: entry.objectName !== "" ? entry.objectName + "Input" : ""
            anchors { fill: parent; leftMargin: Style.margin + 2; rightMargin: Style.margin + 2 }
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: Style.text
            selectionColor: Style.accent
            font.family: Style.family
            font.pixelSize: Style.large
            inputMethodHints: entry.digitsOnly ? (Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText)
                                               : (Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase)
            validator: entry.digitsOnly ? digits : null
            onAccepted: { Qt.inputMethod.hide(); entry.accepted() }
        }
        RegExpValidator { id: digits; regExp: /[0-9]*/ }
    }
}
