#include "recordingcommandrunner.h"
#include "settings/saveloadhandling.h"
#include "system/atomicfile.h"
#include "system/commandrunner.h"
#include "system/platform.h"
#include "storeddocument.h"
#include "testsupport.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

// A power cut can come at any moment of a save. Every writer of the settings
// store is checked twice over: deterministically, by watching the folder
// while it writes (the file itself is never opened for writing, only a new
// one renamed over it), and by running a helper (this same program with
// "--save-loop") that calls every writer over and over and is killed with
// SIGKILL at random moments: every file left behind must be one complete
// version that its writer wrote, and the next start removes the temporary
// files such a kill leaves.

namespace {

constexpr int versionCount = 4;
constexpr int killCount = 250;

// Version v of a text: long, so that a write takes a while.
QString text(int v, int field)
{
    return QStringLiteral("version %1 field %2; ").arg(v).arg(field).repeated(40);
}
bool flag(int v, int field)
{
    return (v >> (field % 2)) & 1;
}

struct Writer {
    const char *name;
    const char *file; // absolute in the device's tree, or bare (working directory)
    std::function<void(SaveLoadHandling &, int)> write;
};

// Every operation of the store that writes a file, with the file it writes.
const QList<Writer> &writers()
{
    static const QList<Writer> all = {
        {"saveDeviceSettings", "DeviceSettings.xml",
         [](SaveLoadHandling &s, int v) {
             s.saveDeviceSettings(text(v, 0), text(v, 1), text(v, 2), text(v, 3), text(v, 4), text(v, 5),
                                  text(v, 6), text(v, 7), text(v, 8), flag(v, 0), flag(v, 1), flag(v, 2),
                                  flag(v, 3), flag(v, 4));
         }},
        {"saveServiceMenuSettings", "ServiceSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveServiceMenuSettings(text(v, 0), text(v, 1), v, text(v, 2)); }},
        {"saveDateformatToXML", "DateFormatSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveDateformatToXML(text(v, 0)); }},
        {"saveLastSettedTempToXML", "LastSettedTemperatures.xml",
         [](SaveLoadHandling &s, int v) { s.saveLastSettedTempToXML(100 + v); }},
        {"saveDocuvixSettings", "DocuvixSettings.xml",
         [](SaveLoadHandling &s, int v) {
             s.saveDocuvixSettings(flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1),
                                   flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1), flag(v, 0));
         }},
        {"saveMaintenanceSettings", "MaintenanceSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveMaintenanceSettings(2026 + v, 1 + v, 10 + v); }},
        {"saveSealCheckTestSettings", "SealCheckTestSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveSealCheckTestSettings(text(v, 0), v); }},
        {"savePeelTestSettings", "PeelTestSettings.xml",
         [](SaveLoadHandling &s, int v) { s.savePeelTestSettings(text(v, 0), v); }},
        {"saveInkTestSettings", "InkTestSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveInkTestSettings(text(v, 0), v); }},
        {"savePieceCounterReachedSettings", "PieceCounterReachedSettings.xml",
         [](SaveLoadHandling &s, int v) { s.savePieceCounterReachedSettings(flag(v, 0), v, flag(v, 1), flag(v, 0)); }},
        {"saveQV520CaliRangeValues", "QV520CaliRangeValues.xml",
         [](SaveLoadHandling &s, int v) { s.saveQV520CaliRangeValues(v, -v, 2 * v, 3 * v); }},
        {"saveServerState", "ServerSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveServerState(flag(v, 0), 5000 + v); }},
        {"saveMachineSettings", "MachineSettingsQV520.xml",
         [](SaveLoadHandling &s, int v) { s.saveMachineSettings(30 + v, flag(v, 0), 130 + v); }},
        {"saveNTPSettings", "NTPSettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveNTPSettings(text(v, 0), v, 16 + v, 32 + v); }},
        {"saveExternalPrinterSettings", "ExtPrinterSettings.xml",
         [](SaveLoadHandling &s, int v) {
             s.saveExternalPrinterSettings(v, v + 1, v + 2, v + 3, v + 4, flag(v, 0), text(v, 1), text(v, 2),
                                           text(v, 3), text(v, 4), text(v, 5), text(v, 6), text(v, 7));
         }},
        {"saveStandbySettings", "StandbySettings.xml",
         [](SaveLoadHandling &s, int v) { s.saveStandbySettings(flag(v, 0), 60000 * v); }},
        {"saveTCPStringSettings", "TCPStringSettings.xml",
         [](SaveLoadHandling &s, int v) {
             s.saveTCPStringSettings(flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1),
                                     flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1),
                                     flag(v, 0), flag(v, 1), flag(v, 0), flag(v, 1), flag(v, 0));
         }},
        {"saveActualCounters", "ActualCounters.xml",
         [](SaveLoadHandling &s, int v) { s.saveActualCounters(100000 + v, v); }},
        {"savePrinterExtActiveState", "/home/orvo/printerExtActive.txt",
         [](SaveLoadHandling &s, int) { s.savePrinterExtActiveState(true); }},
        {"saveVoiceActiveState", "/home/orvo/voiceIsActive.txt",
         [](SaveLoadHandling &s, int) { s.saveVoiceActiveState(true); }},
        {"saveVeryFirstTimeState", "/home/orvo/veryFirst.txt",
         [](SaveLoadHandling &s, int) { s.saveVeryFirstTimeState(true); }},
        {"saveExpiryDate", "/home/orvo/expiryDate.txt",
         [](SaveLoadHandling &s, int v) { s.saveExpiryDate(text(v, 0)); }},
        {"checkIfTempStateExists", "/tmp/machineStarted.txt",
         [](SaveLoadHandling &s, int) { s.checkIfTempStateExists(); }},
        {"saveTempState", "/tmp/machineStarted.txt",
         [](SaveLoadHandling &s, int v) {
             s.saveTempState(text(v, 0), text(v, 1), "True", "False", "True", "False", "True", "False");
         }},
    };
    return all;
}

QString fileIn(const QString &root, const Writer &w)
{
    const QString file = QString::fromLatin1(w.file);
    return file.startsWith('/') ? root + file : root + "/home/orvo/" + file;
}

// The file's content as far as it carries meaning: the order of the
// attributes of an XML element differs from run to run of the program, so a
// settings document is compared by what it holds; other files byte for byte.
QByteArray contentOf(const QString &fileName)
{
    QFile f(fileName);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!fileName.endsWith(".xml"))
        return bytes;
    const StoredDocument stored = StoredDocument::read(fileName);
    if (!stored.wellFormed)
        return "not well-formed: " + bytes;
    QByteArray canonical = stored.root.toUtf8();
    for (int i = 0; i < stored.elements.size(); ++i) {
        canonical += "\n" + stored.elements.at(i).toUtf8();
        const StoredDocument::Attributes &a = stored.attributes.at(i);
        for (auto it = a.constBegin(); it != a.constEnd(); ++it)
            canonical += " " + it.key().toUtf8() + "=" + it.value().toUtf8();
    }
    return canonical;
}

// Runs `body` with the working directory in the sandbox's service home and a
// store of that sandbox.
void withStore(const QString &root, const std::function<void(SaveLoadHandling &)> &body)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root + "/home/orvo");
    {
        RecordingCommandRunner runner;
        SaveLoadHandling store(Platform(SystemPaths(root), runner));
        body(store);
    }
    QDir::setCurrent(previous);
}

// The helper's commands do nothing: a flush process per save would leave
// the writes few and far between.
class IdleCommandRunner : public CommandRunner
{
public:
    int run(const QString &) override { return 0; }
    void start(QProcess &, const QString &) override {}
    bool waitForFinished(QProcess &, int) override { return true; }
};

[[noreturn]] void saveLoop(const QString &root)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    QDir::setCurrent(root + "/home/orvo");
    IdleCommandRunner runner;
    SaveLoadHandling store(Platform(SystemPaths(root), runner));
    store.checkIfTempStateExists();
    // One whole round first, so that every kill falls on files that exist.
    for (const Writer &w : writers())
        w.write(store, 0);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int v = 1;; v = (v + 1) % versionCount) {
        for (const Writer &w : writers())
            w.write(store, v);
    }
}

// Names of files in `folder` that were written in place (opened for writing,
// modified or closed after writing) while inotify watched it.
struct FolderWatch {
    explicit FolderWatch(const QString &folder)
    {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd, QFile::encodeName(folder).constData(),
                          IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWatch() { ::close(fd); }
    // Event names per kind: "written" for in-place writes, "renamed" for
    // files renamed or linked into place (a new file may be linked). A file
    // created and then written in place shows up in both.
    void collect(QSet<QString> *written, QSet<QString> *renamed)
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (char *p = buffer; p < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (e->mask & (IN_MOVED_TO | IN_CREATE))
                    renamed->insert(name);
                else
                    written->insert(name);
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    int fd = -1;
};

} // namespace

class TestSettingsPowerCut : public QObject
{
    Q_OBJECT
private slots:
    void everyWriterRenamesANewFileIntoPlace_data();
    void everyWriterRenamesANewFileIntoPlace();
    void everyKillLeavesWholeFilesAndTheNextStartTidiesUp();
    void leftoversAreRecognisedByTheirShape();
};

void TestSettingsPowerCut::everyWriterRenamesANewFileIntoPlace_data()
{
    // columns: the writer (index into the table of writers)
    QTest::addColumn<int>("writer");
    for (int i = 0; i < writers().size(); ++i)
        QTest::newRow(writers().at(i).name) << i;
}

void TestSettingsPowerCut::everyWriterRenamesANewFileIntoPlace()
{
    QFETCH(int, writer);
    const Writer &w = writers().at(writer);
    TestSupport::Sandbox box;
    const bool creates = QByteArray(w.name) == "checkIfTempStateExists"; // writes only a missing file
    withStore(box.root(), [&](SaveLoadHandling &store) {
        if (QByteArray(w.name) == "saveTempState")
            store.checkIfTempStateExists(); // it writes only once the file was checked
        if (!creates)
            w.write(store, 1); // the file exists before the write that is watched
        const QString fileName = fileIn(box.root(), w);
        QCOMPARE(QFile::exists(fileName), !creates);
        const QString name = QFileInfo(fileName).fileName();
        FolderWatch watch(QFileInfo(fileName).absolutePath());
        w.write(store, 2);
        QSet<QString> written, renamed;
        watch.collect(&written, &renamed);
        QVERIFY2(!written.contains(name), "the file was written in place");
        QVERIFY2(renamed.contains(name), "no new file was renamed into place");
    });
}

void TestSettingsPowerCut::everyKillLeavesWholeFilesAndTheNextStartTidiesUp()
{
    // What each writer leaves when it runs to its end, per version: the only
    // contents its file may ever have.
    // Writers that share a file share its allowed contents.
    QMap<QString, QSet<QByteArray>> allowed;
    for (const Writer &w : writers()) {
        QSet<QByteArray> &versions = allowed[QString::fromLatin1(w.file)];
        for (int v = 0; v < versionCount; ++v) {
            TestSupport::Sandbox reference;
            withStore(reference.root(), [&](SaveLoadHandling &store) {
                store.checkIfTempStateExists();
                versions << contentOf(fileIn(reference.root(), w)); // before: the restart state's first form
                w.write(store, v);
            });
            versions << contentOf(fileIn(reference.root(), w));
        }
    }

    TestSupport::Sandbox sandbox;
    int kills = 0;
    int badFiles = 0;
    QSet<QByteArray> contentsSeen;
    while (kills < killCount) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (env.contains("ASAN_OPTIONS")) // a killed helper has no leaks to report; it must be quick
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":fast_unwind_on_malloc=1:detect_leaks=0");
        helper.setProcessEnvironment(env);
        helper.start(QCoreApplication::applicationFilePath(), {"--save-loop", sandbox.root()});
        QVERIFY(helper.waitForReadyRead(10000));
        QThread::usleep(QRandomGenerator::global()->bounded(40000));
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        ++kills;
        for (int i = 0; i < writers().size(); ++i) {
            const QString fileName = fileIn(sandbox.root(), writers().at(i));
            if (!QFile::exists(fileName))
                continue; // not written yet
            const QByteArray content = contentOf(fileName);
            if (!allowed.value(QString::fromLatin1(writers().at(i).file)).contains(content)) {
                ++badFiles;
                qWarning("%s left a torn file", writers().at(i).name);
            }
            contentsSeen << content;
        }
    }
    auto entries = [&] {
        return QDir(sandbox.path("/home/orvo")).entryList(QDir::Files) + QDir(sandbox.path("/tmp")).entryList(QDir::Files);
    };
    QSet<QString> targets;
    for (const Writer &w : writers())
        targets << QFileInfo(fileIn(sandbox.root(), w)).fileName();
    int strays = 0;
    for (const QString &name : entries())
        strays += targets.contains(name) ? 0 : 1;
    qInfo("Power cut: %d kills, %d torn files, %d different contents, %d stray temporary files", kills, badFiles,
          int(contentsSeen.size()), strays);
    QCOMPARE(badFiles, 0);
    // Proof that the helper was writing between the kills, not idle: files
    // were found in more than one version.
    QVERIFY2(contentsSeen.size() > writers().size(), qPrintable(QString::number(contentsSeen.size())));

    // The next start removes what the kills left beside the files, and
    // nothing else.
    withStore(sandbox.root(), [](SaveLoadHandling &store) { store.removeLeftoverTemporaries(); });
    for (const QString &name : entries())
        QVERIFY2(targets.contains(name), qPrintable(name + " left behind"));
}

void TestSettingsPowerCut::leftoversAreRecognisedByTheirShape()
{
    TestSupport::Sandbox box;
    const QStringList leftovers = {
        "/home/orvo/DeviceSettings.xml.Ab12Cd", "/home/orvo/ActualCounters.xml.zzzzzz",
        "/home/orvo/expiryDate.txt.A1b2C3", "/home/orvo/voiceIsActive.txt.000000",
        "/tmp/machineStarted.txt.qWeRtY",
    };
    const QStringList kept = {
        "/home/orvo/DeviceSettings.xml", "/home/orvo/DeviceSettings.xml.Ab12C", "/home/orvo/DeviceSettings.xml.Ab12Cde",
        "/home/orvo/DeviceSettings.xml.Ab-2Cd", "/home/orvo/DeviceSettings.xml.bak", "/home/orvo/Other.xml.Ab12Cd",
        "/home/orvo/UserXML.xml.Ab12Cd", "/tmp/other.txt.Ab12Cd", "/home/orvo/Network/DeviceSettings.xml.Ab12Cd",
    };
    for (const QString &f : leftovers + kept)
        box.writeFile(f, "x");
    withStore(box.root(), [](SaveLoadHandling &store) { store.removeLeftoverTemporaries(); });
    for (const QString &f : leftovers)
        QVERIFY2(!QFile::exists(box.path(f)), qPrintable(f));
    for (const QString &f : kept)
        QVERIFY2(QFile::exists(box.path(f)), qPrintable(f));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0)
        saveLoop(QString::fromLocal8Bit(argv[2]));
    TestSupport::installStrictWarnings();
    TestSettingsPowerCut tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingspowercut.moc"
