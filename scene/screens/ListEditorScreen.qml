import QtQuick 2.8
import "../components"

// One selection list (batches, texts, sterilisation data, CE entries or
// reference numbers, as chosen when it was opened): new entries typed on
// the keyboard, entries removed one by one or all at once after a question.
// The input lock covers adding and removing with its symbol.
Item {
    id: screen

    property var stores
    readonly property var masterData: stores.masterData
    readonly property var navigator: stores.navigator
    readonly property string kind: masterData.listKind
    readonly property string role: masterData.lists[kind].role
    readonly property bool locked: masterData.listsLocked
    readonly property var model: {
        switch (kind) {
        case "charge": return typeof myChargeModel !== "undefined" ? myChargeModel : null
        case "text": return typeof myTextModel !== "undefined" ? myTextModel : null
        case "steri": return typeof mySteriModel !== "undefined" ? mySteriModel : null
        case "ce": return typeof myCeModel !== "undefined" ? myCeModel : null
        case "ref": return typeof myRefModel !== "undefined" ? myRefModel : null
        }
        return null
    }
    readonly property string title: {
        switch (kind) {
        case "charge": return qsTr("Chargen") + mytrans.emptyString
        case "text": return qsTr("Texte") + mytrans.emptyString
        case "steri": return qsTr("Sterilisatoren") + mytrans.emptyString
        case "ce": return qsTr("CE-Daten") + mytrans.emptyString
        case "ref": return qsTr("Referenzen") + mytrans.emptyString
        }
        return ""
    }

    function add() {
        if (masterData.addEntry(kind, entry.text)) {
            entry.clear()
            list.positionViewAtEnd()
        }
    }
    onVisibleChanged: if (!visible) { entry.clear(); Qt.inputMethod.hide() }

    // A lock over a button while the input lock is on.
    component Lock: Rectangle {
        anchors.fill: parent
        visible: screen.locked
        radius: Style.radius
        color: Style.surface
        border.color: Style.line
        StatusSymbol { anchors.centerIn: parent; kind: "lock"; tone: Style.warning; width: 28; height: 28 }
        MouseArea { anchors.fill: parent }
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
                objectName: "listEditorBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - 150 - 2 * bar.spacing
                height: Style.touch
                text: screen.title + "  (" + list.count + ")"
                font.pixelSize: Style.title
                font.bold: true
            }
            TouchButton {
                objectName: "listDeleteAll"
                width: 150; height: Style.touch
                text: qsTr("Alle löschen") + mytrans.emptyString
                enabled: list.count > 0
                onClicked: deleteAllPopup.visible = true
                Lock { objectName: "listDeleteAllLock" }
            }
        }
        Row {
            id: addRow
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TextEntry {
                id: entry
                objectName: "listEntry"
                width: addRow.width - 120 - addRow.spacing
                enabled: !screen.locked
                maximumLength: 40
                onAccepted: screen.add()
            }
            TouchButton {
                objectName: "listAdd"
                width: 120; height: Style.touch
                text: qsTr("Hinzufügen") + mytrans.emptyString
                tone: Style.accent
                onClicked: screen.add()
                Lock { objectName: "listAddLock" }
            }
        }

        ListView {
            id: list
            objectName: "listEditorView"
            width: parent.width
            height: parent.height - bar.height - addRow.height - 2 * parent.spacing
            clip: true
            model: screen.model
            boundsBehavior: Flickable.StopAtBounds
            delegate: ListRow {
                width: list.width
                index: model.index
                text: model[screen.role] !== undefined ? model[screen.role] : ""
                TouchButton {
                    objectName: "listRemove" + index
                    width: 110; height: Style.touch
                    text: qsTr("Löschen") + mytrans.emptyString
                    onClicked: masterData.removeEntry(screen.kind, model.index)
                    Lock {}
                }
            }
            FitText {
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin; height: Style.touch
                horizontalAlignment: Text.AlignHCenter
                visible: list.count === 0
                text: qsTr("Die Liste ist leer") + mytrans.emptyString
                color: Style.textDim
            }
        }
    }

    PopUp {
        id: deleteAllPopup
        objectName: "listDeleteAllPopup"
        title: qsTr("Alle Einträge löschen?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 400
        panelHeight: 170
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: screen.title + ": " + list.count
            font.pixelSize: Style.large
        }
        buttons: [
            TouchButton {
                objectName: "listDeleteAllCancel"
                width: 130
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: deleteAllPopup.visible = false
            },
            TouchButton {
                objectName: "listDeleteAllConfirm"
                width: 130
                tone: Style.error
                text: qsTr("Löschen") + mytrans.emptyString
                onClicked: { deleteAllPopup.visible = false; masterData.removeAllEntries(screen.kind) }
            }
        ]
    }
}
