// A test's hand on the running terminal's scene. Preloaded into the real
// program (LD_PRELOAD), it raises the root window's signals as a screen would,
// and reports what the published list models hold, so an end-to-end test can
// drive the backend through the very connections the program made.
//
// Commands are lines appended to the file named by SCENE_DRIVER_COMMANDS,
// fields separated by tabs:
//   <windowSignal> <argument>...   raise the signal (arguments converted to its parameter types)
//   ?rows <contextProperty>        report the rows of a published list model
// Each is answered on the debug log: "Scene driver: sent <signal>" once the
// connected slot has returned, "Scene driver: rows <name>: <row> | <row>", a
// row being its roles from 257 on joined by ",".

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <QAbstractItemModel>

#include <cstdlib>

namespace {

QObject *rootWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (qmlContext(w))
            return w;
    }
    return nullptr;
}

void raise(QObject *window, const QStringList &fields)
{
    const QByteArray name = fields.first().toLatin1();
    const QMetaObject *mo = window->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal || m.name() != name || m.parameterCount() != fields.size() - 1)
            continue;
        QVariant values[10];
        QGenericArgument args[10];
        for (int p = 0; p < m.parameterCount() && p < 10; ++p) {
            values[p] = fields.at(p + 1);
            values[p].convert(m.parameterType(p));
            args[p] = QGenericArgument(values[p].typeName(), values[p].constData());
        }
        m.invoke(window, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                 args[7], args[8], args[9]);
        qDebug().noquote() << "Scene driver: sent" << fields.first();
        return;
    }
    qDebug().noquote() << "Scene driver: no such signal" << fields.first();
}

void reportRows(QObject *window, const QString &property)
{
    auto *model = qobject_cast<QAbstractItemModel *>(qmlEngine(window)->rootContext()->contextProperty(property).value<QObject *>());
    if (!model) {
        qDebug().noquote() << "Scene driver: no model" << property;
        return;
    }
    QStringList rows;
    const int roles = model->roleNames().size();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList values;
        for (int role = Qt::UserRole + 1; role <= Qt::UserRole + roles; ++role)
            values << model->data(model->index(r, 0), role).toString();
        rows << values.join(',');
    }
    qDebug().noquote() << "Scene driver: rows" << property + ":" << rows.join(" | ");
}

void start()
{
    const QString commands = qEnvironmentVariable("SCENE_DRIVER_COMMANDS");
    if (commands.isEmpty())
        return;
    auto *timer = new QTimer(qApp);
    auto *offset = new qint64(0);
    auto *announced = new bool(false);
    QObject::connect(timer, &QTimer::timeout, qApp, [=] {
        QObject *window = rootWindow();
        if (!window)
            return;
        if (!*announced) {
            *announced = true;
            qDebug() << "Scene driver: ready";
        }
        QFile file(commands);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(*offset))
            return;
        const QByteArray text = file.readAll();
        const int end = text.lastIndexOf('\n');
        if (end < 0)
            return;
        *offset += end + 1;
        for (const QByteArray &line : text.left(end).split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split('\t');
            if (fields.first() == QLatin1String("?rows") && fields.size() == 2)
                reportRows(window, fields.at(1));
            else if (!fields.first().isEmpty())
                raise(window, fields);
        }
    });
    timer->start(50);
}

// The program's children (the shell of every command) need no driver.
struct Unpreload {
    Unpreload() { ::unsetenv("LD_PRELOAD"); }
} unpreload;

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
