#!/bin/sh
# Cycle timing against the simulated board: N cycles (default 20) held closed
# for a known time, alternately 2.0 s (too early for the set 3.0 s) and
# 3.6 s (on time). Prints, per cycle, the held time, the time the scene
# measured (set time minus the remaining time it judged), their difference
# and whether the judgement matches the held time; then the median and the
# maximum difference and the count of right judgements.
#   sh bench/scene/measure-cycle-timing.sh [cycles=20]
set -eu
cd "$(dirname "$0")/../.."
REPO=$PWD
N=${1:-20}
ROOT=$(mktemp -d /tmp/sealer-timing.XXXXXX)
sh sim/make-sandbox.sh "$ROOT"
"$REPO/build/sim/sealersim" --root "$ROOT" >/dev/null 2>&1 &
SIM=$!
while [ ! -f "$ROOT/sim/ready" ]; do sleep 0.05; done
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
: > "$ROOT/log"
(cd "$ROOT/home/orvo" && SEALER_ROOT="$ROOT" PATH="$ROOT/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen \
    QT_QUICK_BACKEND=software exec "$REPO/build/app/QV520" >>"$ROOT/log" 2>&1) &
APP=$!
trap 'kill $APP $SIM 2>/dev/null || true; rm -rf "$ROOT"' EXIT
until grep -q "Lever closed" "$ROOT/log"; do sleep 0.1; done
ctl() { echo "$1" > "$ROOT/sim/board.ctl"; }
now() { date +%s%N; }
ctl "temp 130"
sleep 1
: > "$ROOT/held"
i=0
while [ $i -lt "$N" ]; do
    if [ $((i % 2)) -eq 0 ]; then hold=2.0; else hold=3.6; fi
    t0=$(now); ctl "close 420"; sleep $hold; ctl "open"; t1=$(now)
    echo "$(( (t1 - t0) / 1000000 ))" >> "$ROOT/held"
    sleep 2
    i=$((i + 1))
done
grep "Cycle finished" "$ROOT/log" | sed 's/.*Cycle finished: \(.*\) remaining: \(-\{0,1\}[0-9]*\).*/\1 \2/' > "$ROOT/judged"
paste -d' ' "$ROOT/held" "$ROOT/judged" | awk -v diffs="$ROOT/diffs" '
    { held = $1; if ($2 == "OK") { got = "OK"; rem = $3 } else { got = $2 " " $3; rem = $4 }
      measured = (30 - rem) * 100; diff = measured - held; adiff = diff < 0 ? -diff : diff
      expect = (held >= 3000 && held < 5900) ? "OK" : "ER 1"
      right += (got == expect); n++; if (adiff > max) max = adiff
      print diff > diffs
      printf "held %5d ms  measured %5d ms  difference %+5d ms  judged %-5s %s\n", held, measured, diff, got, (got == expect ? "right" : "WRONG") }
    END { printf "cycles %d, largest |difference| %d ms, judged right %d of %d\n", n, max, right, n }'
sort -n "$ROOT/diffs" | awk '{ d[NR] = $1 } END { m = (NR % 2) ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2; printf "median difference %+d ms\n", m }'
