/*
 * Pins the interface the scene uses on six handling classes by reading their Qt meta-objects.
 * declared() lists a class's own signals or public slots in declaration order, with parameter
 * types and names, and each data row holds the exact expected list. Renaming, reordering or adding
 * a method in the list fails the compare, as does changing a parameter or its name. Methods of
 * base classes never appear.
 */
#include "devicefixture.h"
#include "system/displayhandling.h"
#include "system/monitorhandling.h"
#include "system/oemhandling.h"
#include "system/updatehandling.h"
#include "system/usbhandling.h"
#include "system/voicehandling.h"

#include <QMetaMethod>

// Lets a meta-object pointer be a test data column.
Q_DECLARE_METATYPE(const QMetaObject *)

namespace {
// The object's own signals (or public slots) in declaration order, each as
// "name(Type name,...)", the way the scene's handlers see them.
QStringList declared(const QMetaObject &mo, QMetaMethod::MethodType type)
{
    QStringList out;
    // Starting at methodOffset leaves out everything a base class declares, so only the class's
    // own methods count.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        // Signals are kept whatever their access. Slots are kept only if public, so private and
        // protected slots stay out of the contract.
        if (m.methodType() != type || (type == QMetaMethod::Slot && m.access() != QMetaMethod::Public))
            continue;
        QStringList parameters;
        for (int p = 0; p < m.parameterCount(); ++p)
            parameters << QString::fromLatin1(m.parameterTypes().at(p) + ' ' + m.parameterNames().at(p));
        out << QString::fromLatin1(m.name()) + "(" + parameters.join(",") + ")";
    }
    return out;
}
} // namespace

// What the scene relies on: the signals with their parameter names, in the
// contract's order (signals added for failures come after them), and the
// slots it reaches.
class TestSystemContract : public QObject
{
    Q_OBJECT
private slots:
    void signalsOfTheContract_data();
    void signalsOfTheContract();
    void slotsOfTheContract_data();
    void slotsOfTheContract();
};

void TestSystemContract::signalsOfTheContract_data()
{
    // columns: the object's meta-object, its signals as the scene sees them
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("expected");
    // Order counts, because the lists follow declaration order.
    QTest::newRow("UsbHandling") << &UsbHandling::staticMetaObject
                                 << QStringList{"sendUsbIsPlugged()", "sendUsbIsNotPlugged()", "sendStartOrvoService()",
                                                "sendStartCustomerService()", "sendStartKoltConfig()",
                                                "sendExportFinished()", "sendImportFinished()",
                                                "sendNoImportFilesFound()", "sendExportFailed()", "sendImportFailed()"};
    QTest::newRow("UpdateHandling") << &UpdateHandling::staticMetaObject
                                    << QStringList{"newSoftwareAvaible(bool state)", "updateFinishedSignal()",
                                                   "updateFailedSignal()"};
    QTest::newRow("OemHandling")
        << &OemHandling::staticMetaObject
        << QStringList{"loadOEMData(bool oemActive,QString loadLogoPath,QString loadScreenSaverPath)",
                       "sendOemDataIsThere(bool state,QString loadLogoUSBPath,QString loadScreenSaverUSBPath)",
                       "sendOEMSplashIsThere(QString oemSplashPath)",
                       "sendOEMHDMISplashIsThere(QString oemHDMISplashPath)", "sendNoOemSplashIsThere()",
                       "sendNoHDMISplashIsThere()"};
    QTest::newRow("DisplayHandling") << &DisplayHandling::staticMetaObject
                                     << QStringList{"sendHDMISpashExists(bool state)"};
    // VoiceHandling declares no signals of its own, so its list is empty.
    QTest::newRow("VoiceHandling") << &VoiceHandling::staticMetaObject << QStringList();
    QTest::newRow("MonitorHandling") << &MonitorHandling::staticMetaObject
                                     << QStringList{"sendStartedWithInternMonitor()", "sendStartedWithExternMonitor()",
                                                    "sendStateOfLanguagesFile(bool state)"};
}

void TestSystemContract::signalsOfTheContract()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, expected);
    QCOMPARE(declared(*meta, QMetaMethod::Signal), expected);
}

void TestSystemContract::slotsOfTheContract_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("expected");
    // Slots taking an exit code and a status are public, so they belong to the list like any
    // other.
    QTest::newRow("UsbHandling")
        << &UsbHandling::staticMetaObject
        << QStringList{"searchUSBStick()", "searchForOrvoService()", "searchForKoltConfig()", "exportFiles()",
                       "importFiles()", "exportProcessFinished(int exitCode,QProcess::ExitStatus exitStatus)",
                       "importProcessFinished(int exitCode,QProcess::ExitStatus exitStatus)",
                       "syncProcessFinished(int exitCode,QProcess::ExitStatus exitStatus)"};
    QTest::newRow("UpdateHandling")
        << &UpdateHandling::staticMetaObject
        << QStringList{"startSearchForSoftware()", "startCompareSoftware()", "startUpdateSoftware()",
                       "compareSoftwareFinished(int exitCode,QProcess::ExitStatus exitStatus)",
                       "updateFinished(int exitCode,QProcess::ExitStatus exitStatus)"};
    QTest::newRow("OemHandling")
        << &OemHandling::staticMetaObject
        << QStringList{"saveNewOEMData(bool oemActive,QString logoPath,QString screenSaverPath)",
                       "checkIfOEMDataAreThere()", "checkIfOEMSplashIsThere()", "checkIfOEMHDMISplashIsThere()",
                       "copyNewOEMSplash(QString path)", "resetOemSplash()", "copyNewOEMHDMISplash(QString path)",
                       "resetOemHDMISplash()"};
    QTest::newRow("DisplayHandling")
        << &DisplayHandling::staticMetaObject
        << QStringList{"setDisplayBrightness(int brightness)", "setDisplayFramebufferEnable(bool status)",
                       "checkIfHDMISplashExists()", "displayHDMISplash()", "systemReboot()"};
    // playVoiceProcessFinished comes first, matching its place among the class's public slots.
    QTest::newRow("VoiceHandling")
        << &VoiceHandling::staticMetaObject
        << QStringList{"playVoiceProcessFinished()", "playVoice(int voiceNumber)", "stopVoice()",
                       "setAmplifier(bool status)", "setVoiceVolume(QString volume)"};
    QTest::newRow("MonitorHandling")
        << &MonitorHandling::staticMetaObject
        << QStringList{"switchToExternalMonitor(bool showMouse)", "switchToInternalMonitor()",
                       "switchToExternalLowResolutionMonitor(bool showMouse)", "createAllLanguagesFile()",
                       "deleteAllLanguagesFile()", "checkIfLanguagesFileExists()"};
}

void TestSystemContract::slotsOfTheContract()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, expected);
    QCOMPARE(declared(*meta, QMetaMethod::Slot), expected);
}

SEALER_TEST_MAIN(TestSystemContract)
#include "tst_systemcontract.moc"
