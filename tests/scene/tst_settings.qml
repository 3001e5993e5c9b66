import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The documentation, label printer and device settings through their
// stores: what each choice applies, and the window signals that keep it.
TestCase {
    id: test
    name: "Settings"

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
    property real ms: 0

    readonly property var loadedStrings: ["dd.MM.yyyy", "German", "English", "Off", "metric", "on", "10", "5", "Aus"]
    readonly property var loadedBools: [false, true, false, true, false]

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 14, 30, 5) },
            elapsed: function () { return test.ms }
        })
        s.setPoint.machineSettingsLoaded(30, false, 180)
        s.setPoint.normalTempReceived(180)
        s.device.deviceSettingsLoaded(loadedStrings, loadedBools)
        s.clock.refresh()
        bus.clear()
    }

    // --- the per-seal record's items -------------------------------------

    function test_docuSwitchesAreSavedInOrder_data() {
        // tag; the item switched off (index); all eleven as saved
        return [
            { tag: "packing list", index: 0, saved: [false, true, true, true, true, true, true, true, true, true, true] },
            { tag: "user", index: 1, saved: [true, false, true, true, true, true, true, true, true, true, true] },
            { tag: "quantity", index: 8, saved: [true, true, true, true, true, true, true, true, false, true, true] },
            { tag: "reference", index: 10, saved: [true, true, true, true, true, true, true, true, true, true, false] },
        ]
    }

    function test_docuSwitchesAreSavedInOrder(data) {
        s.outputs.docuvixSettingsLoaded([true, true, true, true, true, true, true, true, true, true, true])
        s.outputs.setDocuvixFlag(data.index, false)
        compare(bus.names(), ["saveDocuvixSettingsSignal"])
        compare(bus.log[0].args, data.saved)
        compare(s.outputs.docuvixFlags, data.saved)
    }

    function test_itemSwitchedOffIsWrittenAsNotAvailable() {
        s.outputs.docuvixSettingsLoaded([true, true, true, true, true, true, true, true, true, true, true])
        s.session.remoteLogin("Meier")
        s.selections.choose("charge", "LOT 7")
        s.selections.setQuantity(12)
        s.outputs.usbPlugged(true)
        s.outputs.setDocumentation(true)
        s.outputs.setDocuvixFlag(1, false)   // user
        s.outputs.setDocuvixFlag(8, false)   // quantity
        bus.clear()
        s.outputs.writeDocumentation("OK", "12.12.2026 14:30:05", 180, 420, 30)
        var args = bus.all("saveDocuviaToCSVSignal")[0].args
        compare(args[11], "n/a")
        compare(args[13], "LOT 7")
        compare(args[18], 0)
    }

    // --- the label printer -----------------------------------------------

    function test_labelSettingsAreSavedAsStored_data() {
        // tag; what is done; the stored group afterwards
        return [
            { tag: "every second sealing", act: function () { s.outputs.setPrinterSetting(0, 1) },
              saved: [1, 1, 1, 1, 1, false, "charge", "nothing", "nothing", "nothing", "nothing", "nothing", "date"] },
            { tag: "large label", act: function () { s.outputs.setPrinterSetting(1, 2) },
              saved: [0, 2, 1, 1, 1, false, "charge", "nothing", "nothing", "nothing", "nothing", "nothing", "date"] },
            { tag: "three copies", act: function () { s.outputs.setPrinterSetting(3, 3) },
              saved: [0, 1, 1, 3, 1, false, "charge", "nothing", "nothing", "nothing", "nothing", "nothing", "date"] },
            { tag: "place 2 the user", act: function () { s.outputs.setPlaceFunction(1, "user") },
              saved: [0, 1, 1, 1, 1, false, "charge", "user", "nothing", "nothing", "nothing", "nothing", "date"] },
            { tag: "UDI on", act: function () { s.outputs.setUdi(true) },
              saved: [0, 1, 1, 1, 1, true, "charge", "nothing", "nothing", "nothing", "nothing", "nothing", "date"] },
        ]
    }

    function test_labelSettingsAreSavedAsStored(data) {
        s.outputs.printerSettingsLoaded([0, 1, 1, 1, 1],
                                        ["charge", "nothing", "nothing", "nothing", "nothing", "nothing", "date"])
        data.act()
        compare(bus.names(), ["saveExternalPrinterSettingsSignal"])
        compare(bus.log[0].args, data.saved)
    }

    function test_barcodeSwitchIsNotStored() {
        s.outputs.setBarcode(2, true)
        compare(bus.log.length, 0)
        compare(s.outputs.barcodeSwitches, [false, false, true, false, false, false, false])
    }

    function test_placesPrintTheirValues_data() {
        // tag; function key; what the place prints now
        return [
            { tag: "nothing", fn: "nothing", value: "" },
            { tag: "date", fn: "date", value: "12.12.2026 14:30" },
            { tag: "time", fn: "time", value: "12.12.2026 14" },
            { tag: "expiry", fn: "haltbarkeit", value: "12.06.2027" },
            { tag: "user", fn: "user", value: "Meier" },
            { tag: "batch", fn: "charge", value: "LOT 7" },
            { tag: "text", fn: "text", value: "Sieb" },
            { tag: "CE", fn: "ce", value: "CE 0123" },
            { tag: "piece counter", fn: "pieceCounter", value: "6" },
            { tag: "total counter", fn: "totalPieceCounter", value: "41" },
            { tag: "sterilisation kind", fn: "sterilisationsart", value: "Dampf" },
            { tag: "steriliser", fn: "steridaten", value: "Autoklav 2" },
            { tag: "quantity", fn: "menge", value: "12" },
            { tag: "serial number", fn: "serialNumber", value: "403117" },
            { tag: "temperature of the last good cycle", fn: "temp", value: "181" },
            { tag: "force of the last good cycle", fn: "contactPressure", value: "420" },
            { tag: "use", fn: "verwendung", value: "" },
            { tag: "note", fn: "hinweis", value: "" },
            { tag: "scanner data", fn: "scannerdaten", value: "" },
            { tag: "reference", fn: "referenz", value: "REF-9" },
        ]
    }

    function test_placesPrintTheirValues(data) {
        s.session.remoteLogin("Meier")
        s.device.serviceSettingsLoaded("", "", 0, "403117")
        s.selections.choose("charge", "LOT 7")
        s.selections.choose("steriData", "Autoklav 2")
        s.selections.choose("steriKind", "Dampf")
        s.selections.choose("text", "Sieb")
        s.selections.choose("ce", "CE 0123")
        s.selections.choose("ref", "REF-9")
        s.selections.setQuantity(12)
        s.selections.expiryDateReceived("2027.06.12")
        s.counters.countersLoaded(41, 6)
        s.outputs.printLabelIfDue(181, 420)     // a good cycle, no printer
        s.outputs.printerSettingsLoaded([0, 2, 2, 3, 2], ["nothing", "nothing", data.fn, "nothing", "nothing",
                                                          "nothing", "nothing"])
        compare(s.outputs.placeValueNow(data.fn), data.value)
        s.outputs.setBarcode(2, true)
        bus.clear()
        s.outputs.testPrint()
        compare(bus.names(), ["extPrintLabelSignal"])
        compare(bus.log[0].args, [false, 2, 2, 3, 2, false,
                                  false, "nothing", "", false, "nothing", "", true, data.fn, data.value,
                                  false, "nothing", "", false, "nothing", "", false, "nothing", "",
                                  false, "nothing", ""])
    }

    function test_labelAfterACycleCarriesBarcodesAndUdi() {
        s.outputs.printerDetected(true)
        s.outputs.printerExtLoaded(true)
        s.outputs.printerSettingsLoaded([0, 1, 1, 1, 1], ["charge", "nothing", "nothing", "nothing", "nothing",
                                                          "nothing", "text"])
        s.selections.choose("charge", "LOT 7")
        s.selections.choose("text", "Sieb")
        s.outputs.setBarcode(0, true)
        s.outputs.setUdi(true)
        bus.clear()
        s.outputs.printLabelIfDue(180, 420)
        compare(bus.all("extPrintLabelSignal")[0].args,
                [false, 1, 1, 1, 1, true, true, "charge", "LOT 7", false, "nothing", "", false, "nothing", "",
                 false, "nothing", "", false, "nothing", "", false, "nothing", "", false, "text", "Sieb"])
    }

    function test_udiLabelPutsTheHeaderFirst() {
        s.outputs.printerSettingsLoaded([0, 1, 1, 1, 1], ["charge", "nothing", "nothing", "nothing", "nothing",
                                                          "nothing", "nothing"])
        s.selections.choose("charge", "LOT42")
        s.outputs.printUdiLabel("A123BJC5D6E71")
        compare(bus.all("extPrintUDILabelSignal")[0].args,
                ["A123BJC5D6E71", false, 1, 1, 1, 1, false, false, "charge", "LOT42", false, "nothing", "",
                 false, "nothing", "", false, "nothing", "", false, "nothing", "", false, "nothing", "",
                 false, "nothing", ""])
    }

    function test_previewAddressCarriesTheLabelInHex() {
        s.outputs.printerSettingsLoaded([0, 1, 1, 1, 1], ["charge", "nothing", "nothing", "nothing", "nothing",
                                                          "nothing", "nothing"])
        s.selections.choose("charge", "Ä/%")
        var prefix = "image://labelpreview/label/"
        compare(s.outputs.previewSource.indexOf(prefix), 0)
        var hex = s.outputs.previewSource.substring(prefix.length)
        verify(/^[0-9a-f]+$/.test(hex))
        // "Ä" is C3 84 in UTF-8, "/" 2F, "%" 25.
        verify(hex.indexOf("22c3842f2522") >= 0)
        var text = decodeURIComponent(hex.replace(/(..)/g, "%$1"))
        compare(JSON.parse(text)[8], "Ä/%")
    }

    // --- the device --------------------------------------------------------

    function test_dateFormatByItsLabel_data() {
        // tag; the label chosen; the pattern applied and saved
        return [
            { tag: "TT.MM.JJJJ", label: "TT.MM.JJJJ", pattern: "dd.MM.yyyy", shown: "12.12.2026 14:30" },
            { tag: "MM.TT.JJJJ", label: "MM.TT.JJJJ", pattern: "MM.dd.yyyy", shown: "12.12.2026 14:30" },
            { tag: "JJJJ.MM", label: "JJJJ.MM", pattern: "yyyy.MM", shown: "2026.12 14:30" },
            { tag: "JJJJ", label: "JJJJ", pattern: "yyyy", shown: "2026 14:30" },
            { tag: "JAN.TT.JJJJ", label: "JAN.TT.JJJJ", pattern: "MMM.dd.yyyy", shown: "Dez..12.2026 14:30" },
            { tag: "JJJJ.MM.TT", label: "JJJJ.MM.TT", pattern: "yyyy.MM.dd", shown: "2026.12.12 14:30" },
        ]
    }

    function test_dateFormatByItsLabel(data) {
        s.device.chooseDateFormat(data.label)
        compare(s.clock.dateFormat, data.pattern)
        compare(s.clock.dateTimeLabel, data.shown)
        compare(bus.names(), ["saveDateformatToXMLSignal", "saveDeviceSettingsSignal"])
        compare(bus.log[0].args, [data.pattern])
        compare(bus.log[1].args, [data.pattern, "German", "English", "Off", "metric", "on", "10", "5", "Aus",
                                  false, true, false, true, false])
        compare(s.device.labelOf(s.clock.dateFormat), data.label)
    }

    function test_deviceChoicesSaveTheRestUnchanged_data() {
        // tag; what is done; the window signals in order, the device
        // settings' last
        return [
            { tag: "12-hour clock", act: function () { s.device.setTime12h(true) },
              signals: [["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "Off", "metric", "on", "10",
                                                      "5", "Aus", true, true, false, true, false]]] },
            { tag: "second language", act: function () { s.device.chooseSecondLanguage("French") },
              signals: [["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "French", "Off", "metric", "on", "10",
                                                      "5", "Aus", false, true, false, true, false]],
                        ["addTraceLogFromQMLSignal", ["OK", "12.12.2026 14:30:05", "N.N", "Change Secondlanguage",
                                                      "0", "0", "0"]],
                        ["saveTracelogToCSVSignal", ["/home/orvo/Network", "OK", "12.12.2026 14:30:05", "N.N",
                                                     "Change Secondlanguage", "0", "0", "0"]]] },
            { tag: "third language", act: function () { s.device.chooseThirdLanguage("Spanish") },
              signals: [["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "Spanish", "metric", "on",
                                                      "10", "5", "Aus", false, true, false, true, false]],
                        ["addTraceLogFromQMLSignal", ["OK", "12.12.2026 14:30:05", "N.N", "Change Thirdlanguage",
                                                      "0", "0", "0"]],
                        ["saveTracelogToCSVSignal", ["/home/orvo/Network", "OK", "12.12.2026 14:30:05", "N.N",
                                                     "Change Thirdlanguage", "0", "0", "0"]]] },
            { tag: "imperial units", act: function () { s.device.setImperial(true) },
              signals: [["saveMachineSettingsSignal", [30, true, 180]],
                        ["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "Off", "imperial", "on",
                                                      "10", "5", "Aus", false, true, false, true, false]]] },
            { tag: "voice off", act: function () { s.device.setVoice(false) },
              signals: [["saveVoiceActiveStateSignal", [false]],
                        ["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "Off", "metric", "off",
                                                      "10", "5", "Aus", false, true, false, true, false]]] },
            { tag: "user stand-by", act: function () { s.device.chooseUserStandby(15) },
              signals: [["saveDeviceSettingsSignal", ["dd.MM.yyyy", "German", "English", "Off", "metric", "on", "10",
                                                      "15", "Aus", false, true, false, true, false]],
                        ["addTraceLogFromQMLSignal", ["OK", "12.12.2026 14:30:05", "N.N", "Change User Standby",
                                                      "0", "0", "0"]],
                        ["saveTracelogToCSVSignal", ["/home/orvo/Network", "OK", "12.12.2026 14:30:05", "N.N",
                                                     "Change User Standby", "0", "0", "0"]]] },
            { tag: "server on", act: function () { s.device.setServer(true, 5000) },
              signals: [["saveServerStateSignal", [true, 5000]]] },
        ]
    }

    function test_deviceChoicesSaveTheRestUnchanged(data) {
        data.act()
        compare(bus.log.map(function (e) { return [e.name, e.args] }), data.signals)
    }

    function test_tcpSwitchesAreSavedInOrder() {
        s.device.setTcpSwitch(0, true)
        s.device.setTcpSwitch(16, true)
        compare(bus.names(), ["saveTCPStringSettingsSignal", "saveTCPStringSettingsSignal"])
        compare(bus.log[1].args, [true, false, false, false, false, false, false, false, false, false, false,
                                  false, false, false, false, false, true])
    }

    function test_deviceWithoutStoredSettingsStillKeepsTheLanguage() {
        var fresh = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 14, 30, 5) },
            elapsed: function () { return test.ms }
        })
        fresh.startUp()
        bus.clear()
        fresh.language.chooseLanguage(fresh.language.languageOf("English"))
        compare(bus.all("saveDeviceSettingsSignal")[0].args,
                ["dd.MM.yyyy", "English", "Off", "Off", "metric", "off", "0", "0", "Aus",
                 false, false, false, false, false])
    }

    // --- who opens them ------------------------------------------------------

    function test_administratorScreens_data() {
        // tag; the user list holds an administrator; one is logged in; opens
        return [
            { tag: "no administrator in the list", adminInList: false, admin: false, opens: true },
            { tag: "administrator in the list, nobody logged in", adminInList: true, admin: false, opens: false },
            { tag: "administrator logged in", adminInList: true, admin: true, opens: true },
        ]
    }

    function test_administratorScreens(data) {
        s.session.adminFound(data.adminInList)
        if (data.admin)
            s.session.logIn("Chefin", true, false)
        var screens = ["docuSettings", "printerSettings", "deviceSettings"]
        for (var i = 0; i < screens.length; ++i) {
            s.navigator.home()
            compare(s.navigator.open(screens[i]), data.opens, screens[i])
            compare(s.navigator.current, data.opens ? screens[i] : "main")
        }
    }
}
