#include "standins.h"

#include "controller/serialhexhandling.h"
#include "recordingcommandrunner.h"
#include "settings/saveloadhandling.h"
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "system/timehandling.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>
#include <memory>

namespace {

// Every warning of a run is an error: a broken binding, an unknown signal
// name or a missing context property must not pass quietly.
int unexpectedWarnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Anything at warning level is a fault of the scene (or a failed
    // check), except the note on a missing runtime folder when run by hand.
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        && !message.startsWith(QLatin1String("QStandardPaths:")))
        ++unexpectedWarnings;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Publishes the real translator, the real controller facade, settings store
// and clock service (their signals are emitted from the tests, and the clock
// service answers the date checks itself; its commands are only recorded),
// and stand-ins for the other objects.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        MyLang::registerType();
        translator = std::make_unique<MyTranslator>(QCoreApplication::instance());
        platform = std::make_unique<Platform>(box.paths(), commands);
        saveLoad = std::make_unique<SaveLoadHandling>(*platform);
        time = std::make_unique<TimeHandling>(*platform);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty("mytrans", translator.get());
        context->setContextProperty("mySerialHexHandling", &serialHex);
        context->setContextProperty("mySaveLoadHandling", saveLoad.get());
        context->setContextProperty("myExternalPrinterHandling", &printer);
        context->setContextProperty("myUsbHandling", &usb);
        context->setContextProperty("myRS232Commands", &rs232);
        context->setContextProperty("myTimeHandling", time.get());
        context->setContextProperty("myUserModel", &users);
        context->setContextProperty("myDocuviaHandling", &docuvia);
    }

private:
    TestSupport::Sandbox box;
    RecordingCommandRunner commands;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<MyTranslator> translator;
    std::unique_ptr<SaveLoadHandling> saveLoad;
    std::unique_ptr<TimeHandling> time;
    SerialHexHandling serialHex;
    ExternalPrinterStandIn printer;
    UsbStandIn usb;
    RS232CommandsStandIn rs232;
    UserModelStandIn users;
    DocuviaStandIn docuvia;
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    previousHandler = qInstallMessageHandler(countWarnings);
    int result;
    {
        Setup setup;
        result = quick_test_main_with_setup(argc, argv, "scene_logic", QUICK_TEST_SOURCE_DIR, &setup);
    }
    if (unexpectedWarnings > 0) {
        std::fprintf(stderr, "FAIL: %d unexpected Qt warnings (see above)\n", unexpectedWarnings);
        return result ? result : 1;
    }
    return result;
}

#include "tst_scene_logic.moc"
