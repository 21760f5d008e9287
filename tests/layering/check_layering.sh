#!/usr/bin/env bash
# The layers of the sources, read from their #include lines:
#   check_layering.sh SOURCE_ROOT
# SOURCE_ROOT holds one folder per subsystem (app, mainwindow, radiolink, ...), each with its
# windows in ui/. An include names its folder first ("app/band_rules.h"). The rules:
#   - app includes no other folder: every other folder builds on it;
#   - mainwindow includes no editing subsystem (channeledit, settings, signalling, printing): the
#     program binds their commands to its dispatcher;
#   - a core file (outside ui/) includes no ui/ header: the core builds without widgets;
#   - no folders include each other, directly or round a longer circle.
# Prints one line per break ("file:line: what") and exits 1 when there is any, 0 when none,
# 2 when SOURCE_ROOT is no folder.
set -u

root=${1:-}
if [[ -z $root || ! -d $root ]]; then
  echo "usage: check_layering.sh SOURCE_ROOT" >&2
  exit 2
fi
root=${root%/}

editing_subsystems=" channeledit settings signalling printing "

declare -A is_folder=()
for dir in "$root"/*/; do
  name=$(basename "$dir")
  is_folder[$name]=1
done

breaks=0
report() {
  echo "$1"
  breaks=$((breaks + 1))
}

edge_list=""
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

# Every include line of every source file below the root, read by one grep as
# "file:line:text"; the lines are taken apart in the shell.
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">]'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ $text =~ $include_re ]] || continue
  target=${BASH_REMATCH[1]}
  rel=${file#"$root"/}
  [[ $rel == */* ]] || continue  # a file beside the folders belongs to none
  folder=${rel%%/*}
  if [[ /$rel != */ui/* && ( $target == ui/* || $target == */ui/* ) ]]; then
    report "$rel:$line: core file includes the window header \"$target\""
  fi
  [[ $target == */* ]] || continue
  to=${target%%/*}
  [[ -n ${is_folder[$to]:-} ]] || continue
  [[ $to == "$folder" ]] && continue
  edge_list+="$folder $to"$'\n'
  if [[ $folder == app ]]; then
    report "$rel:$line: app includes \"$target\" of folder $to"
  fi
  if [[ $folder == mainwindow && $editing_subsystems == *" $to "* ]]; then
    report "$rel:$line: mainwindow includes \"$target\" of the editing subsystem $to"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' "$include_re" "$root" | LC_ALL=C sort -t: -k1,1 -k2,2n)

# Folders that include each other: named pair by pair, then any longer circle.
printf '%s' "$edge_list" | sort -u >"$edges"
pairs=0
while read -r from to; do
  if [[ $from < $to ]] && grep -qx "$to $from" "$edges"; then
    report "$from and $to include each other"
    pairs=$((pairs + 1))
  fi
done <"$edges"
if [[ $pairs -eq 0 ]] && ! loop=$(tsort "$edges" 2>&1 >/dev/null); then
  if [[ $loop == *loop* ]]; then
    report "folders include each other round a circle: $(echo "$loop" | grep -v 'loop' | sed -E 's/^tsort: //' | tr '\n' ' ')"
  fi
fi

if [[ $breaks -gt 0 ]]; then
  echo "$breaks layering break(s) under $root" >&2
  exit 1
fi
exit 0
