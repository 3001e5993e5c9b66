import QtQuick 2.8
import QtTest 1.2
import "qrc:/logic"

// Host lines and scanned codes through the parser, as one table: the text,
// then what the main screen's state and the window signals show.
TestCase {
    id: test
    name: "Commands"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push({ name: name, args: args }) }
            function names() { return log.map(function (e) { return e.name }) }
        }
    }
    Component { id: cycleComponent; SealCycle {} }
    Component { id: commandsComponent; Commands {} }

    property var bus
    property var c
    property var commands
    property int sealChecks: 0

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        c = createTemporaryObject(cycleComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) }
        })
        c.setOffsets(1, 2, 3, 4)
        c.settedTemp = 150
        c.absolutCounter = 77
        c.actualPieceCounterValue = 5
        c.currentCharge = "old batch"
        sealChecks = 0
        c.sealCheckRequested.connect(function (t) { sealChecks++ })
        commands = createTemporaryObject(commandsComponent, test, { cycle: c })
    }

    function state() {
        return {
            temp: c.settedTemp, batch: c.currentCharge, text: c.currentText, steri: c.currentSteriData,
            quantity: c.currentQuantity, user: c.loggedInUser, printing: c.printerExtIsActive,
            counters: [c.absolutCounter, c.actualPieceCounterValue], sealChecks: sealChecks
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
        compare(bus.log.map(function (e) { return [e.name, e.args] }), data.signals)
    }

    function test_scanner_data() {
        // tag; target of scanned data; the scanned text; what changes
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
        c.scannerDataTarget = data.target
        var before = state()
        commands.scanned(data.text)
        compare(changes(before, state()), data.changes)
        compare(c.scanPopupVisible, data.popup)
        if (data.popup) {
            compare(c.scanText, data.text)
            compare(c.scanPopupTimer.interval, 2000)
            c.scanPopupTimer.triggered()
            verify(!c.scanPopupVisible)
        }
    }

    function test_remoteLoginPopup() {
        commands.rs232Parser("WF5/Meier")
        verify(c.userPopupVisible)
        compare(c.userPopupTimer.interval, 3000)
        c.userPopupTimer.triggered()
        verify(!c.userPopupVisible)
    }
}
