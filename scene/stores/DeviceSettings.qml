import QtQuick 2.8

// The device and service settings as last loaded, so that a change of one
// value saves the others unchanged: the device settings (date format,
// languages, units, voice, stand-by, … and their switches) and the service
// settings (device type, printer type and value, serial number).
QtObject {
    id: device

    property var out: null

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
    readonly property int firstLanguageIndex: 1

    property QtObject _d: QtObject {
        id: d
        property var deviceStrings: []
        property var deviceBools: []
        property string deviceTyp: ""
        property string printerTyp: ""
        property int printerValue: 0
        property string serialNumber: "serial"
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
