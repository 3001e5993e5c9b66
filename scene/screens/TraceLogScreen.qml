import QtQuick 2.8
import "../components"

// The trace log, newest entry on top: state, time, user, event and the
// values of a sealing. The list shows the log's model itself, so a long log
// opens as fast as a short one. With a stick in, the log is copied to it;
// an administrator may empty it after a question.
Item {
    id: screen

    property var stores
    readonly property var masterData: stores.masterData
    readonly property var navigator: stores.navigator
    readonly property var log: typeof myTraceLogModel !== "undefined" ? myTraceLogModel : null
    readonly property bool stickIn: stores.outputs.usbIsPlugged
    readonly property bool admin: stores.session.currentUserIsAdmin

    onVisibleChanged: if (visible) list.positionViewAtBeginning()

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "traceLogBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: navigator.back()
            }
            FitText {
                width: bar.width - 64 - (exportButton.visible ? exportButton.width + bar.spacing : 0)
                       - (deleteButton.visible ? deleteButton.width + bar.spacing : 0) - bar.spacing
                height: Style.touch
                text: qsTr("Protokoll") + mytrans.emptyString + "  (" + list.count + ")"
                font.pixelSize: Style.title
                font.bold: true
            }
            TouchButton {
                id: exportButton
                objectName: "traceLogExport"
                visible: screen.stickIn
                width: 130; height: Style.touch
                symbol: "usb"
                text: qsTr("Auf Stick") + mytrans.emptyString
                tone: Style.accent
                onClicked: masterData.exportTraceLog()
            }
            TouchButton {
                id: deleteButton
                objectName: "traceLogDeleteAll"
                visible: screen.admin
                width: 120; height: Style.touch
                text: qsTr("Alle löschen") + mytrans.emptyString
                enabled: list.count > 0
                onClicked: deletePopup.visible = true
            }
        }

        ListView {
            id: list
            objectName: "traceLogView"
            width: parent.width
            height: parent.height - bar.height - parent.spacing
            clip: true
            model: screen.log
            boundsBehavior: Flickable.StopAtBounds
            // Rows of one height: the view never measures the whole log.
            delegate: Rectangle {
                readonly property bool good: model.state === "OK"
                readonly property bool process: model.temp !== "0" || model.contactPressure !== "0" || model.speed !== "0"
                width: list.width
                height: 46
                color: index % 2 === 0 ? Style.surface : Style.background
                Rectangle {
                    id: stateBox
                    anchors { left: parent.left; leftMargin: Style.margin; verticalCenter: parent.verticalCenter }
                    width: 72; height: 34
                    radius: Style.radius
                    color: good ? Style.good : Style.error
                    FitText {
                        anchors.fill: parent
                        anchors.margins: 2
                        horizontalAlignment: Text.AlignHCenter
                        text: model.state
                        font.bold: true
                        font.pixelSize: Style.normal
                    }
                }
                Column {
                    anchors { left: stateBox.right; leftMargin: Style.spacing; right: parent.right; rightMargin: Style.margin
                              verticalCenter: parent.verticalCenter }
                    Row {
                        width: parent.width
                        height: 21
                        spacing: Style.spacing
                        FitText {
                            width: 160; height: parent.height
                            text: model.dateTime
                            color: Style.textDim
                            font.pixelSize: Style.small
                        }
                        FitText {
                            width: parent.width - 160 - Style.spacing; height: parent.height
                            text: model.user
                            color: Style.textDim
                            font.pixelSize: Style.small
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                    Row {
                        width: parent.width
                        height: 21
                        spacing: Style.spacing
                        FitText {
                            width: parent.width - (values.visible ? values.width + Style.spacing : 0); height: parent.height
                            text: model.event
                            font.bold: true
                        }
                        FitText {
                            id: values
                            visible: process
                            width: 170; height: parent.height
                            horizontalAlignment: Text.AlignRight
                            text: model.temp + " °C  " + model.contactPressure + " N  " + model.speed + " s"
                        }
                    }
                }
            }
            FitText {
                anchors.centerIn: parent
                width: parent.width - 2 * Style.margin; height: Style.touch
                horizontalAlignment: Text.AlignHCenter
                visible: list.count === 0
                text: qsTr("Das Protokoll ist leer") + mytrans.emptyString
                color: Style.textDim
            }
        }
    }

    PopUp {
        id: exportPopup
        objectName: "traceLogExportPopup"
        visible: masterData.exportState === "done" || masterData.exportState === "failed"
        readonly property bool ok: masterData.exportState === "done"
        title: (ok ? qsTr("Protokoll gespeichert") : qsTr("Speichern fehlgeschlagen")) + mytrans.emptyString
        symbol: ok ? "ok" : "error"
        accent: ok ? Style.good : Style.error
        panelWidth: 420
        panelHeight: 170
        FitText {
            objectName: "traceLogExportResult"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: (exportPopup.ok ? qsTr("Das Protokoll liegt auf dem USB-Stick.")
                                  : qsTr("Das Protokoll konnte nicht auf den USB-Stick kopiert werden.")) + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                objectName: "traceLogExportClose"
                width: 130
                text: qsTr("OK") + mytrans.emptyString
                onClicked: masterData.clearExportState()
            }
        ]
    }

    PopUp {
        id: deletePopup
        objectName: "traceLogDeletePopup"
        title: qsTr("Protokoll löschen?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 400
        panelHeight: 170
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: qsTr("Alle %1 Einträge werden gelöscht.").arg(list.count) + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                objectName: "traceLogDeleteCancel"
                width: 130
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: deletePopup.visible = false
            },
            TouchButton {
                objectName: "traceLogDeleteConfirm"
                width: 130
                tone: Style.error
                text: qsTr("Löschen") + mytrans.emptyString
                onClicked: { deletePopup.visible = false; masterData.deleteTraceLog() }
            }
        ]
    }
}
