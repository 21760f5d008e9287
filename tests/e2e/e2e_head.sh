# The head of every e2e script, sourced first by the script and by its part that runs inside the
# virtual display: strict mode, the shared waits, the tool check, the user folder a run starts
# the program with, a run of the program, the screenshot, and the window manager.
set -euo pipefail
E2E_HEAD=$(realpath "${BASH_SOURCE[0]}")
E2E_WAIT_FOR="$(dirname "$E2E_HEAD")/wait_for.sh"
export E2E_HEAD E2E_WAIT_FOR
source "$E2E_WAIT_FOR"

# need_tools TOOL...: exits 77 (skipped), naming the tool, when one of them is not installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# window_titled TITLE [SECONDS]: the id of a mapped (viewable) window whose whole title matches
# the extended regular expression TITLE, as soon as there is one; false when none shows within
# SECONDS (60 when not given; 0 looks once). Titles are compared here, not by xdotool's name
# search, which does not match Chinese titles.
window_titled() {
  local id end=$((SECONDS + ${2:-60}))
  while :; do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
      if [[ $(xdotool getwindowname "$id" 2>/dev/null || true) =~ ^($1)$ ]]; then
        echo "$id"
        return 0
      fi
    done
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# e2e_shoot FILE [TITLE...]: takes a picture of the whole screen into FILE (a PNG) once a window
# for each TITLE (see window_titled) is mapped, titled in the language the picture must show, and
# the screen has settled: it has not changed for a second (but for a text cursor's blink: fewer
# than 100 pixels), so what a window draws after it is mapped, and what the program does in its
# first turns after the window shows, is in. Waits as long as a busy machine needs (a minute for
# each window, a minute for the screen); false, saying what it waited for, when a window does not
# show or the screen never settles.
e2e_shoot() {
  local file=$1 title end since first second changed
  shift
  for title in "$@"; do
    window_titled "$title" >/dev/null || { echo "no window \"$title\" seen for $file"; return 1; }
  done
  first=$(mktemp --suffix=.png) second=$(mktemp --suffix=.png)
  import -window root "$first"
  since=$(date +%s%N)
  end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    import -window root "$second"
    changed=$(compare -metric AE "$first" "$second" null: 2>&1 || true)
    changed=${changed%% *}
    if ! [[ $changed =~ ^[0-9]+$ ]] || ((changed >= 100)); then
      mv "$second" "$first"
      since=$(date +%s%N)
    elif (($(date +%s%N) - since >= 1000000000)); then
      mv "$second" "$file"
      rm -f "$first"
      return 0
    fi
  done
  rm -f "$first" "$second"
  echo "the screen did not settle for $file"
  return 1
}

# e2e_close: ends the program of the running e2e_run once its pictures are taken; e2e_run then
# takes that end for a good one. For runs that look at the program and leave it, so that no run
# waits for a fixed time to end it.
e2e_close() {
  E2E_CLOSED=1
  kill "$E2E_PID" 2>/dev/null || true
}

# past_first_run HOME SETUP [SED EXPRESSION...]: the user folder HOME gets the shipped setup file
# SETUP past the first run (the first-run link test would wait for a radio), changed further by
# the expressions given.
past_first_run() {
  local home=$1 setup=$2 expression edits=(-e 's/^IsFirstRun=.*/IsFirstRun=0/')
  shift 2
  for expression in "$@"; do edits+=(-e "$expression"); done
  mkdir -p "$home/language"
  sed "${edits[@]}" "$setup" >"$home/language/mysetup.ini"
}

# The main window's caption begins with this; the start picture is a 9435 x 6660 twip window:
# 629 x 444 at 96 dpi.
E2E_MAIN_WINDOW='Veskor\[Morlanda\]'
E2E_START_PICTURE=' 629x444+'

# e2e_run [-p ON_PICTURE] HOME LOCALE PATTERN ON_SEEN [NAME=VALUE...] -- PROGRAM [ARGUMENT...]:
# starts PROGRAM on the virtual display as a user whose folder is HOME (its settings in
# HOME/config) in the locale LOCALE, with the variables NAME=VALUE besides. With -p, ON_PICTURE runs
# as soon as the start picture shows (nothing runs when it does not within 60 s). Once a window
# whose line in the window tree matches PATTERN is there (within 60 s), ON_SEEN runs; then the
# program is waited for. ON_PICTURE and ON_SEEN are commands without arguments (":" for nothing);
# E2E_PID holds the program's process id while they run. False when the window did not show
# (saying so, with the windows that did), when ON_PICTURE or ON_SEEN failed, or when the program
# ended badly.
e2e_run() {
  local e2e_picture="" e2e_home e2e_locale e2e_pattern e2e_seen e2e_vars=() e2e_status=0 e2e_ended=0
  E2E_CLOSED=0
  if [ "$1" = -p ]; then
    e2e_picture=$2
    shift 2
  fi
  e2e_home=$1 e2e_locale=$2 e2e_pattern=$3 e2e_seen=$4
  shift 4
  while [ "$1" != -- ]; do
    e2e_vars+=("$1")
    shift
  done
  shift
  env TALDRIN_HOME="$e2e_home" XDG_CONFIG_HOME="$e2e_home/config" LANG="$e2e_locale" LC_ALL="$e2e_locale" LANGUAGE= \
      QT_QPA_PLATFORM=xcb "${e2e_vars[@]}" "$@" &
  E2E_PID=$!
  if [ -n "$e2e_picture" ]; then
    if wait_for "$E2E_START_PICTURE" 60; then
      "$e2e_picture" || e2e_status=$?
    else
      echo "no start picture seen (${e2e_vars[*]} $*)"
    fi
  fi
  if wait_for "$e2e_pattern" 60; then
    "$e2e_seen" || e2e_status=$?
  else
    echo "no window matching '$e2e_pattern' seen (${e2e_vars[*]} $*); windows there:" \
        "$(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]*"' | sort -u | head -n 20 | tr '\n' ' ' || true)"
    e2e_status=1
  fi
  # A run that failed before the program closed ends it: nothing is left to wait for.
  ((e2e_status)) && { kill "$E2E_PID" 2>/dev/null || true; }
  wait "$E2E_PID" || e2e_ended=$?
  ((e2e_status)) && return "$e2e_status"
  # Ended by e2e_close (SIGTERM): as good as closed by its user.
  ((E2E_CLOSED && e2e_ended == 143)) && return 0
  return "$e2e_ended"
}

# start_openbox: starts the window manager for the rest of the script and waits until it is up.
start_openbox() {
  local i
  openbox --sm-disable >/dev/null 2>&1 &
  E2E_WM_PID=$!
  trap 'kill "$E2E_WM_PID" 2>/dev/null || true' EXIT
  for ((i = 0; i < 50; i++)); do
    grep -q -i openbox <<<"$(xwininfo -root -tree 2>/dev/null || true)" && break
    sleep 0.1
  done
}

# xvfb-run -a takes the first free display from :99 up, so a run takes the number the previous run
# has just given up. Every run starts its search at a number of its own.
# The server is also told not to reset. By default it resets whenever its last client leaves, and
# the waits here poll the window tree with short-lived clients: a client leaving while the
# program was still connecting reset the server under the program's half-made connection, and on
# a busy machine the program now and then died with "could not connect to display".
xvfb-run() {
  local args=() server_args=0
  while (($#)); do
    case $1 in
      -s | --server-args) args+=("$1" "$2 -noreset"); server_args=1; shift 2 ;;
      -e | -f | -n | -p | -w) args+=("$1" "$2"); shift 2 ;;
      --) break ;;
      -*) args+=("$1"); shift ;;
      *) break ;;
    esac
  done
  ((server_args)) || args+=(-s "-screen 0 1280x1024x24 -noreset")
  # The server's own messages are kept and shown when the run fails.
  local log status=0
  log=$(mktemp)
  command xvfb-run -n "$((100 + RANDOM % 900))" -e "$log" "${args[@]}" "$@" || status=$?
  if ((status)) && [ -s "$log" ]; then
    echo "the virtual display said:"
    sed 's/^/  /' "$log"
  fi
  rm -f "$log"
  return $status
}

# frame_on_screen WINDOW: true when the window with the frame its window manager put round it
# (_NET_FRAME_EXTENTS) lies wholly on the screen; otherwise says where it lies.
frame_on_screen() {
  local info ext x y w h sw sh left right top bottom
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/Width:/ {print $NF}' <<<"$info")
  h=$(awk '/Height:/ {print $NF}' <<<"$info")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${ext:-0,0,0,0}"
  info=$(xwininfo -root)
  sw=$(awk '/Width:/ {print $NF}' <<<"$info")
  sh=$(awk '/Height:/ {print $NF}' <<<"$info")
  if ((x - left < 0 || y - top < 0 || x + w + right > sw || y + h + bottom > sh)); then
    echo "off the ${sw}x${sh} screen: $((w + left + right))x$((h + top + bottom)) at $((x - left)),$((y - top))"
    return 1
  fi
}
