#!/bin/sh
# Sets up and builds the terminal, builds a sandbox root, starts the simulated
# sealer (controller board and host) and runs the terminal in the sandbox.
# With a display it opens the 480 x 272 window; without one it runs under
# Xvfb and saves a screenshot. Runs until interrupted, then stops everything
# it started.
set -eu
cd "$(dirname "$0")/.."
REPO=$PWD
sh scripts/setup.sh

ROOT=${SEALER_ROOT:-$REPO/sandbox}
mkdir -p "$ROOT"
ROOT=$(cd "$ROOT" && pwd)
sh sim/make-sandbox.sh "$ROOT"
rm -f "$ROOT/sim/ready"
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

SIM_PID="" ; APP_PID="" ; XVFB_PID=""
stop_all() {
    trap - EXIT INT TERM
    [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
    [ -n "$SIM_PID" ] && kill -TERM "$SIM_PID" 2>/dev/null && wait "$SIM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill -TERM "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
    echo "Stopped the terminal and the simulator."
}
trap stop_all EXIT
trap 'exit 130' INT TERM

"$REPO/build/sim/sealersim" --root "$ROOT" --printer LP1 >/dev/null &
SIM_PID=$!
i=0
while [ ! -f "$ROOT/sim/ready" ]; do
    i=$((i + 1)); [ $i -lt 500 ] || { echo "The simulator did not start." >&2; exit 1; }
    sleep 0.02
done

HEADLESS=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    HEADLESS=1
    n=99
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 480x272x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    i=0
    until xdpyinfo >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -lt 250 ] || { echo "Xvfb did not start." >&2; exit 1; }
        sleep 0.02
    done
fi

cd "$ROOT/home/orvo"
SEALER_ROOT="$ROOT" PATH="$ROOT/usr/bin:$PATH" "$REPO/build/app/QV520" &
APP_PID=$!

echo "The terminal runs in the sandbox $ROOT against the simulated sealer."
echo "Drive the board, for example:  echo 'close 420' > $ROOT/sim/board.ctl   (see sim/README.md)"
echo "The label printer is on at /dev/usb/LP1: each label lands in $ROOT/sim/printer as job-N.sbpl with its picture job-N.png."
if [ "$HEADLESS" -eq 1 ]; then
    # The first process data arrive once the start-up reads of the controller
    # are answered, some ten seconds after the start.
    sleep 12
    import -display "$DISPLAY" -window root "$ROOT/screenshot.png" 2>/dev/null || true
    echo "close 420" > "$ROOT/sim/board.ctl"
    sleep 2
    import -display "$DISPLAY" -window root "$ROOT/screenshot-lever-closed.png" 2>/dev/null || true
    echo "open" > "$ROOT/sim/board.ctl"
    echo "No display: running under Xvfb ($DISPLAY). Screenshots saved: $ROOT/screenshot.png and $ROOT/screenshot-lever-closed.png"
fi
echo "Press Ctrl+C to stop."
wait "$APP_PID" || true
APP_PID=""
