# Shared by the e2e scripts after their runs.
# shots_taken FOLDER SHOT...: names each screenshot taken or missing; false when one is missing.
shots_taken() {
  local dir=$1 shot status=0
  shift
  for shot in "$@"; do
    if [ -s "$dir/$shot.png" ]; then
      echo "taken: $dir/$shot.png"
    else
      echo "missing: $dir/$shot.png"
      status=1
    fi
  done
  return $status
}
# shots_differ FOLDER "A B"...: false when the two screenshots of a pair are identical.
shots_differ() {
  local dir=$1 pair diff status=0
  shift
  for pair in "$@"; do
    set -- $pair
    diff=$(compare -metric AE "$dir/$1.png" "$dir/$2.png" null: 2>&1 || true)
    if [ "${diff%% *}" = "0" ]; then
      echo "$1 and $2 are identical"
      status=1
    fi
  done
  return $status
}
