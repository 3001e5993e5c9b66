#pragma once

#include <QObject>
#include <QString>

// Stand-ins for backend objects the scene listens to, with the signals (and
// parameter names) the scene contract gives them. A test emits them from QML.
class ExternalPrinterStandIn : public QObject
{
    Q_OBJECT
signals:
    void extPrinterAvaible();
    void extPrinterNotAvaible();
};

class UsbStandIn : public QObject
{
    Q_OBJECT
signals:
    void sendUsbIsPlugged();
    void sendUsbIsNotPlugged();
};

class RS232CommandsStandIn : public QObject
{
    Q_OBJECT
signals:
    void signalCommandReceived(QString command);
};

class UserModelStandIn : public QObject
{
    Q_OBJECT
signals:
    void passwordIsValid(bool isValid, QString username, bool isAdmin, QString packingList);
    void adminIsThere();
    void noAdmin();
};

class DocuviaStandIn : public QObject
{
    Q_OBJECT
signals:
    void sendTracelogToUSBFinished();
    void sendTracelogToUSBFailed();
};
