import QtQuick 2.8
import "../components"
import "../stores/Units.js" as Units

// The periodic tests: the operator picks seal check, peel test or ink test,
// makes one test seal, and answers whether the test pouch is good.
Item {
    id: screen

    property var stores
    readonly property var check: stores.sealCheck
    readonly property var engine: stores.sealCheck.engine
    readonly property var setPoint: stores.setPoint

    // The seal check writes its units with a gap: "180 °C", "420 N", "3.0 s".
    function temperatureText(celsius) { return Units.temperature(celsius, setPoint.fpsIsActive, " ") }
    function forceText(newton) { return Units.force(newton, setPoint.fpsIsActive, " ") }
    function timeText() { return Units.seconds(Math.max(0, engine.settedTimeTemp)) + " s" }

    // The readings are laid out anew when the screen shows: a text set while
    // the screen was hidden and not yet sized would keep a width of nothing.
    readonly property bool shown: visible && width > 0

    readonly property var tests: [
        { kind: "seal", name: qsTr("Siegelprüfung") + mytrans.emptyString, active: check.sealCheckIsActive },
        { kind: "peel", name: qsTr("Peeltest") + mytrans.emptyString, active: check.peelTestIsActive },
        { kind: "ink", name: qsTr("Tintentest") + mytrans.emptyString, active: check.inkTestIsActive }
    ]

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            Repeater {
                model: screen.tests
                TouchButton {
                    objectName: "select_" + modelData.kind
                    width: (bar.width - 2 * bar.spacing) / 3
                    height: Style.touch
                    text: modelData.name
                    symbol: modelData.active ? "ok" : ""
                    tone: modelData.active ? Style.accent : Style.surfaceRaised
                    bold: modelData.active
                    enabled: !engine.running
                    onClicked: check.select(modelData.kind)
                }
            }
        }

        Row {
            id: values
            width: parent.width
            height: parent.height - 2 * Style.touch - 2 * Style.spacing
            spacing: Style.spacing
            NumberTile {
                objectName: "checkTemperature"
                width: (values.width - 2 * values.spacing) / 3
                height: values.height
                caption: qsTr("Temperatur") + mytrans.emptyString
                value: screen.shown ? (engine.received ? screen.temperatureText(engine.fakedTemperature) : "--") : ""
                valueColor: check.tempInWindow ? Style.good : Style.error
                stateText: (check.tempInWindow ? qsTr("in Toleranz") : qsTr("außer Toleranz")) + mytrans.emptyString
                symbol: "temperature"
            }
            NumberTile {
                objectName: "checkForce"
                width: (values.width - 2 * values.spacing) / 3
                height: values.height
                caption: qsTr("Anpressdruck") + mytrans.emptyString
                value: screen.shown ? (engine.received ? screen.forceText(engine.receivedNewton) : "--") : ""
                symbol: "pressure"
            }
            NumberTile {
                objectName: "checkTime"
                width: (values.width - 2 * values.spacing) / 3
                height: values.height
                caption: qsTr("Siegelzeit") + mytrans.emptyString
                value: screen.shown ? screen.timeText() : ""
                stateText: (engine.running ? qsTr("Siegelt") : qsTr("Hebel schließen")) + mytrans.emptyString
                symbol: "time"
            }
        }

        Row {
            width: parent.width
            height: Style.touch
            layoutDirection: Qt.RightToLeft
            TouchButton {
                objectName: "sealCheckStop"
                width: 150; height: Style.touch
                text: qsTr("Beenden") + mytrans.emptyString
                symbol: "back"
                onClicked: check.stop()
            }
        }
    }

    PopUp {
        objectName: "sealCheckCyclePopup"
        visible: engine.running
        title: check.eventName() === "Inktest" ? qsTr("Tintentest") + mytrans.emptyString
             : check.eventName() === "Peeltest" ? qsTr("Peeltest") + mytrans.emptyString
             : qsTr("Siegelprüfung") + mytrans.emptyString
        symbol: "time"
        panelColor: engine.settedTimeTemp >= 0 ? Style.cycleRunning : Style.good
        titleColor: Style.textOnLight
        panelHeight: 130
        Text {
            anchors.centerIn: parent
            text: screen.timeText()
            color: Style.textOnLight
            font.family: Style.family
            font.pixelSize: Style.value
            font.bold: true
        }
    }

    PopUp {
        objectName: "sealCheckSuccessPopup"
        visible: check.successShown
        title: qsTr("Testsiegelung in Ordnung") + mytrans.emptyString
        symbol: "ok"
        accent: Style.good
        panelWidth: 460
        panelHeight: 200
        Column {
            anchors.fill: parent
            FitText {
                width: parent.width; height: 28
                text: screen.temperatureText(engine.processTemp) + "   " + screen.forceText(engine.processNewton)
                font.pixelSize: Style.title
            }
            FitText {
                width: parent.width; height: 28
                text: qsTr("Ist der Testbeutel in Ordnung?") + mytrans.emptyString
            }
        }
        buttons: [
            TouchButton {
                objectName: "sealCheckNotGood"
                width: 150
                text: qsTr("Nicht in Ordnung") + mytrans.emptyString
                tone: Style.error
                onClicked: check.reportNotGood()
            },
            TouchButton {
                objectName: "sealCheckGood"
                width: 150
                text: qsTr("In Ordnung") + mytrans.emptyString
                tone: Style.good
                onClicked: check.confirmGood()
            }
        ]
    }

    PopUp {
        id: errorPopup
        objectName: "sealCheckErrorPopup"
        visible: check.errorShown
        title: qsTr("Testsiegelung fehlerhaft") + mytrans.emptyString
        symbol: "error"
        accent: Style.error
        titleColor: Style.error
        panelWidth: 440
        panelHeight: 130 + 32 * Math.max(1, check.errorSymbols.length)
        Column {
            anchors.fill: parent
            spacing: 2
            Repeater {
                model: check.errorSymbols
                Row {
                    height: 30
                    spacing: Style.spacing
                    StatusSymbol { kind: modelData; tone: Style.error; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
                    FitText {
                        width: errorPopup.panelWidth - 60
                        height: 30
                        text: screen.faultDetail(modelData) + mytrans.emptyString
                    }
                }
            }
        }
        buttons: [
            TouchButton {
                objectName: "sealCheckConfirmError"
                width: 150
                text: qsTr("Bestätigen") + mytrans.emptyString
                tone: Style.error
                enabled: check.errorConfirmable
                onClicked: check.confirmError()
            }
        ]
    }

    PopUp {
        objectName: "machineLockPopup"
        visible: check.lockQuestionShown
        title: qsTr("Maschine sperren?") + mytrans.emptyString
        symbol: "lock"
        accent: Style.warning
        panelWidth: 440
        panelHeight: 170
        FitText {
            anchors.fill: parent
            text: qsTr("Zweiter fehlerhafter Testbeutel in Folge.") + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                objectName: "machineLockNo"
                width: 150
                text: qsTr("Nicht sperren") + mytrans.emptyString
                onClicked: check.answerLock(false)
            },
            TouchButton {
                objectName: "machineLockYes"
                width: 150
                text: qsTr("Sperren") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                onClicked: check.answerLock(true)
            }
        ]
    }

    function faultDetail(symbol) {
        switch (symbol) {
        case "pressure":
            return qsTr("Anpressdruck %1, erlaubt über %2 bis unter %3")
                .arg(screen.forceText(engine.processNewton)).arg(screen.forceText(250)).arg(screen.forceText(650))
        case "temperature":
            return qsTr("Temperatur %1, erlaubt über %2 bis unter %3")
                .arg(screen.temperatureText(engine.processTemp))
                .arg(screen.temperatureText(setPoint.settedTemp - setPoint.settedTempToleranz))
                .arg(screen.temperatureText(setPoint.settedTemp + setPoint.settedTempToleranz))
        case "time":
            return check.timeFailure ? qsTr("Backen zu lange geschlossen. Hebel öffnen.")
                 : engine.settedTimeTemp >= 1 ? qsTr("Backen zu früh geöffnet.")
                 : qsTr("Backen zu spät geöffnet.")
        default:
            return ""
        }
    }
}
