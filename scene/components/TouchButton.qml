import QtQuick 2.8
import "."

// A button for gloved fingers: at least 48 x 48, a clear pressed state, a
// label that fits, an optional symbol.
Rectangle {
    id: button

    property string text: ""
    property string symbol: ""
    property color tone: Style.surfaceRaised
    property color textColor: Style.text
    property color symbolColor: textColor
    property int pixelSize: Style.normal
    property bool bold: false
    // Held down, the button repeats: once on the press, then every 120 ms
    // after half a second (for stepping a value a long way).
    property bool autoRepeat: false
    signal clicked()

    implicitWidth: Math.max(Style.touch, row.implicitWidth + 2 * Style.margin)
    implicitHeight: Style.touch
    radius: Style.radius
    color: !enabled ? Style.surface : area.pressed ? Style.pressed : tone
    border.color: area.pressed ? Style.text : Style.line
    border.width: 1
    opacity: enabled ? 1 : 0.45

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 2 * Style.margin)
        spacing: 4
        StatusSymbol {
            visible: button.symbol !== ""
            kind: button.symbol
            tone: button.symbolColor
            width: Style.symbol; height: Style.symbol
            anchors.verticalCenter: parent.verticalCenter
        }
        FitText {
            id: label
            visible: button.text !== ""
            text: button.text
            color: button.textColor
            font.pixelSize: button.pixelSize
            font.bold: button.bold
            horizontalAlignment: Text.AlignHCenter
            height: button.height
            width: Math.min(implicitWidth, button.width - 2 * Style.margin - (button.symbol !== "" ? Style.symbol + 4 : 0))
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (!button.autoRepeat) button.clicked()
        onPressed: if (button.autoRepeat) { button.clicked(); repeater.interval = 500; repeater.start() }
        onReleased: repeater.stop()
        onCanceled: repeater.stop()
    }
    Timer {
        id: repeater
        repeat: true
        onTriggered: { interval = 120; button.clicked() }
    }
}
