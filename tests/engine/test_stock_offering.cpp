/*
 * Issues new stock through PubStockIssue and PlaceStock and checks that money, share count, value,
 * premium and holders' stakes change together. PubStockIssue sells to the public at the market
 * value, while PlaceStock sells to a named holder for a stated sum. Either way an issue of p
 * percent multiplies shares and value by 1 + p/100, and old stakes shrink by the same factor
 * before rounding to whole percents. The resulting news is left in Headline, and refused issues
 * must leave the books as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/finance/corporate_issues.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::stock_offering_test {
namespace {

constexpr int kIssuer = 500;
constexpr int kParent = 600;
constexpr int kSmall = 601;

// ACME, worth 10 a percent, has most of its stock in public hands.
class OfferingTest : public BooksTest {
 protected:
  OfferingTest() {
    g.MillionWord = "m";
    Corp(kIssuer, 7, "ACME", 10);
    g.Owner(kIssuer) = kIssuer;
    g.Cash(kIssuer) = 100;
    g.Shares(kIssuer) = 1000;
    Corp(kParent, 7, "PRNT", 50);
    g.Owner(kParent) = kParent;
    Corp(kSmall, 7, "SMAL", 50);
    g.Owner(kSmall) = kSmall;
  }
  // The size travels in PassVal1 rather than as an argument, so it must be set before every call;
  // a size that is refused comes back as zero.
  void Issue(int32_t n, int32_t pct) {
    g.PassVal1 = pct;
    PubStockIssue(g, n, 1);
  }
};

TEST_F(OfferingTest, SizesOutsideFiveToFortyNineDoNothing) {
  for (int pct : {4, 50, 0}) {
    Issue(kIssuer, pct);
    EXPECT_EQ(g.PassVal1, 0) << pct;
    EXPECT_EQ(g.Cash(kIssuer), 100) << pct;
    EXPECT_EQ(g.Shares(kIssuer), 1000) << pct;
  }
}

TEST_F(OfferingTest, APublicOfferingRaisesCashAndDilutesTheHolders) {
  Holds(kParent, 1, kIssuer, 10, 50);
  Holds(kSmall, 1, kIssuer, 1, 5);
  g.PricePremium(kIssuer) = 10;
  // At 10 a percent, 49 percent brings in 490. A stake of 10 becomes 10 / 1.49 = 6.7, rounded to
  // 7, and a stake of 1 becomes 0.67, which rounds back to 1.
  Issue(kIssuer, 49);
  EXPECT_EQ(g.Cash(kIssuer), 100 + 490);
  EXPECT_NEAR(g.Shares(kIssuer), 1490, 1e-9);
  EXPECT_NEAR(g.MktValue(kIssuer), 14.9, 1e-9);
  EXPECT_EQ(g.PricePremium(kIssuer), 10 - 49);
  EXPECT_EQ(Pct(kParent, kIssuer), 7);
  EXPECT_EQ(Pct(kSmall, kIssuer), 1);
  // Left pending for the next poster.
  EXPECT_EQ(g.Headline, "ACME raises $490 million in public offering of stock.");
  EXPECT_FALSE(Posted(g.Headline));
}

TEST_F(OfferingTest, AnIpoMovesThePremiumAndAddsAFirstDayRise) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    g.rng.Fix(seed);
    // With the parent holding all 100 percent there is no public stock yet, which makes the issue
    // an IPO. Stake, value and premium are restored for each seed, since the previous issue
    // changed them.
    Holds(kParent, 1, kIssuer, 100, 100);
    g.MktValue(kIssuer) = 10;
    g.PricePremium(kIssuer) = 0;
    Issue(kIssuer, 10);
    EXPECT_EQ(g.Headline, "ACME raises $100 million in IPO.");
    EXPECT_GE(g.PricePremium(kIssuer), -5);
    EXPECT_LE(g.PricePremium(kIssuer), 24);
    // The 10 percent issue alone lifts the value from 10 to 11; dividing by 11 leaves just the
    // first-day rise, which is drawn between 5 and 25 percent.
    const double rise = g.MktValue(kIssuer) / 11;
    EXPECT_GE(rise, 1.05 - 1e-9);
    EXPECT_LE(rise, 1.25 + 1e-9);
  }
}

TEST_F(OfferingTest, SmallProceedsMakeNoHeadline) {
  g.MktValue(kIssuer) = 0.6;
  // Five percent at 0.6 raises 3, which reaches the cash but is too little for news.
  Issue(kIssuer, 5);
  EXPECT_DOUBLE_EQ(g.Cash(kIssuer), 103);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(OfferingTest, AWellCapitalisedBankNeverIssues) {
  Corp(kBank, 1, "BANK", 10);
  g.Owner(kBank) = kBank;
  g.Cash(kBank) = 5000;
  g.DemandDeposits(kBank) = 1000;
  g.CDs(kBank) = 1000;
  g.BadDebtReserve(kBank) = 500;  // capital well above 8 % of deposits
  Issue(kBank, 20);
  EXPECT_EQ(g.Cash(kBank), 5000);
  EXPECT_EQ(g.Shares(kBank), 1);
}

// ACME places 10 % with PRNT, its largest holder at 20 %, while fifteen
// holders of 5 % each leave 5 % in public hands. Each 5 % shrinks to 4.55
// and rounds back to 5, so the stakes would sum to 102: the buyer's 27 %
// gives up the two points.
TEST_F(OfferingTest, APlacementKeepsTheStakesWithinTheWholeCompany) {
  Holds(kParent, 1, kIssuer, 20, 100);
  g.Cash(kParent) = 500;
  for (int32_t h = 700; h < 715; ++h) {
    Corp(h, 7, "H" + std::to_string(h), 50);
    g.Owner(h) = h;
    Holds(h, 1, kIssuer, 5, 25);
  }
  g.PricePremium(kIssuer) = 0;
  ASSERT_TRUE(PlaceStock(g, kIssuer, 10, kParent, 95));
  EXPECT_DOUBLE_EQ(g.Cash(kIssuer), 100 + 95);
  EXPECT_DOUBLE_EQ(g.Cash(kParent), 500 - 95);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, kParent)), 100 + 95);
  EXPECT_NEAR(g.Shares(kIssuer), 1100, 1e-9);
  // The value grows with the share count, 10 x 1.1, and not with the 95 paid, which is below the
  // 100 that ten percent is worth at market.
  EXPECT_NEAR(g.MktValue(kIssuer), 11, 1e-9);
  EXPECT_EQ(g.PricePremium(kIssuer), -10);
  EXPECT_EQ(Pct(kParent, kIssuer), 25);
  for (int32_t h = 700; h < 715; ++h) EXPECT_EQ(Pct(h, kIssuer), 5) << h;
  EXPECT_EQ(g.Headline, "ACME raises $95 million in public offering of stock.");
}

// A placement that cannot be made moves neither money nor stake.
TEST_F(OfferingTest, ARefusedPlacementChangesNothing) {
  const struct {
    const char* what;
    int32_t buyer, pct;
  } rows[] = {
      {"the buyer holds none of the issuer", kSmall, 10},
      {"too large", kParent, 50},
      {"too small", kParent, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Holds(kParent, 1, kIssuer, 30, 100);
    // The buyer can afford the 95 in every row, so lack of cash is not what stops the placement.
    // The issuer's cash and shares are not restored between rows, so a change made by one row
    // would also show in the next.
    g.Cash(kParent) = g.Cash(kSmall) = 500;
    EXPECT_FALSE(PlaceStock(g, kIssuer, r.pct, r.buyer, 95));
    EXPECT_EQ(g.Cash(kIssuer), 100);
    EXPECT_EQ(g.Cash(r.buyer), 500);
    EXPECT_EQ(g.Shares(kIssuer), 1000);
    EXPECT_EQ(Pct(kParent, kIssuer), 30);
    EXPECT_EQ(Pct(kSmall, kIssuer), 0);
  }
}

}  // namespace
}  // namespace tess::testing::stock_offering_test
