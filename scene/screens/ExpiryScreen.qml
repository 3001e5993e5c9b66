import QtQuick 2.8
import "../components"

// The shelf life of what is sealed now, in days or months, and the expiry
// date that follows from it (computed by the clock service from today).
Item {
    id: screen

    property var stores
    readonly property var selections: stores.selections

    // The choice being made; stored only when accepted.
    property string unit: "Tage"
    property int amount: 1
    readonly property int most: unit === "Tage" ? selections.mostDays : selections.mostMonths

    function fill() {
        var parts = selections.shelfLife.split(" ")
        var n = parseInt(parts[0], 10)
        var u = parts.length > 1 && parts[1].indexOf("Monate") >= 0 ? "Monate" : "Tage"
        unit = u
        amount = isNaN(n) || parts[0].indexOf(".") >= 0 ? 1 : Math.max(1, Math.min(most, n))
    }
    function setUnit(u) {
        unit = u
        amount = Math.max(1, Math.min(most, amount))
    }
    function amountText(n) {
        return (unit === "Tage" ? qsTr("%1 Tage").arg(n) : qsTr("%1 Monate").arg(n)) + mytrans.emptyString
    }
    onVisibleChanged: if (visible) fill()
    Component.onCompleted: fill()

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "expiryBack"
                width: 64; height: Style.touch
                symbol: "back"
                onClicked: stores.navigator.back()
            }
            FitText {
                width: parent.width - 64 - parent.spacing
                height: Style.touch
                text: qsTr("Haltbarkeit") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        Row {
            id: units
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "expiryDays"
                width: (units.width - units.spacing) / 2; height: Style.touch
                text: qsTr("Tage (1 bis 365)") + mytrans.emptyString
                tone: screen.unit === "Tage" ? Style.accent : Style.surfaceRaised
                onClicked: screen.setUnit("Tage")
            }
            TouchButton {
                objectName: "expiryMonths"
                width: (units.width - units.spacing) / 2; height: Style.touch
                text: qsTr("Monate (1 bis 60)") + mytrans.emptyString
                tone: screen.unit === "Monate" ? Style.accent : Style.surfaceRaised
                onClicked: screen.setUnit("Monate")
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 56
            spacing: Style.spacing * 2
            TouchButton {
                objectName: "expiryDown"
                symbol: "down"; width: 72; height: 56; autoRepeat: true
                enabled: screen.amount > 1
                onClicked: if (screen.amount > 1) screen.amount -= 1
            }
            FitText {
                objectName: "expiryAmount"
                width: 220; height: 56
                horizontalAlignment: Text.AlignHCenter
                text: screen.amountText(screen.amount)
                font.pixelSize: Style.value - 6
                font.bold: true
            }
            TouchButton {
                objectName: "expiryUp"
                symbol: "up"; width: 72; height: 56; autoRepeat: true
                enabled: screen.amount < screen.most
                onClicked: if (screen.amount < screen.most) screen.amount += 1
            }
        }

        Row {
            id: bottom
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            FitText {
                objectName: "expiryDate"
                width: bottom.width - 180 - bottom.spacing
                height: Style.touch
                text: qsTr("Verfallsdatum: %1").arg(selections.currentExpiryDate !== "" ? selections.currentExpiryDate : "–")
                      + mytrans.emptyString
                font.pixelSize: Style.large
                font.bold: true
            }
            TouchButton {
                objectName: "expiryAccept"
                width: 180; height: Style.touch
                text: qsTr("Übernehmen") + mytrans.emptyString
                tone: Style.accent
                onClicked: selections.chooseShelfLife(screen.amount, screen.unit)
            }
        }
    }
}
