/*
 * Checks how a convertible bond issue is retired and how its terms follow changes in the company's
 * shares. The redemption tests build a world with one issue, place bonds with a player or an
 * institution, call RedeemCV and then compare stock, cash, gains and headlines, along with what is
 * left of the issue. Its last argument is 1 for an issue at maturity and 0 for one being called.
 * The AdjustCVTerms tests feed in payouts and share changes and read back the coupon text, the
 * option ledger and the running count of net new stock.
 */
#include "trading/convertibles.h"

#include <string>

#include "tests/trading/desk_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::convertibles_test {
namespace {

// ACME trades at 100.00 a share (12.6 hundred million shares) and has a
// convertible issue of 100 million that converts at 1,000 (79.37 a share):
// 12.6 shares a bond, worth 126 % of par.
struct CvWorld : TradingWorld {
  // The conversion figure in the coupon text is on the same scale as the market value, the whole
  // company in hundreds of millions of dollars: 1,000 over 12.6 hundred million shares is 79.37 a
  // share. A bond is therefore worth market value over conversion figure times par, here 1260 /
  // 1000 = 126 %.
  CvWorld() {
    g.Shares(C) = 12.6;
    g.MktValue(C) = 1260;
    g.JBOS(C) = 100;
    g.BCOUP(C) = "2030cv|1000|@05.00";
    g.BondPrice(C) = 126;
    g.Seed = 1;
  }
  // `bonds` of ACME in the player's last bond slot, bought for 1,000 each.
  void PlayerBonds(int p, int64_t bonds) {
    // Slot 0 of the issuer column holds the number of positions, so it is set along with the slot
    // itself.
    g.BondHoldIssuer(15, p) = C;
    g.BondHoldFace(15, p) = bonds;
    g.BondHoldCost(15, p) = 1000.0L * bonds;
    g.BondHoldIssuer(0, p) = 1;
  }
  void ExpectIssueGone() {
    EXPECT_EQ(g.JBOS(C), 0);
    EXPECT_EQ(g.BCOUP(C), "");
    EXPECT_EQ(static_cast<double>(g.BondPrice(C)), 0);
  }
  // Holds only for a player whose sole bond position was the one in slot 15, since the position
  // count must drop to 0.
  void ExpectBondSlotCleared(int p) {
    EXPECT_EQ(g.BondHoldIssuer(15, p), 0);
    EXPECT_EQ(g.BondHoldFace(15, p), 0);
    EXPECT_EQ(g.BondHoldCost(15, p), 0);
    EXPECT_EQ(g.BondHoldIssuer(0, p), 0);
  }
};

// The world is a separate base so that table-driven tests can build a fresh CvWorld for each case;
// a redemption changes the issue, the cash and the holdings, which would spill into the next case.
class RedeemCVTest : public ::testing::Test, public CvWorld {};

TEST_F(RedeemCVTest, ConversionBooksWholeSharesAndPaysTheFractionInCash) {
  PlayerBonds(P, 1);
  ASSERT_EQ(RedeemCV(g, C, 1), 1);
  ExpectNoErrors();
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldCorp(0, P), 1);
  EXPECT_EQ(g.HoldShares(1, P), 12);
  // The full 1,000 paid for the bond becomes the cost of the 12 whole shares. Nothing is left to
  // set against the 0.6 share, so its 60 dollars count entirely as a capital gain.
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, P)), 1000);
  EXPECT_NEAR(g.Cash(P), 100000 + 0.6 * 100, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 60, 1e-6);
  ExpectBondSlotCleared(P);
  EXPECT_TRUE(Headline("Ann exchanges ACME convertible bonds for company's stock."));
  ExpectIssueGone();
  // 1,260,000 new shares on 1,260 million: 0.1 % more.
  EXPECT_NEAR(g.Shares(C), 12.6 * 1.001, 1e-9);
}

// The limit is 5 % of 1,260 million shares, or 63,000,000, counting the 12 shares about to arrive.
// Holding 12 fewer lands exactly on it and passes; one share more is refused. A refused bond pays
// its full conversion value, 12.6 shares at 100, for a gain of 260 over cost.
TEST_F(RedeemCVTest, PlayersWhoCannotTakeStockAreCashedOut) {
  const struct {
    const char* what;
    int64_t held;     // ACME shares already in slot 1
    bool delivered;
    const char* blocked;  // headline posted first, or empty
  } cases[] = {
      {"up to exactly 5 %", 63000000 - 12, true, ""},
      {"past 5 %", 63000000 - 11, false, "Ann conversion of ACME bonds to stock blocked by S.E.C."},
      {"short the stock", -100, false, ""},
  };
  for (const auto& c : cases) {
    CvWorld t;
    t.Hold(P, 1, C, c.held);
    t.PlayerBonds(P, 1);
    ASSERT_EQ(RedeemCV(t.g, C, 1), 1) << c.what;
    t.ExpectNoErrors();
    if (c.delivered) {
      EXPECT_EQ(t.g.HoldShares(1, P), c.held + 12) << c.what;
      continue;
    }
    EXPECT_EQ(t.g.HoldShares(1, P), c.held) << c.what;
    EXPECT_NEAR(t.g.Cash(P), 100000 + 12.6 * 100, 1e-6) << c.what;
    EXPECT_NEAR(static_cast<double>(t.g.CapGains(P)), 1260 - 1000, 1e-6) << c.what;
    t.ExpectBondSlotCleared(P);
    EXPECT_TRUE(t.Headline("Ann cashed out of ACME convertible bonds.")) << c.what;
    if (*c.blocked) {
      EXPECT_TRUE(t.Headline(c.blocked)) << c.what;
    }
  }
}

TEST_F(RedeemCVTest, WithoutPublicHoldersEveryPlayerIsPaidInCash) {
  TakePrivate(C);
  PlayerBonds(P, 2);
  ASSERT_EQ(RedeemCV(g, C, 1), 1);
  EXPECT_EQ(g.HoldShares(1, P), 0);
  // Two bonds convert into 25.2 shares, all paid at 100 each, with no whole shares booked.
  EXPECT_NEAR(g.Cash(P), 100000 + 25.2 * 100, 1e-6);
}

TEST_F(RedeemCVTest, ACalledIssueConvertsWhenItIsWorthMoreThanTheCallPrice) {
  g.BCOUP(C) = "2040cv|1000|@05.00";  // ten years left: callable at 105
  PlayerBonds(P, 1);
  // Conversion gives 1,260 a bond against 1,050 at the call price, so the holder gets stock.
  ASSERT_EQ(RedeemCV(g, C, 0), 1);
  EXPECT_EQ(g.HoldShares(1, P), 12);
  EXPECT_TRUE(Headline("Ann receives stock, as ACME calls its convertible bonds."));
  ExpectIssueGone();
}

// At maturity the stock must be worth strictly more than par: a figure of 1300 gives 1260 / 1300,
// about 969 a bond, and 1260 gives exactly 1,000, and neither converts. Those cases return 0 and
// leave bonds and issue as they were.
TEST_F(RedeemCVTest, NothingConvertsWhileTheStockIsWorthLessThanTheBonds) {
  const struct {
    const char* what;
    int mode;
    const char* bcoup;
    double mkt_value;
    bool cash_call;  // the issue is called for cash instead
  } cases[] = {
      {"at maturity, stock below the conversion price", 1, "2030cv|1300|@05.00", 1260, false},
      {"at maturity, stock at the conversion price", 1, "2030cv|1260|@05.00", 1260, false},
      {"called, conversion worth the call price", 0, "2034cv|1000|@05.00", 815.4, true},
      {"called, a straight issue", 0, "2034@05.00", 1260, true},
      {"a straight issue at maturity", 1, "2030@05.00", 1260, false},
  };
  for (const auto& c : cases) {
    CvWorld t;
    t.PlayerBonds(P, 1);
    t.g.BCOUP(C) = c.bcoup;
    t.g.MktValue(C) = c.mkt_value;
    EXPECT_EQ(RedeemCV(t.g, C, c.mode), c.cash_call ? 1 : 0) << c.what;
    t.ExpectNoErrors();
    EXPECT_EQ(t.g.HoldCorp(1, P), 0) << c.what;
    if (!c.cash_call) {
      EXPECT_EQ(t.g.BondHoldFace(15, P), 1) << c.what;
      EXPECT_EQ(t.g.JBOS(C), 100) << c.what;
      continue;
    }
    // Four years to run: the bond is paid at 103 % of par, plus interest.
    t.ExpectBondSlotCleared(P);
    t.ExpectIssueGone();
    EXPECT_GE(t.g.Cash(P), 100000 + 1030) << c.what;
    EXPECT_TRUE(t.Headline("ACME calls all of its 5.00% bonds due 2034, at a price of 103.")) << c.what;
  }
}

TEST_F(RedeemCVTest, InstitutionsArePaidAtTheConversionValueAndStakesAreDiluted) {
  // 150,000 million of bonds is 150 million bonds at 12.6 shares, or 1,890 million new shares on
  // 1,260 million.
  g.JBOS(C) = 150000;  // converts into 1.5 times the shares outstanding
  Activate(kBank + 1, 1);
  g.BondHoldIssuer(15, kBank + 1) = C;
  g.BondHoldFace(15, kBank + 1) = 10;  // millions
  g.BondHoldCost(15, kBank + 1) = 9;
  g.BondHoldIssuer(0, kBank + 1) = 1;
  // These holders keep stakes in percent, not in shares, so each is divided by 2.5: 10 becomes 4
  // and 60 becomes 24, while 1 would be 0.4 and stays at 1.
  const struct {
    int holder;
    int64_t pct, after;
  } stakes[] = {{600, 1, 1}, {601, 10, 4}, {602, 60, 24}};
  for (const auto& s : stakes) {
    Activate(s.holder, 70);
    Hold(s.holder, 1, C, s.pct);
  }
  ASSERT_EQ(RedeemCV(g, C, 1), 1);
  ExpectNoErrors();
  EXPECT_NEAR(g.Cash(kBank + 1), 12.6, 1e-5);
  // The gain of 3.6 million is booked as a whole number, 4.
  EXPECT_EQ(g.XORD(kBank + 1), 4);  // 12.6 against a cost of 9
  EXPECT_EQ(g.BondHoldIssuer(15, kBank + 1), 0);
  EXPECT_NEAR(g.Shares(C), 12.6 * 2.5, 1e-9);
  for (const auto& s : stakes) EXPECT_EQ(g.HoldShares(1, s.holder), s.after) << s.holder;
}

// The whole issue goes to a player who holds the 1 % float: 1.5 % new
// shares, 18.9 million, which with the 12.6 million held make 2.46 % of the
// company. The 99 % stake, diluted, rounds up to 98 %, past what the player
// leaves: it is trimmed to 97 %.
TEST_F(RedeemCVTest, StakesDilutedPastWhatAConvertingPlayerHoldsAreTrimmed) {
  g.JBOS(C) = 1500;
  Activate(600, 70);
  Hold(600, 1, C, 99);
  g.HoldCorp(0, P) = 1;
  g.HoldCorp(1, P) = C;
  g.HoldShares(1, P) = 12'600'000;
  PlayerBonds(P, 1'500'000);
  ASSERT_EQ(RedeemCV(g, C, 1), 1);
  ExpectNoErrors();
  EXPECT_EQ(g.HoldShares(1, P), 12'600'000 + 18'900'000);
  EXPECT_NEAR(g.Shares(C), 12.6 * 1.015, 1e-9);
  EXPECT_EQ(g.HoldShares(1, 600), 97);
  // At 98 % the two holdings would come to about 1,284.8 million shares, more than the 1,278.9
  // million outstanding; at 97 % they fit.
  EXPECT_LE(0.97 * g.Shares(C) * 1e8 + static_cast<double>(g.HoldShares(1, P)), g.Shares(C) * 1e8);
}

TEST_F(RedeemCVTest, AnIssueNoPlayerHeldMayMakeTheNews) {
  // No bonds are placed with a player here, and the headline is expected under this seed.
  g.Seed = 4;
  ASSERT_EQ(RedeemCV(g, C, 1), 1);
  EXPECT_TRUE(Headline("Entire ACME bond issue converted into Acme Widgets stock."));
}

class AdjustCVTermsTest : public DeskTest {
 protected:
  AdjustCVTermsTest() {
    g.JBOS(C) = 100;
    g.BCOUP(C) = "2035cv|400.00|@05.25";
  }
};

// With a percentage of 0 the amount is a payout in millions, so 1,000 takes 10 off a figure kept
// in hundreds of millions. With a nonzero percentage the figure is scaled by it and the amount is
// not subtracted: 400 plus 10 % is 440, whatever the 300.
TEST_F(AdjustCVTermsTest, TheConversionValueFollowsPayoutsAndShareCounts) {
  const struct {
    double amount;
    int32_t pct;
    const char* bcoup;
  } cases[] = {
      {1000, 0, "2035cv|390.00|@05.25"},   // a payout of 1,000 million
      {50000, 0, "2035cv|0.05|@05.25"},    // never below 0.05
      {300, 10, "2035cv|440.00|@05.25"},   // 10 % more shares
      {-300, -25, "2035cv|300.00|@05.25"},
  };
  for (const auto& c : cases) {
    // Each call rewrites the terms in place, so they are restored before the next case.
    g.BCOUP(C) = "2035cv|400.00|@05.25";
    AdjustCVTerms(g, C, c.amount, c.pct);
    EXPECT_EQ(g.BCOUP(C), c.bcoup) << c.amount;
  }
  g.BCOUP(C) = "2035@05.25";
  AdjustCVTerms(g, C, 1000, 0);
  EXPECT_EQ(g.BCOUP(C), "2035@05.25");
  ExpectNoErrors();
}

TEST_F(AdjustCVTermsTest, APayoutLowersThePlayersOptionStrikes) {
  g.BCOUP(C) = "2035@05.25";  // no convertibles: the strikes move all the same
  // Entry 0 is the number of ledger records that follow.
  g.OptionLedger(0) = "4";
  g.OptionLedger(1) = "401|1|1|5|47.5|6|2030|100";
  g.OptionLedger(2) = "401|2|11|5|47.5|6|2030|100";  // a bank's
  g.OptionLedger(3) = "402|1|2|5|47.5|6|2030|100";   // another company
  g.OptionLedger(4) = "401|2|2|-3|0.5|9|2030|-40";
  AdjustCVTerms(g, C, 1000, 0);  // 1.00 a share
  EXPECT_EQ(g.OptionLedger(1), "401|1|1|5|46.5|6|2030|100");
  EXPECT_EQ(g.OptionLedger(2), "401|2|11|5|47.5|6|2030|100");
  EXPECT_EQ(g.OptionLedger(3), "402|1|2|5|47.5|6|2030|100");
  EXPECT_EQ(text::ParseField(g.OptionLedger(4), "|", 4), "-3");
  // 0.5 less 1.00 would be negative, so the strike stops at 0.05; the negative counts around it
  // must survive the rewrite.
  EXPECT_NEAR(text::Val(text::ParseField(g.OptionLedger(4), "|", 5)), 0.05, 1e-6);
  EXPECT_EQ(text::ParseField(g.OptionLedger(4), "|", 8), "-40");
}

TEST_F(AdjustCVTermsTest, AChangeOfShareCountCollectsTheNetNewStock) {
  const struct {
    int64_t before;
    double amount;
    int64_t after;
  } cases[] = {{0, 100, 100}, {50, 30.4, 80}, {-50, -30, -80}, {0, -30, -30},
               {50, -30, -30}, {-50, 30, 30}, {50, 0, 0}};
  for (const auto& c : cases) {
    g.SummaryAux2(C) = c.before;
    AdjustCVTerms(g, C, c.amount, 5);
    EXPECT_EQ(g.SummaryAux2(C), c.after) << c.before << " " << c.amount;
  }
}

}  // namespace
}  // namespace tess::testing::convertibles_test
