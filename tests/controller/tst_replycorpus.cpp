#include "../../fuzz/replyharness.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

// The inputs kept from fuzzing the reply framing (fuzz/corpus), run through
// the fuzz target's own harness on every test run: none may break a framing
// rule (and, in the sanitizer build, none may touch memory it should not).
class TestReplyCorpus : public QObject
{
    Q_OBJECT
private slots:
    void everyKeptInputHoldsTheRules_data();
    void everyKeptInputHoldsTheRules();
};

void TestReplyCorpus::everyKeptInputHoldsTheRules_data()
{
    // columns: the input; replies the framing must take from it (-1: any)
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("replies");
    const QMap<QString, int> known = {
        {"process-data-in-zeros", 1}, {"process-data-split", 1}, {"version", 1}, {"error", 1},
        {"normal-temp", 1}, {"calibration", 1}, {"f1-in-front", 1}, {"f1-02", 1}, {"f1-03", 1},
        {"wrong-etx", 0}, {"stray-stx", 1},
    };
    const QDir corpus(QStringLiteral(SEALER_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY(names.size() >= known.size());
    for (const QString &name : names) {
        QFile f(corpus.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << f.readAll() << known.value(name, -1);
    }
}

void TestReplyCorpus::everyKeptInputHoldsTheRules()
{
    QFETCH(QByteArray, input);
    QFETCH(int, replies);
    const ReplyHarness::Outcome outcome =
        ReplyHarness::feed(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    QVERIFY(outcome.rulesHeld);
    if (replies >= 0)
        QCOMPARE(outcome.replies, replies);
}

SEALER_TEST_MAIN(TestReplyCorpus)
#include "tst_replycorpus.moc"
