#!/bin/sh
# Fuzzes the controller's reply framing and decoders with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, and reports executions and
# crashes. Usage: sh bench/fuzz-replies.sh [seconds=600]
# New inputs go to build-fuzz/corpus (the seeds in fuzz/corpus are only read);
# crash inputs to build-fuzz/crashes. Worth keeping ones go to fuzz/corpus by
# hand, where tst_replycorpus runs them on every test run.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz >/dev/null
mkdir -p build-fuzz/corpus build-fuzz/crashes
log=build-fuzz/fuzz.log
set +e
nice build-fuzz/fuzz_replies -max_total_time="$seconds" -dict=fuzz/replies.dict -print_final_stats=1 \
    -artifact_prefix=build-fuzz/crashes/ build-fuzz/corpus fuzz/corpus >"$log" 2>&1
status=$?
set -e
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
crashes=$(ls build-fuzz/crashes | wc -l)
findings=$(grep -c -E "ERROR: AddressSanitizer|runtime error:" "$log" || true)
echo "Reply framing fuzzing: ${seconds} s, ${runs:-0} executions, $crashes crash inputs, $findings sanitizer findings, exit status $status"
echo "Corpus: $(ls build-fuzz/corpus | wc -l) inputs; coverage: $(grep -o 'cov: [0-9]*' "$log" | tail -1)"
