import QtQuick 2.8
import "."

// A text field for gloved fingers: at least 48 px high, a hint while empty,
// digits only where it takes a number, hidden characters for a password.
Rectangle {
    id: field

    property alias text: input.text
    property string hint: ""
    property bool digitsOnly: false
    property bool password: false
    property alias maximumLength: input.maximumLength
    property alias acceptableInput: input.acceptableInput
    property bool valid: true            // shown by the border and a symbol
    readonly property alias activeFocusInput: input.activeFocus
    signal accepted()

    function clear() { input.text = "" }
    function focusInput() { input.forceActiveFocus() }

    implicitWidth: 160
    implicitHeight: Style.touch
    radius: Style.radius
    color: Style.surfaceRaised
    border.color: !valid ? Style.error : input.activeFocus ? Style.accent : Style.line
    border.width: Style.border

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Style.margin + 2; rightMargin: Style.margin + (field.valid ? 2 : 24) }
        verticalAlignment: TextInput.AlignVCenter
        color: Style.text
        font.family: Style.family
        font.pixelSize: Style.large
        clip: true
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly
                                           : (field.password ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                                             : Qt.ImhNoPredictiveText)
        validator: field.digitsOnly ? digits : null
        selectByMouse: false
        onAccepted: field.accepted()
    }
    RegExpValidator { id: digits; regExp: /[0-9]*/ }
    FitText {
        anchors.fill: input
        visible: field.hint !== "" && input.text === "" && !input.activeFocus
        text: field.hint
        color: Style.textDim
        font.pixelSize: Style.normal
    }
    StatusSymbol {
        visible: !field.valid
        kind: "error"
        tone: Style.error
        width: 20; height: 20
        anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: input.forceActiveFocus()
    }
}
