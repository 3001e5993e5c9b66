import QtQuick 2.8
import MyLang 1.0
import "../components"

// The menu: pages of large entries. Later screens add their entries here;
// each opens its screen through the navigator, which remembers the way back.
Item {
    id: menu

    property var stores
    readonly property var setPoint: stores.setPoint
    readonly property var navigator: stores.navigator
    readonly property var standby: stores.standby
    readonly property var language: stores.language

    readonly property var pages: [
        { title: qsTr("Einstellungen") + mytrans.emptyString, entries: [
            { key: "units", text: setPoint.fpsIsActive ? qsTr("Einheiten: °F, lbf") + mytrans.emptyString
                                                    : qsTr("Einheiten: °C, N") + mytrans.emptyString, symbol: "temperature" },
            { key: "tolerance", text: qsTr("Toleranz: ±%1 °C").arg(setPoint.settedTempToleranz) + mytrans.emptyString, symbol: "temperature" },
            { key: "standby", text: (standby.active ? qsTr("Stand-by: %1 min").arg(standby.minutes)
                                                    : qsTr("Stand-by: aus")) + mytrans.emptyString, symbol: "time" },
            { key: "language", text: qsTr("Sprache") + mytrans.emptyString, symbol: "user" } ] },
        { title: qsTr("Service") + mytrans.emptyString, entries: [
            { key: "calibration", text: qsTr("Kalibrierung") + mytrans.emptyString, symbol: "temperature" },
            { key: "serial", text: qsTr("Seriennummer") + mytrans.emptyString, symbol: "docu" },
            { key: "dateTime", text: qsTr("Datum und Uhrzeit") + mytrans.emptyString, symbol: "time" } ] },
        { title: qsTr("Prüfungen") + mytrans.emptyString, entries: [
            { key: "sealCheck", text: qsTr("Testsiegelung") + mytrans.emptyString, symbol: "ok" } ] },
        { title: qsTr("Konfiguration") + mytrans.emptyString, entries: [
            { key: "docuSettings", text: qsTr("Dokumentation") + mytrans.emptyString, symbol: "docu" },
            { key: "printerSettings", text: qsTr("Etikettendrucker") + mytrans.emptyString, symbol: "docu" },
            { key: "deviceSettings", text: qsTr("Geräteeinstellungen") + mytrans.emptyString, symbol: "user" } ] }
    ]
    readonly property var page: pages[Math.max(0, Math.min(navigator.menuPage, pages.length - 1))]

    function activate(key) {
        switch (key) {
        case "units": setPoint.setUnits(!setPoint.fpsIsActive); break
        case "tolerance": tolerancePopup.visible = true; break
        case "standby": standbyPopup.visible = true; break
        case "language": languagePopup.visible = true; break
        case "sealCheck": stores.sealCheck.open(setPoint.settedTime, false); navigator.open("sealCheck"); break
        case "calibration": navigator.open("calibration"); break
        case "serial": navigator.open("serialEntry"); break
        case "dateTime": stores.dateTime.open(false); break
        case "docuSettings": case "printerSettings": case "deviceSettings": navigator.open(key); break
        }
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "menuBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            TouchButton {
                objectName: "menuPrevious"
                width: Style.touch + 8; height: Style.touch
                symbol: "left"
                enabled: navigator.menuPage > 0
                onClicked: navigator.setMenuPage(navigator.menuPage - 1)
            }
            FitText {
                width: bar.width - 64 - 2 * (Style.touch + 8) - 3 * bar.spacing
                height: Style.touch
                horizontalAlignment: Text.AlignHCenter
                text: menu.page.title + "  " + (navigator.menuPage + 1) + "/" + menu.pages.length
                font.pixelSize: Style.title
                font.bold: true
            }
            TouchButton {
                objectName: "menuNext"
                width: Style.touch + 8; height: Style.touch
                symbol: "right"
                enabled: navigator.menuPage < menu.pages.length - 1
                onClicked: navigator.setMenuPage(navigator.menuPage + 1)
            }
        }

        Grid {
            id: grid
            columns: 2
            spacing: Style.spacing
            Repeater {
                model: menu.page.entries
                TouchButton {
                    objectName: "menu_" + modelData.key
                    width: (grid.parent.width - grid.spacing) / 2
                    height: 72
                    text: modelData.text
                    symbol: modelData.symbol
                    pixelSize: Style.large
                    onClicked: menu.activate(modelData.key)
                }
            }
        }
    }

    component Choice: PopUp {
        id: choice
        property var options: []       // [{ text, value }]
        property var current
        signal chosen(var value)
        panelWidth: 440
        panelHeight: 236
        Flow {
            anchors.fill: parent
            spacing: Style.spacing
            Repeater {
                model: choice.options
                TouchButton {
                    width: (choice.panelWidth - 24 - 2 * Style.spacing) / 3
                    text: modelData.text
                    tone: modelData.value === choice.current ? Style.accent : Style.surfaceRaised
                    onClicked: { choice.visible = false; choice.chosen(modelData.value) }
                }
            }
        }
        buttons: [
            TouchButton { width: 120; text: qsTr("Schließen") + mytrans.emptyString; onClicked: choice.visible = false }
        ]
    }

    Choice {
        id: tolerancePopup
        title: qsTr("Temperaturtoleranz") + mytrans.emptyString
        symbol: "temperature"
        current: setPoint.settedTempToleranz
        options: [2, 3, 4, 5].map(function (v) { return { text: "±" + v + " °C", value: v } })
        onChosen: setPoint.setTolerance(value)
    }
    Choice {
        id: standbyPopup
        title: qsTr("Bildschirmschoner nach") + mytrans.emptyString
        symbol: "time"
        current: standby.active ? standby.minutes : 0
        options: [0, 5, 10, 15, 20, 25, 30, 35, 40, 45].map(function (v) {
            return { text: v === 0 ? qsTr("aus") + mytrans.emptyString : v + " min", value: v }
        })
        onChosen: standby.choose(value)
    }
    Choice {
        id: languagePopup
        title: qsTr("Sprache") + mytrans.emptyString
        symbol: "user"
        current: language.current
        options: [
            { text: "Deutsch", value: MyLang.GER },
            { text: "English", value: MyLang.ENG },
            { text: "Français", value: MyLang.FRE }
        ]
        onChosen: language.chooseLanguage(value)
    }
}
