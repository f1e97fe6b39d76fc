#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/program):
# everything, or only the targets named (`game`: the programs, libraries and
# data files a player needs).
#   build.sh [target...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# Each line of progress shows how far the build is: done/total and percent.
export NINJA_STATUS="${NINJA_STATUS:-[%f/%t %p] }"
cmake --build "$root/build" "${targets[@]}"
