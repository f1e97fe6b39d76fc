// A market that turns against a rich player's futures: the run marks the
// current player's futures to market at the moved prices, and a damaged
// ledger record does not stop it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/trading/futures_world.h"
#include "trading/futures.h"
#include "trading/market_steps.h"

namespace tess::testing::market_move_marks_test {
namespace {

// Alice, the current player, is rich and long 25 gold contracts bought at
// 1,200 (gold is at 1,500); a standing gold flag lets the run go ahead.
class MarketMoveMarksTest : public FuturesTest {
 protected:
  MarketMoveMarksTest() {
    g.COCNT = 435;
    g.PLAYER = kPlayer;
    g.RichPlayerThreshold = 5000000;
    g.PlayerStatus(kPlayer) = "Alice";
    g.Cash(kPlayer) = 25000000;
    g.CapGains(kPlayer) = 500000;
    g.TradingLevel(kPlayer) = 1000;
    g.IsComputer(2) = 1;
    g.ST(2) = 1;
    g.GoldCrisis = 9;
  }
  static constexpr const char* kGold = "GOLD|1|25|9|2030|3000000|1200";
};

// The gold move is against Alice; asking whether she holds futures marks
// her margin account to the fallen price, whether or not the quarter lets
// the headline out. With pop-ups off nothing asks, and the account stays
// as her valuation before the move left it.
TEST_F(MarketMoveMarksTest, TheRunMarksThePlayersFuturesAtTheMovedPrices) {
  const struct {
    int32_t quarter;
    int32_t popups_off;
    bool marked;
  } cases[] = {{2, 0, true}, {1, 0, true}, {2, 1, false}};
  for (const auto& c : cases) {
    Records({kGold, Rec("CORN", 2, 1, 9, 2030, 25000, 5)});
    g.GoldPrice = 1500;
    g.GoldCrisis = 9;
    g.CommodMargin(kPlayer) = 0;
    g.Quarter = c.quarter;
    g.LastMoveNoticeQuarter = 0;
    g.SuppressPopupSetting = c.popups_off;
    MarketHeadlines(g);
    ASSERT_FLOAT_EQ(g.GoldPrice, 1500 * 0.93f) << c.quarter;
    const long double wanted = MarginRequirement(g, std::string(kGold));
    EXPECT_EQ(std::fabs(static_cast<double>(g.CommodMargin(kPlayer) - wanted)) < 1e-6, c.marked)
        << c.quarter << " " << c.popups_off;
  }
}

// A record whose number overflows contributes nothing to any exposure: the
// run goes on to move gold, and no error is reported.
TEST_F(MarketMoveMarksTest, ADamagedRecordContributesNothing) {
  Records({"OIL|2|1E+400|9|2030|5000|50", kGold, Rec("CORN", 2, 1, 9, 2030, 25000, 5)});
  MarketHeadlines(g);
  EXPECT_FLOAT_EQ(g.GoldPrice, 1500 * 0.93f);
  EXPECT_EQ(g.GoldCrisis, 1);
}

}  // namespace
}  // namespace tess::testing::market_move_marks_test
