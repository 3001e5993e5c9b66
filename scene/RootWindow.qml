import QtQuick 2.8
import QtQuick.Window 2.2
import QtQuick.VirtualKeyboard 2.2
import QtQuick.VirtualKeyboard.Settings 2.2
import MyLang 1.0
import "components"
import "stores"
import "screens/ScreenTable.js" as ScreenTable
import "screens"

// The root window of both scenes. Its signals are connected by name to the
// backend's slots at start-up (signal = slot name + "Signal").
Window {
    id: root

    property bool externalMonitor: false

    // Controller
    signal readSoftwareVersionSignal()
    signal readNormalTempSignal()
    signal writeNormalTempSignal(int normalTemp)
    signal writeTempCalibrationSignal(int normalTemp1, int normalTemp2, int normalTemp3, int normalTemp4,
                                      int measuredTemp1, int measuredTemp2, int measuredTemp3, int measuredTemp4)
    signal readFailureMemorySignal()
    signal resetFailureMemorySignal()

    // Settings
    signal loadDocuvixSettingsFromXMLSignal()
    signal saveDocuvixSettingsSignal(bool printList, bool printUser, bool printExpiry, bool printCharge,
                                     bool printText, bool printSterile, bool printSterilisator, bool printCE,
                                     bool printCount, bool printScannerData, bool printRef)
    signal loadMachineSettingsFromXMLSignal()
    signal saveMachineSettingsSignal(int settedTime, bool fpsIsActive, int temp)
    signal saveSealCheckTestSettingsSignal(string valueString, int timeStamp)
    signal savePeelTestSettingsSignal(string valueString, int timeStamp)
    signal saveInkTestSettingsSignal(string valueString, int timeStamp)
    signal savePieceCounterReachedSettingsSignal(bool counterIsActive, int maxValue, bool soundIsActive,
                                                 bool directCountUpwardsIsActive)
    signal loadSealCheckTestSettingsFromXMLSignal()
    signal loadPeelTestSettingsFromXMLSignal()
    signal loadInkTestSettingsFromXMLSignal()
    signal loadPieceCounterReachedSettingsSignal()
    signal saveActualCountersSignal(int absolutCounter, int actualCounter)
    signal loadActualCounterFromXMLSignal()
    signal saveTempStateSignal(string state, string loggedInUser, string isAdmin, string usbIsPlugged,
                               string docuviaState, string rs232State, string ethernetState, string extRS232State)
    signal checkIfTempStateExistsSignal()
    signal loadDateFormatSettingsFromXMLSignal()
    signal saveDateformatToXMLSignal(string dateformat)
    signal loadVeryFirstTimeStateSignal()
    signal saveVeryFirstTimeStateSignal(bool state)
    signal saveNTPSettingsSignal(string serverpath, int timeZone, int syncMin, int syncMax)
    signal saveServerStateSignal(bool serverIsActive, int portNumber)
    signal saveTCPStringSettingsSignal(bool dateTime, bool temp, bool pressure, bool speed, bool totalCounter,
                                       bool serial, bool printList, bool printUser, bool printExpiry,
                                       bool printCharge, bool printText, bool printSterile,
                                       bool printSterilisator, bool printCE, bool printCount,
                                       bool printScannerData, bool printRef)
    signal saveServiceMenuSettingsSignal(string deviceType, string printerTyp, int printerValue, string serialNumber)
    signal loadServiceSettingsFromXMLSignal()
    signal saveQV520CaliRangeValuesSignal(int diff1, int diff2, int diff3, int diff4)
    signal loadQV520CaliRangeValuesFromXMLSignal()
    signal saveExternalPrinterSettingsSignal(int mode, int size, int signWidth, int count, int barcodeWidth,
                                             bool udiActive, string functionPlace1, string functionPlace2,
                                             string functionPlace3, string functionPlace4,
                                             string functionPlace5, string functionPlace6,
                                             string functionPlace7)
    signal loadExternalPrinterSettingsFromXMLSignal()
    signal removeAllSignal()
    signal savePrinterExtActiveStateSignal(bool state)
    signal saveExpiryDateSignal(string date)
    signal saveStandbySettingsSignal(bool state, int interval)
    signal saveDeviceSettingsSignal(string dateFormat, string firstLanguage, string secondLanguage,
                                    string thirdLanguage, string measurment, string voiceValue,
                                    string standByValue, string userStandByValue, string testIntervalValue,
                                    bool time12hIsActive, bool inputLockIsActive, bool printerIntIsActive,
                                    bool printerExtIsActive, bool packingZuOrdnungIsActive)
    signal saveVoiceActiveStateSignal(bool state)

    // Documentation files
    signal deleteNetworkDataSignal()
    signal saveDocuviaToCSVSignal(string path, string deviceNumber, string status, string dateTime, string event,
                                  int temp, int contactPressure, real time, int peaceCounterTotal,
                                  string serialNumber, string packingName, string userName,
                                  string haltBarkeitsDatum, string charge, string text, string sterilart,
                                  string sterilisator, string cEDaten, int menge, string datenBarcode,
                                  string refData)
    signal saveTracelogToCSVSignal(string path, string state, string dateTime, string user, string event,
                                   string temp, string contactPressure, string time)
    signal saveTracelogToUSBSignal(string usbPath, string serial)

    // Host line
    signal writeCommandSignal(string command)

    // TCP server: declared for the scene, connected to nothing
    signal initServerSignal(int portNumber)
    signal writeToServerSignal(string data)
    signal loadServerSettingsFromXMLSignal()
    signal startPinginServerSignal()

    // Clock, NTP and time zones
    signal pingNTPServerSignal(string serverPath)
    // The clock service takes the parts of a date from the largest down.
    signal timeSignal(string year, string month, string day, string hour, string minute)
    signal dateSignal(string year, string month, string day)
    signal addMonthsToExpiryDateSignal(string date, int months)
    signal addDaysToExpiryDateSignal(string date, int days)
    signal checkIfNTPIsInstalledSignal()
    signal purgeNTPSignal()
    signal getNTPStateSignal()
    signal enableNTPSignal()
    signal disableNTPSignal()
    signal setTimeZoneSignal(int timeZone)
    signal writeNTPFileSignal(string serverPath, int syncMin, int syncMax)

    // Voice, update, USB stick, display
    signal playVoiceProcessFinishedSignal()
    signal stopVoiceSignal()
    signal startCompareSoftwareSignal()
    signal startSearchForSoftwareSignal()
    signal startUpdateSoftwareSignal()
    signal searchUSBStickSignal()
    signal searchForOrvoServiceSignal()
    signal importFilesSignal()
    signal exportFilesSignal()
    signal searchForKoltConfigSignal()
    signal setDisplayBrightnessSignal(int brightness)
    signal setDisplayFramebufferEnableSignal(bool state)
    signal systemRebootSignal()
    signal checkIfHDMISplashExistsSignal()
    signal displayHDMISplashSignal()

    // Users
    signal checkIfAdminIsThereSignal()
    signal getUserDataSignal(int index, string which)
    signal removeUserAtIndexSignal(int index)
    signal deleteAllUserEntrysSignal()
    signal editUserAtIndexSignal(int index, string name, string password, string adminRights, string packingList)
    signal newUserSignal(string name, string password, string adminRights, string packingList)
    signal checkPasswordSignal(string password)
    signal checkHowManyUsersAreThereSignal()

    // Label printer
    signal checkIfExtPrinterIsAvaibleSignal()
    signal extPrintLabelSignal(bool unit, int labelSize, int charSignWidth, int labelcount, int barcodeWidth,
                               bool udiIsActive,
                               bool barcode1IsActive, string place1Function, string place1Value,
                               bool barcode2IsActive, string place2Function, string place2Value,
                               bool barcode3IsActive, string place3Function, string place3Value,
                               bool barcode4IsActive, string place4Function, string place4Value,
                               bool barcode5IsActive, string place5Function, string place5Value,
                               bool barcode6IsActive, string place6Function, string place6Value,
                               bool barcode7IsActive, string place7Function, string place7Value)
    signal extPrintSealcheckSignal(bool unit, string event, string time, string temp, string contactPressure,
                                   string speed, string user, string serial)
    signal extPrintUDILabelSignal(string udiHeaderString, bool unit, int labelSize, int charSignWidth,
                                  int labelcount, int barcodeWidth, bool udiIsActive,
                               bool barcode1IsActive, string place1Function, string place1Value,
                               bool barcode2IsActive, string place2Function, string place2Value,
                               bool barcode3IsActive, string place3Function, string place3Value,
                               bool barcode4IsActive, string place4Function, string place4Value,
                               bool barcode5IsActive, string place5Function, string place5Value,
                               bool barcode6IsActive, string place6Function, string place6Value,
                               bool barcode7IsActive, string place7Function, string place7Value)

    // Selection lists
    signal getChargeDataSignal(int index, string which)
    signal getTextDataSignal(int index, string which)
    signal getSteriDataSignal(int index, string which)
    signal getRefDataSignal(int index, string which)
    signal getCeDataSignal(int index, string which)
    signal removeChargeAtIndexSignal(int index)
    signal removeTextAtIndexSignal(int index)
    signal removeSteriAtIndexSignal(int index)
    signal removeRefAtIndexSignal(int index)
    signal removeCeAtIndexSignal(int index)
    signal deleteAllChargeEntrysSignal()
    signal deleteAllTextEntrysSignal()
    signal deleteAllSteriEntrysSignal()
    signal deleteAllRefEntrysSignal()
    signal deleteAllCeEntrysSignal()
    signal newChargeSignal(string charge)
    signal newTextSignal(string text)
    signal newSteriSignal(string steri)
    signal newRefSignal(string ref)
    signal newCeSignal(string ce)
    signal checkHowManyCesAreThereSignal()
    signal checkHowManyChargeAreThereSignal()
    signal checkHowManyRefsAreThereSignal()
    signal checkHowManySteriAreThereSignal()
    signal checkHowManyTexteAreThereSignal()

    // Trace log
    signal getTraceLogDataSignal(int index, string which)
    signal deleteAllTraceLogEntrysSignal()
    signal addTraceLogFromQMLSignal(string state, string dateTime, string user, string event, string temp,
                                    string contactPressure, string speed)

    // Network
    signal saveIpSettingsSignal(bool dhcpIsActive, string ipAddress, string subnet, string gateway)
    signal changeIpCmdLineSignal(string ipAddress)
    signal saveStaticIpStateSignal(bool state)
    signal readIpSignal()
    signal saveNetworkPathSettingsSignal(bool state, string networkPath)
    signal saveNewCredentialsSignal(string user, string password, string domain)

    // OEM branding
    signal checkIfOEMSplashIsThereSignal()
    signal resetOemSplashSignal()
    signal copyNewOEMSplashSignal(string path)
    signal checkIfOEMHDMISplashIsThereSignal()
    signal resetOemHDMISplashSignal()
    signal copyNewOEMHDMISplashSignal(string path)
    signal checkIfOEMDataAreThereSignal()
    signal saveNewOEMDataSignal(bool oemActive, string logoPath, string screenSaverPath)

    width: Style.screenWidth
    height: Style.screenHeight
    x: 0
    y: 0
    flags: Qt.Window | Qt.FramelessWindowHint
    // Right-to-left languages mirror every screen: anchors, rows and text
    // alignment follow the reading direction. Pictures of physical things
    // and numbers keep their own direction.
    LayoutMirroring.enabled: Style.rightToLeft
    LayoutMirroring.childrenInherit: true
    title: "QV520"
    color: Style.background

    // Set when the terminal runs in a sandbox against the simulated sealer.
    readonly property bool simulation: typeof sandboxMode !== "undefined" && sandboxMode === true

    // The logic objects raise the window's own signals through this.
    function send(name, args) {
        var signalFunction = root[name]
        if (typeof signalFunction !== "function") {
            console.warn("The window has no signal " + name)
            return
        }
        signalFunction.apply(root, args || [])
    }

    Stores {
        id: stores
        objectName: "stores"
        out: root
    }
    readonly property var navigator: stores.navigator
    BackendLink { stores: stores }

    Rectangle {
        id: header
        // Above the screens: content lifted for the keyboard slides under it.
        z: 1
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Style.headerHeight
        color: Style.surface
        Row {
            anchors { fill: parent; leftMargin: Style.margin; rightMargin: Style.margin }
            spacing: Style.spacing
            FitText {
                width: 118; height: header.height
                text: stores.clock.dateTimeLabel
                font.pixelSize: Style.normal - 1
            }
            StatusSymbol {
                kind: "user"
                width: 22; height: 22
                tone: stores.session.loggedInUser !== "N.N" ? Style.good : Style.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
            FitText {
                width: header.width - 118 - 22 - 3 * 24 - (root.simulation ? 106 + Style.spacing : 0)
                       - 5 * Style.spacing - 2 * Style.margin
                height: header.height
                text: stores.session.loggedInUser === "N.N" ? qsTr("Nicht angemeldet") + mytrans.emptyString : stores.session.loggedInUser
                color: stores.session.loggedInUser !== "N.N" ? Style.text : Style.textDim
            }
            Rectangle {
                objectName: "simulationBadge"
                visible: root.simulation
                width: 106; height: 24
                radius: 12
                color: Style.simulation
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    anchors.centerIn: parent
                    text: "SIMULATION"
                    color: Style.textOnLight
                    font.family: Style.family
                    font.pixelSize: Style.small
                    font.bold: true
                }
            }
            StatusSymbol {
                kind: "usb"; width: 24; height: 24
                opacity: stores.outputs.usbIsPlugged ? 1 : 0.2
                tone: stores.outputs.usbIsPlugged ? Style.text : Style.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
            StatusSymbol {
                kind: "printer"; width: 24; height: 24
                opacity: stores.outputs.extPrinterDetected ? 1 : 0.2
                tone: stores.outputs.extPrinterDetected && stores.outputs.printerExtIsActive ? Style.good : Style.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
            StatusSymbol {
                kind: "docu"; width: 24; height: 24
                opacity: stores.outputs.docuviaIsActive ? 1 : 0.2
                tone: stores.outputs.docuviaIsActive ? Style.good : Style.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // The screens of the table, each loaded the first time it opens and
    // kept from then on.
    Item {
        id: screens
        objectName: "screens"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        transform: Translate { y: -keyboard.lift }
        Repeater {
            model: ScreenTable.rows
            Loader {
                readonly property bool shown: navigator.current === modelData.name
                anchors.fill: parent
                visible: shown
                function load() {
                    if (shown && !item)
                        setSource("screens/" + modelData.file, { objectName: modelData.name + "Screen", stores: stores })
                }
                onShownChanged: load()
                Component.onCompleted: load()
            }
        }
    }

    // A login or logout names the user for 3 s, over whichever screen shows.
    PopUp {
        id: userPopup
        objectName: "userPopup"
        closeOnTouch: true
        property string name: ""
        property bool loggedIn: true
        title: (loggedIn ? qsTr("Angemeldet") : qsTr("Abgemeldet")) + mytrans.emptyString
        symbol: "user"
        accent: loggedIn ? Style.good : Style.textDim
        panelHeight: 110
        FitText {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            text: userPopup.name
            font.pixelSize: Style.title
            font.bold: true
        }
        function show(who, inNow) {
            name = who
            loggedIn = inNow
            visible = true
            userPopupTimer.restart()
        }
        Timer { id: userPopupTimer; interval: 3000; onTriggered: userPopup.visible = false }
        Connections {
            target: stores.session
            function onLoggedInAs(name) { userPopup.show(name, true) }
            function onLoggedOutAs(name) { userPopup.show(name, false) }
        }
    }

    // The on-screen keyboard, inside the window. While it shows over the
    // field being typed into, the screens move up until that field sits
    // just below the header.
    InputPanel {
        id: keyboard
        objectName: "inputPanel"
        z: 800
        anchors { left: parent.left; right: parent.right }
        y: active ? root.height - height : root.height
        visible: active
        property real lift: 0
        function placeField() {
            var item = root.activeFocusItem
            if (!active || !item || height <= 0) {
                lift = 0
                return
            }
            // The field's place as if nothing were lifted.
            var r = item.mapToItem(root.contentItem, 0, 0, item.width, item.height)
            var fieldTop = r.y + lift
            // A covered field goes to the top, just below the header, so
            // nothing half-hidden is left above it.
            var covered = fieldTop + r.height + Style.margin > root.height - height
            lift = covered ? Math.max(0, fieldTop - Style.headerHeight - Style.margin) : 0
        }
        onActiveChanged: placeField()
        onHeightChanged: placeField()
    }
    onActiveFocusItemChanged: keyboard.placeField()
    onHeightChanged: keyboard.placeField()
    Connections {
        target: Qt.inputMethod
        function onVisibleChanged() { keyboard.placeField() }
        function onKeyboardRectangleChanged() { keyboard.placeField() }
    }
    // The keyboard speaks the scene's language (German, otherwise English).
    Binding {
        target: VirtualKeyboardSettings
        property: "locale"
        value: stores.language.current === MyLang.GER ? "de_DE" : "en_GB"
    }

    // Every touch keeps the screen awake, and still reaches its control.
    MouseArea {
        anchors.fill: parent
        z: 900
        onPressed: { stores.standby.activity(); mouse.accepted = false }
    }

    // The sleeping screen. The touch that wakes it ends here: the press and
    // its release both belong to this area, so nothing below is pressed.
    Rectangle {
        objectName: "standbyScreen"
        anchors.fill: parent
        z: 1000
        visible: stores.standby.sleeping
        color: "black"
        FitText {
            anchors.centerIn: parent
            width: parent.width - 40; height: 40
            horizontalAlignment: Text.AlignHCenter
            text: stores.clock.dateTimeLabel
            color: Style.textDim
            font.pixelSize: Style.title
        }
        MouseArea {
            anchors.fill: parent
            onReleased: stores.standby.wake()
        }
    }

    Component.onCompleted: {
        console.log("Scene: " + (externalMonitor ? "external monitor" : "built-in display"))
        stores.begin()
        // Full screen. An X server without a window manager (Xvfb) never
        // paints a full-screen request; there the frameless window at 0,0
        // covers the screen by its size instead.
        if (Qt.platform.pluginName === "xcb")
            root.show()
        else
            root.showFullScreen()
        // The keyboard serves the focused field of the active window only;
        // an X server without a window manager activates no window itself.
        root.requestActivate()
    }
}
