import QtQuick 2.8
import "Units.js" as Units

// What a finished cycle (and every other event) leaves behind: the trace
// entry in the log and in the file on the network share, the host record,
// the per-seal record on the stick, the label, and the voice. It holds the
// switches that decide them: stick and documentation, printer and its
// settings, voice.
QtObject {
    id: outputs

    property var out: null
    property var clock: null
    property var session: null
    property var selections: null
    property var counters: null
    property var device: null
    property var setPoint: null

    readonly property alias usbIsPlugged: d.usbIsPlugged
    readonly property alias docuviaIsActive: d.docuviaIsActive
    readonly property alias docuvixFlags: d.docuvixFlags
    readonly property alias extPrinterDetected: d.extPrinterDetected
    readonly property alias printerExtIsActive: d.printerExtIsActive
    // mode, size, signWidth, count, barcodeWidth
    readonly property alias printerSettings: d.printerSettings
    readonly property alias printerFunctions: d.printerFunctions
    // Per place: print its value as a barcode. With the UDI switch they
    // last for this run only: the stored printer settings do not bring them
    // back.
    readonly property alias barcodeSwitches: d.barcodeSwitches
    readonly property alias udiIsActive: d.udiIsActive
    // The picture of the label the printer settings would print now.
    readonly property string previewSource: "image://labelpreview/label/" + hexOf(JSON.stringify(labelArguments()))
    readonly property alias counterForSecondPrint: d.counterForSecondPrint
    readonly property alias voiceIsActive: d.voiceIsActive

    property QtObject _d: QtObject {
        id: d
        property bool usbIsPlugged: false
        property bool docuviaIsActive: false
        // packing list, user, expiry, batch, text, sterilisation kind,
        // steriliser, CE, quantity, scanner data, reference
        property var docuvixFlags: [false, false, false, false, false, false, false, false, false, false, false]
        property bool extPrinterDetected: false
        property bool printerExtIsActive: false
        property var printerSettings: [0, 1, 1, 1, 1]
        property var printerFunctions: ["nothing", "nothing", "nothing", "nothing", "nothing", "nothing", "nothing"]
        property var barcodeSwitches: [false, false, false, false, false, false, false]
        property bool udiIsActive: false
        // The latest good cycle's averages, for labels printed outside a cycle.
        property int lastTemp: 0
        property int lastNewton: 0
        property int counterForSecondPrint: 0
        property bool voiceIsActive: false
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    // --- switches ------------------------------------------------------

    function usbPlugged(plugged) {
        d.usbIsPlugged = plugged
        if (!plugged)
            d.docuviaIsActive = false
    }

    // Documentation needs a stick to write to.
    function setDocumentation(on) {
        d.docuviaIsActive = on && d.usbIsPlugged
    }

    function docuvixSettingsLoaded(dataList) {
        d.docuvixFlags = dataList
    }

    // One item of the per-seal record switched on or off; all eleven saved.
    function setDocuvixFlag(index, on) {
        var flags = d.docuvixFlags.slice(0)
        flags[index] = on
        d.docuvixFlags = flags
        send("saveDocuvixSettingsSignal", flags)
    }

    function printerDetected(found) {
        d.extPrinterDetected = found
    }

    function printerSettingsLoaded(printerSettings, printerValues) {
        d.printerSettings = printerSettings
        d.printerFunctions = printerValues
    }

    // The label settings: mode, size, character width, copies, bar width
    // (index into printerSettings), and the function of each place; each
    // change saves the group.
    function setPrinterSetting(index, value) {
        var p = d.printerSettings.slice(0)
        p[index] = value
        d.printerSettings = p
        savePrinterSettings()
    }

    function setPlaceFunction(place, fn) {
        var f = d.printerFunctions.slice(0)
        f[place] = fn
        d.printerFunctions = f
        savePrinterSettings()
    }

    function setBarcode(place, on) {
        var b = d.barcodeSwitches.slice(0)
        b[place] = on
        d.barcodeSwitches = b
    }

    function setUdi(on) {
        d.udiIsActive = on
        savePrinterSettings()
    }

    function savePrinterSettings() {
        send("saveExternalPrinterSettingsSignal", d.printerSettings.concat([d.udiIsActive]).concat(d.printerFunctions))
    }

    // The stored state (the marker, then the device settings' switch).
    function printerExtLoaded(on) {
        d.printerExtIsActive = on
    }

    // Printing switched on or off: the marker and the device settings both
    // keep the choice, so whichever is loaded last at the next start agrees.
    function setPrinterExt(on) {
        d.printerExtIsActive = on
        send("savePrinterExtActiveStateSignal", [on])
        if (device)
            device.saveSwitch(device.printerExtIndex, on)
    }

    function voiceLoaded(on) {
        d.voiceIsActive = on
    }

    function setVoice(on) {
        d.voiceIsActive = on
        send("saveVoiceActiveStateSignal", [on])
    }

    function voiceFinished() {
        if (d.voiceIsActive)
            send("playVoiceProcessFinishedSignal")
    }

    function voiceStop() {
        if (d.voiceIsActive)
            send("stopVoiceSignal")
    }

    // --- trace log: the model and the file on the network share alike ---

    function addTrace(state, event, temp, force, time) {
        addTraceAt(clock.timeStamp(), state, event, temp, force, time)
    }

    function addTraceAt(stamp, state, event, temp, force, time) {
        var values = ["" + temp, "" + force, "" + time]
        var user = session ? session.loggedInUser : "N.N"
        send("addTraceLogFromQMLSignal", [state, stamp, user, event].concat(values))
        send("saveTracelogToCSVSignal", ["/home/orvo/Network", state, stamp, user, event].concat(values))
    }

    // --- the host record ---------------------------------------------------

    // One line for the host: a cycle's (or a test seal's) values with the
    // current selections.
    function hostRecord(status, stamp, temp, newton, tenths) {
        return [status, stamp, temp, newton, Units.seconds(tenths), session.loggedInUser,
                selections.currentExpiryDate, selections.currentCharge, selections.currentSteriData,
                selections.currentText, counters.absolutCounter, device.serialNumber].join(";")
    }

    function sendHostRecord(record) {
        send("writeCommandSignal", [record])
    }

    // --- the per-seal record on the stick ----------------------------------

    function writeDocumentation(status, stamp, temp, newton, tenths) {
        if (!d.usbIsPlugged || !d.docuviaIsActive)
            return
        var flags = d.docuvixFlags
        function item(i, value) { return flags[i] ? value : "n/a" }
        var s = selections
        send("saveDocuviaToCSVSignal", [
            "/data/media/usb0", device.serialNumber, status, stamp, "Process", temp, newton,
            tenths / 10, counters.absolutCounter, device.serialNumber,
            item(0, s.currentPackingList), item(1, session.loggedInUser), item(2, s.currentExpiryDate),
            item(3, s.currentCharge), item(4, s.currentText), item(5, s.currentSteriKind),
            item(6, s.currentSteriData), item(7, s.currentCe), flags[8] ? s.currentQuantity : 0,
            item(9, "scanner"), item(10, s.currentRef)])
    }

    // --- the label ---------------------------------------------------------

    // The value each label place prints, by its function name.
    function placeValue(fn, temp, newton) {
        var label = clock.dateTimeLabel
        var s = selections
        switch (fn) {
        case "date": return label.replace("-", ".")
        case "haltbarkeit": return s.currentExpiryDate
        case "user": return session.loggedInUser
        case "charge": return s.currentCharge
        case "text": return s.currentText
        case "ce": return s.currentCe
        case "pieceCounter": return "" + counters.actualPieceCounterValue
        case "totalPieceCounter": return "" + counters.absolutCounter
        case "time": return label.substring(0, Math.max(0, label.length - 3))
        case "sterilisationsart": return s.currentSteriKind
        case "steridaten": return s.currentSteriData
        case "menge": return "" + s.currentQuantity
        case "serialNumber": return device.serialNumber
        case "temp": return "" + temp
        case "contactPressure": return "" + newton
        case "referenz": return s.currentRef
        default: return ""   // nothing, verwendung, hinweis, scannerdaten, speed
        }
    }

    // What a place would print now (with the latest good cycle's values).
    function placeValueNow(fn) {
        return placeValue(fn, d.lastTemp, d.lastNewton)
    }

    // After a good cycle: a label every cycle (mode 0) or every second one
    // (mode 1), when a printer is there and printing is on.
    function printLabelIfDue(temp, newton) {
        d.lastTemp = temp
        d.lastNewton = newton
        if (!d.extPrinterDetected || !d.printerExtIsActive)
            return
        d.counterForSecondPrint += 1
        if (d.counterForSecondPrint > 2)
            d.counterForSecondPrint = 1
        var mode = d.printerSettings[0]
        var due = false
        if (mode === 0) {
            due = true
        } else if (mode === 1 && d.counterForSecondPrint === 2) {
            due = true
            d.counterForSecondPrint = 0
        }
        if (!due)
            return
        send("extPrintLabelSignal", labelArguments(temp, newton))
    }

    // The label's arguments: units, size, character width, copies, bar
    // width, UDI, then per place its barcode switch, function and value.
    // Without a cycle's values, those of the latest good cycle.
    function labelArguments(temp, newton) {
        if (temp === undefined) {
            temp = d.lastTemp
            newton = d.lastNewton
        }
        var p = d.printerSettings
        var args = [setPoint ? setPoint.fpsIsActive : false, p[1], p[2], p[3], p[4], d.udiIsActive]
        for (var i = 0; i < 7; ++i) {
            var fn = d.printerFunctions[i] || "nothing"
            args.push(d.barcodeSwitches[i] === true, fn, placeValue(fn, temp, newton))
        }
        return args
    }

    // A label now, with the values the places would print now.
    function testPrint() {
        send("extPrintLabelSignal", labelArguments())
    }

    // The UDI label: the header, then the product label's arguments.
    function printUdiLabel(header) {
        send("extPrintUDILabelSignal", [header].concat(labelArguments()))
    }

    // UTF-8 in hexadecimal: an address part no value can break.
    function hexOf(text) {
        var encoded = encodeURIComponent(text)
        var hex = ""
        for (var i = 0; i < encoded.length; ++i) {
            if (encoded[i] === "%") {
                hex += encoded.substr(i + 1, 2).toLowerCase()
                i += 2
            } else {
                var code = encoded.charCodeAt(i).toString(16)
                hex += code.length < 2 ? "0" + code : code
            }
        }
        return hex
    }

    // The test printout of a confirmed test seal.
    function printSealCheck(temp, newton, tenths) {
        send("extPrintSealcheckSignal", [setPoint.fpsIsActive, "Sealcheck", clock.dateTimeLabel,
                                         "" + temp, "" + newton, Units.seconds(tenths),
                                         session.loggedInUser, device.serialNumber])
    }
}
