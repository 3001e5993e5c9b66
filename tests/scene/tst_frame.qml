import QtQuick 2.8
import QtTest 1.2
import MyLang 1.0
import "qrc:/stores"
import "qrc:/components"

// The scene's frame: the way back between screens, the screen saver's
// settings, and the language kept with the device settings.
TestCase {
    id: test
    name: "Frame"
    // Touches need the test's items on screen.
    when: windowShown
    visible: true
    width: 480
    height: 272

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push([name, args]) }
        }
    }
    Component { id: navigatorComponent; Navigator {} }
    Component { id: standbyComponent; Standby {} }
    Component { id: languageComponent; Language {} }
    Component { id: deviceComponent; DeviceSettings {} }
    Component { id: digitsComponent; DigitEntry {} }
    Component {
        id: mirroredComponent
        Item {
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            property alias back: back
            property alias thermometer: thermometer
            Row { StatusSymbol { id: back; kind: "back" } StatusSymbol { id: thermometer; kind: "temperature" } }
        }
    }
    Component { id: buttonComponent; TouchButton { width: 48; height: 48; property int count: 0; onClicked: ++count } }

    function test_heldButtonRepeats() {
        var plain = createTemporaryObject(buttonComponent, test)
        mousePress(plain)
        compare(plain.count, 0)          // a plain button acts on release
        mouseRelease(plain)
        compare(plain.count, 1)

        var held = createTemporaryObject(buttonComponent, test, { autoRepeat: true })
        var repeater = null
        for (var i = 0; i < held.data.length; ++i)
            if (held.data[i].interval !== undefined)
                repeater = held.data[i]
        mousePress(held)
        compare(held.count, 1)           // at once on the press
        verify(repeater.running)
        compare(repeater.interval, 500)
        repeater.triggered()
        repeater.triggered()
        compare(held.count, 3)
        compare(repeater.interval, 120)
        mouseRelease(held)
        compare(held.count, 3)           // the release adds none
        verify(!repeater.running)
    }

    function test_digitEntry() {
        var entry = createTemporaryObject(digitsComponent, test, { digits: 6 })
        entry.setValue(150)
        compare(entry.values, [0, 0, 0, 1, 5, 0])
        compare(entry.value, 150)
        entry.step(1)                    // nothing selected: nothing changes
        compare(entry.value, 150)
        entry.selected = 1               // the rightmost digit
        entry.step(-1)                   // 0 steps down to 9, no borrow
        compare(entry.value, 159)
        entry.step(1)
        entry.step(1)                    // 9 steps up to 0, no carry
        compare(entry.value, 151)
        entry.selected = 6
        entry.step(1)
        compare(entry.value, 100151)
        entry.reset()
        compare(entry.value, 0)
        entry.setValue(1234567)          // more digits than fit: the rightmost six
        compare(entry.value, 234567)
    }

    function test_backReturnsWhereAScreenWasOpenedFrom() {
        var nav = createTemporaryObject(navigatorComponent, test)
        compare(nav.current, "main")
        nav.open("menu")
        nav.open("calibration")
        compare(nav.cameFrom(), "menu")
        nav.back()
        compare(nav.current, "menu")
        nav.back()
        compare(nav.current, "main")
        nav.back()                       // nowhere further: the main screen
        compare(nav.current, "main")
        nav.open("serialEntry")
        nav.open("serialEntry")          // opening the shown screen adds no step
        nav.back()
        compare(nav.current, "main")
        nav.open("menu")
        nav.open("calibration")
        nav.home()
        compare(nav.current, "main")
        compare(nav.trail, [])
        // A screen the table does not have stays closed.
        verify(!nav.open("nowhere"))
        compare(nav.current, "main")
    }

    function test_forcedEntriesOfferNoWayAround() {
        var nav = createTemporaryObject(navigatorComponent, test)
        // The first start: the serial number is owed, the date set-up over it.
        nav.openForced("serialEntry")
        nav.openForced("dateTime")
        verify(nav.forced)
        nav.back()
        compare(nav.current, "serialEntry")
        verify(nav.forced)
        nav.home()
        compare(nav.current, "main")
        verify(!nav.forced)
        // Opened again from the menu it is an ordinary screen.
        nav.open("menu")
        nav.open("serialEntry")
        verify(!nav.forced)
    }

    function test_standbySettings_data() {
        // tag; loaded (on, ms); then the choice in minutes; what is saved
        return [
            { tag: "off by default", on: false, ms: 0, minutes: 10, choice: 15, saved: [true, 900000] },
            { tag: "loaded 25 min", on: true, ms: 1500000, minutes: 25, choice: 0, saved: [false, 0] },
            { tag: "on without interval", on: true, ms: 0, minutes: 10, choice: 45, saved: [true, 2700000] },
        ]
    }

    function test_standbySettings(data) {
        var bus = createTemporaryObject(recorderComponent, test)
        var standby = createTemporaryObject(standbyComponent, test, { out: bus })
        standby.configure(data.on, data.ms)
        compare(standby.minutes, data.minutes)
        compare(standby.active, data.on && data.ms > 0)
        standby.choose(data.choice)
        compare(bus.log, [["saveStandbySettingsSignal", data.saved]])
    }

    function test_sleepsAfterItsInterval() {
        var standby = createTemporaryObject(standbyComponent, test)
        standby.configure(true, 300000)
        verify(standby.idleTimer.running)
        compare(standby.idleTimer.interval, 300000)
        standby.idleTimer.triggered()
        verify(standby.sleeping)
        verify(!standby.idleTimer.running)
        standby.wake()
        verify(!standby.sleeping)
        verify(standby.idleTimer.running)
    }

    function test_languageKeptWithTheDeviceSettings() {
        var bus = createTemporaryObject(recorderComponent, test)
        var device = createTemporaryObject(deviceComponent, test, { out: bus })
        var language = createTemporaryObject(languageComponent, test, { device: device })
        // Nothing loaded yet: the choice applies but has nothing to be saved with.
        language.chooseLanguage(MyLang.FRE)
        compare(language.current, MyLang.FRE)
        compare(bus.log, [])
        device.deviceSettingsLoaded(["dd.MM.yyyy", "English", "-", "-", "SI", "Aus", "5", "10", "30"],
                                    [false, true, false, true, false])
        language.deviceSettingsLoaded(device.deviceStrings)
        compare(language.current, MyLang.ENG)
        language.chooseLanguage(MyLang.GER)
        compare(bus.log, [["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "-", "-", "SI", "Aus", "5", "10", "30",
                                                         false, true, false, true, false]]])
        // An unknown name leaves the language as it is.
        language.deviceSettingsLoaded(["dd.MM.yyyy", "Klingon", "-", "-", "", "", "", "", ""])
        compare(language.current, MyLang.GER)
        mytrans.updateLanguage(MyLang.GER)
    }

    function test_languageSetsTheFontAndTheReadingDirection() {
        // Each script its own family; Arabic and Hebrew mirror the layout,
        // and there the arrows of direction turn while other symbols stay.
        var language = createTemporaryObject(languageComponent, test)
        var cases = [[MyLang.GER, "DejaVu Sans", false], [MyLang.RUS, "DejaVu Sans", false],
                     [MyLang.ARA, "Noto Sans Arabic UI", true], [MyLang.HEB, "DejaVu Sans", true],
                     [MyLang.THA, "Noto Sans Thai UI", false], [MyLang.CHI, "Noto Sans CJK SC", false],
                     [MyLang.CAN, "Noto Sans CJK HK", false], [MyLang.JPN, "Noto Sans CJK JP", false],
                     [MyLang.KOR, "Noto Sans CJK KR", false]]
        for (var i = 0; i < cases.length; ++i) {
            language.apply(cases[i][0])
            compare(Style.family, cases[i][1], language.nameOf(cases[i][0]))
            compare(Style.rightToLeft, cases[i][2], language.nameOf(cases[i][0]))
        }
        language.apply(MyLang.GER)
        var mirrored = createTemporaryObject(mirroredComponent, test)
        verify(mirrored.back.mirrored)
        verify(!mirrored.thermometer.mirrored)
    }
}
