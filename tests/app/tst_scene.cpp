/*
 * Checks the QML scene against its contract with the C++ backend, then drives its screens as an
 * operator would. The tables at the top list four things: the window signals main connects, with
 * their receivers and slots; the signals left unconnected; the backend signals with the parameter
 * names the QML handlers read; and the context properties. LoadedScene builds a sandboxed backend,
 * an unstarted worker, a translator and the QML engine in the order main uses, and it restores the
 * working directory when it goes. The tests find items by objectName, tap them or call store
 * functions through invokeMethod, and emit backend signals by hand. They then read back recorded
 * shell commands, queued worker requests or files written into the sandbox.
 */
#include "app/backend.h"
#include "recordingcommandrunner.h"
#include "signalorderrecorder.h"
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "testsupport.h"

#include <QDir>
#include <QtQuickTest/quicktest.h>
#include <QDirIterator>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest/QtTest>

#include <functional>

using TestSupport::Sandbox;

namespace {

// The scene contract, written out as the contract states it.
//
// Window signals: the receiving class, the window signal with its parameter
// types, and the slot when its name is not the window signal's name without
// "Signal".
struct WindowSignal {
    // A class name that is looked up in backendObjects. Rows whose class this build lacks are
    // skipped where receivers are resolved.
    const char *receiver;
    // Compared as text with QMetaMethod::methodSignature, so spacing and type names must match the
    // normalized form exactly.
    const char *signal;
    const char *slot;
};

// Each signature here must be declared on the scene root. rootDeclaresExactlyTheContract fails on
// one that is missing as well as on one that is extra. mainConnectsEveryWindowSignal disconnects
// each row to prove the connection exists.
const WindowSignal windowSignals[] = {
    {"DocuviaHandling", "deleteNetworkDataSignal()", nullptr},
    {"DocuviaHandling", "saveDocuviaToCSVSignal(QString,QString,QString,QString,QString,int,int,double,int,QString,"
                        "QString,QString,QString,QString,QString,QString,QString,QString,int,QString,QString)", nullptr},
    {"DocuviaHandling", "saveTracelogToCSVSignal(QString,QString,QString,QString,QString,QString,QString,QString)", nullptr},
    {"DocuviaHandling", "saveTracelogToUSBSignal(QString,QString)", nullptr},
    {"RS232Commands", "writeCommandSignal(QString)", nullptr},
    {"TimeHandling", "pingNTPServerSignal(QString)", nullptr},
    {"TimeHandling", "timeSignal(QString,QString,QString,QString,QString)", "timeSave(QString,QString,QString,QString,QString)"},
    {"TimeHandling", "dateSignal(QString,QString,QString)", "dateValid(QString,QString,QString)"},
    {"TimeHandling", "addMonthsToExpiryDateSignal(QString,int)", nullptr},
    {"TimeHandling", "addDaysToExpiryDateSignal(QString,int)", nullptr},
    {"TimeHandling", "checkIfNTPIsInstalledSignal()", nullptr},
    {"TimeHandling", "purgeNTPSignal()", nullptr},
    {"TimeHandling", "getNTPStateSignal()", nullptr},
    {"TimeHandling", "enableNTPSignal()", nullptr},
    {"TimeHandling", "disableNTPSignal()", nullptr},
    {"TimeHandling", "setTimeZoneSignal(int)", nullptr},
    {"TimeHandling", "writeNTPFileSignal(QString,int,int)", nullptr},
    {"SaveLoadHandling", "loadDocuvixSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveDocuvixSettingsSignal(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool)", nullptr},
    {"SaveLoadHandling", "loadMachineSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveMachineSettingsSignal(int,bool,int)", nullptr},
    {"SaveLoadHandling", "saveSealCheckTestSettingsSignal(QString,int)", nullptr},
    {"SaveLoadHandling", "savePeelTestSettingsSignal(QString,int)", nullptr},
    {"SaveLoadHandling", "saveInkTestSettingsSignal(QString,int)", nullptr},
    {"SaveLoadHandling", "savePieceCounterReachedSettingsSignal(bool,int,bool,bool)", nullptr},
    {"SaveLoadHandling", "loadSealCheckTestSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "loadPeelTestSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "loadInkTestSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "loadPieceCounterReachedSettingsSignal()", nullptr},
    {"SaveLoadHandling", "saveActualCountersSignal(int,int)", nullptr},
    {"SaveLoadHandling", "loadActualCounterFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveTempStateSignal(QString,QString,QString,QString,QString,QString,QString,QString)", nullptr},
    {"SaveLoadHandling", "checkIfTempStateExistsSignal()", nullptr},
    {"SaveLoadHandling", "loadDateFormatSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveDateformatToXMLSignal(QString)", nullptr},
    {"SaveLoadHandling", "loadVeryFirstTimeStateSignal()", nullptr},
    {"SaveLoadHandling", "saveVeryFirstTimeStateSignal(bool)", nullptr},
    {"SaveLoadHandling", "saveNTPSettingsSignal(QString,int,int,int)", nullptr},
    {"SaveLoadHandling", "saveServerStateSignal(bool,int)", nullptr},
    {"SaveLoadHandling", "saveTCPStringSettingsSignal(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,"
                         "bool,bool,bool,bool)", nullptr},
    {"SaveLoadHandling", "saveServiceMenuSettingsSignal(QString,QString,int,QString)", nullptr},
    {"SaveLoadHandling", "loadServiceSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveQV520CaliRangeValuesSignal(int,int,int,int)", nullptr},
    {"SaveLoadHandling", "loadQV520CaliRangeValuesFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "saveExternalPrinterSettingsSignal(int,int,int,int,int,bool,QString,QString,QString,QString,"
                         "QString,QString,QString)", nullptr},
    {"SaveLoadHandling", "loadExternalPrinterSettingsFromXMLSignal()", nullptr},
    {"SaveLoadHandling", "removeAllSignal()", nullptr},
    {"SaveLoadHandling", "savePrinterExtActiveStateSignal(bool)", nullptr},
    {"SaveLoadHandling", "saveExpiryDateSignal(QString)", nullptr},
    {"SaveLoadHandling", "saveStandbySettingsSignal(bool,int)", nullptr},
    {"SaveLoadHandling", "saveDeviceSettingsSignal(QString,QString,QString,QString,QString,QString,QString,QString,"
                         "QString,bool,bool,bool,bool,bool)", nullptr},
    {"SaveLoadHandling", "saveVoiceActiveStateSignal(bool)", nullptr},
    {"SerialHexHandling", "readSoftwareVersionSignal()", nullptr},
    {"SerialHexHandling", "readNormalTempSignal()", nullptr},
    {"SerialHexHandling", "writeNormalTempSignal(int)", nullptr},
    {"SerialHexHandling", "writeTempCalibrationSignal(int,int,int,int,int,int,int,int)", nullptr},
    {"SerialHexHandling", "readFailureMemorySignal()", nullptr},
    {"SerialHexHandling", "resetFailureMemorySignal()", nullptr},
    {"VoiceHandling", "playVoiceProcessFinishedSignal()", nullptr},
    {"VoiceHandling", "stopVoiceSignal()", nullptr},
    {"UpdateHandling", "startCompareSoftwareSignal()", nullptr},
    {"UpdateHandling", "startSearchForSoftwareSignal()", nullptr},
    {"UpdateHandling", "startUpdateSoftwareSignal()", nullptr},
    {"UsbHandling", "searchUSBStickSignal()", nullptr},
    {"UsbHandling", "searchForOrvoServiceSignal()", nullptr},
    {"UsbHandling", "importFilesSignal()", nullptr},
    {"UsbHandling", "exportFilesSignal()", nullptr},
    {"UsbHandling", "searchForKoltConfigSignal()", nullptr},
    {"DisplayHandling", "setDisplayBrightnessSignal(int)", nullptr},
    {"DisplayHandling", "setDisplayFramebufferEnableSignal(bool)", nullptr},
    {"DisplayHandling", "systemRebootSignal()", nullptr},
    {"DisplayHandling", "checkIfHDMISplashExistsSignal()", nullptr},
    {"DisplayHandling", "displayHDMISplashSignal()", nullptr},
    {"UserModel", "checkIfAdminIsThereSignal()", nullptr},
    {"UserModel", "getUserDataSignal(int,QString)", nullptr},
    {"UserModel", "removeUserAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"UserModel", "deleteAllUserEntrysSignal()", nullptr},
    {"UserModel", "editUserAtIndexSignal(int,QString,QString,QString,QString)", "editEntryAt(int,QString,QString,QString,QString)"},
    {"UserModel", "newUserSignal(QString,QString,QString,QString)", "addUserFromQML(QString,QString,QString,QString)"},
    {"UserModel", "checkPasswordSignal(QString)", nullptr},
    {"UserModel", "checkHowManyUsersAreThereSignal()", nullptr},
    {"ExternalPrinterHandling", "checkIfExtPrinterIsAvaibleSignal()", nullptr},
    {"ExternalPrinterHandling", "extPrintLabelSignal(bool,int,int,int,int,bool,bool,QString,QString,bool,QString,QString,"
                                "bool,QString,QString,bool,QString,QString,bool,QString,QString,bool,QString,QString,"
                                "bool,QString,QString)", nullptr},
    {"ExternalPrinterHandling", "extPrintSealcheckSignal(bool,QString,QString,QString,QString,QString,QString,QString)", nullptr},
    {"ExternalPrinterHandling", "extPrintUDILabelSignal(QString,bool,int,int,int,int,bool,bool,QString,QString,bool,"
                                "QString,QString,bool,QString,QString,bool,QString,QString,bool,QString,QString,bool,"
                                "QString,QString,bool,QString,QString)", nullptr},
    {"ChargeModel", "getChargeDataSignal(int,QString)", "getData(int,QString)"},
    {"ChargeModel", "removeChargeAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"ChargeModel", "deleteAllChargeEntrysSignal()", "deleteAllEntrys()"},
    {"ChargeModel", "newChargeSignal(QString)", "addChargeFromQML(QString)"},
    {"ChargeModel", "checkHowManyChargeAreThereSignal()", nullptr},
    {"TextModel", "getTextDataSignal(int,QString)", "getData(int,QString)"},
    {"TextModel", "removeTextAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"TextModel", "deleteAllTextEntrysSignal()", "deleteAllEntrys()"},
    {"TextModel", "newTextSignal(QString)", "addTextFromQML(QString)"},
    {"TextModel", "checkHowManyTexteAreThereSignal()", nullptr},
    {"SteriModel", "getSteriDataSignal(int,QString)", "getData(int,QString)"},
    {"SteriModel", "removeSteriAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"SteriModel", "deleteAllSteriEntrysSignal()", "deleteAllEntrys()"},
    {"SteriModel", "newSteriSignal(QString)", "addSteriFromQML(QString)"},
    {"SteriModel", "checkHowManySteriAreThereSignal()", nullptr},
    {"RefModel", "getRefDataSignal(int,QString)", "getData(int,QString)"},
    {"RefModel", "removeRefAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"RefModel", "deleteAllRefEntrysSignal()", "deleteAllEntrys()"},
    {"RefModel", "newRefSignal(QString)", "addRefFromQML(QString)"},
    {"RefModel", "checkHowManyRefsAreThereSignal()", nullptr},
    {"CeModel", "getCeDataSignal(int,QString)", "getData(int,QString)"},
    {"CeModel", "removeCeAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"CeModel", "deleteAllCeEntrysSignal()", "deleteAllEntrys()"},
    {"CeModel", "newCeSignal(QString)", "addCeFromQML(QString)"},
    {"CeModel", "checkHowManyCesAreThereSignal()", nullptr},
    {"ModelTraceLog", "getTraceLogDataSignal(int,QString)", nullptr},
    {"ModelTraceLog", "deleteAllTraceLogEntrysSignal()", nullptr},
    {"ModelTraceLog", "addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)", nullptr},
    {"IpHandling", "saveIpSettingsSignal(bool,QString,QString,QString)", nullptr},
    {"IpHandling", "changeIpCmdLineSignal(QString)", nullptr},
    {"IpHandling", "saveStaticIpStateSignal(bool)", nullptr},
    {"IpHandling", "readIpSignal()", nullptr},
    {"IpHandling", "saveNetworkPathSettingsSignal(bool,QString)", nullptr},
    {"IpHandling", "saveNewCredentialsSignal(QString,QString,QString)", nullptr},
    {"OemHandling", "checkIfOEMSplashIsThereSignal()", nullptr},
    {"OemHandling", "resetOemSplashSignal()", nullptr},
    {"OemHandling", "copyNewOEMSplashSignal(QString)", nullptr},
    {"OemHandling", "checkIfOEMHDMISplashIsThereSignal()", nullptr},
    {"OemHandling", "resetOemHDMISplashSignal()", nullptr},
    {"OemHandling", "copyNewOEMHDMISplashSignal(QString)", nullptr},
    {"OemHandling", "checkIfOEMDataAreThereSignal()", nullptr},
    {"OemHandling", "saveNewOEMDataSignal(bool,QString,QString)", nullptr},
};

// Connected by main but not declared by the scene: reported, without effect.
const WindowSignal undeclaredSignals[] = {
    {"TimeHandling", "checkForMaintenanceSignal(int,int,int)", nullptr},
    {"TimeHandling", "readHwClockSignal()", nullptr},
    {"SaveLoadHandling", "saveMaintenanceSettingsSignal(int,int,int)", nullptr},
};

// Declared by the scene and connected to nothing.
const char *const unconnectedSignals[] = {
    "initServerSignal(int)",
    "writeToServerSignal(QString)",
    "loadServerSettingsFromXMLSignal()",
    "startPinginServerSignal()",
};

// Backend signals with the parameter names the scene's handlers read.
struct BackendSignal {
    // A key of backendObjects. Senders that are absent from this build are skipped.
    const char *sender;
    const char *signature;
    // The parameter names in declaration order, compared with QMetaMethod::parameterNames; an
    // empty list means the signal has no parameters. QML handlers read signal parameters by name,
    // so renaming a C++ parameter silently breaks the handler that uses it.
    QList<QByteArray> names;
};

// Each backend object must send at least one signal listed here.
// backendSignalsCarryTheContractNames requires every object of backendObjects to have been seen.
const QList<BackendSignal> backendSignals = {
    {"SerialHexHandling", "sendProcessData(QList<bool>,QList<qreal>)", {"boolDataList", "qrealDataList"}},
    {"SerialHexHandling", "sendNormalTemp(int)", {"normalTemp"}},
    {"SerialHexHandling", "sendErrorString(QString)", {"errorString"}},
    {"SerialHexHandling", "sendSoftwareNummer(QString)", {"number"}},
    {"ExternalPrinterHandling", "extPrinterAvaible()", {}},
    {"ExternalPrinterHandling", "extPrinterNotAvaible()", {}},
    {"UserModel", "sendName(QString)", {"name"}},
    {"UserModel", "sendPackingList(QString)", {"packingList"}},
    {"UserModel", "sendPassword(QString)", {"password"}},
    {"UserModel", "sendAdminRights(QString)", {"adminRights"}},
    {"UserModel", "noEntryOnUsers()", {}},
    {"UserModel", "passwordIsValid(bool,QString,bool,QString)", {"isValid", "username", "isAdmin", "packingList"}},
    {"UserModel", "noAdmin()", {}},
    {"UserModel", "adminIsThere()", {}},
    {"UserModel", "sendUserCount(int)", {"count"}},
    {"UserModel", "noAdminSpecial()", {}},
    {"TextModel", "sendText(QString)", {"ptext"}},
    {"TextModel", "noEntryOnTexte()", {}},
    {"TextModel", "sendTexteCount(int)", {"count"}},
    {"ChargeModel", "sendCharge(QString)", {"charge"}},
    {"ChargeModel", "noEntryOnCharge()", {}},
    {"ChargeModel", "sendChargeCount(int)", {"count"}},
    {"SteriModel", "sendSteri(QString)", {"pSteri"}},
    {"SteriModel", "noEntryOnSteris()", {}},
    {"SteriModel", "sendSteriCount(int)", {"count"}},
    {"CeModel", "sendCe(QString)", {"pce"}},
    {"CeModel", "noEntryOnCes()", {}},
    {"CeModel", "sendCeCount(int)", {"count"}},
    {"RefModel", "sendRef(QString)", {"pref"}},
    {"RefModel", "noEntryOnRefs()", {}},
    {"RefModel", "sendRefCount(int)", {"count"}},
    {"UpdateHandling", "newSoftwareAvaible(bool)", {"state"}},
    {"UpdateHandling", "updateFinishedSignal()", {}},
    {"UsbHandling", "sendUsbIsPlugged()", {}},
    {"UsbHandling", "sendUsbIsNotPlugged()", {}},
    {"UsbHandling", "sendStartOrvoService()", {}},
    {"UsbHandling", "sendStartCustomerService()", {}},
    {"UsbHandling", "sendStartKoltConfig()", {}},
    {"UsbHandling", "sendExportFinished()", {}},
    {"UsbHandling", "sendImportFinished()", {}},
    {"UsbHandling", "sendNoImportFilesFound()", {}},
    {"DisplayHandling", "sendHDMISpashExists(bool)", {"state"}},
    {"SaveLoadHandling", "sendDateFormat(QString)", {"pDateFormat"}},
    {"SaveLoadHandling", "sendLastSettedTemp(int)", {"sendLastSettedTemp"}},
    {"SaveLoadHandling", "startSyncing()", {}},
    {"SaveLoadHandling", "finishedSyncing()", {}},
    {"SaveLoadHandling", "sendLoadedDeviceSettings(QList<QString>,QList<bool>)", {"stringDataList", "boolDataList"}},
    {"SaveLoadHandling", "sendLoadedServiceSettings(QString,QString,int,QString)",
     {"deviceTyp", "printerTyp", "printerValue", "serial"}},
    {"SaveLoadHandling", "sendLoadedTCPStringSettings(QList<bool>)", {"dataList"}},
    {"SaveLoadHandling", "sendLoadedMachineSettings(int,bool,int)", {"loadedsettedTime", "loadedfpsIsActive", "loadedtemp"}},
    {"SaveLoadHandling", "noTempStateExists()", {}},
    {"SaveLoadHandling", "tempStateExists(QList<QString>)", {"stateList"}},
    {"SaveLoadHandling", "sendLoadedServerSettings(bool,int)", {"state", "portNumber"}},
    {"SaveLoadHandling", "sendNTPSettings(QString,int,int,int)", {"ntpPath", "ntpTimeZone", "ntpSyncMin", "ntpSyncMax"}},
    {"SaveLoadHandling", "sendLoadedSealCheckTestInfos(QString,int)", {"loadValue", "loadTime"}},
    {"SaveLoadHandling", "sendLoadedPeelTestInfos(QString,int)", {"loadValue", "loadTime"}},
    {"SaveLoadHandling", "sendLoadedInkTestInfos(QString,int)", {"loadValue", "loadTime"}},
    {"SaveLoadHandling", "sendLoadedMaintenanceSettings(int,int,int)", {"loadYear", "loadMonth", "loadDay"}},
    {"SaveLoadHandling", "sendLoadedPieceCounterReachedSettings(bool,int,bool,bool)",
     {"countingIsActive", "maxCountValue", "soundIsActive", "directCountUpwardsIsActive"}},
    {"SaveLoadHandling", "sendLoadedDocuvixSettings(QList<bool>)", {"dataList"}},
    {"SaveLoadHandling", "sendActualCounters(int,int)", {"absolut", "actual"}},
    {"SaveLoadHandling", "sendQV520CaliRangeValues(int,int,int,int)", {"diff1", "diff2", "diff3", "diff4"}},
    {"SaveLoadHandling", "sendExternalPrinterSettings(QList<int>,QList<QString>,bool)",
     {"printerSettings", "printerValues", "udiIsActive"}},
    {"SaveLoadHandling", "sendVeryFirstTimeActiveState(bool)", {"state"}},
    {"SaveLoadHandling", "sendPrinterExtIsActive(bool)", {"state"}},
    {"SaveLoadHandling", "sendLoadedExpiryDate(QString)", {"loadExpdate"}},
    {"SaveLoadHandling", "sendLoadedStandbySettings(bool,int)", {"activeState", "standbyInterval"}},
    {"SaveLoadHandling", "sendVoiceActiveState(bool)", {"state"}},
    {"ModelTraceLog", "sendState(QString)", {"state"}},
    {"ModelTraceLog", "sendDateTime(QString)", {"dateTime"}},
    {"ModelTraceLog", "sendUser(QString)", {"user"}},
    {"ModelTraceLog", "sendEvent(QString)", {"event"}},
    {"ModelTraceLog", "sendTemp(QString)", {"temp"}},
    {"ModelTraceLog", "sendContactPressure(QString)", {"contactPressure"}},
    {"ModelTraceLog", "sendSpeed(QString)", {"speed"}},
    {"ModelTraceLog", "sendNoEntryOnTraceLogs()", {}},
    {"MonitorHandling", "sendStartedWithInternMonitor()", {}},
    {"MonitorHandling", "sendStartedWithExternMonitor()", {}},
    {"MonitorHandling", "sendStateOfLanguagesFile(bool)", {"state"}},
    {"DocuviaHandling", "sendTracelogToUSBFinished()", {}},
    {"TimeHandling", "dateIsValid(QString,QString)", {"text", "dayName"}},
    {"TimeHandling", "dateNotValid(QString)", {"text"}},
    {"TimeHandling", "sendMaintenanceIsNeeded(bool)", {"state"}},
    {"TimeHandling", "sendDaysToMaintenance(int)", {"days"}},
    {"TimeHandling", "sendNewExpDate(QString)", {"expDate"}},
    {"TimeHandling", "sendNtpIsNotInstalled()", {}},
    {"TimeHandling", "sendNtpSettingsIsFinished()", {}},
    {"TimeHandling", "sendTimeZoneUpdateIsFinished()", {}},
    {"TimeHandling", "sendCurrentNTPInfo(bool,QString)", {"isActive", "ptimeZone"}},
    {"TimeHandling", "sendPurgeWillStarted()", {}},
    {"TimeHandling", "sendPurgeIsFinished()", {}},
    {"TimeHandling", "sendPingFinished(bool)", {"state"}},
    {"IpHandling", "sendIp(QString,QString,QString,QString)", {"ipPart1", "ipPart2", "ipPart3", "ipPart4"}},
    {"IpHandling", "sendIpAddress(QString,QString,QString,QString)",
     {"ipAddressPart1", "ipAddressPart2", "ipAddressPart3", "ipAddressPart4"}},
    {"IpHandling", "sendSubnet(QString,QString,QString,QString)", {"subnetPart1", "subnetPart2", "subnetPart3", "subnetPart4"}},
    {"IpHandling", "sendGateway(QString,QString,QString,QString)",
     {"gatewayPart1", "gatewayPart2", "gatewayPart3", "gatewayPart4"}},
    {"IpHandling", "firstIpFound(QString)", {"ip1"}},
    {"IpHandling", "secondIpFound(QString)", {"ip2"}},
    {"IpHandling", "sendStaticIpIsActive(bool)", {"state"}},
    {"IpHandling", "sendNetworkPathState(bool,QString)", {"state", "netWorkPath"}},
    {"IpHandling", "sendNetworkPathIsMounted(bool)", {"state"}},
    {"ServerHandling", "newDataReceived(QString)", {"data"}},
    {"ServerHandling", "connectionChanged(bool,QString)", {"connectedToClient", "ipFromClient"}},
    {"OemHandling", "loadOEMData(bool,QString,QString)", {"oemActive", "loadLogoPath", "loadScreenSaverPath"}},
    {"OemHandling", "sendOemDataIsThere(bool,QString,QString)", {"state", "loadLogoUSBPath", "loadScreenSaverUSBPath"}},
    {"OemHandling", "sendOEMSplashIsThere(QString)", {"oemSplashPath"}},
    {"OemHandling", "sendOEMHDMISplashIsThere(QString)", {"oemHDMISplashPath"}},
    {"OemHandling", "sendNoOemSplashIsThere()", {}},
    {"OemHandling", "sendNoHDMISplashIsThere()", {}},
    {"RS232Commands", "signalCommandReceived(QString)", {"command"}},
    {"MyTranslator", "languageChanged()", {}},
};

// Context properties, in the order main publishes them.
const QStringList contextProperties = {
    "mytrans", "applicationPath", "mySerialHexHandling", "myUsbHandling", "myUpdateHandling", "myDisplayHandling",
    "myExternalPrinterHandling", "myUserModel", "mySaveLoadHandling", "myTextModel", "mySteriModel", "myRefModel",
    "myCeModel", "myTraceLogModel", "myMonitorHandling", "myIpHandling", "myTimeHandling", "myServerHandling",
    "myDocuviaHandling", "myOEMHandling", "myRS232Commands", "myChargeModel",
};

// Every context property of the contract is published by this build.
const QSet<QString> notYetPublished = {};

// The backend objects of this build, by class name.
QHash<QString, QObject *> backendObjects(Backend &backend, MyTranslator &translator)
{
    // The keys are the class names used by the tables above, and MyTranslator is the one entry
    // that is not a Backend member. The size of the hash is the number of senders the
    // backend-signal check expects to meet.
    return {
        {"SerialHexHandling", &backend.serialHexHandling},
        {"SaveLoadHandling", &backend.saveLoadHandling},
        {"MyTranslator", &translator},
        {"ExternalPrinterHandling", &backend.externalPrinterHandling},
        {"UserModel", &backend.userModel},
        {"TextModel", &backend.textModel},
        {"ChargeModel", &backend.chargeModel},
        {"SteriModel", &backend.steriModel},
        {"CeModel", &backend.ceModel},
        {"RefModel", &backend.refModel},
        {"UpdateHandling", &backend.updateHandling},
        {"UsbHandling", &backend.usbHandling},
        {"DisplayHandling", &backend.displayHandling},
        {"ModelTraceLog", &backend.traceLogModel},
        {"MonitorHandling", &backend.monitorHandling},
        {"DocuviaHandling", &backend.docuviaHandling},
        {"TimeHandling", &backend.timeHandling},
        {"IpHandling", &backend.ipHandling},
        {"ServerHandling", &backend.serverHandling},
        {"OemHandling", &backend.oemHandling},
        {"RS232Commands", &backend.rs232Commands},
    };
}

QByteArray slotOf(const WindowSignal &row)
{
    // An explicit slot wins. Otherwise "Signal(" becomes "(": "readIpSignal()" gives "readIp()",
    // and "saveIpSettingsSignal(bool,QString,QString,QString)" gives
    // "saveIpSettings(bool,QString,QString,QString)".
    if (row.slot)
        return row.slot;
    QByteArray s(row.signal);
    return s.replace("Signal(", "(");
}

// The signals the scene itself declares on its root (not those of the window
// type and not the change signals of its properties).
QSet<QByteArray> declaredSignals(const QObject *root)
{
    const QMetaObject *mo = root->metaObject();
    QSet<QByteArray> notify;
    // The change signals of all notifying properties are gathered first so they can be left out
    // below. QML generates one for every property, and none of them belongs to the contract.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        if (mo->property(i).hasNotifySignal())
            notify << mo->property(i).notifySignal().methodSignature();
    }
    QSet<QByteArray> result;
    // Methods with indexes below QQuickWindow's own method count belong to the window type and its
    // bases. Starting there keeps only what the scene file adds.
    for (int i = QQuickWindow::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && !notify.contains(m.methodSignature()))
            result << m.methodSignature();
    }
    return result;
}

// A backend and the scene, set up as main does it.
struct LoadedScene {
    // Members are built in declaration order. The sandbox and the recorder exist before the
    // backend takes a Platform over them, and the engine comes after the backend and translator,
    // so both can be published before the load.
    explicit LoadedScene(const QString &url)
        : backend(Platform(box.paths(), sh))
        , translator(QCoreApplication::instance())
    {
        // The old working directory is kept for the destructor. The sandbox's home folder becomes
        // current, so anything addressed by a relative path stays inside the sandbox.
        previous = QDir::currentPath();
        QDir::setCurrent(box.path("/home/orvo"));
        // The serial handler's requests end up in this worker, where tests count them through
        // pendingRequests.
        backend.serialHexHandling.workerSerial = &worker;
        // The language type is registered before engine.load, so the scene can refer to it when it
        // is compiled.
        MyLang::registerType();
        QQmlContext *context = engine.rootContext();
        context->setContextProperty("mytrans", &translator);
        context->setContextProperty("applicationPath", QStringLiteral("file:///"));
        // publish sets the backend's context properties. mainConnectsEveryWindowSignal compares
        // them with contextProperties.
        backend.publish(context);
        engine.load(QUrl(url));
        // window stays null when the scene fails to load, so tests check it before they use it.
        window = engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().first();
    }
    // The window shown and connected to the backend as main does it; null
    // when it cannot be shown.
    QQuickWindow *shownAndConnected()
    {
        // Connecting needs an exposed QQuickWindow. A root that is not a window, or that never
        // becomes exposed, gives null.
        auto *shown = qobject_cast<QQuickWindow *>(window);
        if (!shown || !QTest::qWaitForWindowExposed(shown))
            return nullptr;
        // saveMaintenanceSettingsSignal is not declared by the scene (see undeclaredSignals), so
        // connectScene warns about it. The warning is announced as expected beforehand.
        TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
        backend.connectScene(shown);
        return shown;
    }
    ~LoadedScene()
    {
        sh.release();
        // The working directory goes back to what it was, so the next test starts from the same
        // place.
        QDir::setCurrent(previous);
    }

    Sandbox box;
    RecordingCommandRunner sh;
    Worker worker{box.paths()}; // never started: requests only queue up
    Backend backend;
    MyTranslator translator;
    QQmlApplicationEngine engine;
    QObject *window = nullptr;
    QString previous;
};

} // namespace

class TestScene : public QObject
{
    Q_OBJECT
private slots:
    void rootDeclaresExactlyTheContract_data();
    void rootDeclaresExactlyTheContract();
    void mainConnectsEveryWindowSignal_data();
    void mainConnectsEveryWindowSignal();
    void backendSignalsCarryTheContractNames();
    void sceneRaisesOnlyDeclaredSignals();
    void restoredSettingsReachTheController();
    void operatorSetsTemperatureThroughTheOffset();
    void serialNumberNotSetIsEnteredFirst();
    void veryFirstStartSetsTheClockBeforeAnythingElse();
    void wakingTouchReachesNothing();
    void languageSwitchRetranslates();
    void scannerTypesIntoTheHiddenField();
    void confirmedInkTestIsSaved();
    void noTextIsCut_data();
    void noTextIsCut();
    void restoreStateReportsInStartupOrder();
    void hostPrinterSwitchSurvivesARestart_data();
    void hostPrinterSwitchSurvivesARestart();
    void temperaturePickerOpensInsideItsRange_data();
    void temperaturePickerOpensInsideItsRange();
    void setValueShowsTheHeatingState();
    void serialNumberFromTheServiceMenu();
    void leverSwitchFaultIsNamed();
    void brandingIsRestoredAfterTheTimeServiceSettings();
    void pieceCounterEnteredByTouch();
    void batchChosenFromTheListReachesTheHost();
    void serviceScreenTapsReachTheSystem_data();
    void serviceScreenTapsReachTheSystem();
    void networkScreenSavesAddressAndAccount();
    void controllerServiceShowsTheControllersAnswers();
    void exportWithoutStickIsShown();
    void networkAnswersFillTheNetworkScreen();
    void loginByTouchWithTheUserList();
    void inputLockMarksFollowTheLock();
    void testIntervalChosenByTouch();
    void userEditorAddsChecksAndRemoves();
    void listEditorAddsAndAsksBeforeDeletingAll();
    void inputLockCoversTheListEditor();
    void traceLogExportShowsTheOutcome_data();
    void traceLogExportShowsTheOutcome();
    void keyboardKeepsTheFieldInSight_data();
    void keyboardKeepsTheFieldInSight();
    void scannerFieldNeverOpensTheKeyboard();
    void settingsScreensSaveWhatIsTapped();
};

void TestScene::rootDeclaresExactlyTheContract_data()
{
    // columns: scene file
    QTest::addColumn<QString>("url");
    QTest::newRow("external monitor") << "qrc:/main";
    QTest::newRow("built-in display") << "qrc:/main2";
}

void TestScene::rootDeclaresExactlyTheContract()
{
    QFETCH(QString, url);
    LoadedScene scene(url);
    QVERIFY(scene.window);

    // The expected set merges both tables: the connected window signals and the server signals
    // that stay unconnected.
    QSet<QByteArray> expected;
    for (const WindowSignal &row : windowSignals)
        expected << QByteArray(row.signal);
    for (const char *s : unconnectedSignals)
        expected << QByteArray(s);
    // The count pins the size of the contract. Adding a row to either table, or dropping one,
    // changes this number and must be deliberate.
    QCOMPARE(expected.size(), 131);
    const QSet<QByteArray> declared = declaredSignals(scene.window);
    // Both set differences are compared with an empty set, so a failure names the extra
    // declarations in the first check and the missing ones in the second.
    QCOMPARE(declared - expected, QSet<QByteArray>());
    QCOMPARE(expected - declared, QSet<QByteArray>());
    // None of the three signals that main tries to connect may be declared. Each one is named when
    // it fails.
    for (const WindowSignal &row : undeclaredSignals)
        QVERIFY2(!declared.contains(row.signal), row.signal);

    // Frameless, full screen (on the device the screen is 480 x 272).
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
    // The window covers its whole screen and has no frame, in the same way on both scene files.
    QCOMPARE(window->geometry(), window->screen()->geometry());
    QVERIFY(window->flags() & Qt::FramelessWindowHint);
    QCOMPARE(window->visibility(), QWindow::FullScreen);
    // No sandbox root was published: no simulation badge.
    QObject *badge = window->findChild<QObject *>("simulationBadge");
    QVERIFY(badge);
    QCOMPARE(badge->property("visible").toBool(), false);
    // The terminal publishes whether its root is a sandbox.
    scene.engine.rootContext()->setContextProperty("sandboxMode", true);
    QCOMPARE(badge->property("visible").toBool(), true);
}

void TestScene::mainConnectsEveryWindowSignal_data()
{
    // Runs over the same two scene files as the declaration check.
    rootDeclaresExactlyTheContract_data();
}

void TestScene::mainConnectsEveryWindowSignal()
{
    QFETCH(QString, url);
    LoadedScene scene(url);
    QVERIFY(scene.window);
    const QHash<QString, QObject *> objects = backendObjects(scene.backend, scene.translator);
    // One expected warning is announced for each undeclared row whose receiver exists in this
    // build, before connectScene runs.
    for (const WindowSignal &row : undeclaredSignals) {
        if (objects.contains(row.receiver))
            TestSupport::expectWarning(QRegularExpression(QString("No such signal .*") + row.signal));
    }
    scene.backend.connectScene(scene.window);

    // Every row whose receiver is in this build is connected: disconnect()
    // succeeds only for an existing connection.
    int checked = 0;
    for (const WindowSignal &row : windowSignals) {
        QObject *receiver = objects.value(row.receiver);
        if (!receiver)
            continue;
        const QByteArray slot = slotOf(row);
        // The slot is checked on the receiver first, so a misspelt slot fails under its own name
        // rather than as a failed disconnect.
        QVERIFY2(receiver->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
        // "2" and "1" are the prefixes the SIGNAL and SLOT macros put in front of a signature, so
        // this is the string form of disconnect.
        QVERIFY2(QObject::disconnect(scene.window, QByteArray("2") + row.signal, receiver, QByteArray("1") + slot),
                 row.signal);
        ++checked;
    }
    // At least one receiver must have been present; otherwise the loop would pass without checking
    // anything.
    QVERIFY(checked > 0);
    // The server signals stay unconnected.
    for (const char *s : unconnectedSignals) {
        // A null slot asks to disconnect every connection from the signal to that receiver. False
        // for every receiver shows that nobody listens.
        for (QObject *receiver : objects)
            QVERIFY2(!QObject::disconnect(scene.window, QByteArray("2") + s, receiver, nullptr), s);
    }

    // Context properties: every name of the contract, as far as this build has
    // its object.
    for (const QString &name : contextProperties) {
        // contextProperty gives an invalid QVariant for a name that was never set. notYetPublished
        // is empty, so every name must be valid.
        const bool published = scene.engine.rootContext()->contextProperty(name).isValid();
        QVERIFY2(published == !notYetPublished.contains(name), qPrintable(name));
    }
}

void TestScene::backendSignalsCarryTheContractNames()
{
    Sandbox box;
    RecordingCommandRunner sh;
    // Only the backend's meta-objects are examined, so no scene is loaded here.
    Backend backend(Platform(box.paths(), sh));
    MyTranslator translator(QCoreApplication::instance());
    const QHash<QString, QObject *> objects = backendObjects(backend, translator);
    QSet<QString> seen;
    for (const BackendSignal &row : backendSignals) {
        QObject *object = objects.value(row.sender);
        if (!object)
            continue;
        seen << row.sender;
        const QMetaObject *mo = object->metaObject();
        // The contract's signature is normalized before the lookup, since indexOfSignal expects
        // normalized text.
        const int index = mo->indexOfSignal(QMetaObject::normalizedSignature(row.signature));
        QVERIFY2(index >= 0, row.signature);
        QCOMPARE(mo->method(index).parameterNames(), row.names);
    }
    // A class missing from backendSignals would leave `seen` smaller than the hash of backend
    // objects.
    QCOMPARE(seen.size(), objects.size());
}

void TestScene::sceneRaisesOnlyDeclaredSignals()
{
    // Every window signal the scene's logic raises by name is declared.
    LoadedScene scene("qrc:/main2");
    QVERIFY(scene.window);
    const QSet<QByteArray> declared = declaredSignals(scene.window);
    QSet<QByteArray> declaredNames;
    // Only the names are kept, because the QML raises signals by name and the parameter list plays
    // no part there.
    for (const QByteArray &s : declared)
        declaredNames << s.left(s.indexOf('('));
    // Matches a quoted identifier ending in "Signal", such as "exportFilesSignal", in every QML
    // and JavaScript file of the resources. Each match must be a declared name.
    const QRegularExpression named("\"(\\w+Signal)\"");
    int found = 0;
    QDirIterator it(":/", {"*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto matches = named.globalMatch(QString::fromUtf8(f.readAll()));
        while (matches.hasNext()) {
            const QString name = matches.next().captured(1);
            QVERIFY2(declaredNames.contains(name.toLatin1()), qPrintable(it.filePath() + ": " + name));
            ++found;
        }
    }
    // More than 30 matches shows the pattern still finds the scene's signal names. With no match
    // at all, the loop would prove nothing.
    QVERIFY(found > 30);
}

void TestScene::restoredSettingsReachTheController()
{
    // Stored offsets and machine settings, restored after the scene is
    // connected: the set point goes to the controller through the offset of
    // its band, and the settings shown are the stored ones.
    LoadedScene scene("qrc:/main2");
    QVERIFY(scene.window);
    // The files are written after the scene loads but before restoreState, which reads them and
    // emits what the scene shows.
    scene.box.writeFile("/home/orvo/QV520CaliRangeValues.xml",
                        "<QV520CaliRangeValues>\n <QV520CaliRangeValue diff1=\"1\" diff2=\"2\" diff3=\"-4\" diff4=\"5\"/>\n"
                        "</QV520CaliRangeValues>\n");
    scene.box.writeFile("/home/orvo/MachineSettingsQV520.xml",
                        "<MachineSettings>\n <MachineSetting settedTime=\"45\" fpsIsActive=\"0\" temp=\"170\"/>\n"
                        "</MachineSettings>\n");
    // The same warning as in shownAndConnected, because this check connects the scene itself.
    TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
    scene.backend.connectScene(scene.window);
    scene.backend.restoreState();

    QObject *setPoint = scene.window->findChild<QObject *>("setPoint");
    QVERIFY(setPoint);
    QCOMPARE(setPoint->property("settedTime").toInt(), 45);
    QCOMPARE(setPoint->property("settedTemp").toInt(), 170);
    // The third offset belongs to the band 155 to 184, so it is the one applied to the stored set
    // point of 170.
    QCOMPARE(setPoint->property("value3diff").toInt(), -4);
    // 170 is in the band from 155 to 184: 170 - 4 = 166 goes to the
    // controller (the bytes on the line: tst_scene_board), then the set
    // point, the firmware version and the set point are read.
    QCOMPARE(setPoint->property("lastWrittenRaw").toInt(), 166);
    // Four requests stay queued, the set-point write and the three reads named above, because the
    // worker is never started and serves none of them.
    QCOMPARE(scene.worker.pendingRequests(Worker::Low) + scene.worker.pendingRequests(Worker::Medium)
                 + scene.worker.pendingRequests(Worker::High),
             4);
}

namespace {
// A depth-first search by objectName over the visual children, checking the item itself first.
// Hidden items are found too, unlike with findShown further down.
QQuickItem *findItem(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// A missing item fails the check with a message instead of being dereferenced. The click lands on
// the item's centre, mapped to window coordinates.
void tap(QQuickWindow *window, QQuickItem *item)
{
    if (!item) {
        QTest::qFail("no such item to tap", __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Calls a store's function as a screen would.
QVariant call(QObject *target, const char *function, const QVariantList &args = {})
{
    // Branches on the argument count because invokeMethod takes each argument as its own macro;
    // QML functions take and return QVariant. With four or more arguments nothing is invoked,
    // `called` stays false and the warning is printed.
    QVariant result;
    bool called = false;
    switch (args.size()) {
    case 0: called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result)); break;
    case 1: called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result),
                                               Q_ARG(QVariant, args[0])); break;
    case 2: called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result),
                                               Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1])); break;
    case 3: called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result),
                                               Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                               Q_ARG(QVariant, args[2])); break;
    default: break;
    }
    // A function that is missing or refuses the call only warns and returns an invalid QVariant.
    // The caller's own comparison then fails.
    if (!called)
        qWarning("No function %s on %s", function, qPrintable(target->objectName()));
    return result;
}

// A list row's item: the view makes its rows when it lays itself out.
QQuickItem *rowItem(QQuickItem *from, const QString &name)
{
    QQuickItem *found = nullptr;
    // Waits up to 5 s for a visible row. If it times out, the last search result is returned,
    // which may be null or hidden.
    QTest::qWaitFor([&] { return (found = findItem(from, name)) && found->isVisible(); }, 5000);
    return found;
}

QObject *store(QObject *window, const char *name)
{
    // findChild walks QObject children, so it also reaches the scene's non-visual store objects,
    // which the childItems walk of findItem would not.
    QObject *found = window->findChild<QObject *>(name);
    if (!found)
        qWarning("No store %s", name);
    return found;
}

// An administrator at the terminal, as a login would leave it (the login
// screen is not part of these tests).
void loginAdministrator(QObject *window)
{
    call(store(window, "session"), "logIn", {QString("Annabell"), true, false});
}

// Taps an item once it is there (list delegates appear with the next
// layout).
void tapNamed(QQuickWindow *window, QQuickItem *from, const QString &name)
{
    // QTRY_VERIFY2 retries until its timeout, so a delegate created by the next layout is still
    // found. The name serves as the failure message.
    QTRY_VERIFY2(findItem(from, name) && findItem(from, name)->isVisible(), qPrintable(name));
    tap(window, findItem(from, name));
}

// Holds the scene's start-up (a second after the scene begins: its trace
// entry, the due-test reminder), so a test that drives the screens and counts
// trace entries sees only its own, however slow the build.
void holdStartUp(QQuickWindow *window)
{
    // The timer is reached through the stores object's property. QVERIFY fails if that property
    // holds no object.
    QObject *timer = store(window, "stores")->property("startupTimer").value<QObject *>();
    QVERIFY(timer);
    timer->setProperty("running", false);
}

// Opens a screen the way the menu does; the screen's root item.
QQuickItem *openScreen(QQuickWindow *window, const QString &name)
{
    // navigator.open returns false when the screen may not be opened.
    // settingsScreensSaveWhatIsTapped relies on this to see the administrator check.
    if (!call(store(window, "navigator"), "open", {name}).toBool())
        return nullptr;
    // A screen's root is named after the screen with "Screen" appended: "docuSettings" opens
    // "docuSettingsScreen".
    QQuickItem *screen = findItem(window->contentItem(), name + "Screen");
    if (!screen || !screen->isVisible())
        return nullptr;
    // Lists place their rows when they are polished, before the next frame.
    std::function<void(QQuickItem *)> polished = [&](QQuickItem *item) {
        // Each item with a pending polish is waited for, recursively, so list rows have their
        // positions before the caller taps or measures them.
        if (QQuickTest::qIsPolishScheduled(item))
            QQuickTest::qWaitForItemPolished(item);
        for (QQuickItem *child : item->childItems())
            polished(child);
    };
    polished(screen);
    return screen;
}
} // namespace

void TestScene::operatorSetsTemperatureThroughTheOffset()
{
    // Touches on the real main screen: the set point picked goes to the
    // controller through its band's offset and the machine settings are saved.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QObject *setPoint = store(window, "setPoint");
    // The offsets are 0, 0, 0 and 6: only the fourth band, which starts at 185, has an offset, so
    // any set point in it is sent 6 higher.
    emit scene.backend.saveLoadHandling.sendQV520CaliRangeValues(0, 0, 0, 6);
    // The set point goes to 184 as if the host had sent it, and the controller's reply confirms
    // it, so the picker opens at 184.
    call(setPoint, "setTemperature", {184, "host"});
    call(setPoint, "normalTempReceived", {184});
    // The requests queued so far are counted first, so only the ones caused by the taps are
    // compared below.
    const int queued = scene.worker.pendingRequests(Worker::Low) + scene.worker.pendingRequests(Worker::Medium)
        + scene.worker.pendingRequests(Worker::High);

    tap(window, findItem(window->contentItem(), "temperatureButton"));
    QQuickItem *picker = findItem(window->contentItem(), "temperaturePicker");
    QVERIFY(picker && picker->isVisible());
    // One step up moves from 184, in the third band with offset 0, to 185, the first value of the
    // fourth band. So 185 + 6 = 191 is written raw.
    tap(window, findItem(picker, "pickerUp"));
    tap(window, findItem(picker, "pickerApply"));
    QCOMPARE(setPoint->property("settedTemp").toInt(), 185);
    QCOMPARE(setPoint->property("lastWrittenRaw").toInt(), 191);   // band from 185: +6
    QCOMPARE(scene.worker.pendingRequests(Worker::Low) + scene.worker.pendingRequests(Worker::Medium)
                 + scene.worker.pendingRequests(Worker::High),
             queued + 2);   // the write and the read-back
    const QByteArray saved = scene.box.readFile("/home/orvo/MachineSettingsQV520.xml");
    QVERIFY2(saved.contains("temp=\"185\""), saved.constData());
    // The input lock keeps the set point where it is.
    emit scene.backend.userModel.adminIsThere();
    tap(window, findItem(window->contentItem(), "temperatureButton"));
    QVERIFY(!picker->isVisible());
}

void TestScene::serialNumberNotSetIsEnteredFirst()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // These service settings make the scene ask for a serial number before anything else, as the
    // entry screen's visibility shows.
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("", "", 0, "123456");
    auto *entry = findItem(window->contentItem(), "serialEntryScreen");
    QVERIFY(entry && entry->isVisible());
    QQuickItem *digits = findItem(entry, "serialDigits");
    // The digits are set through the digit item's own function instead of six separate taps.
    QVERIFY(QMetaObject::invokeMethod(digits, "setValue", Q_ARG(QVariant, 403117)));
    tap(window, findItem(entry, "serialAccept"));
    QVERIFY(!entry->isVisible());
    QVERIFY(findItem(window->contentItem(), "mainScreen")->isVisible());
    QCOMPARE(store(window, "device")->property("serialNumber").toString(), QString("403117"));
    const QByteArray saved = scene.box.readFile("/home/orvo/ServiceSettings.xml");
    QVERIFY2(saved.contains("serialNumber=\"403117\""), saved.constData());
}

void TestScene::veryFirstStartSetsTheClockBeforeAnythingElse()
{
    // The first start switches to English and opens the date and time
    // set-up; confirming sets the clock through the real clock service and
    // only then removes the first-start marker. A fresh device has no serial
    // number yet: its entry (asked for earlier at start-up) comes next.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    auto *tile = findItem(window->contentItem(), "temperatureTile");
    // The service settings arrive before the first-start flag. The serial entry is therefore
    // already waiting when the date set-up opens, and it appears once the clock is set.
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("", "", 0, "000000");
    emit scene.backend.saveLoadHandling.sendVeryFirstTimeActiveState(true);
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
    auto *screen = findItem(window->contentItem(), "dateTimeScreen");
    QVERIFY(screen && screen->isVisible());
    QVERIFY(!findItem(screen, "dateTimeBack")->isVisible());   // no way around it

    QObject *setup = window->findChild<QObject *>("dateTime");
    // Year, month, day, hour and minute are set as properties of the date-and-time store before it
    // is asked to confirm.
    const QList<QPair<const char *, int>> entered = {{"year", 2023}, {"month", 2}, {"day", 29}, {"hour", 7}, {"minute", 3}};
    for (const auto &field : entered)
        setup->setProperty(field.first, field.second);
    // The recorder is cleared so that only the commands caused by confirming are compared.
    scene.sh.clear();
    // An impossible day gives no shell command at all and leaves the screen open with its status
    // text.
    QVERIFY(QMetaObject::invokeMethod(setup, "confirm"));        // 29 February 2023 does not exist
    QCOMPARE(scene.sh.commands(), QStringList());
    QVERIFY(screen->isVisible());
    QCOMPARE(findItem(screen, "dateTimeStatus")->property("text").toString(), QString("This date does not exist"));

    setup->setProperty("year", 2024);
    // With a leap year the 29th is valid. One step up reaches the 30th, which disables confirming,
    // and one step back re-enables it with the weekday as the status.
    tap(window, findItem(screen, "dateTimeUp"));                 // the day steps from 29 to 30 February
    QVERIFY(!findItem(screen, "dateTimeConfirm")->property("enabled").toBool());
    tap(window, findItem(screen, "dateTimeDown"));
    QCOMPARE(findItem(screen, "dateTimeStatus")->property("text").toString(), QString("Thursday"));
    tap(window, findItem(screen, "dateTimeConfirm"));
    const QStringList commands = scene.sh.commands();
    // The date command carries the entered fields as year-month-day hour:minute:00. The hardware
    // clock is written by the very next command.
    const int dateSet = commands.indexOf("sudo date -s '2024-02-29 07:03:00'");
    QVERIFY2(dateSet >= 0, qPrintable(commands.join('\n')));
    QCOMPARE(commands.value(dateSet + 1), QString("sudo hwclock -w -u --noadjfile"));
    // The marker's removal must come after the date command, so the first start is only cleared
    // once the clock is set.
    const int markerRemoved = commands.indexOf("sudo rm " + scene.box.path("/home/orvo/veryFirst.txt"));
    QVERIFY2(markerRemoved > dateSet, qPrintable(commands.join('\n')));
    QVERIFY(!screen->isVisible());
    QVERIFY(findItem(window->contentItem(), "serialEntryScreen")->isVisible());
}

void TestScene::wakingTouchReachesNothing()
{
    LoadedScene scene("qrc:/main2");
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *standby = window->findChild<QObject *>("standby");
    auto *menuButton = findItem(window->contentItem(), "menuButton");
    QObject *nav = store(window, "navigator");
    QVERIFY(standby && menuButton);
    const QPoint onMenuButton = menuButton->mapToScene(QPointF(menuButton->width() / 2, menuButton->height() / 2)).toPoint();

    // While the overlay sleeps, the first click only wakes it: sleeping turns false and the
    // navigator stays on "main".
    call(standby, "sleep");
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onMenuButton);
    QCOMPARE(standby->property("sleeping").toBool(), false);
    QCOMPARE(nav->property("current").toString(), QString("main"));
    // Awake, the same touch works.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onMenuButton);
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    QVERIFY(findItem(window->contentItem(), "menuScreen")->isVisible());
}

void TestScene::languageSwitchRetranslates()
{
    // The catalogues are compiled into the resources; every text follows a
    // switch at once, and an unknown language shows the German source.
    LoadedScene scene("qrc:/main2");
    QVERIFY(scene.window);
    auto *tile = findItem(qobject_cast<QQuickWindow *>(scene.window)->contentItem(), "temperatureTile");
    QVERIFY(tile);
    QCOMPARE(tile->property("caption").toString(), QString("Temperatur"));
    // The catalogues are built into the resources, so each switch changes the caption at once,
    // with no file to load.
    scene.translator.updateLanguage(MyLang::ENG);
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
    scene.translator.updateLanguage(MyLang::FRE);
    QCOMPARE(tile->property("caption").toString(), QString::fromUtf8("Température"));
    scene.translator.updateLanguage(MyLang::GER);
    QCOMPARE(tile->property("caption").toString(), QString("Temperatur"));
    scene.translator.updateLanguage(MyLang::ENG);
    // Switching from English to language 0 brings back the German source text, as for any language
    // without a catalogue.
    scene.translator.updateLanguage(0);
    QCOMPARE(tile->property("caption").toString(), QString("Temperatur"));

    // The language stored with the device settings is applied when they load.
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", "English", "-", "-", "", "", "", "", ""}, {false, false, false, true, false});
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
    // Each catalogue of the table is there: a language loaded from the
    // settings shows its own text, Hebrew from right to left (the
    // temperature tile, on the left, moves to the right).
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    // A normal 480 x 272 window makes x = 240 the middle, so a left edge below 240 means the tile
    // sits in the left half.
    window->showNormal();
    window->resize(480, 272);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto placed = [window, tile]() {
        window->grabWindow();   // rows place their items when drawn
        return tile->mapToScene(QPointF(0, 0)).x();
    };
    QVERIFY(placed() < 240);
    const QList<QPair<QString, QString>> loaded = {
        {"Hebrew", QString::fromUtf8("טמפרטורה")}, {"Cantonese", QString::fromUtf8("溫度")},
        {"Vietnamese", QString::fromUtf8("Nhiệt độ")}, {"Italian", "Temperatura"}};
    for (const auto &language : loaded) {
        emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
            {"dd.MM.yyyy", language.first, "-", "-", "", "", "", "", ""}, {false, false, false, true, false});
        QCOMPARE(tile->property("caption").toString(), language.second);
        // Only Hebrew, laid out from right to left, moves the tile past the middle.
        QCOMPARE(placed() > 240, language.first == "Hebrew");
    }
    // The label layout and place functions arrive as arrays.
    emit scene.backend.saveLoadHandling.sendExternalPrinterSettings(
        {1, 2, 1, 3, 1}, {"charge", "user", "nothing", "nothing", "nothing", "nothing", "date"}, false);
    QObject *outputs = store(scene.window, "outputs");
    QCOMPARE(outputs->property("printerFunctions").value<QList<QString>>().value(6), QString("date"));
    QCOMPARE(outputs->property("printerSettings").value<QList<int>>().value(3), 3);
    QCOMPARE(outputs->property("printerExtIsActive").toBool(), true);
}

void TestScene::scannerTypesIntoTheHiddenField()
{
    LoadedScene scene("qrc:/main2");
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *stores = store(window, "stores");
    QObject *session = store(window, "session");
    QObject *selections = store(window, "selections");
    auto *field = findItem(window->contentItem(), "scannerField");
    QVERIFY(stores && field);
    // The field is fully transparent, yet it still takes key input once it has the focus.
    QCOMPARE(field->opacity(), 0.0);
    // The 3 s housekeeping gives the field the focus; the scanner types.
    call(stores, "housekeeping");
    QVERIFY(field->hasActiveFocus());
    // Each character is a separate key click, and Return ends the code. The field is cleared after
    // every accepted code.
    auto type = [window](const QByteArray &text) {
        for (char c : text)
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_Return);
    };
    // This code logs in the user named after its prefix, and the field is empty again afterwards.
    type("WF5-Meier");
    QCOMPARE(session->property("loggedInUser").toString(), QString("Meier"));
    QCOMPARE(field->property("text").toString(), QString());
    // The next code is taken as the batch and shown in the scan pop-up.
    type("LOT-4711");
    QCOMPARE(selections->property("currentCharge").toString(), QString("LOT-4711"));
    QVERIFY(findItem(window->contentItem(), "scanPopup")->isVisible());
    // The seal-check code opens the tests with the set time; stop returns.
    call(store(window, "setPoint"), "setTime", {45});
    // The seal-check code opens the test screen with the set time taken from setPoint (45), and it
    // leaves the chosen batch as it was.
    type("G%nsld");
    auto *sealCheckScreen = findItem(window->contentItem(), "sealCheckScreen");
    QVERIFY(sealCheckScreen->isVisible());
    QCOMPARE(store(window, "sealCheck")->property("settedTime").toInt(), 45);
    QCOMPARE(selections->property("currentCharge").toString(), QString("LOT-4711"));
    tap(window, findItem(sealCheckScreen, "sealCheckStop"));
    QVERIFY(findItem(window->contentItem(), "mainScreen")->isVisible());
}

void TestScene::confirmedInkTestIsSaved()
{
    // Touches on the real screen: an ink test from the menu, a good test
    // seal, the pouch confirmed good; the store keeps the ink test's own
    // interval with today's midnight, and the screen returns to the menu.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QObject *setPoint = store(window, "setPoint");
    QObject *nav = store(window, "navigator");
    emit scene.backend.saveLoadHandling.sendLoadedMachineSettings(10, false, 180);
    call(setPoint, "normalTempReceived", {180});
    // The ink test is weekly and the seal check daily, so a saved "wöchentlich" shows the ink
    // test's own interval was kept.
    emit scene.backend.saveLoadHandling.sendLoadedInkTestInfos(QString("wöchentlich"), 0);
    emit scene.backend.saveLoadHandling.sendLoadedSealCheckTestInfos(QString("täglich"), 0);
    call(nav, "open", {"menu"});
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("sealCheck")))));
    auto *screen = findItem(window->contentItem(), "sealCheckScreen");
    QVERIFY(screen->isVisible());
    tap(window, findItem(screen, "select_ink"));
    auto &controller = scene.backend.serialHexHandling;
    // The second flag turning true with a non-zero second value starts a seal, as the engine's
    // running property shows. The flag returning to false later ends it.
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    QObject *engine = store(window, "sealCheck")->property("engine").value<QObject *>();
    QVERIFY(engine->property("running").toBool());
    // The check waits, for up to 3 s, until the engine's remaining time has run below zero before
    // the seal opens.
    QTRY_VERIFY_WITH_TIMEOUT(engine->property("settedTimeTemp").toInt() < 0, 3000);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    QVERIFY(findItem(screen, "sealCheckSuccessPopup")->isVisible());
    tap(window, findItem(screen, "sealCheckGood"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    const QDate today = QDate::currentDate();
    // The expected time stamp is today's local midnight in seconds since the epoch, the form the
    // store writes to the file.
    const qint64 midnight = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    const QByteArray saved = scene.box.readFile("/home/orvo/InkTestSettings.xml");
    QVERIFY2(saved.contains("valueString=\"wöchentlich\""), saved.constData());
    QVERIFY2(saved.contains("timeStamp=\"" + QByteArray::number(midnight) + "\""), saved.constData());
}

void TestScene::noTextIsCut_data()
{
    // columns: language
    QTest::addColumn<int>("language");
    const QList<QPair<const char *, int>> languages = {
        {"German", MyLang::GER}, {"English", MyLang::ENG}, {"Spanish", MyLang::SPA}, {"Arabic", MyLang::ARA},
        {"Chinese", MyLang::CHI}, {"Finnish", MyLang::FIN}, {"French", MyLang::FRE}, {"Hebrew", MyLang::HEB},
        {"Italian", MyLang::ITA}, {"Japanese", MyLang::JPN}, {"Norwegian", MyLang::NOR}, {"Polish", MyLang::POL},
        {"Portuguese", MyLang::POR}, {"Russian", MyLang::RUS}, {"Swedish", MyLang::SWE}, {"Thai", MyLang::THA},
        {"Korean", MyLang::KOR}, {"Cantonese", MyLang::CAN}, {"Turkish", MyLang::TUR}, {"Dutch", MyLang::NID},
        {"Hungarian", MyLang::HUN}, {"Estonian", MyLang::EST}, {"Czech", MyLang::CZE}, {"Vietnamese", MyLang::VIE}};
    // Each row is tagged with the language's English name, so a failure names the language.
    for (const auto &language : languages)
        QTest::newRow(language.first) << language.second;
}

// What is wrong with a shown text: cut (elided), larger than its box
// (painted over its neighbours), outside the screen, or with characters no
// installed font has (shown as empty boxes). Empty when it is shown whole.
static QString textFault(QQuickItem *item, bool insideAView)
{
    const QString text = item->property("text").toString();
    // Empty or fully transparent texts are not judged, since nothing of them is seen.
    if (text.isEmpty() || item->opacity() == 0)
        return {};
    // The report gives the width at the smallest size the text may shrink to, against the box
    // width. Example: implicitWidth 200 px with font 20 px and minimumPixelSize 14 gives 200 * 0.7
    // = 140 px against the box.
    if (item->property("truncated").toBool()) {
        // How much too wide it is at the smallest size it may shrink to.
        const QFont font = item->property("font").value<QFont>();
        const int minimum = item->property("minimumPixelSize").toInt();
        // A fontSizeMode of 0 is Text.FixedSize: the text cannot shrink, so the factor stays 1.
        const qreal smallest = minimum > 0 && item->property("fontSizeMode").toInt() != 0
            ? std::min<qreal>(1, qreal(minimum) / font.pixelSize()) : 1;
        return QString("cut: %1 of %2 px").arg(qRound(item->implicitWidth() * smallest)).arg(qRound(item->width()));
    }
    // A clipping text cannot paint over its neighbours, so only texts without clip are measured.
    if (!item->clip()) {
        // One line is measured by its ink (a font's line spacing may exceed
        // a small caption's box harmlessly), several by their lines.
        const QFont font = item->property("font").value<QFont>();
        const qreal contentWidth = item->property("contentWidth").toReal();
        // (A text shrunk to fit reports its lines at the size drawn.)
        const QFontMetricsF metrics(font);
        const qreal lines = item->property("contentHeight").toReal();
        // Several lines are measured by contentHeight. One line is measured by its ink height,
        // scaled when the text was shrunk: ink 14 px, line spacing 20 and drawn height 15 give 14
        // * 0.75 = 10.5.
        const qreal contentHeight = item->property("lineCount").toInt() > 1
            ? lines
            : metrics.tightBoundingRect(text).height() * std::min<qreal>(1, lines / metrics.height());
        // One pixel of slack on each axis allows for rounding.
        if (contentWidth > item->width() + 1 || contentHeight > item->height() + 1)
            return QString("%1x%2 in %3x%4").arg(contentWidth).arg(contentHeight).arg(item->width()).arg(item->height());
    }
    // (A row of a list partly scrolled out is clipped by its view.)
    const int alignment = item->property("effectiveHorizontalAlignment").toInt();
    // The painted width is at most the box, and its left edge follows the alignment. For 100 px in
    // a 160 px box, right alignment starts at 60 and centring at 30.
    const qreal painted = std::min<qreal>(item->property("contentWidth").toReal(), item->width());
    const qreal left = alignment == Qt::AlignRight ? item->width() - painted
                     : alignment == Qt::AlignHCenter ? (item->width() - painted) / 2 : 0;
    const QRectF box = item->mapRectToScene(QRectF(left, 0, painted, item->height()));
    // The 480 x 272 screen with one pixel of slack on every side.
    const QRectF screen(-1, -1, 482, 274);
    // Only a box that is partly outside the screen is reported; one entirely off screen is not.
    // Texts under a clipping view are never reported here.
    if (!insideAView && !screen.contains(box) && screen.intersects(box))
        return QString("outside the screen at %1,%2 %3x%4, box %5 wide").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(item->width());
    // Laying the text out with its own font lets Qt choose fallback fonts. Glyph index 0 in any
    // run means no installed font has that character.
    QTextLayout layout(text, item->property("font").value<QFont>());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0))
            return "missing glyph in " + run.rawFont().familyName();
    return {};
}

void TestScene::noTextIsCut()
{
    // Every screen and pop-up at 480 x 272 in every language: no visible
    // text is elided (texts shrink to fit first), larger than its place or
    // drawn with a missing glyph. Run under X (Xvfb) as tst_languages.
    if (QGuiApplication::platformName() == "offscreen")
        QSKIP("runs on a real display server as tst_languages");
    QFETCH(int, language);
    LoadedScene scene("qrc:/main2");
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
    window->showNormal();
    window->resize(480, 272);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The language under check is the device's first language, so a
    // logout on the way returns to it.
    const QString languageName = call(store(window, "language"), "nameOf", {language}).toString();
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", languageName, "Off", "Off", "metric", "on", "", "", ""}, {false, false, false, false, false});
    QCOMPARE(store(window, "language")->property("current").toInt(), language);
    QObject *setPoint = store(window, "setPoint");
    QObject *mainCycle = store(window, "mainCycle");
    QObject *engine = mainCycle->property("engine").value<QObject *>();
    auto &controller = scene.backend.serialHexHandling;
    // The window is grabbed first, then every visible text and text input is checked. insideAView
    // passes down once any ancestor clips.
    auto cutTexts = [window]() {
        // Drawn first, so rows and grids have placed their items as shown.
        const QImage drawn = window->grabWindow();
        QStringList cut;
        std::function<void(QQuickItem *, bool)> walk = [&](QQuickItem *item, bool insideAView) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) {
                const QString fault = textFault(item, insideAView);
                if (!fault.isEmpty())
                    cut << item->property("text").toString() + " (" + fault + ")";
            }
            for (QQuickItem *child : item->childItems())
                walk(child, insideAView || item->clip());
        };
        walk(window->contentItem(), false);
        if (!cut.isEmpty()) {
            // A picture of the screen for the one who mends it.
            static int pictures = 0;
            const QString picture = QDir::temp().filePath(QString("text-fault-%1-%2.png")
                                                              .arg(QTest::currentDataTag()).arg(++pictures));
            drawn.save(picture);
            for (QString &fault : cut)
                fault += "  [" + picture + "]";
        }
        return cut;
    };
    // Every fault of every screen is gathered, so one run shows them all.
    QStringList faults;
    // Prefixes each fault with where it was seen, such as a pop-up's name or a state.
    auto tagged = [](QStringList cut, const QString &where) {
        for (QString &fault : cut)
            fault = where + ": " + fault;
        return cut;
    };
    auto screen = [&](const char *name) {
        QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                          Q_ARG(QVariant, QVariant(QString(name)))));
    };
    // Advances an engine by calling its step function n times instead of waiting for its timer.
    auto steps = [](QObject *cycleEngine, int n) {
        for (int i = 0; i < n; ++i)
            call(cycleEngine, "step");
    };
    // The main screen ready, cooling and heating, with a cycle that failed
    // all three checks.
    call(setPoint, "normalTempReceived", {180});
    // Jaws at the set point, above it and below it give the ready, cooling and heating views of
    // the main screen.
    for (double temperature : {180.0, 230.0, 100.0}) {
        emit controller.sendProcessData({false, false, false}, {temperature, 0.0});
        faults << cutTexts();
    }
    // At 100 with a second value of 100 a cycle starts. Opening it again at once fails all three
    // checks, as errorSymbols shows.
    emit controller.sendProcessData({false, true, false}, {100.0, 100.0});   // a cycle runs
    QVERIFY(engine->property("running").toBool());
    faults << cutTexts();
    emit controller.sendProcessData({false, false, false}, {100.0, 0.0});    // opened at once
    QCOMPARE(mainCycle->property("errorSymbols").toStringList(), (QStringList{"pressure", "temperature", "time"}));
    faults << cutTexts();
    call(mainCycle, "confirmError");
    // The lever switch's fault.
    call(mainCycle, "showError", {"E9", QStringList{"pressure"}});
    faults << cutTexts();
    call(mainCycle, "confirmError");
    // Due tests.
    emit scene.backend.saveLoadHandling.sendLoadedPeelTestInfos(QString("täglich"), 0);
    call(store(window, "reminders"), "check");
    faults << cutTexts();
    call(store(window, "reminders"), "dismiss");
    // The menu's pages, the calibration and serial-number screens.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, [&] {
        auto *b = findItem(window->contentItem(), "menuButton");
        return b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    }());
    faults << cutTexts();
    // Every page of the menu; the periodic tests' screen and each of its pop-ups.
    QObject *nav = store(window, "navigator");
    // The menu's first four pages are drawn in turn, and page 0 is restored afterwards.
    for (int page = 0; page < 4; ++page) {
        call(nav, "setMenuPage", {page});
        faults << cutTexts();
    }
    call(nav, "setMenuPage", {0});
    screen("sealCheck");
    QObject *sealCheck = store(window, "sealCheck");
    QObject *checkEngine = sealCheck->property("engine").value<QObject *>();
    QVERIFY(findItem(window->contentItem(), "sealCheckScreen")->isVisible());
    faults << cutTexts();
    emit controller.sendProcessData({false, false, false}, {188.0, 444.0});
    faults << cutTexts();
    // A test seal running, judged good, the pouch reported bad twice.
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    QVERIFY(checkEngine->property("running").toBool());
    faults << cutTexts();
    // After 30 steps with the seal held, releasing it shows the success pop-up, as successShown
    // confirms.
    steps(checkEngine, 30);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    QVERIFY(sealCheck->property("successShown").toBool());
    faults << cutTexts();
    // Two reports in a row that the pouch is not good bring up the question whether to lock, which
    // is checked by lockQuestionShown.
    call(sealCheck, "reportNotGood");
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    steps(checkEngine, 30);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    call(sealCheck, "reportNotGood");
    QVERIFY(sealCheck->property("lockQuestionShown").toBool());
    faults << cutTexts();
    call(sealCheck, "answerLock", {false});
    // A test seal failing all three checks, then one held past its time.
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {150.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {150.0, 100.0});
    emit controller.sendProcessData({false, false, false}, {150.0, 0.0});
    QCOMPARE(sealCheck->property("errorSymbols").toStringList(), (QStringList{"pressure", "temperature", "time"}));
    faults << cutTexts();
    call(sealCheck, "confirmError");
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    // 61 steps keep the seal closed past its time, which sets timeFailure. stop then returns the
    // navigator to the menu.
    steps(checkEngine, 61);
    QVERIFY(sealCheck->property("timeFailure").toBool());
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(sealCheck, "stop"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    screen("calibration");
    faults << cutTexts();
    screen("serial");
    faults << cutTexts();
    // Date and time: opened from the menu and on the first start, with a
    // date that does not exist, and the zone chooser's two steps.
    QObject *setup = window->findChild<QObject *>("dateTime");
    QObject *dateTimeScreen = nullptr;
    screen("dateTime");
    dateTimeScreen = findItem(window->contentItem(), "dateTimeScreen");
    QVERIFY(dateTimeScreen && dateTimeScreen->property("visible").toBool());
    faults << cutTexts();
    setup->setProperty("ntpKnown", true);
    setup->setProperty("ntpActive", true);
    setup->setProperty("dateState", "invalid");
    faults << cutTexts();
    setup->setProperty("firstStart", true);
    setup->setProperty("dateState", "valid");
    setup->setProperty("dayName", "Donnerstag");
    setup->setProperty("zoneIndex", 59);     // America/Argentina/Catamarca
    faults << cutTexts();
    dateTimeScreen->setProperty("chooser", "regions");
    faults << cutTexts();
    dateTimeScreen->setProperty("region", "America");
    dateTimeScreen->setProperty("chooser", "zones");
    faults << cutTexts();
    dateTimeScreen->setProperty("region", "Indian");
    faults << cutTexts();
    // The piece counter with six-digit counts, both directions and both
    // switches on.
    QObject *counters = store(window, "counters");
    // Six-digit counts are the widest the counter texts must hold. The alarm, restart and
    // direction toggles then change the screen's wording.
    call(counters, "settingsLoaded", {true, 999999});
    call(counters, "countersLoaded", {999999, 999998});
    screen("pieceCounter");
    QVERIFY(findItem(window->contentItem(), "pieceCounterScreen")->isVisible());
    faults << cutTexts();
    call(counters, "toggleAlarm");
    call(counters, "setRestart", {true});
    call(counters, "toggleDirection");
    faults << cutTexts();
    // Operating data with the firmware known, the expiry in days and months,
    // the pack data with long entries, a list and the quantity.
    emit controller.sendSoftwareNummer("65535.255.255");
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("QV520", "SBPL", 3, "403117");
    screen("operatingData");
    QVERIFY(findItem(window->contentItem(), "operating_firmware")->isVisible());
    faults << cutTexts();
    QObject *selections = store(window, "selections");
    call(selections, "expiryDateReceived", {"2031.08.31"});
    screen("expiry");
    QQuickItem *expiry = findItem(window->contentItem(), "expiryScreen");
    QVERIFY(expiry->isVisible());
    // Both units are drawn with large amounts: 365 days, then 60 months.
    expiry->setProperty("amount", 365);
    faults << cutTexts();
    expiry->setProperty("unit", "Monate");
    expiry->setProperty("amount", 60);
    faults << cutTexts();
    // Entries as long as batch numbers are in practice (longer ones may
    // only end in an ellipsis).
    const QString longEntry = "LOT-2026-12-000123";
    for (const char *field : {"charge", "text", "steriData", "ce", "ref"})
        call(selections, "choose", {field, longEntry});
    call(selections, "choose", {"steriKind", "H2O2"});
    call(selections, "setQuantity", {9999});
    // A long entry and a short one give the chooser two rows, so choiceRow_1 exists.
    scene.backend.chargeModel.addChargeFromQML(longEntry);
    scene.backend.chargeModel.addChargeFromQML("A1");
    screen("packData");
    QQuickItem *packData = findItem(window->contentItem(), "packDataScreen");
    QVERIFY(packData->isVisible());
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(packData, "openChooser", Q_ARG(QVariant, "charge"),
                                      Q_ARG(QVariant, "Charge"), Q_ARG(QVariant, "charge")));
    // Waiting for the second row shows that the chooser's list has laid itself out before it is
    // drawn.
    QTRY_VERIFY(findItem(packData, "choiceRow_1") && findItem(packData, "choiceRow_1")->isVisible());
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(packData, "openChooser", Q_ARG(QVariant, "steriKind"),
                                      Q_ARG(QVariant, "Sterilisationsart"), Q_ARG(QVariant, "")));
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(packData, "openChooser", Q_ARG(QVariant, "ce"),
                                      Q_ARG(QVariant, "CE"), Q_ARG(QVariant, "pce")));
    faults << cutTexts();   // an empty list
    // The chooser is hidden directly. Waiting until pack_scanner lies further right than its own
    // width shows the fields are placed before the quantity field is tapped.
    findItem(packData, "packChooser")->setVisible(false);
    QTRY_VERIFY(findItem(packData, "pack_scanner")->x() > findItem(packData, "pack_scanner")->width());
    tap(window, findItem(packData, "pack_quantity"));
    QVERIFY(findItem(packData, "quantityPopup")->isVisible());
    faults << cutTexts();

    // The service screens, each tab and question, in their longest states.
    call(store(window, "session"), "logIn", {QString("UserAdmin"), true, true});
    // Returns the screen's root only when the navigator really showed it; otherwise it returns
    // null.
    auto open = [&](const char *name) -> QQuickItem * {
        call(nav, "open", {QString(name)});
        QQuickItem *item = findItem(window->contentItem(), QString(name) + "Screen");
        return item && item->isVisible() ? item : nullptr;
    };
    // Sets a question pop-up visible or hidden through its property and records its faults tagged
    // with its name.
    auto show = [&](QQuickItem *from, const char *name, bool on) {
        QQuickItem *item = findItem(from, name);
        QVERIFY2(item, name);
        item->setProperty("visible", on);
        faults << tagged(cutTexts(), name);
    };
    QObject *service = store(window, "service");
    QQuickItem *config = open("configMenu");
    QVERIFY(config);
    faults << cutTexts();
    config->setProperty("page", 1);
    faults << cutTexts();
    show(config, "firstStartQuestion", true);
    show(config, "firstStartQuestion", false);
    call(service, "openConfigMenu", {true});
    faults << cutTexts();
    QQuickItem *controllerScreen = open("controllerService");
    QVERIFY(controllerScreen);
    call(service, "readFault");
    emit scene.backend.serialHexHandling.sendErrorString("Data Out Of Range");
    emit scene.backend.serialHexHandling.sendSoftwareNummer("1000.2.7");
    faults << cutTexts();
    // Tabs 1 and 2 of the controller service are drawn with the fault and firmware texts filled
    // in.
    for (int tab : {1, 2}) {
        controllerScreen->setProperty("tab", tab);
        faults << cutTexts();
    }
    call(service, "writeTable");
    controllerScreen->setProperty("tab", 1);
    faults << cutTexts();
    QQuickItem *network = open("network");
    QVERIFY(network);
    QObject *net = store(window, "network");
    emit scene.backend.ipHandling.firstIpFound("192.168.100.200");
    emit scene.backend.ipHandling.secondIpFound("10.100.200.250");
    // An address with three empty parts, so the address text shows its partial state.
    call(net, "writeBootAddress", {QStringList{"1", "", "", ""}});
    faults << cutTexts();
    show(network, "bootLineQuestion", true);
    show(network, "bootLineQuestion", false);
    for (int tab : {1, 2}) {
        network->setProperty("tab", tab);
        faults << cutTexts();
    }
    call(net, "saveShare", {true, QString("bad path")});
    network->setProperty("tab", 1);
    faults << cutTexts();
    call(net, "saveCredentials", {QString("service-technician"), QString("x"), QString("")});
    network->setProperty("tab", 2);
    faults << cutTexts();
    QVERIFY(open("timeService"));
    faults << cutTexts();
    QObject *setup2 = store(window, "dateTime");
    call(setup2, "ntpInfo", {true, QString("Europe/Berlin (CET, +0100)")});
    call(setup2, "checkNtpPackage");
    faults << cutTexts();
    for (const char *state : {"notInstalled", "purging", "purged"}) {
        setup2->setProperty("ntpPackage", state);
        faults << tagged(cutTexts(), state);
    }
    QQuickItem *usb = open("usbService");
    QVERIFY(usb);
    QObject *stick = store(window, "stick");
    // Each answer of the stick store follows an export request, so every outcome text is drawn
    // once, tagged with its answer.
    for (const char *answer : {"exportFailed", "importFailed", "exportFinished", "importFinished", "noBackup"}) {
        call(stick, "exportSettings");
        call(stick, answer);
        faults << tagged(cutTexts(), answer);
    }
    // accessFound opens the service or partner menu as a stick would, and back leaves it before
    // the next kind.
    for (const char *kind : {"service", "partner"}) {
        call(stick, "accessFound", {QString(kind)});
        call(nav, "back");
        faults << tagged(cutTexts(), kind);
    }
    show(usb, "importQuestion", true);
    show(usb, "importQuestion", false);
    QVERIFY(open("update"));
    QObject *update = store(window, "update");
    call(update, "search");
    faults << cutTexts();
    // The update store's steps: a version found, the update started, and the update failed.
    for (const char *step : {"available", "start", "failed"}) {
        if (QString(step) == "available")
            call(update, "softwareAvailable", {true});
        else
            call(update, step);
        faults << tagged(cutTexts(), step);
    }
    QVERIFY(open("branding"));
    faults << cutTexts();
    call(store(window, "branding"), "load");
    emit scene.backend.oemHandling.sendOemDataIsThere(false, QString(), QString());
    faults << cutTexts();
    call(service, "askReboot");
    faults << cutTexts();
    call(service, "answerReboot", {false});
    QVERIFY(open("monitoring"));
    faults << cutTexts();
    call(nav, "open", {QString("menu")});
    // Page 5 holds the factory-default entry, as in serviceScreenTapsReachTheSystem.
    call(nav, "setMenuPage", {5});
    call(service, "askFactoryDefault");
    faults << cutTexts();
    call(service, "answerFactoryDefault", {false});

    // The menu's list pages, the user list with its editor and question,
    // the selection lists (locked and not), the trace log and its pop-ups.
    call(store(window, "navigator"), "home");
    call(nav, "open", {"menu"});
    for (int page : {3, 4}) {
        call(nav, "setMenuPage", {page});
        faults << cutTexts();
    }
    call(nav, "home");

    // The login for each of its actions, with digits, a wrong code and the
    // note that an administrator is needed; the user named as logged in.
    QObject *session = store(window, "session");
    QObject *login = store(window, "login");
    QQuickItem *loginScreen = nullptr;
    // The login is requested for each action name in turn and drawn, and leave closes it before
    // the next.
    for (const char *action : {"Login", "LoginForTests", "ButtonTastensperre", "Update", "SetIp", "UserList",
                               "Default", "Entsperren", "OtherMenu", "MonitoringToService", "DeviceLock",
                               "ChangeToHDMI"}) {
        call(session, "requestLogin", {action, ""});
        loginScreen = findItem(window->contentItem(), "loginScreen");
        QVERIFY(loginScreen && loginScreen->isVisible());
        faults << tagged(cutTexts(), action);
        call(login, "leave");
    }
    call(session, "requestLogin", {"Update", ""});
    for (int digit : {1, 2, 3})
        call(login, "typeDigit", {digit});
    call(login, "setCodeVisible", {true});
    faults << cutTexts();
    call(login, "typeDigit", {4});
    call(login, "typeDigit", {5});
    call(login, "accept");
    // The window's signals are not connected here, so the user model is asked directly. An unknown
    // code gives the "wrong" note.
    scene.backend.userModel.checkPassword("12345");
    QCOMPARE(login->property("note").toString(), QString("wrong"));
    faults << cutTexts();
    // An ordinary user (third field "0") entering the code for the Update action gets the "admin"
    // note.
    scene.backend.userModel.addUserFromQML("Anna-Sophie", "24680", "0", "-");
    for (int digit : {2, 4, 6, 8, 0})
        call(login, "typeDigit", {digit});
    call(login, "accept");
    scene.backend.userModel.checkPassword("24680");
    QCOMPARE(login->property("note").toString(), QString("admin"));
    faults << cutTexts();
    call(session, "requestLogin", {"Login", ""});
    for (int digit : {2, 4, 6, 8, 0})
        call(login, "typeDigit", {digit});
    call(login, "accept");
    scene.backend.userModel.checkPassword("24680");
    // For a plain login the same code logs the user in and shows the user pop-up, which is hidden
    // again afterwards.
    QVERIFY(findItem(window->contentItem(), "userPopup")->isVisible());
    faults << cutTexts();
    findItem(window->contentItem(), "userPopup")->setVisible(false);
    // The device lock, the test intervals and their chooser.
    call(login, "lockDevice");
    QVERIFY(findItem(window->contentItem(), "deviceLockScreen")->isVisible());
    faults << cutTexts();
    // release and openGranted move past the login: the device lock is released and the intervals
    // screen opened as already granted.
    call(nav, "release", {"deviceLock"});
    call(nav, "openGranted", {"testIntervals"});
    QQuickItem *intervals = findItem(window->contentItem(), "testIntervalsScreen");
    QVERIFY(intervals && intervals->isVisible());
    emit scene.backend.saveLoadHandling.sendLoadedPeelTestInfos(QString("wöchentlich"), 1765000000);
    emit scene.backend.saveLoadHandling.sendLoadedInkTestInfos(QString("monatlich"), 0);
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(findItem(intervals, "intervalChooser"), "openFor", Q_ARG(QVariant, 1)));
    faults << cutTexts();
    auto &users = scene.backend.userModel;
    users.addUserFromQML("Annabell", "12345", "1", "-");
    users.addUserFromQML("Wolfgang", "23456", "0", "-");
    call(session, "logIn", {QString("Annabell"), true, false});
    QVERIFY(call(nav, "open", {"userList"}).toBool());
    QQuickItem *userList = findItem(window->contentItem(), "userListScreen");
    faults << cutTexts();
    QVERIFY(QMetaObject::invokeMethod(userList, "openEditor", Q_ARG(QVariant, -1), Q_ARG(QVariant, "Annabell"),
                                      Q_ARG(QVariant, "1234 "), Q_ARG(QVariant, true), Q_ARG(QVariant, "-")));
    faults << cutTexts();
    // Each refusal, reached through the editor's own check (a taken code
    // through the user list's answer that the code belongs to someone).
    const QList<QPair<QStringList, QString>> refusals = {
        {{"", "12345"}, "nameLength"}, {{"Anna", "1234"}, "codeLength"},
        {{"Anna", "12 45"}, "codeChars"}, {{"Anna", "61374"}, "codeTaken"}};
    for (const auto &refusal : refusals) {
        QVariant saved;
        QVERIFY(QMetaObject::invokeMethod(store(window, "masterData"), "saveUser", Q_RETURN_ARG(QVariant, saved),
                                          Q_ARG(QVariant, -1), Q_ARG(QVariant, refusal.first.at(0)),
                                          Q_ARG(QVariant, refusal.first.at(1)), Q_ARG(QVariant, false),
                                          Q_ARG(QVariant, "-"), Q_ARG(QVariant, "")));
        // (The window's signals are not connected here: the list answers
        // the code check as it would.)
        if (refusal.second == "codeTaken")
            emit scene.backend.userModel.passwordIsValid(true, "UserAdmin", true, "-");
        QCOMPARE(store(window, "masterData")->property("userError").toString(), refusal.second);
        faults << cutTexts();
    }
    QVERIFY(QMetaObject::invokeMethod(userList, "closeEditor"));
    tap(window, rowItem(userList, "userRemove0"));
    faults << cutTexts();
    tap(window, findItem(userList, "userRemoveCancel"));
    // Each of the five selection lists is opened in the list editor through masterData.openList.
    // back first leaves the screen shown before.
    for (const char *kind : {"charge", "text", "steri", "ce", "ref"}) {
        call(nav, "back");
        QVERIFY(call(store(window, "masterData"), "openList", {kind}).toBool());
        faults << cutTexts();
    }
    scene.backend.refModel.addRefFromQML("REF-2026-000123-A");
    QQuickItem *listEditor = findItem(window->contentItem(), "listEditorScreen");
    tap(window, findItem(listEditor, "listDeleteAll"));
    faults << cutTexts();
    tap(window, findItem(listEditor, "listDeleteAllCancel"));
    // adminIsThere puts the lock marks on the list editor before it is drawn, and noAdmin removes
    // them again.
    emit scene.backend.userModel.adminIsThere();
    faults << cutTexts();
    emit scene.backend.userModel.noAdmin();
    call(nav, "back");
    scene.backend.traceLogModel.addTraceLogFromQML("OK", "12.12.2026 10:00:00", "Annabell", "User Logged in", "0", "0", "0");
    scene.backend.traceLogModel.addTraceLogFromQML("NOT OK", "12.12.2026 10:01:00", "Annabell", "Process", "180", "420", "2.5");
    scene.backend.traceLogModel.addTraceLogFromQML("ER 20", "12.12.2026 10:02:00", "Annabell", "Change Secondlanguage", "0", "0", "0");
    // The trace log offers its export only with a stick, as traceLogExportShowsTheOutcome shows,
    // so the stick is reported as plugged first.
    emit scene.backend.usbHandling.sendUsbIsPlugged();
    QVERIFY(call(nav, "open", {"traceLog"}).toBool());
    faults << cutTexts();
    QObject *masterData = store(window, "masterData");
    // The copy to the stick once done and once failed (the window's signals
    // are not connected here: the documentation files answer as they would).
    for (bool copied : {true, false}) {
        call(masterData, "exportTraceLog");
        if (copied)
            emit scene.backend.docuviaHandling.sendTracelogToUSBFinished();
        else
            emit scene.backend.docuviaHandling.sendTracelogToUSBFailed();
        // exportState becomes "done" or "failed" from the documentation handler's answer, and
        // clearExportState closes the outcome before the next round.
        QCOMPARE(masterData->property("exportState").toString(), QString(copied ? "done" : "failed"));
        faults << cutTexts();
        call(masterData, "clearExportState");
    }
    call(masterData, "clearExportState");
    tap(window, findItem(window->contentItem(), "traceLogDeleteAll"));
    faults << cutTexts();
    tap(window, findItem(window->contentItem(), "traceLogDeleteCancel"));

    // The settings screens, each list scrolled through, and their pop-ups
    // with their choices scrolled through as well.
    setup->setProperty("firstStart", false);
    call(nav, "home");
    loginAdministrator(window);
    call(nav, "open", {"menu"});
    // Page 8 of the menu is drawn with the administrator logged in.
    call(nav, "setMenuPage", {8});
    faults << cutTexts();
    // Scrolls a view half its height at a time and checks each position until atYEnd, then goes
    // back to the top. A 200 px view is checked at 0, 100, 200 and so on.
    auto scrolledThrough = [&](QQuickItem *view) {
        QStringList cut;
        for (qreal y = 0;; y += view->height() / 2) {
            view->setProperty("contentY", y);
            cut << cutTexts();
            if (view->property("atYEnd").toBool())
                break;
        }
        view->setProperty("contentY", 0);
        return cut;
    };
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", languageName, "Off", "Off", "metric", "on", "", "", ""}, {false, false, false, false, false});
    const struct {
        const char *screen;
        const char *list;
        QStringList popups;
    } settingsScreens[] = {
        {"docuSettings", "docuSettingsList", {}},
        {"printerSettings", "printerSettingsList", {"printerCountChoice", "printerFunctionChoice"}},
        {"deviceSettings", "deviceSettingsList",
         {"dateFormatChoice", "languageChoice", "secondLanguageChoice", "thirdLanguageChoice", "userStandbyChoice",
          "tcpChoice"}},
    };
    // Each screen's list is scrolled through. Then each of its choice pop-ups is shown with its
    // grid, named after the pop-up plus "Grid", scrolled through, and hidden again.
    for (const auto &s : settingsScreens) {
        QQuickItem *screenItem = openScreen(window, s.screen);
        QVERIFY2(screenItem, s.screen);
        faults << scrolledThrough(findItem(screenItem, s.list));
        for (const QString &name : s.popups) {
            QQuickItem *popup = findItem(screenItem, name);
            QVERIFY2(popup, qPrintable(name));
            popup->setVisible(true);
            faults << scrolledThrough(findItem(popup, name + "Grid"));
            popup->setVisible(false);
        }
        call(nav, "back");
    }
    // The menu's own choices (tolerance, screen saver, language).
    call(nav, "setMenuPage", {1});
    for (const char *name : {"menuToleranceChoice", "menuStandbyChoice", "menuLanguageChoice"}) {
        QQuickItem *popup = findItem(window->contentItem(), name);
        QVERIFY2(popup, name);
        popup->setVisible(true);
        faults << tagged(scrolledThrough(findItem(popup, QString(name) + "Grid")), name);
        popup->setVisible(false);
    }
    // Every screen of the table was shown (a screen is made when it first
    // opens).
    const QVariantList rows = store(window, "navigator")->property("screens").toList();
    // The navigator's table has more than twenty screens. A screen exists as an item only once it
    // has been opened, so any screen skipped above fails here.
    QVERIFY(rows.size() > 20);
    for (const QVariant &row : rows) {
        const QString name = row.toMap().value("name").toString();
        QVERIFY2(findItem(window->contentItem(), name + "Screen"), qPrintable(name + " was not shown"));
    }
    // Each fault once (a screen shown again lists its faults again).
    QStringList distinct;
    for (const QString &fault : qAsConst(faults)) {
        // A fault's text without its picture path identifies it. Only the first occurrence is kept
        // and printed.
        const QString what = fault.section("  [", 0, 0);
        if (std::none_of(distinct.cbegin(), distinct.cend(),
                         [&](const QString &seen) { return seen.section("  [", 0, 0) == what; })) {
            distinct << fault;
            qInfo().noquote() << "text fault:" << fault;
        }
    }
    // The run fails with the number of distinct faults, which are listed in the log above.
    QVERIFY2(distinct.isEmpty(), qPrintable(QString::number(distinct.size()) + " text faults, listed above"));
}

void TestScene::hostPrinterSwitchSurvivesARestart_data()
{
    // columns: printing on before; the host's command; printing on after a restart
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("after");
    // The row names give the meaning: "DF320" switches printing off from the host, "AF320"
    // switches it on.
    QTest::newRow("off by the host") << true << "DF320" << false;
    QTest::newRow("on by the host") << false << "AF320" << true;
}

void TestScene::hostPrinterSwitchSurvivesARestart()
{
    // The marker and the device settings both keep the printer switch; at a
    // start the device settings are loaded after the marker, so the host's
    // choice must reach both.
    QFETCH(bool, before);
    QFETCH(QString, command);
    QFETCH(bool, after);
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // The printer flag in the stored device settings matches the marker file written next.
    const QByteArray flag = before ? "1" : "0";
    scene.box.writeFile("/home/orvo/DeviceSettings.xml",
                        "<DeviceSettings>\n <DeviceSetting dateFormat=\"dd.MM.yyyy\" firstLanguage=\"German\" "
                        "secondLanguage=\"-\" thirdLanguage=\"-\" measurment=\"SI\" voiceValue=\"Aus\" "
                        "standByValue=\"5\" userStandByValue=\"10\" testIntervalValue=\"30\" time12hIsActive=\"0\" "
                        "inputLockIsActive=\"0\" printerIntIsActive=\"0\" printerExtIsActive=\"" + flag + "\" "
                        "packingZuOrdnungIsActive=\"1\"/>\n</DeviceSettings>\n");
    const QString marker = scene.box.path("/home/orvo/printerExtActive.txt");
    if (before)
        scene.box.writeFile("/home/orvo/printerExtActive.txt", "active");
    // restoreState loads the marker and then the device settings, and both agree with `before`.
    scene.backend.restoreState();
    QObject *outputs = store(window, "outputs");
    QCOMPARE(outputs->property("printerExtIsActive").toBool(), before);

    // The host's command arrives as a received RS232 command, the same way the serial line
    // delivers it.
    emit scene.backend.rs232Commands.signalCommandReceived(command);
    QCOMPARE(outputs->property("printerExtIsActive").toBool(), after);
    const QByteArray saved = scene.box.readFile("/home/orvo/DeviceSettings.xml");
    QVERIFY2(saved.contains("printerExtIsActive=\"" + QByteArray(after ? "1" : "0") + "\""), saved.constData());
    // Everything else of the device settings stays as it was.
    QVERIFY2(saved.contains("firstLanguage=\"German\"") && saved.contains("packingZuOrdnungIsActive=\"1\""),
             saved.constData());
    // The recorder only keeps the removal of the marker: carry it out.
    if (!after) {
        QVERIFY(scene.sh.commands().contains("sudo rm " + marker));
        QFile::remove(marker);
    }
    QCOMPARE(QFile::exists(marker), after);

    // The next start loads the marker, then the device settings.
    scene.backend.restoreState();
    QCOMPARE(outputs->property("printerExtIsActive").toBool(), after);
}

void TestScene::temperaturePickerOpensInsideItsRange_data()
{
    // columns: set point now; the picker's first value; arrow down enabled; arrow up enabled
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("up");
    // Values outside 130 to 200 open the picker at the nearest end. 0 and 119 open at 130 with the
    // down arrow disabled; 250 opens at 200 with the up arrow disabled.
    QTest::newRow("heating off") << 0 << 130 << false << true;
    QTest::newRow("119 from the host") << 119 << 130 << false << true;
    QTest::newRow("inside") << 165 << 165 << true << true;
    QTest::newRow("250 from the host") << 250 << 200 << true << false;
}

void TestScene::temperaturePickerOpensInsideItsRange()
{
    QFETCH(int, setPoint);
    QFETCH(int, shown);
    QFETCH(bool, down);
    QFETCH(bool, up);
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QObject *point = store(window, "setPoint");
    call(point, "setTemperature", {setPoint, "host"});
    call(point, "normalTempReceived", {setPoint});
    QCOMPARE(point->property("settedTemp").toInt(), setPoint);
    tap(window, findItem(window->contentItem(), "temperatureButton"));
    QQuickItem *picker = findItem(window->contentItem(), "temperaturePicker");
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->property("value").toInt(), shown);
    QCOMPARE(findItem(picker, "pickerDown")->property("enabled").toBool(), down);
    QCOMPARE(findItem(picker, "pickerUp")->property("enabled").toBool(), up);
    // Held, an arrow steps on by itself and stops at the end of the range.
    QQuickItem *arrow = findItem(picker, up ? "pickerUp" : "pickerDown");
    const QPoint at = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    // Holding the arrow repeats on its own. The check waits, for up to 3 s, until it has stepped
    // three times from the first value.
    QTRY_COMPARE_WITH_TIMEOUT(picker->property("value").toInt(), shown + (up ? 3 : -3), 3000);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    const int chosen = picker->property("value").toInt();
    // However long it was held, the value stays within 130 to 200.
    QVERIFY(chosen >= 130 && chosen <= 200);
    tap(window, findItem(picker, "pickerApply"));
    QCOMPARE(point->property("settedTemp").toInt(), chosen);
}

void TestScene::setValueShowsTheHeatingState()
{
    // Heating: the tile alternates between the set value in red and the
    // actual value; cooling: the set value in blue; inside: green.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    call(store(window, "setPoint"), "normalTempReceived", {180});
    QQuickItem *screen = findItem(window->contentItem(), "mainScreen");
    QQuickItem *tile = findItem(screen, "temperatureTile");
    struct Row { double jaws; bool setShown; const char *text; const char *colour; };
    // Below the set point (100) it is heating: the set value in red alternates with the actual
    // value in white. Above it (190) it is cooling, with the set value in blue. At 181 it is
    // inside and shown in green.
    const Row rows[] = {
        {100.0, true, "180°C", "#e5443c"},  {100.0, false, "100°C", "#ffffff"},
        {190.0, true, "180°C", "#3d8ef0"},  {190.0, false, "190°C", "#ffffff"},
        {181.0, false, "181°C", "#27a348"},
    };
    for (const Row &row : rows) {
        emit scene.backend.serialHexHandling.sendProcessData({false, false, false}, {row.jaws, 0.0});
        screen->setProperty("showSetValue", row.setShown);
        const QString what = QString::number(row.jaws) + (row.setShown ? " set" : " actual");
        QCOMPARE(tile->property("value").toString() + " " + what, QString::fromUtf8(row.text) + " " + what);
        QCOMPARE(tile->property("valueColor").value<QColor>().name() + " " + what, QString(row.colour) + " " + what);
    }
}

void TestScene::serialNumberFromTheServiceMenu()
{
    // Opened from the service menu: accepting saves the serial number with
    // the other service settings as loaded, writes "Change Serial" and
    // returns to the menu.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("QV520", "SBPL", 3, "403117");
    // The start-up is held before the spy starts, so its own trace entry is not counted.
    holdStartUp(window);
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));
    call(store(window, "navigator"), "open", {"menu"});
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("serial")))));
    QQuickItem *entry = findItem(window->contentItem(), "serialEntryScreen");
    QVERIFY(entry && entry->isVisible());
    // The entry opens with the loaded serial number already in its digits.
    QCOMPARE(findItem(entry, "serialDigits")->property("value").toInt(), 403117);
    // A serial number is never cleared at once: the entry has no reset.
    QVERIFY(findItem(entry, "digitUp")->isVisible());
    QVERIFY(!findItem(entry, "digitReset")->isVisible());
    QVERIFY(QMetaObject::invokeMethod(findItem(entry, "serialDigits"), "setValue", Q_ARG(QVariant, 403118)));
    tap(window, findItem(entry, "serialAccept"));
    QCOMPARE(store(window, "navigator")->property("current").toString(), QString("menu"));
    QCOMPARE(traces.count(), 1);
    // Argument 3 of the trace signal is its event text.
    QCOMPARE(traces.at(0).at(3).toString(), QString("Change Serial"));
    const QByteArray saved = scene.box.readFile("/home/orvo/ServiceSettings.xml");
    for (const char *attribute : {"deviceType=\"QV520\"", "printerTyp=\"SBPL\"", "printerValue=\"3\"",
                                  "serialNumber=\"403118\""})
        QVERIFY2(saved.contains(attribute), saved.constData());
}

void TestScene::leverSwitchFaultIsNamed()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // With this process data, leverCheck raises the lever-switch fault, whose pop-up title starts
    // with "Error E9".
    emit scene.backend.serialHexHandling.sendProcessData({false, false, false}, {180.0, 60.0});
    call(store(window, "mainCycle"), "leverCheck");
    QQuickItem *popup = findItem(window->contentItem(), "errorPopup");
    QVERIFY(popup->isVisible());
    QVERIFY2(popup->property("title").toString().startsWith("Error E9"), qPrintable(popup->property("title").toString()));
}

void TestScene::restoreStateReportsInStartupOrder()
{
    Sandbox box;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    RecordingCommandRunner sh;
    {
        // A backend without a scene. SignalOrderRecorder logs the name and arguments of every
        // saveLoadHandling signal in the order they are emitted.
        Backend backend(Platform(box.paths(), sh));
        SignalOrderRecorder recorder(&backend.saveLoadHandling);
        backend.restoreState();
        // A fresh device: only the groups with defaults and the markers speak.
        QCOMPARE(recorder.names, (QStringList{
            "sendQV520CaliRangeValues", "sendVoiceActiveState", "sendLoadedMachineSettings", "sendNTPSettings",
            "sendPrinterExtIsActive", "sendLoadedExpiryDate", "sendLoadedStandbySettings",
            "sendVeryFirstTimeActiveState",
        }));
        // Index 2 is sendLoadedMachineSettings with its defaults 30, false and 130. Index 5 is the
        // expiry default, and the last signal is the first-start state false.
        QCOMPARE(recorder.arguments.at(2), (QVariantList{30, false, 130}));
        QCOMPARE(recorder.arguments.at(5), (QVariantList{QString("6 Monate")}));
        QCOMPARE(recorder.arguments.last(), (QVariantList{false}));
    }
    QDir::setCurrent(previous);
}

void TestScene::brandingIsRestoredAfterTheTimeServiceSettings()
{
    Sandbox box;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    // Stored OEM settings with branding switched on, so loadOEMData reports it as active.
    box.writeFile("/home/orvo/OEMSettings.xml",
                  "<OEMSettings>\n <OEMSetting oemActive=\"1\" logoPath=\"/home/orvo/OEMData/OEMLogo.png\" "
                  "screenSaverPath=\"/home/orvo/OEMData/OEMScreenSaver.png\"/>\n</OEMSettings>\n");
    RecordingCommandRunner sh;
    {
        Backend backend(Platform(box.paths(), sh));
        QStringList order;
        QObject::connect(&backend.saveLoadHandling, &SaveLoadHandling::sendNTPSettings, [&] { order << "ntp"; });
        QObject::connect(&backend.oemHandling, &OemHandling::loadOEMData, [&](bool active) {
            order << (active ? "oem on" : "oem off");
        });
        QObject::connect(&backend.saveLoadHandling, &SaveLoadHandling::sendPrinterExtIsActive,
                         [&] { order << "printer"; });
        backend.restoreState();
        // The OEM data come between the time-service settings and the printer switch.
        QCOMPARE(order, (QStringList{"ntp", "oem on", "printer"}));
    }
    QDir::setCurrent(previous);
}

void TestScene::pieceCounterEnteredByTouch()
{
    // Touches on the real scene: the counter tile opens the entry; 000150
    // counting down gives the target 150 from a count of 0, saved and
    // traced; leaving a second entry without accepting keeps both counters.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // Counting on with target 20, a total of 41 and a current count of 7, shown as "7/20 pcs.".
    emit scene.backend.saveLoadHandling.sendLoadedPieceCounterReachedSettings(true, 20, false, false);
    emit scene.backend.saveLoadHandling.sendActualCounters(41, 7);
    QObject *counters = store(window, "counters");
    QQuickItem *tile = findItem(window->contentItem(), "counterButton");
    QCOMPARE(tile->property("text").toString(), QString("7/20 pcs."));
    holdStartUp(window);
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));

    tap(window, tile);
    QQuickItem *screen = findItem(window->contentItem(), "pieceCounterScreen");
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(findItem(screen, "counterDigits")->property("value").toInt(), 20);
    const auto tapIn = [&](const char *name, int times = 1) {
        QQuickItem *item = findItem(screen, name);
        QVERIFY2(item && item->isVisible(), name);
        for (int i = 0; i < times; ++i)
            tap(window, item);
    };
    // digitReset clears all digits. digit3 is the hundreds (digits counted from the right, from
    // 1), so one step up gives 100; five steps on digit2, the tens, give 150.
    tapIn("digitReset");
    tapIn("digit3");
    tapIn("digitUp");
    tapIn("digit2");
    tapIn("digitUp", 5);
    QCOMPARE(findItem(screen, "counterDigits")->property("value").toInt(), 150);
    // The shown counter text stays as it was until the entry is accepted.
    QCOMPARE(counters->property("counterText").toString(), QString("7/20 pcs."));
    tapIn("counterAccept");
    QVERIFY(findItem(window->contentItem(), "mainScreen")->isVisible());
    // Accepting sets the target to 150 and the current count to 0, and it keeps the total of 41,
    // as the saved files show.
    QCOMPARE(tile->property("text").toString(), QString("0/150 pcs."));
    QCOMPARE(traces.count(), 1);
    QCOMPARE(traces.at(0).at(3).toString(), QString("Change Piece Counter"));
    const QByteArray target = scene.box.readFile("/home/orvo/PieceCounterReachedSettings.xml");
    QVERIFY2(target.contains("counterIsActive=\"1\"") && target.contains("maxValue=\"150\""), target.constData());
    const QByteArray saved = scene.box.readFile("/home/orvo/ActualCounters.xml");
    QVERIFY2(saved.contains("absolutCounter=\"41\"") && saved.contains("actualCounter=\"0\""), saved.constData());

    // Digits changed and the screen left: nothing changes.
    tap(window, tile);
    QVERIFY(screen->isVisible());
    // Digits are changed and then discarded with the back button, so the target, the total and the
    // trace count stay as they were.
    tapIn("digit1");
    tapIn("digitDown");
    tapIn("digit6");
    tapIn("digitUp");
    tapIn("pieceCounterBack");
    QVERIFY(findItem(window->contentItem(), "mainScreen")->isVisible());
    QCOMPARE(tile->property("text").toString(), QString("0/150 pcs."));
    QCOMPARE(counters->property("absolutCounter").toInt(), 41);
    QCOMPARE(traces.count(), 1);
}

void TestScene::batchChosenFromTheListReachesTheHost()
{
    // The batch list as the administrator keeps it; the operator picks the
    // second entry on the pack-data screen; the next cycle's host record
    // carries it.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    scene.backend.chargeModel.addChargeFromQML("LOT-A1");
    scene.backend.chargeModel.addChargeFromQML("LOT-B2");
    scene.backend.chargeModel.addChargeFromQML("LOT-C3");
    emit scene.backend.saveLoadHandling.sendLoadedMachineSettings(30, false, 180);
    call(store(window, "setPoint"), "normalTempReceived", {180});
    QObject *nav = store(window, "navigator");
    call(nav, "open", {"menu"});
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("packData")))));
    QQuickItem *screen = findItem(window->contentItem(), "packDataScreen");
    QVERIFY(screen && screen->isVisible());
    // Its fields are placed when the screen is first laid out.
    QTRY_VERIFY(findItem(screen, "pack_steriData")->x() > findItem(screen, "pack_steriData")->width());
    tap(window, findItem(screen, "pack_charge"));
    QQuickItem *chooser = findItem(screen, "packChooser");
    QVERIFY(chooser->isVisible());
    // The list's rows are made when it is next laid out.
    QTRY_VERIFY(findItem(chooser, "choiceRow_1") && findItem(chooser, "choiceRow_1")->isVisible());
    tap(window, findItem(chooser, "choiceRow_1"));
    QVERIFY(!chooser->isVisible());
    QCOMPARE(store(window, "selections")->property("currentCharge").toString(), QString("LOT-B2"));
    tap(window, findItem(screen, "packDataBack"));
    call(nav, "back");
    QCOMPARE(nav->property("current").toString(), QString("main"));

    QSignalSpy host(window, SIGNAL(writeCommandSignal(QString)));
    auto &controller = scene.backend.serialHexHandling;
    QObject *engine = store(window, "mainCycle")->property("engine").value<QObject *>();
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    QVERIFY(engine->property("running").toBool());
    // As many steps as the loaded set time, each followed by fresh process data with the seal
    // still held, before the release ends the cycle.
    for (int i = 0; i < 30; ++i) {
        call(engine, "step");
        emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    }
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    QCOMPARE(host.count(), 1);
    // The host record is separated by semicolons: field 0 is the result and field 7 the chosen
    // batch.
    const QStringList fields = host.at(0).at(0).toString().split(';');
    QCOMPARE(fields.value(0), QString("OK"));
    QCOMPARE(fields.value(7), QString("LOT-B2"));
}

// Types on the window's keyboard, one key at a time.
static void typeText(QQuickWindow *window, const QString &text)
{
    // QChar::toLatin1 gives 0 for characters outside Latin-1, so only Latin-1 text can be typed
    // this way.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Taps the visible, enabled item of that name below `from`; false when
// there is none.
static bool press(QQuickWindow *window, QQuickItem *from, const QString &name)
{
    // What the last touch changed is laid out first.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    frame.wait(5000);
    QQuickItem *item = findItem(from, name);
    // A missing, hidden or disabled item is not tapped. The name is logged and false is returned,
    // so QVERIFY(press(...)) fails.
    if (!item || !item->isVisible() || !item->isEnabled()) {
        qWarning("Not tapped: %s", qPrintable(name));
        return false;
    }
    tap(window, item);
    return true;
}

// Opens a screen as an administrator would reach it.
static QQuickItem *openAsAdmin(QQuickWindow *window, const char *screen)
{
    // The start-up's and housekeeping's own commands stay out of the way.
    QObject *stores = window->findChild<QObject *>("stores");
    for (const char *timer : {"startupTimer", "housekeepingTimer"})
        stores->property(timer).value<QObject *>()->setProperty("running", false);
    // UserAdmin with both flags set gets into the service screens, which are opened by name
    // through the navigator.
    call(store(window, "session"), "logIn", {QString("UserAdmin"), true, true});
    call(store(window, "navigator"), "open", {QString(screen)});
    QQuickItem *item = findItem(window->contentItem(), QString(screen) + "Screen");
    // Laid out (rows place their children when the next frame is made)
    // before a finger finds its buttons.
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    frame.wait(5000);
    return item && item->isVisible() ? item : nullptr;
}

void TestScene::serviceScreenTapsReachTheSystem_data()
{
    // columns: screen; menu page to show first (-1: none); text typed into a
    // field first (field, text); the items tapped in order; the command lines
    // that reach the system, the sandbox's root written as ROOT
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("menuPage");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("brightness") << "branding" << -1 << QStringList() << QStringList{"brightness50"}
                                << QStringList{"echo 50 > ROOT/sys/class/backlight/ft801.0/brightness"};
    QTest::newRow("restart asked, then yes") << "branding" << -1 << QStringList()
                                             << QStringList{"rebootButton", "rebootYes"}
                                             << QStringList{"sudo reboot"};
    QTest::newRow("time server test") << "timeService" << -1 << QStringList{"ntpServerField", "pool.ntp.org"}
                                      << QStringList{"ntpPing"} << QStringList{"timeout 3 ping -c1 pool.ntp.org"};
    QTest::newRow("ntp package removed") << "timeService" << -1 << QStringList() << QStringList{"ntpPurge"}
                                         << QStringList{"sudo apt purge -y ntp"};
    // Thirteen "rm" commands in exactly this order and then the reboot. Any change to the file
    // list or its order fails this row.
    QTest::newRow("factory default") << "menu" << 5 << QStringList()
                                     << QStringList{"menu_factoryDefault", "factoryDefaultYes"}
                                     << QStringList{
                                            "sudo rm ROOT/home/orvo/UserXML.xml",
                                            "sudo rm ROOT/home/orvo/MachineSettingsQV520.xml",
                                            "sudo rm ROOT/home/orvo/TraceLogXML1.xml",
                                            "sudo rm ROOT/home/orvo/TexteXML.xml",
                                            "sudo rm ROOT/home/orvo/ChargenXML.xml",
                                            "sudo rm ROOT/home/orvo/SterisXML.xml",
                                            "sudo rm ROOT/home/orvo/RefsXML.xml",
                                            "sudo rm ROOT/home/orvo/CesXML.xml",
                                            "sudo rm ROOT/home/orvo/ExtPrinterSettings.xml",
                                            "sudo rm ROOT/home/orvo/PieceCounterReachedSettings.xml",
                                            "sudo rm ROOT/home/orvo/InkTestSettings.xml",
                                            "sudo rm ROOT/home/orvo/PeelTestSettings.xml",
                                            "sudo rm ROOT/home/orvo/SealCheckTestSettings.xml",
                                            "sudo reboot"};
    // Answering no sends no command at all.
    QTest::newRow("factory default not confirmed") << "menu" << 5 << QStringList()
                                                   << QStringList{"menu_factoryDefault", "factoryDefaultNo"}
                                                   << QStringList();
}

void TestScene::serviceScreenTapsReachTheSystem()
{
    QFETCH(QString, screen);
    QFETCH(int, menuPage);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, taps);
    QFETCH(QStringList, commands);
    LoadedScene scene("qrc:/main2");
    // The time service's state, as the system reports it (an empty answer
    // would be asked again and again).
    RecordingCommandRunner::Answer state;
    state.output = "Network time on: no\n";
    scene.sh.script("timedatectl", state);
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *shown = openAsAdmin(window, qPrintable(screen));
    QVERIFY(shown);
    if (menuPage >= 0)
        call(store(window, "navigator"), "setMenuPage", {menuPage});
    if (!typed.isEmpty()) {
        QQuickItem *field = findItem(shown, typed.at(0));
        QVERIFY(field);
        // The field is emptied first, so the comparison sees only the typed text.
        field->setProperty("text", QString());
        tap(window, field);
        typeText(window, typed.at(1));
        QCOMPARE(field->property("text").toString(), typed.at(1));
    }
    // Cleared after opening and typing, so only the commands caused by the taps are compared, in
    // order.
    scene.sh.clear();
    for (const QString &name : taps) {
        QQuickItem *item = findItem(window->contentItem(), name);
        QVERIFY2(item && item->isVisible() && item->isEnabled(), qPrintable(name));
        tap(window, item);
    }
    QStringList expected;
    for (const QString &line : commands)
        expected << QString(line).replace("ROOT", scene.box.root());
    QCOMPARE(scene.sh.commands(), expected);
}

void TestScene::networkScreenSavesAddressAndAccount()
{
    // Typed digits reach the interface file; the account's password is
    // written for the mount, traced as a change and never shown again.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *screen = openAsAdmin(window, "network");
    QVERIFY(screen);
    holdStartUp(window);
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));
    QVERIFY(press(window, screen, "networkStatic"));
    const QStringList fields = {"ip0", "ip1", "ip2", "ip3", "mask0", "mask1", "mask2", "mask3",
                                "gateway0", "gateway1", "gateway2", "gateway3"};
    // Twelve fields are filled in address, mask and gateway order. "1x" checks the digit filter.
    const QStringList values = {"192", "168", "1x", "20", "255", "255", "255", "0", "192", "168", "1", "1"};
    for (int i = 0; i < fields.size(); ++i) {
        QQuickItem *field = findItem(screen, fields.at(i));
        QVERIFY2(field && field->isEnabled(), qPrintable(fields.at(i)));
        field->setProperty("text", QString());
        tap(window, field);
        typeText(window, values.at(i));
    }
    // The field takes digits only: the "x" never arrived.
    QCOMPARE(findItem(screen, "ip2")->property("text").toString(), QString("1"));
    scene.sh.clear();
    QVERIFY(press(window, screen, "networkSave"));
    // (The start-up's address query may start "ifconfig" meanwhile.)
    QCOMPARE(scene.sh.commands().filter("interfaces"), QStringList{scene.box.path("/usr/bin/sudo cp -f ") + scene.box.path("/home/orvo/interfaces")
                                              + " " + scene.box.path("/etc/network/interfaces")});
    const QByteArray interfaces = scene.box.readFile("/home/orvo/interfaces");
    QVERIFY2(interfaces.contains("address 192.168.1.20\nnetmask 255.255.255.0\ngateway 192.168.1.1\n"),
             interfaces.constData());
    QCOMPARE(traces.count(), 1);
    QCOMPARE(traces.at(0).at(3).toString(), QString("Changed IP"));

    QVERIFY(press(window, screen, "networkTab2"));
    QQuickItem *password = findItem(screen, "credentialsPassword");
    QVERIFY(password && password->isVisible());
    for (const auto &entry : {qMakePair(QString("credentialsUser"), QString("sealer")),
                              qMakePair(QString("credentialsPassword"), QString("Tor7geheim"))}) {
        QQuickItem *field = findItem(screen, entry.first);
        tap(window, field);
        typeText(window, entry.second);
    }
    QVERIFY(press(window, screen, "credentialsSave"));
    // The account file holds username= and password= lines exactly as typed.
    QCOMPARE(scene.box.readFile("/home/orvo/NetworkPathData"), QByteArray("username=sealer\npassword=Tor7geheim\n"));
    QCOMPARE(traces.count(), 2);
    QCOMPARE(traces.at(1).at(3).toString(), QString("Changed Credentials"));
    // After saving, the password field is empty and stays in password mode.
    QCOMPARE(password->property("text").toString(), QString());
    QCOMPARE(password->property("password").toBool(), true);
}

void TestScene::controllerServiceShowsTheControllersAnswers()
{
    // The fault and the firmware as the controller names them; the table
    // goes to the controller as stepped.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *screen = openAsAdmin(window, "controllerService");
    QVERIFY(screen);
    auto &controller = scene.backend.serialHexHandling;
    QVERIFY(press(window, screen, "faultRead"));
    emit controller.sendErrorString("Data Out Of Range");
    QCOMPARE(findItem(screen, "faultText")->property("text").toString(), QString("Fehler: Data Out Of Range"));
    QVERIFY(press(window, screen, "firmwareRead"));
    emit controller.sendSoftwareNummer("1000.2.7");
    QCOMPARE(findItem(screen, "firmwareText")->property("text").toString(), QString("Firmware: 1000.2.7"));

    QSignalSpy table(window, SIGNAL(writeTempCalibrationSignal(int,int,int,int,int,int,int,int)));
    QVERIFY(press(window, screen, "controllerTab1"));
    QVERIFY(press(window, screen, "table_3_measured"));
    QVERIFY(press(window, screen, "tableDown"));
    QVERIFY(press(window, screen, "tableDown"));
    QVERIFY(press(window, screen, "tableWrite"));
    QCOMPARE(table.count(), 1);
    // Tab 1 holds the table. table_3_measured, stepped down twice, takes the fourth measured value
    // from 200 to 198; the four set values stay as they were.
    QCOMPARE(table.at(0), (QVariantList{100, 140, 170, 200, 100, 140, 170, 198}));
}

void TestScene::exportWithoutStickIsShown()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *screen = openAsAdmin(window, "usbService");
    QVERIFY(screen);
    // With the stick reported as unplugged, the export shows that no stick was found.
    emit scene.backend.usbHandling.sendUsbIsNotPlugged();
    QVERIFY(press(window, screen, "usbExport"));
    QCOMPARE(findItem(screen, "usbTransferText")->property("text").toString(), QString("Kein USB-Stick gefunden"));
    // With a stick whose copy fails, the failure is named.
    emit scene.backend.usbHandling.sendUsbIsPlugged();
    QVERIFY(press(window, screen, "usbExport"));
    // With a stick, sendExportFailed gives the failure text naming the copy to the stick.
    emit scene.backend.usbHandling.sendExportFailed();
    QCOMPARE(findItem(screen, "usbTransferText")->property("text").toString(),
             QString("Export fehlgeschlagen: Kopie auf den Stick misslungen"));
}

void TestScene::networkAnswersFillTheNetworkScreen()
{
    // The stored settings as the network service loads them at start-up, and
    // the addresses in use.
    LoadedScene scene("qrc:/main2");
    scene.box.writeFile("/home/orvo/IpSettingsNew.xml",
                  "<IpSettings>\n <IpSetting isActive=\"1\" ipAddresse=\"10.1.2.3\" subnet=\"255.255.0.0\" "
                  "gateway=\"10.1.0.1\"/>\n</IpSettings>\n");
    scene.box.writeFile("/home/orvo/NetworkPathSettings.xml",
                  "<NetworkPathSettings>\n <NetworkPathSetting isActive=\"0\" networkPath=\"//srv/docs\"/>\n"
                  "</NetworkPathSettings>\n");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // The two load functions are called directly, after the scene is connected, so their answers
    // reach the screen.
    scene.backend.ipHandling.loadIpSettingsFromXML();
    scene.backend.ipHandling.loadNetworkPathSettingsFromXML();
    QQuickItem *screen = openAsAdmin(window, "network");
    QVERIFY(screen);
    // (Opening asked for the addresses in use; here is the answer.)
    emit scene.backend.ipHandling.firstIpFound("10.1.2.3");
    QStringList shown;
    for (const char *name : {"ip0", "ip1", "ip2", "ip3", "mask0", "mask1", "mask2", "mask3", "gateway0", "gateway1",
                             "gateway2", "gateway3"})
        shown << findItem(screen, name)->property("text").toString();
    // The twelve fields joined with dots read as the address, then the mask, then the gateway.
    QCOMPARE(shown.join("."), QString("10.1.2.3.255.255.0.0.10.1.0.1"));
    QVERIFY(findItem(screen, "ip0")->isEnabled()); // static
    QCOMPARE(findItem(screen, "networkInUse")->property("text").toString(), QString("In Betrieb: 10.1.2.3"));
    QCOMPARE(findItem(screen, "sharePathField")->property("text").toString(), QString("//srv/docs"));
}

namespace {
// The shown item of that name (a list's rows made anew linger hidden until
// they are deleted).
QQuickItem *findShown(QQuickItem *from, const QString &name)
{
    // Unlike findItem, the search stops at any hidden item, so a stale delegate left hidden is
    // never returned.
    if (!from->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

// Taps the digits of `code` on the login screen.
void typeCode(QQuickWindow *window, const QString &code)
{
    // Each digit has a button named "loginDigit_" followed by the digit.
    for (const QChar c : code)
        tap(window, findShown(window->contentItem(), QStringLiteral("loginDigit_") + c));
}

// The pop-up that names a user who logged in or out: it shows, and the
// next touch closes it and still reaches its control.
bool userPopupShows(QQuickWindow *window, const QString &name)
{
    QQuickItem *popup = findItem(window->contentItem(), "userPopup");
    return popup->isVisible() && popup->property("name").toString() == name;
}
} // namespace

void TestScene::loginByTouchWithTheUserList()
{
    // Touches on the real login screen; the code is checked by the real user
    // list, which also knows the built-in administrators.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // Two users, one of them an administrator (third field "1"). checkIfAdminIsThere makes the
    // user model report the administrator, which turns the input lock on.
    scene.backend.userModel.addUserFromQML("Anna", "24680", "0", "-");
    scene.backend.userModel.addUserFromQML("Chef", "13579", "1", "-");
    scene.backend.userModel.checkIfAdminIsThere();
    QObject *session = store(window, "session");
    QObject *nav = store(window, "navigator");
    QVERIFY(session->property("inputLockIsActive").toBool());
    holdStartUp(window);
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));
    // The spy records the code the login screen asks the user list to check.
    QSignalSpy checked(window, SIGNAL(checkPasswordSignal(QString)));
    QQuickItem *content = window->contentItem();

    tap(window, findItem(content, "menuButton"));
    QQuickItem *entry = findShown(content, "menu_login");
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(entry->property("text").toString(), QString("Anmelden"));
    tap(window, entry);
    QQuickItem *screen = findItem(content, "loginScreen");
    QVERIFY(screen && screen->isVisible());
    QQuickItem *title = findItem(screen, "loginTitle");
    QQuickItem *accept = findItem(screen, "loginAccept");

    // Stars until the box is ticked; accept only with all five digits.
    typeCode(window, "2468");
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << findItem(screen, QString("loginField_%1").arg(i))->property("shown").toString();
    QCOMPARE(shown, (QStringList{"*", "*", "*", "*", ""}));
    QVERIFY(!accept->property("enabled").toBool());
    tap(window, findItem(screen, "loginVisible"));
    QCOMPARE(findItem(screen, "loginField_3")->property("shown").toString(), QString("8"));
    typeCode(window, "0");
    tap(window, accept);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toString(), QString("24680"));
    QCOMPARE(session->property("loggedInUser").toString(), QString("Anna"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    QCOMPARE(traces.count(), 1);
    QCOMPARE(traces.at(0).at(2).toString(), QString("Anna"));
    QCOMPARE(traces.at(0).at(3).toString(), QString("User Logged in"));
    QVERIFY(userPopupShows(window, "Anna"));
    QCOMPARE(entry->property("text").toString(), QString("Anna"));
    // The login entry shows the user's name with its symbol in green.
    QCOMPARE(entry->property("symbolColor").value<QColor>().name(), QString("#27a348"));
    // An ordinary user with an administrator in the list: still locked.
    QVERIFY(session->property("inputLockIsActive").toBool());

    // The entry again: Anna leaves (the touch also closes the pop-up).
    tap(window, entry);
    // The same pop-up names the user again, now with the title for logging out, and the session
    // falls back to "N.N".
    QVERIFY(userPopupShows(window, "Anna"));
    QCOMPARE(findItem(content, "userPopup")->property("title").toString(), QString("Abgemeldet"));
    QCOMPARE(session->property("loggedInUser").toString(), QString("N.N"));
    QCOMPARE(traces.count(), 2);
    QCOMPARE(traces.at(1).at(2).toString(), QString("Anna"));
    QCOMPARE(traces.at(1).at(3).toString(), QString("User Logged out"));
    // The menu entry is looked up again, since the visible item may have been recreated.
    entry = findShown(content, "menu_login");
    QCOMPARE(entry->property("text").toString(), QString("Anmelden"));

    // A code nobody has.
    tap(window, entry);
    QVERIFY(!findItem(content, "userPopup")->isVisible());
    typeCode(window, "11111");
    tap(window, accept);
    QVERIFY(screen->isVisible());
    QCOMPARE(title->property("text").toString(), QString("Falscher Code"));
    QCOMPARE(findItem(screen, "loginField_0")->property("shown").toString(), QString());
    tap(window, findItem(screen, "loginBack"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));

    // The lock needs an administrator: Anna's code is not enough, the
    // built-in service user's is.
    tap(window, findShown(content, "menu_inputLock"));
    QVERIFY(screen->isVisible());
    typeCode(window, "24680");
    tap(window, accept);
    QVERIFY(screen->isVisible());
    QCOMPARE(title->property("text").toString(), QString("Nur für Administratoren"));
    QCOMPARE(session->property("loggedInUser").toString(), QString("N.N"));
    typeCode(window, "52086");
    tap(window, accept);
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    QVERIFY(!session->property("inputLockIsActive").toBool());
    // Still two trace entries: lifting the lock with the administrator's code wrote none.
    QCOMPARE(traces.count(), 2);
    // The delete key clears what was typed.
    tap(window, findShown(content, "menu_login"));
    typeCode(window, "135");
    tap(window, findItem(screen, "loginDelete"));
    QCOMPARE(findItem(screen, "loginField_0")->property("shown").toString(), QString());
    // The master code logs in as the user list names it.
    typeCode(window, "61374");
    tap(window, accept);
    QCOMPARE(session->property("loggedInUser").toString(), QString("ADMIN"));
    QVERIFY(session->property("serviceAccess").toBool());
}

void TestScene::inputLockMarksFollowTheLock()
{
    // With an administrator in the user list the main screen's set-value
    // buttons carry the lock, and the menu's lock entry shows it in green.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *content = window->contentItem();
    // A button counts as marked when its child named lockMark is visible.
    auto marked = [&](const char *button) {
        QQuickItem *mark = findItem(findItem(content, button), "lockMark");
        return mark && mark->isVisible();
    };
    emit scene.backend.userModel.noAdmin();
    QVERIFY(!marked("temperatureButton"));
    QVERIFY(!marked("timeButton"));
    emit scene.backend.userModel.adminIsThere();
    QVERIFY(marked("temperatureButton"));
    QVERIFY(marked("timeButton"));
    tap(window, findItem(content, "menuButton"));
    // The lock entry's symbol is green while an administrator is listed and white once none is.
    QCOMPARE(findShown(content, "menu_inputLock")->property("symbolColor").value<QColor>().name(), QString("#27a348"));
    emit scene.backend.userModel.noAdmin();
    QCOMPARE(findShown(content, "menu_inputLock")->property("symbolColor").value<QColor>().name(), QString("#ffffff"));
}

void TestScene::testIntervalChosenByTouch()
{
    // Through the login (an administrator's code) to the test intervals;
    // the peel test made weekly keeps its last execution.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    QQuickItem *content = window->contentItem();
    scene.backend.userModel.addUserFromQML("Chef", "13579", "1", "-");
    // Daily, with a stored time stamp that must survive the change to weekly.
    emit scene.backend.saveLoadHandling.sendLoadedPeelTestInfos(QString("täglich"), 1765000000);
    holdStartUp(window);
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));
    tap(window, findItem(content, "menuButton"));
    QVERIFY(QMetaObject::invokeMethod(findItem(content, "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("testIntervals")))));
    QVERIFY(findItem(content, "loginScreen")->isVisible());
    typeCode(window, "13579");
    tap(window, findItem(content, "loginAccept"));
    QQuickItem *screen = findItem(content, "testIntervalsScreen");
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(findItem(screen, "interval_peel")->property("text").toString(), QString("täglich"));
    tap(window, findItem(screen, "interval_peel"));
    QVERIFY(findItem(screen, "intervalChooser")->isVisible());
    // The third choice is weekly, as the text shown afterwards confirms.
    tap(window, findItem(screen, "intervalChoice_2"));
    QCOMPARE(findItem(screen, "interval_peel")->property("text").toString(), QString("wöchentlich"));
    const QByteArray saved = scene.box.readFile("/home/orvo/PeelTestSettings.xml");
    QVERIFY2(saved.contains("valueString=\"wöchentlich\"") && saved.contains("timeStamp=\"1765000000\""),
             saved.constData());
    QCOMPARE(traces.count(), 1);
    QCOMPARE(traces.at(0).at(3).toString(), QString("Intervaltest entered"));
    tap(window, findItem(screen, "testIntervalsBack"));
    QCOMPARE(store(window, "navigator")->property("current").toString(), QString("menu"));
}

namespace {
// The logged-in user is an administrator (the login itself is tested
// with the login screen).
void beAdministrator(QObject *window)
{
    call(store(window, "session"), "logIn", {QString("Annabell"), true, false});
}

// Types into the field that has the focus, as the keyboard does, then Return.
void typeAndEnter(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text) {
        // Each character goes to the focused item as a key event with text but no key code, which
        // is how the keyboard delivers it. Return is clicked through the window.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window->activeFocusItem(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window->activeFocusItem(), &release);
    }
    QTest::keyClick(window, Qt::Key_Return);
}

QString lastEvent(const ModelTraceLog &log)
{
    // Row 0 holds the newest entry, and role UserRole + 4 holds its event text.
    return log.data(log.index(0, 0), Qt::UserRole + 4).toString();
}
} // namespace

void TestScene::userEditorAddsChecksAndRemoves()
{
    // Touches and typing on the real user list over the real user model: a
    // user is added and saved, a taken code is refused, removing asks first.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    holdStartUp(window);
    beAdministrator(window);
    QVERIFY(call(store(window, "navigator"), "open", {"userList"}).toBool());
    QQuickItem *screen = findItem(window->contentItem(), "userListScreen");
    QVERIFY(screen && screen->isVisible());
    auto &users = scene.backend.userModel;

    tap(window, findItem(screen, "userAdd"));
    QQuickItem *editor = findItem(screen, "userEditor");
    QVERIFY(editor->isVisible());
    tap(window, findItem(editor, "userNameInput"));
    typeAndEnter(window, "Anna");
    tap(window, findItem(editor, "userCodeInput"));
    typeAndEnter(window, "12345");
    // userAdmin toggles the administrator flag, saved as adminRights="1".
    tap(window, findItem(editor, "userAdmin"));
    tap(window, findItem(editor, "userEditorSave"));
    QVERIFY(!editor->isVisible());
    QCOMPARE(users.rowCount(), 1);
    const QByteArray saved = scene.box.readFile("/home/orvo/UserXML.xml");
    for (const char *attribute : {"name=\"Anna\"", "password=\"12345\"", "adminRights=\"1\"", "packingList=\"-\""})
        QVERIFY2(saved.contains(attribute), saved.constData());
    QCOMPARE(lastEvent(scene.backend.traceLogModel), QString("Add User"));

    // The same code again, then a built-in code: both taken.
    for (const char *code : {"12345", "61374"}) {
        tap(window, findItem(screen, "userAdd"));
        tap(window, findItem(editor, "userNameInput"));
        typeAndEnter(window, "Bert");
        tap(window, findItem(editor, "userCodeInput"));
        typeAndEnter(window, code);
        tap(window, findItem(editor, "userEditorSave"));
        QVERIFY(editor->isVisible());
        QCOMPARE(findItem(editor, "userError")->property("text").toString(),
                 QString("Dieser Code ist schon vergeben."));
        QCOMPARE(users.rowCount(), 1);
        tap(window, findItem(editor, "userEditorCancel"));
    }
    // A code of four digits never reaches the list.
    tap(window, findItem(screen, "userAdd"));
    tap(window, findItem(editor, "userNameInput"));
    typeAndEnter(window, "Bert");
    tap(window, findItem(editor, "userCodeInput"));
    typeAndEnter(window, "1234");
    tap(window, findItem(editor, "userEditorSave"));
    QCOMPARE(findItem(editor, "userError")->property("text").toString(), QString("Der Code hat genau 5 Ziffern."));
    tap(window, findItem(editor, "userEditorCancel"));

    // Changed to an ordinary user with the same code: no code check.
    tap(window, rowItem(screen, "userEdit0"));
    QCOMPARE(findItem(editor, "userNameInput")->property("text").toString(), QString("Anna"));
    tap(window, findItem(editor, "userAdmin"));
    tap(window, findItem(editor, "userEditorSave"));
    QVERIFY(!editor->isVisible());
    QCOMPARE(users.rowCount(), 1);
    // Role UserRole + 3 holds the administrator flag, now "0", and the file agrees.
    QCOMPARE(users.data(users.index(0, 0), Qt::UserRole + 3).toString(), QString("0"));
    QVERIFY(scene.box.readFile("/home/orvo/UserXML.xml").contains("adminRights=\"0\""));

    // Removing asks first.
    tap(window, rowItem(screen, "userRemove0"));
    QQuickItem *question = findItem(screen, "userRemovePopup");
    QVERIFY(question->isVisible());
    QCOMPARE(users.rowCount(), 1);
    tap(window, findItem(question, "userRemoveCancel"));
    QCOMPARE(users.rowCount(), 1);
    tap(window, rowItem(screen, "userRemove0"));
    tap(window, findItem(question, "userRemoveConfirm"));
    QCOMPARE(users.rowCount(), 0);
    // With no users left, the file holds only an empty Users element.
    QCOMPARE(scene.box.readFile("/home/orvo/UserXML.xml"), QByteArray("<Users/>\n"));
    QCOMPARE(lastEvent(scene.backend.traceLogModel), QString("Remove User"));
}

void TestScene::listEditorAddsAndAsksBeforeDeletingAll()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    holdStartUp(window);
    QVERIFY(call(store(window, "masterData"), "openList", {"charge"}).toBool());
    QQuickItem *screen = findItem(window->contentItem(), "listEditorScreen");
    QVERIFY(screen && screen->isVisible());
    auto &batches = scene.backend.chargeModel;
    tap(window, findItem(screen, "listEntryInput"));
    // Return adds the entry and leaves the field ready, so the second entry needs no new tap.
    typeAndEnter(window, "Lot 4711");
    typeAndEnter(window, "Lot 4712");
    QCOMPARE(batches.rowCount(), 2);
    QCOMPARE(scene.box.readFile("/home/orvo/ChargenXML.xml"),
             QByteArray("<Chargen>\n <Charge charge=\"Lot 4711\"/>\n <Charge charge=\"Lot 4712\"/>\n</Chargen>\n"));
    QCOMPARE(lastEvent(scene.backend.traceLogModel), QString("Add Charge"));
    // Removing row 0 moves the second entry up to row 0 and traces the removal.
    tap(window, rowItem(screen, "listRemove0"));
    QCOMPARE(batches.data(batches.index(0, 0), Qt::UserRole + 1).toString(), QString("Lot 4712"));
    QCOMPARE(lastEvent(scene.backend.traceLogModel), QString("Remove Charge"));

    QQuickItem *question = findItem(screen, "listDeleteAllPopup");
    tap(window, findItem(screen, "listDeleteAll"));
    QVERIFY(question->isVisible());
    tap(window, findItem(question, "listDeleteAllCancel"));
    QCOMPARE(batches.rowCount(), 1);
    tap(window, findItem(screen, "listDeleteAll"));
    tap(window, findItem(question, "listDeleteAllConfirm"));
    QCOMPARE(batches.rowCount(), 0);
    QCOMPARE(scene.box.readFile("/home/orvo/ChargenXML.xml"), QByteArray("<Chargen/>\n"));
}

void TestScene::inputLockCoversTheListEditor()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    holdStartUp(window);
    scene.backend.refModel.addRefFromQML("REF-1");
    emit scene.backend.userModel.adminIsThere();     // the input lock is on
    QVERIFY(call(store(window, "masterData"), "openList", {"ref"}).toBool());
    QQuickItem *screen = findItem(window->contentItem(), "listEditorScreen");
    QVERIFY(findItem(screen, "listAddLock")->isVisible());
    QVERIFY(findItem(screen, "listDeleteAllLock")->isVisible());
    QVERIFY(!findItem(screen, "listEntry")->isEnabled());
    // With the lock on, neither the row's remove tap nor delete-all has any effect, and the
    // question stays hidden.
    tap(window, rowItem(screen, "listRemove0"));
    tap(window, findItem(screen, "listDeleteAll"));
    QVERIFY(!findItem(screen, "listDeleteAllPopup")->isVisible());
    QCOMPARE(scene.backend.refModel.rowCount(), 1);
    emit scene.backend.userModel.noAdmin();
    QVERIFY(!findItem(screen, "listAddLock")->isVisible());
    tap(window, rowItem(screen, "listRemove0"));
    QCOMPARE(scene.backend.refModel.rowCount(), 0);
    QCOMPARE(lastEvent(scene.backend.traceLogModel), QString("Remove Ref"));
}

void TestScene::traceLogExportShowsTheOutcome_data()
{
    // columns: exit code of the copy, the title shown
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("title");
    QTest::newRow("copied") << 0 << "Protokoll gespeichert";
    QTest::newRow("copy failed") << 1 << "Speichern fehlgeschlagen";
}

void TestScene::traceLogExportShowsTheOutcome()
{
    QFETCH(int, exitCode);
    QFETCH(QString, title);
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("QV520", "", 0, "520123");
    holdStartUp(window);
    // 300 entries are added to those already there; those with i % 7 == 0 are "NOT OK".
    const int entries = scene.backend.traceLogModel.rowCount() + 300;
    for (int i = 0; i < 300; ++i)
        scene.backend.traceLogModel.addTraceLogFromQML(i % 7 ? "OK" : "NOT OK", "12.12.2026 10:00:00", "Anna",
                                                      "Process", "180", "420", "2.5");
    QVERIFY(call(store(window, "navigator"), "open", {"traceLog"}).toBool());
    QQuickItem *screen = findItem(window->contentItem(), "traceLogScreen");
    QCOMPARE(findItem(screen, "traceLogView")->property("count").toInt(), entries);
    // Without a stick there is no export, without an administrator no deleting.
    QVERIFY(!findItem(screen, "traceLogExport")->isVisible());
    QVERIFY(!findItem(screen, "traceLogDeleteAll")->isVisible());
    emit scene.backend.usbHandling.sendUsbIsPlugged();
    scene.sh.clear();
    // The copy's answer is scripted with the row's exit code, so the pop-up shows success or
    // failure. A failure also logs the expected warning.
    scene.sh.script("sudo cp", {exitCode, {}, false});
    if (exitCode != 0)
        TestSupport::expectWarning(QRegularExpression("Trace file not copied"));
    tap(window, findItem(screen, "traceLogExport"));
    // The copy goes to the first mount point, named after the serial number from the service
    // settings.
    QCOMPARE(scene.sh.commands().filter("sudo cp").value(0),
             "sudo cp " + scene.box.root() + "/home/orvo/Network/Tracelog1.csv " + scene.box.root()
                 + "/data/media/usb0/Tracelog-520123.csv");
    QQuickItem *outcome = findItem(screen, "traceLogExportPopup");
    QVERIFY(outcome->isVisible());
    QCOMPARE(outcome->property("title").toString(), title);
    tap(window, findItem(outcome, "traceLogExportClose"));
    QVERIFY(!outcome->isVisible());

    beAdministrator(window);
    tap(window, findItem(screen, "traceLogDeleteAll"));
    QQuickItem *question = findItem(screen, "traceLogDeletePopup");
    QVERIFY(question->isVisible());
    tap(window, findItem(question, "traceLogDeleteCancel"));
    QCOMPARE(scene.backend.traceLogModel.rowCount(), entries);
    tap(window, findItem(screen, "traceLogDeleteAll"));
    tap(window, findItem(question, "traceLogDeleteConfirm"));
    QCOMPARE(scene.backend.traceLogModel.rowCount(), 0);
}

void TestScene::keyboardKeepsTheFieldInSight_data()
{
    // columns: the screen, a field typed into first ("" for none), the field
    // (the input inside it), whether it takes digits only
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("digitsOnly");
    QTest::newRow("list entry") << "listEditor" << "" << "listEntryInput" << false;
    QTest::newRow("user name") << "userList" << "" << "userNameInput" << false;
    QTest::newRow("user code") << "userList" << "" << "userCodeInput" << true;
    QTest::newRow("user code after the name") << "userList" << "userNameInput" << "userCodeInput" << true;
    QTest::newRow("user name after the code") << "userList" << "userCodeInput" << "userNameInput" << false;
}

void TestScene::keyboardKeepsTheFieldInSight()
{
    // The keyboard opens inside the window, and the field being typed into
    // stays above it and below the header.
    QFETCH(QString, screenName);
    QFETCH(QString, before);
    QFETCH(QString, field);
    QFETCH(bool, digitsOnly);
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    window->showNormal();
    window->resize(480, 272);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->height(), 272);
    beAdministrator(window);
    QVERIFY(call(store(window, "navigator"), "open", {screenName}).toBool());
    QQuickItem *screen = findItem(window->contentItem(), screenName + "Screen");
    if (screenName == "userList")
        tap(window, findItem(screen, "userAdd"));
    if (!before.isEmpty()) {
        tap(window, findItem(screen, before));
        // When a field was typed into first, the keyboard is already open before the tap on the
        // second field.
        QTRY_VERIFY(findItem(window->contentItem(), "inputPanel")->isVisible());
    }
    QQuickItem *input = findItem(screen, field);
    QVERIFY(input && input->isVisible());
    tap(window, input);
    QVERIFY(input->hasActiveFocus());
    QTRY_VERIFY(QGuiApplication::inputMethod()->isVisible());
    QQuickItem *panel = findItem(window->contentItem(), "inputPanel");
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible() && panel->height() > 100);
    // The keyboard sits at the window's bottom edge, inside the window.
    QTRY_COMPARE(panel->y() + panel->height(), window->height());
    QTest::keyClick(window, Qt::Key_1);
    const QRectF placed = input->mapRectToScene(QRectF(0, 0, input->width(), input->height()));
    QVERIFY2(placed.bottom() <= panel->y(), qPrintable(QString("field bottom %1, keyboard top %2")
                                                           .arg(placed.bottom()).arg(panel->y())));
    QVERIFY2(placed.top() >= 36, qPrintable(QString("field top %1").arg(placed.top())));
    QCOMPARE(input->property("text").toString(), QString("1"));
    // A number field asks the keyboard for its digit layout and takes
    // nothing else.
    const QString layout = panel->property("keyboard").value<QObject *>()->property("layout").toString();
    // Number fields ask for the digits layout, other fields for the German main layout. The hint
    // and the text typed afterwards must agree.
    QVERIFY2(layout.endsWith(digitsOnly ? "/layouts/fallback/digits.qml" : "/layouts/de_DE/main.qml"), qPrintable(layout));
    QCOMPARE(bool(input->property("inputMethodHints").toInt() & Qt::ImhDigitsOnly), digitsOnly);
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(input->property("text").toString(), QString(digitsOnly ? "1" : "1a"));
}

void TestScene::scannerFieldNeverOpensTheKeyboard()
{
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    // The spy counts every change in the keyboard's visibility, so even a brief opening fails the
    // check.
    QSignalSpy shown(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged);
    call(store(window, "stores"), "housekeeping");
    QQuickItem *field = findItem(window->contentItem(), "scannerField");
    QVERIFY(field->hasActiveFocus());
    tap(window, field);
    QTest::keyClick(window, Qt::Key_A);
    QVERIFY(!QGuiApplication::inputMethod()->isVisible());
    QCOMPARE(shown.count(), 0);
    QVERIFY(!findItem(window->contentItem(), "inputPanel")->isVisible());
}

SEALER_GUI_TEST_MAIN(TestScene)
void TestScene::settingsScreensSaveWhatIsTapped()
{
    // Taps on the three settings screens, with the real settings store
    // writing its files.
    LoadedScene scene("qrc:/main2");
    QQuickWindow *window = scene.shownAndConnected();
    QVERIFY(window);
    window->resize(480, 272);
    // The screens are for administrators only, once the user list has one.
    emit scene.backend.userModel.adminIsThere();
    // With an administrator listed, the screen refuses to open until someone with rights logs in.
    QVERIFY(!openScreen(window, "docuSettings"));
    loginAdministrator(window);

    // Documentation: the user switched off, the other ten stay on.
    emit scene.backend.saveLoadHandling.sendLoadedDocuvixSettings(QList<bool>() << true << true << true << true
                                                                  << true << true << true << true << true << true
                                                                  << true);
    QVERIFY(openScreen(window, "docuSettings"));
    // docuItem1 is the user switch. Tapping it saves printUser="0" and leaves the others at "1".
    tapNamed(window, window->contentItem(), "docuItem1");
    QByteArray saved = scene.box.readFile("/home/orvo/DocuvixSettings.xml");
    QVERIFY2(saved.contains("printUser=\"0\"") && saved.contains("printList=\"1\"")
                 && saved.contains("printRef=\"1\""),
             saved.constData());
    call(store(window, "navigator"), "back");

    // The label printer: the large label, place 1 the batch as a barcode.
    scene.box.writeFile("/dev/usb/LP1");
    scene.backend.externalPrinterHandling.checkIfExtPrinterIsAvaible();
    call(store(window, "selections"), "choose", {"charge", "lot7"});
    QQuickItem *printer = openScreen(window, "printerSettings");
    QVERIFY(printer);
    tapNamed(window, printer, "printerSizeButton");
    // Place 0 on the screen is saved as functionPlace1 in the file.
    tapNamed(window, printer, "printerPlace0");
    QQuickItem *functions = findItem(printer, "printerFunctionChoice");
    QVERIFY(functions->isVisible());
    tapNamed(window, functions, "printerFunctionChoice_charge");
    QVERIFY(!functions->isVisible());
    tapNamed(window, printer, "printerBarcode0");
    saved = scene.box.readFile("/home/orvo/ExtPrinterSettings.xml");
    QVERIFY2(saved.contains("size=\"2\"") && saved.contains("functionPlace1=\"charge\""), saved.constData());
    QCOMPARE(findItem(printer, "printerPlaceValue0")->property("text").toString(), QString("lot7"));
    QQuickItem *preview = findItem(printer, "labelPreview");
    QCOMPARE(preview->property("status").toInt(), 1);   // Image.Ready
    // The large label's picture size, the same as in the label preview's own checks.
    QCOMPARE(preview->property("sourceSize").toSize(), QSize(480, 352));
    tapNamed(window, printer, "printerTestPrint");
    // The test print is written to label.txt, where the chosen batch appears in upper case.
    QTRY_VERIFY(scene.box.readFile("/home/orvo/label.txt").contains("D101030*LOT7+"));
    call(store(window, "navigator"), "back");

    // The device: date format by its label, kept on its own and with the
    // device settings; the voice output.
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", "German", "-", "-", "metric", "on", "", "", ""}, {false, false, false, false, false});
    QQuickItem *device = openScreen(window, "deviceSettings");
    QVERIFY(device);
    tapNamed(window, device, "deviceDateFormatButton");
    QVERIFY(findItem(device, "dateFormatChoice")->isVisible());
    // The choice is named by its German label and stored as the Qt format yyyy.MM.dd, both on its
    // own and with the device settings.
    tapNamed(window, device, "dateFormatChoice_JJJJ.MM.TT");
    saved = scene.box.readFile("/home/orvo/DateFormatSettings.xml");
    QVERIFY2(saved.contains("dateformat=\"yyyy.MM.dd\""), saved.constData());
    saved = scene.box.readFile("/home/orvo/DeviceSettings.xml");
    QVERIFY2(saved.contains("dateFormat=\"yyyy.MM.dd\"") && saved.contains("measurment=\"metric\""),
             saved.constData());
    tapNamed(window, device, "deviceSecondLanguageButton");
    tapNamed(window, device, "secondLanguageChoice_French");
    saved = scene.box.readFile("/home/orvo/DeviceSettings.xml");
    QVERIFY2(saved.contains("secondLanguage=\"French\"") && saved.contains("dateFormat=\"yyyy.MM.dd\""),
             saved.constData());
    // All 24 languages are offered, each in its own name; Korean, far down
    // the list, is kept by its name and shown by its own.
    tapNamed(window, device, "deviceLanguageButton");
    QQuickItem *grid = findItem(device, "languageChoiceGrid");
    QVERIFY(grid);
    const QVariantList offered = grid->property("model").toList();
    QCOMPARE(offered.size(), 24);
    // Index 3 of the offered list is Arabic and index 23 Vietnamese, each in its own script.
    QCOMPARE(offered.value(3).toMap().value("text").toString(), QString::fromUtf8("العربية"));
    QCOMPARE(offered.value(23).toMap().value("text").toString(), QString::fromUtf8("Tiếng Việt"));
    // Scrolling to the end makes the grid create its last rows, so the Korean entry can be tapped.
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    tapNamed(window, device, "languageChoice_66");
    saved = scene.box.readFile("/home/orvo/DeviceSettings.xml");
    QVERIFY2(saved.contains("firstLanguage=\"Korean\""), saved.constData());
    QCOMPARE(findItem(device, "deviceLanguage")->property("value").toString(), QString::fromUtf8("한국어"));
}

#include "tst_scene.moc"
