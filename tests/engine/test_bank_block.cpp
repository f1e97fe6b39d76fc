#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tick/quarter_blocks.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"
#include "text/mask.h"
#include "text/single.h"
#include "text/strings.h"

namespace tess::testing::bank_block_test {
namespace {

// Bank 20 in the second quarter: 1,000 of cash, 9,000 of mortgage loans
// and 9,000 of deposits, a reserve of 100; money is neither cheap nor dear.
class BankTest : public BooksTest {
 protected:
  BankTest() {
    WatchCalls();
    g.Quarter = 2;
    g.PrimeTarget = 6;
    g.GDPRate = 3;
    g.Difficulty = 2;
    g.CorpTaxRate = 20;
    g.LongBondPrice = g.ShortBondPrice = 100;
    Bank(kBank, "BANK");
  }

  void Bank(int32_t n, const std::string& sym) {
    Corp(n, 1, sym, 100);
    g.Owner(n) = n;
    g.Cash(n) = 1000;
    g.MortgageLoans(n) = 9000;
    g.DemandDeposits(n) = 9000;
    g.BadDebtReserve(n) = 100;
    g.MgmtQuality(n) = 5;
  }

  TickContext Quarter(int32_t n = kBank, int32_t rating = 6) {
    TickContext t = Ctx(n);
    t.RATING = rating;
    BankBlock(g, t);
    return t;
  }

  bool Said(const std::string& text) const { return Posted(text) || Posted(text + "."); }
  void ClearNews() {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.Headline.clear();
  }
  // Cash, government and corporate bonds against total assets, freshly
  // valued.
  double Liquidity(int32_t n) {
    CorpInfoItems(g, n);
    return (g.Cash(n) + g.GovBondVal + g.CorpBondVal) / g.TotalAssets;
  }
};

// ---- Stakes ----

// Slot 1 is never drawn: a bank whose only stake is there sells nothing,
// rather than a random holder's stake; with three stakes it sells the one
// in slot 2 or 3, a large one of a bank with few stakes only in part.
TEST_F(BankTest, TheBankSellsAStakeOtherThanTheFirst) {
  const struct {
    int32_t positions;
    int64_t pct;
    bool sells;
  } cases[] = {{0, 10, false}, {1, 10, false}, {3, 10, true}, {3, 40, true}};
  for (const auto& c : cases) {
    for (int32_t k = 0; k <= 15; ++k) g.HoldCorp(k, kBank) = 0;
    for (int32_t k = 1; k <= c.positions; ++k) {
      Corp(600 + k, 7, "H" + std::to_string(k));
      g.HoldCorp(k, kBank) = static_cast<int16_t>(600 + k);
      g.HoldShares(k, kBank) = c.pct;
    }
    g.HoldCorp(0, kBank) = static_cast<int16_t>(c.positions);
    Quarter();
    // The points sold go from the stake in 602 or 603, never from 601.
    const int64_t sold = c.sells ? (c.pct > 30 ? 24 : 10) : 0;
    int64_t left = 0;
    for (int32_t k = 1; k <= 15; ++k) left += g.HoldCorp(k, kBank) != 0 ? g.HoldShares(k, kBank) : 0;
    EXPECT_EQ(left, c.positions * c.pct - sold) << c.positions << " " << c.pct;
    if (c.positions > 0) {
      const int32_t first = HoldingSlot(g, kBank, 601);
      ASSERT_GT(first, 0) << c.positions;
      EXPECT_EQ(g.HoldShares(first, kBank), c.pct) << c.positions;
    }
  }
}

// ---- Marketing ----

TEST_F(BankTest, AWeakBankCutsItsMarketingBudget) {
  const struct {
    int32_t rating, spend, seed, spend_after;
    const char* headline;
  } cases[] = {
      {3, 2, 2, 0, "BANK slashes advertising/marketing budget to zero"},
      {3, 2, 3, 0, ""},
      {5, 2, 2, 2, ""},
  };
  for (const auto& c : cases) {
    ClearNews();
    g.SpendRate(kBank) = static_cast<int16_t>(c.spend);
    g.Seed = c.seed;
    Quarter(kBank, c.rating);
    EXPECT_EQ(g.SpendRate(kBank), c.spend_after) << c.rating << " " << c.seed;
    if (*c.headline) {
      EXPECT_TRUE(Said(c.headline)) << c.seed;
    }
    EXPECT_FALSE(c.headline[0] == 0 && Said("BANK slashes advertising/marketing budget to zero")) << c.seed;
  }
}

// ---- Bad-debt provision ----

// Bank 20 lends 1,500 to bank 21 with total assets of 10,000: 0.15 x 500 =
// 75 more reserve is required, a quarter of which is provided this quarter.
TEST_F(BankTest, AnInterbankLoanAboveATenthOfAssetsRaisesTheRequiredReserve) {
  Bank(21, "NEXT");
  g.MortgageLoans(kBank) = 7600;
  g.Loan(21) = 1500;
  CorpInfoItems(g, kBank);
  ASSERT_NEAR(g.TotalAssets, 10000, 1e-6);
  const double book = g.LoanBook;
  const TickContext t = Quarter();
  EXPECT_NEAR(t.Provision, 0.25_sgl * (0.005_sgl * book + 0.15_sgl * (1500 - 0.1_sgl * 10000) - 100), 1e-4);
}

TEST_F(BankTest, TheLastBankHasNoInterbankTerm) {
  Bank(85, "LAST");
  Corp(86, 2, "INSR");
  g.BA(86) = 12;
  const double without = Quarter(85).Provision;
  Bank(85, "LAST");
  g.Loan(86) = 5000;
  const double with = Quarter(85).Provision;
  EXPECT_NEAR(with, without, 1e-9);
}

// Borrowers rated "D" and "C" call for a fifth and 3 % of their loans; a
// negative reserve is made good in full.
TEST_F(BankTest, BadBorrowersAndANegativeReserveAreProvidedFor) {
  Corp(700, 7, "DEAD");
  g.BA(700) = kBank;
  g.Loan(700) = 1000;
  g.BusinessAssets(700) = 10;
  CorpInfoItems(g, 700);
  ASSERT_EQ(g.RatingText, "D");
  g.BadDebtReserve(kBank) = -40;
  g.PendingCharge(kBank) = 8;
  CorpInfoItems(g, kBank);
  const double book = g.LoanBook, largest = std::max(0.0, g.LargestLoan - 0.25_sgl * g.BizLoanPort);
  const TickContext t = Quarter();
  const double q = 0.2_sgl * 1000 + 0.005_sgl * book + 0.1_sgl * largest;
  EXPECT_NEAR(t.Provision, 40 + 0.25_sgl * (q + 40) + 8, 1e-3);
  EXPECT_EQ(g.PendingCharge(kBank), 0);
}

// ---- Consumer-loan write-down ----

TEST_F(BankTest, ConsumerLoansAreWrittenDownOnceAYearInTheBanksQuarter) {
  const struct {
    int32_t quarter, stage, last_sale, seed;
    bool written, headline;
  } cases[] = {
      {1, 0, 0, 1, true, true},   // 20 MOD 4 + 1 = 1
      {1, 0, 0, 2, true, false},
      {1, 0, 1, 1, true, false},  // a write-down headline is still the last one
      {2, 0, 0, 1, false, false},
      {1, 3, 0, 1, false, false},
  };
  for (const auto& c : cases) {
    ClearNews();
    Bank(kBank, "BANK");
    g.ConsumerLoans(kBank) = 5000;
    g.GDPRate = 0.5f;  // always weak enough
    g.Quarter = c.quarter;
    g.Year = 2031;     // not the game's opening quarter
    g.SubprimeStage = static_cast<int16_t>(c.stage);
    g.LastSaleInd = c.last_sale;
    g.Seed = c.seed;
    const TickContext t = Quarter();
    EXPECT_EQ(t.WriteDown > 0, c.written) << c.quarter << c.stage << c.last_sale << c.seed;
    if (!c.written) continue;
    // 9.5 % give or take 30 %, and 12 at difficulty 2 above 12 %.
    EXPECT_GE(t.WriteDown, 0.0665 * 5000 - 1);
    EXPECT_LE(t.WriteDown, 0.1235 * 5000 + 1);
    EXPECT_NEAR(static_cast<double>(g.ConsumerLoans(kBank)), 5000 - t.WriteDown, 0.5);
    const std::string text = "BANK takes $" + text::Trim(text::Using("* ###,", t.WriteDown)) +
                             " M. write-down on its consumer loan portfolio.";
    EXPECT_EQ(Said(text), c.headline) << text;
    if (c.headline) {
      EXPECT_EQ(g.LastSaleInd, 1);
    }
  }
}

// ---- The game's first quarter ----

// In the first quarter of the game, and only then, the bank books interest
// on its loan book of 9,000: 0.25 % of it times (1 + LIBOR + 1.5 x a draw),
// rounded to a whole number. With the generator at seed 7 the draw is
// 0.9493 at a LIBOR of 4 (22.5 x 6.424 = 144.5) and 0.7557 at a LIBOR of 0
// (22.5 x 2.134 = 48.0). Its deposits cost 0.95 % (85.50) in any quarter;
// the provision is left out of the income compared.
TEST_F(BankTest, TheGamesFirstQuarterEarnsInterestOnTheLoanBook) {
  const struct {
    int32_t year, quarter;
    float libor;
    double interest;
  } cases[] = {{2030, 1, 4, 145}, {2030, 1, 0, 48}, {2030, 2, 4, 0}, {2031, 1, 4, 0}};
  for (const auto& c : cases) {
    Bank(kBank, "BANK");
    g.Year = c.year;
    g.Quarter = c.quarter;
    g.LIBOR = c.libor;
    g.rng.Seed(7);
    const TickContext t = Quarter();
    EXPECT_NEAR(t.TaxableIncome + t.Provision, c.interest - 85.5, 1e-4)
        << c.year << " Q" << c.quarter << " LIBOR " << c.libor;
  }
}

// ---- Deposits ----

// Deposits cost 100 / (50 - (management - spending)) percent a quarter,
// kept within 0.225 and 0.95.
TEST_F(BankTest, DepositCostFollowsManagementWithinItsLimits) {
  const struct {
    int32_t mgmt;
    double lo, hi;
  } cases[] = {{-150, 0.45, 0.55}, {20, 0.95, 0.95}, {-950, 0.225, 0.225}, {80, 0.225, 0.225}};
  for (const auto& c : cases) {
    Bank(kBank, "BANK");
    g.MgmtQuality(kBank) = c.mgmt;
    g.SpendRate(kBank) = 0;
    const TickContext t = Quarter();
    const double m = 100 * -(t.TaxableIncome + t.Provision) / 9000;
    const double expected = 100.0 / (50 - g.MgmtQuality(kBank));
    if (c.lo == c.hi) {
      EXPECT_NEAR(m, c.lo, 1e-6) << c.mgmt;
    } else {
      EXPECT_NEAR(m, expected, 1e-6) << c.mgmt;
      EXPECT_TRUE(m > c.lo && m < c.hi) << c.mgmt;
    }
  }
}

TEST_F(BankTest, AWellCapitalisedBankDrawsDeposits) {
  g.Cash(kBank) = 7000;
  g.DemandDeposits(kBank) = 2000;
  g.CDs(kBank) = 1000;
  Quarter();
  EXPECT_NEAR(g.DemandDeposits(kBank), 2000 * 1.035_sgl, 1e-6);
  EXPECT_NEAR(g.CDs(kBank), 1000 * 1.035_sgl, 1e-6);
}

// A capital ratio of 0.10 changes nothing; below 0.03 the regulators stop
// the dividend of a bank rated 6 or less.
TEST_F(BankTest, AThinlyCapitalisedBankLosesItsDividend) {
  const struct {
    double deposits;
    bool stopped;
  } cases[] = {{9000, false}, {9800, true}};
  for (const auto& c : cases) {
    ClearNews();
    Bank(kBank, "BANK");
    g.DemandDeposits(kBank) = c.deposits;
    g.DV(kBank) = 0.5;
    g.PL1(kBank) = 400;
    TickContext t = Ctx(kBank);
    t.RATING = 6;
    t.DividendBefore = 0.5;
    BankBlock(g, t);
    CorpInfoItems(g, kBank);
    const double k = (g.NetWorth + g.BadDebtReserve(kBank)) / g.DemandDeposits(kBank);
    ASSERT_EQ(k < 0.03, c.stopped) << k;
    if (!c.stopped) {
      EXPECT_LT(k, 0.12);
      EXPECT_EQ(g.DemandDeposits(kBank), 9000);  // no growth either
      continue;
    }
    EXPECT_EQ(g.DV(kBank), 0);
    EXPECT_EQ(t.Distribution, 0);
    ASSERT_LE(g.CredRating(kBank), 6);
    EXPECT_TRUE(Said("Bank regulators order BANK to cease paying dividends"));
  }
}

// ---- Lending freeze ----

// Below 3 % of liquidity the bank freezes lending, once; the freeze holds
// up to 5 % and is lifted above.
TEST_F(BankTest, LendingFreezesBelowThreePercentAndThawsAboveFive) {
  // Too thin a capital for deposits to grow, and for a rating of 7, at
  // which the bank's valuation lifts a freeze of its own accord.
  g.DemandDeposits(kBank) = 9000;
  g.Cash(kBank) = 100;
  Quarter();
  ASSERT_LT(Liquidity(kBank), 0.03);
  ASSERT_LT(g.CredRating(kBank), 7);
  EXPECT_EQ(g.CreditLine(kBank), 1);
  EXPECT_TRUE(Said("BANK announces temporary freeze on lending") ||
              Said("BANK announces temporary freeze on all lines of credit"));
  ClearNews();
  Quarter();
  EXPECT_EQ(g.CreditLine(kBank), 1);
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i).find("freeze"), std::string::npos);  // not repeated
  g.Cash(kBank) = 600;  // part of it repays the bank's interbank loan first
  Quarter();
  const double between = Liquidity(kBank);
  ASSERT_TRUE(between > 0.03 && between < 0.05) << between;
  ASSERT_LT(g.CredRating(kBank), 7);
  EXPECT_EQ(g.CreditLine(kBank), 1);
  g.Cash(kBank) = 700;
  g.DemandDeposits(kBank) = 9300;
  Quarter();
  ASSERT_GT(Liquidity(kBank), 0.05);
  ASSERT_LT(g.CredRating(kBank), 7);
  EXPECT_EQ(g.CreditLine(kBank), 0);
  EXPECT_TRUE(Said("BANK liquidity improves, ends temporary freeze on lending"));
}

// ---- Solvency ----

// Rated D with liabilities of 100 against assets of 80: with a reserve of 5
// the bank is bankrupt (90 > 85); with 15 it is listed as a problem bank.
TEST_F(BankTest, AnInsolventBankFailsAndAWeakOneIsListed) {
  const struct {
    double reserve;
    int32_t country;
    bool bankrupt;
    const char* who;
  } cases[] = {{5, 0, true, ""}, {15, 0, false, "FDIC's"}, {15, 3, false, "rating agencies'"}};
  const char* lists[] = {"banks in financial difficulty.", "banks with solvency problems.",
                         "financially troubled banks.", "inadequately capitalized banks.", "problem banks"};
  for (const auto& c : cases) {
    ClearNews();
    Bank(kBank, "BANK");
    g.Country(kBank) = c.country;
    g.MortgageLoans(kBank) = 80;
    g.Cash(kBank) = c.reserve;
    g.BadDebtReserve(kBank) = c.reserve;
    g.DemandDeposits(kBank) = 100;
    CorpInfoItems(g, kBank);
    ASSERT_NEAR(g.TotalAssets, 80, 1e-6);
    ASSERT_EQ(g.RatingText, "D");
    const TickContext t = Quarter();
    EXPECT_EQ(t.BankruptcyReason == 11, c.bankrupt) << c.reserve;
    if (c.bankrupt) {
      EXPECT_TRUE(Said("FDIC forced to take over BANK in bank failure")) << c.reserve;
      continue;
    }
    const std::string text = std::string("BANK on ") + c.who + " list of " + lists[g.Seed % 5];
    EXPECT_TRUE(Said(text)) << text;
  }
}

// ---- Period reset and certificates of deposit ----

TEST_F(BankTest, ThePeriodIsResetAndANegativeReserveRestored) {
  g.DV1(kBank) = 5;
  g.DV2(kBank) = 6;
  g.EQN(kBank) = 7;
  g.EQX(kBank) = 8;
  g.TaxAccrued(kBank) = 9;
  g.XORD(kBank) = 10;
  g.BadDebtReserve(kBank) = -5000;  // more than the provision makes good
  g.PendingCharge(kBank) = -20000;
  Quarter();
  EXPECT_EQ(g.DV1(kBank), 0);
  EXPECT_EQ(g.DV2(kBank), 0);
  EXPECT_EQ(g.EQN(kBank), 0);
  EXPECT_EQ(g.EQX(kBank), 0);
  EXPECT_EQ(g.TaxAccrued(kBank), 0);
  EXPECT_EQ(g.XORD(kBank), 0);
  EXPECT_EQ(g.BadDebtReserve(kBank), 10);
  EXPECT_LT(g.PL(kBank), -10);
}

TEST_F(BankTest, CertificatesOfDepositRunOff) {
  const struct {
    float prime;
    double cash, cds, govt;
    double left;
  } cases[] = {
      {3.5f, 6000, 2000, 9000, 2000 * 1.035_sgl * 0.95_sgl},  // cheap money, a big bond book
      {3.5f, 6000, 2000, 1000, 2000 * 1.035_sgl},             // the bond book is too small
      {6, 200000, 100000, 0, 100000 * 1.035_sgl * 0.9_sgl},   // a great deal of cash
  };
  // Each bank is well capitalised, so its deposits grow first.
  for (const auto& c : cases) {
    Bank(kBank, "BANK");
    g.PrimeTarget = c.prime;
    g.Cash(kBank) = c.cash;
    g.CDs(kBank) = c.cds;
    g.DemandDeposits(kBank) = 1000;
    g.LongBondFace(kBank) = static_cast<int64_t>(c.govt);
    g.Loan(kBank) = 1;  // no loan purchases: the liquidity pass instead
    Quarter();
    EXPECT_NEAR(g.CDs(kBank), c.left, 0.01) << c.prime << " " << c.cash;
  }
}

}  // namespace
}  // namespace tess::testing::bank_block_test
