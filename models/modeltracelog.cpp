/*
 * Serves the trace log to views as a flat list model whose roles map in order onto TraceLog's
 * seven fields, with the newest entry at row 0. The stored log comes from TraceLogStore's
 * background read through finishLoad, and a NotAsked, Reading, Done state makes sure it is
 * inserted only once. Entries from the scene are prepended and journalled at once. Saving,
 * deleting and adding first let a load that is under way finish, so the store never sees changes
 * before the file's entries.
 */
#include "models/modeltracelog.h"

ModelTraceLog::ModelTraceLog(const Platform &platform, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(platform, QStringLiteral("TraceLogXML1.xml"))
{
    // A long log is parsed while the program goes on starting; the view
    // takes it when the reading has ended. (The store, a member, waits for
    // its reading when it is destroyed, before this object is gone.)
    m_store.readAhead([this] { QMetaObject::invokeMethod(this, [this] { finishLoad(); }, Qt::QueuedConnection); });
}

int ModelTraceLog::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children (a view that walks the tree would
    // otherwise descend without end).
    return parent.isValid() ? 0 : m_traceLogs.size();
}

QVariant ModelTraceLog::data(const QModelIndex &index, int role) const
{
    // Roles start at StateRole, so subtracting it gives the field index: DateTimeRole, StateRole +
    // 1, reads field 1, dateTime, and any role outside 0 to 6 gives an empty variant.
    const int field = role - StateRole;
    if (index.row() < 0 || index.row() >= m_traceLogs.size() || field < 0 || field >= TraceLog::fieldCount)
        return QVariant();
    return m_traceLogs.at(index.row()).field(field);
}

QHash<int, QByteArray> ModelTraceLog::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < TraceLog::fieldCount; ++i)
        names.insert(StateRole + i, TraceLog::fieldNames[i]);
    return names;
}

void ModelTraceLog::loadTraceLogModel()
{
    if (m_load != Load::NotAsked)
        return;
    m_load = Load::Reading;
    // If the background read has already ended, the entries are taken in now; otherwise the queued
    // call set up in the constructor runs finishLoad later.
    if (m_store.readAheadEnded())
        finishLoad();
}

void ModelTraceLog::ensureLoaded()
{
    if (m_load == Load::Reading)
        finishLoad();
}

void ModelTraceLog::finishLoad()
{
    if (m_load != Load::Reading)
        return;
    m_load = Load::Done;
    // load() takes the read-ahead's result, waiting for it if it is still running, so a call made
    // through ensureLoaded blocks until the file has been read.
    const QList<TraceLog> stored = m_store.load();
    if (stored.isEmpty()) {
        emit sendNoEntryOnTraceLogs();
        return;
    }
    // The file lists the newest first, and so does the view.
    beginInsertRows(QModelIndex(), m_traceLogs.size(), m_traceLogs.size() + stored.size() - 1);
    if (m_traceLogs.isEmpty())
        m_traceLogs = stored;
    else
        m_traceLogs.append(stored);
    endInsertRows();
}

void ModelTraceLog::saveTraceLogModel()
{
    ensureLoaded();
    m_store.replaceAll(m_traceLogs);
}

void ModelTraceLog::addTraceLog(const TraceLog &traceLog)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_traceLogs.prepend(traceLog);
    endInsertRows();
}

void ModelTraceLog::getTraceLogData(int indexName, const QString &dataValue)
{
    if (indexName < 0 || indexName >= m_traceLogs.size())
        return;
    const TraceLog &entry = m_traceLogs.at(indexName);
    if (dataValue == QLatin1String("state"))
        emit sendState(entry.state());
    else if (dataValue == QLatin1String("dateTime"))
        emit sendDateTime(entry.dateTime());
    else if (dataValue == QLatin1String("user"))
        emit sendUser(entry.user());
    else if (dataValue == QLatin1String("event"))
        emit sendEvent(entry.event());
    else if (dataValue == QLatin1String("temp"))
        emit sendTemp(entry.temp());
    else if (dataValue == QLatin1String("contactPressure"))
        emit sendContactPressure(entry.contactPressure());
    else if (dataValue == QLatin1String("speed"))
        emit sendSpeed(entry.speed());
}

void ModelTraceLog::deleteAllTraceLogEntrys()
{
    ensureLoaded();
    beginResetModel();
    m_traceLogs.clear();
    endResetModel();
    emit sendNoEntryOnTraceLogs();
    // The view is emptied first; the store then waits for its writer, empties the journal and
    // writes an empty document.
    m_store.clear();
}

void ModelTraceLog::addTraceLogFromQML(const QString &state, const QString &dateTime, const QString &user,
                                       const QString &event, const QString &temp, const QString &contactPressure,
                                       const QString &speed)
{
    // Loading first makes the store's next index follow the stored entries, so the journal record
    // gets the right position.
    ensureLoaded();
    const TraceLog entry(state, dateTime, user, event, temp, contactPressure, speed);
    addTraceLog(entry);
    m_store.append(entry);
}
