import QtQuick 2.8
import "."

// A one-line text field for gloved fingers and the on-screen keyboard: at
// least 48 px high, an optional label on the left that shrinks to fit, a
// hint while empty, digits only where it takes a number (the keyboard's
// digit layout), hidden characters for a password, and a red border with a
// symbol when its content is not valid. Touching the field opens the
// keyboard; the window keeps the field above it.
Item {
    id: entry

    property string label: ""
    property int labelWidth: 150
    property alias text: input.text
    property string hint: ""
    property bool digitsOnly: false
    property bool password: false
    property alias maximumLength: input.maximumLength
    property alias acceptableInput: input.acceptableInput
    property bool valid: true            // shown by the border and a symbol
    readonly property alias activeFocusInput: input.activeFocus
    property alias input: input
    signal accepted()

    implicitWidth: label !== "" ? 300 : 160
    implicitHeight: Style.touch

    function clear() { input.text = "" }
    function focusInput() { input.forceActiveFocus() }
    function edit() { input.forceActiveFocus(); Qt.inputMethod.show() }

    FitText {
        id: caption
        anchors.left: parent.left       // (the label's side follows the reading direction)
        visible: entry.label !== ""
        width: visible ? entry.labelWidth : 0
        height: entry.height
        text: entry.label
        color: Style.textDim
    }
    Rectangle {
        id: box
        anchors { left: caption.right; leftMargin: caption.visible ? Style.spacing : 0; right: parent.right }
        height: entry.height
        radius: Style.radius
        color: Style.surfaceRaised
        border.color: !entry.valid ? Style.error : input.activeFocus ? Style.accent : Style.line
        border.width: !entry.valid || input.activeFocus ? Style.border : 1

        TextInput {
            id: input
            objectName: entry.objectName !== "" ? entry.objectName + "Input" : ""
            anchors { fill: parent; leftMargin: Style.margin + 2; rightMargin: Style.margin + (entry.valid ? 2 : 24) }
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: Style.text
            selectionColor: Style.accent
            font.family: Style.family
            font.pixelSize: Style.large
            echoMode: entry.password ? TextInput.Password : TextInput.Normal
            inputMethodHints: entry.digitsOnly ? (Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText)
                            : entry.password ? (Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText)
                            : (Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase)
            validator: entry.digitsOnly ? digits : null
            selectByMouse: false
            onAccepted: { Qt.inputMethod.hide(); entry.accepted() }
        }
        RegExpValidator { id: digits; regExp: /[0-9]*/ }
        FitText {
            anchors.fill: input
            visible: entry.hint !== "" && input.text === "" && !input.activeFocus
            text: entry.hint
            color: Style.textDim
            font.pixelSize: Style.normal
        }
        StatusSymbol {
            visible: !entry.valid
            kind: "error"
            tone: Style.error
            width: 20; height: 20
            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
        }
    }
}
