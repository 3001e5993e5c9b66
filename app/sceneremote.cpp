/*
 * Lets a test drive the QML scene through lines read from a control pipe. open() creates a
 * ControlChannel owned by this object and routes each received line to raise(). raise() hands "tap
 * NAME" lines to tap(), and otherwise invokes the parameterless window signal of that name. tap()
 * finds the named item depth first and sends a synthetic press and release at its centre through
 * the window. The window is held by a QPointer, so once it is destroyed every line is ignored.
 */
#include "app/sceneremote.h"

#include "sim/controlchannel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

SceneRemote::SceneRemote(QObject *parent)
    : QObject(parent)
{
}

bool SceneRemote::open(const QString &fileName, QObject *window)
{
    m_window = window;
    // The channel is created and parented to this object even when opening fails, so it is deleted
    // together with the remote.
    m_channel = new ControlChannel(this);
    QString error;
    if (!m_channel->open(fileName, &error)) {
        qWarning().noquote() << "Scene remote not open:" << error;
        return false;
    }
    connect(m_channel, &ControlChannel::lineReceived, this, &SceneRemote::raise);
    return true;
}

void SceneRemote::raise(const QString &line)
{
    if (!m_window)
        return;
    if (line.startsWith(QLatin1String("tap "))) {
        tap(line.mid(4).trimmed());
        return;
    }
    const QString &signalName = line;
    // Only the window's own signals, and only those without parameters.
    const QMetaObject *mo = m_window->metaObject();
    // The name gets "()" appended before the lookup, so "exportFilesSignal" finds
    // exportFilesSignal(); a signal that takes parameters is never matched. The "Signal" suffix
    // check then limits this to the scene's window signals.
    const int index = mo->indexOfSignal(QMetaObject::normalizedSignature((signalName + QStringLiteral("()")).toLatin1()));
    if (!signalName.endsWith(QLatin1String("Signal")) || index < 0) {
        qWarning().noquote() << "Scene remote: no such window signal:" << signalName;
        return;
    }
    qDebug().noquote() << "Scene remote:" << signalName;
    mo->method(index).invoke(m_window);
}

namespace {

// The item of that name among the visual children, depth first.
QQuickItem *findItem(QQuickItem *parent, const QString &objectName)
{
    // This is a pre-order search: a child is tested, then its own subtree, then the next sibling.
    // With duplicate names, the first one in that order wins.
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

void SceneRemote::tap(const QString &objectName)
{
    auto *window = qobject_cast<QQuickWindow *>(m_window.data());
    QQuickItem *item = window ? findItem(window->contentItem(), objectName) : nullptr;
    // The message gives the reason: "(none)" if nothing matched, "(hidden)" if the item is
    // invisible (even if it is also disabled), otherwise "(disabled)".
    if (!item || !item->isVisible() || !item->isEnabled()) {
        qWarning().noquote() << "Scene remote: nothing to tap named" << objectName
                             << (item ? (item->isVisible() ? "(disabled)" : "(hidden)") : "(none)");
        return;
    }
    // A press and a release at the item's centre, through the window like a
    // finger's, so whatever filters the window's touches sees this one too.
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, item->window()->mapToGlobal(at.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the press has been handled before the release is built.
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, item->window()->mapToGlobal(at.toPoint()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    qDebug().noquote() << "Scene remote: tapped" << objectName;
}
