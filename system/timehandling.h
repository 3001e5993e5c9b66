#pragma once

#include "system/platform.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class LatestRequest;

// The operating system's clock: date, time and time zone, network time on or
// off, the time service's configuration and a reachability test of its
// server. Also the date arithmetic of the screens (date check, expiry dates,
// maintenance reminder). Nothing is kept inside the program: every effect is
// a command line for the system, every answer a signal to the scene.
class TimeHandling : public QObject
{
    Q_OBJECT
public:
    explicit TimeHandling(const Platform &platform, QObject *parent = nullptr);
    ~TimeHandling() override;

    // How often the installation query and the status query are asked in a
    // row when the system answers with nothing usable. The first ask counts.
    static constexpr int queryAttempts = 3;

    // The zone names by the index the scene's chooser sends.
    static const QStringList &timeZoneTable();

    // Where "today" comes from; the system date unless a test sets another.
    void setToday(std::function<QDate()> today);

public slots:
    void timeSave(const QString &year, const QString &month, const QString &day, const QString &hour,
                  const QString &minute);
    void dateValid(const QString &year, const QString &month, const QString &day);
    void readHwClock();
    void checkForMaintenance(int year, int month, int day);
    void addMonthsToExpiryDate(const QString &date, int monthToAdd);
    void addDaysToExpiryDate(const QString &date, int daysToAdd);
    void checkIfNTPIsInstalled();
    void purgeNTP();
    void getNTPState();
    void enableNTP();
    void disableNTP();
    void setTimeZone(int zone);
    void writeNTPFile(const QString &ntpServer, int syncMin, int syncMax);
    void pingNTPServer(const QString &serverPath);

    // Called by the child processes only.
    void checkIfNTPIsInstalledProcessStarted();
    void checkIfNTPIsInstalledProcessStandardOutput();
    void checkIfNTPIsInstalledProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void purgeNTPProcessStarted();
    void purgeNTPProcessStandardOutput();
    void purgeNTPProcessProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void getNTPStateProcessStarted();
    void getNTPStateProcessStandardOutput();
    void getNTPStateProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void enableNTPProcessStarted();
    void enableNTPProcessStandardOutput();
    void enableNTPProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void disableNTPProcessStarted();
    void disableNTPProcessStandardOutput();
    void disableNTPProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void setTimeZoneProcessStarted();
    void setTimeZoneProcessStandardOutput();
    void setTimeZoneProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

signals:
    void dateIsValid(QString text, QString dayName);
    void dateNotValid(QString text);
    void sendMaintenanceIsNeeded(bool state);
    void sendDaysToMaintenance(int days);
    void sendNewExpDate(QString expDate);
    void sendNtpIsNotInstalled();
    void sendNtpSettingsIsFinished();
    void sendTimeZoneUpdateIsFinished();
    void sendCurrentNTPInfo(bool isActive, QString ptimeZone);
    void sendPurgeWillStarted();
    void sendPurgeIsFinished();
    void sendPingFinished(bool state);

private:
    // Starts `process` as "/bin/sh -c commandLine"; a query that is still
    // running is not started a second time (its answer is on the way).
    void startShell(QProcess *process, const QString &commandLine);
    void startInstallationQuery();
    void startStatusQuery();
    void logProcessEnd(const char *title, QProcess *process, int exitCode, QProcess::ExitStatus exitStatus,
                       int dashes);
    void appendOutput(QProcess *process);
    static bool succeeded(int exitCode, QProcess::ExitStatus exitStatus);

    Platform platform;
    std::function<QDate()> today;

    QProcess *getNTPStateProcess;
    QProcess *enableNTPProcess;
    QProcess *disableNTPProcess;
    QProcess *setTimeZoneProcess;
    QProcess *checkIfNTPIsInstalledProcess;
    QProcess *purgeNTPProcess;
    // Standard output of each process since it started. One buffer per
    // process, so an answer never mixes with the output of another query
    // that happens to run at the same time.
    QHash<const QProcess *, QString> processString;
    QString currentTimeZone;
    QString currentNTPState;
    QStringList stringListNTPStateOutput;
    QStringList timeZoneList;
    // A switch or zone change asked for while the previous one still runs
    // is made after it has ended, without making the scene wait; the latest
    // choice wins.
    LatestRequest *ntpSwitch;
    LatestRequest *zoneChange;
    int installationQueryAttempt = 0;
    int statusQueryAttempt = 0;
};
