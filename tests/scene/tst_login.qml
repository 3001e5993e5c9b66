import QtQuick 2.8
import QtTest 1.2
import MyLang 1.0
import "qrc:/stores"

// The login: the code typed digit by digit, the user list's answer (through
// the backend link, as the published user list gives it), the action it was
// opened for, the logout, the input lock and the device lock. Window
// signals are recorded in order.
TestCase {
    id: test
    name: "Login"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push({ name: name, args: args }) }
            function names() { return log.map(function (e) { return e.name }) }
            function all(name) { return log.filter(function (e) { return e.name === name }) }
            function clear() { log = [] }
        }
    }
    Component { id: storesComponent; Stores {} }
    Component { id: linkComponent; BackendLink {} }

    property var bus
    property var st
    property var login
    property var session
    property var nav

    // The answers the user list gives for these codes: two stored users and
    // its two built-in administrators.
    readonly property var people: ({
        user: { code: "12345", name: "Meier", admin: false },
        admin: { code: "23456", name: "Chef", admin: true },
        userAdmin: { code: "52086", name: "UserAdmin", admin: true },
        master: { code: "61374", name: "ADMIN", admin: true }
    })

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        st = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 14, 30, 5) },
            elapsed: function () { return 1000000 }
        })
        createTemporaryObject(linkComponent, test, { stores: st })
        login = st.login
        session = st.session
        nav = st.navigator
        st.clock.refresh()
        mytrans.updateLanguage(MyLang.GER)
    }

    function type(code) {
        for (var i = 0; i < code.length; ++i)
            login.typeDigit(parseInt(code[i]))
    }

    // Types the person's code, accepts, and lets the user list answer.
    function enter(who, packingList) {
        var p = people[who]
        type(p.code)
        bus.clear()
        verify(login.accept())
        compare(bus.log[0].name, "checkPasswordSignal")
        compare(bus.log[0].args, [p.code])
        myUserModel.passwordIsValid(true, p.name, p.admin, packingList || "")
    }

    function traces() {
        return bus.all("addTraceLogFromQMLSignal").map(function (e) { return e.args })
    }

    function test_actions_data() {
        // action; who passes (ordinary user, administrator, "UserAdmin",
        // master code); the screen it opens; where the login was opened
        var table = [
            ["Login", [true, true, true, true], "menu", "menu"],
            ["LoginForTests", [true, true, true, true], "sealCheck", "main"],
            ["ButtonTastensperre", [false, true, true, true], "menu", "menu"],
            ["Update", [false, true, true, true], "update", "menu"],
            ["SetIp", [false, true, true, true], "network", "menu"],
            ["UserList", [false, true, true, true], "userList", "menu"],
            ["Default", [false, true, true, true], "menu", "menu"],
            ["Entsperren", [false, true, true, true], "menu", "menu"],
            ["OtherMenu", [false, true, true, true], "", "menu"],
            ["MonitoringToService", [false, false, true, true], "configMenu", "menu"],
            ["DeviceLock", [false, false, true, true], "main", "deviceLock"],
            ["ChangeToHDMI", [false, false, true, true], "monitoring", "menu"],
        ]
        var whoes = ["user", "admin", "userAdmin", "master"]
        var rows = []
        for (var i = 0; i < table.length; ++i)
            for (var w = 0; w < whoes.length; ++w) {
                var target = table[i][2]
                // The service user gets the configuration menu; any other
                // administrator the menu and the search for the service stick.
                if (table[i][0] === "OtherMenu")
                    target = whoes[w] === "userAdmin" ? "configMenu" : "menu"
                rows.push({ tag: table[i][0] + " by " + whoes[w], action: table[i][0], who: whoes[w],
                            passes: table[i][1][w], target: target, from: table[i][3] })
            }
        return rows
    }

    function test_actions(data) {
        session.adminFound(true)
        if (data.from === "deviceLock")
            login.lockDevice()
        else if (data.from !== "main")
            nav.openGranted(data.from)
        compare(nav.current, data.from)
        session.requestLogin(data.action)
        compare(nav.current, "login")
        compare(login.action, data.action)
        enter(data.who)
        var logged = traces().filter(function (t) { return t[3] === "User Logged in" })
        if (!data.passes) {
            compare(login.note, "admin")
            compare(nav.current, "login")
            compare(session.loggedInUser, "N.N")
            compare(session.adminAccess, false)
            compare(logged.length, 0)
            compare(login.code, "")
            return
        }
        compare(login.note, "")
        compare(login.lastTarget, data.target)
        verify(nav.current !== "login")
        // The screens that exist in the table open; the login never stays.
        if (["menu", "main", "sealCheck"].indexOf(data.target) >= 0)
            compare(nav.current, data.target)
        var plain = data.action === "Login" || data.action === "LoginForTests"
        compare(session.loggedInUser, plain ? people[data.who].name : "N.N")
        compare(logged.length, plain ? 1 : 0)
        compare(bus.all("searchForOrvoServiceSignal").length,
                data.action === "OtherMenu" && data.who !== "userAdmin" ? 1 : 0)
        compare(session.serviceAccess,
                (data.who === "userAdmin" || data.who === "master") && data.action !== "DeviceLock")
        if (data.action === "Default") {
            compare(nav.menuPage, 5)
            verify(st.service.factoryDefaultAsked)
        }
        if (data.action === "Entsperren")
            compare(nav.menuPage, 0)
        if (data.action === "MonitoringToService")
            verify(st.service.restrictedConfig)
        if (data.action === "ChangeToHDMI")
            verify(login.monitorSwitchAsked)
        if (data.action === "DeviceLock")
            verify(!nav.forcedPending)
    }

    function test_typing() {
        session.requestLogin("Login")
        compare(login.fields, ["", "", "", "", ""])
        compare(login.focusIndex, 0)
        type("123")
        compare(login.fields, ["1", "2", "3", "", ""])
        compare(login.focusIndex, 3)
        // Not whole: nothing is checked.
        bus.clear()
        verify(!login.accept())
        compare(bus.log.length, 0)
        login.focusField(1)
        type("9")
        compare(login.fields, ["1", "9", "3", "", ""])
        compare(login.focusIndex, 2)
        login.clearAll()
        compare(login.fields, ["", "", "", "", ""])
        compare(login.focusIndex, 0)
        // The fifth field stays focused once all are filled.
        type("246802")
        compare(login.code, "24682")
        compare(login.focusIndex, 4)
    }

    function test_wrongCode() {
        nav.open("menu")
        session.requestLogin("Login")
        type("99999")
        verify(login.accept())
        myUserModel.passwordIsValid(false, "", false, "")
        compare(login.note, "wrong")
        compare(login.code, "")
        compare(login.focusIndex, 0)
        compare(nav.current, "login")
        compare(session.loggedInUser, "N.N")
        // The next try clears the note.
        enter("user")
        compare(login.note, "")
        compare(nav.current, "menu")
    }

    function test_answerTakenOnlyByTheLoginScreen() {
        nav.open("menu")
        session.requestLogin("Login")
        type("12345")
        verify(login.accept())
        nav.back()
        myUserModel.passwordIsValid(true, "Meier", false, "")
        compare(session.loggedInUser, "N.N")
        // Nor an answer nobody asked for.
        session.requestLogin("Login")
        myUserModel.passwordIsValid(true, "Meier", false, "")
        compare(session.loggedInUser, "N.N")
        compare(nav.current, "login")
    }

    function test_backReturnsWhereOpened() {
        nav.open("menu")
        session.requestLogin("Login")
        login.leave()
        compare(nav.current, "menu")
        nav.home()
        session.requestLogin("Login")
        login.leave()
        compare(nav.current, "main")
    }

    function test_masterCodeOfAStoredUser() {
        // A stored user with the master code logs in as that user, and the
        // code still counts as the master code.
        session.requestLogin("Login")
        type("61374")
        verify(login.accept())
        myUserModel.passwordIsValid(true, "Huber", false, "")
        compare(session.loggedInUser, "Huber")
        verify(login.isMasterPassword)
        verify(session.serviceAccess)
        verify(!session.currentUserIsAdmin)
        session.requestLogin("Login")
        enter("userAdmin")
        verify(!login.isMasterPassword)
    }

    function test_plainLoginTrace() {
        session.requestLogin("Login")
        enter("admin")
        var t = traces()
        compare(t.length, 1)
        compare(t[0], ["OK", "12.12.2026 14:30:05", "Chef", "User Logged in", "0", "0", "0"])
        var file = bus.all("saveTracelogToCSVSignal")
        compare(file[0].args, ["/home/orvo/Network", "OK", "12.12.2026 14:30:05", "Chef", "User Logged in", "0", "0", "0"])
        verify(session.currentUserIsAdmin)
    }

    function test_inputLockAtLogin_data() {
        // tag; an administrator in the user list; who logs in; lock after
        return [
            { tag: "ordinary user, administrator exists", admins: true, who: "user", lock: true },
            { tag: "ordinary user, no administrator", admins: false, who: "user", lock: false },
            { tag: "administrator", admins: true, who: "admin", lock: false },
            { tag: "master code", admins: true, who: "master", lock: false },
        ]
    }
    function test_inputLockAtLogin(data) {
        session.adminFound(data.admins)
        if (!data.admins)
            session.setInputLock(true)
        session.requestLogin("Login")
        enter(data.who)
        compare(session.inputLockIsActive, data.lock)
    }

    function test_logout_data() {
        // tag; an administrator in the user list; who logs in; lock after
        // the logout
        return [
            { tag: "administrator leaves, administrator exists", admins: true, who: "admin", lock: true },
            { tag: "administrator leaves, none in the list", admins: false, who: "master", lock: false },
        ]
    }
    function test_logout(data) {
        // English is the first language; the user's own is French.
        mySaveLoadHandling.sendLoadedDeviceSettings(
            ["dd.MM.yyyy", "English", "-", "-", "", "", "", "", ""], [false, false, false, false, false])
        compare(st.language.current, MyLang.ENG)
        session.adminFound(data.admins)
        nav.open("menu")
        session.requestLogin("Login")
        enter(data.who, "French")
        compare(st.language.current, MyLang.FRE)
        compare(session.inputLockIsActive, false)
        var gone = createTemporaryObject(spyComponent, test, { target: session, signalName: "loggedOutAs" })
        bus.clear()
        login.loginOrLogout()
        compare(session.loggedInUser, "N.N")
        compare(session.currentUserIsAdmin, false)
        compare(session.serviceAccess, false)
        compare(session.inputLockIsActive, data.lock)
        compare(st.language.current, MyLang.ENG)
        compare(gone.count, 1)
        compare(gone.signalArguments[0][0], people[data.who].name)
        var t = traces()
        compare(t.length, 1)
        compare(t[0], ["OK", "12.12.2026 14:30:05", people[data.who].name, "User Logged out", "0", "0", "0"])
        compare(bus.all("saveTracelogToCSVSignal")[0].args.slice(3, 5), [people[data.who].name, "User Logged out"])
        // Nobody logged in: the same entry opens the login.
        login.loginOrLogout()
        compare(nav.current, "login")
        compare(traces().length, 1)
    }

    function test_logoutWithoutDeviceSettingsIsGerman() {
        st.language.apply(MyLang.FRE)
        session.requestLogin("Login")
        enter("user")
        login.logout()
        compare(st.language.current, MyLang.GER)
    }

    function test_remoteLoginCarriesNoRights() {
        session.requestLogin("Login")
        enter("master")
        verify(session.currentUserIsAdmin && session.serviceAccess)
        st.commands.rs232Parser("WF5/Huber")
        compare(session.loggedInUser, "Huber")
        verify(!session.currentUserIsAdmin)
        verify(!session.serviceAccess)
    }

    function test_inputLockSwitch() {
        mySaveLoadHandling.sendLoadedDeviceSettings(
            ["dd.MM.yyyy", "German", "-", "-", "", "", "", "", ""], [false, false, false, false, false])
        session.adminFound(true)
        verify(session.inputLockIsActive)
        nav.open("menu")
        session.requestLogin("ButtonTastensperre")
        enter("admin")
        verify(!session.inputLockIsActive)
        compare(nav.current, "menu")
        var saved = bus.all("saveDeviceSettingsSignal")
        compare(saved.length, 1)
        compare(saved[0].args.slice(9), [false, false, false, false, false])
        // Nobody was logged in by it.
        compare(session.loggedInUser, "N.N")
        session.requestLogin("ButtonTastensperre")
        enter("master")
        verify(session.inputLockIsActive)
        compare(bus.all("saveDeviceSettingsSignal")[0].args.slice(9), [false, true, false, false, false])
    }

    function test_grantsEndAtTheMainScreen() {
        nav.open("menu")
        verify(!nav.mayOpen("testIntervals"))
        session.requestLogin("Entsperren", "testIntervals")
        enter("admin")
        compare(nav.current, "testIntervals")
        verify(session.adminAccess)
        nav.back()
        compare(nav.current, "menu")
        verify(nav.mayOpen("testIntervals"))
        nav.back()
        compare(nav.current, "main")
        verify(!session.adminAccess)
        verify(!nav.mayOpen("testIntervals"))
        // A login's rights last until the logout.
        session.requestLogin("Login")
        enter("admin")
        nav.home()
        verify(nav.mayOpen("testIntervals"))
        login.logout()
        verify(!nav.mayOpen("testIntervals"))
    }

    function test_serviceAccess_data() {
        return [
            { tag: "ordinary user", who: "user", service: false },
            { tag: "administrator", who: "admin", service: false },
            { tag: "UserAdmin", who: "userAdmin", service: true },
            { tag: "master code", who: "master", service: true },
        ]
    }
    function test_serviceAccess(data) {
        session.requestLogin("Login")
        enter(data.who)
        compare(session.serviceAccess, data.service)
    }

    // --- device lock -----------------------------------------------------

    function lockTheDevice() {
        session.requestLogin("Login")
        enter("user")
        nav.open("menu")
        st.sealCheck.open(30, false)
        nav.open("sealCheck")
        st.sealCheck.reportNotGood()
        nav.open("sealCheck")
        st.sealCheck.reportNotGood()
        verify(st.sealCheck.lockQuestionShown)
        st.sealCheck.answerLock(true)
    }

    function test_deviceLockLeftOnlyByTheService() {
        lockTheDevice()
        compare(nav.current, "deviceLock")
        compare(session.loggedInUser, "N.N")
        verify(nav.forced)
        // The process data make no cycle here.
        mySerialHexHandling.sendProcessData([false, false, false], [180, 0])
        mySerialHexHandling.sendProcessData([false, true, false], [180, 420])
        verify(!st.mainCycle.engine.running)
        // The scanner's seal-check code does not lead away.
        st.commands.scanned("G%nsld")
        compare(nav.current, "deviceLock")
        // An administrator's code is not enough; back is the lock again.
        session.requestLogin("DeviceLock")
        enter("admin")
        compare(login.note, "admin")
        st.commands.scanned("G%nsld")
        compare(nav.current, "login")
        // The way home from over the lock leads to the lock.
        nav.home()
        compare(nav.current, "deviceLock")
        session.requestLogin("DeviceLock")
        login.leave()
        compare(nav.current, "deviceLock")
        // A plain login does not open it either.
        session.requestLogin("DeviceLock")
        type("12345")
        verify(login.accept())
        myUserModel.passwordIsValid(true, "Meier", false, "")
        compare(nav.current, "login")
        enter("userAdmin")
        compare(nav.current, "main")
        verify(!nav.forcedPending)
        compare(nav.trail, [])
        // Nobody was logged in by it.
        compare(session.loggedInUser, "N.N")
    }

    function test_deviceLockByTheMasterCode() {
        lockTheDevice()
        session.requestLogin("DeviceLock")
        enter("master")
        compare(nav.current, "main")
    }

    // --- due tests -------------------------------------------------------

    function test_loginForTests() {
        st.setPoint.machineSettingsLoaded(45, false, 180)
        mySaveLoadHandling.sendLoadedSealCheckTestInfos("täglich", 0)
        st.reminders.check()
        verify(st.reminders.reminderPending)
        // One bad pouch already counted.
        st.sealCheck.reportNotGood()
        compare(st.sealCheck.counterForMachineLock, 1)
        session.requestLogin("LoginForTests")
        // Back: the reminder waits still.
        login.leave()
        verify(st.reminders.reminderPending)
        session.requestLogin("LoginForTests")
        enter("user")
        compare(session.loggedInUser, "Meier")
        verify(!st.reminders.reminderPending)
        compare(nav.current, "sealCheck")
        compare(nav.trail, ["main"])
        compare(st.sealCheck.counterForMachineLock, 0)
        compare(st.sealCheck.settedTime, 45)
        verify(st.sealCheck.testIntervalIsActive)
    }

    // --- test intervals --------------------------------------------------

    function test_testIntervals_data() {
        // tag; test; the save signal; the stored last time kept
        return [
            { tag: "seal check", kind: "seal", signal: "saveSealCheckTestSettingsSignal" },
            { tag: "peel test", kind: "peel", signal: "savePeelTestSettingsSignal" },
            { tag: "ink test", kind: "ink", signal: "saveInkTestSettingsSignal" },
        ]
    }
    function test_testIntervals(data) {
        mySaveLoadHandling.sendLoadedSealCheckTestInfos("täglich", 1765000000)
        mySaveLoadHandling.sendLoadedPeelTestInfos("Aus", 1765100000)
        mySaveLoadHandling.sendLoadedInkTestInfos("monatlich", 1765200000)
        var last = { seal: 1765000000, peel: 1765100000, ink: 1765200000 }[data.kind]
        session.requestLogin("Login")
        enter("admin")
        bus.clear()
        verify(st.reminders.setInterval(data.kind, "wöchentlich"))
        compare(bus.names(), [data.signal, "addTraceLogFromQMLSignal", "saveTracelogToCSVSignal"])
        compare(bus.log[0].args, ["wöchentlich", last])
        compare(bus.log[1].args, ["OK", "12.12.2026 14:30:05", "Chef", "Intervaltest entered", "0", "0", "0"])
        compare(st.reminders.interval(data.kind), "wöchentlich")
        // Only the five intervals are taken.
        bus.clear()
        verify(!st.reminders.setInterval(data.kind, "stündlich"))
        compare(bus.log.length, 0)
        compare(st.reminders.interval(data.kind), "wöchentlich")
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
