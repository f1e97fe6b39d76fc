// The player's tax situation in the status notes: how a capital gain or
// loss weighs on the tax accrued, and the warning a tax beyond the net
// worth gets by the time of year and the country.
#include <string>

#include "reports/analysis.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::tax_situation_test {
namespace {

constexpr int P = 1;

class TaxSituationTest : public NotesWorld {
 protected:
  TaxSituationTest() {
    g.PLAYER = P;
    g.Quarter = 2;
    g.COCNT = 1500;
  }
  std::string Status() { return Notes(P); }
};

// Ordinary income is taxed at 5 + 21 %, a net gain at 20 %; a loss counts
// against income up to 3,000, and against nothing but gains beyond.
TEST_F(TaxSituationTest, ACapitalLossCountsUpToThreeThousand) {
  const struct {
    double income, gain;
    const char* accrued;
  } cases[] = {
      {10000, 0, "$2,600.00"},
      {10000, -2000, "$2,080.00"},
      {10000, -5000, "$1,820.00"},  // 7,000 taxed
      {10000, 5000, "$3,600.00"},
      {1000, -5000, "$0.00"},
      {-1000, 6000, "$1,000.00"},  // the loss first, then 20 % of what is left
  };
  for (const auto& k : cases) {
    g.PL(P) = k.income;
    g.CapGains(P) = k.gain;
    const std::string notes = Status();
    EXPECT_NE(notes.find(std::string("Your accrued income tax liability so far for this year is: ") + k.accrued + ". "),
              std::string::npos)
        << k.income << " " << k.gain << "\n"
        << notes;
  }
}

// A tax of 130,000 against a net worth of 100,000.
TEST_F(TaxSituationTest, TheDireWarningByQuarterAndCountry) {
  const struct {
    int32_t quarter, tick;
    const char* country;
    const char* said;
    const char* not_said;
    double loan = 0;
  } cases[] = {
      {3, 1500, "USA", "The I.R.S. has reserved a cell for you already, in Debtor's Prison, if you can't pay", "SWAT"},
      {4, 800, "USA", "already loaded a SWAT team and bloodhounds on to a helicopter, which will soon be landing on",
       "Debtor"},
      {4, 700, "USA", "on to an armored personnel carrier, which will soon be parked on your front lawn", "helicopter"},
      {4, 749, "USA", "on to an armored personnel carrier, which will soon be parked on your front lawn", "helicopter"},
      {4, 750, "USA", "on to a helicopter, which will soon be landing on your front lawn", "armored"},
      {3, 1500, "USA",
       "\r\n\r\n(Your good credit rating does not take into account the income tax you may have to pay at "
       "year-end.) \r\n\r\n",
       "SWAT", 40000},  // rated 7: debt of 40,000 against a net worth of 60,000
      {3, 1500, "USA", "The I.R.S. has reserved", "good credit rating", 55000},  // rated 6: 55,000 against 45,000
      {3, 1500, "UK", "Inland Revenue has reserved", "I.R.S."},
      {3, 1500, "EUR", "The tax authorities have reserved", "I.R.S."},
  };
  for (const auto& k : cases) {
    g.PL(P) = 500000;
    g.Quarter = k.quarter;
    g.COCNT = k.tick;
    g.CurrencyCode = k.country;
    g.Loan(P) = k.loan;
    const std::string notes = Status();
    ASSERT_EQ(notes.rfind("YOUR FINANCIAL SITUATION: In a word, DIRE!", 0), 0u) << notes;
    EXPECT_NE(notes.find(k.said), std::string::npos) << k.quarter << " " << k.tick << " " << k.country << "\n" << notes;
    EXPECT_EQ(notes.find(k.not_said), std::string::npos) << k.not_said << "\n" << notes;
  }
}

// A player without margin credit and with five dollars of cash, the rest
// of the net worth in a short government bond: the tax owed on a capital
// gain (20 %) must exceed both the cash and 10 for the warning.
TEST_F(TaxSituationTest, TheShortOfFundsWarningNeedsMoreThanTenOwed) {
  const struct {
    double gain;
    bool warned;
  } cases[] = {{52.5, true}, {50, false}};
  const std::string warning = "Plan on raising some cash soon by selling assets, or find a way to lower your taxes, "
                              "since YOU DO NOT CURRENTLY HAVE SUFFICIENT FUNDS TO PAY THE INCOME TAX you will owe "
                              "for this year! ";
  for (const auto& k : cases) {
    g.Cash(P) = 5;
    g.ShortBondFace(P) = 1;
    g.CapGains(P) = k.gain;
    const std::string notes = Status();
    EXPECT_EQ(notes.find(warning) != std::string::npos, k.warned) << k.gain << "\n" << notes;
  }
}

}  // namespace
}  // namespace tess::testing::tax_situation_test
