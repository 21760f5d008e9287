#!/usr/bin/env bash
# The real program's command line as a Linux user tries it: --help and --version print and exit 0
# with no display at all, an unknown option is named and exits 2 (and starts nothing), and a data
# file named on the command line (here after "--", as its name begins with "-") still opens in
# the main window under a virtual display. Exits 77 (skipped) when xvfb-run or xwininfo is missing.
#   tests/e2e/command_line.sh <taldrin program> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
maker=${2:-$(dirname "$program")/make_sample_data}
need_tools xvfb-run xwininfo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

# No display: the answers must not need one.
run_bare() {  # out, err, arguments...; prints the exit code
  local out=$1 err=$2 code=0
  shift 2
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TALDRIN_HOME="$work/home" \
      "$program" "$@" >"$out" 2>"$err") || code=$?
  echo "$code"
}
for option in --help -h; do
  code=$(run_bare "$work/out" "$work/err" "$option")
  [ "$code" = 0 ] || fail "$option: exit code $code"
  head -n 1 "$work/out" | grep -q '^Usage: taldrin ' || fail "$option: no usage printed"
  [ ! -s "$work/err" ] || fail "$option: wrote to standard error: $(cat "$work/err")"
done
code=$(run_bare "$work/out" "$work/err" --version)
[ "$code" = 0 ] || fail "--version: exit code $code"
grep -qx 'taldrin [0-9]\+\.[0-9]\+\.[0-9]\+' "$work/out" || fail "--version printed: $(cat "$work/out")"
# An unknown option is judged once Qt has taken its own options (-platform, -style, ...) out of
# the line, so the toolkit starts first: offscreen here, as no display is needed for the answer.
code=0
(cd "$work" && env -u DISPLAY TALDRIN_HOME="$work/home" QT_QPA_PLATFORM=offscreen "$program" --bogus \
    >"$work/out" 2>"$work/err") || code=$?
[ "$code" = 2 ] || fail "--bogus: exit code $code"
grep -q "unknown option '--bogus'" "$work/err" || fail "--bogus: not named: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "--bogus: wrote to standard output"
[ ! -e "$work/home" ] || fail "--bogus: the program started (it made its user folder)"

# A data file still opens: the caption names it.
"$maker" "$work/-radio.dat" 12 0 >/dev/null
mkdir -p "$work/home"
past_first_run "$work/home" "$(dirname "$program")/language/mysetup.ini"
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$program" "$work" <<'INNER' || fail "the data file named on the command line did not open"
source "$E2E_HEAD"
program=$1 work=$2
(cd "$work" && env TALDRIN_HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    TALDRIN_AUTOCLOSE_MS=3000 QT_QPA_PLATFORM=xcb "$program" -- -radio.dat) &
pid=$!
seen=0
wait_for 'Veskor\[Morlanda\]\[File:-radio.dat\]' 20 && seen=1
wait "$pid"
[ $seen -eq 1 ]
INNER
exit $status
