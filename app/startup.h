#pragma once

#include "system/platform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QObject;
class QTimer;
class SerialHexHandling;

// The decisions and system preparations of the start-up sequence, one
// function per step, so each can be checked on its own. Terminal::run calls
// them in the device's order.
namespace Startup {

// System clock from the hardware clock and access to the serial devices.
void prepareSystem(const Platform &platform);

// Environment for the input method, the keyboard layouts and the display.
// Returns whether high-DPI scaling is to be enabled (only when the display
// is not streamed elsewhere).
bool prepareEnvironment(const SystemPaths &paths);

// The command that shows the splash on the second frame buffer, or an empty
// text when no splash is due.
QString splashCommand(const SystemPaths &paths);

// Trace files of an older program version that must not be picked up again.
void removeObsoleteTraceFiles(const Platform &platform);

// The scene enables the display again once the machine settings are known.
void disableDisplay(const Platform &platform);

// The controller poll: a repeating 750 ms timer, child of the facade, that
// asks for the process data.
QTimer *startPollTimer(SerialHexHandling *facade);

// "qrc:/main" for the external monitor, "qrc:/main2" for the built-in display.
QUrl sceneUrl(const SystemPaths &paths);

// Left-over documentation files of a stick export.
void removeStickLeftovers(const Platform &platform);

// No screen saver, no power saving, no blanking.
void disableScreenSaver(const Platform &platform);

// Connects every `<slot>Signal` of the scene's root window to `<slot>` of
// `receiver` for each slot signature in `slots` (normalised, without return
// type, e.g. "writeNormalTemp(int)"). Returns how many connections were made.
int connectWindowSignals(QObject *window, QObject *receiver, const QStringList &slotSignatures);

// The same for window signals named otherwise: each pair is (signal, slot),
// both normalised signatures without return type.
int connectRenamedWindowSignals(QObject *window, QObject *receiver,
                                const QList<QPair<QString, QString>> &signalToSlot);

} // namespace Startup
