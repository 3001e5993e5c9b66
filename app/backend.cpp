#include "app/backend.h"

#include "app/startup.h"

#include <QQmlContext>

Backend::Backend(const Platform &platform)
    : saveLoadHandling(platform)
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

void Backend::publish(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("mySerialHexHandling"), &serialHexHandling);
    context->setContextProperty(QStringLiteral("mySaveLoadHandling"), &saveLoadHandling);
}

int Backend::connectScene(QObject *window)
{
    return Startup::connectWindowSignals(window, &serialHexHandling, serialHexSlots)
        + Startup::connectWindowSignals(window, &saveLoadHandling, saveLoadSlots);
}

void Backend::restoreState()
{
    saveLoadHandling.loadQV520CaliRangeValuesFromXML();
    saveLoadHandling.loadDateFormatSettingsFromXML();
    saveLoadHandling.loadVoiceActiveState();
    saveLoadHandling.loadMachineSettingsFromXML();
    saveLoadHandling.loadNTPSettingsFromXML();
    saveLoadHandling.loadServiceSettingsFromXML();
    saveLoadHandling.loadExternalPrinterSettingsFromXML();
    saveLoadHandling.loadPrinterExtActiveState();
    saveLoadHandling.loadExpiryDate();
    saveLoadHandling.loadStandbySettings();
    saveLoadHandling.loadDeviceSettingsFromXML();
    saveLoadHandling.loadVeryFirstTimeState();
}
