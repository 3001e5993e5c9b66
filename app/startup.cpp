/*
 * Holds the separate steps of start-up, which Terminal::run calls in order. System commands go
 * through the Platform's CommandRunner, and every file or device path passes through path(), so in
 * a sandbox they land under its root. The two connect helpers build Qt's string-based SIGNAL and
 * SLOT signatures and count the connections that succeed, so one missing window signal does not
 * stop the rest of a table from being connected.
 */
#include "app/startup.h"

#include "controller/serialhexhandling.h"
#include "system/commandrunner.h"
#include "system/shellquote.h"

#include <QDebug>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

namespace Startup {

void prepareSystem(const Platform &platform)
{
    CommandRunner &sh = platform.commands();
    sh.run(QStringLiteral("sudo hwclock -s"));
    // Each serial device node is made readable and writable for all users, whether or not it
    // exists on this board.
    for (const char *device : {"/dev/ttyAMA0", "/dev/ttyS0", "/dev/serial0", "/dev/serial1"})
        sh.run(QStringLiteral("sudo chmod 666 ") + platform.path(QLatin1String(device)));
}

bool prepareEnvironment(const SystemPaths &paths)
{
    qputenv("QT_XKB_CONFIG_ROOT", "/usr/share/X11/xkb");
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    // Without the marker only the terminal's own keyboard layouts are offered.
    if (!paths.exists(QStringLiteral("/home/orvo/allLanguagesActive.txt")))
        qputenv("QT_VIRTUALKEYBOARD_LAYOUT_PATH", ":/layouts");
    // The physical size, in millimetres, lets Qt derive the display's DPI. It is set, and scaling
    // is requested, only when the display is not streamed.
    if (qEnvironmentVariableIsEmpty("QTGLESSTREAM_DISPLAY")) {
        qputenv("QT_QPA_EGLFS_PHYSICAL_WIDTH", "213");
        qputenv("QT_QPA_EGLFS_PHYSICAL_HEIGHT", "120");
        return true;
    }
    return false;
}

QString splashCommand(const SystemPaths &paths)
{
    // Only a restart of the program (not a fresh boot) shows the splash.
    if (!paths.exists(QStringLiteral("/tmp/machineStarted.txt"))
        || !paths.exists(QStringLiteral("/home/orvo/optimizing.raw")))
        return QString();
    const QString image = paths.exists(QStringLiteral("/home/orvo/externMonitorActive.txt"))
        ? QStringLiteral("/home/orvo/asplashimage.raw")
        : QStringLiteral("/home/orvo/optimizing.raw");
    // The copy is a script for bash inside the outer shell's single quotes.
    const QString script = QStringLiteral("cat ") + ShellQuote::word(paths.path(image)) + QStringLiteral(" > ")
        + ShellQuote::word(paths.path(QStringLiteral("/dev/fb1")));
    // The paths are quoted twice: each one as a bash word inside the script, and then the whole
    // script is escaped for the outer single quotes. This way a path with spaces or quotes
    // survives both shells.
    return paths.path(QStringLiteral("/usr/bin/sudo")) + QStringLiteral(" /bin/bash -c '")
        + ShellQuote::insideSingleQuotes(script) + QLatin1Char('\'');
}

void removeObsoleteTraceFiles(const Platform &platform)
{
    for (const char *file : {"/home/orvo/Network/Tracelog.csv", "/home/orvo/TraceLogXML.xml"}) {
        if (platform.paths().exists(QLatin1String(file)))
            platform.commands().run(QStringLiteral("sudo rm ") + platform.path(QLatin1String(file)));
    }
}

void disableDisplay(const Platform &platform)
{
    platform.commands().run(QStringLiteral("sudo echo disable > ") + platform.path(QStringLiteral("/dev/ft801")));
}

QTimer *startPollTimer(SerialHexHandling *facade)
{
    // The timer is parented to the facade, so it is deleted with it; nothing else needs to stop
    // it.
    auto *timer = new QTimer(facade);
    QObject::connect(timer, &QTimer::timeout, facade, &SerialHexHandling::serialUpdate);
    timer->start(750);
    return timer;
}

QUrl sceneUrl(const SystemPaths &paths)
{
    return paths.exists(QStringLiteral("/home/orvo/externMonitorActive.txt")) ? QUrl(QStringLiteral("qrc:/main"))
                                                                             : QUrl(QStringLiteral("qrc:/main2"));
}

void removeStickLeftovers(const Platform &platform)
{
    // A single named export file decides whether the step runs, but then every .csv file in that
    // directory is removed.
    if (platform.paths().exists(QStringLiteral("/data/media/usb0hv 321 K-V.csv")))
        platform.commands().run(QStringLiteral("sudo rm ") + platform.path(QStringLiteral("/data/media/")) + QStringLiteral("*.csv"));
}

void disableScreenSaver(const Platform &platform)
{
    CommandRunner &sh = platform.commands();
    sh.run(QStringLiteral("sudo xset s off"));
    sh.run(QStringLiteral("sudo xset -dpms"));
    sh.run(QStringLiteral("sudo xset s noblank"));
}

int connectWindowSignals(QObject *window, QObject *receiver, const QStringList &slotSignatures)
{
    int made = 0;
    for (const QString &slot : slotSignatures) {
        // For example, "writeNormalTemp(int)" becomes the signal "2writeNormalTempSignal(int)" and
        // the slot "1writeNormalTemp(int)". The leading digit is the code that Qt's SIGNAL and
        // SLOT macros put before the signature.
        const int paren = slot.indexOf(QLatin1Char('('));
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE)
            + (slot.left(paren) + QStringLiteral("Signal") + slot.mid(paren)).toLatin1();
        const QByteArray method = QByteArray::number(QSLOT_CODE) + slot.toLatin1();
        // A signal the scene does not declare is reported by Qt and stays
        // without effect; the rest of the table is still connected.
        if (QObject::connect(window, signal.constData(), receiver, method.constData()))
            ++made;
    }
    return made;
}

int connectRenamedWindowSignals(QObject *window, QObject *receiver, const QList<QPair<QString, QString>> &signalToSlot)
{
    int made = 0;
    for (const auto &pair : signalToSlot) {
        const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + pair.first.toLatin1();
        const QByteArray method = QByteArray::number(QSLOT_CODE) + pair.second.toLatin1();
        if (QObject::connect(window, signal.constData(), receiver, method.constData()))
            ++made;
    }
    return made;
}

} // namespace Startup
