#!/usr/bin/env bash
# The layers of the sources, read from their #include lines:
#   check_layering.sh SOURCE_ROOT QT_HEADERS
# SOURCE_ROOT holds one folder per subsystem (app, mainwindow, radiolink, ...), each with its
# windows in ui/; the files beside the folders (main.cpp, program_commands.*) are the wiring and may
# include anything. QT_HEADERS is the folder of Qt's module folders (QtCore/, QtWidgets/, ...).
#
# Every include is resolved as the compiler finds it: a quoted one first beside the including file
# (so "../mainwindow/x.h", "./x.h" and "ui/x.h" name the file they reach), then from SOURCE_ROOT.
# The file it reaches must belong to the including folder itself or be allowed by the folder's row
# of the table below, edge by edge. A core file (outside ui/) may include the Qt headers of Qt Core
# and Serial Port only, however the header is spelt (<QWidget>, <QtWidgets/QWidget>, <QtWidgets>,
# <qwidget.h>). Folders that include each other, directly or round a longer circle, are named too.
#
# Prints one line per break ("file:line: what") and exits 1 when there is any, 0 when none,
# 2 when SOURCE_ROOT or QT_HEADERS is no folder.
set -u
set -f  # paths are split on "/" below; a "*" in an include must stay a character

# What each folder may include besides its own files, as docs/DESIGN.md ("What each folder may
# include") states it: folders, or single files where only that file is allowed.
allowed_table='
storage         :
app             : storage
app/ui          : app storage
mainwindow      : app storage
mainwindow/ui   : app storage app/ui mainwindow
channeledit     : app storage
channeledit/ui  : channeledit app storage app/ui mainwindow/command_dispatch.h
settings        : app storage
settings/ui     : settings app storage app/ui mainwindow/command_dispatch.h
signalling      : app storage
signalling/ui   : signalling app storage app/ui mainwindow/command_dispatch.h
printing        : app storage channeledit settings signalling
printing/ui     : printing app storage app/ui mainwindow/command_dispatch.h
radiolink       : app storage
radiolink/ui    : radiolink app storage app/ui
'
core_qt_modules=" QtCore QtSerialPort "

# Files of one folder that build on one another in this order (a header and its source together,
# named without their endings): each includes only those before it, so the arrows between them
# run one way. The data file sources of app: the record's format, the commit journal, the look
# for shared companions, the data files themselves.
ordered_files=" app/data_file_record app/commit_journal app/shared_companions app/data_files "

root=${1:-}
qt=${2:-}
if [[ -z $root || ! -d $root || -z $qt || ! -d $qt/QtCore ]]; then
  echo "usage: check_layering.sh SOURCE_ROOT QT_HEADERS (the folder that holds QtCore/)" >&2
  exit 2
fi
root=$(cd "$root" && pwd -P)
qt=${qt%/}
set +f
qt_module_dirs=("$qt"/Qt*/)
set -f

declare -A allowed=()
while IFS=: read -r from targets; do
  from=${from//[[:space:]]/}
  [[ -n $from ]] || continue
  allowed[$from]=$(echo $targets)
done <<<"$allowed_table"

breaks=0
report() {
  echo "$1"
  breaks=$((breaks + 1))
}

# normalize PATH: PATH without "." and ".." parts, in $normal.
normalize() {
  local IFS=/ part
  local -a parts=()
  for part in $1; do
    case $part in
      '' | .) ;;
      ..) if [[ ${#parts[@]} -gt 0 && ${parts[-1]} != .. ]]; then unset 'parts[-1]'; else parts+=(..); fi ;;
      *) parts+=("$part") ;;
    esac
  done
  normal="/${parts[*]}"
}

# layer_of REL: the layer of a file below the root, in $layer: "app", "app/ui", ..., or "" for the
# wiring beside the folders.
layer_of() {
  local rel=$1
  if [[ $rel != */* ]]; then
    layer=""
  elif [[ /${rel#*/} == */ui/* ]]; then
    layer=${rel%%/*}/ui
  else
    layer=${rel%%/*}
  fi
}

# resolve DIR TARGET QUOTED: the file below the root that the include reaches, relative to the
# root, in $resolved; empty when it reaches none (a system or Qt header).
resolve() {
  local dir=$1 target=$2 quoted=$3
  resolved=""
  if [[ $quoted == 1 ]]; then
    normalize "$root/$dir/$target"
    if [[ -f $normal || $target == ./* || $target == ../* ]]; then
      [[ $normal == "$root"/* ]] && resolved=${normal#"$root"/}
      return
    fi
  fi
  normalize "$root/$target"
  [[ $normal == "$root"/* ]] || return
  if [[ -f $normal || ( $target == */* && -d $root/${target%%/*} ) ]]; then
    resolved=${normal#"$root"/}
  fi
}

# qt_module_of TARGET: the Qt module folder a header that is not ours comes from, in $module;
# empty when it is none of Qt's. A part of the path that names a module folder decides
# (<QtWidgets/QWidget>, <qt6/QtWidgets/QWidget>, <QtWidgets>); a bare name is looked up in the
# module folders, those of the core first, as the compiler of a core file would.
qt_module_of() {
  local target=$1 part dir
  module=""
  local IFS=/
  local -a parts=($target)
  unset IFS
  for part in "${parts[@]}"; do
    if [[ $part == Qt* && -d $qt/$part ]]; then
      module=$part
      return
    fi
  done
  [[ $target == */* ]] && return
  for part in $core_qt_modules; do
    [[ -f $qt/$part/$target ]] && module=$part && return
  done
  for dir in "${qt_module_dirs[@]}"; do
    [[ -f $dir$target ]] && module=$(basename "$dir") && return
  done
}

# allows FROM TO FILE: whether the row of FROM names TO's folder or the file itself.
allows() {
  local from=$1 to=$2 file=$3 entry
  [[ $to == "$from" ]] && return 0
  for entry in ${allowed[$from]}; do
    [[ $entry == "$to" || $entry == "$file" ]] && return 0
  done
  return 1
}

declare -A no_row=()
edge_list=""
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

# Every include line of every source file below the root, read by one grep as
# "file:line:text"; the lines are taken apart in the shell.
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ $text =~ $include_re ]] || continue
  quoted=0
  [[ ${BASH_REMATCH[1]} == '"' ]] && quoted=1
  target=${BASH_REMATCH[2]}
  rel=${file#"$root"/}
  layer_of "$rel"
  from=$layer
  [[ -n $from ]] || continue  # the wiring includes anything
  if [[ -z ${allowed[$from]+row} ]]; then
    if [[ -z ${no_row[$from]:-} ]]; then
      report "$rel: the folder $from has no row in the table of allowed includes (tests/layering/check_layering.sh)"
      no_row[$from]=1
    fi
    continue
  fi

  dir=${rel%/*}
  resolve "$dir" "$target" "$quoted"
  if [[ -z $resolved ]]; then
    if [[ $from != */ui ]]; then
      qt_module_of "$target"
      if [[ -n $module && $core_qt_modules != *" $module "* ]]; then
        report "$rel:$line: core file includes <$target> of $module; the core builds on Qt Core and Serial Port only"
      fi
    fi
    continue
  fi

  # Between the ordered files, only an include of one listed before.
  from_unit=${rel%.*}
  to_unit=${resolved%.*}
  if [[ $from_unit != "$to_unit" && $ordered_files == *" $from_unit "* && $ordered_files == *" $to_unit "* ]]; then
    before=${ordered_files%%" $from_unit "*}
    if [[ " $before " != *" $to_unit "* ]]; then
      report "$rel:$line: $from_unit includes $resolved$( [[ $target != "$resolved" ]] && echo " (written \"$target\")"), which comes after it: of $(echo $ordered_files | sed 's/ /, /g') each includes only those before it"
    fi
  fi

  layer_of "$resolved"
  to=$layer
  written=""
  [[ $target != "$resolved" ]] && written=" (written \"$target\")"
  if ! allows "$from" "$to" "$resolved"; then
    only=${allowed[$from]}
    report "$rel:$line: $from includes $resolved$written: $from includes only its own files${only:+ and ${only// /, }}"
  fi
  from_folder=${from%/ui}
  to_folder=${to%/ui}
  if [[ -n $to_folder && $to_folder != "$from_folder" ]]; then
    edge_list+="$from_folder $to_folder"$'\n'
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
