import QtQuick 2.8

// Text commands from the host line and the barcode scanner: a command word,
// a separator ("/" when the text holds one, else a blank) and an argument.
// Only the first two pieces count.
QtObject {
    id: commands

    property var setPoint: null
    property var selections: null
    property var session: null
    property var counters: null
    property var outputs: null
    // What the seal-check code must not interrupt.
    property var mainCycle: null
    property var sealCheck: null
    property var navigator: null

    // A command that was recognised but refused, for the log and the tests.
    readonly property alias lastRefused: d.lastRefused

    // The seal-check code was accepted: open the tests with this set time.
    signal sealCheckRequested(int settedTime)

    property QtObject _d: QtObject {
        id: d
        property string lastRefused: ""
    }

    function rs232Parser(text) {
        text = "" + text
        if (/[\r\n]/.test(text)) {
            var lines = text.split("\n")
            for (var i = 0; i < lines.length; ++i)
                parseOne(lines[i].trim())
            return
        }
        parseOne(text)
    }

    function parseOne(text) {
        if (text.length === 0)
            return
        var pieces = text.split(text.indexOf("/") >= 0 ? "/" : " ")
        run(pieces[0], pieces.length > 1 ? pieces[1] : "")
    }

    // A whole number within [low, high], else NaN.
    function wholeNumber(text, low, high) {
        if (!/^[0-9]{1,6}$/.test(text))
            return NaN
        var n = parseInt(text, 10)
        return n >= low && n <= high ? n : NaN
    }

    function refuse(command, argument, why) {
        d.lastRefused = command + " " + argument
        console.log("Command refused: " + command + " " + argument + (why ? " (" + why + ")" : ""))
    }

    // Why the seal-check screen may not open now ("" when it may): it would
    // cut a cycle short, hide an error that holds the heating off, leave the
    // controller at a calibration point, or skip an entry the device needs.
    function sealCheckBlocker() {
        if (mainCycle && mainCycle.engine.running)
            return "a cycle runs"
        if (mainCycle && mainCycle.errorShown)
            return "an error shows"
        if (sealCheck && (sealCheck.engine.running || sealCheck.errorShown))
            return "a test seal is open"
        if (navigator && navigator.current === "calibration")
            return "calibration is open"
        if (navigator && navigator.forcedPending)
            return "an entry is required"
        return ""
    }

    function openSealCheck(command) {
        var why = sealCheckBlocker()
        if (why !== "")
            return refuse(command, "", why)
        sealCheckRequested(setPoint.settedTime)
    }

    function run(command, argument) {
        var n
        switch (command) {
        case "WF1":
            // A set point the controller cannot take would switch the
            // heating off or overheat the jaws: only whole degrees 0..250.
            n = wholeNumber(argument, 0, 250)
            if (isNaN(n))
                return refuse(command, argument)
            setPoint.setTemperature(n, "host")
            break
        case "WF4":
            selections.choose("charge", argument)
            break
        case "WF5":
            if (argument.length === 0)
                return refuse(command, argument)
            session.remoteLogin(argument)
            break
        case "WF10":
            selections.choose("text", argument)
            break
        case "WF11":
            selections.choose("steriData", argument)
            break
        case "WF13":
            n = wholeNumber(argument, 0, 999999)
            if (isNaN(n))
                return refuse(command, argument)
            selections.setQuantity(n)
            break
        case "WF80":
            n = wholeNumber(argument, 0, 999)
            if (isNaN(n))
                return refuse(command, argument)
            selections.expiryInMonths(n)
            break
        case "HQ5691":
            outputs.send("deleteNetworkDataSignal")
            outputs.send("deleteAllTraceLogEntrysSignal")
            counters.resetAll()
            break
        case "AF320":
            outputs.setPrinterExt(true)
            break
        case "DF320":
            outputs.setPrinterExt(false)
            break
        case "G%nsld":
            openSealCheck(command)
            break
        default:
            break   // not a command of this machine
        }
    }

    // The hidden scanner field's accept.
    function scanned(text) {
        text = "" + text
        if (text.length === 0)
            return   // an empty accept must not wipe the current batch
        if (text === "G%nsld")
            openSealCheck(text)
        else if (text.indexOf("WF5") >= 0)
            rs232Parser(text.replace("WF5-", "WF5 "))
        else
            selections.takeScan(text)
    }
}
