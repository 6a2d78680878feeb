# Shared by test.sh, run.sh and the helper scripts.

QD_PACKAGES=(cmake g++ make pkg-config ccache libwxgtk3.2-dev libgtest-dev libgmock-dev
  libbenchmark-dev liblapack-dev libopenblas-dev calculix-ccx wx3.2-i18n xvfb xauth clang libclang-rt-14-dev ghostscript locales
  fonts-dejavu-core desktop-file-utils openbox xdg-utils)

qd_install_packages() {
  local missing=()
  for p in "${QD_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

qd_jobs() { nproc 2>/dev/null || echo 2; }

# qd_configure DIR [cmake options...]
qd_configure() {
  local dir=$1; shift
  local launcher=()
  # ccache makes a rebuild compile only what changed since any earlier build,
  # in this clone or in another folder: paths below the source tree are hashed
  # relative to it, and the build folder is left out of the hash.
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
  fi
  cmake -S . -B "$dir" "${launcher[@]}" "$@" > /dev/null
}

# qd_build DIR [cmake options...]: configures and builds everything.
qd_build() {
  local dir=$1
  qd_configure "$@"
  cmake --build "$dir" -j "$(qd_jobs)"
}

# qd_ctest DIR [ctest options...]; window tests need a display: Xvfb. The
# tests that fail are run once more; those that pass then are named in
# QD_FLAKY and in the summary (a test that fails one time in two is a fault
# to find, not a pass), those that fail again count as failed. Tests that
# did not run (GTEST_SKIP) count apart, in QD_SKIPPED, and are named in
# QD_SKIPPED_NAMES: every test registered with ctest can run here once the
# packages above are installed, so a skip is a fault of the set-up.
# Counts of every run are added up in QD_PASSED, QD_FAILED and QD_SKIPPED.
QD_PASSED=0
QD_FAILED=0
QD_SKIPPED=0
QD_FLAKY=()
QD_SKIPPED_NAMES=()
qd_ctest_run() {
  GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$@" --output-on-failure -j "$(qd_jobs)" 2>&1
}
# The failed count of a ctest log's summary line; empty when it has none.
qd_ctest_failed() {
  grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 |
    sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/'
}
# The tests a ctest log lists as not run, one "name (reason)" a line: the
# block after "The following tests did not run:", whose lines read
# "<tab> 12 - Suite.Name (Skipped)".
qd_ctest_skipped() {
  sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$1" |
    sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/\1/p'
}
qd_ctest() {
  local dir=$1; shift
  local log rc=0
  log=$(mktemp)
  qd_ctest_run "$dir" "$@" | tee "$log" || rc=$?
  local total=0 failed skipped=0 name
  failed=$(qd_ctest_failed "$log")
  if [ -n "$failed" ]; then
    total=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 |
      sed -E 's/.*out of ([0-9]+).*/\1/')
    rc=0
  else
    failed=0
  fi
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    QD_SKIPPED_NAMES+=("$dir: $name")
    skipped=$((skipped + 1))
  done < <(qd_ctest_skipped "$log")
  # ctest writes the names of the failed tests, one "number:name" a line.
  local failedLog="$dir/Testing/Temporary/LastTestsFailed.log"
  if [ "$failed" -gt 0 ]; then
    local first again=""
    first=$(cut -d: -f2- "$failedLog" | sort)
    echo "== running the $failed failed test(s) once more"
    qd_ctest_run "$dir" --rerun-failed "$@" | tee "$log" || true
    failed=$(qd_ctest_failed "$log")
    [ -n "$failed" ] || failed=$(printf '%s\n' "$first" | grep -c .)
    if [ "$failed" -gt 0 ]; then
      rc=1
      again=$(cut -d: -f2- "$failedLog" | sort)
    fi
    while IFS= read -r name; do
      [ -n "$name" ] && QD_FLAKY+=("$name")
    done < <(comm -23 <(printf '%s\n' "$first") <(printf '%s\n' "$again"))
  fi
  QD_PASSED=$((QD_PASSED + total - failed - skipped))
  QD_FAILED=$((QD_FAILED + failed))
  QD_SKIPPED=$((QD_SKIPPED + skipped))
  rm -f "$log"
  return $rc
}

# The lists first, then the closing line alone: "N passed, N failed, N
# skipped". The run fails on any failed or skipped test.
qd_summary() {
  if [ ${#QD_FLAKY[@]} -gt 0 ]; then
    echo "${#QD_FLAKY[@]} passed only on their second run (flaky):"
    printf '  %s\n' "${QD_FLAKY[@]}"
  fi
  if [ ${#QD_SKIPPED_NAMES[@]} -gt 0 ]; then
    echo "${#QD_SKIPPED_NAMES[@]} did not run; their output says what is missing:"
    printf '  %s\n' "${QD_SKIPPED_NAMES[@]}"
  fi
  echo "$QD_PASSED passed, $QD_FAILED failed, $QD_SKIPPED skipped"
  [ "$QD_FAILED" = 0 ] && [ "$QD_SKIPPED" = 0 ]
}
