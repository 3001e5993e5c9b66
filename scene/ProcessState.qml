import QtQuick 2.8

// The controller's live state as the scene sees it, fed by sendProcessData.
QtObject {
    id: state

    property bool overTemperature: false
    property bool leverClosed: false
    property bool errorStored: false
    property real temperature: 0   // degrees Celsius
    property real contactForce: 0  // newtons
    property bool received: false  // at least one record arrived

    function update(boolDataList, qrealDataList) {
        var closed = boolDataList[1]
        overTemperature = boolDataList[0]
        errorStored = boolDataList[2]
        temperature = qrealDataList[0]
        contactForce = qrealDataList[1]
        if (!received || closed !== leverClosed)
            console.log("Lever closed: " + closed + " force: " + contactForce.toFixed(1))
        leverClosed = closed
        received = true
    }
}
