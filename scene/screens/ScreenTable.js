.pragma library

// Every screen of the scene: its name (what the navigator opens), its file
// beside this one, and who may open it ("anyone", or "admin": a logged-in
// administrator). A screen is loaded the first time it is opened.
var rows = [
    { name: "main", file: "MainScreen.qml", access: "anyone" },
    { name: "menu", file: "MenuScreen.qml", access: "anyone" },
    { name: "calibration", file: "CalibrationScreen.qml", access: "anyone" },
    { name: "serialEntry", file: "SerialEntryScreen.qml", access: "anyone" },
    { name: "sealCheck", file: "SealCheckScreen.qml", access: "anyone" },
    { name: "dateTime", file: "DateTimeScreen.qml", access: "anyone" },
    { name: "docuSettings", file: "DocuSettingsScreen.qml", access: "admin" },
    { name: "printerSettings", file: "PrinterSettingsScreen.qml", access: "admin" },
    { name: "deviceSettings", file: "DeviceSettingsScreen.qml", access: "admin" }
]

function find(name) {
    for (var i = 0; i < rows.length; ++i)
        if (rows[i].name === name)
            return rows[i]
    return null
}
