import QtQuick 2.8
import "../components"
import "ScreenTable.js" as ScreenTable

// The configuration menu: the service screens, six to a page. An entry whose
// screen this build does not have is shown but cannot be pressed.
Item {
    id: config

    property var stores
    readonly property var service: stores.service
    readonly property var navigator: stores.navigator
    readonly property var entries: service.visibleConfigEntries
    readonly property int perPage: 6
    readonly property int pageCount: Math.max(1, Math.ceil(entries.length / perPage))
    property int page: 0
    // The whole or the restricted menu opens on its first page.
    onEntriesChanged: page = 0
    readonly property int shownPage: Math.min(page, pageCount - 1)

    function label(key) {
        switch (key) {
        case "firstStart": return qsTr("Erststart") + mytrans.emptyString
        case "maintenance": return qsTr("Wartungsintervall") + mytrans.emptyString
        case "printerAdjust": return qsTr("Druckerjustage") + mytrans.emptyString
        case "controllerService": return qsTr("Steuerung") + mytrans.emptyString
        case "network": return qsTr("Netzwerk") + mytrans.emptyString
        case "timeService": return qsTr("Zeitserver") + mytrans.emptyString
        case "usbService": return qsTr("USB-Stick") + mytrans.emptyString
        case "update": return qsTr("Software-Update") + mytrans.emptyString
        case "branding": return qsTr("Branding und Anzeige") + mytrans.emptyString
        case "monitoring": return qsTr("Überwachung") + mytrans.emptyString
        }
        return key
    }
    function symbolOf(key) {
        switch (key) {
        case "firstStart": return "time"
        case "maintenance": return "time"
        case "printerAdjust": return "printer"
        case "controllerService": return "temperature"
        case "network": return "docu"
        case "timeService": return "time"
        case "usbService": return "usb"
        case "update": return "usb"
        case "branding": return "user"
        case "monitoring": return "temperature"
        }
        return ""
    }
    function available(entry) {
        return entry.screen === undefined || ScreenTable.find(entry.screen) !== null
    }
    function activate(key) {
        for (var i = 0; i < service.configEntries.length; ++i) {
            var e = service.configEntries[i]
            if (e.key !== key)
                continue
            if (key === "firstStart")
                firstStartQuestion.visible = true
            else if (available(e))
                navigator.open(e.screen)
        }
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Konfiguration") + mytrans.emptyString + "  " + (config.shownPage + 1) + "/" + config.pageCount
            backName: "configBack"
            onBackClicked: navigator.back()
            TouchButton {
                width: Style.touch + 8
                symbol: "left"
                enabled: config.shownPage > 0
                onClicked: config.page = config.shownPage - 1
            }
            TouchButton {
                objectName: "configNextPage"
                width: Style.touch + 8
                symbol: "right"
                enabled: config.shownPage < config.pageCount - 1
                onClicked: config.page = config.shownPage + 1
            }
        }

        Grid {
            id: grid
            columns: 2
            spacing: Style.spacing
            Repeater {
                model: config.entries.slice(config.shownPage * config.perPage, (config.shownPage + 1) * config.perPage)
                TouchButton {
                    objectName: "config_" + modelData.key
                    width: (grid.parent.width - grid.spacing) / 2
                    height: 52
                    text: config.label(modelData.key)
                    symbol: config.symbolOf(modelData.key)
                    pixelSize: Style.large
                    enabled: config.available(modelData)
                    onClicked: config.activate(modelData.key)
                }
            }
        }
    }

    PopUp {
        id: firstStartQuestion
        objectName: "firstStartQuestion"
        title: qsTr("Erststart beim nächsten Einschalten?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 440
        panelHeight: 190
        FitText {
            anchors.fill: parent
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            text: qsTr("Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.")
                  + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                width: 120
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: firstStartQuestion.visible = false
            },
            TouchButton {
                objectName: "firstStartYes"
                width: 120
                text: qsTr("Ja") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                onClicked: { firstStartQuestion.visible = false; service.armFirstStart() }
            }
        ]
    }
}
