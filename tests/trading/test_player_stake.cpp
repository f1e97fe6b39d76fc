#include "trading/player_stake.h"

#include "tests/market/fixture.h"

namespace tess::testing {
namespace {

class PlayerStakeTest : public MarketTest {
 protected:
  static constexpr int C = 400;
  PlayerStakeTest() {
    g.NumPlayers = 4;
    for (int p = 1; p <= 4; ++p) g.ST(p) = 1;
  }
};

TEST_F(PlayerStakeTest, OptionHolderBeforeStockholder) {
  EXPECT_EQ(PlayerWithStake(g, C), 0);
  Hold(2, 3, C, -50);  // short
  EXPECT_EQ(PlayerWithStake(g, C), 2);
  Hold(1, 1, C, 10);
  EXPECT_EQ(PlayerWithStake(g, C), 1);
  g.ST(1) = 2;  // gone players do not count
  EXPECT_EQ(PlayerWithStake(g, C), 2);
  // Records on other companies and corporate option holders are passed over.
  g.OptionLedger(0) = " 3";
  g.OptionLedger(1) = "401| 1| 3| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(2) = "400| 2| 500| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(40) = "400| 1| 3| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(60) = "400| 1| 4| 2| 50| 6| 2031| 10.00";
  EXPECT_EQ(PlayerWithStake(g, C), -3);
  g.OptionLedger(40).clear();  // record 60 lies beyond the count + 50
  EXPECT_EQ(PlayerWithStake(g, C), 2);
}

}  // namespace
}  // namespace tess::testing
