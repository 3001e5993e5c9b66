#pragma once

#include "simulatedsealer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The real program, started in a sandbox against the simulated sealer. The
// test's target defines SEALER_TERMINAL, the program file (unless the test
// names another copy of it, such as an installed one), and
// SCENE_DRIVER_PLUGINS, the folder of the scene driver plugin
// (tests/e2e/scenedriver).
class RunningTerminal
{
public:
    // Whether the test raises the scene's window signals itself, through the
    // scene driver loaded into the program.
    enum Scene { SceneUntouched, SceneDriven };

    explicit RunningTerminal(const SimulatedSealer &sim, Scene scene = SceneUntouched,
                             const QProcessEnvironment &extra = QProcessEnvironment(),
                             const QString &program = QStringLiteral(SEALER_TERMINAL))
        : m_scenePipe(scene == SceneDriven ? sim.path("/sim/scene.ctl") : QString())
    {
        QProcessEnvironment env = sim.environment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("QT_LOGGING_RULES", "qt.qpa.*=false");
        if (scene == SceneDriven) {
            ::mkfifo(QFile::encodeName(m_scenePipe).constData(), 0666);
            env.insert("QT_PLUGIN_PATH", SCENE_DRIVER_PLUGINS);
            env.insert("QT_QPA_GENERIC_PLUGINS", "scenedriver:" + m_scenePipe);
        }
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(sim.path("/home/orvo"));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, QStringList());
    }
    ~RunningTerminal()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Everything the program logged so far.
    QString log()
    {
        output += QString::fromUtf8(process.readAll());
        return output;
    }
    // The start-up reads of the controller alone take some ten seconds (each
    // read waits out its silence), so a loaded machine needs a generous wait.
    // `from`: where in the log to begin looking (to wait for the next time a
    // line comes, not one logged before).
    bool waitForLog(const QString &text, int msecs = 45000, int from = 0)
    {
        QElapsedTimer t;
        t.start();
        while (log().indexOf(text, from) < 0) {
            if (t.elapsed() > msecs || process.state() == QProcess::NotRunning)
                return log().indexOf(text, from) >= 0;
            process.waitForReadyRead(100);
        }
        return true;
    }
    int stop(int signalNumber)
    {
        ::kill(pid_t(process.processId()), signalNumber);
        if (!process.waitForFinished(15000))
            return -1000;
        log();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
    }

    // With SceneDriven: true once the scene is loaded and the program's
    // event loop runs, so the scene driver takes commands.
    bool waitForScene() { return waitForLog("\nscene-driver: ready\n"); }

    // Raises the root window's signal `name` with `arguments` (converted to
    // its parameter types) as the scene's controls would; true once the
    // connected slots have returned.
    bool emitSignal(const QString &name, const QJsonArray &arguments = QJsonArray())
    {
        const QString answer =
            askScene(name + ' ' + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)), name);
        if (answer != "emitted")
            qWarning().noquote() << "Not emitted:" << name << answer;
        return answer == "emitted";
    }

    // The rows of the list model the program published as `contextProperty`:
    // each row its roles' values joined by ",", the rows joined by " | ".
    QString modelRows(const QString &contextProperty)
    {
        const QString command = "?rows " + contextProperty;
        return askScene(command, command);
    }

    // Taps the visible, enabled item of that object name like a finger.
    bool tap(const QString &objectName)
    {
        const QString command = "?tap " + objectName;
        return askScene(command, command) == "tapped";
    }

    // The text the visible item of that object name shows.
    QString text(const QString &objectName)
    {
        const QString command = "?text " + objectName;
        return askScene(command, command);
    }

    // Calls a function of the scene's object of that name (a store), as a
    // screen would; true once it has returned.
    bool call(const QString &objectName, const QString &function, const QJsonArray &arguments = QJsonArray())
    {
        const QString head = "?call " + objectName + ' ' + function;
        return askScene(head + ' ' + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)),
                        head)
            == "called";
    }

    // Types `text` and Return into the focused field of the scene.
    bool type(const QString &text) { return askScene("?type " + text, "?type") == "typed"; }

    QProcess process;
    QString output;

private:
    // Sends the scene driver one command and returns its answer, the text
    // after "scene-driver: HEAD: " on a line of its own.
    QString askScene(const QString &command, const QString &head, int msecs = 15000)
    {
        const int from = log().size();
        const QByteArray line = command.toUtf8() + '\n';
        // Not waiting for a reader: the driver holds the pipe open from its
        // start on, and a program that never loaded it must not hang the test.
        const int fd = ::open(QFile::encodeName(m_scenePipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        const bool sent = fd >= 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size();
        if (fd >= 0)
            ::close(fd);
        if (!sent)
            return QStringLiteral("(not sent: no scene driver listens)");
        const QString prefix = "\nscene-driver: " + head + ": ";
        QElapsedTimer t;
        t.start();
        for (;;) {
            const int at = log().indexOf(prefix, qMax(0, from - 1));
            const int end = at < 0 ? -1 : output.indexOf('\n', at + prefix.size());
            if (end >= 0)
                return output.mid(at + prefix.size(), end - at - prefix.size());
            if (t.elapsed() > msecs || process.state() == QProcess::NotRunning)
                return QStringLiteral("(no answer from the scene driver)");
            process.waitForReadyRead(100);
        }
    }

    QString m_scenePipe;
};
