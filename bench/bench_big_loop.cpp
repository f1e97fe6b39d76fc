// Simulation speed: a player's silent fast-forward on the shipped world with
// ten players, from a fixed seed. The fast-forward runs in bursts of 25 ticks
// as the trading menu's does, and the transaction count is left to the game,
// so turns end and rotate as in play: nine computer players take their turns
// and hand back to the one human, who fast-forwards again. (With no human
// left the rotation would end the game at the first turn's end.)
#include <benchmark/benchmark.h>

#include "shell/play/ticker.h"
#include "shell/windows/buttons.h"
#include "shipped_game.h"

namespace {

constexpr int32_t kPass = 1600;  // ticks in one pass of the entity counter, a quarter
constexpr int32_t kBurst = 25;
constexpr int kQuarters = 40;    // every run plays the same ten years

// Ten players, the first human, over thirty years, so that no run reaches
// the game's end.
struct Game : bench::ShippedGame {
  Game() : ShippedGame(10, 1, 30) { g->TickerSpeed = 50; }

  void Pass() {
    tess::GameState& s = *g;
    for (int32_t done = 0; done < kPass; done += kBurst) tess::SilentFastForward(s, kBurst);
  }
};

void BM_QuarterPass(benchmark::State& state) {
  Game game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  for (auto _ : state) game.Pass();
  if (game.g->NoGame == "Y") state.SkipWithError("the game ended");
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(kPass), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_QuarterPass)->Unit(benchmark::kMillisecond)->Iterations(kQuarters);

}  // namespace

BENCHMARK_MAIN();
