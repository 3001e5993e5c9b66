/*
 * Tests UserModel, the user list kept in UserXML.xml inside a ServiceHome sandbox. Each test
 * writes the file (or leaves it out), builds a UserModel on the home's platform, calls
 * loadUserModel and follows the emitted signals through SignalOrderRecorder, which keeps each
 * signal's name and arguments in emission order. The tests cover login through checkPassword,
 * adds, edits and deletes reaching the file with one sync each, the signals for missing
 * administrators and users, and out-of-range indexes that change nothing. Building a second
 * UserModel on the same home shows what the next start reads.
 */
#include "../settings/storeddocument.h"
#include "models/usermodel.h"
#include "servicehome.h"
#include "signalorderrecorder.h"

#include <QAbstractItemModelTester>

class TestUserModel : public QObject
{
    Q_OBJECT
private slots:
    void login_data();
    void login();
    void addEditDeleteKeepFileAndSignalsInStep();
    void deletingAdministratorsAndEveryone();
    void fieldQueriesAndIndexesOutsideTheList();
};

using Attributes = StoredDocument::Attributes;

void TestUserModel::login_data()
{
    // columns: stored file, code typed, then the expected passwordIsValid arguments
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("isValid");
    QTest::addColumn<QString>("username");
    QTest::addColumn<bool>("isAdmin");
    QTest::addColumn<QString>("packingList");

    const QByteArray two = "<Users>\n"
                           " <User name=\"Anna\" password=\"11111\" adminRights=\"0\" packingList=\"Deutsch\"/>\n"
                           " <User name=\"Bert\" password=\"22222\" adminRights=\"1\" packingList=\"-\"/>\n"
                           "</Users>\n";
    // A code must match a stored password exactly; a trailing blank is enough to fail, and a
    // failure reports false with empty name and packing list.
    QTest::newRow("no match") << two << "33333" << false << "" << false << "";
    QTest::newRow("code differs in a blank") << two << "11111 " << false << "" << false << "";
    QTest::newRow("ordinary user") << two << "11111" << true << "Anna" << false << "Deutsch";
    QTest::newRow("administrator") << two << "22222" << true << "Bert" << true << "-";
    // The two built-in codes log in as an administrator with an empty packing list, with or
    // without a users file.
    QTest::newRow("first built-in code") << two << "61374" << true << "ADMIN" << true << "";
    QTest::newRow("second built-in code") << two << "52086" << true << "UserAdmin" << true << "";
    QTest::newRow("built-in code with no users") << QByteArray() << "61374" << true << "ADMIN" << true << "";
    // A stored user whose password equals a built-in code is reported instead of the built-in
    // account.
    QTest::newRow("stored user wins over built-in code")
        << QByteArray("<Users><User name=\"Carl\" password=\"61374\" adminRights=\"0\" packingList=\"English\"/></Users>")
        << "61374" << true << "Carl" << false << "English";
    // When two users share a code, the later one in file order is reported.
    QTest::newRow("last match wins")
        << QByteArray("<Users><User name=\"Dora\" password=\"44444\" adminRights=\"1\" packingList=\"a\"/>"
                      "<User name=\"Emil\" password=\"44444\" adminRights=\"0\" packingList=\"b\"/></Users>")
        << "44444" << true << "Emil" << false << "b";
    // Administrator rights are denied only by adminRights "0"; a missing attribute or any other
    // value grants them.
    QTest::newRow("no adminRights attribute counts as administrator")
        << QByteArray("<Users><User name=\"Fritz\" password=\"55555\"/></Users>") << "55555" << true << "Fritz" << true
        << "";
    QTest::newRow("adminRights other than 0 counts as administrator")
        << QByteArray("<Users><User name=\"Gerd\" password=\"66666\" adminRights=\"yes\"/></Users>") << "66666" << true
        << "Gerd" << true << "";
}

void TestUserModel::login()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, code);
    ServiceHome home;
    // An empty file column means no UserXML.xml at all, so the model loads an empty list.
    if (!file.isEmpty())
        home.write("UserXML.xml", file);
    UserModel users(home.platform());
    users.loadUserModel();
    // Attached after loading, so only the signals of checkPassword are recorded.
    SignalOrderRecorder recorder(&users);
    users.checkPassword(code);
    // Exactly one passwordIsValid is emitted, whether the code matches or not.
    QCOMPARE(recorder.names, QStringList{"passwordIsValid"});
    QFETCH(bool, isValid);
    QFETCH(QString, username);
    QFETCH(bool, isAdmin);
    QFETCH(QString, packingList);
    QCOMPARE(recorder.arguments.first(), (QVariantList{isValid, username, isAdmin, packingList}));
}

void TestUserModel::addEditDeleteKeepFileAndSignalsInStep()
{
    ServiceHome home;
    {
        UserModel users(home.platform());
        // Checks the model's row and index contract on every change that follows.
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalOrderRecorder recorder(&users);
        users.loadUserModel();
        // Loading without a file emits noEntryOnUsers and nothing else.
        QCOMPARE(recorder.names, QStringList{"noEntryOnUsers"});
        users.checkIfAdminIsThere();
        users.checkHowManyUsersAreThere();
        // mid(1) skips the noEntryOnUsers recorded by the load.
        QCOMPARE(recorder.names.mid(1), (QStringList{"noAdmin", "sendUserCount"}));
        QCOMPARE(recorder.arguments.last(), QVariantList{0});

        users.addUserFromQML("Anna", "11111", "1", "Deutsch");
        users.addUserFromQML("Bert", "22222", "0", "-");
        // The model adds the duplicate, giving rows Anna, Bert, Bert.
        users.addUserFromQML("Bert", "22222", "0", "-"); // duplicates are the scene's to refuse
        // Row 2 is the second Bert, so the edit leaves Anna, Bert, Carl and still three rows.
        users.editEntryAt(2, "Carl", "33333", "0", "English");
        QCOMPARE(users.rowCount(), 3);
        // Roles 257 to 260 are name, password, adminRights and packingList, as roleNames confirms.
        QCOMPARE(users.data(users.index(2), 257).toString(), QString("Carl"));
        QCOMPARE(users.data(users.index(2), 258).toString(), QString("33333"));
        QCOMPARE(users.data(users.index(0), 259).toString(), QString("1"));
        QCOMPARE(users.data(users.index(1), 260).toString(), QString("-"));
        QCOMPARE(users.roleNames(), (QHash<int, QByteArray>{
                                        {257, "name"}, {258, "password"}, {259, "adminRights"}, {260, "packingList"}}));
        // Every change is saved and flushed.
        QCOMPARE(home.sh.commands(), (QStringList{"sudo sync", "sudo sync", "sudo sync", "sudo sync"}));
        // Reads the saved file independently of the model, so the file is checked and not the
        // model's memory.
        const StoredDocument stored = StoredDocument::read(home.path("UserXML.xml"));
        QVERIFY(stored.wellFormed);
        QCOMPARE(stored.root, QString("Users"));
        QCOMPARE(stored.elements, (QStringList{"User", "User", "User"}));
        QCOMPARE(stored.attributes.at(2), (Attributes{{"name", "Carl"}, {"password", "33333"},
                                                      {"adminRights", "0"}, {"packingList", "English"}}));
        QVERIFY(home.read("UserXML.xml").startsWith("<Users>\n <User ")); // no declaration, one blank indent
    }
    // After a restart the list is the same, in the same order.
    UserModel users(home.platform());
    SignalOrderRecorder recorder(&users);
    users.loadUserModel();
    users.checkIfAdminIsThere();
    users.checkHowManyUsersAreThere();
    // With Anna stored as adminRights "1", the restart finds an administrator and no
    // noEntryOnUsers is emitted.
    QCOMPARE(recorder.names, (QStringList{"adminIsThere", "sendUserCount"}));
    QCOMPARE(recorder.arguments.last(), QVariantList{3});
    QCOMPARE(users.data(users.index(0), 257).toString(), QString("Anna"));
    QCOMPARE(users.data(users.index(2), 257).toString(), QString("Carl"));
}

void TestUserModel::deletingAdministratorsAndEveryone()
{
    ServiceHome home;
    home.write("UserXML.xml", "<Users><User name=\"Anna\" password=\"11111\" adminRights=\"1\" packingList=\"-\"/>"
                              "<User name=\"Bert\" password=\"22222\" adminRights=\"0\" packingList=\"-\"/></Users>");
    {
        UserModel users(home.platform());
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        users.loadUserModel();
        SignalOrderRecorder recorder(&users);
        // Bert has adminRights "0", so removing Anna leaves no administrator and emits
        // noAdminSpecial.
        users.deleteEntryAt(0); // the last administrator, an ordinary user remains
        QCOMPARE(recorder.names, QStringList{"noAdminSpecial"});
        QCOMPARE(home.syncs(), 1);
        users.deleteEntryAt(0); // the very last user
        // Removing the last user adds noAdminSpecial, noEntryOnUsers, noAdminSpecial in that
        // order.
        QCOMPARE(recorder.names, (QStringList{"noAdminSpecial", "noAdminSpecial", "noEntryOnUsers", "noAdminSpecial"}));
        QCOMPARE(home.syncs(), 2);
        // An empty list is saved as a self-closed root element.
        QCOMPARE(home.read("UserXML.xml"), QByteArray("<Users/>\n"));

        users.addUserFromQML("Carl", "33333", "1", "-");
        // Cleared after the add, so only the signals of deleteAllUserEntrys remain.
        recorder.names.clear();
        users.deleteAllUserEntrys();
        QCOMPARE(recorder.names, (QStringList{"noEntryOnUsers", "noAdminSpecial"}));
        QCOMPARE(users.rowCount(), 0);
        QCOMPARE(home.read("UserXML.xml"), QByteArray("<Users/>\n"));
        // Four syncs: two deletes, the add and the delete of all.
        QCOMPARE(home.syncs(), 4);
    }
    UserModel users(home.platform());
    SignalOrderRecorder recorder(&users);
    users.loadUserModel();
    // Reloading the empty root element counts as no users.
    QCOMPARE(recorder.names, QStringList{"noEntryOnUsers"});
}

void TestUserModel::fieldQueriesAndIndexesOutsideTheList()
{
    ServiceHome home;
    home.write("UserXML.xml", "<Users><User name=\"Anna\" password=\"11111\" adminRights=\"1\" packingList=\"Dansk\"/></Users>");
    UserModel users(home.platform());
    users.loadUserModel();
    SignalOrderRecorder recorder(&users);
    // Keys are matched case-sensitively; "Name", "PASSWORD" and "" emit nothing.
    for (const char *which : {"name", "password", "adminRights", "packingList", "Name", "PASSWORD", ""})
        users.getUserData(0, which);
    QCOMPARE(recorder.names, (QStringList{"sendName", "sendPassword", "sendAdminRights", "sendPackingList"}));
    QCOMPARE(recorder.arguments, (QList<QVariantList>{{"Anna"}, {"11111"}, {"1"}, {"Dansk"}}));

    recorder.names.clear();
    const QByteArray before = home.read("UserXML.xml");
    // With one row, 1 and -1 are both outside the list; every call below is ignored, with no
    // signal, no row change, no file write and no sync.
    users.getUserData(1, "name");
    users.getUserData(-1, "name");
    users.deleteEntryAt(1);
    users.deleteEntryAt(-1);
    users.editEntryAt(1, "X", "99999", "0", "-");
    users.editEntryAt(-1, "X", "99999", "0", "-");
    QCOMPARE(recorder.names, QStringList());
    QCOMPARE(users.rowCount(), 1);
    QCOMPARE(home.read("UserXML.xml"), before);
    QCOMPARE(home.syncs(), 0);
}

SEALER_TEST_MAIN(TestUserModel)
#include "tst_usermodel.moc"
