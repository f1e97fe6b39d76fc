// The cash ladder's first rungs: working capital, the credit line and the
// futures of an overdrawn corporation; capital infusions by a parent.
#include <gtest/gtest.h>

#include "engine/corporate_deals.h"
#include "engine/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing {
namespace {

constexpr int32_t kBank = 20;
constexpr int32_t kCo = 500;
constexpr int32_t kParent = 300;

class NegCashTest : public BooksTest {
 protected:
  NegCashTest() {
    Corp(kBank, 1, "FBK");
    Corp(kCo, 7, "SEVN");
    g.BA(kCo) = kBank;
    g.Cash(kCo) = -100;
  }
};

TEST_F(NegCashTest, WorkingCapitalCoversAnOverdraftItExceedsBy70Percent) {
  for (const double w : {171.0, 170.0}) {
    SCOPED_TRACE(w);
    g.Cash(kCo) = -100;
    g.WorkingCapital(kCo) = w;
    calls.calls.clear();
    NegCash(g);
    const bool covered = w > 170;
    EXPECT_EQ(g.WorkingCapital(kCo), covered ? w - 100 : w);
    EXPECT_EQ(Count("DrawCredit 500"), covered ? 0 : 1);
    if (covered) {
      EXPECT_EQ(g.Cash(kCo), 0);
    }
  }
}

TEST_F(NegCashTest, BanksAndPlayersAreNotSwept) {
  g.Cash(kBank) = -50;
  g.Cash(1) = -50;
  g.Cash(kCo) = 0;
  NegCash(g);
  EXPECT_EQ(Count("DrawCredit 20"), 0);
  EXPECT_EQ(Count("DrawCredit 1"), 0);
  EXPECT_EQ(g.Cash(kBank), -50);
}

TEST_F(NegCashTest, StillOverdrawnCompanyClosesItsFutures) {
  g.CommodMargin(kCo) = 10;
  NegCash(g);
  EXPECT_EQ(Count("MarkFuturesToMarket"), 1);
  EXPECT_EQ(Count("CashInFutures 500 1 1"), 1);
}

class InfusionTest : public BooksTest {
 protected:
  InfusionTest() {
    g.MillionWord = "m";
    Corp(kParent, 70, "PRNT");
    Corp(kCo, 7, "SEVN", 100);
    g.Cash(kParent) = 5000;
    g.BusinessAssets(kCo) = 1000;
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

}  // namespace
}  // namespace tess::testing
