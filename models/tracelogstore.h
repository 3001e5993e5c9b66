#pragma once

#include "models/records.h"
#include "system/platform.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// Keeps the trace log on the disk, one entry at a time, without making the
// user-interface thread wait for a rewrite of the whole file.
//
// The file keeps its layout: a "TraceLogs" root and one "TraceLog" element per
// entry, newest first. Because the newest entry goes on top, every change is a
// rewrite of the whole file, and at a hundred thousand entries that is some
// fifteen megabytes. So an added entry is first made safe in a small journal
// beside the file (one record appended in one write and synced to the disk
// before append() returns), and a writer thread then folds everything
// journalled into the file: it writes the whole new file beside the old one,
// syncs it, renames it over the old one, flushes the disk, and only then drops
// the folded records from the journal. A power cut at any moment leaves the
// old or the new file, and the journal holds every entry the file lacks.
//
// Each journal record carries the entry's position in the log counted from the
// oldest entry. The file always holds the oldest entries up to some count, so
// at start-up the records from that count on are exactly the entries the file
// misses; older records (folded, but not yet dropped when the power went) are
// skipped, and a torn last record is cut off.
class TraceLogStore
{
public:
    TraceLogStore(const Platform &platform, const QString &fileName);
    // Folds what is still journalled into the file, then stops the writer.
    ~TraceLogStore();

    // Starts reading the file on a thread of its own, so that a long log is
    // parsed while the program loads its scene; load() takes the result if
    // the file has not changed meanwhile.
    // `whenRead` is called on the reading thread when the reading ends.
    void readAhead(std::function<void()> whenRead = std::function<void()>());
    // True when no reading ahead was begun or it has ended.
    bool readAheadEnded() const;
    // The stored log, newest first: the file and the journalled entries it
    // lacks. Called once, before the first append(); starts the writer.
    QList<TraceLog> load();
    // Makes `entry`, the new newest entry, safe on the disk and hands it to
    // the writer.
    void append(const TraceLog &entry);
    // Empties the file and the journal.
    void clear();
    // Replaces the whole file by `newestFirst` at once.
    void replaceAll(const QList<TraceLog> &newestFirst);
    // Drops the journal and everything written so far, so that the file,
    // once removed, is begun again by the next append() alone.
    void forget();
    // Blocks until every appended entry is in the file.
    void waitUntilWritten();

    QString fileName() const { return m_fileName; }
    QString journalName() const { return m_fileName + QLatin1String(".journal"); }

    // The file's document for `newestFirst`, as it is stored.
    static QByteArray serialise(const QList<TraceLog> &newestFirst);
    // The journal's record of `entry` at position `index` (from the oldest).
    static QByteArray journalRecord(qint64 index, const TraceLog &entry);
    // Every "TraceLog" element below the document's first element, in file
    // order. A missing or malformed file holds none (false).
    static bool readFile(const QString &fileName, QList<TraceLog> &newestFirst);
    // The same, read as the DOM parser reads it (slower, more forgiving).
    static bool readFileAsDocument(const QString &fileName, QList<TraceLog> &newestFirst);

private:
    struct Pending {
        qint64 index;
        TraceLog entry;
        QByteArray record;
    };

    // The file as read, and what it was when it was read.
    struct FileRead {
        QString fileName;
        QByteArray identity;
        bool readable = false;
        QList<TraceLog> entries;
    };
    static FileRead read(const QString &fileName);
    static QByteArray identity(const QString &fileName);

    void ensureStarted();
    void openJournal();
    bool writeJournalRecord(const QByteArray &record);
    void run();
    void dropFoldedRecords();

    Platform m_platform;
    QString m_fileName; // made absolute at the first use
    bool m_started = false;
    std::future<FileRead> m_readAhead;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_writer;
    // Guarded by m_mutex.
    std::vector<Pending> m_pending; // journalled, not yet in the file
    bool m_busy = false;            // the writer is working outside the lock
    bool m_stop = false;
    qint64 m_nextIndex = 0;
    int m_journal = -1;
    QList<TraceLog> m_initial; // the loaded file, until the writer has taken it in

    // The file's elements, oldest first, owned by the writer (touched by the
    // other side only while the writer is idle and under the lock).
    QByteArray m_lines;
    std::vector<int> m_lineStarts;
};
