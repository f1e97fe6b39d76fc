// The cash ladder's first rungs: equipment, the credit line and the
// futures of an overdrawn corporation; capital infusions by a parent.
#include <gtest/gtest.h>

#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_services.h"
#include "engine/finance/liquidity.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::cash_ladder_test {
namespace {

constexpr int32_t kCo = 500;
constexpr int32_t kParent = 300;

class NegCashTest : public BooksTest {
 protected:
  NegCashTest() {
    Corp(kBank, 1, "FBK");
    g.Cash(kBank) = 5000;
    Corp(kCo, 7, "SEVN");
    g.BA(kCo) = kBank;
    g.Cash(kCo) = -100;
    g.CreditMultiple = 2;  // a credit line of twice the net worth
  }
};

// Working capital, however large, does not cover it.
TEST_F(NegCashTest, EquipmentCoversAnOverdraftItExceedsBy70Percent) {
  const struct {
    double equipment, workcap;
    bool covered;
  } cases[] = {{171, 0, true}, {170, 0, false}, {0, 1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equipment);
    g.Cash(kCo) = -100;
    g.BusinessAssets(kCo) = c.equipment;
    g.WorkingCapital(kCo) = c.workcap;
    calls.calls.clear();
    NegCash(g);
    const bool covered = c.covered;
    EXPECT_EQ(g.BusinessAssets(kCo), covered ? c.equipment - 100 : c.equipment);
    EXPECT_EQ(g.WorkingCapital(kCo), c.workcap);
    EXPECT_EQ(g.Cash(kCo), 0);
    // Otherwise the bank lends the 100 out of its own cash.
    EXPECT_EQ(g.Loan(kCo), covered ? 0 : 100);
    EXPECT_EQ(g.Cash(kBank), covered ? 5000 : 4900);
    g.Loan(kCo) = 0;
    g.Cash(kBank) = 5000;
  }
}

TEST_F(NegCashTest, BanksAndPlayersAreNotSwept) {
  g.Cash(kBank) = -50;
  g.Cash(1) = -50;
  g.Cash(kCo) = 0;
  g.WorkingCapital(kCo) = 1000;
  g.TradingLevel(1) = 200;  // a player with margin credit
  NegCash(g);
  EXPECT_EQ(g.Cash(kBank), -50);
  EXPECT_EQ(g.Loan(kBank), 0);
  EXPECT_EQ(g.Cash(1), -50);
  EXPECT_EQ(g.Loan(1), 0);
  // Nor does a bank draw when asked directly.
  EXPECT_EQ(DrawCredit(g, kBank), 0);
  EXPECT_EQ(g.Loan(kBank), 0);
}

TEST_F(NegCashTest, ADrawCoversTheOverdraftUpToTheCreditLeft) {
  const struct {
    double workcap, cash, drawn;
  } cases[] = {
      {1000, -100, 100},  // 1,800 of credit
      {240, -200, 80},    // a net worth of 40: 80 of credit, and the cash stays short
      {1000, 50, 0},      // nothing overdrawn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workcap);
    g.WorkingCapital(kCo) = c.workcap;
    g.Cash(kCo) = c.cash;
    g.Loan(kCo) = 0;
    g.Cash(kBank) = 5000;
    EXPECT_EQ(DrawCredit(g, kCo), c.drawn);
    EXPECT_EQ(g.Cash(kCo), c.cash + c.drawn);
    EXPECT_EQ(g.Loan(kCo), c.drawn);
    EXPECT_EQ(g.Cash(kBank), 5000 - c.drawn);
  }
}

TEST_F(NegCashTest, OnItsOwnTurnAnEntityDrawsAnExtraShareOfItsSize) {
  const struct {
    int32_t industry;
    double reserves, workcap, value, low, high;
  } cases[] = {
      {7, 0, 1000, 10, 15, 30},     // 1.5 to 3 % of the working capital
      {7, 0, 1000, 100, 50, 100},   // half to all of a larger value
      {2, 1000, 0, 1, 15, 30},      // an insurer's policy reserves
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const int32_t n = c.industry == 2 ? 100 : kCo;
    Corp(n, c.industry, "DRAW", c.value);
    g.BA(n) = kBank;
    g.Loan(n) = 0;
    g.BusinessAssets(n) = 5000;  // equipment: credit, but no share of it drawn
    g.ShortBondFace(n) = 5000;
    g.ShortBondPrice = 100;
    g.PolicyReserves(n) = c.reserves;
    g.WorkingCapital(n) = c.workcap;
    g.Cash(n) = -100;
    g.COCNT = n;
    const double drawn = DrawCredit(g, n);
    EXPECT_GE(drawn, 100 + c.low);
    EXPECT_LE(drawn, 100 + c.high);
    EXPECT_EQ(g.Loan(n), drawn);
    EXPECT_EQ(g.Cash(n), drawn - 100);
    g.COCNT = 0;
    g.Loan(n) = 0;
    g.Cash(n) = -100;
    EXPECT_EQ(DrawCredit(g, n), 100);  // another entity's turn
  }
}

// After the marking, an overdrawn company whose positions still hold margin
// has them closed.
TEST_F(NegCashTest, StillOverdrawnCompanyClosesItsFutures) {
  g.GoldPrice = 1000;
  g.FuturesLedger(0) = "1";
  g.FuturesLedger(1) = "GOLD|500|10|12|" + std::to_string(g.Year + 1) + "|1|1000";
  NegCash(g);
  EXPECT_EQ(g.FuturesLedger(0), "0");
  EXPECT_EQ(g.CommodMargin(kCo), 0);
}

class InfusionTest : public BooksTest {
 protected:
  InfusionTest() {
    g.MillionWord = "m";
    Corp(kParent, 70, "PRNT");
    Corp(kCo, 7, "SEVN", 100);
    g.Cash(kParent) = 5000;
    g.WorkingCapital(kCo) = 1000;
    g.BusinessAssets(kCo) = 5000;  // equipment does not make it short of cash
    g.Cash(kCo) = 100;
    g.GR(kCo) = 12;
    CorpHolds(kParent, kCo, 100, 50);
  }
};

TEST_F(InfusionTest, AmountIsAWholeStepOfFiftyFrom500To1500) {
  for (int i = 0; i < 30; ++i) {
    g.Cash(kParent) = 5000;
    g.Cash(kCo) = 100;
    const double cost = g.HoldCost(1, kParent);
    Infusion(g, kParent, kCo);
    const double amount = 5000 - g.Cash(kParent);
    ASSERT_GE(amount, 500);
    ASSERT_LE(amount, 1500);
    ASSERT_EQ(std::fmod(amount, 50), 0);
    ASSERT_EQ(g.Cash(kCo), 100 + amount);
    ASSERT_EQ(g.HoldCost(1, kParent), cost + amount);
  }
  const std::string& h = g.Headlines(60);
  EXPECT_TRUE((h.starts_with("SEVN receives capital infusion of $") && h.ends_with(" million from PRNT.")) ||
              (h.starts_with("PRNT injects $") && h.ends_with(" million of capital into SEVN.")))
      << h;
}

TEST_F(InfusionTest, RefusedUnlessTheSubsidiaryQualifies) {
  struct Case {
    const char* what;
    double parent_carry, co_carry, co_cash;
    int32_t gr, industry;
  };
  const Case cases[] = {
      {"parent with a tax loss", -1, 0, 100, 12, 7},
      {"operating company, cash-rich", 0, 0, 300, 12, 7},
      {"operating company, slow growth", 0, 0, 100, 11, 7},
      {"holding company without a tax loss", 0, 0, 100, 12, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.TaxLossCarry(kParent) = c.parent_carry;
    g.TaxLossCarry(kCo) = c.co_carry;
    g.Cash(kCo) = c.co_cash;
    g.GR(kCo) = static_cast<int16_t>(c.gr);
    g.IndNum(kCo) = c.industry;
    Infusion(g, kParent, kCo);
    EXPECT_EQ(g.Cash(kParent), 5000);
  }
}

TEST_F(InfusionTest, LargeTaxLossQualifiesAndParentMustSpareTheCash) {
  g.Cash(kCo) = 900;
  g.TaxLossCarry(kCo) = -300;
  g.Cash(kParent) = 499;
  Infusion(g, kParent, kCo);
  EXPECT_EQ(g.Cash(kCo), 900);
  g.Cash(kParent) = 5000;
  Infusion(g, kParent, kCo);
  EXPECT_GT(g.Cash(kCo), 900);
}

// An operating parent keeps a fifth of its working capital in cash; its
// equipment asks for none.
TEST_F(InfusionTest, AnOperatingParentSparesCashAboveAFifthOfItsWorkingCapital) {
  g.IndNum(kParent) = 7;
  g.Cash(kParent) = 2000;
  g.BusinessAssets(kParent) = 0;
  g.WorkingCapital(kParent) = 8000;  // 400 to spare: less than any infusion
  Infusion(g, kParent, kCo);
  EXPECT_EQ(g.Cash(kParent), 2000);
  g.WorkingCapital(kParent) = 0;
  g.BusinessAssets(kParent) = 8000;
  Infusion(g, kParent, kCo);
  EXPECT_LT(g.Cash(kParent), 2000);
}

}  // namespace
}  // namespace tess::testing::cash_ladder_test
