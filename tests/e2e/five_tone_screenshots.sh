#!/usr/bin/env bash
# Opens the 5-Tone dialog in the real program under a virtual display, in English and Chinese,
# and takes screenshots of its two pages, the user-defined standard and the special-call dialog,
# reached with the keyboard as a user would. Exits 77 (skipped) when xvfb-run, ImageMagick,
# xwininfo or xdotool is missing.
#   tests/e2e/five_tone_screenshots.sh <taldrin program> <folder for the screenshots>
set -euo pipefail
export E2E_WAIT_FOR="$(dirname "$(realpath "$0")")/wait_for.sh"
program=$(realpath "$1")
out=$2
for tool in xvfb-run import xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$out"
rm -f "$out"/five-tone-*.png

run_one() {  # language suffix, locale, window title of the 5-Tone dialog, of the standard, of the special call
  local lang=$1 locale=$2 home
  home=$(mktemp -d)
  mkdir -p "$home/language"
  sed 's/^IsFirstRun=.*/IsFirstRun=0/' "$(dirname "$program")/language/mysetup.ini" >"$home/language/mysetup.ini"
  xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$program" "$out" "$lang" "$locale" "$home" "$3" "$4" "$5" <<'INNER'
set -euo pipefail
program=$1 out=$2 lang=$3 locale=$4 home=$5 title=$6 standard=$7 special=$8
source "$E2E_WAIT_FOR"
# The window id of the first window with this exact title, waiting up to 20 s. Titles are
# compared here: xdotool's own name search does not match Chinese titles.
find_window() {
  local i id
  for ((i = 0; i < 100; i++)); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$1" ]; then echo "$id"; return 0; fi
    done
    sleep 0.2
  done
  return 1
}
shoot() { sleep 0.6; import -window root "$out/five-tone-$1-$lang.png"; }
keys() {  # window, keys...
  local w=$1
  shift
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key --clearmodifiers "$@"
}
env TALDRIN_HOME="$home" XDG_CONFIG_HOME="$home/config" LANG="$locale" LC_ALL="$locale" LANGUAGE= \
    TALDRIN_AUTOCLOSE_MS=25000 TALDRIN_START_COMMAND=MnuView5Tone QT_QPA_PLATFORM=xcb "$program" &
pid=$!
if dialog=$(find_window "$title"); then
  shoot settings
  keys "$dialog" ctrl+Tab
  shoot list
  # The special call of a list row: a click on a row number, then Tab to the button below.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove $((X + 25)) $((Y + 150)) click 1
  sleep 0.3
  keys "$dialog" Tab space
  if win=$(find_window "$special"); then
    shoot special
    keys "$win" Escape
  else
    echo "no special call seen ($lang)"
  fi
  sleep 0.3
  keys "$dialog" alt+d
  if win=$(find_window "$standard"); then
    shoot standard
    keys "$win" Escape
  else
    echo "no user standard seen ($lang)"
  fi
  sleep 0.3
  keys "$dialog" Escape
else
  echo "no 5-Tone dialog seen ($lang)"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
INNER
  rm -rf "$home"
}

run_one en C.UTF-8 "5-Tone" "User-Defined Standard" "Special Call"
run_one zh zh_CN.UTF-8 "五音" "自定义制式" "特殊呼叫"

source "$(dirname "$(realpath "$0")")/shots.sh"
shots_taken "$out" five-tone-{settings,list,standard,special}-{en,zh} &&
  shots_differ "$out" "five-tone-settings-en five-tone-list-en" "five-tone-list-en five-tone-standard-en" \
    "five-tone-standard-en five-tone-special-en" "five-tone-settings-en five-tone-settings-zh" \
    "five-tone-list-en five-tone-list-zh" "five-tone-special-en five-tone-special-zh"
