#!/usr/bin/env bash
# The layering check on small source trees: a clean tree passes, and each tree with planted
# includes fails with every break named.
#   planted_trees.sh CHECKER QT_HEADERS CASE
#   planted_trees.sh CHECKER QT_HEADERS forbidden ROW DESIGN_NOTES
# CASE is one of the names in the case list below; "forbidden ROW" plants, from the folder ROW, an
# include of every folder that the table of docs/DESIGN.md (DESIGN_NOTES) does not allow it.
set -u

checker=$1
qt=$2
case_name=$3
row_name=${4:-}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

include_line() {  # <x> stays as written, anything else is quoted
  if [[ $1 == "<"* ]]; then echo "#include $1"; else echo "#include \"$1\""; fi
}

put() {  # put FILE INCLUDE...: a source file with those includes
  local file=$tree/src/$1
  shift
  mkdir -p "$(dirname "$file")"
  : >"$file"
  for target in "$@"; do include_line "$target" >>"$file"; done
}

# A tree that keeps every rule: each folder includes what its row allows, the windows of the
# editing subsystems and of the report bind to mainwindow/command_dispatch.h, the report reads the
# editing cores, the wiring includes everything, and includes are written relatively ("../s.h",
# "./t_parts.h", "f_parts.h"), in angle brackets and as Qt Core and Serial Port headers in core.
put storage/f.h "<QString>" "<QtCore/QFile>"
put app/a.h storage/f.h "<QString>" "<vector>"
put app/a.cpp app/a.h "<QtCore/QString>" "<QtCore>"
put app/ui/w.h app/a.h "<QWidget>" "<QtWidgets/QDialog>"
put mainwindow/m.h "<app/a.h>"
put mainwindow/command_dispatch.h app/a.h
put mainwindow/ui/frm.h mainwindow/m.h ../m.h app/ui/w.h "<QMainWindow>"
put channeledit/c.h app/a.h
put channeledit/ui/e.h channeledit/c.h app/ui/w.h mainwindow/command_dispatch.h
put settings/s.h app/a.h s_parts.h "<QSerialPort>"
put settings/s_parts.h
put settings/ui/f.h ../s.h mainwindow/command_dispatch.h app/ui/w.h f_parts.h "<QPrinter>"
put settings/ui/f_parts.h
put signalling/t.h app/a.h ./t_parts.h
put signalling/t_parts.h
put signalling/ui/g.h signalling/t.h ../../mainwindow/command_dispatch.h
put printing/p.h settings/s.h signalling/t.h channeledit/c.h ../app/a.h
put printing/ui/q.h printing/p.h app/ui/w.h mainwindow/command_dispatch.h
put radiolink/r.h app/a.h "<QtSerialPort/QSerialPort>"
put radiolink/ui/x.h radiolink/r.h app/ui/w.h app/a.h
put program_commands.h mainwindow/ui/frm.h channeledit/ui/e.h settings/ui/f.h signalling/ui/g.h \
  printing/ui/q.h radiolink/ui/x.h
put main.cpp program_commands.h mainwindow/m.h radiolink/ui/x.h

expect=()
plant() {  # plant FILE INCLUDE WHAT: one more include, and the break it must be reported as
  local file=$1 target=$2 what=$3
  include_line "$target" >>"$tree/src/$file"
  expect+=("$file:$(wc -l <"$tree/src/$file"): $what")
}

case $case_name in
  clean) ;;
  app) plant app/a.cpp settings/s.h 'app includes settings/s.h: app includes only its own files and storage' ;;
  storage) plant storage/f.h app/a.h 'storage includes app/a.h: storage includes only its own files'
    plant storage/f.h "<QWidget>" 'core file includes <QWidget> of QtWidgets' ;;
  app_ui) plant app/ui/w.h mainwindow/m.h 'app/ui includes mainwindow/m.h: app/ui includes only its own files and app' ;;
  mainwindow) plant mainwindow/ui/frm.h signalling/t.h 'mainwindow/ui includes signalling/t.h' ;;
  mainwindow_editing_window) plant mainwindow/ui/frm.h settings/ui/f.h 'mainwindow/ui includes settings/ui/f.h' ;;
  mainwindow_radiolink)
    plant mainwindow/m.h radiolink/r.h 'mainwindow includes radiolink/r.h: mainwindow includes only its own files and app'
    plant mainwindow/ui/frm.h radiolink/ui/x.h 'mainwindow/ui includes radiolink/ui/x.h' ;;
  editing_core)
    plant settings/s.h channeledit/c.h 'settings includes channeledit/c.h'
    plant channeledit/c.h app/ui/w.h 'channeledit includes app/ui/w.h' ;;
  editing_core_mainwindow)
    plant signalling/t.h mainwindow/command_dispatch.h 'signalling includes mainwindow/command_dispatch.h' ;;
  editing_ui)
    plant channeledit/ui/e.h mainwindow/m.h 'channeledit/ui includes mainwindow/m.h'
    plant signalling/ui/g.h settings/s.h 'signalling/ui includes settings/s.h'
    plant settings/ui/f.h signalling/ui/g.h 'settings/ui includes signalling/ui/g.h' ;;
  printing)
    plant printing/p.h mainwindow/m.h \
      'printing includes mainwindow/m.h: printing includes only its own files and app, storage, channeledit, settings, signalling'
    plant printing/p.h radiolink/r.h 'printing includes radiolink/r.h' ;;
  printing_ui)
    plant printing/ui/q.h settings/s.h 'printing/ui includes settings/s.h'
    plant printing/ui/q.h mainwindow/m.h 'printing/ui includes mainwindow/m.h' ;;
  radiolink)
    plant radiolink/r.h mainwindow/m.h 'radiolink includes mainwindow/m.h: radiolink includes only its own files and app'
    plant radiolink/ui/x.h mainwindow/command_dispatch.h 'radiolink/ui includes mainwindow/command_dispatch.h'
    plant radiolink/ui/x.h settings/ui/f.h 'radiolink/ui includes settings/ui/f.h' ;;
  core_ui)
    plant settings/s.h ui/f.h 'settings includes settings/ui/f.h (written "ui/f.h")'
    plant radiolink/r.h radiolink/ui/x.h 'radiolink includes radiolink/ui/x.h' ;;
  relative)
    plant settings/ui/f.h ../../mainwindow/m.h 'settings/ui includes mainwindow/m.h (written "../../mainwindow/m.h")'
    plant printing/p.h ../../src/mainwindow/m.h 'printing includes mainwindow/m.h (written "../../src/mainwindow/m.h")'
    plant mainwindow/m.h ./ui/frm.h 'mainwindow includes mainwindow/ui/frm.h (written "./ui/frm.h")'
    plant app/ui/w.h "<app/../settings/s.h>" 'app/ui includes settings/s.h (written "app/../settings/s.h")' ;;
  core_qt)
    for header in "<QWidget>" "<QtWidgets/QWidget>" "<QtWidgets>" "<qwidget.h>" "<QPrinter>" '"QPainter"' \
      "<QtGui/QColor>" "<$(basename "$qt")/QtGui/QFont>" "<QtPrintSupport>"; do
      module=QtWidgets
      [[ $header == *Print* ]] && module=QtPrintSupport
      [[ $header == *Gui* || $header == *QPainter* ]] && module=QtGui
      written=${header//\"/}
      written=${written#<}
      plant channeledit/c.h "${header//\"/}" "core file includes <${written%>}> of $module"
    done ;;
  wiring_included) plant radiolink/ui/x.h program_commands.h 'radiolink/ui includes program_commands.h' ;;
  ordered)
    # The data file sources of app include one another one way: each only those before it.
    put app/data_file_record.h storage/f.h
    put app/commit_journal.h app/data_file_record.h
    put app/shared_companions.h app/commit_journal.h data_file_record.h
    put app/data_files.h app/shared_companions.h app/commit_journal.h
    put app/data_files.cpp app/data_files.h app/data_file_record.h
    put app/commit_journal.cpp app/commit_journal.h
    plant app/commit_journal.cpp app/data_files.h 'app/commit_journal includes app/data_files.h, which comes after it'
    plant app/data_file_record.h commit_journal.h \
      'app/data_file_record includes app/commit_journal.h (written "commit_journal.h"), which comes after it'
    plant app/shared_companions.h ./data_files.h 'app/shared_companions includes app/data_files.h (written "./data_files.h")' ;;
  no_row) put tools/z.h app/a.h; expect=('tools/z.h: the folder tools has no row in the table of allowed includes') ;;
  pair) put radiolink/r.h app/a.h channeledit/c.h; put channeledit/c.h radiolink/r.h
    expect=('channeledit and radiolink include each other') ;;
  circle) put signalling/t.h app/a.h radiolink/r.h; put radiolink/r.h printing/p.h
    expect=('folders include each other round a circle') ;;
  forbidden)
    # The row of one folder as docs/DESIGN.md states it ("What each folder may include"): an
    # include from the folder into every folder of that table the row does not name (a file of it
    # that the row does not name either) and into the wiring must be named by the checker. So a
    # row of the checker's table widened by any folder fails here; and the checker's row must name
    # what the document's row names.
    design=${5:-}
    doc=$(sed -n '/^### What each folder may include/,/^### /p' "$design" 2>/dev/null | grep -E '^\| `')
    if [[ -z $doc ]]; then
      echo "no table of allowed includes in ${design:-the design notes (the fifth argument)}"
      exit 1
    fi
    declare -A rule=()
    layers=()
    while IFS='|' read -r _ folder targets _; do
      folder=${folder//[[:space:]\`]/}
      rule[$folder]=" $(echo ${targets//\`/}) "
      layers+=("$folder")
    done <<<"$doc"
    if [[ -z ${rule[$row_name]+row} ]]; then
      echo "the table of $design has no row $row_name"
      exit 1
    fi
    coded=$(sed -n "/^allowed_table='/,/^'/p" "$checker" | grep -E "^$row_name +:" | cut -d: -f2)
    sorted() { tr ' ' '\n' <<<"$1" | grep -v '^$' | LC_ALL=C sort | tr '\n' ' '; }
    if [[ $(sorted "$coded") != "$(sorted "${rule[$row_name]}")" ]]; then
      echo "the row of $row_name in $checker names \"$(echo $coded)\"; $design states \"$(echo ${rule[$row_name]})\""
      row_differs=1
    fi
    # The headers of each folder itself (not of its ui/), and of the wiring, in name order.
    declare -A headers=()
    for to in "${layers[@]}" ""; do
      headers[${to:-.}]=$(cd "$tree/src" && find "./$to" -maxdepth 1 -type f -name '*.h' | sed 's|^\./||; s|^/||' | LC_ALL=C sort)
    done
    : >"$tree/src/$row_name/planted.h"
    for to in "${layers[@]}" ""; do
      [[ $to == "$row_name" ]] && continue
      [[ -n $to && ${rule[$row_name]} == *" $to "* ]] && continue
      target=""
      for file in ${headers[${to:-.}]}; do
        [[ ${rule[$row_name]} == *" $file "* ]] && continue
        target=$file
        break
      done
      if [[ -z $target ]]; then
        echo "the planted tree has no file of ${to:-the wiring} for $row_name to include"
        exit 1
      fi
      plant "$row_name/planted.h" "$target" "$row_name includes $target"
    done ;;
  no_root)
    for args in "$tree/none $qt" "$tree/src $tree/none" "$tree/src"; do
      bash "$checker" $args >/dev/null 2>&1
      rc=$?
      if [[ $rc -ne 2 ]]; then
        echo "check_layering.sh $args gave exit code $rc, not 2"
        exit 1
      fi
    done
    exit 0 ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac

output=$(bash "$checker" "$tree/src" "$qt" 2>&1)
rc=$?
echo "$output"
if [[ ${#expect[@]} -eq 0 ]]; then
  [[ $rc -eq 0 ]] && exit 0
  echo "the clean tree failed (exit code $rc)"
  exit 1
fi
if [[ $rc -ne 1 ]]; then
  echo "the planted includes passed (exit code $rc)"
  exit 1
fi
missed=0
for what in "${expect[@]}"; do
  if [[ $output != *"$what"* ]]; then
    echo "the break was not named as: $what"
    missed=1
  fi
done
[[ ${row_differs:-0} -eq 1 ]] && missed=1
exit $missed
