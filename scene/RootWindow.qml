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

    Component.onCompleted: console.log("Scene: " + (externalMonitor ? "external monitor" : "built-in display"))
}
