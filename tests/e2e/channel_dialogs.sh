#!/usr/bin/env bash
# Starts the real program under a virtual display with a data file of 758 channels and takes
# screenshots of the channel dialog (channel 5) and of the batch editor, in English and with a
# Chinese locale, on a 1280x800 screen and again on a 1024x768 one (the "-1024" shots). Exits 77
# (skipped) when xvfb-run, ImageMagick or xwininfo is missing.
#   tests/e2e/channel_dialogs.sh <taldrin program> <folder for the screenshots> [make_sample_data program]
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
program=$(realpath "$1")
out=$2
maker=${3:-$(dirname "$program")/make_sample_data}
need_tools xvfb-run import xwininfo
mkdir -p "$out"
rm -f "$out"/chedit-*.png "$out"/batch-*.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$maker" "$data/many.dat" 758 0 >/dev/null

run_one() {  # shot name, locale, start command, the dialog's title, screen size
  local shot=$1 locale=$2 command=$3 title=$4 screen=${5:-1280x800} home
  home=$(mktemp -d)
  past_first_run "$home" "$(dirname "$program")/language/mysetup.ini"
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -s "$program" "$out" "$shot" "$locale" "$home" "$data/many.dat" "$command" \
      "$title" <<'INNER'
source "$E2E_HEAD"
program=$1 out=$2 shot=$3 locale=$4 home=$5 file=$6 command=$7 title=$8
# The dialog opens once the main window shows: shot once it is there with its title in the
# language and drawn, then the program is ended.
shoot() { e2e_shoot "$out/$shot.png" "$title" && e2e_close; }
e2e_run "$home" "$locale" "$E2E_MAIN_WINDOW" shoot TALDRIN_START_COMMAND="$command" TALDRIN_START_CHANNEL=5 \
    -- "$program" "$file"
INNER
  rm -rf "$home"
}

run_one chedit-en C.UTF-8 FrmCHEdit Channel
run_one batch-en C.UTF-8 MnuCHBatch "Batch Edit"
run_one chedit-zh zh_CN.UTF-8 FrmCHEdit 信道
run_one batch-zh zh_CN.UTF-8 MnuCHBatch 批量编辑
run_one chedit-en-1024 C.UTF-8 FrmCHEdit Channel 1024x768
run_one batch-en-1024 C.UTF-8 MnuCHBatch "Batch Edit" 1024x768
run_one chedit-zh-1024 zh_CN.UTF-8 FrmCHEdit 信道 1024x768
run_one batch-zh-1024 zh_CN.UTF-8 MnuCHBatch 批量编辑 1024x768

source "$(dirname "$(realpath "$0")")/shots.sh"
shots_taken "$out" chedit-en batch-en chedit-zh batch-zh chedit-en-1024 batch-en-1024 chedit-zh-1024 batch-zh-1024 &&
  shots_differ "$out" "chedit-en batch-en" "chedit-en chedit-zh" "batch-en batch-zh" \
      "chedit-en-1024 chedit-zh-1024" "batch-en-1024 batch-zh-1024"
