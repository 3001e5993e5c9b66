import QtQuick 2.8

// The screen saver: after `minutes` without a touch the screen sleeps; the
// touch that wakes it is taken by the saver and reaches nothing below.
QtObject {
    id: standby

    property var out: null
    property bool active: false
    property int minutes: 10
    property bool sleeping: false

    property Timer idleTimer: Timer {
        interval: standby.minutes * 60000
        running: standby.active && !standby.sleeping
        onTriggered: standby.sleeping = true
    }

    // Loaded settings: (on, interval in ms). An interval of 0 keeps the
    // offered default of 10 minutes for when it is switched on.
    function configure(activeState, standbyInterval) {
        minutes = standbyInterval > 0 ? Math.round(standbyInterval / 60000) : 10
        active = activeState && standbyInterval > 0
    }

    // The operator's choice: 0 = off, else 5 .. 45 minutes.
    function choose(newMinutes) {
        active = newMinutes > 0
        if (newMinutes > 0)
            minutes = newMinutes
        if (out)
            out.send("saveStandbySettingsSignal", [active, active ? minutes * 60000 : 0])
    }

    // Any touch while awake.
    function activity() {
        if (idleTimer.running)
            idleTimer.restart()
    }

    function wake() {
        sleeping = false
    }
}
