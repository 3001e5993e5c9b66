#!/bin/sh
# Runs the terminal against the simulated sealer under Xvfb and takes
# screenshots in German and English into this folder: the main screen's
# (idle, heating, cycle running, good, failed, E9) and the date and time
# set-up's (opened from the menu, a date that does not exist, the zone
# chooser; touched with xdotool), and the settings screens' (documentation,
# label printer with its preview, device, with one pop-up each).
#   sh docs/screenshots/take-screenshots.sh [DISPLAY_NUMBER] [main|datetime|settings|all]
#   (default 221 all)
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
OUT=$REPO/docs/screenshots
N=${1:-221}
SERIES=${2:-all}
export DISPLAY=":$N"
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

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
        (cd "$ROOT/home/orvo" && SEALER_ROOT="$ROOT" PATH="$ROOT/usr/bin:$PATH" exec "$REPO/build/app/QV520" >>"$ROOT/terminal.log" 2>&1) &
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

    if [ "$SERIES" = "all" ] || [ "$SERIES" = "main" ]; then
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

    if [ "$SERIES" = "all" ] || [ "$SERIES" = "datetime" ]; then
    # Date and time, from the menu's service page, at the positions of the
    # 480 x 272 layout. The time service's status as a system would give it.
    mkdir -p "$ROOT/sim/answers"
    printf '               Local time: Sat 2026-12-12 09:05:00 CET\n           Universal time: Sat 2026-12-12 08:05:00 UTC\n                Time zone: Europe/Berlin (CET, +0100)\n System clock synchronized: yes\n          Network time on: yes\n' > "$ROOT/sim/answers/timedatectl.out"
    printf '<NTPSettings>\n <NTPSetting serverpath="ptbtime1.example" timeZone="320" syncMin="16" syncMax="32"/>\n</NTPSettings>\n' > "$ROOT/home/orvo/NTPSettings.xml"
    ctl "temp 130"
    start_terminal
    touch_at 446 232    # menu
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

    if [ "$SERIES" = "all" ] || [ "$SERIES" = "settings" ]; then
    # The settings screens from the menu's configuration page, with a label
    # of four places on the printer switched on at LP1.
    printf '<ExtPrinterSettings>\n <ExtPrinterSetting mode="0" size="1" signWidth="1" count="1" barcodeWidth="1" udiActive="0" functionPlace1="date" functionPlace2="user" functionPlace3="serialNumber" functionPlace4="totalPieceCounter" functionPlace5="nothing" functionPlace6="nothing" functionPlace7="nothing"/>\n</ExtPrinterSettings>\n' > "$ROOT/home/orvo/ExtPrinterSettings.xml"
    printf '<DocuvixSettings>\n <DocuvixSetting printList="1" printUser="1" printExpiry="0" printCharge="1" printText="1" printSterile="0" printSterilisator="1" printCE="1" printCount="0" printScannerData="1" printRef="1"/>\n</DocuvixSettings>\n' > "$ROOT/home/orvo/DocuvixSettings.xml"
    ctl "printer on LP1"
    ctl "temp 130"
    start_terminal
    sleep 1
    touch_at 446 232    # menu
    touch_at 446 66; touch_at 446 66; touch_at 446 66   # to the configuration page
    snap settings-menu 0.3
    touch_at 121 132    # documentation
    snap settings-docu 0.5
    touch_at 38 66      # back
    touch_at 446 232; touch_at 446 66; touch_at 446 66; touch_at 446 66
    touch_at 358 132    # label printer
    snap settings-printer 1.5
    touch_at 38 66
    touch_at 446 232; touch_at 446 66; touch_at 446 66; touch_at 446 66
    touch_at 121 210    # device
    snap settings-device 0.5
    touch_at 380 120    # date format
    snap settings-device-dateformat 0.3
    stop_terminal
    fi
    kill $SIM 2>/dev/null || true
    wait $SIM 2>/dev/null || true
    rm -rf "$ROOT"
}

shoot German
shoot English
for f in "$OUT"/*.png; do
    convert "$f" -strip -colors 64 "PNG8:$f"
done
echo "Screenshots in $OUT"
