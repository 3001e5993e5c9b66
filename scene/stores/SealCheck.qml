import QtQuick 2.8
import Sealer 1.0
import "Units.js" as Units

// The periodic tests: one test seal (seal check, peel test or ink test) made
// with the current set point and the set time it was opened with, judged as
// a production cycle is (CycleEngine), then confirmed by the operator who
// inspects the pouch. Every failing check goes to the host on its own.
QtObject {
    id: check

    property var clock: null
    property var setPoint: null
    property var outputs: null
    property var reminders: null
    property var session: null

    readonly property CycleEngine engine: CycleEngine {
        setPoint: check.setPoint
        elapsed: check.clock ? check.clock.elapsed : function () { return MonotonicClock.elapsed() }
        length: d.settedTime
        onStarted: check.cycleStarted()
        onLeverOpen: check.leverOpened(first)
        onTimeUp: check.outputs.voiceFinished()
        onFinished: check.cycleFinished(failed)
        onOvertime: check.overtime()
    }

    readonly property alias sealCheckIsActive: d.sealCheckIsActive
    readonly property alias peelTestIsActive: d.peelTestIsActive
    readonly property alias inkTestIsActive: d.inkTestIsActive
    // Opened because a test was due (rather than from the menu or scanner).
    readonly property alias testIntervalIsActive: d.testIntervalIsActive
    readonly property alias settedTime: d.settedTime
    readonly property alias counterForMachineLock: d.counterForMachineLock
    readonly property alias successShown: d.successShown
    readonly property alias errorShown: d.errorShown
    readonly property alias errorSymbols: d.errorSymbols
    readonly property alias timeFailure: d.timeFailure
    readonly property alias lockQuestionShown: d.lockQuestionShown
    readonly property bool errorConfirmable: !(d.timeFailure && !engine.hebelIstAuf)
    readonly property bool tempInWindow: setPoint !== null && engine.inWindow(engine.fakedTemperature)

    // The screen is to return to where it was opened from.
    signal leaveRequested()
    // The machine was locked: only the device-lock login opens it again.
    signal deviceLockRequested()

    property QtObject _d: QtObject {
        id: d
        property bool sealCheckIsActive: true
        property bool peelTestIsActive: false
        property bool inkTestIsActive: false
        property bool testIntervalIsActive: false
        property int settedTime: 30
        property int counterForMachineLock: 0
        property bool successShown: false
        property bool errorShown: false
        property var errorSymbols: []
        property bool timeFailure: false
        property bool lockQuestionShown: false
    }

    readonly property Countdown heatingOffTimer: Countdown {
        duration: 20000
        clock: check.engine.elapsed
        onElapsed: check.setPoint.switchHeatingOff()
    }

    // The event name of the selected test in the trace log.
    function eventName() {
        return d.inkTestIsActive ? "Inktest" : d.peelTestIsActive ? "Peeltest" : "Sealcheck"
    }

    function kind() {
        return d.inkTestIsActive ? "ink" : d.peelTestIsActive ? "peel" : "seal"
    }

    // kind: "seal", "peel" or "ink".
    function select(kind) {
        d.sealCheckIsActive = kind === "seal"
        d.peelTestIsActive = kind === "peel"
        d.inkTestIsActive = kind === "ink"
    }

    // Prepares a fresh test seal with the main screen's set time. The jaws
    // must open once before a test seal starts.
    function open(tenths, due) {
        d.settedTime = tenths
        engine.reset(true)
        d.testIntervalIsActive = due === true
        d.successShown = false
        closeError()
        d.lockQuestionShown = false
    }

    function closeError() {
        d.errorShown = false
        d.errorSymbols = []
        d.timeFailure = false
    }

    // Process data while the seal-check screen shows.
    function processData(boolDataList, qrealDataList) {
        engine.sample(boolDataList[1] === true, qrealDataList[0], qrealDataList[1])
    }

    function leverOpened(first) {
        // The jaws have just opened: that ends a time failure and the screen
        // goes back. An error raised as they open stays until answered.
        if (first) {
            heatingOffTimer.stop()
            if (d.errorShown) {
                closeError()
                leaveRequested()
            }
        }
    }

    function cycleStarted() {
        d.successShown = false
        closeError()
    }

    function overtime() {
        d.timeFailure = true
        heatingOffTimer.begin()
    }

    function cycleFinished(failed) {
        var temp = engine.processTemp
        var newton = engine.processNewton
        var stamp = clock.timeStamp()
        console.log(eventName() + " finished: "
                    + (failed.length ? failed.map(function (f) { return f.code }).join(",") : "SC"))
        if (failed.length === 0) {
            d.successShown = true
            outputs.sendHostRecord(outputs.hostRecord("SC", stamp, temp, newton, d.settedTime))
        } else {
            for (var i = 0; i < failed.length; ++i)
                outputs.sendHostRecord(outputs.hostRecord(failed[i].code, stamp, temp, newton, d.settedTime))
            d.errorSymbols = failed.map(function (f) { return f.symbol })
            d.errorShown = true
            outputs.addTraceAt(stamp, "NOT OK", eventName(), temp, newton, Units.seconds(d.settedTime))
        }
        outputs.voiceStop()
    }

    // The error's confirm button. After a time failure it closes only once
    // the jaws have been open.
    function confirmError() {
        if (!errorConfirmable)
            return
        heatingOffTimer.stop()
        closeError()
        leaveRequested()
    }

    // The operator found the test pouch good.
    function confirmGood() {
        d.successShown = false
        d.counterForMachineLock = 0
        reminders.markDone(kind())
        var seconds = Units.seconds(d.settedTime)
        outputs.addTrace("OK", eventName(), engine.processTemp, engine.processNewton, seconds)
        outputs.printSealCheck(engine.processTemp, engine.processNewton, d.settedTime)
        leaveRequested()
    }

    // The operator found the test pouch not good. From the second such
    // report in a row on, the operator is asked whether to lock the machine.
    function reportNotGood() {
        d.successShown = false
        d.counterForMachineLock += 1
        if (d.counterForMachineLock >= 2)
            d.lockQuestionShown = true
        else
            leaveRequested()
    }

    // The answer to the lock question: locking logs the user out, so only
    // a new login lets the machine be used.
    function answerLock(lock) {
        d.lockQuestionShown = false
        if (lock) {
            session.lockOut()
            d.counterForMachineLock = 0
        }
        leaveRequested()
        if (lock)
            deviceLockRequested()
    }

    // A login for the due tests starts the count of bad pouches anew.
    function resetLockCounter() {
        d.counterForMachineLock = 0
    }

    // The stop button.
    function stop() {
        engine.abandon()
        leaveRequested()
    }
}
