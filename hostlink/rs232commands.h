#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The scene's side of the host line, on the main thread: records from the
// scene go to the host-link thread as bytes, lines from the host come back
// to the scene as text. Neither direction is interpreted here.
class RS232Commands : public QObject
{
    Q_OBJECT
public:
    explicit RS232Commands(QObject *parent = nullptr);

public slots:
    // Sends `command` as UTF-8 followed by CR LF, without waiting for it.
    void writeCommand(const QString &command);
    // Hands what the host sent to the scene, without leading or trailing
    // white space.
    void commandParse(const QString &cmd);

signals:
    void signalCommandToSerial(QByteArray cmd, bool answer, int timeout);
    void signalCommandReceived(QString command);

private:
    QByteArray tempArray;
    QString tempString;
};
