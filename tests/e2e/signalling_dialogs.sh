#!/usr/bin/env bash
# Starts the real program as a new user would under a virtual display, in English and with a
# Chinese locale, opens the DTMF dialog, its special-call dialog and the 2-Tone dialog from the
# main window's commands and takes a screenshot of each; the 2-Tone dialog also at 1024x768 under
# a window manager (openbox), with its title bar, as a user on a small screen sees it. Exits 77
# (skipped) when xvfb-run, ImageMagick or xwininfo is missing; the special-call shots need xdotool
# to press its button, the 1024x768 shots openbox.
#   tests/e2e/signalling_dialogs.sh <taldrin program> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
need_tools xvfb-run import xwininfo
press=0
command -v xdotool >/dev/null && press=1
mkdir -p "$out"
rm -f "$out"/dtmf-*.png "$out"/special-*.png "$out"/twotone-*.png

# language suffix, locale, start command, window title, shot name, press Special first, screen
# size (1280x800 when not given), window manager (0 or 1)
run_one() {
  local lang=$1 locale=$2 command=$3 title=$4 shot=$5 special=$6 size=${7:-1280x800} wm=${8:-0} home
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  xvfb-run -a -s "-screen 0 ${size}x24" bash -s "$program" "$out" "$shot-$lang" "$locale" "$home" "$command" \
      "$title" "$special" "$wm" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 command=$6 title=$7 special=$8 wm=$9
if [ "$wm" = 1 ]; then
  start_openbox
fi
# Shot once the window is there and drawn (the special-call dialog over it, opened with its
# button's access key, pressed again while it has not come), then the program is ended.
shoot() {
  local window tries
  if [ "$special" = 1 ]; then
    window=$(window_titled "$title") || { echo "no $title dialog seen ($shot)"; return 1; }
    for ((tries = 0; tries < 10; tries++)); do
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      xdotool key --window "$window" alt+s || return
      window_titled "DTMF Special Call" 10 >/dev/null && break
    done
    e2e_shoot "$out/$shot.png" "DTMF Special Call" && e2e_close
    return
  fi
  e2e_shoot "$out/$shot.png" "$title" && e2e_close
}
e2e_run "$home" "$locale" "\"$title\"" shoot TALDRIN_START_COMMAND="$command" -- "$program"
INNER
  rm -rf "$home"
}

shots=""
for pair in "en C.UTF-8" "zh zh_CN.UTF-8"; do
  set -- $pair
  run_one "$1" "$2" MnuViewDTMF DTMF dtmf 0
  run_one "$1" "$2" MnuView2Tone 2-Tone twotone 0
  shots="$shots dtmf-$1 twotone-$1"
  if [ $press = 1 ]; then
    run_one "$1" "$2" MnuViewDTMF DTMF special 1
    shots="$shots special-$1"
  fi
  if command -v openbox >/dev/null; then
    run_one "$1" "$2" MnuView2Tone 2-Tone twotone-1024 0 1024x768 1
    shots="$shots twotone-1024-$1"
  fi
done
command -v openbox >/dev/null || echo "openbox is not installed: no 1024x768 shots"
[ $press = 1 ] || echo "xdotool is not installed: no special-call shots"

source "$(dirname "$(realpath "$0")")/shots.sh"
# The two languages must differ, and the special-call dialog must show over the DTMF dialog.
pairs=("dtmf-en dtmf-zh" "twotone-en twotone-zh" "dtmf-en twotone-en")
[ $press = 1 ] && pairs+=("dtmf-en special-en" "dtmf-zh special-zh")
# shellcheck disable=SC2086
shots_taken "$out" $shots && shots_differ "$out" "${pairs[@]}"
