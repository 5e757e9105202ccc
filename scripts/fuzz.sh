#!/usr/bin/env bash
# Builds the play fuzzer with clang and runs it: fuzz.sh [seconds] (default 60).
# A long run: scripts/fuzz.sh 3600 (add -jobs=N -workers=N after the seconds for more cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build/fuzz --target play_fuzzer
corpus=build/fuzz/corpus
[ -d "$corpus" ] || python3 tests/fuzz/make_corpus.py "$corpus"
mkdir -p build/fuzz/findings
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/fuzz/tests/fuzz/play_fuzzer "$corpus" -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "$@"
