// The financial profile: who has one, the books settled before it is
// written, the balance-sheet lines of each kind of corporation, the data
// sheet's figures and notes, and what the report window receives.
#include <gtest/gtest.h>

#include <string>

#include "reports/research.h"
#include "shell/play/headlines.h"
#include "tests/reports/research_fixture.h"

namespace tess::testing::profile_test {
namespace {

constexpr int32_t kCo = ResearchWorld::kCo;

const ShownReport& ShowProfile(ResearchWorld& w, int32_t n = kCo) {
  ShownReport& r = w.shown;
  r = ShownReport{};
  CaptureReport(w.hp.ui, r);
  Profiles(w.g, n);
  return r;
}

std::string LineWith(const ShownReport& r, const std::string& start) {
  for (const std::string& l : r.lines)
    if (l.rfind(start, 0) == 0) return l;
  return "(none)";
}

TEST(ProfileTest, OnlyActiveCorporationsHaveOne) {
  const struct {
    int32_t entity;
    int32_t status;
    size_t notices;
  } cases[] = {{1, 1, 0}, {kCo, 0, 0}, {kCo, 2, 1}};
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.ST(c.entity) = c.status;
    EXPECT_FALSE(ShowProfile(w, c.entity).shown) << c.entity;
    EXPECT_EQ(w.Notices().size(), c.notices) << c.entity;
  }
}

TEST(ProfileTest, OpensWideAndPrintableWithItsCaption) {
  ResearchWorld w;
  const ShownReport& r = ShowProfile(w);
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(r.caption, "           === FINANCIAL PROFILE FOR ACME STEEL (ACME) ===");
  EXPECT_EQ(r.extra_width, 20);
  EXPECT_TRUE(r.printable);
  EXPECT_EQ(r.Line(2), "  FINANCIAL BALANCE SHEET:  ACME STEEL (ACME):");
  EXPECT_EQ(r.Line(3), std::string(46, '-'));
  EXPECT_EQ(r.Line(4), "(Amounts in millions of U.S. Dollars, except per share amounts)");
}

TEST(ProfileTest, AnOverdraftIsBorrowedWithACushion) {
  ResearchWorld w;
  w.g.Cash(kCo) = -100;
  const double bank = w.g.Cash(12);
  ShowProfile(w);
  EXPECT_DOUBLE_EQ(w.g.Cash(kCo), 5);
  EXPECT_DOUBLE_EQ(w.g.Loan(kCo), 105);
  EXPECT_DOUBLE_EQ(w.g.Cash(12), bank - 105);
}

TEST(ProfileTest, LargeCompaniesPrintWholeAmountsAndEmptyAssetLinesGo) {
  const struct {
    double value;
    const char* cash_line;
  } cases[] = {
      {500, "  Free Cash and Equivalents                10.00"},
      {6000, "  Free Cash and Equivalents                   10"},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.MktValue(kCo) = c.value;
    const ShownReport& r = ShowProfile(w);
    EXPECT_EQ(r.Line(7), c.cash_line);
    EXPECT_EQ(LineWith(r, "  Physical"), "(none)");
    EXPECT_EQ(LineWith(r, "  Comm. Futures"), "(none)");
    EXPECT_EQ(r.Line(11), std::string(34, ' ') + std::string(14, '-'));
  }
}

TEST(ProfileTest, BankInterbankLines) {
  const struct {
    int32_t bank;
    const char* currency;
    const char* asset_label;  // the interbank loan to the next bank
    const char* debt_label;
  } cases[] = {
      {85, "USA", "(none)", "  Interbank Debt -- Fed Funds  "},
      {11, "GBR", "  Interbank Loan To B12 ", "  Interbank Borrowings         "},
      {12, "GBR", "  Interbank Loan To B13 ", "  Interbank Borrowing from B11 "},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.CurrencyCode = c.currency;
    for (int32_t b : {c.bank - 1, c.bank, c.bank + 1}) {
      w.Company(b, 1, "BANK " + std::to_string(b), 0, 5000, 2000);
      w.g.Sym(b) = "B" + std::to_string(b);
      w.g.Loan(b) = 100;
    }
    const ShownReport& r = ShowProfile(w, c.bank);
    ASSERT_TRUE(r.shown) << c.bank;
    EXPECT_EQ(LineWith(r, "  Interbank Loan To").substr(0, 24), std::string(c.asset_label).substr(0, 24)) << c.bank;
    EXPECT_NE(LineWith(r, c.debt_label), "(none)") << c.bank;
  }
}

TEST(ProfileTest, ClickingTheLenderSelectsIt) {
  ResearchWorld w;
  bool found = false;
  w.DoubleClickLinkTo(12, found);
  Profiles(w.g, kCo);
  EXPECT_TRUE(found);
  EXPECT_EQ(w.g.Selected, 12);
}

}  // namespace
}  // namespace tess::testing::profile_test

namespace tess::testing::profile_test {
namespace {

// The line after the first that starts so.
std::string LineAfter(const ShownReport& r, const std::string& start) {
  for (size_t i = 0; i + 1 < r.lines.size(); ++i)
    if (r.lines[i].rfind(start, 0) == 0) return r.lines[i + 1];
  return "(none)";
}

TEST(ProfileDataTest, EarningsRatiosAndBondWording) {
  const std::string rule(67, '-');
  const struct {
    const char* what;
    void (*setup)(GameState&);
    int32_t entity;
    const char* start;     // a line that must be shown, by its start
    const char* expected;  // that whole line, or the line after it with `next`
    bool next;
  } cases[] = {
      {"fourth quarter after the turn", [](GameState& g) { g.Quarter = 4; }, kCo, "   2030 Earnings Per Share", rule.c_str(),
       true},
      {"before the turn in the first quarter",
       [](GameState& g) {
         g.Quarter = 1;
         g.COCNT = 100;
       },
       kCo, "   2030 E/P/S", "   2030 E/P/S through Qtr. # 1     (Not Yet Announced)", false},
      {"a P/E of 999.5", [](GameState& g) { g.MktValue(kCo) = 11994; }, kCo, "  Price/Earnings",
       "  Price/Earnings Ratio:         NMF (No Meaningful Figure)", false},
      {"a P/E of 10", [](GameState& g) { g.MktValue(kCo) = 120; }, kCo, "  Price/Earnings",
       "  Price/Earnings Ratio:         10.0 x 12-Month Trailing Earnings", false},
      {"a bank without deposits",
       [](GameState& g) {
         g.ConsumerLoans(12) = 1000;
         g.Cash(kCo) = 0;  // its only borrower keeps no cash there
       },
       12, "  Reserves to Deposits",
       "  Reserves to Deposits %:  N/A%", false},
      {"bonds due early this year",
       [](GameState& g) {
         g.Quarter = 1;
         g.COCNT = 100;
         g.JBOS(kCo) = 100;
         g.BCOUP(kCo) = "2030@07.50";
       },
       kCo, "    the amount of", "    the amount of $100 million, coming due in January, 2030.", false},
      {"bonds due after the turn",
       [](GameState& g) {
         g.Quarter = 1;
         g.JBOS(kCo) = 100;
         g.BCOUP(kCo) = "2030@07.50";
       },
       kCo, "    the amount of", "    the amount of $100 million, which were due in January, 2030.", false},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    c.setup(w.g);
    const ShownReport& r = ShowProfile(w, c.entity);
    ASSERT_TRUE(r.shown) << c.what;
    EXPECT_EQ(c.next ? LineAfter(r, c.start) : LineWith(r, c.start), c.expected) << c.what;
  }
}

TEST(ProfileDataTest, ADefendantWithoutReserveGetsOne) {
  ResearchWorld w;
  w.g.CorpTaxRate = 21;
  w.g.Defendant = kCo;
  w.g.SuitDamages = 1000;
  w.g.EQN(kCo) = 500;
  const ShownReport& r = ShowProfile(w);
  EXPECT_EQ(LineWith(r, "       Total Liabilities:").substr(48), " [1], [2]");
  EXPECT_EQ(LineWith(r, "[2] "), "[2] The company has possible liability exposure to antitrust lawsuits.");
  EXPECT_EQ(LineWith(r, "    A contingency"), "    A contingency reserve will be set aside for such costs.");
  EXPECT_NEAR(w.g.ContingencyReserve(kCo), 47.4, 1e-9);
  EXPECT_NEAR(w.g.EQN(kCo), 500 - 47.4, 1e-9);
  EXPECT_EQ(w.g.Headlines(60), "ACME increases reserve for costs of defending antitrust litigation.");
}

}  // namespace
}  // namespace tess::testing::profile_test

namespace tess::testing::profile_test {
namespace {

TEST(ProfileDataTest, OneLevyStandsAloneAsTheQuarterlyTax) {
  ResearchWorld w;
  w.g.SharesTaxCountry = 1;
  w.Company(300, 5, "HELD CO", 100, 10, 100);
  w.g.HoldCorp(1, kCo) = 300;
  w.g.HoldShares(1, kCo) = 50;
  w.g.HoldCorp(0, kCo) = 1;
  const ShownReport& r = ShowProfile(w);
  EXPECT_EQ(LineAfter(r, "TAXES ON CAPITAL APPLICABLE TO ACME STEEL:"), std::string(47, '-'));
  EXPECT_EQ(LineWith(r, "  Corporate Shares Taxes: "), "  Corporate Shares Taxes: $ 25.00 million (Quarterly tax)");
  EXPECT_EQ(LineWith(r, "  (Quarterly total"), "(none)");
}

}  // namespace
}  // namespace tess::testing::profile_test
