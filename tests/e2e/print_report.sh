#!/usr/bin/env bash
# The printed report of a data file with 758 channels, written to PDF by print_report through the
# program's printer back end, in English and with a Chinese locale: the PDF opens, holds the page
# count print_report drew, and its pages are rendered to pictures (first, a channel page, the
# last pages) for a look. Checks that the Chinese report embeds a CJK font. Exits 77 (skipped)
# when poppler's tools are missing.
#   tests/e2e/print_report.sh <print_report program> <make_sample_data program> <folder for the pictures>
source "$(dirname "$(realpath "$0")")/e2e_head.sh"
report=$(realpath "$1")
maker=$(realpath "$2")
out=$3
need_tools pdfinfo pdftoppm pdffonts
mkdir -p "$out"
rm -f "$out"/report-*.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$maker" "$data/many.dat" 758 0 >/dev/null

for run in "en en_US.UTF-8" "zh zh_CN.UTF-8"; do
  set -- $run
  name=$1 locale=$2
  pdf="$data/report-$name.pdf"
  drawn=$(env TALDRIN_HOME="$data/home-$name" LANG="$locale" LC_ALL="$locale" LANGUAGE= QT_QPA_PLATFORM=offscreen \
          "$report" "$data/many.dat" "$pdf" | sed -n 's/^pages: //p')
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  size=$(pdfinfo "$pdf" | sed -n 's/^Page size: *//p')
  echo "$name: $pages pages of $size"
  if [ "$pages" != "$drawn" ]; then
    echo "FAIL: $name PDF has $pages pages, the report drew $drawn" >&2
    exit 1
  fi
  # Landscape A4 or Letter: three channel blocks a page, so 758 channels take 253 pages, and a
  # few pages more hold the other sections (two blocks a page would take 379).
  if [ "$pages" -lt 260 ] || [ "$pages" -gt 275 ]; then
    echo "FAIL: $name report has $pages pages" >&2
    exit 1
  fi
  case "$size" in
    *x*) w=${size%% x*}; rest=${size#* x }; h=${rest%% *}
         if [ "${w%.*}" -le "${h%.*}" ]; then echo "FAIL: $name pages are not landscape ($size)" >&2; exit 1; fi ;;
  esac
  # The first two channel pages and the last eight pages, where the other sections are.
  pdftoppm -png -r 60 -f 1 -l 2 "$pdf" "$out/report-$name"
  pdftoppm -png -r 60 -f $((pages - 7)) -l "$pages" "$pdf" "$out/report-$name"
  if [ "$name" = zh ] && ! pdffonts "$pdf" | grep -qi 'cjk\|wqy\|droid\|han'; then
    echo "FAIL: the Chinese report embeds no CJK font" >&2
    pdffonts "$pdf" >&2
    exit 1
  fi
done
echo "pictures in $out"
