import QtQuick 2.8
import "."

// A pop-up offering a set of values as buttons, the current one marked;
// many values scroll.
PopUp {
    id: choice

    property var options: []       // [{ text, value }]
    property var current
    property int columns: 3
    signal chosen(var value)

    panelWidth: 460
    // As tall as the place it opens over allows (a screen below the header).
    panelHeight: Math.min(262, height - 2 * Style.margin)

    GridView {
        id: grid
        objectName: choice.objectName !== "" ? choice.objectName + "Grid" : ""
        anchors.fill: parent
        clip: true
        cellWidth: Math.floor(width / choice.columns)
        cellHeight: Style.touch + Style.spacing
        boundsBehavior: Flickable.StopAtBounds
        model: choice.options
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            TouchButton {
                objectName: choice.objectName !== "" ? choice.objectName + "_" + modelData.value : ""
                width: parent.width - Style.spacing
                height: Style.touch
                text: modelData.text
                tone: modelData.value === choice.current ? Style.accent : Style.surfaceRaised
                onClicked: { choice.visible = false; choice.chosen(modelData.value) }
            }
        }
    }
    buttons: [
        TouchButton {
            objectName: choice.objectName !== "" ? choice.objectName + "Close" : ""
            width: 120
            text: qsTr("Schließen") + mytrans.emptyString
            onClicked: choice.visible = false
        }
    ]
}
