#!/usr/bin/env bash
# Writes the pinned dumps afresh from a build: run it only when a change of behaviour is meant,
# and review the diff of every expected.txt before committing it.
#   regenerate.sh BUILD_DIR        (the folder holding replay and game/)
set -eu
build=$(cd "${1:?usage: regenerate.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for case in "$here"/*/; do
  # A case with its own files/ is its own game folder; the others play the shipped battle.
  game=$build/game
  [ -d "$case/files" ] && game=$case
  "$build/replay" "$game" "$case/script.txt" > "$case/expected.txt"
  echo "$(basename "$case"): $(wc -l < "$case/expected.txt") lines"
done
