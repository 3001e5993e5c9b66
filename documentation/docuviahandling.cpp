/*
 * Builds the documentation records and decides where they go. datedFolder creates year, month and
 * day folders below a mapped device path, and each save slot turns its arguments into one record
 * through CsvRecord and appends it. The copy to the stick and the clean-up of the share run shell
 * commands through the platform's command runner, with the paths quoted as single words. The clock
 * that setClock replaces supplies the day of the folders and the validation timestamp.
 */
#include "documentation/docuviahandling.h"

#include "documentation/csvrecord.h"
#include "system/commandrunner.h"
#include "system/shellquote.h"

#include <QDir>
#include <QFileInfo>
#include <QDebug>

#include <sys/wait.h>

namespace {

// The source that saveTracelogToUSB copies, mapped through the platform like every other device
// path.
const QString kTraceFile = QStringLiteral("/home/orvo/Network/Tracelog1.csv");

// A file name made of a value the operator typed: a "/" would point into a
// folder that does not exist and lose the record.
QString fileNamePart(const QString &value)
{
    // Example: device number "A/7" gives the file name "A_7.csv". NUL characters are removed.
    QString out = value;
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.remove(QChar(0));
    return out;
}

} // namespace

DocuviaHandling::DocuviaHandling(const Platform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

void DocuviaHandling::setClock(Clock clock)
{
    // Only later saves read the new clock.
    m_clock = std::move(clock);
}

QString DocuviaHandling::datedFolder(const QString &path, const QDate &today) const
{
    // MM and dd are zero-padded, so month 3 becomes "03". mkdir makes one level per pass, so each
    // parent exists before its child. If a level cannot be made, the later append cannot open the
    // file and logs the record as lost.
    QString folder = m_platform.path(path);
    for (const QString &level : {today.toString(QStringLiteral("yyyy")), today.toString(QStringLiteral("MM")),
                                 today.toString(QStringLiteral("dd"))}) {
        folder += QLatin1Char('/') + level;
        if (!QFileInfo(folder).isDir())
            QDir().mkdir(folder);
    }
    return folder;
}

void DocuviaHandling::saveDocuviaToCSV(const QString &path, const QString &deviceNumber, const QString &status,
                                       const QString &dateTime, const QString &event, int temp, int contactPressure,
                                       double time, int peaceCounterTotal, const QString &serialNumber,
                                       const QString &packingName, const QString &userName,
                                       const QString &haltBarkeitsDatum, const QString &charge, const QString &text,
                                       const QString &sterilart, const QString &sterilisator, const QString &CEDaten,
                                       int menge, const QString &datenBarcode, const QString &refData)
{
    // These two values are not written: the record has the same 17 columns as the header.
    Q_UNUSED(packingName)
    Q_UNUSED(sterilart)
    const QString folder = datedFolder(path, m_clock().date());
    // Built once, on the first call, and shared by every later record.
    static const QByteArray header = CsvRecord::header({
        "State", "Date/Time", "Event", "T", "F", "s", "Pce cntr", "ID", "Expiry-Date", "LOT", "Info",
        "Sterilizer", "CE", "qnty", "Scanner", "Reference", "Serial",
    });
    // userName fills the "ID" column and serialNumber the last one. The time keeps one decimal, so
    // 12.46 is written as "12.5".
    CsvRecord::append(folder + QLatin1Char('/') + fileNamePart(deviceNumber) + QStringLiteral(".csv"), header,
                      CsvRecord::record({
                          status, dateTime, event, QString::number(temp), QString::number(contactPressure),
                          QString::number(time, 'f', 1), QString::number(peaceCounterTotal), userName,
                          haltBarkeitsDatum, charge, text, sterilisator, CEDaten, QString::number(menge),
                          datenBarcode, refData, serialNumber,
                      }));
}

void DocuviaHandling::saveQualenCSV(const QString &path, int choosenTemp, int tempHigh, int optimumTemp)
{
    // One reading of the clock for both, so a run at midnight cannot put
    // yesterday's time into today's file.
    const QDateTime now = m_clock();
    const QString folder = datedFolder(path, now.date());
    static const QByteArray header =
        CsvRecord::header({"State", "Date/Time", "Event", "SetTemp", "OverTemp", "OptimalTemp"});
    // The state is always "OK", and the timestamp is precise to the minute.
    CsvRecord::append(folder + QStringLiteral("/Qualen.csv"), header,
                      CsvRecord::record({
                          QStringLiteral("OK"), now.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                          QStringLiteral("Qualen"), QString::number(choosenTemp), QString::number(tempHigh),
                          QString::number(optimumTemp),
                      }));
}

void DocuviaHandling::saveTracelogToCSV(const QString &path, const QString &state, const QString &dateTime,
                                        const QString &user, const QString &event, const QString &temp,
                                        const QString &contactPressure, const QString &time)
{
    static const QByteArray header =
        CsvRecord::header({"State", "Date/Time", "ID", "Event", "Temp", "ContactPressure", "Time"});
    // Not dated: every event goes into one running file directly under the mapped path.
    CsvRecord::append(m_platform.path(path) + QStringLiteral("/Tracelog1.csv"), header,
                      CsvRecord::record({state, dateTime, user, event, temp, contactPressure, time}));
}

void DocuviaHandling::saveTracelogToUSB(const QString &usbPath, const QString &serial)
{
    // Example: serial "7/1" gives "Tracelog-7_1.csv" on the stick.
    const QString target = m_platform.path(usbPath) + QStringLiteral("/Tracelog-") + fileNamePart(serial)
        + QStringLiteral(".csv");
    // run returns a wait status. -1 means the command could not be run at all. The wait macros
    // then treat a cp that was killed by a signal, or that exited non-zero, as a failure.
    const int status = m_platform.commands().run(QStringLiteral("sudo cp ")
                                                 + ShellQuote::word(m_platform.path(kTraceFile)) + QLatin1Char(' ')
                                                 + ShellQuote::word(target));
    // Only a copy that ended well is reported as done: the operator takes the
    // stick away believing the log is on it.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qWarning() << "Trace file not copied to the stick: " << target;
        emit sendTracelogToUSBFailed();
        return;
    }
    emit sendTracelogToUSBFinished();
}

void DocuviaHandling::deleteNetworkData()
{
    m_platform.commands().run(QStringLiteral("rm -r ")
                              + ShellQuote::word(m_platform.path(QStringLiteral("/home/orvo/Network")))
                              + QStringLiteral("/*"));
}
