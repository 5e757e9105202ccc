#!/usr/bin/env bash
# Sets up, builds and runs every test: a minute of fuzzing, then every test in
# a normal and in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
status=0

echo "== fuzzing, 60 seconds"
mkdir -p build
if scripts/fuzz.sh 60 >build/fuzz.log 2>&1; then
  grep -E "^(Done|stat::number_of_executed_units)" build/fuzz.log || true
else
  tail -n 60 build/fuzz.log
  status=1
fi

for flavour in release sanitize; do
  echo "== $flavour build"
  scripts/build.sh "$flavour"
  echo "== $flavour tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs" || status=1
done
exit $status
