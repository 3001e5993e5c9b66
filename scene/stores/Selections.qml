import QtQuick 2.8

// What goes onto records and labels besides the cycle's own values: the
// packing list, batch, text, sterilisation kind and data, CE entry,
// reference, quantity and the expiry date, and where scanned codes go.
QtObject {
    id: selections

    property var out: null
    property var clock: null

    readonly property alias currentPackingList: d.currentPackingList
    readonly property alias currentCharge: d.currentCharge
    readonly property alias currentText: d.currentText
    readonly property alias currentSteriData: d.currentSteriData
    readonly property alias currentSteriKind: d.currentSteriKind
    readonly property alias currentCe: d.currentCe
    readonly property alias currentRef: d.currentRef
    readonly property alias currentQuantity: d.currentQuantity
    readonly property alias scannerDataTarget: d.scannerDataTarget
    // The shelf life as stored: "<n> Tage", "<n> Monate" (or a fixed date).
    readonly property alias shelfLife: d.shelfLife
    // What the expiry screen offers.
    readonly property int mostDays: 365
    readonly property int mostMonths: 60
    // The expiry date in the date format (it follows a new format).
    readonly property string currentExpiryDate: clock ? clock.fromServiceDate(d.expiryDate) : d.expiryDate

    // A code was scanned as batch or text (the screens show it for 2 s).
    signal scanned(string text)

    property QtObject _d: QtObject {
        id: d
        property string currentPackingList: ""
        property string currentCharge: ""
        property string currentText: ""
        property string currentSteriData: ""
        property string currentSteriKind: ""
        property string currentCe: ""
        property string currentRef: ""
        property int currentQuantity: 0
        property string scannerDataTarget: "Charge"
        property string expiryDate: ""        // "yyyy.MM.dd" as the clock service gives it
        property string shelfLife: ""
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    // field: "packingList", "charge", "text", "steriData", "steriKind",
    // "ce", "ref".
    function choose(field, value) {
        switch (field) {
        case "packingList": d.currentPackingList = value; break
        case "charge": d.currentCharge = value; break
        case "text": d.currentText = value; break
        case "steriData": d.currentSteriData = value; break
        case "steriKind": d.currentSteriKind = value; break
        case "ce": d.currentCe = value; break
        case "ref": d.currentRef = value; break
        default: console.warn("No selection " + field)
        }
    }

    function setQuantity(n) {
        d.currentQuantity = n
    }

    // "Charge" or "Text".
    function setScannerDataTarget(target) {
        d.scannerDataTarget = target
    }

    // Scan data: the batch, or the text when scanned data go to the text.
    function takeScan(text) {
        if (d.scannerDataTarget === "Text")
            d.currentText = text
        else
            d.currentCharge = text
        scanned(text)
    }

    // The shelf life "<n> Tage", "<n> Monate" or "<yyyy.MM.dd> Fix...".
    function applyShelfLife(text) {
        d.shelfLife = "" + text
        var parts = ("" + text).split(" ")
        var number = parts[0]
        var unit = parts.length > 1 ? parts[1] : ""
        if (unit.indexOf("Monate") >= 0)
            send("addMonthsToExpiryDateSignal", [clock.today(), parseInt(number, 10)])
        else if (unit.indexOf("Fix") >= 0)
            expiryDateReceived(number)
        else
            send("addDaysToExpiryDateSignal", [clock.today(), parseInt(number, 10)])
    }

    // The operator's shelf life: 1 to 365 days ("Tage") or 1 to 60 months
    // ("Monate"). It is stored, and the expiry date computed from today.
    function chooseShelfLife(n, unit) {
        var most = unit === "Tage" ? mostDays : unit === "Monate" ? mostMonths : 0
        if (n !== Math.floor(n) || n < 1 || n > most)
            return false
        var text = n + " " + unit
        send("saveExpiryDateSignal", [text])
        applyShelfLife(text)
        return true
    }

    // An expiry date some months from today (host command).
    function expiryInMonths(months) {
        send("addMonthsToExpiryDateSignal", [clock.today(), months])
    }

    // "yyyy.MM.dd" from the clock service.
    function expiryDateReceived(expDate) {
        d.expiryDate = "" + expDate
    }
}
