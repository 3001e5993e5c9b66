import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// Host lines and scanned codes through the parser, as one table: the text,
// then what the stores' state and the window signals show.
TestCase {
    id: test
    name: "Commands"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push({ name: name, args: args }) }
            function names() { return log.map(function (e) { return e.name }) }
            function pairs() { return log.map(function (e) { return [e.name, e.args] }) }
        }
    }
    Component { id: storesComponent; Stores {} }
    Component { id: spyComponent; SignalSpy {} }

    property var bus
    property var s
    property var commands
    property var sealChecks
    property real ms: 0

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) },
            elapsed: function () { return test.ms }
        })
        commands = s.commands
        s.setPoint.setOffsets(1, 2, 3, 4)
        // 150 degrees (written as 153 through band 2) read back, 3.0 s.
        s.setPoint.machineSettingsLoaded(30, false, 150)
        s.setPoint.normalTempReceived(153)
        s.counters.countersLoaded(77, 5)
        s.selections.choose("charge", "old batch")
        sealChecks = createTemporaryObject(spyComponent, test, { target: commands, signalName: "sealCheckRequested" })
        bus.log = []
    }

    function state() {
        return {
            temp: s.setPoint.settedTemp, batch: s.selections.currentCharge, text: s.selections.currentText,
            steri: s.selections.currentSteriData, quantity: s.selections.currentQuantity,
            user: s.session.loggedInUser, printing: s.outputs.printerExtIsActive,
            counters: [s.counters.absolutCounter, s.counters.actualPieceCounterValue], sealChecks: sealChecks.count
        }
    }
    // What a text changes, compared with the state before it.
    function changes(before, after) {
        var d = {}
        for (var k in after) {
            if (JSON.stringify(before[k]) !== JSON.stringify(after[k]))
                d[k] = after[k]
        }
        return d
    }

    function test_hostLines_data() {
        // tag; the received text; what changes; the window signals raised
        return [
            { tag: "WF1 with /", text: "WF1/180", changes: { temp: 180 },
              signals: [["writeNormalTempSignal", [183]], ["readNormalTempSignal", []],
                        ["saveMachineSettingsSignal", [30, false, 180]]] },
            { tag: "WF1 with a blank", text: "WF1 180", changes: { temp: 180 },
              signals: [["writeNormalTempSignal", [183]], ["readNormalTempSignal", []],
                        ["saveMachineSettingsSignal", [30, false, 180]]] },
            { tag: "WF1 119 uses band 1", text: "WF1/119", changes: { temp: 119 },
              signals: [["writeNormalTempSignal", [120]], ["readNormalTempSignal", []],
                        ["saveMachineSettingsSignal", [30, false, 119]]] },
            { tag: "WF1 not a number", text: "WF1/18O", changes: {}, signals: [] },
            { tag: "WF1 out of range", text: "WF1/900", changes: {}, signals: [] },
            { tag: "WF4 batch", text: "WF4/LOT-4711", changes: { batch: "LOT-4711" }, signals: [] },
            { tag: "WF4 keeps blanks after /", text: "WF4/LOT 4711", changes: { batch: "LOT 4711" }, signals: [] },
            { tag: "WF4 blank: first word only", text: "WF4 LOT 4711 B", changes: { batch: "LOT" }, signals: [] },
            { tag: "WF4 / and more /", text: "WF4/A/B", changes: { batch: "A" }, signals: [] },
            { tag: "WF5 login", text: "WF5/Meier", changes: { user: "Meier" }, signals: [] },
            { tag: "WF5 without a name", text: "WF5", changes: {}, signals: [] },
            { tag: "WF10 text", text: "WF10/Sieb 3", changes: { text: "Sieb 3" }, signals: [] },
            { tag: "WF11 sterilisation data", text: "WF11/Autoklav 2", changes: { steri: "Autoklav 2" }, signals: [] },
            { tag: "WF13 quantity", text: "WF13/12", changes: { quantity: 12 }, signals: [] },
            { tag: "WF13 not a number", text: "WF13/zwoelf", changes: {}, signals: [] },
            { tag: "WF80 months", text: "WF80/6", changes: {},
              signals: [["addMonthsToExpiryDateSignal", ["2026.12.12", 6]]] },
            { tag: "HQ5691 clears", text: "HQ5691", changes: { counters: [0, 0] },
              signals: [["deleteNetworkDataSignal", []], ["deleteAllTraceLogEntrysSignal", []],
                        ["saveActualCountersSignal", [0, 0]], ["loadPieceCounterReachedSettingsSignal", []]] },
            { tag: "AF320 printing on", text: "AF320", changes: { printing: true },
              signals: [["savePrinterExtActiveStateSignal", [true]]] },
            { tag: "DF320 printing off", text: "DF320", changes: {},
              signals: [["savePrinterExtActiveStateSignal", [false]]] },
            { tag: "G%nsld seal check", text: "G%nsld", changes: { sealChecks: 1 }, signals: [] },
            { tag: "unknown command", text: "WF99/1", changes: {}, signals: [] },
            { tag: "lower case is unknown", text: "wf4/x", changes: {}, signals: [] },
            { tag: "two lines, in order", text: "WF4/A1\nWF1/160\n", changes: { batch: "A1", temp: 160 },
              signals: [["writeNormalTempSignal", [163]], ["readNormalTempSignal", []],
                        ["saveMachineSettingsSignal", [30, false, 160]]] },
            { tag: "CR LF lines trimmed", text: "WF10/X\r\nWF4/B2\r\n", changes: { text: "X", batch: "B2" }, signals: [] },
            { tag: "lone CR", text: "WF4/C3\r", changes: { batch: "C3" }, signals: [] },
            { tag: "same command twice, last wins", text: "WF4/A\nWF4/B", changes: { batch: "B" }, signals: [] },
        ]
    }

    function test_hostLines(data) {
        var before = state()
        commands.rs232Parser(data.text)
        compare(changes(before, state()), data.changes)
        compare(bus.pairs(), data.signals)
    }

    function test_scanner_data() {
        // tag; target of scanned data; the scanned text; what changes;
        // whether the code is shown as scanned data
        return [
            { tag: "batch by default", target: "Charge", text: "4711-A", changes: { batch: "4711-A" }, popup: true },
            { tag: "anything but Text is batch", target: "Steri", text: "4711-B", changes: { batch: "4711-B" }, popup: true },
            { tag: "text", target: "Text", text: "Sieb", changes: { text: "Sieb" }, popup: true },
            { tag: "login with WF5-", target: "Charge", text: "WF5-Meier", changes: { user: "Meier" }, popup: false },
            { tag: "login with WF5/", target: "Charge", text: "WF5/Huber", changes: { user: "Huber" }, popup: false },
            { tag: "seal check code", target: "Charge", text: "G%nsld", changes: { sealChecks: 1 }, popup: false },
            { tag: "empty accept keeps the batch", target: "Charge", text: "", changes: {}, popup: false },
        ]
    }

    function test_scanner(data) {
        s.selections.setScannerDataTarget(data.target)
        var shown = createTemporaryObject(spyComponent, test, { target: s.selections, signalName: "scanned" })
        var before = state()
        commands.scanned(data.text)
        compare(changes(before, state()), data.changes)
        compare(shown.count, data.popup ? 1 : 0)
        if (data.popup)
            compare(shown.signalArguments[0][0], data.text)
    }

    function test_remoteLoginIsAnnounced() {
        var named = createTemporaryObject(spyComponent, test, { target: s.session, signalName: "loggedInAs" })
        commands.rs232Parser("WF5/Meier")
        compare(named.count, 1)
        compare(named.signalArguments[0][0], "Meier")
    }

    // Printing switched from the host is kept by the marker and by the
    // device settings alike, the latter with only the printer's switch
    // changed.
    function test_printingSwitchSavesTheDeviceSettings_data() {
        return [
            { tag: "AF320 switches on", text: "AF320", loaded: [true, false, true, false, true], printing: true,
              signals: [["savePrinterExtActiveStateSignal", [true]],
                        ["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "French", "metric",
                                                      "on", "10", "5", "daily", true, false, true, true, true]]],
              reverted: [true, false, true, false, true] },
            { tag: "DF320 switches off", text: "DF320", loaded: [false, true, false, true, false], printing: false,
              signals: [["savePrinterExtActiveStateSignal", [false]],
                        ["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "French", "metric",
                                                      "on", "10", "5", "daily", false, true, false, false, false]]],
              reverted: [false, true, false, true, false] },
            { tag: "AF320 when already on", text: "AF320", loaded: [false, false, false, true, false], printing: true,
              signals: [["savePrinterExtActiveStateSignal", [true]],
                        ["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "French", "metric",
                                                      "on", "10", "5", "daily", false, false, false, true, false]]],
              reverted: [false, false, false, false, false] },
        ]
    }
    function test_printingSwitchSavesTheDeviceSettings(data) {
        s.device.deviceSettingsLoaded(["dd.MM.yyyy", "German", "English", "French", "metric", "on", "10", "5", "daily"],
                                      data.loaded)
        commands.rs232Parser(data.text)
        compare(bus.pairs(), data.signals)
        compare(s.outputs.printerExtIsActive, data.printing)
        // The opposite command changes the switch back and keeps the rest.
        bus.log = []
        commands.rs232Parser(data.text === "AF320" ? "DF320" : "AF320")
        compare(bus.pairs()[1][1].slice(9), data.reverted)
    }

    // --- the seal-check code: never in the middle of something --------

    function sample(closed, temperature, force) {
        s.mainCycle.processData([false, closed, false], [temperature, force])
    }

    // Brings the stores into the situation named.
    function arrange(situation) {
        switch (situation) {
        case "idle":
            break
        case "menu":
            s.navigator.open("menu")
            break
        case "cycle runs":
            sample(true, 180, 420)
            verify(s.mainCycle.engine.running)
            break
        case "cycle error shows":
            // Opened at once: too early, a failed cycle.
            sample(true, 180, 420)
            sample(false, 180, 0)
            verify(s.mainCycle.errorShown)
            break
        case "cycle error confirmed":
            sample(true, 180, 420)
            sample(false, 180, 0)
            s.mainCycle.confirmError()
            verify(!s.mainCycle.errorShown)
            break
        case "calibration":
            s.navigator.open("calibration")
            break
        case "forced entry":
            s.navigator.openForced("serialEntry")
            break
        case "forced entry done":
            s.navigator.openForced("serialEntry")
            s.navigator.back()
            break
        case "test seal runs":
            s.sealCheck.open(30, false)
            s.sealCheck.processData([false, false, false], [180, 0])
            s.sealCheck.processData([false, true, false], [180, 420])
            verify(s.sealCheck.engine.running)
            break
        }
    }

    function test_sealCheckCode_data() {
        // tag; the situation; whether the code opens the seal check
        var situations = [
            { tag: "on the main screen", situation: "idle", accepted: true },
            { tag: "on the menu", situation: "menu", accepted: true },
            { tag: "while a cycle runs", situation: "cycle runs", accepted: false },
            { tag: "while a cycle's error shows", situation: "cycle error shows", accepted: false },
            { tag: "after the error was confirmed", situation: "cycle error confirmed", accepted: true },
            { tag: "on the calibration screen", situation: "calibration", accepted: false },
            { tag: "while a required entry is open", situation: "forced entry", accepted: false },
            { tag: "after the required entry", situation: "forced entry done", accepted: true },
            { tag: "while a test seal runs", situation: "test seal runs", accepted: false },
        ]
        var rows = []
        var channels = ["host", "scanner"]
        for (var c = 0; c < channels.length; ++c) {
            for (var i = 0; i < situations.length; ++i) {
                var row = situations[i]
                rows.push({ tag: channels[c] + ", " + row.tag, channel: channels[c], situation: row.situation,
                            accepted: row.accepted })
            }
        }
        return rows
    }
    function test_sealCheckCode(data) {
        s.setPoint.setTime(45)
        arrange(data.situation)
        var screen = s.navigator.current
        if (data.channel === "host")
            commands.rs232Parser("G%nsld")
        else
            commands.scanned("G%nsld")
        if (data.accepted) {
            compare(sealChecks.count, 1)
            compare(sealChecks.signalArguments[0][0], 45)
            compare(commands.lastRefused, "")
            compare(s.navigator.current, "sealCheck")
            compare(s.navigator.trail, ["main"])
            compare(s.sealCheck.settedTime, 45)
        } else {
            compare(sealChecks.count, 0)
            compare(commands.lastRefused, "G%nsld ")
            compare(s.navigator.current, screen)
            compare(s.sealCheck.settedTime, 30)
        }
        s.mainCycle.engine.abandon()
        s.sealCheck.engine.abandon()
    }
}
