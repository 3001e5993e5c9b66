import QtQuick 2.8
import "Bands.js" as Bands

// The seal-check screen's logic: one test seal (seal check, peel test or ink
// test) made with the current set point and set time, judged like a
// production cycle, then confirmed by the operator who inspects the pouch.
//
// It draws nothing and takes the records, time stamps and window signals
// of the sealing cycle (`cycle`), so a test seal is written exactly as a
// production cycle is.
QtObject {
    id: check

    // The sealing cycle: set point, offsets, user, records, window signals.
    property var cycle: null
    // Milliseconds for measuring the test seal; a test sets its own.
    property var clock: function () { return Date.now() }

    // --- the selected test: exactly one is active -------------------------
    property bool sealCheckIsActive: true
    property bool peelTestIsActive: false
    property bool inkTestIsActive: false
    // Opened because a test was due (rather than from the menu or scanner).
    property bool testIntervalIsActive: false

    // --- the test seal -----------------------------------------------------
    property int settedTime: 30
    property int settedTimeTemp: 0
    property bool clapWasOpen: false
    property bool hebelIstAuf: false
    property int measurmentCounter: 0
    property int measuredTemperature: 0
    property int measuredNewton: 0
    property int processTemp: 0
    property int processNewton: 0
    property int fakedTemperature: 0
    property int receivedNewton: 0
    property int counterForMachineLock: 0
    // A sample has arrived since the screen opened (until then no reading).
    property bool received: false

    // --- what the screen shows -----------------------------------------------
    readonly property bool cycleRunning: tickTimer.running
    readonly property bool tempInWindow: cycle !== null
        && fakedTemperature > cycle.settedTemp - cycle.settedTempToleranz
        && fakedTemperature < cycle.settedTemp + cycle.settedTempToleranz
    property bool cyclePopupVisible: false
    property color cyclePopupColor: "#d3d3d3"
    property bool busy: false
    property bool successPopupVisible: false
    property bool errorPopupVisible: false
    property var errorSymbols: []
    property bool timeFailure: false
    property bool lockQuestionVisible: false

    // The screen is to return to where it was opened from.
    signal leaveRequested()

    property Timer tickTimer: Timer { interval: 100; repeat: true; onTriggered: check.tick() }
    property real cycleStartedAt: 0
    property real lastTickAt: 0
    property Countdown heatingOffTimer: Countdown { duration: 20000; clock: check.clock; onElapsed: check.switchHeatingOff() }

    // The event name of the selected test in the trace log.
    function eventName() {
        return inkTestIsActive ? "Inktest" : peelTestIsActive ? "Peeltest" : "Sealcheck"
    }

    // kind: "seal", "peel" or "ink".
    function select(kind) {
        sealCheckIsActive = kind === "seal"
        peelTestIsActive = kind === "peel"
        inkTestIsActive = kind === "ink"
    }

    // Prepares a fresh test seal with the main screen's set time. The jaws
    // must open once before a test seal starts.
    function open(tenths, due) {
        tickTimer.stop()
        settedTime = tenths
        settedTimeTemp = tenths
        testIntervalIsActive = due === true
        clapWasOpen = false
        received = false
        cyclePopupVisible = false
        busy = false
        successPopupVisible = false
        errorPopupVisible = false
        errorSymbols = []
        timeFailure = false
        lockQuestionVisible = false
    }

    function temperatureText() {
        if (!received)
            return "--"
        return cycle.fpsIsActive ? Math.round(fakedTemperature * 9 / 5 + 32) + " °F" : fakedTemperature + " °C"
    }

    function forceText() {
        if (!received)
            return "--"
        return cycle.fpsIsActive ? (receivedNewton / 4.448).toFixed(2) + " lbf" : receivedNewton + " N"
    }

    function timeText() {
        return cycle.secondsText(Math.max(0, settedTimeTemp)) + " s"
    }

    // Backend process data while the seal-check screen shows.
    function processData(boolDataList, qrealDataList) {
        var closed = boolDataList[1] === true
        received = true
        var t = Bands.whole(qrealDataList[0])
        fakedTemperature = t - cycle.offsetOf(t)
        receivedNewton = Bands.whole(qrealDataList[1])

        if (closed) {
            hebelIstAuf = false
            if (!cycleRunning && clapWasOpen) {
                clapWasOpen = false
                startCycle()
            }
        } else {
            // The jaws have just opened: that ends a time failure and the
            // screen goes back. A pop-up raised as they open stays until it
            // is answered.
            if (!hebelIstAuf) {
                heatingOffTimer.stop()
                if (errorPopupVisible) {
                    errorPopupVisible = false
                    timeFailure = false
                    leaveRequested()
                }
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

    function startCycle() {
        successPopupVisible = false
        errorPopupVisible = false
        timeFailure = false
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
            if (cycle.voiceIsActive)
                cycle.send("playVoiceProcessFinishedSignal")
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
                                    cycle.settedTemp, cycle.settedTempToleranz, settedTimeTemp)
        var stamp = cycle.timeStamp()
        console.log(eventName() + " finished: " + (failed.length ? failed.map(function (f) { return f.code }).join(",") : "SC"))
        if (failed.length === 0) {
            cyclePopupColor = "green"
            successPopupVisible = true
            cycle.send("writeCommandSignal", [cycle.hostRecord("SC", stamp, processTemp, processNewton, settedTime)])
        } else {
            // Every failing check goes to the host on its own.
            for (var i = 0; i < failed.length; ++i)
                cycle.send("writeCommandSignal", [cycle.hostRecord(failed[i].code, stamp, processTemp, processNewton, settedTime)])
            errorSymbols = failed.map(function (f) { return f.symbol })
            errorPopupVisible = true
            cyclePopupColor = "red"
            cycle.addTraceAt(stamp, "NOT OK", eventName(), processTemp, processNewton, cycle.secondsText(settedTime))
        }
        busy = false
        cyclePopupVisible = false
        if (cycle.voiceIsActive)
            cycle.send("stopVoiceSignal")
    }

    // The error pop-up's confirm button. After a time failure it closes
    // only once the jaws have been open.
    function confirmError() {
        if (timeFailure && !hebelIstAuf)
            return
        heatingOffTimer.stop()
        errorPopupVisible = false
        timeFailure = false
        leaveRequested()
    }

    // Today at 00:00:00 local time, in seconds since 1970: a test done at
    // any hour counts for its whole day.
    function todayMidnight() {
        var t = cycle.now()
        return Math.floor(new Date(t.getFullYear(), t.getMonth(), t.getDate()).getTime() / 1000)
    }

    // The operator found the test pouch good.
    function confirmGood() {
        successPopupVisible = false
        counterForMachineLock = 0
        var midnight = todayMidnight()
        if (inkTestIsActive) {
            cycle.inkTestLastTime = midnight
            cycle.send("saveInkTestSettingsSignal", [cycle.inkTestInterval, midnight])
        } else if (peelTestIsActive) {
            cycle.peelTestLastTime = midnight
            cycle.send("savePeelTestSettingsSignal", [cycle.peelTestInterval, midnight])
        } else {
            cycle.sealCheckLastTime = midnight
            cycle.send("saveSealCheckTestSettingsSignal", [cycle.sealCheckInterval, midnight])
        }
        var seconds = cycle.secondsText(settedTime)
        cycle.addTrace("OK", eventName(), processTemp, processNewton, seconds)
        cycle.send("extPrintSealcheckSignal", [cycle.fpsIsActive, "Sealcheck", cycle.dateTimeLabel,
                                               "" + processTemp, "" + processNewton, seconds,
                                               cycle.loggedInUser, cycle.serialNumber])
        leaveRequested()
    }

    // The operator found the test pouch not good. From the second such
    // report in a row on, the operator is asked whether to lock the machine.
    function reportNotGood() {
        successPopupVisible = false
        counterForMachineLock += 1
        if (counterForMachineLock >= 2)
            lockQuestionVisible = true
        else
            leaveRequested()
    }

    // The answer to the lock question: locking logs the user out, so only
    // a new login lets the machine be used.
    function answerLock(lock) {
        lockQuestionVisible = false
        if (lock) {
            cycle.loggedInUser = "N.N"
            counterForMachineLock = 0
        }
        leaveRequested()
    }

    // The stop button.
    function stop() {
        tickTimer.stop()
        busy = false
        cyclePopupVisible = false
        leaveRequested()
    }

    function switchHeatingOff() {
        cycle.send("writeNormalTempSignal", [0])
        cycle.send("readNormalTempSignal")
    }
}
