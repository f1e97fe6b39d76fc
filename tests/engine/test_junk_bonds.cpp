#include "engine/finance/junk_bonds.h"

#include <string>

#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "tests/trading/desk_fixture.h"
#include "text/numbers.h"
#include "trading/bonds.h"

namespace tess::testing::junk_bonds_test {
namespace {

// ACME, sound and rich, has 2,000 millions of 6 % bonds out, all in public
// hands; First Bank has cash to spare.
struct JunkWorld : TradingWorld {
  JunkWorld() {
    g.WorkingCapital(C) = 20000;
    g.JBOS(C) = 2000;
    g.BCOUP(C) = "2036@06.00";
    g.Cash(kBank) = 10000;
  }
  // A company with an issue of its own.
  void Issuer(int n, const std::string& sym, const char* bcoup) {
    Company(n, sym + " Co", sym);
    g.JBOS(n) = 500;
    g.BCOUP(n) = bcoup;
  }
  double PriceOf(int n) {
    CorpInfoItems(g, n);
    return static_cast<double>(g.BondPrice(n));
  }
  // The bank's trading turn, repeated until it buys ACME's bonds or gives up.
  int TradeUntilBought(int turns) {
    g.COCNT = kBank;
    for (int i = 1; i <= turns; ++i) {
      RandTradeJunk(g, kBank);
      if (g.BondHoldIssuer(0, kBank) > 0) return i;
    }
    return 0;
  }
};

class JunkBondTest : public ::testing::Test, public JunkWorld {};

TEST_F(JunkBondTest, ABankBuysAPublicIssueButNeverOneAPlayerHolds) {
  ASSERT_GT(TradeUntilBought(3000), 0);
  ExpectNoErrors();
  const int32_t k = FindBondSlot(g, kBank, C);
  EXPECT_EQ(g.BondHoldIssuer(k, kBank), C);
  EXPECT_EQ(g.BondHoldFace(k, kBank), 2000);  // a fifth of its cash, at most the float

  JunkWorld held;
  held.HoldBonds(P, 1, C, 1, 1000);
  EXPECT_EQ(held.TradeUntilBought(3000), 0);
  held.ExpectNoErrors();
}

TEST_F(JunkBondTest, ACostJustAboveBorrowingPowerIsTrimmedAndMoreIsDropped) {
  const struct {
    double over;
    bool bought;
  } cases[] = {{0.35, true}, {1, false}};
  for (const auto& c : cases) {
    JunkWorld w, twin;
    // The price the purchase's own valuation finds.
    const double cost = twin.PriceOf(C) * 10 * 3 * 1.01 + 50;
    // Ann's borrowing power is her cash alone.
    w.g.Cash(P) = cost - c.over;
    w.g.PassVal1 = 3;
    w.g.PassVal2 = 1;
    BuyJunk(w.g, P, C);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.PassVal1, 0) << c.over;
    const int32_t k = FindBondSlot(w.g, P, C);
    if (!c.bought) {
      EXPECT_EQ(w.g.BondHoldIssuer(k, P), 0) << c.over;
      EXPECT_EQ(w.g.Cash(P), cost - c.over) << c.over;
      continue;
    }
    EXPECT_EQ(w.g.BondHoldIssuer(k, P), C) << c.over;
    EXPECT_EQ(w.g.BondHoldFace(k, P), 3) << c.over;
    EXPECT_NEAR(static_cast<double>(w.g.BondHoldCost(k, P)), cost - 0.4, 1e-9) << c.over;
    EXPECT_NEAR(w.g.Cash(P), 0.05 - BondAccruedInterest(w.g, 3, C), 1e-9) << c.over;
    EXPECT_EQ(w.g.Loan(P), 0) << c.over;
  }
}

TEST_F(JunkBondTest, SellingAWholeHoldingEmptiesAndCompactsTheTable) {
  JunkWorld twin;
  for (JunkWorld* w : {static_cast<JunkWorld*>(this), &twin}) {
    w->Issuer(402, "BETA", "2036@07.00");
    w->HoldBonds(kBank, 1, C, 300, 290);
    w->HoldBonds(kBank, 2, 402, 100, 98);
  }
  const double price = twin.PriceOf(C);  // as the sale's own valuation finds it
  const double cash = g.Cash(kBank);
  g.PassVal1 = 300;
  SellJunk(g, kBank, C);
  ExpectNoErrors();
  EXPECT_EQ(g.BondHoldIssuer(0, kBank), 1);
  EXPECT_EQ(g.BondHoldIssuer(1, kBank), 402);
  EXPECT_EQ(g.BondHoldFace(1, kBank), 100);
  EXPECT_EQ(g.BondHoldIssuer(2, kBank), 0);
  const double proceeds = 300 * price / 100 * 0.99;
  EXPECT_NEAR(g.Cash(kBank), cash + proceeds + BondAccruedInterest(g, 300, C) / 1000, 1e-6);
  EXPECT_EQ(g.XORD(kBank), text::RoundHalfEven(proceeds - 290));
}

TEST_F(JunkBondTest, SellingPartOfAHoldingKeepsItsCostPerBond) {
  HoldBonds(kBank, 1, C, 300, 290);
  g.PassVal1 = 100;
  SellJunk(g, kBank, C);
  EXPECT_EQ(g.BondHoldFace(1, kBank), 200);
  EXPECT_NEAR(static_cast<double>(g.BondHoldCost(1, kBank)), 290.0 * 2 / 3, 1e-9);
}

TEST_F(JunkBondTest, APlayersSaleWorthLessThanTheCommissionStillEarnsTheInterest) {
  // A tiny coupon far into the future: one bond is worth a few dollars.
  g.BCOUP(C) = "2099@00.05";
  HoldBonds(P, 1, C, 1, 30);
  ASSERT_LT(PriceOf(C) * 9.9, 50);
  const double accrued = BondAccruedInterest(g, 1, C);
  ASSERT_GT(accrued, 0);
  g.PassVal1 = 1;
  SellJunk(g, P, C);
  ExpectNoErrors();
  EXPECT_NEAR(g.Cash(P), 100000 + accrued, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), -30, 1e-9);
  EXPECT_EQ(g.BondHoldIssuer(1, P), 0);
  EXPECT_TRUE(Headline("Ann sells $1,000 (face value) of ACME 0.05% bonds."));
}

TEST_F(JunkBondTest, TheSingleScreenEditionSellsTheThirdHoldingWhole) {
  g.SingleScreen = 1;
  g.COCNT = kBank;
  Issuer(402, "BETA", "2036@07.00");
  Issuer(403, "GAMA", "2036@07.00");
  Issuer(404, "DLTA", "2036@07.00");
  HoldBonds(kBank, 1, C, 100, 100);
  HoldBonds(kBank, 2, 402, 100, 100);
  HoldBonds(kBank, 3, 403, 3000, 3000);  // large enough to be sold in part elsewhere
  HoldBonds(kBank, 4, 404, 100, 100);
  RandSellJunk(g);
  ExpectNoErrors();
  EXPECT_EQ(g.BondHoldIssuer(0, kBank), 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NE(g.BondHoldIssuer(k, kBank), 403) << k;
}

}  // namespace
}  // namespace tess::testing::junk_bonds_test
