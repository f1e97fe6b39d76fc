/*
 * Checks the loan list that ListLoans writes for a bank, character column by character column. The
 * fixture sets up one bank, FullBook gives it a book whose shares are easy to work out by hand,
 * and Show records the report window for comparison. Two rules hold the tests together: the window
 * has to be scripted before ListLoans runs, and a borrower belongs to the bank through its BA
 * entry. The tests cover line order, shares and their rounding, the interbank line, an empty book
 * and the links behind the borrower lines.
 */
#include "reports/bank_loans.h"

#include <string>
#include <vector>

#include "tests/reports/report_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::bank_loans_test {
namespace {

constexpr int kBank = 20;

class ListLoansTest : public ReportWorld {
 protected:
  ListLoansTest() {
    g.CurrencyName = "Dollar";
    g.CurrencyCode = "USA";
    g.MillionWord = "m";
    Company(kBank, 1, "FIRST BANK", 0, 1000, 5);
    g.Sym(kBank) = "FBK";
    g.Selected = kBank;
    g.PickWhat = "ChangeCorp";
  }

  // Company sets BA to 12, so the bank is assigned after that call; set before it, the assignment
  // would be lost and the loan would not belong to kBank.
  void Borrower(int n, const std::string& name, double loan) {
    Company(n, 5, name, 100, 10, 1);
    g.BA(n) = kBank;
    g.Loan(n) = loan;
  }

  // A book of 500: business loans 100, consumer 200, mortgages 100,
  // subprime 50 and an interbank loan of 50 to bank 21.
  void FullBook() {
    Borrower(300, "ZETA CORP", 30);
    Borrower(200, "ALPHA INDUSTRIES OF THE GREATER WORLD", 50);
    Borrower(250, "MIDDLE", 20);
    g.ConsumerLoans(kBank) = 200;
    g.MortgageLoans(kBank) = 100;
    g.Subprime(kBank) = 50;
    // Bank 21 is the number right after kBank and is in the same industry, which is what earns it
    // the interbank line. Its BA stays 12, so it is not listed among the business borrowers as
    // well.
    Company(21, 1, "SECOND BANK", 0, 100, 1);
    g.Sym(21) = "SBK";
    g.Loan(21) = 50;
  }

  const ShownReport& Show() {
    // Capture clears the fixture's one record and scripts the next window, so it has to precede
    // ListLoans. A second Show overwrites what an earlier reference points to.
    ShownReport& r = Capture();
    ListLoans(g, 0);
    return r;
  }
};

TEST_F(ListLoansTest, BorrowersInNameOrderThenThePortfolios) {
  FullBook();
  g.Owner(kBank) = 1;      // a player's bank: the borrowers keep their own credit flags
  g.CreditLine(200) = 1;   // ALPHA's line is frozen
  const ShownReport& r = Show();
  ASSERT_TRUE(r.shown);
  ASSERT_EQ(r.lines.size(), 22u);
  EXPECT_EQ(r.Line(1), "");
  EXPECT_EQ(r.Line(2), "        LIST OF BUSINESS LOANS OF FIRST BANK:");
  EXPECT_EQ(r.Line(3), "        (Dollar amounts shown in millions)");
  EXPECT_EQ(r.Line(4), "");
  EXPECT_EQ(r.Line(5), std::string(66, '-'));
  EXPECT_EQ(r.Line(6), "                                               Credit  % of  Loan");
  EXPECT_EQ(r.Line(7), "     Name of Borrower           Amount of Loan Rating Total  Rate");
  EXPECT_EQ(r.Line(8), "---------------------------     -------------- ------ ----- ------");
  // A long name is cut so that the amount starts at character 33.
  EXPECT_EQ(r.Line(9).substr(0, 45), "ALPHA INDUSTRIES OF THE GREATER          50.0");
  EXPECT_EQ(r.Line(10).substr(0, 45), Pad("MIDDLE (S250)", 32) + "         20.0");
  EXPECT_EQ(r.Line(11).substr(0, 45), Pad("ZETA CORP (S300)", 32) + "         30.0");
  // ALPHA owes 50 of the 500 in the whole book, hence 10.0%; MIDDLE owes 20, hence 4.0%. The base
  // is the whole book, not the 100 of business loans.
  EXPECT_EQ(r.Line(9).substr(51, 9), "   10.0% ");
  EXPECT_EQ(r.Line(10).substr(51, 9), "    4.0% ");
  EXPECT_EQ(r.Line(9).substr(66, 6), " FROZ.");
  for (int i : {9, 10, 11}) {
    EXPECT_EQ(r.Line(i).substr(65, 1), "%") << i;  // the rate ends the 66 columns
    // Blanks fill the line up to character 248, and the six characters of the link tag follow: 248
    // + 6 = 254.
    ASSERT_EQ(r.Line(i).size(), 254u) << i;
  }
  EXPECT_EQ(text::Trim(r.Line(10).substr(66, 182)), "");
  EXPECT_EQ(r.Line(10).substr(248), "@C0250");
  EXPECT_EQ(r.Line(12), "");
  EXPECT_EQ(r.Line(13), Pad("Consumer Loan Portfolio", 32) + "        200.0   N/A   40.0% 11.80%");
  EXPECT_EQ(r.Line(15).substr(0, 60), Pad("Prime Mortgage Loan Portfolio", 32) + "        100.0   N/A   20.0% ");
  EXPECT_EQ(r.Line(17).substr(0, 60), Pad("Subprime Mortgage Securities", 32) + "         50.0   N/A   10.0% ");
  EXPECT_EQ(r.Line(19).substr(0, 45), Pad("Interbank Loan to SBK", 32) + "         50.0");
  EXPECT_EQ(r.Line(19).substr(53, 7), " 10.0% ");
  EXPECT_EQ(r.Line(19).substr(248), "@C0021");
  EXPECT_EQ(r.Line(20), "  ");
  EXPECT_EQ(r.Line(21), "  ");
  EXPECT_EQ(r.caption, "           === BANK LOAN PORTFOLIO OF FIRST BANK (FBK) ===");
  EXPECT_TRUE(r.printable);
}

TEST_F(ListLoansTest, TheSharesAddUpToTheWholeBook) {
  FullBook();
  // The book is now 31.7 + 50 + 20 + 200 + 113 + 50 + 50 = 514.7. Seven shares rounded to a tenth
  // are off by at most 0.05 apiece, which gives the tolerance of 0.35 below.
  g.Loan(300) = 31.7;  // shares that need rounding
  g.MortgageLoans(kBank) = 113;
  const ShownReport& r = Show();
  double total = 0;
  for (int i : {9, 10, 11}) total += text::Val(r.Line(i).substr(53, 5));
  for (int i : {13, 15, 17, 19}) total += text::Val(r.Line(i).substr(53, 6));
  EXPECT_NEAR(total, 100, 0.35);
}

TEST_F(ListLoansTest, InterbankLineOnlyForANeighbourThatOwes) {
  const struct {
    int bank;
    double neighbour_loan;
    bool line;
  } cases[] = {{kBank, 50, true}, {kBank, 0, false}, {kBank, -5, false}, {85, 50, false}};
  // Bank 85 fails although its neighbour owes 50, because bank 86 is put in industry 2. A loan of
  // zero or less gives no line either.
  for (const auto& c : cases) {
    Company(c.bank, 1, "LENDER", 0, 1000, 5);
    Company(c.bank + 1, c.bank == 85 ? 2 : 1, "NEIGHBOUR", 0, 100, 1);
    g.BA(c.bank + 1) = 12;
    g.Loan(c.bank + 1) = c.neighbour_loan;
    g.ConsumerLoans(c.bank) = 100;
    g.Selected = c.bank;
    const ShownReport& r = Show();
    // Without borrowers the portfolios follow the headings at once.
    EXPECT_EQ(r.Line(10).substr(0, 23), "Consumer Loan Portfolio") << c.bank;
    const bool interbank = r.Line(16).rfind("Interbank Loan to ", 0) == 0;
    EXPECT_EQ(interbank, c.line) << c.bank << " " << c.neighbour_loan;
    // The interbank loan adds two lines, itself and a blank one.
    EXPECT_EQ(r.lines.size(), c.line ? 19u : 17u) << c.bank << " " << c.neighbour_loan;
  }
}

// With a total of zero there is nothing to divide by, so the share column reads N/A while the
// amounts still show 0.0.
TEST_F(ListLoansTest, AnEmptyBookShowsNoShares) {
  g.CurrencyCode = "EUR";
  g.CurrencyName = "Euro Dollars";
  g.MillionWord = "b";
  const ShownReport& r = Show();
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(r.Line(3), "        (Euro amounts shown in billions)");
  EXPECT_EQ(r.Line(10).substr(0, 60), Pad("Consumer Loan Portfolio", 32) + "          0.0   N/A     N/A ");
  EXPECT_EQ(r.Line(14).substr(53, 7), "   N/A ");
}

TEST_F(ListLoansTest, DoubleClickingABorrowerSelectsIt) {
  FullBook();
  g.NoGame = "N";
  bool found = false;
  // This replaces the recording script, so it too must come before ListLoans. A false `found`
  // means that no line carried the tag @C0250, which tells a missing line from a link that selects
  // nothing.
  DoubleClickLinkTo(250, found);
  ListLoans(g, 0);
  EXPECT_TRUE(found);
  EXPECT_EQ(g.Selected, 250);
}

}  // namespace
}  // namespace tess::testing::bank_loans_test
