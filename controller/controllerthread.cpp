#include "controller/controllerthread.h"

#include "controller/serialhexhandling.h"
#include "controller/worker.h"

void ControllerThread::start(const SystemPaths &paths, SerialHexHandling *facade)
{
    if (m_worker)
        return;
    m_facade = facade;
    m_worker = new Worker(paths);
    facade->workerSerial = m_worker;
    Worker *worker = m_worker;
    QObject::connect(worker, &Worker::sendStatusIsReceived, facade, &SerialHexHandling::onGetProcessData);
    QObject::connect(worker, &Worker::sendNormalTempIsReceived, facade, &SerialHexHandling::onGetNormalTemp);
    QObject::connect(worker, &Worker::sendErrorStringIsReceived, facade, &SerialHexHandling::onGetErrorString);
    QObject::connect(worker, &Worker::sendSoftwareVersionIsReceived, facade,
                     &SerialHexHandling::onGetSoftwareVersion);
    // The worker is deleted on its own thread when that ends, so its port is
    // closed where it was opened, and a worker that outlives the stop's limit
    // is still cleaned up when it does end.
    m_owner.start(worker, &Worker::mainLoop, &Worker::finished, [worker] { worker->abort(); },
                  ThreadOwner::DeletedWithThread);
}

bool ControllerThread::stop(int msecs)
{
    if (!m_worker)
        return true;
    if (m_facade) {
        if (m_facade->workerSerial == m_worker)
            m_facade->workerSerial = nullptr;
        // Whatever it still reports after this reaches nobody.
        QObject::disconnect(m_worker, nullptr, m_facade, nullptr);
    }
    m_facade = nullptr;
    m_worker = nullptr;
    return m_owner.stop(msecs);
}
