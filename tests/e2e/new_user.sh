#!/usr/bin/env bash
# A new user's first three starts under a virtual display with a window manager (openbox), at
# 1280x900 and 1024x768, in English and with a Chinese locale. The window must come up inside
# the screen and keep its size from start to start (the window manager adds a frame that must not
# be added again at every start). Screenshots: the first start (default data) and the third start
# (758 channels, a drop-down list open: the band-memory panel's channel list at 1280x900, a grid
# cell's list at 1024x768), with the grid's headers and the function tree whole. Also checks that
# make_sample_data --help prints its usage instead of writing a file. Exits 77 (skipped) when
# xvfb-run, openbox, ImageMagick, xwininfo or xdotool is missing.
#   tests/e2e/new_user.sh <taldrin program> <folder for the screenshots> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
maker=$(realpath "${3:-$(dirname "$program")/make_sample_data}")
need_tools xvfb-run openbox import xwininfo xdotool
mkdir -p "$out"
rm -f "$out"/newuser-*.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0

# The sample maker prints its usage for --help and writes nothing.
if ! (cd "$data" && "$maker" --help | grep -q '^usage: make_sample_data') || [ -e "$data/--help" ]; then
  echo "make_sample_data --help did not print its usage"
  status=1
fi
"$maker" "$data/many.dat" 758 0 >/dev/null

run_screen() {  # screen size, popup of the third start; both languages in one virtual display
  local size=$1 popup=$2
  xvfb-run -a -s "-screen 0 ${size}x24" bash -s "$program" "$out" "$data/many.dat" "$popup" "$size" <<'INNER' || status=1
source "$E2E_HEAD"
program=$1 out=$2 many=$3 popup=$4 size=$5
start_openbox
read -r sw sh < <(echo "$size" | tr 'x' ' ')
placement() { grep -E '^Main(Left|Top|Width|Height)=' "$home/config/Taldrin/Taldrin.conf" | sort | tr '\n' ' '; }
# A click on the start picture shows the main window at once, as it does for a user.
click_start() { xdotool mousemove $((sw / 2)) $((sh / 2)) click 1; }
# Shot once the main window shows, its caption in the language, and the screen has settled (the
# frame drawn, the list dropped down).
shoot() {
  [ -n "$shot" ] || return 0
  local caption="$E2E_MAIN_WINDOW\[File:.*"
  [[ $locale == zh* ]] && caption="$E2E_MAIN_WINDOW\[文件:.*"
  e2e_shoot "$out/$shot.png" "$caption" || return
  # A black screen: the window had gone before the shot.
  if [ "$(convert "$out/$shot.png" -format '%[fx:mean>0]' info:)" != 1 ]; then
    echo "$tag: the window was gone before the shot of start $n"
    ok=1
  fi
}
start() {  # start number, shot or "", data file or "", start table, popup, autoclose ms
  local n=$1 shot=$2 file=$3 table=$4 pop=$5 close=$6 args=()
  [ -n "$file" ] && args+=("$file")
  if ! e2e_run -p click_start "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_AUTOCLOSE_MS="$close" \
      TALDRIN_START_TABLE="$table" TALDRIN_START_POPUP="$pop" -- "$program" "${args[@]}"; then
    echo "$tag: start $n went wrong"
    return 1
  fi
  stored[$n]=$(placement)
}
ok=0
for lang in en:C.UTF-8 zh:zh_CN.UTF-8; do
  tag=${lang%%:*}-${size%%x*} locale=${lang#*:}
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  declare -a stored=()
  # Each window closes by itself, as its user closes it, so that it stores its placement: late
  # enough that a busy machine has shown and shot it.
  start 1 "newuser-$tag-first" "" "" "" 20000 || ok=1
  start 2 "" "" "" "" 3000 || ok=1
  if [ "$popup" = "Combo2_2" ]; then table=2; else table=0; fi
  start 3 "newuser-$tag-third" "$many" "$table" "$popup" 20000 || ok=1
  echo "$tag: stored ${stored[1]:-}/ ${stored[2]:-}/ ${stored[3]:-}"
  if [ "${stored[1]:-}" != "${stored[2]:-}" ] || [ "${stored[1]:-}" != "${stored[3]:-}" ]; then
    echo "$tag: the window changed its size from start to start"
    ok=1
  fi
  # Inside the screen (twips at 96 dpi: 15 a pixel), frame included.
  eval "$(echo "${stored[1]:-}" | tr ' ' '\n' | sed -n 's/^Main\([A-Za-z]*\)=\(-\?[0-9]*\)$/\1=\2/p')"
  if [ -z "${Width:-}" ] || [ $(((Left + Width) / 15)) -gt "$sw" ] || [ $(((Top + Height) / 15)) -gt "$sh" ] ||
      [ "$Left" -lt 0 ] || [ "$Top" -lt 0 ]; then
    echo "$tag: the window (${stored[1]:-}) does not lie inside the screen $size"
    ok=1
  fi
  rm -rf "$home"
done
exit $ok
INNER
}

run_screen 1280x900 Combo2_2
run_screen 1024x768 3,4

for tag in en-1280 zh-1280 en-1024 zh-1024; do
  for shot in first third; do
    if [ -s "$out/newuser-$tag-$shot.png" ]; then
      echo "taken: $out/newuser-$tag-$shot.png"
    else
      echo "missing: $out/newuser-$tag-$shot.png"
      status=1
    fi
  done
done
exit $status
