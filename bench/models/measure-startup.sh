#!/bin/sh
# Start-up of the terminal with an empty trace log and with one of 100 000
# entries: time to the first frame and resident memory (from /usr/bin/time -v),
# against the simulated sealer, offscreen. Each run gets a fresh sandbox, as a
# new device has, so the network-share set-up runs every time. Prints figures;
# not a pass/fail test. FIRST_LANGUAGE=<name> starts in that language (its
# catalogue and font), e.g. FIRST_LANGUAGE=Japanese.
#   sh bench/models/measure-startup.sh [seconds=8] [entries=100000] [runs=1]
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
SECONDS_TO_RUN=${1:-8}
ENTRIES=${2:-100000}
RUNS=${3:-1}
ROOT=
SIM=
LOG=$(mktemp -d)
cleanup() {
    [ -z "$SIM" ] || kill "$SIM" 2>/dev/null || true
    [ -z "$SIM" ] || wait "$SIM" 2>/dev/null || true
    [ -z "$ROOT" ] || rm -rf "$ROOT"
    SIM=
    ROOT=
}
trap 'cleanup; rm -rf "$LOG"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
BASE_PATH=$PATH

"$REPO/build/bench/models/bench_tracelog" --write-log "$ENTRIES" "$LOG/TraceLogXML1.xml"
printf '(trace log file: %s bytes)\n' "$(wc -c <"$LOG/TraceLogXML1.xml")"

# run LABEL ENTRIES: one start in a fresh sandbox
run() {
    ROOT=$(mktemp -d)
    sh sim/make-sandbox.sh "$ROOT"
    "$REPO/build/sim/sealersim" --root "$ROOT" >/dev/null &
    SIM=$!
    while [ ! -f "$ROOT/sim/ready" ]; do sleep 0.02; done
    [ "$2" = 0 ] || cp "$LOG/TraceLogXML1.xml" "$ROOT/home/orvo/TraceLogXML1.xml"
    if [ -n "${FIRST_LANGUAGE:-}" ]; then
        printf '<DeviceSettings>\n <DeviceSetting dateFormat="dd.MM.yyyy" firstLanguage="%s" secondLanguage="-" thirdLanguage="-" measurment="" voiceValue="" standByValue="" userStandByValue="" testIntervalValue="" time12hIsActive="0" inputLockIsActive="0" printerIntIsActive="0" printerExtIsActive="0" packingZuOrdnungIsActive="0"/>\n</DeviceSettings>\n' \
            "$FIRST_LANGUAGE" > "$ROOT/home/orvo/DeviceSettings.xml"
    fi
    (
        export SEALER_ROOT="$ROOT" PATH="$ROOT/usr/bin:$BASE_PATH"
        cd "$ROOT/home/orvo"
        /usr/bin/time -v timeout -s TERM "$SECONDS_TO_RUN" "$REPO/build/app/QV520" >"$ROOT/run.log" 2>&1 || true
    )
    frame=$(grep -E "First frame shown after" "$ROOT/run.log" | head -1 | sed 's/.*: *//')
    rss=$(grep -E "Maximum resident set size" "$ROOT/run.log" | sed 's/.*: *//')
    printf '%-26s first frame after %s ms, maximum resident set %s kB\n' "$1" "$frame" "$rss"
    cleanup
}

i=0
while [ "$i" -lt "$RUNS" ]; do
    run "empty trace log:" 0
    run "$ENTRIES-entry trace log:" "$ENTRIES"
    i=$((i + 1))
done
