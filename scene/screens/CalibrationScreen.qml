import QtQuick 2.8
import "../components"

// Service: the four reference points. Start writes the nominal temperature
// as it is; the measured jaw temperature is entered and saved as the band's
// offset. The controller's temperature shows uncorrected.
Item {
    id: screen

    property var stores
    readonly property var calibration: stores.calibration
    readonly property var navigator: stores.navigator
    property int editing: -1

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "calibrationBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: { calibration.leave(); navigator.back() }
            }
            FitText {
                width: bar.width - 64 - 150 - 2 * bar.spacing
                height: Style.touch
                text: qsTr("Kalibrierung") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
            Rectangle {
                width: 150; height: Style.touch
                radius: Style.radius
                color: Style.surface
                border.color: Style.line
                Row {
                    anchors.centerIn: parent
                    spacing: 4
                    StatusSymbol { kind: "temperature"; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "controllerTemperature"
                        text: calibration.controllerTemperature + " °C"
                        color: Style.text
                        font.family: Style.family
                        font.pixelSize: Style.title + 4
                        font.bold: true
                    }
                }
            }
        }

        Grid {
            id: points
            columns: 2
            spacing: Style.spacing
            Repeater {
                model: 4
                Rectangle {
                    id: point
                    readonly property bool active: calibration.activePoint === index
                    width: (screen.width - 2 * Style.margin - points.spacing) / 2
                    height: 86
                    radius: Style.radius
                    color: Style.surface
                    border.color: point.active ? Style.warning : Style.line
                    border.width: point.active ? 2 : 1
                    Row {
                        id: caption
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.margin }
                        height: 24
                        FitText {
                            width: caption.width * 0.5; height: caption.height
                            text: qsTr("Punkt %1: %2 °C").arg(index + 1).arg(calibration.nominals[index]) + mytrans.emptyString
                            font.bold: true
                            color: point.active ? Style.warning : Style.text
                        }
                        FitText {
                            width: caption.width * 0.5; height: caption.height
                            horizontalAlignment: Text.AlignRight
                            text: qsTr("Gemessen %1 °C").arg(calibration.entries[index]) + mytrans.emptyString
                            color: Style.textDim
                        }
                    }
                    Row {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.margin }
                        spacing: Style.spacing
                        TouchButton {
                            objectName: "calibrationStart" + index
                            width: (parent.width - parent.spacing) / 2
                            text: qsTr("Start") + mytrans.emptyString
                            tone: point.active ? Style.warning : Style.surfaceRaised
                            textColor: point.active ? Style.textOnLight : Style.text
                            onClicked: calibration.start(index)
                        }
                        TouchButton {
                            objectName: "calibrationEnter" + index
                            width: (parent.width - parent.spacing) / 2
                            text: qsTr("Eingeben") + mytrans.emptyString
                            onClicked: { screen.editing = index; digits.setValue(calibration.entries[index]); entryPopup.visible = true }
                        }
                    }
                }
            }
        }
    }

    PopUp {
        id: entryPopup
        objectName: "calibrationEntry"
        title: qsTr("Gemessene Temperatur, Punkt %1").arg(screen.editing + 1) + mytrans.emptyString
        symbol: "temperature"
        panelWidth: 440
        panelHeight: 200
        DigitEntry {
            id: digits
            anchors.centerIn: parent
            digits: 3
            showReset: true
        }
        FitText {
            anchors { left: parent.left; bottom: parent.bottom; right: parent.right }
            height: 20
            visible: digits.value > 250
            text: qsTr("Höchstens 250 °C") + mytrans.emptyString
            color: Style.error
        }
        buttons: [
            TouchButton { width: 120; text: qsTr("Abbrechen") + mytrans.emptyString; onClicked: entryPopup.visible = false },
            TouchButton {
                width: 120; text: qsTr("Speichern") + mytrans.emptyString; tone: Style.accent
                enabled: digits.value <= 250
                onClicked: {
                    if (calibration.save(screen.editing, digits.value))
                        entryPopup.visible = false
                }
            }
        ]
    }
}
