import QtQuick 2.8
import "../components"

// The piece counter: six digits for the target (counting down) or the count
// (counting up), the direction, the alarm and the restart switch. Digits
// change nothing until accepted; leaving keeps both counters.
Item {
    id: screen

    property var stores
    readonly property var counters: stores.counters
    readonly property var navigator: stores.navigator

    function fill() {
        digits.selected = 0
        digits.setValue(counters.entryStart())
    }
    onVisibleChanged: if (visible) fill()
    Component.onCompleted: fill()

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "pieceCounterBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: screen.navigator.back()
            }
            FitText {
                width: parent.width - 64 - parent.spacing
                height: Style.touch
                text: (counters.pieceCounterCountUpwards ? qsTr("Stückzähler: Zählerstand")
                                                         : qsTr("Stückzähler: Zielstückzahl")) + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        DigitEntry {
            id: digits
            objectName: "counterDigits"
            anchors.horizontalCenter: parent.horizontalCenter
            digits: 6
        }

        Row {
            id: switches
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "counterDirection"
                width: 160; height: Style.touch
                symbol: counters.pieceCounterCountUpwards ? "up" : "down"
                text: (counters.pieceCounterCountUpwards ? qsTr("Aufwärts zählen")
                                                         : qsTr("Abwärts zählen")) + mytrans.emptyString
                onClicked: counters.toggleDirection()
            }
            TouchButton {
                objectName: "counterAlarm"
                width: 130; height: Style.touch
                tone: counters.pieceCounterAlarmIsActive ? Style.good : Style.surfaceRaised
                text: (counters.pieceCounterAlarmIsActive ? qsTr("Alarm: an") : qsTr("Alarm: aus"))
                      + mytrans.emptyString
                onClicked: counters.toggleAlarm()
            }
            TouchButton {
                objectName: "counterRestart"
                width: switches.width - 160 - 130 - 2 * switches.spacing; height: Style.touch
                tone: counters.pieceCounterRestartIsActive ? Style.good : Style.surfaceRaised
                text: (counters.pieceCounterRestartIsActive ? qsTr("Neustart: an") : qsTr("Neustart: aus"))
                      + mytrans.emptyString
                onClicked: counters.setRestart(!counters.pieceCounterRestartIsActive)
            }
        }

        Row {
            id: bottom
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            FitText {
                objectName: "counterNow"
                width: bottom.width - 200 - bottom.spacing
                height: Style.touch
                text: qsTr("Jetzt: %1").arg(counters.counterText) + mytrans.emptyString
                font.pixelSize: Style.large
                font.bold: true
            }
            TouchButton {
                objectName: "counterAccept"
                width: 200; height: Style.touch
                text: qsTr("Übernehmen") + mytrans.emptyString
                tone: Style.accent
                onClicked: {
                    counters.acceptEntry(digits.value)
                    screen.navigator.back()
                }
            }
        }
    }
}
