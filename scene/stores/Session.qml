import QtQuick 2.8

// Who works at the terminal: the logged-in user ("N.N" when nobody is),
// whether that user is an administrator, whether the user list holds an
// administrator at all, and the input lock that keeps ordinary users out of
// lists and settings once one exists.
QtObject {
    id: session

    readonly property alias loggedInUser: d.loggedInUser
    readonly property alias currentUserIsAdmin: d.currentUserIsAdmin
    readonly property alias adminWasFound: d.adminWasFound
    readonly property alias inputLockIsActive: d.inputLockIsActive
    readonly property bool loggedIn: d.loggedInUser !== "N.N"

    // Someone was logged in (the screens name the user for 3 s).
    signal loggedInAs(string name)

    property QtObject _d: QtObject {
        id: d
        property string loggedInUser: "N.N"
        property bool currentUserIsAdmin: false
        property bool adminWasFound: false
        property bool inputLockIsActive: false
    }

    // A login from the host or a scanned login code: the name only.
    function remoteLogin(name) {
        d.loggedInUser = name
        loggedInAs(name)
    }

    // A code was accepted: the user and whether an administrator.
    function login(name, isAdmin) {
        d.loggedInUser = name
        d.currentUserIsAdmin = isAdmin === true
        loggedInAs(name)
    }

    // The device was locked: nobody is logged in any more.
    function lockOut() {
        d.loggedInUser = "N.N"
        d.currentUserIsAdmin = false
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
}
