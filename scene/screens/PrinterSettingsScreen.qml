import QtQuick 2.8
import QtQml.Models 2.2
import "../components"

// The external label printer: print mode, label size, character and bar
// width, copies, UDI, and what each of the seven places prints, with the
// value it would print now; beside them the label as the printer would
// print it, a test print and the UDI label.
Item {
    id: screen

    property var stores
    readonly property var outputs: stores.outputs
    readonly property var navigator: stores.navigator
    readonly property var settings: outputs.printerSettings   // mode, size, signWidth, count, barcodeWidth

    // The function keys offered for a place, with their names on screen.
    readonly property var functions: [
        ["nothing", QT_TR_NOOP("Nichts")], ["date", QT_TR_NOOP("Datum")], ["time", QT_TR_NOOP("Uhrzeit")],
        ["haltbarkeit", QT_TR_NOOP("Verfallsdatum")], ["user", QT_TR_NOOP("Benutzer")],
        ["charge", QT_TR_NOOP("Charge")], ["text", QT_TR_NOOP("Text")], ["ce", QT_TR_NOOP("CE")],
        ["pieceCounter", QT_TR_NOOP("Stückzähler")], ["totalPieceCounter", QT_TR_NOOP("Gesamtzähler")],
        ["sterilisationsart", QT_TR_NOOP("Sterilisationsart")], ["steridaten", QT_TR_NOOP("Sterilisator")],
        ["menge", QT_TR_NOOP("Menge")], ["serialNumber", QT_TR_NOOP("Seriennummer")],
        ["temp", QT_TR_NOOP("Temperatur")], ["contactPressure", QT_TR_NOOP("Anpresskraft")],
        ["referenz", QT_TR_NOOP("Referenz")], ["scannerdaten", QT_TR_NOOP("Scannerdaten")],
        ["verwendung", QT_TR_NOOP("Verwendung")], ["hinweis", QT_TR_NOOP("Hinweis")]
    ]
    function functionName(key) {
        for (var i = 0; i < functions.length; ++i)
            if (functions[i][0] === key)
                return qsTr(functions[i][1])
        return key
    }
    property int editedPlace: -1

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "printerSettingsBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - 2 * 110 - 3 * bar.spacing
                height: Style.touch
                text: qsTr("Etikettendrucker") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
            TouchButton {
                objectName: "printerTestPrint"
                width: 110; height: Style.touch
                text: qsTr("Testdruck") + mytrans.emptyString
                onClicked: outputs.testPrint()
            }
            TouchButton {
                objectName: "printerUdiLabel"
                width: 110; height: Style.touch
                text: qsTr("UDI-Etikett") + mytrans.emptyString
                onClicked: outputs.printUdiLabel(stores.selections.currentRef)
            }
        }

        Row {
            width: parent.width
            height: parent.height - bar.height - parent.spacing
            spacing: Style.spacing

            ListView {
                id: list
                objectName: "printerSettingsList"
                width: parent.width - preview.width - parent.spacing
                height: parent.height
                clip: true
                spacing: Style.spacing
                boundsBehavior: Flickable.StopAtBounds
                model: ObjectModel {
                    Column {
                        width: list.width
                        spacing: Style.spacing
                        Repeater {
                            model: 7
                            Rectangle {
                                id: place
                                readonly property string key: outputs.printerFunctions[index] || "nothing"
                                readonly property bool barcode: outputs.barcodeSwitches[index] === true
                                width: list.width
                                height: Style.touch
                                radius: Style.radius
                                color: Style.surface
                                border.color: Style.line
                                FitText {
                                    id: number
                                    anchors { left: parent.left; leftMargin: Style.margin }
                                    width: 22; height: parent.height
                                    text: "" + (index + 1)
                                    font.bold: true
                                    font.pixelSize: Style.large
                                }
                                Rectangle {
                                    objectName: "printerPlace" + index
                                    anchors { left: number.right; right: toggle.left; margins: Style.margin
                                              top: parent.top; bottom: parent.bottom; topMargin: 0; bottomMargin: 0 }
                                    radius: Style.radius
                                    color: functionArea.pressed ? Style.pressed : Style.surfaceRaised
                                    border.color: Style.line
                                    FitText {
                                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
                                        height: 20
                                        text: screen.functionName(place.key) + mytrans.emptyString
                                        font.bold: true
                                    }
                                    FitText {
                                        objectName: "printerPlaceValue" + index
                                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                                        height: 18
                                        text: outputs.placeValueNow(place.key) || "–"
                                        color: Style.textDim
                                        font.pixelSize: Style.small
                                    }
                                    MouseArea {
                                        id: functionArea
                                        anchors.fill: parent
                                        onClicked: { screen.editedPlace = index; functionPopup.visible = true }
                                    }
                                }
                                TouchButton {
                                    id: toggle
                                    objectName: "printerBarcode" + index
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    width: 84; height: Style.touch
                                    tone: place.barcode ? Style.accent : Style.surfaceRaised
                                    text: (place.barcode ? qsTr("Barcode") : qsTr("Text")) + mytrans.emptyString
                                    onClicked: outputs.setBarcode(index, !place.barcode)
                                }
                            }
                        }
                    }
                    ValueRow {
                        objectName: "printerMode"
                        width: list.width
                        valueWidth: 160
                        text: qsTr("Druck") + mytrans.emptyString
                        value: (settings[0] === 1 ? qsTr("jede zweite Siegelung")
                                                  : qsTr("jede Siegelung")) + mytrans.emptyString
                        onClicked: outputs.setPrinterSetting(0, settings[0] === 1 ? 0 : 1)
                    }
                    ValueRow {
                        objectName: "printerSize"
                        width: list.width
                        valueWidth: 160
                        text: qsTr("Etikett") + mytrans.emptyString
                        value: settings[1] === 2 ? "60 x 44 mm" : "55 x 33 mm"
                        onClicked: outputs.setPrinterSetting(1, settings[1] === 2 ? 1 : 2)
                    }
                    ValueRow {
                        objectName: "printerSignWidth"
                        width: list.width
                        valueWidth: 160
                        text: qsTr("Schriftbreite") + mytrans.emptyString
                        value: settings[2] === 2 ? qsTr("breit") + mytrans.emptyString
                                                 : qsTr("schmal") + mytrans.emptyString
                        onClicked: outputs.setPrinterSetting(2, settings[2] === 2 ? 1 : 2)
                    }
                    ValueRow {
                        objectName: "printerBarcodeWidth"
                        width: list.width
                        valueWidth: 160
                        text: qsTr("Strichbreite") + mytrans.emptyString
                        value: settings[4] === 2 ? qsTr("breit") + mytrans.emptyString
                                                 : qsTr("schmal") + mytrans.emptyString
                        onClicked: outputs.setPrinterSetting(4, settings[4] === 2 ? 1 : 2)
                    }
                    ValueRow {
                        objectName: "printerCount"
                        width: list.width
                        valueWidth: 160
                        text: qsTr("Anzahl") + mytrans.emptyString
                        value: "" + settings[3]
                        onClicked: countPopup.visible = true
                    }
                    SwitchRow {
                        objectName: "printerUdi"
                        width: list.width
                        text: qsTr("UDI") + mytrans.emptyString
                        checked: outputs.udiIsActive
                        onToggled: outputs.setUdi(on)
                    }
                }
            }

            Column {
                id: preview
                width: 190
                spacing: Style.spacing
                Rectangle {
                    width: parent.width
                    height: Math.round(width * (settings[1] === 2 ? 44 / 60 : 33 / 55))
                    color: "white"
                    border.color: Style.line
                    Image {
                        objectName: "labelPreview"
                        anchors.fill: parent
                        anchors.margins: 1
                        source: outputs.previewSource
                        cache: false
                        asynchronous: false
                        smooth: true
                        fillMode: Image.PreserveAspectFit
                    }
                }
                FitText {
                    width: parent.width
                    height: 24
                    horizontalAlignment: Text.AlignHCenter
                    color: Style.textDim
                    font.pixelSize: Style.small
                    text: (outputs.extPrinterDetected ? qsTr("Drucker bereit") : qsTr("Kein Drucker"))
                          + mytrans.emptyString
                }
            }
        }
    }

    ChoicePopUp {
        id: countPopup
        objectName: "printerCountChoice"
        title: qsTr("Anzahl Etiketten") + mytrans.emptyString
        symbol: "docu"
        columns: 4
        current: settings[3]
        options: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12].map(function (v) { return { text: "" + v, value: v } })
        onChosen: outputs.setPrinterSetting(3, value)
    }
    ChoicePopUp {
        id: functionPopup
        objectName: "printerFunctionChoice"
        title: qsTr("Platz %1 druckt").arg(screen.editedPlace + 1) + mytrans.emptyString
        symbol: "docu"
        current: screen.editedPlace >= 0 ? (outputs.printerFunctions[screen.editedPlace] || "nothing") : ""
        options: screen.functions.map(function (f) { return { text: qsTr(f[1]) + mytrans.emptyString, value: f[0] } })
        onChosen: outputs.setPlaceFunction(screen.editedPlace, value)
    }
}
