#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, non-interactively.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config
  qt6-base-dev librsvg2-bin npm
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick desktop-file-utils valgrind python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from outside Debian; then npm is already there.
if command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm}")
fi
read -r -a missing <<<"${missing[*]:-}"

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

# Ends the setup with what to do by hand.
install_as_root() {
  echo "setup: these packages are missing: ${missing[*]}" >&2
  echo "setup: install them as root (apt-get install ${missing[*]}), then run this again" >&2
  exit 1
}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || install_as_root
  # sudo asks for a password where it needs one; where it refuses (not in
  # sudoers, no terminal to ask on), its own complaint is not the last word.
  sudo_cmd=(sudo)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || install_as_root
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || install_as_root
