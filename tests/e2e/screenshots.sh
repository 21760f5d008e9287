#!/usr/bin/env bash
# Starts the real program as a new user would (an empty user folder) under a virtual display, in
# English and with a Chinese locale, and takes screenshots: the start picture, the main window
# with the default data, the main window with a data file of 758 channels opened (named on the
# command line), and that file's first band-memory set with its panel; the main window with the
# 758 channels again on a 1024x768 screen (the "-1024" shots), once with a grid cell's editor
# open. Every other channel has a name of seven letters ("WWWWWWW" among them): it shows whole. Exits 77 (skipped) when xvfb-run, ImageMagick or xwininfo is missing.
#   tests/e2e/screenshots.sh <taldrin program> <folder for the screenshots> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
maker=${3:-$(dirname "$program")/make_sample_data}
need_tools xvfb-run import xwininfo
mkdir -p "$out"
# Only its own shots: the other e2e scripts share the folder.
rm -f "$out"/{start,main,many,panel}-{en,zh}.png "$out"/{many,edit}-{en,zh}-1024.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$maker" "$data/many.dat" 758 0 >/dev/null

run_one() {  # shot name, locale, data file or "", start table or "", also shoot the start picture,
             # screen size, grid cell "row,column" whose editor is opened (TALDRIN_START_POPUP) or ""
  local shot=$1 locale=$2 file=$3 table=$4 start=$5 screen=${6:-1280x800} cell=${7:-} home
  home=$(mktemp -d)
  # Past the first run: the first-run link test would wait for a radio.
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  # The inner script runs inside the virtual display.
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -s "$program" "$out" "$shot" "$locale" "$home" "$file" "$table" "$start" \
      "$cell" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 file=$6 table=$7 start=$8 cell=$9
args=()
[ -n "$file" ] && args+=("$file")
# The start picture has no title; it is shot as soon as the screen has settled, before its two
# seconds are up.
shoot_start() { e2e_shoot "$out/start-${shot#main-}.png"; }
# Not shot: a click on the start picture shows the main window at once, as it does for a user.
click_start() { xdotool mousemove 640 400 click 1; }
# The main window, its caption in the language and naming the data file, then the program is ended.
caption="$E2E_MAIN_WINDOW\[File:.*${file:+$(basename "$file")}.*"
[[ $locale == zh* ]] && caption="$E2E_MAIN_WINDOW\[文件:.*${file:+$(basename "$file")}.*"
shoot() { e2e_shoot "$out/$shot.png" "$caption" && e2e_close; }
picture=()
if [ "$start" = 1 ]; then
  picture=(-p shoot_start)
elif command -v xdotool >/dev/null; then
  picture=(-p click_start)
fi
# A new user: no user folder, no stored settings.
e2e_run "${picture[@]}" "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_START_TABLE="$table" \
    TALDRIN_START_POPUP="$cell" -- "$program" "${args[@]}"
INNER
  rm -rf "$home"
}

run_one main-en C.UTF-8 "" "" 1
run_one many-en C.UTF-8 "$data/many.dat" "" 0
run_one panel-en C.UTF-8 "$data/many.dat" 2 0
run_one main-zh zh_CN.UTF-8 "" "" 1
run_one many-zh zh_CN.UTF-8 "$data/many.dat" "" 0
run_one panel-zh zh_CN.UTF-8 "$data/many.dat" 2 0
run_one many-en-1024 C.UTF-8 "$data/many.dat" "" 0 1024x768
run_one many-zh-1024 zh_CN.UTF-8 "$data/many.dat" "" 0 1024x768
run_one edit-en-1024 C.UTF-8 "$data/many.dat" "" 0 1024x768 3,1
run_one edit-zh-1024 zh_CN.UTF-8 "$data/many.dat" "" 0 1024x768 3,1

source "$(dirname "$(realpath "$0")")/shots.sh"
status=0
shots_taken "$out" start-en main-en many-en panel-en start-zh main-zh many-zh panel-zh \
    many-en-1024 many-zh-1024 edit-en-1024 edit-zh-1024 || status=1
# No two of these may look the same: the start picture and the window, the two languages, the
# default and the many-channel data, the channel list and the band-memory set.
if [ $status -eq 0 ]; then
  shots_differ "$out" "start-en main-en" "start-zh main-zh" "main-en main-zh" "start-en start-zh" \
      "main-en many-en" "many-en panel-en" "main-zh many-zh" "many-zh panel-zh" "panel-en panel-zh" \
      "many-en-1024 many-zh-1024" "many-en-1024 edit-en-1024" "many-zh-1024 edit-zh-1024" || status=1
fi
exit $status
