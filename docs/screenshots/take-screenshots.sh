#!/bin/sh
# Runs the terminal against the simulated sealer under Xvfb and takes
# screenshots in German and English into this folder: the main screen's
# (idle, heating, cycle running, good, failed, E9) and the date and time
# set-up's (opened from the menu, a date that does not exist, the zone
# chooser; touched with xdotool), the pack and counter screens' (piece
# counter and serial number entry, pack data with its batch list, expiry,
# operating data), the configuration and service screens, the login's (the
# due tests, the login empty, with digits, a wrong code, an administrator
# needed, the device lock, the test intervals, the menu's login page), and
# the lists' (the user list and its editor with the keyboard, a selection
# list, the trace log with a few hundred entries and its copy to a stick),
# and the settings screens' (documentation, label printer with its
# preview, device, with one pop-up each); the last four series are touched
# through the scene driver of the tests, by the controls' names.
# The series "languages" takes the main screen, the login and the device
# settings in each of the 24 languages into languages/.
#   sh docs/screenshots/take-screenshots.sh [DISPLAY_NUMBER] [main|datetime|pack|service|login|lists|settings|all|languages]
#   (default 221 all; ONLY_LANG=<language name> takes one language)
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
OUT=$REPO/docs/screenshots
N=${1:-221}
SERIES=${2:-all}
export DISPLAY=":$N"
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

STAMP=$(mktemp /tmp/sealer-shots-stamp.XXXXXX)
Xvfb "$DISPLAY" -screen 0 480x272x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true' EXIT
sleep 1

shoot() {   # language name
    LANG_NAME=$1
    ROOT=$(mktemp -d /tmp/sealer-shots.XXXXXX)
    sh sim/make-sandbox.sh "$ROOT"
    if [ "$LANG_NAME" != "German" ]; then
        printf '<DeviceSettings>\n <DeviceSetting dateFormat="dd.MM.yyyy" firstLanguage="%s" secondLanguage="-" thirdLanguage="-" measurment="" voiceValue="" standByValue="" userStandByValue="" testIntervalValue="" time12hIsActive="0" inputLockIsActive="0" printerIntIsActive="0" printerExtIsActive="0" packingZuOrdnungIsActive="0"/>\n</DeviceSettings>\n' "$LANG_NAME" > "$ROOT/home/orvo/DeviceSettings.xml"
    fi
    "$REPO/build/sim/sealersim" --root "$ROOT" >/dev/null 2>&1 &
    SIM=$!
    while [ ! -f "$ROOT/sim/ready" ]; do sleep 0.05; done
    ctl() { echo "$1" > "$ROOT/sim/board.ctl"; }
    start_terminal() {
        : > "$ROOT/terminal.log"
        (cd "$ROOT/home/orvo" && SEALER_ROOT="$ROOT" PATH="$ROOT/usr/bin:$PATH" \
            QT_PLUGIN_PATH="$REPO/build/tests/e2e/plugins" QT_QPA_GENERIC_PLUGINS="scenedriver:$ROOT/sim/scene.ctl" \
            exec "$REPO/build/app/QV520" >>"$ROOT/terminal.log" 2>&1) &
        APP=$!
        # The start-up reads (set point, firmware version) hold the
        # controller line for a few seconds; the screens follow the first
        # process data.
        i=0
        until grep -q "Lever closed" "$ROOT/terminal.log"; do
            i=$((i + 1)); [ $i -lt 300 ] || break
            sleep 0.1
        done
        SCENE_WINDOW=$(xdotool search --onlyvisible --class '^QV520$' 2>/dev/null | head -n 1 || true)
    }
    stop_terminal() {
        kill $APP 2>/dev/null || true
        wait $APP 2>/dev/null || true
        cat "$ROOT/terminal.log" >> "/tmp/sealer-shots-$LANG_NAME.log"
    }
    snap() { sleep "$2"; import -display "$DISPLAY" -window root "$OUT/$1-$LANG_NAME.png"; }
    # Under X the virtual keyboard opens a window of its own over the scene
    # at the first touch (black without a compositor); it is hidden again.
    touch_at() {
        xdotool mousemove "$1" "$2" click 1; sleep 0.3
        for w in $(xdotool search --onlyvisible --class '^QV520$'); do
            [ "$w" = "$SCENE_WINDOW" ] || xdotool windowunmap "$w"
        done
    }
    : > "/tmp/sealer-shots-$LANG_NAME.log"

    # A line for the scene driver; waits for its answer.
    drive() {
        n=$(grep -c "scene-driver: " "$ROOT/terminal.log" || true)
        echo "$1" > "$ROOT/sim/scene.ctl"
        i=0
        until [ "$(grep -c "scene-driver: " "$ROOT/terminal.log" || true)" -gt "$n" ]; do
            i=$((i + 1)); [ $i -lt 100 ] || break
            sleep 0.05
        done
    }

    if [ "$SERIES" = "main" ] || [ "$SERIES" = "all" ]; then
    start_terminal
    ctl "temp 60"
    snap heating 2
    ctl "temp 130"
    snap idle 2
    ctl "close 420"
    snap cycle-running 1.2
    sleep 2.3
    ctl "open"
    snap good 1.2
    ctl "close 420"
    sleep 1.5
    ctl "open"
    snap failed 1.2
    stop_terminal

    # The failed cycle's pop-up waits for its confirmation: E9 in a new run.
    ctl "temp 130"
    start_terminal
    ctl "force 80"
    snap e9 6.5
    stop_terminal
    fi

    if [ "$SERIES" = "datetime" ] || [ "$SERIES" = "all" ]; then
    # Date and time, from the menu's service page, at the positions of the
    # 480 x 272 layout. The time service's status as a system would give it.
    mkdir -p "$ROOT/sim/answers"
    printf '               Local time: Sat 2026-12-12 09:05:00 CET\n           Universal time: Sat 2026-12-12 08:05:00 UTC\n                Time zone: Europe/Berlin (CET, +0100)\n System clock synchronized: yes\n          Network time on: yes\n' > "$ROOT/sim/answers/timedatectl.out"
    printf '<NTPSettings>\n <NTPSetting serverpath="ptbtime1.example" timeZone="320" syncMin="16" syncMax="32"/>\n</NTPSettings>\n' > "$ROOT/home/orvo/NTPSettings.xml"
    ctl "temp 130"
    start_terminal
    touch_at 446 232    # menu
    touch_at 446 66     # next page: settings
    touch_at 446 66     # next page: service
    touch_at 120 210    # date and time
    snap datetime 0.3
    touch_at 100 140    # month
    for i in 1 2 3 4 5 6 7 8 9 10; do touch_at 444 140; done   # down to February
    touch_at 34 140     # day
    for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18; do touch_at 390 140; done   # to 30 February
    snap datetime-invalid 0.3
    touch_at 108 228    # time zone
    snap datetime-regions 0.3
    touch_at 62 228     # Europe
    snap datetime-zones 0.3
    stop_terminal
    if [ "$LANG_NAME" = "English" ]; then
        # The very first start: English, and no way back from the set-up.
        : > "$ROOT/home/orvo/veryFirst.txt"
        start_terminal
        snap datetime-first-start 0.5
        stop_terminal
    fi
    fi

    if [ "$SERIES" = "pack" ] || [ "$SERIES" = "all" ]; then
    # The pack and counter screens, at the positions of the 480 x 272
    # layout (screens begin below the 36 px header). A batch list of three.
    printf '<Chargen>\n <Charge charge="LOT-2026-0412"/>\n <Charge charge="LOT-2026-0413"/>\n <Charge charge="LOT-2026-0414"/>\n</Chargen>\n' > "$ROOT/home/orvo/ChargenXML.xml"
    ctl "force 0"
    ctl "open"
    ctl "temp 130"
    start_terminal
    touch_at 295 232    # the counter tile
    sleep 0.4
    touch_at 86 182     # count down
    touch_at 432 124    # all digits 0
    touch_at 182 124    # third digit from the right: 1
    touch_at 324 124
    touch_at 228 124    # second digit: 5
    for i in 1 2 3 4 5; do touch_at 324 124; done
    snap counter-entry 0.3
    touch_at 374 236    # accept: 0/150 pcs.
    sleep 0.4
    touch_at 446 232    # menu
    sleep 0.4
    touch_at 446 66     # past the login page
    sleep 0.4
    touch_at 446 66     # service page
    sleep 0.4
    touch_at 358 132    # serial number
    sleep 0.4
    snap serial-entry 0.3
    touch_at 38 66      # back to the menu
    sleep 0.4
    touch_at 446 66
    sleep 0.4
    touch_at 446 66     # the pack and counter page
    sleep 0.4
    snap menu-pack 0.3
    touch_at 121 132    # pack data
    sleep 0.4
    touch_at 83 118     # batch
    sleep 0.4
    snap pack-data-batches 0.3
    touch_at 240 163    # the second batch
    sleep 0.4
    touch_at 83 170     # sterilisation kind
    sleep 0.4
    touch_at 240 111    # the first kind
    sleep 0.4
    snap pack-data 0.3
    touch_at 38 66      # back to the menu
    sleep 0.4
    touch_at 358 132    # expiry
    sleep 0.4
    touch_at 358 120    # months
    for i in 1 2 3 4 5; do touch_at 398 178; done
    touch_at 384 236    # accept: 6 months
    snap expiry 0.5
    touch_at 38 66
    sleep 0.4
    touch_at 358 210    # operating data
    sleep 0.4
    snap operating-data 0.5
    stop_terminal
    fi

    if [ "$SERIES" = "service" ] || [ "$SERIES" = "all" ]; then
    # The configuration and service screens, as an administrator opens them.
    mkdir -p "$ROOT/sim/answers"
    printf '               Local time: Sat 2026-12-12 09:05:00 CET\n                Time zone: Europe/Berlin (CET, +0100)\n          Network time on: yes\n' > "$ROOT/sim/answers/timedatectl.out"
    printf '<NTPSettings>\n <NTPSetting serverpath="ptbtime1.example" timeZone="320" syncMin="16" syncMax="32"/>\n</NTPSettings>\n' > "$ROOT/home/orvo/NTPSettings.xml"
    printf '<IpSettings>\n <IpSetting isActive="1" ipAddresse="192.168.10.20" subnet="255.255.255.0" gateway="192.168.10.1"/>\n</IpSettings>\n' > "$ROOT/home/orvo/IpSettingsNew.xml"
    printf '<NetworkPathSettings>\n <NetworkPathSetting isActive="1" networkPath="//fileserver/sealer"/>\n</NetworkPathSettings>\n' > "$ROOT/home/orvo/NetworkPathSettings.xml"
    printf 'not-installed' > "$ROOT/sim/answers/dpkg-query.out"
    echo 0 > "$ROOT/sim/answers/dpkg-query.exit"
    printf '<ServiceSettings>\n <ServiceSetting deviceType="QV520" printerTyp="SBPL" printerValue="3" serialNumber="403117"/>\n</ServiceSettings>\n' > "$ROOT/home/orvo/ServiceSettings.xml"
    ctl "temp 130"
    start_terminal
    sleep 1
    drive '?call session logIn ["UserAdmin", true, true]'
    drive '?call service openConfigMenu [false]'
    snap config-menu 0.5
    drive '?tap configNextPage'
    snap config-menu-2 0.5
    drive '?call navigator back'
    drive '?call service openConfigMenu [true]'
    snap config-menu-restricted 0.5
    drive '?call navigator open ["controllerService"]'
    drive '?tap faultRead'
    drive '?tap firmwareRead'
    snap controller-service 8
    drive '?tap controllerTab1'
    drive '?tap table_2_measured'
    snap controller-table 0.5
    drive '?tap controllerTab2'
    snap controller-types 0.5
    drive '?call navigator open ["network"]'
    snap network 1
    drive '?tap networkTab1'
    snap network-share 0.5
    drive '?tap networkTab2'
    snap network-account 0.5
    drive '?call network saveCredentials ["", "", ""]'
    snap network-account-refused 0.5
    drive '?call navigator open ["timeService"]'
    drive '?tap ntpCheck'
    snap time-service 1
    drive '?call navigator open ["usbService"]'
    snap usb-service 0.5
    drive '?tap usbExport'
    snap usb-no-stick 0.5
    drive '?tap usbImport'
    snap usb-import-question 0.5
    drive '?call navigator back'
    mkdir -p "$ROOT/stick/Upgrade"
    echo "newer" > "$ROOT/stick/Upgrade/QV520"
    ctl "stick in $ROOT/stick"
    sleep 4
    drive '?call navigator open ["update"]'
    drive '?tap updateSearch'
    snap update-available 1
    mkdir -p "$ROOT/sim/answers"
    : > "$ROOT/sim/answers/cp.out"
    echo 1 > "$ROOT/sim/answers/cp.exit"
    drive '?tap updateStart'
    sleep 3
    snap update-failed 0.5
    drive '?call navigator open ["branding"]'
    drive '?tap oemLoad'
    snap branding-no-data 0.5
    drive '?tap rebootButton'
    snap branding-reboot-question 0.5
    drive '?call service answerReboot [false]'
    drive '?call navigator open ["monitoring"]'
    snap monitoring 1
    drive '?call navigator open ["menu"]'
    drive '?call navigator setMenuPage [5]'
    drive '?call service askFactoryDefault'
    snap factory-default-question 0.5
    stop_terminal
    fi

    if [ "$SERIES" = "all" ] || [ "$SERIES" = "login" ]; then
    # Two users (Anna, and Chef the administrator) and a seal check due
    # since long ago.
    printf '<Users>\n <User name="Anna" password="24680" adminRights="0" packingList="-"/>\n <User name="Chef" password="13579" adminRights="1" packingList="-"/>\n</Users>\n' > "$ROOT/home/orvo/UserXML.xml"
    printf '<SealCheckTestSettings>\n <SealCheckTestSetting valueString="täglich" timeStamp="0"/>\n</SealCheckTestSettings>\n' > "$ROOT/home/orvo/SealCheckTestSettings.xml"
    ctl "temp 130"
    rm -f "$ROOT/sim/scene.ctl"; mkfifo "$ROOT/sim/scene.ctl"
    export QT_PLUGIN_PATH="$REPO/build/tests/e2e/plugins" QT_QPA_GENERIC_PLUGINS="scenedriver:$ROOT/sim/scene.ctl"
    start_terminal
    unset QT_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS
    tap() {   # object name: a touch on that control, once it was made
        before=$(grep -c "scene-driver: ?tap $1: " "$ROOT/terminal.log" || true)
        echo "?tap $1" > "$ROOT/sim/scene.ctl"
        i=0
        until [ "$(grep -c "scene-driver: ?tap $1: " "$ROOT/terminal.log" || true)" -gt "$before" ]; do
            i=$((i + 1)); [ $i -lt 100 ] || break
            sleep 0.05
        done
    }
    code() { for d in $(echo "$1" | sed 's/./& /g'); do tap "loginDigit_$d"; done; }
    seal() { sleep 1.2; ctl "close 420"; sleep 3.6; ctl "open"; sleep 1; }
    snap due-tests 1.5
    tap dueTestsLogin
    snap login-empty 0.3
    code 246
    snap login-digits 0.3
    tap loginVisible
    snap login-digits-shown 0.3
    code 11
    tap loginAccept
    snap login-wrong 0.3
    # Anna logs in for the tests and finds two test pouches bad: locked.
    code 24680
    tap loginAccept
    snap login-user 0.3
    seal
    tap sealCheckNotGood
    tap menuButton
    tap menuNextPage; tap menuNextPage; tap menuNextPage
    tap menu_sealCheck
    seal
    tap sealCheckNotGood
    tap machineLockYes
    snap device-lock 0.3
    tap deviceLockUnlock
    code 24680
    tap loginAccept
    snap login-admin 0.3
    code 52086
    tap loginAccept
    # The test intervals, through an administrator's code.
    tap menuButton
    tap menu_testIntervals
    code 13579
    tap loginAccept
    snap test-intervals 0.3
    tap interval_peel
    snap test-intervals-choice 0.3
    tap intervalChoice_2
    tap testIntervalsBack
    tap menuPrevious; tap menuPrevious; tap menuPrevious
    snap menu-login 0.3
    stop_terminal
    fi

    if [ "$SERIES" = "lists" ] || [ "$SERIES" = "all" ]; then
    # Users, batches, references and a trace log of 300 entries.
    H="$ROOT/home/orvo"
    printf '<Users>\n <User name="Anna" password="12345" adminRights="1" packingList="-"/>\n <User name="Wolfgang" password="23456" adminRights="0" packingList="-"/>\n <User name="Mehmet" password="34567" adminRights="0" packingList="-"/>\n</Users>\n' > "$H/UserXML.xml"
    printf '<Refs>\n <Refs ref="REF-2026-0001"/>\n <Refs ref="REF-2026-0002"/>\n <Refs ref="REF-2026-0417-B"/>\n</Refs>\n' > "$H/RefsXML.xml"
    {
        echo "<TraceLogs>"
        i=300
        while [ $i -gt 0 ]; do
            m=$((i % 60)); h=$((8 + i / 60))
            case $((i % 9)) in
                0) echo " <TraceLog state=\"NOT OK\" dateTime=\"12.12.2026 $(printf %02d:%02d:10 $h $m)\" user=\"Wolfgang\" event=\"Process\" temp=\"171\" contactPressure=\"388\" speed=\"2.5\"/>" ;;
                4) echo " <TraceLog state=\"ER 9\" dateTime=\"12.12.2026 $(printf %02d:%02d:20 $h $m)\" user=\"Wolfgang\" event=\"Error E9\" temp=\"0\" contactPressure=\"0\" speed=\"0\"/>" ;;
                7) echo " <TraceLog state=\"OK\" dateTime=\"12.12.2026 $(printf %02d:%02d:30 $h $m)\" user=\"Anna\" event=\"Add Charge\" temp=\"0\" contactPressure=\"0\" speed=\"0\"/>" ;;
                *) echo " <TraceLog state=\"OK\" dateTime=\"12.12.2026 $(printf %02d:%02d:40 $h $m)\" user=\"Wolfgang\" event=\"Process\" temp=\"180\" contactPressure=\"420\" speed=\"2.5\"/>" ;;
            esac
            i=$((i - 1))
        done
        echo "</TraceLogs>"
    } > "$H/TraceLogXML1.xml"
    ctl "temp 130"
    start_terminal
    # The earlier series left a test due in this sandbox: its reminder goes.
    drive '?call reminders dismiss'
    # The user list takes an administrator's code (the first built-in one).
    drive "?tap menuButton"
    for i in 1 2 3 4 5 6 7; do drive "?tap menuNextPage"; done
    drive "?tap menu_userList"
    for d in 6 1 3 7 4; do drive "?tap loginDigit_$d"; done
    drive "?tap loginAccept"
    snap userlist 0.3
    drive "?tap userEdit1"
    drive "?tap userNameInput"
    snap user-editor-keyboard 0.5
    drive "?tap userEditorCancel"
    drive "?tap userEdit1"
    drive "?tap userCodeInput"
    snap user-code-keyboard 0.5
    drive "?tap userEditorCancel"
    drive "?tap userListBack"
    drive "?tap menu_list_ref"
    # With the input lock on, then off.
    drive "?call session adminFound [true]"
    snap list-editor-locked 0.3
    drive "?call session adminFound [false]"
    snap list-editor 0.3
    drive "?tap listEntryInput"
    drive "?type REF-2026-0418"
    drive "?tap listEntryInput"
    snap list-editor-keyboard 0.5
    drive "?tap listEditorBack"
    drive "?tap menu_traceLog"
    snap tracelog 0.3
    ctl "stick in"
    sleep 4
    snap tracelog-stick 0.3
    drive "?tap traceLogExport"
    snap tracelog-exported 0.3
    stop_terminal
    fi

    if [ "$SERIES" = "all" ] || [ "$SERIES" = "settings" ]; then
    # The settings screens from the menu's configuration page, with a label
    # of four places on the printer switched on at LP1.
    printf '<ExtPrinterSettings>\n <ExtPrinterSetting mode="0" size="1" signWidth="1" count="1" barcodeWidth="1" udiActive="0" functionPlace1="date" functionPlace2="user" functionPlace3="serialNumber" functionPlace4="totalPieceCounter" functionPlace5="nothing" functionPlace6="nothing" functionPlace7="nothing"/>\n</ExtPrinterSettings>\n' > "$ROOT/home/orvo/ExtPrinterSettings.xml"
    printf '<DocuvixSettings>\n <DocuvixSetting printList="1" printUser="1" printExpiry="0" printCharge="1" printText="1" printSterile="0" printSterilisator="1" printCE="1" printCount="0" printScannerData="1" printRef="1"/>\n</DocuvixSettings>\n' > "$ROOT/home/orvo/DocuvixSettings.xml"
    ctl "printer on LP1"
    ctl "temp 130"
    start_terminal
    sleep 1
    drive '?call reminders dismiss'
    drive "?tap menuButton"
    drive '?call navigator setMenuPage [8]'
    snap settings-menu 0.3
    drive "?tap menu_docuSettings"
    snap settings-docu 0.5
    drive '?call navigator back'
    drive "?tap menu_printerSettings"
    snap settings-printer 1.5
    drive '?call navigator back'
    drive "?tap menu_deviceSettings"
    snap settings-device 0.5
    touch_at 380 120    # date format
    snap settings-device-dateformat 0.3
    stop_terminal
    fi
    if [ "$SERIES" = "languages" ]; then
    # Every language: the main screen, the login and the device settings,
    # into languages/.
    mkdir -p "$OUT/languages"
    ctl "temp 130"
    start_terminal
    sleep 1
    drive '?call reminders dismiss'
    import -display "$DISPLAY" -window root "$OUT/languages/main-$LANG_NAME.png"
    drive '?call session requestLogin ["Login",""]'
    drive '?call login typeDigit [2]'
    drive '?call login typeDigit [4]'
    sleep 0.3
    import -display "$DISPLAY" -window root "$OUT/languages/login-$LANG_NAME.png"
    drive '?call login leave'
    drive '?call navigator openGranted ["deviceSettings"]'
    sleep 0.5
    import -display "$DISPLAY" -window root "$OUT/languages/settings-device-$LANG_NAME.png"
    stop_terminal
    fi
    kill $SIM 2>/dev/null || true
    wait $SIM 2>/dev/null || true
    rm -rf "$ROOT"
}

if [ "$SERIES" = "languages" ]; then
    LANGUAGES="German English Spanish Arabic Chinese Finnish French Hebrew Italian Japanese Norwegian Polish
               Portuguese Russian Swedish Thai Korean Cantonese Turkish Dutch Hungarian Estonian Czech Vietnamese"
else
    LANGUAGES="German English"
fi
for L in $LANGUAGES; do
    [ -n "${ONLY_LANG:-}" ] && [ "$ONLY_LANG" != "$L" ] || shoot "$L"
done
# Only the pictures of this run are made smaller (once).
find "$OUT" -name '*.png' -newer "$STAMP" | while read -r f; do
    convert "$f" -strip -colors 64 "PNG8:$f"
done
rm -f "$STAMP"
echo "Screenshots in $OUT"
