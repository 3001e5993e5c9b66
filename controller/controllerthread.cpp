#include "controller/controllerthread.h"

#include "controller/serialhexhandling.h"
#include "controller/worker.h"

#include <QDebug>
#include <QThread>

void ControllerThread::start(const SystemPaths &paths, SerialHexHandling *facade)
{
    m_facade = facade;
    thread = new QThread;
    worker = new Worker(paths);
    facade->workerSerial = worker;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &Worker::mainLoop);
    QObject::connect(worker, &Worker::finished, thread, &QThread::quit, Qt::DirectConnection);
    thread->start(QThread::InheritPriority);

    QObject::connect(worker, &Worker::sendStatusIsReceived, facade, &SerialHexHandling::onGetProcessData);
    QObject::connect(worker, &Worker::sendNormalTempIsReceived, facade, &SerialHexHandling::onGetNormalTemp);
    QObject::connect(worker, &Worker::sendErrorStringIsReceived, facade, &SerialHexHandling::onGetErrorString);
    QObject::connect(worker, &Worker::sendSoftwareVersionIsReceived, facade,
                     &SerialHexHandling::onGetSoftwareVersion);
}

bool ControllerThread::stop(int msecs)
{
    if (!thread)
        return true;
    if (m_facade && m_facade->workerSerial == worker)
        m_facade->workerSerial = nullptr;
    m_facade = nullptr;
    worker->abort();
    thread->quit();
    if (!thread->wait(ulong(msecs))) {
        qWarning() << "Controller thread did not stop within ms: " << msecs;
        thread = nullptr;
        worker = nullptr;
        return false;
    }
    delete worker;
    delete thread;
    worker = nullptr;
    thread = nullptr;
    return true;
}
