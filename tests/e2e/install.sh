#!/usr/bin/env bash
# The install step: builds the program target alone (as the start command does), installs the
# build into a temporary prefix, checks that the program, what it reads beside it, the desktop
# entry and the icons land in their places (and validates the entry when desktop-file-validate is
# there), then starts the installed program under a virtual display
# from a folder that is not the build folder, in English and with a Chinese locale, and checks
# that the main window comes up with its language texts. Screenshots: installed-en, installed-zh.
# Exits 77 (skipped) when xvfb-run, ImageMagick or xwininfo is missing.
#   tests/e2e/install.sh <cmake program> <build folder> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
cmake=$1
build=$(realpath "$2")
out=$3
need_tools xvfb-run import identify xwininfo compare
mkdir -p "$out"
rm -f "$out"/installed-*.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A prefix with a space: the desktop entry must still start the program.
prefix="$work/the prefix"
status=0
fail() { echo "$1"; status=1; }

# The README's start command builds the program alone; the install after it must find everything
# it installs, so the program's build brings the icons again when they are gone.
rm -rf "$build/icons"
"$cmake" --build "$build" --target taldrin >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

[ -x "$prefix/bin/taldrin" ] || fail "missing: bin/taldrin"
for file in language/english.ini language/chinese.ini language/mysetup.ini Init/Brenvik_0.dat Init/Brenvik_0.fre \
            Init/Brenvik_1.dat Init/Brenvik_1.fre StartE.jpg StartC.jpg; do
  [ -s "$prefix/share/taldrin/$file" ] || fail "missing: share/taldrin/$file"
done
# Nothing but what the program reads: no ".keep" that only holds a folder in git.
extra=$(cd "$prefix/share/taldrin" && find . -type f | sed 's|^\./||' | grep -vxE \
    'language/(english|chinese|mysetup)\.ini|Init/Brenvik_[01]\.(dat|fre)|Start[EC]\.jpg' || true)
[ -z "$extra" ] && [ -z "$(find "$prefix" -name .keep)" ] || fail "installed but never read: $extra"
for size in 16 24 32 48 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/taldrin.png"
  if [ ! -s "$icon" ]; then
    fail "missing: $icon"
  elif [ "$(identify -format '%wx%h' "$icon")" != "${size}x${size}" ]; then
    fail "wrong size: $icon"
  fi
done
entry="$prefix/share/applications/taldrin.desktop"
if [ ! -s "$entry" ]; then
  fail "missing: share/applications/taldrin.desktop"
else
  grep -qx "Exec=\"$prefix/bin/taldrin\"" "$entry" || fail "the desktop entry does not start the installed program"
  grep -qx 'Icon=taldrin' "$entry" || fail "the desktop entry does not name the icon"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
  else
    echo "not validated: desktop-file-validate is not installed"
  fi
fi

# Started from elsewhere, with nothing of its own in the user folder but a setup file that says
# the first run is done (taken from the installed copy).
run_one() {  # shot name, locale, window caption pattern (for the window tree and for its title)
  local shot=$1 locale=$2 caption=$3 title=$4 home
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -p "$work/elsewhere"
  past_first_run "$home" "$prefix/share/taldrin/language/mysetup.ini"
  (cd "$work/elsewhere" && xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$prefix/bin/taldrin" "$out" "$shot" \
      "$locale" "$home" "$caption" "$title") <<'INNER' || fail "$shot: the installed program's main window did not show its texts"
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 caption=$6 title=$7
# Shot once the main window shows its caption in the language, drawn; then the program is ended.
shoot() { e2e_shoot "$out/$shot.png" "$title" && e2e_close; }
e2e_run "$home" "$locale" "$caption" shoot -- "$program"
INNER
}
# The caption's "File" comes from the language file: without it the caption reads "[:new.dat]".
run_one installed-en C.UTF-8 'Veskor\[Morlanda\]\[File:new.dat\]' 'Veskor\[Morlanda\]\[File:new.dat\]'
run_one installed-zh zh_CN.UTF-8 'Veskor\[Morlanda\]\[.\+:new.dat\]' 'Veskor\[Morlanda\]\[文件:new.dat\]'

source "$(dirname "$(realpath "$0")")/shots.sh"
shots_taken "$out" installed-en installed-zh || status=1
[ $status -eq 0 ] && { shots_differ "$out" "installed-en installed-zh" || status=1; }
exit $status
