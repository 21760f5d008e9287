#!/usr/bin/env bash
# A data file named on the command line that cannot be opened (a missing one, one of a single
# byte, and one named through a folder that is not there: with lnk -> real/sub and no real/new,
# "lnk/../new/x.dat" is missing although a whole new/x.dat lies in the working folder), under a window manager (openbox) as a user has it: the file error must wait for the user
# however the start picture and the main window are timed. Once the start picture has gone the
# "Taldrin" box must stay on the screen for seconds, over the main window with the default data
# ("new.dat" in its caption), until it is answered with Enter; the program then still runs and
# ends when its window is closed. Exits 77 (skipped) when xvfb-run, openbox, xwininfo or xdotool
# is missing.
#   tests/e2e/start_file_error.sh <taldrin program> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
maker=${2:-$(dirname "$program")/make_sample_data}
need_tools xvfb-run openbox xwininfo xdotool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'x' >"$work/short.dat"
mkdir -p "$work/real/sub" "$work/new"
ln -s real/sub "$work/lnk"
"$maker" "$work/new/x.dat" 12 0 >/dev/null || { echo "make_sample_data could not write new/x.dat"; exit 1; }
past_first_run "$work/home" "$(dirname "$program")/language/mysetup.ini"
xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$program" "$work" <<'INNER'
source "$E2E_HEAD"
program=$1 work=$2
start_openbox
# until_true SECONDS COMMAND...: true as soon as COMMAND is, false when it is not within SECONDS.
until_true() {
  local i tries=$(($1 * 10))
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# The start picture is on the screen while a window of its size is mapped; hidden, it may stay
# in the window tree.
start_picture_gone() {
  local id
  for id in $(grep -- "$E2E_START_PICTURE" <<<"$(xwininfo -root -tree 2>/dev/null || true)" | awk '{print $1}'); do
    grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$id" 2>/dev/null || true)" && return 1
  done
  return 0
}
start_picture_closed() { ! grep -q -- "$E2E_START_PICTURE" <<<"$(xwininfo -root -tree 2>/dev/null || true)"; }
# The ids of the mapped windows titled "Taldrin": the message box, once the start picture is gone.
boxes() { xdotool search --onlyvisible --name '^Taldrin$' 2>/dev/null || true; }
box_shown() { [ -n "$(boxes)" ]; }
box_gone() { [ -z "$(boxes)" ]; }
main_windows() { xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW" 2>/dev/null || true; }
main_gone() { [ -z "$(main_windows)" ]; }
press() {  # window, key
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}
# A failed check ends the program, which would otherwise wait for the user.
failed() {
  echo "$name: $1"
  kill "$E2E_PID" 2>/dev/null || true
  return 1
}
# The file error comes with the main window; it must outlast the start picture and wait.
answer_file_error() {
  local i main
  until_true 60 start_picture_gone || { failed "the start picture did not go"; return; }
  until_true 60 box_shown || { failed "no file error shown"; return; }
  # Closed, not only hidden: nothing of the start is left to come back over the box or end it.
  start_picture_closed || { failed "the file error showed before the start picture had closed"; return; }
  for ((i = 0; i < 50; i++)); do
    box_shown || { failed "the file error went by itself $((i / 10)).$((i % 10)) s after it showed"; return; }
    sleep 0.1
  done
  wait_for "$E2E_MAIN_WINDOW"'\[File:new.dat\]' 60 || { failed "the caption does not show new.dat"; return; }
  press "$(boxes | head -n 1)" Return
  until_true 60 box_gone || { failed "Enter did not answer the file error"; return; }
  # The program goes on, and its window closes as a user closes it.
  main=$(main_windows | head -n 1)
  [ -n "$main" ] || { failed "the program did not go on after the file error"; return; }
  press "$main" alt+F4
  until_true 60 main_gone || { failed "the main window did not close"; return; }
}
status=0
for name in missing.dat short.dat lnk/../new/x.dat; do
  home=$(mktemp -d "$work/home.XXXX")
  cp -r "$work/home/." "$home/"
  (cd "$work" && e2e_run "$home" C.UTF-8 "$E2E_MAIN_WINDOW" answer_file_error -- "$program" "$name") || status=1
done
exit $status
INNER
