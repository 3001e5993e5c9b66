import QtQuick 2.8
import "../components"

// The stick's service side: the settings and lists exported to it and
// imported from it (the device restarts after an import), and the access
// markers it may carry.
Item {
    id: screen

    property var stores
    readonly property var stick: stores.stick
    readonly property var navigator: stores.navigator

    function transferText() {
        switch (stick.transfer) {
        case "exporting": return qsTr("Export läuft") + mytrans.emptyString
        case "exported": return qsTr("Einstellungen auf den Stick exportiert") + mytrans.emptyString
        case "exportFailed": return qsTr("Export fehlgeschlagen: Kopie auf den Stick misslungen") + mytrans.emptyString
        case "noStick": return qsTr("Kein USB-Stick gefunden") + mytrans.emptyString
        case "importing": return qsTr("Import läuft") + mytrans.emptyString
        case "imported": return qsTr("Importiert. Das Gerät startet neu.") + mytrans.emptyString
        case "importFailed": return qsTr("Import fehlgeschlagen: Kopie vom Stick misslungen") + mytrans.emptyString
        case "noBackup": return qsTr("Keine Sicherung auf dem Stick") + mytrans.emptyString
        }
        return qsTr("Einstellungen und Listen sichern oder zurückholen") + mytrans.emptyString
    }
    readonly property bool failed: stick.transfer === "exportFailed" || stick.transfer === "importFailed"
                                   || stick.transfer === "noStick" || stick.transfer === "noBackup"
    readonly property bool done: stick.transfer === "exported" || stick.transfer === "imported"

    function accessText() {
        switch (stick.access) {
        case "searching": return qsTr("Suche läuft") + mytrans.emptyString
        case "service": return qsTr("Service-Zugang gefunden") + mytrans.emptyString
        case "partner": return qsTr("Partner-Zugang gefunden") + mytrans.emptyString
        case "none": return qsTr("Kein Zugang auf dem Stick") + mytrans.emptyString
        }
        return qsTr("Zugang auf dem Stick nicht gesucht") + mytrans.emptyString
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("USB-Stick") + mytrans.emptyString
            backName: "usbServiceBack"
            busy: stick.busy
            onBackClicked: navigator.back()
            StatusSymbol {
                kind: "usb"
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
                tone: stores.outputs.usbIsPlugged ? Style.good : Style.textDim
            }
            FitText {
                width: 150
                height: Style.touch
                text: (stores.outputs.usbIsPlugged ? qsTr("Stick steckt") : qsTr("Kein Stick")) + mytrans.emptyString
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "usbExport"
                width: (456 - Style.spacing) / 2
                text: qsTr("Exportieren") + mytrans.emptyString
                symbol: "usb"
                enabled: !stick.busy
                onClicked: stick.exportSettings()
            }
            TouchButton {
                objectName: "usbImport"
                width: (456 - Style.spacing) / 2
                text: qsTr("Importieren") + mytrans.emptyString
                symbol: "usb"
                enabled: !stick.busy
                onClicked: importQuestion.visible = true
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            StatusSymbol {
                objectName: "usbTransferSymbol"
                kind: screen.failed ? "error" : screen.done ? "ok" : "docu"
                tone: screen.failed ? Style.error : screen.done ? Style.good : Style.textDim
                width: 30; height: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            FitText {
                objectName: "usbTransferText"
                width: 456 - 30 - Style.spacing
                height: Style.touch
                font.pixelSize: Style.large
                color: screen.failed ? Style.error : Style.text
                text: screen.transferText()
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            FitText {
                objectName: "usbAccessText"
                width: 456 - 200 - Style.spacing
                height: Style.touch
                text: screen.accessText()
            }
            TouchButton {
                objectName: "usbSearchAccess"
                width: 200
                text: qsTr("Zugang suchen") + mytrans.emptyString
                onClicked: stick.searchAccess()
            }
        }
    }

    PopUp {
        id: importQuestion
        objectName: "importQuestion"
        title: qsTr("Einstellungen vom Stick importieren?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 440
        panelHeight: 180
        FitText {
            anchors.fill: parent
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            text: qsTr("Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.")
                  + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                width: 120
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: importQuestion.visible = false
            },
            TouchButton {
                objectName: "importYes"
                width: 120
                text: qsTr("Ja") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                onClicked: { importQuestion.visible = false; stick.importSettings() }
            }
        ]
    }
}
