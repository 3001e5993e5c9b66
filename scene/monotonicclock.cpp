// A clock for waits and cycle times that setting the date cannot move: the
// scene's own Date.now() follows the wall clock, so setting the clock would
// shorten or stretch every running wait and cycle.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlEngine>

namespace {

class MonotonicClock : public QObject
{
    Q_OBJECT
public:
    MonotonicClock() { started.start(); }
    // Milliseconds since the clock was made; only differences mean anything.
    Q_INVOKABLE double elapsed() const { return double(started.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer started;
};

void registerMonotonicClock()
{
    qmlRegisterSingletonType<MonotonicClock>("Sealer", 1, 0, "MonotonicClock",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * { return new MonotonicClock; });
}

} // namespace

// Registered with every program that carries the scene, before its engine.
Q_COREAPP_STARTUP_FUNCTION(registerMonotonicClock)

#include "monotonicclock.moc"
