#include "app/backend.h"
#include "recordingcommandrunner.h"
#include "signalorderrecorder.h"
#include "testsupport.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>

using TestSupport::Sandbox;

class TestScene : public QObject
{
    Q_OBJECT
private slots:
    void bothRootsConnectEveryWindowSignal_data();
    void bothRootsConnectEveryWindowSignal();
    void restoreStateReportsInStartupOrder();
    void brandingIsRestoredAfterTheTimeServiceSettings();
};

void TestScene::bothRootsConnectEveryWindowSignal_data()
{
    // columns: scene file
    QTest::addColumn<QString>("url");
    QTest::newRow("external monitor") << "qrc:/main";
    QTest::newRow("built-in display") << "qrc:/main2";
}

void TestScene::bothRootsConnectEveryWindowSignal()
{
    QFETCH(QString, url);
    Sandbox box;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    RecordingCommandRunner sh;
    Worker worker{box.paths()}; // never started: requests only queue up
    {
        Backend backend(Platform(box.paths(), sh));
        backend.serialHexHandling.workerSerial = &worker;
        QQmlApplicationEngine engine;
        backend.publish(engine.rootContext());
        engine.load(QUrl(url));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject *window = engine.rootObjects().first();

        // The three window signals the scene does not declare are reported
        // and stay without effect; every other one resolves.
        TestSupport::expectWarning(QRegularExpression("No such signal .*saveMaintenanceSettingsSignal"));
        TestSupport::expectWarning(QRegularExpression("No such signal .*readHwClockSignal"));
        TestSupport::expectWarning(QRegularExpression("No such signal .*checkForMaintenanceSignal"));
        // 130 connections, of which those three find no signal.
        QCOMPARE(backend.connectScene(window), 127);

        // A window signal reaches its slot.
        QVERIFY(QMetaObject::invokeMethod(window, "writeNormalTempSignal", Q_ARG(int, 130)));
        QCOMPARE(worker.pendingRequests(Worker::Medium), 1);
        QVERIFY(QMetaObject::invokeMethod(window, "saveMachineSettingsSignal", Q_ARG(int, 40), Q_ARG(bool, true),
                                          Q_ARG(int, 150)));
        QVERIFY(QFile::exists(box.path("/home/orvo/MachineSettingsQV520.xml")));

        // The scene follows the controller's process data.
        QObject *state = window->findChild<QObject *>("processState");
        QVERIFY(state);
        emit backend.serialHexHandling.sendProcessData({false, true, false}, {128.5, 420.0});
        QCOMPARE(state->property("leverClosed").toBool(), true);
        QCOMPARE(state->property("contactForce").toReal(), 420.0);
        QCOMPARE(state->property("temperature").toReal(), 128.5);
        sh.release();
    }
    QDir::setCurrent(previous);
}

void TestScene::restoreStateReportsInStartupOrder()
{
    Sandbox box;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    RecordingCommandRunner sh;
    {
        Backend backend(Platform(box.paths(), sh));
        SignalOrderRecorder recorder(&backend.saveLoadHandling);
        backend.restoreState();
        // A fresh device: only the groups with defaults and the markers speak.
        QCOMPARE(recorder.names, (QStringList{
            "sendQV520CaliRangeValues", "sendVoiceActiveState", "sendLoadedMachineSettings", "sendNTPSettings",
            "sendPrinterExtIsActive", "sendLoadedExpiryDate", "sendLoadedStandbySettings",
            "sendVeryFirstTimeActiveState",
        }));
        QCOMPARE(recorder.arguments.at(2), (QVariantList{30, false, 130}));
        QCOMPARE(recorder.arguments.at(5), (QVariantList{QString("6 Monate")}));
        QCOMPARE(recorder.arguments.last(), (QVariantList{false}));
    }
    QDir::setCurrent(previous);
}

void TestScene::brandingIsRestoredAfterTheTimeServiceSettings()
{
    Sandbox box;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(box.path("/home/orvo"));
    box.writeFile("/home/orvo/OEMSettings.xml",
                  "<OEMSettings>\n <OEMSetting oemActive=\"1\" logoPath=\"/home/orvo/OEMData/OEMLogo.png\" "
                  "screenSaverPath=\"/home/orvo/OEMData/OEMScreenSaver.png\"/>\n</OEMSettings>\n");
    RecordingCommandRunner sh;
    {
        Backend backend(Platform(box.paths(), sh));
        QStringList order;
        QObject::connect(&backend.saveLoadHandling, &SaveLoadHandling::sendNTPSettings, [&] { order << "ntp"; });
        QObject::connect(&backend.oemHandling, &OemHandling::loadOEMData, [&](bool active) {
            order << (active ? "oem on" : "oem off");
        });
        QObject::connect(&backend.saveLoadHandling, &SaveLoadHandling::sendPrinterExtIsActive,
                         [&] { order << "printer"; });
        backend.restoreState();
        QCOMPARE(order, (QStringList{"ntp", "oem on", "printer"}));
    }
    QDir::setCurrent(previous);
}

SEALER_GUI_TEST_MAIN(TestScene)
#include "tst_scene.moc"
