#!/usr/bin/env bash
# Runs ctest on a project of three tests, one passing, one skipped and one
# disabled, and checks that the test run's reader of its log names the two
# that did not run, and only them.
set -euo pipefail
not_run=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(not_run NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME skips COMMAND sh -c "exit 77")
set_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME switched_off COMMAND true)
set_tests_properties(switched_off PROPERTIES DISABLED TRUE)
CMAKE
cmake -S "$dir" -B "$dir/build" >/dev/null
ctest --test-dir "$dir/build" -j 2 >"$dir/ctest.log" 2>&1 || true

fail() { echo "not run: $*" >&2; cat "$dir/ctest.log" >&2; exit 1; }
got=$(bash "$not_run" "$dir/ctest.log" | sort)
want=$(printf '%s\n' "skips (Skipped)" "switched_off (Disabled)")
[ "$got" = "$want" ] || fail "listed [$got], want [$want]"
echo "not run: the skipped and the disabled test are named"
