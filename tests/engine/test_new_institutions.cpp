/*
 * Checks the founding of banks and insurers, the loan a new bank may buy, and the search for a
 * dormant slot whose identity is swapped with the caller's. Capital is handed over in shared
 * fields and not as an argument: PassVal2 for a bank, PassVal1 for an insurer, whose first loan
 * goes in PassVal2. These must be set before the call, and a founding leaves them at 0. Expected
 * sums start from what is left after a founding cost, a tenth of the capital up to a ceiling.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/new_entities.h"
#include "engine/finance/corporate_services.h"
#include "tests/engine/institution_world.h"

namespace tess::testing::new_institutions_test {
namespace {

constexpr int kLender = InstitutionWorld::kLender;
constexpr int kNewBank = 30;

// Modes 0 and 2 differ in the news: with 2 the headline of a loan purchase is posted, with 0 it is
// dropped.
void FoundBank(InstitutionWorld& w, double capital, int mode, int slot = kNewBank) {
  w.g.PassVal2 = capital;
  CreateBank(w.g, slot, mode);
}

class NewInstitutionTest : public ::testing::Test, public InstitutionWorld {};

TEST_F(NewInstitutionTest, ABankOfTenThousandPaysTwoHundredToFoundAndStartsWithOneAndAHalfTimesItsCapitalInCash) {
  FoundBank(*this, 10000, 2);
  ExpectNoErrors();
  const int b = kNewBank;
  EXPECT_EQ(g.ST(b), 1);
  EXPECT_EQ(g.Owner(b), b);
  EXPECT_DOUBLE_EQ(g.PL(b), -200);
  EXPECT_DOUBLE_EQ(g.Cash(b), 14210);  // 1.45 x 9,800
  // The books balance on the 9,800 left after founding: cash and loans of 18,620 less deposits of
  // 8,820. The loans are 21 %, 8 % and 16 % of it, the CDs 75 % and the demand deposits 15 %.
  EXPECT_EQ(g.ConsumerLoans(b), 2058);
  EXPECT_EQ(g.MortgageLoans(b), 784);
  EXPECT_EQ(g.Subprime(b), 1568);
  EXPECT_DOUBLE_EQ(g.CDs(b), 7350);
  EXPECT_DOUBLE_EQ(g.DemandDeposits(b), 1470);
  EXPECT_EQ(g.BA(b), b - 1);
  EXPECT_DOUBLE_EQ(g.Shares(b), 2);
  EXPECT_GT(g.MktValue(b), 0);
  EXPECT_EQ(g.SubsidSince(b), g.Year);
  EXPECT_EQ(g.ActiveCorps, 8);  // the lender, its six borrowers and the new bank
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.JBOS(b), 0);
}

TEST_F(NewInstitutionTest, TheFirstBankSlotBorrowsFromNoPlayer) {
  // Bank 30 borrows from the slot below it, 29; below slot 11 the banks end, so that rule cannot
  // be used here.
  FoundBank(*this, 8000, 2, 11);
  ExpectNoErrors();
  EXPECT_EQ(g.ST(11), 1);
  EXPECT_FALSE(IsPlayer(g.BA(11))) << g.BA(11);
}

TEST_F(NewInstitutionTest, CheapMoneyMakesTheNewBankIssueBondsOfItsCapital) {
  // With the world's own settings the same bank ends with no bonds, as the first test shows; here
  // it issues the 9,800 left after founding.
  g.PrimeTarget = 6;
  g.MaxBondIssue = 150000;
  FoundBank(*this, 10000, 2);
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(kNewBank), 9800);
}

TEST_F(NewInstitutionTest, TheNewBankBuysOnlyLoansAbove250WithinATwentyToFortyPercentBandOfItsCash) {
  // Capital 800 leaves 720 after founding, 1,044 in cash: a band of
  // 208.8..417.6. Capital 10,000 gives 14,210: a band of 2,842..5,684.
  const struct {
    // The loan of 240 lies inside its band and fails on the floor of 250 alone; 2,800 and 5,700
    // miss the other band by 42 and 16.
    double capital;
    double loan;
    bool bought;
  } cases[] = {
      {800, 240, false},   {800, 300, true},    {10000, 2800, false},
      {10000, 3000, true}, {10000, 5700, false},
  };
  for (const auto& c : cases) {
    InstitutionWorld t;
    t.Borrower(400, c.loan, 0);
    t.g.Loan(kLender) = 1;  // a lender in debt always sells
    FoundBank(t, c.capital, 2);
    t.ExpectNoErrors();
    EXPECT_EQ(t.g.BA(400), c.bought ? kNewBank : kLender) << c.capital << " " << c.loan;
    EXPECT_EQ(t.Listed(" B400 loan "), c.bought) << c.capital << " " << c.loan;
  }
}

TEST_F(NewInstitutionTest, AFoundingInModeZeroBuysTheLoanButDropsItsHeadline) {
  Borrower(400, 3000, 0);
  g.Loan(kLender) = 1;
  FoundBank(*this, 10000, 0);
  EXPECT_EQ(g.BA(400), kNewBank);
  EXPECT_FALSE(Listed(" B400 loan "));
  EXPECT_EQ(g.Headline, "");
}

TEST_F(NewInstitutionTest, BuyLoansFoundsABankInTheFirstFreeSlotFrom61AndNothingWhenAllAreTaken) {
  for (int b = 61; b <= 85; ++b) Activate(b, kBankIndustry, "Bank", "BK");
  g.ST(70) = 0;
  BuyLoans(g);
  ExpectNoErrors();
  EXPECT_EQ(g.ST(70), 1);
  // The capital is drawn from 6,000 up to 10,000; less 200 and times 1.45 that gives cash of 8,410
  // up to 14,210.
  EXPECT_GE(g.Cash(70), 1.45 * 5800);
  EXPECT_LT(g.Cash(70), 1.45 * 9800);
  EXPECT_EQ(g.PassVal2, 0);

  const double cash = g.Cash(70);
  BuyLoans(g);
  EXPECT_EQ(g.Cash(70), cash);
  EXPECT_EQ(g.PassVal2, 0);
  for (int b = 13; b <= 60; ++b) EXPECT_NE(g.ST(b), 1) << b << " founded";
}

TEST_F(NewInstitutionTest, FindDormantCoDrawsOnceNearTheSlotAndSwapsIdentities) {
  for (int d = 1551; d <= 1578; ++d) {
    g.IndNum(d) = kHoldingIndustry;
    g.Sym(d) = "D" + std::to_string(d);
  }
  g.CorpName(1550) = "Old Holding";
  g.Sym(1550) = "OLD";
  g.Country(1550) = 3;
  g.Country(1560) = 9;
  for (int i = 0; i < 200; ++i) {
    const int32_t d = FindDormantCo(g, 1550, kHoldingIndustry);
    ASSERT_GE(d, 1551);
    ASSERT_LE(d, 1578);
    ASSERT_EQ(g.Sym(d), "OLD") << "the dormant slot keeps the old identity";
    // Without this the next pass would start with slot 1550 under a dormant company's symbol, and
    // the check for OLD would fail.
    std::swap(g.Sym(1550), g.Sym(d));  // put it back for the next draw
    std::swap(g.CorpName(1550), g.CorpName(d));
    std::swap(g.Country(1550), g.Country(d));
  }
  // Still 1 after 200 swaps: a flag, not a count.
  EXPECT_EQ(g.NamesChanged, 1);
  g.NamesChanged = 0;
  // One hit seen whole: the two slots trade name, symbol and country.
  for (int d = 1551; d <= 1578; ++d) {
    g.CorpName(d) = "Dormant " + std::to_string(d);
    g.Country(d) = 9;
  }
  const int32_t hit = FindDormantCo(g, 1550, kHoldingIndustry);
  ASSERT_NE(hit, 0);
  EXPECT_EQ(g.Sym(1550), "D" + std::to_string(hit));
  EXPECT_EQ(g.CorpName(1550), "Dormant " + std::to_string(hit));
  EXPECT_EQ(g.Country(1550), 9);
  EXPECT_EQ(g.Sym(hit), "OLD");
  EXPECT_EQ(g.CorpName(hit), "Old Holding");
  EXPECT_EQ(g.Country(hit), 3);
  // Restores the old identity so that the two misses below can be shown to leave it alone.
  std::swap(g.Sym(1550), g.Sym(hit));
  std::swap(g.CorpName(1550), g.CorpName(hit));
  std::swap(g.Country(1550), g.Country(hit));
  g.NamesChanged = 0;
  EXPECT_EQ(FindDormantCo(g, 5, kBankIndustry), 0);
  EXPECT_EQ(FindDormantCo(g, 1550, 12), 0) << "no dormant slot of industry 12";
  EXPECT_EQ(g.Sym(1550), "OLD");
  EXPECT_EQ(g.NamesChanged, 0);
}

// Insurer slot 100 of country `country`; every bank is active, those of
// `expected` in 50..85 and the rest of country 7.
struct InsurerCase {
  int country;
  int expected;
};

TEST_F(NewInstitutionTest, ANewInsurerBorrowsFromABankOfItsCountryOrOfTheNeighbourThatServesIt) {
  const InsurerCase cases[] = {{22, 2}, {48, 8},  {17, 25}, {49, 25}, {14, 45}, {20, 12},
                               {9, 5},  {21, 27}, {35, 27}, {30, 30}, {0, -1}};
  for (const auto& c : cases) {
    InstitutionWorld t;
    // Overwrites the lender, bank 12, as well. Country 7 is no row's expected country, so banks 11
    // to 49 are wrong choices wherever one is named.
    for (int b = 11; b <= 85; ++b) {
      t.Activate(b, kBankIndustry, "Bank", "BK");
      t.g.Country(b) = b >= 50 ? c.expected : 7;
      t.g.Cash(b) = 1000;
    }
    t.g.Country(100) = c.country;
    t.g.PassVal1 = 3000;
    t.g.PassVal2 = 400;
    CreateInsurer(t.g, 100, 1);
    t.ExpectNoErrors();
    const int bank = t.g.BA(100);
    // Stops before a missing bank could be used as an index below. For country 0 this is the whole
    // demand on the choice of lender.
    ASSERT_GE(bank, 11) << c.country;
    if (c.expected >= 0) {
      EXPECT_EQ(t.g.Country(bank), c.expected) << c.country;
    }
    EXPECT_DOUBLE_EQ(t.g.Loan(100), 400) << c.country;
    EXPECT_DOUBLE_EQ(t.g.Cash(bank), 600) << c.country;
    EXPECT_EQ(t.g.PassVal1, 0);
    EXPECT_EQ(t.g.PassVal2, 0);
  }
}

TEST_F(NewInstitutionTest, InsurerPolicyReservesStopAt5000TimesExchRate) {
  const struct {
    double capital;
    double rate;
    double lowest, highest;
  } cases[] = {
      {1000, 1, 1260, 1800},    // 1.4..2.0 x 900
      {10000, 1, 5000, 5000},   // capped
      {10000, 2, 10000, 10000}, // capped, at twice the dollar figure
      {20000, 1, 5000, 5000},
  };
  for (const auto& c : cases) {
    InstitutionWorld t;
    t.g.ExchRate = c.rate;
    t.g.PassVal1 = c.capital;
    CreateInsurer(t.g, 100, 1);
    t.ExpectNoErrors();
    const double reserves = t.g.PolicyReserves(100);
    EXPECT_GE(reserves, c.lowest) << c.capital;
    EXPECT_LE(reserves, c.highest) << c.capital;
    // This comes to 100 for a capital of 1,000, and to 400 for 10,000 at rate 2. The first row's
    // reserves are therefore based on 900.
    const double cost = std::min(0.1 * c.capital, 200 * c.rate);
    EXPECT_DOUBLE_EQ(t.g.PL(100), -cost);
    EXPECT_DOUBLE_EQ(t.g.Cash(100), c.capital - cost + reserves) << "the lender is bank 12";
  }
}

TEST_F(NewInstitutionTest, TheInsurerHeadlineWaitsWhenNotAnnounced) {
  g.CorpName(100) = "Harbour Mutual";
  g.Sym(100) = "HBM";
  g.PassVal1 = 2000;
  CreateInsurer(g, 100, 0);
  EXPECT_EQ(g.Headline, "New insurer Harbour Mutual (HBM) expanding aggressively.");
  EXPECT_FALSE(Listed("New insurer Harbour Mutual"));
  EXPECT_EQ(g.ST(100), 1);
  EXPECT_DOUBLE_EQ(g.Shares(100), 0.5);

  // Mode 0 left its text in Headline; clearing it makes the last check speak for insurer 101
  // alone.
  g.Headline.clear();
  g.PassVal1 = 2000;
  CreateInsurer(g, 101, 1);
  EXPECT_TRUE(Listed("New insurer "));
  EXPECT_EQ(g.Headline, "");
}

TEST_F(NewInstitutionTest, WithoutAnActiveBankTheInsurerIsFoundedWithoutALoan) {
  g.ST(kLender) = 2;
  g.PassVal1 = 2000;
  g.PassVal2 = 500;
  CreateInsurer(g, 100, 1);
  ExpectNoErrors();
  EXPECT_EQ(g.ST(100), 1);
  // The lender keeps its money: the 500 asked for is neither paid nor booked as a loan, and the
  // request is cleared.
  EXPECT_DOUBLE_EQ(g.Cash(kLender), 20000);
  EXPECT_DOUBLE_EQ(g.Loan(100), 0);
  EXPECT_EQ(g.PassVal2, 0);
}

}  // namespace
}  // namespace tess::testing::new_institutions_test
