/*
 * Checks how two government bond issues are repaid, replaced, paid interest on and traded. The
 * fixture states each issue's terms as text, due year and coupon, and the tests fill in face and
 * cost by holder, run a call and compare cash, profit, holdings and headlines. The unit of face
 * depends on the holder: a player's 5 is repaid with 5,000 of cash, a company's 300 with 300.
 * Payoff turns the long issue into the short one and sells a new long one, so terms and yield for
 * the new bond must be read after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/banks/govt_bonds.h"
#include "engine/finance/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::govt_bonds_test {
namespace {

constexpr int kFund = 1581;

// The short issue, 4 %, falls due in 2040; the long issue, 6 %, in 2050.
class GovtBondTest : public BooksTest {
 protected:
  GovtBondTest() {
    g.Year = 2040;
    g.EndYear = 2045;
    g.ShortBondDue = "2040@04.00";
    g.LongBondDue = "2050@06.00";
    g.ShortBondPrice = 100;
    g.LongBondPrice = 97;
    g.LongBondYield = 6.3f;
    Corp(kBank, 1, "BANK");
    Corp(kInsurer, 2, "INSR");
    Corp(kFund, 71, "GOVF");
  }
  // Finds the text anywhere inside one of the sixty headlines, so a test can leave out how the
  // headline starts or ends.
  bool Listed(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(text) != std::string::npos) return true;
    return false;
  }
};

// The two kinds of holder book the gain differently: the player's 5,000 - 4,800 = 200 goes to
// capital gains, while the bank's 300 - 290 = 10 goes straight to profit.
TEST_F(GovtBondTest, PayoffRepaysTheShortIssueAtParAndRollsTheLongOne) {
  g.ShortBondFace(1) = 5;  // five bonds of 1,000 bought for 4,800
  g.ShortBondCost(1) = 4800;
  g.ShortBondFace(kBank) = 300;
  g.ShortBondCost(kBank) = 290;
  g.LongBondFace(kInsurer) = 200;
  g.LongBondCost(kInsurer) = 190;
  g.ShortBondFace(kFund) = 10;
  g.ST(kFund) = 2;  // repaid whatever its state
  // The fourth field names the bond the swap is paid on. It must turn from L to S when the long
  // issue takes the short one's place, or the swap would follow the new bond.
  g.SwapLedger(1) = "700|20|5.50|L|2030.1|2032.1|1000";  // paid on the long bond
  g.SwapLedger(0) = "1";
  const double cash1 = g.Cash(1);
  TBondPayoff(g);
  EXPECT_DOUBLE_EQ(g.Cash(1) - cash1, 5000);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 200, 1e-9);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 300);
  EXPECT_DOUBLE_EQ(g.PL(kBank), 10);
  EXPECT_DOUBLE_EQ(g.Cash(kFund), 10);
  EXPECT_EQ(g.ShortBondFace(1), 0);
  EXPECT_EQ(g.ShortBondCost(1), 0);
  // The long issue is now the short one, holdings and all.
  EXPECT_EQ(g.ShortBondDue, "2050@06.00");
  EXPECT_EQ(g.ShortBondFace(kInsurer), 200);
  EXPECT_EQ(g.ShortBondCost(kInsurer), 190);
  EXPECT_EQ(g.LongBondFace(kInsurer), 0);
  EXPECT_EQ(g.SwapLedger(1), "700|20|5.50|S|2030.1|2032.1|1000");  // and so are its swaps
  EXPECT_TRUE(Posted("The government bonds of 2040 have been paid off in full, at par."));
  // A new twenty-year bond at the yield the rate step left, at par.
  const std::string coupon = AuctionCoupon(g.LongBondYield);
  EXPECT_EQ(g.LongBondDue, "2060@" + coupon);
  EXPECT_FLOAT_EQ(g.LongBondPrice, 100);
  // The headline drops a leading zero that the terms keep: 06.25 is shown as 6.25, while 10.25
  // stays as it is.
  const std::string shown = coupon[0] == '0' ? coupon.substr(1) : coupon;
  EXPECT_TRUE(Posted("Govt. successfully auctions new " + shown + "% long bonds, due 2060."));
}

// With the end year equal to the current one, the same gain of 200 goes to profit and capital
// gains stay at 0.
TEST_F(GovtBondTest, InTheFinalYearAPlayersGainIsIncome) {
  g.EndYear = 2040;
  g.ShortBondFace(1) = 5;
  g.ShortBondCost(1) = 4800;
  const double pl = g.PL(1);
  TBondPayoff(g);
  EXPECT_EQ(g.CapGains(1), 0);
  EXPECT_DOUBLE_EQ(g.PL(1) - pl, 200);
}

TEST_F(GovtBondTest, NothingHappensBeforeTheDueYear) {
  g.Year = 2039;
  g.ShortBondFace(1) = 5;
  TBondPayoff(g);
  EXPECT_EQ(g.ShortBondFace(1), 5);
  EXPECT_EQ(g.ShortBondDue, "2040@04.00");
  EXPECT_FALSE(calls.Saw("RateChanges"));
}

// Counted in quarters and cut down: 4.99 x 4 = 19.96, which leaves 19 quarters, or 4.75.
TEST_F(GovtBondTest, AuctionCouponIsTheYieldRoundedDownToAQuarter) {
  const struct {
    double yield;
    const char* coupon;
  } cases[] = {{4.99, "04.75"}, {5.0, "05.00"}, {10.3, "10.25"}, {0.2, "00.00"},
               // Held to what a bond's terms hold: no coupon below nothing, two digits.
               {-0.1, "00.00"}, {-20, "00.00"}, {99.9, "99.75"}, {100, "99.75"}};
  for (const auto& c : cases) EXPECT_EQ(AuctionCoupon(c.yield), c.coupon) << c.yield;
}

// 0.0025 is a quarter of one percent, so 400 at 6 % pays 6. Cost moves to face from either side:
// the bank's 380 rises by 20 as profit, the insurer's 104 falls by 4 as a loss, leaving 1 - 4 =
// -3.
TEST_F(GovtBondTest, InterestPaysTheQuarterCouponAndAmortises) {
  g.Year = 2049;
  g.Quarter = 4;  // one quarter left on the long bond: the whole gap goes
  g.Difficulty = 2;
  g.LongBondFace(kBank) = 400;
  g.LongBondCost(kBank) = 380;
  g.ShortBondFace(kInsurer) = 100;  // the short issue of 2040 is overdue: n = 1
  g.ShortBondCost(kInsurer) = 104;
  TBondInterest(g);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 400 * 0.0025 * 6);
  EXPECT_NEAR(static_cast<double>(g.LongBondCost(kBank)), 400, 1e-9);
  EXPECT_NEAR(g.PL(kBank), 6 + 20, 1e-9);
  EXPECT_NEAR(g.PL(kInsurer), 1 - 4, 1e-9);
}

TEST_F(GovtBondTest, AtTheLowestDifficultyAPlayersCostStays) {
  g.Year = 2045;
  g.Quarter = 1;
  for (int difficulty : {1, 2}) {
    g.Difficulty = difficulty;
    g.LongBondFace(2) = 10;
    g.LongBondCost(2) = 9000;
    const double cash = g.Cash(2);
    TBondInterest(g);
    EXPECT_DOUBLE_EQ(g.Cash(2) - cash, 10 * 1000 * 0.0025 * 6) << difficulty;
    // 20 quarters to run: 1,000 over 20 is 50 a quarter.
    EXPECT_NEAR(static_cast<double>(g.LongBondCost(2)), difficulty == 1 ? 9000 : 9050, 1e-9);
  }
}

TEST_F(GovtBondTest, TheCurrentPlayerIsToldOfTheInterest) {
  g.Year = 2045;
  g.LongBondFace(1) = 3;
  g.LongBondCost(1) = 3000;
  g.ShortBondFace(1) = 2000;
  g.ShortBondCost(1) = 2000000;
  g.LongBondFace(2) = 3;
  TBondInterest(g);
  EXPECT_TRUE(Listed("Player1 collects interest of $45.00 on 2050 gov't. bonds"));
  EXPECT_TRUE(Listed("Player1 earns interest of $20,000 on gov't bonds of 2040"));
  EXPECT_FALSE(Listed("Player2 collects interest"));
}

// The bank sells a lot when short of cash and buys when cash piles up.
class PortfolioTest : public GovtBondTest {
 protected:
  PortfolioTest() {
    g.Year = 2045;
    g.ShortBondPrice = 99;
    g.LongBondPrice = 95;
  }
};

TEST_F(PortfolioTest, ABankShortOfCashSellsALotOfTheBondItHasEnoughOf) {
  g.Cash(kBank) = 2000;
  g.LongBondFace(kBank) = 800;
  g.LongBondCost(kBank) = 800;
  g.ShortBondFace(kBank) = 9200;  // 10,000 of bonds in all, carried at cost
  g.ShortBondCost(kBank) = 9200;
  // The long holding of 800 is smaller than the lot of 1,000, so the short one is sold. At a price
  // of 99 the lot would bring 0.998 x 99 x 10 = 988.02, a loss of 11.98 against its cost.
  ManageTBonds(g, kBank);
  EXPECT_EQ(g.ShortBondFace(kBank), 8200);
  EXPECT_NEAR(static_cast<double>(g.ShortBondCost(kBank)), 8200, 1e-6);
  // At 99.8 % of the price the valuation left.
  const double proceeds = 0.998 * g.ShortBondPrice * 10;
  EXPECT_NEAR(g.Cash(kBank), 2000 + proceeds, 1e-3);
  EXPECT_NEAR(g.PL(kBank), proceeds - 1000, 1e-3);
  EXPECT_EQ(g.LongBondFace(kBank), 800);
}

TEST_F(PortfolioTest, AnInsurerWithCashHoldsItsBondsWhileRatesAreHigh) {
  g.Cash(kInsurer) = 100;
  g.LongBondFace(kInsurer) = 5000;
  g.LongBondCost(kInsurer) = 5000;
  // Repeated, with the target set anew each time, so that a sale made on some draws would show and
  // nothing a call does to the target carries over.
  for (int i = 0; i < 20; ++i) {
    g.PrimeTarget = 6.3f;
    ManageTBonds(g, kInsurer);
    EXPECT_EQ(g.LongBondFace(kInsurer), 5000);
  }
  g.PrimeTarget = 5;
  ManageTBonds(g, kInsurer);
  EXPECT_EQ(g.LongBondFace(kInsurer), 4000);
}

TEST_F(PortfolioTest, APurchaseAddsTenToTwentyHundredOfFace) {
  g.PrimeTarget = 7;
  for (int i = 0; i < 30; ++i) {
    g.Cash(kBank) = 50000;
    const int64_t before = g.LongBondFace(kBank) + g.ShortBondFace(kBank);
    ManageTBonds(g, kBank);
    const int64_t added = g.LongBondFace(kBank) + g.ShortBondFace(kBank) - before;
    EXPECT_GE(added, 1000);
    EXPECT_LE(added, 2000);
  }
  // A long holding of exactly 0.6 of the short one buys long.
  g.LongBondFace(kBank) = 600;
  g.ShortBondFace(kBank) = 1000;
  g.Cash(kBank) = 50000;
  ManageTBonds(g, kBank);
  EXPECT_GT(g.LongBondFace(kBank), 600);
  EXPECT_EQ(g.ShortBondFace(kBank), 1000);
}

TEST_F(PortfolioTest, OneInsurerHeadlinePendsAtATime) {
  constexpr int kOther = 91;
  Corp(kOther, 2, "OTHR");
  g.PrimeTarget = 9;
  g.Seed = 4;
  g.Cash(kInsurer) = g.Cash(kOther) = 50000;
  ManageTBonds(g, kInsurer);
  EXPECT_EQ(g.Headline, "INSR adding to its government bond portfolio");
  EXPECT_EQ(g.LastHeadlineInd, 2);
  g.Headline.clear();
  // The text is cleared but the industry mark still stands at 2, and the second insurer buys in
  // silence.
  ManageTBonds(g, kOther);
  EXPECT_EQ(g.Headline, "");
  EXPECT_GT(g.LongBondFace(kOther), 0);
}

TEST_F(PortfolioTest, OnlyBanksAndInsurersTrade) {
  Corp(500, 7, "SEVN");
  g.Cash(500) = 50000;
  ManageTBonds(g, 500);
  ManageTBonds(g, 5);
  EXPECT_EQ(g.Cash(500), 50000);
  EXPECT_EQ(g.LongBondFace(500), 0);
}

}  // namespace
}  // namespace tess::testing::govt_bonds_test
