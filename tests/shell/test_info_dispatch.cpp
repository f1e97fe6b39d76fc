// The information submenus' dispatcher: which report a button reaches for
// each kind of company, what happens around the reports, and which submenu
// opens again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "reports/info_dispatch.h"
#include "shell/desk_fixture.h"
#include "shell/play/info_menu.h"

namespace tess::info_dispatch_test {
namespace {

using platform::headless::FormDriver;
using testing::DeskWorld;

constexpr int kClose = 1;
constexpr int kList = 301;
// The ids are indexed from zero while the tests count buttons from one, so button k is
// kReportIds[k - 1] and the thirteenth is kReportIds[12].
constexpr const auto& kReportIds = kInfoReportIds;

struct InfoDispatchTest : ::testing::Test, DeskWorld {
  InfoDispatchTest() {
    StartGame({{"Ann"}, {"Bob"}});
    Company(500, "ACME INC", "ACM", 3);
    Company(600, "BETA CORP", "BET", 3);
    g.Selected = 500;
    g.SelectedName = "ACME INC";
    g.SelectedInd = 3;
  }

  // Opens submenu `kind`, presses button k in its first showing and closes
  // every later one; returns the captions of the submenus shown and records
  // the caption of the first report.
  std::vector<std::string> Press(int32_t kind, int k) {
    // The handler below refers to this local, so it must not run once Press has returned.
    std::vector<std::string> menus;
    hp.ui.OnEveryForm("FORM2", [&menus, k](FormDriver& f) {
      menus.push_back(f.Caption());
      // The report button is pressed in the first showing alone. Pressing it every time would
      // never end for a report that opens its submenu again.
      if (menus.size() == 1) f.Click(kReportIds[k - 1]);
      // The report button may already have closed the window, so there may be nothing left to
      // close.
      if (f.IsOpen()) f.Click(kClose);
    });
    hp.ui.OnForm("FORM4", [this](FormDriver& f) {
      // Press does not reset report, which keeps its earlier text when no report opens. A test
      // that presses several times has to clear it itself.
      report = f.Caption();
      lines = f.Items(kList);
      f.Close();
    });
    g.PassVal1 = kind;
    ShowInfoSubmenu(g, g.hForm1);
    return menus;
  }

  std::string report;
  std::vector<std::string> lines;
};

TEST_F(InfoDispatchTest, AComputerPlayersTurnEndsInsteadOfAReport) {
  hp.ui.AcceptAllBoxes();
  // With player 1 run by the computer, the press must leave report empty and pass the turn to
  // player 2.
  g.IsComputer(1) = 1;
  Press(1, 3);
  EXPECT_EQ(report, "");
  EXPECT_EQ(g.PLAYER, 2);
}

TEST_F(InfoDispatchTest, TheButtonsOfEachKindOfCompanyReachTheirReports) {
  const std::string cash_flow = " PROJECTED CHANGES IN CASH EQUIVALENTS ===";
  const std::string kNoPositions = "No positions found...\r\n\r\n{name} does not own any stocks or bonds at present.";
  const struct {
    int32_t type, button;
    std::string caption_end, notice;
    int32_t entity = 0;  // 0: one of the type's own
  } cases[] = {
      {1, 10, "", kNoPositions},
      {2, 11, cash_flow, ""},
      {2, 9, "", kNoPositions},
      {70, 11, "", "Nothing to display...\r\n\r\n{name} does not own any physical commodities."},
      {70, 12, cash_flow, ""},
      {3, 13, cash_flow, ""},
      {2, 11, cash_flow, "", 86},  // the first insurer
      {70, 9, "", kNoPositions},
  };
  for (const auto& c : cases) {
    // Without an entity the type picks the company: type 1 takes 20, type 2 takes 100, and types 3
    // and 70 both take 700, which is set up again for each row.
    const int32_t n = c.entity != 0 ? c.entity : c.type == 1 ? 20 : c.type == 2 ? 100 : 700;
    Company(n, "FIRM " + std::to_string(n), "F" + std::to_string(n), c.type);
    g.Cash(n) = 50;
    g.Selected = n;
    // Several rows expect the same cash flow ending, so a caption left by an earlier row could
    // pass for this one's.
    report.clear();
    const size_t notices = Notices().size();
    Press(1, c.button);
    const std::string label = std::to_string(c.type) + "/" + std::to_string(c.button);
    if (!c.caption_end.empty()) {
      // The size is checked first because a caption shorter than the ending would wrap the
      // unsigned subtraction below, and substr would throw.
      ASSERT_GE(report.size(), c.caption_end.size()) << label;
      EXPECT_EQ(report.substr(report.size() - c.caption_end.size()), c.caption_end) << label;
    }
    if (!c.notice.empty()) {
      // Notices pile up across the rows, so the count must have grown before back() can be taken
      // for this row's notice.
      ASSERT_GT(Notices().size(), notices) << label;
      std::string notice = c.notice;
      if (const size_t at = notice.find("{name}"); at != std::string::npos)
        notice.replace(at, 6, "FIRM " + std::to_string(n));
      EXPECT_EQ(Notices().back(), notice) << label;
    }
  }
}

TEST_F(InfoDispatchTest, TheOwnPortfolioIsOfferedOnlyWhenThePlayerHoldsSomething) {
  hp.ui.AnswerBox("has no stocks or bond holdings", platform::Answer::kNo);
  Press(1, 5);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Notices().back(), "No positions found...\r\n\r\nACME INC does not own any stocks or bonds at present.");

  // Player 1 now holds 100 shares of company 600. Row 1 takes the company and its shares, and row
  // 0 goes to 1 with them.
  g.HoldCorp(1, 1) = 600;
  g.HoldShares(1, 1) = 100;
  g.HoldCorp(0, 1) = 1;
  const size_t notices = Notices().size();
  Press(1, 5);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "Show Your Portfolio Instead?");
  EXPECT_EQ(hp.ui.Boxes()[0].box.text,
            "ACME INC has no stocks or bond holdings.\r\rDo you want to display your portfolio, instead?");
  EXPECT_EQ(Notices().size(), notices);  // No: nothing shown
  EXPECT_EQ(g.PassVal1, 0);
}

TEST_F(InfoDispatchTest, TheNewsLeaveOutTheDottedEntries) {
  for (int i = 1; i <= 60; ++i) g.Headlines(i) = "NEWS " + std::to_string(i);
  // Sixty entries less this one leave 59, and the list closes up, so NEWS 3 comes right after NEWS
  // 1.
  g.Headlines(2) = "SPLIT ............. LINE";
  hp.ui.OnForm("FORM4", [this](FormDriver& f) {
    report = f.Caption();
    lines = f.Items(kList);
    f.Close();
  });
  // ProcessAll is called without a submenu here, so the test sets the mode that an open submenu
  // would have left in InfoMode.
  g.InfoMode = 2;
  EXPECT_EQ(ProcessAll(g, 7), 0);
  EXPECT_EQ(report, "===  Recent News Headlines  ===");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], " - NEWS 1");
  EXPECT_EQ(lines[1], " - NEWS 3");
  EXPECT_EQ(lines.size(), 60u);  // 59 headlines and the end line
}

TEST_F(InfoDispatchTest, TheShareholderListReopensTheSubmenuUntilTheTurnIsUsedUp) {
  // Two captions stand for the first showing and the one after the list; with TurnTrades at 5 the
  // second is missing.
  EXPECT_EQ(Press(1, 4).size(), 2u);
  g.TurnTrades = 5;
  hp.ui.AcceptAllBoxes();  // the turn ends once the submenu has gone
  EXPECT_EQ(Press(1, 4).size(), 1u);
}

TEST_F(InfoDispatchTest, ASearchThatPicksNothingCostsFourTicks) {
  hp.ui.OnForm("FORM10", [](FormDriver& f) { f.Close(); });
  const int32_t cocnt = g.COCNT;
  const std::vector<std::string> menus = Press(2, 12);
  EXPECT_EQ(menus.size(), 1u);
  // Four ticks for the search; closing the submenu lets four and then two
  // more pass.
  EXPECT_EQ(g.COCNT, cocnt + 4 + 4 + 2);
}

TEST_F(InfoDispatchTest, APickInWhoOwnsWhatOpensTheCompanySubmenu) {
  // Company 600 gets 30 shares of company 500, so that it has a holding to appear with in the
  // report.
  g.HoldCorp(1, 600) = 500;
  g.HoldShares(1, 600) = 30;
  g.HoldCorp(0, 600) = 1;
  int go_pressed = 0;
  hp.ui.OnForm("FORM20", [&go_pressed](FormDriver& f) {
    f.Click(568);
    f.Click(1);  // GO
    ++go_pressed;
    // A pick in the report can close this window while the GO click is still running.
    if (f.IsOpen()) f.Click(572);
  });
  std::vector<std::string> menus;
  hp.ui.OnEveryForm("FORM2", [&menus](FormDriver& f) {
    menus.push_back(f.Caption());
    if (menus.size() == 1) f.Click(kReportIds[12]);
    if (f.IsOpen()) f.Click(kClose);
  });
  hp.ui.OnForm("FORM4", [](FormDriver& f) {
    const std::vector<std::string> items = f.Items(kList);
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].find("@C0600") != std::string::npos) {
        f.Select(kList, static_cast<int>(i));
        f.DoubleClick(kList);
        break;
      }
    if (f.IsOpen()) f.Close();
  });
  g.PassVal1 = 2;
  ShowInfoSubmenu(g, g.hForm1);
  EXPECT_EQ(go_pressed, 1);
  EXPECT_EQ(g.Selected, 600);
  EXPECT_EQ(g.Form20Open, 0);
  // The run began with kind 2, so the second caption shows that the pick changed the kind of
  // submenu as well as the company.
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1], "Company Information Submenu (for BETA CORP)");
}

}  // namespace
}  // namespace tess::info_dispatch_test
