import QtQuick 2.8
import "../components"

// Monitoring: the jaws' temperature and contact force as the controller
// reports them, the display's frame buffer and the external monitor's splash
// picture. Switching between the built-in display and an external monitor
// is not offered: no window signal reaches the monitor service.
Item {
    id: screen

    property var stores
    readonly property var service: stores.service
    readonly property var navigator: stores.navigator
    readonly property var session: stores.session

    Component.onCompleted: service.checkHdmiSplash()

    // The configuration behind the login for it (restricted menu).
    function openService() {
        session.requestLogin("MonitoringToService")
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Überwachung") + mytrans.emptyString
            backName: "monitoringBack"
            onBackClicked: navigator.back()
            TouchButton {
                objectName: "monitoringService"
                width: 130
                text: qsTr("Service") + mytrans.emptyString
                symbol: session.inputLockIsActive ? "lock" : "menu"
                onClicked: screen.openService()
            }
        }
        Row {
            height: 100
            spacing: Style.spacing
            NumberTile {
                objectName: "monitoringTemperature"
                width: 225; height: 100
                caption: qsTr("Temperatur") + mytrans.emptyString
                value: service.monitorReceived ? service.monitorTemperature + " °C" : "--"
                valueSize: Style.value - 6
            }
            NumberTile {
                objectName: "monitoringForce"
                width: 225; height: 100
                caption: qsTr("Anpressdruck") + mytrans.emptyString
                value: service.monitorReceived ? service.monitorForce + " N" : "--"
                valueSize: Style.value - 6
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "framebufferToggle"
                width: 150
                text: (service.framebufferEnabled ? qsTr("Anzeige aus") : qsTr("Anzeige ein")) + mytrans.emptyString
                onClicked: service.setFramebuffer(!service.framebufferEnabled)
            }
            TouchButton {
                objectName: "hdmiSplashShow"
                width: 150
                text: qsTr("HDMI-Startbild") + mytrans.emptyString
                enabled: service.hdmiSplashExists === true
                onClicked: service.showHdmiSplash()
            }
            FitText {
                objectName: "monitorNote"
                width: 456 - 2 * 150 - 2 * Style.spacing
                height: Style.touch
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: Style.small
                color: Style.textDim
                text: qsTr("Monitorumschaltung nicht verfügbar") + mytrans.emptyString
            }
        }
    }
}
