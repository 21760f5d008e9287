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

run_one() {  # shot name, locale, start command, the dialog's title, screen size
  local shot=$1 locale=$2 command=$3 title=$4 screen=${5:-1280x800} home
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  rm -f "$out/$shot.png"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -s "$program" "$out" "$shot" "$locale" "$home" "$command" "$title" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 command=$6 title=$7
# The dialog opens once the main window shows: shot once it is there with its title in the
# language and drawn, then the program is ended.
shoot() { e2e_shoot "$out/$shot.png" "$title" && e2e_close; }
e2e_run "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_START_COMMAND="$command" -- "$program"
INNER
  rm -rf "$home"
}

# Each dialog's start command and its title in English and in Chinese.
declare -A command=([option]=MnuViewSetMode [alert]=MnuViewAlert [scan]=MnuViewScan)
declare -A title=([option-en]="Function Options" [option-zh]="功能设置" [alert-en]="Emergency Alarm" [alert-zh]="紧急报警"
                  [scan-en]="Scan" [scan-zh]="扫描")
shots=""
for dialog in option alert scan; do
  for lang in en:C.UTF-8 zh:zh_CN.UTF-8; do
    shot="dialog-$dialog-${lang%%:*}"
    run_one "$shot" "${lang#*:}" "${command[$dialog]}" "${title[$dialog-${lang%%:*}]}"
    shots="$shots $shot"
  done
done
# The two dialogs the menus offer, on a small screen.
for dialog in option alert; do
  for lang in en:C.UTF-8 zh:zh_CN.UTF-8; do
    shot="dialog-$dialog-${lang%%:*}-1024"
    run_one "$shot" "${lang#*:}" "${command[$dialog]}" "${title[$dialog-${lang%%:*}]}" 1024x768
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
