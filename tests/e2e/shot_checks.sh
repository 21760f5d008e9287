# Shared by the e2e scripts after their virtual display has ended.
# shots_taken FOLDER NAME...: lists each NAME.png; false when one is missing or empty.
shots_taken() {
  local folder=$1 shot status=0
  shift
  for shot in "$@"; do
    if [ -s "$folder/$shot.png" ]; then
      echo "taken: $folder/$shot.png"
    else
      echo "missing: $folder/$shot.png"
      status=1
    fi
  done
  return $status
}
# shots_differ FOLDER "A B"...: false when the two shots of a pair are identical.
shots_differ() {
  local folder=$1 pair diff status=0
  shift
  for pair in "$@"; do
    set -- $pair
    diff=$(compare -metric AE "$folder/$1.png" "$folder/$2.png" null: 2>&1 || true)
    if [ "${diff%% *}" = "0" ]; then
      echo "$1 and $2 are identical"
      status=1
    fi
  done
  return $status
}
