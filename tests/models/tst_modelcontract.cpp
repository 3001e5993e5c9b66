/*
 * Checks through Qt's meta-object system that seven models offer the signals and slots the scene
 * finds by name, and that each signal keeps its expected parameter names. One model of each type
 * is built once on a platform over a path that does not exist, and every row shares it. model()
 * maps the class name in a data row to that instance. Each row gives a model and a normalised
 * signature. The test looks the signature up and fails if it is absent or, for signals, if the
 * parameter names joined by commas differ from the row.
 */
#include "models/modeltracelog.h"
#include "models/selectionlists.h"
#include "models/usermodel.h"
#include "recordingcommandrunner.h"
#include "testsupport.h"

#include <QMetaMethod>

// The scene calls the models' slots by name and reads their signals'
// arguments by parameter name, so names and parameter names are the contract.
class TestModelContract : public QObject
{
    Q_OBJECT
private slots:
    void signalsCarryTheirParameterNames_data();
    void signalsCarryTheirParameterNames();
    void slotsExist_data();
    void slotsExist();
};

namespace {

// File-scope runner and platform, so that the function-local model statics below can refer to them
// for the whole run.
RecordingCommandRunner runner;
const Platform platform(SystemPaths("/nonexistent"), runner);
// Each accessor builds its model on first use and hands out the same instance afterwards, so later
// rows query models that were already constructed.
UserModel *userModel() { static UserModel m(platform); return &m; }
TextModel *textModel() { static TextModel m(platform); return &m; }
ChargeModel *chargeModel() { static ChargeModel m(platform); return &m; }
SteriModel *steriModel() { static SteriModel m(platform); return &m; }
CeModel *ceModel() { static CeModel m(platform); return &m; }
RefModel *refModel() { static RefModel m(platform); return &m; }
ModelTraceLog *traceLogModel() { static ModelTraceLog m(platform); return &m; }

// Calling model() builds all seven models on its first call, because the table is filled from
// every accessor before the lookup.
QObject *model(const QString &name)
{
    const QHash<QString, QObject *> models = {
        {"UserModel", userModel()}, {"TextModel", textModel()}, {"ChargeModel", chargeModel()},
        {"SteriModel", steriModel()}, {"CeModel", ceModel()}, {"RefModel", refModel()},
        {"ModelTraceLog", traceLogModel()},
    };
    // QHash::value gives a null pointer for a name that is not in the table; every row uses one of
    // the seven keys.
    return models.value(name);
}

} // namespace

void TestModelContract::signalsCarryTheirParameterNames_data()
{
    // columns: model, signal signature, its parameter names
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("names");
    // Each row is model, signature, names. The signature must already be in Qt's normalised form
    // (no spaces, no parameter names) because indexOfSignal does not normalise it. An empty names
    // string stands for a signal without parameters.
    const QList<QStringList> rows = {
        {"UserModel", "sendName(QString)", "name"},
        {"UserModel", "sendPackingList(QString)", "packingList"},
        {"UserModel", "sendPassword(QString)", "password"},
        {"UserModel", "sendAdminRights(QString)", "adminRights"},
        {"UserModel", "noEntryOnUsers()", ""},
        {"UserModel", "passwordIsValid(bool,QString,bool,QString)", "isValid,username,isAdmin,packingList"},
        {"UserModel", "noAdmin()", ""},
        {"UserModel", "adminIsThere()", ""},
        {"UserModel", "sendUserCount(int)", "count"},
        {"UserModel", "noAdminSpecial()", ""},
        {"TextModel", "sendText(QString)", "ptext"},
        {"TextModel", "noEntryOnTexte()", ""},
        {"TextModel", "sendTexteCount(int)", "count"},
        {"ChargeModel", "sendCharge(QString)", "charge"},
        {"ChargeModel", "noEntryOnCharge()", ""},
        {"ChargeModel", "sendChargeCount(int)", "count"},
        {"SteriModel", "sendSteri(QString)", "pSteri"},
        {"SteriModel", "noEntryOnSteris()", ""},
        {"SteriModel", "sendSteriCount(int)", "count"},
        {"CeModel", "sendCe(QString)", "pce"},
        {"CeModel", "noEntryOnCes()", ""},
        {"CeModel", "sendCeCount(int)", "count"},
        {"RefModel", "sendRef(QString)", "pref"},
        {"RefModel", "noEntryOnRefs()", ""},
        {"RefModel", "sendRefCount(int)", "count"},
        {"ModelTraceLog", "sendState(QString)", "state"},
        {"ModelTraceLog", "sendDateTime(QString)", "dateTime"},
        {"ModelTraceLog", "sendUser(QString)", "user"},
        {"ModelTraceLog", "sendEvent(QString)", "event"},
        {"ModelTraceLog", "sendTemp(QString)", "temp"},
        {"ModelTraceLog", "sendContactPressure(QString)", "contactPressure"},
        {"ModelTraceLog", "sendSpeed(QString)", "speed"},
        {"ModelTraceLog", "sendNoEntryOnTraceLogs()", ""},
    };
    // Row tags read like "UserModel::sendName(QString)", so a failure names the model and the
    // signal.
    for (const QStringList &r : rows)
        QTest::newRow(qPrintable(r[0] + "::" + r[1])) << r[0] << r[1] << r[2];
}

void TestModelContract::signalsCarryTheirParameterNames()
{
    QFETCH(QString, modelName);
    QFETCH(QString, signature);
    QFETCH(QString, names);
    const QMetaObject *mo = model(modelName)->metaObject();
    // indexOfSignal returns -1 for an unknown signature, so the check fails with the signature as
    // its message instead of querying an invalid method.
    const int i = mo->indexOfSignal(signature.toLatin1());
    QVERIFY2(i >= 0, qPrintable(signature));
    QByteArrayList parameterNames = mo->method(i).parameterNames();
    // parameterNames() is empty for a parameterless signal, so the join gives "" and matches rows
    // such as noAdmin(). For passwordIsValid it gives "isValid,username,isAdmin,packingList".
    QCOMPARE(QString::fromLatin1(parameterNames.join(',')), names);
}

void TestModelContract::slotsExist_data()
{
    // columns: model, slot signature
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("signature");
    // Here a row is a model name followed by any number of slot signatures, not fixed columns.
    const QList<QStringList> rows = {
        {"UserModel", "checkIfAdminIsThere()", "getUserData(int,QString)", "deleteEntryAt(int)",
         "deleteAllUserEntrys()", "editEntryAt(int,QString,QString,QString,QString)",
         "addUserFromQML(QString,QString,QString,QString)", "checkPassword(QString)", "checkHowManyUsersAreThere()"},
        {"TextModel", "getData(int,QString)", "deleteEntryAt(int)", "deleteAllEntrys()", "addTextFromQML(QString)",
         "checkHowManyTexteAreThere()"},
        {"ChargeModel", "getData(int,QString)", "deleteEntryAt(int)", "deleteAllEntrys()",
         "addChargeFromQML(QString)", "checkHowManyChargeAreThere()"},
        {"SteriModel", "getData(int,QString)", "deleteEntryAt(int)", "deleteAllEntrys()", "addSteriFromQML(QString)",
         "checkHowManySteriAreThere()"},
        {"CeModel", "getData(int,QString)", "deleteEntryAt(int)", "deleteAllEntrys()", "addCeFromQML(QString)",
         "checkHowManyCesAreThere()"},
        {"RefModel", "getData(int,QString)", "deleteEntryAt(int)", "deleteAllEntrys()", "addRefFromQML(QString)",
         "checkHowManyRefsAreThere()"},
        {"ModelTraceLog", "getTraceLogData(int,QString)", "deleteAllTraceLogEntrys()",
         "addTraceLogFromQML(QString,QString,QString,QString,QString,QString,QString)"},
    };
    // Expands each row into one test row per signature, starting after the model name. The
    // TextModel row, for example, yields five rows.
    for (const QStringList &r : rows) {
        for (int i = 1; i < r.size(); ++i)
            QTest::newRow(qPrintable(r[0] + "::" + r[i])) << r[0] << r[i];
    }
}

void TestModelContract::slotsExist()
{
    QFETCH(QString, modelName);
    QFETCH(QString, signature);
    // Only the slot's existence is checked. The parameter types are part of the signature, so a
    // slot with other argument types counts as missing.
    QVERIFY(model(modelName)->metaObject()->indexOfSlot(signature.toLatin1()) >= 0);
}

SEALER_TEST_MAIN(TestModelContract)
#include "tst_modelcontract.moc"
