#!/usr/bin/env bash
# Draws the start pictures resources/beside/StartE.jpg and StartC.jpg (ImageMagick, with the
# DejaVu and Noto CJK fonts). Run again only when the pictures are to change; the JPEGs are kept
# in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/beside
draw() {  # file, subtitle, subtitle font, footer
  convert -size 629x444 gradient:'#1d3557'-'#457b9d' \
    -fill '#a8dadc' -draw "rectangle 0,300 629,304" \
    -fill none -stroke '#f1faee' -strokewidth 3 -draw "ellipse 520,110 46,46 0,360" \
    -draw "ellipse 520,110 30,30 0,360" -draw "line 520,156 520,230" -stroke none \
    -fill '#f1faee' -font DejaVu-Sans-Bold -pointsize 64 -annotate +44+150 'Morlanda' \
    -font "$3" -pointsize 24 -annotate +48+200 "$2" \
    -fill '#e6eef3' -font DejaVu-Sans -pointsize 18 -annotate +48+350 "$4" \
    -quality 90 "$1"
}
draw "$out/StartE.jpg" 'Dual-band FM radio programming' DejaVu-Sans 'Taldrin'
draw "$out/StartC.jpg" '双频段调频对讲机编程软件' Noto-Sans-CJK-SC 'Taldrin'
