#pragma once

#include "appendfile.h"

#include <QObject>
#include <QString>

class Board;
class LabelPrinter;
class SimulatedStick;
class ControlChannel;
class PseudoTerminal;

// The controller board and the host computer on their two lines, both in one
// sandbox root, driven through one control channel.
class Simulator : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString root;
        bool split = false;
        quint32 seed = 1;
        QString printer; // "LP1" to "LP4": label printer on from the start
    };

    explicit Simulator(QObject *parent = nullptr);
    ~Simulator() override;

    // Sets up both lines, the control channel and the logs, then announces
    // that it is ready. Returns false with a reason when something is missing.
    bool start(const Options &options, QString *error);

    // Carries out one control command; unknown or malformed ones are reported
    // on standard error and change nothing.
    void runCommand(const QString &line);

signals:
    void quitRequested();

private:
    struct Command
    {
        const char *name;
        const char *usage;
        bool (Simulator::*run)(const QString &argument);
    };
    static const Command commands[];

    QString path(const QString &relative) const;
    bool writeReadyFile(QString *error);
    void onBoardLineReceived(const QByteArray &bytes);

    bool closeLever(const QString &argument);
    bool openLever(const QString &argument);
    bool setForce(const QString &argument);
    bool setTemperature(const QString &argument);
    bool setSetTemperature(const QString &argument);
    bool setOvertemperature(const QString &argument);
    bool setFault(const QString &argument);
    bool setVersion(const QString &argument);
    bool setSilent(const QString &argument);
    bool setSplit(const QString &argument);
    bool scriptReply(const QString &argument);
    bool setDelay(const QString &argument);
    bool delayNextReply(const QString &argument);
    bool gapInNextReply(const QString &argument);
    bool sendUnsolicited(const QString &argument);
    bool switchLine(const QString &argument);
    bool applyMilliseconds(const QString &argument, int minimum, void (Board::*apply)(int));
    bool sendHostLine(const QString &argument);
    bool scriptAnswer(const QString &argument);
    bool switchPrinter(const QString &argument);
    bool setStick(const QString &argument);
    bool quit(const QString &argument);

    QString m_root;
    AppendFile m_boardReceived;
    AppendFile m_boardRequests;
    AppendFile m_hostReceived;
    PseudoTerminal *m_boardLine = nullptr;
    PseudoTerminal *m_hostLine = nullptr;
    ControlChannel *m_control = nullptr;
    Board *m_board = nullptr;
    LabelPrinter *m_printer = nullptr;
    SimulatedStick *m_stick = nullptr;
};
