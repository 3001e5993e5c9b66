// A test's hand on the scene of the real program: a Qt input plugin that the
// program loads when the environment asks for it
//
//     QT_PLUGIN_PATH=<folder with generic/libscenedriver.so>
//     QT_QPA_GENERIC_PLUGINS=scenedriver:<named pipe>
//
// and that raises the root window's signals as the scene's controls would,
// through the very connections the program made. It makes the pipe unless it
// exists, and reads it once the root window is there and the program's event
// loop runs, so lines written earlier wait in the pipe. Each line is one
// command:
//
//     NAME [ARGUMENTS]    raise the root window's signal NAME; the arguments
//                         are a JSON array converted to its parameter types
//                         (none: no arguments)
//     ?rows PROPERTY      report the rows of the list model the program
//                         published as the context property PROPERTY
//     ?tap NAME           press and release at the centre of the visible,
//                         enabled item of object name NAME, like a finger
//     ?text NAME          report the text of the visible item of object name
//                         NAME, as shown
//     ?call OBJECT FUNCTION [ARGUMENTS]
//                         call the function FUNCTION of the scene's object
//                         of object name OBJECT (a store: what a screen
//                         does), the arguments a JSON array
//     ?type TEXT          type TEXT (then Return) into whatever has the
//                         keyboard focus, as the on-screen keyboard would
//
// e.g. `extPrintSealcheckSignal [true, "Sealcheck", "12.12.2026 10:15:00"]`.
// It speaks on standard error, each line starting with "scene-driver: ":
// "listening on PIPE" when loaded, "ready" once it reads the pipe, and one
// answer to each command, "HEAD: TEXT" with HEAD the command without its
// arguments:
//
//     NAME: emitted                 once the connected slots have returned
//     ?rows PROPERTY: ROWS          a row is the values of its roles from
//                                   Qt::UserRole + 1 on, joined by ","; rows
//                                   are joined by " | "
//     ?text NAME: TEXT              the item's text
//     ?call OBJECT FUNCTION: called once the function has returned
//     HEAD: failed, REASON          nothing was done

#include <QAbstractItemModel>
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

void say(const QString &text)
{
    std::fprintf(stderr, "scene-driver: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

// The window the scene was loaded into.
QWindow *rootWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qmlContext(window))
            return window;
    }
    return nullptr;
}

class SceneDriver : public QObject
{
public:
    explicit SceneDriver(const QString &pipe)
    {
        const QByteArray name = QFile::encodeName(pipe);
        ::mkfifo(name.constData(), 0666);
        // Read and write: the pipe never reaches end-of-file when a writer
        // closes it, and opening it never waits for one.
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            say(QStringLiteral("cannot open ") + pipe);
            return;
        }
        say(QStringLiteral("listening on ") + pipe);
        // Timers run only in the event loop, so the program has finished
        // starting when the first one finds the window.
        auto *waitForWindow = new QTimer(this);
        connect(waitForWindow, &QTimer::timeout, this, [this, waitForWindow] {
            m_window = rootWindow();
            if (!m_window)
                return;
            waitForWindow->stop();
            say(QStringLiteral("ready"));
            auto *notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { read(); });
            read();
        });
        waitForWindow->start(20);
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
        next();
    }

    // Runs the commands received, in order; a tap waits for the next frame
    // and the commands after it wait for the tap.
    void next()
    {
        int newline;
        while (!m_tapPending && (newline = m_partial.indexOf('\n')) >= 0) {
            const QByteArray line = m_partial.left(newline).trimmed();
            m_partial.remove(0, newline + 1);
            if (!line.isEmpty() && m_window)
                run(QString::fromUtf8(line));
        }
    }

    void run(const QString &line)
    {
        const int blank = line.indexOf(QLatin1Char(' '));
        const QString word = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        if (word == QLatin1String("?rows")) {
            reportRows(rest);
            return;
        }
        if (word == QLatin1String("?tap")) {
            tapAfterNextFrame(rest);
            return;
        }
        if (word == QLatin1String("?text")) {
            reportText(rest);
            return;
        }
        if (word == QLatin1String("?call")) {
            callFunction(rest);
            return;
        }
        if (word == QLatin1String("?type")) {
            type(rest);
            return;
        }
        QJsonArray arguments;
        if (!rest.isEmpty()) {
            const QJsonDocument document = QJsonDocument::fromJson(rest.toUtf8());
            if (!document.isArray()) {
                say(word + QStringLiteral(": failed, the arguments are no JSON array"));
                return;
            }
            arguments = document.array();
        }
        raise(word, arguments);
    }

    void raise(const QString &name, const QJsonArray &arguments)
    {
        const QMetaObject *meta = m_window->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() != name.toLatin1())
                continue;
            if (method.parameterCount() != arguments.size()) {
                say(QStringLiteral("%1: failed, it takes %2 arguments, not %3")
                        .arg(name)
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
                    say(QStringLiteral("%1: failed, argument %2 does not fit").arg(name).arg(a + 1));
                    return;
                }
                values.push_back(v);
                argv[a + 1] = values.back().data();
            }
            // Direct, as the scene raises it: the slots have run on return.
            QMetaObject::metacall(m_window, QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
            say(name + QStringLiteral(": emitted"));
            return;
        }
        say(name + QStringLiteral(": failed, the window has no such signal"));
    }

    void reportRows(const QString &property)
    {
        const QString head = QStringLiteral("?rows ") + property + QStringLiteral(": ");
        auto *model = qobject_cast<QAbstractItemModel *>(
            qmlEngine(m_window)->rootContext()->contextProperty(property).value<QObject *>());
        if (!model) {
            say(head + QStringLiteral("failed, no list model is published under that name"));
            return;
        }
        QStringList rows;
        const int roles = model->roleNames().size();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList values;
            for (int role = Qt::UserRole + 1; role <= Qt::UserRole + roles; ++role)
                values << model->data(model->index(r, 0), role).toString();
            rows << values.join(QLatin1Char(','));
        }
        say(head + rows.join(QStringLiteral(" | ")));
    }

    // Items are laid out by their positioners just before a frame is drawn:
    // a screen opened by the command before must have been drawn once, as a
    // finger would only see it then (a frame is asked for; without one in a
    // second the tap goes ahead).
    void tapAfterNextFrame(const QString &objectName)
    {
        auto *window = qobject_cast<QQuickWindow *>(m_window.data());
        if (!window) {
            tap(objectName);
            return;
        }
        m_tapPending = true;
        auto done = std::make_shared<bool>(false);
        auto connection = std::make_shared<QMetaObject::Connection>();
        auto go = [this, objectName, done, connection]() {
            if (*done)
                return;
            *done = true;
            QObject::disconnect(*connection);
            tap(objectName);
            m_tapPending = false;
            next();
        };
        *connection = QObject::connect(window, &QQuickWindow::frameSwapped, this, go, Qt::QueuedConnection);
        QTimer::singleShot(1000, this, go);
        window->update();
    }

    // A press and a release at the centre of the visible, enabled item of
    // that object name, sent to the window like a finger's, so whatever
    // filters the window's touches (the standby screen) sees this one too.
    void tap(const QString &objectName)
    {
        const QString head = QStringLiteral("?tap ") + objectName + QStringLiteral(": ");
        auto *window = qobject_cast<QQuickWindow *>(m_window.data());
        // A finger touches what the screen shows: lay out and draw what the
        // last command changed (a new page of buttons) before looking.
        if (window)
            window->grabWindow();
        QQuickItem *item = window ? findItem(window->contentItem(), objectName) : nullptr;
        if (!item || !item->isVisible() || !item->isEnabled()) {
            say(head + QStringLiteral("failed, ")
                + (!item ? QStringLiteral("no such item") : item->isVisible() ? QStringLiteral("disabled")
                                                                             : QStringLiteral("hidden")));
            return;
        }
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPoint global = window->mapToGlobal(at.toPoint());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        say(head + QStringLiteral("tapped"));
    }

    void type(const QString &text)
    {
        auto *window = qobject_cast<QQuickWindow *>(m_window.data());
        QObject *focus = window ? window->activeFocusItem() : nullptr;
        if (!focus) {
            say(QStringLiteral("?type: failed, nothing has the focus"));
            return;
        }
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focus, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(focus, &release);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &enter);
        say(QStringLiteral("?type: typed"));
    }

    void reportText(const QString &objectName)
    {
        const QString head = QStringLiteral("?text ") + objectName + QStringLiteral(": ");
        auto *window = qobject_cast<QQuickWindow *>(m_window.data());
        QQuickItem *item = window ? findItem(window->contentItem(), objectName) : nullptr;
        if (!item || !item->isVisible()) {
            say(head + QStringLiteral("failed, ") + (!item ? QStringLiteral("no such item") : QStringLiteral("hidden")));
            return;
        }
        say(head + item->property("text").toString().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    // "OBJECT FUNCTION [ARGUMENTS]": a function of one of the scene's
    // objects, with up to four arguments.
    void callFunction(const QString &rest)
    {
        const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString head = QStringLiteral("?call ") + words.mid(0, 2).join(QLatin1Char(' ')) + QStringLiteral(": ");
        if (words.size() < 2) {
            say(head + QStringLiteral("failed, name an object and a function"));
            return;
        }
        QObject *target = m_window->objectName() == words.at(0) ? m_window.data()
                                                                 : m_window->findChild<QObject *>(words.at(0));
        if (!target) {
            say(head + QStringLiteral("failed, no such object"));
            return;
        }
        QVariantList args;
        const QString json = rest.section(QLatin1Char(' '), 2).trimmed();
        if (!json.isEmpty()) {
            const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
            if (!document.isArray()) {
                say(head + QStringLiteral("failed, the arguments are no JSON array"));
                return;
            }
            args = document.array().toVariantList();
        }
        const QByteArray function = words.at(1).toLatin1();
        QVariant result;
        bool called = false;
        const int count = args.size();
        while (args.size() < 4)
            args << QVariant();
        const QVariant &a0 = args.at(0), &a1 = args.at(1), &a2 = args.at(2), &a3 = args.at(3);
        switch (count) {
        case 0: called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result)); break;
        case 1:
            called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a0));
            break;
        case 2:
            called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a0),
                                               Q_ARG(QVariant, a1));
            break;
        case 3:
            called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a0),
                                               Q_ARG(QVariant, a1), Q_ARG(QVariant, a2));
            break;
        case 4:
            called = QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a0),
                                               Q_ARG(QVariant, a1), Q_ARG(QVariant, a2), Q_ARG(QVariant, a3));
            break;
        default: break;
        }
        say(head + (called ? QStringLiteral("called") : QStringLiteral("failed, no such function")));
    }

    static QQuickItem *findItem(QQuickItem *parent, const QString &objectName)
    {
        for (QQuickItem *child : parent->childItems()) {
            if (child->objectName() == objectName)
                return child;
            if (QQuickItem *found = findItem(child, objectName))
                return found;
        }
        return nullptr;
    }

    int m_fd = -1;
    bool m_tapPending = false;
    QByteArray m_partial;
    QPointer<QWindow> m_window;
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
