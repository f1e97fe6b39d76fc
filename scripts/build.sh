#!/usr/bin/env bash
# Configures and builds everything into build/ (the program folder is
# build/program).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build"
