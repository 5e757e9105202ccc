#!/usr/bin/env bash
# Prints the tests that a ctest log says did not run, skipped or disabled (a
# gtest DISABLED_ test too), one "NAME (Skipped)" or "NAME (Disabled)" a line,
# from ctest's closing list: "  12 - NAME (Skipped)".
set -euo pipefail
sed -n 's/^[[:space:]]*[0-9]* - \(.*(\(Skipped\|Disabled\))\)$/\1/p' "$1"
