#include "app/terminal.h"

#include "app/startup.h"
#include "app/unixsignalquitter.h"
#include "app/backend.h"
#include "controller/controllerthread.h"
#include "hostlink/hostlinkthread.h"
#include "system/commandrunner.h"
#include "system/mylang.h"
#include "system/mytranslator.h"

#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>

#include <atomic>
#include <memory>

namespace Terminal {

int run(int &argc, char **argv, const Platform &platform)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const SystemPaths &paths = platform.paths();

    Startup::prepareSystem(platform);
    if (Startup::prepareEnvironment(paths))
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    Backend backend(platform);
    qDebug() << "Hier gehts noch";

    QGuiApplication app(argc, argv);
    MyLang::registerType();
    MyTranslator translator(&app);
    UnixSignalQuitter quitter;
    QObject::connect(&quitter, &UnixSignalQuitter::quitRequested, &app, &QCoreApplication::quit);

    // The host line's own thread; it opens its port only at the end of
    // start-up, on that thread.
    HostLinkThread hostLink(backend.rs232Handling);
    hostLink.start();

    // Stopped (with a time limit) before the objects the worker reports to
    // are destroyed.
    ControllerThread controller;
    controller.start(paths, &backend.serialHexHandling);

    Startup::startPollTimer(&backend.serialHexHandling);

    HostLinkThread::connect(backend.rs232Commands, backend.rs232Handling);
    const QString splash = Startup::splashCommand(paths);
    if (!splash.isEmpty())
        platform.commands().run(splash);
    Startup::removeObsoleteTraceFiles(platform);
    Startup::disableDisplay(platform);
    qDebug() << "Hier gehts noch";

    QQmlApplicationEngine engine;
    app.styleHints()->setMousePressAndHoldInterval(2000);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("mytrans"), &translator);
    context->setContextProperty(QStringLiteral("applicationPath"),
                                QStringLiteral("file://") + QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    backend.publish(context);
    // The scene shows a "SIMULATION" badge while the root is a sandbox.
    context->setContextProperty(QStringLiteral("sandboxMode"), paths.isSandbox());
    qDebug() << "hier gehts auch nocht";

    engine.load(Startup::sceneUrl(paths));
    if (engine.rootObjects().isEmpty()) {
        controller.stop();
        hostLink.stop();
        return -1;
    }
    qDebug() << "hier auch";
    QObject *window = engine.rootObjects().first();
    backend.connectScene(window);
    qDebug() << "Hier gehts noch";

    Startup::removeStickLeftovers(platform);
    Startup::disableScreenSaver(platform);
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));

    backend.restoreState();

    if (auto *quickWindow = qobject_cast<QQuickWindow *>(window)) {
        // frameSwapped may come from the render thread; log the first only.
        auto logged = std::make_shared<std::atomic_bool>(false);
        QObject::connect(quickWindow, &QQuickWindow::frameSwapped, quickWindow, [logged, sinceStart] {
            if (!logged->exchange(true))
                qDebug() << "First frame shown after ms: " << sinceStart.elapsed();
        });
    }

    hostLink.openSerial(paths.path(QStringLiteral("/dev/ttyAMA0")));

    const int exitCode = app.exec();
    // Stop the worker and the host line before the objects they report to
    // go away.
    controller.stop();
    hostLink.stop();
    return exitCode;
}

} // namespace Terminal
