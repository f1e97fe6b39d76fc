// Corporate income tax: carryforward, carryback within the year, funds and
// the consolidated return with an 80 %-owning parent.
#include <gtest/gtest.h>

#include <string>

#include "engine/finance/corporate_finance.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::corp_tax_test {
namespace {

constexpr int32_t kCo = 500;
constexpr int32_t kParent = 300;

class CorpTaxTest : public BooksTest {
 protected:
  CorpTaxTest() {
    g.CorpTaxRate = 21;
    g.Quarter = 2;
    Corp(kCo, 7, "SEVN");
    Corp(kParent, 9, "PRNT", 100);
    g.Cash(kCo) = 1000;
    g.Cash(kParent) = 1000;
  }

  void Tax(double income) {
    g.PassVal1 = income;
    g.TaxParent = 0;
    CorpTaxCalc(g, kCo);
  }
};

TEST_F(CorpTaxTest, CarryforwardShieldsPartOfTheIncome) {
  g.Quarter = 4;
  g.TaxLossCarry(kCo) = -30;
  Tax(100);
  EXPECT_NEAR(g.PassVal2, 14.7, 1e-6);
  EXPECT_NEAR(g.PassVal1, 6.3, 1e-6);
  EXPECT_EQ(g.PassVal3, 0);
  EXPECT_EQ(g.TaxLossCarry(kCo), 0);
  EXPECT_NEAR(g.Cash(kCo), 1000 - 14.7, 1e-6);
  // Before the year's last close the taxed rest is kept for a carryback.
  g.Quarter = 2;
  g.TaxLossCarry(kCo) = -30;
  Tax(100);
  EXPECT_NEAR(g.TaxLossCarry(kCo), 70, 1e-6);
}

TEST_F(CorpTaxTest, CarryforwardLargerThanTheIncomeShrinks) {
  g.TaxLossCarry(kCo) = -300;
  Tax(100);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_NEAR(g.PassVal1, 21, 1e-6);
  EXPECT_EQ(g.TaxLossCarry(kCo), -200);
}

TEST_F(CorpTaxTest, FundPaysNothing) {
  g.IndNum(kCo) = 71;
  g.PassVal2 = g.PassVal3 = 5;
  Tax(100);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
  EXPECT_EQ(g.Cash(kCo), 1000);
}

TEST_F(CorpTaxTest, StandaloneLossOnlyJoinsTheCarryforward) {
  g.TaxLossCarry(kCo) = -10;
  Tax(-50);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.TaxLossCarry(kCo), -60);
  EXPECT_EQ(g.Cash(kCo), 1000);
}

TEST_F(CorpTaxTest, LossAfterEarlierIncomeOfTheYearIsRefunded) {
  g.Quarter = 1;
  Tax(100);
  EXPECT_EQ(g.TaxLossCarry(kCo), 100);
  g.Quarter = 2;
  Tax(-40);
  EXPECT_NEAR(g.PassVal2, -8.4, 1e-6);
  EXPECT_NEAR(g.Cash(kCo), 1000 - 21 + 8.4, 1e-6);
  EXPECT_EQ(g.TaxLossCarry(kCo), 60);
  // The refund is limited to the tax on the year's earlier income.
  Tax(-500);
  EXPECT_NEAR(g.PassVal2, -0.21 * 60, 1e-6);
}

TEST_F(CorpTaxTest, FourthQuarterCloseClearsThePositiveBalance) {
  g.Quarter = 4;
  Tax(100);
  EXPECT_EQ(g.TaxLossCarry(kCo), 0);
  g.Quarter = 1;
  Tax(-40);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.TaxLossCarry(kCo), -40);
}

TEST_F(CorpTaxTest, OnlyAnEightyPercentOwnerConsolidates) {
  struct Case {
    int64_t pct;
    int32_t parent;
    double co_cash, parent_cash, accrued, cost;
  };
  for (const Case& c : {Case{79, 0, 1000 - 21, 1000, 0, 50}, Case{80, kParent, 1000 - 21, 1021, 100, 129}}) {
    SCOPED_TRACE(c.pct);
    g.Cash(kCo) = g.Cash(kParent) = 1000;
    g.TaxAccrued(kParent) = 0;
    CorpHolds(kParent, kCo, c.pct, 50);
    Tax(100);
    EXPECT_EQ(g.TaxParent, c.parent);
    EXPECT_NEAR(g.Cash(kCo), c.co_cash, 1e-6);
    EXPECT_NEAR(g.Cash(kParent), c.parent_cash, 1e-6);
    EXPECT_EQ(g.TaxAccrued(kParent), c.accrued);
    EXPECT_NEAR(g.HoldCost(1, kParent), c.cost, 1e-6);
  }
}

// A loss of a member of a group is carried back against the year's income
// first, for a refund of its own, before the parent buys any of it; no
// tax of its own is then due. A stake of the last seat (entity 10) makes
// no group: the loss earns the refund of a company on its own.
TEST_F(CorpTaxTest, AGroupMemberCarriesItsLossBackFirst) {
  Seat(10);
  Corp(11, 1, "BANK", 100);
  struct Case {
    int32_t holder, parent;
    double tax;
  };
  for (const Case& c : {Case{10, 0, -8.4}, Case{11, 11, 0}}) {
    SCOPED_TRACE(c.holder);
    g.Cash(kCo) = g.Cash(c.holder) = 1000;
    g.TaxLossCarry(kCo) = 100;
    CorpHolds(c.holder, kCo, 90, 50);
    Tax(-40);
    EXPECT_EQ(g.TaxParent, c.parent);
    EXPECT_NEAR(g.PassVal2, c.tax, 1e-6);
    EXPECT_NEAR(g.Cash(kCo), 1008.4, 1e-6);
    EXPECT_NEAR(g.TaxLossCarry(kCo), 60, 1e-6);
    EXPECT_EQ(g.Cash(c.holder), 1000);
    EXPECT_EQ(g.HoldCost(1, c.holder), 50);
    g.HoldCorp(1, c.holder) = 0;
    g.HoldCorp(0, c.holder) = 0;
  }
}

TEST_F(CorpTaxTest, GroupLossIsBoughtByTheParent) {
  CorpHolds(kParent, kCo, 90, 50);
  Tax(-100);
  EXPECT_NEAR(g.Cash(kParent), 1000 - 21, 1e-6);
  EXPECT_NEAR(g.Cash(kCo), 1000 + 21, 1e-6);
  EXPECT_EQ(g.TaxAccrued(kParent), -100);
  EXPECT_NEAR(g.HoldCost(1, kParent), 50 - 100 + 21, 1e-6);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
  EXPECT_EQ(g.TaxLossCarry(kCo), 0);
}

// The parent pays a loss's benefit of 21 in full while it is within 50
// times the parent's value or within the parent's income of the year, and
// else the larger of the two.
TEST_F(CorpTaxTest, TheParentPaysTheBenefitUpToItsRoom) {
  CorpHolds(kParent, kCo, 90);
  struct Case {
    double parent_value, parent_carry, paid;
  };
  for (const Case& c : {Case{0.5, 0, 21}, {0.2, 30, 21}, {0.2, 15, 15}, {0.2, 0, 10}}) {
    SCOPED_TRACE(std::to_string(c.parent_value) + " " + std::to_string(c.parent_carry));
    g.MktValue(kParent) = c.parent_value;
    g.TaxLossCarry(kParent) = c.parent_carry;
    g.Cash(kCo) = g.Cash(kParent) = 1000;
    g.EQN(kCo) = 0;
    Tax(-100);
    EXPECT_NEAR(g.Cash(kParent), 1000 - c.paid, 1e-6);
    EXPECT_NEAR(g.Cash(kCo), 1000 + c.paid, 1e-6);
    EXPECT_NEAR(g.EQN(kCo), c.paid - 21, 1e-6);
  }
}

TEST_F(CorpTaxTest, BenefitBeyondTheParentsRoomIsChargedToEquityIncome) {
  // The parent can absorb at most 50 x its value of 0.2 = 10 of a 21 benefit.
  g.MktValue(kParent) = 0.2;
  CorpHolds(kParent, kCo, 90);
  struct Case {
    int64_t xord;
    double eqn, eqx;
  };
  for (const Case& c : {Case{5, -11, 0}, Case{-150, 0, -11}, Case{-25, -8.25, -2.75}}) {
    SCOPED_TRACE(c.xord);
    g.EQN(kCo) = g.EQX(kCo) = 0;
    g.XORD(kCo) = c.xord;
    Tax(-100);
    EXPECT_NEAR(g.PassVal3, 11, 1e-6);
    EXPECT_NEAR(g.EQN(kCo), c.eqn, 1e-6);
    EXPECT_NEAR(g.EQX(kCo), c.eqx, 1e-6);
  }
}

}  // namespace
}  // namespace tess::testing::corp_tax_test
