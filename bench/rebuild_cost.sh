#!/usr/bin/env bash
# What touching one header costs an incremental build: the compiles run
# again, and the CPU and wall seconds of the rebuild, with the compiler cache
# off. The build folder must be configured (scripts/build.sh does that); it is
# brought up to date first, at the same number of jobs. A batch of files
# compiled together counts as one compile, and so does a precompiled header.
#   bench/rebuild_cost.sh [-j jobs] [header...]   (3 jobs unless told)
# Without headers it measures platform/ui.h and engine/engine_tables.h.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
jobs=3
case "${1:-}" in
  -j) jobs=$2; shift 2 ;;
  -j*) jobs=${1#-j}; shift ;;
esac
headers=("$@")
[ ${#headers[@]} -eq 0 ] && headers=(platform/ui.h engine/engine_tables.h)
export CCACHE_DISABLE=1
cmake --build "$build" -j "$jobs" >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for header in "${headers[@]}"; do
  touch "$root/$header"
  # The compiles are counted from the build's own output: a dry run stops
  # where the build would first check the source folders' file lists.
  times=$( { /usr/bin/time -f '%U %S %e' ninja -C "$build" -j "$jobs" >"$log"; } 2>&1 | tail -1)
  files=$(grep -c 'Building CXX object' "$log" || true)
  read -r user sys wall <<<"$times"
  awk -v h="$header" -v f="$files" -v u="$user" -v s="$sys" -v w="$wall" -v j="$jobs" \
    'BEGIN { printf "%s: %s compiles, %.0f CPU-s, %.0f s wall at -j%s\n", h, f, u + s, w, j }'
done
