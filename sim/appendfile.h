#pragma once

#include <QByteArray>
#include <QString>

// A file that only grows. Every append is one write(2) on a descriptor opened
// with O_APPEND, unbuffered, so a test reading the file sees each record as
// soon as it was appended, and never half of one.
class AppendFile
{
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile &) = delete;
    AppendFile &operator=(const AppendFile &) = delete;

    bool open(const QString &fileName, QString *error);
    void append(const QByteArray &bytes);

private:
    int m_fd = -1;
};
