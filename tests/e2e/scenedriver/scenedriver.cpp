// A test's hand on the scene of the real program: a Qt input plugin that the
// program loads when the environment asks for it
//
//     QT_PLUGIN_PATH=<folder with generic/libscenedriver.so>
//     QT_QPA_GENERIC_PLUGINS=scenedriver:<named pipe>
//
// and that raises the root window's signals as the scene's controls would.
// Each line written to the pipe is a signal's name and its arguments as a
// JSON array:
//
//     extPrintSealcheckSignal [true, "Sealcheck", "12.12.2026 10:15:00", ...]
//
// It says "scene-driver: emitted NAME" (or why not) on standard error.

#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void say(const QString &text)
{
    std::fprintf(stderr, "scene-driver: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

class SceneDriver : public QObject
{
public:
    explicit SceneDriver(const QString &pipe)
    {
        const QByteArray name = QFile::encodeName(pipe);
        ::mkfifo(name.constData(), 0666);
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            say(QStringLiteral("cannot open ") + pipe);
            return;
        }
        auto *notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { read(); });
        say(QStringLiteral("listening on ") + pipe);
    }
    ~SceneDriver() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void read()
    {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            m_partial.append(buffer, int(n));
        int newline;
        while ((newline = m_partial.indexOf('\n')) >= 0) {
            const QByteArray line = m_partial.left(newline).trimmed();
            m_partial.remove(0, newline + 1);
            if (!line.isEmpty())
                emitSignal(line);
        }
    }

    void emitSignal(const QByteArray &line)
    {
        const int blank = line.indexOf(' ');
        const QByteArray name = blank < 0 ? line : line.left(blank);
        const QJsonArray arguments =
            blank < 0 ? QJsonArray() : QJsonDocument::fromJson(line.mid(blank + 1)).array();
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            const QMetaObject *meta = window->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal || method.name() != name)
                    continue;
                if (method.parameterCount() != arguments.size()) {
                    say(QStringLiteral("%1 takes %2 arguments, not %3")
                            .arg(QString::fromLatin1(name))
                            .arg(method.parameterCount())
                            .arg(arguments.size()));
                    return;
                }
                std::vector<QVariant> values;
                std::vector<void *> argv(1 + arguments.size(), nullptr);
                values.reserve(arguments.size());
                for (int a = 0; a < arguments.size(); ++a) {
                    QVariant v = arguments.at(a).toVariant();
                    if (!v.convert(method.parameterType(a))) {
                        say(QStringLiteral("%1: argument %2 does not fit").arg(QString::fromLatin1(name)).arg(a + 1));
                        return;
                    }
                    values.push_back(v);
                    argv[a + 1] = values.back().data();
                }
                QMetaObject::metacall(window, QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
                say(QStringLiteral("emitted ") + QString::fromLatin1(name));
                return;
            }
        }
        say(QStringLiteral("no window has the signal ") + QString::fromLatin1(name));
    }

    int m_fd = -1;
    QByteArray m_partial;
};

} // namespace

class SceneDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "scenedriver.json")
public:
    QObject *create(const QString &key, const QString &specification) override
    {
        if (key.compare(QLatin1String("scenedriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new SceneDriver(specification);
    }
};

#include "scenedriver.moc"
