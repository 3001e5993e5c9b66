#pragma once

#include "controller/serialhexhandling.h"
#include "settings/saveloadhandling.h"
#include "system/platform.h"

#include <QStringList>

class QQmlContext;

// Every long-lived backend object, in the order the device creates them.
// Members are destroyed in the reverse order when the run ends. A new object
// is one member here, one line in publish(), and its lines in connectScene()
// and restoreState().
struct Backend {
    explicit Backend(const Platform &platform);

    SerialHexHandling serialHexHandling;
    SaveLoadHandling saveLoadHandling;

    // Context properties under their fixed names, in the device's order.
    void publish(QQmlContext *context);
    // The root window's "<slot>Signal" signals to the backend's slots.
    // Returns how many connections were made.
    int connectScene(QObject *window);
    // Restores the persisted state. Each load reports through a signal, so
    // this runs only after the scene is loaded and connected.
    void restoreState();

    // The slots the scene reaches through window signals, per receiver.
    static const QStringList serialHexSlots;
    static const QStringList saveLoadSlots;
};
