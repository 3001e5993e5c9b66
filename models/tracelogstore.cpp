#include "models/tracelogstore.h"

#include "models/unreadablefile.h"
#include "models/xmltext.h"
#include "system/atomicfile.h"
#include "system/checksum.h"
#include "system/commandrunner.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

const char *const TraceLog::fieldNames[TraceLog::fieldCount] = {
    "state", "dateTime", "user", "event", "temp", "contactPressure", "speed",
};

QString TraceLog::field(int i) const
{
    switch (i) {
    case 0: return m_state;
    case 1: return m_dateTime;
    case 2: return m_user;
    case 3: return m_event;
    case 4: return m_temp;
    case 5: return m_contactPressure;
    case 6: return m_speed;
    default: return QString();
    }
}

namespace {

// Journal record: magic, payload length, CRC-32 of the payload, payload. The
// payload is the entry's position in the log (from the oldest, 0-based) and
// the seven fields, each as length and UTF-8 bytes; all numbers little-endian.
constexpr quint32 recordMagic = 0x314a4c54; // "TLJ1"
constexpr int headerSize = 12;
constexpr quint32 longestPayload = 16 * 1024 * 1024;

void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

QByteArray encodeRecord(qint64 index, const TraceLog &entry)
{
    QByteArray payload;
    char b[8];
    qToLittleEndian(qint64(index), b);
    payload.append(b, 8);
    for (int i = 0; i < TraceLog::fieldCount; ++i) {
        const QByteArray text = entry.field(i).toUtf8();
        putU32(payload, quint32(text.size()));
        payload += text;
    }
    QByteArray record;
    record.reserve(headerSize + payload.size());
    putU32(record, recordMagic);
    putU32(record, quint32(payload.size()));
    putU32(record, Checksum::crc32(payload.constData(), payload.size()));
    return record + payload;
}

struct DecodedRecord {
    qint64 index = -1;
    TraceLog entry;
    int size = 0; // bytes taken in the journal; 0 when there is no whole record
};

DecodedRecord decodeRecord(const QByteArray &journal, int at)
{
    DecodedRecord r;
    if (journal.size() - at < headerSize)
        return r;
    const char *p = journal.constData() + at;
    const quint32 length = qFromLittleEndian<quint32>(p + 4);
    if (qFromLittleEndian<quint32>(p) != recordMagic || length > longestPayload
        || quint32(journal.size() - at - headerSize) < length)
        return r;
    const char *payload = p + headerSize;
    if (Checksum::crc32(payload, int(length)) != qFromLittleEndian<quint32>(p + 8) || length < 8)
        return r;
    quint32 pos = 8;
    QString fields[TraceLog::fieldCount];
    for (auto &field : fields) {
        if (length - pos < 4)
            return r;
        const quint32 n = qFromLittleEndian<quint32>(payload + pos);
        pos += 4;
        if (length - pos < n)
            return r;
        field = QString::fromUtf8(payload + pos, int(n));
        pos += n;
    }
    r.index = qFromLittleEndian<qint64>(payload);
    r.entry = TraceLog(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
    r.size = headerSize + int(length);
    return r;
}

void appendLine(QByteArray &out, const TraceLog &entry)
{
    out += " <TraceLog";
    for (int i = 0; i < TraceLog::fieldCount; ++i)
        XmlText::appendAttribute(out, TraceLog::fieldNames[i], entry.field(i));
    out += "/>\n";
}

QByteArray document(const QByteArray &lines, const std::vector<int> &starts)
{
    if (starts.empty())
        return QByteArrayLiteral("<TraceLogs/>\n");
    QByteArray out;
    out.reserve(lines.size() + 32);
    out += "<TraceLogs>\n";
    // The lines are kept oldest first; the file lists the newest first.
    int end = lines.size();
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        out.append(lines.constData() + *it, end - *it);
        end = *it;
    }
    out += "</TraceLogs>\n";
    return out;
}

// The renames of the file and the journal reach the disk only with their
// folder.
void syncFolder(const QString &fileName)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TraceLogStore::TraceLogStore(const Platform &platform, const QString &fileName)
    : m_platform(platform)
    , m_fileName(fileName)
{
}

TraceLogStore::~TraceLogStore()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_writer.joinable())
        m_writer.join();
    if (m_journal >= 0)
        ::close(m_journal);
}

QByteArray TraceLogStore::serialise(const QList<TraceLog> &newestFirst)
{
    QByteArray lines;
    std::vector<int> starts;
    starts.reserve(size_t(newestFirst.size()));
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        starts.push_back(lines.size());
        appendLine(lines, *it);
    }
    return document(lines, starts);
}

QByteArray TraceLogStore::journalRecord(qint64 index, const TraceLog &entry)
{
    return encodeRecord(index, entry);
}

bool TraceLogStore::readFile(const QString &fileName, QList<TraceLog> &newestFirst)
{
    newestFirst.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(false);
    // Most fields repeat (outcome, user, event, "0"): one shared copy each
    // keeps a long log small in memory.
    QHash<QString, QString> shared;
    auto text = [&](const QStringRef &value) {
        const QString s = value.toString();
        auto it = shared.constFind(s);
        if (it != shared.constEnd())
            return it.value();
        if (shared.size() < 4096)
            shared.insert(s, s);
        return s;
    };
    bool inRoot = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!inRoot) {
            inRoot = true; // the document's first element, whatever its name
            continue;
        }
        if (xml.name() != QLatin1String("TraceLog"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        newestFirst.append(TraceLog(text(a.value("state")), a.value("dateTime").toString(), text(a.value("user")),
                                    text(a.value("event")), text(a.value("temp")), text(a.value("contactPressure")),
                                    text(a.value("speed"))));
    }
    if (xml.hasError()) {
        // The earlier program read the file with the DOM parser, which takes
        // some documents this reader refuses (a control character in a user
        // name, written by the DOM serialiser itself). What it read, this
        // reads too; only what neither takes counts as malformed.
        return readFileAsDocument(fileName, newestFirst);
    }
    return true;
}

bool TraceLogStore::readFileAsDocument(const QString &fileName, QList<TraceLog> &newestFirst)
{
    newestFirst.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    if (!document.setContent(file.readAll()))
        return false; // malformed counts as empty
    file.close();
    const QDomNodeList elements = document.firstChildElement().elementsByTagName(QStringLiteral("TraceLog"));
    newestFirst.reserve(elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        newestFirst.append(TraceLog(e.attribute(QStringLiteral("state")), e.attribute(QStringLiteral("dateTime")),
                                    e.attribute(QStringLiteral("user")), e.attribute(QStringLiteral("event")),
                                    e.attribute(QStringLiteral("temp")), e.attribute(QStringLiteral("contactPressure")),
                                    e.attribute(QStringLiteral("speed"))));
    }
    return true;
}

TraceLogStore::FileRead TraceLogStore::read(const QString &fileName)
{
    FileRead file;
    file.fileName = fileName;
    file.identity = identity(fileName);
    file.readable = readFile(fileName, file.entries);
    return file;
}

QByteArray TraceLogStore::identity(const QString &fileName)
{
    struct stat st;
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(qlonglong(st.st_size)) + ':'
        + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

void TraceLogStore::readAhead(std::function<void()> whenRead)
{
    if (m_started || m_readAhead.valid())
        return;
    const QString fileName = QFileInfo(m_fileName).absoluteFilePath();
    m_readAhead = std::async(std::launch::async, [fileName, whenRead] {
        // Behind the scene's start on a small board's few cores.
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 10);
        FileRead file = read(fileName);
        if (whenRead)
            whenRead();
        return file;
    });
}

bool TraceLogStore::readAheadEnded() const
{
    return !m_readAhead.valid() || m_readAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QList<TraceLog> TraceLogStore::load()
{
    QList<TraceLog> fileEntries;
    if (m_started) {
        // Too late to take the file in: the writer already owns the log.
        qDebug() << "Trace log loaded twice: " << m_fileName;
        readFile(m_fileName, fileEntries);
        return fileEntries;
    }
    m_fileName = QFileInfo(m_fileName).absoluteFilePath();
    FileRead file;
    if (m_readAhead.valid())
        file = m_readAhead.get();
    if (file.fileName != m_fileName || file.identity != identity(m_fileName))
        file = read(m_fileName);
    fileEntries = file.entries;
    file.entries = QList<TraceLog>();
    if (!file.readable)
        UnreadableFile::setAsideIfUnreadable(m_fileName);
    const qint64 inFile = fileEntries.size();

    // The journal's records from the file's count on are the entries the
    // file lacks, oldest first. A record before a gap or after a torn one
    // cannot belong to this file (it was replaced or removed meanwhile).
    QByteArray journal;
    QFile journalFile(journalName());
    if (journalFile.open(QIODevice::ReadOnly))
        journal = journalFile.readAll();
    journalFile.close();
    std::vector<Pending> replayed;
    QByteArray kept;
    for (int at = 0;;) {
        const DecodedRecord r = decodeRecord(journal, at);
        if (r.size == 0)
            break;
        const qint64 expected = inFile + qint64(replayed.size());
        if (r.index == expected) {
            replayed.push_back({r.index, r.entry, journal.mid(at, r.size)});
            kept += replayed.back().record;
        } else if (r.index > expected) {
            break;
        }
        at += r.size;
    }
    if (kept != journal && (!journal.isEmpty() || journalFile.exists())) {
        qDebug() << "Trace log journal entries taken in: " << replayed.size();
        AtomicFile::write(journalName(), kept);
    }

    QList<TraceLog> newestFirst;
    if (replayed.empty()) {
        newestFirst = fileEntries;
    } else {
        newestFirst.reserve(int(replayed.size()) + fileEntries.size());
        for (auto it = replayed.rbegin(); it != replayed.rend(); ++it)
            newestFirst.append(it->entry);
        newestFirst.append(fileEntries);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_initial = fileEntries;
        m_pending = std::move(replayed);
        m_nextIndex = inFile + qint64(m_pending.size());
    }
    ensureStarted();
    m_changed.notify_all();
    return newestFirst;
}

void TraceLogStore::ensureStarted()
{
    if (m_started)
        return;
    m_started = true;
    m_fileName = QFileInfo(m_fileName).absoluteFilePath();
    openJournal();
    m_writer = std::thread([this] { run(); });
}

void TraceLogStore::openJournal()
{
    m_journal = ::open(QFile::encodeName(journalName()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (m_journal < 0)
        qDebug() << "Trace log journal not open: " << journalName();
    else
        syncFolder(journalName()); // a new journal must still be there after a power cut
}

bool TraceLogStore::writeJournalRecord(const QByteArray &record)
{
    if (m_journal < 0)
        return false;
    // One write for the whole record, so a kill leaves it whole or absent
    // (a power cut may tear it; the checksum finds that at start-up).
    const char *p = record.constData();
    qint64 left = record.size();
    while (left > 0) {
        const ssize_t n = ::write(m_journal, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return ::fdatasync(m_journal) == 0;
}

void TraceLogStore::append(const TraceLog &entry)
{
    ensureStarted();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_journal < 0)
            openJournal();
        const qint64 index = m_nextIndex++;
        Pending p{index, entry, encodeRecord(index, entry)};
        if (!writeJournalRecord(p.record))
            qDebug() << "Trace log entry not journalled: " << index;
        m_pending.push_back(std::move(p));
    }
    m_changed.notify_all();
}

void TraceLogStore::clear()
{
    replaceAll(QList<TraceLog>());
}

void TraceLogStore::replaceAll(const QList<TraceLog> &newestFirst)
{
    ensureStarted();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_busy && m_pending.empty(); });
        m_initial = QList<TraceLog>(); // the lines are made anew below
        // Everything journalled is in the file now. Emptying the journal
        // before the file is replaced keeps its records from being taken for
        // entries of the new file after a power cut in between.
        if (m_journal >= 0) {
            if (::ftruncate(m_journal, 0) != 0)
                qDebug() << "Trace log journal not emptied: " << journalName();
            ::fdatasync(m_journal);
        }
        m_lines.clear();
        m_lineStarts.clear();
        for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
            m_lineStarts.push_back(m_lines.size());
            appendLine(m_lines, *it);
        }
        m_nextIndex = newestFirst.size();
    }
    // The writer stays idle: only this thread gives it work.
    if (!AtomicFile::write(m_fileName, document(m_lines, m_lineStarts)))
        qDebug() << "Trace log not saved: " << m_fileName;
    syncFolder(m_fileName);
    m_platform.commands().run(QStringLiteral("sudo sync"));
}

void TraceLogStore::forget()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy && m_pending.empty(); });
    m_initial = QList<TraceLog>();
    if (m_journal >= 0) {
        ::close(m_journal);
        m_journal = -1; // opened again by the next entry
    }
    const QString journal = QFileInfo(journalName()).absoluteFilePath();
    if (QFile::exists(journal) && !QFile::remove(journal))
        qDebug() << "Trace log journal not removed: " << journal;
    syncFolder(journal);
    m_lines.clear();
    m_lineStarts.clear();
    m_nextIndex = 0;
}

void TraceLogStore::waitUntilWritten()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_started || (!m_busy && m_pending.empty()); });
}

void TraceLogStore::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || !m_pending.empty(); });
        if (m_pending.empty())
            break; // stopped with everything written
        std::vector<Pending> taken;
        taken.swap(m_pending);
        // The loaded file's lines are made only when the first change needs
        // them, not at start-up, where they would compete with the scene.
        QList<TraceLog> initial;
        initial.swap(m_initial);
        m_busy = true;
        lock.unlock();
        for (auto it = initial.crbegin(); it != initial.crend(); ++it) {
            m_lineStarts.push_back(m_lines.size());
            appendLine(m_lines, *it);
        }
        initial = QList<TraceLog>();
        for (const Pending &p : taken) {
            m_lineStarts.push_back(m_lines.size());
            appendLine(m_lines, p.entry);
        }
        const bool written = AtomicFile::write(m_fileName, document(m_lines, m_lineStarts));
        if (written) {
            syncFolder(m_fileName);
            m_platform.commands().run(QStringLiteral("sudo sync"));
        } else {
            // The journal keeps the entries; the next fold tries again.
            qDebug() << "Trace log not saved: " << m_fileName;
        }
        lock.lock();
        if (written)
            dropFoldedRecords();
        m_busy = false;
        m_changed.notify_all();
    }
}

void TraceLogStore::dropFoldedRecords()
{
    if (m_journal < 0)
        return;
    if (m_pending.empty()) {
        if (::ftruncate(m_journal, 0) == 0)
            ::fdatasync(m_journal);
        return;
    }
    // Entries came in during the fold: the journal keeps just those.
    QByteArray rest;
    for (const Pending &p : m_pending)
        rest += p.record;
    if (!AtomicFile::write(journalName(), rest))
        return;
    syncFolder(journalName());
    ::close(m_journal);
    openJournal();
}
