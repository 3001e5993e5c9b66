import QtQuick 2.8
import "../components"

// What the per-seal record on the stick carries: one switch per item; an
// item switched off is written as "n/a".
Item {
    id: screen

    property var stores
    readonly property var outputs: stores.outputs
    readonly property var navigator: stores.navigator

    // In the order the record and the stored settings take them.
    readonly property var items: [
        QT_TR_NOOP("Packliste"), QT_TR_NOOP("Benutzer"), QT_TR_NOOP("Verfallsdatum"), QT_TR_NOOP("Charge"),
        QT_TR_NOOP("Text"), QT_TR_NOOP("Sterilisationsart"), QT_TR_NOOP("Sterilisator"), QT_TR_NOOP("CE"),
        QT_TR_NOOP("Menge"), QT_TR_NOOP("Scannerdaten"), QT_TR_NOOP("Referenz")
    ]

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "docuSettingsBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - bar.spacing
                height: Style.touch
                text: qsTr("Dokumentation") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        GridView {
            id: list
            objectName: "docuSettingsList"
            width: parent.width
            height: parent.height - bar.height - parent.spacing
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: Math.floor(width / 2)
            cellHeight: Style.touch + Style.spacing
            model: screen.items.length
            delegate: Item {
                width: list.cellWidth
                height: list.cellHeight
                SwitchRow {
                    objectName: "docuItem" + index
                    width: parent.width - Style.spacing
                    height: Style.touch
                    text: qsTr(screen.items[index]) + mytrans.emptyString
                    checked: outputs.docuvixFlags[index] === true
                    onToggled: outputs.setDocuvixFlag(index, on)
                }
            }
        }
    }
}
