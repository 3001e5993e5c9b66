#include "app/backend.h"

#include "app/startup.h"

#include <QQmlContext>

Backend::Backend(const Platform &platform)
    : userModel(platform)
    , textModel(platform)
    , chargeModel(platform)
    , steriModel(platform)
    , ceModel(platform)
    , refModel(platform)
    , saveLoadHandling(platform)
    , traceLogModel(platform)
{
}

// The window signals (slot name + "Signal") connected to each backend object.
const QStringList Backend::serialHexSlots = {
    "readSoftwareVersion()", "readNormalTemp()", "writeNormalTemp(int)",
    "writeTempCalibration(int,int,int,int,int,int,int,int)", "readFailureMemory()", "resetFailureMemory()",
};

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

const QStringList Backend::userSlots = {
    "checkIfAdminIsThere()", "getUserData(int,QString)", "deleteAllUserEntrys()", "checkPassword(QString)",
    "checkHowManyUsersAreThere()",
};

const Backend::RenamedSignals Backend::userRenamedSignals = {
    {"removeUserAtIndexSignal(int)", "deleteEntryAt(int)"},
    {"editUserAtIndexSignal(int,QString,QString,QString,QString)", "editEntryAt(int,QString,QString,QString,QString)"},
    {"newUserSignal(QString,QString,QString,QString)", "addUserFromQML(QString,QString,QString,QString)"},
};

const QStringList Backend::textSlots = {"checkHowManyTexteAreThere()"};
const QStringList Backend::chargeSlots = {"checkHowManyChargeAreThere()"};
const QStringList Backend::steriSlots = {"checkHowManySteriAreThere()"};
const QStringList Backend::ceSlots = {"checkHowManyCesAreThere()"};
const QStringList Backend::refSlots = {"checkHowManyRefsAreThere()"};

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

const QStringList Backend::traceLogSlots = {
    "getTraceLogData(int,QString)", "deleteAllTraceLogEntrys()",
    "addTraceLogFromQML(QString,QString,QString,QString,QString,QString,QString)",
};

void Backend::publish(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("mySerialHexHandling"), &serialHexHandling);
    context->setContextProperty(QStringLiteral("myUserModel"), &userModel);
    context->setContextProperty(QStringLiteral("mySaveLoadHandling"), &saveLoadHandling);
    context->setContextProperty(QStringLiteral("myTextModel"), &textModel);
    context->setContextProperty(QStringLiteral("mySteriModel"), &steriModel);
    context->setContextProperty(QStringLiteral("myRefModel"), &refModel);
    context->setContextProperty(QStringLiteral("myCeModel"), &ceModel);
    context->setContextProperty(QStringLiteral("myTraceLogModel"), &traceLogModel);
    context->setContextProperty(QStringLiteral("myChargeModel"), &chargeModel);
}

int Backend::connectScene(QObject *window)
{
    return Startup::connectWindowSignals(window, &serialHexHandling, serialHexSlots)
        + Startup::connectWindowSignals(window, &saveLoadHandling, saveLoadSlots)
        + Startup::connectWindowSignals(window, &userModel, userSlots)
        + Startup::connectRenamedWindowSignals(window, &userModel, userRenamedSignals)
        + Startup::connectWindowSignals(window, &textModel, textSlots)
        + Startup::connectRenamedWindowSignals(window, &textModel, textRenamedSignals)
        + Startup::connectWindowSignals(window, &chargeModel, chargeSlots)
        + Startup::connectRenamedWindowSignals(window, &chargeModel, chargeRenamedSignals)
        + Startup::connectWindowSignals(window, &steriModel, steriSlots)
        + Startup::connectRenamedWindowSignals(window, &steriModel, steriRenamedSignals)
        + Startup::connectWindowSignals(window, &ceModel, ceSlots)
        + Startup::connectRenamedWindowSignals(window, &ceModel, ceRenamedSignals)
        + Startup::connectWindowSignals(window, &refModel, refSlots)
        + Startup::connectRenamedWindowSignals(window, &refModel, refRenamedSignals)
        + Startup::connectWindowSignals(window, &traceLogModel, traceLogSlots);
}

void Backend::restoreState()
{
    saveLoadHandling.loadQV520CaliRangeValuesFromXML();
    saveLoadHandling.loadDateFormatSettingsFromXML();
    saveLoadHandling.loadVoiceActiveState();
    userModel.loadUserModel();
    userModel.checkIfAdminIsThere();
    userModel.checkHowManyUsersAreThere();
    saveLoadHandling.loadMachineSettingsFromXML();
    traceLogModel.loadTraceLogModel();
    textModel.loadTextModel();
    chargeModel.loadChargeModel();
    steriModel.loadSteriModel();
    refModel.loadRefModel();
    ceModel.loadCeModel();
    saveLoadHandling.loadNTPSettingsFromXML();
    saveLoadHandling.loadServiceSettingsFromXML();
    saveLoadHandling.loadExternalPrinterSettingsFromXML();
    saveLoadHandling.loadPrinterExtActiveState();
    saveLoadHandling.loadExpiryDate();
    saveLoadHandling.loadStandbySettings();
    saveLoadHandling.loadDeviceSettingsFromXML();
    saveLoadHandling.loadVeryFirstTimeState();
}
