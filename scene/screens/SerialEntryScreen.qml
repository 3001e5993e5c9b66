import QtQuick 2.8
import "../components"

// The device serial number, six digits. Forced at start-up while it is not
// set; then accepting returns to the main screen.
Item {
    id: screen

    property var stores
    readonly property var device: stores.device
    readonly property var navigator: stores.navigator
    // Required at start-up while the device has no serial number: then
    // there is no way back, and accepting goes on to the main screen.
    readonly property bool forced: navigator.forced

    function fill() { digits.setValue(parseInt(device.serialNumber, 10) || 0) }
    onVisibleChanged: if (visible) fill()
    Component.onCompleted: fill()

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
            // A serial number is set digit by digit, never cleared at once.
            showReset: false
        }
        TouchButton {
            objectName: "serialAccept"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            text: qsTr("Übernehmen") + mytrans.emptyString
            tone: Style.accent
            onClicked: {
                var serial = ("000000" + digits.value).slice(-6)
                device.setSerialNumber(serial)
                if (screen.forced) {
                    screen.navigator.home()
                } else {
                    stores.outputs.addTrace("OK", "Change Serial", 0, 0, 0)
                    screen.navigator.back()
                }
            }
        }
    }
}
