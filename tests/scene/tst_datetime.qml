import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// Date and time set-up: the real clock service checks each date (the date
// signal reaches its slot as the window's connection would deliver it); what
// the logic raises is recorded in order.
TestCase {
    id: test
    name: "DateTimeSetup"

    Component {
        id: sceneComponent
        Item {
            id: scene
            readonly property var navigator: stores.navigator
            readonly property var setup: stores.dateTime
            property var log: []
            function send(name, args) {
                log.push([name, args])
                if (name === "dateSignal")
                    myTimeHandling.dateValid(args[0], args[1], args[2])
            }
            Stores {
                id: stores
                out: scene
                now: function () { return new Date(2026, 11, 12, 9, 5, 0) }
            }
            BackendLink { stores: stores }
        }
    }

    property var s

    function init() {
        s = createTemporaryObject(sceneComponent, test)
    }

    function test_opensWithTheClockAndAsksTheTimeService() {
        s.setup.open(false)
        compare(s.navigator.current, "dateTime")
        compare([s.setup.year, s.setup.month, s.setup.day, s.setup.hour, s.setup.minute], [2026, 12, 12, 9, 5])
        compare(s.log, [["getNTPStateSignal", []], ["dateSignal", ["2026", "12", "12"]]])
        compare(s.setup.dateState, "valid")
        compare(s.setup.dayName, "Samstag")
    }

    function test_confirm_data() {
        // tag; opened on the first start or from the menu (or over the
        // forced serial-number entry); the date and time entered; the window
        // signals raised by confirming, in order; the screen shown afterwards
        return [
            { tag: "leap day from the menu", first: false, date: [2024, 2, 29, 13, 5],
              signals: [["dateSignal", ["2024", "02", "29"]],
                        ["timeSignal", ["2024", "02", "29", "13", "05"]]],
              screen: "menu", trail: ["main"] },
            { tag: "no leap day from the menu", first: false, date: [2023, 2, 29, 13, 5],
              signals: [["dateSignal", ["2023", "02", "29"]]],
              screen: "dateTime", trail: ["main", "menu"] },
            { tag: "first start", first: true, date: [2027, 1, 31, 23, 59],
              signals: [["dateSignal", ["2027", "01", "31"]],
                        ["timeSignal", ["2027", "01", "31", "23", "59"]],
                        ["saveVeryFirstTimeStateSignal", [false]]],
              screen: "main", trail: [] },
            { tag: "first start over the serial entry", first: true, over: "serialEntry", date: [2027, 1, 31, 23, 59],
              signals: [["dateSignal", ["2027", "01", "31"]],
                        ["timeSignal", ["2027", "01", "31", "23", "59"]],
                        ["saveVeryFirstTimeStateSignal", [false]]],
              screen: "serialEntry", trail: ["main"] },
            { tag: "first start, 31 April", first: true, date: [2027, 4, 31, 8, 0],
              signals: [["dateSignal", ["2027", "04", "31"]]],
              screen: "dateTime", trail: ["main"] },
        ]
    }

    function test_confirm(data) {
        s.navigator.open(data.over || (data.first ? "main" : "menu"))
        s.setup.open(data.first)
        s.setup.year = data.date[0]
        s.setup.month = data.date[1]
        s.setup.day = data.date[2]
        s.setup.hour = data.date[3]
        s.setup.minute = data.date[4]
        s.log = []
        s.setup.confirm()
        compare(s.log, data.signals)
        compare(s.navigator.current, data.screen)
        compare(s.navigator.trail, data.trail)
        compare(s.setup.dateState, data.signals.length > 1 ? "valid" : "invalid")
    }

    function test_cancelReturnsUnlessFirstStart() {
        s.navigator.open("menu")
        s.setup.open(false)
        s.log = []
        s.setup.cancel()
        compare(s.navigator.current, "menu")
        s.setup.open(true)
        s.setup.cancel()
        compare(s.navigator.current, "dateTime")
        compare(s.log.filter(function (e) { return e[0] !== "getNTPStateSignal" && e[0] !== "dateSignal" }), [])
    }

    function test_stepWrapsAndChecksAtOnce_data() {
        // tag; field; start value; step; value after
        return [
            { tag: "day up past 31", field: "day", from: 31, by: 1, to: 1 },
            { tag: "month up past 12", field: "month", from: 12, by: 1, to: 1 },
            { tag: "month down past 1", field: "month", from: 1, by: -1, to: 12 },
            { tag: "year up past 2099", field: "year", from: 2099, by: 1, to: 2000 },
            { tag: "hour down past 0", field: "hour", from: 0, by: -1, to: 23 },
            { tag: "minute up past 59", field: "minute", from: 59, by: 1, to: 0 },
        ]
    }

    function test_stepWrapsAndChecksAtOnce(data) {
        s.setup.open(false)
        s.setup[data.field] = data.from
        s.log = []
        s.setup.step(data.field, data.by)
        compare(s.setup[data.field], data.to)
        compare(s.log.length, 1)
        compare(s.log[0][0], "dateSignal")
    }

    function test_aDayThatDoesNotExistShowsAtOnce() {
        s.setup.open(false)            // 12 December 2026
        s.setup.month = 2
        s.setup.day = 28
        s.setup.step("day", 1)         // 29 February 2026
        compare(s.setup.dateState, "invalid")
        compare(s.setup.dayName, "")
        s.setup.step("year", -2)       // 29 February 2024
        compare(s.setup.dateState, "valid")
        compare(s.setup.dayName, "Donnerstag")
    }

    function test_zoneAndNetworkTimeChangedOnly() {
        mySaveLoadHandling.sendNTPSettings("ptbtime1.example", 320, 16, 32)
        s.setup.open(false)
        compare(s.setup.zoneName, "Europe/Berlin")
        myTimeHandling.sendCurrentNTPInfo(false, "Europe/Berlin (CET, +0100)")
        s.log = []
        s.setup.confirm()               // nothing but the clock changed
        compare(s.log.map(function (e) { return e[0] }), ["dateSignal", "timeSignal"])

        s.setup.open(false)
        s.setup.chooseZone(210)
        s.setup.ntpActive = true
        s.log = []
        s.setup.confirm()
        compare(s.log, [["dateSignal", ["2026", "12", "12"]],
                        ["timeSignal", ["2026", "12", "12", "09", "05"]],
                        ["setTimeZoneSignal", [210]],
                        ["saveNTPSettingsSignal", ["ptbtime1.example", 210, 16, 32]],
                        ["enableNTPSignal", []]])
        s.setup.open(false)
        s.setup.ntpActive = false
        s.log = []
        s.setup.confirm()
        compare(s.log.map(function (e) { return e[0] }), ["dateSignal", "timeSignal", "disableNTPSignal"])
    }

    function test_storedZoneOutsideTheChooserIsUtc() {
        mySaveLoadHandling.sendNTPSettings("pool", 425, 16, 32)
        compare(s.setup.zoneIndex, 0)
        mySaveLoadHandling.sendNTPSettings("pool", -1, 16, 32)
        compare(s.setup.zoneIndex, 0)
    }

    function test_zoneTable() {
        compare(s.setup.zones.length, 425)
        var telling = { 0: "UTC", 1: "Africa/Abidjan", 53: "America/Adak", 199: "Antarctica/Casey",
                        210: "Arctic/Longyearbyen", 211: "Asia/Aden", 293: "Atlantic/Azores",
                        303: "Australia/Adelaide", 315: "Europe/Amsterdam", 320: "Europe/Berlin",
                        375: "Indian/Antananarivo", 386: "Pacific/Apia", 424: "Pacific/Wallis" }
        for (var i in telling)
            compare(s.setup.zones[i], telling[i], "index " + i)
        compare(s.setup.regions, ["UTC", "Africa", "America", "Antarctica", "Arctic", "Asia", "Atlantic",
                                  "Australia", "Europe", "Indian", "Pacific"])
        compare(s.setup.zonesIn("Arctic"), [{ index: 210, name: "Arctic/Longyearbyen" }])
        compare(s.setup.zonesIn("Europe").length, 60)
    }

    function test_answersToOtherQuestionsAreNotTaken() {
        s.setup.open(false)
        s.navigator.back()
        myTimeHandling.dateValid("2023", "02", "29")     // another screen's check
        compare(s.setup.dateState, "valid")
        compare(s.setup.dayName, "Samstag")
    }
}
