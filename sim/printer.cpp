/*
 * Simulates the label printer on a named pipe. switchOn() makes the pipe at ROOT/dev/usb/LPn and
 * watches a non-blocking reader on it. read() gathers bytes until every writer has closed the
 * pipe, and each such transmission is cut by Sbpl::split into jobs. keep() numbers each job from
 * m_next and stores the raw bytes. When Sbpl::parse reports no error, it also renders a PNG
 * through LabelPreview; in every case it appends one line to jobs.log. switchOff() drains what is
 * still waiting, keeps it as jobs too, and removes the pipe.
 */
#include "printer.h"

#include "diagnostics.h"
#include "labelpreview.h"
#include "sbpl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeWhole(const QString &fileName, const QByteArray &bytes)
{
    // Renamed into place, so whoever sees the file sees all of it.
    QSaveFile file(fileName);
    // A short write skips commit(), so no partly written file ever appears under the name.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

LabelPrinter::LabelPrinter(const QString &root, QObject *parent)
    : QObject(parent)
    , m_root(root)
{
}

LabelPrinter::~LabelPrinter()
{
    switchOff();
}

void LabelPrinter::removeStalePipes()
{
    // A pipe nobody reads would hold the terminal's copy forever, as no real
    // printer device does.
    for (int n = 1; n <= 4; ++n) {
        const QByteArray path = QFile::encodeName(m_root + QStringLiteral("/dev/usb/LP%1").arg(n));
        struct stat info = {};
        if (::lstat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            ::unlink(path.constData());
    }
}

bool LabelPrinter::switchOn(const QString &device, const QSize &label, QString *error)
{
    static const QRegularExpression name(QStringLiteral("^LP[1-4]$"));
    if (!name.match(device).hasMatch()) {
        *error = QStringLiteral("the printer goes on LP1 to LP4");
        return false;
    }
    // Switching on again first switches the earlier device off, so its pending bytes become jobs
    // and its pipe goes away.
    switchOff();
    const QString folder = m_root + QStringLiteral("/sim/printer");
    if (!QDir().mkpath(folder) || !QDir().mkpath(m_root + QStringLiteral("/dev/usb"))) {
        *error = folder + QStringLiteral(": cannot create the folder");
        return false;
    }
    // The folder is scanned once per object: files job-3.sbpl and job-7.sbpl leave m_next at 8.
    if (m_next == 0) {
        // Numbers go on from an earlier run; no job file is ever replaced.
        static const QRegularExpression jobName(QStringLiteral("^job-(\\d+)\\.sbpl$"));
        m_next = 1;
        for (const QString &entry : QDir(folder).entryList(QDir::Files)) {
            const QRegularExpressionMatch m = jobName.match(entry);
            if (m.hasMatch())
                m_next = qMax(m_next, m.captured(1).toInt() + 1);
        }
    }
    m_device = device;
    m_label = label;
    m_pipe = m_root + QStringLiteral("/dev/usb/") + device;

    // Whatever was written to the device while no printer was there landed
    // in an ordinary file; it was meant for the printer, so it is kept.
    const QByteArray path = QFile::encodeName(m_pipe);
    struct stat info = {};
    // Anything at the path that is not a pipe is removed, but only a regular file's bytes are
    // kept, and an empty file yields no job.
    if (::lstat(path.constData(), &info) == 0 && !S_ISFIFO(info.st_mode)) {
        QFile stray(m_pipe);
        if (S_ISREG(info.st_mode) && stray.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = stray.readAll();
            if (!bytes.isEmpty()) {
                complain(QStringLiteral("printer: %1 held %2 bytes written while it was off; kept as a job")
                             .arg(m_pipe)
                             .arg(bytes.size()));
                takeTransmission(bytes);
            }
        }
        ::unlink(path.constData());
    }
    // A pipe already at the path is reused, so bytes a writer left in it reach the new reader.
    if (::lstat(path.constData(), &info) != 0 && ::mkfifo(path.constData(), 0666) != 0) {
        *error = m_pipe + QStringLiteral(": ") + systemError();
        return false;
    }
    return openReader(error);
}

void LabelPrinter::switchOff()
{
    if (m_fd < 0)
        return;
    // Reads first, so bytes waiting in the pipe are kept as a job even though no writer has closed
    // it yet.
    read();
    if (!m_received.isEmpty())
        takeTransmission(m_received);
    m_received.clear();
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(QFile::encodeName(m_pipe).constData());
}

bool LabelPrinter::openReader(QString *error)
{
    // The new reader is opened before the old one is closed, so the pipe
    // never has no reader: bytes a writer left in it are never thrown away.
    const int fd = ::open(QFile::encodeName(m_pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = m_pipe + QStringLiteral(": ") + systemError();
        return false;
    }
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LabelPrinter::read);
    return true;
}

void LabelPrinter::read()
{
    if (m_fd < 0)
        return;
    char buffer[65536];
    bool writerGone = false;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_received.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means no writer holds the pipe open any more. EAGAIN means a writer is still there
        // with nothing new, and what came so far stays in m_received for a later call.
        writerGone = n == 0;
        break;
    }
    if (!writerGone)
        return;
    // Every writer has closed the device: what came is one transmission.
    const QByteArray bytes = m_received;
    m_received.clear();
    if (!bytes.isEmpty())
        takeTransmission(bytes);
    QString error;
    // A fresh reader replaces the one that saw end-of-file, so the notifier waits for the next
    // writer instead.
    if (!openReader(&error))
        complain(QStringLiteral("printer: cannot go on reading: %1").arg(error));
}

void LabelPrinter::takeTransmission(QByteArray bytes)
{
    for (const QByteArray &job : Sbpl::split(bytes))
        keep(job);
}

void LabelPrinter::keep(const QByteArray &bytes)
{
    const QString folder = m_root + QStringLiteral("/sim/printer");
    // The number is used up even if the write fails, so a later job never takes it.
    const QString stem = folder + QStringLiteral("/job-%1").arg(m_next++);
    if (!writeWhole(stem + QStringLiteral(".sbpl"), bytes))
        complain(QStringLiteral("printer: cannot keep %1.sbpl").arg(stem));

    const Sbpl::Job job = Sbpl::parse(bytes);
    QString line = QStringLiteral("%1 %2 %3 bytes: ").arg(QFileInfo(stem).fileName(), m_device).arg(bytes.size());
    if (!job.error.isEmpty()) {
        line += QStringLiteral("not understood: ") + job.error;
        complain(QStringLiteral("printer: %1.sbpl not understood: %2").arg(stem, job.error));
    } else {
        // An empty m_label lets LabelPreview choose the roll from the job itself.
        const QSize label = m_label.isValid() ? m_label : LabelPreview::labelFor(job);
        QStringList notes;
        const QImage image = LabelPreview::render(job, label, &notes);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        if (!writeWhole(stem + QStringLiteral(".png"), png))
            complain(QStringLiteral("printer: cannot write %1.png").arg(stem));
        // Dots divided by 8 give the millimetres shown, with integer division: 400 x 240 dots
        // reads 50 x 30 mm.
        line += QStringLiteral("%1 x %2 mm, %3 cop%4")
                    .arg(label.width() / 8)
                    .arg(label.height() / 8)
                    .arg(job.copies)
                    .arg(job.copies == 1 ? QStringLiteral("y") : QStringLiteral("ies"));
        for (const QString &note : notes) {
            line += QStringLiteral("; ") + note;
            complain(QStringLiteral("printer: %1: %2").arg(QFileInfo(stem).fileName(), note));
        }
    }
    QFile log(folder + QStringLiteral("/jobs.log"));
    // The line is written even for a job that was not understood; if the log cannot be opened, the
    // line is dropped without a report.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        log.write(line.toUtf8() + '\n');
}
