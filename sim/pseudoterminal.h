#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class LinePacer;
class QSocketNotifier;

// One serial line of the device, played by a pseudo-terminal. The terminal
// opens the slave side under the device name (a symbolic link in the
// sandbox); this side reads the master and writes to it at line pace.
//
// The simulator keeps a slave descriptor of its own open for its whole life
// and never reads it: without it the master reports hang-up (EIO) every time
// the terminal closes its port, and bytes written meanwhile would be lost.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    bool open(QString *error);
    QString slaveName() const { return m_slaveName; }

    // Points the symbolic link `linkPath` at the slave, replacing an old link
    // in one step so that an opener never finds it missing.
    bool linkAs(const QString &linkPath, QString *error);

    LinePacer &output() { return *m_pacer; }

    // The board's side goes away: both descriptors are closed, so the
    // terminal's open port sees a hang-up, and the device name points
    // nowhere. What was still to be sent is dropped.
    void hangUp();
    // A new pseudo-terminal under the same device name, as after a power
    // cycle of the board.
    bool reopen(QString *error);
    bool isOpen() const { return m_master >= 0; }

signals:
    void received(const QByteArray &bytes);

private:
    void onReadable();
    qint64 writeNow(const QByteArray &bytes);

    int m_master = -1;
    int m_slave = -1;
    QString m_slaveName;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    LinePacer *m_pacer = nullptr;
};
