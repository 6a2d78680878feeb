# Shared by test.sh, run.sh and the helper scripts.

QD_PACKAGES=(cmake g++ make pkg-config ccache libwxgtk3.2-dev libgtest-dev libgmock-dev
  libbenchmark-dev liblapack-dev libopenblas-dev calculix-ccx xvfb xauth clang libclang-rt-14-dev ghostscript locales
  fonts-dejavu-core)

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

# qd_build DIR [cmake options...]
qd_build() {
  local dir=$1; shift
  local launcher=()
  # ccache makes a rebuild compile only what changed since any earlier build.
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" "${launcher[@]}" "$@" > /dev/null
  cmake --build "$dir" -j "$(qd_jobs)"
}

# qd_ctest DIR [ctest options...]; window tests need a display: Xvfb. A test
# that fails is run once more, so that a window toolkit that could not start
# under load does not fail the run; a real fault fails both times.
# Counts of every run are added up in QD_PASSED and QD_FAILED.
QD_PASSED=0
QD_FAILED=0
qd_ctest() {
  local dir=$1; shift
  local log rc=0
  log=$(mktemp)
  GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$dir" --output-on-failure --repeat until-pass:2 -j "$(qd_jobs)" "$@" 2>&1 | tee "$log" || rc=$?
  local line total failed
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    failed=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
    QD_PASSED=$((QD_PASSED + total - failed))
    QD_FAILED=$((QD_FAILED + failed))
  fi
  rm -f "$log"
  return $rc
}

qd_summary() {
  echo "$QD_PASSED passed, $QD_FAILED failed"
  [ "$QD_FAILED" = 0 ]
}
