import QtQuick 2.8
import "../components"

// Date, time, time zone and network time. A field is touched to select it
// and stepped with the arrows (held, they repeat); the weekday shows while
// the date is a real one. The zone is chosen by region, then by place.
Item {
    id: screen

    property var stores
    readonly property var setup: stores.dateTime
    property string field: "day"           // the field the arrows step
    property string chooser: ""            // "", "regions" or "zones"
    property string region: ""

    onVisibleChanged: { field = "day"; chooser = "" }

    function weekday(name) {
        switch (name) {
        case "Montag": return qsTr("Montag") + mytrans.emptyString
        case "Dienstag": return qsTr("Dienstag") + mytrans.emptyString
        case "Mittwoch": return qsTr("Mittwoch") + mytrans.emptyString
        case "Donnerstag": return qsTr("Donnerstag") + mytrans.emptyString
        case "Freitag": return qsTr("Freitag") + mytrans.emptyString
        case "Samstag": return qsTr("Samstag") + mytrans.emptyString
        case "Sonntag": return qsTr("Sonntag") + mytrans.emptyString
        }
        return name
    }
    function regionText(name) {
        switch (name) {
        case "Africa": return qsTr("Afrika") + mytrans.emptyString
        case "America": return qsTr("Amerika") + mytrans.emptyString
        case "Antarctica": return qsTr("Antarktis") + mytrans.emptyString
        case "Arctic": return qsTr("Arktis") + mytrans.emptyString
        case "Asia": return qsTr("Asien") + mytrans.emptyString
        case "Atlantic": return qsTr("Atlantik") + mytrans.emptyString
        case "Australia": return qsTr("Australien") + mytrans.emptyString
        case "Europe": return qsTr("Europa") + mytrans.emptyString
        case "Indian": return qsTr("Indischer Ozean") + mytrans.emptyString
        case "Pacific": return qsTr("Pazifik") + mytrans.emptyString
        }
        return name
    }
    // "America/Argentina/Buenos_Aires" reads "Argentina / Buenos Aires".
    function placeText(name) {
        var slash = name.indexOf("/")
        return (slash < 0 ? name : name.substring(slash + 1)).replace(/_/g, " ").replace(/\//g, " / ")
    }

    // One field: its caption above a tile that selects it.
    component Field: Column {
        id: f
        property string name
        property string caption
        property string value
        width: 56
        spacing: 2
        FitText {
            width: f.width; height: 18
            horizontalAlignment: Text.AlignHCenter
            text: f.caption
            color: Style.textDim
            font.pixelSize: Style.small
        }
        Rectangle {
            objectName: "field_" + f.name
            width: f.width; height: Style.touch
            radius: Style.radius
            color: screen.field === f.name ? Style.accent : Style.surfaceRaised
            border.color: Style.line
            Text {
                anchors.centerIn: parent
                text: f.value
                color: Style.text
                font.family: Style.family
                font.pixelSize: Style.title + 4
                font.bold: true
            }
            MouseArea { anchors.fill: parent; onClicked: screen.field = f.name }
        }
    }
    component Separator: Text {
        width: 10; height: Style.touch
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Style.textDim
        font.family: Style.family
        font.pixelSize: Style.title
        font.bold: true
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        Row {
            id: bar
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "dateTimeBack"
                width: 64; height: Style.touch
                symbol: "back"
                visible: !setup.firstStart
                onClicked: setup.cancel()
            }
            FitText {
                width: bar.width - (setup.firstStart ? 0 : 64 + bar.spacing)
                height: Style.touch
                text: qsTr("Datum und Uhrzeit einstellen") + mytrans.emptyString
                font.pixelSize: Style.title
                font.bold: true
            }
        }

        Row {
            id: fields
            height: 18 + 2 + Style.touch
            Field { name: "day"; caption: qsTr("Tag") + mytrans.emptyString; value: setup.two(setup.day) }
            Separator { text: "." }
            Field { name: "month"; caption: qsTr("Monat") + mytrans.emptyString; value: setup.two(setup.month) }
            Separator { text: "." }
            Field { name: "year"; caption: qsTr("Jahr") + mytrans.emptyString; value: "" + setup.year; width: 84 }
            Item { width: 16; height: 1 }
            Field { name: "hour"; caption: qsTr("Stunde") + mytrans.emptyString; value: setup.two(setup.hour) }
            Separator { text: ":" }
            Field { name: "minute"; caption: qsTr("Minute") + mytrans.emptyString; value: setup.two(setup.minute) }
            Item { width: Style.spacing; height: 1 }
            TouchButton {
                objectName: "dateTimeUp"
                anchors.bottom: parent.bottom
                width: Style.touch; symbol: "up"; autoRepeat: true
                onClicked: setup.step(screen.field, 1)
            }
            Item { width: Style.spacing; height: 1 }
            TouchButton {
                objectName: "dateTimeDown"
                anchors.bottom: parent.bottom
                width: Style.touch; symbol: "down"; autoRepeat: true
                onClicked: setup.step(screen.field, -1)
            }
        }

        Row {
            width: parent.width
            height: 28
            spacing: Style.spacing
            StatusSymbol {
                kind: setup.dateState === "invalid" ? "error" : "ok"
                tone: setup.dateState === "invalid" ? Style.error : Style.good
                visible: setup.dateState !== ""
                width: 24; height: 24
                anchors.verticalCenter: parent.verticalCenter
            }
            FitText {
                objectName: "dateTimeStatus"
                width: parent.width - 30
                height: parent.height
                text: setup.dateState === "invalid" ? qsTr("Dieses Datum gibt es nicht") + mytrans.emptyString
                                                    : screen.weekday(setup.dayName)
                color: setup.dateState === "invalid" ? Style.error : Style.text
            }
        }

        Row {
            id: actions
            width: parent.width
            height: Style.touch
            spacing: Style.spacing
            TouchButton {
                objectName: "dateTimeZone"
                width: 140
                symbol: "time"
                // The place alone: "Buenos Aires", "Berlin"; the region
                // shows in the chooser.
                text: setup.zoneName.substring(setup.zoneName.lastIndexOf("/") + 1).replace(/_/g, " ")
                onClicked: screen.chooser = "regions"
            }
            TouchButton {
                objectName: "dateTimeNtp"
                width: (actions.width - 140 - 2 * actions.spacing) / 2
                enabled: setup.ntpKnown
                text: (setup.ntpActive ? qsTr("Netzzeit: an") : qsTr("Netzzeit: aus")) + mytrans.emptyString
                tone: setup.ntpActive ? Style.good : Style.surfaceRaised
                onClicked: setup.ntpActive = !setup.ntpActive
            }
            TouchButton {
                objectName: "dateTimeConfirm"
                width: (actions.width - 140 - 2 * actions.spacing) / 2
                symbol: "ok"
                text: qsTr("Übernehmen") + mytrans.emptyString
                tone: Style.accent
                enabled: setup.dateState !== "invalid"
                onClicked: setup.confirm()
            }
        }
    }

    // The zone chooser covers the screen: first the region, then the place.
    Rectangle {
        objectName: "zoneChooser"
        anchors.fill: parent
        visible: screen.chooser !== ""
        color: Style.background
        MouseArea { anchors.fill: parent }   // nothing below is reachable

        Column {
            anchors { fill: parent; margins: Style.margin }
            spacing: Style.spacing
            Row {
                id: chooserBar
                width: parent.width
                height: Style.touch
                spacing: Style.spacing
                TouchButton {
                    objectName: "zoneChooserBack"
                    width: 64; height: Style.touch
                    symbol: "back"
                    onClicked: screen.chooser = screen.chooser === "zones" ? "regions" : ""
                }
                FitText {
                    width: chooserBar.width - 64 - chooserBar.spacing
                    height: Style.touch
                    text: screen.chooser === "zones" ? qsTr("Zeitzone: %1").arg(screen.regionText(screen.region)) + mytrans.emptyString
                                                     : qsTr("Zeitzone: Region wählen") + mytrans.emptyString
                    font.pixelSize: Style.title
                    font.bold: true
                }
            }
            Grid {
                id: regionGrid
                visible: screen.chooser === "regions"
                columns: 4
                spacing: Style.spacing
                Repeater {
                    model: setup.regions
                    TouchButton {
                        objectName: "region_" + modelData
                        width: (regionGrid.parent.width - 3 * regionGrid.spacing) / 4
                        text: screen.regionText(modelData)
                        tone: setup.regionOf(setup.zoneName) === modelData ? Style.accent : Style.surfaceRaised
                        onClicked: {
                            var places = setup.zonesIn(modelData)
                            if (places.length === 1) {
                                setup.chooseZone(places[0].index)
                                screen.chooser = ""
                            } else {
                                screen.region = modelData
                                screen.chooser = "zones"
                            }
                        }
                    }
                }
            }
            Row {
                visible: screen.chooser === "zones"
                width: parent.width
                height: parent.height - Style.touch - Style.spacing
                spacing: Style.spacing
                ListView {
                    id: places
                    objectName: "zoneList"
                    width: parent.width - Style.touch - Style.spacing
                    height: parent.height
                    clip: true
                    spacing: 2
                    model: screen.chooser === "zones" ? setup.zonesIn(screen.region) : []
                    onModelChanged: {
                        for (var i = 0; i < count; ++i) {
                            if (model[i].index === setup.zoneIndex) {
                                positionViewAtIndex(i, ListView.Beginning)
                                return
                            }
                        }
                        positionViewAtBeginning()
                    }
                    delegate: TouchButton {
                        width: places.width
                        text: screen.placeText(modelData.name)
                        tone: modelData.index === setup.zoneIndex ? Style.accent : Style.surfaceRaised
                        onClicked: { setup.chooseZone(modelData.index); screen.chooser = "" }
                    }
                }
                Column {
                    spacing: Style.spacing
                    TouchButton {
                        width: Style.touch; symbol: "up"; autoRepeat: true
                        onClicked: places.contentY = Math.max(places.originY, places.contentY - (Style.touch + 2))
                    }
                    TouchButton {
                        width: Style.touch; symbol: "down"; autoRepeat: true
                        onClicked: places.contentY = Math.min(places.originY + Math.max(0, places.contentHeight - places.height),
                                                              places.contentY + Style.touch + 2)
                    }
                }
            }
        }
    }
}
