# Shared by the e2e scripts inside the virtual display.
# wait_for PATTERN SECONDS: true once a window matching PATTERN is in the window tree.
# The tree is read whole before it is searched: with pipefail, "xwininfo | grep -q" would fail
# whenever grep found the window and stopped reading before xwininfo had written everything.
wait_for() {
  local i tree
  for ((i = 0; i < $2 * 10; i++)); do
    tree=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -q -- "$1" <<<"$tree"; then return 0; fi
    sleep 0.1
  done
  return 1
}
