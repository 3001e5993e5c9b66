/*
 * Checks the display and voice services in two ways. Table rows run one call on a fresh handler
 * over a RecordedDevice and compare the recorded command lines, with ROOT replaced by that
 * sandbox's root. driverFilesWrittenForReal runs the same kinds of calls through the real shell on
 * a SimulatedDevice and reads back the device files they produced. Both tables feed the one
 * checkCommandLines template, so each _data function must supply a Call column named "call" and a
 * QStringList column named "expected".
 */
#include "devicefixture.h"
#include "system/displayhandling.h"
#include "system/voicehandling.h"

#include <QSignalSpy>

#include <functional>

using DisplayCall = std::function<void(DisplayHandling &)>;
using VoiceCall = std::function<void(VoiceHandling &)>;
// Registering the std::function aliases as metatypes lets QTest::addColumn and QFETCH carry one
// lambda per row; without these declarations the tables would not compile.
Q_DECLARE_METATYPE(DisplayCall)
Q_DECLARE_METATYPE(VoiceCall)

class TestDisplayVoice : public QObject
{
    Q_OBJECT
private slots:
    void displayCommandLines_data();
    void displayCommandLines();
    void hdmiSplashExists();
    void voiceCommandLines_data();
    void voiceCommandLines();
    void driverFilesWrittenForReal();
};

void TestDisplayVoice::displayCommandLines_data()
{
    // columns: the call, the command lines (ROOT = the sandbox root)
    QTest::addColumn<DisplayCall>("call");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("brightness 80") << DisplayCall([](DisplayHandling &h) { h.setDisplayBrightness(80); })
                                   << QStringList{"echo 80 > ROOT/sys/class/backlight/ft801.0/brightness"};
    QTest::newRow("brightness 0") << DisplayCall([](DisplayHandling &h) { h.setDisplayBrightness(0); })
                                  << QStringList{"echo 0 > ROOT/sys/class/backlight/ft801.0/brightness"};
    // A negative brightness goes into the echo line unchanged; the row pins that the handler
    // passes the value as given.
    QTest::newRow("brightness -5") << DisplayCall([](DisplayHandling &h) { h.setDisplayBrightness(-5); })
                                   << QStringList{"echo -5 > ROOT/sys/class/backlight/ft801.0/brightness"};
    QTest::newRow("enable") << DisplayCall([](DisplayHandling &h) { h.setDisplayFramebufferEnable(true); })
                            << QStringList{"echo enable > ROOT/dev/ft801"};
    QTest::newRow("disable") << DisplayCall([](DisplayHandling &h) { h.setDisplayFramebufferEnable(false); })
                             << QStringList{"echo disable > ROOT/dev/ft801"};
    // The splash copy is the only display call that goes through the sandboxed sudo, with the
    // whole redirection inside the bash -c quotes; the reboot line is recorded with a bare sudo
    // and no root prefix.
    QTest::newRow("HDMI splash")
        << DisplayCall([](DisplayHandling &h) { h.displayHDMISplash(); })
        << QStringList{"ROOT/usr/bin/sudo /bin/bash -c 'cat ROOT/home/orvo/hdmisplashimage.raw > ROOT/dev/fb1'"};
    QTest::newRow("reboot") << DisplayCall([](DisplayHandling &h) { h.systemReboot(); })
                            << QStringList{"sudo reboot"};
}

// One row of a command-line table: the call on a fresh object, the lines.
template <typename Handling>
void checkCommandLines()
{
    using Call = std::function<void(Handling &)>;
    // QFETCH must name the columns exactly as the _data functions declared them, and Call must be
    // the same type as the row's DisplayCall or VoiceCall, or the fetch fails at run time.
    QFETCH(Call, call);
    QFETCH(QStringList, expected);
    // A fresh RecordedDevice per row starts with an empty command list, so the comparison sees
    // only this row's lines.
    RecordedDevice d;
    Handling handling(d.platform);
    call(handling);
    // replaceInStrings edits the fetched list in place; with a root of /tmp/x, "echo enable >
    // ROOT/dev/ft801" becomes "echo enable > /tmp/x/dev/ft801".
    QCOMPARE(d.sh.commands(), expected.replaceInStrings("ROOT", d.r));
}

void TestDisplayVoice::displayCommandLines()
{
    checkCommandLines<DisplayHandling>();
}

void TestDisplayVoice::hdmiSplashExists()
{
    RecordedDevice d;
    DisplayHandling display(d.platform);
    // The spy keeps every emission in order, so the two checks must give exactly one false and
    // then one true.
    QSignalSpy spy(&display, &DisplayHandling::sendHDMISpashExists);
    display.checkIfHDMISplashExists();
    // Creating the file between the two checks is what turns the second emission to true; a single
    // byte of content is enough.
    d.box.writeFile("/home/orvo/hdmisplashimage.raw", "H");
    display.checkIfHDMISplashExists();
    QCOMPARE(spy, (QList<QVariantList>{{false}, {true}}));
}

void TestDisplayVoice::voiceCommandLines_data()
{
    // columns: the call, the command lines (ROOT = the sandbox root)
    QTest::addColumn<VoiceCall>("call");
    QTest::addColumn<QStringList>("expected");
    // The comparison is exact text, so spacing counts: the first two lines have a blank before the
    // file name after '>' and the last two do not.
    QTest::newRow("end of sealing time")
        << VoiceCall([](VoiceHandling &v) { v.playVoiceProcessFinished(); })
        << QStringList{"echo 'w8 0,102480,FF' > ROOT/dev/ft801", "echo 'wb8 0,102490,1,1' > ROOT/dev/ft801",
                       "echo 'w16 0,102484,8' >ROOT/dev/ft801", "echo 'w8 0,102488,1' >ROOT/dev/ft801"};
    QTest::newRow("voice 0") << VoiceCall([](VoiceHandling &v) { v.playVoice(0); })
                             << QStringList{"echo 'w16 0,102484,0' >ROOT/dev/ft801",
                                            "echo 'w8 0,102488,10' >ROOT/dev/ft801"};
    QTest::newRow("voice 1") << VoiceCall([](VoiceHandling &v) { v.playVoice(1); })
                             << QStringList{"echo 'w16 0,102484,7' >ROOT/dev/ft801",
                                            "echo 'w8 0,102488,1' >ROOT/dev/ft801"};
    QTest::newRow("voice 9") << VoiceCall([](VoiceHandling &v) { v.playVoice(9); })
                             << QStringList{"echo 'w16 0,102484,8' >ROOT/dev/ft801",
                                            "echo 'w8 0,102488,1' >ROOT/dev/ft801"};
    // Index 10 is the highest that produces lines; the 11 and -1 rows below expect no command at
    // all, so only 0 to 10 reach the device.
    QTest::newRow("voice 10") << VoiceCall([](VoiceHandling &v) { v.playVoice(10); })
                              << QStringList{"echo 'w16 0,102484,6C10' >ROOT/dev/ft801",
                                             "echo 'w8 0,102488,1' >ROOT/dev/ft801"};
    QTest::newRow("voice 11") << VoiceCall([](VoiceHandling &v) { v.playVoice(11); }) << QStringList();
    QTest::newRow("voice -1") << VoiceCall([](VoiceHandling &v) { v.playVoice(-1); }) << QStringList();
    QTest::newRow("stop") << VoiceCall([](VoiceHandling &v) { v.stopVoice(); })
                          << QStringList{"echo 'w16 0,102484,0' >ROOT/dev/ft801",
                                         "echo 'w8 0,102488,1' >ROOT/dev/ft801"};
    QTest::newRow("amplifier off") << VoiceCall([](VoiceHandling &v) { v.setAmplifier(false); })
                                   << QStringList{"echo 'wb8 0,102490,1,0' > ROOT/dev/ft801"};
    // Together with the two rows below, only a short hex text such as 80 or FF reaches the device;
    // 100, with three digits, is refused as well.
    QTest::newRow("volume 80") << VoiceCall([](VoiceHandling &v) { v.setVoiceVolume("80"); })
                               << QStringList{"echo 'w8 0,102480,80' > ROOT/dev/ft801"};
    // The volume goes inside the shell's quotes: anything but hex is refused.
    QTest::newRow("volume with a quote")
        << VoiceCall([](VoiceHandling &v) { v.setVoiceVolume("1'; touch x; echo '"); }) << QStringList();
    QTest::newRow("volume of three digits") << VoiceCall([](VoiceHandling &v) { v.setVoiceVolume("100"); })
                                            << QStringList();
}

void TestDisplayVoice::voiceCommandLines()
{
    checkCommandLines<VoiceHandling>();
}

// Through the real shell the driver texts land in the sandbox's device files.
void TestDisplayVoice::driverFilesWrittenForReal()
{
    // SimulatedDevice changes PATH, SEALER_ROOT and the working directory for the whole process
    // and restores them in its destructor, so it must live only as long as this test.
    SimulatedDevice d;
    QVERIFY(d.isReady());
    // A 1024-byte splash of one repeated byte lets the comparison of /dev/fb1 prove that the whole
    // file was copied.
    writeTree(d.path("/home/orvo"), {{"hdmisplashimage.raw", QByteArray(1024, '\x7e')}});
    DisplayHandling display(d.platform);
    VoiceHandling voice(d.platform);
    display.setDisplayBrightness(200);
    // The trailing newline comes from echo; each '>' truncates, so every later read of /dev/ft801
    // sees only the last line written to it.
    QCOMPARE(readFile(d.path("/sys/class/backlight/ft801.0/brightness")), QByteArray("200\n"));
    voice.setVoiceVolume("FF");
    QCOMPARE(readFile(d.path("/dev/ft801")), QByteArray("w8 0,102480,FF\n"));
    display.setDisplayFramebufferEnable(true);
    QCOMPARE(readFile(d.path("/dev/ft801")), QByteArray("enable\n"));
    display.displayHDMISplash();
    QCOMPARE(readFile(d.path("/dev/fb1")), QByteArray(1024, '\x7e'));
    display.systemReboot();
    QCOMPARE(d.commandLog(), (QStringList{"sudo /bin/bash -c cat " + d.path("/home/orvo/hdmisplashimage.raw") + " > "
                                              + d.path("/dev/fb1"),
                                          "sudo reboot"}));
}

// The generated moc file is included after the class because the Q_OBJECT test class is defined in
// this source file.
SEALER_TEST_MAIN(TestDisplayVoice)
#include "tst_displayvoice.moc"
