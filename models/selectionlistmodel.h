#pragma once

#include "models/listfile.h"

#include <QAbstractListModel>
#include <QStringList>

// What one selection list is: its file, the names inside it, the role the
// views read, and whether a change must be flushed to the disk at once.
struct SelectionListDescription {
    const char *fileName;
    const char *rootName;
    const char *entryName;  // entries nested anywhere below the root count
    const char *attribute;  // the entry's one attribute, also the getData key
    const char *roleName;   // role 257
    bool flushAfterSave;
};

// One list of texts the operator picks from before sealing (free texts,
// batches, sterilisation types, CE entries, reference numbers). The five lists
// are this class with a description each; a thin subclass per list gives the
// signals and the named slots the scene calls, and forwards to it.
class SelectionListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int ValueRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const SelectionListDescription &description() const { return m_description; }
    QStringList entries() const { return m_entries; }

public slots:
    // The same names in all five lists.
    void getData(int indexName, const QString &dataValue);
    void deleteEntryAt(int indexName);
    void deleteAllEntrys();

protected:
    SelectionListModel(const SelectionListDescription &description, const Platform &platform, QObject *parent);

    // Appends the entries of the file; called once at start-up.
    void load();
    void save();
    void add(const QString &value);
    void addAndSave(const QString &value);
    void reportCount() { emitCount(m_entries.size()); }

    // The list's own signals.
    virtual void emitValue(const QString &value) = 0;
    virtual void emitEmpty() = 0;
    virtual void emitCount(int count) = 0;

private:
    const SelectionListDescription &m_description;
    ListFile m_file;
    QStringList m_entries;
};
