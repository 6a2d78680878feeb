#!/usr/bin/env bash
# Installs what is missing, builds the three programs (not the tests), puts
# them with their examples into build/installed as an installation would,
# and starts Quarno there as an installed user meets it: the splash, the
# session start and the welcome dialog; the examples, which an installation
# keeps read-only, are copied into the user's own folder
# (~/.local/share/Quarnodel/ejemplos) on the first start. Files named on the
# command line are passed on.
set -euo pipefail

# Names given relative to where the script was started from.
files=()
for arg in "$@"; do
  case $arg in
    -*) files+=("$arg") ;;
    *) files+=("$(realpath -m -- "$arg")") ;;
  esac
done

cd "$(dirname "$0")"
. scripts/common.sh

qd_install_packages
qd_configure build -DQD_BENCH=OFF
cmake --build build -j "$(qd_jobs)" --target quarno quarnomesh quarnoview

prefix="$PWD/build/installed"
examples="$prefix/share/quarnodel/examples"
[ ! -d "$examples" ] || chmod -R u+w "$examples"
# Staged as a package would be: the desktop's caches are left alone.
DESTDIR="$prefix" cmake --install build --prefix / > /dev/null
chmod -R a-w "$examples"
exec "$prefix/bin/quarno" "${files[@]}"
