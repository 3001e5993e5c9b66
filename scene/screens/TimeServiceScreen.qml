import QtQuick 2.8
import "../components"

// The time service: network time on or off, the time server with its test
// and its poll limits (written into the service's file), and the separate
// "ntp" package, which must not run beside it. A sign shows while the
// service works on a request.
Item {
    id: screen

    property var stores
    readonly property var setup: stores.dateTime
    readonly property var navigator: stores.navigator

    Component.onCompleted: setup.refreshNtpState()

    function packageText() {
        switch (setup.ntpPackage) {
        case "checking": return qsTr("ntp-Paket wird geprüft") + mytrans.emptyString
        case "notInstalled": return qsTr("ntp-Paket nicht installiert") + mytrans.emptyString
        case "purging": return qsTr("ntp-Paket wird entfernt") + mytrans.emptyString
        case "purged": return qsTr("ntp-Paket entfernt") + mytrans.emptyString
        }
        return qsTr("ntp-Paket nicht geprüft") + mytrans.emptyString
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Zeitserver") + mytrans.emptyString
            backName: "timeServiceBack"
            busy: setup.timeServiceBusy
            onBackClicked: navigator.back()
            FitText {
                objectName: "timeServiceState"
                width: 230
                height: Style.touch
                font.pixelSize: Style.small
                color: Style.textDim
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: (!setup.ntpKnown ? qsTr("Netzzeit: unbekannt")
                       : setup.ntpActive ? qsTr("Netzzeit: ein") : qsTr("Netzzeit: aus")) + mytrans.emptyString
                      + (setup.ntpZoneText !== "" ? " · " + setup.ntpZoneText : "")
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "ntpOff"
                width: 70
                text: qsTr("Aus") + mytrans.emptyString
                bold: setup.ntpKnown && !setup.ntpActive
                tone: setup.ntpKnown && !setup.ntpActive ? Style.accent : Style.surfaceRaised
                enabled: !setup.ntpSwitching
                onClicked: setup.switchNetworkTime(false)
            }
            TouchButton {
                objectName: "ntpOn"
                width: 70
                text: qsTr("Ein") + mytrans.emptyString
                bold: setup.ntpKnown && setup.ntpActive
                tone: setup.ntpKnown && setup.ntpActive ? Style.accent : Style.surfaceRaised
                enabled: !setup.ntpSwitching
                onClicked: setup.switchNetworkTime(true)
            }
            FitText {
                objectName: "ntpPackageState"
                width: 456 - 2 * 70 - 2 * 92 - 4 * Style.spacing
                height: Style.touch
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: Style.small
                text: screen.packageText()
                color: setup.ntpPackage === "purged" || setup.ntpPackage === "notInstalled" ? Style.good : Style.text
            }
            TouchButton {
                objectName: "ntpCheck"
                width: 92
                text: qsTr("Prüfen") + mytrans.emptyString
                enabled: !setup.timeServiceBusy
                onClicked: setup.checkNtpPackage()
            }
            TouchButton {
                objectName: "ntpPurge"
                width: 92
                text: qsTr("Entfernen") + mytrans.emptyString
                enabled: !setup.timeServiceBusy && setup.ntpPackage !== "notInstalled" && setup.ntpPackage !== "purged"
                onClicked: setup.purgeNtpPackage()
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            FitText { width: 70; height: Style.touch; text: qsTr("Server") + mytrans.emptyString }
            TextEntry {
                id: serverField
                objectName: "ntpServerField"
                width: 456 - 70 - 110 - 40 - 3 * Style.spacing
                hint: "pool.ntp.org"
                text: setup.ntpServer
                valid: text === "" || setup.serverValid(text.trim())
            }
            TouchButton {
                objectName: "ntpPing"
                width: 110
                text: qsTr("Testen") + mytrans.emptyString
                enabled: setup.serverValid(serverField.text.trim()) && !setup.timeServiceBusy
                onClicked: setup.ping(serverField.text.trim())
            }
            StatusSymbol {
                objectName: "ntpPingResult"
                visible: setup.pingState === "reached" || setup.pingState === "unreached"
                kind: setup.pingState === "reached" ? "ok" : "error"
                tone: setup.pingState === "reached" ? Style.good : Style.error
                width: 40; height: 40
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            FitText { width: 120; height: Style.touch; text: qsTr("Abfrage min. (s)") + mytrans.emptyString }
            TextEntry {
                id: minField
                objectName: "ntpSyncMin"
                width: 70
                digitsOnly: true
                maximumLength: 4
                text: "" + setup.ntpSyncMin
            }
            FitText { width: 80; height: Style.touch; text: qsTr("max. (min)") + mytrans.emptyString }
            TextEntry {
                id: maxField
                objectName: "ntpSyncMax"
                width: 70
                digitsOnly: true
                maximumLength: 4
                text: "" + setup.ntpSyncMax
            }
            TouchButton {
                objectName: "ntpWrite"
                width: 456 - 120 - 80 - 2 * 70 - 4 * Style.spacing
                text: setup.serverFileWritten ? qsTr("Geschrieben") + mytrans.emptyString
                                              : qsTr("Schreiben") + mytrans.emptyString
                symbol: setup.serverFileWritten ? "ok" : ""
                tone: Style.accent
                enabled: setup.serverValid(serverField.text.trim())
                         && setup.syncLimitsValid(parseInt(minField.text, 10), parseInt(maxField.text, 10))
                onClicked: setup.saveServer(serverField.text.trim(), parseInt(minField.text, 10),
                                            parseInt(maxField.text, 10))
            }
        }
    }
}
