import QtQuick 2.8
import "../components"

// What goes onto each pack: batch, text, steriliser, CE entry, reference
// (each from its list), the sterilisation kind, the quantity, and where
// scanned codes go. Each field opens its chooser; the choice holds until the
// next one and reaches the records and labels of every following cycle.
Item {
    id: screen

    property var stores
    readonly property var selections: stores.selections

    // The sterilisation kinds offered: short codes that the label prints
    // beside its STERILE pictogram and the stick record keeps as they are,
    // so they read the same in every language (only their explanation on
    // this screen is translated). No list is kept for them, so they are
    // fixed here: the processes a sealed pouch goes through afterwards in a
    // hospital's sterile supply - steam, ethylene oxide, hydrogen peroxide
    // (plasma), low-temperature steam with formaldehyde, and irradiation for
    // goods sterilised elsewhere.
    readonly property var steriKinds: [
        { value: "STEAM", text: qsTr("Dampf") + mytrans.emptyString },
        { value: "EO", text: qsTr("Ethylenoxid") + mytrans.emptyString },
        { value: "H2O2", text: qsTr("Wasserstoffperoxid") + mytrans.emptyString },
        { value: "FO", text: qsTr("Formaldehyd") + mytrans.emptyString },
        { value: "R", text: qsTr("Bestrahlung") + mytrans.emptyString }
    ]

    function listModel(name) {
        switch (name) {
        case "charge": return typeof myChargeModel !== "undefined" ? myChargeModel : null
        case "text": return typeof myTextModel !== "undefined" ? myTextModel : null
        case "steriData": return typeof mySteriModel !== "undefined" ? mySteriModel : null
        case "ce": return typeof myCeModel !== "undefined" ? myCeModel : null
        case "ref": return typeof myRefModel !== "undefined" ? myRefModel : null
        default: return null
        }
    }

    // Opens the chooser of a field: its list model and the role it shows.
    function openChooser(field, title, role) {
        chooser.field = field
        chooser.title = title
        chooser.role = role
        chooser.fixed = field === "steriKind"
        chooser.model = chooser.fixed ? steriKinds : listModel(field)
        chooser.visible = true
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: 4

        Row {
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "packDataBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: stores.navigator.back()
            }
            FitText {
                width: parent.width - 64 - parent.spacing
                height: Style.touch
                text: qsTr("Daten für die Packung") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        Grid {
            id: grid
            columns: 3
            spacing: 4
            readonly property int cellWidth: (parent.width - 2 * spacing) / 3

            Cell {
                width: grid.cellWidth
                objectName: "pack_charge"
                caption: qsTr("Charge") + mytrans.emptyString
                value: selections.currentCharge
                onClicked: screen.openChooser("charge", caption, "charge")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_text"
                caption: qsTr("Text") + mytrans.emptyString
                value: selections.currentText
                onClicked: screen.openChooser("text", caption, "ptext")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_steriData"
                caption: qsTr("Sterilisator") + mytrans.emptyString
                value: selections.currentSteriData
                onClicked: screen.openChooser("steriData", caption, "pSteri")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_steriKind"
                caption: qsTr("Sterilisationsart") + mytrans.emptyString
                value: selections.currentSteriKind
                onClicked: screen.openChooser("steriKind", caption, "")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_ce"
                caption: qsTr("CE") + mytrans.emptyString
                value: selections.currentCe
                onClicked: screen.openChooser("ce", caption, "pce")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_ref"
                caption: qsTr("Referenz") + mytrans.emptyString
                value: selections.currentRef
                onClicked: screen.openChooser("ref", caption, "pref")
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_quantity"
                caption: qsTr("Menge") + mytrans.emptyString
                value: "" + selections.currentQuantity
                onClicked: { quantityDigits.setValue(selections.currentQuantity); quantityPopup.visible = true }
            }
            Cell {
                width: grid.cellWidth
                objectName: "pack_scanner"
                caption: qsTr("Scannerdaten als") + mytrans.emptyString
                value: (selections.scannerDataTarget === "Text" ? qsTr("Text") : qsTr("Charge")) + mytrans.emptyString
                onClicked: selections.setScannerDataTarget(selections.scannerDataTarget === "Text" ? "Charge" : "Text")
            }
        }
    }

    // One field: what it is, small, and its current value, large.
    component Cell: Rectangle {
        property string caption
        property string value
        property bool down: false
        signal clicked()
        height: Style.touch
        radius: Style.radius
        color: down ? Style.pressed : Style.surfaceRaised
        border.color: down ? Style.text : Style.line
        FitText {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3; leftMargin: Style.margin }
            height: 15
            text: parent.caption
            color: Style.textDim
            font.pixelSize: Style.small
        }
        FitText {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3; leftMargin: Style.margin }
            height: 24
            text: parent.value !== "" ? parent.value : "–"
            font.pixelSize: Style.large
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            onPressedChanged: parent.down = pressed
            onClicked: parent.clicked()
        }
    }

    // The list of one field; a row chooses its entry.
    PopUp {
        id: chooser
        objectName: "packChooser"
        property string field
        property string role
        property bool fixed: false
        property var model: null
        panelWidth: 464
        panelHeight: 230
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            spacing: 4
            model: chooser.visible ? chooser.model : null
            delegate: Rectangle {
                // Empty while the chooser switches lists and the row still shows.
                readonly property string value: (chooser.fixed ? modelData.value : model[chooser.role]) || ""
                objectName: "choiceRow_" + index
                width: list.width
                height: Style.touch
                radius: Style.radius
                color: rowArea.pressed ? Style.pressed
                       : value === screen.currentOf(chooser.field) ? Style.accent : Style.surfaceRaised
                border.color: Style.line
                FitText {
                    anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
                    text: chooser.fixed ? parent.value + "  " + modelData.text : parent.value
                    font.pixelSize: Style.large
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    onClicked: { screen.selections.choose(chooser.field, parent.value); chooser.visible = false }
                }
            }
            FitText {
                anchors.centerIn: parent
                width: parent.width
                height: Style.touch
                horizontalAlignment: Text.AlignHCenter
                visible: list.count === 0
                text: qsTr("Die Liste ist leer.") + mytrans.emptyString
                color: Style.textDim
            }
        }
        buttons: [
            TouchButton {
                objectName: "chooserNone"
                width: 150; text: qsTr("Keine Angabe") + mytrans.emptyString
                onClicked: { screen.selections.choose(chooser.field, ""); chooser.visible = false }
            },
            TouchButton {
                objectName: "chooserClose"
                width: 120; text: qsTr("Schließen") + mytrans.emptyString; tone: Style.accent
                onClicked: chooser.visible = false
            }
        ]
    }

    function currentOf(field) {
        switch (field) {
        case "charge": return selections.currentCharge
        case "text": return selections.currentText
        case "steriData": return selections.currentSteriData
        case "steriKind": return selections.currentSteriKind
        case "ce": return selections.currentCe
        case "ref": return selections.currentRef
        default: return ""
        }
    }

    PopUp {
        id: quantityPopup
        objectName: "quantityPopup"
        title: qsTr("Menge je Packung") + mytrans.emptyString
        panelWidth: 420
        panelHeight: 170
        DigitEntry {
            id: quantityDigits
            objectName: "quantityDigits"
            anchors.centerIn: parent
            digits: 4
        }
        buttons: [
            TouchButton {
                width: 120; text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: quantityPopup.visible = false
            },
            TouchButton {
                objectName: "quantityAccept"
                width: 140; text: qsTr("Übernehmen") + mytrans.emptyString; tone: Style.accent
                onClicked: { selections.setQuantity(quantityDigits.value); quantityPopup.visible = false }
            }
        ]
    }
}
