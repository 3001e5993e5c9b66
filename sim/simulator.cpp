/*
 * Builds the sandbox under one root and runs the simulated devices in it. start creates dev and
 * sim, opens three append logs and opens both pseudo-terminals, linking them as dev/ttySPIC0 and
 * dev/ttyAMA0. It then creates the board, stick, control channel and printer, and only last writes
 * sim/ready and prints ready. Each control line reaches runCommand, which matches its first word
 * against the commands table and calls that member with the rest; a false return prints that
 * entry's usage. Board-line bytes reach the board after a poll of the control channel, and
 * host-line bytes only go into sim/host-rx.bin.
 */
#include "simulator.h"

#include "board.h"
#include "controlchannel.h"
#include "diagnostics.h"
#include "linepacer.h"
#include "printer.h"
#include "pseudoterminal.h"
#include "usbstick.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>

namespace {
// Parses with the C locale, so the decimal separator is always a point. A value that is not finite
// is refused even when the text parsed.
bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    *value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(*value);
}

// Accepts exactly "on" or "off", case included. On anything else *value is left as it was and
// false comes back.
bool parseOnOff(const QString &text, bool *value)
{
    if (text == QLatin1String("on"))
        *value = true;
    else if (text == QLatin1String("off"))
        *value = false;
    else
        return false;
    return true;
}

// A negative force is refused, but a force over 655.35 is only warned about and still accepted:
// "force 700" prints the warning and returns true with 700 in *newtons.
bool parseForce(const QString &text, double *newtons)
{
    if (!parseNumber(text, newtons) || *newtons < 0)
        return false;
    // The board reports hundredths of a newton in 16 bits.
    if (*newtons > 655.35)
        complain(QStringLiteral("force %1 N is beyond what the board can report; it reports 655.35 N").arg(text));
    return true;
}
} // namespace

// The control commands: name, what follows it, and what it does.
const Simulator::Command Simulator::commands[] = {
    {"close", "close N (newtons, e.g. 420 or 420.5)", &Simulator::closeLever},
    {"open", "open", &Simulator::openLever},
    {"force", "force N (newtons)", &Simulator::setForce},
    {"temp", "temp C (degrees Celsius, e.g. 128.4)", &Simulator::setTemperature},
    {"settemp", "settemp C (whole degrees Celsius)", &Simulator::setSetTemperature},
    {"overtemp", "overtemp on|off", &Simulator::setOvertemperature},
    {"fault", "fault N (0 to 255, 0 = none)", &Simulator::setFault},
    {"version", "version N.A.B (N up to 65535, A and B up to 255)", &Simulator::setVersion},
    {"silent", "silent on|off", &Simulator::setSilent},
    {"split", "split on|off", &Simulator::setSplit},
    {"reply", "reply HEX HEX ... [| HEX ...]", &Simulator::scriptReply},
    {"delay", "delay MS (0 to 60000; 0 = answer at once)", &Simulator::setDelay},
    {"late", "late MS (1 to 60000)", &Simulator::delayNextReply},
    {"gap", "gap MS (1 to 60000)", &Simulator::gapInNextReply},
    {"unsolicited", "unsolicited 1|2|3", &Simulator::sendUnsolicited},
    {"line", "line down|up", &Simulator::switchLine},
    {"host", "host TEXT", &Simulator::sendHostLine},
    {"answer", "answer TOOL EXIT [TEXT] | answer TOOL next EXIT [TEXT] | answer TOOL clear", &Simulator::scriptAnswer},
    {"printer", "printer on LP1|LP2|LP3|LP4 [55x33|60x44] | printer off", &Simulator::switchPrinter},
    {"stick", "stick in [FOLDER] | stick out", &Simulator::setStick},
    {"quit", "quit", &Simulator::quit},
};

Simulator::Simulator(QObject *parent)
    : QObject(parent)
{
}

// Only the stick is deleted here, because it is not a QObject; the lines, board, control channel
// and printer are children of this object.
Simulator::~Simulator()
{
    delete m_stick;
}

// Plain concatenation with no cleaning, so path("sim/ready") gives ROOT/sim/ready.
QString Simulator::path(const QString &relative) const
{
    return m_root + QLatin1Char('/') + relative;
}

bool Simulator::start(const Options &options, QString *error)
{
    // Made absolute once, so every later path stays valid whatever the current folder becomes.
    m_root = QDir(options.root).absolutePath();
    for (const char *folder : {"dev", "sim"}) {
        if (!QDir().mkpath(path(QLatin1String(folder)))) {
            *error = path(QLatin1String(folder)) + QStringLiteral(": cannot create the folder");
            return false;
        }
    }
    // A ready file left by an earlier run would let a waiting test write
    // before the lines exist.
    QFile::remove(path(QStringLiteral("sim/ready")));

    // Any failing open leaves its reason in *error and ends start; the later steps are not
    // attempted.
    if (!m_boardReceived.open(path(QStringLiteral("sim/board-rx.bin")), error)
        || !m_boardRequests.open(path(QStringLiteral("sim/board-requests.log")), error)
        || !m_hostReceived.open(path(QStringLiteral("sim/host-rx.bin")), error))
        return false;

    m_boardLine = new PseudoTerminal(this);
    m_hostLine = new PseudoTerminal(this);
    // Each line is linked only after it opened, so a device name never points at a pseudo-terminal
    // that failed to open.
    if (!m_boardLine->open(error) || !m_boardLine->linkAs(path(QStringLiteral("dev/ttySPIC0")), error)
        || !m_hostLine->open(error) || !m_hostLine->linkAs(path(QStringLiteral("dev/ttyAMA0")), error))
        return false;

    // The board writes its replies through the board line's pacer and records into the two board
    // logs.
    m_board = new Board(m_boardLine->output(), m_boardReceived, m_boardRequests, options.seed, this);
    m_board->setSplit(options.split);
    connect(m_boardLine, &PseudoTerminal::received, this, &Simulator::onBoardLineReceived);
    connect(m_hostLine, &PseudoTerminal::received, this,
            [this](const QByteArray &bytes) { m_hostReceived.append(bytes); });

    m_stick = new SimulatedStick(m_root);

    m_control = new ControlChannel(this);
    if (!m_control->open(path(QStringLiteral("sim/board.ctl")), error))
        return false;
    connect(m_control, &ControlChannel::lineReceived, this, &Simulator::runCommand);

    m_printer = new LabelPrinter(m_root, this);
    // Stale pipes are removed before the printer may be switched on from the options. The empty
    // QSize leaves the label size to each job.
    m_printer->removeStalePipes();
    if (!options.printer.isEmpty() && !m_printer->switchOn(options.printer, QSize(), error))
        return false;

    // The ready file comes after every step that can fail, so a failed start never leaves one
    // behind.
    if (!writeReadyFile(error))
        return false;
    // Flushed at once, because standard output to a pipe is buffered and a waiting reader would
    // otherwise not see the word.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return true;
}

bool Simulator::writeReadyFile(QString *error)
{
    // Written last and renamed into place, so whoever sees the file may use
    // both lines and the control channel at once.
    const QString ready = path(QStringLiteral("sim/ready"));
    // The process id goes into a .new file beside the target and is flushed and closed before the
    // rename, which replaces sim/ready in one step.
    const QString temporary = ready + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') < 0 || !file.flush()) {
        *error = temporary + QStringLiteral(": ") + file.errorString();
        return false;
    }
    file.close();
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(ready).constData()) != 0) {
        *error = ready + QStringLiteral(": cannot rename the ready file into place");
        return false;
    }
    return true;
}

void Simulator::onBoardLineReceived(const QByteArray &bytes)
{
    // The control channel is polled before the board gets the bytes, so whatever that poll sets
    // off happens before the board handles them.
    m_control->poll();
    m_board->receive(bytes);
}

void Simulator::runCommand(const QString &line)
{
    // The first run of non-blanks is the name, and the rest, trimmed at both ends, is the
    // argument: "  close  420.5 " gives "close" and "420.5". A blank line does not match, so its
    // name is empty and it is reported as unknown.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\S+)\\s*(.*?)\\s*$"));
    const QRegularExpressionMatch match = shape.match(line);
    const QString name = match.captured(1);
    const QString argument = match.captured(2);
    // Names compare exactly and case-sensitively. The matching table entry runs, and a false
    // result adds its usage line to the report.
    for (const Command &command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        if (!(this->*command.run)(argument))
            complain(QStringLiteral("ignored \"%1\"; usage: %2").arg(line, QLatin1String(command.usage)));
        return;
    }
    complain(QStringLiteral("unknown command ignored: \"%1\"").arg(line));
}

bool Simulator::closeLever(const QString &argument)
{
    double newtons = 0;
    if (!parseForce(argument, &newtons))
        return false;
    m_board->setLever(true);
    m_board->setForce(newtons);
    return true;
}

bool Simulator::openLever(const QString &argument)
{
    // open takes no argument, so "open 5" is refused. Opening also sets the force back to zero.
    if (!argument.isEmpty())
        return false;
    m_board->setLever(false);
    m_board->setForce(0);
    return true;
}

bool Simulator::setForce(const QString &argument)
{
    double newtons = 0;
    if (!parseForce(argument, &newtons))
        return false;
    m_board->setForce(newtons);
    return true;
}

bool Simulator::setTemperature(const QString &argument)
{
    double celsius = 0;
    if (!parseNumber(argument, &celsius))
        return false;
    // Any finite value is taken as it is, negative included, with no rounding.
    m_board->setActualTemperature(celsius);
    return true;
}

bool Simulator::setSetTemperature(const QString &argument)
{
    double celsius = 0;
    // The range is checked before rounding to the nearest whole degree: 128.4 gives 128, 128.5
    // gives 129, and 65535.4 is refused.
    if (!parseNumber(argument, &celsius) || celsius < 0 || celsius > 65535)
        return false;
    m_board->setSetTemperature(quint16(std::lround(celsius)));
    return true;
}

bool Simulator::setOvertemperature(const QString &argument)
{
    bool on = false;
    if (!parseOnOff(argument, &on))
        return false;
    m_board->setOvertemperature(on);
    return true;
}

bool Simulator::setFault(const QString &argument)
{
    bool ok = false;
    // Decimal only: "-1" and "256" are refused, and "0" means no fault.
    const uint number = argument.toUInt(&ok);
    if (!ok || number > 255)
        return false;
    m_board->setFault(quint8(number));
    return true;
}

bool Simulator::setVersion(const QString &argument)
{
    // The pattern bounds the digit counts and the checks below bound the values. "1.2.3" passes,
    // "70000.1.1" matches but is refused, and leading zeros as in "01.02.03" are accepted.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(argument);
    if (!match.hasMatch())
        return false;
    const uint major = match.captured(1).toUInt();
    const uint minor = match.captured(2).toUInt();
    const uint patch = match.captured(3).toUInt();
    if (major > 65535 || minor > 255 || patch > 255)
        return false;
    m_board->setVersion(quint16(major), quint8(minor), quint8(patch));
    return true;
}

bool Simulator::setSilent(const QString &argument)
{
    bool on = false;
    if (!parseOnOff(argument, &on))
        return false;
    m_board->setSilent(on);
    return true;
}

bool Simulator::setSplit(const QString &argument)
{
    bool on = false;
    if (!parseOnOff(argument, &on))
        return false;
    m_board->setSplit(on);
    return true;
}

bool Simulator::scriptReply(const QString &argument)
{
    static const QRegularExpression hexByte(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    QList<QByteArray> pieces;
    QByteArray piece;
    bool anyByte = false;
    QString spaced = argument;
    // Bars are padded with blanks, so "02|03" splits like "02 | 03". Every other token must be one
    // or two hex digits; a tab or any other word refuses the whole command.
    spaced.replace(QLatin1Char('|'), QStringLiteral(" | "));
    for (const QString &token : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("|")) {
            // Each bar closes a piece, even an empty one: "| 02 03" gives an empty first piece and
            // a second piece of two bytes.
            pieces.append(piece);
            piece.clear();
        } else if (hexByte.match(token).hasMatch()) {
            piece.append(char(token.toUInt(nullptr, 16)));
            anyByte = true;
        } else {
            return false;
        }
    }
    pieces.append(piece);
    // A reply made only of bars, or of nothing, is refused.
    if (!anyByte)
        return false;
    m_board->scriptReply(pieces);
    return true;
}

bool Simulator::setDelay(const QString &argument)
{
    // Only the standing delay may be 0; late and gap need at least 1 ms. All three stop at 60000.
    return applyMilliseconds(argument, 0, &Board::setDelay);
}

bool Simulator::delayNextReply(const QString &argument)
{
    return applyMilliseconds(argument, 1, &Board::delayNextReply);
}

bool Simulator::gapInNextReply(const QString &argument)
{
    return applyMilliseconds(argument, 1, &Board::gapInNextReply);
}

bool Simulator::applyMilliseconds(const QString &argument, int minimum, void (Board::*apply)(int))
{
    // A base-ten integer is checked into the range from minimum to 60000 and then handed to the
    // given Board member.
    bool ok = false;
    const int ms = argument.toInt(&ok);
    if (!ok || ms < minimum || ms > 60000)
        return false;
    (m_board->*apply)(ms);
    return true;
}

bool Simulator::sendUnsolicited(const QString &argument)
{
    // Only the exact texts 1, 2 and 3 pass. While the board line is hung up, the command is still
    // accepted but nothing is sent.
    if (argument != QLatin1String("1") && argument != QLatin1String("2") && argument != QLatin1String("3"))
        return false;
    if (m_boardLine->isOpen())
        m_board->sendUnsolicited(quint8(argument.toUInt()));
    return true;
}

bool Simulator::switchLine(const QString &argument)
{
    if (argument == QLatin1String("down")) {
        // Down hangs up the line and then calls the board's lineLost; this happens even when the
        // line is already down.
        m_boardLine->hangUp();
        m_board->lineLost();
        return true;
    }
    if (argument != QLatin1String("up"))
        return false;
    // Up on a line that is already open changes nothing. A failed reopen is reported but returns
    // true, so no usage line follows it.
    if (m_boardLine->isOpen())
        return true;
    QString error;
    if (!m_boardLine->reopen(&error)) {
        complain(QStringLiteral("the board's line could not come back: ") + error);
        return true;
    }
    return true;
}

bool Simulator::sendHostLine(const QString &argument)
{
    // The text is sent as UTF-8 with CR LF added, through the host line's pacer. An empty argument
    // sends CR LF alone.
    m_hostLine->output().sendClocked(argument.toUtf8() + "\r\n");
    return true;
}

// What a stand-in tool prints and returns, kept as files the stand-in reads
// (sim/answers/TOOL.out and TOOL.exit, or TOOL.N.* for one-shot answers).
// TEXT may hold \n for line breaks; a line break is added at its end.
bool Simulator::scriptAnswer(const QString &argument)
{
    // Splits on single blanks without skipping empties, so "tool  0" reads an empty exit code and
    // is refused. Inside TEXT, double blanks survive the join below.
    QStringList words = argument.split(QLatin1Char(' '));
    if (words.size() < 2)
        return false;
    const QString tool = words.takeFirst();
    // A tool name that holds a slash or starts with a dot is refused, which keeps the files inside
    // sim/answers.
    if (tool.isEmpty() || tool.contains(QLatin1Char('/')) || tool.startsWith(QLatin1Char('.')))
        return false;
    const QString folder = path(QStringLiteral("sim/answers"));
    QDir().mkpath(folder);
    const QString base = folder + QLatin1Char('/') + tool;
    // clear removes every file named TOOL.*, standing and one-shot answers alike.
    if (words.size() == 1 && words.first() == QLatin1String("clear")) {
        QDir dir(folder);
        for (const QString &name : dir.entryList({tool + QStringLiteral(".*")}, QDir::Files))
            dir.remove(name);
        return true;
    }
    QString stem = base;
    if (words.first() == QLatin1String("next")) {
        words.removeFirst();
        // The first free slot counts up from 1 by the .exit files. With TOOL.1.exit and
        // TOOL.2.exit present, the new answer becomes TOOL.3; once TOOL.1.exit is gone, 1 is used
        // again.
        int n = 1;
        while (QFile::exists(base + QStringLiteral(".%1.exit").arg(n)))
            ++n;
        stem = base + QStringLiteral(".%1").arg(n);
    }
    if (words.isEmpty())
        return false;
    bool ok = false;
    // The exit code must be a base-ten whole number from 0 to 255.
    const int code = words.takeFirst().toInt(&ok);
    if (!ok || code < 0 || code > 255)
        return false;
    QString text = words.join(QLatin1Char(' '));
    // A literal backslash followed by n in TEXT becomes a line break.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    QFile out(stem + QStringLiteral(".out"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Without TEXT, the .out file is left empty, with no line break.
    if (!text.isEmpty())
        out.write(text.toUtf8() + '\n');
    out.close();
    // The exit file is written last: the stand-in takes a one-shot answer
    // by it, so it must not see one half-made.
    QFile exitFile(stem + QStringLiteral(".exit.tmp"));
    if (!exitFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    exitFile.write(QByteArray::number(code) + '\n');
    exitFile.close();
    // QFile::rename fails when the target exists, so an old .exit is removed just before the
    // rename.
    QFile::remove(stem + QStringLiteral(".exit"));
    return QFile::rename(stem + QStringLiteral(".exit.tmp"), stem + QStringLiteral(".exit"));
}

// The label printer: "printer on LP2" plugs it in at /dev/usb/LP2 (the label
// roll chosen from each job, or fixed by "55x33" / "60x44"), "printer off"
// unplugs it.
bool Simulator::switchPrinter(const QString &argument)
{
    const QStringList words = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "off" must stand alone. Otherwise the words are on, a port and an optional label size:
    // "printer on LP2 60x44" fixes the label at QSize(480, 352), and without a size the QSize
    // stays empty.
    if (words == QStringList{QStringLiteral("off")}) {
        m_printer->switchOff();
        return true;
    }
    if (words.size() < 2 || words.size() > 3 || words.first() != QLatin1String("on"))
        return false;
    QSize label;
    if (words.size() == 3) {
        if (words.at(2) == QLatin1String("55x33"))
            label = QSize(55 * 8, 33 * 8);
        else if (words.at(2) == QLatin1String("60x44"))
            label = QSize(60 * 8, 44 * 8);
        else
            return false;
    }
    QString error;
    // The port name is passed on unchecked. A failed switch-on is reported and also returns false,
    // so the usage line follows the reason.
    if (!m_printer->switchOn(words.at(1), label, &error)) {
        complain(error);
        return false;
    }
    return true;
}

// "stick in [FOLDER]" plugs a stick (filled from FOLDER, the rest of the
// line, so a folder name may hold blanks); "stick out" pulls it.
bool Simulator::setStick(const QString &argument)
{
    if (argument == QLatin1String("out")) {
        m_stick->pull();
        return true;
    }
    // "in" alone gives an empty folder and so an empty stick, while "inside" is refused because
    // "in" must be followed by a blank. mid(3) drops "in " and trimmed removes any further blanks.
    if (argument != QLatin1String("in") && !argument.startsWith(QLatin1String("in ")))
        return false;
    QString error;
    if (!m_stick->plug(argument.mid(3).trimmed(), &error)) {
        complain(QStringLiteral("stick not plugged: ") + error);
        return true; // understood, but it failed; the reason is on standard error
    }
    return true;
}

bool Simulator::quit(const QString &argument)
{
    // quit takes no argument and only emits quitRequested; stopping is left to whoever listens.
    if (!argument.isEmpty())
        return false;
    emit quitRequested();
    return true;
}
