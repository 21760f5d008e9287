#!/usr/bin/env bash
# A new user's first start under a virtual display, with the simulated radio on a pseudo-terminal
# standing in for the cable: the "Initial Setup" window appears first, OK proves the link, then
# the start picture and the main window follow and the setup file records the first run as done.
# Once in English and once with a Chinese locale; a screenshot of the first-run window, of its port
# list dropped down (a cable's long stable name in it, which shows whole) and of the main window. Exits 77 (skipped) when xvfb-run, xdotool, ImageMagick or xwininfo is missing.
#   tests/e2e/first_run.sh <taldrin program> <radiosim program> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
radiosim=$(realpath "$2")
out=$3
need_tools xvfb-run xdotool import xwininfo
mkdir -p "$out"

run_one() {  # language tag, locale
  local tag=$1 locale=$2 home
  home=$(mktemp -d)
  xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$program" "$radiosim" "$out" "$tag" "$locale" "$home" <<'INNER'
source "$E2E_HEAD"
program=$1 radiosim=$2 out=$3 tag=$4 locale=$5 home=$6
coproc SIM { exec "$radiosim"; }
read -r -t 60 device <&"${SIM[0]}"
trap 'kill "$SIM_PID" 2>/dev/null || true' EXIT
# The shipped setup file as a new user gets it, with the cable's port already chosen.
mkdir -p "$home/language"
sed "s|^comPort=.*|comPort=$device|" "$(dirname "$program")/language/mysetup.ini" >"$home/language/mysetup.ini"
grep -q '^IsFirstRun=1' "$home/language/mysetup.ini"
# The cable's stable name, as /dev/serial/by-id/ would hold it, leads to the same port.
mkdir -p "$home/by-id"
ln -s "$device" "$home/by-id/usb-Silicon_Labs_CP2102N_USB_to_UART_Bridge_Controller_4c3b2a1908f7ec11a7d1e2c3b4a59687-if00-port0"
link_test() {
  e2e_shoot "$out/firstrun-$tag.png" "Initial Setup" || return
  # The port list dropped down and closed again by F4 in the port box, which has the focus (F4,
  # not Escape: should the list not have opened, Escape would close the window).
  local attempt win
  win=$(xdotool search --name 'Initial Setup' | head -n 1 || true)
  [ -n "$win" ] && xdotool windowfocus --sync "$win" key F4 || true
  e2e_shoot "$out/firstrun-ports-$tag.png" "Initial Setup" || return
  [ -n "$win" ] && xdotool key F4 || true
  # Press OK (Enter on the default button); again if a busy machine lost the key press.
  for attempt in 1 2 3; do
    win=$(xdotool search --name 'Initial Setup' | head -n 1 || true)
    [ -n "$win" ] && xdotool windowfocus --sync "$win" key Return || true
    if wait_for "$E2E_MAIN_WINDOW" 20; then
      e2e_shoot "$out/firstrun-main-$tag.png" "$E2E_MAIN_WINDOW.*" && e2e_close
      return
    fi
  done
  echo "no main window after the link test ($tag)"
  return 1
}
e2e_run "$home" "$locale" '"Initial Setup"' link_test TALDRIN_STABLE_PORTS="$home/by-id" -- "$program"
grep -q '^IsFirstRun=0' "$home/language/mysetup.ini" || { echo "first run not recorded ($tag)"; exit 1; }
INNER
  rm -rf "$home"
}

run_one en C.UTF-8
run_one zh zh_CN.UTF-8
for shot in firstrun-en firstrun-ports-en firstrun-main-en firstrun-zh firstrun-ports-zh firstrun-main-zh; do
  [ -s "$out/$shot.png" ] || { echo "missing: $out/$shot.png"; exit 1; }
  echo "taken: $out/$shot.png"
done
