/*
 * Makes a named pipe at the given path and turns what writers put into it into whole, trimmed text
 * lines, one lineReceived signal per non-empty line. open() has to succeed before poll() can read
 * anything. The notifier then calls poll() whenever the pipe has data, and poll() may also be
 * called directly. An unfinished last line waits in m_partial until a later call brings its
 * newline.
 */
#include "controlchannel.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ControlChannel::ControlChannel(QObject *parent)
    : QObject(parent)
{
}

ControlChannel::~ControlChannel()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ControlChannel::open(const QString &fileName, QString *error)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat info = {};
    // lstat, not stat, so a symbolic link of this name is itself replaced instead of being
    // followed to whatever it points at.
    const bool exists = ::lstat(name.constData(), &info) == 0;
    if (exists && !S_ISFIFO(info.st_mode))
        ::unlink(name.constData());
    if ((!exists || !S_ISFIFO(info.st_mode)) && ::mkfifo(name.constData(), 0666) != 0) {
        *error = fileName + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        *error = fileName + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::poll);
    return true;
}

void ControlChannel::poll()
{
    if (m_fd < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_partial.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The loop ends on EAGAIN once the pipe is empty; all bytes read so far are split into
        // lines below.
        break;
    }
    int newline;
    while ((newline = m_partial.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_partial.left(newline)).trimmed();
        m_partial.remove(0, newline + 1);
        // A line of only spaces trims to nothing and is dropped, so blank lines from a writer
        // produce no signal.
        if (!line.isEmpty())
            emit lineReceived(line);
    }
}
