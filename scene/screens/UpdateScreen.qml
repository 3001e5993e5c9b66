import QtQuick 2.8
import "../components"

// The software update from a stick: search (which compares with the
// installed program), then update. A sign shows while it runs; the outcome
// stays on the screen. After a finished update the device restarts.
Item {
    id: screen

    property var stores
    readonly property var updateStore: stores.update
    readonly property var navigator: stores.navigator

    function stateText() {
        switch (updateStore.state) {
        case "searching": return qsTr("Suche läuft") + mytrans.emptyString
        case "available": return qsTr("Neue Software auf dem Stick") + mytrans.emptyString
        case "none": return qsTr("Keine neue Software gefunden") + mytrans.emptyString
        case "updating": return qsTr("Update läuft, bitte nicht ausschalten") + mytrans.emptyString
        case "finished": return qsTr("Fertig. Das Gerät startet neu.") + mytrans.emptyString
        case "failed": return qsTr("Update fehlgeschlagen. Die Software wurde nicht ersetzt.") + mytrans.emptyString
        }
        return qsTr("Stick mit dem Ordner Upgrade einstecken") + mytrans.emptyString
    }
    readonly property color stateColor: updateStore.state === "failed" ? Style.error
                                       : updateStore.state === "finished" || updateStore.state === "available" ? Style.good
                                       : updateStore.busy ? Style.warning : Style.textDim

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Software-Update") + mytrans.emptyString
            backName: "updateBack"
            busy: updateStore.busy
            onBackClicked: navigator.back()
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "updateSearch"
                width: 148
                text: qsTr("Suchen") + mytrans.emptyString
                enabled: !updateStore.busy && updateStore.state !== "finished"
                onClicked: updateStore.search()
            }
            TouchButton {
                objectName: "updateCompare"
                width: 148
                text: qsTr("Vergleichen") + mytrans.emptyString
                enabled: !updateStore.busy && updateStore.state !== "finished" && updateStore.state !== "idle"
                onClicked: updateStore.compare()
            }
            TouchButton {
                objectName: "updateStart"
                width: 148
                text: qsTr("Aktualisieren") + mytrans.emptyString
                tone: Style.accent
                enabled: updateStore.state === "available"
                onClicked: updateStore.start()
            }
        }
        Rectangle {
            objectName: "updateOutcome"
            width: parent.width
            height: 112
            radius: Style.radius
            color: Style.surface
            border.color: screen.stateColor
            border.width: Style.border
            Row {
                anchors { fill: parent; margins: Style.margin * 2 }
                spacing: Style.spacing * 2
                StatusSymbol {
                    objectName: updateStore.state === "failed" ? "updateFailedSign" : "updateStateSign"
                    kind: updateStore.state === "failed" ? "error" : updateStore.state === "finished" ? "ok"
                        : updateStore.busy ? "time" : updateStore.state === "available" ? "ok" : "usb"
                    tone: screen.stateColor
                    width: 48; height: 48
                    anchors.verticalCenter: parent.verticalCenter
                }
                FitText {
                    objectName: "updateStateText"
                    width: parent.width - 48 - Style.spacing * 2
                    height: parent.height
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.pixelSize: Style.title
                    font.bold: true
                    color: updateStore.state === "idle" ? Style.textDim : Style.text
                    text: screen.stateText()
                }
            }
        }
    }
}
