#!/usr/bin/env bash
# The long soak of the real window under Xvfb: soak.sh [inputs] [seed]
# (3000 inputs and a random seed, printed, by default). It builds the release
# flavour first; VELMORA_BUILD_DIR=<dir> runs an existing build instead.
# QT_SCALE_FACTOR=<f> runs the program at that scale. Every input is written
# to soak-inputs.log in the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
inputs=${1:-3000}
seed=${2:-}
if [ -n "${VELMORA_BUILD_DIR:-}" ]; then
  build=$VELMORA_BUILD_DIR
else
  scripts/build.sh release
  build=build/release
fi
args=(--inputs "$inputs" --log "$build/soak-inputs.log")
[ -n "$seed" ] && args+=(--seed "$seed")
[ -n "${QT_SCALE_FACTOR:-}" ] && args+=(--scale "$QT_SCALE_FACTOR")
# A failure leaves its screenshot next to the build, not in the sources.
export VELMORA_E2E_ARTIFACTS=$build
exec python3 tests/stress/soak.py "$build/window/qt/velmora" "${args[@]}"
