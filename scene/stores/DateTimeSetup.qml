import QtQuick 2.8
import "Zones.js" as Zones

// Date, time, time zone and network time of the device. The operator steps
// the fields; every change has the clock service check the date (it also
// names the weekday). Confirming checks once more and, only for a real
// calendar date, sets the clock, then the zone and the network time where
// they changed, and returns to where the screen was opened from. On the very
// first start, confirming also ends the first-start sequence.
QtObject {
    id: setup

    property var out: null
    property var navigator: null
    // Today's date and time; a test sets its own.
    property var now: function () { return new Date() }

    property int year: 2026
    property int month: 1
    property int day: 1
    property int hour: 0
    property int minute: 0

    // The chooser offers the table without its last entry (a second "UTC").
    readonly property var zones: Zones.table.slice(0, 425)
    readonly property var regions: {
        var seen = []
        for (var i = 0; i < zones.length; ++i) {
            var r = regionOf(zones[i])
            if (seen.indexOf(r) < 0)
                seen.push(r)
        }
        return seen
    }
    property int zoneIndex: 0
    readonly property string zoneName: zones[zoneIndex]
    property int savedZoneIndex: 0
    property string ntpServer: ""
    property int ntpSyncMin: 16
    property int ntpSyncMax: 32

    property bool ntpActive: false
    property bool ntpWasActive: false
    property bool ntpKnown: false         // the time service has told its state
    property string ntpZoneText: ""       // the zone as the time service names it

    // The time service: whether the separate "ntp" package is still there
    // ("", "checking", "notInstalled", "purging", "purged"), the server test
    // ("", "running", "reached", "unreached"), a switch of network time
    // under way, and whether the server file was written in this run.
    property string ntpPackage: ""
    property string pingState: ""
    property bool ntpSwitching: false
    property bool serverFileWritten: false
    readonly property bool timeServiceBusy: ntpPackage === "checking" || ntpPackage === "purging"
                                            || pingState === "running" || ntpSwitching
    readonly property var syncMinRange: [16, 2048]      // seconds
    readonly property var syncMaxRange: [1, 2048]       // minutes

    property bool firstStart: false
    // "" (not answered yet), "valid" or "invalid": the last date check.
    property string dateState: ""
    property string dayName: ""            // German, as the clock service names it
    // What the pending date check is for: "" none, "check" or "confirm".
    property string awaiting: ""

    readonly property var ranges: ({
        "year": [2000, 2099], "month": [1, 12], "day": [1, 31], "hour": [0, 23], "minute": [0, 59]
    })

    function regionOf(name) {
        var slash = name.indexOf("/")
        return slash < 0 ? name : name.substring(0, slash)
    }

    // The zones of one region, as [{ index, name }] in table order.
    function zonesIn(region) {
        var result = []
        for (var i = 0; i < zones.length; ++i) {
            if (regionOf(zones[i]) === region)
                result.push({ index: i, name: zones[i] })
        }
        return result
    }

    // Shows the screen with the clock's current date and time.
    function open(veryFirst) {
        firstStart = veryFirst === true
        var d = now()
        year = d.getFullYear()
        month = d.getMonth() + 1
        day = d.getDate()
        hour = d.getHours()
        minute = d.getMinutes()
        dateState = ""
        dayName = ""
        // The first start's set-up is owed before anything else.
        if (navigator && firstStart)
            navigator.openForced("dateTime")
        else if (navigator)
            navigator.open("dateTime")
        send("getNTPStateSignal", [])
        check()
    }

    // A field one up or down, wrapping within its range.
    function step(field, delta) {
        var r = ranges[field]
        var span = r[1] - r[0] + 1
        setup[field] = r[0] + ((setup[field] - r[0] + delta) % span + span) % span
        check()
    }

    function chooseZone(index) {
        if (index >= 0 && index < zones.length)
            zoneIndex = index
    }

    function two(n) {
        return (n < 10 ? "0" : "") + n
    }

    function check() {
        awaiting = "check"
        send("dateSignal", ["" + year, two(month), two(day)])
    }

    function confirm() {
        awaiting = "confirm"
        send("dateSignal", ["" + year, two(month), two(day)])
    }

    // Leaving without saving; the first start cannot be left this way.
    function cancel() {
        if (firstStart)
            return
        awaiting = ""
        navigator.back()
    }

    // The clock service's answer to a date check.
    function dateAnswered(valid, name) {
        var purpose = awaiting
        if (purpose === "")
            return          // another screen's question
        awaiting = ""
        dateState = valid ? "valid" : "invalid"
        dayName = valid ? name : ""
        if (valid && purpose === "confirm")
            save()
    }

    function save() {
        send("timeSignal", ["" + year, two(month), two(day), two(hour), two(minute)])
        if (zoneIndex !== savedZoneIndex) {
            send("setTimeZoneSignal", [zoneIndex])
            send("saveNTPSettingsSignal", [ntpServer, zoneIndex, ntpSyncMin, ntpSyncMax])
            savedZoneIndex = zoneIndex
        }
        if (ntpKnown && ntpActive !== ntpWasActive) {
            send(ntpActive ? "enableNTPSignal" : "disableNTPSignal", [])
            ntpWasActive = ntpActive
        }
        if (firstStart) {
            firstStart = false
            send("saveVeryFirstTimeStateSignal", [false])
        }
        // Back to where the set-up was opened from: the main screen, or on a
        // first start a serial-number entry that is still owed.
        if (navigator)
            navigator.back()
    }

    // The stored time-service settings (zone by table index).
    function ntpSettingsLoaded(path, zone, syncMin, syncMax) {
        ntpServer = path
        ntpSyncMin = syncMin
        ntpSyncMax = syncMax
        savedZoneIndex = zone >= 0 && zone < zones.length ? zone : 0
        zoneIndex = savedZoneIndex
    }

    function ntpInfo(isActive, zoneText) {
        ntpZoneText = zoneText || ""
        ntpKnown = true
        ntpActive = isActive
        ntpWasActive = isActive
    }

    // --- the time service ----------------------------------------------------

    // A host name or address: letters, digits, dots and hyphens.
    function serverValid(text) {
        return /^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$/.test(text) && text.length <= 253
    }

    function syncLimitsValid(syncMin, syncMax) {
        return syncMin >= syncMinRange[0] && syncMin <= syncMinRange[1]
                && syncMax >= syncMaxRange[0] && syncMax <= syncMaxRange[1] && syncMax * 60 >= syncMin
    }

    function refreshNtpState() {
        send("getNTPStateSignal", [])
    }

    function switchNetworkTime(on) {
        if (ntpSwitching)
            return false
        ntpSwitching = true
        ntpActive = on
        send(on ? "enableNTPSignal" : "disableNTPSignal", [])
        return true
    }

    // Network time was switched on or off.
    function ntpSwitched() {
        ntpSwitching = false
        ntpWasActive = ntpActive
        ntpKnown = true
    }

    function ping(server) {
        if (!serverValid(server))
            return false
        pingState = "running"
        send("pingNTPServerSignal", [server])
        return true
    }

    function pingAnswered(state) {
        pingState = state ? "reached" : "unreached"
    }

    // Writes the time service's file and keeps the settings.
    function saveServer(server, syncMin, syncMax) {
        if (!serverValid(server) || !syncLimitsValid(syncMin, syncMax))
            return false
        ntpServer = server
        ntpSyncMin = syncMin
        ntpSyncMax = syncMax
        send("writeNTPFileSignal", [server, syncMin, syncMax])
        send("saveNTPSettingsSignal", [server, savedZoneIndex, syncMin, syncMax])
        serverFileWritten = true
        return true
    }

    function checkNtpPackage() {
        ntpPackage = "checking"
        send("checkIfNTPIsInstalledSignal", [])
    }

    function purgeNtpPackage() {
        ntpPackage = "purging"
        send("purgeNTPSignal", [])
    }

    function ntpNotInstalled() { ntpPackage = "notInstalled" }
    function purgeStarted() { ntpPackage = "purging" }
    function purgeFinished() { ntpPackage = "purged" }

    function send(name, args) {
        if (out)
            out.send(name, args)
    }
}
