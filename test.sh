#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as built, once
# with AddressSanitizer and UndefinedBehaviorSanitizer, window tests under Xvfb.
# Every stage runs whatever an earlier one gave; the closing line comes last,
# then the status says whether all went well.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

qd_install_packages

echo "== the numerical core without the window toolkit, warnings as errors"
# foundation/ and kernel/ must build, tests included, where the toolkit's
# folders and defines are nowhere to be had.
qd_stage "build of foundation and kernel without the window toolkit" \
  qd_build_targets build-core -DQD_GUI=OFF -DQD_BENCH=OFF -DCMAKE_CXX_FLAGS=-Werror \
  -- qd_foundation qd_kernel foundation_tests kernel_tests || true

echo "== build"
if qd_stage "build" qd_build build -DQD_BENCH=ON; then
  echo "== tests"
  qd_ctest build || true
fi

echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
if qd_stage "sanitizer build" qd_build build-asan -DQD_SANITIZE=ON -DQD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug; then
  ASAN_OPTIONS=detect_leaks=1 qd_ctest build-asan -LE gui || true
  # The window tests under the sanitizers, without leak checks: the toolkit's
  # own one-time allocations are not ours to free.
  ASAN_OPTIONS=detect_leaks=0 qd_ctest build-asan -L gui || true
fi

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing the problem-file readers for a short while"
  qd_stage "fuzzing" scripts/fuzz.sh 20 || true
fi

echo "== all test runs"
qd_summary
