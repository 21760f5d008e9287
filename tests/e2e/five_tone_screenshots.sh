#!/usr/bin/env bash
# Opens the 5-Tone dialog in the real program under a virtual display, in English and Chinese,
# and takes screenshots of its two pages, the special-call dialog, the call list with the special
# call it made, and the user-defined standard, reached with the keyboard as a user would. A
# second run at 1024x768 under a window manager (openbox) shows the windows with their title
# bars, as a user on a small screen sees them. Exits 77 (skipped) when xvfb-run, ImageMagick,
# xwininfo or xdotool is missing; the 1024x768 run is left out when openbox is.
#   tests/e2e/five_tone_screenshots.sh <taldrin program> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
need_tools xvfb-run import xwininfo xdotool
mkdir -p "$out"
rm -f "$out"/five-tone-*.png "$out/five-tone-off-screen.txt"

# language suffix, locale, window title of the 5-Tone dialog, of the standard, of the special
# call, screen size, shot suffix ("" or "-1024"), window manager (0 or 1)
run_one() {
  local lang=$1 locale=$2 home
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  xvfb-run -a -s "-screen 0 ${6}x24" bash -s "$program" "$out" "$lang$7" "$locale" "$home" "$3" "$4" "$5" "$8" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 lang=$3 locale=$4 home=$5 title=$6 standard=$7 special=$8 wm=$9
if [ "$wm" = 1 ]; then
  start_openbox
fi
# The window id of the first window with this exact title, waiting for it.
find_window() { window_titled "$1"; }
# Waits until no window has this title any more (a minute at most).
until_gone() {
  local end=$((SECONDS + 60))
  while window_titled "$1" 0 >/dev/null && ((SECONDS < end)); do sleep 0.1; done
}
shoot() { e2e_shoot "$out/five-tone-$1-$lang.png" "${@:2}"; }
keys() {  # window, keys...
  local w=$1
  shift
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key --clearmodifiers "$@"
}
# The dialog opens once the main window shows; the program is ended when the dialogs are shot
# (a missing shot fails the script), so its exit code does not count.
shoot_dialogs() {
  local dialog win
  if dialog=$(find_window "$title"); then
    shoot settings "$title"
    frame_on_screen "$dialog" || echo "$title ($lang)" >>"$out/five-tone-off-screen.txt"
    keys "$dialog" ctrl+Tab
    shoot list "$title"
    # The special call of the list's current row (the first, as the list opens): Tab from the tab
    # bar to the grid, then to the button below it.
    keys "$dialog" Tab Tab space
    if win=$(find_window "$special"); then
      shoot special "$special"
      # A data message for the first row, confirmed with OK's access key: its kind shows whole.
      keys "$win" alt+o
      until_gone "$special"
      shoot list-special "$title"
    else
      echo "no special call seen ($lang)"
    fi
    keys "$dialog" alt+d
    if win=$(find_window "$standard"); then
      shoot standard "$standard"
      keys "$win" alt+c
      until_gone "$standard"
    else
      echo "no user standard seen ($lang)"
    fi
    keys "$dialog" alt+c
  else
    echo "no 5-Tone dialog seen ($lang)"
  fi
  e2e_close
}
e2e_run "$home" "$locale" "$E2E_MAIN_WINDOW" shoot_dialogs TALDRIN_START_COMMAND=MnuView5Tone -- "$program" || true
INNER
  rm -rf "$home"
}

suffixes=("")
run_one en C.UTF-8 "5-Tone" "User-Defined Standard" "Special Call" 1280x800 "" 0
run_one zh zh_CN.UTF-8 "五音" "自定义制式" "特殊呼叫" 1280x800 "" 0
if command -v openbox >/dev/null; then
  run_one en C.UTF-8 "5-Tone" "User-Defined Standard" "Special Call" 1024x768 -1024 1
  run_one zh zh_CN.UTF-8 "五音" "自定义制式" "特殊呼叫" 1024x768 -1024 1
  suffixes+=("-1024")
else
  echo "openbox is not installed: no 1024x768 shots"
fi

source "$(dirname "$(realpath "$0")")/shots.sh"
status=0
for s in "${suffixes[@]}"; do
  shots_taken "$out" five-tone-{settings,list,special,list-special,standard}-{en,zh}$s &&
    shots_differ "$out" "five-tone-settings-en$s five-tone-list-en$s" "five-tone-list-en$s five-tone-standard-en$s" \
      "five-tone-standard-en$s five-tone-special-en$s" "five-tone-list-en$s five-tone-list-special-en$s" \
      "five-tone-settings-en$s five-tone-settings-zh$s" "five-tone-list-en$s five-tone-list-zh$s" \
      "five-tone-special-en$s five-tone-special-zh$s" || status=1
done
# Each 5-Tone window lies on its screen with its frame, the 1024x768 one too.
if [ -s "$out/five-tone-off-screen.txt" ]; then
  echo "off the screen:" $(cat "$out/five-tone-off-screen.txt")
  status=1
fi
exit $status
