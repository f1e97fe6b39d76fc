// A subsidiary's futures in its liquidation into its parent: closed, or
// taken over, before its cash moves, so that nothing stays with the gone
// slot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/deals/liquidation.h"
#include "tests/engine/liquidation_world.h"
#include "trading/futures.h"

namespace tess::testing::liquidation_futures_test {
namespace {

constexpr int32_t kP = LiquidationWorld::kP, kT = LiquidationWorld::kT;

// The subsidiary holds 40 of cash and two gold contracts bought at 1,500
// an ounce; gold is at 2,000.
struct FuturesLiquidation : LiquidationWorld {
  FuturesLiquidation() {
    g.ExchRate = 1;
    g.GoldPrice = 2000;
    g.FuturesLedger(0) = "1";
    g.FuturesLedger(1) = "GOLD|500|2|12|2031|0.3|1500";
  }
  using LiquidationWorld::g;
  void TestBody() override {}
  double Money(int32_t n) { return static_cast<double>(g.Cash(n) + g.CommodMargin(n)); }
};

// Rated below 7, the parent may not take the futures: they are closed and
// their result goes with the subsidiary's cash. Rated 8, it takes them with
// their margin. Either way the parent's cash and margin grow by what the
// subsidiary had, and the gone slot keeps nothing.
TEST(LiquidationFuturesTest, TheSubsidiarysMoneyWithItsFuturesResultReachesTheParent) {
  const struct {
    int32_t rating;
    bool closed;
  } cases[] = {{6, true}, {8, false}};
  for (const auto& c : cases) {
    FuturesLiquidation alone;  // what the subsidiary has once its futures are closed
    CashInFutures(alone.g, kT, 2, 1);
    ASSERT_EQ(CountFuturesPositions(alone.g, kT), 0);
    const double result = alone.Money(kT) - 40;
    ASSERT_GT(std::abs(result), 0.01);

    FuturesLiquidation w;
    w.g.CredRating(kP) = c.rating;
    const double before = w.Money(kP);
    Liquidate(w.g, kP, kT);
    ASSERT_EQ(w.g.ST(kT), 2) << c.rating;
    EXPECT_NEAR(w.Money(kP) - before, 40 + (c.closed ? result : 0), 1e-9) << c.rating;
    EXPECT_EQ(w.Money(kT), 0) << c.rating;
    EXPECT_EQ(CountFuturesPositions(w.g, kT), 0) << c.rating;
    EXPECT_EQ(CountFuturesPositions(w.g, kP), c.closed ? 0 : 1) << c.rating;
  }
}

}  // namespace
}  // namespace tess::testing::liquidation_futures_test
