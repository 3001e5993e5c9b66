import QtQuick 2.8
import "../components"

// The users: name and whether an administrator. New users and changes go
// through the editor, which checks name and code before the list is asked;
// removing asks first.
Item {
    id: screen

    property var stores
    readonly property var masterData: stores.masterData
    readonly property var navigator: stores.navigator
    readonly property var users: typeof myUserModel !== "undefined" ? myUserModel : null

    // The user being edited: -1 for a new one.
    property int editIndex: -1
    property string editPreviousCode: ""
    property string editPackingList: "-"
    property bool editAdmin: false
    property int removeIndex: -1
    property string removeName: ""

    function openEditor(index, name, code, admin, packingList) {
        masterData.cancelUser()
        editIndex = index
        nameEntry.text = name
        codeEntry.text = code
        editPreviousCode = code
        editAdmin = admin
        editPackingList = packingList
        editor.visible = true
    }
    function closeEditor() {
        Qt.inputMethod.hide()
        masterData.cancelUser()
        editor.visible = false
        screen.forceActiveFocus()
    }
    function errorText(key) {
        switch (key) {
        case "nameLength": return qsTr("Der Name hat 1 bis 8 Zeichen.") + mytrans.emptyString
        case "codeLength": return qsTr("Der Code hat genau 5 Ziffern.") + mytrans.emptyString
        case "codeChars": return qsTr("Code ohne Punkt und Leerzeichen.") + mytrans.emptyString
        case "codeTaken": return qsTr("Dieser Code ist schon vergeben.") + mytrans.emptyString
        default: return ""
        }
    }
    onVisibleChanged: if (!visible && editor.visible) closeEditor()

    Connections {
        target: screen.masterData
        function onUserSaved() { screen.closeEditor() }
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "userListBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - 140 - 2 * bar.spacing
                height: Style.touch
                text: qsTr("Benutzer") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
            TouchButton {
                objectName: "userAdd"
                width: 140; height: Style.touch
                text: qsTr("Neuer Benutzer") + mytrans.emptyString
                tone: Style.accent
                onClicked: screen.openEditor(-1, "", "", false, "-")
            }
        }

        ListView {
            id: list
            objectName: "userListView"
            width: parent.width
            height: parent.height - bar.height - parent.spacing
            clip: true
            model: screen.users
            boundsBehavior: Flickable.StopAtBounds
            delegate: ListRow {
                objectName: "userRow" + index
                width: list.width
                index: model.index
                text: model.name
                detail: model.adminRights !== "0" ? qsTr("Administrator") + mytrans.emptyString
                                                  : qsTr("Bediener") + mytrans.emptyString
                TouchButton {
                    objectName: "userEdit" + index
                    width: 100; height: Style.touch
                    text: qsTr("Ändern") + mytrans.emptyString
                    onClicked: screen.openEditor(model.index, model.name, model.password,
                                                 model.adminRights !== "0", model.packingList)
                }
                TouchButton {
                    objectName: "userRemove" + index
                    width: 100; height: Style.touch
                    text: qsTr("Löschen") + mytrans.emptyString
                    onClicked: { screen.removeIndex = model.index; screen.removeName = model.name; removePopup.visible = true }
                }
            }
            FitText {
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin; height: Style.touch
                horizontalAlignment: Text.AlignHCenter
                visible: list.count === 0
                text: qsTr("Noch keine Benutzer") + mytrans.emptyString
                color: Style.textDim
            }
        }
    }

    // The editor covers the list; the keyboard opens below its fields.
    Rectangle {
        id: editor
        objectName: "userEditor"
        anchors.fill: parent
        visible: false
        z: 50
        color: Style.background
        MouseArea { anchors.fill: parent }
        Column {
            anchors { fill: parent; margins: Style.margin }
            spacing: Style.spacing
            Row {
                id: editorBar
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                TouchButton {
                    objectName: "userEditorCancel"
                    width: 64; height: Style.touch
                    symbol: "back"
                    onClicked: screen.closeEditor()
                }
                FitText {
                    width: editorBar.width - 64 - 140 - 2 * editorBar.spacing
                    height: Style.touch
                    text: (screen.editIndex < 0 ? qsTr("Neuer Benutzer") : qsTr("Benutzer ändern")) + mytrans.emptyString
                    font.pixelSize: Style.title
                    font.bold: true
                }
                TouchButton {
                    objectName: "userEditorSave"
                    width: 140; height: Style.touch
                    text: qsTr("Speichern") + mytrans.emptyString
                    tone: Style.accent
                    enabled: !masterData.waitingForCode
                    onClicked: masterData.saveUser(screen.editIndex, nameEntry.text, codeEntry.text, screen.editAdmin,
                                                   screen.editPackingList, screen.editPreviousCode)
                }
            }
            TextEntry {
                id: nameEntry
                objectName: "userName"
                width: parent.width
                label: qsTr("Name") + mytrans.emptyString
                maximumLength: 8
            }
            TextEntry {
                id: codeEntry
                objectName: "userCode"
                width: parent.width
                label: qsTr("Code (5 Ziffern)") + mytrans.emptyString
                digitsOnly: true
                maximumLength: 5
            }
            Row {
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                TouchButton {
                    id: adminSwitch
                    objectName: "userAdmin"
                    width: 220; height: Style.touch
                    symbol: screen.editAdmin ? "ok" : ""
                    tone: screen.editAdmin ? Style.good : Style.surfaceRaised
                    text: (screen.editAdmin ? qsTr("Administrator: ja") : qsTr("Administrator: nein")) + mytrans.emptyString
                    onClicked: screen.editAdmin = !screen.editAdmin
                }
                FitText {
                    objectName: "userError"
                    width: parent.width - adminSwitch.width - Style.spacing
                    height: Style.touch
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    text: screen.errorText(masterData.userError)
                    color: Style.warning
                    font.bold: true
                }
            }
        }
    }

    PopUp {
        id: removePopup
        objectName: "userRemovePopup"
        title: qsTr("Benutzer löschen?") + mytrans.emptyString
        symbol: "user"
        accent: Style.warning
        panelWidth: 400
        panelHeight: 170
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: screen.removeName
            font.pixelSize: Style.large
        }
        buttons: [
            TouchButton {
                objectName: "userRemoveCancel"
                width: 130
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: removePopup.visible = false
            },
            TouchButton {
                objectName: "userRemoveConfirm"
                width: 130
                tone: Style.error
                text: qsTr("Löschen") + mytrans.emptyString
                onClicked: { removePopup.visible = false; masterData.removeUser(screen.removeIndex) }
            }
        ]
    }
}
