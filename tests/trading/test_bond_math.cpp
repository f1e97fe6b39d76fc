/*
 * Checks the arithmetic behind bond trading without placing an order: interest accrued since the
 * last coupon, the count of issuers, the bonds left to the public, and the government debt and its
 * holders. The tests write the game state that a function reads, such as the tick, a rating or a
 * coupon text, and compare the number it returns. In a coupon text the year due comes first, the
 * rate follows the @, and cv marks a convertible issue.
 */
#include <string>

#include "tests/support/game_fixture.h"
#include "tests/trading/desk_fixture.h"
#include "trading/bonds.h"
#include "trading/govt_bonds.h"

namespace tess::testing::bond_math_test {
namespace {

class AccruedInterestTest : public GameTest {};

TEST_F(AccruedInterestTest, AQuartersCouponInProportionToTheTicksSinceTheLastCoupon) {
  g.LongBondDue = "2050@06.00";
  g.ShortBondDue = "2035@04.00";
  const struct {
    int32_t cocnt, bond;
    double elapsed;
  } cases[] = {
      {1600, 1, 1500},  // a government bond counts the tick itself, at most 1500
      {300, 2, 300},
      {1550, 1520, 4},     // both past 1500: the issuer's turn has come
      {1510, 1520, 1496},  // ... or not yet
      {300, 200, 100},     // the issuer's turn came 100 ticks ago
      {300, 500, 1300},    // the period wrapped round
  };
  for (const auto& c : cases) {
    g.COCNT = c.cocnt;
    g.CredRating(c.bond) = 5;
    // Bonds 1 and 2 get this text too, yet their expected coupons stay 6 and 4, because government
    // rates come from LongBondDue and ShortBondDue.
    g.BCOUP(c.bond) = "2040@07.50";
    const double coupon = c.bond == 1 ? 6 : c.bond == 2 ? 4 : 7.5;
    // A quarter's coupon on $1,000 is 2.5 times the rate, spread over 1500 ticks. Three 7.5 %
    // bonds accrue 2.5 * 7.5 * 3 * 100 / 1500 = 3.75 after 100 ticks.
    EXPECT_NEAR(BondAccruedInterest(g, 3, c.bond), 2.5 * coupon * 3 * c.elapsed / 1500, 1e-9)
        << c.cocnt << " " << c.bond;
  }
  g.COCNT = 1500;
  EXPECT_NEAR(BondAccruedInterest(g, 1, 1), 15, 1e-9) << "a whole quarter of 6 % on 1,000";
}

TEST_F(AccruedInterestTest, BondsInDefaultAccrueNothing) {
  g.COCNT = 900;
  g.BCOUP(500) = "2040@07.50";
  g.CredRating(500) = 1;
  EXPECT_EQ(BondAccruedInterest(g, 10, 500), 0);
  g.CredRating(500) = 2;
  EXPECT_GT(BondAccruedInterest(g, 10, 500), 0);
}

class BondIssuersTest : public GameTest {};

TEST_F(BondIssuersTest, CountsActiveIssuersAndTheConvertibleOnes) {
  const struct {
    int32_t n, status, jbos;
    const char* bcoup;
  } issuers[] = {{11, 1, 50, "2035@05.00"},        {400, 1, 100, "2035cv|400|@05.00"},
                 {401, 2, 100, "2035cv|400|@05.00"}, {402, 1, 0, "2035cv|400|@05.00"},
                 {1600, 1, 20, "2031cv|10|@03.00"},  {5, 1, 20, "2031cv|10|@03.00"}};
  for (const auto& i : issuers) {
    g.ST(i.n) = i.status;
    g.JBOS(i.n) = i.jbos;
    g.BCOUP(i.n) = i.bcoup;
  }
  EXPECT_EQ(CountBondIssuers(g), 3);
  // The plain bond of issuer 11 makes the difference between the two counts.
  EXPECT_EQ(CountCVIssuers(g), 2);
}

class TradableBondsTest : public DeskTest {};

TEST_F(TradableBondsTest, ThePublicFaceLessWhatPlayersHold) {
  g.BondFaceTotal = 2;  // millions: 2,000 bonds
  g.BondHoldIssuer(15, 1) = C;
  g.BondHoldFace(15, 1) = 300;
  g.BondHoldIssuer(15, 2) = C;
  g.BondHoldFace(15, 2) = 1800;
  // The players hold 2,100 of the 2,000 bonds, and the result goes below zero instead of stopping
  // there.
  EXPECT_EQ(TradableBonds(g, C), -100);
}

class GovtBondFloatTest : public GameTest {};

TEST_F(GovtBondFloatTest, TheDebtGrowsFromTheSecondYearAfterTheStart) {
  g.ExchRate = 2;
  g.StartYear = 2030;
  const struct {
    int32_t year;
    double debt;
  } cases[] = {{2030, 34e6}, {2031, 34e6}, {2032, 34e6 * 1.05 * 1.05}, {2033, 34e6 * 1.05 * 1.05 * 1.05}};
  for (const auto& c : cases) {
    g.Year = c.year;
    // Nothing is added in 2031, then 2032 carries two years of growth at once: 34e6 * 1.1025 =
    // 37,485,000.
    EXPECT_NEAR(GovtBondFloatCheck(g, 7, 0), c.debt, 10) << c.year;
  }
}

TEST_F(GovtBondFloatTest, HoldingsCountInMillionsForPlayersToo) {
  g.ExchRate = 1;
  g.StartYear = g.Year = 2030;
  g.LongBondFace(1) = 1000;  // a player's 1,000 bonds: one million of face
  g.ShortBondFace(2) = 500;
  g.LongBondFace(11) = 300;  // a bank's 300 million
  g.ShortBondFace(1581) = 200;
  g.LongBondFace(1582) = 9999;  // beyond the holders counted
  EXPECT_NEAR(GovtBondFloatCheck(g, 8, 0), 1 + 0.5 + 300 + 200, 1e-9);
  EXPECT_EQ(GovtBondFloatCheck(g, 3, 0), 0);
}

}  // namespace
}  // namespace tess::testing::bond_math_test
