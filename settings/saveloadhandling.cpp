/*
 * Persists the machine's settings groups as XML record files, plus a few marker and state files,
 * and publishes what it loads through signals. Each Group value indexes groupFiles. save writes a
 * Record through XmlRecordFile, waits for any flush still running, and may then start a disk flush
 * with "sudo sync" on the single owned QProcess. load publishes the group's defaults when its file
 * is missing, else each stored record. Shared name lists fix the order of the keys written and of
 * the lists emitted. The restart state file must be checked before saveTempState writes anything.
 */
#include "settings/saveloadhandling.h"

#include "system/atomicfile.h"
#include "system/commandrunner.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace {

// One XML settings group: its file (relative to the working directory), root
// and element names, whether a save flushes the disk, and the values that are
// published when the file is missing (none: the load stays silent).
struct GroupFile {
    const char *file;
    const char *root;
    const char *element;
    bool flushAfterSave;
    // Values are strings, as a record read from a file would hold them; they are set into the
    // published record in this pair order.
    QList<QPair<QString, QString>> defaults;
};

// Indexed by SaveLoadHandling::Group.
const GroupFile groupFiles[] = {
    {"DeviceSettings.xml", "DeviceSettings", "DeviceSetting", false, {}},
    {"ServiceSettings.xml", "ServiceSettings", "ServiceSetting", true, {}},
    {"DateFormatSettings.xml", "DateFormatSettings", "DateFormatSetting", true, {}},
    {"LastSettedTemperatures.xml", "LastSettedTemperatures", "LastSettedTemperature", true, {}},
    {"DocuvixSettings.xml", "DocuvixSettings", "DocuvixSetting", true, {}},
    {"MaintenanceSettings.xml", "MaintenanceSettings", "MaintenanceSetting", true, {}},
    {"SealCheckTestSettings.xml", "SealCheckTestSettings", "SealCheckTestSetting", true, {}},
    {"PeelTestSettings.xml", "PeelTestSettings", "PeelTestSetting", true, {}},
    {"InkTestSettings.xml", "InkTestSettings", "InkTestSetting", true, {}},
    {"PieceCounterReachedSettings.xml", "PieceCounterReachedSettings", "PieceCounterReachedSetting", true,
     {{"counterIsActive", "0"}, {"maxValue", "0"}, {"soundIsActive", "0"}, {"directCountUpwardsIsActive", "1"}}},
    {"QV520CaliRangeValues.xml", "QV520CaliRangeValues", "QV520CaliRangeValue", true,
     {{"diff1", "0"}, {"diff2", "0"}, {"diff3", "0"}, {"diff4", "0"}}},
    {"ServerSettings.xml", "ServerSettings", "ServerSetting", true, {}},
    {"MachineSettingsQV520.xml", "MachineSettings", "MachineSetting", true,
     {{"settedTime", "30"}, {"fpsIsActive", "0"}, {"temp", "130"}}},
    {"NTPSettings.xml", "NTPSettings", "NTPSetting", true,
     {{"serverpath", "pool.ntp.org"}, {"timeZone", "0"}, {"syncMin", "16"}, {"syncMax", "32"}}},
    {"ExtPrinterSettings.xml", "ExtPrinterSettings", "ExtPrinterSetting", true, {}},
    {"StandbySettings.xml", "StandbySettings", "StandbySetting", true, {{"state", "0"}, {"interval", "0"}}},
    {"TCPStringSettings.xml", "TCPStringSettings", "TCPStringSetting", true, {}},
    {"ActualCounters.xml", "ActualCounters", "ActualCounter", true, {}},
};

// A new XmlRecordFile is built for every save and load; nothing about a group is kept between
// calls.
XmlRecordFile fileOf(const GroupFile &group)
{
    return XmlRecordFile(QString::fromLatin1(group.file), QString::fromLatin1(group.root),
                         QString::fromLatin1(group.element));
}

// Save and load both walk this list. Position i of the emitted text list is therefore the value
// saved from the i-th text parameter, and reordering the list changes what receivers get at each
// index.
const QStringList deviceTexts = {
    "dateFormat", "firstLanguage", "secondLanguage", "thirdLanguage", "measurment",
    "voiceValue", "standByValue", "userStandByValue", "testIntervalValue",
};
// The five flags that saveDeviceSettings sets one by one after the texts, emitted as one list in
// this order.
const QStringList deviceFlags = {
    "time12hIsActive", "inputLockIsActive", "printerIntIsActive", "printerExtIsActive",
    "packingZuOrdnungIsActive",
};
const QStringList documentationFlags = {
    "printList", "printUser", "printExpiry", "printCharge", "printText", "printSterile",
    "printSterilisator", "printCE", "printCount", "printScannerData", "printRef",
};
// Six flags of its own followed by the eleven documentation flags: 17 names, in the order of
// saveTCPStringSettings' parameters.
const QStringList tcpStringFlags = QStringList{"dateTime", "temp", "pressure", "speed", "totalCounter", "serial"}
                                   + documentationFlags;
// Stored as integers and emitted as one integer list in this order.
const QStringList labelLayout = {"mode", "size", "signWidth", "count", "barcodeWidth"};
// Seven texts, stored and emitted as one list in this order.
const QStringList labelPlaces = {
    "functionPlace1", "functionPlace2", "functionPlace3", "functionPlace4",
    "functionPlace5", "functionPlace6", "functionPlace7",
};

// values must hold at least names.size() entries, since at() needs a valid index; any extra values
// are ignored.
template<typename T>
XmlRecordFile::Record recordOf(const QStringList &names, const QList<T> &values)
{
    XmlRecordFile::Record record;
    for (int i = 0; i < names.size(); ++i)
        record.set(names.at(i), values.at(i));
    return record;
}

// One value per name in list order, so the result always has names.size() entries, whatever the
// record holds.
QList<bool> booleansOf(const XmlRecordFile::Record &record, const QStringList &names)
{
    QList<bool> values;
    for (const QString &name : names)
        values.append(record.boolean(name));
    return values;
}

QList<int> integersOf(const XmlRecordFile::Record &record, const QStringList &names)
{
    QList<int> values;
    for (const QString &name : names)
        values.append(record.integer(name));
    return values;
}

QList<QString> textsOf(const XmlRecordFile::Record &record, const QStringList &names)
{
    QList<QString> values;
    for (const QString &name : names)
        values.append(record.text(name));
    return values;
}

// These are absolute paths, always mapped through platform.path before use; the group files stay
// relative to the working directory.
const char *const firstStartMarker = "/home/orvo/veryFirst.txt";
const char *const printerMarker = "/home/orvo/printerExtActive.txt";
const char *const voiceMarker = "/home/orvo/voiceIsActive.txt";
const char *const expiryFile = "/home/orvo/expiryDate.txt";
const char *const restartStateFile = "/tmp/machineStarted.txt";

// The files that a first start removes so that the machine begins with the
// factory's lists and settings; in this order.
const char *const firstStartFiles[] = {
    "UserXML.xml", "MachineSettingsQV520.xml", "TraceLogXML1.xml", "TexteXML.xml", "ChargenXML.xml",
    "SterisXML.xml", "RefsXML.xml", "CesXML.xml", "ExtPrinterSettings.xml",
    "PieceCounterReachedSettings.xml", "InkTestSettings.xml", "PeelTestSettings.xml",
    "SealCheckTestSettings.xml",
};

} // namespace

// The one QProcess is a child of this object and is reused for every flush; its started and
// finished signals keep isSyncing up to date.
SaveLoadHandling::SaveLoadHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , syncProcess(new QProcess(this))
{
    connect(syncProcess, &QProcess::started, this, &SaveLoadHandling::syncStarted);
    connect(syncProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &SaveLoadHandling::syncFinished);
}

// Covers every group file and the five files this class writes through AtomicFile. The group files
// go by their relative names, the others through platform.path.
void SaveLoadHandling::removeLeftoverTemporaries() const
{
    for (const GroupFile &g : groupFiles)
        AtomicFile::removeLeftovers(fileOf(g).fileName());
    for (const char *file : {firstStartMarker, printerMarker, voiceMarker, expiryFile, restartStateFile})
        AtomicFile::removeLeftovers(platform.path(QLatin1String(file)));
}

// The wait is bounded by flushWaitMsecs, so a slow flush holds up the exit for no longer than
// that.
SaveLoadHandling::~SaveLoadHandling()
{
    // The last save's flush should reach the disk before the program ends;
    // the mains may be switched off right after.
    waitForRunningFlush();
}

// ---------------------------------------------------------------------------
// Common save and load of the XML groups, and the disk flush

void SaveLoadHandling::save(Group group, const Record &record)
{
    // group indexes groupFiles directly, so the array must list the files in the enum's order and
    // group must be a valid value.
    const GroupFile &g = groupFiles[group];
    // On a failed write no flush is started and nothing is logged.
    if (!fileOf(g).write(record))
        return; // the old file stays as it was
    // Waiting first lets a running flush end, so the new one covers this write. The wait also
    // happens for the device group, whose saves start no flush of their own.
    waitForRunningFlush();
    if (g.flushAfterSave)
        startFlush();
    qDebug().nospace() << "Settings saved: " << g.file;
}

void SaveLoadHandling::load(Group group, const Publisher &publish)
{
    const GroupFile &g = groupFiles[group];
    // Example: with MachineSettingsQV520.xml missing, one record holding settedTime "30",
    // fpsIsActive "0" and temp "130" is published, and the file is not created. A group without
    // defaults goes on to read even when its file is missing.
    if (!g.defaults.isEmpty() && !QFileInfo::exists(QString::fromLatin1(g.file))) {
        Record defaults;
        for (const auto &value : g.defaults)
            defaults.set(value.first, value.second);
        publish(defaults);
        return;
    }
    // publish runs once per stored record, in file order, so a file with several records emits the
    // group's signal several times.
    const QList<Record> records = fileOf(g).read();
    for (const Record &record : records)
        publish(record);
}

bool SaveLoadHandling::flushRunning() const
{
    // The process state covers a flush whose start has not been reported yet.
    return isSyncing || syncProcess->state() != QProcess::NotRunning;
}

void SaveLoadHandling::waitForRunningFlush()
{
    // Blocks the caller for up to flushWaitMsecs, and waits for nothing when no flush runs.
    if (flushRunning())
        platform.commands().waitForFinished(*syncProcess, flushWaitMsecs);
}

void SaveLoadHandling::startFlush()
{
    // A flush that outlasted the wait still covers the disk; there is only
    // ever one flush process.
    if (flushRunning())
        return;
    // isSyncing becomes true only when started arrives; until then flushRunning relies on the
    // process state.
    platform.commands().start(*syncProcess, QStringLiteral("sudo sync"));
}

void SaveLoadHandling::syncStarted()
{
    isSyncing = true;
    qDebug() << "is syncing";
}

void SaveLoadHandling::syncFinished()
{
    // Cleared on every finish, whatever the exit code or status.
    isSyncing = false;
    qDebug() << "finished syncing";
}

// ---------------------------------------------------------------------------
// First start, markers, expiry period, restart state

void SaveLoadHandling::removeAll()
{
    // The hook, when set, runs before the first file is removed.
    if (beforeReset)
        beforeReset();
    // The file names carry no slash, so this base path must end in '/'.
    const QString home = platform.path(QStringLiteral("/home/orvo/"));
    // Each file is removed by its own command, in the list's order. The first-start marker is not
    // among them, and no flush follows.
    for (const char *name : firstStartFiles)
        platform.commands().run(QStringLiteral("sudo rm ") + home + QLatin1String(name));
}

void SaveLoadHandling::saveVeryFirstTimeState(bool state)
{
    const QString marker = platform.path(QLatin1String(firstStartMarker));
    if (state) {
        qDebug() << "Should save file very first";
        // The marker's existence is the state; its content is empty.
        AtomicFile::write(marker, QByteArray());
    } else {
        platform.commands().run(QStringLiteral("sudo rm ") + marker);
    }
    // Setting and clearing are both flushed, in the same wait-then-start order as save.
    waitForRunningFlush();
    startFlush();
}

void SaveLoadHandling::loadVeryFirstTimeState()
{
    // The files are removed before the signal, so receivers already find the factory state. The
    // marker stays, so every load repeats the removal until saveVeryFirstTimeState(false) deletes
    // it.
    const bool firstStart = QFileInfo::exists(platform.path(QLatin1String(firstStartMarker)));
    if (firstStart)
        removeAll();
    emit sendVeryFirstTimeActiveState(firstStart);
}

// Works like the first-start marker, but with content and without a flush.
void SaveLoadHandling::saveMarker(const QString &absolutePath, const QByteArray &content, bool state)
{
    const QString marker = platform.path(absolutePath);
    if (state)
        AtomicFile::write(marker, content);
    else
        platform.commands().run(QStringLiteral("sudo rm ") + marker);
}

void SaveLoadHandling::savePrinterExtActiveState(bool state)
{
    saveMarker(QLatin1String(printerMarker), QByteArrayLiteral("active"), state);
}

void SaveLoadHandling::loadPrinterExtActiveState()
{
    // Only the marker's existence counts; the content written by the save is not read back.
    emit sendPrinterExtIsActive(QFileInfo::exists(platform.path(QLatin1String(printerMarker))));
}

void SaveLoadHandling::saveVoiceActiveState(bool state)
{
    saveMarker(QLatin1String(voiceMarker), QByteArrayLiteral("done"), state);
}

void SaveLoadHandling::loadVoiceActiveState()
{
    emit sendVoiceActiveState(QFileInfo::exists(platform.path(QLatin1String(voiceMarker))));
}

void SaveLoadHandling::saveExpiryDate(const QString &date)
{
    // Stored as given, without a line feed; loadExpiryDate reads back only the first line.
    AtomicFile::write(platform.path(QLatin1String(expiryFile)), date.toUtf8());
}

void SaveLoadHandling::loadExpiryDate()
{
    QFile file(platform.path(QLatin1String(expiryFile)));
    // A missing file yields the default period rather than an empty text.
    if (!file.exists()) {
        emit sendLoadedExpiryDate(QStringLiteral("6 Monate"));
        return;
    }
    QByteArray line;
    // An existing file that cannot be opened yields an empty text.
    if (file.open(QIODevice::ReadOnly)) {
        line = file.readLine();
        // Example: a first line "12 Monate\r\n" is emitted as "12 Monate".
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
    }
    emit sendLoadedExpiryDate(QString::fromUtf8(line));
}

void SaveLoadHandling::checkIfTempStateExists()
{
    qDebug() << "Load Temp State file";
    QFile file(platform.path(QLatin1String(restartStateFile)));
    if (file.exists()) {
        // The lines keep their terminators: the scene compares them as they are.
        QList<QString> stateList;
        const bool readable = file.open(QIODevice::ReadOnly);
        // Always eight entries: lines missing from a short file come as empty strings, and so do
        // all eight when the file cannot be opened.
        for (int i = 0; i < 8; ++i)
            stateList.append(QString::fromUtf8(readable ? file.readLine() : QByteArray()));
        emit tempStateExists(stateList);
    } else {
        // Eight lines, the last without a line feed, the same shape saveTempState writes.
        AtomicFile::write(file.fileName(), QByteArrayLiteral("Monitoring\n") + QByteArray("False\n").repeated(6)
                                               + QByteArrayLiteral("False"));
        emit noTempStateExists();
    }
    // Set on both paths; until it is set, saveTempState writes nothing.
    tempStateWasLoaded = true;
}

void SaveLoadHandling::saveTempState(const QString &state, const QString &loggedInUser, const QString &isAdmin,
                                     const QString &usbIsPlugged, const QString &docuviaState,
                                     const QString &rs232State, const QString &ethernetState,
                                     const QString &extRS232State)
{
    qDebug() << "Save Temp State File";
    const QString fileName = platform.path(QLatin1String(restartStateFile));
    // Before the first check the scene's state is not yet the restored one,
    // and a file removed from outside means the restart state was given up.
    if (!tempStateWasLoaded || !QFileInfo::exists(fileName))
        return;
    const QStringList lines = {state, loggedInUser, isAdmin, usbIsPlugged,
                               docuviaState, rs232State, ethernetState, extRS232State};
    // Joined with line feeds and no final one, in the order checkIfTempStateExists reads them
    // back.
    AtomicFile::write(fileName, lines.join(QLatin1Char('\n')).toUtf8());
}

// ---------------------------------------------------------------------------
// The XML groups

void SaveLoadHandling::saveDeviceSettings(const QString &dateFormat, const QString &firstLanguage,
                                          const QString &secondLanguage, const QString &thirdLanguage,
                                          const QString &measurment, const QString &voiceValue,
                                          const QString &standByValue, const QString &userStandByValue,
                                          const QString &testIntervalValue, bool time12hIsActive,
                                          bool inputLockIsActive, bool printerIntIsActive,
                                          bool printerExtIsActive, bool packingZuOrdnungIsActive)
{
    // Texts first, then flags; the load emits them as two lists ordered by deviceTexts and
    // deviceFlags.
    Record record = recordOf(deviceTexts, QList<QString>{dateFormat, firstLanguage, secondLanguage, thirdLanguage,
                                                          measurment, voiceValue, standByValue, userStandByValue,
                                                          testIntervalValue});
    const QList<bool> flags = {time12hIsActive, inputLockIsActive, printerIntIsActive, printerExtIsActive,
                               packingZuOrdnungIsActive};
    // flags holds exactly as many entries as deviceFlags, so the indices match.
    for (int i = 0; i < deviceFlags.size(); ++i)
        record.set(deviceFlags.at(i), flags.at(i));
    save(DeviceGroup, record);
}

void SaveLoadHandling::loadDeviceSettingsFromXML()
{
    load(DeviceGroup, [this](const Record &r) {
        // One emission per stored record.
        emit sendLoadedDeviceSettings(textsOf(r, deviceTexts), booleansOf(r, deviceFlags));
    });
}

void SaveLoadHandling::saveServiceMenuSettings(const QString &deviceType, const QString &printerTyp,
                                               int printerValue, const QString &serialNumber)
{
    // set returns the record, so the keys chain. Each key must match the one the load reads, or
    // the value is lost on the next load.
    save(ServiceGroup, Record()
                           .set("deviceType", deviceType)
                           .set("printerTyp", printerTyp)
                           .set("printerValue", printerValue)
                           .set("serialNumber", serialNumber));
}

void SaveLoadHandling::loadServiceSettingsFromXML()
{
    load(ServiceGroup, [this](const Record &r) {
        emit sendLoadedServiceSettings(r.text("deviceType"), r.text("printerTyp"), r.integer("printerValue"),
                                       r.text("serialNumber"));
    });
}

void SaveLoadHandling::saveDateformatToXML(const QString &dateformat)
{
    save(DateFormatGroup, Record().set("dateformat", dateformat));
}

void SaveLoadHandling::loadDateFormatSettingsFromXML()
{
    load(DateFormatGroup, [this](const Record &r) { emit sendDateFormat(r.text("dateformat")); });
}

void SaveLoadHandling::saveLastSettedTempToXML(int lastTemp)
{
    save(LastSetTemperatureGroup, Record().set("lastTemp", lastTemp));
}

void SaveLoadHandling::loadLastSettedTempFromXML()
{
    load(LastSetTemperatureGroup, [this](const Record &r) { emit sendLastSettedTemp(r.integer("lastTemp")); });
}

void SaveLoadHandling::saveDocuvixSettings(bool printList, bool printUser, bool printExpiry, bool printCharge,
                                           bool printText, bool printSterile, bool printSterilisator,
                                           bool printCE, bool printCount, bool printScannerData, bool printRef)
{
    // Eleven flags, keyed in documentationFlags order and emitted back in that order.
    save(DocumentationFlagsGroup,
         recordOf(documentationFlags, QList<bool>{printList, printUser, printExpiry, printCharge, printText,
                                                  printSterile, printSterilisator, printCE, printCount,
                                                  printScannerData, printRef}));
}

void SaveLoadHandling::loadDocuvixSettingsFromXML()
{
    load(DocumentationFlagsGroup,
         [this](const Record &r) { emit sendLoadedDocuvixSettings(booleansOf(r, documentationFlags)); });
}

void SaveLoadHandling::saveMaintenanceSettings(int year, int month, int day)
{
    save(MaintenanceGroup, Record().set("year", year).set("month", month).set("day", day));
}

void SaveLoadHandling::loadMaintanenceSettingsFromXML()
{
    load(MaintenanceGroup, [this](const Record &r) {
        emit sendLoadedMaintenanceSettings(r.integer("year"), r.integer("month"), r.integer("day"));
    });
}

void SaveLoadHandling::saveSealCheckTestSettings(const QString &valueString, int timeStamp)
{
    save(SealCheckGroup, Record().set("valueString", valueString).set("timeStamp", timeStamp));
}

void SaveLoadHandling::loadSealCheckTestSettingsFromXML()
{
    load(SealCheckGroup, [this](const Record &r) {
        emit sendLoadedSealCheckTestInfos(r.text("valueString"), r.integer("timeStamp"));
    });
}

void SaveLoadHandling::savePeelTestSettings(const QString &valueString, int timeStamp)
{
    save(PeelTestGroup, Record().set("valueString", valueString).set("timeStamp", timeStamp));
}

void SaveLoadHandling::loadPeelTestSettingsFromXML()
{
    load(PeelTestGroup, [this](const Record &r) {
        emit sendLoadedPeelTestInfos(r.text("valueString"), r.integer("timeStamp"));
    });
}

void SaveLoadHandling::saveInkTestSettings(const QString &valueString, int timeStamp)
{
    save(InkTestGroup, Record().set("valueString", valueString).set("timeStamp", timeStamp));
}

void SaveLoadHandling::loadInkTestSettingsFromXML()
{
    load(InkTestGroup, [this](const Record &r) {
        emit sendLoadedInkTestInfos(r.text("valueString"), r.integer("timeStamp"));
    });
}

void SaveLoadHandling::savePieceCounterReachedSettings(bool counterIsActive, int maxValue, bool soundIsActive,
                                                       bool directCountUpwardsIsActive)
{
    // These are the same four keys as the group's defaults, which are used when its file is
    // missing.
    save(PieceCounterTargetGroup, Record()
                                      .set("counterIsActive", counterIsActive)
                                      .set("maxValue", maxValue)
                                      .set("soundIsActive", soundIsActive)
                                      .set("directCountUpwardsIsActive", directCountUpwardsIsActive));
}

void SaveLoadHandling::loadPieceCounterReachedSettings()
{
    load(PieceCounterTargetGroup, [this](const Record &r) {
        emit sendLoadedPieceCounterReachedSettings(r.boolean("counterIsActive"), r.integer("maxValue"),
                                                   r.boolean("soundIsActive"),
                                                   r.boolean("directCountUpwardsIsActive"));
    });
}

void SaveLoadHandling::saveQV520CaliRangeValues(int diff1, int diff2, int diff3, int diff4)
{
    // These are the same four keys as the defaults used when the file is missing.
    save(CalibrationRangesGroup, Record().set("diff1", diff1).set("diff2", diff2).set("diff3", diff3).set("diff4", diff4));
}

void SaveLoadHandling::loadQV520CaliRangeValuesFromXML()
{
    load(CalibrationRangesGroup, [this](const Record &r) {
        emit sendQV520CaliRangeValues(r.integer("diff1"), r.integer("diff2"), r.integer("diff3"), r.integer("diff4"));
    });
}

void SaveLoadHandling::saveServerState(bool serverIsActive, int portNumber)
{
    save(ServerGroup, Record().set("serverIsActive", serverIsActive).set("portNumber", portNumber));
}

void SaveLoadHandling::loadServerSettingsFromXML()
{
    load(ServerGroup, [this](const Record &r) {
        emit sendLoadedServerSettings(r.boolean("serverIsActive"), r.integer("portNumber"));
    });
}

void SaveLoadHandling::saveMachineSettings(int settedTime, bool fpsIsActive, int temp)
{
    // fpsIsActive is written as a boolean and read back as a number by the load below.
    save(MachineGroup, Record().set("settedTime", settedTime).set("fpsIsActive", fpsIsActive).set("temp", temp));
}

void SaveLoadHandling::loadMachineSettingsFromXML()
{
    load(MachineGroup, [this](const Record &r) {
        // Written as "1"/"0" but read as a number: any non-zero value means on.
        emit sendLoadedMachineSettings(r.integer("settedTime"), r.integer("fpsIsActive") != 0, r.integer("temp"));
    });
}

void SaveLoadHandling::saveNTPSettings(const QString &serverpath, int timeZone, int syncMin, int syncMax)
{
    // The defaults for a missing file use these same four keys.
    save(TimeServiceGroup, Record()
                               .set("serverpath", serverpath)
                               .set("timeZone", timeZone)
                               .set("syncMin", syncMin)
                               .set("syncMax", syncMax));
}

void SaveLoadHandling::loadNTPSettingsFromXML()
{
    load(TimeServiceGroup, [this](const Record &r) {
        emit sendNTPSettings(r.text("serverpath"), r.integer("timeZone"), r.integer("syncMin"), r.integer("syncMax"));
    });
}

void SaveLoadHandling::saveExternalPrinterSettings(int mode, int size, int signWidth, int count, int barcodeWidth,
                                                   bool udiActive, const QString &functionPlace1,
                                                   const QString &functionPlace2, const QString &functionPlace3,
                                                   const QString &functionPlace4, const QString &functionPlace5,
                                                   const QString &functionPlace6, const QString &functionPlace7)
{
    // Five integers, then udiActive, then seven places.
    Record record = recordOf(labelLayout, QList<int>{mode, size, signWidth, count, barcodeWidth});
    record.set("udiActive", udiActive);
    const QList<QString> places = {functionPlace1, functionPlace2, functionPlace3, functionPlace4,
                                   functionPlace5, functionPlace6, functionPlace7};
    for (int i = 0; i < labelPlaces.size(); ++i)
        record.set(labelPlaces.at(i), places.at(i));
    save(LabelPrinterGroup, record);
}

void SaveLoadHandling::loadExternalPrinterSettingsFromXML()
{
    load(LabelPrinterGroup, [this](const Record &r) {
        // The integers and places come back as two lists ordered by labelLayout and labelPlaces,
        // with udiActive passed on its own.
        emit sendExternalPrinterSettings(integersOf(r, labelLayout), textsOf(r, labelPlaces), r.boolean("udiActive"));
    });
}

void SaveLoadHandling::saveStandbySettings(bool state, int interval)
{
    // Both keys match the group's defaults for a missing file.
    save(StandbyGroup, Record().set("state", state).set("interval", interval));
}

void SaveLoadHandling::loadStandbySettings()
{
    load(StandbyGroup, [this](const Record &r) {
        emit sendLoadedStandbySettings(r.boolean("state"), r.integer("interval"));
    });
}

void SaveLoadHandling::saveTCPStringSettings(bool dateTime, bool temp, bool pressure, bool speed, bool totalCounter,
                                             bool serial, bool printList, bool printUser, bool printExpiry,
                                             bool printCharge, bool printText, bool printSterile,
                                             bool printSterilisator, bool printCE, bool printCount,
                                             bool printScannerData, bool printRef)
{
    // Uses the documentation flag names as the Docuvix group does, but writes its own file.
    save(TcpStringGroup,
         recordOf(tcpStringFlags, QList<bool>{dateTime, temp, pressure, speed, totalCounter, serial, printList,
                                              printUser, printExpiry, printCharge, printText, printSterile,
                                              printSterilisator, printCE, printCount, printScannerData, printRef}));
}

void SaveLoadHandling::loadTCPStringSettingsFromXML()
{
    load(TcpStringGroup,
         [this](const Record &r) { emit sendLoadedTCPStringSettings(booleansOf(r, tcpStringFlags)); });
}

void SaveLoadHandling::saveActualCounters(int absolutCounter, int actualCounter)
{
    // Both counters are written together as one record.
    save(CountersGroup, Record().set("absolutCounter", absolutCounter).set("actualCounter", actualCounter));
}

void SaveLoadHandling::loadActualCounterFromXML()
{
    load(CountersGroup, [this](const Record &r) {
        emit sendActualCounters(r.integer("absolutCounter"), r.integer("actualCounter"));
    });
}
