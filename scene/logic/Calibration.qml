import QtQuick 2.8

// The calibration screen's logic: four reference points, one per band. A
// point's start writes its nominal temperature to the controller as it is;
// the technician measures the real jaw temperature and enters it; saving sets
// that band's offset to nominal - measured and saves all four offsets.
QtObject {
    id: calibration

    property var cycle: null
    readonly property var nominals: [100, 140, 170, 200]
    // What each entry shows: nominal - offset.
    readonly property var entries: cycle ? [nominals[0] - cycle.value1diff, nominals[1] - cycle.value2diff,
                                            nominals[2] - cycle.value3diff, nominals[3] - cycle.value4diff]
                                         : nominals
    property int activePoint: -1          // the point whose nominal the controller holds
    property int controllerTemperature: 0 // uncorrected, whole degrees

    function start(point) {
        activePoint = point
        cycle.send("writeNormalTempSignal", [nominals[point]])
    }

    // measured: 0 .. 250 degrees.
    function save(point, measured) {
        if (measured < 0 || measured > 250)
            return false
        var d = [cycle.value1diff, cycle.value2diff, cycle.value3diff, cycle.value4diff]
        d[point] = nominals[point] - measured
        cycle.setOffsets(d[0], d[1], d[2], d[3])
        cycle.send("saveQV520CaliRangeValuesSignal", d)
        return true
    }

    function processData(boolDataList, qrealDataList) {
        var t = qrealDataList[0]
        controllerTemperature = t < 0 ? Math.ceil(t) : Math.floor(t)
    }

    // Leaving the screen: the controller gets the operator's set point back,
    // through the (possibly new) offsets.
    function leave() {
        activePoint = -1
        if (cycle.settedTemp > 0)
            cycle.writeSetPoint(cycle.settedTemp)
    }
}
