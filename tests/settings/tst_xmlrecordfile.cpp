/*
 * Checks that an XML record file written in a sandbox round-trips. Three records, one with
 * characters that need escaping and one with a non-ASCII letter, must produce exact bytes and read
 * back in the same order. A file placed in a folder that was never created must fail to write and
 * read as empty.
 */
#include "settings/xmlrecordfile.h"
#include "testsupport.h"

#include <QDir>

class TestXmlRecordFile : public QObject
{
    Q_OBJECT
private slots:
    void manyRecordsKeepTheirOrder();
    void anUnwritableFileIsReported();
};

void TestXmlRecordFile::manyRecordsKeepTheirOrder()
{
    TestSupport::Sandbox sandbox;
    const XmlRecordFile file(sandbox.path("/home/orvo/Records.xml"), "Records", "Record");
    QList<XmlRecordFile::Record> records;
    for (const char *name : {"b", "a & \"<c>\"", "Grün"})
        records << XmlRecordFile::Record().set("name", name);

    QVERIFY(file.write(records));
    // The expected bytes pin the escaping: & becomes &amp;, quotes become &quot; and < becomes
    // &lt;, while > stays literal. Each record sits on its own line with one space of indent.
    QCOMPARE(sandbox.readFile("/home/orvo/Records.xml"),
             QString("<Records>\n <Record name=\"b\"/>\n <Record name=\"a &amp; &quot;&lt;c>&quot;\"/>\n"
                     " <Record name=\"Grün\"/>\n</Records>\n").toUtf8());

    const QList<XmlRecordFile::Record> read = file.read();
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0).text("name"), QString("b"));
    QCOMPARE(read.at(1).text("name"), QString("a & \"<c>\""));
    QCOMPARE(read.at(2).text("name"), QString("Grün"));
}

void TestXmlRecordFile::anUnwritableFileIsReported()
{
    TestSupport::Sandbox sandbox;
    // The sandbox makes /home/orvo/Network but never /home/orvo/missing, so this folder does not
    // exist.
    const XmlRecordFile file(sandbox.path("/home/orvo/missing/Records.xml"), "Records", "Record");
    QVERIFY(!file.write(XmlRecordFile::Record().set("name", "x")));
    // Reading a file that was never written gives an empty list.
    QVERIFY(file.read().isEmpty());
}

SEALER_TEST_MAIN(TestXmlRecordFile)
#include "tst_xmlrecordfile.moc"
