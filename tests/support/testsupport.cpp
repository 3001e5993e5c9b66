/*
 * Makes Qt warnings and critical messages fail the running test unless a registered pattern
 * expects them. The handler is chained in front of the previous one, and each match consumes its
 * pattern under a mutex, since messages can come from any thread. It also builds the device-like
 * sandbox folders and provides plain file helpers that read unreadable files as empty.
 */
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMutex>

namespace TestSupport {

namespace {
QtMessageHandler previousHandler = nullptr;
QMutex expectedMutex;
QList<QRegularExpression> expected;

void strictHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Passing the message on first keeps it in the usual test output even when it then fails the
    // test.
    if (previousHandler)
        previousHandler(type, context, message);
    // Debug, info and fatal messages are never checked.
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    {
        QMutexLocker lock(&expectedMutex);
        for (int i = 0; i < expected.size(); ++i) {
            // Each pattern lets exactly one warning through; two identical warnings need two
            // expectWarning() calls.
            if (expected.at(i).match(message).hasMatch()) {
                expected.removeAt(i);
                return;
            }
        }
    }
    const QByteArray text = "Unexpected Qt warning: " + message.toLocal8Bit();
    // The failure points at the warning's own source location when Qt knows it.
    QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.line);
}
} // namespace

void installStrictWarnings()
{
    previousHandler = qInstallMessageHandler(strictHandler);
}

void expectWarning(const QRegularExpression &pattern)
{
    QMutexLocker lock(&expectedMutex);
    expected << pattern;
}

Sandbox::Sandbox()
{
    const QStringList folders = {
        "/home/orvo/Network", "/data/media/usb0", "/data/media/usb1", "/data/media/usb2",
        "/data/media/usb3", "/dev/usb", "/tmp", "/boot", "/etc",
    };
    for (const QString &f : folders)
        QDir().mkpath(path(f));
}

void Sandbox::writeFile(const QString &absolute, const QByteArray &content) const
{
    QFile f(path(absolute));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QByteArray Sandbox::readFile(const QString &absolute) const
{
    return TestSupport::readFile(path(absolute));
}

void writeFile(const QString &fileName, const QByteArray &content)
{
    // Unlike Sandbox::writeFile, this creates the missing folders first.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile f(fileName);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

QByteArray readFile(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace TestSupport
