import QtQuick 2.8
import Sealer 1.0
import "Units.js" as Units

// The main screen's supervision of the sealing cycle: the heating and
// cooling state, the cycle itself (CycleEngine), its one status code and
// error, the lever-switch check, the heating-off after a time failure, and
// what a finished cycle writes, prints and counts.
QtObject {
    id: main

    property var clock: null
    property var setPoint: null
    property var outputs: null
    property var counters: null
    // Process data count only while the main screen shows.
    property bool active: true

    readonly property CycleEngine engine: CycleEngine {
        setPoint: main.setPoint
        elapsed: main.clock ? main.clock.elapsed : function () { return MonotonicClock.elapsed() }
        length: main.setPoint ? main.setPoint.settedTime : 30
        onStarted: main.cycleStarted()
        onLeverOpen: main.leverOpened(first)
        onTimeUp: { console.log("Sealing time reached"); main.outputs.voiceFinished() }
        onFinished: main.cycleFinished(failed)
        onOvertime: main.overtime()
    }

    readonly property alias heatingIsActive: d.heatingIsActive
    readonly property alias coolingIsActive: d.coolingIsActive
    readonly property alias tempIsReached: d.tempIsReached
    readonly property alias mikroSchalterDefekt: d.mikroSchalterDefekt
    readonly property alias errorShown: d.errorShown
    readonly property alias errorCode: d.errorCode          // "E9", "ER 1", "ER 9", "ER 20"
    readonly property alias errorSymbols: d.errorSymbols    // "pressure", "temperature", "time"
    readonly property alias timeFailure: d.timeFailure
    readonly property alias stringForSerial: d.stringForSerial
    readonly property alias lastStatus: d.lastStatus        // "OK" or the error code
    readonly property alias lastTemp: d.lastTemp
    readonly property alias lastNewton: d.lastNewton
    readonly property alias lastTime: d.lastTime
    // The jaws may be opened; the error can be confirmed.
    readonly property bool errorConfirmable: !(d.timeFailure && !engine.hebelIstAuf && !d.mikroSchalterDefekt)

    property QtObject _d: QtObject {
        id: d
        property bool heatingIsActive: false
        property bool coolingIsActive: false
        property bool tempIsReached: false
        property bool mikroSchalterDefekt: false
        property bool errorShown: false
        property string errorCode: ""
        property var errorSymbols: []
        property bool timeFailure: false
        property string stringForSerial: ""
        property string lastStatus: ""
        property int lastTemp: 0
        property int lastNewton: 0
        property real lastTime: 0
    }

    readonly property Countdown leverCheckTimer: Countdown {
        duration: 5000
        clock: main.engine.elapsed
        onElapsed: main.leverCheck()
    }
    readonly property Countdown heatingOffTimer: Countdown {
        duration: 20000
        clock: main.engine.elapsed
        onElapsed: main.setPoint.switchHeatingOff()
    }

    function processData(boolDataList, qrealDataList) {
        if (!active)
            return
        var closed = boolDataList[1] === true
        if (!engine.received || closed !== engine.leverClosed)
            console.log("Lever closed: " + closed + " force: " + qrealDataList[1].toFixed(1))
        engine.sample(closed, qrealDataList[0], qrealDataList[1])
        if (setPoint.nomTempWasReaded) {
            var t = engine.fakedTemperature
            d.heatingIsActive = t < setPoint.settedTemp - setPoint.settedTempToleranz
            d.coolingIsActive = t > setPoint.settedTemp + setPoint.settedTempToleranz
            d.tempIsReached = !d.heatingIsActive && !d.coolingIsActive
        }
    }

    function closeError() {
        d.errorShown = false
        d.timeFailure = false
    }

    function showError(code, symbols) {
        d.errorCode = code
        d.errorSymbols = symbols
        d.errorShown = true
    }

    function leverOpened(first) {
        if (engine.receivedNewton > 50) {
            // A failed cycle's pop-up, which stays until confirmed, does not
            // hold the check off; a lever-switch pop-up does.
            if (!leverCheckTimer.running && !(d.errorShown && d.errorCode === "E9"))
                leverCheckTimer.begin()
        } else {
            leverCheckTimer.stop()
        }
        // The jaws have just opened: that ends a time failure. A pop-up
        // raised while they are open stays until it is confirmed.
        if (first && !d.mikroSchalterDefekt) {
            closeError()
            heatingOffTimer.stop()
        }
    }

    // The confirm button of the error. After a time failure it closes only
    // once the jaws have been open.
    function confirmError() {
        if (!errorConfirmable)
            return
        if (d.timeFailure)
            heatingOffTimer.stop()
        closeError()
    }

    function cycleStarted() {
        // The previous cycle's error must not stand over this one.
        if (!d.mikroSchalterDefekt)
            closeError()
    }

    function overtime() {
        d.timeFailure = true
        heatingOffTimer.begin()
    }

    function cycleFinished(failed) {
        var temp = engine.processTemp
        var newton = engine.processNewton
        var tenths = setPoint.settedTime
        // The last failing check names the status.
        var status = failed.length > 0 ? failed[failed.length - 1].code : "OK"
        console.log("Cycle finished: " + status + " remaining: " + engine.settedTimeTemp
                    + " samples: " + engine.measurmentCounter)
        var stamp = clock.timeStamp()
        var seconds = Units.seconds(tenths)
        var record = outputs.hostRecord(status, stamp, temp, newton, tenths)
        d.stringForSerial = status
        if (status === "OK") {
            outputs.printLabelIfDue(temp, newton)
            outputs.addTraceAt(stamp, "OK", "Process", temp, newton, seconds)
            outputs.sendHostRecord(record)
            outputs.writeDocumentation(status, stamp, temp, newton, tenths)
        } else {
            outputs.writeDocumentation(status, stamp, temp, newton, tenths)
            outputs.addTraceAt(stamp, status, "Process", temp, newton, seconds)
            outputs.sendHostRecord(record)
            showError(status, failed.map(function (f) { return f.symbol }))
        }
        d.stringForSerial = record
        d.lastStatus = status
        d.lastTemp = temp
        d.lastNewton = newton
        d.lastTime = tenths / 10
        outputs.voiceStop()
        counters.count()
    }

    // The lever reported open with force on the jaws for 5 s: its switch is
    // defective. That holds until the program restarts.
    function leverCheck() {
        if (!(engine.hebelIstAuf && engine.receivedNewton > 50))
            return
        d.mikroSchalterDefekt = true
        showError("E9", ["pressure"])
        setPoint.switchHeatingOff()
        outputs.addTrace(d.lastStatus, "Error E9", 0, 0, 0)
    }
}
