#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "system/systempaths.h"

namespace TestSupport {

// Unexpected Qt warnings fail the running test: a warning is how Qt tells of a
// broken connection, a bad QML binding or a thread misuse, and none of those
// may pass unnoticed. Call once from main (the SEALER_*_MAIN macros do).
void installStrictWarnings();

// Lets the next warning that matches `pattern` pass without failing the test.
void expectWarning(const QRegularExpression &pattern);

// A temporary root that looks like the device's file system: the service
// home with its Network folder, the stick mount points, /dev/usb, /tmp, /boot
// and /etc. Removed again when it goes out of scope.
class Sandbox
{
public:
    Sandbox();
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    SystemPaths paths() const { return SystemPaths(m_dir.path()); }
    QString path(const QString &absolute) const { return m_dir.path() + absolute; }

    // Creates (or truncates) the device file `absolute` with `content`.
    void writeFile(const QString &absolute, const QByteArray &content = QByteArray()) const;
    QByteArray readFile(const QString &absolute) const;

private:
    QTemporaryDir m_dir;
};

// A file of the test's own (its folders made as needed), and the content of
// one (empty when it cannot be read).
void writeFile(const QString &fileName, const QByteArray &content);
QByteArray readFile(const QString &fileName);

} // namespace TestSupport

#define SEALER_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QCoreApplication app(argc, argv); \
        TestSupport::installStrictWarnings(); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

// With the on-screen keyboard as the program sets it up (its input method
// and the program's own layouts), so the scene loads as it does there.
// Off screen unless a platform is asked for (a check on a display server).
#define SEALER_GUI_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen"); \
        qputenv("QT_QUICK_BACKEND", "software"); \
        qputenv("QT_IM_MODULE", "qtvirtualkeyboard"); \
        qputenv("QT_VIRTUALKEYBOARD_LAYOUT_PATH", ":/layouts"); \
        QGuiApplication app(argc, argv); \
        TestSupport::installStrictWarnings(); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }
