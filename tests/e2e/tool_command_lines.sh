#!/usr/bin/env bash
# The command lines of the two tools as a user tries them: --help and -h print the usage and exit
# 0 with no display; make_sample_data and print_report refuse a file name that is not UTF-8 (they
# would read or write another name), and make_sample_data, run from a folder with no language
# folder beside it, still says why a write failed: it names the language file that is missing.
#   tests/e2e/tool_command_lines.sh <print_report program> <make_sample_data program>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
report=$(realpath "$1")
maker=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

for tool in "$report" "$maker"; do
  for option in --help -h; do
    what="$(basename "$tool") $option"
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TALDRIN_HOME="$work/home" \
        timeout 60 "$tool" "$option" >"$work/out" 2>"$work/err" || code=$?
    [ "$code" = 0 ] || fail "$what: exit code $code"
    head -n 1 "$work/out" | grep -q "^usage: $(basename "$tool") " || fail "$what: no usage printed: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "$what: wrote to standard error: $(cat "$work/err")"
  done
done

# A name that is not UTF-8 is refused, where it was written under another name.
code=0
(cd "$work" && "$maker" $'caf\xe9.dat' 12 >"$work/out" 2>"$work/err") || code=$?
[ "$code" = 2 ] || fail "make_sample_data with a name that is not UTF-8: exit code $code"
grep -q "is not UTF-8" "$work/err" || fail "make_sample_data with a name that is not UTF-8: $(cat "$work/err")"
[ -z "$(find "$work" -maxdepth 1 -name 'caf*')" ] || fail "make_sample_data wrote $(find "$work" -maxdepth 1 -name 'caf*')"

# print_report takes the same rule for the file it reads and the one it writes: a name that is
# not UTF-8 is refused, where the report was written (or the data read) under another name.
"$maker" "$work/sample.dat" 12 >/dev/null 2>&1 || fail "make_sample_data could not write the sample"
cp "$work/sample.dat" "$work/"$'d\xe9.dat' && cp "$work/sample.fre" "$work/"$'d\xe9.fre'
for pair in "sample.dat:"$'caf\xe9.pdf' $'d\xe9.dat'":report.pdf"; do
  code=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen TALDRIN_HOME="$work/home" \
      timeout 60 "$report" "${pair%%:*}" "${pair#*:}" >"$work/out" 2>"$work/err") || code=$?
  [ "$code" = 2 ] || fail "print_report ${pair%%:*} ${pair#*:}: exit code $code"
  grep -q "is not UTF-8" "$work/err" || fail "print_report ${pair%%:*} ${pair#*:}: $(cat "$work/err")"
done
[ -z "$(find "$work" -maxdepth 1 -name '*.pdf')" ] || fail "print_report wrote $(find "$work" -maxdepth 1 -name '*.pdf')"

# A copy of make_sample_data alone in a folder, with an empty user folder: a folder in the data
# file's place fails the write.
mkdir -p "$work/alone" "$work/home" "$work/folder.dat"
cp "$maker" "$work/alone/make_sample_data"
code=0
TALDRIN_HOME="$work/home" "$work/alone/make_sample_data" "$work/folder.dat" 12 >"$work/out" 2>"$work/err" || code=$?
[ "$code" = 1 ] || fail "make_sample_data alone: exit code $code"
grep -qF "could not write $work/folder.dat: no reason can be given, as the language file $work/alone/language/english.ini is missing" \
    "$work/err" || fail "make_sample_data alone: the missing language file is not named: $(cat "$work/err")"
# With the language folder beside it, the reason itself.
cp -r "$(dirname "$maker")/language" "$work/alone/language"
code=0
TALDRIN_HOME="$work/home" "$work/alone/make_sample_data" "$work/folder.dat" 12 >"$work/out" 2>"$work/err" || code=$?
[ "$code" = 1 ] || fail "make_sample_data with its language folder: exit code $code"
grep -qF "could not write $work/folder.dat: this is not a regular file." "$work/err" ||
    fail "make_sample_data with its language folder: no reason: $(cat "$work/err")"
exit $status
