#!/usr/bin/env bash
# Builds the fuzz targets of the problem-file readers, of the pre-
# processor's readers and writer, and of the post-processor's mesh and
# results readers (clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for SECONDS
# seconds (default 60), seeded with the bundled examples and the readers'
# test files. A crash, a hang or a sanitizer report fails the run; the input
# that caused it is kept in build-fuzz/findings.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
build=$root/build-fuzz

# The pre-processor's model library links the window toolkit (no display is
# opened): the build takes the programs' libraries, and builds only these.
CC=clang CXX=clang++ cmake -S . -B "$build" -DQD_FUZZ=ON -DQD_GUI=ON -DQD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" \
  --target keyword_reader_fuzzer fixed_reader_fuzzer viewer_readers_fuzzer mesh_files_fuzzer

# The readers write Warnings.txt and their input file into the working
# directory: run in a scratch folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/findings"

run() {
  local target=$1; shift
  local corpus=$work/$target
  mkdir -p "$corpus"
  for seed in "$@"; do
    [ -f "$seed" ] && cp "$seed" "$corpus/"
  done
  echo "== fuzzing $target for $seconds s"
  local log=$build/findings/$target.log
  if (cd "$work" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -max_len=16384 -artifact_prefix="$build/findings/" \
        -print_final_stats=1 "$corpus") > "$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  else
    tail -n 60 "$log"
    return 1
  fi
}

shopt -s nullglob
run keyword_reader_fuzzer examples/*.gen tests/kernel/data/keyword/*.gen tests/kernel/data/*/*.gen \
  tests/mesh_model/data/*.gen
run fixed_reader_fuzzer tests/kernel/data/keyword/*.fix tests/kernel/data/*/*.fix tests/kernel/data/*.fix \
  tests/mesh_model/data/*.fix
run viewer_readers_fuzzer tests/viewer_model/data/*.dat tests/viewer_model/data/*.res
run mesh_files_fuzzer examples/*.gen tests/mesh_model/data/* tests/kernel/data/keyword/*.gen \
  tests/kernel/data/*/*.gen tests/kernel/data/*.fix tests/kernel/data/*/*.fix
