// The database search's count on the shipped world: what every click and
// every keystroke on the search screen costs, since each one tests all the
// companies again. Three settings: the first opening's (analyst rating
// "Buy", every company valued), a table test that stops most companies
// before their valuation, and the short-sale search, the dearest per
// company that reaches it.
#include <benchmark/benchmark.h>

#include "reports/search.h"
#include "shipped_game.h"

namespace {

struct Search : bench::ShippedGame {
  Search() : ShippedGame(2, 1, 5) {
    tess::DbSearchSettings& s = g->SearchSettings;
    s.SearchReady = s.SearchEntered = 1;
    s.AnalystCode = 2;
    s.PeMax = 10;
  }
};

void Count(benchmark::State& state, void (*set)(tess::DbSearchSettings&)) {
  Search game;
  if (game.g->GameLoaded != 1) state.SkipWithError("the game was not generated");
  set(game.g->SearchSettings);
  for (auto _ : state) {
    int32_t mode = 1;
    tess::SearchDisplay(*game.g, mode);
  }
}

void BM_CountRatedBuy(benchmark::State& state) {
  Count(state, [](tess::DbSearchSettings& s) { s.AnalystOn = 1; });
}
void BM_CountLowPriceEarnings(benchmark::State& state) {
  Count(state, [](tess::DbSearchSettings& s) { s.PeOn = 1; });
}
void BM_CountShortCandidates(benchmark::State& state) {
  Count(state, [](tess::DbSearchSettings& s) { s.ShortOn = 1; });
}
BENCHMARK(BM_CountRatedBuy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountLowPriceEarnings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountShortCandidates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
