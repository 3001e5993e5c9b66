import QtQuick 2.8
import "Judgement.js" as Judgement

// The service side of the terminal: the controller's fault memory, firmware
// and calibration table; which entries the configuration menu offers; the
// display's brightness and frame buffer; and the two questions that end in a
// restart (a plain reboot, and the factory-default reset).
QtObject {
    id: service

    property var out: null
    property var navigator: null

    // The controller's stored fault, as it names it ("" until read; the
    // controller also answers "" for a number it has no text for).
    // The controller's readings while the monitoring screen shows, whole
    // degrees and newtons as reported (uncorrected); none yet: not received.
    readonly property alias monitorReceived: d.monitorReceived
    readonly property alias monitorTemperature: d.monitorTemperature
    readonly property alias monitorForce: d.monitorForce
    readonly property alias faultText: d.faultText
    readonly property alias faultState: d.faultState        // "", "reading", "read", "reset"
    readonly property alias firmware: d.firmware
    readonly property alias firmwareAsked: d.firmwareAsked
    // The controller's calibration table: nominal and measured temperature of
    // four points. The controller takes it but never reports it back, so
    // this is what was last written in this run (or the defaults).
    readonly property alias tableNominal: d.tableNominal
    readonly property alias tableMeasured: d.tableMeasured
    readonly property alias tableWritten: d.tableWritten
    readonly property var tableRange: [0, 300]

    // The configuration menu without its first-start, maintenance-rate and
    // printer-adjustment entries (opened from the monitoring screen).
    readonly property alias restrictedConfig: d.restrictedConfig

    readonly property alias brightness: d.brightness
    readonly property var brightnessSteps: [10, 25, 50, 75, 100, 128]
    readonly property alias framebufferEnabled: d.framebufferEnabled
    readonly property alias hdmiSplashExists: d.hdmiSplashExists

    readonly property alias factoryDefaultAsked: d.factoryDefaultAsked
    readonly property alias rebootAsked: d.rebootAsked
    readonly property alias restarting: d.restarting

    property QtObject _d: QtObject {
        id: d
        property bool monitorReceived: false
        property int monitorTemperature: 0
        property int monitorForce: 0
        property string faultText: ""
        property string faultState: ""
        property string firmware: ""
        property bool firmwareAsked: false
        property var tableNominal: [100, 140, 170, 200]
        property var tableMeasured: [100, 140, 170, 200]
        property bool tableWritten: false
        property bool restrictedConfig: false
        property int brightness: 128
        property bool framebufferEnabled: true
        property var hdmiSplashExists: undefined
        property bool factoryDefaultAsked: false
        property bool rebootAsked: false
        property bool restarting: false
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    // --- configuration menu ------------------------------------------------

    // The entries the configuration menu offers, in order: each with the
    // screen it opens (or the action it runs) and whether the restricted
    // menu hides it.
    readonly property var configEntries: [
        { key: "firstStart", hideable: true },
        { key: "maintenance", screen: "operatingData", hideable: true },
        { key: "printerAdjust", screen: "printerSettings", hideable: true },
        { key: "controllerService", screen: "controllerService", hideable: false },
        { key: "network", screen: "network", hideable: false },
        { key: "timeService", screen: "timeService", hideable: false },
        { key: "usbService", screen: "usbService", hideable: false },
        { key: "update", screen: "update", hideable: false },
        { key: "branding", screen: "branding", hideable: false },
        { key: "monitoring", screen: "monitoring", hideable: false }
    ]
    readonly property var visibleConfigEntries: configEntries.filter(function (e) {
        return !(d.restrictedConfig && e.hideable)
    })

    // Opens the configuration menu, whole or restricted.
    function openConfigMenu(restricted) {
        restrictConfig(restricted)
        if (navigator)
            return navigator.open("configMenu")
        return false
    }

    // The configuration menu without (true) or with its first-start,
    // maintenance-rate and printer-adjustment entries.
    function restrictConfig(restricted) {
        d.restrictedConfig = restricted === true
    }

    // The next start runs the first-start sequence (and its reset of the
    // lists and settings).
    function armFirstStart() {
        if (d.restrictedConfig)
            return false
        send("saveVeryFirstTimeStateSignal", [true])
        return true
    }

    // --- controller ---------------------------------------------------------

    function readFault() {
        d.faultState = "reading"
        send("readFailureMemorySignal")
    }

    function resetFault() {
        send("resetFailureMemorySignal")
        d.faultText = ""
        d.faultState = "reset"
        // Read back, so the screen shows what the controller now holds.
        readFault()
    }

    function faultReceived(errorString) {
        // Only the answer to the screen's own question.
        if (d.faultState !== "reading")
            return
        d.faultText = errorString
        d.faultState = "read"
    }

    function readFirmware() {
        d.firmwareAsked = true
        send("readSoftwareVersionSignal")
    }

    function firmwareReceived(number) {
        d.firmware = number
    }

    function tableValueValid(value) {
        return value === Math.floor(value) && value >= tableRange[0] && value <= tableRange[1]
    }

    // One point of the table: which (0 .. 3), nominal or measured.
    function setTableValue(point, measured, value) {
        if (point < 0 || point > 3 || !tableValueValid(value))
            return false
        var a = (measured ? d.tableMeasured : d.tableNominal).slice(0)
        a[point] = value
        if (measured)
            d.tableMeasured = a
        else
            d.tableNominal = a
        d.tableWritten = false
        return true
    }

    function writeTable() {
        send("writeTempCalibrationSignal", d.tableNominal.concat(d.tableMeasured))
        d.tableWritten = true
    }

    // --- display ------------------------------------------------------------

    function setBrightness(value) {
        d.brightness = value
        send("setDisplayBrightnessSignal", [value])
    }

    function setFramebuffer(on) {
        d.framebufferEnabled = on
        send("setDisplayFramebufferEnableSignal", [on])
    }

    function checkHdmiSplash() {
        send("checkIfHDMISplashExistsSignal")
    }

    function hdmiSplashAnswered(state) {
        d.hdmiSplashExists = state
    }

    function showHdmiSplash() {
        send("displayHDMISplashSignal")
    }

    // --- restart and factory default ---------------------------------------

    function askReboot() { d.rebootAsked = true }
    function answerReboot(yes) {
        d.rebootAsked = false
        if (yes)
            reboot()
    }

    function reboot() {
        d.restarting = true
        send("systemRebootSignal")
    }

    // The question of the factory-default reset (also asked when the login
    // for it opens the menu).
    function askFactoryDefault() { d.factoryDefaultAsked = true }

    // Yes: the user list, the selection lists, the trace log, the machine and
    // printer settings and the periodic tests' settings are deleted. The
    // lists the program has loaded stay in memory until it starts again and
    // would be written back at their next change, so the device restarts.
    function answerFactoryDefault(yes) {
        d.factoryDefaultAsked = false
        if (!yes)
            return
        send("removeAllSignal")
        reboot()
    }

    // Process data while the monitoring screen shows.
    function monitorSample(boolDataList, qrealDataList) {
        d.monitorReceived = true
        d.monitorTemperature = Judgement.whole(qrealDataList[0])
        d.monitorForce = Judgement.whole(qrealDataList[1])
    }
}
