import QtQuick 2.8

// Which screen shows, and where each was opened from. open() remembers the
// screen it came from; back() returns there. Screens bind their visibility
// to `current === "<name>"`.
QtObject {
    id: nav

    property string current: "main"
    property var trail: []          // the screens to return to, latest last
    property int menuPage: 0

    function open(name) {
        if (name === current)
            return
        trail = trail.concat([current])
        current = name
    }

    // Back to where the current screen was opened from (the main screen
    // when it was opened from nowhere).
    function back() {
        if (trail.length === 0) {
            current = "main"
            return
        }
        var t = trail.slice(0)
        current = t.pop()
        trail = t
    }

    // Straight to the main screen, forgetting the way.
    function home() {
        trail = []
        current = "main"
    }

    function cameFrom() {
        return trail.length > 0 ? trail[trail.length - 1] : ""
    }
}
