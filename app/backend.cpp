/*
 * Owns the terminal's long-lived backend objects and ties them to the QML scene in three steps,
 * which Terminal::run calls in order. publish() hands each object to the root context under a
 * fixed name and registers the label preview image provider. connectScene() then links the loaded
 * root window's signals to slots, using the static tables below. restoreState() then loads the
 * persisted settings and lists, whose results go out through signals the scene is by then
 * connected to. The tables are plain signature strings, so a name changed on either side shows up
 * only as a failed connection that Qt reports at run time.
 */
#include "app/backend.h"

#include "app/startup.h"

#include "app/labelpreviewprovider.h"

#include <QQmlContext>
#include <QQmlEngine>

// Every handler listed here gets the same Platform. Members absent from this list, such as
// serialHexHandling, serverHandling and rs232Commands, are default-constructed. Members are
// initialised in their declaration order, not in the order written here.
Backend::Backend(const Platform &platform)
    : externalPrinterHandling(platform)
    , userModel(platform)
    , textModel(platform)
    , chargeModel(platform)
    , steriModel(platform)
    , ceModel(platform)
    , refModel(platform)
    , voiceHandling(platform)
    , updateHandling(platform)
    , usbHandling(platform)
    , displayHandling(platform)
    , saveLoadHandling(platform)
    , traceLogModel(platform)
    , monitorHandling(platform)
    , docuviaHandling(platform)
    , timeHandling(platform)
    , ipHandling(platform)
    , oemHandling(platform)
{
    // The reset removes the trace log's file; its journal and the entries
    // the log's writer holds go with it, or the next entry would bring the
    // old log back.
    saveLoadHandling.setBeforeReset([this] { traceLogModel.forgetStoredLog(); });
}

// The window signals (slot name + "Signal") connected to each backend object.
const QStringList Backend::externalPrinterSlots = {
    "checkIfExtPrinterIsAvaible()",
    "extPrintLabel(bool,int,int,int,int,bool,bool,QString,QString,bool,QString,QString,bool,QString,QString,"
    "bool,QString,QString,bool,QString,QString,bool,QString,QString,bool,QString,QString)",
    "extPrintSealcheck(bool,QString,QString,QString,QString,QString,QString,QString)",
    "extPrintUDILabel(QString,bool,int,int,int,int,bool,bool,QString,QString,bool,QString,QString,bool,QString,"
    "QString,bool,QString,QString,bool,QString,QString,bool,QString,QString,bool,QString,QString)",
};

// Each entry is a slot signature of the receiver. Startup::connectWindowSignals inserts "Signal"
// before the parenthesis to find the window signal, so "writeNormalTemp(int)" links the window's
// writeNormalTempSignal(int) to the slot writeNormalTemp(int). The argument types must match as Qt
// normalises them.
const QStringList Backend::serialHexSlots = {
    "readSoftwareVersion()", "readNormalTemp()", "writeNormalTemp(int)",
    "writeTempCalibration(int,int,int,int,int,int,int,int)", "readFailureMemory()", "resetFailureMemory()",
};

const QStringList Backend::voiceSlots = {"playVoiceProcessFinished()", "stopVoice()"};

const QStringList Backend::updateSlots = {
    "startCompareSoftware()", "startSearchForSoftware()", "startUpdateSoftware()",
};

const QStringList Backend::usbSlots = {
    "searchUSBStick()", "searchForOrvoService()", "importFiles()", "exportFiles()", "searchForKoltConfig()",
};

const QStringList Backend::displaySlots = {
    "setDisplayBrightness(int)", "setDisplayFramebufferEnable(bool)", "systemReboot()",
    "checkIfHDMISplashExists()", "displayHDMISplash()",
};

// The settings handler serves most screens, hence the long table. Each entry still needs a
// matching "<name>Signal" on the window, and a missing one costs only that one connection.
const QStringList Backend::saveLoadSlots = {
    "loadDocuvixSettingsFromXML()",
    "saveDocuvixSettings(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool)",
    "loadMachineSettingsFromXML()",
    "saveMachineSettings(int,bool,int)",
    "saveSealCheckTestSettings(QString,int)",
    "savePeelTestSettings(QString,int)",
    "saveInkTestSettings(QString,int)",
    "savePieceCounterReachedSettings(bool,int,bool,bool)",
    "loadSealCheckTestSettingsFromXML()",
    "loadPeelTestSettingsFromXML()",
    "loadInkTestSettingsFromXML()",
    "loadPieceCounterReachedSettings()",
    "saveMaintenanceSettings(int,int,int)",
    "saveActualCounters(int,int)",
    "loadActualCounterFromXML()",
    "saveTempState(QString,QString,QString,QString,QString,QString,QString,QString)",
    "checkIfTempStateExists()",
    "loadDateFormatSettingsFromXML()",
    "saveDateformatToXML(QString)",
    "loadVeryFirstTimeState()",
    "saveVeryFirstTimeState(bool)",
    "saveNTPSettings(QString,int,int,int)",
    "saveServerState(bool,int)",
    "saveTCPStringSettings(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool)",
    "saveServiceMenuSettings(QString,QString,int,QString)",
    "loadServiceSettingsFromXML()",
    "saveQV520CaliRangeValues(int,int,int,int)",
    "loadQV520CaliRangeValuesFromXML()",
    "saveExternalPrinterSettings(int,int,int,int,int,bool,QString,QString,QString,QString,QString,QString,QString)",
    "loadExternalPrinterSettingsFromXML()",
    "removeAll()",
    "savePrinterExtActiveState(bool)",
    "saveExpiryDate(QString)",
    "saveStandbySettings(bool,int)",
    "saveDeviceSettings(QString,QString,QString,QString,QString,QString,QString,QString,QString,bool,bool,bool,bool,bool)",
    "saveVoiceActiveState(bool)",
};

const QStringList Backend::docuviaSlots = {
    "deleteNetworkData()",
    "saveDocuviaToCSV(QString,QString,QString,QString,QString,int,int,double,int,QString,QString,QString,QString,"
    "QString,QString,QString,QString,QString,int,QString,QString)",
    "saveTracelogToCSV(QString,QString,QString,QString,QString,QString,QString,QString)",
    "saveTracelogToUSB(QString,QString)",
};

const QStringList Backend::rs232CommandsSlots = {
    "writeCommand(QString)",
};

// readHwClock and checkForMaintenance are offered, but the scene declares no
// signal for them: their connections are reported and stay without effect.
const QStringList Backend::timeSlots = {
    "pingNTPServer(QString)",
    "readHwClock()",
    "checkForMaintenance(int,int,int)",
    "addMonthsToExpiryDate(QString,int)",
    "addDaysToExpiryDate(QString,int)",
    "checkIfNTPIsInstalled()",
    "purgeNTP()",
    "getNTPState()",
    "enableNTP()",
    "disableNTP()",
    "setTimeZone(int)",
    "writeNTPFile(QString,int,int)",
};

// These are (window signal, slot) pairs for signals whose names do not follow the "<slot>Signal"
// rule. For example, the window's timeSignal with five strings arrives at timeSave with the same
// five strings. They are connected after the time row's regular entries.
const Backend::RenamedSignals Backend::timeRenamedSignals = {
    {"timeSignal(QString,QString,QString,QString,QString)", "timeSave(QString,QString,QString,QString,QString)"},
    {"dateSignal(QString,QString,QString)", "dateValid(QString,QString,QString)"},
};

const QStringList Backend::ipSlots = {
    "saveIpSettings(bool,QString,QString,QString)",
    "changeIpCmdLine(QString)",
    "saveStaticIpState(bool)",
    "readIp()",
    "saveNetworkPathSettings(bool,QString)",
    "saveNewCredentials(QString,QString,QString)",
};

const QStringList Backend::userSlots = {
    "checkIfAdminIsThere()", "getUserData(int,QString)", "deleteAllUserEntrys()", "checkPassword(QString)",
    "checkHowManyUsersAreThere()",
};

// The window's user signals for add, edit and remove are named after users, while the slots keep
// the model's generic names.
const Backend::RenamedSignals Backend::userRenamedSignals = {
    {"removeUserAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"editUserAtIndexSignal(int,QString,QString,QString,QString)", "editEntryAt(int,QString,QString,QString,QString)"},
    {"newUserSignal(QString,QString,QString,QString)", "addUserFromQML(QString,QString,QString,QString)"},
};

// Each list model's regular table holds only its count query; its data access goes through the
// renamed pairs below.
const QStringList Backend::textSlots = {"checkHowManyTexteAreThere()"};
const QStringList Backend::chargeSlots = {"checkHowManyChargeAreThere()"};
const QStringList Backend::steriSlots = {"checkHowManySteriAreThere()"};
const QStringList Backend::ceSlots = {"checkHowManyCesAreThere()"};
const QStringList Backend::refSlots = {"checkHowManyRefsAreThere()"};

// The five list models share slot names (getData, deleteEntryAt, deleteAllEntrys), so the window
// needs one signal per model to address each separately. getTextDataSignal reaches only textModel,
// getChargeDataSignal only chargeModel, and so on through the tables below.
const Backend::RenamedSignals Backend::textRenamedSignals = {
    {"getTextDataSignal(int,QString)", "getData(int,QString)"},
    {"removeTextAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"deleteAllTextEntrysSignal()", "deleteAllEntrys()"},
    {"newTextSignal(QString)", "addTextFromQML(QString)"},
};
const Backend::RenamedSignals Backend::chargeRenamedSignals = {
    {"getChargeDataSignal(int,QString)", "getData(int,QString)"},
    {"removeChargeAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"deleteAllChargeEntrysSignal()", "deleteAllEntrys()"},
    {"newChargeSignal(QString)", "addChargeFromQML(QString)"},
};
const Backend::RenamedSignals Backend::steriRenamedSignals = {
    {"getSteriDataSignal(int,QString)", "getData(int,QString)"},
    {"removeSteriAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"deleteAllSteriEntrysSignal()", "deleteAllEntrys()"},
    {"newSteriSignal(QString)", "addSteriFromQML(QString)"},
};
const Backend::RenamedSignals Backend::ceRenamedSignals = {
    {"getCeDataSignal(int,QString)", "getData(int,QString)"},
    {"removeCeAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"deleteAllCeEntrysSignal()", "deleteAllEntrys()"},
    {"newCeSignal(QString)", "addCeFromQML(QString)"},
};
const Backend::RenamedSignals Backend::refRenamedSignals = {
    {"getRefDataSignal(int,QString)", "getData(int,QString)"},
    {"removeRefAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"deleteAllRefEntrysSignal()", "deleteAllEntrys()"},
    {"newRefSignal(QString)", "addRefFromQML(QString)"},
};

// The trace log has no renamed table; connectScene passes null for it and skips the renamed step.
const QStringList Backend::traceLogSlots = {
    "getTraceLogData(int,QString)", "deleteAllTraceLogEntrys()",
    "addTraceLogFromQML(QString,QString,QString,QString,QString,QString,QString)",
};

const QStringList Backend::oemSlots = {
    "checkIfOEMSplashIsThere()", "resetOemSplash()", "copyNewOEMSplash(QString)",
    "checkIfOEMHDMISplashIsThere()", "resetOemHDMISplash()", "copyNewOEMHDMISplash(QString)",
    "checkIfOEMDataAreThere()", "saveNewOEMData(bool,QString,QString)",
};

// These names are the ones the QML refers to, so a renamed property leaves those references
// undefined. The objects stay owned by the Backend, which must outlive the engine; in
// Terminal::run it is created before the engine and therefore destroyed after it.
void Backend::publish(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("mySerialHexHandling"), &serialHexHandling);
    context->setContextProperty(QStringLiteral("myUsbHandling"), &usbHandling);
    context->setContextProperty(QStringLiteral("myUpdateHandling"), &updateHandling);
    context->setContextProperty(QStringLiteral("myDisplayHandling"), &displayHandling);
    context->setContextProperty(QStringLiteral("myExternalPrinterHandling"), &externalPrinterHandling);
    context->setContextProperty(QStringLiteral("myUserModel"), &userModel);
    context->setContextProperty(QStringLiteral("mySaveLoadHandling"), &saveLoadHandling);
    context->setContextProperty(QStringLiteral("myTextModel"), &textModel);
    context->setContextProperty(QStringLiteral("mySteriModel"), &steriModel);
    context->setContextProperty(QStringLiteral("myRefModel"), &refModel);
    context->setContextProperty(QStringLiteral("myCeModel"), &ceModel);
    context->setContextProperty(QStringLiteral("myTraceLogModel"), &traceLogModel);
    context->setContextProperty(QStringLiteral("myMonitorHandling"), &monitorHandling);
    context->setContextProperty(QStringLiteral("myIpHandling"), &ipHandling);
    context->setContextProperty(QStringLiteral("myTimeHandling"), &timeHandling);
    context->setContextProperty(QStringLiteral("myServerHandling"), &serverHandling);
    context->setContextProperty(QStringLiteral("myDocuviaHandling"), &docuviaHandling);
    context->setContextProperty(QStringLiteral("myOEMHandling"), &oemHandling);
    context->setContextProperty(QStringLiteral("myRS232Commands"), &rs232Commands);
    context->setContextProperty(QStringLiteral("myChargeModel"), &chargeModel);
    // Not a context property: the printer settings' label preview is a
    // picture the engine asks for by address.
    QQmlEngine *engine = context->engine();
    // The engine is null for a context that is not attached to one. Checking for an existing
    // provider keeps the first one if publish runs again. The engine takes ownership of the new
    // provider, which keeps a reference to externalPrinterHandling.
    if (engine && !engine->imageProvider(QStringLiteral("labelpreview")))
        engine->addImageProvider(QStringLiteral("labelpreview"), new LabelPreviewProvider(externalPrinterHandling));
}

int Backend::connectScene(QObject *window)
{
    // One row per receiver: its regular slot table, and its renamed pairs or null when it has
    // none.
    struct Receiver {
        QObject *object;
        const QStringList *slotList;
        const RenamedSignals *renamed;
    };
    const Receiver receivers[] = {
        {&externalPrinterHandling, &externalPrinterSlots, nullptr},
        {&userModel, &userSlots, &userRenamedSignals},
        {&textModel, &textSlots, &textRenamedSignals},
        {&chargeModel, &chargeSlots, &chargeRenamedSignals},
        {&steriModel, &steriSlots, &steriRenamedSignals},
        {&ceModel, &ceSlots, &ceRenamedSignals},
        {&refModel, &refSlots, &refRenamedSignals},
        {&serialHexHandling, &serialHexSlots, nullptr},
        {&voiceHandling, &voiceSlots, nullptr},
        {&updateHandling, &updateSlots, nullptr},
        {&usbHandling, &usbSlots, nullptr},
        {&displayHandling, &displaySlots, nullptr},
        {&saveLoadHandling, &saveLoadSlots, nullptr},
        {&traceLogModel, &traceLogSlots, nullptr},
        {&docuviaHandling, &docuviaSlots, nullptr},
        {&timeHandling, &timeSlots, &timeRenamedSignals},
        {&ipHandling, &ipSlots, nullptr},
        {&oemHandling, &oemSlots, nullptr},
        {&rs232Commands, &rs232CommandsSlots, nullptr},
    };
    // The count sums successful connections over all rows, with each renamed pair counting as one.
    // By the note on timeSlots, the time row yields at most 10 of its 12 regular entries plus its
    // 2 renamed pairs, 12 in all.
    int made = 0;
    for (const Receiver &r : receivers) {
        made += Startup::connectWindowSignals(window, r.object, *r.slotList);
        if (r.renamed)
            made += Startup::connectRenamedWindowSignals(window, r.object, *r.renamed);
    }
    return made;
}

void Backend::restoreState()
{
    // Leftovers of a write that a power cut interrupted, before anything
    // reads or writes the files again.
    saveLoadHandling.removeLeftoverTemporaries();
    saveLoadHandling.loadQV520CaliRangeValuesFromXML();
    saveLoadHandling.loadDateFormatSettingsFromXML();
    saveLoadHandling.loadVoiceActiveState();
    userModel.loadUserModel();
    // Both user checks come after loadUserModel, so they run on the list it has just loaded.
    userModel.checkIfAdminIsThere();
    userModel.checkHowManyUsersAreThere();
    saveLoadHandling.loadMachineSettingsFromXML();
    traceLogModel.loadTraceLogModel();
    textModel.loadTextModel();
    chargeModel.loadChargeModel();
    steriModel.loadSteriModel();
    refModel.loadRefModel();
    ceModel.loadCeModel();
    timeHandling.checkIfNTPIsInstalled();
    ipHandling.loadNetworkPathSettingsFromXML();
    ipHandling.addNewSambaUser(QStringLiteral("orvo"), QStringLiteral("Mirror#planet_40736"));
    ipHandling.loadIpSettingsFromXML();
    // This runs after loadIpSettingsFromXML in this sequence, so the stored IP settings are
    // already loaded when the address is read.
    ipHandling.readIp();
    ipHandling.loadNetworkPathSettingsFromXML();
    saveLoadHandling.loadNTPSettingsFromXML();
    oemHandling.loadOEMDataFromXML();
    saveLoadHandling.loadServiceSettingsFromXML();
    saveLoadHandling.loadExternalPrinterSettingsFromXML();
    saveLoadHandling.loadPrinterExtActiveState();
    saveLoadHandling.loadExpiryDate();
    saveLoadHandling.loadStandbySettings();
    saveLoadHandling.loadDeviceSettingsFromXML();
    saveLoadHandling.loadVeryFirstTimeState();
}
