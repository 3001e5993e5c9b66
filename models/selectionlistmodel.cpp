/*
 * Implements the list shared by the five selection lists: a QStringList shown under one role,
 * loaded from and saved whole to a ListFile, and read through the attribute named in the
 * description. Every change made through a slot rewrites the whole file, and subclasses supply the
 * signals through the emit hooks.
 */
#include "models/selectionlistmodel.h"

SelectionListModel::SelectionListModel(const SelectionListDescription &description, const Platform &platform,
                                       QObject *parent)
    : QAbstractListModel(parent)
    , m_description(description)
    , m_file(platform, QLatin1String(description.fileName), QLatin1String(description.rootName),
             QLatin1String(description.entryName), description.flushAfterSave)
{
}

int SelectionListModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children (a view that walks the tree would
    // otherwise descend without end).
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant SelectionListModel::data(const QModelIndex &index, int role) const
{
    // Only ValueRole, 257, has data; the description's roleName is the name views use for it.
    if (role != ValueRole || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    return m_entries.at(index.row());
}

QHash<int, QByteArray> SelectionListModel::roleNames() const
{
    return {{ValueRole, m_description.roleName}};
}

void SelectionListModel::getData(int indexName, const QString &dataValue)
{
    // dataValue must equal the list's attribute, for example "charge" for the batch list; anything
    // else emits nothing.
    if (indexName < 0 || indexName >= m_entries.size() || dataValue != QLatin1String(m_description.attribute))
        return;
    emitValue(m_entries.at(indexName));
}

void SelectionListModel::deleteEntryAt(int indexName)
{
    if (indexName < 0 || indexName >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), indexName, indexName);
    m_entries.removeAt(indexName);
    endRemoveRows();
    // The empty signal goes out after the last row is removed and before the file is saved.
    if (m_entries.isEmpty())
        emitEmpty();
    save();
}

void SelectionListModel::deleteAllEntrys()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emitEmpty();
    save();
}

void SelectionListModel::load()
{
    const QString attribute = QLatin1String(m_description.attribute);
    // Entries are appended one by one through add, so views get one insert per entry; load does
    // not clear rows already present.
    for (const auto &record : m_file.read())
        add(record.text(attribute));
    if (m_entries.isEmpty())
        emitEmpty();
}

void SelectionListModel::save()
{
    const QString attribute = QLatin1String(m_description.attribute);
    QList<ListFile::Record> records;
    records.reserve(m_entries.size());
    for (const QString &entry : qAsConst(m_entries))
        records.append(ListFile::Record().set(attribute, entry));
    m_file.save(records);
}

void SelectionListModel::add(const QString &value)
{
    beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size());
    m_entries.append(value);
    endInsertRows();
}

void SelectionListModel::addAndSave(const QString &value)
{
    add(value);
    save();
}
