#!/usr/bin/env bash
# A new user's first three starts under a virtual display with a window manager (openbox), at
# 1280x900 and 1024x768, in English and with a Chinese locale. The window must come up inside
# the screen and keep its size from start to start (the window manager adds a frame that must not
# be added again at every start). Screenshots: the first start (default data) and the third start
# (758 channels, a drop-down list open: the band-memory panel's channel list at 1280x900, a grid
# cell's list at 1024x768), with the grid's headers and the function tree whole. Also checks that
# make_sample_data --help prints its usage instead of writing a file. Exits 77 (skipped) when
# xvfb-run, openbox, ImageMagick or xwininfo is missing.
#   tests/e2e/new_user.sh <taldrin program> <folder for the screenshots> [make_sample_data program]
set -euo pipefail
export E2E_WAIT_FOR="$(dirname "$(realpath "$0")")/wait_for.sh"
program=$(realpath "$1")
out=$2
maker=${3:-$(dirname "$program")/make_sample_data}
for tool in xvfb-run openbox import xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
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

run_screen() {  # tag, screen size, locale, popup of the third start
  local tag=$1 size=$2 locale=$3 popup=$4 home
  home=$(mktemp -d)
  mkdir -p "$home/language"
  sed 's/^IsFirstRun=.*/IsFirstRun=0/' "$(dirname "$program")/language/mysetup.ini" >"$home/language/mysetup.ini"
  xvfb-run -a -s "-screen 0 ${size}x24" bash -s "$program" "$out" "$tag" "$locale" "$home" "$data/many.dat" \
      "$popup" "$size" <<'INNER' || status=1
set -euo pipefail
program=$1 out=$2 tag=$3 locale=$4 home=$5 many=$6 popup=$7 size=$8
source "$E2E_WAIT_FOR"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for ((i = 0; i < 50; i++)); do
  xwininfo -root -tree 2>/dev/null | grep -q -i openbox && break
  sleep 0.1
done
placement() { grep -E '^Main(Left|Top|Width|Height)=' "$home/config/Taldrin/Taldrin.conf" | sort | tr '\n' ' '; }
frame() {  # the window's outer size on the screen, frame included
  local id
  id=$(xwininfo -root -tree | grep 'Veskor\[Morlanda\]' | head -n1 | awk '{print $1}')
  xwininfo -id "$id" -frame | awk '/Width:/{w=$2} /Height:/{h=$2} /Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
      END{print w "x" h "+" x "+" y}'
}
start() {  # start number, shot or "", data file or "", start table, popup
  local n=$1 shot=$2 file=$3 table=$4 pop=$5 args=()
  [ -n "$file" ] && args+=("$file")
  env TALDRIN_HOME="$home" XDG_CONFIG_HOME="$home/config" LANG="$locale" LC_ALL="$locale" LANGUAGE= \
      TALDRIN_AUTOCLOSE_MS=3300 TALDRIN_START_TABLE="$table" TALDRIN_START_POPUP="$pop" QT_QPA_PLATFORM=xcb \
      "$program" "${args[@]}" &
  local pid=$!
  if ! wait_for 'Veskor\[Morlanda\]' 20; then
    echo "$tag: no main window seen at start $n"
    wait "$pid" || true
    return 1
  fi
  # The frame settles and the window takes its stored size; the list drops down at 300 ms.
  sleep 2.2
  frames[$n]=$(frame)
  [ -n "$shot" ] && import -window root "$out/$shot.png"
  wait "$pid"
  stored[$n]=$(placement)
}
declare -a frames stored
start 1 "newuser-$tag-first" "" "" ""
start 2 "" "" "" ""
if [ "$popup" = "Combo2_2" ]; then table=2; else table=0; fi
start 3 "newuser-$tag-third" "$many" "$table" "$popup"
echo "$tag: frame ${frames[1]} / ${frames[2]} / ${frames[3]}; stored ${stored[1]}/ ${stored[3]}"
ok=0
[ "${frames[1]}" = "${frames[3]}" ] && [ "${frames[1]}" = "${frames[2]}" ] || { echo "$tag: the window changed its size"; ok=1; }
[ "${stored[1]}" = "${stored[3]}" ] || { echo "$tag: the stored placement changed"; ok=1; }
# Inside the screen: the frame's right and bottom edges lie on it.
read -r w h x y < <(echo "${frames[1]}" | tr 'x+' '   ')
read -r sw sh < <(echo "$size" | tr 'x' ' ')
if [ $((x + w)) -gt "$sw" ] || [ $((y + h)) -gt "$sh" ] || [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then
  echo "$tag: the window ${frames[1]} reaches past the screen $size"
  ok=1
fi
exit $ok
INNER
  rm -rf "$home"
}

run_screen en-1280 1280x900 C.UTF-8 Combo2_2
run_screen zh-1280 1280x900 zh_CN.UTF-8 Combo2_2
run_screen en-1024 1024x768 C.UTF-8 3,4
run_screen zh-1024 1024x768 zh_CN.UTF-8 3,4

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
