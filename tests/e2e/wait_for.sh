# Shared by the e2e scripts inside the virtual display.
# wait_for PATTERN SECONDS: true once a window matching PATTERN is in the window tree.
wait_for() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    if xwininfo -root -tree 2>/dev/null | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
