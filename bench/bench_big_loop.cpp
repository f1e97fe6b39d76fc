// Simulation speed: a silent fast-forward over a whole pass of the entity
// counter (1,600 ticks, one quarter) on the shipped world, every player a
// computer, from a fixed seed.
#include <benchmark/benchmark.h>

#include "shipped_game.h"
#include "shell/clock.h"

namespace {

constexpr int32_t kPass = 1600;

// Ten players over thirty years, so that no run reaches the game's end;
// all of them are handed to the computer once the game is made.
struct Game : bench::ShippedGame {
  Game() : ShippedGame(10, 1, 30) {
    for (int32_t p = 1; p <= g->NumPlayers; ++p) g->IsComputer(p) = 1;
    g->TickerSpeed = 50;
  }

  // One pass as a player's fast-forward command runs it. The turn is never
  // ended: with no human left the rotation would end the game.
  void Pass() {
    tess::GameState& s = *g;
    s.TurnTrades = 0;
    s.TickerState.clear();
    s.TickerOn = 0;
    s.TickDeadline = 0;
    s.ModeWord = "SUPP";
    tess::TickBurst(s, kPass);
    s.ModeWord.clear();
    s.LeastCalls.clear();
  }
};

void BM_QuarterPass(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state) game.Pass();
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(kPass), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_QuarterPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
