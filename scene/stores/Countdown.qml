import QtQuick 2.8
import Sealer 1.0

// A one-shot wait measured against a monotonic clock. A QML Timer runs on
// the animation clock, which runs fast while animations render faster than
// the display's refresh (and stands still while the thread is busy), and the
// wall clock can be set: a time limit of the sealing cycle must be real time.
Timer {
    id: countdown

    property int duration: 1000
    property var clock: function () { return MonotonicClock.elapsed() }
    property real startedAt: 0
    signal elapsed()

    function begin() {
        startedAt = clock()
        interval = duration
        restart()
    }

    onTriggered: {
        var rest = duration - (clock() - startedAt)
        if (rest > 0) {
            interval = Math.max(1, rest)
            restart()
        } else {
            elapsed()
        }
    }
}
