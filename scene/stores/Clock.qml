import QtQuick 2.8
import Sealer 1.0

// Dates for records and labels, the date-time label of the header, and the
// monotonic clock that every wait and cycle is measured with.
QtObject {
    id: clock

    // Today's date and time (the wall clock); a test sets its own.
    property var now: function () { return new Date() }
    // Milliseconds from a clock that never jumps; a test sets its own.
    property var elapsed: function () { return MonotonicClock.elapsed() }

    readonly property alias dateFormat: d.dateFormat
    readonly property alias time12hIsActive: d.time12hIsActive
    readonly property alias dateTimeLabel: d.dateTimeLabel

    property QtObject _d: QtObject {
        id: d
        property string dateFormat: "dd.MM.yyyy"
        property bool time12hIsActive: false
        property string dateTimeLabel: ""
    }
    property Timer refreshTimer: Timer { interval: 60000; repeat: true; onTriggered: clock.refresh() }

    function start() {
        refresh()
        refreshTimer.start()
    }

    function dateText(date, pattern) {
        return date.toLocaleDateString(Qt.locale("de_DE"), pattern)
    }

    // The time stamp of every record: the date in the date format, a blank,
    // the time with seconds.
    function timeStamp() {
        var t = now()
        return dateText(t, d.dateFormat) + " " + t.toLocaleTimeString(Qt.locale("de_DE"), "hh:mm:ss")
    }

    function refresh() {
        var t = now()
        d.dateTimeLabel = dateText(t, d.dateFormat) + " "
            + t.toLocaleTimeString(Qt.locale("de_DE"), d.time12hIsActive ? "hh:mm ap" : "hh:mm")
    }

    // A stored format that is empty or still holds a label ("JJ") means the
    // default.
    function setDateFormat(pattern) {
        d.dateFormat = (!pattern || pattern.indexOf("JJ") >= 0) ? "dd.MM.yyyy" : pattern
        refresh()
    }

    function setTime12h(on) {
        d.time12hIsActive = on
        refresh()
    }

    // Today as the clock service takes it.
    function today() {
        return dateText(now(), "yyyy.MM.dd")
    }

    // Today at 00:00:00 local time, in seconds since 1970.
    function todayMidnight() {
        var t = now()
        return Math.floor(new Date(t.getFullYear(), t.getMonth(), t.getDate()).getTime() / 1000)
    }

    function nowSeconds() {
        return Math.floor(now().getTime() / 1000)
    }

    // "yyyy.MM.dd" in the date format; anything else as it is.
    function fromServiceDate(text) {
        var p = ("" + text).split(".")
        if (p.length !== 3)
            return "" + text
        return dateText(new Date(parseInt(p[0], 10), parseInt(p[1], 10) - 1, parseInt(p[2], 10)), d.dateFormat)
    }
}
