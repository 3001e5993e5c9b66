import QtQuick 2.8
import "../components"

// The login: a five-digit code typed on large keys, shown as stars unless
// the operator asks to see it, then checked by the user list. What follows
// a valid code depends on what the login was opened for (stores.login).
Item {
    id: screen

    property var stores
    readonly property var login: stores.login

    function actionTitle(action) {
        switch (action) {
        case "LoginForTests": return qsTr("Anmelden für die Prüfungen")
        case "ButtonTastensperre": return qsTr("Tastensperre")
        case "Update": return qsTr("Software-Update")
        case "SetIp": return qsTr("Netzwerk")
        case "UserList": return qsTr("Benutzerliste")
        case "Default": return qsTr("Werkseinstellungen")
        case "Entsperren": return qsTr("Entsperren")
        case "OtherMenu": return qsTr("Konfiguration")
        case "MonitoringToService": return qsTr("Service")
        case "DeviceLock": return qsTr("Gerät entsperren")
        case "ChangeToHDMI": return qsTr("Monitor umschalten")
        default: return qsTr("Anmelden")
        }
    }

    readonly property int keyWidth: 62

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "loginBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: login.leave()
            }
            StatusSymbol {
                kind: login.note === "" ? "user" : "error"
                tone: login.note === "wrong" ? Style.error : login.note === "admin" ? Style.warning : Style.text
                width: 28; height: 28
                anchors.verticalCenter: parent.verticalCenter
            }
            FitText {
                objectName: "loginTitle"
                width: bar.width - 64 - 28 - 164 - 3 * bar.spacing
                height: Style.touch
                font.pixelSize: Style.title
                font.bold: true
                color: login.note === "wrong" ? Style.error : login.note === "admin" ? Style.warning : Style.text
                text: (login.note === "wrong" ? qsTr("Falscher Code")
                       : login.note === "admin" ? qsTr("Nur für Administratoren")
                       : screen.actionTitle(login.action)) + mytrans.emptyString
            }
            // The visibility box: the digits show only while it is ticked.
            Rectangle {
                objectName: "loginVisible"
                width: 164; height: Style.touch
                radius: Style.radius
                color: visibleArea.pressed ? Style.pressed : Style.surfaceRaised
                border.color: Style.line
                Row {
                    anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
                    spacing: Style.spacing
                    Rectangle {
                        width: 26; height: 26
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 3
                        color: login.codeVisible ? Style.accent : Style.surface
                        border.color: Style.text
                        border.width: 2
                        StatusSymbol {
                            anchors.centerIn: parent
                            width: 20; height: 20
                            visible: login.codeVisible
                            kind: "ok"
                        }
                    }
                    FitText {
                        width: 164 - 26 - 2 * Style.margin - Style.spacing
                        height: Style.touch
                        text: qsTr("Code zeigen") + mytrans.emptyString
                    }
                }
                MouseArea {
                    id: visibleArea
                    anchors.fill: parent
                    onClicked: login.setCodeVisible(!login.codeVisible)
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Style.touch
            spacing: Style.spacing * 2
            Repeater {
                model: login.fields.length
                Rectangle {
                    objectName: "loginField_" + index
                    readonly property string shown: login.fields[index] === "" ? ""
                                                    : login.codeVisible ? login.fields[index] : "*"
                    width: 56; height: Style.touch
                    radius: Style.radius
                    color: Style.surface
                    border.color: login.focusIndex === index ? Style.accent : Style.line
                    border.width: login.focusIndex === index ? 3 : 1
                    Text {
                        anchors.centerIn: parent
                        text: parent.shown
                        color: Style.text
                        font.family: Style.family
                        font.pixelSize: Style.title + 6
                        font.bold: true
                    }
                    MouseArea { anchors.fill: parent; onClicked: login.focusField(index) }
                }
            }
        }

        Repeater {
            // Two rows of five digits, each ending in its own key.
            model: [[1, 2, 3, 4, 5], [6, 7, 8, 9, 0]]
            Row {
                id: keyRow
                readonly property bool first: index === 0
                spacing: Style.spacing
                Repeater {
                    model: modelData
                    TouchButton {
                        objectName: "loginDigit_" + modelData
                        width: screen.keyWidth; height: 52
                        text: "" + modelData
                        pixelSize: Style.title + 4
                        bold: true
                        onClicked: login.typeDigit(modelData)
                    }
                }
                TouchButton {
                    objectName: keyRow.first ? "loginDelete" : "loginAccept"
                    width: screen.width - 2 * Style.margin - 5 * (screen.keyWidth + Style.spacing)
                    height: 52
                    symbol: keyRow.first ? "back" : "ok"
                    text: (keyRow.first ? qsTr("Löschen") : qsTr("OK")) + mytrans.emptyString
                    tone: keyRow.first ? Style.surfaceRaised : Style.accent
                    enabled: keyRow.first || login.complete
                    onClicked: keyRow.first ? login.clearAll() : login.accept()
                }
            }
        }
    }
}
