import QtQuick 2.8
import QtQuick.Window 2.2

// The root window of both scenes. Its signals are connected by name to the
// backend's slots at start-up (signal = slot name + "Signal").
Window {
    id: root

    property bool externalMonitor: false

    // Controller
    signal readSoftwareVersionSignal()
    signal readNormalTempSignal()
    signal writeNormalTempSignal(int normalTemp)
    signal writeTempCalibrationSignal(int normalTemp1, int normalTemp2, int normalTemp3, int normalTemp4,
                                      int measuredTemp1, int measuredTemp2, int measuredTemp3, int measuredTemp4)
    signal readFailureMemorySignal()
    signal resetFailureMemorySignal()

    // Settings
    signal loadDocuvixSettingsFromXMLSignal()
    signal saveDocuvixSettingsSignal(bool printList, bool printUser, bool printExpiry, bool printCharge,
                                     bool printText, bool printSterile, bool printSterilisator, bool printCE,
                                     bool printCount, bool printScannerData, bool printRef)
    signal loadMachineSettingsFromXMLSignal()
    signal saveMachineSettingsSignal(int settedTime, bool fpsIsActive, int temp)
    signal saveSealCheckTestSettingsSignal(string valueString, int timeStamp)
    signal savePeelTestSettingsSignal(string valueString, int timeStamp)
    signal saveInkTestSettingsSignal(string valueString, int timeStamp)
    signal savePieceCounterReachedSettingsSignal(bool counterIsActive, int maxValue, bool soundIsActive,
                                                 bool directCountUpwardsIsActive)
    signal loadSealCheckTestSettingsFromXMLSignal()
    signal loadPeelTestSettingsFromXMLSignal()
    signal loadInkTestSettingsFromXMLSignal()
    signal loadPieceCounterReachedSettingsSignal()
    signal saveActualCountersSignal(int absolutCounter, int actualCounter)
    signal loadActualCounterFromXMLSignal()
    signal saveTempStateSignal(string state, string loggedInUser, string isAdmin, string usbIsPlugged,
                               string docuviaState, string rs232State, string ethernetState, string extRS232State)
    signal checkIfTempStateExistsSignal()
    signal loadDateFormatSettingsFromXMLSignal()
    signal saveDateformatToXMLSignal(string dateformat)
    signal loadVeryFirstTimeStateSignal()
    signal saveVeryFirstTimeStateSignal(bool state)
    signal saveNTPSettingsSignal(string serverpath, int timeZone, int syncMin, int syncMax)
    signal saveServerStateSignal(bool serverIsActive, int portNumber)
    signal saveTCPStringSettingsSignal(bool dateTime, bool temp, bool pressure, bool speed, bool totalCounter,
                                       bool serial, bool printList, bool printUser, bool printExpiry,
                                       bool printCharge, bool printText, bool printSterile,
                                       bool printSterilisator, bool printCE, bool printCount,
                                       bool printScannerData, bool printRef)
    signal saveServiceMenuSettingsSignal(string deviceType, string printerTyp, int printerValue, string serialNumber)
    signal loadServiceSettingsFromXMLSignal()
    signal saveQV520CaliRangeValuesSignal(int diff1, int diff2, int diff3, int diff4)
    signal loadQV520CaliRangeValuesFromXMLSignal()
    signal saveExternalPrinterSettingsSignal(int mode, int size, int signWidth, int count, int barcodeWidth,
                                             bool udiActive, string functionPlace1, string functionPlace2,
                                             string functionPlace3, string functionPlace4,
                                             string functionPlace5, string functionPlace6,
                                             string functionPlace7)
    signal loadExternalPrinterSettingsFromXMLSignal()
    signal removeAllSignal()
    signal savePrinterExtActiveStateSignal(bool state)
    signal saveExpiryDateSignal(string date)
    signal saveStandbySettingsSignal(bool state, int interval)
    signal saveDeviceSettingsSignal(string dateFormat, string firstLanguage, string secondLanguage,
                                    string thirdLanguage, string measurment, string voiceValue,
                                    string standByValue, string userStandByValue, string testIntervalValue,
                                    bool time12hIsActive, bool inputLockIsActive, bool printerIntIsActive,
                                    bool printerExtIsActive, bool packingZuOrdnungIsActive)
    signal saveVoiceActiveStateSignal(bool state)

    // Documentation files
    signal deleteNetworkDataSignal()
    signal saveDocuviaToCSVSignal(string path, string deviceNumber, string status, string dateTime, string event,
                                  int temp, int contactPressure, real time, int peaceCounterTotal,
                                  string serialNumber, string packingName, string userName,
                                  string haltBarkeitsDatum, string charge, string text, string sterilart,
                                  string sterilisator, string cEDaten, int menge, string datenBarcode,
                                  string refData)
    signal saveTracelogToCSVSignal(string path, string state, string dateTime, string user, string event,
                                   string temp, string contactPressure, string time)
    signal saveTracelogToUSBSignal(string usbPath, string serial)

    // Host line
    signal writeCommandSignal(string command)

    // TCP server: declared for the scene, connected to nothing
    signal initServerSignal(int portNumber)
    signal writeToServerSignal(string data)
    signal loadServerSettingsFromXMLSignal()
    signal startPinginServerSignal()

    // Clock, NTP and time zones
    signal pingNTPServerSignal(string serverPath)
    signal timeSignal(string hour, string minute, string second, string amPm, string format)
    signal dateSignal(string day, string month, string year)
    signal addMonthsToExpiryDateSignal(string date, int months)
    signal addDaysToExpiryDateSignal(string date, int days)
    signal checkIfNTPIsInstalledSignal()
    signal purgeNTPSignal()
    signal getNTPStateSignal()
    signal enableNTPSignal()
    signal disableNTPSignal()
    signal setTimeZoneSignal(int timeZone)
    signal writeNTPFileSignal(string serverPath, int syncMin, int syncMax)

    // Voice, update, USB stick, display
    signal playVoiceProcessFinishedSignal()
    signal stopVoiceSignal()
    signal startCompareSoftwareSignal()
    signal startSearchForSoftwareSignal()
    signal startUpdateSoftwareSignal()
    signal searchUSBStickSignal()
    signal searchForOrvoServiceSignal()
    signal importFilesSignal()
    signal exportFilesSignal()
    signal searchForKoltConfigSignal()
    signal setDisplayBrightnessSignal(int brightness)
    signal setDisplayFramebufferEnableSignal(bool state)
    signal systemRebootSignal()
    signal checkIfHDMISplashExistsSignal()
    signal displayHDMISplashSignal()

    // Users
    signal checkIfAdminIsThereSignal()
    signal getUserDataSignal(int index, string which)
    signal removeUserAtIndexSignal(int index)
    signal deleteAllUserEntrysSignal()
    signal editUserAtIndexSignal(int index, string name, string password, string adminRights, string packingList)
    signal newUserSignal(string name, string password, string adminRights, string packingList)
    signal checkPasswordSignal(string password)
    signal checkHowManyUsersAreThereSignal()

    // Label printer
    signal checkIfExtPrinterIsAvaibleSignal()
    signal extPrintLabelSignal(bool unit, int labelSize, int charSignWidth, int labelcount, int barcodeWidth,
                               bool udiIsActive,
                               bool barcode1IsActive, string place1Function, string place1Value,
                               bool barcode2IsActive, string place2Function, string place2Value,
                               bool barcode3IsActive, string place3Function, string place3Value,
                               bool barcode4IsActive, string place4Function, string place4Value,
                               bool barcode5IsActive, string place5Function, string place5Value,
                               bool barcode6IsActive, string place6Function, string place6Value,
                               bool barcode7IsActive, string place7Function, string place7Value)
    signal extPrintSealcheckSignal(bool unit, string event, string time, string temp, string contactPressure,
                                   string speed, string user, string serial)
    signal extPrintUDILabelSignal(string udiHeaderString, bool unit, int labelSize, int charSignWidth,
                                  int labelcount, int barcodeWidth, bool udiIsActive,
                               bool barcode1IsActive, string place1Function, string place1Value,
                               bool barcode2IsActive, string place2Function, string place2Value,
                               bool barcode3IsActive, string place3Function, string place3Value,
                               bool barcode4IsActive, string place4Function, string place4Value,
                               bool barcode5IsActive, string place5Function, string place5Value,
                               bool barcode6IsActive, string place6Function, string place6Value,
                               bool barcode7IsActive, string place7Function, string place7Value)

    // Selection lists
    signal getChargeDataSignal(int index, string which)
    signal getTextDataSignal(int index, string which)
    signal getSteriDataSignal(int index, string which)
    signal getRefDataSignal(int index, string which)
    signal getCeDataSignal(int index, string which)
    signal removeChargeAtIndexSignal(int index)
    signal removeTextAtIndexSignal(int index)
    signal removeSteriAtIndexSignal(int index)
    signal removeRefAtIndexSignal(int index)
    signal removeCeAtIndexSignal(int index)
    signal deleteAllChargeEntrysSignal()
    signal deleteAllTextEntrysSignal()
    signal deleteAllSteriEntrysSignal()
    signal deleteAllRefEntrysSignal()
    signal deleteAllCeEntrysSignal()
    signal newChargeSignal(string charge)
    signal newTextSignal(string text)
    signal newSteriSignal(string steri)
    signal newRefSignal(string ref)
    signal newCeSignal(string ce)
    signal checkHowManyCesAreThereSignal()
    signal checkHowManyChargeAreThereSignal()
    signal checkHowManyRefsAreThereSignal()
    signal checkHowManySteriAreThereSignal()
    signal checkHowManyTexteAreThereSignal()

    // Trace log
    signal getTraceLogDataSignal(int index, string which)
    signal deleteAllTraceLogEntrysSignal()
    signal addTraceLogFromQMLSignal(string state, string dateTime, string user, string event, string temp,
                                    string contactPressure, string speed)

    // Network
    signal saveIpSettingsSignal(bool dhcpIsActive, string ipAddress, string subnet, string gateway)
    signal changeIpCmdLineSignal(string ipAddress)
    signal saveStaticIpStateSignal(bool state)
    signal readIpSignal()
    signal saveNetworkPathSettingsSignal(bool state, string networkPath)
    signal saveNewCredentialsSignal(string user, string password, string domain)

    // OEM branding
    signal checkIfOEMSplashIsThereSignal()
    signal resetOemSplashSignal()
    signal copyNewOEMSplashSignal(string path)
    signal checkIfOEMHDMISplashIsThereSignal()
    signal resetOemHDMISplashSignal()
    signal copyNewOEMHDMISplashSignal(string path)
    signal checkIfOEMDataAreThereSignal()
    signal saveNewOEMDataSignal(bool oemActive, string logoPath, string screenSaverPath)

    width: 480
    height: 272
    x: 0
    y: 0
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: true
    title: "QV520"

    MainScreen {
        id: mainScreen
        anchors.fill: parent
    }

    // USB stick: looked for every 3000 ms; its signals are only logged until
    // the screens that show them exist.
    property bool usbStickPlugged: false
    onUsbStickPluggedChanged: console.log("USB stick: " + (usbStickPlugged ? "plugged" : "not plugged"))
    Timer {
        interval: 3000
        repeat: true
        running: true
        onTriggered: root.searchUSBStickSignal()
    }
    Connections {
        target: typeof myUsbHandling !== "undefined" ? myUsbHandling : null
        function onSendUsbIsPlugged() { root.usbStickPlugged = true }
        function onSendUsbIsNotPlugged() { root.usbStickPlugged = false }
        function onSendExportFinished() { console.log("USB export: finished") }
        function onSendExportFailed() { console.log("USB export: failed") }
        function onSendImportFinished() { console.log("USB import: finished") }
        function onSendImportFailed() { console.log("USB import: failed") }
        function onSendNoImportFilesFound() { console.log("USB import: no backup on the stick") }
    }

    Component.onCompleted: console.log("Scene: " + (externalMonitor ? "external monitor" : "built-in display"))
}
