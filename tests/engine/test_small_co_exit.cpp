// Shells without an operating business: winding up or revival of a tiny
// one, and a holding company's merger into a partner or return to an
// operating industry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/finance/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::small_co_exit_test {
namespace {

// Tests two routines for companies in industry 70, KillSmallCo and HCAction. The first fixture
// sets up a bank and a shell that owes it money; each test sets cash and loan, adds ties if
// needed, and checks whether the shell is left alone, revived or closed. The second rebuilds a
// holding company for each random seed, because HCAction acts only on some draws, and stops at the
// first seed that gives the wanted outcome.
constexpr int32_t kShell = 700;

class SmallCoTest : public BooksTest {
 protected:
  SmallCoTest() {
    Corp(kBank, 1, "BNK", 100);
    g.Cash(kBank) = 1000;
    g.BadDebtReserve(kBank) = 50;
    Corp(kShell, 70, "SHL", 1);
    g.Owner(kShell) = kShell;
    g.BA(kShell) = kBank;
  }
  void Money(double cash, double loan) {
    g.Cash(kShell) = cash;
    g.Loan(kShell) = loan;
  }
};

TEST_F(SmallCoTest, ShellWithOutsideTiesIsNeverWoundUp) {
  const std::function<void()> ties[] = {
      [this] { PlayerHolds(1, kShell, -1000); },  // a short seller
      [this] { PlayerHolds(1, kShell, 1000); },   // a player shareholder
      [this] { g.JBOS(kShell) = 10; },           // bonds outstanding
      [this] {                                      // stock of another company
        Corp(800, 9, "OTH", 1);
        CorpHolds(kShell, 800, 5);
      },
      [this] {                                      // a corporate holder
        Corp(900, 9, "CRP", 1);
        g.Owner(900) = 900;
        CorpHolds(900, kShell, 10);
      },
  };
  int i = 0;
  for (const auto& tie : ties) {
    // The loan exceeds the cash, the same figures that end in liquidation when the shell has no
    // ties, so unchanged balances show that the tie alone held it back.
    Money(5, 20);
    // Clears the slots and bonds that earlier ties filled, so that a leftover tie can't be what
    // spares the shell in this pass.
    g.HoldCorp(1, 1) = 0;
    g.HoldShares(1, 1) = 0;
    g.JBOS(kShell) = 0;
    g.HoldCorp(1, kShell) = 0;
    g.HoldCorp(1, 900) = 0;
    tie();
    KillSmallCo(g, kShell);
    EXPECT_EQ(g.ST(kShell), 1) << i;
    EXPECT_EQ(g.Cash(kShell), 5) << i;
    EXPECT_EQ(g.Loan(kShell), 20) << i++;
  }
}

TEST_F(SmallCoTest, ShellWithCashBeyondItsLoanIsRevived) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    g.rng.Fix(seed);
    // Reset for each seed, since a revival changes both cash and value. From 20, the bounds below
    // mean a gain of at least 300 and less than 800.
    Money(20, 5);
    g.MktValue(kShell) = 1;
    KillSmallCo(g, kShell);
    EXPECT_EQ(g.ST(kShell), 1);
    EXPECT_GE(g.Cash(kShell), 320);
    EXPECT_LT(g.Cash(kShell), 820);
    EXPECT_GE(g.MktValue(kShell), 8);
    EXPECT_LT(g.MktValue(kShell), 13);
  }
}

// The shell's 5 in cash goes to the bank, 1000 + 5 = 1005; the unpaid 20 - 5 = 15 comes out of the
// bank's bad debt reserve, 50 - 15 = 35.
TEST_F(SmallCoTest, WoundUpShellPaysItsBankAndTheRestIsWrittenOff) {
  Money(5, 20);
  g.ActiveCorps = 300;
  KillSmallCo(g, kShell);
  EXPECT_EQ(g.ST(kShell), 2);
  EXPECT_EQ(g.Cash(kShell), 0);
  EXPECT_EQ(g.Loan(kShell), 0);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 1005);
  EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBank), 50 - 15);
  EXPECT_EQ(g.ActiveCorps, 299);
  EXPECT_TRUE(Posted("SHL has ceased operations and voluntarily liquidated."));
}

class HoldingActionTest : public BooksTest {
 protected:
  static constexpr int32_t kN = 600;
  HoldingActionTest() {
    g.IndName(9) = "GLASS WORKS";
    for (int i = 3; i <= 69; ++i) g.IndDemand(i) = 200000;
  }
  void Holding(double value, double cash) {
    Corp(kN, 70, "HCO", value);
    g.Cash(kN) = cash;
    g.Owner(kN) = kN;
    g.WorkingCapital(kN) = 0;
  }
  // Runs the action under seeds 1.. until it changes N's industry.
  bool RunUntilReentry() {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      // Starts each seed from the same company, back in industry 70; on success the changed state
      // is left for the caller to check.
      Holding(50, 5000);
      g.rng.Fix(seed);
      HCAction(g, kN);
      if (g.IndNum(kN) != 70) return true;
    }
    return false;
  }
};

TEST_F(HoldingActionTest, ReturnToTheNeighboursIndustryIsAnnounced) {
  // Neighbours are the adjacent company numbers, 599 and 601. When they share an industry, the
  // company joins it.
  g.IndNum(kN - 1) = g.IndNum(kN + 1) = 9;
  ASSERT_TRUE(RunUntilReentry());
  EXPECT_EQ(g.IndNum(kN), 9);
  EXPECT_GE(g.WorkingCapital(kN), 2000);
  EXPECT_LE(g.WorkingCapital(kN), 3000);
  // Working capital is paid for from cash, so the two still add up to 5000.
  EXPECT_DOUBLE_EQ(g.Cash(kN), 5000 - g.WorkingCapital(kN));
  EXPECT_EQ(g.GR(kN), 20);
  EXPECT_TRUE(Posted("HCO re-enters Glass Works industry."));
}

TEST_F(HoldingActionTest, RandomReentryIsSilent) {
  // With neighbours in different industries there is none to follow, so the new one may be any
  // from 3 to 69.
  g.IndNum(kN - 1) = 9;
  g.IndNum(kN + 1) = 10;
  ASSERT_TRUE(RunUntilReentry());
  EXPECT_GE(g.IndNum(kN), 3);
  EXPECT_LE(g.IndNum(kN), 69);
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i).find("re-enters"), std::string::npos);
}

// A small holding company offers itself to a larger independent company.
TEST_F(HoldingActionTest, SmallHoldingCompanyProposesAMerger) {
  g.MillionWord = "m";
  bool proposed = false;
  for (uint32_t seed = 1; seed <= 600 && !proposed; ++seed) {
    Holding(20, 1000);
    Corp(kN + 200, 9, "BIG", 30);
    g.Owner(kN + 200) = kN + 200;
    g.Cash(kN + 200) = 100;
    g.rng.Fix(seed);
    HCAction(g, kN);
    proposed = g.Cash(kN) < 1000;  // merger costs were charged
  }
  ASSERT_TRUE(proposed);
  // The news may be in the current headline or already in the list, so both are searched.
  bool told = g.Headline.find("HCO incurred costs of ") == 0;
  for (int i = 1; i <= 60; ++i) told = told || g.Headlines(i).find("HCO incurred costs of ") == 0;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace tess::testing::small_co_exit_test
