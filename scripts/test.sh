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

skipped=()
for flavour in release sanitize; do
  echo "== $flavour build"
  scripts/build.sh "$flavour"
  echo "== $flavour tests"
  log=build/$flavour/ctest.log
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs" 2>&1 | tee "$log" || status=1
  while read -r line; do skipped+=("$flavour: $line"); done < <(scripts/not_run.sh "$log")
done

# A skipped or disabled test has not run. By hand that is a skip; in CI it is
# a failure.
if [ ${#skipped[@]} -gt 0 ]; then
  printf '== %d tests skipped or disabled; ctest -V -R NAME shows why:\n' "${#skipped[@]}"
  printf '   %s\n' "${skipped[@]}"
  if [ -n "${CI:-}" ]; then
    echo "== CI is set: a skipped or disabled test fails the run"
    status=1
  fi
fi
exit $status
