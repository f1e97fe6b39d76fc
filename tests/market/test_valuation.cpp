#include "market/valuation.h"

#include <string>

#include "tests/market/fixture.h"

namespace tess::testing::valuation_test {
namespace {

constexpr int kPlayer = 1;
constexpr int kCompany = 300;
constexpr int kShorted = 301;
constexpr int kBorrower = 302;

// One player, one bank with three borrowers, one insurer, one operating
// company and one fund, with every figure the valuation adds up.
class ValuationTest : public MarketTest {
 protected:
  ValuationTest() {
    g.NumPlayers = 1;
    g.ExchRate = 0.125f;  // a smallest loan of 1,250
    g.CorpTaxRate = 30;
    g.CreditMultiple = 2.5;
    g.Year = 2031;
    g.Quarter = 1;
    g.PrimeTarget = 6;
    g.PrimeRate = 6;
    g.LongBondDue = "2051@05.40";  // priced at par
    g.ShortBondDue = "2036@03.00";
    Player();
    Bank();
    Insurer();
    Company();
    Fund();
  }
  void Player() {
    g.ST(kPlayer) = 1;
    g.CorpName(kPlayer) = "ANNA";
    g.PlayerStatus(kPlayer) = "ANNA";
    g.Cash(kPlayer) = 1000;
    g.Loan(kPlayer) = 200;
    g.BA(kPlayer) = kBank;
    g.LongBondFace(kPlayer) = 2;  // bonds of 1,000
    Hold(kPlayer, 1, kCompany, 10);   // 10 shares at 5
    Hold(kPlayer, 2, kShorted, -4);   // short 4 shares at 3
  }
  void Bank() {
    Activate(kBank, 1);
    g.CorpName(kBank) = "FIRST BANK";
    g.BA(kBank) = 30;
    g.Cash(kBank) = 5000;
    g.MktValue(kBank) = 1000;
    g.Shares(kBank) = 100;
    g.ConsumerLoans(kBank) = 1000;
    g.MortgageLoans(kBank) = 3000;
    g.Loan(kBank + 1) = 300;  // the interbank loan to the next bank
    g.DemandDeposits(kBank) = 4000;
    g.CDs(kBank) = 2000;
    g.BadDebtReserve(kBank) = 100;
    g.PL(kBank) = 200;
    g.LongBondCost(kBank) = 1500;
    g.LongBondFace(kBank) = 1400;
  }
  void Insurer() {
    Activate(kInsurer, 2);
    g.BA(kInsurer) = 25;
    g.Cash(kInsurer) = 800;
    g.PolicyReserves(kInsurer) = 1500;
    g.ContingencyReserve(kInsurer) = 100;
    g.Subprime(kInsurer) = 200;
    g.LongBondFace(kInsurer) = 500;
    g.PL(kInsurer) = 100;
    g.TaxCred(kInsurer) = 10;
    g.MktValue(kInsurer) = 1000;
    Hold(kInsurer, 1, kCompany, 2);  // 2 % of the company
  }
  void Company() {
    Activate(kCompany, 5);
    g.BA(kCompany) = kBank;
    g.MktValue(kCompany) = 500;
    g.Shares(kCompany) = 100;
    g.Cash(kCompany) = 250;
    g.Loan(kCompany) = 400;
    g.BusinessAssets(kCompany) = 600;
    g.WorkingCapital(kCompany) = 900;
    g.Goodwill(kCompany) = 50;
    g.ContingencyReserve(kCompany) = 30;
    g.PL(kCompany) = 80;
    g.DV1(kCompany) = 20;
    g.DV2(kCompany) = 10;
    g.TaxLossCarry(kCompany) = -40;
    g.TaxCred(kCompany) = 5;
    for (int n : {kShorted, kBorrower}) {
      Activate(n, 5);
      g.MktValue(n) = 300;
      g.Shares(n) = 100;
      g.BA(n) = 40;
    }
    g.BA(kBorrower) = kBank;
    g.Loan(kBorrower) = 600;
    g.Cash(kBorrower) = -50;
  }
  void Fund() {
    Activate(kFund, 71);
    g.BA(kFund) = kBank;
    g.Cash(kFund) = 100;
    g.MktValue(kFund) = 5000;
    Hold(kFund, 1, kShorted, 5);
  }
};

struct Expected {
  int entity;
  double assets, debt, net_worth, adj_net_worth, credit, borrow_power;
};

TEST_F(ValuationTest, BalanceSheetsByKind) {
  const Expected cases[] = {
      // 2 bonds at par, cash 1000 less the short's 12 moved into margin, 50 long - 12 short, margin 12.
      {kPlayer, 2000 + 988 + 38 + 12, 200, 2838, 2838, 0, 988},
      // bonds at cost, cash with its borrowers' 350 deposits, book 5300 less the reserve.
      {kBank, 1500 + 5350 + 5200, 47.775, 12050 - 6397.775, 12050 - 6397.775, 0, 5350},
      // a lender without a book still lends 1,250.
      {kInsurer, 500 + 800 + 1000 + 200, 20, 2500 - 1620, 880, 1250, 2050},
      // 2.5 x net worth, held to a third of the lender's book net of the loan, less the loan.
      {kCompany, 1800, 410.6, 1800 - 440.6, 1359.4, 4900.0 / 3 - 400, 4900.0 / 3 - 150},
      {kFund, 1600, 0, 1600, 1600, 532.8, 632.8},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.entity);
    CorpInfoItems(g, e.entity);
    EXPECT_NEAR(g.TotalAssets, e.assets, 1e-9);
    EXPECT_NEAR(g.TotalDebt, e.debt, 1e-9);
    EXPECT_NEAR(g.NetWorth, e.net_worth, 1e-9);
    EXPECT_NEAR(g.AdjNetWorth, e.adj_net_worth, 1e-9);
    EXPECT_NEAR(g.CreditAvail, e.credit, 1e-9);
    EXPECT_NEAR(g.BorrowPower, e.borrow_power, 1e-9);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ValuationTest, BankBookAndTaxes) {
  CorpInfoItems(g, kBank);
  EXPECT_EQ(g.LoanBook, 5300);
  EXPECT_EQ(g.BizLoanPort, 1000);
  EXPECT_EQ(g.LargestLoan, 600);
  EXPECT_EQ(g.CDsExtra(kBank), 350);
  // (200 - round(0.25 x (100 - 63.6)) - 0.005 x 6350) x 30 %
  EXPECT_NEAR(g.AccruedTax, 47.775, 1e-12);
  EXPECT_EQ(g.LenderName, "");
  CorpInfoItems(g, kPlayer);
  EXPECT_EQ(g.CurLender, kBank);
  EXPECT_EQ(g.LenderName, "FIRST BANK");
  EXPECT_EQ(g.ShortMargin(kPlayer), 12);
}

TEST_F(ValuationTest, SeatAboveThePlayersChangesNothing) {
  CorpInfoItems(g, kCompany);
  const double worth = g.NetWorth, credit = g.CreditAvail;
  for (int x : {0, -3, 2, 10}) {
    CorpInfoItems(g, x);
    EXPECT_EQ(g.NetWorth, worth) << x;
    EXPECT_EQ(g.CreditAvail, credit) << x;
    EXPECT_EQ(g.CurLender, kBank) << x;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ValuationTest, InactiveEntityKeepsPowerBondFaceAndRating) {
  CorpInfoItems(g, kCompany);
  g.BondFaceTotal = 77;
  const double power = g.BorrowPower;
  const std::string rating = g.RatingText;
  const float rate = g.LoanRate;
  g.ST(kBorrower) = 2;
  g.CredRating(kBorrower) = 4;
  CorpInfoItems(g, kBorrower);
  EXPECT_EQ(g.NetWorth, 0);
  EXPECT_EQ(g.TotalAssets, 0);
  EXPECT_EQ(g.CreditAvail, 0);
  EXPECT_EQ(g.CurLender, 0);
  EXPECT_EQ(g.LenderName, "");
  EXPECT_EQ(g.BorrowPower, power);
  EXPECT_EQ(g.BondFaceTotal, 77);
  EXPECT_EQ(g.RatingText, rating);
  EXPECT_EQ(g.LoanRate, rate);
  EXPECT_EQ(g.CredRating(kBorrower), 4);
}

TEST_F(ValuationTest, CorporationWithoutLenderGetsOneAndKeepsIt) {
  g.BA(kCompany) = 0;
  CorpInfoItems(g, kCompany);
  const int lender = g.BA(kCompany);
  EXPECT_GE(lender, 11);
  EXPECT_LE(lender, 50);
  EXPECT_EQ(g.CurLender, lender);
  CorpInfoItems(g, kCompany);
  EXPECT_EQ(g.BA(kCompany), lender);
}

TEST_F(ValuationTest, NegativeWorthDrawsOnTheContingencyReserve) {
  g.Loan(kCompany) = 5000;
  CorpInfoItems(g, kCompany);
  EXPECT_LT(g.NetWorth, 0);
  EXPECT_EQ(g.PendingCharge(kCompany), -30);
}

// The issuer's bonds see a rating on debt net of cash; the one that stays
// is on the full debt.
TEST_F(ValuationTest, BondIssuerRatedOnFullDebt) {
  g.CurrencyLocked = 1;
  g.NoGame = "Y";  // the issue is left unpriced: only the ratings matter here
  g.JBOS(kCompany) = 1000;
  g.Cash(kCompany) = 1300;  // covers the bonds: net of cash the debt is small
  CorpInfoItems(g, kCompany);
  const double ratio = g.TotalDebt / g.NetWorth;
  EXPECT_NEAR(g.TotalDebt, 1410.6, 1e-9);
  EXPECT_GT(ratio, 1);
  EXPECT_EQ(g.RatingText, "BB");
}

class PromotionTest : public MarketTest {
 protected:
  PromotionTest() {
    g.NumPlayers = 2;
    g.ExchRate = 1;
    g.CurrencyCode = "USA";
    g.CurrencySym = "$ ";
    g.PLAYER = 1;
    for (int p : {1, 2}) {
      g.ST(p) = 1;
      g.BA(p) = 20;
      g.PlayerStatus(p) = g.CorpName(p) = p == 1 ? "ANNA" : "ROBO";
    }
    g.IsComputer(2) = 1;
  }
};

TEST_F(PromotionTest, OneLevelPerCallWithNoticeAndHeadline) {
  g.Cash(1) = 450000;
  for (int level : {200, 300, 400, 400}) {
    CorpInfoItems(g, 1);
    EXPECT_EQ(g.TradingLevel(1), level);
  }
  ASSERT_EQ(Notices().size(), 3u);
  EXPECT_EQ(Notices()[0],
            "ANNA ZAVEZE STATUS RAISED to permit margin trades, after demonstrating considerable "
            "investment acumen and having achieved a significant increase in net worth, to $450,000");
  EXPECT_EQ(g.Headlines(58), "ANNA ZAVEZE STATUS RAISED to permit margin trades.");
  EXPECT_EQ(g.Headlines(60), "ANNA ZAVEZE STATUS RAISED to permit options trading.");
  EXPECT_EQ(g.Cash(1), 450000);
}

// Each privilege takes a net worth of at least its line, in the game's
// currency at its rate to the dollar: exactly at the line promotes, a cent
// below does not.
TEST_F(PromotionTest, EachLevelTakesANetWorthOfAtLeastItsLine) {
  const struct {
    int32_t level;
    double rate, cash;
    int32_t raised;
  } cases[] = {
      {0, 1, 200000, 200},   {0, 1, 199999.99, 0},     {200, 1, 300000, 300}, {200, 1, 299999.99, 200},
      {300, 1, 400000, 400}, {300, 1, 399999.99, 300}, {400, 1, 500000, 500}, {400, 1, 499999.99, 400},
      {0, 2, 400000, 200},   {0, 2, 399999.99, 0},     {200, 2, 599999.99, 200}, {300, 2, 799999.99, 300},
      {400, 2, 999999.99, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.rate << " " << c.cash);
    g.ExchRate = c.rate;
    g.TradingLevel(1) = c.level;
    g.Cash(1) = c.cash;
    CorpInfoItems(g, 1);
    EXPECT_EQ(g.TradingLevel(1), c.raised);
  }
}

TEST_F(PromotionTest, ComputerPlayerBorrowsFromItsBroker) {
  g.ExchRate = 2;
  g.Cash(2) = 420000;
  CorpInfoItems(g, 2);
  EXPECT_EQ(g.TradingLevel(2), 200);
  EXPECT_EQ(g.Loan(2), 150000);
  EXPECT_EQ(g.Cash(2), 570000);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(g.Headlines(60), "ROBO ZAVEZE STATUS RAISED to permit margin trades.");
}

TEST_F(PromotionTest, CheatingFreezesTheLevel) {
  g.Cash(1) = 2000000;
  g.CheatMark(1) = 6;
  CorpInfoItems(g, 1);
  EXPECT_EQ(g.TradingLevel(1), 0);
  g.CheatMark(1) = 5;
  CorpInfoItems(g, 1);
  EXPECT_EQ(g.TradingLevel(1), 200);
}

// The club is joined once: a member valued again keeps the level and is not
// welcomed a second time.
TEST_F(PromotionTest, MillionairesClubOnlyInDollars) {
  struct Case {
    const char* currency;
    double cash;
    int from, level;
  };
  for (const Case& c : {Case{"USA", 1000000, 500, 1000}, {"USA", 999999, 500, 500}, {"EUR", 5000000, 500, 500},
                        {"USA", 2000000, 1000, 1000}}) {
    SCOPED_TRACE(::testing::Message() << c.currency << " " << c.cash << " " << c.from);
    g.CurrencyCode = c.currency;
    g.TradingLevel(1) = c.from;
    g.Cash(1) = c.cash;
    CorpInfoItems(g, 1);
    EXPECT_EQ(g.TradingLevel(1), c.level);
  }
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            "Congratulations! Welcome to the 'Millionaires' Club.' You have now become an elite "
            "trader, one of the few who has achieved a net worth of $1 million or more!");
}

// In the game's first month the broker still reviews the applications for
// options and futures trading, and their desks stay shut until February:
// a promotion to either then says when the privilege starts; one later in
// the game, or to a lesser privilege, does not.
TEST_F(PromotionTest, APromotionInTheFirstMonthSaysWhenOptionsAndFuturesStart) {
  const struct {
    int32_t level;
    double cash;
    int32_t cocnt;
    const char* ends;
  } cases[] = {
      {300, 450000, 300, "to $450,000. You may begin options trading at the beginning of February, once your "
                         "broker has approved your application."},
      {400, 550000, 502, "to $550,000. You may begin futures trading at the beginning of February, once your "
                         "broker has approved your application."},
      {300, 450000, 503, "to $450,000"},
      {200, 350000, 300, "to $350,000"},
  };
  g.Year = g.StartYear = 2031;
  g.Quarter = 1;
  std::size_t notices = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cocnt);
    g.COCNT = c.cocnt;
    g.TradingLevel(1) = c.level;
    g.Cash(1) = c.cash;
    CorpInfoItems(g, 1);
    ASSERT_EQ(Notices().size(), ++notices);
    EXPECT_TRUE(Notices().back().ends_with(c.ends)) << Notices().back();
  }
}

}  // namespace
}  // namespace tess::testing::valuation_test
