#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs the whole test suite.
# Tests that open real windows run under Xvfb by themselves.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
