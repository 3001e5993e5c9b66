import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"
import "qrc:/stores/Units.js" as Units

// The main screen's sealing cycle driven sample by sample and tick by tick
// through the stores; the window signals they raise are recorded in order.
TestCase {
    id: test
    name: "SealCycle"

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
    Component {
        id: storesComponent
        Stores {}
    }

    property var bus
    property var s
    property var m          // the main screen's cycle
    property var e          // its engine
    property real ms: 0     // the monotonic clock

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 14, 30, 5) },
            elapsed: function () { return test.ms }
        })
        m = s.mainCycle
        e = m.engine
        // 180 degrees, 5 degrees tolerance, 3.0 s, the set point read back.
        s.setPoint.machineSettingsLoaded(30, false, 180)
        s.setPoint.normalTempReceived(180)
        s.clock.refresh()
        bus.clear()
    }

    function sample(closed, temperature, force) {
        m.processData([false, closed, false], [temperature, force])
    }
    // n periods of 100 ms, each ended by the tick timer.
    function ticks(n) {
        for (var i = 0; i < n; ++i) {
            ms += 100
            e.tickTimer.triggered()
        }
    }
    // A one-shot countdown that has really run out.
    function runOut(countdown) {
        ms += countdown.duration
        countdown.triggered()
    }
    // Closes the jaws, lets `n` ticks pass with one sample each, opens.
    function seal(temperature, force, n) {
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
    function printerOn(settings, functions) {
        s.outputs.printerDetected(true)
        s.outputs.printerExtLoaded(true)
        s.outputs.printerSettingsLoaded(settings, functions)
    }

    function test_judgement_data() {
        // tag; the jaws' temperature and force while closed; ticks until they
        // open; the status code; the averages taken; whether the cycle ended
        // by itself before the jaws opened
        return [
            { tag: "good, opened at 0", t: 180, f: 420, n: 30, status: "OK", pt: 180, pf: 420 },
            { tag: "opened at -29 is on time", t: 180, f: 420, n: 59, status: "OK", pt: 180, pf: 420 },
            { tag: "opened at 1 is early", t: 180, f: 420, n: 29, status: "ER 1", pt: 180, pf: 420 },
            { tag: "opened at -30 is late", t: 180, f: 420, n: 60, status: "ER 1", pt: 180, pf: 420 },
            { tag: "held to -31 finishes alone", t: 180, f: 420, n: 61, status: "ER 1", pt: 180, pf: 420, ended: true },
            { tag: "force 250 is out", t: 180, f: 250, n: 30, status: "ER 9", pt: 180, pf: 250 },
            { tag: "force 251 is in", t: 180, f: 251.9, n: 30, status: "OK", pt: 180, pf: 251 },
            { tag: "force 649 is in", t: 180, f: 649, n: 30, status: "OK", pt: 180, pf: 649 },
            { tag: "force 650 is out", t: 180, f: 650, n: 30, status: "ER 9", pt: 180, pf: 650 },
            { tag: "temperature 175 is out", t: 175.9, f: 420, n: 30, status: "ER 20", pt: 175, pf: 420 },
            { tag: "temperature 176 is in", t: 176, f: 420, n: 30, status: "OK", pt: 176, pf: 420 },
            { tag: "temperature 184 is in", t: 184.9, f: 420, n: 30, status: "OK", pt: 184, pf: 420 },
            { tag: "temperature 185 is out", t: 185, f: 420, n: 30, status: "ER 20", pt: 185, pf: 420 },
            { tag: "no sample above 10 N", t: 180, f: 10.9, n: 30, status: "ER 20", pt: 0, pf: 0 },
            { tag: "no sample above 10 N, early", t: 180, f: 10, n: 5, status: "ER 1", pt: 0, pf: 0 },
            { tag: "force and temperature: ER 20 wins", t: 150, f: 100, n: 30, status: "ER 20", pt: 150, pf: 100 },
            { tag: "all three: ER 1 wins", t: 150, f: 100, n: 3, status: "ER 1", pt: 150, pf: 100 },
            { tag: "force and time: ER 1 wins", t: 180, f: 700, n: 3, status: "ER 1", pt: 180, pf: 700 },
        ]
    }

    function test_judgement(data) {
        seal(data.t, data.f, data.n)
        verify(!e.running)
        compare(e.processTemp, data.pt)
        compare(e.processNewton, data.pf)
        compare(m.lastStatus, data.status)
        var host = bus.all("writeCommandSignal")
        compare(host.length, 1)
        compare(host[0].args[0].split(";")[0], data.status)
        compare(bus.all("addTraceLogFromQMLSignal")[0].args[0], data.status)
        compare(bus.all("saveTracelogToCSVSignal")[0].args[1], data.status)
        // Opening the jaws ends a time failure's pop-up; others stay.
        compare(m.errorShown, data.status !== "OK" && !data.ended)
        if (data.status !== "OK")
            compare(m.errorCode, data.status)
        // Good or failed, the cycle counts.
        compare(s.counters.absolutCounter, 1)
        compare(s.counters.actualPieceCounterValue, 1)
        compare(bus.all("saveActualCountersSignal")[0].args, [1, 1])
    }

    function test_goodCycleRecordsInOrder() {
        s.session.remoteLogin("Meier")
        s.device.serviceSettingsLoaded("", "", 0, "403117")
        s.selections.choose("charge", "LOT 7")
        s.selections.choose("steriData", "Autoklav 2")
        s.selections.choose("text", "Sieb")
        s.selections.expiryDateReceived("2027.06.12")
        s.counters.countersLoaded(41, 6)
        s.outputs.usbPlugged(true)
        s.outputs.setDocumentation(true)
        s.outputs.docuvixSettingsLoaded([true, true, true, true, true, true, true, true, false, true, true])
        s.selections.choose("packingList", "Set A")
        s.selections.choose("steriKind", "Dampf")
        s.selections.choose("ce", "CE 0123")
        s.selections.setQuantity(12)
        s.selections.choose("ref", "REF-9")
        printerOn([0, 1, 1, 2, 1], ["charge", "user", "nothing", "temp", "haltbarkeit", "speed", "date"])
        bus.clear()
        seal(181.4, 420.6, 30)
        compare(bus.names(), ["extPrintLabelSignal", "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal",
                              "writeCommandSignal", "saveDocuviaToCSVSignal", "saveActualCountersSignal"])
        compare(bus.log[0].args, [false, 1, 1, 2, 1, false,
                                  false, "charge", "LOT 7", false, "user", "Meier", false, "nothing", "",
                                  false, "temp", "181", false, "haltbarkeit", "12.06.2027", false, "speed", "",
                                  false, "date", "12.12.2026 14:30"])
        compare(bus.log[1].args, ["OK", "12.12.2026 14:30:05", "Meier", "Process", "181", "420", "3.0"])
        compare(bus.log[2].args, ["/home/orvo/Network", "OK", "12.12.2026 14:30:05", "Meier", "Process",
                                  "181", "420", "3.0"])
        compare(bus.log[3].args, ["OK;12.12.2026 14:30:05;181;420;3.0;Meier;12.06.2027;LOT 7;Autoklav 2;Sieb;41;403117"])
        compare(bus.log[4].args, ["/data/media/usb0", "403117", "OK", "12.12.2026 14:30:05", "Process", 181, 420,
                                  3, 41, "403117", "Set A", "Meier", "12.06.2027", "LOT 7", "Sieb", "Dampf",
                                  "Autoklav 2", "CE 0123", 0, "scanner", "REF-9"])
        compare(bus.log[5].args, [42, 7])
        compare(m.stringForSerial, "OK;12.12.2026 14:30:05;181;420;3.0;Meier;12.06.2027;LOT 7;Autoklav 2;Sieb;41;403117")
    }

    function test_failedCycleRecordsInOrder() {
        s.outputs.usbPlugged(true)
        s.outputs.setDocumentation(true)
        printerOn([0, 1, 1, 1, 1], ["nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing"])
        bus.clear()
        seal(180, 420, 10)
        compare(bus.names(), ["saveDocuviaToCSVSignal", "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal",
                              "writeCommandSignal", "saveActualCountersSignal"])
        // Switched-off documentation items read "n/a", the quantity 0.
        compare(bus.log[0].args.slice(10), ["n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", 0, "n/a", "n/a"])
        compare(bus.log[3].args, ["ER 1;12.12.2026 14:30:05;180;420;3.0;N.N;;;;;0;serial"])
        compare(m.errorSymbols, ["time"])
    }

    function test_noDocumentationWithoutStick() {
        s.outputs.usbPlugged(true)
        s.outputs.setDocumentation(true)
        verify(s.outputs.docuviaIsActive)
        s.outputs.usbPlugged(false)
        verify(!s.outputs.docuviaIsActive)
        s.outputs.setDocumentation(true)
        verify(!s.outputs.docuviaIsActive)
        seal(180, 420, 30)
        compare(bus.all("saveDocuviaToCSVSignal").length, 0)
    }

    function test_tickCountsRealTime_data() {
        // tag; how the 100 ms timer really fired (ms between firings) until
        // 2.0 s had passed; the remaining time then
        return [
            { tag: "on time", gaps: [100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100], left: 10 },
            { tag: "twice as fast", gaps: [50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                                            50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50], left: 10 },
            { tag: "a stall of 1.5 s", gaps: [100, 100, 1500, 100, 100, 100], left: 10 },
            { tag: "uneven", gaps: [130, 70, 160, 40, 250, 50, 300, 1000], left: 10 },
            { tag: "clock set back an hour", gaps: [100, 100, -3600000, 100, 100], left: 25 },
        ]
    }

    function test_tickCountsRealTime(data) {
        sample(true, 180, 420)
        for (var i = 0; i < data.gaps.length; ++i) {
            ms += data.gaps[i]
            e.tickTimer.triggered()
        }
        compare(e.settedTimeTemp, data.left)
    }

    function test_tickShowsTimeAndRunsOut() {
        s.outputs.voiceLoaded(true)
        sample(true, 180, 420)
        verify(e.running)
        compare(e.tickTimer.interval, 100)
        compare(e.settedTimeTemp, 30)
        ticks(30)
        compare(e.settedTimeTemp, 0)
        compare(bus.all("playVoiceProcessFinishedSignal").length, 0)
        ticks(1)
        compare(bus.all("playVoiceProcessFinishedSignal").length, 1)
        ticks(5)
        compare(bus.all("playVoiceProcessFinishedSignal").length, 1)
        sample(false, 180, 0)
        compare(bus.all("stopVoiceSignal").length, 1)
        verify(!e.running)
        // A closed lever that never opened starts no second cycle.
        bus.clear()
        sample(true, 180, 420)
        verify(e.running)
        sample(true, 180, 420)
        ticks(61)
        verify(!e.running)
        sample(true, 180, 420)
        verify(!e.running)
    }

    function test_timeFailureSwitchesHeatingOffAfter20s() {
        seal(180, 420, 61)   // finishes by itself and then opens
        // Held again, past the end, and left closed.
        init()
        sample(true, 180, 420)
        ticks(61)
        verify(m.timeFailure)
        verify(m.errorShown)
        compare(m.errorCode, "ER 1")
        verify(m.heatingOffTimer.running)
        // The timer firing early (its clock ran fast) does not count.
        ms += 19000
        m.heatingOffTimer.triggered()
        verify(m.heatingOffTimer.running)
        compare(bus.all("writeNormalTempSignal").length, 0)
        // The confirm button does nothing while the jaws stay closed.
        m.confirmError()
        verify(m.errorShown)
        bus.clear()
        ms += 1000
        m.heatingOffTimer.triggered()
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal"])
        compare(bus.log[0].args, [0])
        // The read-back 0 while the pop-up shows: the set point is 0 now.
        s.setPoint.normalTempReceived(0)
        compare(s.setPoint.settedTemp, 0)
        sample(false, 100, 0)
        verify(!m.errorShown)
    }

    function test_openingEndsTimeFailureBeforeHeatingOff() {
        sample(true, 180, 420)
        ticks(61)
        verify(m.heatingOffTimer.running)
        sample(false, 180, 0)
        verify(!m.heatingOffTimer.running)
        verify(!m.errorShown)
    }

    function test_failedCyclePopupStaysUntilConfirmed() {
        seal(180, 100, 30)
        verify(m.errorShown)
        sample(false, 180, 0)
        sample(false, 180, 0)
        verify(m.errorShown)
        m.confirmError()
        verify(!m.errorShown)
    }

    function test_failedPopupGivesWayToTheNextCycle() {
        seal(180, 100, 30)
        verify(m.errorShown)
        // The lever check still watches while it shows.
        sample(false, 180, 60)
        verify(m.leverCheckTimer.running)
        sample(false, 180, 0)
        sample(true, 180, 420)
        verify(e.running)
        verify(!m.errorShown)
    }

    function test_leverSwitchDefectHoldsUntilRestart() {
        sample(false, 180, 60)
        verify(m.leverCheckTimer.running)
        compare(m.leverCheckTimer.duration, 5000)
        sample(false, 180, 50)           // at or below 50 N the check stops
        verify(!m.leverCheckTimer.running)
        sample(false, 180, 51)
        bus.clear()
        ms += 4900
        m.leverCheckTimer.triggered()
        verify(!m.mikroSchalterDefekt)
        ms += 100
        m.leverCheckTimer.triggered()
        verify(m.mikroSchalterDefekt)
        compare(m.errorCode, "E9")
        compare(m.errorSymbols, ["pressure"])
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal", "addTraceLogFromQMLSignal",
                              "saveTracelogToCSVSignal"])
        compare(bus.log[0].args, [0])
        compare(bus.log[2].args, ["", "12.12.2026 14:30:05", "N.N", "Error E9", "0", "0", "0"])
        // Opening the jaws (again) no longer closes it; only the button does.
        sample(true, 180, 420)
        sample(false, 180, 0)
        verify(m.errorShown)
        m.confirmError()
        verify(!m.errorShown)
        // A later time failure is no longer ended by opening the jaws.
        s.setPoint.setTemperature(180, "host")
        s.setPoint.normalTempReceived(180)
        sample(true, 180, 420)
        ticks(61)
        verify(m.heatingOffTimer.running)
        sample(false, 180, 0)
        verify(m.errorShown)
        verify(m.heatingOffTimer.running)
        verify(m.mikroSchalterDefekt)
    }

    function test_leverCheckNeedsForceWhenItFires() {
        sample(false, 180, 60)
        sample(false, 180, 60)
        sample(false, 180, 40)      // the check stops at or below 50 N ...
        sample(false, 180, 60)      // ... and starts again
        ms += 4000
        sample(false, 180, 40)
        m.leverCheckTimer.start()   // fires although the force has gone
        ms += 1000
        m.leverCheckTimer.triggered()
        verify(!m.mikroSchalterDefekt)
        verify(!m.errorShown)
    }

    function test_printModes_data() {
        // tag; print mode; which of six good cycles print (a failed cycle
        // after the first does not count)
        return [
            { tag: "mode 0", mode: 0, printed: [1, 2, 3, 4, 5, 6] },
            { tag: "mode 1", mode: 1, printed: [2, 4, 6] },
            { tag: "mode 2", mode: 2, printed: [] },
        ]
    }

    function test_printModes(data) {
        printerOn([data.mode, 1, 1, 1, 1], ["nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing"])
        var printed = []
        for (var i = 1; i <= 6; ++i) {
            bus.clear()
            seal(180, 420, 30)
            if (bus.all("extPrintLabelSignal").length > 0)
                printed.push(i)
            if (i === 1) {
                bus.clear()
                seal(180, 100, 30)
                compare(bus.all("extPrintLabelSignal").length, 0)
                m.confirmError()
            }
        }
        compare(printed, data.printed)
    }

    function test_noLabelWithoutPrinterOrSwitch() {
        s.outputs.printerExtLoaded(true)
        seal(180, 420, 30)
        s.outputs.printerDetected(true)
        s.outputs.printerExtLoaded(false)
        seal(180, 420, 30)
        compare(bus.all("extPrintLabelSignal").length, 0)
        compare(s.outputs.counterForSecondPrint, 0)
    }

    function test_offsetBands_data() {
        // tag; set temperature; what the controller gets with the offsets
        // -3, +4, -5, +6 for the four bands
        return [
            { tag: "119 band 1", t: 119, raw: 116 },
            { tag: "120 band 2", t: 120, raw: 124 },
            { tag: "154 band 2", t: 154, raw: 158 },
            { tag: "155 band 3", t: 155, raw: 150 },
            { tag: "184 band 3", t: 184, raw: 179 },
            { tag: "185 band 4", t: 185, raw: 191 },
        ]
    }

    function test_offsetBands(data) {
        s.setPoint.setOffsets(-3, 4, -5, 6)
        s.setPoint.machineSettingsLoaded(40, true, 180)
        bus.clear()
        s.setPoint.setTemperature(data.t, "operator")
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal", "saveMachineSettingsSignal",
                              "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal"])
        compare(bus.log[0].args, [data.raw])
        compare(bus.log[2].args, [40, true, data.t])
        compare(bus.log[3].args, ["OK", "12.12.2026 14:30:05", "N.N", "Temperature Changed", "0", "0", "0"])
        verify(s.setPoint.changePending)
        // Read back: the operator sees what was chosen.
        s.setPoint.normalTempReceived(data.raw)
        compare(s.setPoint.settedTemp, data.t)
        verify(!s.setPoint.changePending)
    }

    function test_readBack() {
        s = createTemporaryObject(storesComponent, test, { out: bus })
        m = s.mainCycle
        s.setPoint.setOffsets(-3, 4, -5, 6)
        verify(!s.setPoint.nomTempWasReaded)
        // A value the terminal did not write: corrected by its own band.
        s.setPoint.normalTempReceived(170)
        compare(s.setPoint.settedTemp, 175)
        verify(s.setPoint.nomTempWasReaded)
        // The controller lost its set point: it gets it back.
        bus.clear()
        s.setPoint.normalTempReceived(0)
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal"])
        compare(bus.log[0].args, [170])
        compare(s.setPoint.settedTemp, 175)
        // Not while an error holds the heating off: then the set point is 0.
        m.showError("ER 9", ["pressure"])
        verify(s.setPoint.heatingHeldOff)
        bus.clear()
        s.setPoint.normalTempReceived(0)
        compare(bus.log.length, 0)
        compare(s.setPoint.settedTemp, 0)
        // And 0 is not given back, or the two would ask each other forever.
        m.confirmError()
        s.setPoint.normalTempReceived(0)
        compare(bus.log.length, 0)
    }

    function test_temperaturePopupDoesNotWaitForever() {
        s.setPoint.setTemperature(150, "host")
        verify(s.setPoint.changePending)
        ms += 14000
        s.setPoint.changeTimeout.triggered()
        verify(s.setPoint.changePending)
        ms += 1000
        s.setPoint.changeTimeout.triggered()
        verify(!s.setPoint.changePending)
    }

    function test_hostSetsTemperatureWithoutTrace() {
        s.setPoint.setTemperature(150, "host")
        compare(bus.all("addTraceLogFromQMLSignal").length, 0)
        s.setPoint.setTime(50)
        compare(bus.all("saveMachineSettingsSignal")[1].args, [50, false, 150])
        compare(bus.all("addTraceLogFromQMLSignal")[0].args[3], "Time changed")
    }

    function test_loadedMachineSettings() {
        s.setPoint.setOffsets(0, 2, 0, 0)
        bus.clear()
        s.setPoint.machineSettingsLoaded(45, true, 130)
        compare(s.setPoint.settedTime, 45)
        verify(s.setPoint.fpsIsActive)
        compare(bus.names(), ["writeNormalTempSignal", "readNormalTempSignal", "saveMachineSettingsSignal",
                              "readSoftwareVersionSignal", "readNormalTempSignal", "setDisplayFramebufferEnableSignal"])
        compare(bus.log[0].args, [132])
        compare(bus.log[5].args, [true])
    }

    function test_display_data() {
        // tag; jaw temperature and force; imperial; shown texts; heating,
        // cooling (set point 180 +- 5, offset of band 3 = -2)
        return [
            { tag: "heating", t: 170.6, f: 0, fps: false, temp: "172°C", force: "0N", heat: true, cool: false },
            { tag: "lower edge", t: 173, f: 12.7, fps: false, temp: "175°C", force: "12N", heat: false, cool: false },
            { tag: "upper edge", t: 183, f: 0, fps: false, temp: "185°C", force: "0N", heat: false, cool: false },
            { tag: "cooling", t: 184, f: 0, fps: false, temp: "186°C", force: "0N", heat: false, cool: true },
            { tag: "imperial", t: 178, f: 420, fps: true, temp: "356°F", force: "94.42lbf", heat: false, cool: false },
        ]
    }

    function test_display(data) {
        s.setPoint.setOffsets(0, 0, -2, 0)
        s.setPoint.setUnits(data.fps)
        sample(false, data.t, data.f)
        compare(Units.temperature(e.fakedTemperature, data.fps, ""), data.temp)
        compare(Units.force(e.receivedNewton, data.fps, ""), data.force)
        compare(m.heatingIsActive, data.heat)
        compare(m.coolingIsActive, data.cool)
        compare(m.tempIsReached, !data.heat && !data.cool)
    }

    function test_noProcessDataAwayFromMainScreen() {
        s.navigator.open("menu")
        verify(!m.active)
        sample(true, 180, 420)
        verify(!e.running)
        verify(!e.received)
    }

    function test_counters() {
        s.counters.settingsLoaded(true, 2)
        compare(bus.names(), ["loadActualCounterFromXMLSignal"])
        s.counters.countersLoaded(100, 0)
        compare(s.counters.counterText, "0/2 pcs.")
        seal(180, 420, 30)
        compare(s.counters.counterText, "1/2 pcs.")
        verify(!s.counters.targetReached)
        seal(180, 100, 30)   // failed, still counted
        compare(s.counters.counterText, "2/2 pcs.")
        verify(s.counters.targetReached)
        compare(s.counters.absolutCounter, 102)
        bus.clear()
        s.counters.confirmReached(false)
        compare(s.counters.counterText, "0 pcs.")
        compare(bus.log[0].args, [false, 0, false, false])
        compare(bus.all("saveActualCountersSignal")[0].args, [102, 0])
    }

    function test_reachedTargetStartsAgain() {
        s.counters.settingsLoaded(true, 2)
        s.counters.countersLoaded(10, 1)
        seal(180, 420, 30)
        verify(s.counters.targetReached)
        bus.clear()
        // Starting again counts down to the same target from 0; nothing of
        // the stored target changes.
        s.counters.confirmReached(true)
        verify(!s.counters.targetReached)
        compare(s.counters.counterText, "0/2 pcs.")
        compare(bus.names(), ["saveActualCountersSignal"])
        compare(bus.log[0].args, [11, 0])
        seal(180, 420, 30)
        seal(180, 420, 30)
        verify(s.counters.targetReached)
    }

    function test_stateIsWrittenOnlyByItsStore() {
        var refused = 0
        try { s.setPoint.settedTemp = 130 } catch (err) { ++refused }
        try { s.counters.absolutCounter = 0 } catch (err) { ++refused }
        try { s.session.loggedInUser = "Anyone" } catch (err) { ++refused }
        compare(refused, 3)
        compare(s.setPoint.settedTemp, 180)
        compare(s.session.loggedInUser, "N.N")
    }

    function test_testReminders_data() {
        // now is 12.12.2026 14:30:05 local; last execution and interval
        var midnight = Math.floor(new Date(2026, 11, 11, 0, 0, 0).getTime() / 1000)
        return [
            { tag: "daily, done yesterday", seal: "täglich", last: midnight, due: "ja" },
            { tag: "daily, done just now", seal: "täglich", last: midnight + 86400 + 50000, due: "nein" },
            { tag: "off is never due", seal: "Aus", last: 0, due: "nein" },
            { tag: "monthly after 30 days", seal: "monatlich", last: midnight - 29 * 86400, due: "ja" },
            { tag: "monthly within 30 days", seal: "monatlich", last: midnight - 28 * 86400, due: "nein" },
        ]
    }

    function test_testReminders(data) {
        s.reminders.loaded("seal", data.seal, data.last)
        s.reminders.check()
        compare(s.reminders.sealCheckDue, data.due)
        compare(s.reminders.reminderPending, data.due === "ja")
    }

    function test_peelMonthIs31Days() {
        var nowSeconds = Math.floor(s.clock.now().getTime() / 1000)
        s.reminders.loaded("peel", "monatlich", nowSeconds - 30 * 86400 - 10)
        s.reminders.loaded("seal", "monatlich", nowSeconds - 30 * 86400 - 10)
        s.reminders.check()
        compare(s.reminders.peelTestDue, "nein")
        compare(s.reminders.sealCheckDue, "ja")
    }

    function test_startUpAndHousekeeping() {
        s.begin()
        compare(s.startupTimer.interval, 1000)
        compare(s.housekeepingTimer.interval, 3000)
        compare(s.clock.refreshTimer.interval, 60000)
        compare(s.clock.dateTimeLabel, "12.12.2026 14:30")
        s.startupTimer.triggered()
        compare(bus.names(), ["addTraceLogFromQMLSignal", "saveTracelogToCSVSignal", "readIpSignal",
                              "loadSealCheckTestSettingsFromXMLSignal", "loadPeelTestSettingsFromXMLSignal",
                              "loadInkTestSettingsFromXMLSignal", "loadPieceCounterReachedSettingsSignal",
                              "loadDocuvixSettingsFromXMLSignal"])
        compare(bus.log[0].args[3], "Machine started")
        bus.clear()
        s.housekeepingTimer.triggered()
        compare(bus.names(), ["searchUSBStickSignal", "checkIfExtPrinterIsAvaibleSignal"])
        s.clock.setTime12h(true)
        s.clock.refreshTimer.triggered()
        compare(s.clock.dateTimeLabel, "12.12.2026 02:30 pm")
    }

    function test_dateFormats_data() {
        return [
            { tag: "empty", f: "", label: "12.12.2026 14:30" },
            { tag: "label text", f: "TT.MM.JJJJ", label: "12.12.2026 14:30" },
            { tag: "month first", f: "MM.dd.yyyy", label: "12.12.2026 14:30" },
            { tag: "year month", f: "yyyy.MM", label: "2026.12 14:30" },
            { tag: "German month", f: "MMM.dd.yyyy", label: "Dez..12.2026 14:30" },
        ]
    }

    function test_dateFormats(data) {
        s.clock.setDateFormat(data.f)
        compare(s.clock.dateTimeLabel, data.label)
    }

    function test_monthFirstDateWithADayAbove12() {
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 25, 7, 8, 9) },
            elapsed: function () { return test.ms }
        })
        m = s.mainCycle
        e = m.engine
        s.setPoint.machineSettingsLoaded(30, false, 180)
        s.setPoint.normalTempReceived(180)
        s.clock.setDateFormat("MM.dd.yyyy")
        s.selections.expiryDateReceived("2027.06.25")
        compare(s.clock.dateTimeLabel, "12.25.2026 07:08")
        compare(s.selections.currentExpiryDate, "06.25.2027")
        bus.clear()
        seal(180, 420, 30)
        compare(bus.all("addTraceLogFromQMLSignal")[0].args[1], "12.25.2026 07:08:09")
        compare(bus.all("writeCommandSignal")[0].args[0].split(";").slice(1, 2).concat(
                    bus.all("writeCommandSignal")[0].args[0].split(";").slice(6, 7)),
                ["12.25.2026 07:08:09", "06.25.2027"])
        // A later change of format shows the same expiry date anew.
        s.clock.setDateFormat("dd.MM.yyyy")
        compare(s.selections.currentExpiryDate, "25.06.2027")
    }

    function test_serialNotSet_data() {
        return [
            { tag: "000000", serial: "000000", entry: true },
            { tag: "123456", serial: "123456", entry: true },
            { tag: "403030", serial: "403030", entry: true },
            { tag: "set", serial: "403031", entry: false },
        ]
    }

    function test_serialNotSet(data) {
        s.device.serviceSettingsLoaded("QV520", "SBPL", 3, data.serial)
        compare(s.device.serialNumber, data.serial)
        compare(s.device.serialNumberMissing, data.entry)
    }

    function test_shelfLife_data() {
        return [
            { tag: "months", text: "6 Monate", name: "addMonthsToExpiryDateSignal", args: ["2026.12.12", 6] },
            { tag: "days", text: "14 Tage", name: "addDaysToExpiryDateSignal", args: ["2026.12.12", 14] },
        ]
    }

    function test_shelfLife(data) {
        s.selections.applyShelfLife(data.text)
        compare(bus.log[0].name, data.name)
        compare(bus.log[0].args, data.args)
        s.clock.setDateFormat("yyyy.MM.dd")
        s.selections.expiryDateReceived("2027.06.12")
        compare(s.selections.currentExpiryDate, "2027.06.12")
        s.clock.setDateFormat("dd.MM.yyyy")
        s.selections.expiryDateReceived("2027.06.12")
        compare(s.selections.currentExpiryDate, "12.06.2027")
        s.selections.applyShelfLife("2028.01.31 Fix")
        compare(s.selections.currentExpiryDate, "31.01.2028")
    }
}
