// sealersim: the simulated controller board and host computer of the sealer
// terminal, on two pseudo-terminals inside a sandbox root. See README.md.

#include "diagnostics.h"
#include "signalwatcher.h"
#include "simulator.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // The label preview draws text, which needs the GUI part of Qt; the
    // simulator never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sealersim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated controller board and host for the sealer terminal, in a sandbox root."));
    parser.addHelpOption();
    const QCommandLineOption rootOption(QStringLiteral("root"), QStringLiteral("Sandbox root folder."),
                                        QStringLiteral("ROOT"));
    const QCommandLineOption splitOption(QStringLiteral("split"),
                                         QStringLiteral("Write every reply in two pieces, 30 ms apart."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed for the split points (default 1)."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption printerOption(QStringLiteral("printer"),
                                           QStringLiteral("Start with the label printer on at LP1 to LP4."),
                                           QStringLiteral("LPn"));
    parser.addOptions({rootOption, splitOption, seedOption, printerOption});
    parser.process(app);

    if (!parser.isSet(rootOption) || parser.value(rootOption).isEmpty() || !parser.positionalArguments().isEmpty()) {
        complain(QStringLiteral("usage: sealersim --root ROOT [--split] [--seed N] [--printer LPn]"));
        return 2;
    }
    Simulator::Options options;
    options.root = parser.value(rootOption);
    options.printer = parser.value(printerOption);
    options.split = parser.isSet(splitOption);
    bool seedOk = false;
    options.seed = parser.value(seedOption).toUInt(&seedOk);
    if (!seedOk) {
        complain(QStringLiteral("--seed takes a whole number from 0 to 4294967295"));
        return 2;
    }

    // Nothing here writes to pipes or sockets whose reader may go away, but a
    // test harness that closes our standard output must not kill us.
    std::signal(SIGPIPE, SIG_IGN);

    SignalWatcher unixSignals;
    Simulator simulator;
    QObject::connect(&unixSignals, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);
    QObject::connect(&simulator, &Simulator::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    QString error;
    if (!simulator.start(options, &error)) {
        complain(error);
        return 1;
    }
    return app.exec();
}
