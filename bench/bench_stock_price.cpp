// Valuing and pricing every entity of a full market once: what one pass of
// market moves costs.
#include <benchmark/benchmark.h>

#include <memory>

#include "market/stock_price.h"
#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace tess {
namespace {

// Fills a made-up market once, then times a StockPrice call for each entity from 11 up. Entity
// numbers fall into bands that fix both type and balance figures; from 131 to 1578 the types cycle
// through 3 to 69, so 197 gives 69 and 198 gives 3 again. The market is not refilled between
// iterations, so each one starts from the state the last one left.
int32_t TypeOf(int32_t n) {
  if (n < 86) return 1;
  if (n < 131) return 2;
  if (n > 1578) return 71;
  return 3 + (n - 131) % 67;
}

void FillMarket(GameState& g) {
  g.rng.Seed(1);
  g.NumPlayers = 2;
  g.Year = 2031;
  g.StartYear = 2030;
  g.Quarter = 2;
  g.COCNT = 800;
  g.PrimeTarget = 6;
  g.PrimeRate = 6;
  g.MarketLevel = 1;
  g.ExchRate = 1;
  g.CreditMultiple = 2.5;
  g.UnitLetter = "M";
  g.LongBondDue = "2051@05.40";
  g.ShortBondDue = "2036@03.00";
  for (int32_t n = 11; n <= kMaxEntity; ++n) {
    g.ST(n) = 1;
    g.IndNum(n) = TypeOf(n);
    // Gives 11 to 50, all entities of type 1.
    g.BA(n) = static_cast<int16_t>(11 + n % 40);
    g.Cash(n) = 40 + n % 13;
    g.Loan(n) = n > 85 ? 100 + n % 50 : 0;
    g.WorkingCapital(n) = n > 130 ? 300 + n % 97 : 0;
    g.BusinessAssets(n) = n > 130 ? 200 : 0;
    g.ConsumerLoans(n) = n < 86 ? 5000 : 0;
    g.PL1(n) = g.PL2(n) = 20 + n % 9;
    g.PL3(n) = g.PL4(n) = 18;
    g.MktValue(n) = 500 + n % 300;
    g.Shares(n) = 50;
  }
  // Covers exactly the types that TypeOf cycles through.
  for (int32_t i = 3; i <= 69; ++i) g.IndDemand(i) = 8000;
}

void BM_PriceAllEntities(benchmark::State& state) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  FillMarket(*g);
  for (auto _ : state) {
    for (int32_t n = 11; n <= kMaxEntity; ++n) {
      // Set before each call, so that every entity starts in the same mode whatever the previous
      // call left.
      g->PriceMode = 1;
      StockPrice(*g, n);
    }
    benchmark::DoNotOptimize(g->MktValue(kMaxEntity));
  }
}
BENCHMARK(BM_PriceAllEntities)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess

BENCHMARK_MAIN();
