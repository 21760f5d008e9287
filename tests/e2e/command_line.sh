#!/usr/bin/env bash
# The real program's command line as a Linux user tries it: --help and --version print and exit 0
# with no display at all, an unknown option, a Qt option without its value and a data file whose
# name is not UTF-8 (a real file of that name) are named and exit 2 (and start nothing) with no
# display too, and a data file named on the command line (here after "--", as its name begins
# with "-", and after a Qt option) still opens in the main window under a virtual display. Exits
# 77 (skipped) when xvfb-run or xwininfo is missing.
#   tests/e2e/command_line.sh <taldrin program> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
maker=${2:-$(dirname "$program")/make_sample_data}
need_tools xvfb-run xwininfo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

# No display: the answers must not need one. With $platform set, Qt is given that platform.
platform=""
run_bare() {  # out, err, arguments...; prints the exit code
  local out=$1 err=$2 code=0
  shift 2
  # A program that starts where it should have refused is ended (exit 124) rather than waited for.
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
      TALDRIN_HOME="$work/home" timeout 60 "$program" "$@" >"$out" 2>"$err") || code=$?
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
# A line refused is named and exits 2, starting nothing, with no display at all as with one (the
# offscreen platform); Qt's own options (-platform, -style, ...) are let through, values and all,
# but one whose value is missing says so. A data file whose name is not UTF-8 would otherwise be
# opened under another name: it is refused, its odd byte written out.
"$maker" "$work/sample.dat" 12 0 >/dev/null
odd=$'caf\xe9'
cp "$work/sample.dat" "$work/$odd.dat"
cp "$work/sample.fre" "$work/$odd.fre"
for platform in "" offscreen; do
  for line in "--bogus:unknown option '--bogus'" "-style fusion --bogus:unknown option '--bogus'" \
      "-platform offscreen -x:unknown option '-x'" "-style:option '-style' needs a value" \
      "radio.dat -platform:option '-platform' needs a value" \
      "$odd.dat:cannot open 'caf\\xe9.dat': its name is not UTF-8" \
      "-style fusion -- $work/$odd.dat:cannot open '$work/caf\\xe9.dat': its name is not UTF-8"; do
    what="${line%%:*} (${platform:-no display})"
    # shellcheck disable=SC2086
    code=$(run_bare "$work/out" "$work/err" ${line%%:*})
    [ "$code" = 2 ] || fail "$what: exit code $code"
    grep -qF "taldrin: ${line#*:}" "$work/err" || fail "$what: not named: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$what: wrote to standard output"
    [ ! -e "$work/home" ] || fail "$what: the program started (it made its user folder)"
  done
done
platform=""

# A data file still opens: the caption names it.
"$maker" "$work/-radio.dat" 12 0 >/dev/null
mkdir -p "$work/home"
past_first_run "$work/home" "$(dirname "$program")/language/mysetup.ini"
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$program" "$work" <<'INNER' || fail "the data file named on the command line did not open"
source "$E2E_HEAD"
program=$1 work=$2
cd "$work"
e2e_run "$work/home" C.UTF-8 "$E2E_MAIN_WINDOW"'\[File:-radio.dat\]' : TALDRIN_AUTOCLOSE_MS=3000 \
    -- "$program" -style fusion -- -radio.dat
INNER
exit $status
