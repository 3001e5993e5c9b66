import QtQuick 2.8
import QtTest 1.2
import "qrc:/stores"

// The lists kept at the terminal: the user editor's checks, the trace
// event of each change, the input lock over the selection lists, and the
// trace log's copy to the stick.
TestCase {
    id: test
    name: "MasterData"

    Component {
        id: recorderComponent
        QtObject {
            property var log: []
            function send(name, args) { log.push({ name: name, args: args }) }
            // The window signals raised, trace entries as their event only.
            function calls() {
                return log.filter(function (e) { return e.name !== "saveTracelogToCSVSignal" })
                          .map(function (e) {
                              return e.name === "addTraceLogFromQMLSignal" ? ["trace", e.args[3]] : [e.name, e.args]
                          })
            }
        }
    }
    Component { id: storesComponent; Stores {} }
    Component { id: linkComponent; BackendLink {} }

    property var bus
    property var s
    property var data

    function init() {
        bus = createTemporaryObject(recorderComponent, test)
        s = createTemporaryObject(storesComponent, test, {
            out: bus,
            now: function () { return new Date(2026, 11, 12, 9, 0, 0) },
            elapsed: function () { return 1000000 }
        })
        data = s.masterData
        s.device.serviceSettingsLoaded("QV520", "", 0, "403117")
        bus.log = []
    }

    function test_userChecks_data() {
        // tag; name and code typed; the refusal ("" = none); the window signals
        return [
            { tag: "good", name: "Anna", code: "12345", error: "", calls: [["checkPasswordSignal", ["12345"]]] },
            { tag: "name of 8", name: "Annabell", code: "12345", error: "", calls: [["checkPasswordSignal", ["12345"]]] },
            { tag: "name of 1", name: "A", code: "00000", error: "", calls: [["checkPasswordSignal", ["00000"]]] },
            { tag: "no name", name: "", code: "12345", error: "nameLength", calls: [] },
            { tag: "name of 9", name: "Annabella", code: "12345", error: "nameLength", calls: [] },
            { tag: "code of 4", name: "Anna", code: "1234", error: "codeLength", calls: [] },
            { tag: "code of 6", name: "Anna", code: "123456", error: "codeLength", calls: [] },
            { tag: "no code", name: "Anna", code: "", error: "codeLength", calls: [] },
            { tag: "code with .", name: "Anna", code: "12.45", error: "codeChars", calls: [] },
            { tag: "code with blank", name: "Anna", code: "1234 ", error: "codeChars", calls: [] }
        ]
    }
    function test_userChecks(row) {
        data.saveUser(-1, row.name, row.code, false, "-", "")
        compare(data.userError, row.error)
        compare(bus.calls(), row.calls)
        compare(data.waitingForCode, row.error === "")
    }

    function test_newUserAfterTheCodeCheck_data() {
        // tag; whether the list knows the code; the refusal; the window signals after the answer
        return [
            { tag: "code free", known: false, error: "",
              calls: [["newUserSignal", ["Anna", "12345", "1", "-"]], ["trace", "Add User"]] },
            { tag: "code taken", known: true, error: "codeTaken", calls: [] }
        ]
    }
    function test_newUserAfterTheCodeCheck(row) {
        var saved = createTemporaryObject(spyComponent, test, { target: data, signalName: "userSaved" })
        data.saveUser(-1, "Anna", "12345", true, "-", "")
        bus.log = []
        data.codeAnswered(row.known)
        compare(data.userError, row.error)
        compare(bus.calls(), row.calls)
        compare(saved.count, row.known ? 0 : 1)
        // A second answer changes nothing.
        bus.log = []
        data.codeAnswered(false)
        compare(bus.calls(), [])
    }
    Component { id: spyComponent; SignalSpy {} }

    function test_editUser_data() {
        // tag; the code before and after; the window signals at once
        return [
            { tag: "code kept: no check", before: "12345", after: "12345",
              calls: [["editUserAtIndexSignal", [2, "Bert", "12345", "0", "Deutsch"]]] },
            { tag: "code changed: checked first", before: "12345", after: "54321",
              calls: [["checkPasswordSignal", ["54321"]]] }
        ]
    }
    function test_editUser(row) {
        data.saveUser(2, "Bert", row.after, false, "Deutsch", row.before)
        compare(bus.calls(), row.calls)
    }

    function test_removeUser() {
        data.removeUser(3)
        compare(bus.calls(), [["removeUserAtIndexSignal", [3]], ["trace", "Remove User"]])
    }

    function test_selectionLists_data() {
        // tag; list; add signal and its trace; remove signal and its trace; delete-all signal
        return [
            { tag: "batches", kind: "charge", add: "newChargeSignal", added: "Add Charge",
              remove: "removeChargeAtIndexSignal", removed: "Remove Charge", all: "deleteAllChargeEntrysSignal" },
            { tag: "texts", kind: "text", add: "newTextSignal", added: "",
              remove: "removeTextAtIndexSignal", removed: "Remove Text", all: "deleteAllTextEntrysSignal" },
            { tag: "sterilisers", kind: "steri", add: "newSteriSignal", added: "",
              remove: "removeSteriAtIndexSignal", removed: "Remove Steri", all: "deleteAllSteriEntrysSignal" },
            { tag: "CE", kind: "ce", add: "newCeSignal", added: "",
              remove: "removeCeAtIndexSignal", removed: "Remove CE", all: "deleteAllCeEntrysSignal" },
            { tag: "references", kind: "ref", add: "newRefSignal", added: "Create Ref",
              remove: "removeRefAtIndexSignal", removed: "Remove Ref", all: "deleteAllRefEntrysSignal" }
        ]
    }
    function test_selectionLists(row) {
        verify(data.addEntry(row.kind, "  Lot 7 "))
        var expected = [[row.add, ["Lot 7"]]]
        if (row.added !== "")
            expected.push(["trace", row.added])
        compare(bus.calls(), expected)
        bus.log = []
        verify(!data.addEntry(row.kind, "   "))
        compare(bus.calls(), [])
        verify(data.removeEntry(row.kind, 4))
        compare(bus.calls(), [[row.remove, [4]], ["trace", row.removed]])
        bus.log = []
        verify(data.removeAllEntries(row.kind))
        compare(bus.calls(), [[row.all, []]])
    }

    function test_inputLockKeepsTheListsAsTheyAre() {
        s.session.adminFound(true)
        verify(data.listsLocked)
        verify(!data.addEntry("charge", "Lot 7"))
        verify(!data.removeEntry("ref", 0))
        verify(!data.removeAllEntries("text"))
        compare(bus.calls(), [])
        s.session.adminFound(false)
        verify(data.addEntry("charge", "Lot 7"))
    }

    function test_openList() {
        verify(data.openList("steri"))
        compare(data.listKind, "steri")
        compare(s.navigator.current, "listEditor")
        verify(!data.openList("users"))
        compare(data.listKind, "steri")
    }

    function test_traceLogToTheStick_data() {
        // tag; the backend's answer; the state shown
        return [
            { tag: "copied", answer: true, state: "done" },
            { tag: "copy failed", answer: false, state: "failed" }
        ]
    }
    function test_traceLogToTheStick(row) {
        verify(!data.exportTraceLog())
        compare(bus.calls(), [])
        s.outputs.usbPlugged(true)
        verify(data.exportTraceLog())
        compare(bus.calls(), [["saveTracelogToUSBSignal", ["/data/media/usb0", "403117"]]])
        compare(data.exportState, "running")
        data.traceExportEnded(row.answer)
        compare(data.exportState, row.state)
        data.clearExportState()
        compare(data.exportState, "")
    }

    function test_onlyAnAdministratorEmptiesTheTraceLog() {
        verify(!data.deleteTraceLog())
        compare(bus.calls(), [])
        s.session.logIn("Chefin", true, false)
        verify(data.deleteTraceLog())
        compare(bus.calls(), [["deleteAllTraceLogEntrysSignal", []]])
    }

    // The list's answer to a code check reaches the editor only while it
    // waits for one and its screen shows (the login asks the same question).
    function test_codeAnswerOnlyWhileTheEditorWaits() {
        createTemporaryObject(linkComponent, test, { stores: s })
        s.session.logIn("Chefin", true, false)
        data.saveUser(-1, "Anna", "12345", false, "-", "")
        bus.log = []
        myUserModel.passwordIsValid(false, "", false, "")     // not on the user list yet
        compare(bus.calls(), [])
        verify(s.navigator.open("userList"))
        myUserModel.passwordIsValid(false, "", false, "")
        compare(bus.calls(), [["newUserSignal", ["Anna", "12345", "0", "-"]], ["trace", "Add User"]])
        bus.log = []
        myUserModel.passwordIsValid(true, "Anna", false, "-")   // a login's answer: not the editor's
        compare(bus.calls(), [])
        compare(data.userError, "")
    }

    function test_stickAnswersReachTheTraceLog() {
        createTemporaryObject(linkComponent, test, { stores: s })
        s.outputs.usbPlugged(true)
        data.exportTraceLog()
        myDocuviaHandling.sendTracelogToUSBFailed()
        compare(data.exportState, "failed")
        data.clearExportState()
        data.exportTraceLog()
        myDocuviaHandling.sendTracelogToUSBFinished()
        compare(data.exportState, "done")
    }
}
