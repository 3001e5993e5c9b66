import QtQuick 2.8
import Sealer 1.0
import "TemperatureBands.js" as Bands

// The set point and the machine settings saved with it: the temperature the
// operator chose, its tolerance, the sealing time and the units. The
// controller gets the temperature through the calibration offset of its
// band and is read back after every write.
QtObject {
    id: setPoint

    property var out: null
    property var clock: null
    // Trace entries for the operator's changes.
    property var records: null
    // While a cycle's error shows, the heating stays off: a read-back of 0
    // is then not a lost set point.
    property bool heatingHeldOff: false

    readonly property alias settedTemp: d.settedTemp
    readonly property alias settedTempToleranz: d.settedTempToleranz
    readonly property alias settedTime: d.settedTime
    readonly property alias fpsIsActive: d.fpsIsActive
    readonly property alias nomTempWasReaded: d.nomTempWasReaded
    readonly property alias value1diff: d.value1diff
    readonly property alias value2diff: d.value2diff
    readonly property alias value3diff: d.value3diff
    readonly property alias value4diff: d.value4diff
    readonly property var offsets: [d.value1diff, d.value2diff, d.value3diff, d.value4diff]
    // The raw value last written to the controller (-1: none yet).
    readonly property alias lastWrittenRaw: d.lastWrittenRaw
    // A new set point was written and is not read back yet.
    readonly property alias changePending: d.changePending

    // The operator's choices.
    readonly property int lowestChoice: 130
    readonly property int highestChoice: 200

    property QtObject _d: QtObject {
        id: d
        property int settedTemp: 0
        property int settedTempToleranz: 5
        property int settedTime: 30
        property bool fpsIsActive: false
        property bool nomTempWasReaded: false
        property int value1diff: 0
        property int value2diff: 0
        property int value3diff: 0
        property int value4diff: 0
        property int lastWrittenRaw: -1
        property int lastWrittenTemp: 0
        property bool changePending: false
    }

    // A controller that never answers must not keep the pop-up up.
    property Countdown changeTimeout: Countdown {
        duration: 15000
        clock: setPoint.clock ? setPoint.clock.elapsed : function () { return MonotonicClock.elapsed() }
        onElapsed: d.changePending = false
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function offsetOf(temperature) {
        return Bands.offsetFor(temperature, offsets)
    }

    // A picker opens inside the range it offers, whatever the set point is
    // now (0 after a heating-off, 119 from the host).
    function clampedChoice(temperature) {
        return Math.max(lowestChoice, Math.min(highestChoice, temperature))
    }

    function writeSetPoint(temperature) {
        d.lastWrittenTemp = temperature
        d.lastWrittenRaw = temperature + offsetOf(temperature)
        send("writeNormalTempSignal", [d.lastWrittenRaw])
        send("readNormalTempSignal")
    }

    function saveMachineSettings() {
        send("saveMachineSettingsSignal", [d.settedTime, d.fpsIsActive, d.settedTemp])
    }

    // source: "operator", "host" or "load".
    function setTemperature(temperature, source) {
        writeSetPoint(temperature)
        d.changePending = true
        changeTimeout.begin()
        d.settedTemp = temperature
        saveMachineSettings()
        if (source === "operator" && records)
            records.addTrace("OK", "Temperature Changed", 0, 0, 0)
    }

    function setTime(tenths) {
        d.settedTime = tenths
        saveMachineSettings()
        if (records)
            records.addTrace("OK", "Time changed", 0, 0, 0)
    }

    function setTolerance(degrees) {
        d.settedTempToleranz = degrees
    }

    function setUnits(imperial) {
        d.fpsIsActive = imperial
        saveMachineSettings()
    }

    // Heating off: set point 0, read back.
    function switchHeatingOff() {
        send("writeNormalTempSignal", [0])
        send("readNormalTempSignal")
    }

    // The controller's set point read back.
    function normalTempReceived(normalTemp) {
        if (normalTemp === 0 && !heatingHeldOff && d.settedTemp > 0) {
            // The controller lost its set point: give it back. (Nothing to
            // give back while the set point is 0, or this would never end.)
            writeSetPoint(d.settedTemp)
        } else if (normalTemp === 0) {
            d.settedTemp = 0
        } else if (normalTemp === d.lastWrittenRaw) {
            // What was chosen, even where the offset moved the written value
            // into another band.
            d.settedTemp = d.lastWrittenTemp
        } else {
            d.settedTemp = normalTemp - offsetOf(normalTemp)
        }
        d.nomTempWasReaded = true
        d.changePending = false
        changeTimeout.stop()
    }

    function setOffsets(d1, d2, d3, d4) {
        d.value1diff = d1
        d.value2diff = d2
        d.value3diff = d3
        d.value4diff = d4
    }

    // The stored machine settings.
    function machineSettingsLoaded(loadedsettedTime, loadedfpsIsActive, loadedtemp) {
        d.settedTime = loadedsettedTime
        d.fpsIsActive = loadedfpsIsActive
        setTemperature(loadedtemp, "load")
        send("readSoftwareVersionSignal")
        send("readNormalTempSignal")
        send("setDisplayFramebufferEnableSignal", [true])
    }

    // The operator's set point again, through the (possibly new) offsets,
    // after the calibration held the controller at its reference points.
    function restore() {
        if (d.settedTemp > 0)
            writeSetPoint(d.settedTemp)
    }
}
