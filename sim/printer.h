#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

class QSocketNotifier;

// The USB label printer. Switched on at LP1 to LP4, its device file
// ROOT/dev/usb/LPn is a named pipe that it reads; switched off, the file is
// gone, as when the printer is unplugged.
//
// Whatever one writer sends between opening and closing the device (one
// `cat label.txt > /dev/usb/LPn`) is cut into jobs at their end commands.
// Every job is kept as ROOT/sim/printer/job-N.sbpl (N counting from 1 across
// runs), byte for byte, and drawn to job-N.png beside it. A job the printer
// does not understand is kept all the same, gets no picture, and is reported
// on standard error. ROOT/sim/printer/jobs.log has one line per job.
class LabelPrinter : public QObject
{
    Q_OBJECT
public:
    explicit LabelPrinter(const QString &root, QObject *parent = nullptr);
    ~LabelPrinter() override;

    // `device` is "LP1" to "LP4"; `label` the roll in dots, or empty to take
    // the smaller roll whenever a job fits it.
    bool switchOn(const QString &device, const QSize &label, QString *error);
    void switchOff();

    // Pipes left at LP1 to LP4 by a simulator that did not stop cleanly.
    void removeStalePipes();

private:
    bool openReader(QString *error);
    void read();
    void takeTransmission(QByteArray bytes);
    void keep(const QByteArray &job);

    QString m_root;
    QString m_device;
    QString m_pipe;
    QSize m_label;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    int m_next = 0;
};
