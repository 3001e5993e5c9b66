#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ControlChannel;

// In the simulation only: stands in for the touches that raise the scene's
// window signals on screens a test cannot press. Each line written to the
// named pipe ROOT/sim/scene.ctl names one window signal without parameters
// ("exportFilesSignal"), which is then raised as if the scene had raised it;
// a line "tap NAME" taps the visible, enabled item of that object name, for
// the operator's switches that only a touch reaches.
// On the device there is no sandbox root and no such pipe.
class SceneRemote : public QObject
{
    Q_OBJECT
public:
    explicit SceneRemote(QObject *parent = nullptr);

    // Opens the pipe `fileName` for the root window `window`; false with a
    // logged reason when the pipe cannot be made.
    bool open(const QString &fileName, QObject *window);

private:
    void raise(const QString &line);
    void tap(const QString &objectName);

    ControlChannel *m_channel = nullptr;
    QPointer<QObject> m_window;
};
