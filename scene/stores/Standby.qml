import QtQuick 2.8

// The screen saver: after `minutes` without a touch the screen sleeps; the
// touch that wakes it is taken by the saver and reaches nothing below.
QtObject {
    id: standby

    property var out: null
    readonly property alias active: d.active
    readonly property alias minutes: d.minutes
    readonly property alias sleeping: d.sleeping

    property QtObject _d: QtObject {
        id: d
        property bool active: false
        property int minutes: 10
        property bool sleeping: false
    }

    property Timer idleTimer: Timer {
        interval: d.minutes * 60000
        running: d.active && !d.sleeping
        onTriggered: standby.sleep()
    }

    // Loaded settings: (on, interval in ms). An interval of 0 keeps the
    // offered default of 10 minutes for when it is switched on.
    function configure(activeState, standbyInterval) {
        d.minutes = standbyInterval > 0 ? Math.round(standbyInterval / 60000) : 10
        d.active = activeState && standbyInterval > 0
    }

    // The operator's choice: 0 = off, else 5 .. 45 minutes.
    function choose(newMinutes) {
        d.active = newMinutes > 0
        if (newMinutes > 0)
            d.minutes = newMinutes
        if (out)
            out.send("saveStandbySettingsSignal", [d.active, d.active ? d.minutes * 60000 : 0])
    }

    // Any touch while awake.
    function activity() {
        if (idleTimer.running)
            idleTimer.restart()
    }

    function sleep() {
        d.sleeping = true
    }

    function wake() {
        d.sleeping = false
    }
}
