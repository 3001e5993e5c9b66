import QtQuick 2.8
import Sealer 1.0
import "Judgement.js" as Judgement
import "CycleClock.js" as CycleClock

// One sealing cycle, as the main screen and the seal check both make it:
// the lever closes and a cycle starts, counted down in tenths of a second;
// samples with force on the jaws are summed; the lever opens (or the jaws
// stay closed 3 s too long) and the cycle is judged against the force,
// temperature and time windows. What follows a judgement is the owner's.
QtObject {
    id: engine

    // Offsets and the temperature window: the set-point store.
    property var setPoint: null
    // Milliseconds from a clock that never jumps.
    property var elapsed: function () { return MonotonicClock.elapsed() }

    readonly property bool running: tickTimer.running
    readonly property alias received: d.received
    readonly property alias leverClosed: d.leverClosed
    readonly property alias hebelIstAuf: d.hebelIstAuf
    readonly property alias clapWasOpen: d.clapWasOpen
    readonly property alias cycleTime: d.cycleTime
    readonly property alias settedTimeTemp: d.settedTimeTemp
    readonly property alias measurmentCounter: d.measurmentCounter
    readonly property alias measuredTemperature: d.measuredTemperature
    readonly property alias measuredNewton: d.measuredNewton
    readonly property alias processTemp: d.processTemp
    readonly property alias processNewton: d.processNewton
    readonly property alias fakedTemperature: d.fakedTemperature
    readonly property alias receivedNewton: d.receivedNewton

    // The length of the next cycle in tenths (the owner's set time).
    property int length: 30

    // A cycle started.
    signal started()
    // The lever reports open; `first` when it was closed before. Comes
    // before a running cycle finishes.
    signal leverOpen(bool first)
    // The set time has run out: the jaws may open.
    signal timeUp()
    // A cycle was judged: `failed` lists the failing checks in check order
    // ({ code, symbol }), empty for a good cycle.
    signal finished(var failed)
    // The jaws stayed closed 3 s too long; comes after `finished`.
    signal overtime()

    property QtObject _d: QtObject {
        id: d
        property bool received: false
        property bool leverClosed: false
        property bool hebelIstAuf: false
        property bool clapWasOpen: true
        property int cycleTime: 30
        property int settedTimeTemp: 0
        property int measurmentCounter: 0
        property int measuredTemperature: 0
        property int measuredNewton: 0
        property int processTemp: 0
        property int processNewton: 0
        property int fakedTemperature: 0
        property int receivedNewton: 0
        property real startedAt: 0
        property real lastTickAt: 0
    }

    property Timer tickTimer: Timer { interval: 100; repeat: true; onTriggered: engine.tick() }

    // A fresh start: no reading yet, and the jaws must open once (true) or
    // not (false) before a cycle may start.
    function reset(jawsOpenFirst) {
        tickTimer.stop()
        d.received = false
        d.clapWasOpen = !jawsOpenFirst
        d.settedTimeTemp = length
    }

    function temperatureOf(raw) {
        var t = Judgement.whole(raw)
        return setPoint ? t - setPoint.offsetOf(t) : t
    }

    // One process record: the lever switch, the jaw temperature (raw, as
    // the controller reports it) and the contact force.
    function sample(closed, temperature, force) {
        d.received = true
        d.leverClosed = closed
        d.fakedTemperature = temperatureOf(temperature)
        d.receivedNewton = Judgement.whole(force)

        if (closed) {
            d.hebelIstAuf = false
            if (!running && d.clapWasOpen) {
                d.clapWasOpen = false
                start()
            }
        } else {
            leverOpen(!d.hebelIstAuf)
            d.hebelIstAuf = true
            if (running)
                finish()
            d.clapWasOpen = true
        }

        if (running && d.receivedNewton > 10) {
            d.measurmentCounter += 1
            d.measuredTemperature += d.fakedTemperature
            d.measuredNewton += d.receivedNewton
        }
    }

    function start() {
        d.measurmentCounter = 0
        d.measuredTemperature = 0
        d.measuredNewton = 0
        d.cycleTime = length
        d.settedTimeTemp = length
        d.startedAt = elapsed()
        d.lastTickAt = d.startedAt
        tickTimer.start()
        started()
    }

    // Counts down the tenths of a second that passed since the last tick:
    // none when the timer fires early, several after a stall.
    function tick() {
        var t = elapsed()
        d.startedAt = CycleClock.shiftedStart(d.startedAt, d.lastTickAt, t)
        d.lastTickAt = t
        var target = CycleClock.remainingAt(d.cycleTime, d.startedAt, t)
        while (running && d.settedTimeTemp > target)
            step()
    }

    function step() {
        d.settedTimeTemp -= 1
        if (d.settedTimeTemp === -1)
            timeUp()
        if (d.settedTimeTemp < -30) {
            finish()
            overtime()
        }
    }

    function finish() {
        tickTimer.stop()
        d.processTemp = Judgement.average(d.measuredTemperature, d.measurmentCounter)
        d.processNewton = Judgement.average(d.measuredNewton, d.measurmentCounter)
        var failed = Judgement.failures(d.measurmentCounter > 0, d.processTemp, d.processNewton,
                                        setPoint.settedTemp, setPoint.settedTempToleranz, d.settedTimeTemp)
        finished(failed)
    }

    // Ends a running cycle without a judgement.
    function abandon() {
        tickTimer.stop()
    }

    // Inside the set temperature's window (strict), as the cycle is judged.
    function inWindow(temperature) {
        return temperature > setPoint.settedTemp - setPoint.settedTempToleranz
            && temperature < setPoint.settedTemp + setPoint.settedTempToleranz
    }
}
