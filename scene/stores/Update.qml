import QtQuick 2.8

// The software update from a stick: search (which compares at once), then
// the update; when it is done the display goes off and the device restarts
// two seconds later, so the operator sees that it finished. A failed update
// never restarts.
QtObject {
    id: update

    property var out: null

    // "idle", "searching", "available", "none", "updating", "finished", "failed"
    readonly property alias state: d.state
    readonly property bool busy: d.state === "searching" || d.state === "updating"

    property QtObject _d: QtObject {
        id: d
        property string state: "idle"
    }

    // Between "finished" and the restart.
    property Timer restartTimer: Timer {
        interval: 2000
        onTriggered: {
            update.send("setDisplayFramebufferEnableSignal", [false])
            update.send("systemRebootSignal")
        }
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function search() {
        if (busy || d.state === "finished")
            return false
        d.state = "searching"
        send("startSearchForSoftwareSignal")
        return true
    }

    // Compares the update found by the last search once more.
    function compare() {
        if (busy || d.state === "finished" || d.state === "idle")
            return false
        d.state = "searching"
        send("startCompareSoftwareSignal")
        return true
    }

    // Only after a search found a different program.
    function start() {
        if (d.state !== "available")
            return false
        d.state = "updating"
        send("startUpdateSoftwareSignal")
        return true
    }

    function softwareAvailable(state) {
        if (d.state !== "searching")
            return
        d.state = state ? "available" : "none"
    }

    function finished() {
        if (d.state !== "updating")
            return
        d.state = "finished"
        restartTimer.start()
    }

    function failed() {
        if (d.state !== "updating")
            return
        d.state = "failed"
    }
}
