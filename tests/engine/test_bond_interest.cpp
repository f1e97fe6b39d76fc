#include <gtest/gtest.h>

#include <string>

#include "engine/tick/quarter_blocks.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::bond_interest_test {
namespace {

constexpr int kIssuer = 500;
constexpr int kFund = 1582;
constexpr int kLateFund = 1590;

// SEVN owes 200 of 7.5 % bonds due in 2033; in the fourth quarter of 2030
// they have 10 quarters to run.
class InterestTest : public BooksTest {
 protected:
  InterestTest() {
    g.Quarter = 4;
    Corp(kIssuer, 7, "SEVN");
    g.Cash(kIssuer) = 100;
    g.JBOS(kIssuer) = 200;
    g.BCOUP(kIssuer) = "2033@07.50";
    Corp(kBank, 1, "BANK");
    Corp(kInsurer, 2, "INSR");
    Corp(kFund, 71, "BFND");
    Corp(kLateFund, 71, "LATE");
  }

  void HoldBonds(int h, int k, int64_t face, long double cost, int issuer = kIssuer) {
    g.BondHoldIssuer(k, h) = issuer;
    g.BondHoldFace(k, h) = face;
    g.BondHoldCost(k, h) = cost;
    g.BondHoldIssuer(0, h) += 1;
  }

  TickContext Pay(const std::string& rating = "BB") {
    TickContext t = Ctx(kIssuer);
    t.RatingTextCopy = rating;
    BondInterestBlock(g, t);
    return t;
  }
};

TEST_F(InterestTest, TheIssuerPaysAndEachHolderBooksCouponAndAmortisation) {
  HoldBonds(kBank, 1, 100, 90);    // bought at 90: 1 a quarter over 10 quarters
  HoldBonds(kInsurer, 1, 100, 110);
  HoldBonds(kFund, 2, 40, 40);
  HoldBonds(kLateFund, 1, 40, 40);  // beyond the holders paid
  HoldBonds(1, 1, 2, 1800);         // Player1: two bonds of 1,000 bought at 90
  g.Difficulty = 2;
  const TickContext t = Pay();
  EXPECT_EQ(t.InterestPaid, "Y");
  EXPECT_NEAR(g.Cash(kIssuer), 100 - 200 * 0.0025 * 7.5, 1e-6);
  EXPECT_NEAR(g.PL(kIssuer), -3.75, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, kBank)), 91, 1e-6);
  EXPECT_NEAR(g.PL(kBank), 1.875 + 1, 1e-6);
  EXPECT_NEAR(g.Cash(kBank), 1.875, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, kInsurer)), 109, 1e-6);  // a straight premium amortises
  EXPECT_NEAR(g.PL(kInsurer), 1.875 - 1, 1e-6);
  EXPECT_NEAR(g.Cash(kFund), 0.75, 1e-6);
  EXPECT_EQ(g.Cash(kLateFund), 0);
  EXPECT_NEAR(g.Cash(1), 100000 + 37.5, 1e-6);
  EXPECT_NEAR(g.PL(1), 37.5 + 20, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, 1)), 1820, 1e-6);
}

// Players, banks, insurers (to 130) and the bond funds 1581-1583 are paid,
// each on its first slot of the issue wherever that lies; other holders are
// not. The holders are followed as bonds change hands between payments.
TEST_F(InterestTest, EachPaidHolderIsPaidOnItsFirstSlotAsBondsChangeHands) {
  HoldBonds(kInsurer, 3, 100, 100);
  HoldBonds(kInsurer, 1, 40, 40, 777);
  HoldBonds(kInsurer, 5, 100, 100);
  const struct {
    int32_t holder;
    bool paid;
  } cases[] = {{130, true}, {131, false}, {1580, false}, {1581, true}, {1583, true}, {1584, false}};
  for (const auto& c : cases) HoldBonds(c.holder, 2, 100, 100);
  Pay();
  EXPECT_NEAR(g.Cash(kInsurer), 1.875, 1e-6);
  for (const auto& c : cases) EXPECT_NEAR(g.Cash(c.holder), c.paid ? 1.875 : 0, 1e-6) << c.holder;
  g.BondHoldIssuer(2, 130) = 0;  // sold to a fund and to a bank
  HoldBonds(1582, 4, 100, 100);
  HoldBonds(kBank, 15, 100, 100);
  TickContext t = Ctx(kIssuer);
  BondInterestBlock(g, t);
  EXPECT_NEAR(g.Cash(130), 1.875, 1e-6);
  EXPECT_NEAR(g.Cash(1582), 1.875, 1e-6);
  EXPECT_NEAR(g.Cash(kBank), 1.875, 1e-6);
  EXPECT_NEAR(g.Cash(kInsurer), 2 * 1.875, 1e-6);
  EXPECT_NEAR(g.Cash(1581), 2 * 1.875, 1e-6);
}

TEST_F(InterestTest, AConvertibleBoughtAboveFaceAmortisesNothing) {
  g.BCOUP(kIssuer) = "2033cv|1500.00|@07.50";
  HoldBonds(kInsurer, 1, 100, 110);
  HoldBonds(kBank, 1, 100, 90);
  Pay();
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, kInsurer)), 110, 1e-6);
  EXPECT_NEAR(g.PL(kInsurer), 1.875, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, kBank)), 91, 1e-6);  // a discount still does
}

TEST_F(InterestTest, APlayerAmortisesNothingAtTheEasiestLevel) {
  HoldBonds(1, 1, 2, 1800);
  g.Difficulty = 1;
  Pay();
  EXPECT_NEAR(g.PL(1), 37.5, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, 1)), 1800, 1e-6);
}

TEST_F(InterestTest, TheBlockPaysOncePerTick) {
  HoldBonds(kBank, 1, 100, 90);
  TickContext t = Ctx(kIssuer);
  BondInterestBlock(g, t);
  BondInterestBlock(g, t);
  EXPECT_NEAR(g.Cash(kIssuer), 100 - 3.75, 1e-6);
  EXPECT_NEAR(g.Cash(kBank), 1.875, 1e-6);
}

// Bonds due this year pay in every quarter of it, the rest of the gap in
// one go; from the next year on they are past due.
TEST_F(InterestTest, AnIssueDueThisYearPaysAndOnePastDueDefaults) {
  const struct {
    const char* bcoup;
    int32_t quarter;
    const char* rating;
    bool paid;
  } cases[] = {{"2030@07.50", 1, "BB", true}, {"2030@07.50", 4, "BB", true},
               {"2029@07.50", 1, "BB", false}, {"2033@07.50", 2, "D", false}};
  for (const auto& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.Headline.clear();
    g.Cash(kIssuer) = 100;
    g.Cash(kBank) = 0;
    g.BondHoldIssuer(0, kBank) = 0;
    HoldBonds(kBank, 1, 100, 90);
    g.BCOUP(kIssuer) = c.bcoup;
    g.Quarter = c.quarter;
    const TickContext t = Pay(c.rating);
    EXPECT_EQ(g.Cash(kIssuer) < 100, c.paid) << c.bcoup << " " << c.quarter;
    EXPECT_EQ(static_cast<double>(g.BondHoldCost(1, kBank)), c.paid ? 100 : 90) << c.bcoup;
    EXPECT_EQ(t.BondSale1, c.paid ? 0 : -9999) << c.bcoup;
    EXPECT_EQ(g.Headline, c.paid ? "" : "SEVN defaults on interest payment on its junk bonds.") << c.bcoup;
  }
}

TEST_F(InterestTest, TheDefaultHeadlineIsDroppedWhileOneIsListed) {
  g.BCOUP(kIssuer) = "2029@07.50";
  g.Headlines(60) = "XYZ defaults on interest payment on its junk bonds.";
  g.Headline = "Earlier news";
  Pay();
  EXPECT_EQ(g.Headline, "");
  EXPECT_TRUE(Posted("Earlier news."));
}

// The player at the screen hears of his interest when popups are
// suppressed, when he holds bonds of at most two issuers, or when the
// issuer is his selected or previously selected company.
TEST_F(InterestTest, ThePlayerHearsOfHisInterestUnderThreeConditions) {
  const struct {
    int32_t suppress, issuers, selected, last;
    int64_t face;
    const char* headline;
  } cases[] = {
      {0, 1, 0, 0, 10, "Player1 receives interest of $125.00 on SEVN corporate bonds"},
      {0, 3, 0, 0, 10, ""},
      {1, 3, 0, 0, 10, "Player1 receives interest of $125.00 on SEVN corporate bonds"},
      {0, 3, kIssuer, 0, 10, "Player1 receives interest of $125.00 on SEVN corporate bonds"},
      {0, 3, 0, kIssuer, 10, "Player1 receives interest of $125.00 on SEVN corporate bonds"},
      {0, 1, 0, 0, 500, "Player1 receives interest of $6,250 on SEVN corporate bonds"},
  };
  for (const auto& c : cases) {
    g.BCOUP(kIssuer) = "2033@05.00";
    g.Headline.clear();
    g.BondHoldIssuer(0, 1) = 0;
    for (int k = 2; k <= c.issuers; ++k) HoldBonds(1, k, 1, 1000, 900 + k);
    HoldBonds(1, 1, c.face, 1000 * c.face);
    g.SuppressPopupSetting = c.suppress;
    g.Selected = c.selected;
    g.LastCorp = c.last;
    Pay();
    EXPECT_EQ(g.Headline, c.headline) << c.suppress << c.issuers << c.selected << c.last;
  }
  g.CorpName(1) = "Bartholomew Featherstonehaugh-Whittingham";
  g.BondHoldIssuer(0, 1) = 0;
  HoldBonds(1, 1, 10, 10000);
  Pay();
  EXPECT_EQ(g.Headline, "Bartholomew Featherstonehaugh-Whittingham receives interest of $125.00 on SEVN bonds");
}

// The payoff of a maturing issue pays the quarter's coupon first, and the
// rest of the discount comes as amortisation.
TEST_F(InterestTest, TheDebtPayoffPaysTheLastCouponFirst) {
  g.BCOUP(kIssuer) = "2030@07.50";
  g.Cash(kIssuer) = 500;
  g.WorkingCapital(kIssuer) = 1000;
  HoldBonds(kBank, 1, 100, 90);
  TickContext t = Ctx(kIssuer);
  DebtMaturityBlock(g, t);
  EXPECT_EQ(g.JBOS(kIssuer), 0);
  EXPECT_NEAR(g.Cash(kBank), 1.875 + 100, 1e-6);
  EXPECT_NEAR(g.PL(kBank), 1.875 + 10, 1e-6);
  EXPECT_EQ(t.InterestPaid, "Y");
}

}  // namespace
}  // namespace tess::testing::bond_interest_test
