#include "recordingcommandrunner.h"
#include "settings/saveloadhandling.h"
#include "storeddocument.h"
#include "system/platform.h"
#include "testsupport.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <csignal>
#include <cstdio>

// A power cut can come at any moment of a save. This test runs a helper (this
// same program with "--save-loop") that saves one settings group over and over,
// kills it with SIGKILL at random moments, and checks that the file left
// behind is always one complete saved version, never an empty or torn one.

namespace {

constexpr int versionCount = 16;
constexpr int killCount = 250;

const QStringList textNames = {"dateFormat", "firstLanguage", "secondLanguage", "thirdLanguage", "measurment",
                               "voiceValue", "standByValue", "userStandByValue", "testIntervalValue"};
const QStringList flagNames = {"time12hIsActive", "inputLockIsActive", "printerIntIsActive", "printerExtIsActive",
                               "packingZuOrdnungIsActive"};

// Version v of the device settings: long texts, so that a write takes a
// while, and flags from the bits of v.
QString text(int v, int field)
{
    return QStringLiteral("version %1 field %2; ").arg(v).arg(field).repeated(50);
}
bool flag(int v, int field)
{
    return (v >> field) & 1;
}

void saveVersion(SaveLoadHandling &store, int v)
{
    store.saveDeviceSettings(text(v, 0), text(v, 1), text(v, 2), text(v, 3), text(v, 4), text(v, 5), text(v, 6),
                             text(v, 7), text(v, 8), flag(v, 0), flag(v, 1), flag(v, 2), flag(v, 3), flag(v, 4));
}

StoredDocument::Attributes attributesOf(int v)
{
    StoredDocument::Attributes a;
    for (int i = 0; i < textNames.size(); ++i)
        a.insert(textNames.at(i), text(v, i));
    for (int i = 0; i < flagNames.size(); ++i)
        a.insert(flagNames.at(i), flag(v, i) ? "1" : "0");
    return a;
}

// The version the file holds, or -1 when it is not one whole saved version.
int versionIn(const QString &fileName)
{
    const StoredDocument stored = StoredDocument::read(fileName);
    if (!stored.wellFormed || stored.root != QLatin1String("DeviceSettings")
        || stored.elements != QStringList{"DeviceSetting"})
        return -1;
    for (int v = 0; v < versionCount; ++v) {
        if (stored.attributes.first() == attributesOf(v))
            return v;
    }
    return -1;
}

int saveLoop(const QString &root)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QDir::setCurrent(root + "/home/orvo");
    RecordingCommandRunner runner; // these saves start no command
    SaveLoadHandling store(Platform(SystemPaths(root), runner));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int v = 1;; v = (v + 1) % versionCount)
        saveVersion(store, v);
}

} // namespace

class TestSettingsPowerCut : public QObject
{
    Q_OBJECT
private slots:
    void everyKillLeavesOneWholeVersion();
};

void TestSettingsPowerCut::everyKillLeavesOneWholeVersion()
{
    TestSupport::Sandbox sandbox;
    const QString home = sandbox.path("/home/orvo");
    const QString fileName = home + "/DeviceSettings.xml";
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(home);
        RecordingCommandRunner runner;
        SaveLoadHandling store(Platform(sandbox.paths(), runner));
        saveVersion(store, 0);
        QDir::setCurrent(previous);
    }
    QCOMPARE(versionIn(fileName), 0);

    int kills = 0;
    int badFiles = 0;
    QSet<int> versionsSeen;
    while (kills < killCount) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QCoreApplication::applicationFilePath(), {"--save-loop", sandbox.root()});
        QVERIFY(helper.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        ++kills;
        const int v = versionIn(fileName);
        if (v < 0)
            ++badFiles;
        else
            versionsSeen << v;
    }
    // A kill between creating and renaming the temporary file leaves the
    // temporary behind; it never replaces the settings.
    const int strayFiles = QDir(home).entryList(QDir::Files).size() - 1;
    qInfo("Power cut: %d kills, %d bad files, %d different versions found, %d stray temporary files", kills,
          badFiles, int(versionsSeen.size()), strayFiles);
    QCOMPARE(badFiles, 0);
    // Proof that the helper was saving between the kills, not idle.
    QVERIFY(versionsSeen.size() > 1);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    TestSupport::installStrictWarnings();
    TestSettingsPowerCut tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingspowercut.moc"
