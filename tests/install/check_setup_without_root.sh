#!/usr/bin/env bash
# Runs the setup script as a user who is not root, with every package
# missing: once with no sudo at all, once with a sudo that refuses (the user
# is not in sudoers, or no password could be given). Each time it must end
# with its own message, naming the packages and saying to install them as
# root; and it must leave sudo free to ask for a password.
set -euo pipefail
setup=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
ln -s "$(command -v grep)" "$bin/grep"
chmod +x "$bin/id" "$bin/dpkg-query"

fail() { echo "setup without root: $*" >&2; exit 1; }

run_setup() {
  local status=0
  out=$(PATH=$bin "$BASH" "$setup" 2>&1) || status=$?
  [ "$status" -ne 0 ] || fail "$1: succeeded with every package missing"
  grep -q "missing: .*qt6-base-dev" <<<"$out" || fail "$1: does not name the missing packages: $out"
  grep -q "as root" <<<"$(tail -n 1 <<<"$out")" || fail "$1: does not end by saying to install them as root: $out"
  ! grep -qi "command not found" <<<"$out" || fail "$1: runs a command that is not there: $out"
}

run_setup "no sudo"

cat >"$bin/sudo" <<STUB
#!/bin/sh
echo "\$*" >>"$bin/sudo.log"
echo "[sudo] password for tester: " >&2
echo "sudo: a terminal is required to read the password" >&2
exit 1
STUB
chmod +x "$bin/sudo"
run_setup "sudo refuses"
grep -q "apt-get" "$bin/sudo.log" || fail "sudo refuses: sudo was never asked"
! grep -qE '(^| )(-n|--non-interactive)( |$)' "$bin/sudo.log" || fail "sudo refuses: sudo may not ask for a password: $(cat "$bin/sudo.log")"
echo "setup without root: names the missing packages, with no sudo and with a sudo that refuses"
