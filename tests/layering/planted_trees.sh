#!/usr/bin/env bash
# The layering check on small source trees: a clean tree passes, and each tree with one planted
# include fails with the break named.
#   planted_trees.sh CHECKER CASE
# CASE is clean, app, app_ui, mainwindow, core_ui, pair, circle or no_root.
set -u

checker=$1
case_name=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put FILE INCLUDE...: a source file with those includes
  local file=$tree/src/$1
  shift
  mkdir -p "$(dirname "$file")"
  : >"$file"
  for target in "$@"; do echo "#include \"$target\"" >>"$file"; done
}

# A tree that keeps every rule: app at the bottom, the main window on app, editing subsystems on
# both, a core file including its own folder's header relatively, and system headers.
put app/a.h
put app/a.cpp app/a.h "<QString>"
put app/ui/w.h app/a.h
put mainwindow/m.h app/a.h
put mainwindow/ui/frm.h mainwindow/m.h app/ui/w.h
put settings/s.h app/a.h s_parts.h
put settings/s_parts.h
put settings/ui/f.h settings/s.h mainwindow/m.h app/ui/w.h
put signalling/t.h app/a.h
put printing/p.h settings/s.h signalling/t.h
put radiolink/r.h app/a.h
put channeledit/c.h app/a.h
sed -i 's/#include "<QString>"/#include <QString>/' "$tree/src/app/a.cpp"

expect=""
case $case_name in
  clean) ;;
  app) put app/a.cpp app/a.h settings/s.h; expect='app/a.cpp:2: app includes "settings/s.h"' ;;
  app_ui) put app/ui/w.h app/a.h mainwindow/m.h; expect='app/ui/w.h:2: app includes "mainwindow/m.h"' ;;
  mainwindow) put mainwindow/ui/frm.h mainwindow/m.h signalling/t.h
    expect='mainwindow/ui/frm.h:2: mainwindow includes "signalling/t.h" of the editing subsystem' ;;
  core_ui) put settings/s.h app/a.h ui/f.h; expect='settings/s.h:2: core file includes the window header "ui/f.h"' ;;
  pair) put radiolink/r.h app/a.h channeledit/c.h; put channeledit/c.h radiolink/r.h
    expect='channeledit and radiolink include each other' ;;
  circle) put signalling/t.h app/a.h radiolink/r.h; put radiolink/r.h printing/p.h
    expect='folders include each other round a circle' ;;
  no_root)
    bash "$checker" "$tree/none" >/dev/null 2>&1
    rc=$?
    [[ $rc -eq 2 ]] && exit 0
    echo "a missing source root gave exit code $rc, not 2"
    exit 1 ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac

output=$(bash "$checker" "$tree/src" 2>&1)
rc=$?
echo "$output"
if [[ -z $expect ]]; then
  [[ $rc -eq 0 ]] && exit 0
  echo "the clean tree failed (exit code $rc)"
  exit 1
fi
if [[ $rc -ne 1 ]]; then
  echo "the planted include passed (exit code $rc)"
  exit 1
fi
if [[ $output != *"$expect"* ]]; then
  echo "the break was not named as: $expect"
  exit 1
fi
exit 0
