#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built, once
# with AddressSanitizer and UndefinedBehaviorSanitizer, window tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

qd_install_packages
qd_build build -DQD_BENCH=ON

echo "== tests"
qd_ctest build

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
qd_build build-asan -DQD_SANITIZE=ON -DQD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 qd_ctest build-asan -LE gui
# The window tests under the sanitizers, without leak checks: the toolkit's
# own one-time allocations are not ours to free.
ASAN_OPTIONS=detect_leaks=0 qd_ctest build-asan -L gui

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing the problem-file readers for a short while"
  scripts/fuzz.sh 20
fi

echo "== all test runs"
qd_summary
