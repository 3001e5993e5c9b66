#pragma once

// Small helpers shared by the tests of the system services.

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantList>

// Calls the slot `name` of `object` with `arguments` (each QVariant holds the
// parameter's exact type: int, bool or QString), as a window signal would.
inline bool callSlot(QObject *object, const QString &name, const QVariantList &arguments)
{
    QGenericArgument a[5];
    for (int i = 0; i < arguments.size() && i < 5; ++i)
        a[i] = QGenericArgument(QMetaType::typeName(arguments.at(i).userType()), arguments.at(i).constData());
    return QMetaObject::invokeMethod(object, name.toLatin1().constData(), Qt::DirectConnection, a[0], a[1], a[2],
                                     a[3], a[4]);
}

// The device's root is empty; a test's is a sandbox. "{R}" in an expected
// command line stands for the root, so on the device the line reads as
// written.
inline QStringList rooted(const QStringList &lines, const QString &root)
{
    QStringList out;
    for (QString line : lines)
        out << line.replace(QLatin1String("{R}"), root);
    return out;
}

// True when none of the child processes of `owner` runs. A chain that starts
// its next process from the finished slot never looks idle in between.
inline bool childProcessesIdle(const QObject *owner)
{
    for (QProcess *p : owner->findChildren<QProcess *>()) {
        if (p->state() != QProcess::NotRunning)
            return false;
    }
    return true;
}

// The signals a class declares itself, in declaration order, with their
// parameter names ("sendPingFinished(bool state)"): the scene's handlers
// read the arguments by these names.
inline QStringList declaredSignals(const QMetaObject &mo)
{
    QStringList out;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        QStringList parameters;
        for (int p = 0; p < m.parameterCount(); ++p)
            parameters << QString::fromLatin1(m.parameterTypes().at(p) + ' ' + m.parameterNames().at(p));
        out << QString::fromLatin1(m.name()) + '(' + parameters.join(',') + ')';
    }
    return out;
}
