import QtQuick 2.8
import Sealer 1.0

// Every store of the scene, made in one place and wired to each other. A
// store is the only writer of its own state; screens read it and call its
// functions. Stores raise window signals through `out`.
QtObject {
    id: stores

    // Where window signals go: an object with send(name, args).
    property var out: null
    // Today's date and a monotonic clock; tests set their own.
    property var now: function () { return new Date() }
    property var elapsed: null

    readonly property Clock clock: Clock {
        objectName: "clock"
        now: stores.now
        elapsed: stores.elapsed || function () { return MonotonicClock.elapsed() }
    }
    readonly property Session session: Session {
        objectName: "session"
        onLoginRequested: stores.login.begin(action, target)
    }
    readonly property Navigator navigator: Navigator {
        objectName: "navigator"
        session: stores.session
        // Rights given for one protected function end at the main screen.
        onCurrentChanged: if (current === "main") stores.session.dropGrants()
    }
    readonly property DeviceSettings device: DeviceSettings {
        objectName: "device"
        out: stores.out
        clock: stores.clock
        setPoint: stores.setPoint
        outputs: stores.outputs
    }
    readonly property Selections selections: Selections { objectName: "selections"; out: stores.out; clock: stores.clock }
    readonly property Counters counters: Counters { objectName: "counters"; out: stores.out; records: stores.outputs }
    readonly property TestReminders reminders: TestReminders {
        objectName: "reminders"
        out: stores.out
        clock: stores.clock
        outputs: stores.outputs
    }
    readonly property SetPoint setPoint: SetPoint {
        objectName: "setPoint"
        out: stores.out
        clock: stores.clock
        records: stores.outputs
        // A cycle's or test seal's error holds the heating off.
        heatingHeldOff: stores.mainCycle.errorShown || stores.sealCheck.errorShown
    }
    readonly property CycleOutputs outputs: CycleOutputs {
        objectName: "outputs"
        out: stores.out
        clock: stores.clock
        session: stores.session
        selections: stores.selections
        counters: stores.counters
        device: stores.device
        setPoint: stores.setPoint
    }
    readonly property MainCycle mainCycle: MainCycle {
        objectName: "mainCycle"
        clock: stores.clock
        setPoint: stores.setPoint
        outputs: stores.outputs
        counters: stores.counters
        active: stores.navigator.current === "main"
    }
    readonly property SealCheck sealCheck: SealCheck {
        objectName: "sealCheck"
        clock: stores.clock
        setPoint: stores.setPoint
        outputs: stores.outputs
        reminders: stores.reminders
        session: stores.session
        onLeaveRequested: stores.navigator.back()
        onDeviceLockRequested: stores.login.lockDevice()
    }
    readonly property Commands commands: Commands {
        objectName: "commands"
        setPoint: stores.setPoint
        selections: stores.selections
        session: stores.session
        counters: stores.counters
        outputs: stores.outputs
        mainCycle: stores.mainCycle
        sealCheck: stores.sealCheck
        navigator: stores.navigator
        // The code opens the tests as from the main screen.
        onSealCheckRequested: {
            stores.navigator.home()
            stores.sealCheck.open(settedTime, false)
            stores.navigator.open("sealCheck")
        }
    }
    readonly property Login login: Login {
        objectName: "login"
        out: stores.out
        session: stores.session
        navigator: stores.navigator
        outputs: stores.outputs
        language: stores.language
        device: stores.device
        reminders: stores.reminders
        sealCheck: stores.sealCheck
        setPoint: stores.setPoint
        service: stores.service
    }
    readonly property Calibration calibration: Calibration { objectName: "calibration"; out: stores.out; setPoint: stores.setPoint }
    readonly property Standby standby: Standby { objectName: "standby"; out: stores.out }
    readonly property Language language: Language { objectName: "language"; device: stores.device }
    readonly property MasterData masterData: MasterData {
        objectName: "masterData"
        out: stores.out
        session: stores.session
        outputs: stores.outputs
        device: stores.device
        navigator: stores.navigator
    }
    readonly property DateTimeSetup dateTime: DateTimeSetup {
        objectName: "dateTime"
        out: stores.out
        navigator: stores.navigator
        now: stores.now
    }
    readonly property Service service: Service {
        objectName: "service"
        out: stores.out
        navigator: stores.navigator
    }
    readonly property Network network: Network { objectName: "network"; out: stores.out; outputs: stores.outputs }
    readonly property Stick stick: Stick {
        objectName: "stick"
        out: stores.out
        outputs: stores.outputs
        service: stores.service
        session: stores.session
    }
    readonly property Update update: Update { objectName: "update"; out: stores.out }
    readonly property Branding branding: Branding { objectName: "branding"; out: stores.out }

    // The life of the main screen: the start-up one second after load, the
    // 3 s housekeeping and the 60 s clock.
    property Timer startupTimer: Timer { interval: 1000; onTriggered: stores.startUp() }
    property Timer housekeepingTimer: Timer { interval: 3000; repeat: true; onTriggered: stores.housekeeping() }

    // The scanner field is to take the focus.
    signal scannerFocusRequested()

    function begin() {
        clock.start()
        startupTimer.start()
        housekeepingTimer.start()
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    function startUp() {
        outputs.addTrace("OK", "Machine started", 0, 0, 0)
        send("readIpSignal")
        send("loadSealCheckTestSettingsFromXMLSignal")
        send("loadPeelTestSettingsFromXMLSignal")
        send("loadInkTestSettingsFromXMLSignal")
        send("loadPieceCounterReachedSettingsSignal")
        send("loadDocuvixSettingsFromXMLSignal")
        device.startFromDefaultsIfNotLoaded()
        reminders.check()
    }

    function housekeeping() {
        if (navigator.current === "main")
            scannerFocusRequested()
        send("searchUSBStickSignal")
        send("checkIfExtPrinterIsAvaibleSignal")
    }
}
