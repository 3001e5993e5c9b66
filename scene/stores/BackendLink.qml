import QtQuick 2.8

// The one place where the scene hears the backend: each published object's
// signals are handed to the stores. An object that this build does not
// publish is simply not listened to.
Item {
    id: link
    visible: false

    property var stores: null

    readonly property string screen: stores ? stores.navigator.current : "main"
    readonly property var setPoint: stores ? stores.setPoint : null
    readonly property var outputs: stores ? stores.outputs : null

    Connections {
        target: typeof mySerialHexHandling !== "undefined" ? mySerialHexHandling : null
        ignoreUnknownSignals: true
        function onSendProcessData(boolDataList, qrealDataList) {
            if (link.screen === "calibration")
                link.stores.calibration.processData(boolDataList, qrealDataList)
            if (link.screen === "sealCheck")
                link.stores.sealCheck.processData(boolDataList, qrealDataList)
            link.stores.mainCycle.processData(boolDataList, qrealDataList)
        }
        function onSendNormalTemp(normalTemp) {
            if (link.screen === "main" || link.screen === "sealCheck")
                link.setPoint.normalTempReceived(normalTemp)
        }
    }

    Connections {
        target: typeof mySaveLoadHandling !== "undefined" ? mySaveLoadHandling : null
        ignoreUnknownSignals: true
        function onSendQV520CaliRangeValues(diff1, diff2, diff3, diff4) {
            link.setPoint.setOffsets(diff1, diff2, diff3, diff4)
        }
        function onSendLoadedMachineSettings(loadedsettedTime, loadedfpsIsActive, loadedtemp) {
            link.setPoint.machineSettingsLoaded(loadedsettedTime, loadedfpsIsActive, loadedtemp)
        }
        function onSendDateFormat(pDateFormat) {
            link.stores.clock.setDateFormat(pDateFormat)
        }
        function onSendVoiceActiveState(state) {
            link.outputs.voiceLoaded(state)
        }
        function onSendLoadedServiceSettings(deviceTyp, printerTyp, printerValue, serial) {
            link.stores.device.serviceSettingsLoaded(deviceTyp, printerTyp, printerValue, serial)
            if (link.stores.device.serialNumberMissing)
                link.stores.navigator.openForced("serialEntry")
        }
        function onSendExternalPrinterSettings(printerSettings, printerValues, udiIsActive) {
            link.outputs.printerSettingsLoaded(printerSettings, printerValues)
        }
        function onSendPrinterExtIsActive(state) {
            link.outputs.printerExtLoaded(state)
        }
        function onSendLoadedExpiryDate(loadExpdate) {
            link.stores.selections.applyShelfLife(loadExpdate)
        }
        function onSendLoadedStandbySettings(activeState, standbyInterval) {
            link.stores.standby.configure(activeState, standbyInterval)
        }
        function onSendLoadedDeviceSettings(stringDataList, boolDataList) {
            var device = link.stores.device
            device.deviceSettingsLoaded(stringDataList, boolDataList)
            link.stores.clock.setTime12h(boolDataList[device.time12hIndex])
            link.stores.session.inputLockLoaded(boolDataList[device.inputLockIndex])
            link.outputs.printerExtLoaded(boolDataList[device.printerExtIndex])
            link.stores.language.deviceSettingsLoaded(stringDataList)
        }
        function onSendNTPSettings(ntpPath, ntpTimeZone, ntpSyncMin, ntpSyncMax) {
            link.stores.dateTime.ntpSettingsLoaded(ntpPath, ntpTimeZone, ntpSyncMin, ntpSyncMax)
        }
        function onSendVeryFirstTimeActiveState(state) {
            // A first start: English, and the date and time first of all.
            if (state) {
                link.stores.language.apply(link.stores.language.languageOf("English"))
                link.stores.dateTime.open(true)
            }
        }
        function onSendLoadedPieceCounterReachedSettings(countingIsActive, maxCountValue, soundIsActive,
                                                         directCountUpwardsIsActive) {
            link.stores.counters.settingsLoaded(countingIsActive, maxCountValue)
        }
        function onSendActualCounters(absolut, actual) {
            link.stores.counters.countersLoaded(absolut, actual)
        }
        function onSendLoadedDocuvixSettings(dataList) {
            link.outputs.docuvixSettingsLoaded(dataList)
        }
        function onSendLoadedSealCheckTestInfos(loadValue, loadTime) {
            link.stores.reminders.loaded("seal", loadValue, loadTime)
        }
        function onSendLoadedPeelTestInfos(loadValue, loadTime) {
            link.stores.reminders.loaded("peel", loadValue, loadTime)
        }
        function onSendLoadedInkTestInfos(loadValue, loadTime) {
            link.stores.reminders.loaded("ink", loadValue, loadTime)
        }
    }

    Connections {
        target: typeof myUserModel !== "undefined" ? myUserModel : null
        ignoreUnknownSignals: true
        function onAdminIsThere() { link.stores.session.adminFound(true) }
        function onNoAdmin() { link.stores.session.adminFound(false) }
        // The user editor asked whether a code is taken; the login screen
        // asks the same question and takes its own answers.
        function onPasswordIsValid(isValid, username, isAdmin, packingList) {
            if (link.screen === "userList" && link.stores.masterData.waitingForCode)
                link.stores.masterData.codeAnswered(isValid)
        }
    }

    Connections {
        target: typeof myExternalPrinterHandling !== "undefined" ? myExternalPrinterHandling : null
        ignoreUnknownSignals: true
        function onExtPrinterAvaible() { link.outputs.printerDetected(true) }
        function onExtPrinterNotAvaible() { link.outputs.printerDetected(false) }
    }

    Connections {
        target: typeof myUsbHandling !== "undefined" ? myUsbHandling : null
        ignoreUnknownSignals: true
        function onSendUsbIsPlugged() {
            if (!link.outputs.usbIsPlugged)
                console.log("USB stick: plugged")
            link.outputs.usbPlugged(true)
        }
        function onSendUsbIsNotPlugged() {
            if (link.outputs.usbIsPlugged)
                console.log("USB stick: not plugged")
            link.outputs.usbPlugged(false)
        }
        function onSendExportFinished() { console.log("USB export: finished") }
        function onSendExportFailed() { console.log("USB export: failed") }
        function onSendImportFinished() { console.log("USB import: finished") }
        function onSendImportFailed() { console.log("USB import: failed") }
        function onSendNoImportFilesFound() { console.log("USB import: no backup on the stick") }
    }

    Connections {
        target: typeof myDocuviaHandling !== "undefined" ? myDocuviaHandling : null
        ignoreUnknownSignals: true
        function onSendTracelogToUSBFinished() { link.stores.masterData.traceExportEnded(true) }
        function onSendTracelogToUSBFailed() { link.stores.masterData.traceExportEnded(false) }
    }

    Connections {
        target: typeof myRS232Commands !== "undefined" ? myRS232Commands : null
        ignoreUnknownSignals: true
        function onSignalCommandReceived(command) {
            console.log("Host command: " + command)
            link.stores.commands.rs232Parser(command)
        }
    }

    Connections {
        target: typeof myTimeHandling !== "undefined" ? myTimeHandling : null
        ignoreUnknownSignals: true
        function onSendNewExpDate(expDate) { link.stores.selections.expiryDateReceived(expDate) }
        // The set-up takes only the answers to its own questions.
        function onDateIsValid(text, dayName) { link.stores.dateTime.dateAnswered(true, dayName) }
        function onDateNotValid(text) { link.stores.dateTime.dateAnswered(false, "") }
        function onSendCurrentNTPInfo(isActive, ptimeZone) { link.stores.dateTime.ntpInfo(isActive) }
        function onSendTimeZoneUpdateIsFinished() { console.log("Time zone set") }
    }
}
