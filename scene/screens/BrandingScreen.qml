import QtQuick 2.8
import "../components"

// Branding and display: a reseller's logo, screen saver and splash pictures
// loaded from a stick or reset to the factory's, the brightness of the
// display, and a restart of the device behind a question.
Item {
    id: screen

    property var stores
    readonly property var branding: stores.branding
    readonly property var service: stores.service
    readonly property var navigator: stores.navigator
    readonly property string base: typeof applicationPath !== "undefined" ? applicationPath : ""

    function stateText() {
        switch (branding.state) {
        case "loading": return qsTr("OEM-Daten werden gesucht") + mytrans.emptyString
        case "loaded": return qsTr("OEM-Daten übernommen") + mytrans.emptyString
        case "noData": return qsTr("Keine OEM-Daten auf dem Stick") + mytrans.emptyString
        case "reset": return qsTr("Werksbilder wiederhergestellt") + mytrans.emptyString
        }
        return (branding.active ? qsTr("OEM-Branding aktiv") : qsTr("Werksbranding")) + mytrans.emptyString
    }

    component Picture: Rectangle {
        id: picture
        property string file: ""
        property string caption: ""
        width: 116; height: 62
        radius: Style.radius
        color: Style.surface
        border.color: Style.line
        Image {
            id: image
            anchors { fill: parent; margins: 3 }
            fillMode: Image.PreserveAspectFit
            cache: false
            asynchronous: false
            source: branding.active && picture.file !== "" ? screen.base + picture.file + "?" + branding.revision : ""
        }
        FitText {
            anchors { fill: parent; margins: 4 }
            visible: image.status !== Image.Ready
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Style.small
            color: Style.textDim
            text: picture.caption
        }
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Branding und Anzeige") + mytrans.emptyString
            backName: "brandingBack"
            onBackClicked: navigator.back()
            TouchButton {
                objectName: "rebootButton"
                width: 130
                text: qsTr("Neustart") + mytrans.emptyString
                onClicked: service.askReboot()
            }
        }
        Row {
            spacing: Style.spacing
            height: 62 + Style.touch + Style.spacing
            Column {
                spacing: Style.spacing
                Row {
                    spacing: Style.spacing
                    Picture {
                        objectName: "brandingLogo"
                        file: "OEMData/OEMLogo.png"
                        caption: qsTr("Logo") + mytrans.emptyString
                    }
                    Picture {
                        objectName: "brandingScreenSaver"
                        file: "OEMData/OEMScreenSaver.png"
                        caption: qsTr("Bildschirmschoner") + mytrans.emptyString
                    }
                }
                FitText {
                    objectName: "brandingState"
                    width: 238
                    height: Style.touch
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    color: branding.state === "noData" ? Style.error : Style.text
                    text: screen.stateText()
                }
            }
            Column {
                spacing: Style.spacing
                TouchButton {
                    objectName: "oemLoad"
                    width: 456 - 238 - Style.spacing
                    text: qsTr("OEM-Daten laden") + mytrans.emptyString
                    symbol: "usb"
                    onClicked: branding.load()
                }
                TouchButton {
                    objectName: "oemReset"
                    width: 456 - 238 - Style.spacing
                    text: qsTr("OEM Daten zurücksetzen") + mytrans.emptyString
                    onClicked: branding.reset()
                }
                FitText {
                    objectName: "splashState"
                    width: 456 - 238 - Style.spacing
                    height: 22
                    font.pixelSize: Style.small
                    color: Style.textDim
                    text: branding.splashPath !== "" || branding.hdmiSplashPath !== ""
                          ? qsTr("Startbilder vom Stick übernommen") + mytrans.emptyString
                          : branding.state === "loaded" ? qsTr("Keine Startbilder auf dem Stick") + mytrans.emptyString
                          : ""
                }
            }
        }
        Row {
            height: Style.touch
            spacing: Style.spacing
            FitText { width: 100; height: Style.touch; text: qsTr("Helligkeit") + mytrans.emptyString }
            Repeater {
                model: service.brightnessSteps
                TouchButton {
                    objectName: "brightness" + modelData
                    width: (456 - 100 - 6 * Style.spacing) / 6
                    text: "" + Math.round(modelData * 100 / 128) + "%"
                    tone: service.brightness === modelData ? Style.accent : Style.surfaceRaised
                    onClicked: service.setBrightness(modelData)
                }
            }
        }
    }

    PopUp {
        objectName: "rebootQuestion"
        visible: service.rebootAsked
        title: qsTr("Gerät neu starten?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 400
        panelHeight: 150
        FitText {
            anchors.fill: parent
            text: qsTr("Das Gerät startet sofort neu.") + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                width: 120
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: service.answerReboot(false)
            },
            TouchButton {
                objectName: "rebootYes"
                width: 120
                text: qsTr("Ja") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                onClicked: service.answerReboot(true)
            }
        ]
    }
}
