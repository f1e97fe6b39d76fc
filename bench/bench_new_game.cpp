// Generating a new game: ten players, one of them human, on the shipped
// world, from a fixed seed, through the scripted set-up dialog.
#include <benchmark/benchmark.h>

#include <memory>

#include "shipped_game.h"

namespace {

void BM_NewGame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<bench::ShippedGame>(10, 1, 3, false);
    state.ResumeTiming();
    game->Generate();
    state.PauseTiming();
    if (game->g->GameLoaded != 1) state.SkipWithError("the game was not generated");
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
