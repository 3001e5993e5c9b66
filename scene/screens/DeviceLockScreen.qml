import QtQuick 2.8
import "../components"

// The locked device: after test pouches were reported bad, nothing but the
// service's login leads away from here (no menu, no way back).
Item {
    id: screen

    property var stores

    Column {
        anchors { fill: parent; margins: Style.margin * 2 }
        spacing: Style.spacing * 2

        Row {
            width: parent.width
            height: 64
            spacing: Style.spacing * 2
            StatusSymbol {
                kind: "lock"
                tone: Style.error
                width: 64; height: 64
            }
            FitText {
                objectName: "deviceLockTitle"
                width: parent.width - 64 - Style.spacing * 2
                height: 64
                text: qsTr("Gerät gesperrt") + mytrans.emptyString
                color: Style.error
                font.pixelSize: Style.value
                font.bold: true
            }
        }
        FitText {
            width: parent.width
            height: 28
            text: qsTr("Die Testsiegelungen waren nicht in Ordnung.") + mytrans.emptyString
            font.pixelSize: Style.large
        }
        FitText {
            width: parent.width
            height: 28
            text: qsTr("Nur der Service kann das Gerät entsperren.") + mytrans.emptyString
            font.pixelSize: Style.large
            color: Style.textDim
        }
        TouchButton {
            objectName: "deviceLockUnlock"
            anchors.right: parent.right
            width: 220; height: 56
            symbol: "lock"
            text: qsTr("Entsperren") + mytrans.emptyString
            pixelSize: Style.large
            tone: Style.accent
            onClicked: stores.session.requestLogin("DeviceLock")
        }
    }
}
