import QtQuick 2.8

// The lists administrators keep at the terminal: the users, the five
// selection lists and the trace log. It checks what is typed before the
// backend is asked, keeps the trace of every change, and holds the input
// lock over the selection lists.
QtObject {
    id: data

    property var out: null
    property var session: null
    property var outputs: null
    property var device: null
    property var navigator: null

    // The selection list the list editor shows (a key of `lists`).
    readonly property alias listKind: d.listKind
    // Why the last user entry was refused: "" (none), "nameLength",
    // "codeLength", "codeChars", "codeTaken".
    readonly property alias userError: d.userError
    // A new user's code is being checked against the list.
    readonly property alias waitingForCode: d.waitingForCode
    // A user was saved (the editor closes).
    signal userSaved()
    // The trace log's copy to the stick: "" (none yet), "running", "done", "failed".
    readonly property alias exportState: d.exportState
    readonly property bool listsLocked: session !== null && session.inputLockIsActive

    // Each selection list: the role its model serves, its window signals,
    // and the trace events of adding and removing ("" where none is kept).
    readonly property var lists: ({
        charge: { role: "charge", add: "newChargeSignal", remove: "removeChargeAtIndexSignal",
                  removeAll: "deleteAllChargeEntrysSignal", added: "Add Charge", removed: "Remove Charge" },
        text: { role: "ptext", add: "newTextSignal", remove: "removeTextAtIndexSignal",
                removeAll: "deleteAllTextEntrysSignal", added: "", removed: "Remove Text" },
        steri: { role: "pSteri", add: "newSteriSignal", remove: "removeSteriAtIndexSignal",
                 removeAll: "deleteAllSteriEntrysSignal", added: "", removed: "Remove Steri" },
        ce: { role: "pce", add: "newCeSignal", remove: "removeCeAtIndexSignal",
              removeAll: "deleteAllCeEntrysSignal", added: "", removed: "Remove CE" },
        ref: { role: "pref", add: "newRefSignal", remove: "removeRefAtIndexSignal",
               removeAll: "deleteAllRefEntrysSignal", added: "Create Ref", removed: "Remove Ref" }
    })

    property QtObject _d: QtObject {
        id: d
        property string listKind: "charge"
        property string userError: ""
        property bool waitingForCode: false
        property var pendingUser: null
        property string exportState: ""
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }
    function trace(event) {
        if (event !== "" && outputs)
            outputs.addTrace("OK", event, 0, 0, 0)
    }

    // --- users -------------------------------------------------------------

    // What is wrong with a name and code before the list is asked: the name
    // has 1 to 8 characters, the code exactly 5 without "." or " ".
    function checkUser(name, code) {
        if (name.length < 1 || name.length > 8)
            return "nameLength"
        if (code.length !== 5)
            return "codeLength"
        if (code.indexOf(".") >= 0 || code.indexOf(" ") >= 0)
            return "codeChars"
        return ""
    }

    // Saves a new user (index -1) or the user at `index`. A code that is new
    // to this user is first checked against the list (the same check as the
    // login; the built-in codes count as taken); the answer comes to
    // codeAnswered().
    function saveUser(index, name, code, isAdmin, packingList, previousCode) {
        d.userError = checkUser(name, code)
        if (d.userError !== "")
            return false
        d.pendingUser = { index: index, name: name, code: code, admin: isAdmin ? "1" : "0",
                          packingList: packingList === undefined || packingList === "" ? "-" : packingList }
        if (index >= 0 && code === previousCode) {
            storePendingUser()
            return true
        }
        d.waitingForCode = true
        send("checkPasswordSignal", [code])
        return true
    }

    // The list's answer to the code check: a valid code belongs to someone.
    function codeAnswered(isValid) {
        if (!d.waitingForCode)
            return
        d.waitingForCode = false
        if (isValid) {
            d.userError = "codeTaken"
            d.pendingUser = null
            return
        }
        storePendingUser()
    }

    function cancelUser() {
        d.waitingForCode = false
        d.pendingUser = null
        d.userError = ""
    }

    function storePendingUser() {
        var u = d.pendingUser
        d.pendingUser = null
        if (u.index < 0) {
            send("newUserSignal", [u.name, u.code, u.admin, u.packingList])
            trace("Add User")
        } else {
            send("editUserAtIndexSignal", [u.index, u.name, u.code, u.admin, u.packingList])
        }
        userSaved()
    }

    function removeUser(index) {
        send("removeUserAtIndexSignal", [index])
        trace("Remove User")
    }

    // --- selection lists ---------------------------------------------------

    function openList(kind) {
        if (!lists[kind])
            return false
        d.listKind = kind
        return navigator ? navigator.open("listEditor") : true
    }

    // Adds an entry (blanks around it dropped); refused while locked or empty.
    function addEntry(kind, text) {
        var list = lists[kind]
        var entry = ("" + text).trim()
        if (!list || listsLocked || entry === "")
            return false
        send(list.add, [entry])
        trace(list.added)
        return true
    }

    function removeEntry(kind, index) {
        var list = lists[kind]
        if (!list || listsLocked || index < 0)
            return false
        send(list.remove, [index])
        trace(list.removed)
        return true
    }

    function removeAllEntries(kind) {
        var list = lists[kind]
        if (!list || listsLocked)
            return false
        send(list.removeAll)
        return true
    }

    // --- trace log ---------------------------------------------------------

    // Copies the trace file to the stick, named with the serial number.
    function exportTraceLog() {
        if (!outputs || !outputs.usbIsPlugged || d.exportState === "running")
            return false
        d.exportState = "running"
        send("saveTracelogToUSBSignal", ["/data/media/usb0", device ? device.serialNumber : ""])
        return true
    }
    function traceExportEnded(ok) {
        if (d.exportState === "running")
            d.exportState = ok ? "done" : "failed"
    }
    function clearExportState() {
        d.exportState = ""
    }

    // Only an administrator empties the trace log.
    function deleteTraceLog() {
        if (!session || !session.currentUserIsAdmin)
            return false
        send("deleteAllTraceLogEntrysSignal")
        return true
    }
}
