import QtQuick 2.8

// The main screen: jaw temperature, contact force and the lever, live.
Rectangle {
    id: screen

    property alias processState: processState

    color: "#12161b"

    ProcessState { id: processState; objectName: "processState" }

    Connections {
        target: mySerialHexHandling
        function onSendProcessData(boolDataList, qrealDataList) {
            processState.update(boolDataList, qrealDataList)
        }
    }

    // Lines from the host; the command parser takes them over.
    Connections {
        target: myRS232Commands
        function onSignalCommandReceived(command) {
            console.log("Host command: " + command)
        }
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 44
        color: processState.leverClosed ? "#1f7a3a" : "#232a33"

        Text {
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: !processState.received ? qsTr("Waiting for the sealer…")
                  : processState.leverClosed ? qsTr("Lever closed") : qsTr("Ready, lever open")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }

    Row {
        id: tiles
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: flags.top; margins: 10 }
        spacing: 10
        ValueTile {
            width: (tiles.width - tiles.spacing) / 2
            height: tiles.height
            label: qsTr("Temperature")
            value: processState.received ? processState.temperature.toFixed(1) : "--"
            unit: "°C"
            accent: processState.overTemperature ? "#d64545" : "#e08a2e"
        }
        ValueTile {
            width: (tiles.width - tiles.spacing) / 2
            height: tiles.height
            label: qsTr("Contact force")
            value: processState.received ? processState.contactForce.toFixed(0) : "--"
            unit: "N"
            accent: processState.leverClosed ? "#3fb36b" : "#2e7dd7"
        }
    }

    Row {
        id: flags
        anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
        height: 28
        spacing: 8
        Rectangle {
            visible: processState.received && !processState.overTemperature && !processState.errorStored
            height: 28
            width: okLabel.implicitWidth + 20
            radius: 14
            color: "#232a33"
            Text {
                id: okLabel
                anchors.centerIn: parent
                text: qsTr("No fault")
                color: "#a9b4c2"
                font.pixelSize: 15
            }
        }
        Repeater {
            model: [
                { text: qsTr("Over-temperature"), on: processState.overTemperature },
                { text: qsTr("Fault stored"), on: processState.errorStored }
            ]
            Rectangle {
                visible: modelData.on
                height: 28
                width: label.implicitWidth + 20
                radius: 14
                color: "#d64545"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 15
                }
            }
        }
    }
}
