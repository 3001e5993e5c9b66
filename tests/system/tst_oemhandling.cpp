/*
 * Checks OemHandling in four areas. It covers the sudo command lines built for branding pictures
 * and splash images, with each path passed to the shell as one word. It covers the OEMSettings.xml
 * that is written and loaded, and the searches of the USB stick folders with the signals they
 * emit. It ends with a full run on a simulated device. attributesSorted lets the XML be compared
 * whatever the attribute order, and WorkingDirectory sets the current directory for one test's
 * scope.
 */
#include "devicefixture.h"
#include "signalorderrecorder.h"
#include "system/oemhandling.h"

#include <functional>

using OemCall = std::function<void(OemHandling &)>;
Q_DECLARE_METATYPE(OemCall)
using Layout = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Layout)

namespace {
// The settings file as stored: no declaration, one space of indent, one
// element. Attributes may come in any order; each is compared as written.
QByteArray settingsFile(const char *active)
{
    // Attributes are written already in sorted order (logoPath, oemActive, screenSaverPath), so
    // the result compares directly with attributesSorted output.
    return QByteArray("<OEMSettings>\n <OEMSetting logoPath=\"/home/orvo/OEMData/OEMLogo.png\" oemActive=\"")
        + active + "\" screenSaverPath=\"/home/orvo/OEMData/OEMScreenSaver.png\"/>\n</OEMSettings>\n";
}

// `bytes` with the attributes of each element put in order of their text.
QByteArray attributesSorted(const QByteArray &bytes)
{
    // Captures the element name, its attribute text and an optional "/"; an element with no
    // attributes, such as <OEMSettings>, has no space after its name, does not match and is copied
    // unchanged.
    static const QRegularExpression element(QStringLiteral("<(\\w+) ([^>]*?)(/?)>"));
    // Matches one name="value" pair; a value may hold any character but a double quote.
    static const QRegularExpression attribute(QStringLiteral("\\w+=\"[^\"]*\""));
    QString text = QString::fromUtf8(bytes);
    QString out;
    // at is where the text not yet copied begins, so the text between matched elements is kept.
    int at = 0;
    for (auto m = element.globalMatch(text); m.hasNext();) {
        const auto e = m.next();
        QStringList attributes;
        for (auto a = attribute.globalMatch(e.captured(2)); a.hasNext();)
            attributes << a.next().captured(0);
        attributes.sort();
        // For example <OEMSetting screenSaverPath="b" logoPath="a" /> becomes <OEMSetting
        // logoPath="a" screenSaverPath="b"/>: attributes are joined with one space and the space
        // before "/" is dropped.
        out += text.mid(at, e.capturedStart() - at) + "<" + e.captured(1) + " " + attributes.join(' ') + e.captured(3) + ">";
        at = e.capturedEnd();
    }
    // Appends whatever follows the last matched element.
    return (out + text.mid(at)).toUtf8();
}
const QByteArray activeSettings = settingsFile("1");
const QByteArray inactiveSettings = settingsFile("0");

// The service home as the working directory, as on the device.
struct WorkingDirectory {
    // The previous directory is saved before switching so the destructor can restore it for later
    // tests.
    explicit WorkingDirectory(const QString &folder) : previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingDirectory() { QDir::setCurrent(previous); }
    QString previous;
};
} // namespace

class TestOemHandling : public QObject
{
    Q_OBJECT
private slots:
    void commandLines_data();
    void commandLines();
    void settingsFileAndLoad();
    void searches_data();
    void searches();
    void brandingFromTheSimulatedStick();
};

void TestOemHandling::commandLines_data()
{
    // columns: the call, the command lines (ROOT = the sandbox root)
    QTest::addColumn<OemCall>("call");
    QTest::addColumn<QStringList>("expected");
    // The screen saver is copied to OEMScreenSaver.png with a capital S, though the stick's file
    // is spelt OEMScreensaver.png.
    QTest::newRow("install branding")
        << OemCall([](OemHandling &o) { o.saveNewOEMData(true, "/data/media/usb0/OEM/Logo/OEMLogo.png",
                                                         "/data/media/usb0/OEM/Screensaver/OEMScreensaver.png"); })
        << QStringList{"sudo cp /data/media/usb0/OEM/Logo/OEMLogo.png ROOT/home/orvo/OEMData/OEMLogo.png",
                       "sudo cp /data/media/usb0/OEM/Screensaver/OEMScreensaver.png "
                       "ROOT/home/orvo/OEMData/OEMScreenSaver.png",
                       "sudo sync"};
    // Nothing to copy from an empty path; the settings are still saved.
    QTest::newRow("install without screen saver")
        << OemCall([](OemHandling &o) { o.saveNewOEMData(true, "/data/media/usb1/OEM/Logo/OEMLogo.png", ""); })
        << QStringList{"sudo cp /data/media/usb1/OEM/Logo/OEMLogo.png ROOT/home/orvo/OEMData/OEMLogo.png",
                       "sudo sync"};
    // With branding off, no picture is copied, yet the sync still runs.
    QTest::newRow("branding off")
        << OemCall([](OemHandling &o) { o.saveNewOEMData(false, "/x/OEMLogo.png", "/x/s.png"); })
        << QStringList{"sudo sync"};
    QTest::newRow("splash") << OemCall([](OemHandling &o) { o.copyNewOEMSplash("/data/media/usb0/OEM/Splash/OEMSplash.raw"); })
                            << QStringList{"sudo cp /data/media/usb0/OEM/Splash/OEMSplash.raw ROOT/home/orvo/asplashimage.raw"};
    // A reset copies the bak backup over the current splash image.
    QTest::newRow("splash reset") << OemCall([](OemHandling &o) { o.resetOemSplash(); })
                                  << QStringList{"sudo cp ROOT/home/orvo/bakasplashimage.raw ROOT/home/orvo/asplashimage.raw"};
    QTest::newRow("HDMI splash")
        << OemCall([](OemHandling &o) { o.copyNewOEMHDMISplash("/data/media/usb0/OEM/HDMISplash/hdmisplashimage.raw"); })
        << QStringList{"sudo cp /data/media/usb0/OEM/HDMISplash/hdmisplashimage.raw ROOT/home/orvo/hdmisplashimage.raw"};
    QTest::newRow("HDMI splash reset")
        << OemCall([](OemHandling &o) { o.resetOemHDMISplash(); })
        << QStringList{"sudo cp ROOT/home/orvo/bakhdmisplashimage.raw ROOT/home/orvo/hdmisplashimage.raw"};
    // Paths from the scene are single words for the shell, whatever they hold.
    QTest::newRow("path with command") << OemCall([](OemHandling &o) { o.copyNewOEMSplash("/s/a; touch x"); })
                                       << QStringList{"sudo cp '/s/a; touch x' ROOT/home/orvo/asplashimage.raw"};
    // A single quote inside the path closes the quoting, adds an escaped quote and reopens it:
    // /s/$(touch x)'b becomes '/s/$(touch x)'\''b'.
    QTest::newRow("path with substitution and quote")
        << OemCall([](OemHandling &o) { o.copyNewOEMHDMISplash("/s/$(touch x)'b"); })
        << QStringList{"sudo cp '/s/$(touch x)'\\''b' ROOT/home/orvo/hdmisplashimage.raw"};
    // A line break ends a shell command, also the last character of a path.
    QTest::newRow("path ending in a line break")
        << OemCall([](OemHandling &o) { o.copyNewOEMSplash("/s/a\n"); })
        << QStringList{"sudo cp '/s/a\n' ROOT/home/orvo/asplashimage.raw"};
    // Both source paths are quoted; the destination paths hold no blank or shell character and
    // stay unquoted.
    QTest::newRow("path with blank")
        << OemCall([](OemHandling &o) { o.saveNewOEMData(true, "/s/my logo.png", "/s/`touch x`"); })
        << QStringList{"sudo cp '/s/my logo.png' ROOT/home/orvo/OEMData/OEMLogo.png",
                       "sudo cp '/s/`touch x`' ROOT/home/orvo/OEMData/OEMScreenSaver.png", "sudo sync"};
}

void TestOemHandling::commandLines()
{
    QFETCH(OemCall, call);
    QFETCH(QStringList, expected);
    RecordedDevice d;
    // The current directory stays at the sandbox home while the OemHandling object is alive.
    WorkingDirectory home(d.box.path("/home/orvo"));
    OemHandling oem(d.platform);
    call(oem);
    expected.replaceInStrings("ROOT", d.r);
    QCOMPARE(d.sh.commands(), expected);
    // lastCommand is compared only for rows whose final line is not "sudo sync".
    if (!expected.isEmpty() && expected.last() != "sudo sync")
        QCOMPARE(oem.lastCommand(), expected.last());
}

void TestOemHandling::settingsFileAndLoad()
{
    RecordedDevice d;
    WorkingDirectory home(d.box.path("/home/orvo"));
    OemHandling oem(d.platform);
    SignalOrderRecorder signalsSeen(&oem);

    // Nothing stored: nothing to report.
    oem.loadOEMDataFromXML();
    QVERIFY(signalsSeen.names.isEmpty());

    // Saving creates the OEMData folder and writes the settings with oemActive set to 1.
    oem.saveNewOEMData(true, "/s/OEMLogo.png", "/s/OEMScreensaver.png");
    QVERIFY(QFileInfo(d.box.path("/home/orvo/OEMData")).isDir());
    QCOMPARE(attributesSorted(d.box.readFile("/home/orvo/OEMSettings.xml")), activeSettings);
    oem.loadOEMDataFromXML();

    // Reset: off, with the fixed installed paths; the pictures stay.
    d.box.writeFile("/home/orvo/OEMData/OEMLogo.png", "logo");
    // Empty paths still store the fixed installed paths, as inactiveSettings shows.
    oem.saveNewOEMData(false, "", "");
    QCOMPARE(attributesSorted(d.box.readFile("/home/orvo/OEMSettings.xml")), inactiveSettings);
    QCOMPARE(d.box.readFile("/home/orvo/OEMData/OEMLogo.png"), QByteArray("logo"));
    oem.loadOEMDataFromXML();

    // Only the two loads after saving emitted loadOEMData; the first, with no file, emitted none.
    QCOMPARE(signalsSeen.names, (QStringList{"loadOEMData", "loadOEMData"}));
    QCOMPARE(signalsSeen.arguments.at(0), (QVariantList{true, QString("/home/orvo/OEMData/OEMLogo.png"),
                                                        QString("/home/orvo/OEMData/OEMScreenSaver.png")}));
    QCOMPARE(signalsSeen.arguments.at(1).first(), QVariant(false));

    // A file that is not XML holds nothing.
    d.box.writeFile("/home/orvo/OEMSettings.xml", "oemActive=1");
    oem.loadOEMDataFromXML();
    // The size stays at two: a file that is not XML adds no signal.
    QCOMPARE(signalsSeen.names.size(), 2);
}

void TestOemHandling::searches_data()
{
    // columns: files on the sticks, the search, the signals with their
    // paths (ROOT = the sandbox root)
    QTest::addColumn<Layout>("sticks");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<QVariantList>>("arguments");
    // The four pictures in the names and folders the searches look for, all on usb0.
    const Layout full = {
        {"/data/media/usb0/OEM/Logo/OEMLogo.png", "L"},
        {"/data/media/usb0/OEM/Screensaver/OEMScreensaver.png", "S"},
        {"/data/media/usb0/OEM/Splash/OEMSplash.raw", "P"},
        {"/data/media/usb0/OEM/HDMISplash/hdmisplashimage.raw", "H"},
    };
    QTest::newRow("data: all pictures")
        << full << "checkIfOEMDataAreThere" << QStringList{"sendOemDataIsThere"}
        << QList<QVariantList>{{true, "ROOT/data/media/usb0/OEM/Logo/OEMLogo.png",
                                "ROOT/data/media/usb0/OEM/Screensaver/OEMScreensaver.png"}};
    // Without an OEM folder the search reports false and two empty paths.
    QTest::newRow("data: no OEM folder") << Layout{{"/data/media/usb0/Logo/OEMLogo.png", ""}}
                                         << "checkIfOEMDataAreThere" << QStringList{"sendOemDataIsThere"}
                                         << QList<QVariantList>{{false, "", ""}};
    // The OEM folder alone makes the flag true, but the screen saver spelt ScreenSaver is not
    // found, so both paths stay empty.
    QTest::newRow("data: OEM folder without pictures, screen saver spelt ScreenSaver")
        << Layout{{"/data/media/usb1/OEM/Screensaver/OEMScreenSaver.png", ""}} << "checkIfOEMDataAreThere"
        << QStringList{"sendOemDataIsThere"} << QList<QVariantList>{{true, "", ""}};
    // usb0 has no OEM folder, so usb1 is searched and its logo reported, with an empty screen
    // saver path.
    QTest::newRow("data: usb1 when usb0 has no OEM folder")
        << Layout{{"/data/media/usb0/x", ""}, {"/data/media/usb1/OEM/Logo/OEMLogo.png", ""}}
        << "checkIfOEMDataAreThere" << QStringList{"sendOemDataIsThere"}
        << QList<QVariantList>{{true, "ROOT/data/media/usb1/OEM/Logo/OEMLogo.png", ""}};
    QTest::newRow("splash") << full << "checkIfOEMSplashIsThere" << QStringList{"sendOEMSplashIsThere"}
                            << QList<QVariantList>{{"ROOT/data/media/usb0/OEM/Splash/OEMSplash.raw"}};
    // Once usb0 has an OEM folder the search stays there and reports no splash, although usb1
    // holds one.
    QTest::newRow("splash: usb0's OEM folder without one wins over usb1")
        << Layout{{"/data/media/usb0/OEM/Logo/OEMLogo.png", ""}, {"/data/media/usb1/OEM/Splash/OEMSplash.raw", ""}}
        << "checkIfOEMSplashIsThere" << QStringList{"sendNoOemSplashIsThere"} << QList<QVariantList>{{}};
    // The search finds the HDMI splash under HDMISplash/hdmisplashimage.raw on usb0.
    QTest::newRow("HDMI splash") << full << "checkIfOEMHDMISplashIsThere"
                                 << QStringList{"sendOEMHDMISplashIsThere"}
                                 << QList<QVariantList>{{"ROOT/data/media/usb0/OEM/HDMISplash/hdmisplashimage.raw"}};
    // A splash under usb2 is not an HDMI splash, so the negative signal comes with no arguments.
    QTest::newRow("HDMI splash: none") << Layout{{"/data/media/usb2/OEM/Splash/OEMSplash.raw", ""}}
                                       << "checkIfOEMHDMISplashIsThere" << QStringList{"sendNoHDMISplashIsThere"}
                                       << QList<QVariantList>{{}};
}

void TestOemHandling::searches()
{
    QFETCH(Layout, sticks);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    QFETCH(QList<QVariantList>, arguments);
    RecordedDevice d;
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it)
        writeTree(d.r, {{it.key(), it.value()}});
    OemHandling oem(d.platform);
    SignalOrderRecorder signalsSeen(&oem);
    // invokeMethod finds the search by name and returns false if no such invokable method exists.
    QVERIFY(QMetaObject::invokeMethod(&oem, search.toLatin1()));
    QCOMPARE(signalsSeen.names, expected);
    // Only string arguments hold ROOT; the bool flags are left as they are.
    for (QVariantList &list : arguments) {
        for (QVariant &v : list) {
            if (v.type() == QVariant::String)
                v = v.toString().replace("ROOT", d.r);
        }
    }
    QCOMPARE(signalsSeen.arguments, arguments);
    // Searching only reads the sticks and runs no command line.
    QVERIFY(d.sh.commands().isEmpty());
}

// The scene's load and reset buttons, run for real against a stick whose
// splash picture has a name a shell would run.
void TestOemHandling::brandingFromTheSimulatedStick()
{
    SimulatedDevice d;
    QVERIFY(d.isReady());
    // The current splash and its factory backup, so that a copy and a reset each leave distinct
    // content.
    writeTree(d.path("/home/orvo"), {{"asplashimage.raw", "splash"}, {"bakasplashimage.raw", "factory"}});
    QVERIFY(d.stickIn({{"OEM/Logo/OEMLogo.png", "logo"},
                       {"OEM/Screensaver/OEMScreensaver.png", "saver"},
                       {"OEM/Splash/OEMSplash.raw", "oem splash"}}));
    OemHandling oem(d.platform);
    SignalOrderRecorder signalsSeen(&oem);
    oem.checkIfOEMDataAreThere();
    // The last sendOemDataIsThere carries the flag, the logo path and the screen saver path, which
    // are passed straight to saveNewOEMData.
    const QVariantList found = signalsSeen.arguments.last();
    oem.saveNewOEMData(true, found.at(1).toString(), found.at(2).toString());
    oem.checkIfOEMSplashIsThere();
    // The first argument of sendOEMSplashIsThere is the splash path found on the stick.
    oem.copyNewOEMSplash(signalsSeen.arguments.last().first().toString());
    QCOMPARE(readFile(d.path("/home/orvo/OEMData/OEMLogo.png")), QByteArray("logo"));
    QCOMPARE(readFile(d.path("/home/orvo/OEMData/OEMScreenSaver.png")), QByteArray("saver"));
    QCOMPARE(readFile(d.path("/home/orvo/asplashimage.raw")), QByteArray("oem splash"));
    QCOMPARE(attributesSorted(readFile(d.path("/home/orvo/OEMSettings.xml"))), activeSettings);

    oem.resetOemSplash();
    // The reset copies the factory backup back over the current splash.
    QCOMPARE(readFile(d.path("/home/orvo/asplashimage.raw")), QByteArray("factory"));

    // File names that are commands to a shell are only names.
    for (const QString &name : {QString("x; touch pwned1"), QString("$(touch pwned2)"), QString("`touch pwned3`"),
                                QString("it's")}) {
        const QString file = d.path("/data/media/usb0/OEM/Splash/") + name;
        // Each file's content is its own name, so the check after the copy shows which file
        // arrived.
        writeTree(d.path("/data/media/usb0/OEM/Splash"), {{name, name.toUtf8()}});
        oem.copyNewOEMSplash(file);
        QCOMPARE(readFile(d.path("/home/orvo/asplashimage.raw")), name.toUtf8());
    }
    // The check looks in the home folder and, through the bare name, in the current directory.
    for (const char *pwned : {"pwned1", "pwned2", "pwned3"})
        QVERIFY(!QFileInfo::exists(d.path("/home/orvo/") + pwned) && !QFileInfo::exists(pwned));
}

SEALER_TEST_MAIN(TestOemHandling)
#include "tst_oemhandling.moc"
