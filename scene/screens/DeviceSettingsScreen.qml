import QtQuick 2.8
import QtQml.Models 2.2
import MyLang 1.0
import "../components"

// The device: date format, clock, languages, units, voice output, the
// user stand-by, and what the TCP string record would carry with the
// string server's state (kept only).
Item {
    id: screen

    property var stores
    readonly property var device: stores.device
    readonly property var clock: stores.clock
    readonly property var language: stores.language
    readonly property var outputs: stores.outputs
    readonly property var navigator: stores.navigator

    readonly property var tcpItems: [
        QT_TR_NOOP("Datum/Uhrzeit"), QT_TR_NOOP("Temperatur"), QT_TR_NOOP("Anpresskraft"),
        QT_TR_NOOP("Geschwindigkeit"), QT_TR_NOOP("Gesamtzähler"), QT_TR_NOOP("Seriennummer"),
        QT_TR_NOOP("Packliste"), QT_TR_NOOP("Benutzer"), QT_TR_NOOP("Verfallsdatum"), QT_TR_NOOP("Charge"),
        QT_TR_NOOP("Text"), QT_TR_NOOP("Sterilisationsart"), QT_TR_NOOP("Sterilisator"), QT_TR_NOOP("CE"),
        QT_TR_NOOP("Menge"), QT_TR_NOOP("Scannerdaten"), QT_TR_NOOP("Referenz")
    ]
    // Second and third language: off, or one of the languages by name.
    readonly property var extraLanguages: [{ text: qsTr("Aus") + mytrans.emptyString, value: "Off" }].concat(
        language.names.map(function (n) { return { text: n[2], value: n[1] } }))
    function languageText(name) {
        return (name === "" || name === "Off" || name === "-") ? qsTr("Aus") + mytrans.emptyString
                                                               : language.ownName(name) || name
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
                objectName: "deviceSettingsBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - bar.spacing
                height: Style.touch
                text: qsTr("Geräteeinstellungen") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        ListView {
            id: list
            objectName: "deviceSettingsList"
            width: parent.width
            height: parent.height - bar.height - parent.spacing
            clip: true
            spacing: Style.spacing
            boundsBehavior: Flickable.StopAtBounds
            model: ObjectModel {
                ValueRow {
                    objectName: "deviceDateFormat"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("Datumsformat") + mytrans.emptyString
                    value: device.labelOf(clock.dateFormat)
                    onClicked: dateFormatPopup.visible = true
                }
                SwitchRow {
                    objectName: "deviceTime12h"
                    width: list.width
                    text: qsTr("12-Stunden-Uhr") + mytrans.emptyString
                    checked: clock.time12hIsActive
                    onToggled: device.setTime12h(on)
                }
                ValueRow {
                    objectName: "deviceLanguage"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("Sprache") + mytrans.emptyString
                    value: language.ownName(language.current)
                    onClicked: languagePopup.visible = true
                }
                ValueRow {
                    objectName: "deviceSecondLanguage"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("Zweite Sprache") + mytrans.emptyString
                    value: screen.languageText(device.stringAt(device.secondLanguageIndex))
                    onClicked: secondLanguagePopup.visible = true
                }
                ValueRow {
                    objectName: "deviceThirdLanguage"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("Dritte Sprache") + mytrans.emptyString
                    value: screen.languageText(device.stringAt(device.thirdLanguageIndex))
                    onClicked: thirdLanguagePopup.visible = true
                }
                SwitchRow {
                    objectName: "deviceImperial"
                    width: list.width
                    text: qsTr("Zoll-Einheiten (°F, lbf)") + mytrans.emptyString
                    checked: stores.setPoint.fpsIsActive
                    onToggled: device.setImperial(on)
                }
                SwitchRow {
                    objectName: "deviceVoice"
                    width: list.width
                    text: qsTr("Sprachausgabe") + mytrans.emptyString
                    checked: outputs.voiceIsActive
                    onToggled: device.setVoice(on)
                }
                ValueRow {
                    objectName: "deviceUserStandby"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("Benutzer abmelden nach") + mytrans.emptyString
                    value: {
                        var m = parseInt(device.stringAt(device.userStandByIndex))
                        return (m > 0 ? m + " min" : qsTr("Aus")) + mytrans.emptyString
                    }
                    onClicked: userStandbyPopup.visible = true
                }
                ValueRow {
                    objectName: "deviceTcpString"
                    width: list.width
                    valueWidth: 180
                    text: qsTr("TCP-Datensatz") + mytrans.emptyString
                    value: qsTr("%1 von 17").arg(device.tcpSwitches.filter(function (s) { return s }).length)
                           + mytrans.emptyString
                    onClicked: tcpPopup.visible = true
                }
                SwitchRow {
                    objectName: "deviceServer"
                    width: list.width
                    text: qsTr("TCP-Server, Port %1").arg(device.serverPort) + mytrans.emptyString
                    checked: device.serverIsActive
                    onToggled: device.setServer(on, device.serverPort)
                }
            }
        }
    }

    ChoicePopUp {
        id: dateFormatPopup
        objectName: "dateFormatChoice"
        title: qsTr("Datumsformat") + mytrans.emptyString
        symbol: "time"
        columns: 2
        current: device.labelOf(clock.dateFormat)
        options: device.dateFormats.map(function (f) { return { text: f[0], value: f[0] } })
        onChosen: device.chooseDateFormat(value)
    }
    ChoicePopUp {
        id: languagePopup
        objectName: "languageChoice"
        title: qsTr("Sprache") + mytrans.emptyString
        symbol: "user"
        current: language.current
        options: language.choices
        onChosen: language.chooseLanguage(value)
    }
    ChoicePopUp {
        id: secondLanguagePopup
        objectName: "secondLanguageChoice"
        title: qsTr("Zweite Sprache") + mytrans.emptyString
        symbol: "user"
        current: device.stringAt(device.secondLanguageIndex)
        options: screen.extraLanguages
        onChosen: device.chooseSecondLanguage(value)
    }
    ChoicePopUp {
        id: thirdLanguagePopup
        objectName: "thirdLanguageChoice"
        title: qsTr("Dritte Sprache") + mytrans.emptyString
        symbol: "user"
        current: device.stringAt(device.thirdLanguageIndex)
        options: screen.extraLanguages
        onChosen: device.chooseThirdLanguage(value)
    }
    ChoicePopUp {
        id: userStandbyPopup
        objectName: "userStandbyChoice"
        title: qsTr("Benutzer abmelden nach") + mytrans.emptyString
        symbol: "time"
        current: parseInt(device.stringAt(device.userStandByIndex)) || 0
        options: device.userStandbyChoices.map(function (m) {
            return { text: m > 0 ? m + " min" : qsTr("Aus") + mytrans.emptyString, value: m }
        })
        onChosen: device.chooseUserStandby(value)
    }
    PopUp {
        id: tcpPopup
        objectName: "tcpChoice"
        title: qsTr("TCP-Datensatz enthält") + mytrans.emptyString
        symbol: "docu"
        panelWidth: 460
        panelHeight: Math.min(262, height - 2 * Style.margin)
        GridView {
            id: tcpGrid
            objectName: "tcpChoiceGrid"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: Math.floor(width / 2)
            cellHeight: Style.touch + Style.spacing
            model: screen.tcpItems.length
            delegate: Item {
                width: tcpGrid.cellWidth
                height: tcpGrid.cellHeight
                SwitchRow {
                    objectName: "tcpItem" + index
                    width: parent.width - Style.spacing
                    height: Style.touch
                    switchWidth: 64
                    text: qsTr(screen.tcpItems[index]) + mytrans.emptyString
                    checked: device.tcpSwitches[index] === true
                    onToggled: device.setTcpSwitch(index, on)
                }
            }
        }
        buttons: [
            TouchButton {
                objectName: "tcpChoiceClose"
                width: 120
                text: qsTr("Schließen") + mytrans.emptyString
                onClicked: tcpPopup.visible = false
            }
        ]
    }
}
