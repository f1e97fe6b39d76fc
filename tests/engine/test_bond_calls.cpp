#include <string>

#include "engine/finance/corporate_services.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::bond_calls_test {
namespace {

// ACME has 100 millions of 6 % bonds due in four years (callable at 103);
// Ann holds some of them, bought at par.
struct CallWorld : TradingWorld {
  CallWorld() {
    g.MillionWord = "m";
    g.JBOS(C) = 100;
    g.BCOUP(C) = "2034@06.00";
  }
  void PlayerBonds(int64_t bonds) { HoldBonds(P, 1, C, bonds, 1000.0L * bonds); }
  void Call(double percent) {
    g.PassVal1 = percent;
    BondCall(g, C);
  }
  // Ann holds `bonds`, every notice is accepted and `percent` of the issue
  // is called, without an error.
  void CallWithAnnHolding(int64_t bonds, double percent) {
    PlayerBonds(bonds);
    hp.ui.AcceptAllBoxes();
    Call(percent);
    ExpectNoErrors();
  }
};

class BondCallTest : public ::testing::Test, public CallWorld {};

TEST(BondCallPriceTest, FallsToParInTheLastYears) {
  const struct {
    int32_t years;
    int32_t price;
  } cases[] = {{-1, 105}, {0, 100}, {1, 100}, {2, 101}, {5, 104}, {6, 105}, {30, 105}};
  for (const auto& c : cases) EXPECT_EQ(BondCallPrice(c.years), c.price) << c.years;
}

TEST_F(BondCallTest, APartialCallRoundsWhatIsLeftAndPaysSmallHoldingsWhole) {
  const struct {
    double percent;
    int64_t left;  // of Ann's 3 bonds
  } cases[] = {{50, 2}, {70, 0}, {30, 2}, {66.66, 1}, {66.68, 0}};  // paid whole above two thirds
  for (const auto& c : cases) {
    CallWorld w;
    w.CallWithAnnHolding(3, c.percent);
    EXPECT_EQ(w.g.BondHoldFace(1, P), c.left) << c.percent;
    EXPECT_EQ(w.g.BondHoldIssuer(1, P), c.left > 0 ? C : 0) << c.percent;
    const double paid = c.left == 0 ? 3 * 1030 : c.percent / 100 * 3 * 1030;
    EXPECT_GE(w.g.Cash(P), 100000 + paid) << c.percent;  // accrued interest besides
    EXPECT_LT(w.g.Cash(P), 100000 + paid + 50) << c.percent;
    EXPECT_EQ(w.g.PassVal1, 0);
  }
}

TEST_F(BondCallTest, AWholeCallClearsTheIssueAndPaysEveryHolder) {
  PlayerBonds(3);
  HoldBonds(kBank, 1, C, 20, 19);
  g.Cash(C) = 200;
  const double cash = g.Cash(C), bank = g.Cash(kBank);
  Call(100);
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(C), 0);
  EXPECT_EQ(g.BCOUP(C), "");
  EXPECT_EQ(static_cast<double>(g.BondPrice(C)), 0);
  EXPECT_EQ(g.BondHoldIssuer(1, P), 0);
  EXPECT_EQ(g.BondHoldIssuer(0, P), 0);
  // The bank: 20.6 at 103, and a quarter's worth of coupon, 20 x 0.00125 x 6.
  EXPECT_NEAR(g.Cash(kBank), bank + 20.6 + 0.15, 1e-9);
  EXPECT_EQ(g.XORD(kBank), 2);  // 20.6 - 19, rounded
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 90, 1e-9);
  // The issuer pays 103 and the interest on the whole face.
  EXPECT_NEAR(g.Cash(C), cash - 103 - 0.75, 1e-9);
  EXPECT_TRUE(Headline("ACME calls all of its 6.00% bonds due 2034, at a price of 103."));
  EXPECT_TRUE(Headline("ACME calls 100% of bonds held by Ann at 103."));
  EXPECT_FALSE(Shown("BOND REDEMPTION NOTICE"));  // Ann's slot is gone
}

// The share called is a single-precision figure: both headlines print it
// with at most seven significant digits, as that cell holds it.
TEST(BondCallHeadlineTest, ThePercentageReadsAsTheSingleItIsKeptIn) {
  const struct {
    double percent;
    const char* shown;
  } cases[] = {
      {31.5661353910158, "31.56614"},  // the single 31.5661354064941...
      {100.0 / 3, "33.33333"},
      {20.000001, "20"},  // the single 20.0000019..., seven digits "20.00000"
      {25.5, "25.5"},
      {39.99999999, "40"},
  };
  for (const auto& c : cases) {
    CallWorld w;
    w.CallWithAnnHolding(20, c.percent);
    const std::string shown = c.shown;
    EXPECT_TRUE(w.Headline("ACME calls " + shown + "% of its 6.00% bonds due 2034, at a price of 103.")) << shown;
    EXPECT_TRUE(w.Headline("ACME calls " + shown + "% of bonds held by Ann at 103.")) << shown;
  }
}

TEST_F(BondCallTest, APlayerLeftHoldingCalledBondsIsNotified) {
  PlayerBonds(3);
  hp.ui.AnswerBox("BOND REDEMPTION NOTICE", Answer::kOk);
  Call(50);
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(C), 50);
  const auto& box = Box("BOND REDEMPTION NOTICE");
  EXPECT_EQ(box.text,
            "PUBLIC NOTICE OF BOND REDEMPTION:\n\nAcme Widgets has redeemed $50 million (face amount) of its bonds "
            "at a call price of 103% of par value, plus accrued interest.");
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(BondCallTest, LongBondsAndConvertiblesWorthMoreThanTheCallPriceStayOut) {
  const struct {
    const char* what;
    const char* bcoup;
    bool called;
    int pricing_errors;  // the valuation's bond pricing reports a convertible without a value
  } cases[] = {
      {"ten years to run", "2040@06.00", false, 0},
      {"nine years to run", "2039@06.00", true, 0},
      {"stock worth 125 % of par", "2034cv|400|@06.00", false, 0},  // ACME is worth 500
      {"stock worth 50 % of par", "2034cv|1000|@06.00", true, 0},
      {"no conversion value", "2034cv||@06.00", true, 1},
      {"an empty descriptor", "", true, 0},
      {"a convertible without the value field", "2034cv06.00", true, 1},
  };
  for (const auto& c : cases) {
    CallWorld w;
    w.g.BCOUP(C) = c.bcoup;
    if (c.pricing_errors > 0) w.errors.Expect("JunkBondPrice", kErrDivideByZero, c.pricing_errors);
    w.Call(100);
    for (const auto& e : w.errors) EXPECT_NE(e.routine, "BondCall") << c.what;
    EXPECT_EQ(w.g.JBOS(C), c.called ? 0 : 100) << c.what;
  }
}

TEST_F(BondCallTest, ACallTheIssuerCannotAffordIsNotMade) {
  g.WorkingCapital(C) = -900;
  g.BusinessAssets(C) = 0;
  g.Cash(C) = 10;
  Call(100);
  EXPECT_EQ(g.JBOS(C), 100);
  EXPECT_EQ(g.Loan(C), 0);
}

// ACME's 50 millions of 1 % bonds run for 29 more years and trade far
// below par; Ann holds 10 bonds.
struct BuyBackWorld : CallWorld {
  BuyBackWorld() {
    g.JBOS(C) = 50;
    g.BCOUP(C) = "2059@01.00";
  }
  void BuyBack(double mode = 0) {
    g.PassVal3 = mode;
    BondBuyBack(g, C);
  }
};

class BondBuyBackTest : public ::testing::Test, public BuyBackWorld {};

TEST_F(BondBuyBackTest, BorrowsWhatTheCashLacksAndReportsLoanFaceAndGain) {
  g.Cash(C) = 1;
  // The price the buy-back's own valuation finds, as a twin world sees it.
  BuyBackWorld twin;
  twin.g.Cash(C) = 1;
  CorpInfoItems(twin.g, C);
  const double price = static_cast<double>(twin.g.BondPrice(C));
  ASSERT_LT(price, 60);
  const double loan = g.Loan(C), bank = g.Cash(kBank);
  BuyBack();
  ExpectNoErrors();
  // The whole float of 50 at two points over the market.
  const double cost = (price + 2) / 100 * 50;
  EXPECT_NEAR(g.PassVal1, cost - 1, 1e-9);
  EXPECT_EQ(g.PassVal2, 50);
  EXPECT_EQ(g.PassVal3, text::RoundHalfEven(50 - cost));
  EXPECT_EQ(g.JBOS(C), 0);
  EXPECT_NEAR(g.Loan(C), loan + cost - 1, 1e-9);
  EXPECT_NEAR(g.Cash(kBank), bank - (cost - 1), 1e-9);
  EXPECT_NEAR(g.Cash(C), 0, 1e-9);
  EXPECT_EQ(g.XORD(C), static_cast<int64_t>(g.PassVal3));
  EXPECT_DOUBLE_EQ(static_cast<double>(g.BondPrice(C)), price + 3);
}

// The headline writes its amounts with the currency symbol trimmed, as the
// other headlines do: "£50 M.", never "£ 50 M.".
TEST_F(BondBuyBackTest, TheHeadlineJoinsTheSymbolToItsAmounts) {
  g.Cash(C) = 1000;
  g.Seed = 23;  // 3 in 20: the buy-back is announced, and at once
  g.CurrencySym = std::string(1, '\xA3') + " ";
  g.CurrencyUnit = "";
  BuyBack();
  ExpectNoErrors();
  ASSERT_EQ(g.PassVal2, 50);
  const std::string gain = text::Trim(text::Str(std::abs(g.PassVal3)));
  EXPECT_TRUE(Headline("ACME buys back \xA3" "50 M. of its 1.00% bonds at gain of \xA3" + gain + " M....")) << g.Headlines(60);
}

TEST_F(BondBuyBackTest, TheWholeFloatIsNotBoughtFromUnderAnActivePlayer) {
  PlayerBonds(10);
  BuyBack();
  EXPECT_EQ(g.JBOS(C), 50);
  EXPECT_EQ(g.PassVal2, 0);
  g.PlayerStatus(P) = "...OUT...";
  BuyBack();
  EXPECT_EQ(g.PassVal2, 49);  // 49.99 millions in public hands, whole millions
}

TEST_F(BondBuyBackTest, ABankShortOfCashBuysNothing) {
  const struct {
    double cash;
    double bought;
  } cases[] = {{5, 0}, {500, 50}};
  for (const auto& c : cases) {
    BuyBackWorld w;
    const int bank = 12;
    w.Activate(bank, 1);
    w.g.CorpName(bank) = "Second Bank";
    w.g.Sym(bank) = "SEC";
    w.g.Shares(bank) = 10;
    w.g.MktValue(bank) = 500;
    w.g.Cash(bank) = c.cash;
    w.g.BA(bank) = kBank;
    w.g.JBOS(bank) = 50;
    w.g.BCOUP(bank) = "2059@00.10";  // priced far below par
    w.g.PassVal3 = -1;
    BondBuyBack(w.g, bank);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.PassVal2, c.bought) << c.cash;
    EXPECT_EQ(w.g.JBOS(bank), 50 - c.bought) << c.cash;
    EXPECT_EQ(w.g.Loan(bank), 0) << c.cash;
    EXPECT_EQ(w.g.PassVal1, 0) << c.cash;
  }
}

}  // namespace
}  // namespace tess::testing::bond_calls_test
