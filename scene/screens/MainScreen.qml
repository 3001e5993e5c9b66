import QtQuick 2.8
import "../components"

// The operator's main screen: jaw temperature, contact force and sealing
// time in large figures, the set values to pick, the piece counter, and the
// pop-ups of the sealing cycle.
Item {
    id: screen

    property var cycle
    property var commands
    property var navigator
    property var sealCheck

    // The values as the operator reads them.
    readonly property bool alternating: cycle.heatingIsActive || cycle.coolingIsActive
    readonly property color tempColor: cycle.heatingIsActive ? Style.heating
                                     : cycle.coolingIsActive ? Style.cooling
                                     : cycle.nomTempWasReaded && cycle.received ? Style.good : Style.text

    function setValueText() { return cycle.temperatureText(cycle.settedTemp) }
    function secondsText(tenths) { return cycle.secondsText(tenths) + " s" }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: tiles
            width: parent.width
            height: 124
            spacing: Style.spacing
            NumberTile {
                objectName: "temperatureTile"
                width: 172
                height: tiles.height
                caption: qsTr("Temperatur") + mytrans.emptyString
                value: !cycle.received ? "--"
                       : screen.alternating && cycle.showSetValue ? screen.setValueText()
                       : cycle.temperatureText(cycle.fakedTemperature)
                valueColor: screen.alternating && cycle.showSetValue ? Style.textDim : screen.tempColor
                accent: screen.tempColor
                symbol: cycle.heatingIsActive ? "heating" : cycle.coolingIsActive ? "cooling"
                      : cycle.tempIsReached && cycle.received ? "ok" : ""
                stateText: !cycle.nomTempWasReaded ? qsTr("Sollwert wird gelesen") + mytrans.emptyString
                         : cycle.heatingIsActive ? qsTr("Heizt auf %1").arg(screen.setValueText()) + mytrans.emptyString
                         : cycle.coolingIsActive ? qsTr("Kühlt auf %1").arg(screen.setValueText()) + mytrans.emptyString
                         : qsTr("Bereit, Soll %1").arg(screen.setValueText()) + mytrans.emptyString
            }
            NumberTile {
                objectName: "forceTile"
                width: (tiles.width - 172 - 2 * tiles.spacing) / 2
                height: tiles.height
                caption: qsTr("Anpressdruck") + mytrans.emptyString
                value: cycle.received ? cycle.forceText(cycle.receivedNewton) : "--"
                accent: cycle.leverClosed ? Style.accent : Style.line
                symbol: "pressure"
                stateText: cycle.leverClosed ? qsTr("Hebel zu") + mytrans.emptyString
                                             : qsTr("Hebel offen") + mytrans.emptyString
            }
            NumberTile {
                objectName: "timeTile"
                width: (tiles.width - 172 - 2 * tiles.spacing) / 2
                height: tiles.height
                caption: qsTr("Siegelzeit") + mytrans.emptyString
                value: cycle.cycleRunning && cycle.settedTimeTemp >= 0 ? screen.secondsText(cycle.settedTimeTemp)
                                                                       : screen.secondsText(cycle.settedTime)
                symbol: "time"
                accent: cycle.cycleRunning ? Style.accent : Style.line
                stateText: cycle.cycleRunning ? qsTr("Restzeit") + mytrans.emptyString
                                              : qsTr("Sollzeit") + mytrans.emptyString
            }
        }

        // The outcome of the last cycle stays in view until the next one.
        Rectangle {
            width: parent.width
            height: 26
            radius: Style.radius
            color: cycle.lastStatus === "" ? Style.surface : cycle.lastStatus === "OK" ? Style.good : Style.error
            Row {
                anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
                spacing: Style.spacing
                StatusSymbol {
                    visible: cycle.lastStatus !== ""
                    kind: cycle.lastStatus === "OK" ? "ok" : "error"
                    width: 20; height: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                FitText {
                    objectName: "lastCycle"
                    width: parent.width - 30
                    height: parent.height
                    font.bold: cycle.lastStatus !== ""
                    text: cycle.lastStatus === ""
                          ? qsTr("Noch keine Siegelung") + mytrans.emptyString
                          : qsTr("Letzte Siegelung: %1   %2   %3   %4 s").arg(cycle.lastStatus)
                                .arg(cycle.temperatureText(cycle.lastTemp)).arg(cycle.forceText(cycle.lastNewton))
                                .arg(cycle.lastTime.toFixed(1)) + mytrans.emptyString
                }
            }
        }

        Row {
            id: controls
            width: parent.width
            height: 56
            spacing: Style.spacing
            TouchButton {
                objectName: "temperatureButton"
                width: 118; height: controls.height
                symbol: "temperature"
                text: screen.setValueText()
                pixelSize: Style.large
                bold: true
                onClicked: if (!cycle.inputLockIsActive) tempPicker.openWith(cycle.settedTemp)
            }
            TouchButton {
                objectName: "timeButton"
                width: 104; height: controls.height
                symbol: "time"
                text: screen.secondsText(cycle.settedTime)
                pixelSize: Style.large
                bold: true
                onClicked: if (!cycle.inputLockIsActive) timePicker.openWith(cycle.settedTime / 10)
            }
            Rectangle {
                width: controls.width - 118 - 104 - 56 - 56 - 4 * controls.spacing
                height: controls.height
                radius: Style.radius
                color: Style.surface
                border.color: Style.line
                FitText {
                    anchors { fill: parent; margins: Style.margin }
                    horizontalAlignment: Text.AlignHCenter
                    text: cycle.counterText
                    font.pixelSize: Style.large
                    font.bold: true
                }
            }
            TouchButton {
                objectName: "docuButton"
                width: 56; height: controls.height
                symbol: "docu"
                enabled: cycle.usbIsPlugged
                tone: cycle.docuviaIsActive ? Style.good : Style.surfaceRaised
                onClicked: cycle.setDocumentation(!cycle.docuviaIsActive)
            }
            TouchButton {
                objectName: "menuButton"
                width: 56; height: controls.height
                symbol: "menu"
                onClicked: navigator.open("menu")
            }
        }
    }

    // The barcode scanner types into this field; it never shows.
    TextInput {
        id: scannerField
        objectName: "scannerField"
        width: 1; height: 1
        opacity: 0
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText
        onAccepted: {
            var scanned = text
            text = ""
            screen.commands.scanned(scanned)
        }
    }
    Connections {
        target: screen.cycle
        function onScannerFocusRequested() {
            if (screen.visible)
                scannerField.forceActiveFocus()
        }
    }

    // --- pickers --------------------------------------------------------

    component Picker: PopUp {
        id: picker
        property int value
        property int low
        property int high
        property string unit
        property var format: function (v) { return v + unit }
        signal accepted(int value)
        function openWith(v) { value = v; visible = true }
        panelWidth: 360
        panelHeight: 200
        Row {
            anchors.centerIn: parent
            spacing: Style.spacing * 2
            TouchButton {
                symbol: "down"; width: 72; height: 64
                enabled: picker.value > picker.low
                onClicked: picker.value -= 1
            }
            FitText {
                width: 150; height: 64
                horizontalAlignment: Text.AlignHCenter
                text: picker.format(picker.value)
                font.pixelSize: Style.value
                font.bold: true
            }
            TouchButton {
                objectName: "pickerUp"
                symbol: "up"; width: 72; height: 64
                enabled: picker.value < picker.high
                onClicked: picker.value += 1
            }
        }
        buttons: [
            TouchButton { width: 120; text: qsTr("Abbrechen") + mytrans.emptyString; onClicked: picker.visible = false },
            TouchButton {
                objectName: "pickerApply"
                width: 120; text: qsTr("Übernehmen") + mytrans.emptyString; tone: Style.accent
                onClicked: { picker.visible = false; picker.accepted(picker.value) }
            }
        ]
    }

    Picker {
        id: tempPicker
        objectName: "temperaturePicker"
        title: qsTr("Siegeltemperatur") + mytrans.emptyString
        symbol: "temperature"
        low: 130; high: 200
        format: function (v) { return cycle.temperatureText(v) }
        onAccepted: cycle.setTemperature(value, "operator")
    }
    Picker {
        id: timePicker
        objectName: "timePicker"
        title: qsTr("Siegelzeit") + mytrans.emptyString
        symbol: "time"
        low: 1; high: 10
        format: function (v) { return v + ".0 s" }
        onAccepted: cycle.setTime(value * 10)
    }

    // --- pop-ups of the cycle -------------------------------------------

    PopUp {
        objectName: "cyclePopup"
        visible: cycle.cyclePopupVisible
        panelColor: cycle.cyclePopupColor
        accent: Style.text
        panelWidth: 380
        panelHeight: 200
        Column {
            anchors.fill: parent
            spacing: 2
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cycle.settedTimeTemp >= 0 ? cycle.secondsText(cycle.settedTimeTemp) + " s" : "0.0 s"
                color: Style.textOnLight
                font.family: Style.family
                font.pixelSize: Style.huge
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.spacing
                StatusSymbol {
                    id: busyIndicator
                    visible: cycle.busy && cycle.settedTimeTemp >= 0
                    kind: "time"
                    tone: Style.textOnLight
                    width: 32; height: 32
                    RotationAnimation on rotation {
                        running: busyIndicator.visible
                        from: 0; to: 360; duration: 1500; loops: Animation.Infinite
                    }
                }
                FitText {
                    width: Math.min(implicitWidth, 320); height: 32
                    text: cycle.settedTimeTemp >= 0 ? qsTr("Siegelung läuft") + mytrans.emptyString
                                                    : qsTr("Zeit erreicht, Hebel öffnen") + mytrans.emptyString
                    color: Style.textOnLight
                    font.pixelSize: Style.large
                    font.bold: true
                }
            }
        }
    }

    PopUp {
        objectName: "tempChangePopup"
        visible: cycle.tempChangePopupVisible && !cycle.errorPopupVisible
        title: qsTr("Temperatur wird geändert") + mytrans.emptyString
        symbol: "temperature"
        panelHeight: 110
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Neuer Sollwert: %1").arg(screen.setValueText()) + mytrans.emptyString
            font.pixelSize: Style.large
        }
    }

    PopUp {
        objectName: "reachedPopup"
        visible: cycle.reachedPopupVisible
        title: qsTr("Stückzahl erreicht") + mytrans.emptyString
        symbol: "ok"
        accent: Style.warning
        panelHeight: 170
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: cycle.counterText
            font.pixelSize: Style.value
            font.bold: true
        }
        buttons: [
            TouchButton { width: 150; text: qsTr("Neu starten") + mytrans.emptyString; onClicked: cycle.confirmReached(true) },
            TouchButton {
                width: 150; text: qsTr("Bestätigen") + mytrans.emptyString; tone: Style.accent
                onClicked: cycle.confirmReached(false)
            }
        ]
    }

    PopUp {
        objectName: "userPopup"
        visible: cycle.userPopupVisible
        title: qsTr("Angemeldet") + mytrans.emptyString
        symbol: "user"
        accent: Style.good
        panelHeight: 110
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: cycle.loggedInUser
            font.pixelSize: Style.title
            font.bold: true
        }
    }

    PopUp {
        objectName: "scanPopup"
        visible: cycle.scanPopupVisible
        title: qsTr("Gescannt") + mytrans.emptyString
        symbol: "ok"
        panelHeight: 110
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: cycle.scanText
            font.pixelSize: Style.title
        }
    }

    PopUp {
        id: duePopup
        objectName: "dueTestsPopup"
        visible: cycle.dueTestsPopupVisible
        title: qsTr("Prüfungen fällig") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelHeight: 210
        Column {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: qsTr("Siegelprüfung") + mytrans.emptyString, due: cycle.sealCheckDue },
                    { name: qsTr("Peeltest") + mytrans.emptyString, due: cycle.peelTestDue },
                    { name: qsTr("Tintentest") + mytrans.emptyString, due: cycle.inkTestDue }
                ]
                Row {
                    height: 28
                    FitText { width: 260; height: 28; text: modelData.name }
                    FitText {
                        width: 100; height: 28
                        text: (modelData.due === "ja" ? qsTr("ja") : qsTr("nein")) + mytrans.emptyString
                        color: modelData.due === "ja" ? Style.warning : Style.textDim
                        font.bold: true
                    }
                }
            }
        }
        buttons: [
            TouchButton {
                objectName: "dueTestsStart"
                width: 150; text: qsTr("Jetzt prüfen") + mytrans.emptyString
                onClicked: {
                    cycle.dueTestsPopupVisible = false
                    sealCheck.open(cycle.settedTime, true)
                    navigator.open("sealCheck")
                }
            },
            TouchButton {
                width: 120; text: qsTr("OK") + mytrans.emptyString; tone: Style.accent
                onClicked: cycle.dueTestsPopupVisible = false
            }
        ]
    }

    // The fault in words, with its symbol; after a time failure the button
    // works only once the jaws are open.
    PopUp {
        id: errorPopup
        objectName: "errorPopup"
        visible: cycle.errorPopupVisible
        accent: Style.error
        symbol: "error"
        titleColor: Style.error
        title: cycle.errorCode + ": " + screen.faultName(cycle.errorCode) + mytrans.emptyString
        panelWidth: 440
        panelHeight: 130 + 32 * Math.max(1, cycle.errorSymbols.length)
        Column {
            anchors.fill: parent
            spacing: 2
            Repeater {
                model: cycle.errorSymbols
                Row {
                    height: 30
                    spacing: Style.spacing
                    StatusSymbol { kind: modelData; tone: Style.error; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
                    FitText {
                        width: errorPopup.panelWidth - 60
                        height: 30
                        text: screen.faultDetail(modelData) + mytrans.emptyString
                    }
                }
            }
        }
        buttons: [
            TouchButton {
                objectName: "confirmError"
                width: 150
                text: qsTr("Bestätigen") + mytrans.emptyString
                tone: Style.error
                enabled: !(cycle.timeFailure && !cycle.hebelIstAuf && !cycle.mikroSchalterDefekt)
                onClicked: cycle.confirmError()
            }
        ]
    }

    function faultName(code) {
        switch (code) {
        case "E9": return qsTr("Hebelschalter defekt")
        case "ER 1": return qsTr("Siegelzeit nicht eingehalten")
        case "ER 9": return qsTr("Anpressdruck außerhalb der Grenzen")
        case "ER 20": return qsTr("Temperatur außerhalb der Toleranz")
        default: return ""
        }
    }
    function faultDetail(symbol) {
        if (cycle.errorCode === "E9")
            return qsTr("Hebel offen, aber Druck auf den Backen. Heizung aus.")
        switch (symbol) {
        case "pressure":
            return qsTr("Anpressdruck %1, erlaubt über %2 bis unter %3")
                .arg(cycle.forceText(cycle.processNewton)).arg(cycle.forceText(250)).arg(cycle.forceText(650))
        case "temperature":
            return qsTr("Temperatur %1, erlaubt über %2 bis unter %3")
                .arg(cycle.temperatureText(cycle.processTemp))
                .arg(cycle.temperatureText(cycle.settedTemp - cycle.settedTempToleranz))
                .arg(cycle.temperatureText(cycle.settedTemp + cycle.settedTempToleranz))
        case "time":
            return cycle.timeFailure ? qsTr("Backen zu lange geschlossen. Hebel öffnen.")
                 : cycle.settedTimeTemp >= 1 ? qsTr("Backen zu früh geöffnet.")
                 : qsTr("Backen zu spät geöffnet.")
        default:
            return ""
        }
    }
}
