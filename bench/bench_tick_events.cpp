// The tick's event dispatcher on a generated game: the cap on corporate
// stakes, which looks at every slot of every corporation on every tick, and
// a whole pass of the dispatcher over the entity counter.
#include <benchmark/benchmark.h>

#include "engine/news/events.h"
#include "engine/tick/tick_events.h"
#include "shipped_game.h"

namespace {

constexpr int32_t kPass = 1600;

struct Game : bench::ShippedGame {
  Game() : ShippedGame(10, 1, 30) { g->TickerSpeed = 50; }
};

void BM_StakeCap(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state) tess::CapCorporateStakes(*game.g);
}
BENCHMARK(BM_StakeCap);

void BM_DispatcherPass(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  tess::GameState& s = *game.g;
  for (auto _ : state) {
    for (int32_t c = 1; c <= kPass; ++c) {
      s.COCNT = c;
      tess::TickEvents(s);
    }
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(kPass), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DispatcherPass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
