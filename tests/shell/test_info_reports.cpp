// The research reports the information submenus reach: each button opens
// its report in the report window, and a double click in it selects.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/info_menu.h"

namespace tess::info_reports_test {
namespace {

using platform::headless::FormDriver;
using testing::DeskWorld;

constexpr int kClose = 1;
constexpr int kList = 301;
constexpr const auto& kReportIds = kInfoReportIds;

struct InfoReportsTest : ::testing::Test, DeskWorld {
  InfoReportsTest() {
    StartGame({{"A"}, {"B"}});
    g.IndName(3) = "AIRLINES";
    Company(20, "FIRST BANK", "FBK", 1);
    Company(500, "ACME INC", "ACM", 3);
    g.MktValue(500) = g.MktValue(20) = 1;
    g.Shares(500) = g.Shares(20) = 10;
    g.Cash(500) = 50;
    g.BA(500) = 20;
    g.Loan(500) = 25;
    g.SelectedInd = 3;
  }

  // Presses button k of submenu `kind` and returns the caption of the report
  // shown (empty when none).
  std::string Press(int32_t kind, int k) {
    std::string caption;
    hp.ui.OnForm("FORM2", [k](FormDriver& f) {
      f.Click(kReportIds[k - 1]);
      if (f.IsOpen()) f.Click(kClose);
    });
    hp.ui.OnForm("FORM4", [&caption](FormDriver& f) {
      caption = f.Caption();
      f.Close();
    });
    g.PassVal1 = kind;
    ShowInfoSubmenu(g, g.hForm1);
    return caption;
  }
};

TEST_F(InfoReportsTest, EachButtonOpensItsReport) {
  const struct {
    int32_t kind, button, selected;
    const char* caption;
  } cases[] = {
      {1, 8, 500, " === FINANCIAL SUMMARY FOR AIRLINES INDUSTRY ==="},
      {1, 9, 20, "           === BANK LOAN PORTFOLIO OF FIRST BANK (FBK) ==="},
      {2, 1, 500, "   ===  1 COMPANIES WITH 20% OR MORE (CURRENT) MARKET SHARE  ==="},
      {2, 4, 500, " === FINANCIAL SUMMARY FOR AIRLINES INDUSTRY ==="},
      {2, 5, 500, "           === ECONOMIC DATA ==="},
      {2, 9, 500, "        ===  100 COMPANIES WITH LARGEST CASH BALANCES  ==="},
      {2, 11, 500, "    ===  100 COMPANIES WITH LARGEST MARKET CAPITALIZATION  ==="},
  };
  for (const auto& c : cases) {
    g.Selected = c.selected;
    g.WorkingCapital(500) = 10;
    g.IndDemand(3) = 100;
    EXPECT_EQ(Press(c.kind, c.button), c.caption) << c.kind << " " << c.button;
  }
}

TEST_F(InfoReportsTest, WithoutTaxLossesTheListSaysSo) {
  EXPECT_EQ(Press(2, 10), "");
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(), "No companies found that meet the search criterion.");
}

TEST_F(InfoReportsTest, ABorrowerDoubleClickedInTheLoanBookBecomesSelected) {
  g.Selected = 20;
  int shown = 0;
  // The new selection opens the submenu again, for the borrower.
  hp.ui.OnEveryForm("FORM2", [&shown](FormDriver& f) {
    if (++shown == 1) f.Click(kReportIds[8]);
    if (f.IsOpen()) f.Click(kClose);
  });
  hp.ui.OnForm("FORM4", [](FormDriver& f) {
    f.Select(kList, 8);  // the first borrower
    f.DoubleClick(kList);
    if (f.IsOpen()) f.Close();
  });
  g.PassVal1 = 1;
  ShowInfoSubmenu(g, g.hForm1);
  EXPECT_EQ(g.Selected, 500);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace tess::info_reports_test
