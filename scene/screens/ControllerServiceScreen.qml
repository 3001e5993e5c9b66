import QtQuick 2.8
import "../components"

// The controller's service: its fault memory and firmware, its calibration
// table (written only: the controller never reports it back), and the device
// and printer type kept with the serial number.
Item {
    id: screen

    property var stores
    readonly property var service: stores.service
    readonly property var device: stores.device
    readonly property var navigator: stores.navigator
    property alias tab: tabs.current
    // The table value being stepped: point 0 .. 3, nominal or measured.
    property int point: 0
    property bool measured: false

    function valueOf(p, m) {
        return (m ? service.tableMeasured : service.tableNominal)[p]
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Steuerung") + mytrans.emptyString
            backName: "controllerBack"
            onBackClicked: navigator.back()
            Tabs {
                id: tabs
                namePrefix: "controllerTab"
                tabWidth: 96
                labels: [qsTr("Fehler") + mytrans.emptyString, qsTr("Tabelle") + mytrans.emptyString,
                         qsTr("Typen") + mytrans.emptyString]
            }
        }

        // Fault memory and firmware.
        Column {
            visible: tabs.current === 0
            width: parent.width
            spacing: Style.spacing
            Row {
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                StatusSymbol {
                    kind: service.faultState === "read" && service.faultText !== "No Error" ? "error" : "ok"
                    visible: service.faultState === "read"
                    tone: service.faultText !== "No Error" ? Style.warning : Style.good
                    width: 28; height: 28
                    anchors.verticalCenter: parent.verticalCenter
                }
                FitText {
                    objectName: "faultText"
                    width: parent.width - 2 * 100 - 28 - 3 * Style.spacing
                    height: Style.touch
                    font.pixelSize: Style.large
                    text: service.faultState === "reading" ? qsTr("Fehlerspeicher wird gelesen") + mytrans.emptyString
                        : service.faultState !== "read" ? qsTr("Fehlerspeicher nicht gelesen") + mytrans.emptyString
                        : service.faultText === "" ? qsTr("Unbekannter Fehler") + mytrans.emptyString
                        : service.faultText === "No Error" ? qsTr("Kein Fehler gespeichert") + mytrans.emptyString
                        : qsTr("Fehler: %1").arg(service.faultText) + mytrans.emptyString
                }
                TouchButton {
                    objectName: "faultRead"
                    width: 100
                    text: qsTr("Lesen") + mytrans.emptyString
                    onClicked: service.readFault()
                }
                TouchButton {
                    objectName: "faultReset"
                    width: 100
                    text: qsTr("Löschen") + mytrans.emptyString
                    onClicked: service.resetFault()
                }
            }
            Row {
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                FitText {
                    objectName: "firmwareText"
                    width: parent.width - 132 - Style.spacing
                    height: Style.touch
                    font.pixelSize: Style.large
                    text: qsTr("Firmware: %1").arg(service.firmware !== "" ? service.firmware
                                                   : service.firmwareAsked ? "…" : "–") + mytrans.emptyString
                }
                TouchButton {
                    objectName: "firmwareRead"
                    width: 132
                    text: qsTr("Lesen") + mytrans.emptyString
                    onClicked: service.readFirmware()
                }
            }
            Row {
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                FitText {
                    width: parent.width - 200 - Style.spacing
                    height: Style.touch
                    font.pixelSize: Style.large
                    text: qsTr("Seriennummer: %1").arg(device.serialNumber) + mytrans.emptyString
                }
                TouchButton {
                    objectName: "controllerSerial"
                    width: 200
                    text: qsTr("Seriennummer ändern") + mytrans.emptyString
                    onClicked: navigator.open("serialEntry")
                }
            }
        }

        // The controller's calibration table.
        Column {
            visible: tabs.current === 1
            width: parent.width
            spacing: 4
            Row {
                spacing: Style.spacing
                height: 56 + 56 + 4
                Column {
                    spacing: 4
                    FitText { width: 96; height: 56; text: qsTr("Soll °C") + mytrans.emptyString }
                    FitText { width: 96; height: 56; text: qsTr("Gemessen °C") + mytrans.emptyString }
                }
                Repeater {
                    model: 4
                    Column {
                        spacing: 4
                        Repeater {
                            model: [false, true]
                            TouchButton {
                                objectName: "table_" + tablePoint.point + "_" + (modelData ? "measured" : "nominal")
                                width: 80; height: 56
                                pixelSize: Style.large
                                bold: true
                                text: "" + screen.valueOf(tablePoint.point, modelData)
                                tone: screen.point === tablePoint.point && screen.measured === modelData
                                      ? Style.accent : Style.surfaceRaised
                                onClicked: { screen.point = tablePoint.point; screen.measured = modelData }
                            }
                        }
                        id: tablePoint
                        readonly property int point: index
                    }
                }
            }
            Row {
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                TouchButton {
                    objectName: "tableDown"
                    width: Style.touch + 8; symbol: "down"; autoRepeat: true
                    onClicked: service.setTableValue(screen.point, screen.measured,
                                                     screen.valueOf(screen.point, screen.measured) - 1)
                }
                TouchButton {
                    objectName: "tableUp"
                    width: Style.touch + 8; symbol: "up"; autoRepeat: true
                    onClicked: service.setTableValue(screen.point, screen.measured,
                                                     screen.valueOf(screen.point, screen.measured) + 1)
                }
                FitText {
                    objectName: "tableNote"
                    width: parent.width - 2 * (Style.touch + 8) - 120 - 3 * Style.spacing
                    height: Style.touch
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: Style.small
                    color: service.tableWritten ? Style.good : Style.textDim
                    text: (service.tableWritten ? qsTr("Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.")
                                                : qsTr("Nur schreiben: die Steuerung meldet die Tabelle nicht zurück."))
                          + mytrans.emptyString
                }
                TouchButton {
                    objectName: "tableWrite"
                    width: 120
                    text: qsTr("Schreiben") + mytrans.emptyString
                    tone: Style.accent
                    onClicked: service.writeTable()
                }
            }
        }

        // Device and printer type, saved with the serial number.
        Column {
            visible: tabs.current === 2
            width: parent.width
            spacing: Style.spacing
            Row {
                spacing: Style.spacing
                height: Style.touch
                FitText { width: 150; height: Style.touch; text: qsTr("Gerätetyp") + mytrans.emptyString }
                TextEntry {
                    id: deviceTyp
                    objectName: "deviceTypField"
                    width: 300
                    text: device.deviceTyp
                    valid: text.trim() !== ""
                }
            }
            Row {
                spacing: Style.spacing
                height: Style.touch
                FitText { width: 150; height: Style.touch; text: qsTr("Druckertyp") + mytrans.emptyString }
                TextEntry {
                    id: printerTyp
                    objectName: "printerTypField"
                    width: 300
                    text: device.printerTyp
                    valid: text.trim() !== ""
                }
            }
            Row {
                spacing: Style.spacing
                height: Style.touch
                FitText {
                    width: 456 - 150
                    height: Style.touch
                    color: Style.textDim
                    text: qsTr("Seriennummer: %1").arg(device.serialNumber) + mytrans.emptyString
                }
                TouchButton {
                    objectName: "typesSave"
                    width: 150
                    text: qsTr("Speichern") + mytrans.emptyString
                    tone: Style.accent
                    enabled: deviceTyp.valid && printerTyp.valid
                    onClicked: device.setTypes(deviceTyp.text.trim(), printerTyp.text.trim())
                }
            }
        }
    }
}
