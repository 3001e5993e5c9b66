import QtQuick 2.8

// The piece counters: the absolute count that only grows, the current count,
// and the target that a count-down stops at.
QtObject {
    id: counters

    property var out: null
    // Where trace events go (the cycle outputs).
    property var records: null

    readonly property alias absolutCounter: d.absolutCounter
    readonly property alias actualPieceCounterValue: d.actualPieceCounterValue
    readonly property alias pieceCounterReachedValue: d.pieceCounterReachedValue
    readonly property alias pieceCounterCountUpwards: d.pieceCounterCountUpwards
    readonly property alias pieceCounterAlarmIsActive: d.pieceCounterAlarmIsActive
    readonly property alias pieceCounterRestartIsActive: d.pieceCounterRestartIsActive
    // A count-down reached its target and waits to be confirmed.
    readonly property alias targetReached: d.targetReached
    readonly property string counterText: d.pieceCounterCountUpwards
        ? d.actualPieceCounterValue + " pcs."
        : d.actualPieceCounterValue + "/" + d.pieceCounterReachedValue + " pcs."

    property QtObject _d: QtObject {
        id: d
        property int absolutCounter: 0
        property int actualPieceCounterValue: 0
        property int pieceCounterReachedValue: 0
        property bool pieceCounterCountUpwards: true
        property bool pieceCounterAlarmIsActive: false
        property bool pieceCounterRestartIsActive: false
        property bool targetReached: false
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function save() {
        send("saveActualCountersSignal", [d.absolutCounter, d.actualPieceCounterValue])
    }

    // Every finished cycle counts, good or failed.
    function count() {
        d.absolutCounter += 1
        d.actualPieceCounterValue += 1
        save()
        if (!d.pieceCounterCountUpwards && d.pieceCounterReachedValue - d.actualPieceCounterValue === 0)
            d.targetReached = true
    }

    function settingsLoaded(countingIsActive, maxCountValue) {
        d.pieceCounterCountUpwards = !countingIsActive
        d.pieceCounterReachedValue = maxCountValue
        send("loadActualCounterFromXMLSignal")
    }

    function countersLoaded(absolut, actual) {
        d.absolutCounter = absolut
        d.actualPieceCounterValue = actual
    }

    // The reached target answered: confirming ends counting down, starting
    // again counts down to the same target once more.
    function confirmReached(restart) {
        d.targetReached = false
        d.actualPieceCounterValue = 0
        if (!restart) {
            d.pieceCounterCountUpwards = true
            send("savePieceCounterReachedSettingsSignal", [false, 0, d.pieceCounterAlarmIsActive,
                                                            d.pieceCounterRestartIsActive])
        }
        save()
    }

    // The entry accepted: the value becomes the target; counting up it is
    // also the count from which counting goes on, counting down the count
    // starts again from 0. The counters are saved too, so that a restart
    // does not bring back the count from before the entry.
    function acceptEntry(value) {
        var v = Math.max(0, Math.floor(value))
        d.targetReached = false
        send("savePieceCounterReachedSettingsSignal", [!d.pieceCounterCountUpwards, v,
                                                        d.pieceCounterAlarmIsActive, d.pieceCounterRestartIsActive])
        d.pieceCounterReachedValue = v
        d.actualPieceCounterValue = d.pieceCounterCountUpwards ? v : 0
        save()
        if (records)
            records.addTrace("OK", "Change Piece Counter", 0, 0, 0)
    }

    function toggleDirection() {
        d.pieceCounterCountUpwards = !d.pieceCounterCountUpwards
        if (records)
            records.addTrace("OK", "Change Piececounter direction", 0, 0, 0)
    }

    function toggleAlarm() {
        d.pieceCounterAlarmIsActive = !d.pieceCounterAlarmIsActive
    }

    function setRestart(on) {
        d.pieceCounterRestartIsActive = on
    }

    // What the entry starts from: the count while counting up, the target
    // while counting down.
    function entryStart() {
        return d.pieceCounterCountUpwards ? d.actualPieceCounterValue : d.pieceCounterReachedValue
    }

    // Both counters to 0 (host), and the target as stored.
    function resetAll() {
        d.absolutCounter = 0
        d.actualPieceCounterValue = 0
        send("saveActualCountersSignal", [0, 0])
        send("loadPieceCounterReachedSettingsSignal")
    }
}
