import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The piece-counter entry: what accepting the six digits does to the
// counters, what it saves and traces, and that leaving the screen without
// accepting changes nothing.
TestCase {
    id: test
    name: "Counters"
    when: windowShown
    visible: true
    width: 480
    height: 272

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
    property var s
    property var c

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) },
            elapsed: function () { return 1000000 }
        })
        c = s.counters
        c.countersLoaded(41, 7)
        bus.clear()
    }

    function test_accept_data() {
        // tag; counting down (as loaded) and the target loaded; the value
        // entered; the target, count and counter text afterwards; the
        // settings saved (counting down, target, alarm, restart) and the
        // counters saved (absolute, current)
        return [
            { tag: "000150 counting down", down: true, loaded: 20, entered: 150,
              target: 150, count: 0, text: "0/150 pcs.", settings: [true, 150, false, false], counters: [41, 0] },
            { tag: "counting up takes the value as the count", down: false, loaded: 0, entered: 250,
              target: 250, count: 250, text: "250 pcs.", settings: [false, 250, false, false], counters: [41, 250] },
            { tag: "000000 counting down", down: true, loaded: 20, entered: 0,
              target: 0, count: 0, text: "0/0 pcs.", settings: [true, 0, false, false], counters: [41, 0] },
            { tag: "999999 counting up", down: false, loaded: 5, entered: 999999,
              target: 999999, count: 999999, text: "999999 pcs.", settings: [false, 999999, false, false],
              counters: [41, 999999] },
        ]
    }

    function test_accept(data) {
        c.settingsLoaded(data.down, data.loaded)
        bus.clear()
        c.acceptEntry(data.entered)
        compare(c.pieceCounterReachedValue, data.target)
        compare(c.actualPieceCounterValue, data.count)
        compare(c.absolutCounter, 41)
        compare(c.counterText, data.text)
        compare(bus.names(), ["savePieceCounterReachedSettingsSignal", "saveActualCountersSignal",
                              "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal"])
        compare(bus.log[0].args, data.settings)
        compare(bus.log[1].args, data.counters)
        compare(bus.log[2].args, ["OK", "12.12.2026 09:00:00", "N.N", "Change Piece Counter", "0", "0", "0"])
        compare(bus.log[3].args, ["/home/orvo/Network", "OK", "12.12.2026 09:00:00", "N.N", "Change Piece Counter",
                                  "0", "0", "0"])
    }

    function test_acceptSavesTheSwitches_data() {
        // tag; alarm and restart toggled before accepting; the settings saved
        return [
            { tag: "neither", alarm: false, restart: false, settings: [true, 3, false, false] },
            { tag: "alarm", alarm: true, restart: false, settings: [true, 3, true, false] },
            { tag: "restart", alarm: false, restart: true, settings: [true, 3, false, true] },
            { tag: "both", alarm: true, restart: true, settings: [true, 3, true, true] },
        ]
    }

    function test_acceptSavesTheSwitches(data) {
        c.settingsLoaded(true, 20)
        if (data.alarm)
            c.toggleAlarm()
        c.setRestart(data.restart)
        bus.clear()
        c.acceptEntry(3)
        compare(bus.all("savePieceCounterReachedSettingsSignal")[0].args, data.settings)
    }

    function test_acceptClosesTheReachedPopup() {
        c.settingsLoaded(true, 8)
        c.count()
        verify(c.targetReached)
        c.acceptEntry(10)
        verify(!c.targetReached)
        compare(c.counterText, "0/10 pcs.")
    }

    function test_directionToggles_data() {
        // tag; counting down as loaded; the counter text after one toggle
        return [
            { tag: "up to down", down: false, text: "7/20 pcs." },
            { tag: "down to up", down: true, text: "7 pcs." },
        ]
    }

    function test_directionToggles(data) {
        c.settingsLoaded(data.down, 20)
        c.countersLoaded(41, 7)
        bus.clear()
        c.toggleDirection()
        compare(c.pieceCounterCountUpwards, data.down)
        compare(c.counterText, data.text)
        compare(bus.names(), ["addTraceLogFromQMLSignal", "saveTracelogToCSVSignal"])
        compare(bus.log[0].args[3], "Change Piececounter direction")
        compare(bus.log[1].args[4], "Change Piececounter direction")
        // The counters themselves stay.
        compare([c.absolutCounter, c.actualPieceCounterValue, c.pieceCounterReachedValue], [41, 7, 20])
    }

    function test_alarmToggles() {
        verify(!c.pieceCounterAlarmIsActive)
        c.toggleAlarm()
        verify(c.pieceCounterAlarmIsActive)
        c.toggleAlarm()
        verify(!c.pieceCounterAlarmIsActive)
        compare(bus.log, [])
    }

    // --- the screen over the store ------------------------------------

    Component {
        id: screenHost
        Item {
            width: 480; height: 272
            property alias screen: loader.item
            Loader { id: loader; anchors.fill: parent }
        }
    }

    property var host: null
    // The screen goes before the stores it reads.
    function cleanup() {
        if (host) {
            host.children[0].source = ""
            host = null
            wait(0)
        }
    }

    function openScreen() {
        s.navigator.open("pieceCounter")
        host = createTemporaryObject(screenHost, test)
        host.children[0].setSource("qrc:/screens/PieceCounterScreen.qml", { stores: s })
        verify(host.screen !== null)
        return host.screen
    }
    function tapNamed(screen, name) {
        var item = findChild(screen, name)
        verify(item !== null, name)
        verify(item.visible, name)
        mouseClick(item)
    }

    function test_screenEntersTheTargetDigitByDigit() {
        c.settingsLoaded(true, 20)
        var screen = openScreen()
        var digits = findChild(screen, "counterDigits")
        compare(digits.value, 20)          // counting down: the target
        tapNamed(screen, "digitReset")
        tapNamed(screen, "digit3")
        tapNamed(screen, "digitUp")        // 000100
        tapNamed(screen, "digit2")
        for (var i = 0; i < 5; ++i)
            tapNamed(screen, "digitUp")    // 000150
        compare(digits.value, 150)
        // Editing digits changes no counter.
        compare([c.actualPieceCounterValue, c.pieceCounterReachedValue], [7, 20])
        tapNamed(screen, "counterAccept")
        compare(c.counterText, "0/150 pcs.")
        compare(s.navigator.current, "main")
    }

    function test_screenLeftWithoutAcceptingKeepsTheCounters_data() {
        return [
            { tag: "counting down", down: true },
            { tag: "counting up", down: false },
        ]
    }

    function test_screenLeftWithoutAcceptingKeepsTheCounters(data) {
        c.settingsLoaded(data.down, 20)
        bus.clear()
        var screen = openScreen()
        tapNamed(screen, "digit1")
        tapNamed(screen, "digitDown")
        tapNamed(screen, "digit4")
        tapNamed(screen, "digitUp")
        tapNamed(screen, "pieceCounterBack")
        compare(s.navigator.current, "main")
        compare([c.absolutCounter, c.actualPieceCounterValue, c.pieceCounterReachedValue], [41, 7, 20])
        compare(bus.log, [])
    }
}
