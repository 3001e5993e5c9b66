#pragma once

#include "controller/worker.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QThread>

// Collects the worker's signals on the test's thread (queued), so the test
// reads them without racing the worker thread.
class WorkerResults : public QObject
{
    Q_OBJECT
public:
    QList<QV520::processDataDaten> processData;
    QList<int> normalTemps;
    QStringList versions;
    QStringList errorTexts;
    int timeOuts = 0;

public slots:
    void onStatus(const QV520::processDataDaten &d) { processData << d; }
    void onNormalTemp(int t) { normalTemps << t; }
    void onVersion(const QString &v) { versions << v; }
    void onError(const QString &e) { errorTexts << e; }
    void onTimeOut() { ++timeOuts; }
};

// A worker on its own thread, wired as the program wires it, stopped in
// order when the test ends.
class RunningWorker
{
public:
    explicit RunningWorker(const QString &root)
        : worker(SystemPaths(root))
    {
        worker.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &worker, &Worker::mainLoop);
        QObject::connect(&worker, &Worker::finished, &thread, &QThread::quit, Qt::DirectConnection);
        QObject::connect(&worker, &Worker::sendStatusIsReceived, &results, &WorkerResults::onStatus);
        QObject::connect(&worker, &Worker::sendNormalTempIsReceived, &results, &WorkerResults::onNormalTemp);
        QObject::connect(&worker, &Worker::sendSoftwareVersionIsReceived, &results, &WorkerResults::onVersion);
        QObject::connect(&worker, &Worker::sendErrorStringIsReceived, &results, &WorkerResults::onError);
        QObject::connect(&worker, &Worker::timeOutisActiv, &results, &WorkerResults::onTimeOut);
    }
    ~RunningWorker() { stop(); }

    void start() { thread.start(); }
    void stop()
    {
        worker.abort();
        thread.quit();
        thread.wait();
    }

    WorkerResults results;
    QThread thread;
    Worker worker;
};
