/*
 * Records the signals declared by the source's own class, not those of its base classes, together
 * with their argument values, in emission order. The constructor connects each signal to a made-up
 * slot index on this object. qt_metacall maps each call back to the signal through m_signals and
 * appends its name and arguments.
 */
#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// Records every signal of one object, in the order they are emitted, with
// their arguments: QSignalSpy sees one signal, this sees the sequence.
class SignalOrderRecorder : public QObject
{
public:
    explicit SignalOrderRecorder(QObject *source)
    {
        const QMetaObject *mo = source->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // The slot index is QObject's method count plus the position in m_signals. After
            // QObject::qt_metacall subtracts its own methods, the id is that position.
            QMetaObject::connect(source, i, this, QObject::staticMetaObject.methodCount() + m_signals.size(),
                                 Qt::DirectConnection);
            m_signals << m;
        }
    }

    QStringList names;
    QList<QVariantList> arguments;

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_signals.size()) {
            const QMetaMethod &m = m_signals.at(id);
            names << QString::fromLatin1(m.name());
            QVariantList values;
            for (int p = 0; p < m.parameterCount(); ++p)
                values << QVariant(m.parameterType(p), args[p + 1]);
            arguments << values;
        }
        // -1 tells the meta-object system that the call was handled here.
        return -1;
    }

private:
    QList<QMetaMethod> m_signals;
};
