#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop expects to find.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/bin/velmora" ] || fail "no executable bin/velmora"
entry=$prefix/share/applications/velmora.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Name=Вельмора' "$entry" || fail "entry name"
grep -qx 'Categories=Game;CardGame;' "$entry" || fail "entry categories"
grep -qx 'Exec=velmora' "$entry" || fail "entry Exec"
grep -qx 'Icon=velmora' "$entry" || fail "entry Icon"
for size in 16 32 48; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velmora.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  # The PNG header holds width and height as big-endian words at 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}px icon is ${w}x${h}"
done
notice=$prefix/share/doc/velmora/card-faces.txt
[ -f "$notice" ] || fail "no notice of the card faces in share/doc/velmora"
grep -q "@heruka_urgyen/react-playing-cards, version 0.5.0" "$notice" || fail "notice does not name the package"
grep -q "CC0" "$notice" || fail "notice lacks the CC0 statement"
grep -q "^MIT License" "$notice" || fail "notice lacks the MIT licence text"
grep -q 'THE SOFTWARE IS PROVIDED "AS IS"' "$notice" || fail "notice lacks the licence's full text"
echo "install: entry, executable, icons and notice in place"
