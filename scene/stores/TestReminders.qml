import QtQuick 2.8

// The periodic tests' reminders: each test's interval and last execution,
// which of them are due, and whether the reminder waits to be read.
QtObject {
    id: reminders

    property var out: null
    property var clock: null
    // Where the change of an interval is written down.
    property var outputs: null

    // The intervals a test may have, as they are stored.
    readonly property var intervals: ["Aus", "täglich", "wöchentlich", "monatlich", "jährlich"]

    readonly property alias sealCheckInterval: d.sealCheckInterval
    readonly property alias sealCheckLastTime: d.sealCheckLastTime
    readonly property alias peelTestInterval: d.peelTestInterval
    readonly property alias peelTestLastTime: d.peelTestLastTime
    readonly property alias inkTestInterval: d.inkTestInterval
    readonly property alias inkTestLastTime: d.inkTestLastTime
    readonly property alias sealCheckDue: d.sealCheckDue
    readonly property alias peelTestDue: d.peelTestDue
    readonly property alias inkTestDue: d.inkTestDue
    // A due test was found and the reminder is not dismissed yet.
    readonly property alias reminderPending: d.reminderPending

    property QtObject _d: QtObject {
        id: d
        property string sealCheckInterval: "Aus"
        property int sealCheckLastTime: 0
        property string peelTestInterval: "Aus"
        property int peelTestLastTime: 0
        property string inkTestInterval: "Aus"
        property int inkTestLastTime: 0
        property string sealCheckDue: "nein"
        property string peelTestDue: "nein"
        property string inkTestDue: "nein"
        property bool reminderPending: false
    }

    // kind: "seal", "peel" or "ink".
    function loaded(kind, value, time) {
        if (kind === "seal") {
            d.sealCheckInterval = value
            d.sealCheckLastTime = time
        } else if (kind === "peel") {
            d.peelTestInterval = value
            d.peelTestLastTime = time
        } else {
            d.inkTestInterval = value
            d.inkTestLastTime = time
        }
    }

    function isDue(interval, last, monthDays, nowSeconds) {
        var days = { "täglich": 1, "wöchentlich": 7, "monatlich": monthDays, "jährlich": 365 }[interval]
        return days !== undefined && nowSeconds > last + days * 86400
    }

    function check() {
        var nowSeconds = clock.nowSeconds()
        var seal = isDue(d.sealCheckInterval, d.sealCheckLastTime, 30, nowSeconds)
        var peel = isDue(d.peelTestInterval, d.peelTestLastTime, 31, nowSeconds)
        var ink = isDue(d.inkTestInterval, d.inkTestLastTime, 31, nowSeconds)
        d.sealCheckDue = seal ? "ja" : "nein"
        d.peelTestDue = peel ? "ja" : "nein"
        d.inkTestDue = ink ? "ja" : "nein"
        if (seal || peel || ink)
            d.reminderPending = true
    }

    function dismiss() {
        d.reminderPending = false
    }

    // A confirmed test counts for its whole day: today's midnight is saved
    // with the test's own interval.
    function markDone(kind) {
        var midnight = clock.todayMidnight()
        if (kind === "ink") {
            d.inkTestLastTime = midnight
            out.send("saveInkTestSettingsSignal", [d.inkTestInterval, midnight])
        } else if (kind === "peel") {
            d.peelTestLastTime = midnight
            out.send("savePeelTestSettingsSignal", [d.peelTestInterval, midnight])
        } else {
            d.sealCheckLastTime = midnight
            out.send("saveSealCheckTestSettingsSignal", [d.sealCheckInterval, midnight])
        }
    }

    function interval(kind) {
        return kind === "ink" ? d.inkTestInterval : kind === "peel" ? d.peelTestInterval : d.sealCheckInterval
    }

    // A new interval for one test, saved with the test's last execution as
    // it is, so a change never makes a test look done.
    function setInterval(kind, value) {
        if (intervals.indexOf(value) < 0)
            return false
        if (kind === "ink") {
            d.inkTestInterval = value
            out.send("saveInkTestSettingsSignal", [value, d.inkTestLastTime])
        } else if (kind === "peel") {
            d.peelTestInterval = value
            out.send("savePeelTestSettingsSignal", [value, d.peelTestLastTime])
        } else if (kind === "seal") {
            d.sealCheckInterval = value
            out.send("saveSealCheckTestSettingsSignal", [value, d.sealCheckLastTime])
        } else {
            return false
        }
        if (outputs)
            outputs.addTrace("OK", "Intervaltest entered", 0, 0, 0)
        return true
    }
}
