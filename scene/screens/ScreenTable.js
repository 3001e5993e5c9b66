.pragma library

// Every screen of the scene: its name (what the navigator opens), its file
// beside this one, and who may open it ("anyone"; "unlocked": anyone while
// the input lock is off, else an administrator; "admin": an administrator
// at the terminal; "service": the built-in service user or the master code).
// A screen is loaded the first time it is opened.
var rows = [
    { name: "main", file: "MainScreen.qml", access: "anyone" },
    { name: "menu", file: "MenuScreen.qml", access: "anyone" },
    { name: "calibration", file: "CalibrationScreen.qml", access: "anyone" },
    { name: "serialEntry", file: "SerialEntryScreen.qml", access: "anyone" },
    { name: "sealCheck", file: "SealCheckScreen.qml", access: "anyone" },
    { name: "dateTime", file: "DateTimeScreen.qml", access: "anyone" },
    { name: "pieceCounter", file: "PieceCounterScreen.qml", access: "anyone" },
    { name: "operatingData", file: "OperatingDataScreen.qml", access: "anyone" },
    { name: "expiry", file: "ExpiryScreen.qml", access: "anyone" },
    { name: "packData", file: "PackDataScreen.qml", access: "anyone" },
    { name: "configMenu", file: "ConfigMenuScreen.qml", access: "service" },
    { name: "controllerService", file: "ControllerServiceScreen.qml", access: "admin" },
    { name: "network", file: "NetworkScreen.qml", access: "admin" },
    { name: "timeService", file: "TimeServiceScreen.qml", access: "admin" },
    { name: "usbService", file: "UsbServiceScreen.qml", access: "admin" },
    { name: "update", file: "UpdateScreen.qml", access: "admin" },
    { name: "branding", file: "BrandingScreen.qml", access: "admin" },
    { name: "monitoring", file: "MonitoringScreen.qml", access: "anyone" },
    { name: "login", file: "LoginScreen.qml", access: "anyone" },
    { name: "deviceLock", file: "DeviceLockScreen.qml", access: "anyone" },
    { name: "testIntervals", file: "TestIntervalsScreen.qml", access: "admin" },
    { name: "userList", file: "UserListScreen.qml", access: "admin" },
    { name: "listEditor", file: "ListEditorScreen.qml", access: "anyone" },
    { name: "traceLog", file: "TraceLogScreen.qml", access: "anyone" },
    { name: "docuSettings", file: "DocuSettingsScreen.qml", access: "unlocked" },
    { name: "printerSettings", file: "PrinterSettingsScreen.qml", access: "unlocked" },
    { name: "deviceSettings", file: "DeviceSettingsScreen.qml", access: "unlocked" }
]

function find(name) {
    for (var i = 0; i < rows.length; ++i)
        if (rows[i].name === name)
            return rows[i]
    return null
}
