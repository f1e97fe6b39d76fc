#include <gtest/gtest.h>

#include <string>

#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_context.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"

namespace tess::testing::debt_maturity_test {
namespace {

constexpr int kFund = 1583;  // the last holder the payoff visits
constexpr int kLateFund = 1590;

// ACME owes 250 millions of 7.5 % bonds due this year (2030) to Ann, the
// bank and funds; Ann bought hers at a discount.
struct MaturityWorld : TradingWorld {
  MaturityWorld() {
    hp.ui.AcceptAllBoxes();
    g.MillionWord = "m";
    g.Sym(kBank) = "FBK";
    g.COCNT = 300;  // even: "redeems"
    g.Seed = 0;     // "at par."
    g.JBOS(C) = 250;
    g.BCOUP(C) = "2030@07.50";
    HoldBonds(P, 1, C, 5, 4800);
    HoldBonds(kBank, 1, C, 20, 21);
    Activate(kFund, 71);
    HoldBonds(kFund, 1, C, 10, 9);
    Activate(kLateFund, 71);
    HoldBonds(kLateFund, 1, C, 10, 9);
  }

  // The tick's interest counts as paid, so that only the payoff is seen.
  TickContext Mature() {
    TickContext t;
    t.N = C;
    t.InterestPaid = "Y";
    DebtMaturityBlock(g, t);
    ExpectNoErrors();
    return t;
  }
  void ExpectIssueGone() {
    EXPECT_EQ(g.JBOS(C), 0);
    EXPECT_EQ(g.BCOUP(C), "");
    EXPECT_EQ(static_cast<double>(g.BondPrice(C)), 0);
  }
};

class MaturityTest : public ::testing::Test, public MaturityWorld {};

TEST_F(MaturityTest, AnIssueDueNextYearIsUntouched) {
  g.BCOUP(C) = "2031@07.50";
  Mature();
  EXPECT_EQ(g.JBOS(C), 250);
  EXPECT_EQ(g.Cash(C), 100);
  EXPECT_EQ(g.BondHoldFace(1, P), 5);
  EXPECT_EQ(g.Headlines(60), "");
}

TEST_F(MaturityTest, HoldersArePaidFaceAndBookTheRestOfTheirDiscount) {
  const struct {
    const char* bcoup;
    bool convertible;
  } cases[] = {{"2030@07.50", false}, {"2030cv|5000.00|@07.50", true}};
  for (const auto& c : cases) {
    MaturityWorld w;
    w.g.BCOUP(C) = c.bcoup;
    const double bank = w.g.Cash(kBank);
    w.Mature();
    w.ExpectIssueGone();
    EXPECT_NEAR(w.g.Cash(C), 100 - 250, 1e-9) << c.bcoup;
    EXPECT_NEAR(w.g.Cash(P), 100000 + 5000, 1e-9) << c.bcoup;
    EXPECT_NEAR(w.g.PL(P), c.convertible ? 0 : 200, 1e-9) << c.bcoup;
    EXPECT_NEAR(static_cast<double>(w.g.CapGains(P)), c.convertible ? 200 : 0, 1e-9) << c.bcoup;
    // The bank paid a premium: its loss is a capital item either way.
    EXPECT_NEAR(w.g.Cash(kBank), bank + 20, 1e-9) << c.bcoup;
    EXPECT_EQ(w.g.XORD(kBank), -1) << c.bcoup;
    EXPECT_NEAR(w.g.PL(kFund), c.convertible ? 0 : 1, 1e-9) << c.bcoup;
    EXPECT_EQ(w.g.XORD(kFund), c.convertible ? 1 : 0) << c.bcoup;
    EXPECT_EQ(w.g.BondHoldIssuer(1, P), 0) << c.bcoup;
    EXPECT_EQ(w.g.BondHoldIssuer(0, P), 0) << c.bcoup;
    EXPECT_EQ(w.g.BondHoldFace(1, kLateFund), 10) << "beyond the holders visited";
    EXPECT_TRUE(w.Headline("ACME bonds held by Ann paid off in full at maturity.")) << c.bcoup;
    EXPECT_TRUE(w.Headline("ACME redeems $250 M. of maturing 7.5% bonds at par.")) << c.bcoup;
    EXPECT_FALSE(w.Headline("ACME bonds held by First Bank paid off in full at maturity."));
  }
}

TEST_F(MaturityTest, APlayerGainsNothingAtTheEasiestLevel) {
  g.Difficulty = 1;
  Mature();
  EXPECT_NEAR(g.Cash(P), 100000 + 5000, 1e-9);
  EXPECT_EQ(g.PL(P), 0);
  EXPECT_EQ(static_cast<double>(g.CapGains(P)), 0);
}

TEST_F(MaturityTest, TheIssuersHeadlineVariesAndComesOnlyOnceWhileListed) {
  const struct {
    int32_t cocnt, seed;
    const char* text;
  } cases[] = {
      {300, 0, "ACME redeems $250 M. of maturing 7.5% bonds at par."},
      {301, 1, "ACME pays off $250 M. of maturing 7.5% bonds at face value."},
      {300, 5, "ACME redeems $250 M. of maturing 7.5% bonds in full."},
  };
  for (const auto& c : cases) {
    MaturityWorld w;
    w.g.COCNT = c.cocnt;
    w.g.Seed = c.seed;
    w.Mature();
    EXPECT_TRUE(w.Headline(c.text)) << c.text;
  }
  g.Headlines(60) = "XYZ redeems $100 M. of maturing 5% bonds at par.";
  Mature();
  ExpectIssueGone();
  EXPECT_FALSE(Headline("ACME redeems $250 M. of maturing 7.5% bonds at par."));
}

TEST_F(MaturityTest, AStrongIssuerPaysAtOnceAndTheLadderCoversTheShortfall) {
  g.JBOS(C) = 100;
  g.Cash(C) = 50;
  CorpInfoItems(g, C);
  ASSERT_EQ(g.RatingText, "AA");
  TickContext t = Mature();
  EXPECT_NEAR(g.Cash(C), -50, 1e-9);
  ExpectIssueGone();
  CashShortBlock(g, t);
  EXPECT_GE(g.Cash(C), 0);
}

// A holding company rated C or CC owes 100 of bonds and a bank loan; its
// bank calls the loan in before the payoff date while the company's cash is
// below three quarters of the bonds.
TEST_F(MaturityTest, TheBankCallsInItsLoanFirstAndIsPaid) {
  const struct {
    double cash, loan, workcap;
    const char* rating;
    const char* word;  // nullptr: the loan is not called in
    double loan_after, to_bank;
    bool bankrupt;
  } cases[] = {
      {60, 40, 100, "C", "all", 0, 40, false},
      {74.99, 40, 85, "C", "all", 0, 40, false},
      {75, 40, 85, "C", nullptr, 40, 0, false},  // the bonds are paid, the loan stays
      {60, 80, 150, "C", "part", 20, 60, false},
      {60, 80, 130, "C", "part", 20, 60, true},  // still rated C after: treated as D
  };
  for (const auto& c : cases) {
    MaturityWorld w;
    for (int h : {P, kBank, kFund, kLateFund}) w.g.BondHoldIssuer(1, h) = 0;
    w.g.IndNum(C) = 70;
    w.g.JBOS(C) = 100;
    w.g.Cash(C) = c.cash;
    w.g.Loan(C) = c.loan;
    w.g.WorkingCapital(C) = c.workcap;
    w.g.BusinessAssets(C) = 0;
    const std::string what = std::to_string(c.cash) + " " + std::to_string(c.loan) + " " + std::to_string(c.workcap);
    CorpInfoItems(w.g, C);
    ASSERT_EQ(w.g.RatingText, c.rating) << what;
    const double bank = w.g.Cash(kBank);
    const TickContext t = w.Mature();
    for (const char* word : {"all", "part"})
      EXPECT_EQ(w.Headline(std::string("FBK calls in ") + word + " of its loan to ACME prior to bond payoff date."),
                c.word != nullptr && std::string(c.word) == word)
          << what;
    EXPECT_EQ(w.Headline("Acme Widgets (ACME) emerges from bankruptcy reorganization."), c.bankrupt) << what;
    EXPECT_EQ(t.BankruptcyReason, c.bankrupt ? 99 : 0) << what;
    if (c.bankrupt) continue;  // the reorganization settled the loan and the bonds
    EXPECT_NEAR(w.g.Loan(C), c.loan_after, 1e-9) << what;
    EXPECT_NEAR(w.g.Cash(kBank), bank + c.to_bank, 1e-9) << what;
    EXPECT_EQ(w.g.JBOS(C), 0) << what;  // the rest of the cash pays the bonds
  }
}

// ACME's 20 of cash and 80 of working capital match its 100 of bonds: rated
// D. The reorganization cuts the bonds until it is rated CCC, and what is
// left comes due.
TEST_F(MaturityTest, ADefaultedIssueStaysPastDueUntilTheFourthQuarter) {
  for (const int quarter : {2, 4}) {
    MaturityWorld w;
    w.g.Quarter = quarter;
    w.g.JBOS(C) = 100;
    w.g.Cash(C) = 20;
    w.g.WorkingCapital(C) = 80;
    w.g.BusinessAssets(C) = 0;
    CorpInfoItems(w.g, C);
    ASSERT_EQ(w.g.RatingText, "D");
    const TickContext t = w.Mature();
    EXPECT_TRUE(w.Headline("Acme Widgets (ACME) emerges from bankruptcy reorganization.")) << quarter;
    EXPECT_EQ(t.BankruptcyReason, 99) << quarter;
    EXPECT_EQ(w.Headline("ACME fails to pay off its bonds, which are now past due."), quarter == 2) << quarter;
    if (quarter == 2) {
      EXPECT_GT(w.g.JBOS(C), 0);  // a buy-back may retire some
    } else {
      EXPECT_EQ(w.g.JBOS(C), 0);
      // What the reorganization left of the issue is paid off.
      bool announced = false;
      for (long i = 1; i <= 60; ++i) {
        const std::string& h = w.g.Headlines(i);
        announced |= h.starts_with("ACME redeems $") && h.ends_with("% bonds after write-down.");
      }
      EXPECT_TRUE(announced);
      EXPECT_GT(w.g.Cash(P), 100000);
      EXPECT_EQ(w.g.BondHoldIssuer(1, P), 0);
      EXPECT_FALSE(w.Headline("ACME bonds held by Ann paid off in full at maturity."));
    }
  }
}

// ACME went bankrupt earlier in this tick, in the second quarter. Its cash
// and 40 of working capital do not cover its 100 of bonds one and a half
// times over, so only cash of at least 1.04 times the bonds pays them off
// now, and then no notice says they are past due; short of that they stay
// past due.
TEST_F(MaturityTest, ABankruptIssuerPaysEarlyInTheYearOnlyWithCashOf104PerCent) {
  const struct {
    double cash;
    bool past_due;
  } cases[] = {
      {100.0, true},   // covers the bonds, not the margin
      {103.9, true},   // just below the line
      {100 * static_cast<double>(1.04f), false},  // at the line, as single precision has it
      {104.0, false},
      {104.1, false},
  };
  for (const auto& c : cases) {
    MaturityWorld w;
    w.g.JBOS(C) = 100;
    w.g.Cash(C) = c.cash;
    w.g.WorkingCapital(C) = 40;
    w.g.BusinessAssets(C) = 0;
    w.g.Loan(C) = 0;
    CorpInfoItems(w.g, C);
    ASSERT_NE(w.g.RatingText, "D") << c.cash;
    TickContext t;
    t.N = C;
    t.InterestPaid = "Y";
    t.BankruptcyReason = 99;  // filed earlier in this tick
    DebtMaturityBlock(w.g, t);
    w.ExpectNoErrors();
    EXPECT_EQ(t.StakesSold, "") << c.cash;
    EXPECT_EQ(w.Headline("ACME fails to pay off its bonds, which are now past due."), c.past_due) << c.cash;
    if (c.past_due) {
      EXPECT_EQ(w.g.JBOS(C), 100) << c.cash;
      EXPECT_NEAR(w.g.Cash(C), c.cash, 1e-9) << c.cash;
      EXPECT_EQ(w.g.BondHoldFace(1, P), 5) << c.cash;
    } else {
      w.ExpectIssueGone();
      EXPECT_NEAR(w.g.Cash(C), c.cash - 100, 1e-9) << c.cash;
      EXPECT_NEAR(w.g.Cash(P), 100000 + 5000, 1e-9) << c.cash;
      EXPECT_TRUE(w.Headline("ACME redeems $100 M. of maturing 7.5% bonds after write-down.")) << c.cash;
    }
  }
}

TEST_F(MaturityTest, ADescriptorWithoutAYearReadsAsDueAndIsPaidOff) {
  for (const char* bcoup : {"soon@07.50", "x"}) {
    MaturityWorld w;
    w.g.BCOUP(C) = bcoup;
    w.Mature();
    w.ExpectIssueGone();
    EXPECT_NEAR(w.g.Cash(P), 100000 + 5000, 1e-9) << bcoup;
  }
}

}  // namespace
}  // namespace tess::testing::debt_maturity_test
