import QtQuick 2.8
import "../screens/ScreenTable.js" as ScreenTable

// The login screen's logic: five one-digit fields, the code checked by the
// user list, and the action the login was opened for, with who may pass it
// and what it opens. Also the logout and the device lock.
QtObject {
    id: login

    property var out: null
    property var session: null
    property var navigator: null
    property var outputs: null
    property var language: null
    property var device: null
    property var reminders: null
    property var sealCheck: null
    property var setPoint: null
    // The factory-default question and the configuration menu's entries.
    property var service: null

    // The first of the two built-in administrator codes of the user list.
    readonly property string masterCode: "61374"

    readonly property alias action: d.action
    readonly property alias target: d.target
    readonly property alias fields: d.fields                 // five texts, "" or one digit
    readonly property alias focusIndex: d.focusIndex
    readonly property string code: d.fields.join("")
    readonly property bool complete: code.length === d.fields.length
    readonly property alias codeVisible: d.codeVisible
    // "" , "wrong" (no user has the code) or "admin" (the code lacks the
    // rights the action needs).
    readonly property alias note: d.note
    readonly property alias isMasterPassword: d.isMasterPassword
    // The screen the last action that passed asked for.
    readonly property alias lastTarget: d.lastTarget
    // The monitoring screen is to show its monitor switching.
    readonly property alias monitorSwitchAsked: d.monitorSwitchAsked

    property QtObject _d: QtObject {
        id: d
        property string action: "Login"
        property string target: ""
        property var fields: ["", "", "", "", ""]
        property int focusIndex: 0
        property bool codeVisible: false
        property string note: ""
        property bool isMasterPassword: false
        property string sentCode: ""
        property bool waiting: false
        property string lastTarget: ""
        property bool monitorSwitchAsked: false
    }

    // --- the screen -------------------------------------------------------

    // Opens the login screen for `action`; `target`: see Session.requestLogin.
    function begin(action, target) {
        d.action = action
        d.target = target || ""
        d.note = ""
        d.codeVisible = false
        d.waiting = false
        clearFields()
        navigator.open("login")
    }

    function clearFields() {
        d.fields = ["", "", "", "", ""]
        d.focusIndex = 0
    }

    function focusField(index) {
        if (index >= 0 && index < d.fields.length)
            d.focusIndex = index
    }

    // A digit key: fills the focused field and moves on to the next.
    function typeDigit(digit) {
        var f = d.fields.slice(0)
        f[d.focusIndex] = "" + digit
        d.fields = f
        if (d.focusIndex < f.length - 1)
            d.focusIndex += 1
    }

    // The delete key: all five fields, back to the first.
    function clearAll() {
        clearFields()
    }

    function setCodeVisible(on) {
        d.codeVisible = on
    }

    // The back key: to where the login was opened from.
    function leave() {
        d.waiting = false
        navigator.back()
    }

    // The accept key. Only a whole code is checked: a shorter one could
    // match a user stored without a code.
    function accept() {
        if (!complete)
            return false
        d.sentCode = code
        d.waiting = true
        out.send("checkPasswordSignal", [code])
        return true
    }

    // The user list's answer to the code sent.
    function passwordAnswered(isValid, username, isAdmin, packingList) {
        if (!d.waiting)
            return
        d.waiting = false
        clearFields()
        if (!isValid) {
            console.log("Login: wrong code")
            d.note = "wrong"
            return
        }
        d.isMasterPassword = d.sentCode === masterCode
        d.note = ""
        run(d.action, username, isAdmin, packingList)
    }

    // --- the actions ------------------------------------------------------

    // The built-in service user or the master code.
    function isService(username, isMaster) {
        return username === "UserAdmin" || isMaster
    }

    // Whether a code with these rights passes `action`.
    function mayPass(action, username, isAdmin, isMaster, target) {
        switch (action) {
        case "Login":
        case "LoginForTests":
            return true
        case "ButtonTastensperre":
        case "Update":
        case "SetIp":
        case "UserList":
        case "Default":
        case "OtherMenu":
            return isAdmin
        case "Entsperren":
            var row = target ? ScreenTable.find(target) : null
            return row !== null && row.access === "service" ? isService(username, isMaster) : isAdmin
        case "MonitoringToService":
            return isAdmin && isService(username, isMaster)
        case "DeviceLock":
        case "ChangeToHDMI":
            return isService(username, isMaster)
        default:
            return false
        }
    }

    function run(action, username, isAdmin, packingList) {
        var master = d.isMasterPassword
        if (!mayPass(action, username, isAdmin, master, d.target)) {
            console.log("Login refused: " + action + " by " + username)
            d.note = "admin"
            return
        }
        var serviceUser = isService(username, master)
        switch (action) {
        case "Login":
            plainLogin(username, isAdmin, serviceUser, packingList)
            navigator.back()
            d.lastTarget = navigator.current
            break
        case "LoginForTests":
            plainLogin(username, isAdmin, serviceUser, packingList)
            reminders.dismiss()
            navigator.home()
            sealCheck.open(setPoint.settedTime, true)
            sealCheck.resetLockCounter()
            show("sealCheck")
            break
        case "ButtonTastensperre":
            session.grant(isAdmin, serviceUser)
            session.setInputLock(!session.inputLockIsActive)
            if (device)
                device.saveSwitch(device.inputLockIndex, session.inputLockIsActive)
            navigator.back()
            d.lastTarget = navigator.current
            break
        case "Update":
            replaceBy("update", isAdmin, serviceUser)
            break
        case "SetIp":
            replaceBy("network", isAdmin, serviceUser)
            break
        case "UserList":
            replaceBy("userList", isAdmin, serviceUser)
            break
        case "Default":
            session.grant(isAdmin, serviceUser)
            showMenu(5)
            service.askFactoryDefault()
            break
        case "Entsperren":
            if (d.target !== "")
                replaceBy(d.target, isAdmin, serviceUser)
            else {
                session.grant(isAdmin, serviceUser)
                showMenu(0)
            }
            break
        case "OtherMenu":
            if (username === "UserAdmin") {
                service.restrictConfig(false)
                replaceBy("configMenu", isAdmin, serviceUser)
            } else {
                session.grant(isAdmin, serviceUser)
                showMenu(navigator.menuPage)
                out.send("searchForOrvoServiceSignal")
            }
            break
        case "MonitoringToService":
            service.restrictConfig(true)
            replaceBy("configMenu", isAdmin, serviceUser)
            break
        case "DeviceLock":
            navigator.release("deviceLock")
            navigator.home()
            d.lastTarget = navigator.current
            break
        case "ChangeToHDMI":
            d.monitorSwitchAsked = true
            replaceBy("monitoring", isAdmin, serviceUser)
            break
        }
        console.log("Login: " + action + " by " + username + ", now on " + navigator.current)
    }

    // The login screen gives way to `name`, opened with the rights of the
    // code; back from there leads to where the login was opened from.
    function replaceBy(name, isAdmin, service) {
        session.grant(isAdmin, service)
        navigator.back()
        show(name)
    }

    function show(name) {
        d.lastTarget = name
        navigator.openGranted(name)
    }

    function showMenu(page) {
        navigator.back()
        show("menu")
        navigator.setMenuPage(page)
    }

    // The user logs in: the name goes into every record from now on; the
    // user's own language (kept in the user list) is taken.
    function plainLogin(username, isAdmin, service, packingList) {
        session.logIn(username, isAdmin, service)
        outputs.addTrace("OK", "User Logged in", 0, 0, 0)
        var own = language && packingList ? language.languageOf(packingList) : -1
        if (own >= 0)
            language.apply(own)
    }

    // The user leaves: the lock shows again, the log names who left, and
    // the terminal speaks its first language again.
    function logout() {
        if (!session.loggedIn)
            return
        session.relock()
        outputs.addTrace("OK", "User Logged out", 0, 0, 0)
        session.logOut()
        if (language)
            language.applyFirst()
    }

    // The menu's login entry: logs out whoever is logged in, else opens the
    // login.
    function loginOrLogout() {
        if (session.loggedIn)
            logout()
        else
            session.requestLogin("Login")
    }

    // --- what the screens asked for, done -------------------------------

    function closeFactoryDefault() {
        d.factoryDefaultAsked = false
    }

    function closeMonitorSwitch() {
        d.monitorSwitchAsked = false
    }

    // --- the device lock --------------------------------------------------

    // Nothing but the device-lock login leads away from it.
    function lockDevice() {
        navigator.home()
        navigator.openForced("deviceLock")
    }
}
