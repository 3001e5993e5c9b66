import QtQuick 2.8
import "../components"

// The device serial number, six digits. Forced at start-up while it is not
// set; then accepting returns to the main screen.
Item {
    id: screen

    property var cycle
    property var navigator
    property bool forced: false

    onVisibleChanged: if (visible) digits.setValue(parseInt(cycle.serialNumber, 10) || 0)

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing * 2
        Row {
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                width: 64; height: Style.touch
                symbol: "back"
                visible: !screen.forced
                onClicked: screen.navigator.back()
            }
            FitText {
                width: parent.width - 70
                height: Style.touch
                text: qsTr("Seriennummer eingeben") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }
        DigitEntry {
            id: digits
            objectName: "serialDigits"
            anchors.horizontalCenter: parent.horizontalCenter
            digits: 6
        }
        TouchButton {
            objectName: "serialAccept"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            text: qsTr("Übernehmen") + mytrans.emptyString
            tone: Style.accent
            onClicked: {
                var serial = ("000000" + digits.value).slice(-6)
                cycle.serialNumber = serial
                cycle.send("saveServiceMenuSettingsSignal", ["", "", 0, serial])
                if (screen.forced) {
                    screen.forced = false
                    screen.navigator.home()
                } else {
                    cycle.addTrace("OK", "Change Serial", 0, 0, 0)
                    screen.navigator.back()
                }
            }
        }
    }
}
