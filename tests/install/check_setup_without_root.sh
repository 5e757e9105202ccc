#!/usr/bin/env bash
# Runs the setup script as a user who is neither root nor has sudo, with
# every package missing: it must name the packages and say to install them
# as root, not fail on a missing sudo.
set -euo pipefail
setup=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
ln -s "$(command -v grep)" "$bin/grep"
chmod +x "$bin/id" "$bin/dpkg-query"

fail() { echo "setup without root: $*" >&2; exit 1; }
status=0
out=$(PATH=$bin "$BASH" "$setup" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "succeeded with every package missing"
grep -q "missing: .*qt6-base-dev" <<<"$out" || fail "does not name the missing packages: $out"
grep -q "as root" <<<"$out" || fail "does not say to install them as root: $out"
! grep -qi "command not found" <<<"$out" || fail "runs a command that is not there: $out"
echo "setup without root: names the missing packages"
