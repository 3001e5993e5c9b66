import QtQuick 2.8

// A one-shot timer measured against the clock. A QML Timer runs on the
// animation clock, which runs fast while animations render faster than the
// display's refresh (and stands still while the thread is busy); a time
// limit of the sealing cycle must be real time.
Timer {
    id: countdown

    property int duration: 1000
    property var clock: function () { return Date.now() }
    property real startedAt: 0
    signal elapsed()

    function begin() {
        startedAt = clock()
        interval = duration
        restart()
    }

    onTriggered: {
        var rest = duration - (clock() - startedAt)
        // A clock set backwards, or one far ahead, counts as run out.
        if (rest > 0 && rest <= duration) {
            interval = Math.max(1, rest)
            restart()
        } else {
            elapsed()
        }
    }
}
