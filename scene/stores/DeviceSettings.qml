import QtQuick 2.8

// The device and service settings as last loaded, so that a change of one
// value saves the others unchanged: the device settings (date format,
// languages, units, voice, stand-by, … and their switches) and the service
// settings (device type, printer type and value, serial number).
QtObject {
    id: device

    property var out: null
    // What a choice applies besides being saved.
    property var clock: null
    property var setPoint: null
    property var outputs: null

    readonly property alias deviceStrings: d.deviceStrings
    readonly property alias deviceBools: d.deviceBools
    readonly property bool deviceSettingsKnown: d.deviceStrings.length === 9 && d.deviceBools.length === 5
    readonly property alias deviceTyp: d.deviceTyp
    readonly property alias printerTyp: d.printerTyp
    readonly property alias printerValue: d.printerValue
    readonly property alias serialNumber: d.serialNumber
    // The loaded serial number is one of the factory placeholders.
    readonly property bool serialNumberMissing: d.serialNumber === "000000" || d.serialNumber === "123456"
                                                || d.serialNumber === "403030"

    // Indexes of the switches in the device settings.
    readonly property int time12hIndex: 0
    readonly property int inputLockIndex: 1
    readonly property int printerIntIndex: 2
    readonly property int printerExtIndex: 3
    readonly property int packingIndex: 4
    readonly property int dateFormatIndex: 0
    readonly property int firstLanguageIndex: 1
    readonly property int secondLanguageIndex: 2
    readonly property int thirdLanguageIndex: 3
    readonly property int measurmentIndex: 4
    readonly property int voiceIndex: 5
    readonly property int userStandByIndex: 7

    // The date formats offered: the label the operator picks, the pattern
    // every date is written with.
    readonly property var dateFormats: [
        ["TT.MM.JJJJ", "dd.MM.yyyy"], ["MM.TT.JJJJ", "MM.dd.yyyy"], ["JJJJ.MM", "yyyy.MM"],
        ["JJJJ", "yyyy"], ["JAN.TT.JJJJ", "MMM.dd.yyyy"], ["JJJJ.MM.TT", "yyyy.MM.dd"]
    ]
    // User stand-by offered, in minutes (0 = off).
    readonly property var userStandbyChoices: [0, 5, 10, 15, 30, 60]

    // What the text record for the TCP string link carries (date and time,
    // temperature, force, speed, total counter, serial number, then the
    // eleven documentation items), and the string server's state: only
    // kept, nothing here starts a server.
    readonly property alias tcpSwitches: d.tcpSwitches
    readonly property alias serverIsActive: d.serverIsActive
    readonly property alias serverPort: d.serverPort

    property QtObject _d: QtObject {
        id: d
        property var deviceStrings: []
        property var deviceBools: []
        property string deviceTyp: ""
        property string printerTyp: ""
        property int printerValue: 0
        property string serialNumber: "serial"
        property var tcpSwitches: [false, false, false, false, false, false, false, false, false,
                                   false, false, false, false, false, false, false, false]
        property bool serverIsActive: false
        property int serverPort: 5000
    }

    // A device that never saved its settings has nothing to load; once the
    // start-up loads are through, its first choice starts from these, or
    // no choice (the language above all) would ever be kept.
    function startFromDefaultsIfNotLoaded() {
        if (deviceSettingsKnown)
            return
        d.deviceStrings = [clock ? clock.dateFormat : "dd.MM.yyyy", "German", "Off", "Off",
                           setPoint && setPoint.fpsIsActive ? "imperial" : "metric",
                           outputs && outputs.voiceIsActive ? "on" : "off", "0", "0", "Aus"]
        d.deviceBools = [clock ? clock.time12hIsActive : false, false, false,
                         outputs ? outputs.printerExtIsActive : false, false]
    }

    function stringAt(index) {
        return d.deviceStrings.length > index ? d.deviceStrings[index] : ""
    }

    function patternOf(label) {
        for (var i = 0; i < dateFormats.length; ++i)
            if (dateFormats[i][0] === label)
                return dateFormats[i][1]
        return ""
    }

    function labelOf(pattern) {
        for (var i = 0; i < dateFormats.length; ++i)
            if (dateFormats[i][1] === pattern)
                return dateFormats[i][0]
        return ""
    }

    // The date format by its label: applied, kept on its own and with the
    // device settings.
    function chooseDateFormat(label) {
        var pattern = patternOf(label)
        if (pattern === "")
            return
        clock.setDateFormat(pattern)
        out.send("saveDateformatToXMLSignal", [pattern])
        saveString(dateFormatIndex, pattern)
    }

    function setTime12h(on) {
        clock.setTime12h(on)
        saveSwitch(time12hIndex, on)
    }

    function chooseSecondLanguage(name) {
        saveString(secondLanguageIndex, name)
        outputs.addTrace("OK", "Change Secondlanguage", 0, 0, 0)
    }

    function chooseThirdLanguage(name) {
        saveString(thirdLanguageIndex, name)
        outputs.addTrace("OK", "Change Thirdlanguage", 0, 0, 0)
    }

    function setImperial(on) {
        setPoint.setUnits(on)
        saveString(measurmentIndex, on ? "imperial" : "metric")
    }

    function setVoice(on) {
        outputs.setVoice(on)
        saveString(voiceIndex, on ? "on" : "off")
    }

    function chooseUserStandby(minutes) {
        saveString(userStandByIndex, "" + minutes)
        outputs.addTrace("OK", "Change User Standby", 0, 0, 0)
    }

    function setTcpSwitch(index, on) {
        var s = d.tcpSwitches.slice(0)
        s[index] = on
        d.tcpSwitches = s
        out.send("saveTCPStringSettingsSignal", s)
    }

    function setServer(on, port) {
        d.serverIsActive = on
        d.serverPort = port
        out.send("saveServerStateSignal", [on, port])
    }

    function deviceSettingsLoaded(stringDataList, boolDataList) {
        d.deviceStrings = stringDataList
        d.deviceBools = boolDataList
    }

    // Saves the device settings with one text (index into the strings) or
    // one switch (index into the switches) changed. Nothing is saved before
    // the settings were loaded: the rest would be lost.
    function saveString(index, value) {
        if (!deviceSettingsKnown)
            return false
        var s = d.deviceStrings.slice(0)
        s[index] = value
        d.deviceStrings = s
        out.send("saveDeviceSettingsSignal", s.concat(d.deviceBools))
        return true
    }

    function saveSwitch(index, value) {
        if (!deviceSettingsKnown)
            return false
        var b = d.deviceBools.slice(0)
        b[index] = value
        d.deviceBools = b
        out.send("saveDeviceSettingsSignal", d.deviceStrings.concat(b))
        return true
    }

    function serviceSettingsLoaded(deviceTyp, printerTyp, printerValue, serial) {
        d.deviceTyp = deviceTyp
        d.printerTyp = printerTyp
        d.printerValue = printerValue
        d.serialNumber = serial
    }

    // Device and printer type, saved with the other service settings.
    function setTypes(deviceTyp, printerTyp) {
        d.deviceTyp = deviceTyp
        d.printerTyp = printerTyp
        out.send("saveServiceMenuSettingsSignal", [deviceTyp, printerTyp, d.printerValue, d.serialNumber])
    }

    // A new serial number, saved with the other service settings as loaded.
    function setSerialNumber(serial) {
        d.serialNumber = serial
        out.send("saveServiceMenuSettingsSignal", [d.deviceTyp, d.printerTyp, d.printerValue, serial])
    }
}
