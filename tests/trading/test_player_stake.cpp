/*
 * Covers the questions asked about who owns a company and how much of it can be traded. The
 * answers come from the players' stock slots, the option ledger and g.PublicPct, which has to be
 * set for the company before the float is asked for. PlayerWithStake returns a holder's number,
 * negated for an option holder, and 0 for nobody. RichestPlayerIn returns a player and leaves that
 * player's net worth in g.PassVal1.
 */
#include "trading/player_stake.h"

#include "market/control.h"
#include "tests/market/fixture.h"
#include "tests/trading/desk_fixture.h"

namespace tess::testing::player_stake_test {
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
  // The first field is the company and the third the holder, whose number comes back negated: the
  // records at 40 and 900 give -3 and -4, ahead of the stock player 2 still holds.
  g.OptionLedger(1) = "401| 1| 3| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(2) = "400| 2| 500| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(40) = "400| 1| 3| 2| 50| 6| 2031| 10.00";
  g.OptionLedger(900) = "400| 1| 4| 2| 50| 6| 2031| 10.00";
  EXPECT_EQ(PlayerWithStake(g, C), -3);
  g.OptionLedger(40).clear();  // a record far beyond the stated count still counts
  EXPECT_EQ(PlayerWithStake(g, C), -4);
}

TEST_F(PlayerStakeTest, TradableSharesAreThePublicsLessThePlayersLongs) {
  struct Case {
    const char* what;
    int public_pct;
    double shares;
    int64_t expected;
  };
  g.Shares(C) = 10;
  g.PublicPct = 0;
  EXPECT_EQ(TradableShares(g, C), 0);  // held privately
  // One unit of Shares is 100 million, so 0.00010001 is 10,001 shares, and 10 units at 25 % public
  // leave 250 million. The 50 and 7 held long come off after any trimming.
  const Case cases[] = {
      {"round float trimmed", 100, 0.0010000001, 100000 - 50 - 7},  // 100,001 shares
      {"small float not trimmed", 100, 0.00010001, 10001 - 50 - 7},
      {"a quarter public", 25, 10, 250000000 - 50 - 7},
  };
  Hold(1, 1, C, 50);
  Hold(2, 1, C, 7);
  Hold(3, 1, C, -1000);  // a short position takes nothing from the float
  for (const Case& c : cases) {
    g.PublicPct = static_cast<int16_t>(c.public_pct);
    g.Shares(C) = c.shares;
    EXPECT_EQ(TradableShares(g, C), c.expected) << c.what;
  }
}

TEST_F(PlayerStakeTest, PlayersSharesAsCountOrPercentRoundedUp) {
  g.Shares(C) = 5;  // 500 million shares
  EXPECT_EQ(PlayersShares(g, C, 1), 0);
  Hold(1, 1, C, 1);
  EXPECT_EQ(PlayersShares(g, C, 1), 1);
  Hold(2, 2, C, 5000000);
  Hold(3, 1, C, -300);
  EXPECT_EQ(PlayersShares(g, C, 2), 5000001);
  // Mode 0 gives whole percent rounded up: 5,000,001 of 500 million is just over 1 and becomes 2.
  // The short of 300 is not netted in either form.
  EXPECT_EQ(PlayersShares(g, C, 0), 2);  // 1.0000002 %
  g.Shares(C) = 0;  // no shares outstanding: no percentage, no division
  EXPECT_EQ(PlayersShares(g, C, 0), 0);
  EXPECT_EQ(PlayersShares(g, C, 2), 5000001);
}

class RichestPlayerTest : public DeskTest {
 protected:
  RichestPlayerTest() {
    g.NumPlayers = 4;
    SeatPlayer(3, "Cy");
    SeatPlayer(4, "Di");
    g.Cash(1) = 100000;
    g.Cash(2) = 150000;
    g.Cash(3) = 180000;
    g.Cash(4) = 120000;
    g.CheatMark(3) = 7;
    for (int p = 1; p <= 4; ++p) g.TradingLevel(p) = 1000;  // no promotions while valuing
  }
};

TEST_F(RichestPlayerTest, CheatersCountOnlyOutsideModeZero) {
  EXPECT_EQ(RichestPlayerIn(g, 0), 2);
  EXPECT_DOUBLE_EQ(g.PassVal1, 150000);
  EXPECT_EQ(RichestPlayerIn(g, 1), 3);
  EXPECT_DOUBLE_EQ(g.PassVal1, 180000);
  // With player 3 out, players 2 and 4 tie at 150,000.
  g.PlayerStatus(3) = "...OUT...";
  g.Cash(4) = 150000;  // a tie keeps the earlier player
  EXPECT_EQ(RichestPlayerIn(g, 1), 2);
}

TEST_F(RichestPlayerTest, NobodyWithPositiveNetWorth) {
  for (int p = 1; p <= 4; ++p) g.Cash(p) = p == 2 ? 0 : -10;
  // A stale value shows that PassVal1 is reset even when no player qualifies; a net worth of
  // exactly 0 does not.
  g.PassVal1 = 99;
  EXPECT_EQ(RichestPlayerIn(g, 1), 0);
  EXPECT_EQ(g.PassVal1, 0);
}

class FloatTest : public DeskTest {};

TEST_F(FloatTest, FloatOfACompanyAfterItsControlIsKnown) {
  Activate(600, 70);
  Hold(600, 1, C, 75);
  Hold(P, 1, C, 2000);
  // CorpControl has to run first, as it leaves the 25 % not held by company 600 in g.PublicPct,
  // which TradableShares reads.
  CorpControl(g, C);
  EXPECT_EQ(g.PublicPct, 25);
  EXPECT_EQ(TradableShares(g, C), 250000000 - 2000);
}

}  // namespace
}  // namespace tess::testing::player_stake_test
