#!/usr/bin/env bash
# Starts the real program under a virtual display, in English and with a Chinese locale, opens the
# function options, emergency alarm and scan dialogs through the start command (the scan dialog
# is not offered by the menus of this configuration, but its command still opens it) and takes a
# screenshot of each over the main window (options and alarm also on a 1024x768 screen, the
# "-1024" shots). Exits 77 (skipped) when xvfb-run, ImageMagick or xwininfo is missing.
#   tests/e2e/settings_dialogs.sh <taldrin program> <folder for the screenshots>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
need_tools xvfb-run import xwininfo compare
mkdir -p "$out"

run_one() {  # shot name, locale, start command, screen size
  local shot=$1 locale=$2 command=$3 screen=${4:-1280x800} home
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  rm -f "$out/$shot.png"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -s "$program" "$out" "$shot" "$locale" "$home" "$command" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 command=$6
# The dialog opens once the main window shows; give it time to be drawn.
shoot() { e2e_shoot "$out/$shot.png" 1.2; }
e2e_run "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_AUTOCLOSE_MS=3000 TALDRIN_START_COMMAND="$command" \
    -- "$program"
INNER
  rm -rf "$home"
}

shots=""
for dialog in option:MnuViewSetMode alert:MnuViewAlert scan:MnuViewScan; do
  for lang in en:C.UTF-8 zh:zh_CN.UTF-8; do
    shot="dialog-${dialog%%:*}-${lang%%:*}"
    run_one "$shot" "${lang#*:}" "${dialog#*:}"
    shots="$shots $shot"
  done
done
# The two dialogs the menus offer, on a small screen.
for dialog in option:MnuViewSetMode alert:MnuViewAlert; do
  for lang in en:C.UTF-8 zh:zh_CN.UTF-8; do
    shot="dialog-${dialog%%:*}-${lang%%:*}-1024"
    run_one "$shot" "${lang#*:}" "${dialog#*:}" 1024x768
    shots="$shots $shot"
  done
done

source "$(dirname "$(realpath "$0")")/shots.sh"
status=0
shots_taken "$out" $shots || status=1
# Each dialog differs from the others and between the two languages.
if [ $status -eq 0 ]; then
  shots_differ "$out" "dialog-option-en dialog-option-zh" "dialog-alert-en dialog-alert-zh" \
      "dialog-scan-en dialog-scan-zh" "dialog-option-en dialog-alert-en" "dialog-alert-en dialog-scan-en" || status=1
fi
exit $status
