/*
 * Opens a pseudo-terminal pair, keeps both ends open and serves the master side. Bytes the
 * terminal writes on the slave arrive through a notifier and leave as received() signals. Outgoing
 * bytes pass through a LinePacer whose sink is writeNow(). linkAs() gives the slave a fixed path
 * through a symbolic link, and reopen() hangs up, builds a new pair and points that link at the
 * new slave.
 */
#include "pseudoterminal.h"

#include "linepacer.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString systemError(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

PseudoTerminal::PseudoTerminal(QObject *parent)
    : QObject(parent)
    , m_pacer(new LinePacer([this](const QByteArray &bytes) { return writeNow(bytes); }, this))
{
}

PseudoTerminal::~PseudoTerminal()
{
    delete m_notifier;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::open(QString *error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) {
        *error = systemError(QStringLiteral("posix_openpt"));
        return false;
    }
    // Both calls must succeed before the slave side can be opened.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        *error = systemError(QStringLiteral("grantpt/unlockpt"));
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        *error = systemError(QStringLiteral("ptsname"));
        return false;
    }
    m_slaveName = QFile::decodeName(name);
    // The slave is opened here too, so its line mode can be set below before the terminal uses it.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        *error = systemError(m_slaveName);
        return false;
    }
    // Raw from the start: no echo of what the terminal writes, no line
    // editing, no translation of CR or LF, all eight bits passed through.
    struct termios mode = {};
    if (::tcgetattr(m_slave, &mode) != 0) {
        *error = systemError(QStringLiteral("tcgetattr"));
        return false;
    }
    ::cfmakeraw(&mode);
    ::cfsetispeed(&mode, B9600);
    ::cfsetospeed(&mode, B9600);
    if (::tcsetattr(m_slave, TCSANOW, &mode) != 0) {
        *error = systemError(QStringLiteral("tcsetattr"));
        return false;
    }
    // A non-blocking master lets onReadable() and writeNow() stop at EAGAIN instead of waiting.
    const int flags = ::fcntl(m_master, F_GETFL);
    if (flags < 0 || ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) {
        *error = systemError(QStringLiteral("fcntl"));
        return false;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::onReadable);
    return true;
}

void PseudoTerminal::hangUp()
{
    // Queued output is discarded first, so nothing meant for the old line goes out on a new pair
    // after reopen().
    m_pacer->discard();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

bool PseudoTerminal::reopen(QString *error)
{
    hangUp();
    // A new pair has a new slave name, so a link made earlier is made again to point at it. If
    // open() fails, the link is left alone.
    return open(error) && (m_linkPath.isEmpty() || linkAs(m_linkPath, error));
}

bool PseudoTerminal::linkAs(const QString &linkPath, QString *error)
{
    m_linkPath = linkPath;
    const QByteArray target = QFile::encodeName(m_slaveName);
    const QByteArray link = QFile::encodeName(linkPath);
    // The link is made under a temporary name and renamed over the old one, so the link path is
    // replaced in one step. The process id keeps the temporary names of separate processes apart.
    const QByteArray temporary = link + ".new." + QByteArray::number(qint64(::getpid()));
    ::unlink(temporary.constData());
    if (::symlink(target.constData(), temporary.constData()) != 0) {
        *error = systemError(QFile::decodeName(temporary));
        return false;
    }
    if (::rename(temporary.constData(), link.constData()) != 0) {
        *error = systemError(linkPath);
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

void PseudoTerminal::onReadable()
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: drained. EIO cannot happen while our slave is open.
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}

qint64 PseudoTerminal::writeNow(const QByteArray &bytes)
{
    // Reporting every byte as taken makes the pacer drop them instead of retrying on a closed
    // line.
    if (m_master < 0)
        return bytes.size(); // nobody on the line: the bytes are gone
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // full (EAGAIN): the pacer keeps the rest and tries again
    }
    // A partial count tells the pacer how much to keep in its backlog.
    return written;
}
