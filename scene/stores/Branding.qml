import QtQuick 2.8

// A reseller's branding from a stick: logo, screen saver and the two splash
// pictures. Loading asks the branding service what the stick holds and
// installs it step by step as the answers come; resetting restores the
// factory pictures.
QtObject {
    id: branding

    property var out: null

    readonly property alias active: d.active
    readonly property alias logoPath: d.logoPath
    readonly property alias screenSaverPath: d.screenSaverPath
    // "", "loading", "loaded", "noData", "reset"
    readonly property alias state: d.state
    readonly property alias splashPath: d.splashPath          // on the stick, "" when none
    readonly property alias hdmiSplashPath: d.hdmiSplashPath
    // Counts installations, so the shown pictures are read again.
    readonly property alias revision: d.revision

    property QtObject _d: QtObject {
        id: d
        property bool active: false
        property string logoPath: ""
        property string screenSaverPath: ""
        property string state: ""
        property string splashPath: ""
        property string hdmiSplashPath: ""
        property int revision: 0
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    // The stored branding at start-up.
    function loaded(oemActive, logo, screenSaver) {
        d.active = oemActive
        d.logoPath = logo
        d.screenSaverPath = screenSaver
        d.revision++
    }

    function load() {
        d.state = "loading"
        d.splashPath = ""
        d.hdmiSplashPath = ""
        send("checkIfOEMDataAreThereSignal")
    }

    function dataAnswered(state, logoUsbPath, screenSaverUsbPath) {
        if (d.state !== "loading")
            return
        if (!state) {
            d.state = "noData"
            return
        }
        send("saveNewOEMDataSignal", [true, logoUsbPath, screenSaverUsbPath])
        d.active = true
        d.logoPath = "/home/orvo/OEMData/OEMLogo.png"
        d.screenSaverPath = "/home/orvo/OEMData/OEMScreenSaver.png"
        send("checkIfOEMSplashIsThereSignal")
        send("checkIfOEMHDMISplashIsThereSignal")
        d.state = "loaded"
        d.revision++
    }

    function splashFound(path) {
        if (d.state !== "loading" && d.state !== "loaded")
            return
        d.splashPath = path
        send("copyNewOEMSplashSignal", [path])
    }

    function hdmiSplashFound(path) {
        if (d.state !== "loading" && d.state !== "loaded")
            return
        d.hdmiSplashPath = path
        send("copyNewOEMHDMISplashSignal", [path])
    }

    function reset() {
        send("saveNewOEMDataSignal", [false, "", ""])
        send("resetOemSplashSignal")
        send("resetOemHDMISplashSignal")
        d.active = false
        d.state = "reset"
        d.splashPath = ""
        d.hdmiSplashPath = ""
        d.revision++
    }
}
