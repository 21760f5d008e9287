#!/usr/bin/env bash
# Starts the real program as a new user would (an empty user folder) under a virtual display,
# once in English and once with a Chinese locale, and takes a screenshot of the start picture and
# one of the main window. Exits 77 (skipped) when xvfb-run, ImageMagick or xwininfo is missing.
#   tests/e2e/screenshots.sh <taldrin program> <folder for the screenshots>
set -euo pipefail
program=$(realpath "$1")
out=$2
for tool in xvfb-run import xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$out"
rm -f "$out"/*.png

run_one() {  # language tag, locale
  local tag=$1 locale=$2 home
  home=$(mktemp -d)
  # Past the first run: the first-run link test would wait for a radio.
  mkdir -p "$home/language"
  sed 's/^IsFirstRun=.*/IsFirstRun=0/' "$(dirname "$program")/language/mysetup.ini" >"$home/language/mysetup.ini"
  # The inner script runs inside the virtual display.
  xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$program" "$out" "$tag" "$locale" "$home" <<'INNER'
set -euo pipefail
program=$1 out=$2 tag=$3 locale=$4 home=$5
wait_for() {  # pattern in the window tree, seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    if xwininfo -root -tree 2>/dev/null | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
env TALDRIN_HOME="$home" LANG="$locale" LC_ALL="$locale" LANGUAGE= TALDRIN_AUTOCLOSE_MS=1500 \
    QT_QPA_PLATFORM=xcb "$program" &
pid=$!
# The start picture is a 9435 x 6660 twip window: 629 x 444 at 96 dpi.
if wait_for ' 629x444+' 20; then
  sleep 0.3
  import -window root "$out/start-$tag.png"
else
  echo "no start picture seen ($tag)"
fi
if wait_for 'Veskor\[Morlanda\]' 20; then
  sleep 0.6
  import -window root "$out/main-$tag.png"
else
  echo "no main window seen ($tag)"
fi
wait "$pid"
INNER
  rm -rf "$home"
}

run_one en C.UTF-8
run_one zh zh_CN.UTF-8

status=0
for shot in start-en main-en start-zh main-zh; do
  if [ -s "$out/$shot.png" ]; then
    echo "taken: $out/$shot.png"
  else
    echo "missing: $out/$shot.png"
    status=1
  fi
done
# The start picture and the main window must not look the same, nor the two languages' windows.
if [ $status -eq 0 ]; then
  for pair in "start-en main-en" "start-zh main-zh" "main-en main-zh" "start-en start-zh"; do
    set -- $pair
    diff=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true)
    if [ "${diff%% *}" = "0" ]; then
      echo "$1 and $2 are identical"
      status=1
    fi
  done
fi
exit $status
