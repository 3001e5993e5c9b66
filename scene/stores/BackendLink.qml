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
            if (link.screen === "monitoring")
                link.stores.service.monitorSample(boolDataList, qrealDataList)
            link.stores.mainCycle.processData(boolDataList, qrealDataList)
        }
        function onSendErrorString(errorString) { link.stores.service.faultReceived(errorString) }
        function onSendSoftwareNummer(number) { link.stores.service.firmwareReceived(number) }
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
        // One check answers two questions: the login's (is this a user's
        // code?) and the user editor's (is this code taken?); each takes
        // only the answers given while its screen shows and it asked.
        function onPasswordIsValid(isValid, username, isAdmin, packingList) {
            if (link.screen === "login")
                link.stores.login.passwordAnswered(isValid, username, isAdmin, packingList)
            else if (link.screen === "userList" && link.stores.masterData.waitingForCode)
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
        function onSendExportFinished() {
            console.log("USB export: finished")
            link.stores.stick.exportFinished()
        }
        function onSendExportFailed() {
            console.log("USB export: failed")
            link.stores.stick.exportFailed()
        }
        function onSendImportFinished() {
            console.log("USB import: finished")
            link.stores.stick.importFinished()
        }
        function onSendImportFailed() {
            console.log("USB import: failed")
            link.stores.stick.importFailed()
        }
        function onSendNoImportFilesFound() {
            console.log("USB import: no backup on the stick")
            link.stores.stick.noBackup()
        }
        function onSendStartOrvoService() { link.stores.stick.accessFound("service") }
        function onSendStartCustomerService() { link.stores.stick.accessFound("partner") }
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
        function onSendCurrentNTPInfo(isActive, ptimeZone) { link.stores.dateTime.ntpInfo(isActive, ptimeZone) }
        function onSendTimeZoneUpdateIsFinished() { console.log("Time zone set") }
        function onSendNtpSettingsIsFinished() { link.stores.dateTime.ntpSwitched() }
        function onSendNtpIsNotInstalled() { link.stores.dateTime.ntpNotInstalled() }
        function onSendPurgeWillStarted() { link.stores.dateTime.purgeStarted() }
        function onSendPurgeIsFinished() { link.stores.dateTime.purgeFinished() }
        function onSendPingFinished(state) {
            console.log("Time server reached: " + state)
            link.stores.dateTime.pingAnswered(state)
        }
    }

    Connections {
        target: typeof myIpHandling !== "undefined" ? myIpHandling : null
        ignoreUnknownSignals: true
        function onSendIp(ipPart1, ipPart2, ipPart3, ipPart4) {
            link.stores.network.addressLoaded([ipPart1, ipPart2, ipPart3, ipPart4])
        }
        function onSendIpAddress(ipAddressPart1, ipAddressPart2, ipAddressPart3, ipAddressPart4) {
            link.stores.network.addressLoaded([ipAddressPart1, ipAddressPart2, ipAddressPart3, ipAddressPart4])
        }
        function onSendSubnet(subnetPart1, subnetPart2, subnetPart3, subnetPart4) {
            link.stores.network.subnetLoaded([subnetPart1, subnetPart2, subnetPart3, subnetPart4])
        }
        function onSendGateway(gatewayPart1, gatewayPart2, gatewayPart3, gatewayPart4) {
            link.stores.network.gatewayLoaded([gatewayPart1, gatewayPart2, gatewayPart3, gatewayPart4])
        }
        function onFirstIpFound(ip1) { link.stores.network.ipFound(1, ip1) }
        function onSecondIpFound(ip2) { link.stores.network.ipFound(2, ip2) }
        function onSendStaticIpIsActive(state) { link.stores.network.staticLoaded(state) }
        function onSendNetworkPathState(state, netWorkPath) { link.stores.network.shareLoaded(state, netWorkPath) }
        function onSendNetworkPathIsMounted(state) { link.stores.network.shareMountedLoaded(state) }
    }

    Connections {
        target: typeof myUpdateHandling !== "undefined" ? myUpdateHandling : null
        ignoreUnknownSignals: true
        function onNewSoftwareAvaible(state) {
            console.log("Update available: " + state)
            link.stores.update.softwareAvailable(state)
        }
        function onUpdateFinishedSignal() {
            console.log("Update: finished")
            link.stores.update.finished()
        }
        function onUpdateFailedSignal() {
            console.log("Update: failed")
            link.stores.update.failed()
        }
    }

    Connections {
        target: typeof myDisplayHandling !== "undefined" ? myDisplayHandling : null
        ignoreUnknownSignals: true
        function onSendHDMISpashExists(state) { link.stores.service.hdmiSplashAnswered(state) }
    }

    Connections {
        target: typeof myOEMHandling !== "undefined" ? myOEMHandling : null
        ignoreUnknownSignals: true
        function onLoadOEMData(oemActive, loadLogoPath, loadScreenSaverPath) {
            link.stores.branding.loaded(oemActive, loadLogoPath, loadScreenSaverPath)
        }
        function onSendOemDataIsThere(state, loadLogoUSBPath, loadScreenSaverUSBPath) {
            link.stores.branding.dataAnswered(state, loadLogoUSBPath, loadScreenSaverUSBPath)
        }
        function onSendOEMSplashIsThere(oemSplashPath) { link.stores.branding.splashFound(oemSplashPath) }
        function onSendOEMHDMISplashIsThere(oemHDMISplashPath) {
            link.stores.branding.hdmiSplashFound(oemHDMISplashPath)
        }
    }
}
