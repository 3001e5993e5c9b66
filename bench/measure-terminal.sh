#!/bin/sh
# Resident memory of the running terminal with its scene (from /usr/bin/time -v)
# and the time from start to the first frame shown, against the simulated
# sealer, offscreen. Prints figures; not a pass/fail test.
#   sh bench/measure-terminal.sh [seconds=10]
set -eu
cd "$(dirname "$0")/.."
REPO=$PWD
SECONDS_TO_RUN=${1:-10}
ROOT=$(mktemp -d)
trap 'kill $SIM 2>/dev/null || true; rm -rf "$ROOT"' EXIT
sh sim/make-sandbox.sh "$ROOT"
"$REPO/build/sim/sealersim" --root "$ROOT" >/dev/null &
SIM=$!
while [ ! -f "$ROOT/sim/ready" ]; do sleep 0.02; done
cd "$ROOT/home/orvo"
export SEALER_ROOT="$ROOT" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
/usr/bin/time -v timeout -s TERM "$SECONDS_TO_RUN" "$REPO/build/app/QV520" > "$ROOT/run.log" 2>&1 || true
grep -E "First frame shown after" "$ROOT/run.log" | head -1
grep -E "Maximum resident set size" "$ROOT/run.log"
