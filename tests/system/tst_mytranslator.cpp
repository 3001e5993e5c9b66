/*
 * Checks MyTranslator in four ways: its table from MyLang enumeration values to translation files,
 * switching the installed catalogue, the fallback for unknown or unshipped languages, and
 * re-evaluation of QML bindings through emptyString. probe translates one source text in the
 * "Probe" context, so each test can see which catalogue is in effect.
 */
#include "system/mylang.h"
#include "system/mytranslator.h"
#include "testsupport.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

class TestMyTranslator : public QObject
{
    Q_OBJECT
private slots:
    void languageTable_data();
    void languageTable();
    void switchingLeavesOnlyTheNewLanguage();
    void unknownLanguageFallsBackToSourceTexts();
    void emptyStringReevaluatesBindings();

private:
    // Returns "Siegeln" when no catalogue translates it, "Siegeln (DE)" with the German one and
    // "Seal" with the English one.
    static QString probe() { return QCoreApplication::translate("Probe", "Siegeln"); }
};

void TestMyTranslator::languageTable_data()
{
    // columns: enumeration key, its value, the translation file it loads
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("file");
    // One row per key of E_Languages; the key count check below makes a key added without a row
    // fail.
    const struct { const char *key; int value; const char *file; } rows[] = {
        {"GER", 42, "ZK710_DE"}, {"ENG", 31, "QV520_EN"}, {"SPA", 111, "ZK710_ES"}, {"ARA", 8, "ZK710_AR"},
        {"CHI", 25, "ZK710_ZH"}, {"FIN", 36, "ZK710_FI"}, {"FRE", 37, "ZK710_FR"}, {"HEB", 48, "ZK710_HE"},
        {"ITA", 58, "QV520_IT"}, {"JPN", 59, "ZK710_JA"}, {"NOR", 85, "ZK710_NO"}, {"POL", 90, "ZK710_PL"},
        {"POR", 91, "ZK710_PT"}, {"RUS", 96, "ZK710_RU"}, {"SWE", 114, "ZK710_SV"}, {"THA", 120, "ZK710_TH"},
        {"KOR", 66, "ZK710_KO"}, {"CAN", 357, "ZK710_CAN"}, {"TUR", 125, "ZK710_TR"}, {"NID", 30, "ZK710_NL"},
        {"HUN", 50, "ZK710_HU"}, {"EST", 33, "ZK710_ET"}, {"CZE", 28, "ZK710_CS"}, {"VIE", 132, "ZK710_VI"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.key) << row.key << row.value << row.file;
}

void TestMyTranslator::languageTable()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(QString, file);
    const QMetaEnum e = QMetaEnum::fromType<MyLang::E_Languages>();
    // The first argument to keyToValue is the enumeration key in Latin-1; ok turns false for a key
    // the enumeration lacks.
    QCOMPARE(e.keyCount(), 24);
    bool ok = false;
    QCOMPARE(e.keyToValue(key.toLatin1().constData(), &ok), value);
    QVERIFY(ok);
    QCOMPARE(MyTranslator::translationFile(value), file);
}

void TestMyTranslator::switchingLeavesOnlyTheNewLanguage()
{
    MyTranslator translator(QCoreApplication::instance());
    QSignalSpy changed(&translator, &MyTranslator::languageChanged);
    QCOMPARE(probe(), QStringLiteral("Siegeln"));
    // 42 is GER, which loads ZK710_DE.
    translator.updateLanguage(42);
    QCOMPARE(probe(), QStringLiteral("Siegeln (DE)"));
    // 31 is ENG, which loads QV520_EN; the German catalogue must no longer answer.
    translator.updateLanguage(31);
    QCOMPARE(probe(), QStringLiteral("Seal"));
    // One languageChanged per update, so two here.
    QCOMPARE(changed.count(), 2);
    // Removing the one translator must leave no other language behind.
    translator.updateLanguage(0);
    QCOMPARE(probe(), QStringLiteral("Siegeln"));
}

void TestMyTranslator::unknownLanguageFallsBackToSourceTexts()
{
    MyTranslator translator(QCoreApplication::instance());
    QSignalSpy changed(&translator, &MyTranslator::languageChanged);
    translator.updateLanguage(31);
    // 12345 has no table row, yet languageChanged is still emitted, giving the count of two.
    translator.updateLanguage(12345);
    QCOMPARE(probe(), QStringLiteral("Siegeln"));
    QCOMPARE(changed.count(), 2);
    // A language whose catalogue is not shipped shows the source texts too.
    translator.updateLanguage(111);
    QCOMPARE(probe(), QStringLiteral("Siegeln"));
}

void TestMyTranslator::emptyStringReevaluatesBindings()
{
    // Registration makes "import MyLang 1.0" resolve, so MyLang.GER evaluates to 42 in QML.
    MyLang::registerType();
    MyTranslator translator(QCoreApplication::instance());
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("mytrans"), &translator);
    QQmlComponent component(&engine);
    // Appending mytrans.emptyString makes the text binding depend on that property, so each
    // languageChanged makes QML evaluate qsTranslate again.
    component.setData("import QtQuick 2.8\nimport MyLang 1.0\n"
                      "QtObject { property int german: MyLang.GER\n"
                      "           property string text: qsTranslate(\"Probe\", \"Siegeln\") + mytrans.emptyString }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("german").toInt(), 42);
    QCOMPARE(object->property("text").toString(), QStringLiteral("Siegeln"));
    translator.updateLanguage(31);
    // Without re-evaluation this would still read "Siegeln" from the first evaluation.
    QCOMPARE(object->property("text").toString(), QStringLiteral("Seal"));
    translator.updateLanguage(42);
    QCOMPARE(object->property("text").toString(), QStringLiteral("Siegeln (DE)"));
}

SEALER_TEST_MAIN(TestMyTranslator)
#include "tst_mytranslator.moc"
