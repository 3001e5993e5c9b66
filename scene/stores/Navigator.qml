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

    property QtObject _d: QtObject {
        id: d
        property string current: "main"
        property var trail: []
        property int menuPage: 0
        property var forcedScreens: []
    }

    function mayOpen(name) {
        var row = ScreenTable.find(name)
        if (row === null)
            return false
        // While the user list holds no administrator nobody could log in as
        // one, so the administrators' screens are open (as the input lock
        // is off then).
        return row.access === "anyone"
            || (row.access === "admin" && session !== null && (session.currentUserIsAdmin || !session.adminWasFound))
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

    // Straight to the main screen, forgetting the way.
    function home() {
        release(d.current)
        d.trail = []
        d.current = "main"
    }

    function cameFrom() {
        return d.trail.length > 0 ? d.trail[d.trail.length - 1] : ""
    }

    function setMenuPage(page) {
        d.menuPage = page
    }
}
