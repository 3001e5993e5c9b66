import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The service screens' logic: who may open which screen, what the
// configuration menu offers, the checks of the network inputs, the update's
// states, the stick's transfers, the time service and the two restarts. The
// window signals each raises are recorded in order.
TestCase {
    id: test
    name: "Service"

    Component {
        id: sceneComponent
        Item {
            id: scene
            readonly property var stores: st
            property var log: []
            function send(name, args) { log.push([name, args]) }
            // The recorded signals without the trace entries' twins.
            function names() { return log.map(function (e) { return e[0] }) }
            function traces() {
                return log.filter(function (e) { return e[0] === "addTraceLogFromQMLSignal" })
                          .map(function (e) { return e[1][3] })
            }
            Stores {
                id: st
                out: scene
                now: function () { return new Date(2026, 11, 12, 9, 5, 0) }
            }
        }
    }

    property var s

    function init() {
        s = createTemporaryObject(sceneComponent, test)
    }

    function test_access_data() {
        // screen; may open it: nobody logged in, an ordinary user, an administrator, the
        // service user
        return [
            { tag: "configMenu", screen: "configMenu", nobody: false, user: false, admin: false, service: true },
            { tag: "controllerService", screen: "controllerService", nobody: false, user: false, admin: true, service: true },
            { tag: "network", screen: "network", nobody: false, user: false, admin: true, service: true },
            { tag: "timeService", screen: "timeService", nobody: false, user: false, admin: true, service: true },
            { tag: "usbService", screen: "usbService", nobody: false, user: false, admin: true, service: true },
            { tag: "update", screen: "update", nobody: false, user: false, admin: true, service: true },
            { tag: "branding", screen: "branding", nobody: false, user: false, admin: true, service: true },
            { tag: "monitoring", screen: "monitoring", nobody: true, user: true, admin: true, service: true },
            { tag: "menu", screen: "menu", nobody: true, user: true, admin: true, service: true },
            { tag: "unknown", screen: "nowhere", nobody: false, user: false, admin: false, service: false }
        ]
    }

    function test_access(data) {
        var nav = s.stores.navigator
        compare(nav.mayOpen(data.screen), data.nobody, "nobody")
        s.stores.session.logIn("Meier", false, false)
        compare(nav.mayOpen(data.screen), data.user, "user")
        s.stores.session.logIn("Chefin", true, false)
        compare(nav.mayOpen(data.screen), data.admin, "administrator")
        s.stores.session.logIn("UserAdmin", true, true)
        compare(nav.mayOpen(data.screen), data.service, "service")
    }

    function test_configMenuEntries_data() {
        // restricted (opened from the monitoring screen); the entries offered
        return [
            { tag: "whole", restricted: false,
              keys: ["firstStart", "maintenance", "printerAdjust", "controllerService", "network", "timeService",
                     "usbService", "update", "branding", "monitoring"] },
            { tag: "restricted", restricted: true,
              keys: ["controllerService", "network", "timeService", "usbService", "update", "branding",
                     "monitoring"] }
        ]
    }

    function test_configMenuEntries(data) {
        s.stores.session.logIn("UserAdmin", true, true)
        verify(s.stores.service.openConfigMenu(data.restricted))
        compare(s.stores.navigator.current, "configMenu")
        compare(s.stores.service.visibleConfigEntries.map(function (e) { return e.key }), data.keys)
        // The first start can be armed only from the whole menu.
        compare(s.stores.service.armFirstStart(), !data.restricted)
        compare(s.log, data.restricted ? [] : [["saveVeryFirstTimeStateSignal", [true]]])
    }

    function test_configMenuNeedsAnAdministrator() {
        verify(!s.stores.service.openConfigMenu(false))
        compare(s.stores.navigator.current, "main")
    }

    function test_networkChecks_data() {
        // static address; address, mask, gateway as typed; saved, or the
        // field refused; the signals raised
        var ok = ["192", "168", "1", "20"], mask = ["255", "255", "255", "0"], gw = ["192", "168", "1", "1"]
        return [
            { tag: "static", isStatic: true, a: ok, m: mask, g: gw, refused: "",
              signals: [["saveIpSettingsSignal", [true, "192.168.1.20", "255.255.255.0", "192.168.1.1"]],
                        ["saveStaticIpStateSignal", [true]]] },
            { tag: "leading zeros dropped", isStatic: true, a: ["010", "0", "0", "007"], m: ["255", "0", "0", "0"],
              g: ["10", "0", "0", "1"], refused: "",
              signals: [["saveIpSettingsSignal", [true, "10.0.0.7", "255.0.0.0", "10.0.0.1"]],
                        ["saveStaticIpStateSignal", [true]]] },
            { tag: "part above 255", isStatic: true, a: ["192", "168", "1", "256"], m: mask, g: gw,
              refused: "address", signals: [] },
            { tag: "empty part", isStatic: true, a: ["192", "168", "", "20"], m: mask, g: gw,
              refused: "address", signals: [] },
            { tag: "letters", isStatic: true, a: ["192", "168", "1a", "20"], m: mask, g: gw,
              refused: "address", signals: [] },
            { tag: "four digits", isStatic: true, a: ["1921", "168", "1", "20"], m: mask, g: gw,
              refused: "address", signals: [] },
            { tag: "mask with a hole", isStatic: true, a: ok, m: ["255", "0", "255", "0"], g: gw,
              refused: "subnet", signals: [] },
            { tag: "mask of zeros", isStatic: true, a: ok, m: ["0", "0", "0", "0"], g: gw,
              refused: "subnet", signals: [] },
            { tag: "gateway missing", isStatic: true, a: ok, m: mask, g: ["", "", "", ""],
              refused: "gateway", signals: [] },
            { tag: "DHCP keeps complete fields", isStatic: false, a: ok, m: mask, g: gw, refused: "",
              signals: [["saveIpSettingsSignal", [false, "192.168.1.20", "255.255.255.0", "192.168.1.1"]],
                        ["saveStaticIpStateSignal", [false]]] },
            { tag: "DHCP without fields", isStatic: false, a: ["", "", "", ""], m: ["", "", "", ""],
              g: ["", "", "", ""], refused: "",
              signals: [["saveIpSettingsSignal", [false, "0.0.0.0", "0.0.0.0", "0.0.0.0"]],
                        ["saveStaticIpStateSignal", [false]]] }
        ]
    }

    function test_networkChecks(data) {
        var net = s.stores.network
        compare(net.saveAddress(data.isStatic, data.a, data.m, data.g), data.refused === "")
        compare(net.refused, data.refused)
        compare(s.log.filter(function (e) { return e[0] !== "addTraceLogFromQMLSignal"
                                                   && e[0] !== "saveTracelogToCSVSignal" }), data.signals)
    }

    function test_addressChangeIsTraced() {
        var net = s.stores.network
        net.staticLoaded(true)
        net.addressLoaded(["192", "168", "1", "20"])
        net.subnetLoaded(["255", "255", "255", "0"])
        net.gatewayLoaded(["192", "168", "1", "1"])
        // The same settings again: nothing changed.
        verify(net.saveAddress(true, ["192", "168", "1", "20"], ["255", "255", "255", "0"], ["192", "168", "1", "1"]))
        compare(s.traces(), [])
        verify(net.saveAddress(true, ["192", "168", "1", "21"], ["255", "255", "255", "0"], ["192", "168", "1", "1"]))
        compare(s.traces(), ["Changed IP"])
        verify(net.saveAddress(false, ["192", "168", "1", "21"], ["255", "255", "255", "0"], ["192", "168", "1", "1"]))
        compare(s.traces(), ["Changed IP", "Changed IP"])
    }

    function test_shareAndAccount_data() {
        // what is saved; its arguments; saved; the signal raised; the trace
        return [
            { tag: "share", what: "share", args: [true, "//fileserver/docs"], saved: true,
              signal: ["saveNetworkPathSettingsSignal", [true, "//fileserver/docs"]], trace: [] },
            { tag: "share off, path kept", what: "share", args: [false, "//fileserver/docs"], saved: true,
              signal: ["saveNetworkPathSettingsSignal", [false, "//fileserver/docs"]], trace: [] },
            { tag: "share off, no path", what: "share", args: [false, ""], saved: true,
              signal: ["saveNetworkPathSettingsSignal", [false, ""]], trace: [] },
            { tag: "share on, no path", what: "share", args: [true, ""], saved: false, signal: null, trace: [] },
            { tag: "share with a blank", what: "share", args: [true, "//file server/docs"], saved: false,
              signal: null, trace: [] },
            { tag: "share without server", what: "share", args: [true, "docs"], saved: false, signal: null,
              trace: [] },
            { tag: "account", what: "account", args: ["sealer", "Geheim 1", ""], saved: true,
              signal: ["saveNewCredentialsSignal", ["sealer", "Geheim 1", ""]], trace: ["Changed Credentials"] },
            { tag: "account with domain", what: "account", args: ["sealer", "x", "KLINIK"], saved: true,
              signal: ["saveNewCredentialsSignal", ["sealer", "x", "KLINIK"]], trace: ["Changed Credentials"] },
            { tag: "no password", what: "account", args: ["sealer", "", ""], saved: false, signal: null, trace: [] },
            { tag: "no user", what: "account", args: ["", "x", ""], saved: false, signal: null, trace: [] },
            { tag: "line break in the password", what: "account", args: ["sealer", "a\nusername=root", ""],
              saved: false, signal: null, trace: [] }
        ]
    }

    function test_shareAndAccount(data) {
        var net = s.stores.network
        var saved = data.what === "share" ? net.saveShare(data.args[0], data.args[1])
                                          : net.saveCredentials(data.args[0], data.args[1], data.args[2])
        compare(saved, data.saved)
        compare(s.log.filter(function (e) { return e[0] !== "addTraceLogFromQMLSignal"
                                                   && e[0] !== "saveTracelogToCSVSignal" }),
                data.signal ? [data.signal] : [])
        compare(s.traces(), data.trace)
        // The password is not kept anywhere in the store.
        if (data.what === "account" && data.saved) {
            verify(net.credentialsSaved)
            compare(net.credentialsUser, data.args[0])
            verify(JSON.stringify([net.credentialsUser, net.refused, net.sharePath]).indexOf(data.args[1]) < 0)
        }
    }

    function test_update_data() {
        // the steps taken; the state after them; the signals raised
        return [
            { tag: "nothing on the stick", steps: ["search", "no"], state: "none",
              signals: ["startSearchForSoftwareSignal"] },
            { tag: "found", steps: ["search", "yes"], state: "available",
              signals: ["startSearchForSoftwareSignal"] },
            { tag: "update refused before a search", steps: ["start"], state: "idle", signals: [] },
            { tag: "update refused without new software", steps: ["search", "no", "start"], state: "none",
              signals: ["startSearchForSoftwareSignal"] },
            { tag: "compared again", steps: ["search", "yes", "compare", "no"], state: "none",
              signals: ["startSearchForSoftwareSignal", "startCompareSoftwareSignal"] },
            { tag: "updated", steps: ["search", "yes", "start", "finished"], state: "finished",
              signals: ["startSearchForSoftwareSignal", "startUpdateSoftwareSignal"] },
            { tag: "restart two seconds after", steps: ["search", "yes", "start", "finished", "timer"],
              state: "finished",
              signals: ["startSearchForSoftwareSignal", "startUpdateSoftwareSignal",
                        "setDisplayFramebufferEnableSignal", "systemRebootSignal"] },
            { tag: "failed: no restart", steps: ["search", "yes", "start", "failed"], state: "failed",
              signals: ["startSearchForSoftwareSignal", "startUpdateSoftwareSignal"] },
            { tag: "searched again after a failure", steps: ["search", "yes", "start", "failed", "search", "yes"],
              state: "available",
              signals: ["startSearchForSoftwareSignal", "startUpdateSoftwareSignal", "startSearchForSoftwareSignal"] },
            { tag: "late answer ignored", steps: ["search", "yes", "start", "yes"], state: "updating",
              signals: ["startSearchForSoftwareSignal", "startUpdateSoftwareSignal"] }
        ]
    }

    function test_update(data) {
        var u = s.stores.update
        compare(u.state, "idle")
        for (var i = 0; i < data.steps.length; ++i) {
            switch (data.steps[i]) {
            case "search": u.search(); break
            case "compare": u.compare(); break
            case "start": u.start(); break
            case "yes": u.softwareAvailable(true); break
            case "no": u.softwareAvailable(false); break
            case "finished": u.finished(); break
            case "failed": u.failed(); break
            case "timer": verify(u.restartTimer.running); u.restartTimer.triggered(); break
            }
        }
        compare(u.state, data.state)
        compare(s.names(), data.signals)
        var last = data.steps[data.steps.length - 1]
        if (last !== "timer")
            compare(u.restartTimer.running, last === "finished")
        if (data.signals.indexOf("setDisplayFramebufferEnableSignal") >= 0)
            compare(s.log[2], ["setDisplayFramebufferEnableSignal", [false]])
    }

    function test_stickTransfers_data() {
        // stick plugged; the operation; the stick service's answer; the state shown; signals raised
        return [
            { tag: "export", plugged: true, op: "export", answer: "exportFinished", state: "exported",
              signals: ["exportFilesSignal"] },
            { tag: "export failed", plugged: true, op: "export", answer: "exportFailed", state: "exportFailed",
              signals: ["exportFilesSignal"] },
            { tag: "export without stick", plugged: false, op: "export", answer: "", state: "noStick", signals: [] },
            { tag: "import", plugged: true, op: "import", answer: "importFinished", state: "imported",
              signals: ["importFilesSignal"] },
            { tag: "import failed", plugged: true, op: "import", answer: "importFailed", state: "importFailed",
              signals: ["importFilesSignal"] },
            { tag: "no backup", plugged: true, op: "import", answer: "noBackup", state: "noBackup",
              signals: ["importFilesSignal"] },
            { tag: "import without stick", plugged: false, op: "import", answer: "", state: "noStick", signals: [] }
        ]
    }

    function test_stickTransfers(data) {
        var st = s.stores.stick
        s.stores.outputs.usbPlugged(data.plugged)
        if (data.op === "export")
            st.exportSettings()
        else
            st.importSettings()
        if (data.answer !== "") {
            verify(st.busy)
            st[data.answer]()
        }
        verify(!st.busy)
        compare(st.transfer, data.state)
        compare(s.names(), data.signals)
    }

    function test_stickAccess_data() {
        // the stick service's answer; what the screen says; the menu opened, restricted or not
        return [
            { tag: "service", answer: "service", access: "service", screen: "configMenu", restricted: false },
            { tag: "partner", answer: "partner", access: "partner", screen: "configMenu", restricted: true },
            { tag: "nothing", answer: "", access: "none", screen: "main", restricted: false }
        ]
    }

    function test_stickAccess(data) {
        s.stores.session.logIn("Chefin", true, false)
        s.stores.stick.searchAccess()
        if (data.answer !== "")
            s.stores.stick.accessFound(data.answer)
        compare(s.names(), ["searchForOrvoServiceSignal"])
        compare(s.stores.stick.access, data.access)
        compare(s.stores.navigator.current, data.screen)
        compare(s.stores.service.restrictedConfig, data.restricted)
    }

    function test_timeService() {
        var t = s.stores.dateTime
        verify(!t.timeServiceBusy)
        verify(!t.ping("pool ntp.org"))
        verify(t.ping("pool.ntp.org"))
        compare(t.pingState, "running")
        verify(t.timeServiceBusy)
        t.pingAnswered(false)
        compare(t.pingState, "unreached")
        verify(!t.timeServiceBusy)
        t.checkNtpPackage()
        verify(t.timeServiceBusy)
        t.purgeStarted()
        compare(t.ntpPackage, "purging")
        t.purgeFinished()
        compare(t.ntpPackage, "purged")
        verify(!t.timeServiceBusy)
        verify(t.switchNetworkTime(true))
        verify(t.timeServiceBusy)
        verify(!t.switchNetworkTime(false))
        t.ntpSwitched()
        verify(!t.timeServiceBusy)
        verify(!t.saveServer("pool.ntp.org", 8, 32))
        verify(t.saveServer("pool.ntp.org", 16, 32))
        compare(s.log, [["pingNTPServerSignal", ["pool.ntp.org"]], ["checkIfNTPIsInstalledSignal", []],
                        ["enableNTPSignal", []], ["writeNTPFileSignal", ["pool.ntp.org", 16, 32]],
                        ["saveNTPSettingsSignal", ["pool.ntp.org", 0, 16, 32]]])
    }

    function test_factoryDefault_data() {
        // the answer; the signals raised
        return [
            { tag: "yes", yes: true, signals: [["removeAllSignal", []], ["systemRebootSignal", []]] },
            { tag: "no", yes: false, signals: [] }
        ]
    }

    function test_factoryDefault(data) {
        var sv = s.stores.service
        sv.askFactoryDefault()
        verify(sv.factoryDefaultAsked)
        sv.answerFactoryDefault(data.yes)
        verify(!sv.factoryDefaultAsked)
        compare(s.log, data.signals)
    }

    function test_controllerTable() {
        var sv = s.stores.service
        verify(sv.setTableValue(2, true, 173))
        verify(!sv.setTableValue(2, true, 301))
        verify(!sv.setTableValue(4, false, 100))
        sv.writeTable()
        compare(s.log, [["writeTempCalibrationSignal", [100, 140, 170, 200, 100, 140, 173, 200]]])
        verify(sv.tableWritten)
        // The fault memory: only the answer to the screen's own question.
        sv.faultReceived("STX")
        compare(sv.faultText, "")
        sv.readFault()
        sv.faultReceived("Data Length")
        compare(sv.faultText, "Data Length")
    }

    function test_brandingFromTheStick() {
        var b = s.stores.branding
        b.load()
        b.dataAnswered(true, "/data/media/usb0/OEM/Logo/OEMLogo.png", "")
        b.splashFound("/data/media/usb0/OEM/Splash/OEMSplash.raw")
        compare(s.log, [["checkIfOEMDataAreThereSignal", []],
                        ["saveNewOEMDataSignal", [true, "/data/media/usb0/OEM/Logo/OEMLogo.png", ""]],
                        ["checkIfOEMSplashIsThereSignal", []], ["checkIfOEMHDMISplashIsThereSignal", []],
                        ["copyNewOEMSplashSignal", ["/data/media/usb0/OEM/Splash/OEMSplash.raw"]]])
        verify(b.active)
        s.log = []
        b.reset()
        compare(s.log, [["saveNewOEMDataSignal", [false, "", ""]], ["resetOemSplashSignal", []],
                        ["resetOemHDMISplashSignal", []]])
        verify(!b.active)
        s.log = []
        b.load()
        b.dataAnswered(false, "", "")
        compare(b.state, "noData")
        compare(s.log, [["checkIfOEMDataAreThereSignal", []]])
    }

    function test_deviceAndPrinterType() {
        s.stores.device.serviceSettingsLoaded("QV520", "SBPL", 3, "403117")
        s.stores.device.setTypes("QV520 S", "ZPL")
        compare(s.log, [["saveServiceMenuSettingsSignal", ["QV520 S", "ZPL", 3, "403117"]]])
        compare([s.stores.device.deviceTyp, s.stores.device.printerTyp], ["QV520 S", "ZPL"])
    }
}
