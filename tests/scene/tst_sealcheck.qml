import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"
import "qrc:/stores/Units.js" as Units

// The seal-check screen's logic: a test seal driven sample by sample and
// tick by tick, then the operator's answer; the window signals are
// recorded in order.
TestCase {
    id: test
    name: "SealCheck"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push({ name: name, args: args }) }
            function names() { return log.map(function (e) { return e.name }) }
            function all(name) { return log.filter(function (e) { return e.name === name }) }
            function clear() { log = [] }
        }
    }
    Component { id: storesComponent; Stores {} }

    property var bus
    property var st
    property var s          // the seal check
    property var e          // its cycle
    property real ms: 0
    property var today: new Date(2026, 11, 12, 14, 30, 5)
    property int leaves: 0

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        today = new Date(2026, 11, 12, 14, 30, 5)
        st = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return test.today },
            elapsed: function () { return test.ms }
        })
        // 180 degrees, 5 degrees tolerance, 3.0 s, the set point read back.
        st.setPoint.machineSettingsLoaded(30, false, 180)
        st.setPoint.normalTempReceived(180)
        st.setPoint.setTolerance(5)
        st.session.remoteLogin("Meier")
        st.device.serviceSettingsLoaded("", "", 0, "403117")
        st.clock.refresh()
        st.navigator.open("sealCheck")
        s = st.sealCheck
        e = s.engine
        leaves = 0
        s.leaveRequested.connect(function () { test.leaves++ })
        s.open(st.setPoint.settedTime, false)
        bus.clear()
    }

    function sample(closed, temperature, force) {
        s.processData([false, closed, false], [temperature, force])
    }
    function ticks(n) {
        for (var i = 0; i < n; ++i) {
            ms += 100
            e.tickTimer.triggered()
        }
    }
    // Opens the jaws once (a test seal needs that first), closes them, lets
    // `n` ticks pass with one sample each, opens them again.
    function seal(temperature, force, n) {
        sample(false, temperature, 0)
        bus.clear()
        sample(true, temperature, force)
        for (var i = 0; i < n; ++i) {
            ms += 100
            e.tickTimer.triggered()
            if (e.running)
                sample(true, temperature, force)
        }
        if (e.running || !e.hebelIstAuf)
            sample(false, temperature, 0)
    }

    function test_noStartWithoutOpeningFirst() {
        sample(true, 180, 420)
        verify(!e.running)
        sample(false, 180, 0)
        sample(true, 180, 420)
        verify(e.running)
        compare(e.settedTimeTemp, 30)
    }

    function test_selectionKeepsOneActive_data() {
        return [
            { tag: "seal", kind: "seal", flags: [true, false, false], event: "Sealcheck" },
            { tag: "peel", kind: "peel", flags: [false, true, false], event: "Peeltest" },
            { tag: "ink", kind: "ink", flags: [false, false, true], event: "Inktest" },
        ]
    }
    function test_selectionKeepsOneActive(data) {
        s.select("ink")
        s.select(data.kind)
        compare([s.sealCheckIsActive, s.peelTestIsActive, s.inkTestIsActive], data.flags)
        compare(s.eventName(), data.event)
    }

    function test_finish_data() {
        // tag; temperature and force while closed; ticks until the jaws
        // open; the host records' status codes in the order sent; symbols
        return [
            { tag: "good", t: 181.4, f: 420.6, n: 30, codes: ["SC"], symbols: [] },
            { tag: "opened at -29 is on time", t: 180, f: 420, n: 59, codes: ["SC"], symbols: [] },
            { tag: "early", t: 180, f: 420, n: 29, codes: ["ER 1"], symbols: ["time"] },
            { tag: "force 250 is out", t: 180, f: 250, n: 30, codes: ["ER 9"], symbols: ["pressure"] },
            { tag: "temperature 185 is out", t: 185, f: 420, n: 30, codes: ["ER 20"], symbols: ["temperature"] },
            { tag: "force and temperature: two records, ER 9 first", t: 150, f: 100, n: 30,
              codes: ["ER 9", "ER 20"], symbols: ["pressure", "temperature"] },
            { tag: "all three", t: 150, f: 700, n: 3, codes: ["ER 9", "ER 20", "ER 1"],
              symbols: ["pressure", "temperature", "time"] },
            { tag: "no sample above 10 N", t: 180, f: 10, n: 30, codes: ["ER 9", "ER 20"],
              symbols: ["pressure", "temperature"] },
        ]
    }
    function test_finish(data) {
        s.select("peel")
        seal(data.t, data.f, data.n)
        verify(!e.running)
        var host = bus.all("writeCommandSignal").map(function (e) { return e.args[0].split(";")[0] })
        compare(host, data.codes)
        compare(s.errorSymbols, data.symbols)
        var good = data.codes[0] === "SC"
        compare(s.successShown, good)
        compare(s.errorShown, !good)
        var trace = bus.all("addTraceLogFromQMLSignal")
        var file = bus.all("saveTracelogToCSVSignal")
        if (good) {
            // Good is written once the operator confirms the pouch.
            compare(trace.length, 0)
            compare(bus.log[0].args, ["SC;12.12.2026 14:30:05;" + Math.floor(data.t) + ";420;3.0;Meier;;;;;0;403117"])
        } else {
            compare(trace.length, 1)
            compare(trace[0].args.slice(0, 4), ["NOT OK", "12.12.2026 14:30:05", "Meier", "Peeltest"])
            compare(trace[0].args.slice(6), ["3.0"])
            compare(file[0].args.slice(0, 5), ["/home/orvo/Network", "NOT OK", "12.12.2026 14:30:05", "Meier", "Peeltest"])
        }
        // A test seal is no production cycle.
        compare(st.counters.absolutCounter, 0)
        compare(bus.all("saveActualCountersSignal").length, 0)
    }

    function test_twoFailuresRecords() {
        seal(150, 100, 30)
        compare(bus.all("writeCommandSignal").map(function (e) { return e.args[0] }),
                ["ER 9;12.12.2026 14:30:05;150;100;3.0;Meier;;;;;0;403117",
                 "ER 20;12.12.2026 14:30:05;150;100;3.0;Meier;;;;;0;403117"])
        compare(bus.all("addTraceLogFromQMLSignal")[0].args,
                ["NOT OK", "12.12.2026 14:30:05", "Meier", "Sealcheck", "150", "100", "3.0"])
    }

    function test_timeFailureSwitchesHeatingOff() {
        st.outputs.voiceLoaded(true)
        sample(false, 180, 0)
        sample(true, 180, 420)
        bus.clear()
        ticks(30)
        compare(bus.names(), [])
        ticks(1)
        compare(bus.names(), ["playVoiceProcessFinishedSignal"])
        // The set time has run out: the jaws may open.
        compare(e.settedTimeTemp, -1)
        ticks(29)
        verify(e.running)
        ticks(1)
        verify(!e.running)
        verify(s.timeFailure)
        verify(s.errorShown)
        compare(s.errorSymbols, ["time"])
        verify(s.heatingOffTimer.running)
        // Confirming does not end a time failure while the jaws stay closed.
        s.confirmError()
        verify(s.errorShown)
        compare(leaves, 0)
        bus.clear()
        ms += 20000
        s.heatingOffTimer.triggered()
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal"])
        compare(bus.log[0].args, [0])
    }

    // The heating-off of a time failure holds while its error shows: the
    // controller's read-back of 0 is then no lost set point to give back.
    // Once the error has closed, a 0 read back is a lost set point again.
    function test_heatingStaysOffWhileTheErrorShows_data() {
        // tag; whether the read-back of the heating-off comes while the
        // error shows; what is written after the error closed and 0 is read
        // back; the set point then
        return [
            { tag: "read back while the error shows", whileShown: true, after: [], temp: 0 },
            { tag: "read back after the error closed", whileShown: false,
              after: [["writeNormalTempSignal", [180]], ["readNormalTempSignal", []]], temp: 180 },
        ]
    }
    function test_heatingStaysOffWhileTheErrorShows(data) {
        sample(false, 180, 0)
        sample(true, 180, 420)
        ticks(61)
        verify(s.timeFailure)
        verify(s.errorShown)
        bus.clear()
        ms += 20000
        s.heatingOffTimer.triggered()
        compare(bus.log.map(function (x) { return [x.name, x.args] }),
                [["writeNormalTempSignal", [0]], ["readNormalTempSignal", []]])
        bus.clear()
        if (data.whileShown) {
            st.setPoint.normalTempReceived(0)
            compare(bus.all("writeNormalTempSignal").length, 0)
            verify(s.errorShown)
            compare(st.setPoint.settedTemp, 0)
        }
        // The jaws open: that closes the error.
        sample(false, 180, 0)
        verify(!s.errorShown)
        bus.clear()
        st.setPoint.normalTempReceived(0)
        compare(bus.log.map(function (x) { return [x.name, x.args] }), data.after)
        compare(st.setPoint.settedTemp, data.temp)
    }

    function test_openingEndsTimeFailureAndLeaves() {
        sample(false, 180, 0)
        sample(true, 180, 420)
        ticks(61)
        verify(s.timeFailure)
        sample(true, 180, 420)
        verify(s.errorShown)
        sample(false, 180, 0)
        verify(!s.errorShown)
        verify(!s.heatingOffTimer.running)
        compare(leaves, 1)
    }

    function test_failedPopupStaysUntilConfirmed() {
        seal(180, 100, 30)
        verify(s.errorShown)
        sample(false, 180, 0)
        verify(s.errorShown)
        compare(leaves, 0)
        s.confirmError()
        verify(!s.errorShown)
        compare(leaves, 1)
    }

    function test_confirmGood_data() {
        // tag; the test; the hour confirmed; the interval values of the
        // three tests; the save signal expected and its interval
        return [
            { tag: "seal check at 14:30", kind: "seal", hour: 14, save: "saveSealCheckTestSettingsSignal",
              value: "täglich", event: "Sealcheck" },
            { tag: "daily seal check just before midnight", kind: "seal", hour: 23, save: "saveSealCheckTestSettingsSignal",
              value: "täglich", event: "Sealcheck" },
            { tag: "peel test just after midnight", kind: "peel", hour: 0, save: "savePeelTestSettingsSignal",
              value: "monatlich", event: "Peeltest" },
            { tag: "ink test keeps its own interval", kind: "ink", hour: 9, save: "saveInkTestSettingsSignal",
              value: "jährlich", event: "Inktest" },
        ]
    }
    function test_confirmGood(data) {
        st.reminders.loaded("seal", "täglich", 0)
        st.reminders.loaded("peel", "monatlich", 0)
        st.reminders.loaded("ink", "jährlich", 0)
        today = new Date(2026, 11, 12, data.hour, data.hour === 23 ? 59 : 30, 5)
        st.clock.refresh()
        // One pouch reported not good before.
        seal(181, 420, 30)
        s.reportNotGood()
        compare(s.counterForMachineLock, 1)
        s.open(30, false)
        leaves = 0
        s.select(data.kind)
        seal(181, 420, 30)
        bus.clear()
        s.confirmGood()
        var midnight = Math.floor(new Date(2026, 11, 12).getTime() / 1000)
        compare(bus.names(), [data.save, "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal", "extPrintSealcheckSignal"])
        compare(bus.log[0].args, [data.value, midnight])
        var stamp = Qt.formatTime(today, "hh:mm:ss")
        compare(bus.log[1].args, ["OK", "12.12.2026 " + stamp, "Meier", data.event, "181", "420", "3.0"])
        compare(bus.log[3].args, [false, "Sealcheck", st.clock.dateTimeLabel, "181", "420", "3.0", "Meier", "403117"])
        compare(s.counterForMachineLock, 0)
        compare(leaves, 1)
        // The reminder falls due right after the next midnight.
        if (data.value === "täglich") {
            today = new Date(2026, 11, 12, 23, 59, 59)
            st.reminders.check()
            compare(st.reminders.sealCheckDue, "nein")
            today = new Date(2026, 11, 13, 0, 0, 1)
            st.reminders.check()
            compare(st.reminders.sealCheckDue, "ja")
        }
    }

    function test_notGoodTwiceAsksToLock_data() {
        return [
            { tag: "lock", lock: true, user: "N.N", counter: 0 },
            { tag: "do not lock", lock: false, user: "Meier", counter: 2 },
        ]
    }
    function test_notGoodTwiceAsksToLock(data) {
        seal(181, 420, 30)
        s.reportNotGood()
        compare(s.counterForMachineLock, 1)
        verify(!s.lockQuestionShown)
        compare(leaves, 1)
        s.open(30, false)
        seal(181, 420, 30)
        s.reportNotGood()
        verify(s.lockQuestionShown)
        compare(leaves, 1)
        s.answerLock(data.lock)
        verify(!s.lockQuestionShown)
        compare(st.session.loggedInUser, data.user)
        compare(s.counterForMachineLock, data.counter)
        compare(leaves, 2)
        compare(bus.all("saveSealCheckTestSettingsSignal").length, 0)
    }

    function test_goodResetsLockCounter() {
        seal(181, 420, 30)
        s.reportNotGood()
        s.open(30, false)
        seal(181, 420, 30)
        s.confirmGood()
        s.open(30, false)
        seal(181, 420, 30)
        s.reportNotGood()
        verify(!s.lockQuestionShown)
    }

    function test_display_data() {
        return [
            { tag: "in window, metric", t: 184.9, f: 420, fps: false, temp: "184 °C", force: "420 N", inWindow: true },
            { tag: "at the edge is out", t: 175, f: 420, fps: false, temp: "175 °C", force: "420 N", inWindow: false },
            { tag: "imperial", t: 180, f: 444.8, fps: true, temp: "356 °F", force: "99.82 lbf", inWindow: true },
        ]
    }
    function test_display(data) {
        st.setPoint.setUnits(data.fps)
        sample(false, data.t, data.f)
        // As the screen shows them, with a blank before the unit.
        compare(Units.temperature(e.fakedTemperature, st.setPoint.fpsIsActive, " "), data.temp)
        compare(Units.force(e.receivedNewton, st.setPoint.fpsIsActive, " "), data.force)
        compare(s.tempInWindow, data.inWindow)
    }

    function test_displayCorrectedByBand() {
        st.setPoint.setOffsets(1, 2, 3, 4)
        sample(false, 189, 0)
        compare(e.fakedTemperature, 185)
    }

    function test_stopLeaves() {
        sample(false, 180, 0)
        sample(true, 180, 420)
        s.stop()
        verify(!e.running)
        compare(leaves, 1)
        compare(bus.all("writeCommandSignal").length, 0)
    }
}
