/*
 * Tests the settings store by going around each stored group: a save slot is called by its
 * signature and written arguments, the file it writes is read back with the bare DOM and checked,
 * and then the group's load slot must emit a signal with matching arguments and parameter names.
 * Each test gets its own sandbox, command recorder and store from init(), with the working
 * directory set to the sandbox home, so the store's relative file names land there and its "sudo"
 * commands are only recorded. Other tests cover how damaged, partial or missing files are read,
 * how saves share one running disk flush, the first-start reset, marker files, the expiry text and
 * the restart state kept under /tmp.
 */
#include "recordingcommandrunner.h"
#include "settings/saveloadhandling.h"
#include "storeddocument.h"
#include "system/platform.h"
#include "testsupport.h"

#include <QDir>
#include <QMetaMethod>
#include <QSequentialIterable>

#include <memory>

namespace {

using Attributes = StoredDocument::Attributes;

// Lists arrive as QList<bool>, QList<int> or QList<QString>; compare them
// element by element, everything else as it is.
QVariant comparable(const QVariant &v)
{
    // Only these three list types are unpacked into a QVariantList through the sequential
    // iterable, so two lists compare item by item; any other value is returned unchanged.
    if (v.userType() == qMetaTypeId<QList<bool>>() || v.userType() == qMetaTypeId<QList<int>>()
        || v.userType() == qMetaTypeId<QList<QString>>()) {
        QVariantList items;
        for (const QVariant &item : v.value<QSequentialIterable>())
            items << item;
        return items;
    }
    return v;
}

// The type names are compared before the values because comparable() turns every list into a
// QVariantList; without this check, a QList<int> published where a QList<bool> belongs could still
// pass on its items.
void compareArguments(const QVariantList &actual, const QVariantList &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(QMetaType::typeName(actual.at(i).userType()), QMetaType::typeName(expected.at(i).userType()));
        QCOMPARE(comparable(actual.at(i)), comparable(expected.at(i)));
    }
}

// Calls the slot `signature` with `args`, whatever their number (the scene
// reaches slots by signature too, so a drifted signature fails here).
void invokeSlot(QObject *object, const QByteArray &signature, QVariantList args)
{
    // QCOMPARE and QVERIFY in this helper return only from the helper, so a caller must check
    // QTest::currentTestFailed() before it goes on.
    const QMetaObject *mo = object->metaObject();
    // The signature is normalized so that spacing or const-reference spellings in a row still find
    // the slot; a missing slot fails with the signature as its message.
    const int index = mo->indexOfSlot(QMetaObject::normalizedSignature(signature.constData()));
    QVERIFY2(index >= 0, signature.constData());
    const QMetaMethod method = mo->method(index);
    QCOMPARE(method.parameterCount(), args.size());
    // argv[0] is the return value slot and stays null, so any result is dropped; argv[i + 1]
    // points into this function's own copy of args, which lives until the call returns.
    QVector<void *> argv(args.size() + 1, nullptr);
    for (int i = 0; i < args.size(); ++i) {
        // Each argument must already have the exact parameter type, because the slot reads the raw
        // pointer as that type; an int given for a bool parameter fails here.
        QCOMPARE(args.at(i).userType(), method.parameterType(i));
        argv[i + 1] = args[i].data();
    }
    // A direct metacall runs the slot at once and in this thread, so the file is written before
    // this returns.
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, argv.data());
}

// The form a value takes as an attribute: booleans as "1" or "0", everything else as its string,
// so true gives "1" and -1042 gives "-1042".
QString encoded(const QVariant &value)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

// The expected emissions of a load, each one the list of its arguments.
QVariantList emissions(std::initializer_list<QVariantList> each)
{
    // Each emission's argument list is wrapped as one QVariant so a whole series fits in one
    // column; readingRules() unwraps them again with toList().
    QVariantList all;
    for (const QVariantList &arguments : each)
        all << QVariant(arguments);
    return all;
}

} // namespace

class TestSaveLoadHandling : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void documentShape();
    void readingRules_data();
    void readingRules();
    void saveReplacesTheWholeFile();

    void aSaveWaitsForTheRunningFlushAndStartsNoSecond();
    void deviceSettingsWaitForAFlushButStartNone();

    void firstStartReset_data();
    void firstStartReset();
    void firstStartMarker();
    void markers_data();
    void markers();
    void expiryDate();
    void restartStateIsCreatedAndRead();
    void restartStateSaves();
    void otherSignalsKeepTheirParameterNames_data();
    void otherSignalsKeepTheirParameterNames();

private:
    // Absolute path in the sandbox's service home; with no name it is the folder itself, which
    // init() makes the working directory.
    QString home(const QString &name = QString()) const { return sandbox->path("/home/orvo/") + name; }

    std::unique_ptr<TestSupport::Sandbox> sandbox;
    std::unique_ptr<RecordingCommandRunner> runner;
    std::unique_ptr<SaveLoadHandling> store;
    QString previousDir;
};

// Runs before every test function and every data row, so no file, recorded command or held flush
// carries over from one row to the next.
void TestSaveLoadHandling::init()
{
    sandbox = std::make_unique<TestSupport::Sandbox>();
    QVERIFY(sandbox->isValid());
    runner = std::make_unique<RecordingCommandRunner>();
    // The Platform is built from the sandbox paths and a reference to the runner, which is why the
    // runner must stay alive for as long as the store does.
    store = std::make_unique<SaveLoadHandling>(Platform(sandbox->paths(), *runner));
    // The settings files are named relative to the service home, which is the
    // program's working directory on the device.
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(home()));
}

void TestSaveLoadHandling::cleanup()
{
    // Ends any command the runner holds running, such as a scripted flush that never finishes,
    // before the store that started it is destroyed; the store goes before the runner, and the
    // sandbox goes last, once the working directory has left it.
    runner->release();
    store.reset();
    runner.reset();
    QDir::setCurrent(previousDir);
    sandbox.reset();
}

// ---------------------------------------------------------------------------
// The eighteen groups

void TestSaveLoadHandling::roundTrip_data()
{
    // columns: saveSlot and args (the scene's call); file, root, element and
    // attributes (attribute names in argument order) that must be stored;
    // flushes: the save starts "sudo sync"; loadSlot, signal, its parameter
    // names, and the arguments published (empty: the saved args themselves)
    QTest::addColumn<QByteArray>("saveSlot");
    // Rows come from the row() helper below; each one saves through a slot and then loads through
    // a slot, once for every value set k of its group.
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<bool>("flushes");
    QTest::addColumn<QByteArray>("loadSlot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QVariantList>("published");

    // Every value of a row differs from the others, so a swapped attribute
    // shows. Booleans follow bit k of their position + 1: over the rows
    // k = 0.. every two positions differ at least once, and the last row is
    // all false.
    struct Values {
        // k picks the value set: b(i) is bit k of i + 1, so for k = 0 positions 0, 1, 2 give true,
        // false, true, and for k = 1 they give false, true, true.
        int k;
        bool b(int i) const { return ((i + 1) >> k) & 1; }
        // Nonzero integers whose sign alternates and that differ by position and by k: for k = 0,
        // i = 0, 1, 2 give 1005, -1042 and 1079.
        int n(int i) const { return (i % 2 ? -1 : 1) * (1000 * (k + 1) + 37 * i + 5); }
        // Each text holds non-ASCII letters and the five XML special characters, so encoding and
        // escaping have to round-trip exactly, for example "Größe 0.3 <&\"'>".
        QString t(int i) const { return QStringLiteral("Größe %1.%2 <&\"'>").arg(k).arg(i); }
    };
    const auto bits = [](int booleans) {
        // Counts the bits needed for the number of boolean positions: bits(5) = 3, bits(11) = 4,
        // bits(17) = 5, bits(0) = 0.
        int n = 0;
        while (booleans >> n)
            ++n;
        return n;
    };
    const auto boolList = [](const Values &v, int first, int count) {
        QList<bool> list;
        for (int i = first; i < first + count; ++i)
            list << v.b(i);
        return list;
    };
    const auto row = [&](int booleans, const QByteArray &saveSlot, const QString &file, const QString &root,
                         const QString &element, const QStringList &attributes, const QByteArray &loadSlot,
                         const QByteArray &signal, const QByteArrayList &names,
                         const std::function<QVariantList(const Values &)> &args,
                         const std::function<QVariantList(const Values &)> &published = {}) {
        // k runs from 0 to bits(booleans) inclusive, so the last k lies above every position's i +
        // 1 and gives all false; five booleans give k = 0..3 (four rows), and a group with no
        // booleans gets the single row k = 0.
        for (int k = 0; k <= bits(booleans); ++k) {
            const Values v{k};
            // Row names are the file and k, such as "DocuvixSettings.xml/2"; DeviceSettings.xml is
            // the only group expected to save without starting "sudo sync".
            QTest::addRow("%s/%d", qPrintable(file), k)
                << saveSlot << args(v) << file << root << element << attributes
                << (file != QLatin1String("DeviceSettings.xml")) << loadSlot << signal << names
                << (published ? published(v) : QVariantList());
        }
    };
    const QStringList docuFlags = {"printList", "printUser", "printExpiry", "printCharge", "printText",
                                   "printSterile", "printSterilisator", "printCE", "printCount",
                                   "printScannerData", "printRef"};

    // The first argument is the number of boolean positions the args use; here nine texts are
    // followed by five booleans, and they are published as one text list and one boolean list.
    row(5, "saveDeviceSettings(QString,QString,QString,QString,QString,QString,QString,QString,QString,"
           "bool,bool,bool,bool,bool)",
        "DeviceSettings.xml", "DeviceSettings", "DeviceSetting",
        {"dateFormat", "firstLanguage", "secondLanguage", "thirdLanguage", "measurment", "voiceValue",
         "standByValue", "userStandByValue", "testIntervalValue", "time12hIsActive", "inputLockIsActive",
         "printerIntIsActive", "printerExtIsActive", "packingZuOrdnungIsActive"},
        "loadDeviceSettingsFromXML", "sendLoadedDeviceSettings(QList<QString>,QList<bool>)",
        {"stringDataList", "boolDataList"},
        [](const Values &v) {
            QVariantList a;
            for (int i = 0; i < 9; ++i)
                a << v.t(i);
            for (int i = 0; i < 5; ++i)
                a << v.b(i);
            return a;
        },
        [&](const Values &v) {
            QList<QString> texts;
            for (int i = 0; i < 9; ++i)
                texts << v.t(i);
            return QVariantList{QVariant::fromValue(texts), QVariant::fromValue(boolList(v, 0, 5))};
        });
    // The device and printer types and the printer value are published as stored.
    row(0, "saveServiceMenuSettings(QString,QString,int,QString)", "ServiceSettings.xml", "ServiceSettings",
        "ServiceSetting", {"deviceType", "printerTyp", "printerValue", "serialNumber"},
        "loadServiceSettingsFromXML", "sendLoadedServiceSettings(QString,QString,int,QString)",
        {"deviceTyp", "printerTyp", "printerValue", "serial"},
        [](const Values &v) { return QVariantList{v.t(0), v.t(1), v.n(2), v.t(3)}; });
    row(0, "saveDateformatToXML(QString)", "DateFormatSettings.xml", "DateFormatSettings", "DateFormatSetting",
        {"dateformat"}, "loadDateFormatSettingsFromXML", "sendDateFormat(QString)", {"pDateFormat"},
        [](const Values &v) { return QVariantList{v.t(0)}; });
    // The signal's parameter shares the signal's name; the check asserts it exactly as the scene
    // reads it.
    row(0, "saveLastSettedTempToXML(int)", "LastSettedTemperatures.xml", "LastSettedTemperatures",
        "LastSettedTemperature", {"lastTemp"}, "loadLastSettedTempFromXML", "sendLastSettedTemp(int)",
        {"sendLastSettedTemp"}, [](const Values &v) { return QVariantList{v.n(0)}; });
    row(11, "saveDocuvixSettings(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool)", "DocuvixSettings.xml",
        "DocuvixSettings", "DocuvixSetting", docuFlags, "loadDocuvixSettingsFromXML",
        "sendLoadedDocuvixSettings(QList<bool>)", {"dataList"},
        [&](const Values &v) {
            QVariantList a;
            for (bool b : boolList(v, 0, 11))
                a << b;
            return a;
        },
        [&](const Values &v) { return QVariantList{QVariant::fromValue(boolList(v, 0, 11))}; });
    row(0, "saveMaintenanceSettings(int,int,int)", "MaintenanceSettings.xml", "MaintenanceSettings",
        "MaintenanceSetting", {"year", "month", "day"}, "loadMaintanenceSettingsFromXML",
        "sendLoadedMaintenanceSettings(int,int,int)", {"loadYear", "loadMonth", "loadDay"},
        [](const Values &v) { return QVariantList{v.n(0), v.n(1), v.n(2)}; });
    // The three test groups share one shape, so their names are put together, for example
    // "saveSealCheckTestSettings(QString,int)", file "SealCheckTestSettings.xml" and signal
    // "sendLoadedSealCheckTestInfos(QString,int)".
    for (const QByteArray test : {"SealCheckTest", "PeelTest", "InkTest"}) {
        const QString prefix = QString::fromLatin1(test);
        row(0, "save" + test + "Settings(QString,int)", prefix + "Settings.xml", prefix + "Settings",
            prefix + "Setting", {"valueString", "timeStamp"}, "load" + test + "SettingsFromXML",
            "sendLoaded" + test + "Infos(QString,int)", {"loadValue", "loadTime"},
            [](const Values &v) { return QVariantList{v.t(0), v.n(1)}; });
    }
    // Four arguments but only three booleans, at positions 0 to 2, so bits(3) = 2 and the rows are
    // k = 0..2.
    row(3, "savePieceCounterReachedSettings(bool,int,bool,bool)", "PieceCounterReachedSettings.xml",
        "PieceCounterReachedSettings", "PieceCounterReachedSetting",
        {"counterIsActive", "maxValue", "soundIsActive", "directCountUpwardsIsActive"},
        "loadPieceCounterReachedSettings", "sendLoadedPieceCounterReachedSettings(bool,int,bool,bool)",
        {"countingIsActive", "maxCountValue", "soundIsActive", "directCountUpwardsIsActive"},
        [](const Values &v) { return QVariantList{v.b(0), v.n(1), v.b(1), v.b(2)}; });
    row(0, "saveQV520CaliRangeValues(int,int,int,int)", "QV520CaliRangeValues.xml", "QV520CaliRangeValues",
        "QV520CaliRangeValue", {"diff1", "diff2", "diff3", "diff4"}, "loadQV520CaliRangeValuesFromXML",
        "sendQV520CaliRangeValues(int,int,int,int)", {"diff1", "diff2", "diff3", "diff4"},
        [](const Values &v) { return QVariantList{v.n(0), v.n(1), v.n(2), v.n(3)}; });
    row(1, "saveServerState(bool,int)", "ServerSettings.xml", "ServerSettings", "ServerSetting",
        {"serverIsActive", "portNumber"}, "loadServerSettingsFromXML", "sendLoadedServerSettings(bool,int)",
        {"state", "portNumber"}, [](const Values &v) { return QVariantList{v.b(0), v.n(1)}; });
    // temp takes n(2) instead of n(1), so its value still differs from settedTime's n(0) (1079
    // against 1005 for k = 0).
    row(1, "saveMachineSettings(int,bool,int)", "MachineSettingsQV520.xml", "MachineSettings", "MachineSetting",
        {"settedTime", "fpsIsActive", "temp"}, "loadMachineSettingsFromXML",
        "sendLoadedMachineSettings(int,bool,int)", {"loadedsettedTime", "loadedfpsIsActive", "loadedtemp"},
        [](const Values &v) { return QVariantList{v.n(0), v.b(0), v.n(2)}; });
    row(0, "saveNTPSettings(QString,int,int,int)", "NTPSettings.xml", "NTPSettings", "NTPSetting",
        {"serverpath", "timeZone", "syncMin", "syncMax"}, "loadNTPSettingsFromXML",
        "sendNTPSettings(QString,int,int,int)", {"ntpPath", "ntpTimeZone", "ntpSyncMin", "ntpSyncMax"},
        [](const Values &v) { return QVariantList{v.t(0), v.n(1), v.n(2), v.n(3)}; });
    // "udiActive" is published as stored.
    row(1, "saveExternalPrinterSettings(int,int,int,int,int,bool,QString,QString,QString,QString,QString,QString,"
           "QString)",
        "ExtPrinterSettings.xml", "ExtPrinterSettings", "ExtPrinterSetting",
        {"mode", "size", "signWidth", "count", "barcodeWidth", "udiActive", "functionPlace1", "functionPlace2",
         "functionPlace3", "functionPlace4", "functionPlace5", "functionPlace6", "functionPlace7"},
        "loadExternalPrinterSettingsFromXML", "sendExternalPrinterSettings(QList<int>,QList<QString>,bool)",
        {"printerSettings", "printerValues", "udiIsActive"},
        [](const Values &v) {
            // Five integers, the one flag and seven place texts, in the save order; the published
            // form below moves the flag to the end after the two lists.
            QVariantList a;
            for (int i = 0; i < 5; ++i)
                a << v.n(i);
            a << v.b(0);
            for (int i = 0; i < 7; ++i)
                a << v.t(i);
            return a;
        },
        [](const Values &v) {
            QList<int> layout;
            QList<QString> places;
            for (int i = 0; i < 5; ++i)
                layout << v.n(i);
            for (int i = 0; i < 7; ++i)
                places << v.t(i);
            return QVariantList{QVariant::fromValue(layout), QVariant::fromValue(places), v.b(0)};
        });
    row(1, "saveStandbySettings(bool,int)", "StandbySettings.xml", "StandbySettings", "StandbySetting",
        {"state", "interval"}, "loadStandbySettings", "sendLoadedStandbySettings(bool,int)",
        {"activeState", "standbyInterval"}, [](const Values &v) { return QVariantList{v.b(0), v.n(1)}; });
    // Seventeen flags: six fields of the host string followed by the eleven documentation flags,
    // in argument order.
    row(17, "saveTCPStringSettings(bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,bool,"
            "bool)",
        "TCPStringSettings.xml", "TCPStringSettings", "TCPStringSetting",
        QStringList{"dateTime", "temp", "pressure", "speed", "totalCounter", "serial"} + docuFlags,
        "loadTCPStringSettingsFromXML", "sendLoadedTCPStringSettings(QList<bool>)", {"dataList"},
        [&](const Values &v) {
            QVariantList a;
            for (bool b : boolList(v, 0, 17))
                a << b;
            return a;
        },
        [&](const Values &v) { return QVariantList{QVariant::fromValue(boolList(v, 0, 17))}; });
    row(0, "saveActualCounters(int,int)", "ActualCounters.xml", "ActualCounters", "ActualCounter",
        {"absolutCounter", "actualCounter"}, "loadActualCounterFromXML", "sendActualCounters(int,int)",
        {"absolut", "actual"}, [](const Values &v) { return QVariantList{v.n(0), v.n(1)}; });
}

void TestSaveLoadHandling::roundTrip()
{
    QFETCH(QByteArray, saveSlot);
    QFETCH(QVariantList, args);
    QFETCH(QString, file);
    QFETCH(QString, root);
    QFETCH(QString, element);
    QFETCH(QStringList, attributes);
    QFETCH(bool, flushes);
    QFETCH(QByteArray, loadSlot);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArrayList, names);
    QFETCH(QVariantList, published);

    // The save runs through its signature, so a slot whose parameters have drifted fails here
    // instead of later on a file that was never written.
    invokeSlot(store.get(), saveSlot, args);
    if (QTest::currentTestFailed())
        return;

    // The file is read with the bare DOM, not with the store's reader; there must be exactly one
    // child element under the expected root.
    const StoredDocument stored = StoredDocument::read(home(file));
    QVERIFY(stored.wellFormed);
    QCOMPARE(stored.root, root);
    QCOMPARE(stored.elements, QStringList{element});
    Attributes expected;
    // Attribute names are paired with arguments by position and encoded; comparing the whole map
    // also rejects any extra or misnamed attribute.
    for (int i = 0; i < attributes.size(); ++i)
        expected.insert(attributes.at(i), encoded(args.at(i)));
    QCOMPARE(stored.attributes.first(), expected);
    // Exactly one flush for every group but the device settings, and no other command.
    QCOMPARE(runner->commands(), flushes ? QStringList{"sudo sync"} : QStringList());

    const QMetaObject *mo = store->metaObject();
    const int signalIndex = mo->indexOfSignal(QMetaObject::normalizedSignature(signal.constData()));
    QVERIFY2(signalIndex >= 0, signal.constData());
    // The scene's handlers read signal arguments by these parameter names, so a renamed parameter
    // would break them without any compile error.
    QCOMPARE(mo->method(signalIndex).parameterNames(), names);

    // The "2" prefix is the code the SIGNAL() macro adds, which lets QSignalSpy take a signature
    // known only at run time.
    QSignalSpy spy(store.get(), QByteArray("2" + signal).constData());
    QVERIFY(QMetaObject::invokeMethod(store.get(), loadSlot.constData()));
    QCOMPARE(spy.count(), 1);
    // An empty published column means the group emits its saved arguments unchanged.
    compareArguments(spy.first(), published.isEmpty() ? args : published);
}

void TestSaveLoadHandling::documentShape()
{
    // No XML declaration, one space of indent, the element closed in itself:
    // the form other tools and older versions of the terminal read and write.
    store->saveDateformatToXML("dd.MM.yyyy");
    // Compared byte for byte, so a declaration, a different indent or a separate closing tag would
    // fail.
    QCOMPARE(sandbox->readFile("/home/orvo/DateFormatSettings.xml"),
             QByteArray("<DateFormatSettings>\n <DateFormatSetting dateformat=\"dd.MM.yyyy\"/>\n</DateFormatSettings>\n"));
}

void TestSaveLoadHandling::readingRules_data()
{
    // columns: file written beforehand (present false: no file at all) with
    // its content; loadSlot and signal; every emission expected, in order
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("loadSlot");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("expected");

    const QByteArray machine = "loadMachineSettingsFromXML";
    const QByteArray machineSignal = "sendLoadedMachineSettings(int,bool,int)";
    // Builds a machine file where only the text of fpsIsActive changes, so one row can test how a
    // boolean text is read.
    const auto machineFile = [](const QByteArray &fps) {
        return "<MachineSettings>\n <MachineSetting settedTime=\"25\" fpsIsActive=\"" + fps
            + "\" temp=\"140\"/>\n</MachineSettings>\n";
    };

    // The root's name is not checked and elements of other names are skipped; only the
    // MachineSetting element is published.
    QTest::newRow("root of another name, other elements skipped")
        << "MachineSettingsQV520.xml" << true
        << QByteArray("<Anything>\n <Other settedTime=\"1\"/>\n <MachineSetting settedTime=\"45\" fpsIsActive=\"1\" "
                      "temp=\"150\"/>\n</Anything>\n")
        << machine << machineSignal << emissions({QVariantList{45, true, 150}});
    // Each group element leads to its own emission, in document order.
    QTest::newRow("two group elements, in document order")
        << "ServerSettings.xml" << true
        << QByteArray("<ServerSettings>\n <ServerSetting serverIsActive=\"1\" portNumber=\"8080\"/>\n"
                      " <ServerSetting serverIsActive=\"0\" portNumber=\"9090\"/>\n</ServerSettings>\n")
        << QByteArray("loadServerSettingsFromXML") << QByteArray("sendLoadedServerSettings(bool,int)")
        << emissions({QVariantList{true, 8080}, QVariantList{false, 9090}});
    // Booleans are read as numbers: "true" counts as off and only "1" as on; absent attributes
    // give empty texts.
    QTest::newRow("booleans written as true read false, absent texts empty")
        << "DeviceSettings.xml" << true
        << QByteArray("<DeviceSettings>\n <DeviceSetting dateFormat=\"dd.MM.yyyy\" time12hIsActive=\"true\" "
                      "inputLockIsActive=\"true\" printerIntIsActive=\"true\" printerExtIsActive=\"true\" "
                      "packingZuOrdnungIsActive=\"1\"/>\n</DeviceSettings>\n")
        << QByteArray("loadDeviceSettingsFromXML") << QByteArray("sendLoadedDeviceSettings(QList<QString>,QList<bool>)")
        << emissions({QVariantList{
               QVariant::fromValue(QList<QString>{"dd.MM.yyyy", "", "", "", "", "", "", "", ""}),
               QVariant::fromValue(QList<bool>{false, false, false, false, true})}});
    // Text that is not a number and absent attributes both read as 0, while -12 is kept.
    QTest::newRow("integers abc and absent read 0")
        << "MaintenanceSettings.xml" << true
        << QByteArray("<MaintenanceSettings>\n <MaintenanceSetting year=\"abc\" day=\"-12\"/>\n</MaintenanceSettings>\n")
        << QByteArray("loadMaintanenceSettingsFromXML") << QByteArray("sendLoadedMaintenanceSettings(int,int,int)")
        << emissions({QVariantList{0, 0, -12}});
    // Any nonzero number turns a flag on, so 2 reads true and "yes" reads false.
    QTest::newRow("fpsIsActive 2 is on") << "MachineSettingsQV520.xml" << true << machineFile("2") << machine
                                         << machineSignal << emissions({QVariantList{25, true, 140}});
    QTest::newRow("fpsIsActive yes is off") << "MachineSettingsQV520.xml" << true << machineFile("yes") << machine
                                            << machineSignal << emissions({QVariantList{25, false, 140}});
    // A missing file gives the group's defaults, whereas an empty or malformed file that exists
    // gives no emission at all.
    QTest::newRow("missing machine file: defaults")
        << "MachineSettingsQV520.xml" << false << QByteArray() << machine << machineSignal
        << emissions({QVariantList{30, false, 130}});
    QTest::newRow("empty machine file: nothing")
        << "MachineSettingsQV520.xml" << true << QByteArray() << machine << machineSignal << QVariantList();
    QTest::newRow("malformed machine file: nothing")
        << "MachineSettingsQV520.xml" << true << QByteArray("<MachineSettings>\n <MachineSetting settedTime=\"3\"")
        << machine << machineSignal << QVariantList();
    QTest::newRow("missing piece counter file: fourth value true")
        << "PieceCounterReachedSettings.xml" << false << QByteArray() << QByteArray("loadPieceCounterReachedSettings")
        << QByteArray("sendLoadedPieceCounterReachedSettings(bool,int,bool,bool)")
        << emissions({QVariantList{false, 0, false, true}});
    QTest::newRow("missing calibration file: defaults")
        << "QV520CaliRangeValues.xml" << false << QByteArray() << QByteArray("loadQV520CaliRangeValuesFromXML")
        << QByteArray("sendQV520CaliRangeValues(int,int,int,int)") << emissions({QVariantList{0, 0, 0, 0}});
    QTest::newRow("missing time service file: defaults")
        << "NTPSettings.xml" << false << QByteArray() << QByteArray("loadNTPSettingsFromXML")
        << QByteArray("sendNTPSettings(QString,int,int,int)")
        << emissions({QVariantList{QStringLiteral("pool.ntp.org"), 0, 16, 32}});
    QTest::newRow("missing stand-by file: defaults")
        << "StandbySettings.xml" << false << QByteArray() << QByteArray("loadStandbySettings")
        << QByteArray("sendLoadedStandbySettings(bool,int)") << emissions({QVariantList{false, 0}});
    // A group without defaults emits nothing when its file is missing.
    QTest::newRow("missing file of a group without defaults: nothing")
        << "ServerSettings.xml" << false << QByteArray() << QByteArray("loadServerSettingsFromXML")
        << QByteArray("sendLoadedServerSettings(bool,int)") << QVariantList();
}

void TestSaveLoadHandling::readingRules()
{
    QFETCH(QString, file);
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, loadSlot);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, expected);

    // When present is false the file is never created, which is how the rows tell a missing file
    // from an empty one.
    if (present)
        sandbox->writeFile("/home/orvo/" + file, content);
    QSignalSpy spy(store.get(), QByteArray("2" + signal).constData());
    // The spy is made from a signature string, so an unknown signal would only show up as an
    // invalid spy.
    QVERIFY(spy.isValid());
    QVERIFY(QMetaObject::invokeMethod(store.get(), loadSlot.constData()));
    QCOMPARE(spy.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        compareArguments(spy.at(i), expected.at(i).toList());
}

void TestSaveLoadHandling::saveReplacesTheWholeFile()
{
    // A longer old file must not leave its tail behind, and the replacement
    // leaves nothing else in the folder.
    sandbox->writeFile("/home/orvo/ActualCounters.xml",
                       "<ActualCounters>\n <ActualCounter absolutCounter=\"123456789\" actualCounter=\"987654321\" "
                       "extra=\"" + QByteArray(500, 'x') + "\"/>\n</ActualCounters>\n");
    // Taken before the save, so a temporary or backup file left next to the target would show up
    // as a difference.
    const QStringList before = QDir(home()).entryList(QDir::Files);
    store->saveActualCounters(1, 2);
    const StoredDocument stored = StoredDocument::read(home("ActualCounters.xml"));
    QVERIFY(stored.wellFormed);
    const Attributes expected = {{"absolutCounter", "1"}, {"actualCounter", "2"}};
    QCOMPARE(stored.attributes, QList<Attributes>{expected});
    QCOMPARE(QDir(home()).entryList(QDir::Files), before);
}

// ---------------------------------------------------------------------------
// Disk flush

void TestSaveLoadHandling::aSaveWaitsForTheRunningFlushAndStartsNoSecond()
{
    // The third field keeps this flush running until release(), so every later save meets it still
    // running.
    runner->script("sudo sync", {0, {}, true}); // a flush that outlasts any wait

    store->saveMachineSettings(30, false, 130);
    QCOMPARE(runner->commands(), QStringList{"sudo sync"});
    QVERIFY(runner->waits().isEmpty());

    // Right away, before the start is even reported, and again once it is.
    store->saveActualCounters(1, 1);
    QCoreApplication::processEvents();
    store->saveStandbySettings(true, 60000);
    // Both saves wait with 30000, the value the runner records, whether or not the flush's start
    // has been delivered, and neither starts a second sync.
    QCOMPARE(runner->waits(), (QList<int>{30000, 30000}));
    QCOMPARE(runner->commands(), QStringList{"sudo sync"});
    // The saves themselves were not held back by the flush.
    QCOMPARE(StoredDocument::read(home("StandbySettings.xml")).attributes.value(0).value("interval"), QString("60000"));

    // Once the flush has ended, the next save starts a new one without waiting.
    runner->release();
    runner->clear();
    // An empty script lets the next flush run as an ordinary command; release() has ended the held
    // one, so the next save starts a sync with no wait.
    runner->script("sudo sync", {});
    store->saveActualCounters(2, 2);
    QVERIFY(runner->waits().isEmpty());
    QCOMPARE(runner->commands(), QStringList{"sudo sync"});
}

void TestSaveLoadHandling::deviceSettingsWaitForAFlushButStartNone()
{
    runner->script("sudo sync", {0, {}, true});
    // The server save starts the held flush, and clear() drops its record so that only the device
    // save's activity is checked.
    store->saveServerState(true, 9100);
    QCoreApplication::processEvents();
    runner->clear();

    store->saveDeviceSettings("dd.MM.yyyy", "Deutsch", "-", "Off", "SI", "Aus", "5", "10", "30", false, false,
                              false, true, false);
    // The device save waits for the running flush just as the others do, but it starts none of its
    // own.
    QCOMPARE(runner->waits(), QList<int>{30000});
    QVERIFY(runner->commands().isEmpty());
}

// ---------------------------------------------------------------------------
// First start, markers, expiry period, restart state

void TestSaveLoadHandling::firstStartReset_data()
{
    // columns: whether the marker exists; whether the reset runs
    QTest::addColumn<bool>("marker");
    QTest::newRow("marker present") << true;
    QTest::newRow("no marker") << false;
}

void TestSaveLoadHandling::firstStartReset()
{
    QFETCH(bool, marker);
    if (marker)
        sandbox->writeFile("/home/orvo/veryFirst.txt");
    QSignalSpy spy(store.get(), &SaveLoadHandling::sendVeryFirstTimeActiveState);

    // With the marker present, the thirteen files below are removed with "sudo rm" in exactly this
    // order; the marker itself stays, and the signal reports whether it was there.
    store->loadVeryFirstTimeState();

    QStringList expected;
    if (marker) {
        for (const char *name : {"UserXML.xml", "MachineSettingsQV520.xml", "TraceLogXML1.xml", "TexteXML.xml",
                                 "ChargenXML.xml", "SterisXML.xml", "RefsXML.xml", "CesXML.xml",
                                 "ExtPrinterSettings.xml", "PieceCounterReachedSettings.xml",
                                 "InkTestSettings.xml", "PeelTestSettings.xml", "SealCheckTestSettings.xml"})
            expected << "sudo rm " + home(name);
    }
    QCOMPARE(runner->commands(), expected);
    QCOMPARE(QFile::exists(home("veryFirst.txt")), marker);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toBool(), marker);
}

void TestSaveLoadHandling::firstStartMarker()
{
    // Switching on creates the marker as an empty file and flushes; switching off removes it with
    // "sudo rm" and then flushes, in that order.
    store->saveVeryFirstTimeState(true);
    QVERIFY(QFile::exists(home("veryFirst.txt")));
    QCOMPARE(sandbox->readFile("/home/orvo/veryFirst.txt"), QByteArray());
    QCOMPARE(runner->commands(), QStringList{"sudo sync"});

    runner->clear();
    store->saveVeryFirstTimeState(false);
    QCOMPARE(runner->commands().value(0), "sudo rm " + home("veryFirst.txt"));
    QCOMPARE(runner->commands().size(), 2);
    QCOMPARE(runner->commands().value(1), QString("sudo sync"));
}

void TestSaveLoadHandling::markers_data()
{
    // columns: the marker's name and content; save slot, load slot, signal
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("saveSlot");
    QTest::addColumn<QByteArray>("loadSlot");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("external printer") << "printerExtActive.txt" << QByteArray("active")
                                      << QByteArray("savePrinterExtActiveState") << QByteArray("loadPrinterExtActiveState")
                                      << QByteArray("sendPrinterExtIsActive(bool)");
    QTest::newRow("voice") << "voiceIsActive.txt" << QByteArray("done") << QByteArray("saveVoiceActiveState")
                           << QByteArray("loadVoiceActiveState") << QByteArray("sendVoiceActiveState(bool)");
}

void TestSaveLoadHandling::markers()
{
    QFETCH(QString, marker);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, saveSlot);
    QFETCH(QByteArray, loadSlot);
    QFETCH(QByteArray, signal);
    QSignalSpy spy(store.get(), QByteArray("2" + signal).constData());

    // Sequence traced: loading with no marker emits false; saving true writes the content; loading
    // emits true; the marker is then emptied and loading emits true again; saving false only
    // removes it.
    QVERIFY(QMetaObject::invokeMethod(store.get(), loadSlot.constData()));
    QVERIFY(QMetaObject::invokeMethod(store.get(), saveSlot.constData(), Q_ARG(bool, true)));
    QCOMPARE(sandbox->readFile("/home/orvo/" + marker), content);
    QVERIFY(QMetaObject::invokeMethod(store.get(), loadSlot.constData()));

    // The content is never read: an empty marker still means on.
    sandbox->writeFile("/home/orvo/" + marker);
    QVERIFY(QMetaObject::invokeMethod(store.get(), loadSlot.constData()));
    QVERIFY(runner->commands().isEmpty()); // no flush for markers

    QVERIFY(QMetaObject::invokeMethod(store.get(), saveSlot.constData(), Q_ARG(bool, false)));
    // Removing a marker issues "sudo rm" with no flush after it.
    QCOMPARE(runner->commands(), QStringList{"sudo rm " + home(marker)});

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
}

void TestSaveLoadHandling::expiryDate()
{
    QSignalSpy spy(store.get(), &SaveLoadHandling::sendLoadedExpiryDate);
    // With no file, the load emits the default "6 Monate"; after the save it emits the stored
    // UTF-8 text, and neither step runs a command.
    store->loadExpiryDate();
    store->saveExpiryDate(QStringLiteral("3 Wochen ü"));
    QCOMPARE(sandbox->readFile("/home/orvo/expiryDate.txt"), QString("3 Wochen ü").toUtf8());
    store->loadExpiryDate();
    QVERIFY(runner->commands().isEmpty());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString("6 Monate"));
    QCOMPARE(spy.at(1).at(0).toString(), QString("3 Wochen ü"));
}

void TestSaveLoadHandling::restartStateIsCreatedAndRead()
{
    QSignalSpy exists(store.get(), &SaveLoadHandling::tempStateExists);
    QSignalSpy created(store.get(), &SaveLoadHandling::noTempStateExists);

    // The first check finds no file, so it writes eight lines (Monitoring followed by seven False,
    // with no newline after the last) and emits only noTempStateExists.
    store->checkIfTempStateExists();
    QCOMPARE(created.count(), 1);
    QCOMPARE(exists.count(), 0);
    QCOMPARE(sandbox->readFile("/tmp/machineStarted.txt"),
             QByteArray("Monitoring\nFalse\nFalse\nFalse\nFalse\nFalse\nFalse\nFalse"));

    // The second check finds the file and emits its eight lines instead of creating it again.
    store->checkIfTempStateExists();
    QCOMPARE(created.count(), 1);
    QCOMPARE(exists.count(), 1);
    // The lines keep their terminators; only the last has none.
    QCOMPARE(exists.first().at(0).value<QList<QString>>(),
             (QList<QString>{"Monitoring\n", "False\n", "False\n", "False\n", "False\n", "False\n", "False\n",
                             "False"}));

    // A short file: the lines past its end are empty.
    sandbox->writeFile("/tmp/machineStarted.txt", "Settings\r\nanna\n");
    // The list always has eight entries: the two lines read keep their own terminators, "\r\n"
    // included, and the rest are empty.
    store->checkIfTempStateExists();
    QCOMPARE(exists.last().at(0).value<QList<QString>>(),
             (QList<QString>{"Settings\r\n", "anna\n", "", "", "", "", "", ""}));
}

void TestSaveLoadHandling::restartStateSaves()
{
    const auto save = [this] {
        store->saveTempState("Settings", "Jürgen", "True", "False", "True", "True", "False", "True");
    };
    const QByteArray saved = QString("Settings\nJürgen\nTrue\nFalse\nTrue\nTrue\nFalse\nTrue").toUtf8();

    // Refused before the first check, even when a file is there.
    sandbox->writeFile("/tmp/machineStarted.txt", "old");
    // A save is refused until checkIfTempStateExists() has run, so the file that is already there
    // keeps "old".
    save();
    QCOMPARE(sandbox->readFile("/tmp/machineStarted.txt"), QByteArray("old"));

    store->checkIfTempStateExists();
    // After the check, the eight values are written joined by "\n", with no newline at the end and
    // no flush.
    save();
    QCOMPARE(sandbox->readFile("/tmp/machineStarted.txt"), saved);
    QVERIFY(runner->commands().isEmpty()); // /tmp is not flushed

    // Refused once the file was removed from outside.
    QVERIFY(QFile::remove(sandbox->path("/tmp/machineStarted.txt")));
    // Once the file has been removed from outside, a save does not create it again.
    save();
    QVERIFY(!QFile::exists(sandbox->path("/tmp/machineStarted.txt")));
}

void TestSaveLoadHandling::otherSignalsKeepTheirParameterNames_data()
{
    // columns: signal signature; its parameter names, which the scene's
    // handlers read (the groups' signals are checked by the round trip)
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArrayList>("names");
    QTest::newRow("first start") << QByteArray("sendVeryFirstTimeActiveState(bool)") << QByteArrayList{"state"};
    QTest::newRow("printer marker") << QByteArray("sendPrinterExtIsActive(bool)") << QByteArrayList{"state"};
    QTest::newRow("voice marker") << QByteArray("sendVoiceActiveState(bool)") << QByteArrayList{"state"};
    QTest::newRow("expiry") << QByteArray("sendLoadedExpiryDate(QString)") << QByteArrayList{"loadExpdate"};
    QTest::newRow("restart state") << QByteArray("tempStateExists(QList<QString>)") << QByteArrayList{"stateList"};
    QTest::newRow("no restart state") << QByteArray("noTempStateExists()") << QByteArrayList();
    QTest::newRow("start syncing") << QByteArray("startSyncing()") << QByteArrayList();
    QTest::newRow("finished syncing") << QByteArray("finishedSyncing()") << QByteArrayList();
}

void TestSaveLoadHandling::otherSignalsKeepTheirParameterNames()
{
    QFETCH(QByteArray, signal);
    QFETCH(QByteArrayList, names);
    // The rows hold signatures that are already normalized, so indexOfSignal() takes them as they
    // are.
    const int index = store->metaObject()->indexOfSignal(signal.constData());
    QVERIFY2(index >= 0, signal.constData());
    QCOMPARE(store->metaObject()->method(index).parameterNames(), names);
}

SEALER_TEST_MAIN(TestSaveLoadHandling)
#include "tst_saveloadhandling.moc"
