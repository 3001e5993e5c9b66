import QtQuick 2.8

// The one place where the screens' logic hears the backend: each published
// object's signals are handed to the logic objects. An object that this
// build does not publish is simply not listened to.
Item {
    id: link
    visible: false

    property var cycle: null
    property var sealCheck: null
    property var calibration: null
    property var commands: null
    property var navigator: null
    property var standby: null
    property var language: null
    property var dateTime: null

    readonly property string screen: navigator ? navigator.current : "main"

    Connections {
        target: typeof mySerialHexHandling !== "undefined" ? mySerialHexHandling : null
        ignoreUnknownSignals: true
        function onSendProcessData(boolDataList, qrealDataList) {
            if (link.screen === "calibration")
                link.calibration.processData(boolDataList, qrealDataList)
            if (link.screen === "sealCheck" && link.sealCheck)
                link.sealCheck.processData(boolDataList, qrealDataList)
            link.cycle.processData(boolDataList, qrealDataList)
        }
        function onSendNormalTemp(normalTemp) {
            if (link.screen === "main" || link.screen === "sealCheck")
                link.cycle.normalTempReceived(normalTemp)
        }
    }

    Connections {
        target: typeof mySaveLoadHandling !== "undefined" ? mySaveLoadHandling : null
        ignoreUnknownSignals: true
        function onSendQV520CaliRangeValues(diff1, diff2, diff3, diff4) {
            link.cycle.setOffsets(diff1, diff2, diff3, diff4)
        }
        function onSendLoadedMachineSettings(loadedsettedTime, loadedfpsIsActive, loadedtemp) {
            link.cycle.machineSettingsLoaded(loadedsettedTime, loadedfpsIsActive, loadedtemp)
        }
        function onSendDateFormat(pDateFormat) {
            link.cycle.setDateFormat(pDateFormat)
        }
        function onSendVoiceActiveState(state) {
            link.cycle.voiceIsActive = state
        }
        function onSendLoadedServiceSettings(deviceTyp, printerTyp, printerValue, serial) {
            link.cycle.serviceSettingsLoaded(serial)
        }
        function onSendExternalPrinterSettings(printerSettings, printerValues, udiIsActive) {
            link.cycle.printerSettings = printerSettings
            link.cycle.printerFunctions = printerValues
        }
        function onSendPrinterExtIsActive(state) {
            link.cycle.printerExtIsActive = state
        }
        function onSendLoadedExpiryDate(loadExpdate) {
            link.cycle.applyShelfLife(loadExpdate)
        }
        function onSendLoadedStandbySettings(activeState, standbyInterval) {
            if (link.standby)
                link.standby.configure(activeState, standbyInterval)
        }
        function onSendLoadedDeviceSettings(stringDataList, boolDataList) {
            link.cycle.time12hIsActive = boolDataList[0]
            link.cycle.inputLockIsActive = boolDataList[1]
            link.cycle.printerExtIsActive = boolDataList[3]
            link.cycle.refreshDateTime()
            if (link.language)
                link.language.deviceSettingsLoaded(stringDataList, boolDataList)
        }
        function onSendNTPSettings(ntpPath, ntpTimeZone, ntpSyncMin, ntpSyncMax) {
            if (link.dateTime)
                link.dateTime.ntpSettingsLoaded(ntpPath, ntpTimeZone, ntpSyncMin, ntpSyncMax)
        }
        function onSendVeryFirstTimeActiveState(state) {
            link.cycle.veryFirstTime(state)
        }
        function onSendLoadedPieceCounterReachedSettings(countingIsActive, maxCountValue, soundIsActive,
                                                         directCountUpwardsIsActive) {
            link.cycle.pieceCounterSettingsLoaded(countingIsActive, maxCountValue)
        }
        function onSendActualCounters(absolut, actual) {
            link.cycle.countersLoaded(absolut, actual)
        }
        function onSendLoadedDocuvixSettings(dataList) {
            link.cycle.docuvixFlags = dataList
        }
        function onSendLoadedSealCheckTestInfos(loadValue, loadTime) {
            link.cycle.sealCheckInterval = loadValue
            link.cycle.sealCheckLastTime = loadTime
        }
        function onSendLoadedPeelTestInfos(loadValue, loadTime) {
            link.cycle.peelTestInterval = loadValue
            link.cycle.peelTestLastTime = loadTime
        }
        function onSendLoadedInkTestInfos(loadValue, loadTime) {
            link.cycle.inkTestInterval = loadValue
            link.cycle.inkTestLastTime = loadTime
        }
    }

    Connections {
        target: typeof myExternalPrinterHandling !== "undefined" ? myExternalPrinterHandling : null
        ignoreUnknownSignals: true
        function onExtPrinterAvaible() { link.cycle.extPrinterDetected = true }
        function onExtPrinterNotAvaible() { link.cycle.extPrinterDetected = false }
    }

    Connections {
        target: typeof myUsbHandling !== "undefined" ? myUsbHandling : null
        ignoreUnknownSignals: true
        function onSendUsbIsPlugged() {
            if (!link.cycle.usbIsPlugged)
                console.log("USB stick: plugged")
            link.cycle.usbPlugged(true)
        }
        function onSendUsbIsNotPlugged() {
            if (link.cycle.usbIsPlugged)
                console.log("USB stick: not plugged")
            link.cycle.usbPlugged(false)
        }
        function onSendExportFinished() { console.log("USB export: finished") }
        function onSendExportFailed() { console.log("USB export: failed") }
        function onSendImportFinished() { console.log("USB import: finished") }
        function onSendImportFailed() { console.log("USB import: failed") }
        function onSendNoImportFilesFound() { console.log("USB import: no backup on the stick") }
    }

    Connections {
        target: typeof myRS232Commands !== "undefined" ? myRS232Commands : null
        ignoreUnknownSignals: true
        function onSignalCommandReceived(command) {
            console.log("Host command: " + command)
            link.commands.rs232Parser(command)
        }
    }

    Connections {
        target: typeof myTimeHandling !== "undefined" ? myTimeHandling : null
        ignoreUnknownSignals: true
        function onSendNewExpDate(expDate) { link.cycle.expiryDateReceived(expDate) }
        // The set-up takes only the answers to its own questions.
        function onDateIsValid(text, dayName) {
            if (link.dateTime)
                link.dateTime.dateAnswered(true, dayName)
        }
        function onDateNotValid(text) {
            if (link.dateTime)
                link.dateTime.dateAnswered(false, "")
        }
        function onSendCurrentNTPInfo(isActive, ptimeZone) {
            if (link.dateTime)
                link.dateTime.ntpInfo(isActive)
        }
        function onSendTimeZoneUpdateIsFinished() { console.log("Time zone set") }
    }
}
