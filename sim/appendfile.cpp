/*
 * Wraps one raw descriptor opened for appending. append loops over write(2) until every byte is
 * out, retries when a signal interrupts it, and stops without a report on an error or a
 * zero-length write.
 */
#include "appendfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

AppendFile::~AppendFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool AppendFile::open(const QString &fileName, QString *error)
{
    // O_CLOEXEC keeps the descriptor out of child processes; 0644 applies only when the file is
    // created.
    m_fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_fd < 0)
        *error = fileName + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return m_fd >= 0;
}

void AppendFile::append(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // The descriptor check makes append a no-op when open was never called or failed.
    while (m_fd >= 0 && left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        left -= n;
    }
}
