import QtQuick 2.8
import QtTest 1.2
import "qrc:/logic"

// The backend's signals, emitted by the published objects (the real facade
// and settings store, stand-ins for the rest), reach the screens' logic,
// and only while the screen that takes them shows.
TestCase {
    id: test
    name: "BackendLink"

    Component {
        id: sceneComponent
        Item {
            id: scene
            property alias cycle: cycle
            property alias navigator: navigator
            property alias calibration: calibration
            property alias sealCheck: sealCheck
            property var log: []
            function send(name, args) { log.push(name) }
            Navigator { id: navigator }
            SealCycle {
                id: cycle
                out: scene
                mainScreenVisible: navigator.current === "main"
                now: function () { return new Date(2026, 11, 12, 9, 0, 0) }
            }
            Commands { id: commands; cycle: cycle }
            Calibration { id: calibration; cycle: cycle }
            SealCheck { id: sealCheck; cycle: cycle }
            BackendLink {
                cycle: cycle
                sealCheck: sealCheck
                commands: commands
                calibration: calibration
                navigator: navigator
            }
        }
    }

    property var s

    function init() {
        s = createTemporaryObject(sceneComponent, test)
    }

    function test_processDataOnlyOnTheMainScreen() {
        s.navigator.open("menu")
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(!s.cycle.received)
        s.navigator.back()
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(s.cycle.cycleRunning)
        compare(s.cycle.receivedNewton, 420)
        s.cycle.tickTimer.stop()
    }

    function test_processDataOnlyOnTheSealCheckScreen() {
        s.sealCheck.open(30, false)
        s.navigator.open("menu")
        mySerialHexHandling.sendProcessData([false, false, false], [180.4, 420])
        verify(!s.sealCheck.received)
        s.navigator.open("sealCheck")
        mySerialHexHandling.sendProcessData([false, false, false], [180.4, 0])
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(s.sealCheck.cycleRunning)
        compare(s.sealCheck.receivedNewton, 420)
        verify(!s.cycle.received)
        // The set point read back is taken here as on the main screen.
        mySerialHexHandling.sendNormalTemp(173)
        compare(s.cycle.settedTemp, 173)
        s.sealCheck.stop()
    }

    function test_calibrationSeesTheControllerUncorrected() {
        mySaveLoadHandling.sendQV520CaliRangeValues(1, 2, 3, 4)
        compare([s.cycle.value1diff, s.cycle.value2diff, s.cycle.value3diff, s.cycle.value4diff], [1, 2, 3, 4])
        s.navigator.open("calibration")
        mySerialHexHandling.sendProcessData([false, false, false], [171.8, 0])
        compare(s.calibration.controllerTemperature, 171)
        compare(s.calibration.entries, [99, 138, 167, 196])
        // The set point read back is not taken on the calibration screen.
        s.cycle.settedTemp = 150
        mySerialHexHandling.sendNormalTemp(100)
        compare(s.cycle.settedTemp, 150)
        s.navigator.back()
        mySerialHexHandling.sendNormalTemp(173)
        compare(s.cycle.settedTemp, 170)
    }

    function test_settingsAndDevices() {
        mySaveLoadHandling.sendLoadedMachineSettings(45, true, 160)
        compare(s.cycle.settedTime, 45)
        verify(s.cycle.fpsIsActive)
        compare(s.cycle.settedTemp, 160)
        mySaveLoadHandling.sendLoadedPieceCounterReachedSettings(true, 50, false, false)
        verify(!s.cycle.pieceCounterCountUpwards)
        mySaveLoadHandling.sendActualCounters(1200, 7)
        compare(s.cycle.counterText, "7/50 pcs.")
        mySaveLoadHandling.sendLoadedDocuvixSettings([true, false, true, false, true, false, true, false, true, false, true])
        compare(s.cycle.docuvixFlags[2], true)
        mySaveLoadHandling.sendLoadedServiceSettings("", "", 0, "403117")
        compare(s.cycle.serialNumber, "403117")
        mySaveLoadHandling.sendDateFormat("JJJJ.MM.TT")
        compare(s.cycle.dateFormat, "dd.MM.yyyy")
        myExternalPrinterHandling.extPrinterAvaible()
        verify(s.cycle.extPrinterDetected)
        myExternalPrinterHandling.extPrinterNotAvaible()
        verify(!s.cycle.extPrinterDetected)
        myUsbHandling.sendUsbIsPlugged()
        verify(s.cycle.usbIsPlugged)
        s.cycle.setDocumentation(true)
        myUsbHandling.sendUsbIsNotPlugged()
        verify(!s.cycle.usbIsPlugged && !s.cycle.docuviaIsActive)
        myTimeHandling.sendNewExpDate("2027.06.12")
        compare(s.cycle.currentExpiryDate, "12.06.2027")
    }

    function test_hostLinesReachTheParser() {
        myRS232Commands.signalCommandReceived("WF4/LOT 9\r\nWF10/Sieb")
        compare(s.cycle.currentCharge, "LOT 9")
        compare(s.cycle.currentText, "Sieb")
    }
}
