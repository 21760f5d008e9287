#!/usr/bin/env bash
# The frames of the program's fixed windows under a window manager (openbox), as a user gets them:
# each window the start command opens (the channel dialog, the alarm, 2-Tone, password, language,
# options, DTMF, batch, book, port, model and about windows), the progress window of a read from
# the simulated radio on a pseudo-terminal, and the first-run window. The window manager's allowed
# actions on each window (_NET_WM_ALLOWED_ACTIONS) hold no maximise and no resize. openbox offers
# minimise on every dialog, whatever the window asks: a window minimised by it must come back at
# once, its main window with it, so that no hidden modal window is left blocking the program.
# Exits 77 (skipped) when xvfb-run, openbox, xwininfo, xdotool or xprop is missing.
#   tests/e2e/window_frames.sh <taldrin program> <radiosim program>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
radiosim=$(realpath "$2")
need_tools xvfb-run openbox xwininfo xdotool xprop
xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$radiosim" <<'INNER'
source "$E2E_HEAD"
program=$1 radiosim=$2
start_openbox
# A slow line: the read's progress window stays while it is looked at.
coproc SIM { exec "$radiosim" --baud 300; }
read -r -t 60 device <&"${SIM[0]}"
trap 'kill "$SIM_PID" "$E2E_WM_PID" 2>/dev/null || true' EXIT

# until_true SECONDS COMMAND...: true as soon as COMMAND is, false when it is not within SECONDS.
until_true() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true; }
# The window manager has taken the window in: it has set the actions it allows.
managed() { [[ $(actions "$1") == *_NET_WM_ACTION_CLOSE* || $(actions "$1") == *_NET_WM_ACTION_MOVE* ]]; }
shown() {  # window: mapped and not minimised
  grep -q 'IsViewable' <<<"$(xwininfo -id "$1" 2>/dev/null || true)" &&
    grep -q 'window state: Normal' <<<"$(xprop -id "$1" WM_STATE 2>/dev/null || true)"
}
both_shown() { shown "$1" && { [ -z "$2" ] || shown "$2"; }; }
main_window() { xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW" 2>/dev/null | head -n 1 || true; }

# The window titled $title is looked at: its allowed actions, then a minimise.
look() {
  local id main allowed
  id=$(window_titled "$title") || { echo "$title: not seen"; return 1; }
  until_true 60 managed "$id" || { echo "$title: the window manager did not take the window in"; return 1; }
  main=$(main_window)
  allowed=$(actions "$id")
  for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    if [[ $allowed == *$action* ]]; then
      echo "$title: the window manager allows $action: $allowed"
      return 1
    fi
  done
  xdotool windowminimize "$id"
  if ! until_true 60 both_shown "$id" "$main"; then
    echo "$title: minimised, it stayed hidden ($(xprop -id "$id" WM_STATE 2>/dev/null | tr -d '\n\t'))"
    return 1
  fi
  echo "$title: no maximise or resize; minimised, it came back${main:+ with the main window}"
  e2e_close
}
# The read asks first; OK starts it and its progress window shows.
start_read() {
  local box
  box=$(window_titled Taldrin) || { echo "no question before the read"; return 1; }
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  look
}

status=0
run() {  # title, start command, what to do once the main window shows, first run (0 or 1)
  local home
  title=$1
  home=$(mktemp -d)
  if [ "${4:-0}" = 1 ]; then
    mkdir -p "$home/language"
    sed "s|^comPort=.*|comPort=$device|" "$(dirname "$program")/language/mysetup.ini" >"$home/language/mysetup.ini"
    grep -q '^IsFirstRun=1' "$home/language/mysetup.ini" || { echo "the shipped setup is past the first run"; status=1; return; }
    e2e_run "$home" C.UTF-8 "\"$title\"" "$3" -- "$program" || status=1
  else
    past_first_run "$home" "$(dirname "$program")/language/mysetup.ini" "s|^comPort=.*|comPort=$device|"
    e2e_run "$home" C.UTF-8 "$E2E_MAIN_WINDOW" "$3" TALDRIN_START_COMMAND="$2" -- "$program" || status=1
  fi
  rm -rf "$home"
}
run "Channel" FrmCHEdit look
run "Emergency Alarm" MnuViewAlert look
run "2-Tone" MnuView2Tone look
run "Programming Password" MnuProPassWord look
run "Language" MnuSetLanguage look
run "Function Options" MnuViewSetMode look
run "DTMF" MnuViewDTMF look
run "Batch Edit" MnuCHBatch look
run "Communication Book" MnuCommBook look
run "Communication Port" MnuSetCom look
run "Model Information" MnuModelInfo look
run "About Taldrin" MnuHelpAbout look
run "Read data from radio" mnuProRead start_read
run "Initial Setup" "" look 1
exit $status
INNER
