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

    readonly property var session: stores.session

    // Opens a screen, through the login when the rights are missing.
    function openProtected(name) {
        if (navigator.mayOpen(name))
            navigator.open(name)
        else
            session.requestLogin("Entsperren", name)
    }

    // The pages and their entries. An entry: key (its button is
    // "menu_<key>"), text, symbol, optionally the symbol's colour, and what
    // a touch does.
    readonly property var pages: [
        { title: qsTr("Anmeldung") + mytrans.emptyString, entries: [
            { key: "login", text: session.loggedIn ? session.loggedInUser : qsTr("Anmelden") + mytrans.emptyString,
              symbol: "user", symbolColor: session.loggedIn ? Style.good : Style.text,
              run: function () { stores.login.loginOrLogout() } },
            { key: "inputLock", text: session.inputLockIsActive ? qsTr("Tastensperre: an") + mytrans.emptyString
                                                                : qsTr("Tastensperre: aus") + mytrans.emptyString,
              symbol: "lock", symbolColor: session.inputLockIsActive ? Style.good : Style.text,
              run: function () { session.requestLogin("ButtonTastensperre") } } ] },
        { title: qsTr("Einstellungen") + mytrans.emptyString, entries: [
            { key: "units", text: setPoint.fpsIsActive ? qsTr("Einheiten: °F, lbf") + mytrans.emptyString
                                                    : qsTr("Einheiten: °C, N") + mytrans.emptyString, symbol: "temperature",
              run: function () { setPoint.setUnits(!setPoint.fpsIsActive) } },
            { key: "tolerance", text: qsTr("Toleranz: ±%1 °C").arg(setPoint.settedTempToleranz) + mytrans.emptyString, symbol: "temperature",
              run: function () { tolerancePopup.visible = true } },
            { key: "standby", text: (standby.active ? qsTr("Stand-by: %1 min").arg(standby.minutes)
                                                    : qsTr("Stand-by: aus")) + mytrans.emptyString, symbol: "time",
              run: function () { standbyPopup.visible = true } },
            { key: "language", text: qsTr("Sprache") + mytrans.emptyString, symbol: "user",
              run: function () { languagePopup.visible = true } } ] },
        { title: qsTr("Service") + mytrans.emptyString, entries: [
            { key: "calibration", text: qsTr("Kalibrierung") + mytrans.emptyString, symbol: "temperature",
              run: function () { navigator.open("calibration") } },
            { key: "serial", text: qsTr("Seriennummer") + mytrans.emptyString, symbol: "docu",
              run: function () { navigator.open("serialEntry") } },
            { key: "dateTime", text: qsTr("Datum und Uhrzeit") + mytrans.emptyString, symbol: "time",
              run: function () { stores.dateTime.open(false) } } ] },
        { title: qsTr("Prüfungen") + mytrans.emptyString, entries: [
            { key: "sealCheck", text: qsTr("Testsiegelung") + mytrans.emptyString, symbol: "ok",
              run: function () { stores.sealCheck.open(setPoint.settedTime, false); navigator.open("sealCheck") } },
            { key: "testIntervals", text: qsTr("Prüfintervalle") + mytrans.emptyString, symbol: "time",
              run: function () { menu.openProtected("testIntervals") } },
            { key: "monitoring", text: qsTr("Überwachung") + mytrans.emptyString, symbol: "temperature",
              run: function () { navigator.open("monitoring") } } ] },
        { title: qsTr("Packung und Zähler") + mytrans.emptyString, entries: [
            { key: "packData", text: qsTr("Daten für die Packung") + mytrans.emptyString, symbol: "docu",
              run: function () { navigator.open("packData") } },
            { key: "expiry", text: qsTr("Haltbarkeit") + mytrans.emptyString, symbol: "time",
              run: function () { navigator.open("expiry") } },
            { key: "pieceCounter", text: qsTr("Stückzähler") + mytrans.emptyString, symbol: "ok",
              run: function () { navigator.open("pieceCounter") } },
            { key: "operatingData", text: qsTr("Betriebsdaten") + mytrans.emptyString, symbol: "docu",
              run: function () { navigator.open("operatingData") } } ] },
        // Index 5: the login for the factory-default reset returns here.
        { title: qsTr("System") + mytrans.emptyString, entries: [
            { key: "configMenu", text: qsTr("Konfiguration") + mytrans.emptyString, symbol: "menu",
              run: function () { menu.protectedAction("OtherMenu", function () { stores.service.openConfigMenu(false) }) } },
            { key: "network", text: qsTr("Netzwerk") + mytrans.emptyString, symbol: "docu",
              run: function () { menu.protectedAction("SetIp", function () { navigator.open("network") }) } },
            { key: "update", text: qsTr("Software-Update") + mytrans.emptyString, symbol: "usb",
              run: function () { menu.protectedAction("Update", function () { navigator.open("update") }) } },
            { key: "factoryDefault", text: qsTr("Werkseinstellungen") + mytrans.emptyString, symbol: "error",
              run: function () { menu.protectedAction("Default", function () { stores.service.askFactoryDefault() }) } } ] },
        { title: qsTr("Listen") + mytrans.emptyString, entries: [
            { key: "list_charge", text: qsTr("Chargen") + mytrans.emptyString, symbol: "docu",
              run: function () { stores.masterData.openList("charge") } },
            { key: "list_text", text: qsTr("Texte") + mytrans.emptyString, symbol: "docu",
              run: function () { stores.masterData.openList("text") } },
            { key: "list_steri", text: qsTr("Sterilisatoren") + mytrans.emptyString, symbol: "docu",
              run: function () { stores.masterData.openList("steri") } },
            { key: "list_ce", text: qsTr("CE-Daten") + mytrans.emptyString, symbol: "docu",
              run: function () { stores.masterData.openList("ce") } } ] },
        { title: qsTr("Daten") + mytrans.emptyString, entries: [
            { key: "list_ref", text: qsTr("Referenzen") + mytrans.emptyString, symbol: "docu",
              run: function () { stores.masterData.openList("ref") } },
            { key: "userList", text: qsTr("Benutzer") + mytrans.emptyString, symbol: "user",
              run: function () { menu.protectedAction("UserList", function () { navigator.open("userList") }) } },
            { key: "traceLog", text: qsTr("Protokoll") + mytrans.emptyString, symbol: "docu",
              run: function () { navigator.open("traceLog") } } ] },
        { title: qsTr("Einrichtung") + mytrans.emptyString, entries: [
            { key: "docuSettings", text: qsTr("Dokumentation") + mytrans.emptyString, symbol: "docu",
              run: function () { menu.openProtected("docuSettings") } },
            { key: "printerSettings", text: qsTr("Etikettendrucker") + mytrans.emptyString, symbol: "docu",
              run: function () { menu.openProtected("printerSettings") } },
            { key: "deviceSettings", text: qsTr("Geräteeinstellungen") + mytrans.emptyString, symbol: "user",
              run: function () { menu.openProtected("deviceSettings") } } ] }
    ]
    readonly property var page: pages[Math.max(0, Math.min(navigator.menuPage, pages.length - 1))]

    // Carries out the entry `key`, on whichever page it is.
    function activate(key) {
        for (var p = 0; p < pages.length; ++p)
            for (var e = 0; e < pages[p].entries.length; ++e)
                if (pages[p].entries[e].key === key) {
                    pages[p].entries[e].run()
                    return true
                }
        return false
    }

    // An administrator goes straight on; anyone else logs in first for it.
    function protectedAction(action, go) {
        if (stores.session.currentUserIsAdmin)
            go()
        else
            session.requestLogin(action)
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
                objectName: "menuNextPage"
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
                // A page holds up to four entries. The buttons stay and take
                // the entries of the page shown, so a changed text or page
                // never makes them anew under a finger.
                model: 4
                TouchButton {
                    readonly property var entry: menu.page.entries[index] || { key: "", text: "", symbol: "" }
                    visible: index < menu.page.entries.length
                    objectName: visible ? "menu_" + entry.key : ""
                    width: (grid.parent.width - grid.spacing) / 2
                    height: 72
                    text: entry.text
                    symbol: entry.symbol
                    symbolColor: entry.symbolColor !== undefined ? entry.symbolColor : Style.text
                    pixelSize: Style.large
                    onClicked: menu.activate(entry.key)
                }
            }
        }
    }

    PopUp {
        objectName: "factoryDefaultQuestion"
        visible: stores.service.factoryDefaultAsked
        title: qsTr("Auf Werkseinstellungen zurücksetzen?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 440
        panelHeight: 200
        FitText {
            anchors.fill: parent
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            text: qsTr("Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.")
                  + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                objectName: "factoryDefaultNo"
                width: 120
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: stores.service.answerFactoryDefault(false)
            },
            TouchButton {
                objectName: "factoryDefaultYes"
                width: 120
                text: qsTr("Ja") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                onClicked: stores.service.answerFactoryDefault(true)
            }
        ]
    }

    ChoicePopUp {
        id: tolerancePopup
        objectName: "menuToleranceChoice"
        title: qsTr("Temperaturtoleranz") + mytrans.emptyString
        symbol: "temperature"
        current: setPoint.settedTempToleranz
        options: [2, 3, 4, 5].map(function (v) { return { text: "±" + v + " °C", value: v } })
        onChosen: setPoint.setTolerance(value)
    }
    ChoicePopUp {
        id: standbyPopup
        objectName: "menuStandbyChoice"
        title: qsTr("Bildschirmschoner nach") + mytrans.emptyString
        symbol: "time"
        current: standby.active ? standby.minutes : 0
        options: [0, 5, 10, 15, 20, 25, 30, 35, 40, 45].map(function (v) {
            return { text: v === 0 ? qsTr("aus") + mytrans.emptyString : v + " min", value: v }
        })
        onChosen: standby.choose(value)
    }
    ChoicePopUp {
        id: languagePopup
        objectName: "menuLanguageChoice"
        title: qsTr("Sprache") + mytrans.emptyString
        symbol: "user"
        current: language.current
        options: language.choices
        onChosen: language.chooseLanguage(value)
    }
}
