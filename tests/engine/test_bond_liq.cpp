// Forced bond sales: government bonds and corporate bond holdings sold lot
// by lot until the cash is back at zero, each kind only in its own mode.
#include <gtest/gtest.h>

#include "engine/finance/liquidity.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::bond_liq_test {
namespace {

constexpr int32_t kCo = 500;
constexpr int32_t kIssuer = 600;

class BondLiqTest : public BooksTest {
 protected:
  BondLiqTest() {
    Corp(kCo, 7, "SEVN");
    Corp(kIssuer, 8, "ISSR");
    g.ShortBondPrice = 100;
    g.LongBondPrice = 100;
    g.BondPrice(kIssuer) = 100.0;
    g.ShortBondFace(kCo) = 10;
    g.ShortBondCost(kCo) = 10;
    g.BondHoldIssuer(1, kCo) = kIssuer;
    g.BondHoldFace(1, kCo) = 10;
    g.BondHoldCost(1, kCo) = 10;
    g.BondHoldIssuer(0, kCo) = 1;
    g.Cash(kCo) = -2.5;
  }
};

TEST_F(BondLiqTest, GovernmentModeLeavesCorporateBondsAlone) {
  const double count = BondLiq(g, kCo, 1);
  EXPECT_EQ(g.ShortBondFace(kCo), 7);
  EXPECT_EQ(g.BondHoldFace(1, kCo), 10);
  EXPECT_EQ(count, 3);
  EXPECT_GE(g.Cash(kCo), 0);
  EXPECT_TRUE(Posted("SEVN must sell off government bonds to raise cash."));
  EXPECT_FALSE(Posted("SEVN must sell off corporate bond holdings to raise cash."));
  // A first count passed in makes the government result negative.
  g.Cash(kCo) = -0.5;
  EXPECT_EQ(BondLiq(g, kCo, 1, 1), -1);
}

TEST_F(BondLiqTest, CorporateModeLeavesGovernmentBondsAlone) {
  EXPECT_EQ(BondLiq(g, kCo, 2), 3);
  EXPECT_EQ(g.ShortBondFace(kCo), 10);
  EXPECT_EQ(g.BondHoldFace(1, kCo), 7);
  EXPECT_TRUE(Posted("SEVN must sell off corporate bond holdings to raise cash."));
  EXPECT_FALSE(Posted("SEVN must sell off government bonds to raise cash."));
}

TEST_F(BondLiqTest, SoldOutSlotIsEmptiedAndCashMayStayNegative) {
  g.Cash(kCo) = -50;
  BondLiq(g, kCo, 0);
  EXPECT_EQ(g.ShortBondFace(kCo), 0);
  EXPECT_EQ(g.BondHoldIssuer(1, kCo), 0);
  EXPECT_EQ(g.BondHoldIssuer(0, kCo), 0);
  EXPECT_LT(g.Cash(kCo), 0);
}

TEST_F(BondLiqTest, NothingSoldWhileCashIsNotNegative) {
  g.Cash(kCo) = 0;
  EXPECT_EQ(BondLiq(g, kCo, 0), 0);
  EXPECT_EQ(g.ShortBondFace(kCo), 10);
  EXPECT_EQ(g.BondHoldFace(1, kCo), 10);
}

TEST_F(BondLiqTest, PlayerPaysCommissionAndCountsOne) {
  const int32_t p = 1;
  g.ShortBondFace(p) = 5;
  g.ShortBondCost(p) = 5000;
  g.Cash(p) = -1000;
  g.CapGains(p) = 0;
  EXPECT_EQ(BondLiq(g, p, 1), 1);
  EXPECT_EQ(g.ShortBondFace(p), 3);  // 1,050 owed after the commission: two bonds of 998
  EXPECT_NEAR(static_cast<double>(g.CapGains(p)), -50 - 2 * 2, 1e-6);
}

}  // namespace
}  // namespace tess::testing::bond_liq_test
