#!/usr/bin/env bash
# Builds the two fuzz targets with clang's libFuzzer (with the address and
# undefined-behaviour sanitizers) and runs each for a bounded time.
#
#   tools/fuzz/run_fuzz.sh [seconds per target, default 60] [build folder]
#
# Needs clang and its runtime libraries (Debian: clang, libclang-rt-14-dev).
# Exits 77 when clang is missing, 0 when no input crashed, hung or broke the
# fresh-state rule of a failed load.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-60}
build=${2:-$root/build-fuzz}

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; install clang and libclang-rt-14-dev" >&2
  exit 77
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g -O1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_BUILD_GUI=OFF -DTESS_BUILD_TESTS=OFF \
  -DTESS_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
libs=(tess_platform_headless)
for folder in shell market setup engine trading reports single; do
  ls "$root/$folder"/*.cpp >/dev/null 2>&1 && libs+=("tess_$folder")
done
for lib in Fenwold Marrowby; do
  grep -q "^$lib:" <(cmake --build "$build" --target help 2>/dev/null) && libs+=("$lib")
done
cmake --build "$build" --target "${libs[@]}"

archives=$(find "$build" -name 'libtess_*.a' | sort)
# The shell calls the game's own shared libraries by name.
shared=$(find "$build/program" -maxdepth 1 -name 'lib*.so' 2>/dev/null | sort | tr '\n' ' ')
extra="$shared -Wl,-rpath,$build/program $(pkg-config --libs cups 2>/dev/null || true)"
for target in fuzz_slot_file fuzz_corp_names; do
  clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root" "$here/$target.cpp" \
    -Wl,--start-group $archives -Wl,--end-group $extra -lpthread -o "$build/$target"
done

# Seeds: the saved game of the tests and the shipped company-name file.
mkdir -p "$build/corpus-slot" "$build/corpus-names"
cp "$root/tests/setup/fixtures/GAME01.DAT" "$build/corpus-slot/"
head -n 40 "$root/data/CORPNAME.DAT" >"$build/corpus-names/CORPNAME.DAT"

opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1)
"$build/fuzz_slot_file" "${opts[@]}" "$build/corpus-slot"
"$build/fuzz_corp_names" "${opts[@]}" "$build/corpus-names"
