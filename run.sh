#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quarno on a bundled example.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh

qd_install_packages
qd_build build -DQD_BENCH=OFF
exec ./build/solver/quarno "${1:-examples/cantilever_qu8.gen}"
