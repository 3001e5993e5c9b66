/*
 * Runs the same cases for the five selection-list models, Text, Charge, Steri, Ce and Ref, from
 * data rows that give each model's file, key, role name, slot and signal names, whether its saves
 * sync the disk, and its file after two adds. List creates a model from its class name and reaches
 * it the way the scene does, calling slots by name through QMetaObject::invokeMethod. lifecycle
 * takes one home through three model lifetimes: adding, querying, deleting, restarting and
 * clearing. It checks signals, file bytes and sync counts as it goes.
 * readsNestedEntriesBelowAnyRoot checks how a hand-written file is read, and that a damaged file
 * is set aside.
 */
#include "models/selectionlists.h"
#include "servicehome.h"
#include "signalorderrecorder.h"

#include <QAbstractItemModelTester>

#include <memory>

// The five selection lists are one design; each case below runs for all five
// with their own names, files and flush rule.
class TestSelectionLists : public QObject
{
    Q_OBJECT
private slots:
    void lifecycle_data();
    void lifecycle();
    void readsNestedEntriesBelowAnyRoot_data();
    void readsNestedEntriesBelowAnyRoot();
};

namespace {

// A list as the scene reaches it: slots called by name.
struct List {
    // Owns the model. An unrecognised name in create leaves it null.
    std::unique_ptr<SelectionListModel> model;
    QString loadName;

    static List create(const QString &name, const Platform &platform)
    {
        List l;
        if (name == "TextModel")
            l.model.reset(new TextModel(platform));
        else if (name == "ChargeModel")
            l.model.reset(new ChargeModel(platform));
        else if (name == "SteriModel")
            l.model.reset(new SteriModel(platform));
        else if (name == "CeModel")
            l.model.reset(new CeModel(platform));
        else if (name == "RefModel")
            l.model.reset(new RefModel(platform));
        return l;
    }
    // Each class has its own name for the load call, so the type is found with qobject_cast and
    // the matching method is called.
    void load()
    {
        // The start-up call, through the model's own name for it.
        if (auto *m = qobject_cast<TextModel *>(model.get()))
            m->loadTextModel();
        else if (auto *m = qobject_cast<ChargeModel *>(model.get()))
            m->loadChargeModel();
        else if (auto *m = qobject_cast<SteriModel *>(model.get()))
            m->loadSteriModel();
        else if (auto *m = qobject_cast<CeModel *>(model.get()))
            m->loadCeModel();
        else if (auto *m = qobject_cast<RefModel *>(model.get()))
            m->loadRefModel();
    }
    void call(const QString &slot, const QString &text)
    {
        // invokeMethod returns false when no slot of that name takes one QString. The slot name is
        // then reported as the failure message.
        QVERIFY2(QMetaObject::invokeMethod(model.get(), slot.toLatin1(), Q_ARG(QString, text)), qPrintable(slot));
    }
    void call(const QString &slot)
    {
        QVERIFY2(QMetaObject::invokeMethod(model.get(), slot.toLatin1()), qPrintable(slot));
    }
    QStringList rows() const
    {
        // Each list has a single role, 257, holding the entry's text.
        QStringList r;
        for (int i = 0; i < model->rowCount(); ++i)
            r << model->data(model->index(i), 257).toString();
        return r;
    }
};

// Both data functions share these columns. The second test fetches only the ones it needs.
void addColumns()
{
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("roleName");
    QTest::addColumn<QString>("addSlot");
    QTest::addColumn<QString>("countSlot");
    QTest::addColumn<QString>("valueSignal");
    QTest::addColumn<QString>("emptySignal");
    QTest::addColumn<QString>("countSignal");
    QTest::addColumn<bool>("flushes");
    QTest::addColumn<QByteArray>("twoEntries"); // the file after adding "Lot 7" twice
}

void addRows()
{
    // flushes is true only for the Charge and Steri rows. The Ce and Ref files use the same name
    // for the root element and the entry element.
    QTest::newRow("texts") << "TextModel" << "TexteXML.xml" << "text" << QByteArray("ptext") << "addTextFromQML"
                           << "checkHowManyTexteAreThere" << "sendText" << "noEntryOnTexte" << "sendTexteCount" << false
                           << QByteArray("<Texte>\n <Texte text=\"Lot 7\"/>\n <Texte text=\"Lot 7\"/>\n</Texte>\n");
    QTest::newRow("batches") << "ChargeModel" << "ChargenXML.xml" << "charge" << QByteArray("charge")
                             << "addChargeFromQML" << "checkHowManyChargeAreThere" << "sendCharge" << "noEntryOnCharge"
                             << "sendChargeCount" << true
                             << QByteArray("<Chargen>\n <Charge charge=\"Lot 7\"/>\n <Charge charge=\"Lot 7\"/>\n</Chargen>\n");
    QTest::newRow("sterilisation") << "SteriModel" << "SterisXML.xml" << "steri" << QByteArray("pSteri")
                                   << "addSteriFromQML" << "checkHowManySteriAreThere" << "sendSteri"
                                   << "noEntryOnSteris" << "sendSteriCount" << true
                                   << QByteArray("<Steris>\n <Steri steri=\"Lot 7\"/>\n <Steri steri=\"Lot 7\"/>\n</Steris>\n");
    QTest::newRow("CE") << "CeModel" << "CesXML.xml" << "ce" << QByteArray("pce") << "addCeFromQML"
                        << "checkHowManyCesAreThere" << "sendCe" << "noEntryOnCes" << "sendCeCount" << false
                        << QByteArray("<Ces>\n <Ces ce=\"Lot 7\"/>\n <Ces ce=\"Lot 7\"/>\n</Ces>\n");
    QTest::newRow("references") << "RefModel" << "RefsXML.xml" << "ref" << QByteArray("pref") << "addRefFromQML"
                                << "checkHowManyRefsAreThere" << "sendRef" << "noEntryOnRefs" << "sendRefCount" << false
                                << QByteArray("<Refs>\n <Refs ref=\"Lot 7\"/>\n <Refs ref=\"Lot 7\"/>\n</Refs>\n");
}

} // namespace

void TestSelectionLists::lifecycle_data()
{
    addColumns();
    addRows();
}

void TestSelectionLists::lifecycle()
{
    QFETCH(QString, modelName);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, roleName);
    QFETCH(QString, addSlot);
    QFETCH(QString, countSlot);
    QFETCH(QString, valueSignal);
    QFETCH(QString, emptySignal);
    QFETCH(QString, countSignal);
    QFETCH(bool, flushes);
    QFETCH(QByteArray, twoEntries);
    ServiceHome home;
    // Scales the expected sync counts below. Lists that do not flush expect none at all.
    const int flush = flushes ? 1 : 0;
    {
        List list = List::create(modelName, home.platform());
        QAbstractItemModelTester tester(list.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalOrderRecorder recorder(list.model.get());
        list.load();
        QCOMPARE(recorder.names, QStringList{emptySignal}); // no file yet
        QCOMPARE(list.model->roleNames(), (QHash<int, QByteArray>{{257, roleName}}));

        // Duplicates are kept; every add saves the whole list.
        list.call(addSlot, "Lot 7");
        list.call(addSlot, "Lot 7");
        QCOMPARE(list.rows(), (QStringList{"Lot 7", "Lot 7"}));
        QCOMPARE(home.read(file), twoEntries);
        // Every add saves and, for flushing lists, syncs once: two adds give two syncs.
        QCOMPARE(home.syncs(), 2 * flush);
        // An empty text and markup characters are stored as entries too. The list is now "Lot 7",
        // "Lot 7", "", "B & <C>".
        list.call(addSlot, "");
        list.call(addSlot, "B & <C>");

        // Field query: only the exact key, only inside the list.
        recorder.names.clear();
        recorder.arguments.clear();
        // Index 3 holds "B & <C>". The capitalised key, index 4 (equal to the size) and -1 emit
        // nothing, so only one value signal and the count of 4 are recorded.
        list.model->getData(3, key);
        list.model->getData(0, key.left(1).toUpper() + key.mid(1));
        list.model->getData(4, key);
        list.model->getData(-1, key);
        list.call(countSlot);
        QCOMPARE(recorder.names, (QStringList{valueSignal, countSignal}));
        QCOMPARE(recorder.arguments, (QList<QVariantList>{{"B & <C>"}, {4}}));

        // An index outside the list changes nothing and saves nothing.
        recorder.names.clear();
        const QByteArray before = home.read(file);
        // 4 is one past the last index.
        list.model->deleteEntryAt(4);
        list.model->deleteEntryAt(-1);
        QCOMPARE(recorder.names, QStringList());
        QCOMPARE(home.read(file), before);
        // Still four syncs, one per add, so the out-of-range deletes saved nothing.
        QCOMPARE(home.syncs(), 4 * flush);

        // Deleting one at a time reports the empty list once, at the end.
        list.model->deleteEntryAt(1);
        QCOMPARE(list.rows(), (QStringList{"Lot 7", "", "B & <C>"}));
        list.model->deleteEntryAt(0);
        list.model->deleteEntryAt(0);
        QCOMPARE(recorder.names, QStringList());
        list.model->deleteEntryAt(0);
        QCOMPARE(recorder.names, QStringList{emptySignal});
        // 8 is the four adds plus the four deletes, each saving once.
        QCOMPARE(home.syncs(), 8 * flush);
        QVERIFY(home.read(file).endsWith("/>\n"));
        // A single '<' means the file is only a self-closing root element.
        QCOMPARE(home.read(file).count('<'), 1); // an empty root
    }
    {
        // The next start finds the list empty again.
        List list = List::create(modelName, home.platform());
        SignalOrderRecorder recorder(list.model.get());
        list.load();
        // The file written at the end of the first lifetime has no entries, so loading reports the
        // empty list.
        QCOMPARE(recorder.names, QStringList{emptySignal});
        list.call(addSlot, "first");
        list.call(addSlot, "second");
    }
    {
        // Entries survive a restart in their order; delete all empties file and list.
        List list = List::create(modelName, home.platform());
        QAbstractItemModelTester tester(list.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalOrderRecorder recorder(list.model.get());
        list.load();
        // A non-empty file loads without any signal.
        QCOMPARE(recorder.names, QStringList());
        QCOMPARE(list.rows(), (QStringList{"first", "second"}));
        list.model->deleteAllEntrys();
        QCOMPARE(recorder.names, QStringList{emptySignal});
        QCOMPARE(list.model->rowCount(), 0);
        QCOMPARE(home.read(file).count('<'), 1);
        // 11 is the earlier 8, plus the two adds of the second lifetime, plus one for deleteAll.
        QCOMPARE(home.syncs(), 11 * flush);
    }
}

void TestSelectionLists::readsNestedEntriesBelowAnyRoot_data()
{
    addColumns();
    addRows();
}

void TestSelectionLists::readsNestedEntriesBelowAnyRoot()
{
    QFETCH(QString, modelName);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, twoEntries);
    ServiceHome home;
    // The entry element's name: the first child of the stored two-entry file.
    const QByteArray entry = twoEntries.mid(twoEntries.indexOf(" <") + 2).split(' ').first();
    const QByteArray a = key.toLatin1();
    // Entries are found at any depth and in document order under a root of any name. "Other" is
    // skipped despite carrying the key, and an entry without the attribute reads as "".
    home.write(file, "<Anything>"
                     "<" + entry + " " + a + "=\"outer\"><" + entry + " " + a + "=\"inner\"/></" + entry + ">"
                     "<Other " + a + "=\"not an entry\"/>"
                     "<" + entry + "/>"
                     "</Anything>");
    List list = List::create(modelName, home.platform());
    QAbstractItemModelTester tester(list.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.load();
    QCOMPARE(list.rows(), (QStringList{"outer", "inner", ""}));

    // A malformed file counts as empty, and is kept aside before the next
    // save can write over it.
    const QByteArray damaged = "<" + entry + " " + a + "=\"x\"><" + entry;
    home.write(file, damaged);
    List broken = List::create(modelName, home.platform());
    SignalOrderRecorder recorder(broken.model.get());
    broken.load();
    QCOMPARE(broken.model->rowCount(), 0);
    // Only the number of signals is checked, not which one.
    QCOMPARE(recorder.names.size(), 1);
    // The copy is made during loading, before any save.
    QCOMPARE(home.read(file + ".unreadable"), damaged);
    QFETCH(QString, addSlot);
    broken.call(addSlot, "new");
    // The add has saved "new" into the file, and the .unreadable copy still holds the original
    // damaged bytes.
    QCOMPARE(home.read(file + ".unreadable"), damaged);
    List again = List::create(modelName, home.platform());
    again.load();
    // A fresh model reads only the entry saved after the damaged file was set aside.
    QCOMPARE(again.rows(), QStringList{"new"});
}

SEALER_TEST_MAIN(TestSelectionLists)
#include "tst_selectionlists.moc"
