#include "app/backend.h"
#include "recordingcommandrunner.h"
#include "signalorderrecorder.h"
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "testsupport.h"

#include <QDir>
#include <QtQuickTest/quicktest.h>
#include <QDirIterator>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>

#include <functional>

using TestSupport::Sandbox;

namespace {

// The scene contract, written out as the contract states it.
//
// Window signals: the receiving class, the window signal with its parameter
// types, and the slot when its name is not the window signal's name without
// "Signal".
struct WindowSignal {
    const char *receiver;
    const char *signal;
    const char *slot;
};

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
    const char *sender;
    const char *signature;
    QList<QByteArray> names;
};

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
    for (int i = 0; i < mo->propertyCount(); ++i) {
        if (mo->property(i).hasNotifySignal())
            notify << mo->property(i).notifySignal().methodSignature();
    }
    QSet<QByteArray> result;
    for (int i = QQuickWindow::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && !notify.contains(m.methodSignature()))
            result << m.methodSignature();
    }
    return result;
}

// A backend and the scene, set up as main does it.
struct LoadedScene {
    explicit LoadedScene(const QString &url)
        : backend(Platform(box.paths(), sh))
        , translator(QCoreApplication::instance())
    {
        previous = QDir::currentPath();
        QDir::setCurrent(box.path("/home/orvo"));
        backend.serialHexHandling.workerSerial = &worker;
        MyLang::registerType();
        QQmlContext *context = engine.rootContext();
        context->setContextProperty("mytrans", &translator);
        context->setContextProperty("applicationPath", QStringLiteral("file:///"));
        backend.publish(context);
        engine.load(QUrl(url));
        window = engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().first();
    }
    // The window shown and connected to the backend as main does it; null
    // when it cannot be shown.
    QQuickWindow *shownAndConnected()
    {
        auto *shown = qobject_cast<QQuickWindow *>(window);
        if (!shown || !QTest::qWaitForWindowExposed(shown))
            return nullptr;
        TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
        backend.connectScene(shown);
        return shown;
    }
    ~LoadedScene()
    {
        sh.release();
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

    QSet<QByteArray> expected;
    for (const WindowSignal &row : windowSignals)
        expected << QByteArray(row.signal);
    for (const char *s : unconnectedSignals)
        expected << QByteArray(s);
    QCOMPARE(expected.size(), 131);
    const QSet<QByteArray> declared = declaredSignals(scene.window);
    QCOMPARE(declared - expected, QSet<QByteArray>());
    QCOMPARE(expected - declared, QSet<QByteArray>());
    for (const WindowSignal &row : undeclaredSignals)
        QVERIFY2(!declared.contains(row.signal), row.signal);

    // Frameless, full screen (on the device the screen is 480 x 272).
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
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
    rootDeclaresExactlyTheContract_data();
}

void TestScene::mainConnectsEveryWindowSignal()
{
    QFETCH(QString, url);
    LoadedScene scene(url);
    QVERIFY(scene.window);
    const QHash<QString, QObject *> objects = backendObjects(scene.backend, scene.translator);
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
        QVERIFY2(receiver->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
        QVERIFY2(QObject::disconnect(scene.window, QByteArray("2") + row.signal, receiver, QByteArray("1") + slot),
                 row.signal);
        ++checked;
    }
    QVERIFY(checked > 0);
    // The server signals stay unconnected.
    for (const char *s : unconnectedSignals) {
        for (QObject *receiver : objects)
            QVERIFY2(!QObject::disconnect(scene.window, QByteArray("2") + s, receiver, nullptr), s);
    }

    // Context properties: every name of the contract, as far as this build has
    // its object.
    for (const QString &name : contextProperties) {
        const bool published = scene.engine.rootContext()->contextProperty(name).isValid();
        QVERIFY2(published == !notYetPublished.contains(name), qPrintable(name));
    }
}

void TestScene::backendSignalsCarryTheContractNames()
{
    Sandbox box;
    RecordingCommandRunner sh;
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
        const int index = mo->indexOfSignal(QMetaObject::normalizedSignature(row.signature));
        QVERIFY2(index >= 0, row.signature);
        QCOMPARE(mo->method(index).parameterNames(), row.names);
    }
    QCOMPARE(seen.size(), objects.size());
}

void TestScene::sceneRaisesOnlyDeclaredSignals()
{
    // Every window signal the scene's logic raises by name is declared.
    LoadedScene scene("qrc:/main2");
    QVERIFY(scene.window);
    const QSet<QByteArray> declared = declaredSignals(scene.window);
    QSet<QByteArray> declaredNames;
    for (const QByteArray &s : declared)
        declaredNames << s.left(s.indexOf('('));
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
    QVERIFY(found > 30);
}

void TestScene::restoredSettingsReachTheController()
{
    // Stored offsets and machine settings, restored after the scene is
    // connected: the set point goes to the controller through the offset of
    // its band, and the settings shown are the stored ones.
    LoadedScene scene("qrc:/main2");
    QVERIFY(scene.window);
    scene.box.writeFile("/home/orvo/QV520CaliRangeValues.xml",
                        "<QV520CaliRangeValues>\n <QV520CaliRangeValue diff1=\"1\" diff2=\"2\" diff3=\"-4\" diff4=\"5\"/>\n"
                        "</QV520CaliRangeValues>\n");
    scene.box.writeFile("/home/orvo/MachineSettingsQV520.xml",
                        "<MachineSettings>\n <MachineSetting settedTime=\"45\" fpsIsActive=\"0\" temp=\"170\"/>\n"
                        "</MachineSettings>\n");
    TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
    scene.backend.connectScene(scene.window);
    scene.backend.restoreState();

    QObject *setPoint = scene.window->findChild<QObject *>("setPoint");
    QVERIFY(setPoint);
    QCOMPARE(setPoint->property("settedTime").toInt(), 45);
    QCOMPARE(setPoint->property("settedTemp").toInt(), 170);
    QCOMPARE(setPoint->property("value3diff").toInt(), -4);
    // 170 is in the band from 155 to 184: 170 - 4 = 166 goes to the
    // controller (the bytes on the line: tst_scene_board), then the set
    // point, the firmware version and the set point are read.
    QCOMPARE(setPoint->property("lastWrittenRaw").toInt(), 166);
    QCOMPARE(scene.worker.pendingRequests(Worker::Low) + scene.worker.pendingRequests(Worker::Medium)
                 + scene.worker.pendingRequests(Worker::High),
             4);
}

namespace {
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

void tap(QQuickWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Calls a store's function as a screen would.
QVariant call(QObject *target, const char *function, const QVariantList &args = {})
{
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
    if (!called)
        qWarning("No function %s on %s", function, qPrintable(target->objectName()));
    return result;
}

QObject *store(QObject *window, const char *name)
{
    QObject *found = window->findChild<QObject *>(name);
    if (!found)
        qWarning("No store %s", name);
    return found;
}

// An administrator at the terminal, as a login would leave it (the login
// screen is not part of these tests).
void loginAdministrator(QObject *window)
{
    QObject *session = store(window, "session");
    session->property("_d").value<QObject *>()->setProperty("currentUserIsAdmin", true);
}

// Taps an item once it is there (list delegates appear with the next
// layout).
void tapNamed(QQuickWindow *window, QQuickItem *from, const QString &name)
{
    QTRY_VERIFY2(findItem(from, name) && findItem(from, name)->isVisible(), qPrintable(name));
    tap(window, findItem(from, name));
}

// Opens a screen the way the menu does; the screen's root item.
QQuickItem *openScreen(QQuickWindow *window, const QString &name)
{
    if (!call(store(window, "navigator"), "open", {name}).toBool())
        return nullptr;
    QQuickItem *screen = findItem(window->contentItem(), name + "Screen");
    if (!screen || !screen->isVisible())
        return nullptr;
    // Lists place their rows when they are polished, before the next frame.
    std::function<void(QQuickItem *)> polished = [&](QQuickItem *item) {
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
    emit scene.backend.saveLoadHandling.sendQV520CaliRangeValues(0, 0, 0, 6);
    call(setPoint, "setTemperature", {184, "host"});
    call(setPoint, "normalTempReceived", {184});
    const int queued = scene.worker.pendingRequests(Worker::Low) + scene.worker.pendingRequests(Worker::Medium)
        + scene.worker.pendingRequests(Worker::High);

    tap(window, findItem(window->contentItem(), "temperatureButton"));
    QQuickItem *picker = findItem(window->contentItem(), "temperaturePicker");
    QVERIFY(picker && picker->isVisible());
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
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("", "", 0, "123456");
    auto *entry = findItem(window->contentItem(), "serialEntryScreen");
    QVERIFY(entry && entry->isVisible());
    QQuickItem *digits = findItem(entry, "serialDigits");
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
    emit scene.backend.saveLoadHandling.sendLoadedServiceSettings("", "", 0, "000000");
    emit scene.backend.saveLoadHandling.sendVeryFirstTimeActiveState(true);
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
    auto *screen = findItem(window->contentItem(), "dateTimeScreen");
    QVERIFY(screen && screen->isVisible());
    QVERIFY(!findItem(screen, "dateTimeBack")->isVisible());   // no way around it

    QObject *setup = window->findChild<QObject *>("dateTime");
    const QList<QPair<const char *, int>> entered = {{"year", 2023}, {"month", 2}, {"day", 29}, {"hour", 7}, {"minute", 3}};
    for (const auto &field : entered)
        setup->setProperty(field.first, field.second);
    scene.sh.clear();
    QVERIFY(QMetaObject::invokeMethod(setup, "confirm"));        // 29 February 2023 does not exist
    QCOMPARE(scene.sh.commands(), QStringList());
    QVERIFY(screen->isVisible());
    QCOMPARE(findItem(screen, "dateTimeStatus")->property("text").toString(), QString("This date does not exist"));

    setup->setProperty("year", 2024);
    tap(window, findItem(screen, "dateTimeUp"));                 // the day steps from 29 to 30 February
    QVERIFY(!findItem(screen, "dateTimeConfirm")->property("enabled").toBool());
    tap(window, findItem(screen, "dateTimeDown"));
    QCOMPARE(findItem(screen, "dateTimeStatus")->property("text").toString(), QString("Thursday"));
    tap(window, findItem(screen, "dateTimeConfirm"));
    const QStringList commands = scene.sh.commands();
    const int dateSet = commands.indexOf("sudo date -s '2024-02-29 07:03:00'");
    QVERIFY2(dateSet >= 0, qPrintable(commands.join('\n')));
    QCOMPARE(commands.value(dateSet + 1), QString("sudo hwclock -w -u --noadjfile"));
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

    standby->setProperty("sleeping", true);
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
    scene.translator.updateLanguage(MyLang::ENG);
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
    scene.translator.updateLanguage(MyLang::FRE);
    QCOMPARE(tile->property("caption").toString(), QString::fromUtf8("Température"));
    scene.translator.updateLanguage(MyLang::GER);
    QCOMPARE(tile->property("caption").toString(), QString("Temperatur"));
    scene.translator.updateLanguage(MyLang::ENG);
    scene.translator.updateLanguage(0);
    QCOMPARE(tile->property("caption").toString(), QString("Temperatur"));

    // The language stored with the device settings is applied when they load.
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", "English", "-", "-", "", "", "", "", ""}, {false, false, false, true, false});
    QCOMPARE(tile->property("caption").toString(), QString("Temperature"));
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
    QCOMPARE(field->opacity(), 0.0);
    // The 3 s housekeeping gives the field the focus; the scanner types.
    call(stores, "housekeeping");
    QVERIFY(field->hasActiveFocus());
    auto type = [window](const QByteArray &text) {
        for (char c : text)
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_Return);
    };
    type("WF5-Meier");
    QCOMPARE(session->property("loggedInUser").toString(), QString("Meier"));
    QCOMPARE(field->property("text").toString(), QString());
    type("LOT-4711");
    QCOMPARE(selections->property("currentCharge").toString(), QString("LOT-4711"));
    QVERIFY(findItem(window->contentItem(), "scanPopup")->isVisible());
    // The seal-check code opens the tests with the set time; stop returns.
    call(store(window, "setPoint"), "setTime", {45});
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
    emit scene.backend.saveLoadHandling.sendLoadedInkTestInfos(QString("wöchentlich"), 0);
    emit scene.backend.saveLoadHandling.sendLoadedSealCheckTestInfos(QString("täglich"), 0);
    call(nav, "open", {"menu"});
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("sealCheck")))));
    auto *screen = findItem(window->contentItem(), "sealCheckScreen");
    QVERIFY(screen->isVisible());
    tap(window, findItem(screen, "select_ink"));
    auto &controller = scene.backend.serialHexHandling;
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    QObject *engine = store(window, "sealCheck")->property("engine").value<QObject *>();
    QVERIFY(engine->property("running").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(engine->property("settedTimeTemp").toInt() < 0, 3000);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    QVERIFY(findItem(screen, "sealCheckSuccessPopup")->isVisible());
    tap(window, findItem(screen, "sealCheckGood"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    const QDate today = QDate::currentDate();
    const qint64 midnight = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    const QByteArray saved = scene.box.readFile("/home/orvo/InkTestSettings.xml");
    QVERIFY2(saved.contains("valueString=\"wöchentlich\""), saved.constData());
    QVERIFY2(saved.contains("timeStamp=\"" + QByteArray::number(midnight) + "\""), saved.constData());
}

void TestScene::noTextIsCut_data()
{
    // columns: language
    QTest::addColumn<int>("language");
    QTest::newRow("German") << int(MyLang::GER);
    QTest::newRow("English") << int(MyLang::ENG);
    QTest::newRow("French") << int(MyLang::FRE);
}

void TestScene::noTextIsCut()
{
    // Every screen and pop-up at 480 x 272: no visible text is elided
    // (texts shrink to fit first).
    QFETCH(int, language);
    LoadedScene scene("qrc:/main2");
    auto *window = qobject_cast<QQuickWindow *>(scene.window);
    QVERIFY(window);
    window->showNormal();
    window->resize(480, 272);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    scene.translator.updateLanguage(language);
    QObject *setPoint = store(window, "setPoint");
    QObject *mainCycle = store(window, "mainCycle");
    QObject *engine = mainCycle->property("engine").value<QObject *>();
    auto &controller = scene.backend.serialHexHandling;
    auto cutTexts = [window]() {
        QStringList cut;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->property("truncated").toBool())
                cut << item->property("text").toString();
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return cut;
    };
    auto screen = [&](const char *name) {
        QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                          Q_ARG(QVariant, QVariant(QString(name)))));
    };
    auto steps = [](QObject *cycleEngine, int n) {
        for (int i = 0; i < n; ++i)
            call(cycleEngine, "step");
    };
    // The main screen, heating, with a cycle that failed all three checks.
    call(setPoint, "normalTempReceived", {180});
    emit controller.sendProcessData({false, false, false}, {100.0, 0.0});
    QCOMPARE(cutTexts().join(" | "), QString());
    emit controller.sendProcessData({false, true, false}, {100.0, 100.0});   // a cycle runs
    QVERIFY(engine->property("running").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    emit controller.sendProcessData({false, false, false}, {100.0, 0.0});    // opened at once
    QCOMPARE(mainCycle->property("errorSymbols").toStringList(), (QStringList{"pressure", "temperature", "time"}));
    QCOMPARE(cutTexts().join(" | "), QString());
    call(mainCycle, "confirmError");
    // The lever switch's fault.
    call(mainCycle, "showError", {"E9", QStringList{"pressure"}});
    QCOMPARE(cutTexts().join(" | "), QString());
    call(mainCycle, "confirmError");
    // Due tests.
    emit scene.backend.saveLoadHandling.sendLoadedPeelTestInfos(QString("täglich"), 0);
    call(store(window, "reminders"), "check");
    QCOMPARE(cutTexts().join(" | "), QString());
    call(store(window, "reminders"), "dismiss");
    // The menu's pages, the calibration and serial-number screens.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, [&] {
        auto *b = findItem(window->contentItem(), "menuButton");
        return b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint();
    }());
    QCOMPARE(cutTexts().join(" | "), QString());
    // The periodic tests: their menu page, the screen and each of its pop-ups.
    QObject *nav = store(window, "navigator");
    call(nav, "setMenuPage", {2});
    QCOMPARE(cutTexts().join(" | "), QString());
    call(nav, "setMenuPage", {0});
    screen("sealCheck");
    QObject *sealCheck = store(window, "sealCheck");
    QObject *checkEngine = sealCheck->property("engine").value<QObject *>();
    QVERIFY(findItem(window->contentItem(), "sealCheckScreen")->isVisible());
    QCOMPARE(cutTexts().join(" | "), QString());
    emit controller.sendProcessData({false, false, false}, {188.0, 444.0});
    QCOMPARE(cutTexts().join(" | "), QString());
    // A test seal running, judged good, the pouch reported bad twice.
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    QVERIFY(checkEngine->property("running").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    steps(checkEngine, 30);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    QVERIFY(sealCheck->property("successShown").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    call(sealCheck, "reportNotGood");
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    steps(checkEngine, 30);
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    call(sealCheck, "reportNotGood");
    QVERIFY(sealCheck->property("lockQuestionShown").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    call(sealCheck, "answerLock", {false});
    // A test seal failing all three checks, then one held past its time.
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {150.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {150.0, 100.0});
    emit controller.sendProcessData({false, false, false}, {150.0, 0.0});
    QCOMPARE(sealCheck->property("errorSymbols").toStringList(), (QStringList{"pressure", "temperature", "time"}));
    QCOMPARE(cutTexts().join(" | "), QString());
    call(sealCheck, "confirmError");
    screen("sealCheck");
    emit controller.sendProcessData({false, false, false}, {180.0, 0.0});
    emit controller.sendProcessData({false, true, false}, {180.0, 420.0});
    steps(checkEngine, 61);
    QVERIFY(sealCheck->property("timeFailure").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    QVERIFY(QMetaObject::invokeMethod(sealCheck, "stop"));
    QCOMPARE(nav->property("current").toString(), QString("menu"));
    screen("calibration");
    QCOMPARE(cutTexts().join(" | "), QString());
    screen("serial");
    QCOMPARE(cutTexts().join(" | "), QString());
    // Date and time: opened from the menu and on the first start, with a
    // date that does not exist, and the zone chooser's two steps.
    QObject *setup = window->findChild<QObject *>("dateTime");
    QObject *dateTimeScreen = nullptr;
    screen("dateTime");
    dateTimeScreen = findItem(window->contentItem(), "dateTimeScreen");
    QVERIFY(dateTimeScreen && dateTimeScreen->property("visible").toBool());
    QCOMPARE(cutTexts().join(" | "), QString());
    setup->setProperty("ntpKnown", true);
    setup->setProperty("ntpActive", true);
    setup->setProperty("dateState", "invalid");
    QCOMPARE(cutTexts().join(" | "), QString());
    setup->setProperty("firstStart", true);
    setup->setProperty("dateState", "valid");
    setup->setProperty("dayName", "Donnerstag");
    setup->setProperty("zoneIndex", 59);     // America/Argentina/Catamarca
    QCOMPARE(cutTexts().join(" | "), QString());
    dateTimeScreen->setProperty("chooser", "regions");
    QCOMPARE(cutTexts().join(" | "), QString());
    dateTimeScreen->setProperty("region", "America");
    dateTimeScreen->setProperty("chooser", "zones");
    QCOMPARE(cutTexts().join(" | "), QString());
    dateTimeScreen->setProperty("region", "Indian");
    QCOMPARE(cutTexts().join(" | "), QString());

    // The settings screens, each list scrolled through, and their pop-ups
    // with their choices scrolled through as well.
    setup->setProperty("firstStart", false);
    call(nav, "home");
    loginAdministrator(window);
    call(nav, "open", {"menu"});
    call(nav, "setMenuPage", {3});
    QCOMPARE(cutTexts().join(" | "), QString());
    auto scrolledThrough = [&](QQuickItem *view) {
        QStringList cut;
        for (qreal y = 0;; y += view->height() / 2) {
            view->setProperty("contentY", y);
            cut << cutTexts();
            if (view->property("atYEnd").toBool())
                break;
        }
        view->setProperty("contentY", 0);
        return cut.join(" | ");
    };
    emit scene.backend.saveLoadHandling.sendLoadedDeviceSettings(
        {"dd.MM.yyyy", "German", "Off", "Off", "metric", "on", "", "", ""}, {false, false, false, false, false});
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
    for (const auto &s : settingsScreens) {
        QQuickItem *screenItem = openScreen(window, s.screen);
        QVERIFY2(screenItem, s.screen);
        QCOMPARE(scrolledThrough(findItem(screenItem, s.list)), QString());
        for (const QString &name : s.popups) {
            QQuickItem *popup = findItem(screenItem, name);
            QVERIFY2(popup, qPrintable(name));
            popup->setVisible(true);
            QCOMPARE(scrolledThrough(findItem(popup, name + "Grid")), QString());
            popup->setVisible(false);
        }
        call(nav, "back");
    }
}

void TestScene::hostPrinterSwitchSurvivesARestart_data()
{
    // columns: printing on before; the host's command; printing on after a restart
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("after");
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
    scene.backend.restoreState();
    QObject *outputs = store(window, "outputs");
    QCOMPARE(outputs->property("printerExtIsActive").toBool(), before);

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
    QTRY_COMPARE_WITH_TIMEOUT(picker->property("value").toInt(), shown + (up ? 3 : -3), 3000);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    const int chosen = picker->property("value").toInt();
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
    QSignalSpy traces(window, SIGNAL(addTraceLogFromQMLSignal(QString,QString,QString,QString,QString,QString,QString)));
    call(store(window, "navigator"), "open", {"menu"});
    QVERIFY(QMetaObject::invokeMethod(findItem(window->contentItem(), "menuScreen"), "activate",
                                      Q_ARG(QVariant, QVariant(QString("serial")))));
    QQuickItem *entry = findItem(window->contentItem(), "serialEntryScreen");
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(findItem(entry, "serialDigits")->property("value").toInt(), 403117);
    QVERIFY(QMetaObject::invokeMethod(findItem(entry, "serialDigits"), "setValue", Q_ARG(QVariant, 403118)));
    tap(window, findItem(entry, "serialAccept"));
    QCOMPARE(store(window, "navigator")->property("current").toString(), QString("menu"));
    QCOMPARE(traces.count(), 1);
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
        Backend backend(Platform(box.paths(), sh));
        SignalOrderRecorder recorder(&backend.saveLoadHandling);
        backend.restoreState();
        // A fresh device: only the groups with defaults and the markers speak.
        QCOMPARE(recorder.names, (QStringList{
            "sendQV520CaliRangeValues", "sendVoiceActiveState", "sendLoadedMachineSettings", "sendNTPSettings",
            "sendPrinterExtIsActive", "sendLoadedExpiryDate", "sendLoadedStandbySettings",
            "sendVeryFirstTimeActiveState",
        }));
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
        QCOMPARE(order, (QStringList{"ntp", "oem on", "printer"}));
    }
    QDir::setCurrent(previous);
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
    QVERIFY(!openScreen(window, "docuSettings"));
    loginAdministrator(window);

    // Documentation: the user switched off, the other ten stay on.
    emit scene.backend.saveLoadHandling.sendLoadedDocuvixSettings(QList<bool>() << true << true << true << true
                                                                  << true << true << true << true << true << true
                                                                  << true);
    QVERIFY(openScreen(window, "docuSettings"));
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
    QCOMPARE(preview->property("sourceSize").toSize(), QSize(480, 352));
    tapNamed(window, printer, "printerTestPrint");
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
}

#include "tst_scene.moc"
