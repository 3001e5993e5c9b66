import QtQuick 2.8

// The calibration screen's logic: four reference points, one per band. A
// point's start writes its nominal temperature to the controller as it is;
// the technician measures the real jaw temperature and enters it; saving sets
// that band's offset to nominal - measured and saves all four offsets.
QtObject {
    id: calibration

    property var out: null
    property var setPoint: null
    readonly property var nominals: [100, 140, 170, 200]
    // What each entry shows: nominal - offset.
    readonly property var entries: setPoint
        ? [nominals[0] - setPoint.value1diff, nominals[1] - setPoint.value2diff,
           nominals[2] - setPoint.value3diff, nominals[3] - setPoint.value4diff]
        : nominals
    readonly property alias activePoint: d.activePoint                  // the point the controller holds
    readonly property alias controllerTemperature: d.controllerTemperature // uncorrected, whole degrees

    property QtObject _d: QtObject {
        id: d
        property int activePoint: -1
        property int controllerTemperature: 0
    }

    function start(point) {
        d.activePoint = point
        out.send("writeNormalTempSignal", [nominals[point]])
    }

    // measured: 0 .. 250 degrees.
    function save(point, measured) {
        if (measured < 0 || measured > 250)
            return false
        var o = [setPoint.value1diff, setPoint.value2diff, setPoint.value3diff, setPoint.value4diff]
        o[point] = nominals[point] - measured
        setPoint.setOffsets(o[0], o[1], o[2], o[3])
        out.send("saveQV520CaliRangeValuesSignal", o)
        return true
    }

    function processData(boolDataList, qrealDataList) {
        var t = qrealDataList[0]
        d.controllerTemperature = t < 0 ? Math.ceil(t) : Math.floor(t)
    }

    // Leaving the screen: the controller gets the operator's set point back,
    // through the (possibly new) offsets.
    function leave() {
        d.activePoint = -1
        setPoint.restore()
    }
}
