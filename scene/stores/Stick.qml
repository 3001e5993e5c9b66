import QtQuick 2.8

// What the USB stick is used for besides records: the service and partner
// access markers, and the export and import of the settings and lists. The
// stick service answers each step; a copy that fails is reported as such.
QtObject {
    id: stick

    property var out: null
    property var outputs: null          // whether a stick is plugged
    property var service: null          // opens the configuration menu
    property var session: null          // the rights a stick brings

    // "", "searching", "service", "partner", "none"
    readonly property alias access: d.access
    // "", "exporting", "exported", "exportFailed", "noStick", "importing",
    // "imported" (the device restarts), "importFailed", "noBackup"
    readonly property alias transfer: d.transfer
    readonly property bool busy: d.transfer === "exporting" || d.transfer === "importing"

    property QtObject _d: QtObject {
        id: d
        property string access: ""
        property string transfer: ""
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function plugged() {
        return outputs === null || outputs.usbIsPlugged
    }

    // The stick service answers at once; no answer means no marker folder.
    function searchAccess() {
        d.access = "searching"
        send("searchForOrvoServiceSignal")
        if (d.access === "searching")
            d.access = "none"
    }

    // The manufacturer's service marker opens the whole configuration menu,
    // a partner's the restricted one.
    // A service stick opens the whole configuration menu, a partner's the
    // restricted one; either brings the rights to open it.
    function accessFound(kind) {
        d.access = kind
        if (session)
            session.grant(true, true)
        if (service)
            service.openConfigMenu(kind !== "service")
    }

    function exportSettings() {
        if (busy)
            return false
        if (!plugged()) {
            d.transfer = "noStick"
            return false
        }
        d.transfer = "exporting"
        send("exportFilesSignal")
        return true
    }

    function importSettings() {
        if (busy)
            return false
        if (!plugged()) {
            d.transfer = "noStick"
            return false
        }
        d.transfer = "importing"
        send("importFilesSignal")
        return true
    }

    function exportFinished() { d.transfer = "exported" }
    // Without a stick the export is refused as well.
    function exportFailed() { d.transfer = plugged() ? "exportFailed" : "noStick" }
    function importFinished() { d.transfer = "imported" }
    function importFailed() { d.transfer = "importFailed" }
    function noBackup() { d.transfer = "noBackup" }

    function clear() { d.transfer = "" }
}
