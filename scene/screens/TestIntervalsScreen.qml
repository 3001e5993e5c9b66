import QtQuick 2.8
import "../components"

// How often each periodic test falls due: one row per test with its
// interval (touched, the choices open) and when it was last done.
Item {
    id: screen

    property var stores
    readonly property var reminders: stores.reminders

    function intervalText(value) {
        switch (value) {
        case "täglich": return qsTr("täglich")
        case "wöchentlich": return qsTr("wöchentlich")
        case "monatlich": return qsTr("monatlich")
        case "jährlich": return qsTr("jährlich")
        default: return qsTr("Aus")
        }
    }
    function lastText(seconds) {
        return seconds > 0 ? qsTr("Zuletzt: %1").arg(stores.clock.dateText(new Date(seconds * 1000),
                                                                            stores.clock.dateFormat))
                           : qsTr("Noch nie geprüft")
    }

    readonly property var tests: [
        { kind: "seal", name: qsTr("Siegelprüfung") + mytrans.emptyString, value: reminders.sealCheckInterval,
          last: reminders.sealCheckLastTime },
        { kind: "peel", name: qsTr("Peeltest") + mytrans.emptyString, value: reminders.peelTestInterval,
          last: reminders.peelTestLastTime },
        { kind: "ink", name: qsTr("Tintentest") + mytrans.emptyString, value: reminders.inkTestInterval,
          last: reminders.inkTestLastTime }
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
                objectName: "testIntervalsBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: stores.navigator.back()
            }
            StatusSymbol {
                kind: "time"
                width: 28; height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            FitText {
                width: bar.width - 64 - 28 - 2 * bar.spacing
                height: Style.touch
                text: qsTr("Prüfintervalle") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        Repeater {
            model: screen.tests
            Rectangle {
                width: parent.width
                height: 52
                radius: Style.radius
                color: Style.surface
                border.color: Style.line
                Row {
                    anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
                    spacing: Style.spacing
                    FitText {
                        width: 130; height: 52
                        text: modelData.name
                        font.pixelSize: Style.large
                        font.bold: true
                    }
                    TouchButton {
                        objectName: "interval_" + modelData.kind
                        width: 160; height: Style.touch
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "time"
                        text: screen.intervalText(modelData.value) + mytrans.emptyString
                        tone: modelData.value === "Aus" ? Style.surfaceRaised : Style.accent
                        pixelSize: Style.large
                        onClicked: chooser.openFor(index)
                    }
                    FitText {
                        width: parent.width - 130 - 160 - 2 * Style.spacing
                        height: 52
                        text: screen.lastText(modelData.last) + mytrans.emptyString
                        color: Style.textDim
                        font.pixelSize: Style.small
                    }
                }
            }
        }
    }

    PopUp {
        id: chooser
        objectName: "intervalChooser"
        property int row: 0
        readonly property string kind: screen.tests[row].kind
        readonly property string current: screen.tests[row].value
        function openFor(r) {
            row = r
            visible = true
        }
        title: screen.tests[row].name
        symbol: "time"
        panelWidth: 440
        panelHeight: 200
        Flow {
            anchors.fill: parent
            spacing: Style.spacing
            Repeater {
                model: reminders.intervals
                TouchButton {
                    objectName: "intervalChoice_" + index
                    width: (chooser.panelWidth - 24 - 2 * Style.spacing) / 3
                    text: screen.intervalText(modelData) + mytrans.emptyString
                    tone: modelData === chooser.current ? Style.accent : Style.surfaceRaised
                    onClicked: {
                        chooser.visible = false
                        reminders.setInterval(chooser.kind, modelData)
                    }
                }
            }
        }
        buttons: [
            TouchButton {
                width: 120
                text: qsTr("Schließen") + mytrans.emptyString
                onClicked: chooser.visible = false
            }
        ]
    }
}
