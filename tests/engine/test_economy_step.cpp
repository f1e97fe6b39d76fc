#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "tests/engine/books_fixture.h"
#include "text/single.h"

namespace tess::testing::economy_step_test {
namespace {

class EconomyTest : public BooksTest {
 protected:
  EconomyTest() {
    g.MarketLevel = 1;
    g.EconFactor = 1;
    g.PrimeRate = 7.25f;
    g.PrimeTarget = 7.25f;
    g.LongBondPrice = 100;
    g.ShortBondPrice = 100;
  }

  // A summary record of 41 fields whose spending level and margin are given.
  static std::string Summary(const std::string& spend, const std::string& margin) {
    std::string record;
    for (int k = 1; k <= 41; ++k) record += (k == 29 ? spend : k == 30 ? margin : "0") + "|";
    return record;
  }

  // An operating company whose interim step books only what a test asks:
  // no interest (both rates 0) and a margin of the given text.
  void Quiet(int32_t n, double work_cap, const std::string& margin = "0.0") {
    Corp(n, 5, "Q" + std::to_string(n));
    g.WorkingCapital(n) = work_cap;
    SetSummary(g, n, Summary("0", margin));
    g.CDRate = 0;
    g.PrimeRate = 0;
  }

  void Economy(int32_t cocnt) {
    g.COCNT = cocnt;
    TickContext t;
    t.N = cocnt;
    EconomyBlock(g, t);
  }
};

// ---- When the step acts ----

TEST_F(EconomyTest, TheEconomyMovesOnlyOnItsFiveTicks) {
  const struct {
    int32_t cocnt;
    bool acts;
  } cases[] = {{1, false},  {290, false},  {291, true},  {292, false},
               {581, true}, {871, true}, {1161, true}, {1451, true}};
  for (const auto& c : cases) {
    g.MarketLevel = 1;
    g.EconFactor = 1.5;
    g.PhaseCount = 23;  // the new year is due: the prime-rate step, which also moves the factor, waits
    g.Seed = 100;
    g.IndDemand(5) = 1000;
    g.IndGrowth(5) = 20;
    Economy(c.cocnt);
    if (c.acts) {
      EXPECT_FLOAT_EQ(g.MarketLevel, 1.125f) << c.cocnt;  // a quarter of the way to 1.5
      EXPECT_NEAR(g.EconFactor, 1.47, 1e-6) << c.cocnt;   // 0.03 back toward 1
      EXPECT_EQ(g.PhaseCount, 26) << c.cocnt;
      EXPECT_EQ(g.IndDemand(5), 1010) << c.cocnt;         // a twentieth of 20 % growth
    } else {
      EXPECT_EQ(g.MarketLevel, 1) << c.cocnt;
      EXPECT_EQ(g.EconFactor, 1.5) << c.cocnt;
      EXPECT_EQ(g.PhaseCount, 23) << c.cocnt;
      EXPECT_EQ(g.Seed, 100) << c.cocnt;
      EXPECT_EQ(g.IndDemand(5), 1000) << c.cocnt;
    }
  }
}

TEST_F(EconomyTest, EconFactorBelowOneRisesTowardIt) {
  g.MarketLevel = 0;  // unset: taken as 1
  g.EconFactor = 0.8;
  g.PhaseCount = 23;
  Economy(581);
  EXPECT_FLOAT_EQ(g.MarketLevel, 0.95f);
  EXPECT_NEAR(g.EconFactor, 0.83, 1e-6);
}

// ---- Phase counter and prime rate ----

TEST_F(EconomyTest, ThePhaseCounterJumpsLateInTheCycleAndCrisesBendIt) {
  const struct {
    int32_t phase, seed, oil_crisis, after;
  } cases[] = {
      {3, 13, 0, 4},    // early in the cycle: one step
      {7, 11, 0, 8},    // Seed MOD 5 = 1: one step
      {7, 13, 0, 26},   // Seed MOD 5 = 3: the new year is near
      {23, 11, 0, 26},  // past 22: the new year is near whatever the seed
      {3, 11, 1, 5},    // the oil crisis speeds it up
  };
  for (const auto& c : cases) {
    g.PhaseCount = c.phase;
    g.Seed = c.seed;
    g.OilCrisis = static_cast<int16_t>(c.oil_crisis);
    Economy(291);
    EXPECT_EQ(g.PhaseCount, c.after) << c.phase << " " << c.seed;
  }
}

// ---- Oil target ----

// Crude still dear once a crisis is over cuts the target 0.13 a step; a
// target already low is cut to nothing, never below.
TEST_F(EconomyTest, DearOilCutsTheTargetDownToNothingAtMost) {
  const struct {
    float target, after;
  } cases[] = {
      {1.0f, 0.87f},   // a cut as usual
      {0.11f, 0.0f},   // a cut that would take it below nothing
      {0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    g.GDPRate = 3;  // no drift either way
    g.OilCrisisLevel = 0;
    g.OilPrice = 50;
    g.OilTarget = c.target;
    Economy(291);
    EXPECT_NEAR(g.OilTarget, c.after, 1e-6) << c.target;
  }
}

TEST_F(EconomyTest, ABankAnnouncesThePrimeRateUnlessTheNewYearIsDue) {
  Corp(52, 1, "FFB");
  g.CorpName(52) = "First Fidelity Bank";
  // 1,590 corporate slots each move Seed on by one: 1 + 1590 = 1591, MOD 3
  // = 1 and bank 11 + 1591 MOD 50 = 52.
  // LIBOR at 0 lets the rate step run whatever the tick, and it sets LIBOR.
  g.Seed = 1;
  g.PhaseCount = 3;
  g.LIBOR = 0;
  Economy(291);
  EXPECT_TRUE(Posted("First Fidelity Bank sets prime lending rate at 7.25%."));
  EXPECT_GT(g.LIBOR, 0);

  calls.calls.clear();
  for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  g.Seed = 1;
  g.PhaseCount = 23;  // becomes 25 and then 26: the new year steps the rates
  g.LIBOR = 0;
  Economy(581);
  EXPECT_EQ(g.LIBOR, 0);
  EXPECT_EQ(HeadlineListed(g, "sets prime lending rate"), 0);
}

// ---- Interim income ----

TEST_F(EconomyTest, TheLastQuartersMarginBooksAFifthOfTheQuartersIncome) {
  Quiet(500, 1000, "12.0");
  InterimCalcs(g, 500);
  EXPECT_NEAR(g.PL(500), 4.8, 1e-5);
  EXPECT_NEAR(g.Cash(500), 4.8, 1e-5);
}

TEST_F(EconomyTest, AMarginOfZeroIsReportedNotMissing) {
  for (const char* margin : {"0", "0.0", "-0"}) {
    Quiet(500, 1000, margin);
    g.PL(500) = 0;
    g.IndDemand(5) = 2000;  // would give a margin of 50 % if the field were empty
    InterimCalcs(g, 500);
    EXPECT_EQ(g.PL(500), 0) << margin;
  }
}

TEST_F(EconomyTest, WithoutAMarginTheMarginComesFromSupplyAndDemand) {
  for (const std::string& record : {std::string(), std::string("0|1.5|"), Summary("3", "")}) {
    Quiet(500, 1000);
    SetSummary(g, 500, record);
    g.PL(500) = 0;
    g.MgmtQuality(500) = 10;
    g.SpendRate(500) = 4;
    g.IndDemand(5) = 2000;  // 1,000 of capacity meets half the demand: a gap of 50 %
    InterimCalcs(g, 500);
    // (50 + 10 - 4) % of 1,000 x 0.04
    EXPECT_NEAR(g.PL(500), 0.01 * 56 * 1000 * 0.04, 1e-3) << record;
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.PassVal3, 0);
  }
}

TEST_F(EconomyTest, CashEarnsTheDepositRateAndAnOverdraftPaysPrime) {
  const struct {
    double cash, interest;
  } cases[] = {{1000, 1000 * 0.0025 * 4 * 0.2}, {-1000, -1000 * 0.0025 * 8 * 0.2}, {0, 0}};
  for (const auto& c : cases) {
    Corp(500, 5, "CASH");
    g.Cash(500) = c.cash;
    g.PL(500) = 0;
    g.CDRate = 4;
    g.PrimeRate = 8;
    InterimCalcs(g, 500);
    EXPECT_NEAR(g.PL(500), c.interest, 1e-5) << c.cash;
    EXPECT_NEAR(g.Cash(500), c.cash + c.interest, 1e-5) << c.cash;
  }
}

TEST_F(EconomyTest, ABankBooksLoanIncomeLessTheCostOfItsCertificates) {
  Corp(20, 1, "BANK");
  g.ConsumerLoans(20) = 100000;
  g.MortgageLoans(20) = 50000;
  g.CDs(20) = 40000;
  g.Cash(20) = 1000;  // below the reserve: no interest on it
  g.CDRate = 4;
  InterimCalcs(g, 20);
  // The rates and the deposits of the bank's borrowers as the valuation left
  // them.
  const double income = 0.0005_sgl * (RateByClass(g, 1) * 100000 + RateByClass(g, 2) * 50000);
  const double cost = 0.0005_sgl * 4 * (std::max(0.0, g.CDsExtra(20)) + 40000);
  EXPECT_NEAR(g.PL(20), income - cost, 1e-6);
  EXPECT_EQ(g.ConsumerLoans(20), 100000);  // no bonds held: the loans do not grow
}

TEST_F(EconomyTest, ABankInOverdraftBorrowsFromItsBankUpToTwoThousand) {
  const struct {
    double cash, loan, loan_after;
  } cases[] = {{-300, 0, 300}, {-5000, 0, 2000}, {-10, 2500, 2000}};
  for (const auto& c : cases) {
    Corp(20, 1, "BANK");
    g.BA(20) = 11;
    g.Cash(20) = c.cash;
    g.Loan(20) = c.loan;
    g.Cash(11) = g.PL(11) = 0;
    InterimCalcs(g, 20);
    EXPECT_NEAR(g.Loan(20), c.loan_after, 1e-9) << c.cash;
    // The lending bank paid out the change of the loan and was paid its
    // interest, which it books as profit too.
    EXPECT_NEAR(g.Cash(11), -(c.loan_after - c.loan) + g.PL(11), 1e-9) << c.cash;
    EXPECT_GT(g.PL(11), 0) << c.cash;
  }
}

TEST_F(EconomyTest, ADefaultedBorrowerShortOfCashHasTheInterestAddedToItsLoan) {
  Corp(500, 5, "DFLT");
  g.BA(500) = 11;
  g.Loan(500) = 100000;
  g.Cash(500) = 0;
  g.CDRate = g.PrimeRate = 0;
  InterimCalcs(g, 500);
  ASSERT_EQ(g.RatingText, "D");
  const double c = g.PL(11);
  EXPECT_GT(c, 0);
  EXPECT_NEAR(g.Loan(500), 100000 + c, 1e-6);
  EXPECT_NEAR(g.PL(500), -c, 1e-6);
  EXPECT_EQ(g.Cash(500), 0);
  EXPECT_EQ(g.Cash(11), 0);  // booked, not received
}

TEST_F(EconomyTest, AnInsurersUnderwritingResultAccumulatesForTheQuarter) {
  Corp(90, 2, "INSR");
  g.MgmtQuality(90) = 10;
  g.SpendRate(90) = 2;
  g.Difficulty = 1;
  g.PolicyReserves(90) = 10000;
  g.InsInForce(90) = 5;
  g.CDRate = 0;
  InterimCalcs(g, 90);
  // u = 10 - 0 - (1 + 2 + 1) = 6; 10,000 x 0.01 x 6 x 0.05 = 30
  EXPECT_NEAR(g.InsInForce(90), 35, 1e-4);
  EXPECT_NEAR(g.PL(90), 30, 1e-4);
}

TEST_F(EconomyTest, AnErrorInOneEntityIsReportedAndTheOthersGoOn) {
  Corp(20, 1, "BAD");
  g.BA(20) = 2000;  // no such lender
  g.Cash(20) = -100;
  Quiet(500, 1000, "12.0");
  Economy(291);
  // Both read the lender that is not there.
  errors.Expect("CorpInfoItems", kErrOutOfRange);
  errors.Expect("InterimCalcs", kErrOutOfRange);
  std::vector<ErrorReport> interim;
  for (const ErrorReport& e : errors)
    if (e.routine == "InterimCalcs") interim.push_back(e);
  ASSERT_EQ(interim.size(), 1u);
  EXPECT_EQ(interim[0].diagnostic, "");
  EXPECT_EQ(interim[0].entity, 0);
  EXPECT_NEAR(g.PL(500), 4.8, 1e-5);
}

// ---- Investment ----

TEST_F(EconomyTest, GrowthIsClampedBeforeTheWorkingCapitalGrows) {
  const struct {
    int16_t gr, gr_after;
    double work_cap_after;
  } cases[] = {{80, 60, 1030}, {-20, -10, 995}, {20, 20, 1010}, {0, 0, 1000}};
  for (const auto& c : cases) {
    Quiet(500, 1000);
    g.Cash(500) = 1000000;
    g.GR(500) = c.gr;
    g.TaxCred(500) = 0;
    g.BusinessAssets(500) = 1000 * AssetReturnRate(g, 500);  // no gap to close
    Economy(291);
    EXPECT_EQ(g.GR(500), c.gr_after) << c.gr;
    EXPECT_NEAR(g.WorkingCapital(500), c.work_cap_after, 1e-4) << c.gr;
    EXPECT_NEAR(g.TaxCred(500), 0.07 * std::max(0.0, c.work_cap_after - 1000), 1e-4) << c.gr;
  }
}

TEST_F(EconomyTest, AStrongRatingClosesTheAssetGapAtOnceAWeakerOneAFifth) {
  for (const bool strong : {true, false}) {
    Quiet(500, 1000);
    g.Cash(500) = strong ? 1000000 : 100;
    g.Loan(500) = strong ? 0 : 5000;
    g.BA(500) = 11;
    g.GR(500) = 20;
    g.BusinessAssets(500) = 0;
    const double gap = 1000 * AssetReturnRate(g, 500);
    Economy(291);
    if (strong) {
      ASSERT_GE(g.CredRating(500), 8);
      EXPECT_NEAR(g.BusinessAssets(500), gap, 1e-6);
    } else {
      ASSERT_LT(g.CredRating(500), 8);
      EXPECT_NEAR(g.BusinessAssets(500), 0.05_sgl * gap, 1e-6);
    }
  }
}

TEST_F(EconomyTest, AnInvestmentBeyondTheCashIsCoveredFromTheCreditLine) {
  Quiet(500, 1000);
  g.GR(500) = 20;
  g.BA(500) = 11;
  Economy(291);
  // The asset purchase and the growth of 10 came out of cash and were
  // borrowed back.
  EXPECT_NEAR(g.Cash(500), 0, 1e-9);
  EXPECT_GT(g.BusinessAssets(500), 0);
  EXPECT_NEAR(g.Loan(500), g.BusinessAssets(500) + 10, 1e-4);
  EXPECT_NEAR(g.TaxCred(500), 0.7, 1e-4);
}

// ---- Demand targets ----

TEST_F(EconomyTest, InARecessionTargetsOnlyFallAndInABoomOnlyRise) {
  for (const float gdp : {-8.0f, 6.0f}) {
    g.GDPRate = gdp;
    g.PhaseCount = 23;  // the new year is due: the prime-rate step, which also moves targets, waits
    g.OilPrice = 1;     // oil dear enough to leave its industries' targets alone
    for (int i = 3; i <= 69; ++i) g.TARG(i) = static_cast<int16_t>(i % 2 == 0 ? 40 : -30);
    Economy(291);
    for (int i = 3; i <= 69; ++i) {
      const int16_t before = static_cast<int16_t>(i % 2 == 0 ? 40 : -30);
      if (gdp < 0) {
        EXPECT_LE(g.TARG(i), before) << i;
      } else {
        EXPECT_GE(g.TARG(i), before) << i;
      }
    }
  }
}

TEST_F(EconomyTest, SilverMinersTargetIsCutToMinusTwoWhenSilverIsCheap) {
  g.GDPRate = -8;  // a recession: every target is reconsidered
  g.PhaseCount = 23;
  g.SilverPrice = 10;
  g.TARG(50) = 0;
  Economy(291);
  // The drawn value is -2, so a target of 0 falls by up to 10 and never rises.
  EXPECT_LE(g.TARG(50), 0);
  EXPECT_GE(g.TARG(50), -10);
}

}  // namespace
}  // namespace tess::testing::economy_step_test
