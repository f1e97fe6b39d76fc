#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (with the address and
# undefined-behaviour sanitizers) and runs each for a bounded time, one target
# for every reader of a file that comes from outside the program.
#
#   tools/fuzz/run_fuzz.sh [seconds per target, default 60] [build folder]
#
# Without arguments it takes the seconds from TESS_FUZZ_SECONDS; when that is
# unset too, it does nothing and exits 77 (the test run's "skipped"). Needs
# clang and its runtime libraries (Debian: clang, libclang-rt-14-dev); exits
# 77 when clang is missing. Exits 0 when no input crashed, hung or broke the
# rule that a refused saved game leaves the program without a game.
#
# Each run starts from the seeds and from the inputs kept under
# tests/fuzz_inputs/<target>/. An input that fails is left in the build
# folder as crash-*, timeout-* or leak-*: copy it into tests/fuzz_inputs/
# <target>/, where the test suite replays it on every run once it is fixed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-${TESS_FUZZ_SECONDS:-}}
build=${2:-$root/build-fuzz}
targets=(slot_file corp_names world_data settings currency_answer news_items lawsuit_answer help_files
  case_file)

if [ -z "$seconds" ]; then
  echo "set TESS_FUZZ_SECONDS or give the seconds per target to run the fuzzers" >&2
  exit 77
fi
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; install clang and libclang-rt-14-dev" >&2
  exit 77
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g -O2"
# The compiler cache does not read the list: its checksum in a definition
# makes a changed list compile anew.
ignore=$here/coverage_ignore.txt
flags+=" -fsanitize-coverage-ignorelist=$ignore -DTESS_FUZZ_IGNORELIST_$(sha1sum "$ignore" | cut -c1-12)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_BUILD_GUI=OFF -DTESS_BUILD_TESTS=OFF \
  -DTESS_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
# The readers live in the game's rules, the help viewer and the lawsuit
# module; no window of an edition is needed.
libs=(tess_platform_headless tess_rules tess_helpview tess_lawsuit)
for lib in Fenwold Marrowby; do
  grep -q "^$lib:" <(cmake --build "$build" --target help 2>/dev/null) && libs+=("$lib")
done
cmake --build "$build" --target "${libs[@]}"

archives=$(find "$build" -name 'libtess_*.a' | sort)
# The shell calls the game's own shared libraries by name.
shared=$(find "$build/program" -maxdepth 1 -name 'lib*.so' 2>/dev/null | sort | tr '\n' ' ')
extra="$shared -Wl,-rpath,$build/program $(pkg-config --libs cups 2>/dev/null || true)"
for target in "${targets[@]}"; do
  clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root" "-DTESS_FUZZ_TARGET=\"$target\"" \
    "$here/fuzz_target.cpp" -Wl,--start-group $archives -Wl,--end-group $extra -lpthread \
    -o "$build/fuzz_$target"
done

# Seeds: the saved game of the tests, the start of the shipped company-name
# and world data files, a settings file, a currency answer, the start of
# the shipped news-item file, a lawsuit verdict, the start of the shipped
# help file and a lawsuit case.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "${targets[@]/#/$seeds/}"
cp "$root/tests/setup/fixtures/GAME01.DAT" "$seeds/slot_file/"
head -n 40 "$root/data/CORPNAME.DAT" >"$seeds/corp_names/CORPNAME.DAT"
{ head -n 60 "$root/data/ZEP101.DAT"; printf '@END\r\n'; } >"$seeds/world_data/ZEP101.DAT"
printf 'USA|10|50|0|0|0|1|0|2|0|0|1|0|0|0|0\r\nAnn|Bob|Cy|Di|Ed|Flo|Gus|Hal|Ivy|Jo\r\n' \
  >"$seeds/settings/cfig.klv"
printf '"UK"\r\n' >"$seeds/currency_answer/TMPDAT.ZEP"
{ head -n 40 "$root/data/MSCNEWS.DAT"; printf '@END\r\n'; } >"$seeds/news_items/MSCNEWS.DAT"
printf '"Y"\r\n"A drops suit"\r\n1,2,3.5,4\r\n5,6,7,8\r\n9,10,11\r\n12,13\r\n14\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' \
  >"$seeds/lawsuit_answer/TMPAT.ZEP"

{ head -n 60 "$root/data/help/general.txt"; printf '@END\r\n'; } >"$seeds/help_files/ORVOHELP.TXT"
printf '"N"\r\n""\r\n400,410,60,1,0\r\n"Dominion Chemicals","Rival Works","DOM","RIV"\r\n"Y","M","$ ","",2\r\n2,999,400,410,0\r\n7,-3,100,50\r\n5000,20000,50\r\n1000000000,100,20,1000,20,1000000000\r\n100000,500\r\n0\r\n"CHEMICALS"\r\n301\r\n302\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' \
  >"$seeds/case_file/TMPAT.ZEP"

# Every input writes and syncs files in the targets' scratch folder; kept in
# memory, that costs no disk time.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# Each input frees the buffers of a whole saved game; AddressSanitizer's
# default quarantine (256 MB) then hands out fresh, unmapped memory on every
# input, which took half the time. A small quarantine still catches the use
# of memory freed within the last few inputs.
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

opts=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1)
status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  kept=$root/tests/fuzz_inputs/$target
  dirs=("$corpus" "$seeds/$target")
  [ -d "$kept" ] && dirs+=("$kept")
  echo "== fuzz_$target for $seconds s"
  (cd "$build" && "./fuzz_$target" "${opts[@]}" -artifact_prefix="$build/" "${dirs[@]}") ||
    status=1
done
exit $status
