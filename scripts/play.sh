#!/usr/bin/env bash
# Sets up a fresh machine, builds what the game needs and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
if [ ! -x "$root/build/program/Orvo" ]; then
  echo "Building the game: each line starts with [steps done/steps in all] (the first build"
  echo "may take a quarter of an hour or more on a busy machine)..."
fi
"$root/scripts/build.sh" game
exec "$root/build/program/Orvo" "$@"
