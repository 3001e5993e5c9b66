import QtQuick 2.8

// Who works at the terminal: the logged-in user ("N.N" when nobody is),
// whether that user is an administrator, whether the user list holds an
// administrator at all, and the input lock that keeps ordinary users out of
// lists and settings once one exists.
//
// Rights come two ways: a login (they last until the logout), or a code
// entered for one protected function (they last until the main screen shows
// again, so the next person at the terminal does not inherit them).
QtObject {
    id: session

    readonly property alias loggedInUser: d.loggedInUser
    readonly property alias currentUserIsAdmin: d.currentUserIsAdmin
    readonly property alias adminWasFound: d.adminWasFound
    readonly property alias inputLockIsActive: d.inputLockIsActive
    readonly property bool loggedIn: d.loggedInUser !== "N.N"
    // The built-in service user or the master code was entered.
    readonly property bool serviceAccess: d.loginService || d.grantedService
    // An administrator is at the terminal (logged in, or by a code just
    // entered for a protected function).
    readonly property bool adminAccess: d.currentUserIsAdmin || d.grantedAdmin

    // Someone was logged in or out (the scene names the user for 3 s).
    signal loggedInAs(string name)
    signal loggedOutAs(string name)
    // The login screen is to be opened for `action` (see Login.qml), and
    // afterwards `target` opened where the action allows one.
    signal loginRequested(string action, string target)

    property QtObject _d: QtObject {
        id: d
        property string loggedInUser: "N.N"
        property bool currentUserIsAdmin: false
        property bool loginService: false
        property bool grantedAdmin: false
        property bool grantedService: false
        property bool adminWasFound: false
        property bool inputLockIsActive: false
    }

    // Opens the login screen for `action` ("Login", "LoginForTests",
    // "ButtonTastensperre", "Update", "SetIp", "UserList", "Default",
    // "Entsperren", "OtherMenu", "MonitoringToService", "DeviceLock",
    // "ChangeToHDMI"). `target`: with "Entsperren", a screen to open once
    // the code has the rights that screen needs.
    function requestLogin(action, target) {
        loginRequested(action, target === undefined ? "" : target)
    }

    // A login from the host or a scanned login code: a name only, so it
    // carries no rights.
    function remoteLogin(name) {
        d.loggedInUser = name
        d.currentUserIsAdmin = false
        d.loginService = false
        loggedInAs(name)
    }

    // A login at the login screen. An administrator works unlocked; for
    // anyone else the lock shows whenever an administrator exists.
    function logIn(name, isAdmin, service) {
        d.loggedInUser = name
        d.currentUserIsAdmin = isAdmin
        d.loginService = service
        d.inputLockIsActive = isAdmin ? false : d.adminWasFound
        loggedInAs(name)
    }

    // The lock shows again as the user leaves (when an administrator exists).
    function relock() {
        if (d.adminWasFound)
            d.inputLockIsActive = true
    }

    // The user leaves: no name, no rights.
    function logOut() {
        var name = d.loggedInUser
        d.currentUserIsAdmin = false
        d.loginService = false
        dropGrants()
        d.loggedInUser = "N.N"
        loggedOutAs(name)
    }

    // The device was locked: nobody is logged in any more.
    function lockOut() {
        d.loggedInUser = "N.N"
        d.currentUserIsAdmin = false
        d.loginService = false
        dropGrants()
    }

    // A code entered for one protected function.
    function grant(admin, service) {
        d.grantedAdmin = admin
        d.grantedService = service
    }

    function dropGrants() {
        d.grantedAdmin = false
        d.grantedService = false
    }

    // The user list's answer at start-up: with an administrator the input
    // lock shows, without one it goes.
    function adminFound(found) {
        d.adminWasFound = found
        d.inputLockIsActive = found
    }

    // The stored input lock (device settings). It locks only while the
    // user list holds an administrator: without one nobody could unlock it.
    function inputLockLoaded(on) {
        d.inputLockIsActive = on && d.adminWasFound
    }

    // An administrator switched the lock.
    function setInputLock(on) {
        d.inputLockIsActive = on
    }
}
