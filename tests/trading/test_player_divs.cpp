/*
 * Checks how a dividend declared by one company reaches the players who hold its stock. The
 * fixture seats three players with no cash and gives SEVN a known number of shares, so the amount
 * per share is a round figure and each balance shows the payments alone. PlayerDivs then walks the
 * holdings: long slots are paid, shorts are not, and the kind decides whether cash alone moves or
 * also income, gains or cost basis. The later cases watch the headline shown to the current player
 * and the error raised when there is nothing to divide by.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/tick_fixture.h"
#include "trading/player_divs.h"

namespace tess::testing::player_divs_test {
namespace {

class PlayerDivsTest : public TickTest {
 protected:
  PlayerDivsTest() {
    Seat(3);
    Corp(500, 7, "SEVN");
    // Shares count in hundreds of millions and dividends in millions, so a dividend of 20 over 2
    // is 20 million / 200 million = 0.10 a share.
    g.Shares(500) = 2;
    for (int32_t p = 1; p <= 3; ++p) g.Cash(p) = 0;
  }
  // Player p holds `shares` of SEVN in slot k, and `positions` positions.
  void Holds(int32_t p, int64_t shares, int32_t positions = 1, int32_t k = 1, double cost = 0) {
    g.HoldCorp(k, p) = 500;
    g.HoldShares(k, p) = shares;
    g.HoldCost(k, p) = cost;
    g.HoldCorp(0, p) = static_cast<int16_t>(positions);
  }
};

TEST_F(PlayerDivsTest, LongPositionsArePaidByKind) {
  Holds(1, 1000, 1, 1, 500);
  Holds(1, 400, 1, 2, 500);  // a second slot of the same company is paid too
  Holds(2, -800);
  PlayerDivs(g, 500, 20, kOrdinaryDividend);  // 0.10 a share
  EXPECT_DOUBLE_EQ(g.Cash(1), 140);
  EXPECT_DOUBLE_EQ(g.DV1(1), 140);
  EXPECT_EQ(g.Cash(2), 0);
  EXPECT_EQ(g.DV1(2), 0);
  PlayerDivs(g, 500, 40, kCapitalGainDividend);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(1)), 280);
  // Only the ordinary dividend has gone into DV1: 1,400 shares at 0.20 add 280 to the gains and
  // leave DV1 at 140.
  EXPECT_DOUBLE_EQ(g.DV1(1), 140);
  PlayerDivs(g, 500, 120, kReturnOfCapital);  // 0.60 a share
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(2, 1)), 500 - 240);
  // A basis stops at zero and the rest of the payment becomes a gain: 1,000 x 0.60 = 600 uses up
  // 500 of cost and leaves 100 of gain.
  EXPECT_EQ(g.HoldCost(1, 1), 0);  // 600 against a cost of 500
  EXPECT_DOUBLE_EQ(static_cast<double>(g.CapGains(1)), 280 + 100);
  EXPECT_DOUBLE_EQ(g.Cash(1), 140 + 280 + 840);
}

TEST_F(PlayerDivsTest, TheCurrentPlayerHearsOfPaymentsThatMatter) {
  const struct {
    const char* why;
    int32_t player, positions, selected, last, suppress;
    int64_t shares;
    bool told;
  } cases[] = {
      {"small portfolio", 1, 2, 0, 0, 0, 1250, true},
      {"under 10", 1, 2, 0, 0, 0, 999, false},
      {"another player", 2, 2, 0, 0, 0, 1250, false},
      {"large portfolio", 1, 3, 0, 0, 0, 1250, false},
      {"selected", 1, 3, 500, 0, 0, 1250, true},
      {"last selected", 1, 3, 0, 500, 0, 1250, true},
      {"pop-ups suppressed", 1, 3, 0, 0, 1, 1250, true},
  };
  for (const auto& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    // One game serves all the rows, so the last row's holder and headline have to go first, or
    // they would be paid or read again here.
    for (int32_t p = 1; p <= 3; ++p) g.HoldCorp(1, p) = 0;
    Holds(c.player, c.shares, c.positions);
    g.Selected = c.selected;
    g.LastCorp = c.last;
    g.SuppressPopupSetting = c.suppress;
    PlayerDivs(g, 500, 2, kOrdinaryDividend);  // 0.01 a share
    EXPECT_EQ(g.Headlines(60), c.told ? "Player1 receives dividend of $12.50 from SEVN." : "") << c.why;
  }
}

TEST_F(PlayerDivsTest, HeadlinesNameTheKindAndRoundLargeAmounts) {
  g.CurrencySym = "EUR ";
  g.CurrencyUnit = " (euro)";
  const struct {
    int32_t kind;
    int64_t shares;
    std::string headline;
  } cases[] = {
      {kOrdinaryDividend, 150000, "Player1 receives dividend of EUR1,500 (euro) from SEVN."},
      {kCapitalGainDividend, 1250, "Player1 receives capital gain dividend of EUR12.50 (euro) from SEVN."},
      {kReturnOfCapital, 100100, "Player1 gets return of capital of EUR1,001 (euro) from SEVN."},
      {kOrdinaryDividend, 100000, "Player1 receives dividend of EUR1,000.00 (euro) from SEVN."},
  };
  // Cents are dropped only above 1,000: 100,000 shares at 0.01 still show 1,000.00, while 100,100
  // shares show 1,001.
  for (const auto& c : cases) {
    Holds(1, c.shares);
    g.Headlines(60).clear();
    PlayerDivs(g, 500, 2, c.kind);
    EXPECT_EQ(g.Headlines(60), c.headline);
  }
  g.CurPlayerName = "A player whose name is long enough to push the notice past the limit";
  g.Headlines(60).clear();
  PlayerDivs(g, 500, 2, kOrdinaryDividend);
  EXPECT_EQ(g.Headlines(60), "");
  EXPECT_GT(g.Cash(1), 0);  // paid all the same
}

TEST_F(PlayerDivsTest, ACompanyWithoutSharesIsReported) {
  Holds(1, 1000);
  g.Shares(500) = 0;
  PlayerDivs(g, 500, 20, kOrdinaryDividend);
  errors.Expect("PlayerDivs", kErrDivideByZero);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "PlayerDivs");
  EXPECT_EQ(errors[0].diagnostic, "Dividend from SEVN Corp");
  EXPECT_EQ(g.Cash(1), 0);
}

}  // namespace
}  // namespace tess::testing::player_divs_test
