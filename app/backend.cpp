#include "app/backend.h"

#include "app/startup.h"

#include <QQmlContext>

namespace {

// Connects window signals whose names are not the slot's name + "Signal":
// each pair is (window signal, slot), both as normalised signatures.
int connectRenamedWindowSignals(QObject *window, QObject *receiver, const QList<QPair<QString, QString>> &pairs)
{
    int made = 0;
    for (const auto &pair : pairs) {
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + pair.first.toLatin1();
        const QByteArray method = QByteArray::number(QSLOT_CODE) + pair.second.toLatin1();
        if (QObject::connect(window, signal.constData(), receiver, method.constData()))
            ++made;
    }
    return made;
}

} // namespace

Backend::Backend(const Platform &platform)
    : externalPrinterHandling(platform)
    , saveLoadHandling(platform)
    , docuviaHandling(platform)
    , timeHandling(platform)
    , ipHandling(platform)
{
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

const QList<QPair<QString, QString>> Backend::timeRenamedSlots = {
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

void Backend::publish(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("mySerialHexHandling"), &serialHexHandling);
    context->setContextProperty(QStringLiteral("myExternalPrinterHandling"), &externalPrinterHandling);
    context->setContextProperty(QStringLiteral("mySaveLoadHandling"), &saveLoadHandling);
    context->setContextProperty(QStringLiteral("myIpHandling"), &ipHandling);
    context->setContextProperty(QStringLiteral("myTimeHandling"), &timeHandling);
    context->setContextProperty(QStringLiteral("myServerHandling"), &serverHandling);
    context->setContextProperty(QStringLiteral("myDocuviaHandling"), &docuviaHandling);
    context->setContextProperty(QStringLiteral("myRS232Commands"), &rs232Commands);
}

int Backend::connectScene(QObject *window)
{
    return Startup::connectWindowSignals(window, &externalPrinterHandling, externalPrinterSlots)
        + Startup::connectWindowSignals(window, &serialHexHandling, serialHexSlots)
        + Startup::connectWindowSignals(window, &saveLoadHandling, saveLoadSlots)
        + Startup::connectWindowSignals(window, &docuviaHandling, docuviaSlots)
        + Startup::connectWindowSignals(window, &rs232Commands, rs232CommandsSlots)
        + Startup::connectWindowSignals(window, &timeHandling, timeSlots)
        + connectRenamedWindowSignals(window, &timeHandling, timeRenamedSlots)
        + Startup::connectWindowSignals(window, &ipHandling, ipSlots);
}

void Backend::restoreState()
{
    saveLoadHandling.loadQV520CaliRangeValuesFromXML();
    saveLoadHandling.loadDateFormatSettingsFromXML();
    saveLoadHandling.loadVoiceActiveState();
    saveLoadHandling.loadMachineSettingsFromXML();
    timeHandling.checkIfNTPIsInstalled();
    ipHandling.loadNetworkPathSettingsFromXML();
    ipHandling.addNewSambaUser(QStringLiteral("orvo"), QStringLiteral("Mirror#planet_40736"));
    ipHandling.loadIpSettingsFromXML();
    ipHandling.readIp();
    ipHandling.loadNetworkPathSettingsFromXML();
    saveLoadHandling.loadNTPSettingsFromXML();
    saveLoadHandling.loadServiceSettingsFromXML();
    saveLoadHandling.loadExternalPrinterSettingsFromXML();
    saveLoadHandling.loadPrinterExtActiveState();
    saveLoadHandling.loadExpiryDate();
    saveLoadHandling.loadStandbySettings();
    saveLoadHandling.loadDeviceSettingsFromXML();
    saveLoadHandling.loadVeryFirstTimeState();
}
