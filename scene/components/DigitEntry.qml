import QtQuick 2.8
import "."

// A number entered digit by digit: touch a digit to select it, then step it
// up or down; reset sets all to 0. Digit 1 is the rightmost.
Row {
    id: entry

    property int digits: 6
    property var values: []
    property int selected: 0            // 1 .. digits, 0 = none
    property bool showReset: true
    readonly property int value: {
        var v = 0
        for (var i = 0; i < values.length; ++i)
            v = v * 10 + values[i]
        return v
    }

    spacing: Style.spacing
    // A number set before this entry completed (by its screen) is kept.
    Component.onCompleted: if (values.length !== digits) setValue(0)

    // Fills the digits from `number`, right-aligned.
    function setValue(number) {
        var a = []
        var n = Math.max(0, Math.floor(number))
        for (var i = 0; i < digits; ++i) {
            a.unshift(n % 10)
            n = Math.floor(n / 10)
        }
        values = a
    }
    function step(delta) {
        if (selected < 1)
            return
        var i = digits - selected
        var a = values.slice(0)
        a[i] = (a[i] + delta + 10) % 10
        values = a
    }
    function reset() {
        setValue(0)
    }

    Repeater {
        model: entry.digits
        Rectangle {
            objectName: "digit" + (entry.digits - index)
            width: Style.touch - 8
            height: Style.touch + 8
            radius: Style.radius
            color: entry.selected === entry.digits - index ? Style.accent : Style.surfaceRaised
            border.color: Style.line
            Text {
                anchors.centerIn: parent
                text: entry.values.length > index ? entry.values[index] : "0"
                color: Style.text
                font.family: Style.family
                font.pixelSize: Style.title + 6
                font.bold: true
            }
            MouseArea { anchors.fill: parent; onClicked: entry.selected = entry.digits - index }
        }
    }
    TouchButton { objectName: "digitUp"; symbol: "up"; width: Style.touch; onClicked: entry.step(1) }
    TouchButton { objectName: "digitDown"; symbol: "down"; width: Style.touch; onClicked: entry.step(-1) }
    TouchButton {
        objectName: "digitReset"
        visible: entry.showReset
        text: "0"
        width: Style.touch
        onClicked: entry.reset()
    }
}
