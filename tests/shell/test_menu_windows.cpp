/*
 * Opens the desk's menu windows in a headless world and checks what they show, hide and leave
 * behind. Most tests register a handler for a window, then click a desk button; the click runs the
 * handler while the window is open, and there the test reads captions, clicks entries or opens
 * further windows. Handlers must therefore be registered before the click that needs them. What a
 * handler sees is kept in local variables and checked after the click returns, so that a window
 * which never opened makes the test fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/windows_fixture.h"

namespace tess::menu_windows_test {
namespace {

using platform::Answer;
using platform::headless::FormDriver;
using testing::WindowsWorld;

// The six openers share one signature, so a table of function pointers covers them. Each must give
// its own refusal, create no form and leave the desk visible; a desk hidden too early would stay
// hidden, as no window would end to bring it back.
TEST(MenuWindowsTest, WithoutAGameEachWindowRefusesAndNothingOpens) {
  struct Case {
    void (*open)(GameState&, platform::FormHandle);
    const char* form;
    const char* refusal;
  };
  const Case cases[] = {
      {ShowResearchMenu, "FORM24", "No research is available until a game is started or reloaded"},
      {ShowTradingMenu, "FORM25", "Trading is not available until a game is started or reloaded"},
      {ShowMiscMenu, "FORM26",
       "The Miscellaneous Functions (borrow, repay margin loan, etc.) are not available until a game is "
       "started or reloaded"},
      {ShowWatchList, "FORM27",
       "The stock quotes watch list is not available until a game is started or reloaded"},
      {ShowMarketPrices, "FORM28", "Commodity prices are not created until a game is started or reloaded"},
      {ShowMyAccount, "FORM29", "Your information will not be created until a game is begun or resumed"},
  };
  for (const Case& c : cases) {
    WindowsWorld w;
    w.g.GameLoaded = 0;
    c.open(w.g, 0);
    EXPECT_EQ(w.LastNotice(), c.refusal) << c.form;
    EXPECT_FALSE(w.Created(c.form)) << c.form;
    EXPECT_TRUE(w.DeskShown()) << c.form;
  }
}

// Each menu window hides the desk while it runs and destroys any other menu
// window; its end shows the desk and holds the ticker for a second.
TEST(MenuWindowsTest, OneMenuWindowAtATimeWithTheDeskHidden) {
  WindowsWorld w;
  // Set in the innermost handler. Without it the test could pass with none of the nested checks
  // having run.
  bool checked = false;
  w.InWindow("FORM26", [&](FormDriver&) {
    EXPECT_FALSE(w.DeskShown());
    EXPECT_EQ(w.g.Form26Open, 1);
    // This handler is registered from inside the first window, just before that window opens the
    // research one. When it runs, two menu windows have been asked for, but FORM26 is already gone
    // and its flag back at 0.
    w.InWindow("FORM24", [&](FormDriver&) {
      EXPECT_FALSE(w.Open("FORM26")) << "opening the research window ends the miscellaneous one";
      EXPECT_EQ(w.g.Form26Open, 0);
      EXPECT_EQ(w.g.Form24Open, 1);
      EXPECT_FALSE(w.DeskShown());
      checked = true;
    });
    ShowResearchMenu(w.g, 0);
  });
  const double before = w.hp.clock.Now().second;
  w.Desk().Click(kMiscMenuButton);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(w.DeskShown());
  // The sum covers four flags at once, including that of the window ended from within its own
  // handler.
  EXPECT_EQ(w.g.Form24Open + w.g.Form25Open + w.g.Form26Open + w.g.Form29Open, 0);
  EXPECT_GE(w.g.TickDeadline, static_cast<int32_t>(before)) << "the ticker pauses after the window";
}

TEST(MenuWindowsTest, ResearchCaptionsNameTheSelectedCompany) {
  struct Case {
    std::string name, sym, expected;
  };
  // A name of up to 11 characters is used as it is: "Eleven Char" has 11, "Twelve Chars" has 12
  // and gives way to its symbol. With no selection XYZ stands in. An ampersand is doubled, because
  // a single one in a button caption marks the shortcut letter.
  const Case cases[] = {
      {"", "", "XYZ Research Report"},
      {"Twelve Chars", "TWLV", "TWLV Research Report"},
      {"Eleven Char", "ELVN", "Eleven Char Research Report"},
      {"B&B Corp", "BBC", "B&&B Corp Research Report"},
  };
  for (const Case& c : cases) {
    WindowsWorld w;
    if (!c.name.empty()) {
      w.Company(500, c.name, c.sym);
      w.Select(500);
    }
    std::string shown, chart;
    w.InWindow("FORM24", [&](FormDriver& f) {
      shown = f.Text(1102);
      chart = f.Text(1115);
    });
    w.Desk().Click(kResearchMenuButton);
    EXPECT_EQ(shown, c.expected) << c.name;
    // Compares just the company part of the two captions. " Stock Chart" is 12 characters long and
    // " Research Report" 16, so cutting these endings leaves, for example, "TWLV" on both sides.
    EXPECT_EQ(chart.substr(0, chart.size() - 12), c.expected.substr(0, c.expected.size() - 16)) << chart;
  }
}

// A report or submenu that selects another company closes the chart window
// and rewrites the five company captions.
TEST(MenuWindowsTest, ASelectionChangeInTheCompanySubmenuRewritesTheCaptions) {
  WindowsWorld w;
  w.Company(500, "Old Co", "OLD");
  w.Company(501, "New Co", "NEW");
  w.Select(500);
  w.hp.ui.OnForm("FORM2", [&](FormDriver& f) {
    w.Select(501);  // as a pick in one of its reports would
    f.Close();
  });
  std::vector<std::string> captions;
  bool chart_closed = false;
  w.InWindow("FORM24", [&](FormDriver& f) {
    w.hp.ui.ShowModeless(w.hp.ui.NewForm(0, {"FORM17", "Chart", 0, 0, 100, 100}), true);
    f.Click(1125);
    chart_closed = !w.Open("FORM17");
    // The ids are in the order of the expected list below: report, profile, earnings, company
    // info, chart.
    for (int id : {1102, 1104, 1106, 1125, 1115}) captions.push_back(f.Text(id));
    EXPECT_TRUE(f.state().visible) << "the research window shows again";
  });
  w.Desk().Click(kResearchMenuButton);
  EXPECT_TRUE(chart_closed);
  EXPECT_EQ(captions, (std::vector<std::string>{"New Co Research Report", "New Co Financial Profile",
                                                "New Co Earnings Report", "New Co Company Info",
                                                "New Co Stock Chart"}));
}

TEST(MenuWindowsTest, ResearchEntriesOpenTheReportWindow) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  std::vector<std::string> captions;
  const auto note_caption = [&](FormDriver& r) {
    captions.push_back(r.Caption());
    r.Close();
  };
  w.InWindow("FORM24", [&](FormDriver& f) {
    for (int id : {1102, 1104}) {
      // The handler is set again before each click, so both reports are noted and closed. The
      // research window must be visible again after each one.
      w.hp.ui.OnForm("FORM4", note_caption);
      f.Click(id);
      EXPECT_TRUE(f.state().visible) << id;
    }
  });
  w.Desk().Click(kResearchMenuButton);
  // Stops here if a report did not open, since the lines below index the list.
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0].find("=== RESEARCH REPORT PREPARED FOR "), 0u) << captions[0];
  EXPECT_NE(captions[1].find("=== FINANCIAL PROFILE FOR "), std::string::npos) << captions[1];
}

// The research window's two search entries reach the search screen, with
// the research window hidden meanwhile: the recall only after saying that
// no search has been set up yet.
TEST(MenuWindowsTest, ResearchSearchEntriesOpenTheSearchScreen) {
  constexpr int kSearchEntry = 1110, kRecallEntry = 1108;
  for (const int id : {kSearchEntry, kRecallEntry}) {
    WindowsWorld w;
    bool screen = false;
    w.hp.ui.OnForm("FORM10", [&](FormDriver& f) {
      screen = true;
      // Has to be checked from within the search screen; once it closes, the research window shows
      // again.
      EXPECT_FALSE(w.hp.ui.Driver("FORM24").state().visible) << id;
      f.Close();
    });
    w.InWindow("FORM24", [&](FormDriver& f) {
      f.Click(id);
      EXPECT_TRUE(f.state().visible) << id;
    });
    w.Desk().Click(kResearchMenuButton);
    EXPECT_TRUE(screen) << id;
    if (id == kRecallEntry) {
      EXPECT_EQ(w.LastNotice(), "No Database Search Parameters have been entered yet");
    }
  }
}

TEST(MenuWindowsTest, CompanyInfoWithoutASelectionTakesTheLastCompanyOrRefuses) {
  for (const int32_t last : {0, WindowsWorld::kAcme}) {
    WindowsWorld w;
    w.g.LastCorp = last;
    bool submenu = false;
    // The handler is registered only where the submenu is expected. With LastCorp 0 the button
    // must end in the refusal, with Selected still 0; with a last company the button selects it
    // first and then opens FORM2.
    if (last != 0) w.hp.ui.OnForm("FORM2", [&](FormDriver& f) {
      submenu = true;
      f.Close();
    });
    w.Desk().Click(kCorpInfoButton);
    EXPECT_EQ(submenu, last != 0);
    EXPECT_EQ(w.g.Selected, last);
    EXPECT_TRUE(w.DeskShown());
    if (last == 0) {
      EXPECT_EQ(w.LastNotice(),
                "No specific company information is available until you have selected a company for "
                "viewing, trading, etc.");
    }
  }
}

}  // namespace
}  // namespace tess::menu_windows_test
