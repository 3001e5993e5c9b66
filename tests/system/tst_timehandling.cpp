/*
 * Drives TimeHandling slots against a Sandbox file tree and a RecordingCommandRunner, then
 * compares the recorded command lines, the written files and the emitted signals with expected
 * values. Every test builds its own TimeHandling from a Platform made of the sandbox paths and the
 * runner, so nothing carries over between rows. Answers scripted on the runner set exit codes and
 * output, or keep a command running, which lets the tests check retries, ordering of overlapping
 * requests and which signals follow. In expected lines "{R}" marks the sandbox root, as the
 * timeServiceFile test spells the same copy command out with box.root().
 */
#include "system/timehandling.h"

#include "recordingcommandrunner.h"
#include "signalorderrecorder.h"
#include "systemtest.h"
#include "testsupport.h"

#include <QSignalSpy>

using TestSupport::Sandbox;

// Clock, time zone and network time through the recording command double:
// the command lines the device would run, the files it writes and the date
// arithmetic against a fixed "today".
namespace {
// Placed as the previous file before each timeServiceFile row; its FallbackNTP key and odd poll
// values are never written by writeNTPFile, so a refused row that leaves it untouched is told
// apart from a rewrite.
const QByteArray oldTimeServiceFile("[Time]\nNTP=old.server.example\nPollIntervalMinSec=64\n"
                                    "PollIntervalMaxSec=99999\nFallbackNTP=stale\n");
} // namespace

// Each _data slot supplies rows to the slot of the same name without the suffix; the other slots
// run once.
class TestTimeHandling : public QObject
{
    Q_OBJECT
private slots:
    void signalsOfTheSceneContract();
    void commandLines_data();
    void commandLines();
    void timeZoneTable_data();
    void timeZoneTable();
    void dateCheck_data();
    void dateCheck();
    void daysToMaintenance_data();
    void daysToMaintenance();
    void expiryDates_data();
    void expiryDates();
    void timeServiceFile_data();
    void timeServiceFile();
    void serverTestReportsTheExitCode();
    void lastChangeWins();
    void installationAnswerIsNotTakenFromAnotherQuery();
};

void TestTimeHandling::signalsOfTheSceneContract()
{
    // Pins every declared signal with its parameter names in declaration order, since QStringList
    // comparison is ordered; adding, renaming or reordering a signal fails here and must go
    // together with whatever connects to it.
    QCOMPARE(declaredSignals(TimeHandling::staticMetaObject),
             (QStringList{"dateIsValid(QString text,QString dayName)", "dateNotValid(QString text)",
                          "sendMaintenanceIsNeeded(bool state)", "sendDaysToMaintenance(int days)",
                          "sendNewExpDate(QString expDate)", "sendNtpIsNotInstalled()", "sendNtpSettingsIsFinished()",
                          "sendTimeZoneUpdateIsFinished()", "sendCurrentNTPInfo(bool isActive,QString ptimeZone)",
                          "sendPurgeWillStarted()", "sendPurgeIsFinished()", "sendPingFinished(bool state)"}));
}

void TestTimeHandling::commandLines_data()
{
    // columns: slot to call with its arguments, the command lines it runs
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // Fields are passed as typed, without zero padding, and ":00" seconds are appended: "2", "29",
    // "13", "5" become "2024-2-29 13:5:00".
    QTest::newRow("date and time") << "timeSave" << QVariantList{"2024", "2", "29", "13", "5"}
                                   << QStringList{"sudo date -s '2024-2-29 13:5:00'", "sudo hwclock -w -u --noadjfile"};
    // A quote inside a field is written as '\'' so the whole date stays one shell word; "; touch
    // x;" ends up inside the quoted argument instead of standing as a command.
    QTest::newRow("date with a quote") << "timeSave" << QVariantList{"2024", "2", "29", "13", "5'; touch x; '"}
                                       << QStringList{"sudo date -s '2024-2-29 13:5'\\''; touch x; '\\'':00'",
                                                      "sudo hwclock -w -u --noadjfile"};
    QTest::newRow("hardware clock") << "readHwClock" << QVariantList{} << QStringList{"sudo hwclock -s"};
    // Runs the package query by its path under the sandbox root and without sudo, with the package
    // name quoted.
    QTest::newRow("installation query")
        << "checkIfNTPIsInstalled" << QVariantList{}
        << QStringList{"{R}/usr/bin/dpkg-query --show --showformat='${db:Status-Status}\n' 'ntp'"};
    QTest::newRow("purge") << "purgeNTP" << QVariantList{} << QStringList{"sudo apt purge -y ntp"};
    QTest::newRow("status") << "getNTPState" << QVariantList{} << QStringList{"timedatectl"};
    QTest::newRow("network time on") << "enableNTP" << QVariantList{} << QStringList{"sudo timedatectl set-ntp on"};
    QTest::newRow("network time off") << "disableNTP" << QVariantList{}
                                      << QStringList{"sudo timedatectl set-ntp off"};
    // Index 320 is Europe/Berlin in the zone table, the same entry timeZoneTable checks.
    QTest::newRow("time zone") << "setTimeZone" << QVariantList{320}
                               << QStringList{"sudo timedatectl set-timezone Europe/Berlin"};
    // Only the copy into the system is a command; the file itself is written straight into the
    // sandbox, as timeServiceFile checks.
    QTest::newRow("time service file")
        << "writeNTPFile" << QVariantList{"pool.ntp.org", 16, 32}
        << QStringList{"sudo cp -f {R}/home/orvo/ntpFile.conf {R}/etc/systemd/timesyncd.conf"};
    QTest::newRow("server test") << "pingNTPServer" << QVariantList{"pool.ntp.org"}
                                 << QStringList{"timeout 3 ping -c1 pool.ntp.org"};
    QTest::newRow("server test, address") << "pingNTPServer" << QVariantList{"192.168.10.1"}
                                          << QStringList{"timeout 3 ping -c1 192.168.10.1"};
    // Plain names and addresses pass unquoted; a blank, a semicolon, a quote or an empty name is
    // single-quoted, so an empty name still reaches ping as the argument ''.
    QTest::newRow("server test, blank") << "pingNTPServer" << QVariantList{"my server"}
                                        << QStringList{"timeout 3 ping -c1 'my server'"};
    QTest::newRow("server test, command") << "pingNTPServer" << QVariantList{"x; touch y"}
                                          << QStringList{"timeout 3 ping -c1 'x; touch y'"};
    QTest::newRow("server test, quote") << "pingNTPServer" << QVariantList{"it's"}
                                        << QStringList{"timeout 3 ping -c1 'it'\\''s'"};
    QTest::newRow("server test, empty") << "pingNTPServer" << QVariantList{""}
                                        << QStringList{"timeout 3 ping -c1 ''"};
}

void TestTimeHandling::commandLines()
{
    QFETCH(QString, slot);
    QFETCH(QVariantList, arguments);
    QFETCH(QStringList, expected);
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    // A failed call fails the row here, before the comparison of commands.
    QVERIFY(callSlot(&time, slot, arguments));
    // Compared right after the call returns, so each command must be handed to the runner before
    // the slot returns, even when its finish signal comes later.
    QCOMPARE(sh.commands(), rooted(expected, box.root()));
}

void TestTimeHandling::timeZoneTable_data()
{
    // columns: index the chooser sends, zone the system is set to
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("zone");
    // Rows show the first index of each region, so a zone inserted anywhere shifts a row and
    // fails.
    QTest::newRow("0") << 0 << "UTC";
    QTest::newRow("1") << 1 << "Africa/Abidjan";
    QTest::newRow("53") << 53 << "America/Adak";
    QTest::newRow("199") << 199 << "Antarctica/Casey";
    QTest::newRow("210") << 210 << "Arctic/Longyearbyen";
    QTest::newRow("211") << 211 << "Asia/Aden";
    QTest::newRow("293") << 293 << "Atlantic/Azores";
    QTest::newRow("303") << 303 << "Australia/Adelaide";
    QTest::newRow("315") << 315 << "Europe/Amsterdam";
    QTest::newRow("320") << 320 << "Europe/Berlin";
    QTest::newRow("375") << 375 << "Indian/Antananarivo";
    QTest::newRow("386") << 386 << "Pacific/Apia";
    QTest::newRow("424") << 424 << "Pacific/Wallis";
    // 425 is the last index of a 426-entry table; 426, -1 and 100000 lie outside it and all fall
    // back to UTC instead of leaving the zone command out.
    QTest::newRow("425") << 425 << "UTC";
    QTest::newRow("426") << 426 << "UTC";
    QTest::newRow("-1") << -1 << "UTC";
    QTest::newRow("100000") << 100000 << "UTC";
}

void TestTimeHandling::timeZoneTable()
{
    QFETCH(int, index);
    QFETCH(QString, zone);
    // Pins the table length, since the chooser sends plain indexes into it.
    QCOMPARE(TimeHandling::timeZoneTable().size(), 426);
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    QSignalSpy finished(&time, &TimeHandling::sendTimeZoneUpdateIsFinished);
    time.setTimeZone(index);
    QCOMPARE(sh.commands(), QStringList{"sudo timedatectl set-timezone " + zone});
    // The finish signal comes from the event loop after the command ends, so the spy waits for it
    // instead of checking its count at once.
    QVERIFY(finished.wait(5000));
}

void TestTimeHandling::dateCheck_data()
{
    // columns: year, month, day as typed; weekday name, empty when not valid
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("dayName");
    // Weekday names are German: 29 Feb 2024 is a Thursday, 29 Feb 2000 a Tuesday.
    QTest::newRow("29 Feb, leap year") << "2024" << "2" << "29" << "Donnerstag";
    QTest::newRow("29 Feb, common year") << "2023" << "2" << "29" << "";
    QTest::newRow("29 Feb 2000") << "2000" << "02" << "29" << "Dienstag";
    // 1900 is divisible by 100 but not by 400, so it has no 29 Feb, unlike 2000; "02" shows a
    // leading zero is accepted.
    QTest::newRow("29 Feb 1900") << "1900" << "2" << "29" << "";
    QTest::newRow("31 Dec") << "2026" << "12" << "31" << "Donnerstag";
    QTest::newRow("month 13") << "2026" << "13" << "1" << "";
    QTest::newRow("day 0") << "2026" << "1" << "0" << "";
    QTest::newRow("not a number") << "20x6" << "1" << "1" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
}

void TestTimeHandling::dateCheck()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, dayName);
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    SignalOrderRecorder recorder(&time);
    time.dateValid(year, month, day);
    if (dayName.isEmpty()) {
        QCOMPARE(recorder.names, QStringList{"dateNotValid"});
        // The text is fixed and does not name the cause, whether a bad month, a zero day or a
        // non-number.
        QCOMPARE(recorder.arguments.first(), QVariantList{"date not valid"});
    } else {
        QCOMPARE(recorder.names, QStringList{"dateIsValid"});
        QCOMPARE(recorder.arguments.first(), (QVariantList{"date valid", dayName}));
    }
    // Checking a date only computes; it must never touch the clock.
    QVERIFY(sh.commands().isEmpty());
}

void TestTimeHandling::daysToMaintenance_data()
{
    // columns: today, maintenance date (y, m, d), signals with their arguments
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("maintenance");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QVariantList>>("arguments");
    // Worked numbers against 12 Dec 2026: 19 days to 31 Dec plus 10 gives 29 for 10 Jan, while 11
    // Jan is 30 days away, where only sendMaintenanceIsNeeded(false) is sent and no day count.
    const QDate today(2026, 12, 12);
    QTest::newRow("29 days ahead") << today << QList<int>{2027, 1, 10}
                                   << QStringList{"sendDaysToMaintenance", "sendMaintenanceIsNeeded"}
                                   << QList<QVariantList>{{29}, {true}};
    QTest::newRow("30 days ahead") << today << QList<int>{2027, 1, 11} << QStringList{"sendMaintenanceIsNeeded"}
                                   << QList<QVariantList>{{false}};
    QTest::newRow("today") << today << QList<int>{2026, 12, 12}
                           << QStringList{"sendDaysToMaintenance", "sendMaintenanceIsNeeded"}
                           << QList<QVariantList>{{0}, {true}};
    // A date in the past gives a negative count, 30 Nov being -12, and still asks for maintenance.
    QTest::newRow("passed") << today << QList<int>{2026, 11, 30}
                            << QStringList{"sendDaysToMaintenance", "sendMaintenanceIsNeeded"}
                            << QList<QVariantList>{{-12}, {true}};
    // 2028 is a leap year, so 1 Feb to 1 Mar counts 29 days.
    QTest::newRow("over 29 Feb") << QDate(2028, 2, 1) << QList<int>{2028, 3, 1}
                                 << QStringList{"sendDaysToMaintenance", "sendMaintenanceIsNeeded"}
                                 << QList<QVariantList>{{29}, {true}};
    // 30 Feb is not a date; it is reported as 0 days with maintenance needed.
    QTest::newRow("not a date") << today << QList<int>{2027, 2, 30}
                                << QStringList{"sendDaysToMaintenance", "sendMaintenanceIsNeeded"}
                                << QList<QVariantList>{{0}, {true}};
}

void TestTimeHandling::daysToMaintenance()
{
    QFETCH(QDate, today);
    QFETCH(QList<int>, maintenance);
    QFETCH(QStringList, names);
    QFETCH(QList<QVariantList>, arguments);
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    // The injected clock replaces the real date, so the day counts above stay fixed.
    time.setToday([today] { return today; });
    SignalOrderRecorder recorder(&time);
    time.checkForMaintenance(maintenance.at(0), maintenance.at(1), maintenance.at(2));
    QCOMPARE(recorder.names, names);
    QCOMPARE(recorder.arguments, arguments);
}

void TestTimeHandling::expiryDates_data()
{
    // columns: months (true) or days, start text, amount, text sent
    QTest::addColumn<bool>("months");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("expected");
    // Adding months keeps the day when the target month has it and otherwise clamps to its last
    // day: 31 Jan plus one month gives 29 Feb in 2024 but 28 Feb in 2023.
    QTest::newRow("31 Jan + 1 month, leap year") << true << "2024.01.31" << 1 << "2024.02.29";
    QTest::newRow("31 Jan + 1 month, common year") << true << "2023.01.31" << 1 << "2023.02.28";
    QTest::newRow("31 Mar + 1 month") << true << "2026.03.31" << 1 << "2026.04.30";
    QTest::newRow("31 Dec + 2 months, over the year end") << true << "2024.12.31" << 2 << "2025.02.28";
    QTest::newRow("15 Nov + 3 months") << true << "2026.11.15" << 3 << "2027.02.15";
    QTest::newRow("31 Mar - 1 month") << true << "2024.03.31" << -1 << "2024.02.29";
    // Negative amounts go back, over the year end too: 31 Jan 2025 minus two months is 30 Nov
    // 2024.
    QTest::newRow("31 Jan - 2 months, back over the year end") << true << "2025.01.31" << -2 << "2024.11.30";
    QTest::newRow("6 months") << true << "2026.12.12" << 6 << "2027.06.12";
    QTest::newRow("31 Dec + 1 day") << false << "2024.12.31" << 1 << "2025.01.01";
    QTest::newRow("28 Feb + 1 day, leap year") << false << "2024.02.28" << 1 << "2024.02.29";
    QTest::newRow("1 Mar - 1 day, common year") << false << "2023.03.01" << -1 << "2023.02.28";
    // 2024 has 366 days, so 1 Jan plus 365 days lands on 31 Dec of the same year.
    QTest::newRow("365 days over 29 Feb") << false << "2024.01.01" << 365 << "2024.12.31";
    // Only the yyyy.MM.dd pattern is read; other patterns still send one signal, with an empty
    // text.
    QTest::newRow("other pattern, months") << true << "12.12.2026" << 1 << "";
    QTest::newRow("other pattern, days") << false << "2026-12-12" << 1 << "";
}

void TestTimeHandling::expiryDates()
{
    QFETCH(bool, months);
    QFETCH(QString, date);
    QFETCH(int, amount);
    QFETCH(QString, expected);
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    QSignalSpy sent(&time, &TimeHandling::sendNewExpDate);
    if (months)
        time.addMonthsToExpiryDate(date, amount);
    else
        time.addDaysToExpiryDate(date, amount);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toString(), expected);
}

void TestTimeHandling::timeServiceFile_data()
{
    // columns: server, minimum poll (s), maximum poll (min), file content,
    // whether it is copied into the system
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("syncMin");
    QTest::addColumn<int>("syncMax");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("copied");
    // Minimum poll is written as given in seconds, maximum poll is turned from minutes into
    // seconds: 32 becomes 1920, 1 becomes 60, 2048 becomes 122880.
    QTest::newRow("scene defaults") << "pool.ntp.org" << 16 << 32
                                    << QByteArray("[Time]\nNTP=pool.ntp.org\nPollIntervalMinSec=16\n"
                                                  "PollIntervalMaxSec=1920\n")
                                    << true;
    QTest::newRow("one minute") << "192.168.1.1" << 32 << 1
                                << QByteArray("[Time]\nNTP=192.168.1.1\nPollIntervalMinSec=32\n"
                                              "PollIntervalMaxSec=60\n")
                                << true;
    QTest::newRow("no server") << "" << 0 << 0
                               << QByteArray("[Time]\nNTP=\nPollIntervalMinSec=0\nPollIntervalMaxSec=0\n") << true;
    // A non-ASCII server name is written as its UTF-8 bytes.
    QTest::newRow("umlaut") << QString::fromUtf8("zeit.m\xc3\xbchle.de") << 16 << 2048
                            << QByteArray("[Time]\nNTP=zeit.m\xc3\xbchle.de\nPollIntervalMinSec=16\n"
                                          "PollIntervalMaxSec=122880\n")
                            << true;
    // The file goes into the system as root: a line break would add lines
    // of its own. Refused; the previous file stays and nothing is copied.
    QTest::newRow("line feed in the name") << "pool.ntp.org\nFallbackNTP=evil.example" << 16 << 32 << oldTimeServiceFile
                                           << false;
    QTest::newRow("carriage return in the name") << "pool.ntp.org\r[Time]" << 16 << 32 << oldTimeServiceFile << false;
}

void TestTimeHandling::timeServiceFile()
{
    QFETCH(QString, server);
    QFETCH(int, syncMin);
    QFETCH(int, syncMax);
    QFETCH(QByteArray, content);
    QFETCH(bool, copied);
    Sandbox box;
    box.writeFile("/home/orvo/ntpFile.conf", oldTimeServiceFile);
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    time.writeNTPFile(server, syncMin, syncMax);
    QCOMPARE(box.readFile("/home/orvo/ntpFile.conf"), content);
    // Hidden files are listed too, so a temporary or backup file left beside the written file
    // fails.
    QCOMPARE(QDir(box.path("/home/orvo")).entryList(QDir::Files | QDir::Hidden), QStringList{"ntpFile.conf"});
    const QStringList copy{"sudo cp -f " + box.root() + "/home/orvo/ntpFile.conf " + box.root()
                           + "/etc/systemd/timesyncd.conf"};
    // A refused row must run no command at all, not even the copy of the old file.
    QCOMPARE(sh.commands(), copied ? copy : QStringList());
}

void TestTimeHandling::serverTestReportsTheExitCode()
{
    Sandbox box;
    RecordingCommandRunner sh;
    TimeHandling time(Platform(box.paths(), sh));
    QSignalSpy finished(&time, &TimeHandling::sendPingFinished);
    // Scripted exit codes: 0 counts as reachable, 1 and 124 as not, so only zero gives true.
    sh.script("timeout 3 ping -c1 reachable", {0, {}, false});
    sh.script("timeout 3 ping -c1 timeserver", {1, {}, false});
    sh.script("timeout 3 ping -c1 slow", {124, {}, false}); // what timeout reports after 3 s
    time.pingNTPServer("reachable");
    time.pingNTPServer("timeserver");
    time.pingNTPServer("slow");
    // Counted at once after the calls, so with this runner each answer is emitted before
    // pingNTPServer returns.
    QCOMPARE(finished.count(), 3);
    QCOMPARE(finished.at(0).first().toBool(), true);
    QCOMPARE(finished.at(1).first().toBool(), false);
    QCOMPARE(finished.at(2).first().toBool(), false);
}

void TestTimeHandling::lastChangeWins()
{
    // Choices made while an earlier one is still being applied never make
    // the scene wait: the latest one runs after it, the ones between are
    // dropped, and none runs beside another.
    Sandbox box;
    RecordingCommandRunner sh;
    RecordingCommandRunner::Answer busy;
    busy.keepRunning = true;
    // Every command starting with "sudo timedatectl" keeps running until released, so the first
    // zone and network-time commands are still busy when the later calls arrive.
    sh.script("sudo timedatectl", busy);
    TimeHandling time(Platform(box.paths(), sh));
    SignalOrderRecorder recorder(&time);
    time.setTimeZone(320);
    time.setTimeZone(386);
    time.setTimeZone(1);
    time.enableNTP();
    time.disableNTP();
    time.enableNTP();
    time.disableNTP();
    // A zone change and a network-time change each run one at a time on their own: Berlin and "on"
    // start, while Apia and the middle enable and disable are dropped; no call blocked waiting for
    // a process.
    QCOMPARE(sh.commands(), (QStringList{"sudo timedatectl set-timezone Europe/Berlin", "sudo timedatectl set-ntp on"}));
    QCOMPARE(sh.waits(), QList<int>());

    // The first two end (killed: no answer for them); the latest choices run.
    sh.script("sudo timedatectl", {0, {}, false});
    sh.release();
    QTRY_COMPARE(sh.commands(), (QStringList{"sudo timedatectl set-timezone Europe/Berlin", "sudo timedatectl set-ntp on",
                                             "sudo timedatectl set-timezone Africa/Abidjan",
                                             "sudo timedatectl set-ntp off"}));
    // Two signals in all, one per kind, both for the latest choices.
    QTRY_COMPARE(recorder.names.size(), 2);
    QCOMPARE(recorder.names.count("sendTimeZoneUpdateIsFinished"), 1);
    QCOMPARE(recorder.names.count("sendNtpSettingsIsFinished"), 1);
    // A pause, then the same count, shows no dropped choice is replayed later.
    QTest::qWait(100);
    QCOMPARE(sh.commands().size(), 4);
    QCOMPARE(sh.waits(), QList<int>());
}

void TestTimeHandling::installationAnswerIsNotTakenFromAnotherQuery()
{
    // The package database says nothing (busy), while the status query
    // prints its text at the same time. Taking the status text for the
    // database's answer would switch network time off and remove a package.
    Sandbox box;
    RecordingCommandRunner sh;
    const QString query = box.root() + "/usr/bin/dpkg-query";
    // Exit 0 with empty output is the package query's busy answer here, while the status query
    // prints its text with "Network time on: yes".
    sh.script(query, {0, "", false});
    sh.script("timedatectl", {0, "      Local time: Sa 2026-12-12 17:00:00 CET\nNetwork time on: yes\n", false});
    TimeHandling time(Platform(box.paths(), sh));
    SignalOrderRecorder recorder(&time);
    time.checkIfNTPIsInstalled();
    time.getNTPState();
    // Asked again while the answer is empty, three times in all, then quiet.
    QTRY_VERIFY(sh.commands().filter(query).size() == TimeHandling::queryAttempts && childProcessesIdle(&time));
    QTest::qWait(100);
    QCOMPARE(sh.commands().filter(query).size(), 3);
    QCOMPARE(recorder.names, QStringList{"sendCurrentNTPInfo"});
    // Only the status is reported: network time active, and an empty zone since the printed text
    // has no zone line.
    QCOMPARE(recorder.arguments.first(), (QVariantList{true, QString()}));
    // No sudo command ran, so network time was not switched and no package was purged.
    QCOMPARE(sh.commands().filter("sudo").size(), 0);
}

SEALER_TEST_MAIN(TestTimeHandling)
#include "tst_timehandling.moc"
