import QtQuick 2.8

// Text commands from the host line and the barcode scanner: a command word,
// a separator ("/" when the text holds one, else a blank) and an argument.
// Only the first two pieces count.
QtObject {
    id: commands

    property var cycle: null
    // A command that was recognised but refused, for the log and the tests.
    property string lastRefused: ""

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

    function refuse(command, argument) {
        lastRefused = command + " " + argument
        console.log("Command refused: " + command + " " + argument)
    }

    function run(command, argument) {
        var c = cycle
        var n
        switch (command) {
        case "WF1":
            // A set point the controller cannot take would switch the
            // heating off or overheat the jaws: only whole degrees 0..250.
            n = wholeNumber(argument, 0, 250)
            if (isNaN(n))
                return refuse(command, argument)
            c.setTemperature(n, "host")
            break
        case "WF4":
            c.currentCharge = argument
            break
        case "WF5":
            if (argument.length === 0)
                return refuse(command, argument)
            c.remoteLogin(argument)
            break
        case "WF10":
            c.currentText = argument
            break
        case "WF11":
            c.currentSteriData = argument
            break
        case "WF13":
            n = wholeNumber(argument, 0, 999999)
            if (isNaN(n))
                return refuse(command, argument)
            c.currentQuantity = n
            break
        case "WF80":
            n = wholeNumber(argument, 0, 999)
            if (isNaN(n))
                return refuse(command, argument)
            c.send("addMonthsToExpiryDateSignal", [c.now().toLocaleDateString(Qt.locale("de_DE"), "yyyy.MM.dd"), n])
            break
        case "HQ5691":
            c.send("deleteNetworkDataSignal")
            c.send("deleteAllTraceLogEntrysSignal")
            c.resetCounters()
            break
        case "AF320":
            c.printerExtIsActive = true
            c.send("savePrinterExtActiveStateSignal", [true])
            break
        case "DF320":
            c.printerExtIsActive = false
            c.send("savePrinterExtActiveStateSignal", [false])
            break
        case "G%nsld":
            c.sealCheckRequested(c.settedTime)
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
        if (text === "G%nsld") {
            cycle.sealCheckRequested(cycle.settedTime)
        } else if (text.indexOf("WF5") >= 0) {
            rs232Parser(text.replace("WF5-", "WF5 "))
        } else {
            if (cycle.scannerDataTarget === "Text")
                cycle.currentText = text
            else
                cycle.currentCharge = text
            cycle.scanText = text
            cycle.scanPopupVisible = true
            cycle.scanPopupTimer.restart()
        }
    }
}
