#include "devicefixture.h"
#include "signalorderrecorder.h"
#include "system/updatehandling.h"

#include <QSignalSpy>

class TestUpdateHandling : public QObject
{
    Q_OBJECT
private slots:
    void commandLines();
    void comparison_data();
    void comparison();
    void updateReplacesTheProgram();
    void failingCopyIsRepeatedBoundedAndReported();
    void copyCutShortLeavesTheProgramWhole();
};

void TestUpdateHandling::commandLines()
{
    RecordedDevice d;
    d.box.writeFile("/home/orvo/QV520", "old");
    QDir().mkpath(d.box.path("/data/media/usb0/Upgrade"));
    QDir().mkpath(d.box.path("/data/media/usb2/Upgrade"));
    d.box.writeFile("/data/media/usb0/Upgrade/QV520", "new");
    d.box.writeFile("/data/media/usb2/Upgrade/QV520", "newer");
    d.sh.script("diff ", {1, {}, false});
    UpdateHandling update(d.platform);
    SignalOrderRecorder signalsSeen(&update);
    update.startSearchForSoftware();
    d.box.writeFile("/home/orvo/QV520.new", "new"); // what the copy leaves (the double copies nothing)
    update.startUpdateSoftware();
    // The first stick with an update is used. It is copied beside the
    // program, made executable, flushed, and only then renamed over it.
    const QString r = d.r;
    QCOMPARE(d.sh.commands(), (QStringList{
        "diff " + r + "/home/orvo/QV520 " + r + "/data/media/usb0/Upgrade/QV520",
        "cp -f " + r + "/data/media/usb0/Upgrade/QV520 " + r + "/home/orvo/QV520.new",
        "chmod +x " + r + "/home/orvo/QV520.new",
        "sudo sync",
        "sudo sync",
    }));
    QCOMPARE(d.box.readFile("/home/orvo/QV520"), QByteArray("new"));
    QVERIFY(!QFileInfo::exists(d.box.path("/home/orvo/QV520.new")));
    // Each call waits for its process: up to 5000 ms for the end.
    QCOMPARE(d.sh.waits(), (QList<int>{5000, 5000}));
    QCOMPARE(signalsSeen.names, (QStringList{"newSoftwareAvaible", "updateFinishedSignal"}));
    QCOMPARE(signalsSeen.arguments.first(), QVariantList{true});
}

void TestUpdateHandling::comparison_data()
{
    // columns: installed program (null: none), update on the stick (null:
    // no update file), what the search reports
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("onStick");
    QTest::addColumn<bool>("available");
    const QByteArray program(4096, 'p');
    QByteArray oneByteOff = program;
    oneByteOff[2000] = 'q';
    QTest::newRow("equal") << program << program << false;
    QTest::newRow("one byte differs") << program << oneByteOff << true;
    QTest::newRow("nothing installed") << QByteArray() << program << true; // the comparison fails
    QTest::newRow("no update file") << program << QByteArray() << false;
}

void TestUpdateHandling::comparison()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, onStick);
    QFETCH(bool, available);
    SimulatedDevice d;
    QVERIFY(d.isReady());
    if (!installed.isNull())
        writeTree(d.path("/home/orvo"), {{"QV520", installed}});
    QVERIFY(d.stickIn(onStick.isNull() ? QMap<QString, QByteArray>{{"QV520", "not in Upgrade"}}
                                       : QMap<QString, QByteArray>{{"Upgrade/QV520", onStick}}));
    UpdateHandling update(d.platform);
    QSignalSpy reported(&update, &UpdateHandling::newSoftwareAvaible);
    update.startSearchForSoftware();
    // The search answers before it returns.
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first().first().toBool(), available);
    QCOMPARE(update.updatePath(), onStick.isNull() ? QString() : d.path("/data/media/usb0/Upgrade/QV520"));
    QCOMPARE(d.commandLog().size(), onStick.isNull() ? 0 : 1);
}

void TestUpdateHandling::updateReplacesTheProgram()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    writeTree(d.path("/home/orvo"), {{"QV520", "old program"}});
    QVERIFY(d.stickIn({{"Upgrade/QV520", "new program"}}));
    UpdateHandling update(d.platform);
    QSignalSpy finished(&update, &UpdateHandling::updateFinishedSignal);
    QSignalSpy failed(&update, &UpdateHandling::updateFailedSignal);
    update.startSearchForSoftware();
    // Two attempts fail, the third copies.
    d.answer("cp", 1);
    d.answer("cp", 1);
    update.startUpdateSoftware();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(readFile(d.path("/home/orvo/QV520")), QByteArray("new program"));
    QVERIFY(QFileInfo(d.path("/home/orvo/QV520")).isExecutable());
    QVERIFY(!QFileInfo::exists(d.path("/home/orvo/QV520.new")));
    const QString r = d.root();
    const QString copy = "cp -f " + r + "/data/media/usb0/Upgrade/QV520 " + r + "/home/orvo/QV520.new";
    QCOMPARE(d.commandLog(), (QStringList{
        "diff " + r + "/home/orvo/QV520 " + r + "/data/media/usb0/Upgrade/QV520",
        copy, copy, copy,
        "chmod +x " + r + "/home/orvo/QV520.new",
        "sudo sync",
        "sudo sync",
    }));
}

void TestUpdateHandling::failingCopyIsRepeatedBoundedAndReported()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    writeTree(d.path("/home/orvo"), {{"QV520", "old program"}});
    QVERIFY(d.stickIn({{"Upgrade/QV520", "new program"}}));
    UpdateHandling update(d.platform);
    SignalOrderRecorder signalsSeen(&update);
    update.startSearchForSoftware();
    // The stick is pulled after the search: every copy fails for real.
    QVERIFY(d.stickOut());
    update.startUpdateSoftware();
    // The repetitions start from the event loop, not inside this call.
    QCOMPARE(d.commandLog().size(), 2);
    update.startUpdateSoftware(); // already running: not a second chain
    QTRY_COMPARE_WITH_TIMEOUT(signalsSeen.names.size(), 2, 10000);
    QTest::qWait(2 * UpdateHandling::retryDelayMsecs);
    QCOMPARE(signalsSeen.names, (QStringList{"newSoftwareAvaible", "updateFailedSignal"}));
    const QString r = d.root();
    const QString copy = "cp -f " + r + "/data/media/usb0/Upgrade/QV520 " + r + "/home/orvo/QV520.new";
    QCOMPARE(d.commandLog().mid(1), (QStringList{copy, copy, copy}));
    QCOMPARE(readFile(d.path("/home/orvo/QV520")), QByteArray("old program"));

    // A new update starts its attempts afresh.
    QVERIFY(d.stickIn({{"Upgrade/QV520", "new program"}}));
    update.startUpdateSoftware();
    QTRY_COMPARE_WITH_TIMEOUT(signalsSeen.names.size(), 3, 10000);
    QCOMPARE(signalsSeen.names.last(), QString("updateFinishedSignal"));
    QCOMPARE(readFile(d.path("/home/orvo/QV520")), QByteArray("new program"));
}

void TestUpdateHandling::copyCutShortLeavesTheProgramWhole()
{
    // The stick is pulled (or the disk fills up) halfway through every copy:
    // the copy leaves half the new program where it wrote and fails.
    SimulatedDevice d;
    QVERIFY(d.isReady());
    const QByteArray oldProgram(64 * 1024, 'o');
    writeTree(d.path("/home/orvo"), {{"QV520", oldProgram}});
    QVERIFY(d.stickIn({{"Upgrade/QV520", QByteArray(64 * 1024, 'n')}}));
    writeTree(d.path("/usr/bin"), {{"cp", "#!/bin/sh\n"
                                          "printf 'cp %s\\n' \"$*\" >>\"$SEALER_ROOT/sim/commands.log\"\n"
                                          "for last; do :; done\n"
                                          "head -c 1000 \"$2\" >\"$last\"\n"
                                          "exit 1\n"}});
    QVERIFY(QFile::setPermissions(d.path("/usr/bin/cp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    UpdateHandling update(d.platform);
    SignalOrderRecorder signalsSeen(&update);
    update.startSearchForSoftware();
    update.startUpdateSoftware();
    QTRY_COMPARE_WITH_TIMEOUT(signalsSeen.names, (QStringList{"newSoftwareAvaible", "updateFailedSignal"}), 10000);
    QCOMPARE(d.commandLog().filter("cp -f").size(), UpdateHandling::maxUpdateAttempts);
    // The next boot finds the old program, whole and executable as before.
    QCOMPARE(readFile(d.path("/home/orvo/QV520")), oldProgram);
    QVERIFY(!QFileInfo::exists(d.path("/home/orvo/QV520.new")));
}

SEALER_TEST_MAIN(TestUpdateHandling)
#include "tst_updatehandling.moc"
