#!/bin/sh
# Runs the terminal against the simulated sealer under Xvfb and takes the
# main screen's screenshots (idle, heating, cycle running, good, failed, E9)
# in German and English into this folder.
#   sh docs/screenshots/take-screenshots.sh [DISPLAY_NUMBER]   (default 221)
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
OUT=$REPO/docs/screenshots
N=${1:-221}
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
    }
    stop_terminal() {
        kill $APP 2>/dev/null || true
        wait $APP 2>/dev/null || true
        cat "$ROOT/terminal.log" >> "/tmp/sealer-shots-$LANG_NAME.log"
    }
    snap() { sleep "$2"; import -display "$DISPLAY" -window root "$OUT/$1-$LANG_NAME.png"; }
    : > "/tmp/sealer-shots-$LANG_NAME.log"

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
