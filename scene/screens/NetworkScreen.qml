import QtQuick 2.8
import "../components"

// Network and share: a static address or DHCP, the address in use, the
// remote share and its account. Numbers only where a field takes a number;
// the password is never shown again once saved.
Item {
    id: screen

    property var stores
    readonly property var network: stores.network
    readonly property var navigator: stores.navigator
    property alias tab: tabs.current
    property bool staticChoice: network.staticIp
    property bool shareChoice: network.shareActive
    property string bootAddress: ""

    function partsOf(repeater) {
        var p = []
        for (var i = 0; i < 4; ++i) {
            var field = repeater.itemAt(i)
            p.push(field ? field.text : "")
        }
        return p
    }
    function refusalText(what) {
        switch (what) {
        case "address": return qsTr("Adresse ungültig") + mytrans.emptyString
        case "subnet": return qsTr("Maske ungültig") + mytrans.emptyString
        case "gateway": return qsTr("Gateway ungültig") + mytrans.emptyString
        case "path": return qsTr("Pfad ungültig (//Server/Freigabe)") + mytrans.emptyString
        case "credentials": return qsTr("Benutzer und Passwort eingeben") + mytrans.emptyString
        }
        return ""
    }
    Component.onCompleted: network.readAddressInUse()

    // Four fields of one dotted address.
    component AddressRow: Row {
        id: addressRow
        property string label: ""
        property string name: ""
        property var parts: ["", "", "", ""]
        property bool enabledFields: true
        property alias fields: fieldRepeater
        height: Style.touch
        spacing: 4
        FitText { width: 92; height: Style.touch; text: addressRow.label }
        Repeater {
            id: fieldRepeater
            model: 4
            TextEntry {
                objectName: addressRow.name + index
                width: 68
                digitsOnly: true
                maximumLength: 3
                enabled: addressRow.enabledFields
                opacity: enabled ? 1 : 0.5
                text: addressRow.parts[index] !== undefined ? addressRow.parts[index] : ""
                valid: text === "" || network.octetValid(text)
            }
        }
    }

    Column {
        anchors { fill: parent; margins: Style.margin }
        spacing: Style.spacing

        TitleBar {
            width: parent.width
            title: qsTr("Netzwerk") + mytrans.emptyString
            backName: "networkBack"
            onBackClicked: navigator.back()
            Tabs {
                id: tabs
                namePrefix: "networkTab"
                tabWidth: 96
                labels: [qsTr("Adresse") + mytrans.emptyString, qsTr("Freigabe") + mytrans.emptyString,
                         qsTr("Zugang") + mytrans.emptyString]
            }
        }

        Flickable {
            objectName: "networkAddressPage"
            visible: tabs.current === 0
            width: parent.width
            height: parent.height - Style.touch - Style.spacing
            contentHeight: addressColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: addressColumn
                width: parent.width
                spacing: Style.spacing
                Row {
                    height: Style.touch
                    spacing: Style.spacing
                    TouchButton {
                        objectName: "networkDhcp"
                        width: 96
                        text: "DHCP"
                        bold: !screen.staticChoice
                        tone: !screen.staticChoice ? Style.accent : Style.surfaceRaised
                        onClicked: screen.staticChoice = false
                    }
                    TouchButton {
                        objectName: "networkStatic"
                        width: 96
                        text: qsTr("Statisch") + mytrans.emptyString
                        bold: screen.staticChoice
                        tone: screen.staticChoice ? Style.accent : Style.surfaceRaised
                        onClicked: screen.staticChoice = true
                    }
                    Column {
                        width: 456 - 2 * 96 - Style.touch - 3 * Style.spacing
                        height: Style.touch
                        FitText {
                            objectName: "networkInUse"
                            width: parent.width
                            height: network.secondIp !== "" ? Style.touch / 2 : Style.touch
                            text: qsTr("In Betrieb: %1").arg(network.firstIp !== "" ? network.firstIp : "–")
                                  + mytrans.emptyString
                        }
                        FitText {
                            objectName: "networkInUseSecond"
                            visible: network.secondIp !== ""
                            width: parent.width
                            height: Style.touch / 2
                            horizontalAlignment: Text.AlignRight
                            text: network.secondIp
                        }
                    }
                    TouchButton {
                        objectName: "networkReadIp"
                        width: Style.touch
                        text: "↻"
                        pixelSize: Style.title
                        onClicked: network.readAddressInUse()
                    }
                }
                AddressRow {
                    id: addressFields
                    name: "ip"
                    label: qsTr("Adresse") + mytrans.emptyString
                    parts: network.address
                    enabledFields: screen.staticChoice
                }
                AddressRow {
                    id: subnetFields
                    name: "mask"
                    label: qsTr("Maske") + mytrans.emptyString
                    parts: network.subnet
                    enabledFields: screen.staticChoice
                }
                AddressRow {
                    id: gatewayFields
                    name: "gateway"
                    label: qsTr("Gateway") + mytrans.emptyString
                    parts: network.gateway
                    enabledFields: screen.staticChoice
                }
                Row {
                    height: Style.touch
                    spacing: Style.spacing
                    FitText {
                        objectName: "networkRefusal"
                        width: 456 - 2 * 150 - 2 * Style.spacing
                        height: Style.touch
                        color: Style.error
                        text: screen.refusalText(network.refused)
                    }
                    TouchButton {
                        objectName: "networkBootLine"
                        width: 150
                        text: qsTr("In Bootzeile") + mytrans.emptyString
                        onClicked: {
                            var parts = screen.partsOf(addressFields.fields)
                            screen.bootAddress = network.addressValid(parts) ? network.dotted(parts) : ""
                            bootQuestion.visible = true
                        }
                    }
                    TouchButton {
                        objectName: "networkSave"
                        width: 150
                        text: qsTr("Speichern") + mytrans.emptyString
                        tone: Style.accent
                        onClicked: network.saveAddress(screen.staticChoice, screen.partsOf(addressFields.fields),
                                                       screen.partsOf(subnetFields.fields),
                                                       screen.partsOf(gatewayFields.fields))
                    }
                }
            }
        }

        // The remote share.
        Column {
            visible: tabs.current === 1
            width: parent.width
            spacing: Style.spacing
            Row {
                height: Style.touch
                spacing: Style.spacing
                TouchButton {
                    objectName: "shareOff"
                    width: 96
                    text: qsTr("Aus") + mytrans.emptyString
                    tone: !screen.shareChoice ? Style.accent : Style.surfaceRaised
                    bold: !screen.shareChoice
                    onClicked: screen.shareChoice = false
                }
                TouchButton {
                    objectName: "shareOn"
                    width: 96
                    text: qsTr("Ein") + mytrans.emptyString
                    tone: screen.shareChoice ? Style.accent : Style.surfaceRaised
                    bold: screen.shareChoice
                    onClicked: screen.shareChoice = true
                }
                StatusSymbol {
                    kind: network.shareMounted ? "ok" : "error"
                    tone: network.shareMounted ? Style.good : Style.textDim
                    width: 24; height: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                FitText {
                    width: 456 - 2 * 96 - 24 - 3 * Style.spacing
                    height: Style.touch
                    text: (network.shareMounted ? qsTr("Freigabe eingebunden") : qsTr("Freigabe nicht eingebunden"))
                          + mytrans.emptyString
                }
            }
            Row {
                height: Style.touch
                spacing: Style.spacing
                FitText { width: 92; height: Style.touch; text: qsTr("Pfad") + mytrans.emptyString }
                TextEntry {
                    id: pathField
                    objectName: "sharePathField"
                    width: 456 - 92 - Style.spacing
                    hint: "//server/share"
                    text: network.sharePath
                    valid: text === "" || network.sharePathValid(text.trim())
                }
            }
            Row {
                height: Style.touch
                spacing: Style.spacing
                FitText {
                    width: 456 - 150 - Style.spacing
                    height: Style.touch
                    color: network.refused === "path" ? Style.error : Style.textDim
                    text: network.refused === "path" ? screen.refusalText("path")
                                                     : qsTr("Gilt ab dem nächsten Start") + mytrans.emptyString
                }
                TouchButton {
                    objectName: "shareSave"
                    width: 150
                    text: qsTr("Speichern") + mytrans.emptyString
                    tone: Style.accent
                    onClicked: network.saveShare(screen.shareChoice, pathField.text)
                }
            }
        }

        // The share's account.
        Column {
            visible: tabs.current === 2
            width: parent.width
            spacing: Style.spacing
            Row {
                height: Style.touch
                spacing: Style.spacing
                FitText { width: 92; height: Style.touch; text: qsTr("Benutzer") + mytrans.emptyString }
                TextEntry {
                    id: userField
                    objectName: "credentialsUser"
                    width: 170
                    text: network.credentialsUser
                }
                FitText { width: 70; height: Style.touch; text: qsTr("Domäne") + mytrans.emptyString }
                TextEntry {
                    id: domainField
                    objectName: "credentialsDomain"
                    width: 456 - 92 - 170 - 70 - 3 * Style.spacing
                }
            }
            Row {
                height: Style.touch
                spacing: Style.spacing
                FitText { width: 92; height: Style.touch; text: qsTr("Passwort") + mytrans.emptyString }
                TextEntry {
                    id: passwordField
                    objectName: "credentialsPassword"
                    width: 456 - 92 - Style.spacing
                    password: true
                    hint: network.credentialsSaved ? qsTr("gespeichert, nicht angezeigt") + mytrans.emptyString : ""
                }
            }
            Row {
                height: Style.touch
                spacing: Style.spacing
                FitText {
                    objectName: "credentialsState"
                    width: 456 - 150 - Style.spacing
                    height: Style.touch
                    color: network.refused === "credentials" ? Style.error : Style.textDim
                    text: network.refused === "credentials" ? screen.refusalText("credentials")
                        : network.credentialsSaved ? qsTr("Zugang gespeichert für %1").arg(network.credentialsUser)
                                                     + mytrans.emptyString
                        : ""
                }
                TouchButton {
                    objectName: "credentialsSave"
                    width: 150
                    text: qsTr("Speichern") + mytrans.emptyString
                    tone: Style.accent
                    onClicked: {
                        if (network.saveCredentials(userField.text, passwordField.text, domainField.text))
                            passwordField.clear()
                    }
                }
            }
        }
    }

    PopUp {
        id: bootQuestion
        objectName: "bootLineQuestion"
        title: qsTr("Adresse in die Bootzeile schreiben?") + mytrans.emptyString
        symbol: "error"
        accent: Style.warning
        panelWidth: 440
        panelHeight: 180
        FitText {
            anchors.fill: parent
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            text: screen.bootAddress === "" ? screen.refusalText("address")
                  : qsTr("Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.").arg(screen.bootAddress)
                    + mytrans.emptyString
        }
        buttons: [
            TouchButton {
                width: 120
                text: qsTr("Abbrechen") + mytrans.emptyString
                onClicked: bootQuestion.visible = false
            },
            TouchButton {
                objectName: "bootLineYes"
                width: 120
                text: qsTr("Ja") + mytrans.emptyString
                tone: Style.warning
                textColor: Style.textOnLight
                enabled: screen.bootAddress !== ""
                onClicked: {
                    bootQuestion.visible = false
                    network.writeBootAddress(screen.bootAddress.split("."))
                }
            }
        ]
    }
}
