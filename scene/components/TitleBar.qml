import QtQuick 2.8
import "."

// The top row of a screen: the way back, the title, optionally a sign that
// something runs, and room for tabs or buttons on the right.
Row {
    id: bar

    property string title: ""
    property string backName: "back"
    property bool busy: false
    property int titleWidth: -1               // -1: whatever the right side leaves
    default property alias extra: right.data
    signal backClicked()

    height: Style.touch
    spacing: Style.spacing

    TouchButton {
        objectName: bar.backName
        width: 64; height: Style.touch
        symbol: "back"
        onClicked: bar.backClicked()
    }
    StatusSymbol {
        id: busySign
        objectName: "busySign"
        visible: bar.busy
        kind: "time"
        tone: Style.warning
        width: 30; height: 30
        anchors.verticalCenter: parent.verticalCenter
        RotationAnimation on rotation {
            running: bar.busy
            from: 0; to: 360
            duration: 1500
            loops: Animation.Infinite
        }
    }
    FitText {
        width: bar.titleWidth >= 0 ? bar.titleWidth
               : bar.width - 64 - right.width - (bar.busy ? 30 + bar.spacing : 0) - 2 * bar.spacing
        height: Style.touch
        text: bar.title
        font.pixelSize: Style.title
        font.bold: true
    }
    Row {
        id: right
        height: Style.touch
        spacing: Style.spacing
    }
}
