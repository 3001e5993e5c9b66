import QtQuick 2.8
import "Bands.js" as Bands

// The main screen's logic: turns the controller's process data into sealing
// cycles, judges and documents each one, keeps the controller's set point in
// step with the operator's choice through the calibration offsets, and holds
// the current selections that go onto records and labels.
//
// It draws nothing. Screens bind to its properties and call its functions;
// it reaches the backend only through `out.send(windowSignal, [arguments])`,
// which the root window turns into its own signals.
QtObject {
    id: cycle

    // Where the window signals go: an object with send(name, args).
    property var out: null
    // Today's date and time; a test sets its own.
    property var now: function () { return new Date() }
    // Milliseconds for measuring the cycle; a test sets its own.
    property var clock: function () { return Date.now() }

    // --- set point and judgement --------------------------------------
    property int settedTemp: 0
    property int settedTempToleranz: 5
    property int settedTime: 30
    property int settedTimeTemp: 0
    property bool nomTempWasReaded: false
    property bool heatingIsActive: false
    property bool coolingIsActive: false
    property bool tempIsReached: false
    property bool hebelIstAuf: false
    property bool clapWasOpen: true
    property int measurmentCounter: 0
    property int measuredTemperature: 0
    property int measuredNewton: 0
    property int processTemp: 0
    property int processNewton: 0
    property int receivedNewton: 0
    property int fakedTemperature: 0
    property bool mikroSchalterDefekt: false
    property string loggedInUser: "N.N"
    property string serialNumber: "serial"
    property int counterForSecondPrint: 0
    property string stringForSerial: ""
    property bool usbIsPlugged: false
    property bool docuviaIsActive: false
    property string dateFormat: "dd.MM.yyyy"

    // Calibration offsets per band (value1diff .. value4diff).
    property int value1diff: 0
    property int value2diff: 0
    property int value3diff: 0
    property int value4diff: 0
    readonly property var offsets: [value1diff, value2diff, value3diff, value4diff]

    property bool fpsIsActive: false
    property bool voiceIsActive: false
    property bool time12hIsActive: false
    property bool inputLockIsActive: false
    // Process data is taken only while the main screen shows.
    property bool mainScreenVisible: true
    property bool received: false          // a process record has arrived
    property bool leverClosed: false

    // --- what the screens show ------------------------------------------
    readonly property bool cycleRunning: tickTimer.running
    property bool showSetValue: false      // heating/cooling: alternates set and actual value
    property bool tempChangePopupVisible: false
    property bool cyclePopupVisible: false
    property color cyclePopupColor: "#d3d3d3"
    property bool busy: false
    property bool errorPopupVisible: false
    property string errorCode: ""          // "E9", "ER 1", "ER 9", "ER 20"
    property var errorSymbols: []          // "pressure", "temperature", "time", in check order
    property bool timeFailure: false
    property string lastStatus: ""         // status code of the last cycle ("OK" or the error code)
    property int lastTemp: 0
    property int lastNewton: 0
    property real lastTime: 0
    property bool reachedPopupVisible: false
    property string dateTimeLabel: ""
    property bool userPopupVisible: false
    property bool scanPopupVisible: false
    property string scanText: ""
    property bool dueTestsPopupVisible: false
    property string sealCheckDue: "nein"
    property string peelTestDue: "nein"
    property string inkTestDue: "nein"

    // --- label printer --------------------------------------------------
    property bool extPrinterDetected: false
    property bool printerExtIsActive: false
    // mode, size, signWidth, count, barcodeWidth
    property var printerSettings: [0, 1, 1, 1, 1]
    property var printerFunctions: ["nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing"]

    // --- documentation switches (packing list .. reference) -------------
    property var docuvixFlags: [false, false, false, false, false, false, false, false, false, false, false]

    // --- current selections ---------------------------------------------
    property string currentPackingList: ""
    property string currentCharge: ""
    property string currentText: ""
    property string currentSteriData: ""
    property string currentSteriKind: ""
    property string currentCe: ""
    property string currentRef: ""
    property int currentQuantity: 0
    property string currentExpiryDate: ""
    property string scannerDataTarget: "Charge"

    // --- piece counters ---------------------------------------------------
    property int absolutCounter: 0
    property int actualPieceCounterValue: 0
    property int pieceCounterReachedValue: 0
    property bool pieceCounterCountUpwards: true
    property bool pieceCounterAlarmIsActive: false
    property bool pieceCounterRestartIsActive: false
    readonly property string counterText: pieceCounterCountUpwards
        ? actualPieceCounterValue + " pcs."
        : actualPieceCounterValue + "/" + pieceCounterReachedValue + " pcs."

    // --- periodic tests ---------------------------------------------------
    property string sealCheckInterval: "Aus"
    property int sealCheckLastTime: 0
    property string peelTestInterval: "Aus"
    property int peelTestLastTime: 0
    property string inkTestInterval: "Aus"
    property int inkTestLastTime: 0

    // Asked of the screens.
    signal scannerFocusRequested()
    signal sealCheckRequested(int settedTime)
    signal serialEntryRequested()
    signal veryFirstStartRequested()

    // The set point last written, so the read-back shows what was chosen
    // even when the offset moved the written value into another band.
    property int lastWrittenRaw: -1
    property int lastWrittenTemp: 0

    // The 100 ms tick of a running cycle; tick() counts the tenths that
    // really passed since the cycle started.
    property Timer tickTimer: Timer { interval: 100; repeat: true; onTriggered: cycle.tick() }
    property real cycleStartedAt: 0
    property real lastTickAt: 0
    property Countdown leverCheckTimer: Countdown { duration: 5000; clock: cycle.clock; onElapsed: cycle.leverCheck() }
    property Countdown heatingOffTimer: Countdown { duration: 20000; clock: cycle.clock; onElapsed: cycle.switchHeatingOff() }
    // The pop-up announcing a new set point waits for the read-back, but a
    // controller that never answers must not lock the screen behind it.
    property Countdown tempChangeTimeout: Countdown {
        duration: 15000; clock: cycle.clock
        onElapsed: cycle.tempChangePopupVisible = false
    }
    property Timer blinkTimer: Timer {
        interval: 1000; repeat: true
        running: cycle.heatingIsActive || cycle.coolingIsActive
        onTriggered: cycle.showSetValue = !cycle.showSetValue
        onRunningChanged: if (!running) cycle.showSetValue = false
    }
    property Timer startupTimer: Timer { interval: 1000; onTriggered: cycle.startUp() }
    property Timer housekeepingTimer: Timer { interval: 3000; repeat: true; onTriggered: cycle.housekeeping() }
    property Timer clockTimer: Timer { interval: 60000; repeat: true; onTriggered: cycle.refreshDateTime() }
    property Timer userPopupTimer: Timer { interval: 3000; onTriggered: cycle.userPopupVisible = false }
    property Timer scanPopupTimer: Timer { interval: 2000; onTriggered: cycle.scanPopupVisible = false }

    // Starts the life of the main screen: the start-up one second after
    // load, the 3 s housekeeping and the 60 s clock.
    function begin() {
        refreshDateTime()
        startupTimer.start()
        housekeepingTimer.start()
        clockTimer.start()
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function offsetOf(temperature) {
        return Bands.offsetFor(temperature, offsets)
    }

    // ------------------------------------------------------------------
    // Formats

    function timeStamp() {
        var t = now()
        return t.toLocaleDateString(Qt.locale("de_DE"), dateFormat) + " " + t.toLocaleTimeString(Qt.locale("de_DE"), "hh:mm:ss")
    }

    function refreshDateTime() {
        var t = now()
        dateTimeLabel = t.toLocaleDateString(Qt.locale("de_DE"), dateFormat) + " "
            + t.toLocaleTimeString(Qt.locale("de_DE"), time12hIsActive ? "hh:mm ap" : "hh:mm")
    }

    function secondsText(tenths) {
        return (tenths / 10).toFixed(1)
    }

    function temperatureText(celsius) {
        return fpsIsActive ? Math.round(celsius * 9 / 5 + 32) + "°F" : celsius + "°C"
    }

    function forceText(newton) {
        return fpsIsActive ? (newton / 4.448).toFixed(2) + "lbf" : newton + "N"
    }

    function setDateFormat(pattern) {
        dateFormat = (!pattern || pattern.indexOf("JJ") >= 0) ? "dd.MM.yyyy" : pattern
        refreshDateTime()
    }

    // ------------------------------------------------------------------
    // Set point

    function writeSetPoint(temperature) {
        lastWrittenTemp = temperature
        lastWrittenRaw = temperature + offsetOf(temperature)
        send("writeNormalTempSignal", [lastWrittenRaw])
        send("readNormalTempSignal")
    }

    // source: "operator", "host" or "load".
    function setTemperature(temperature, source) {
        writeSetPoint(temperature)
        tempChangePopupVisible = true
        tempChangeTimeout.begin()
        settedTemp = temperature
        send("saveMachineSettingsSignal", [settedTime, fpsIsActive, settedTemp])
        if (source === "operator")
            addTrace("OK", "Temperature Changed", 0, 0, 0)
    }

    function setTime(tenths) {
        settedTime = tenths
        send("saveMachineSettingsSignal", [settedTime, fpsIsActive, settedTemp])
        addTrace("OK", "Time changed", 0, 0, 0)
    }

    function setUnits(imperial) {
        fpsIsActive = imperial
        send("saveMachineSettingsSignal", [settedTime, fpsIsActive, settedTemp])
    }

    // Backend: the controller's set point read back.
    function normalTempReceived(normalTemp) {
        if (normalTemp === 0 && !errorPopupVisible && settedTemp > 0) {
            // The controller lost its set point: give it back. (Nothing to
            // give back while the set point is 0, or this would never end.)
            writeSetPoint(settedTemp)
        } else if (normalTemp === 0) {
            settedTemp = 0
        } else if (normalTemp === lastWrittenRaw) {
            settedTemp = lastWrittenTemp
        } else {
            settedTemp = normalTemp - offsetOf(normalTemp)
        }
        nomTempWasReaded = true
        tempChangePopupVisible = false
        tempChangeTimeout.stop()
    }

    function setOffsets(d1, d2, d3, d4) {
        value1diff = d1
        value2diff = d2
        value3diff = d3
        value4diff = d4
    }

    // Backend: the stored machine settings.
    function machineSettingsLoaded(loadedsettedTime, loadedfpsIsActive, loadedtemp) {
        settedTime = loadedsettedTime
        fpsIsActive = loadedfpsIsActive
        setTemperature(loadedtemp, "load")
        send("readSoftwareVersionSignal")
        send("readNormalTempSignal")
        send("setDisplayFramebufferEnableSignal", [true])
    }

    // ------------------------------------------------------------------
    // Process data

    function processData(boolDataList, qrealDataList) {
        if (!mainScreenVisible)
            return
        var closed = boolDataList[1] === true
        var force = qrealDataList[1]
        if (!received || closed !== leverClosed)
            console.log("Lever closed: " + closed + " force: " + force.toFixed(1))
        received = true
        leverClosed = closed

        var t = Bands.whole(qrealDataList[0])
        fakedTemperature = t - offsetOf(t)
        receivedNewton = Bands.whole(force)

        if (nomTempWasReaded) {
            heatingIsActive = fakedTemperature < settedTemp - settedTempToleranz
            coolingIsActive = fakedTemperature > settedTemp + settedTempToleranz
            tempIsReached = !heatingIsActive && !coolingIsActive
        }

        if (closed) {
            hebelIstAuf = false
            if (!cycleRunning && clapWasOpen) {
                clapWasOpen = false
                startCycle()
            }
        } else {
            if (receivedNewton > 50) {
                // A failed cycle's pop-up, which stays until confirmed, does
                // not hold the check off; a lever-switch pop-up does.
                if (!leverCheckTimer.running && !(errorPopupVisible && errorCode === "E9"))
                    leverCheckTimer.begin()
            } else {
                leverCheckTimer.stop()
            }
            // The jaws have just opened: that ends a time failure. A pop-up
            // raised while they are open stays until it is confirmed.
            if (!hebelIstAuf && !mikroSchalterDefekt) {
                closeErrorPopup()
                heatingOffTimer.stop()
            }
            hebelIstAuf = true
            if (cycleRunning)
                finishCycle()
            clapWasOpen = true
        }

        if (cycleRunning && receivedNewton > 10) {
            measurmentCounter += 1
            measuredTemperature += fakedTemperature
            measuredNewton += receivedNewton
        }
    }

    function closeErrorPopup() {
        errorPopupVisible = false
        timeFailure = false
    }

    // The confirm button of the error pop-up. After a time failure it
    // closes only once the jaws have been open.
    function confirmError() {
        if (timeFailure && !hebelIstAuf && !mikroSchalterDefekt)
            return
        if (timeFailure)
            heatingOffTimer.stop()
        closeErrorPopup()
    }

    function showError(code, symbols) {
        errorCode = code
        errorSymbols = symbols
        errorPopupVisible = true
    }

    // ------------------------------------------------------------------
    // The cycle

    function startCycle() {
        // The previous cycle's pop-up must not stand over this one.
        if (!mikroSchalterDefekt)
            closeErrorPopup()
        measurmentCounter = 0
        measuredTemperature = 0
        measuredNewton = 0
        cyclePopupColor = "#d3d3d3"
        cyclePopupVisible = true
        busy = true
        settedTimeTemp = settedTime
        cycleStartedAt = clock()
        lastTickAt = cycleStartedAt
        tickTimer.start()
    }

    // Counts down the tenths of a second that passed since the last tick:
    // none when the timer fires early, several after a stall.
    function tick() {
        var t = clock()
        cycleStartedAt = Bands.shiftedStart(cycleStartedAt, lastTickAt, t)
        lastTickAt = t
        var target = Bands.remainingAt(settedTime, cycleStartedAt, t)
        while (tickTimer.running && settedTimeTemp > target)
            step()
    }

    function step() {
        settedTimeTemp -= 1
        if (settedTimeTemp === -1) {
            if (voiceIsActive)
                send("playVoiceProcessFinishedSignal")
            cyclePopupColor = "green"
        }
        if (settedTimeTemp < -30) {
            // The jaws stayed closed 3 s too long.
            finishCycle()
            timeFailure = true
            cyclePopupColor = "red"
            heatingOffTimer.begin()
        }
    }

    function finishCycle() {
        tickTimer.stop()
        processTemp = Bands.average(measuredTemperature, measurmentCounter)
        processNewton = Bands.average(measuredNewton, measurmentCounter)
        var failed = Bands.failures(measurmentCounter > 0, processTemp, processNewton,
                                    settedTemp, settedTempToleranz, settedTimeTemp)
        // The last failing check names the status.
        var status = failed.length > 0 ? failed[failed.length - 1].code : "OK"
        var symbols = failed.map(function (f) { return f.symbol })
        stringForSerial = status
        console.log("Cycle finished: " + status + " remaining: " + settedTimeTemp + " samples: " + measurmentCounter)

        var stamp = timeStamp()
        var seconds = secondsText(settedTime)
        var record = hostRecord(status, stamp, processTemp, processNewton, settedTime)
        if (status === "OK") {
            printLabelIfDue()
            cyclePopupColor = "green"
            addTraceAt(stamp, "OK", "Process", processTemp, processNewton, seconds)
            send("writeCommandSignal", [record])
            writeDocumentation(status, stamp)
        } else {
            writeDocumentation(status, stamp)
            addTraceAt(stamp, status, "Process", processTemp, processNewton, seconds)
            send("writeCommandSignal", [record])
            cyclePopupColor = "red"
            showError(status, symbols)
        }
        stringForSerial = record
        lastStatus = status
        lastTemp = processTemp
        lastNewton = processNewton
        lastTime = settedTime / 10

        busy = false
        cyclePopupVisible = false
        if (voiceIsActive)
            send("stopVoiceSignal")
        absolutCounter += 1
        actualPieceCounterValue += 1
        send("saveActualCountersSignal", [absolutCounter, actualPieceCounterValue])
        if (!pieceCounterCountUpwards && pieceCounterReachedValue - actualPieceCounterValue === 0)
            reachedPopupVisible = true
    }

    // One line for the host: the cycle's (or a test seal's) values with the
    // current selections.
    function hostRecord(status, stamp, temp, newton, tenths) {
        return [status, stamp, temp, newton, secondsText(tenths), loggedInUser,
                currentExpiryDate, currentCharge, currentSteriData, currentText, absolutCounter,
                serialNumber].join(";")
    }

    function writeDocumentation(status, stamp) {
        if (!usbIsPlugged || !docuviaIsActive)
            return
        function item(i, value) { return docuvixFlags[i] ? value : "n/a" }
        send("saveDocuviaToCSVSignal", [
            "/data/media/usb0", serialNumber, status, stamp, "Process", processTemp, processNewton,
            settedTime / 10, absolutCounter, serialNumber,
            item(0, currentPackingList), item(1, loggedInUser), item(2, currentExpiryDate),
            item(3, currentCharge), item(4, currentText), item(5, currentSteriKind),
            item(6, currentSteriData), item(7, currentCe), docuvixFlags[8] ? currentQuantity : 0,
            item(9, "scanner"), item(10, currentRef)])
    }

    // The value each label place prints, by its function name.
    function placeValue(fn) {
        switch (fn) {
        case "date": return dateTimeLabel.replace("-", ".")
        case "haltbarkeit": return currentExpiryDate
        case "user": return loggedInUser
        case "charge": return currentCharge
        case "text": return currentText
        case "ce": return currentCe
        case "pieceCounter": return "" + actualPieceCounterValue
        case "totalPieceCounter": return "" + absolutCounter
        case "time": return dateTimeLabel.substring(0, Math.max(0, dateTimeLabel.length - 3))
        case "sterilisationsart": return currentSteriKind
        case "steridaten": return currentSteriData
        case "menge": return "" + currentQuantity
        case "serialNumber": return serialNumber
        case "temp": return "" + processTemp
        case "contactPressure": return "" + processNewton
        case "referenz": return currentRef
        default: return ""   // nothing, verwendung, hinweis, scannerdaten, speed
        }
    }

    function printLabelIfDue() {
        if (!extPrinterDetected || !printerExtIsActive)
            return
        counterForSecondPrint += 1
        if (counterForSecondPrint > 2)
            counterForSecondPrint = 1
        var mode = printerSettings[0]
        var due = false
        if (mode === 0) {
            due = true
        } else if (mode === 1 && counterForSecondPrint === 2) {
            due = true
            counterForSecondPrint = 0
        }
        if (!due)
            return
        var args = [fpsIsActive, printerSettings[1], printerSettings[2], printerSettings[3], printerSettings[4], false]
        for (var i = 0; i < 7; ++i) {
            var fn = printerFunctions[i] || "nothing"
            args.push(false, fn, placeValue(fn))
        }
        send("extPrintLabelSignal", args)
    }

    // The lever reported open with force on the jaws for 5 s: its switch is
    // defective. That holds until the program restarts.
    function leverCheck() {
        if (!(hebelIstAuf && receivedNewton > 50))
            return
        mikroSchalterDefekt = true
        showError("E9", ["pressure"])
        send("writeNormalTempSignal", [0])
        send("readNormalTempSignal")
        addTrace(lastStatus, "Error E9", 0, 0, 0)
    }

    function switchHeatingOff() {
        send("writeNormalTempSignal", [0])
        send("readNormalTempSignal")
    }

    // ------------------------------------------------------------------
    // Trace log: the model and the file on the network share alike.

    function addTrace(state, event, temp, force, time) {
        addTraceAt(timeStamp(), state, event, temp, force, time)
    }

    function addTraceAt(stamp, state, event, temp, force, time) {
        var values = ["" + temp, "" + force, "" + time]
        send("addTraceLogFromQMLSignal", [state, stamp, loggedInUser, event].concat(values))
        send("saveTracelogToCSVSignal", ["/home/orvo/Network", state, stamp, loggedInUser, event].concat(values))
    }

    // ------------------------------------------------------------------
    // Piece counters

    function pieceCounterSettingsLoaded(countingIsActive, maxCountValue) {
        pieceCounterCountUpwards = !countingIsActive
        pieceCounterReachedValue = maxCountValue
        send("loadActualCounterFromXMLSignal")
    }

    function countersLoaded(absolut, actual) {
        absolutCounter = absolut
        actualPieceCounterValue = actual
    }

    // The reached pop-up: confirm ends counting down; restart counts again.
    function confirmReached(restart) {
        reachedPopupVisible = false
        actualPieceCounterValue = 0
        if (!restart) {
            pieceCounterCountUpwards = true
            send("savePieceCounterReachedSettingsSignal", [false, 0, pieceCounterAlarmIsActive, pieceCounterRestartIsActive])
        }
        send("saveActualCountersSignal", [absolutCounter, actualPieceCounterValue])
    }

    function resetCounters() {
        absolutCounter = 0
        actualPieceCounterValue = 0
        send("saveActualCountersSignal", [0, 0])
        send("loadPieceCounterReachedSettingsSignal")
    }

    // ------------------------------------------------------------------
    // Life cycle

    function startUp() {
        addTrace("OK", "Machine started", 0, 0, 0)
        send("readIpSignal")
        send("loadSealCheckTestSettingsFromXMLSignal")
        send("loadPeelTestSettingsFromXMLSignal")
        send("loadInkTestSettingsFromXMLSignal")
        send("loadPieceCounterReachedSettingsSignal")
        send("loadDocuvixSettingsFromXMLSignal")
        checkTests()
    }

    function housekeeping() {
        if (mainScreenVisible)
            scannerFocusRequested()
        send("searchUSBStickSignal")
        send("checkIfExtPrinterIsAvaibleSignal")
    }

    function usbPlugged(plugged) {
        usbIsPlugged = plugged
        if (!plugged)
            docuviaIsActive = false
    }

    function setDocumentation(on) {
        docuviaIsActive = on && usbIsPlugged
    }

    function serviceSettingsLoaded(serial) {
        serialNumber = serial
        if (serial === "000000" || serial === "123456" || serial === "403030")
            serialEntryRequested()
    }

    function veryFirstTime(state) {
        if (state)
            veryFirstStartRequested()
    }

    // Logs `name` in (from the host or a scanned login code).
    function remoteLogin(name) {
        loggedInUser = name
        userPopupVisible = true
        userPopupTimer.restart()
    }

    // ------------------------------------------------------------------
    // Periodic tests

    function isDue(interval, last, monthDays, nowSeconds) {
        var days = { "täglich": 1, "wöchentlich": 7, "monatlich": monthDays, "jährlich": 365 }[interval]
        return days !== undefined && nowSeconds > last + days * 86400
    }

    function checkTests() {
        var nowSeconds = Math.floor(now().getTime() / 1000)
        var seal = isDue(sealCheckInterval, sealCheckLastTime, 30, nowSeconds)
        var peel = isDue(peelTestInterval, peelTestLastTime, 31, nowSeconds)
        var ink = isDue(inkTestInterval, inkTestLastTime, 31, nowSeconds)
        sealCheckDue = seal ? "ja" : "nein"
        peelTestDue = peel ? "ja" : "nein"
        inkTestDue = ink ? "ja" : "nein"
        if (seal || peel || ink)
            dueTestsPopupVisible = true
    }

    // ------------------------------------------------------------------
    // Expiry date: "<n> Tage", "<n> Monate" or "<yyyy.MM.dd> Fix..."

    function applyShelfLife(text) {
        var parts = ("" + text).split(" ")
        var number = parts[0]
        var unit = parts.length > 1 ? parts[1] : ""
        var today = now().toLocaleDateString(Qt.locale("de_DE"), "yyyy.MM.dd")
        if (unit.indexOf("Monate") >= 0)
            send("addMonthsToExpiryDateSignal", [today, parseInt(number, 10)])
        else if (unit.indexOf("Fix") >= 0)
            expiryDateReceived(number)
        else
            send("addDaysToExpiryDateSignal", [today, parseInt(number, 10)])
    }

    // "yyyy.MM.dd" from the clock service, shown in the date format.
    function expiryDateReceived(expDate) {
        var p = ("" + expDate).split(".")
        if (p.length !== 3) {
            currentExpiryDate = expDate
            return
        }
        var d = new Date(parseInt(p[0], 10), parseInt(p[1], 10) - 1, parseInt(p[2], 10))
        currentExpiryDate = d.toLocaleDateString(Qt.locale("de_DE"), dateFormat)
    }
}
