#!/bin/sh
# Start-up of the terminal with an empty trace log and with one of 100 000
# entries: time to the first frame and resident memory (from /usr/bin/time -v),
# against the simulated sealer, offscreen. Prints figures; not a pass/fail test.
#   sh bench/models/measure-startup.sh [seconds=8] [entries=100000]
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
SECONDS_TO_RUN=${1:-8}
ENTRIES=${2:-100000}
ROOT=$(mktemp -d)
SIM=
trap '[ -z "$SIM" ] || kill $SIM 2>/dev/null || true; rm -rf "$ROOT"' EXIT
sh sim/make-sandbox.sh "$ROOT"
"$REPO/build/sim/sealersim" --root "$ROOT" >/dev/null &
SIM=$!
while [ ! -f "$ROOT/sim/ready" ]; do sleep 0.02; done
export SEALER_ROOT="$ROOT" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
export PATH="$ROOT/usr/bin:$PATH"
cd "$ROOT/home/orvo"

run() {
    /usr/bin/time -v timeout -s TERM "$SECONDS_TO_RUN" "$REPO/build/app/QV520" >"$ROOT/run.log" 2>&1 || true
    frame=$(grep -E "First frame shown after" "$ROOT/run.log" | head -1 | sed 's/.*: *//')
    rss=$(grep -E "Maximum resident set size" "$ROOT/run.log" | sed 's/.*: *//')
    printf '%-26s first frame after %s ms, maximum resident set %s kB\n' "$1" "$frame" "$rss"
}

rm -f TraceLogXML1.xml TraceLogXML1.xml.journal
run "empty trace log:"
"$REPO/build/bench/models/bench_tracelog" --write-log "$ENTRIES" TraceLogXML1.xml
printf '(trace log file: %s bytes)\n' "$(wc -c <TraceLogXML1.xml)"
run "$ENTRIES-entry trace log:"
