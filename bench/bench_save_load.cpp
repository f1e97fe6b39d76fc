// Saving a whole game on the shipped world into a slot file, and loading it
// back from the slot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "shipped_game.h"
#include "setup/save_file.h"
#include "setup/slot_files.h"

namespace {

// Ten players, two of them human, in a three-year game.
struct Game : bench::ShippedGame {
  Game() : ShippedGame(10, 2, 3) {}
  bool Save() {
    if (!tess::WriteAll(*g, tess::kWorkFile)) return false;
    int32_t mode = 2;
    return tess::MailGame(*g, mode, dir.path() + "GAME01.DAT");
  }
  bool Load() {
    int32_t mode = 1;
    return tess::MailGame(*g, mode, "GAME01.DAT") && tess::ReadAll(*g, tess::kWorkFile);
  }
};

void BM_SaveToSlot(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state)
    if (!game.Save()) state.SkipWithError("save failed");
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(game.dir.path() + "GAME01.DAT"));
}
BENCHMARK(BM_SaveToSlot)->Unit(benchmark::kMillisecond);

void BM_LoadFromSlot(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1 || !game.Save()) state.SkipWithError("no saved game");
  for (auto _ : state)
    if (!game.Load()) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadFromSlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
