import QtQuick 2.8
import QtTest 1.2
import Sealer 1.0
import "qrc:/stores"

// The calibration screen's logic: nominal written uncorrected, the measured
// value becomes the band's offset, all four saved, entries shown as
// nominal - offset, the operator's set point restored on leaving.
TestCase {
    id: test
    name: "Calibration"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push([name, args]) }
        }
    }
    Component { id: storesComponent; Stores {} }
    Component { id: countdownComponent; Countdown {} }
    Component { id: spyComponent; SignalSpy {} }

    property var bus
    property var s
    property var cal
    property real ms: 0

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) },
            elapsed: function () { return test.ms }
        })
        cal = s.calibration
        s.setPoint.setOffsets(1, -2, 3, -4)
    }

    function test_points_data() {
        // tag; point; the measured temperature; the offsets saved
        return [
            { tag: "100", point: 0, measured: 97, saved: [3, -2, 3, -4] },
            { tag: "140", point: 1, measured: 143, saved: [1, -3, 3, -4] },
            { tag: "170", point: 2, measured: 170, saved: [1, -2, 0, -4] },
            { tag: "200", point: 3, measured: 250, saved: [1, -2, 3, -50] },
            { tag: "0 is a value", point: 0, measured: 0, saved: [100, -2, 3, -4] },
        ]
    }

    function test_points(data) {
        cal.start(data.point)
        compare(bus.log, [["writeNormalTempSignal", [[100, 140, 170, 200][data.point]]]])
        compare(cal.activePoint, data.point)
        bus.log = []
        verify(cal.save(data.point, data.measured))
        compare(bus.log, [["saveQV520CaliRangeValuesSignal", data.saved]])
        compare([s.setPoint.value1diff, s.setPoint.value2diff, s.setPoint.value3diff, s.setPoint.value4diff],
                data.saved)
        compare(cal.entries[data.point], data.measured)
    }

    function test_entriesShowNominalMinusOffset() {
        compare(cal.entries, [99, 142, 167, 204])
    }

    function test_outOfRangeIsRefused() {
        verify(!cal.save(1, 251))
        verify(!cal.save(1, -1))
        compare(bus.log, [])
        compare(s.setPoint.value2diff, -2)
    }

    function test_leavingRestoresTheSetPoint() {
        // 160 written through band 3's offset and read back.
        s.setPoint.machineSettingsLoaded(30, false, 160)
        s.setPoint.normalTempReceived(163)
        compare(s.setPoint.settedTemp, 160)
        bus.log = []
        cal.start(3)
        verify(cal.save(2, 165))     // offset of band 3 becomes 5
        bus.log = []
        cal.leave()
        compare(bus.log, [["writeNormalTempSignal", [165]], ["readNormalTempSignal", []]])
        compare(cal.activePoint, -1)
    }

    function test_processDataUncorrected() {
        cal.processData([false, false, false], [171.9, 0])
        compare(cal.controllerTemperature, 171)
    }

    // Waits of the cycle (the heating-off, the lever check, the set-point
    // timeout) are measured against the clock that setting the date cannot
    // move: the start of a wait is read from it, not from the wall clock.
    function test_countdownMeasuresAgainstTheMonotonicClock() {
        var countdown = createTemporaryObject(countdownComponent, test, { duration: 20000 })
        var spy = createTemporaryObject(spyComponent, test, { target: countdown, signalName: "elapsed" })
        var before = MonotonicClock.elapsed()
        countdown.begin()
        var after = MonotonicClock.elapsed()
        verify(countdown.startedAt >= before && countdown.startedAt <= after,
               "started at " + countdown.startedAt + ", monotonic clock " + before + " .. " + after)
        // The wall clock reads something else entirely: a wait measured
        // against it would end (or last) as the date is set.
        verify(Math.abs(countdown.startedAt - Date.now()) > 3600000)
        // An early shot re-arms for the rest instead of reporting.
        countdown.triggered()
        compare(spy.count, 0)
        verify(countdown.running)
        verify(countdown.interval > 19000 && countdown.interval <= 20000)
        countdown.stop()
    }

    // An injected clock decides alone: the wait ends once its duration has
    // passed on it, and not a millisecond earlier.
    function test_countdownEndsWhenItsClockHasRunOut() {
        var countdown = createTemporaryObject(countdownComponent, test, {
            duration: 20000, clock: function () { return test.ms }
        })
        var spy = createTemporaryObject(spyComponent, test, { target: countdown, signalName: "elapsed" })
        countdown.begin()
        ms += 19999
        countdown.triggered()
        compare(spy.count, 0)
        compare(countdown.interval, 1)
        ms += 1
        countdown.triggered()
        compare(spy.count, 1)
    }
}
