/*
 * Checks how short positions are marked to market, queried, covered, charged for dividends and
 * treated in mergers. A test seeds holdings with Short or Hold, changes a price or an owner where
 * needed, calls the short-position functions on g and reads back shares, cost, cash, margin and
 * gains. Shares owed are negative counts, and the margin account carries their value as of the
 * last marking. A buy-back is therefore paid out of margin, and cash moves by later price changes
 * and the 10.00 commission.
 */
#include "trading/short_positions.h"

#include <string>

#include "tests/trading/desk_fixture.h"

namespace tess::testing::short_positions_test {
namespace {

// ACME trades at 50.00. Helpers open short positions whose margin account
// already stands at their value, as after a marking.
struct ShortWorld : TradingWorld {
  static constexpr int X = 402;  // a second company, 20.00 a share
  static constexpr int Z = 403;  // a third, 50.00 a share

  // XENO is worth 200 over 10 units of a hundred million shares, hence 20.00; Zeta keeps the value
  // that Company gives it.
  ShortWorld() {
    Company(X, "Xeno Mining", "XENO");
    g.MktValue(X) = 200;
    Company(Z, "Zeta Foods", "ZETA");
  }
  // Records n shares owed as -n and adds their value at the current price to the margin: 100 ACME
  // add 5,000, whatever the basis. A test that wants a price change must set MktValue after this
  // call, or the margin already contains it.
  void Short(int p, int k, int c, int64_t n, long double basis) {
    Hold(p, k, c, -n, basis);
    g.ShortMargin(p) += static_cast<long double>(n) * Div(g.MktValue(c), g.Shares(c));
  }
  double CashOf(int p) const { return g.Cash(p); }
  double Margin(int p) const { return static_cast<double>(g.ShortMargin(p)); }
  double Gains(int p) const { return static_cast<double>(g.CapGains(p)); }
};

// The fixture is itself a ShortWorld, so single-case tests use g directly, while table tests make
// a local t and leave the fixture's world alone.
class ShortPositionsTest : public ::testing::Test, public ShortWorld {};

// Marking brings the margin to the current value and takes the difference from cash. At 51.00 the
// 100 shares need 5,100, so 100 leaves cash; at 48.00, 200 comes back.
TEST_F(ShortPositionsTest, MarkingMovesThePriceChangeOfShortsThroughCash) {
  struct Case {
    const char* what;
    double new_value;  // ACME's market value after the short was marked
    bool out;
    double cash, margin;
  };
  const Case cases[] = {
      {"price up by 1", 510, false, 99900, 5100},
      {"price down by 2", 480, false, 100200, 4800},
      {"unchanged", 500, false, 100000, 5000},
      {"player out", 510, true, 100000, 5000},
  };
  for (const Case& c : cases) {
    ShortWorld t;
    t.Short(P, 1, C, 100, 4990);
    // A player who is out is skipped by the marking, so cash and margin stay put although the
    // price rose.
    if (c.out) t.g.PlayerStatus(P) = "...OUT...";
    t.g.MktValue(C) = c.new_value;
    MarkToMarket(t.g);
    EXPECT_DOUBLE_EQ(t.CashOf(P), c.cash) << c.what;
    EXPECT_DOUBLE_EQ(t.Margin(P), c.margin) << c.what;
    // The liability follows the current price and not the margin account: for the player who is
    // out it is 5,100 while the margin still says 5,000.
    EXPECT_DOUBLE_EQ(static_cast<double>(ShortLiability(t.g, P)), 100 * c.new_value / 10) << c.what;
  }
}

// The size of the result tells what was asked (1 anyone, 2 a company, 3 a player, 4 both) and its
// sign whether a short was found. A long holding counts as none, hence -3 for player 2.
TEST_F(ShortPositionsTest, QueryCodesAnswerForCompanyPlayerOrBoth) {
  Short(P, 2, C, 100, 4990);
  Hold(2, 1, X, 30, 600);  // player 2 is long only
  struct Case {
    int company, player, result;
  };
  const Case cases[] = {{0, 0, 1}, {C, 0, 2}, {X, 0, -2}, {0, P, 3}, {0, 2, -3}, {C, P, 4}, {X, P, -4}, {C, 2, -4}};
  for (const Case& c : cases) {
    // Reset for each row, since the query sets it to 1 as long as somebody is short, even when the
    // answer is negative.
    g.ShortStep = 0;
    EXPECT_EQ(GetShortData(g, c.company, c.player), c.result) << c.company << "," << c.player;
    EXPECT_EQ(g.ShortStep, 1);
  }
  ExpectNoErrors();
}

// With no shorts in the game the answer is 0 rather than a negative code, and ShortStep becomes
// -1.
TEST_F(ShortPositionsTest, QueryWithoutShortsSaysSoAndStopsThePeriodicCheck) {
  Hold(P, 1, C, 30, 1500);
  EXPECT_EQ(GetShortData(g, 0, 0), 0);
  EXPECT_EQ(g.ShortStep, -1);
  EXPECT_EQ(g.HoldShares(1, P), 30);
}

// The query does more than look: it covers shorts in a company whose shares are all held by
// corporations, and leaves the others open.
TEST_F(ShortPositionsTest, NothingToBorrowWhenCorporationsOwnTheWholeCompany) {
  Short(P, 1, C, 7, 340);
  Short(P, 2, X, 10, 190);
  TakePrivate(C);  // a corporation holds 100 % of ACME
  EXPECT_EQ(GetShortData(g, 0, 0), 1);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_EQ(g.HoldShares(1, P), 0);
  EXPECT_EQ(g.HoldShares(2, P), -10);  // XENO is still lendable
  EXPECT_TRUE(Headline("Ann had to cover shorts in ACME prior to transaction."));
  // Six shares without commission, then the last one with it.
  EXPECT_DOUBLE_EQ(Gains(P), 340 - 7 * 50 - 10);
  // What remains is the margin for the 10 XENO shares; the 350 for ACME paid for the cover.
  EXPECT_DOUBLE_EQ(Margin(P), 10 * 20);
  EXPECT_DOUBLE_EQ(CashOf(P), 100000 - 10);
}

// Mode 1 with player 0 covers the named company for every short seller. Player 2's XENO short
// shows that other companies are left alone.
TEST_F(ShortPositionsTest, CoverBeforeTransactionClosesEveryPlayersPositionInTheCompany) {
  Short(P, 1, C, 1, 40);
  Short(2, 3, C, 200, 9000);
  Short(2, 4, X, 5, 90);
  ShortCover(g, 1, 0, C, 0);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_EQ(g.HoldCorp(3, 2), 0);
  EXPECT_EQ(g.HoldShares(4, 2), -5);
  EXPECT_DOUBLE_EQ(Gains(P), 40 - 50 - 10);
  // One commission for the whole position of 200 shares, just as for Ann's single share.
  EXPECT_DOUBLE_EQ(Gains(2), 9000 - 200 * 50 - 10);
  EXPECT_TRUE(Headline("Ann had to cover shorts in ACME prior to transaction."));
  EXPECT_TRUE(Headline("Bo had to cover shorts in ACME prior to transaction."));
}

TEST_F(ShortPositionsTest, MarginCallCoversOneBatchOfTheFirstShortPosition) {
  struct Case {
    int64_t owed, batch;
  };
  // The batch shrinks with the position: 50 shares at 250, 20 from 41 to 101, 5 from 11 to 40 and
  // single shares from 10 down.
  const Case cases[] = {{250, 50}, {101, 20}, {100, 20}, {41, 20}, {40, 5}, {11, 5}, {10, 1}, {2, 1}};
  for (const Case& c : cases) {
    ShortWorld t;
    t.Hold(P, 1, X, 30, 600);  // a long position comes first and is not touched
    t.Short(P, 2, C, c.owed, 1000);
    // A second short in a later slot; one call must leave it as it is.
    t.Short(P, 3, Z, 5, 240);
    ShortCover(t.g, 3, P, 0, 0);
    EXPECT_EQ(t.g.HoldShares(2, P), -(c.owed - c.batch)) << c.owed;
    EXPECT_EQ(t.g.HoldShares(3, P), -5) << c.owed;
    // The basis is split in proportion to the shares: covering 50 of 250 uses 200 of the 1,000 and
    // leaves 800. The gain is 200 - 2,500, with no commission on a partial batch.
    const double basis = 1000.0 * static_cast<double>(c.batch) / static_cast<double>(c.owed);
    EXPECT_NEAR(t.Gains(P), basis - 50.0 * static_cast<double>(c.batch), 1e-9) << c.owed;
    EXPECT_NEAR(static_cast<double>(t.g.HoldCost(2, P)), 1000 - basis, 1e-9) << c.owed;
    EXPECT_EQ(t.g.Headline, "Ann receives margin call, must reduce ACME short position") << c.owed;
  }
}

// A batch that empties the slot does cost the commission, and it gets a headline of its own.
TEST_F(ShortPositionsTest, MarginCallOnTheLastShareClosesThePosition) {
  Short(P, 1, C, 1, 45);
  ShortCover(g, 3, P, 0, 0);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_DOUBLE_EQ(Gains(P), 45 - 50 - 10);
  EXPECT_DOUBLE_EQ(CashOf(P), 100000 - 10);  // the proceeds were in the margin account
  EXPECT_TRUE(Headline("Ann closes out short position in ACME due to margin call."));
}

// Mode 4 buys back up to the number asked for: 150 against 100 owed is cut to 100. For 40 shares
// the basis used is 4,990 * 0.4 = 1,996.
TEST_F(ShortPositionsTest, BuyBackAtAnUnchangedPriceCostsTheCommission) {
  struct Case {
    int64_t asked, left;
    double gain;
  };
  // 100 short at a basis of 4,990 (49.90 a share), bought back at 50.00.
  const Case cases[] = {{100, 0, 4990 - 5000 - 10}, {150, 0, 4990 - 5000 - 10}, {40, -60, 1996 - 2000 - 10}};
  for (const Case& c : cases) {
    ShortWorld t;
    t.Short(P, 1, C, 100, 4990);
    ShortCover(t.g, 4, P, C, c.asked);
    EXPECT_EQ(t.g.HoldShares(1, P), c.left) << c.asked;
    EXPECT_EQ(t.g.HoldCorp(1, P), c.left == 0 ? 0 : C) << c.asked;
    EXPECT_DOUBLE_EQ(t.CashOf(P), 100000 - 10) << c.asked;
    EXPECT_NEAR(t.Gains(P), c.gain, 1e-9) << c.asked;
    // PassVal1 hands the caller the same gain that was booked.
    EXPECT_NEAR(t.g.PassVal1, c.gain, 1e-9) << c.asked;
    EXPECT_DOUBLE_EQ(t.Margin(P), static_cast<double>(-c.left) * 50) << c.asked;
  }
}

// Neither a long position nor a company not held can be bought back, but the player's other shorts
// are still marked.
TEST_F(ShortPositionsTest, BuyBackOfAPositionNotHeldShortOnlyMarks) {
  Hold(P, 1, C, 30, 1500);
  Short(P, 2, X, 10, 190);
  g.MktValue(X) = 210;
  ShortCover(g, 4, P, C, 30);
  ShortCover(g, 4, P, Z, 5);
  EXPECT_EQ(g.HoldShares(1, P), 30);
  EXPECT_EQ(g.HoldShares(2, P), -10);
  // Ten shares times 1.00, taken once: the second call finds the price unchanged since the first.
  EXPECT_DOUBLE_EQ(CashOf(P), 100000 - 10);  // XENO rose by 1
  EXPECT_DOUBLE_EQ(Gains(P), 0);
}

// Nothing is paid to close: the gain is the entire basis of 4,990, and the 5,000 of margin goes to
// cash. Holders of the stock itself are not touched.
TEST_F(ShortPositionsTest, GoneCompanyLeavesItsShortSellersTheWholeProceeds) {
  Short(P, 1, C, 100, 4990);
  Hold(2, 1, C, 50, 2600);
  ShortCover(g, 5, 0, C, 0);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_DOUBLE_EQ(Gains(P), 4990);
  EXPECT_DOUBLE_EQ(CashOf(P), 105000);
  EXPECT_DOUBLE_EQ(Margin(P), 0);
  EXPECT_EQ(g.HoldShares(1, 2), 50);
  EXPECT_DOUBLE_EQ(Gains(2), 0);
  EXPECT_TRUE(Headline("Ann shorting of ACME stock yields 100% gain."));
}

TEST_F(ShortPositionsTest, OtherModesDoNothing) {
  for (int mode : {0, 2, 6}) {
    ShortWorld t;
    t.Short(P, 1, C, 100, 4990);
    ShortCover(t.g, mode, P, C, 100);
    EXPECT_EQ(t.g.HoldShares(1, P), -100) << mode;
    EXPECT_DOUBLE_EQ(t.CashOf(P), 100000) << mode;
    EXPECT_DOUBLE_EQ(t.Margin(P), 5000) << mode;
  }
}

TEST_F(ShortPositionsTest, DividendIsChargedToTheShortSellersMargin) {
  Short(P, 1, C, 100, 4990);
  Short(2, 2, C, 40, 1990);
  Hold(2, 3, X, 10, 200);
  // A dividend of 1.00 a share on ACME's 1,000 million shares.
  ShortDividends(g, 100 * 10 * 1.0, C);
  EXPECT_DOUBLE_EQ(g.PL(P), -100);
  EXPECT_DOUBLE_EQ(g.PL(2), -40);
  EXPECT_DOUBLE_EQ(Margin(2), 2000 - 40);  // until the next marking
  EXPECT_TRUE(Headline("Ann charged for dividend on short position in ACME."));
  EXPECT_FALSE(Headline("Bo charged for dividend on short position in ACME."));
  // The dividend first lowers the margin below the position's value; the marking then refills it
  // from cash. The margin check above has to come before this call.
  MarkToMarket(g);
  EXPECT_DOUBLE_EQ(CashOf(P), 100000 - 100);
  EXPECT_DOUBLE_EQ(Margin(P), 5000);
  EXPECT_DOUBLE_EQ(CashOf(2), 100000 - 40);
  EXPECT_DOUBLE_EQ(Margin(2), 2000);
  ExpectNoErrors();
}

// The amount is for XENO, which nobody has shorted, so Ann's ACME short must not be charged.
TEST_F(ShortPositionsTest, DividendOfAnUnshortedCompanyChargesNobody) {
  Short(P, 1, C, 100, 4990);
  ShortDividends(g, 1000, X);
  EXPECT_DOUBLE_EQ(Margin(P), 5000);
  EXPECT_DOUBLE_EQ(g.PL(P), 0);
}

// XENO (20.00 a share, 200 of value) merges into ACME (50.00): at no premium
// one XENO share becomes 0.4 ACME shares.
TEST_F(ShortPositionsTest, MergerPaysAFractionOfASurvivorShareInCash) {
  // One share becomes 0.4 of a share, which is paid as 0.4 * 50 = 20, and the slot is emptied.
  Hold(P, 1, X, 1, 30);
  // 101 * 0.4 = 40.4, so 40 shares are delivered and 0.4 of a share is paid in cash.
  Hold(2, 1, X, 101, 1800);
  CoverShortInMerger(g, C, X, 200, 0);
  EXPECT_EQ(g.HoldCorp(1, P), 0);
  EXPECT_DOUBLE_EQ(CashOf(P), 100000 + 20);
  EXPECT_DOUBLE_EQ(Gains(P), 20 - 30);
  EXPECT_EQ(g.HoldCorp(1, 2), C);
  EXPECT_EQ(g.HoldShares(1, 2), 40);
  // The cost stays whole with the new shares, so the cash for the fraction is all gain.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, 2)), 1800);
  EXPECT_NEAR(CashOf(2), 100000 + 20, 1e-9);  // 0.4 of a share
  EXPECT_NEAR(Gains(2), 20, 1e-9);
}

// The last argument is a premium in percent: 20.00 * 1.3 = 26.00, and 101 * 0.52 = 52.52 gives 52
// shares plus cash for 0.52.
TEST_F(ShortPositionsTest, MergerPremiumRaisesTheExchangeRatio) {
  Hold(P, 1, X, 101, 1800);
  CoverShortInMerger(g, C, X, 200, 30);  // 26.00 a XENO share: 0.52 of an ACME share
  EXPECT_EQ(g.HoldShares(1, P), 52);
  EXPECT_NEAR(CashOf(P), 100000 + 0.52 * 50, 1e-3);
}

// The merger would leave Ann both long and short in ACME, so the short is bought back, at 340 -
// 350 - 10.
TEST_F(ShortPositionsTest, MergerCoversTheSurvivorShortOfAHolderOfTheMergedCompany) {
  Hold(P, 1, X, 10, 190);
  Short(P, 2, C, 7, 340);
  CoverShortInMerger(g, C, X, 200, 0);
  EXPECT_TRUE(Headline("Ann covers short position in ACME in merger with XENO."));
  EXPECT_EQ(g.HoldCorp(1, P), C);
  // 10 * 0.4 is exactly 4, so no fraction is paid and cash falls by the commission alone.
  EXPECT_EQ(g.HoldShares(1, P), 4);
  EXPECT_EQ(g.HoldCorp(2, P), 0);
  EXPECT_NEAR(Gains(P), 340 - 350 - 10, 1e-9);
  EXPECT_NEAR(CashOf(P), 100000 - 10, 1e-9);
}

// The 40 converted shares join the 10 already held in slot 1, the costs are added, and slot 2 is
// freed.
TEST_F(ShortPositionsTest, MergerJoinsTwoSlotsOfTheSurvivor) {
  Hold(P, 1, C, 10, 480);
  Hold(P, 2, X, 100, 1800);
  CoverShortInMerger(g, C, X, 200, 0);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldShares(1, P), 50);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 480 + 1800);
  EXPECT_EQ(g.HoldCorp(2, P), 0);
  EXPECT_EQ(g.HoldShares(2, P), 0);
}

}  // namespace
}  // namespace tess::testing::short_positions_test
