// A company selling stored goods on a price signal sells a holding worth
// less than 300 (million) whole, and a larger one in part or whole as the
// draw decides.
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/market_steps.h"
#include "trading/physical.h"

namespace tess::testing::phys_signals_test {
namespace {

class PhysSignalTest : public FuturesTest {
 protected:
  PhysSignalTest() {
    g.Year = 2031;  // past the game's first quarter
    g.WheatPrice = 30;  // above any selling threshold
    g.OilPrice = 2;     // no market cheap enough to buy
    g.CornPrice = 20;
    g.Cash(kCo) = 1000;
    g.Shares(kCo) = 1;
    g.MktValue(kCo) = 10;
  }
};

// At 30 dollars a bushel a unit of wheat is worth 0.15: 1,993 units are
// worth 298.95, 2,007 units 301.05.
TEST_F(PhysSignalTest, AHoldingWorthLessThan300IsAlwaysSoldWhole) {
  const struct Case {
    int units;
    bool always_whole;
  } cases[] = {{1993, true}, {2007, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    int whole = 0;
    for (int i = 0; i < 10; ++i) {
      g.PhysLedger.Clear();
      g.PhysLedger(0) = "1";
      g.PhysLedger(1) = "WHEAT|600|" + std::to_string(c.units) + "|100";
      ASSERT_EQ(PhysLiquidations(g, kCo), -1);
      whole += FindPhysRecord(g, kCo, "WHEAT") == 0 ? 1 : 0;
    }
    if (c.always_whole)
      EXPECT_EQ(whole, 10);
    else
      EXPECT_LT(whole, 10);
  }
}

}  // namespace
}  // namespace tess::testing::phys_signals_test
