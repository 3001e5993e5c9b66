import QtQuick 2.8
import "../screens/ScreenTable.js" as ScreenTable

// Which screen shows, and where each was opened from: open() remembers the
// screen it came from, back() returns there. Screens come from the table;
// a screen opened as a required entry (forced) offers no way around it.
QtObject {
    id: nav

    // Who is logged in, for the screens only administrators may open.
    property var session: null

    readonly property var screens: ScreenTable.rows
    readonly property alias current: d.current
    readonly property alias trail: d.trail              // the screens to return to, latest last
    readonly property alias menuPage: d.menuPage
    // The current screen is a required entry.
    readonly property bool forced: d.forcedScreens.indexOf(d.current) >= 0
    // A required entry is still open, here or under the current screen.
    readonly property bool forcedPending: d.forcedScreens.length > 0

    property QtObject _d: QtObject {
        id: d
        property string current: "main"
        property var trail: []
        property int menuPage: 0
        property var forcedScreens: []
    }

    // "anyone"; "admin": an administrator at the terminal; "service": the
    // built-in service user or the master code.
    function mayOpen(name) {
        var row = ScreenTable.find(name)
        if (row === null)
            return false
        // "unlocked": the settings, which the input lock keeps from ordinary
        // users once an administrator exists (without one the lock is off).
        return row.access === "anyone"
            || (row.access === "admin" && session !== null && session.adminAccess)
            || (row.access === "service" && session !== null && session.serviceAccess)
            || (row.access === "unlocked" && (session === null || !session.inputLockIsActive || session.adminAccess))
    }

    function open(name) {
        if (name === d.current)
            return true
        if (!mayOpen(name)) {
            console.log("Screen refused: " + name)
            return false
        }
        d.trail = d.trail.concat([d.current])
        d.current = name
        return true
    }

    // Opens a screen whose rights the caller (the login) has checked itself.
    function openGranted(name) {
        if (name === d.current)
            return true
        if (ScreenTable.find(name) === null) {
            console.log("Screen refused: " + name)
            return false
        }
        d.trail = d.trail.concat([d.current])
        d.current = name
        return true
    }

    // Opens a screen that must be completed before the device is used.
    function openForced(name) {
        if (d.forcedScreens.indexOf(name) < 0)
            d.forcedScreens = d.forcedScreens.concat([name])
        return open(name)
    }

    function release(name) {
        d.forcedScreens = d.forcedScreens.filter(function (n) { return n !== name })
    }

    // Back to where the current screen was opened from (the main screen
    // when it was opened from nowhere).
    function back() {
        release(d.current)
        if (d.trail.length === 0) {
            d.current = "main"
            return
        }
        var t = d.trail.slice(0)
        d.current = t.pop()
        d.trail = t
    }

    // Straight to the main screen, forgetting the way; a required entry
    // still open is shown instead.
    function home() {
        release(d.current)
        d.trail = []
        d.current = d.forcedScreens.length > 0 ? d.forcedScreens[d.forcedScreens.length - 1] : "main"
    }

    function cameFrom() {
        return d.trail.length > 0 ? d.trail[d.trail.length - 1] : ""
    }

    function setMenuPage(page) {
        d.menuPage = page
    }
}
