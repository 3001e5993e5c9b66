import QtQuick 2.8
import "../components"
import "../stores/Units.js" as Units

// The operator's main screen: jaw temperature, contact force and sealing
// time in large figures, the set values to pick, the piece counter, and the
// pop-ups of the sealing cycle.
Item {
    id: screen

    property var stores
    readonly property var cycle: stores.mainCycle
    readonly property var engine: stores.mainCycle.engine
    readonly property var setPoint: stores.setPoint
    readonly property var counters: stores.counters
    readonly property var outputs: stores.outputs
    readonly property var navigator: stores.navigator

    // While heating or cooling, the tile alternates every second between the
    // set value (red while heating, blue while cooling) and the actual value.
    readonly property bool alternating: cycle.heatingIsActive || cycle.coolingIsActive
    property bool showSetValue: false
    Timer {
        interval: 1000; repeat: true
        running: screen.alternating
        onTriggered: screen.showSetValue = !screen.showSetValue
        onRunningChanged: if (!running) screen.showSetValue = false
    }
    readonly property color stateColor: cycle.heatingIsActive ? Style.heating
                                      : cycle.coolingIsActive ? Style.cooling
                                      : setPoint.nomTempWasReaded && engine.received ? Style.good : Style.text
    // Actual value in green inside the window; the set value in the state's
    // colour while heating or cooling.
    readonly property color tempColor: !alternating ? stateColor : showSetValue ? stateColor : Style.text

    // The main screen writes its units without a gap: "180°C", "420N".
    function temperatureText(celsius) { return Units.temperature(celsius, setPoint.fpsIsActive, "") }
    function forceText(newton) { return Units.force(newton, setPoint.fpsIsActive, "") }
    function setValueText() { return temperatureText(setPoint.settedTemp) }
    function secondsText(tenths) { return Units.seconds(tenths) + " s" }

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
                value: !engine.received ? "--"
                       : screen.alternating && screen.showSetValue ? screen.setValueText()
                       : screen.temperatureText(engine.fakedTemperature)
                valueColor: screen.tempColor
                accent: screen.stateColor
                symbol: cycle.heatingIsActive ? "heating" : cycle.coolingIsActive ? "cooling"
                      : cycle.tempIsReached && engine.received ? "ok" : ""
                stateText: !setPoint.nomTempWasReaded ? qsTr("Sollwert wird gelesen") + mytrans.emptyString
                         : cycle.heatingIsActive ? qsTr("Heizt auf %1").arg(screen.setValueText()) + mytrans.emptyString
                         : cycle.coolingIsActive ? qsTr("Kühlt auf %1").arg(screen.setValueText()) + mytrans.emptyString
                         : qsTr("Bereit, Soll %1").arg(screen.setValueText()) + mytrans.emptyString
            }
            NumberTile {
                objectName: "forceTile"
                width: (tiles.width - 172 - 2 * tiles.spacing) / 2
                height: tiles.height
                caption: qsTr("Anpressdruck") + mytrans.emptyString
                value: engine.received ? screen.forceText(engine.receivedNewton) : "--"
                accent: engine.leverClosed ? Style.accent : Style.line
                symbol: "pressure"
                stateText: engine.leverClosed ? qsTr("Hebel zu") + mytrans.emptyString
                                             : qsTr("Hebel offen") + mytrans.emptyString
            }
            NumberTile {
                objectName: "timeTile"
                width: (tiles.width - 172 - 2 * tiles.spacing) / 2
                height: tiles.height
                caption: qsTr("Siegelzeit") + mytrans.emptyString
                value: engine.running && engine.settedTimeTemp >= 0 ? screen.secondsText(engine.settedTimeTemp)
                                                                    : screen.secondsText(setPoint.settedTime)
                symbol: "time"
                accent: engine.running ? Style.accent : Style.line
                stateText: engine.running ? qsTr("Restzeit") + mytrans.emptyString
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
                                .arg(screen.temperatureText(cycle.lastTemp)).arg(screen.forceText(cycle.lastNewton))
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
                // The picker offers 130 to 200 only, so it opens inside that
                // range whatever the set point is now.
                onClicked: if (!stores.session.inputLockIsActive) tempPicker.openWith(setPoint.clampedChoice(setPoint.settedTemp))
                LockMark { locked: stores.session.inputLockIsActive }
            }
            TouchButton {
                objectName: "timeButton"
                width: 104; height: controls.height
                symbol: "time"
                text: screen.secondsText(setPoint.settedTime)
                pixelSize: Style.large
                bold: true
                onClicked: if (!stores.session.inputLockIsActive)
                               timePicker.openWith(Math.max(1, Math.min(10, Math.round(setPoint.settedTime / 10))))
                LockMark { locked: stores.session.inputLockIsActive }
            }
            TouchButton {
                objectName: "counterButton"
                width: controls.width - 118 - 104 - 56 - 56 - 4 * controls.spacing
                height: controls.height
                text: counters.counterText
                pixelSize: Style.large
                bold: true
                onClicked: if (!stores.session.inputLockIsActive) navigator.open("pieceCounter")
            }
            TouchButton {
                objectName: "docuButton"
                width: 56; height: controls.height
                symbol: "docu"
                enabled: outputs.usbIsPlugged
                tone: outputs.docuviaIsActive ? Style.good : Style.surfaceRaised
                onClicked: outputs.setDocumentation(!outputs.docuviaIsActive)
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
        // Taking the focus must never open the on-screen keyboard: only the
        // scanner types here.
        activeFocusOnPress: false
        onAccepted: {
            var scanned = text
            text = ""
            stores.commands.scanned(scanned)
        }
    }
    Connections {
        target: screen.stores
        function onScannerFocusRequested() {
            if (screen.visible)
                scannerField.forceActiveFocus()
        }
    }
    // A scanned code shows for 2 s.
    Connections {
        target: screen.stores.selections
        function onScanned(text) { scanPopup.text = text; scanPopup.visible = true; scanPopupTimer.restart() }
    }
    Timer { id: scanPopupTimer; interval: 2000; onTriggered: scanPopup.visible = false }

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
                objectName: "pickerDown"
                symbol: "down"; width: 72; height: 64; autoRepeat: true
                enabled: picker.value > picker.low
                onClicked: if (picker.value > picker.low) picker.value -= 1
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
                symbol: "up"; width: 72; height: 64; autoRepeat: true
                enabled: picker.value < picker.high
                onClicked: if (picker.value < picker.high) picker.value += 1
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
        low: setPoint.lowestChoice; high: setPoint.highestChoice
        format: function (v) { return screen.temperatureText(v) }
        onAccepted: setPoint.setTemperature(value, "operator")
    }
    Picker {
        id: timePicker
        objectName: "timePicker"
        title: qsTr("Siegelzeit") + mytrans.emptyString
        symbol: "time"
        low: 1; high: 10
        format: function (v) { return v + ".0 s" }
        onAccepted: setPoint.setTime(value * 10)
    }

    // --- pop-ups of the cycle -------------------------------------------

    PopUp {
        objectName: "cyclePopup"
        // Grey while the set time runs, green once the jaws may open.
        visible: engine.running
        panelColor: engine.settedTimeTemp >= 0 ? Style.cycleRunning : Style.good
        accent: Style.text
        panelWidth: 380
        panelHeight: 200
        Column {
            anchors.fill: parent
            spacing: 2
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: engine.settedTimeTemp >= 0 ? screen.secondsText(engine.settedTimeTemp) : "0.0 s"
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
                    visible: engine.running && engine.settedTimeTemp >= 0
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
                    text: engine.settedTimeTemp >= 0 ? qsTr("Siegelung läuft") + mytrans.emptyString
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
        visible: setPoint.changePending && !cycle.errorShown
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
        visible: counters.targetReached
        title: qsTr("Stückzahl erreicht") + mytrans.emptyString
        symbol: "ok"
        accent: Style.warning
        panelHeight: 170
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: counters.counterText
            font.pixelSize: Style.value
            font.bold: true
        }
        buttons: [
            TouchButton {
                objectName: "reachedRestart"
                width: 150; text: qsTr("Neu starten") + mytrans.emptyString; onClicked: counters.confirmReached(true)
            },
            TouchButton {
                objectName: "reachedConfirm"
                width: 150; text: qsTr("Bestätigen") + mytrans.emptyString; tone: Style.accent
                onClicked: counters.confirmReached(false)
            }
        ]
    }

    PopUp {
        id: scanPopup
        objectName: "scanPopup"
        property string text: ""
        title: qsTr("Gescannt") + mytrans.emptyString
        symbol: "ok"
        panelHeight: 110
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: scanPopup.text
            font.pixelSize: Style.title
        }
    }

    PopUp {
        id: duePopup
        objectName: "dueTestsPopup"
        panelWidth: 440
        visible: stores.reminders.reminderPending
        title: qsTr("Prüfungen fällig") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelHeight: 210
        Column {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: qsTr("Siegelprüfung") + mytrans.emptyString, due: stores.reminders.sealCheckDue },
                    { name: qsTr("Peeltest") + mytrans.emptyString, due: stores.reminders.peelTestDue },
                    { name: qsTr("Tintentest") + mytrans.emptyString, due: stores.reminders.inkTestDue }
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
                // The tests after a login: the tester's name goes on them.
                objectName: "dueTestsLogin"
                width: 120; text: qsTr("Anmelden") + mytrans.emptyString
                symbol: "user"
                onClicked: stores.session.requestLogin("LoginForTests")
            },
            TouchButton {
                objectName: "dueTestsStart"
                width: 130; text: qsTr("Jetzt prüfen") + mytrans.emptyString
                onClicked: {
                    stores.reminders.dismiss()
                    stores.sealCheck.open(setPoint.settedTime, true)
                    navigator.open("sealCheck")
                }
            },
            TouchButton {
                objectName: "dueTestsDismiss"
                width: 100; text: qsTr("OK") + mytrans.emptyString; tone: Style.accent
                onClicked: stores.reminders.dismiss()
            }
        ]
    }

    // The fault in words, with its symbol; after a time failure the button
    // works only once the jaws are open.
    PopUp {
        id: errorPopup
        objectName: "errorPopup"
        visible: cycle.errorShown
        accent: Style.error
        symbol: "error"
        titleColor: Style.error
        // The lever switch's fault is named as the service knows it: "Error E9".
        title: (cycle.errorCode === "E9" ? "Error E9" : cycle.errorCode) + ": " + screen.faultName(cycle.errorCode)
               + mytrans.emptyString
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
                enabled: cycle.errorConfirmable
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
                .arg(screen.forceText(engine.processNewton)).arg(screen.forceText(250)).arg(screen.forceText(650))
        case "temperature":
            return qsTr("Temperatur %1, erlaubt über %2 bis unter %3")
                .arg(screen.temperatureText(engine.processTemp))
                .arg(screen.temperatureText(setPoint.settedTemp - setPoint.settedTempToleranz))
                .arg(screen.temperatureText(setPoint.settedTemp + setPoint.settedTempToleranz))
        case "time":
            return cycle.timeFailure ? qsTr("Backen zu lange geschlossen. Hebel öffnen.")
                 : engine.settedTimeTemp >= 1 ? qsTr("Backen zu früh geöffnet.")
                 : qsTr("Backen zu spät geöffnet.")
        default:
            return ""
        }
    }
}
