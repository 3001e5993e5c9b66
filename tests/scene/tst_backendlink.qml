import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The backend's signals, emitted by the published objects (the real facade
// and settings store, stand-ins for the rest), reach the stores, and only
// while the screen that takes them shows.
TestCase {
    id: test
    name: "BackendLink"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push(name) }
        }
    }
    Component { id: storesComponent; Stores {} }
    Component { id: linkComponent; BackendLink {} }

    property var bus
    property var s
    property real ms: 0

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        ms = 1000000
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) },
            elapsed: function () { return test.ms }
        })
        createTemporaryObject(linkComponent, test, { stores: s })
    }

    function test_processDataOnlyOnTheMainScreen() {
        s.navigator.open("menu")
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(!s.mainCycle.engine.received)
        s.navigator.back()
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(s.mainCycle.engine.running)
        compare(s.mainCycle.engine.receivedNewton, 420)
        s.mainCycle.engine.abandon()
    }

    function test_processDataOnlyOnTheSealCheckScreen() {
        s.sealCheck.open(30, false)
        s.navigator.open("menu")
        mySerialHexHandling.sendProcessData([false, false, false], [180.4, 420])
        verify(!s.sealCheck.engine.received)
        s.navigator.open("sealCheck")
        mySerialHexHandling.sendProcessData([false, false, false], [180.4, 0])
        mySerialHexHandling.sendProcessData([false, true, false], [180.4, 420])
        verify(s.sealCheck.engine.running)
        compare(s.sealCheck.engine.receivedNewton, 420)
        verify(!s.mainCycle.engine.received)
        // The set point read back is taken here as on the main screen.
        mySerialHexHandling.sendNormalTemp(173)
        compare(s.setPoint.settedTemp, 173)
        s.sealCheck.stop()
    }

    function test_calibrationSeesTheControllerUncorrected() {
        mySaveLoadHandling.sendQV520CaliRangeValues(1, 2, 3, 4)
        compare([s.setPoint.value1diff, s.setPoint.value2diff, s.setPoint.value3diff, s.setPoint.value4diff],
                [1, 2, 3, 4])
        s.navigator.open("calibration")
        mySerialHexHandling.sendProcessData([false, false, false], [171.8, 0])
        compare(s.calibration.controllerTemperature, 171)
        compare(s.calibration.entries, [99, 138, 167, 196])
        // The set point read back is not taken on the calibration screen.
        s.setPoint.setTemperature(150, "host")
        mySerialHexHandling.sendNormalTemp(100)
        compare(s.setPoint.settedTemp, 150)
        s.navigator.back()
        mySerialHexHandling.sendNormalTemp(173)
        compare(s.setPoint.settedTemp, 170)
    }

    function test_settingsAndDevices() {
        mySaveLoadHandling.sendLoadedMachineSettings(45, true, 160)
        compare(s.setPoint.settedTime, 45)
        verify(s.setPoint.fpsIsActive)
        compare(s.setPoint.settedTemp, 160)
        mySaveLoadHandling.sendLoadedPieceCounterReachedSettings(true, 50, false, false)
        verify(!s.counters.pieceCounterCountUpwards)
        mySaveLoadHandling.sendActualCounters(1200, 7)
        compare(s.counters.counterText, "7/50 pcs.")
        mySaveLoadHandling.sendLoadedDocuvixSettings([true, false, true, false, true, false, true, false, true, false, true])
        compare(s.outputs.docuvixFlags[2], true)
        mySaveLoadHandling.sendLoadedServiceSettings("", "", 0, "403117")
        compare(s.device.serialNumber, "403117")
        mySaveLoadHandling.sendDateFormat("JJJJ.MM.TT")
        compare(s.clock.dateFormat, "dd.MM.yyyy")
        myExternalPrinterHandling.extPrinterAvaible()
        verify(s.outputs.extPrinterDetected)
        myExternalPrinterHandling.extPrinterNotAvaible()
        verify(!s.outputs.extPrinterDetected)
        myUsbHandling.sendUsbIsPlugged()
        verify(s.outputs.usbIsPlugged)
        s.outputs.setDocumentation(true)
        verify(s.outputs.docuviaIsActive)
        myUsbHandling.sendUsbIsNotPlugged()
        verify(!s.outputs.usbIsPlugged && !s.outputs.docuviaIsActive)
        myTimeHandling.sendNewExpDate("2027.06.12")
        compare(s.selections.currentExpiryDate, "12.06.2027")
    }

    // The controller's firmware version is kept whatever screen shows; it
    // is unknown (empty) until the controller tells it.
    // The monitoring screen shows the controller's readings as reported,
    // taken only while it shows.
    function test_monitoringTakesReadingsWhileItShows() {
        mySerialHexHandling.sendProcessData([false, false, false], [171.9, 42.6])
        verify(!s.service.monitorReceived)
        s.navigator.open("monitoring")
        mySerialHexHandling.sendProcessData([false, false, false], [171.9, 42.6])
        verify(s.service.monitorReceived)
        compare([s.service.monitorTemperature, s.service.monitorForce], [171, 42])
        s.navigator.back()
        mySerialHexHandling.sendProcessData([false, false, false], [120, 0])
        compare(s.service.monitorTemperature, 171)
    }

    function test_firmwareVersionIsKept() {
        compare(s.service.firmware, "")
        s.navigator.open("menu")
        mySerialHexHandling.sendSoftwareNummer("1000.2.7")
        compare(s.service.firmware, "1000.2.7")
    }

    function test_hostLinesReachTheParser() {
        myRS232Commands.signalCommandReceived("WF4/LOT 9\r\nWF10/Sieb")
        compare(s.selections.currentCharge, "LOT 9")
        compare(s.selections.currentText, "Sieb")
    }

    // The input lock shows only while the user list holds an administrator:
    // without one, nobody could unlock it, whatever the device settings keep.
    function test_inputLockNeedsAnAdministrator_data() {
        // tag; what the user list tells, in order; the stored lock (device
        // settings, none when not loaded); whether the lock shows
        return [
            { tag: "an administrator is there", users: ["adminIsThere"], stored: null, lock: true },
            { tag: "the administrator has gone", users: ["adminIsThere", "noAdmin"], stored: null, lock: false },
            { tag: "no administrator", users: ["noAdmin"], stored: null, lock: false },
            { tag: "stored lock, no administrator", users: ["noAdmin"], stored: true, lock: false },
            { tag: "stored lock, no answer yet", users: [], stored: true, lock: false },
            { tag: "stored lock with an administrator", users: ["adminIsThere"], stored: true, lock: true },
            { tag: "stored unlocked with an administrator", users: ["adminIsThere"], stored: false, lock: false },
        ]
    }
    function test_inputLockNeedsAnAdministrator(data) {
        compare(s.session.inputLockIsActive, false)
        for (var i = 0; i < data.users.length; ++i)
            myUserModel[data.users[i]]()
        if (data.stored !== null)
            mySaveLoadHandling.sendLoadedDeviceSettings(
                ["dd.MM.yyyy", "German", "English", "French", "metric", "on", "10", "5", "daily"],
                [false, data.stored, false, false, false])
        compare(s.session.inputLockIsActive, data.lock)
    }
}
