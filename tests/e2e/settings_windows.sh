#!/usr/bin/env bash
# The communication book, the embedded information and the test data windows of the real program
# under a virtual display, in English and with a Chinese locale, each opened by the start command
# as the menu opens it: the embedded information after a read from the simulated radio on a
# pseudo-terminal, the test data in factory test mode (a marker file and a marker setting of its
# own); again on a 1024x768 screen. Exits 77 (skipped) when xvfb-run, ImageMagick or xwininfo
# is missing.
#   tests/e2e/settings_windows.sh <taldrin program> <radiosim program> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
radiosim=$(realpath "$2")
out=$3
need_tools xvfb-run import xwininfo compare
mkdir -p "$out"

# All shots of one screen size in one virtual display: each run is a new user with the simulated
# radio on the port. The "-1024" shots are taken on a 1024x768 screen.
shoot_screen() {  # screen size, suffix of the shot names
xvfb-run -a -s "-screen 0 ${1}x24" bash -s "$program" "$radiosim" "$out" "$2" <<'INNER'
source "$E2E_HEAD"
program=$1 radiosim=$2 out=$3 suffix=$4
coproc SIM { exec "$radiosim"; }
read -r -t 60 device <&"${SIM[0]}"
trap 'kill "$SIM_PID" 2>/dev/null || true' EXIT
# The dialog opens once the window shows (the embedded information after its read): shot once it
# is there with its title in the language and drawn, then the program is ended.
shoot() { e2e_shoot "$out/$shot.png" "$title" && e2e_close; }
run_one() {  # shot name, locale, start command, the window's title
  local shot=$1 locale=$2 command=$3 home
  title=$4
  home=$(mktemp -d)
  rm -f "$out/$shot.png"
  # Past the first run, the cable's port chosen; test mode through a marker of this script's own.
  mkdir -p "$home/config/Taldrin"
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini" "s|^comPort=.*|comPort=$device|"
  printf '[Settings]\nTestModeMarker=taldrin-e2e-marker\n' >"$home/config/Taldrin/Taldrin.conf"
  printf 'taldrin-e2e-marker' >"$home/TestData.ini"
  # A missing shot fails the script.
  e2e_run "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_START_COMMAND="$command" -- "$program" || true
  rm -rf "$home"
}
declare -A titles=([book-en]="Communication Book" [book-zh]="通信簿" [emg-en]="Embedded Message"
                   [emg-zh]="嵌入信息" [testdata-en]="Test Data" [testdata-zh]="测试数据")
for lang in en zh; do
  locale=C.UTF-8
  [ "$lang" = zh ] && locale=zh_CN.UTF-8
  run_one "book-$lang$suffix" "$locale" MnuCommBook "${titles[book-$lang]}"
  run_one "emg-$lang$suffix" "$locale" MnuEMg "${titles[emg-$lang]}"
  run_one "testdata-$lang$suffix" "$locale" mnuTestData "${titles[testdata-$lang]}"
done
INNER
}
shoot_screen 1280x800 ""
shoot_screen 1024x768 -1024

source "$(dirname "$(realpath "$0")")/shots.sh"
# Each window differs from the others and between the two languages.
shots_taken "$out" book-en emg-en testdata-en book-zh emg-zh testdata-zh \
    book-en-1024 emg-en-1024 testdata-en-1024 book-zh-1024 emg-zh-1024 testdata-zh-1024 &&
  shots_differ "$out" "book-en book-zh" "emg-en emg-zh" "testdata-en testdata-zh" "book-en emg-en" "emg-en testdata-en" \
      "book-en-1024 book-zh-1024" "emg-en-1024 emg-zh-1024" "testdata-en-1024 testdata-zh-1024"
