import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The shelf life and the expiry date computed by the real clock service
// (the recorder hands the date requests to it as the window's connections
// would), its limits, and the pack data reaching the next cycle's records
// and label.
TestCase {
    id: test
    name: "Selections"

    Component {
        id: sceneComponent
        Item {
            id: scene
            property alias stores: stores
            property var today: new Date(2026, 7, 31, 9, 0, 0)
            property var log: []
            function send(name, args) {
                log.push({ name: name, args: args })
                if (name === "addMonthsToExpiryDateSignal")
                    myTimeHandling.addMonthsToExpiryDate(args[0], args[1])
                else if (name === "addDaysToExpiryDateSignal")
                    myTimeHandling.addDaysToExpiryDate(args[0], args[1])
            }
            function names() { return log.map(function (e) { return e.name }) }
            function all(name) { return log.filter(function (e) { return e.name === name }) }
            Stores {
                id: stores
                out: scene
                now: function () { return scene.today }
                elapsed: function () { return 1000000 }
            }
            BackendLink { stores: stores }
        }
    }

    property var scene
    property var s

    function init() {
        scene = createTemporaryObject(sceneComponent, test)
        s = scene.stores
    }

    function test_expiryFromTheClockService_data() {
        // tag; today; the shelf life chosen (number, unit) or loaded (text);
        // the date request sent to the clock service; the expiry date shown
        // (date format dd.MM.yyyy) and the one in the date format yyyy.MM.dd
        return [
            { tag: "31 August plus 6 months", today: new Date(2026, 7, 31), n: 6, unit: "Monate",
              request: ["addMonthsToExpiryDateSignal", ["2026.08.31", 6]], shown: "28.02.2027", iso: "2027.02.28" },
            { tag: "31 January plus 1 month, leap year", today: new Date(2024, 0, 31), n: 1, unit: "Monate",
              request: ["addMonthsToExpiryDateSignal", ["2024.01.31", 1]], shown: "29.02.2024", iso: "2024.02.29" },
            { tag: "31 December plus 1 day", today: new Date(2024, 11, 31), n: 1, unit: "Tage",
              request: ["addDaysToExpiryDateSignal", ["2024.12.31", 1]], shown: "01.01.2025", iso: "2025.01.01" },
            { tag: "365 days", today: new Date(2026, 7, 31), n: 365, unit: "Tage",
              request: ["addDaysToExpiryDateSignal", ["2026.08.31", 365]], shown: "31.08.2027", iso: "2027.08.31" },
            { tag: "60 months", today: new Date(2026, 7, 31), n: 60, unit: "Monate",
              request: ["addMonthsToExpiryDateSignal", ["2026.08.31", 60]], shown: "31.08.2031", iso: "2031.08.31" },
            { tag: "loaded: 6 months on 31 August", today: new Date(2026, 7, 31), loaded: "6 Monate",
              request: ["addMonthsToExpiryDateSignal", ["2026.08.31", 6]], shown: "28.02.2027", iso: "2027.02.28" },
            { tag: "loaded: 14 days", today: new Date(2026, 7, 31), loaded: "14 Tage",
              request: ["addDaysToExpiryDateSignal", ["2026.08.31", 14]], shown: "14.09.2026", iso: "2026.09.14" },
            { tag: "loaded: a fixed date asks nobody", today: new Date(2026, 7, 31), loaded: "2027.05.01 Fix",
              request: null, shown: "01.05.2027", iso: "2027.05.01" },
        ]
    }

    function test_expiryFromTheClockService(data) {
        scene.today = data.today
        if (data.loaded !== undefined) {
            mySaveLoadHandling.sendLoadedExpiryDate(data.loaded)
            compare(scene.all("saveExpiryDateSignal").length, 0)
            compare(s.selections.shelfLife, data.loaded)
        } else {
            verify(s.selections.chooseShelfLife(data.n, data.unit))
            compare(scene.all("saveExpiryDateSignal").map(function (e) { return e.args }),
                    [[data.n + " " + data.unit]])
            compare(s.selections.shelfLife, data.n + " " + data.unit)
        }
        var requests = scene.log.filter(function (e) { return e.name.indexOf("ToExpiryDateSignal") > 0 })
        compare(requests.map(function (e) { return [e.name, e.args] }), data.request ? [data.request] : [])
        compare(s.selections.currentExpiryDate, data.shown)
        s.clock.setDateFormat("yyyy.MM.dd")
        compare(s.selections.currentExpiryDate, data.iso)
    }

    function test_shelfLifeLimits_data() {
        // tag; number and unit offered; whether it is taken (and saved)
        return [
            { tag: "1 day", n: 1, unit: "Tage", taken: true },
            { tag: "365 days", n: 365, unit: "Tage", taken: true },
            { tag: "0 days", n: 0, unit: "Tage", taken: false },
            { tag: "366 days", n: 366, unit: "Tage", taken: false },
            { tag: "1 month", n: 1, unit: "Monate", taken: true },
            { tag: "60 months", n: 60, unit: "Monate", taken: true },
            { tag: "0 months", n: 0, unit: "Monate", taken: false },
            { tag: "61 months", n: 61, unit: "Monate", taken: false },
            { tag: "-3 days", n: -3, unit: "Tage", taken: false },
            { tag: "1.5 months", n: 1.5, unit: "Monate", taken: false },
            { tag: "an unknown unit", n: 3, unit: "Wochen", taken: false },
        ]
    }

    function test_shelfLifeLimits(data) {
        s.selections.chooseShelfLife(1, "Tage")
        scene.log = []
        compare(s.selections.chooseShelfLife(data.n, data.unit), data.taken)
        compare(scene.all("saveExpiryDateSignal").length, data.taken ? 1 : 0)
        compare(s.selections.shelfLife, data.taken ? data.n + " " + data.unit : "1 Tage")
    }

    // --- what is chosen reaches the next cycle ----------------------------

    function seal() {
        var m = s.mainCycle
        m.processData([false, true, false], [180, 420])
        for (var i = 0; i < 30; ++i) {
            m.engine.step()
            if (m.engine.running)
                m.processData([false, true, false], [180, 420])
        }
        m.processData([false, false, false], [180, 0])
    }

    function test_packDataReachesTheNextCycle_data() {
        // tag; the documentation switches (packing list, user, expiry, batch,
        // text, sterilisation kind, steriliser, CE, quantity, scanner data,
        // reference); the eleven data fields of the stick record
        return [
            { tag: "every item documented",
              flags: [true, true, true, true, true, true, true, true, true, true, true],
              items: ["", "N.N", "28.02.2027", "LOT-7", "Sieb 3", "EO", "Autoklav 2", "CE 0123", 12, "scanner", "REF-9"] },
            { tag: "batch, kind and quantity switched off",
              flags: [true, true, true, false, true, false, true, true, false, true, true],
              items: ["", "N.N", "28.02.2027", "n/a", "Sieb 3", "n/a", "Autoklav 2", "CE 0123", 0, "scanner", "REF-9"] },
        ]
    }

    function test_packDataReachesTheNextCycle(data) {
        s.setPoint.machineSettingsLoaded(30, false, 180)
        s.setPoint.normalTempReceived(180)
        s.device.serviceSettingsLoaded("", "", 0, "403117")
        s.counters.countersLoaded(41, 6)
        s.selections.chooseShelfLife(6, "Monate")
        s.selections.choose("charge", "LOT-7")
        s.selections.choose("text", "Sieb 3")
        s.selections.choose("steriData", "Autoklav 2")
        s.selections.choose("steriKind", "EO")
        s.selections.choose("ce", "CE 0123")
        s.selections.choose("ref", "REF-9")
        s.selections.setQuantity(12)
        s.outputs.usbPlugged(true)
        s.outputs.setDocumentation(true)
        s.outputs.docuvixSettingsLoaded(data.flags)
        s.outputs.printerDetected(true)
        s.outputs.printerExtLoaded(true)
        s.outputs.printerSettingsLoaded([0, 1, 1, 1, 1],
                                        ["charge", "text", "steridaten", "sterilisationsart", "ce", "referenz", "menge"])
        scene.log = []
        seal()
        var host = scene.all("writeCommandSignal")
        compare(host.length, 1)
        compare(host[0].args[0].split(";").slice(5),
                ["N.N", "28.02.2027", "LOT-7", "Autoklav 2", "Sieb 3", "41", "403117"])
        compare(scene.all("saveDocuviaToCSVSignal")[0].args.slice(10), data.items)
        compare(scene.all("extPrintLabelSignal")[0].args.slice(6),
                [false, "charge", "LOT-7", false, "text", "Sieb 3", false, "steridaten", "Autoklav 2",
                 false, "sterilisationsart", "EO", false, "ce", "CE 0123", false, "referenz", "REF-9",
                 false, "menge", "12"])
    }

    function test_scannerDataTarget_data() {
        return [
            { tag: "to the batch", target: "Charge", batch: "4711", text: "" },
            { tag: "to the text", target: "Text", batch: "", text: "4711" },
        ]
    }

    function test_scannerDataTarget(data) {
        s.selections.setScannerDataTarget(data.target)
        s.selections.takeScan("4711")
        compare([s.selections.currentCharge, s.selections.currentText], [data.batch, data.text])
    }
}
