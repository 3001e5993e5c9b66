#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The board's control channel: a named pipe in the sandbox that takes one
// command per line ("close 420", "open", ...). The simulator holds the pipe
// open for reading and writing itself, so it never sees end-of-file when a
// writer such as `echo` closes it, and never blocks on opening it.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    explicit ControlChannel(QObject *parent = nullptr);
    ~ControlChannel() override;

    // Creates the pipe (replacing anything else of that name) and opens it.
    bool open(const QString &fileName, QString *error);

    // Reads whatever is waiting in the pipe now and emits its complete lines.
    // Called before the board looks at bytes from the terminal, so a command
    // written before a request was sent applies to that request.
    void poll();

signals:
    void lineReceived(const QString &line);

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_partial;
};
