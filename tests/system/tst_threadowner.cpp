#include "system/threadowner.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace {

// A blocking loop like the controller worker's: it runs until asked to
// finish; a stubborn one then still holds on until the test lets it go.
class Loop : public QObject
{
    Q_OBJECT
public:
    explicit Loop(bool stubborn)
        : m_stubborn(stubborn)
    {
    }
    void askToFinish() { m_asked.release(); }

    QSemaphore running;
    QSemaphore letGo;
    std::atomic<bool> ranToItsEnd {false};

public slots:
    void run()
    {
        running.release();
        m_asked.acquire();
        if (m_stubborn)
            letGo.acquire();
        ranToItsEnd = true;
        emit finished();
    }

signals:
    void finished();

private:
    const bool m_stubborn;
    QSemaphore m_asked;
};

} // namespace

class TestThreadOwner : public QObject
{
    Q_OBJECT
private slots:
    void loopThatFinishesIsWaitedFor();
    void loopThatHoldsOnIsLeftToEndOnItsOwn();
    void loopOwnedByTheCallerComesBackStopped();
};

void TestThreadOwner::loopThatFinishesIsWaitedFor()
{
    QPointer<Loop> loop = new Loop(false);
    ThreadOwner owner(QStringLiteral("Test"));
    owner.start(loop.data(), &Loop::run, &Loop::finished, [l = loop.data()] { l->askToFinish(); },
                ThreadOwner::DeletedWithThread);
    QVERIFY(owner.thread());
    QVERIFY(loop->running.tryAcquire(1, 10000));
    QCOMPARE(loop->thread(), owner.thread());

    QVERIFY(owner.stop(10000));
    // The thread has ended and took its loop with it.
    QVERIFY(!owner.thread());
    QVERIFY(!loop);
    // Stopping again is harmless.
    QVERIFY(owner.stop());
}

void TestThreadOwner::loopThatHoldsOnIsLeftToEndOnItsOwn()
{
    auto *stubborn = new Loop(true);
    QPointer<Loop> loop = stubborn;
    ThreadOwner owner(QStringLiteral("Test"));
    owner.start(stubborn, &Loop::run, &Loop::finished, [stubborn] { stubborn->askToFinish(); },
                ThreadOwner::DeletedWithThread);
    QPointer<QThread> thread = owner.thread();
    QVERIFY(stubborn->running.tryAcquire(1, 10000));

    TestSupport::expectWarning(QRegularExpression("^Test thread did not stop within 200 ms; left to end on its own$"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!owner.stop(200));
    // A generous upper bound only: the stop came back although the loop
    // still runs, instead of waiting for it.
    QVERIFY2(clock.elapsed() < 200 + 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!owner.thread());
    QVERIFY(!stubborn->ranToItsEnd);
    QVERIFY(thread && thread->isRunning());

    // Never cut off: let go, the loop runs to its end, and thread and loop
    // delete themselves.
    stubborn->letGo.release();
    QTRY_VERIFY_WITH_TIMEOUT(!thread && !loop, 10000);
}

void TestThreadOwner::loopOwnedByTheCallerComesBackStopped()
{
    Loop loop(false);
    {
        ThreadOwner owner(QStringLiteral("Test"));
        owner.start(&loop, &Loop::run, &Loop::finished, [&loop] { loop.askToFinish(); });
        QVERIFY(loop.running.tryAcquire(1, 10000));
        // Left to the owner's destructor, which stops it the same way.
    }
    QVERIFY(loop.ranToItsEnd);
}

SEALER_TEST_MAIN(TestThreadOwner)
#include "tst_threadowner.moc"
