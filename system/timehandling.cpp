/*
 * Sets the clock, the network time service and the time zone, and answers date questions from the
 * scene. Short commands run synchronously through CommandRunner::run. Queries and changes that
 * take longer run as child processes, one per operation; their output collects in processString
 * under the process and is cleared when the command starts. Each finished slot acts only on a
 * clean exit and then emits a signal. Network time on/off and the time zone go through
 * LatestRequest, so a change asked for while one runs waits, and only the latest waiting one runs.
 * The two queries retry up to queryAttempts times when the answer is empty.
 */
#include "system/timehandling.h"

#include "system/atomicfile.h"
#include "system/childprocesses.h"
#include "system/commandrunner.h"
#include "system/configline.h"
#include "system/latestrequest.h"
#include "system/shellquote.h"

#include <QDebug>
#include <QLocale>

namespace {

// The installation state of the "ntp" package, one line per package; the
// line feed belongs inside the format's quotes.
const QString installationQueryArguments =
    QStringLiteral(" --show --showformat='${db:Status-Status}\n' 'ntp'");

// Which slots each child process reports to.
struct ProcessSlots {
    // Pointers to members, so one static table names each process field and its three slots once
    // for every object.
    QProcess *TimeHandling::*process;
    void (TimeHandling::*started)();
    void (TimeHandling::*output)();
    void (TimeHandling::*finished)(int, QProcess::ExitStatus);
};

} // namespace

TimeHandling::TimeHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , platform(platform)
    , today(&QDate::currentDate)
    , getNTPStateProcess(new QProcess(this))
    , enableNTPProcess(new QProcess(this))
    , disableNTPProcess(new QProcess(this))
    , setTimeZoneProcess(new QProcess(this))
    , checkIfNTPIsInstalledProcess(new QProcess(this))
    , purgeNTPProcess(new QProcess(this))
{
    static const ProcessSlots wiring[] = {
        {&TimeHandling::checkIfNTPIsInstalledProcess, &TimeHandling::checkIfNTPIsInstalledProcessStarted,
         &TimeHandling::checkIfNTPIsInstalledProcessStandardOutput,
         &TimeHandling::checkIfNTPIsInstalledProcessFinished},
        {&TimeHandling::purgeNTPProcess, &TimeHandling::purgeNTPProcessStarted,
         &TimeHandling::purgeNTPProcessStandardOutput, &TimeHandling::purgeNTPProcessProcessFinished},
        {&TimeHandling::getNTPStateProcess, &TimeHandling::getNTPStateProcessStarted,
         &TimeHandling::getNTPStateProcessStandardOutput, &TimeHandling::getNTPStateProcessFinished},
        {&TimeHandling::enableNTPProcess, &TimeHandling::enableNTPProcessStarted,
         &TimeHandling::enableNTPProcessStandardOutput, &TimeHandling::enableNTPProcessFinished},
        {&TimeHandling::disableNTPProcess, &TimeHandling::disableNTPProcessStarted,
         &TimeHandling::disableNTPProcessStandardOutput, &TimeHandling::disableNTPProcessFinished},
        {&TimeHandling::setTimeZoneProcess, &TimeHandling::setTimeZoneProcessStarted,
         &TimeHandling::setTimeZoneProcessStandardOutput, &TimeHandling::setTimeZoneProcessFinished},
    };
    for (const ProcessSlots &w : wiring) {
        // Reads this object's process through the member pointer.
        QProcess *p = this->*w.process;
        connect(p, &QProcess::started, this, w.started);
        connect(p, &QProcess::readyReadStandardOutput, this, w.output);
        // QOverload picks the finished signal that carries the exit code and status.
        connect(p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, w.finished);
    }

    // Both LatestRequest objects start through startShell, so a requested change also gets its
    // buffer cleared and is never started on a busy process.
    const auto start = [this](QProcess *process, const QString &commandLine) { startShell(process, commandLine); };
    // On and off share one LatestRequest, so they never run side by side, and the later of two
    // waiting requests wins.
    ntpSwitch = new LatestRequest({enableNTPProcess, disableNTPProcess}, start, this);
    zoneChange = new LatestRequest({setTimeZoneProcess}, start, this);

    // setTimeZone falls back to the first entry, so this list must not be empty.
    timeZoneList = timeZoneTable();
}

TimeHandling::~TimeHandling()
{
    stopChildProcesses(this);
}

void TimeHandling::setToday(std::function<QDate()> source)
{
    // Replaces the source of today's date used by checkForMaintenance; it is QDate::currentDate
    // until then.
    today = std::move(source);
}

void TimeHandling::appendOutput(QProcess *process)
{
    // operator[] creates an empty entry for a process not seen yet, so output is appended in
    // arrival order.
    processString[process] += QString::fromUtf8(process->readAllStandardOutput());
}

bool TimeHandling::succeeded(int exitCode, QProcess::ExitStatus exitStatus)
{
    return exitCode == 0 && exitStatus == QProcess::NormalExit;
}

void TimeHandling::startShell(QProcess *process, const QString &commandLine)
{
    // A command for a busy process is logged and dropped, not queued.
    if (process->state() != QProcess::NotRunning) {
        qDebug() << "Still running, not started again: " << commandLine;
        return;
    }
    // The answer begins empty here, not when the process reports its start:
    // its first output can be delivered before the start notification.
    processString[process].clear();
    platform.commands().start(*process, commandLine);
}

void TimeHandling::logProcessEnd(const char *title, QProcess *process, int exitCode,
                                 QProcess::ExitStatus exitStatus, int dashes)
{
    qDebug() << title;
    qDebug() << "exitCode: " << exitCode;
    qDebug() << "exitStatus: " << exitStatus;
    qDebug() << "processString: " << processString.value(process);
    qDebug().noquote() << QString(dashes, QLatin1Char('-'));
}

// ---------------------------------------------------------------------------
// Synchronous commands and date arithmetic

void TimeHandling::timeSave(const QString &year, const QString &month, const QString &day, const QString &hour,
                            const QString &minute)
{
    // The parts are joined as given, with no padding or checking, into year-month-day
    // hour:minute:00.
    const QString dateTime = year + QLatin1Char('-') + month + QLatin1Char('-') + day + QLatin1Char(' ') + hour
        + QLatin1Char(':') + minute + QStringLiteral(":00");
    CommandRunner &sh = platform.commands();
    // The text is escaped for single quotes, so a quote in any part cannot end the date argument.
    sh.run(QStringLiteral("sudo date -s '") + ShellQuote::insideSingleQuotes(dateTime) + QLatin1Char('\''));
    // hwclock -w copies the system time just set into the hardware clock, which -u keeps in UTC.
    sh.run(QStringLiteral("sudo hwclock -w -u --noadjfile"));
}

void TimeHandling::readHwClock()
{
    // hwclock -s sets the system time from the hardware clock.
    platform.commands().run(QStringLiteral("sudo hwclock -s"));
}

void TimeHandling::dateValid(const QString &year, const QString &month, const QString &day)
{
    // Text that is not a number gives 0, which no valid QDate has as year, month or day, so such
    // input is reported as not valid.
    const QDate date(year.toInt(nullptr, 10), month.toInt(nullptr, 10), day.toInt(nullptr, 10));
    if (!date.isValid()) {
        emit dateNotValid(QStringLiteral("date not valid"));
        return;
    }
    // Always German; the scene translates the name.
    emit dateIsValid(QStringLiteral("date valid"),
                     QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("dddd")));
}

void TimeHandling::checkForMaintenance(int year, int month, int day)
{
    const QDate maintenance(year, month, day);
    // An invalid maintenance date counts as 0 days. Example: 10 days ahead gives 10, and
    // maintenance is needed; 30 days ahead is not needed; a date already past gives a negative
    // count, which is also needed.
    const int days = maintenance.isValid() ? int(today().daysTo(maintenance)) : 0;
    if (days < 30) {
        emit sendDaysToMaintenance(days);
        emit sendMaintenanceIsNeeded(true);
    } else {
        emit sendMaintenanceIsNeeded(false);
    }
}

void TimeHandling::addMonthsToExpiryDate(const QString &date, int monthToAdd)
{
    // addMonths keeps the day of the month and uses the last day of a shorter
    // target month.
    const QDate expiry = QDate::fromString(date, QStringLiteral("yyyy.MM.dd")).addMonths(monthToAdd);
    qDebug() << "New Exp Date Months: " << expiry;
    // Text not in yyyy.MM.dd form gives an invalid date, which is sent as an empty text.
    emit sendNewExpDate(expiry.toString(QStringLiteral("yyyy.MM.dd")));
}

void TimeHandling::addDaysToExpiryDate(const QString &date, int daysToAdd)
{
    const QDate expiry = QDate::fromString(date, QStringLiteral("yyyy.MM.dd")).addDays(daysToAdd);
    qDebug() << "New Exp Date Days: " << expiry;
    // As above, adding days to an invalid date still gives an empty text.
    emit sendNewExpDate(expiry.toString(QStringLiteral("yyyy.MM.dd")));
}

void TimeHandling::writeNTPFile(const QString &ntpServer, int syncMin, int syncMax)
{
    // The file is copied into the system as root; a line break in the
    // server's name would add settings of its own.
    if (ConfigLine::hasLineBreak(ntpServer)) {
        qDebug() << "Time server name with a line break not saved";
        return;
    }
    // syncMin is written as given, and syncMax is multiplied by 60: for syncMax 10 the file holds
    // PollIntervalMaxSec=600.
    const QString content = QStringLiteral("[Time]\nNTP=") + ntpServer + QStringLiteral("\nPollIntervalMinSec=")
        + QString::number(syncMin) + QStringLiteral("\nPollIntervalMaxSec=") + QString::number(syncMax * 60)
        + QLatin1Char('\n');
    const QString file = platform.path(QStringLiteral("/home/orvo/ntpFile.conf"));
    // Written to the service home first, then copied over the system file with sudo.
    AtomicFile::write(file, content.toUtf8());
    platform.commands().run(QStringLiteral("sudo cp -f ") + file + QLatin1Char(' ')
                            + platform.path(QStringLiteral("/etc/systemd/timesyncd.conf")));
}

void TimeHandling::pingNTPServer(const QString &serverPath)
{
    // timeout caps the ping at 3 seconds and -c1 sends one packet; the server name is quoted as
    // one shell word.
    const QString line = QStringLiteral("timeout 3 ping -c1 ") + ShellQuote::word(serverPath);
    qDebug() << "~~~~: " << line;
    // True only for a status of 0, so no reply or an expired timeout reports false.
    emit sendPingFinished(platform.commands().run(line) == 0);
}

// ---------------------------------------------------------------------------
// Child processes

void TimeHandling::checkIfNTPIsInstalled()
{
    if (checkIfNTPIsInstalledProcess->state() != QProcess::NotRunning)
        return; // the running query answers this call too
    // The attempt count is reset only by a new request, not by the retries.
    installationQueryAttempt = 1;
    startInstallationQuery();
}

void TimeHandling::startInstallationQuery()
{
    // The format prints one status word per package, such as "installed" or "not-installed".
    startShell(checkIfNTPIsInstalledProcess,
               platform.path(QStringLiteral("/usr/bin/dpkg-query")) + installationQueryArguments);
}

void TimeHandling::purgeNTP()
{
    startShell(purgeNTPProcess, QStringLiteral("sudo apt purge -y ntp"));
}

void TimeHandling::getNTPState()
{
    if (getNTPStateProcess->state() != QProcess::NotRunning)
        return;
    statusQueryAttempt = 1;
    startStatusQuery();
}

void TimeHandling::startStatusQuery()
{
    qDebug() << "Get NTP State started";
    startShell(getNTPStateProcess, QStringLiteral("timedatectl"));
}

void TimeHandling::enableNTP()
{
    ntpSwitch->request(enableNTPProcess, QStringLiteral("sudo timedatectl set-ntp on"));
}

void TimeHandling::disableNTP()
{
    ntpSwitch->request(disableNTPProcess, QStringLiteral("sudo timedatectl set-ntp off"));
}

void TimeHandling::setTimeZone(int zone)
{
    // An index outside the list, such as -1 or the list's size, selects the first entry.
    const QString name = zone >= 0 && zone < timeZoneList.size() ? timeZoneList.at(zone) : timeZoneList.first();
    zoneChange->request(setTimeZoneProcess, QStringLiteral("sudo timedatectl set-timezone ") + name);
}

// Started: the buffer was already emptied when the command was started.
// Standard output: appended as it comes.

void TimeHandling::checkIfNTPIsInstalledProcessStarted()
{
}

void TimeHandling::checkIfNTPIsInstalledProcessStandardOutput()
{
    appendOutput(checkIfNTPIsInstalledProcess);
}

void TimeHandling::purgeNTPProcessStarted()
{
}

void TimeHandling::purgeNTPProcessStandardOutput()
{
    appendOutput(purgeNTPProcess);
}

void TimeHandling::getNTPStateProcessStarted()
{
    qDebug() << "Get NTP really Started";
}

void TimeHandling::getNTPStateProcessStandardOutput()
{
    qDebug() << "Get NTP standard output";
    appendOutput(getNTPStateProcess);
}

void TimeHandling::enableNTPProcessStarted()
{
}

void TimeHandling::enableNTPProcessStandardOutput()
{
    appendOutput(enableNTPProcess);
}

void TimeHandling::disableNTPProcessStarted()
{
}

void TimeHandling::disableNTPProcessStandardOutput()
{
    appendOutput(disableNTPProcess);
}

void TimeHandling::setTimeZoneProcessStarted()
{
}

void TimeHandling::setTimeZoneProcessStandardOutput()
{
    appendOutput(setTimeZoneProcess);
}

// Finished: only a normal exit with code 0 continues; any other end is the
// end of the operation, without a signal.

void TimeHandling::checkIfNTPIsInstalledProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // 48 is only the length of the dashed line that closes the log entry.
    logProcessEnd("Check if ntp is installed finished", checkIfNTPIsInstalledProcess, exitCode, exitStatus, 48);
    if (!succeeded(exitCode, exitStatus))
        return;
    const QString answer = processString.value(checkIfNTPIsInstalledProcess);
    // "installed" is also part of "not-installed", so this test has to come before the branch that
    // accepts any other answer.
    if (answer.contains(QLatin1String("not-installed"))) {
        qDebug() << "ntpd is not installed";
        emit sendNtpIsNotInstalled();
    } else if (answer.isEmpty()) {
        // The package database may be busy (an update running); ask again,
        // but not for ever.
        if (installationQueryAttempt < queryAttempts) {
            // The first query is attempt 1, so at most queryAttempts queries run in all.
            ++installationQueryAttempt;
            startInstallationQuery();
        } else {
            qDebug() << "No answer from the package database after attempts: " << installationQueryAttempt;
        }
    } else {
        // Network time is the system's own time service; a separate ntp
        // daemon would fight it over the clock.
        qDebug() << "ntpd is installed";
        emit sendPurgeWillStarted();
        // Network time is switched off synchronously before the purge starts.
        platform.commands().run(QStringLiteral("sudo timedatectl set-ntp off"));
        purgeNTP();
    }
}

void TimeHandling::purgeNTPProcessProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (succeeded(exitCode, exitStatus))
        emit sendPurgeIsFinished();
}

void TimeHandling::getNTPStateProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    logProcessEnd("NTP Get finished", getNTPStateProcess, exitCode, exitStatus, 37);
    if (!succeeded(exitCode, exitStatus))
        return;
    const QString answer = processString.value(getNTPStateProcess);
    // Output without a line feed counts as no answer and is asked for again, within the same bound
    // of attempts.
    if (!answer.contains(QLatin1Char('\n'))) {
        if (statusQueryAttempt < queryAttempts) {
            ++statusQueryAttempt;
            startStatusQuery();
        } else {
            qDebug() << "No status from the time service after attempts: " << statusQueryAttempt;
        }
        return;
    }
    stringListNTPStateOutput = answer.split(QLatin1Char('\n'));
    const QString ntpMarker = QStringLiteral("Network time on:");
    const QString zoneMarker = QStringLiteral("Time zone:");
    for (const QString &line : qAsConst(stringListNTPStateOutput)) {
        // Takes the text after the marker, trimmed: "Network time on: yes" gives "yes". A marker
        // that no line has leaves the value from an earlier query.
        if (line.contains(ntpMarker))
            currentNTPState = line.split(ntpMarker).value(1).trimmed();
        if (line.contains(zoneMarker))
            currentTimeZone = line.split(zoneMarker).value(1).trimmed();
    }
    // Any value containing "yes" counts as on.
    const bool isActive = currentNTPState.contains(QLatin1String("yes"));
    emit sendCurrentNTPInfo(isActive, currentTimeZone);
    qDebug() << "currentNTPState: " << isActive;
    qDebug() << "currentTimeZone: " << currentTimeZone;
}

void TimeHandling::enableNTPProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // On and off report the same signal, so the scene cannot tell which one ended.
    if (succeeded(exitCode, exitStatus))
        emit sendNtpSettingsIsFinished();
}

void TimeHandling::disableNTPProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (succeeded(exitCode, exitStatus))
        emit sendNtpSettingsIsFinished();
}

void TimeHandling::setTimeZoneProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (succeeded(exitCode, exitStatus))
        emit sendTimeZoneUpdateIsFinished();
}
