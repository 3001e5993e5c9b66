import QtQuick 2.8
import "../components"
import "../stores/Units.js" as Units

// What the device is and has done: serial number, both piece counters, the
// set point and set time, the controller's firmware (once it told it) and
// the date and time.
Item {
    id: screen

    property var stores
    readonly property var device: stores.device
    readonly property var counters: stores.counters
    readonly property var setPoint: stores.setPoint

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "operatingDataBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: stores.navigator.back()
            }
            FitText {
                width: parent.width - 64 - parent.spacing
                height: Style.touch
                text: qsTr("Betriebsdaten") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        Grid {
            id: grid
            width: parent.width
            columns: 2
            spacing: 4
            Repeater {
                model: [
                    { key: "serial", caption: qsTr("Seriennummer") + mytrans.emptyString, value: device.serialNumber },
                    { key: "dateTime", caption: qsTr("Datum und Uhrzeit") + mytrans.emptyString,
                      value: stores.clock.dateTimeLabel },
                    { key: "absolute", caption: qsTr("Stückzähler gesamt") + mytrans.emptyString,
                      value: "" + counters.absolutCounter },
                    { key: "actual", caption: qsTr("Stückzähler aktuell") + mytrans.emptyString,
                      value: counters.counterText },
                    { key: "temperature", caption: qsTr("Solltemperatur") + mytrans.emptyString,
                      value: Units.temperature(setPoint.settedTemp, setPoint.fpsIsActive, " ") },
                    { key: "time", caption: qsTr("Siegelzeit") + mytrans.emptyString,
                      value: Units.seconds(setPoint.settedTime) + " s" },
                    { key: "firmware", caption: qsTr("Firmware-Version") + mytrans.emptyString,
                      value: stores.service.firmware }
                ]
                Rectangle {
                    // The firmware waits until the controller told it.
                    visible: modelData.key !== "firmware" || modelData.value !== ""
                    width: (grid.width - grid.spacing) / 2
                    height: 39
                    radius: Style.radius
                    color: Style.surface
                    border.color: Style.line
                    FitText {
                        anchors { left: parent.left; right: parent.right; top: parent.top
                                  leftMargin: Style.margin; rightMargin: Style.margin; topMargin: 2 }
                        height: 14
                        text: modelData.caption
                        color: Style.textDim
                        font.pixelSize: Style.small
                    }
                    FitText {
                        objectName: "operating_" + modelData.key
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                                  leftMargin: Style.margin; rightMargin: Style.margin; bottomMargin: 2 }
                        height: 22
                        text: modelData.value
                        font.pixelSize: Style.large
                        font.bold: true
                    }
                }
            }
        }
    }
}
