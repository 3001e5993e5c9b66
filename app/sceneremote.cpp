#include "app/sceneremote.h"

#include "sim/controlchannel.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaObject>

SceneRemote::SceneRemote(QObject *parent)
    : QObject(parent)
{
}

bool SceneRemote::open(const QString &fileName, QObject *window)
{
    m_window = window;
    m_channel = new ControlChannel(this);
    QString error;
    if (!m_channel->open(fileName, &error)) {
        qWarning().noquote() << "Scene remote not open:" << error;
        return false;
    }
    connect(m_channel, &ControlChannel::lineReceived, this, &SceneRemote::raise);
    return true;
}

void SceneRemote::raise(const QString &signalName)
{
    if (!m_window)
        return;
    // Only the window's own signals, and only those without parameters.
    const QMetaObject *mo = m_window->metaObject();
    const int index = mo->indexOfSignal(QMetaObject::normalizedSignature((signalName + QStringLiteral("()")).toLatin1()));
    if (!signalName.endsWith(QLatin1String("Signal")) || index < 0) {
        qWarning().noquote() << "Scene remote: no such window signal:" << signalName;
        return;
    }
    qDebug().noquote() << "Scene remote:" << signalName;
    mo->method(index).invoke(m_window);
}
