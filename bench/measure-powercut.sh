#!/bin/sh
# Power cuts while sealing: the real program is killed (SIGKILL) at random
# moments while the simulated sealer runs cycles, and started again each time;
# after every kill the settings, list and trace-log files must read, no trace
# entry may be there twice, the absolute counter may not go backwards, and the
# trace log and the trace file may differ by at most the cycle cut short.
# Each restart waits out the controller's start-up reads (about ten seconds),
# so 200 kills take the better part of an hour. Prints the figures; a broken
# rule ends the run with the test's failure message.
#   sh bench/measure-powercut.sh [kills=200]
set -eu
cd "$(dirname "$0")/.."
REPO=$PWD
KILLS=${1:-200}
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="$REPO/build/xdg-runtime"
export SEALER_POWERCUT_KILLS="$KILLS"
# QTest ends a test function after five minutes unless told otherwise (ms).
export QTEST_FUNCTION_TIMEOUT=$((KILLS * 60000 + 600000))
# The same test the test command runs with a few kills; a line per kill. The
# whole output (with the program's log on a failure) is kept in LOG.
LOG=${POWERCUT_LOG:-$(mktemp /tmp/powercut.XXXXXX)}
echo "whole output: $LOG"
# The run's exit status is the test's, not the filter's.
STATUS=$(mktemp)
{
    if "$REPO/build/tests/e2e/tst_sealingpowercut" -maxwarnings 0 2>&1; then
        echo 0 >"$STATUS"
    else
        echo $? >"$STATUS"
    fi
} | tee "$LOG" | grep --line-buffered -E "kill [0-9]+ of|restart [0-9]+:|Power cuts|FAIL|Loc:|Totals" || true
status=$(cat "$STATUS")
rm -f "$STATUS"
exit "$status"
