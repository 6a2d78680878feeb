# Shared by test.sh, run.sh and the helper scripts.

QD_PACKAGES=(cmake g++ make pkg-config ccache libwxgtk3.2-dev libgtk-3-dev libgtest-dev libgmock-dev
  libbenchmark-dev libopenblas-serial-dev calculix-ccx wx3.2-i18n xvfb xauth clang libclang-rt-14-dev ghostscript locales
  fonts-dejavu-core desktop-file-utils openbox xdg-utils libxxhash-dev libacl1-dev)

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
  qd_configure "$@" || return
  cmake --build "$dir" -j "$(qd_jobs)"
}

# qd_build_targets DIR [cmake options...] -- TARGET...: configures, then
# builds only the targets named.
qd_build_targets() {
  local dir=$1; shift
  local options=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  qd_configure "$dir" "${options[@]}" || return
  cmake --build "$dir" -j "$(qd_jobs)" --target "$@"
}

# qd_stage NAME COMMAND...: one stage of a test run that is not a ctest run
# (a build). A stage that fails is said at once, named in the summary and
# counted as one failure; the run goes on with the next stage. Returns the
# command's status, so that the tests of a build that failed can be left out.
QD_BROKEN=()
qd_stage() {
  local name=$1; shift
  local rc=0
  "$@" || rc=$?
  if [ $rc -ne 0 ]; then
    echo "== FAILED (status $rc): $name"
    QD_BROKEN+=("$name")
  fi
  return $rc
}

# qd_ctest DIR [ctest options...]; window tests need a display: Xvfb. The
# tests that fail are run once more. A test that passes then is flaky (a
# test that fails one time in two is a fault to find, not a pass): it is
# named in QD_FLAKY and counted there alone, neither passed nor failed, and
# the run fails on it. Those that fail again count as failed. Tests that did
# not run (GTEST_SKIP) count apart, in QD_SKIPPED, and are named in
# QD_SKIPPED_NAMES: every test registered with ctest can run here once the
# packages above are installed, so a skip is a fault of the set-up. A ctest
# run whose log has no summary line (no test found, ctest stopped) counts as
# one failure, named in QD_BROKEN. Counts of every run are added up in
# QD_PASSED, QD_FAILED and QD_SKIPPED. Returns non-zero when anything failed.
QD_PASSED=0
QD_FAILED=0
QD_SKIPPED=0
QD_FLAKY=()
QD_SKIPPED_NAMES=()
# A file of what each test that failed said on its first failure, for the
# end of the run (a log read from its end shows the reason next to the
# names); made at the first failure.
QD_SAID=""
# Each run has a display of its own: xvfb-run looks for a free number from a
# start spread by the process id (the tests' own displays take theirs from
# 1000 up), so that runs started at once seldom try the same one, and tries
# the next when one is taken all the same. The server does not reset when
# its last client leaves (-noreset): a reset drops the test programs that
# connect meanwhile ("Unable to initialize GTK+").
qd_ctest_run() {
  GDK_BACKEND=x11 xvfb-run -n $((100 + ${BASHPID:-$$} % 800)) -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$@" --output-on-failure -j "$(qd_jobs)" 2>&1
}
QD_CTEST_SUMMARY='tests passed, [0-9]+ tests? failed out of [0-9]+'
# The failed count of a ctest log's summary line; empty when it has none.
qd_ctest_failed() {
  sed -nE "/$QD_CTEST_SUMMARY/"'s/.*passed, ([0-9]+) tests? failed.*/\1/p' "$1" | tail -n 1
}
# The total of a ctest log's summary line; empty when it has none.
qd_ctest_total() {
  sed -nE "/$QD_CTEST_SUMMARY/"'s/.*out of ([0-9]+).*/\1/p' "$1" | tail -n 1
}
# The tests a ctest log lists as not run, one "name (reason)" a line: the
# block after "The following tests did not run:", whose lines read
# "<tab> 12 - Suite.Name (Skipped)".
qd_ctest_skipped() {
  sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$1" |
    sed -nE 's/^[[:space:]]+[0-9]+ - (.*)$/\1/p'
}
# The failure lines of one test's output in a ctest log: its block (after
# its "Test #N: name ...***" line, up to the next test's line) cut to
# GoogleTest's failures with their messages, the names of the inner tests
# that failed, and the sanitizers' and watchdog's reports; at most 40 lines.
qd_ctest_said() {
  awk -v name="$2" '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      block = index($0, " " name " ") > 0 && index($0, "***") > 0
      failure = 0
      next
    }
    /^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ { block = 0; next }
    !block { next }
    /^\[ *(RUN|OK) *\]/ || /^\[  (PASSED|SKIPPED)  \]/ || /^\[-+\]/ || /^\[=+\]/ { failure = 0; next }
    # GoogleTest closes its list of failures with this line; what the
    # toolkit writes after it is noise, unless a sanitizer report follows.
    /^ *[0-9]+ FAILED TESTS?$/ { if (failure) print; failure = 0; next }
    /: Failure$/ || /^\[  FAILED  \]/ || /ERROR: [A-Za-z]*Sanitizer/ || /runtime error:/ ||
      /^SUMMARY: / || /[Tt]imeout|hung|did not end/ { failure = 1 }
    failure && NF { print }
  ' "$1" | head -n 40
}
# The names in ctest's list of the last run's failed tests ("number:name"
# lines), sorted; nothing when there is no list.
qd_ctest_failed_names() {
  [ -f "$1/Testing/Temporary/LastTestsFailed.log" ] || return 0
  cut -d: -f2- "$1/Testing/Temporary/LastTestsFailed.log" | sort
}
qd_ctest() {
  local dir=$1; shift
  local what="ctest $dir${*:+ $*}"
  local log
  log=$(mktemp)
  rm -f "$dir/Testing/Temporary/LastTestsFailed.log"
  qd_ctest_run "$dir" "$@" | tee "$log" || true
  local total failed skipped=0 flaky=0 name
  failed=$(qd_ctest_failed "$log")
  total=$(qd_ctest_total "$log")
  if [ -z "$failed" ] || [ -z "$total" ]; then
    echo "== FAILED: $what printed no summary line; its last words:"
    grep -v '^[[:space:]]*$' "$log" | tail -n 3 | sed 's/^/   /'
    QD_BROKEN+=("$what: no summary line")
    rm -f "$log"
    return 1
  fi
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    QD_SKIPPED_NAMES+=("$dir: $name")
    skipped=$((skipped + 1))
  done < <(qd_ctest_skipped "$log")
  if [ "$failed" -gt 0 ]; then
    local first again=""
    first=$(qd_ctest_failed_names "$dir")
    [ -n "$QD_SAID" ] || QD_SAID=$(mktemp)
    while IFS= read -r name; do
      [ -n "$name" ] || continue
      { echo "  $dir: $name"; qd_ctest_said "$log" "$name" | sed 's/^/    /'; } >> "$QD_SAID"
    done <<< "$first"
    echo "== running the $failed failed test(s) once more"
    qd_ctest_run "$dir" --rerun-failed "$@" | tee "$log" || true
    failed=$(qd_ctest_failed "$log")
    if [ -z "$failed" ]; then
      echo "== the rerun printed no summary line: its tests count as failed"
      failed=$(printf '%s\n' "$first" | grep -c . || true)
    elif [ "$failed" -gt 0 ]; then
      again=$(qd_ctest_failed_names "$dir")
    fi
    while IFS= read -r name; do
      [ -n "$name" ] || continue
      QD_FLAKY+=("$dir: $name")
      flaky=$((flaky + 1))
    done < <(comm -23 <(printf '%s\n' "$first") <(printf '%s\n' "$again"))
  fi
  QD_PASSED=$((QD_PASSED + total - failed - flaky - skipped))
  QD_FAILED=$((QD_FAILED + failed))
  QD_SKIPPED=$((QD_SKIPPED + skipped))
  rm -f "$log"
  [ "$failed" = 0 ] && [ "$flaky" = 0 ] && [ "$skipped" = 0 ]
}

# What the failed tests said (QD_SAID) and the lists first, then the flaky
# count on its own line when there are any, then the closing line alone:
# "N passed, N failed, N skipped". A stage that
# failed (QD_BROKEN) adds one to the failed. The run fails on any failed,
# flaky or skipped test and on any failed stage.
qd_summary() {
  if [ -n "$QD_SAID" ]; then
    echo "What the tests that failed said the first time (their failure lines):"
    cat "$QD_SAID"
    rm -f "$QD_SAID"
  fi
  if [ ${#QD_BROKEN[@]} -gt 0 ]; then
    echo "${#QD_BROKEN[@]} stage(s) failed, each counted as one failure:"
    printf '  %s\n' "${QD_BROKEN[@]}"
  fi
  if [ ${#QD_FLAKY[@]} -gt 0 ]; then
    echo "${#QD_FLAKY[@]} passed only on their second run (flaky), counted neither passed nor failed:"
    printf '  %s\n' "${QD_FLAKY[@]}"
  fi
  if [ ${#QD_SKIPPED_NAMES[@]} -gt 0 ]; then
    echo "${#QD_SKIPPED_NAMES[@]} did not run; their output says what is missing:"
    printf '  %s\n' "${QD_SKIPPED_NAMES[@]}"
  fi
  local failed=$((QD_FAILED + ${#QD_BROKEN[@]}))
  [ ${#QD_FLAKY[@]} = 0 ] || echo "${#QD_FLAKY[@]} flaky"
  echo "$QD_PASSED passed, $failed failed, $QD_SKIPPED skipped"
  [ "$failed" = 0 ] && [ "$QD_SKIPPED" = 0 ] && [ ${#QD_FLAKY[@]} = 0 ]
}
