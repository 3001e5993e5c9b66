import QtQuick 2.8
import QtTest 1.2
import "qrc:/logic"

// The calibration screen's logic: nominal written uncorrected, the measured
// value becomes the band's offset, all four saved, entries shown as
// nominal - offset, the operator's set point restored on leaving.
TestCase {
    id: test
    name: "Calibration"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push([name, args]) }
        }
    }
    Component { id: cycleComponent; SealCycle {} }
    Component { id: calibrationComponent; Calibration {} }

    property var bus
    property var c
    property var cal

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        c = createTemporaryObject(cycleComponent, test, { out: bus })
        cal = createTemporaryObject(calibrationComponent, test, { cycle: c })
        c.setOffsets(1, -2, 3, -4)
    }

    function test_points_data() {
        // tag; point; the measured temperature; the offsets saved
        return [
            { tag: "100", point: 0, measured: 97, saved: [3, -2, 3, -4] },
            { tag: "140", point: 1, measured: 143, saved: [1, -3, 3, -4] },
            { tag: "170", point: 2, measured: 170, saved: [1, -2, 0, -4] },
            { tag: "200", point: 3, measured: 250, saved: [1, -2, 3, -50] },
            { tag: "0 is a value", point: 0, measured: 0, saved: [100, -2, 3, -4] },
        ]
    }

    function test_points(data) {
        cal.start(data.point)
        compare(bus.log, [["writeNormalTempSignal", [[100, 140, 170, 200][data.point]]]])
        compare(cal.activePoint, data.point)
        bus.log = []
        verify(cal.save(data.point, data.measured))
        compare(bus.log, [["saveQV520CaliRangeValuesSignal", data.saved]])
        compare([c.value1diff, c.value2diff, c.value3diff, c.value4diff], data.saved)
        compare(cal.entries[data.point], data.measured)
    }

    function test_entriesShowNominalMinusOffset() {
        compare(cal.entries, [99, 142, 167, 204])
    }

    function test_outOfRangeIsRefused() {
        verify(!cal.save(1, 251))
        verify(!cal.save(1, -1))
        compare(bus.log, [])
        compare(c.value2diff, -2)
    }

    function test_leavingRestoresTheSetPoint() {
        c.settedTemp = 160
        cal.start(3)
        verify(cal.save(2, 165))     // offset of band 3 becomes 5
        bus.log = []
        cal.leave()
        compare(bus.log, [["writeNormalTempSignal", [165]], ["readNormalTempSignal", []]])
        compare(cal.activePoint, -1)
    }

    function test_processDataUncorrected() {
        cal.processData([false, false, false], [171.9, 0])
        compare(cal.controllerTemperature, 171)
    }
}
