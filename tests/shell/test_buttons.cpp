#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/desk_fixture.h"
#include "shell/play/symbol_box.h"
#include "support/typed_answers.h"
#include "text/strings.h"

namespace tess::buttons_test {
namespace {

using platform::Notify;
using platform::headless::FormDriver;
using testing::DeskWorld;

struct ButtonsTest : ::testing::Test, DeskWorld {
  ButtonsTest() { StartGame({{"A"}}); }  // a lone human: no turn announcements
};

// END MY TURN lets 20 ticks pass silently while the ticker is off, unless the
// quarter's close is near.
TEST_F(ButtonsTest, EndMyTurnFastForwardsSilentlyBelow1570) {
  struct Case {
    int32_t cocnt;
    const char* ticker;
    int32_t after;
  };
  for (const Case c : {Case{1560, "", 1580}, Case{1569, "STOP", 1589}, Case{1570, "", 1570},
                       Case{1560, "RUN", 1560}}) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.g.COCNT = c.cocnt;
    w.g.TickerState = c.ticker;
    w.Desk().Click(kEndTurnButton);
    EXPECT_EQ(w.g.COCNT, c.after) << c.cocnt << " " << c.ticker;
    EXPECT_EQ(w.g.TickerHeld, "N");
    EXPECT_EQ(w.g.ModeWord, "");
    EXPECT_EQ(w.Label(kTickerLine), "") << "silent ticks show nothing";
  }
}

TEST_F(ButtonsTest, ChangeCostsFiveTicksOnlyWhileTheTickerIsOffBelow1578) {
  struct Case {
    int32_t cocnt;
    const char* ticker;
    int32_t after;
  };
  for (const Case c : {Case{1000, "", 1005}, Case{1578, "", 1578}, Case{1000, "RUN", 1000}}) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.g.COCNT = c.cocnt;
    w.g.TickerState = c.ticker;
    w.hp.ui.OnForm("FORM5", [](FormDriver& f) { f.Click(2); });  // the symbol box, when it asks
    w.Desk().Click(kChangeButton);
    EXPECT_EQ(w.g.COCNT, c.after) << c.cocnt << " " << c.ticker;
  }
}

TEST_F(ButtonsTest, GoWithAnEmptyBoxPutsTheSelectedSymbolBack) {
  Company(500, "ACME INC", "ACM");
  g.Selected = 500;
  Desk().Type(kSymbolBox, "");
  Desk().Click(kGoButton);
  EXPECT_EQ(Label(kSymbolBox), "ACM");
  EXPECT_EQ(g.Selected, 500);
}

TEST_F(ButtonsTest, TheSymbolBoxEmptiesWhenItGainsTheFocus) {
  Company(500, "ACME INC", "ACM");
  g.Selected = 500;
  Desk().Click(kGoButton);
  ASSERT_EQ(Label(kSymbolBox), "ACM");
  Desk().Focus(kSymbolBox);
  EXPECT_EQ(Label(kSymbolBox), "");
  EXPECT_EQ(g.Selected, 500);
}

// A player's number during a game goes to that player, not to the company
// whose symbol happens to be the same number; with fewer players it is a
// symbol.
TEST_F(ButtonsTest, GoWithANumberIsAPlayerOrASymbolByThePlayerCount) {
  struct Case {
    int players;
    int32_t selected_after;
  };
  for (const Case c : {Case{4, 500}, Case{2, 600}}) {
    DeskWorld w;
    std::vector<testing::Seat> seats(static_cast<std::size_t>(c.players), testing::Seat{"P"});
    w.StartGame(seats);
    w.Company(500, "ACME INC", "ACM");
    w.Company(600, "THREE CO", "3");
    w.g.Selected = 500;
    w.Desk().Type(kSymbolBox, "3");
    w.Desk().Click(kGoButton);
    EXPECT_EQ(w.g.Selected, c.selected_after) << c.players;
    EXPECT_TRUE(w.Notices().empty()) << c.players;
  }
}

// A known symbol is selected and, with automatic adding on, goes to the
// watch list; an unknown one selects nothing and leaves the box empty.
TEST_F(ButtonsTest, GoSelectsWhatTheSymbolNames) {
  struct Case {
    const char* typed;
    int32_t selected;
    const char* box;
    bool added;
  };
  for (const Case c : {Case{"BLT", 600, "BLT", true}, Case{"ZZZZ", 500, "", false}}) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.Company(500, "ACME INC", "ACM");
    w.Company(600, "BOLT CO", "BLT");
    w.g.Selected = 500;
    w.g.AutoAddSetting = 1;
    w.hp.ui.AcceptAllBoxes();
    w.Desk().Type(kSymbolBox, c.typed);
    w.Desk().Click(kGoButton);
    EXPECT_EQ(w.g.Selected, c.selected) << c.typed;
    EXPECT_EQ(w.Label(kSymbolBox), c.box) << c.typed;
    EXPECT_EQ(w.g.WatchCorp(1, w.g.PLAYER) == 600, c.added) << c.typed;
  }
}

// Whatever is typed into a symbol box is a symbol to look up: only digits
// alone are read as a number. Go and the Change dialog tell that no company
// has the symbol, select nothing and raise no error; an empty entry names
// nothing.
TEST_F(ButtonsTest, HostileEntriesInTheSymbolBoxesAreSymbolsToLookUp) {
  std::vector<std::string> entries = {"-3", "0", "", "1601", "131.0", "3.4"};
  for (const auto& row : testing::WholeNumberRows()) entries.push_back(row.typed);
  for (const bool change : {false, true}) {
    for (const std::string& typed : entries) {
      SCOPED_TRACE(::testing::Message() << (change ? "Change: " : "Go: ") << typed);
      DeskWorld w;
      w.StartGame({{"Ann"}, {"Bob"}, {"Cy"}, {"Di"}});
      w.Company(131, "ACME INC", "ACM");
      w.Company(600, "BOLT CO", "BLT");
      w.g.Selected = 600;
      w.g.TickerState = "RUN";  // no ticks pass after the dialog
      std::string entry;
      if (change) {
        w.hp.ui.OnForm("FORM5", [&](FormDriver& f) {
          f.Type(kInBoxEntry, typed);
          entry = f.Text(kInBoxEntry);
          f.Click(kInBoxOk);
        });
        w.Desk().Click(kChangeButton);
      } else {
        w.Desk().Type(kSymbolBox, typed);
        entry = w.hp.ui.GetText(w.g.hForm1, kSymbolBox);
        w.Desk().Click(kGoButton);
      }
      EXPECT_EQ(w.g.Selected, 600);
      const std::string trimmed = text::Trim(entry);
      EXPECT_EQ(w.Notices(), trimmed.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{
                                                   "Invalid entry! No company can be found with the stock symbol " +
                                                   trimmed});
      EXPECT_TRUE(w.Boxes().empty());
      EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
    }
  }
}

TEST_F(ButtonsTest, SelectLastSwapsTheTwoCompaniesAndTicksOnce) {
  Company(500, "ACME INC", "ACM");
  Company(600, "BOLT CO", "BLT");
  g.Selected = 600;
  g.LastCorp = 500;
  Desk().Click(kSelectLastButton);
  EXPECT_EQ(g.Selected, 500);
  EXPECT_EQ(g.LastCorp, 600);
  EXPECT_EQ(Label(kSelectLastButton), "Se&lect BLT");
  EXPECT_EQ(g.COCNT, 301);
}

TEST_F(ButtonsTest, SelectLastWithAGoneCompanyTellsItsFateAndForgetsIt) {
  Company(500, "ACME INC", "ACM");
  Company(600, "BOLT CO", "BLT");
  g.ST(500) = 2;
  g.Selected = 600;
  g.LastCorp = 500;
  Desk().Click(kSelectLastButton);
  EXPECT_EQ(g.Selected, 600);
  EXPECT_EQ(g.LastCorp, 0);
  EXPECT_EQ(Label(kSelectLastButton), "Se&lect Last");
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "ACME INC has been liquidated, and no longer exists.");
  EXPECT_EQ(g.COCNT, 300);
}

TEST_F(ButtonsTest, SelectLastWithoutALastCompanyRemembersTheSelectedOne) {
  Company(600, "BOLT CO", "BLT");
  g.Selected = 600;
  g.LastCorp = 0;
  Desk().Click(kSelectLastButton);
  EXPECT_EQ(g.Selected, 600);
  EXPECT_EQ(g.LastCorp, 600);
  EXPECT_EQ(Label(kSelectLastButton), "Se&lect BLT");
}

TEST_F(ButtonsTest, OnlyADoubleClickOnTheLogoOpensTheCheatMenu) {
  std::string caption;
  hp.ui.OnForm("FORM21", [&caption](platform::headless::FormDriver& f) {
    caption = f.Caption();
    f.Click(1);  // CL&OSE with nothing chosen
  });
  Desk().Click(kLogo);
  EXPECT_EQ(hp.ui.LastForm("FORM21"), 0);
  try {
    Desk().DoubleClick(kLogo);
  } catch (const platform::headless::ScriptFailure& f) {
    FAIL() << f.message;
  }
  EXPECT_EQ(caption, "CHEAT MENU (For A)");
  EXPECT_FALSE(hp.ui.IsOpen(hp.ui.LastForm("FORM21")));
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

TEST_F(ButtonsTest, StockChartOfANewCompanyExplainsItself) {
  Company(700, "NEWCO", "NEW");
  g.Selected = 700;
  Desk().Click(kStockChartButton);
  ASSERT_FALSE(Notices().empty());
  EXPECT_NE(Notices().back().find("stock charts are not available for new start-ups."), std::string::npos);
}

TEST_F(ButtonsTest, TickerButtonStartsTheLoopAndAClickStopsIt) {
  std::string running_caption;
  hp.ui.Post([this, &running_caption] {
    running_caption = Label(kTickerButton);
    Desk().Click(kTickerButton);
  });
  Desk().Click(kTickerButton);
  EXPECT_EQ(running_caption, "TICKER ON/OFF");
  EXPECT_EQ(g.TickerOn, 0);
  EXPECT_EQ(Label(kTickerButton), "START TICKER");
  EXPECT_EQ(g.hTicker, 0);
}

// A running clock stops at the first click of the ticker button, even when
// the button's own state was left off by something else meanwhile; once it
// has stopped the button says START TICKER.
TEST_F(ButtonsTest, ARunningClockStopsAtTheFirstClick) {
  bool second_click = false;
  hp.ui.Post([this] {
    g.TickerOn = 0;  // left so by a command's silent ticks, say
    Desk().Click(kTickerButton);
  });
  hp.ui.Post([this, &second_click] {
    if (g.TickerState != "RUN") return;
    second_click = true;
    Desk().Click(kTickerButton);
  });
  Desk().Click(kTickerButton);
  EXPECT_FALSE(second_click);
  EXPECT_NE(g.TickerState, "RUN");
  EXPECT_EQ(g.hTicker, 0);
  EXPECT_EQ(Label(kTickerButton), "START TICKER");
}

// The menu buttons open their windows; after a turn's five transactions
// the trading window stays shut and lets ten ticks pass instead (which end
// the turn). The research window's five ticks after it fall in the second
// its end holds the ticker, so none pass.
TEST_F(ButtonsTest, MenuButtonsOpenTheirWindows) {
  struct Case {
    int id;
    const char* form;
    int32_t trades, ticks;
  };
  const Case cases[] = {{kTradeMenuButton, "FORM25", 4, 0}, {kTradeMenuButton, "", 5, 10},
                        {kResearchMenuButton, "FORM24", 5, 0}, {kMyFinInfoButton, "FORM29", 5, 0},
                        {kMiscMenuButton, "FORM26", 5, 0}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.g.TurnTrades = c.trades;
    std::string opened;
    w.hp.ui.Post([&] {
      for (const char* name : {"FORM24", "FORM25", "FORM26", "FORM29"}) {
        if (w.hp.ui.FindForm(name) == 0) continue;
        opened = name;
        w.hp.ui.Driver(name).Click(1);
      }
    });
    w.Desk().Click(c.id);
    EXPECT_EQ(opened, c.form) << c.id << " " << c.trades;
    EXPECT_EQ(w.g.COCNT, 300 + c.ticks) << c.id << " " << c.trades;
  }
}

TEST_F(ButtonsTest, MyChartAndTheNetWorthFigureChartThePlayer) {
  for (int id : {kMyChartButton, kNetWorthFigure}) {
    DeskWorld w;
    w.StartGame({{"A"}, {"B"}});
    w.g.PLAYER = 2;
    w.g.ChartSize = 2;
    std::string charted;
    w.hp.ui.OnForm("FORM17", [&charted](FormDriver& f) {
      charted = f.Caption();
      f.Close();
    });
    w.Desk().Click(id);
    EXPECT_EQ(charted, "Monthly Net Worth Chart for " + w.g.CorpName(2)) << id;
  }
}

TEST_F(ButtonsTest, MiscellaneousDeskButtonsRefuseOnceTheGameIsOver) {
  // Whether the desk behind the button ran: a player without margin
  // privileges is refused a loan in a box, one without debt is told so,
  // and the alert dialog comes up for an alert.
  struct Case {
    void (*button)(GameState&);
    const char* name;
    bool (*ran)(DeskWorld&);
    const char* refusal;
  };
  const Case cases[] = {
      {BorrowBtn, "borrow",
       [](DeskWorld& w) {
         const auto& boxes = w.hp.ui.Boxes();
         return !boxes.empty() && boxes.back().box.caption == "BORROWING REQUEST DENIED!";
       },
       "The game is over; it is too late to borrow now"},
      {RepayMarginBtn, "repay",
       [](DeskWorld& w) {
         return !w.Notices().empty() && w.Notices().back() == "You don't owe on any margin debt at this time.";
       },
       "The game is over; too late to pay off debt"},
      {PriceAlertBtn, "alert", [](DeskWorld& w) { return w.hp.ui.LastForm("FORM30") != 0; },
       "The game is over; too late to set price alerts"}};
  for (const Case& c : cases) {
    DeskWorld w;
    w.StartGame({{"A"}});
    w.hp.ui.AnswerBox("BORROWING REQUEST DENIED!", platform::Answer::kOk);
    w.hp.ui.OnForm("FORM30", [](platform::headless::FormDriver& f) { f.Click(1); });
    c.button(w.g);
    EXPECT_TRUE(c.ran(w)) << c.name;
    DeskWorld over;
    over.StartGame({{"A"}});
    over.g.NoGame = "Y";
    c.button(over.g);
    EXPECT_FALSE(c.ran(over)) << c.name;
    ASSERT_FALSE(over.Notices().empty());
    EXPECT_EQ(over.Notices().back(), c.refusal);
  }
}

}  // namespace
}  // namespace tess::buttons_test
