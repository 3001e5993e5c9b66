import QtQuick 2.8
import "."

// A row of tabs: one is current, shown by colour and a bold label.
Row {
    id: tabs

    property var labels: []
    property int current: 0
    property int tabWidth: 110
    property string namePrefix: "tab"

    height: Style.touch
    spacing: Style.spacing

    Repeater {
        model: tabs.labels
        TouchButton {
            objectName: tabs.namePrefix + index
            width: tabs.tabWidth
            text: modelData
            bold: index === tabs.current
            tone: index === tabs.current ? Style.accent : Style.surfaceRaised
            onClicked: tabs.current = index
        }
    }
}
