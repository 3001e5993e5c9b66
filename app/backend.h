#pragma once

#include "controller/serialhexhandling.h"
#include "documentation/docuviahandling.h"
#include "hostlink/rs232commands.h"
#include "hostlink/rs232handling.h"
#include "hostlink/serverhandling.h"
#include "printing/externalprinterhandling.h"
#include "models/modeltracelog.h"
#include "models/selectionlists.h"
#include "models/usermodel.h"
#include "settings/saveloadhandling.h"
#include "system/displayhandling.h"
#include "system/iphandling.h"
#include "system/monitorhandling.h"
#include "system/oemhandling.h"
#include "system/timehandling.h"
#include "system/updatehandling.h"
#include "system/usbhandling.h"
#include "system/voicehandling.h"
#include "system/platform.h"

#include <QPair>
#include <QStringList>

class QQmlContext;

// Every long-lived backend object, in the order the device creates them.
// Members are destroyed in the reverse order when the run ends. A new object
// is one member here, one line in publish(), and its lines in connectScene()
// and restoreState().
struct Backend {
    explicit Backend(const Platform &platform);

    ExternalPrinterHandling externalPrinterHandling;
    UserModel userModel;
    TextModel textModel;
    ChargeModel chargeModel;
    SteriModel steriModel;
    CeModel ceModel;
    RefModel refModel;
    SerialHexHandling serialHexHandling;
    VoiceHandling voiceHandling;
    UpdateHandling updateHandling;
    UsbHandling usbHandling;
    DisplayHandling displayHandling;
    SaveLoadHandling saveLoadHandling;
    ModelTraceLog traceLogModel;
    MonitorHandling monitorHandling;
    DocuviaHandling docuviaHandling;
    TimeHandling timeHandling;
    IpHandling ipHandling;
    ServerHandling serverHandling;
    OemHandling oemHandling;
    RS232Commands rs232Commands;
    RS232Handling rs232Handling;

    // Context properties under their fixed names, in the device's order.
    void publish(QQmlContext *context);
    // The root window's "<slot>Signal" signals to the backend's slots.
    // Returns how many connections were made.
    int connectScene(QObject *window);
    // Restores the persisted state. Each load reports through a signal, so
    // this runs only after the scene is loaded and connected.
    void restoreState();

    // The slots the scene reaches through window signals, per receiver.
    static const QStringList externalPrinterSlots;
    static const QStringList userSlots;
    static const QStringList textSlots;
    static const QStringList chargeSlots;
    static const QStringList steriSlots;
    static const QStringList ceSlots;
    static const QStringList refSlots;
    static const QStringList serialHexSlots;
    static const QStringList voiceSlots;
    static const QStringList updateSlots;
    static const QStringList usbSlots;
    static const QStringList displaySlots;
    static const QStringList saveLoadSlots;
    static const QStringList traceLogSlots;
    static const QStringList docuviaSlots;
    static const QStringList timeSlots;
    static const QStringList ipSlots;
    static const QStringList oemSlots;
    static const QStringList rs232CommandsSlots;

    // Window signals whose names are not "<slot>Signal": (signal, slot).
    using RenamedSignals = QList<QPair<QString, QString>>;
    static const RenamedSignals userRenamedSignals;
    static const RenamedSignals textRenamedSignals;
    static const RenamedSignals chargeRenamedSignals;
    static const RenamedSignals steriRenamedSignals;
    static const RenamedSignals ceRenamedSignals;
    static const RenamedSignals refRenamedSignals;
    static const RenamedSignals timeRenamedSignals;
};
