/*
 * Checks the annual cash flow report and the status dialog by running them on a headless screen. A
 * test adjusts the game state, Project captures the report, and Line picks out captured lines by
 * their opening text for exact comparison. Box answers and form handlers are queued before the
 * call that opens the dialog, because they are used while that call runs.
 */
#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/form_utils.h"
#include "tests/trading/desk_fixture.h"
#include "tests/trading/report_capture.h"
#include "trading/account_text.h"
#include "trading/account_views.h"

namespace tess::testing::cash_flow_test {
namespace {

using platform::headless::FormDriver;

// Ann holds 100,000 dollars in cash only, at difficulty 2 with a 6% prime
// rate and a 21% tax-rate setting, in the second quarter of 2030.
struct CashFlowWorld : TradingWorld, ReportCapture {

  CashFlowWorld() {
    LoadStockFonts(g);
    g.CurrencyName = "U.S. Dollar";
    g.Difficulty = 2;
    g.PrimeRate = 6;
  }
  // Arming comes first, because the report's output is captured while it runs.
  void Project() {
    Arm(hp, g);
    PlayerCashFlowProj(g);
  }
  // Gives an empty string when no captured line starts with the label, which the tests use to show
  // that a line is absent.
  std::string Line(const std::string& label) const {
    return Find([&](const std::string& l) { return l.starts_with(label); });
  }
  // Amounts are right-aligned in 17 columns, so a wrong width fails the comparison just as a wrong
  // number does.
  static std::string Field(const std::string& text) { return RightIn(text, 17); }
};

class CashFlowTest : public ::testing::Test, public CashFlowWorld {};

TEST_F(CashFlowTest, CashOnlyGivesTheBasicLines) {
  Project();
  ExpectNoErrors();
  EXPECT_EQ(caption, "           === ANNUAL CASH FLOW PROJECTION FOR Ann ===");
  EXPECT_EQ(width, 432 + 50);
  EXPECT_EQ(printable, 1);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "       MY PROJECTED ANNUAL CASH FLOW:  (In U.S. Dollars)");
  EXPECT_EQ(lines[2], std::string(70, '-'));
  // The four amounts hang together: 600.00 interest less 156.00 tax (26% of it) leaves 444.00, and
  // 100,000 plus 444 gives 100,444.00.
  EXPECT_EQ(Line("       Interest on Cash Balance:"), "       Interest on Cash Balance:" + Field("600.00"));
  EXPECT_EQ(Line("       Less Tax on Proj. Income:"), "       Less Tax on Proj. Income:" + Field("-156.00"));
  EXPECT_EQ(Line("       Proj. Annual Cash Flow:  "), "       Proj. Annual Cash Flow:  " + Field("444.00"));
  EXPECT_EQ(Line("       Cash One Year from Now:  "), "       Cash One Year from Now:  " + Field("100,444.00"));
  EXPECT_EQ(Line("       (Capital gains"), "       (Capital gains or losses may also affect tax liability.)");
  for (const char* absent : {"       Government Bond", "       Corporate Bond", "       Annual Dividend",
                             "       Maturing", "       Loan Repaid", "       Amortize"})
    EXPECT_EQ(Line(absent), "") << absent;
}

TEST_F(CashFlowTest, DifficultyOneHasNoTaxes) {
  g.Difficulty = 1;
  // With a gain on the books, the missing net tax line below cannot be put down to having no
  // gains.
  g.CapGains(P) = 500;
  Project();
  EXPECT_EQ(Line("       Less Tax on Proj. Income:"), "       Less Tax on Proj. Income: (No taxes at DifLevel 1)");
  EXPECT_EQ(Line("       Proj. Annual Cash Flow:  "), "       Proj. Annual Cash Flow:  " + Field("600.00"));
  EXPECT_EQ(Line("       (Capital gains"), "");
  EXPECT_EQ(Line("       Adjust: Net Tax"), "");
}

TEST_F(CashFlowTest, WholeUnitsForLargeAccounts) {
  // Large accounts drop the cents, and a large loss alone is enough: 100,000 in cash shows 600.00,
  // but with gains of -1,500,000 it shows 600.
  const struct {
    double cash, gains;
    const char* interest;
  } cases[] = {{100000, 0, "600.00"}, {2000000, 0, "12,000"}, {100000, -1500000, "600"}};
  for (const auto& c : cases) {
    CashFlowWorld w;
    w.g.Cash(P) = c.cash;
    w.g.CapGains(P) = c.gains;
    w.Project();
    EXPECT_EQ(w.Line("       Interest on Cash Balance:"), "       Interest on Cash Balance:" + Field(c.interest))
        << c.cash << " " << c.gains;
  }
}

TEST_F(CashFlowTest, ShortGovernmentBondDueNextYear) {
  // The bonds repay 10,000, so the 4% coupon is 400 a year, and the three quarters from the second
  // of 2030 pay 300.
  g.ShortBondDue = "2031@04.00";
  g.ShortBondPrice = 100;
  g.ShortBondFace(P) = 10;
  g.ShortBondCost(P) = 10000;
  Project();
  ExpectNoErrors();
  // Three quarters of the year's coupon remain before it is repaid.
  EXPECT_EQ(Line("       Government Bond Interest:"), "       Government Bond Interest:" + Field("300.00"));
  EXPECT_EQ(Line("       Maturing Bonds Proceeds: "), "       Maturing Bonds Proceeds: " + Field("10,000.00"));
}

TEST_F(CashFlowTest, ShortStocksMakeTheDividendsNegative) {
  g.DV(C) = 2;
  // 100 shares short at a dividend of 2 cost 200 a year.
  Hold(P, 1, C, -100, 5000);
  Project();
  EXPECT_EQ(Line("       Annual Dividend Income:  "),
            "       Annual Dividend Income:  " + Field("-200.00") + " (Negative, due to shorts)");
}

TEST_F(CashFlowTest, ABankruptPlayerGetsNoReport) {
  g.ST(P) = 2;
  hp.ui.AnswerBox("WHAT CASH FLOW?", platform::Answer::kOk);
  Project();
  EXPECT_TRUE(Has(Box("WHAT CASH FLOW?").text, "You've got to be kidding! You are broke."));
  EXPECT_TRUE(lines.empty());
}

TEST_F(CashFlowTest, StatusDialogShowsThePlayersNotes) {
  std::string notes;
  bool read_only = false;
  // Counted because the checks inside the handler would be skipped silently if the form did not
  // open.
  int opened = 0;
  hp.ui.OnForm("FORM23", [&](FormDriver& f) {
    ++opened;
    EXPECT_EQ(g.Form23Open, 1);
    EXPECT_EQ(f.Caption(), "Your Status Update");
    EXPECT_EQ(f.state().spec.w, 200);
    EXPECT_EQ(f.state().spec.h, 160);
    notes = f.Text(500);
    read_only = f.state().Find(500)->spec.style.read_only;
    EXPECT_EQ(f.Text(1), "CL&OSE");
    f.Click(1);
  });
  StatusUpdateDialog(g, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Has(notes, "YOUR TRADING STATUS:\r\n\r\nAt present you are "));
  EXPECT_TRUE(Has(notes, "YOUR TAX SITUATION:"));
  EXPECT_EQ(notes, g.Form2Text);
  EXPECT_TRUE(read_only);
  EXPECT_EQ(g.Form23Open, 0);
}

TEST_F(CashFlowTest, OpeningTheStatusDialogAgainEndsTheOldOne) {
  int opened = 0;
  platform::FormHandle first = 0;
  // The two handlers serve successive openings. This one reopens the dialog from inside itself and
  // never clicks, so the outer call can return only because the second opening ended the first
  // form.
  hp.ui.OnForm("FORM23", [&](FormDriver& f) {
    ++opened;
    first = f.handle();
    StatusUpdateDialog(g, 0);
  });
  hp.ui.OnForm("FORM23", [&](FormDriver& f) {
    ++opened;
    EXPECT_FALSE(hp.ui.IsOpen(first));
    f.Click(1);
  });
  StatusUpdateDialog(g, 0);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(g.Form23Open, 0);
}

}  // namespace
}  // namespace tess::testing::cash_flow_test
