#pragma once

#include "models/records.h"
#include "models/tracelogstore.h"

#include <QAbstractListModel>
#include <QList>

// Who did what at the terminal and how each sealing process ended, newest
// entry first, for the scene's trace log view. Kept in "TraceLogXML1.xml" in
// the service home; adding an entry costs the user-interface thread one small
// synced journal write, whatever the length of the log (see TraceLogStore).
class ModelTraceLog : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { StateRole = Qt::UserRole + 1, DateTimeRole, UserNameRole, EventRole, TempRole, ContactPressureRole,
                 SpeedRole };

    explicit ModelTraceLog(const Platform &platform, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the stored log; called once at start-up. A long log is still
    // being parsed then (it was begun when the model was made): its entries
    // come into the view when the reading ends, below any entry added
    // meanwhile, so the first frame does not wait for them.
    void loadTraceLogModel();
    // Returns once the stored log is in the view (for tests and
    // measurements).
    void waitUntilLoaded() { ensureLoaded(); }
    // Writes the whole log as it is now.
    void saveTraceLogModel();
    // Puts `traceLog` on top of the list (without storing it).
    void addTraceLog(const TraceLog &traceLog);

    // For the first-start reset, which removes the file: the journal goes
    // too, and the next entry starts a new log in the file. The entries shown
    // stay until the next start.
    void forgetStoredLog()
    {
        ensureLoaded();
        m_store.forget();
    }

    // Returns once every added entry is in the file as well as in the
    // journal (for tests and measurements; the program never needs to wait).
    void waitUntilWritten()
    {
        ensureLoaded();
        m_store.waitUntilWritten();
    }

public slots:
    void getTraceLogData(int indexName, const QString &dataValue);
    void deleteAllTraceLogEntrys();
    void addTraceLogFromQML(const QString &state, const QString &dateTime, const QString &user, const QString &event,
                            const QString &temp, const QString &contactPressure, const QString &speed);

signals:
    // The scene's handlers read the arguments by these parameter names.
    void sendState(QString state);
    void sendDateTime(QString dateTime);
    void sendUser(QString user);
    void sendEvent(QString event);
    void sendTemp(QString temp);
    void sendContactPressure(QString contactPressure);
    void sendSpeed(QString speed);
    void sendNoEntryOnTraceLogs();

private:
    // Takes the stored log into the view once it has been read (waiting for
    // the reading if it has not ended yet).
    void finishLoad();
    // Anything that changes the log or its file first lets a load that is
    // under way end, so nothing is lost, reordered or brought back.
    void ensureLoaded();

    enum class Load { NotAsked, Reading, Done };
    Load m_load = Load::NotAsked;
    QList<TraceLog> m_traceLogs; // newest at row 0
    TraceLogStore m_store;
};
