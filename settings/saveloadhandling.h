#pragma once

#include "settings/xmlrecordfile.h"
#include "system/platform.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QProcess;

// Keeps every operator, service and machine setting across restarts. Each
// settings group is a small XML file of its own in the working directory (the
// service home); a few on/off states are marker files whose mere existence is
// the value; the expiry period is a one-line text file; and the screen state
// that must survive a restart of the program, but not a reboot, lies in /tmp.
//
// The store keeps no settings in memory: a load publishes what it read through
// a signal and the scene keeps the values; a save writes the whole group from
// its arguments. Every file is replaced atomically, and after a save the disk
// is flushed by one "sudo sync" child process.
class SaveLoadHandling : public QObject
{
    Q_OBJECT
public:
    explicit SaveLoadHandling(const Platform &platform, QObject *parent = nullptr);
    ~SaveLoadHandling() override;

    // Removes the temporary files that a power cut in the middle of one of
    // this store's writes can leave beside its files. Called at start-up,
    // before anything is loaded or saved.
    void removeLeftoverTemporaries() const;

    // Called by the first-start reset before it removes the files, for an
    // owner that keeps more of a file than the file itself (the trace log's
    // journal and the entries its writer would write back).
    void setBeforeReset(std::function<void()> hook) { beforeReset = std::move(hook); }

    // Longest a save waits for the previous flush before it goes on.
    static constexpr int flushWaitMsecs = 30000;

public slots:
    // First-start reset, marker files, expiry period, restart state.
    void removeAll();
    void saveVeryFirstTimeState(bool state);
    void loadVeryFirstTimeState();
    void savePrinterExtActiveState(bool state);
    void loadPrinterExtActiveState();
    void saveVoiceActiveState(bool state);
    void loadVoiceActiveState();
    void saveExpiryDate(const QString &date);
    void loadExpiryDate();
    void saveTempState(const QString &state, const QString &loggedInUser, const QString &isAdmin,
                       const QString &usbIsPlugged, const QString &docuviaState, const QString &rs232State,
                       const QString &ethernetState, const QString &extRS232State);
    void checkIfTempStateExists();
    void syncStarted();
    void syncFinished();

    // The XML settings groups.
    void saveDeviceSettings(const QString &dateFormat, const QString &firstLanguage,
                            const QString &secondLanguage, const QString &thirdLanguage,
                            const QString &measurment, const QString &voiceValue,
                            const QString &standByValue, const QString &userStandByValue,
                            const QString &testIntervalValue, bool time12hIsActive,
                            bool inputLockIsActive, bool printerIntIsActive, bool printerExtIsActive,
                            bool packingZuOrdnungIsActive);
    void loadDeviceSettingsFromXML();
    void saveServiceMenuSettings(const QString &deviceType, const QString &printerTyp, int printerValue,
                                 const QString &serialNumber);
    void loadServiceSettingsFromXML();
    void saveDateformatToXML(const QString &dateformat);
    void loadDateFormatSettingsFromXML();
    void saveLastSettedTempToXML(int lastTemp);
    void loadLastSettedTempFromXML();
    void saveDocuvixSettings(bool printList, bool printUser, bool printExpiry, bool printCharge,
                             bool printText, bool printSterile, bool printSterilisator, bool printCE,
                             bool printCount, bool printScannerData, bool printRef);
    void loadDocuvixSettingsFromXML();
    void saveMaintenanceSettings(int year, int month, int day);
    void loadMaintanenceSettingsFromXML();
    void saveSealCheckTestSettings(const QString &valueString, int timeStamp);
    void loadSealCheckTestSettingsFromXML();
    void savePeelTestSettings(const QString &valueString, int timeStamp);
    void loadPeelTestSettingsFromXML();
    void saveInkTestSettings(const QString &valueString, int timeStamp);
    void loadInkTestSettingsFromXML();
    void savePieceCounterReachedSettings(bool counterIsActive, int maxValue, bool soundIsActive,
                                         bool directCountUpwardsIsActive);
    void loadPieceCounterReachedSettings();
    void saveQV520CaliRangeValues(int diff1, int diff2, int diff3, int diff4);
    void loadQV520CaliRangeValuesFromXML();
    void saveServerState(bool serverIsActive, int portNumber);
    void loadServerSettingsFromXML();
    void saveMachineSettings(int settedTime, bool fpsIsActive, int temp);
    void loadMachineSettingsFromXML();
    void saveNTPSettings(const QString &serverpath, int timeZone, int syncMin, int syncMax);
    void loadNTPSettingsFromXML();
    void saveExternalPrinterSettings(int mode, int size, int signWidth, int count, int barcodeWidth,
                                     bool udiActive, const QString &functionPlace1,
                                     const QString &functionPlace2, const QString &functionPlace3,
                                     const QString &functionPlace4, const QString &functionPlace5,
                                     const QString &functionPlace6, const QString &functionPlace7);
    void loadExternalPrinterSettingsFromXML();
    void saveStandbySettings(bool state, int interval);
    void loadStandbySettings();
    void saveTCPStringSettings(bool dateTime, bool temp, bool pressure, bool speed, bool totalCounter,
                               bool serial, bool printList, bool printUser, bool printExpiry,
                               bool printCharge, bool printText, bool printSterile,
                               bool printSterilisator, bool printCE, bool printCount,
                               bool printScannerData, bool printRef);
    void loadTCPStringSettingsFromXML();
    void saveActualCounters(int absolutCounter, int actualCounter);
    void loadActualCounterFromXML();

signals:
    // The scene's handlers read the arguments by these parameter names.
    void sendVeryFirstTimeActiveState(bool state);
    void sendPrinterExtIsActive(bool state);
    void sendVoiceActiveState(bool state);
    void sendLoadedExpiryDate(QString loadExpdate);
    void tempStateExists(QList<QString> stateList);
    void noTempStateExists();
    void startSyncing();    // declared for the scene, never emitted
    void finishedSyncing(); // declared for the scene, never emitted

    void sendLoadedDeviceSettings(QList<QString> stringDataList, QList<bool> boolDataList);
    void sendLoadedServiceSettings(QString deviceTyp, QString printerTyp, int printerValue, QString serial);
    void sendDateFormat(QString pDateFormat);
    void sendLastSettedTemp(int sendLastSettedTemp);
    void sendLoadedDocuvixSettings(QList<bool> dataList);
    void sendLoadedMaintenanceSettings(int loadYear, int loadMonth, int loadDay);
    void sendLoadedSealCheckTestInfos(QString loadValue, int loadTime);
    void sendLoadedPeelTestInfos(QString loadValue, int loadTime);
    void sendLoadedInkTestInfos(QString loadValue, int loadTime);
    void sendLoadedPieceCounterReachedSettings(bool countingIsActive, int maxCountValue, bool soundIsActive,
                                               bool directCountUpwardsIsActive);
    void sendQV520CaliRangeValues(int diff1, int diff2, int diff3, int diff4);
    void sendLoadedServerSettings(bool state, int portNumber);
    void sendLoadedMachineSettings(int loadedsettedTime, bool loadedfpsIsActive, int loadedtemp);
    void sendNTPSettings(QString ntpPath, int ntpTimeZone, int ntpSyncMin, int ntpSyncMax);
    void sendExternalPrinterSettings(QList<int> printerSettings, QList<QString> printerValues, bool udiIsActive);
    void sendLoadedStandbySettings(bool activeState, int standbyInterval);
    void sendLoadedTCPStringSettings(QList<bool> dataList);
    void sendActualCounters(int absolut, int actual);

private:
    enum Group {
        DeviceGroup,
        ServiceGroup,
        DateFormatGroup,
        LastSetTemperatureGroup,
        DocumentationFlagsGroup,
        MaintenanceGroup,
        SealCheckGroup,
        PeelTestGroup,
        InkTestGroup,
        PieceCounterTargetGroup,
        CalibrationRangesGroup,
        ServerGroup,
        MachineGroup,
        TimeServiceGroup,
        LabelPrinterGroup,
        StandbyGroup,
        TcpStringGroup,
        CountersGroup,
    };
    using Record = XmlRecordFile::Record;
    using Publisher = std::function<void(const Record &)>;

    // Writes the group's file and flushes the disk as the group asks.
    void save(Group group, const Record &record);
    // Publishes every record of the group's file (or its defaults when the
    // file is missing and the group has any).
    void load(Group group, const Publisher &publish);

    void saveMarker(const QString &absolutePath, const QByteArray &content, bool state);
    bool flushRunning() const;
    void waitForRunningFlush();
    void startFlush();

    Platform platform;
    QProcess *syncProcess;
    bool isSyncing = false;
    bool tempStateWasLoaded = false;
    std::function<void()> beforeReset;
};
