/*
 * Checks the trading window, FORM25: when it opens, what its captions say, and what its buy, bond,
 * options and futures controls lead to. Most tests set up a WindowsWorld, queue scripts for the
 * windows to come and click the main window's trade button; the whole exchange runs inside that
 * click, so scripts must be queued first and results are read afterwards. What a handler sees of
 * the window is copied to locals while the form is at hand. TurnTrades counts the turn's
 * transactions, up to five, and COCNT is the clock that refusals move on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/windows_fixture.h"

namespace tess::trading_window_test {
namespace {

using platform::Answer;
using platform::headless::FormDriver;
using testing::WindowsWorld;

// Control ids on FORM25, used both to read captions and to click.
constexpr int kBuy = 1170, kSell = 1165, kBonds = 1160, kOptions = 1155, kFutures = 1150;

TEST(TradingWindowTest, AfterFiveTransactionsItStaysShutAndTenTicksPass) {
  WindowsWorld w;
  // Five is the full allowance of a turn. The call then creates no window and moves COCNT on by 10
  // instead.
  w.g.TurnTrades = 5;
  const int32_t before = w.g.COCNT;
  ShowTradingMenu(w.g, 0);
  EXPECT_FALSE(w.Created("FORM25"));
  EXPECT_EQ(w.g.COCNT, before + 10);
}

TEST(TradingWindowTest, AfterTheGameTheStatusUpdateShowsInstead) {
  WindowsWorld w;
  w.g.NoGame = "Y";
  w.hp.ui.OnForm("FORM23", [](FormDriver& f) { f.Click(1); });
  ShowTradingMenu(w.g, 0);
  EXPECT_FALSE(w.Created("FORM25"));
  EXPECT_TRUE(w.Created("FORM23"));
}

// The captions follow the player's position: "Back" while short, "Short" on
// the sell label unless the player holds the stock long.
TEST(TradingWindowTest, CaptionsFollowTheSelectionAndThePosition) {
  // A negative held is a short position, and an empty name means that no company is selected.
  struct Case {
    std::string name, sym;
    int32_t industry;
    int64_t held;
    std::string buy, sell, options;
  };
  // Each caption has its own room for the name and falls back on the symbol when it is too long.
  // "Buy" still takes the 11 letters of "Acme Widget" but not the 12 of "Acme Widgets"; the longer
  // "Buy Back" takes the 6 of "Sixsix" but not the 7 of "Sevenss". Industry 71 adds "ETF" to the
  // name. An ampersand is doubled because a single one in a Windows caption marks the access key.
  // With nothing selected the captions say XYZ.
  const Case cases[] = {
      {"", "", 10, 0, "Buy XYZ Stock", "Sell XYZ Short", "Trade XYZ Options"},
      {"Acme Widgets", "ACME", 10, 100, "Buy ACME Stock", "Sell ACME Stock", "Trade ACME Options"},
      {"Acme Widget", "ACME", 10, 0, "Buy Acme Widget Stock", "Sell ACME Short", "Trade ACME Options"},
      {"Sixsix", "SIX", 10, -50, "Buy Back Sixsix Stock", "Sell Sixsix Short", "Trade Sixsix Options"},
      {"Sevenss", "SVN", 10, -50, "Buy Back SVN Stock", "Sell Sevenss Short", "Trade Sevenss Options"},
      {"Gold Fund", "GLDF", 71, 10, "Buy Gold Fund ETF Stock", "Sell Gold Fund ETF Stock", "Trade GLDF Options"},
      {"A&B", "AB", 10, 0, "Buy A&&B Stock", "Sell A&&B Short", "Trade A&&B Options"},
  };
  for (const Case& c : cases) {
    WindowsWorld w;
    if (!c.name.empty()) {
      w.Company(500, c.name, c.sym, c.industry);
      w.Select(500);
      if (c.held != 0) w.Holds(500, c.held);
    }
    std::vector<std::string> shown;
    // Runs when the trade button below opens FORM25, so shown is still empty until that click.
    w.InWindow("FORM25", [&](FormDriver& f) {
      for (int id : {kBuy, kSell, kOptions}) shown.push_back(f.Text(id));
    });
    w.Desk().Click(kTradeMenuButton);
    EXPECT_EQ(shown, (std::vector<std::string>{c.buy, c.sell, c.options})) << c.name;
  }
}

// Queues the answers to a whole purchase: accept the quotation, give the number of shares, accept
// the terms, close the confirmation. Call it before the click on the buy label, which runs through
// all four.
void ScriptPurchase(WindowsWorld& w, const std::string& count) {
  w.hp.ui.AnswerBox("Stock Quotation", Answer::kYes);
  w.hp.ui.AnswerInput("Enter Number of Shares To Buy", count);
  w.hp.ui.AnswerBox("Review Terms of Proposed Purchase", Answer::kYes);
  w.hp.ui.AnswerBox("STOCK TRADE CONFIRMATION", Answer::kOk);
}

// After a purchase the window shows again with the position's captions,
// unless the purchase was the turn's fifth transaction or opened a new
// position (the desk closes the window then).
TEST(TradingWindowTest, AfterAPurchaseTheWindowShowsAgainOrCloses) {
  // held is the position and made the number of transactions before the purchase; stays tells
  // whether the window is still up after it.
  struct Case {
    int64_t held;
    int32_t made;
    bool stays;
  };
  // The first case adds to a holding with trades to spare, so the window stays. The second is the
  // turn's fifth transaction (4 + 1), and the third opens a position from nothing; either is
  // enough to close it.
  for (const Case c : {Case{50, 0, true}, Case{50, 4, false}, Case{0, 0, false}}) {
    WindowsWorld w;
    w.Select(WindowsWorld::kAcme);
    if (c.held != 0) w.Holds(WindowsWorld::kAcme, c.held);
    w.g.TurnTrades = c.made;
    ScriptPurchase(w, "100");
    bool open_after = false, shown_after = false;
    std::string sell_after;
    w.InWindow("FORM25", [&](FormDriver& f) {
      // The click returns once the purchase is over, so the next lines read the window as the
      // purchase left it.
      f.Click(kBuy);
      open_after = f.IsOpen();
      shown_after = f.state().visible;
      sell_after = f.Text(kSell);
    });
    w.Desk().Click(kTradeMenuButton);
    EXPECT_EQ(w.g.HoldShares(1, 1), c.held + 100) << c.held << " " << c.made;
    EXPECT_EQ(w.g.TurnTrades, c.made + 1);
    // Five a turn less those made and this one: with 0 made the label says 4, with 4 made it says
    // 0.
    EXPECT_EQ(w.Label(kTransactionsLabel), "Transactions Remaining:  " + std::to_string(4 - c.made));
    EXPECT_EQ(open_after, c.stays) << c.held << " " << c.made;
    EXPECT_EQ(shown_after, c.stays);
    // The sell caption counts only while the window is up; it says "Stock", not "Short", since the
    // player is long.
    if (c.stays) {
      EXPECT_EQ(sell_after, "Sell ACME Stock");
    }
    EXPECT_TRUE(w.DeskShown());
  }
}

TEST(TradingWindowTest, BondsWaitForTheBackgroundCheckNamingTheRegulator) {
  struct Case {
    const char* currency;
    const char* regulator;
  };
  for (const Case c : {Case{"USA", "S.E.C."}, Case{"CAN", "Stock Exchange"}}) {
    WindowsWorld w;
    w.g.CurrencyCode = c.currency;
    // The check is still pending at count 249 in the first quarter of the starting year. All three
    // values matter, as the refusal goes by the date.
    w.g.Year = w.g.StartYear;
    w.g.Quarter = 1;
    w.g.COCNT = 249;
    bool stays = false;
    w.InWindow("FORM25", [&](FormDriver& f) {
      f.Click(kBonds);
      // The refusal is a notice and not an exit: the trading window stays open and visible.
      stays = f.IsOpen() && f.state().visible;
    });
    w.Desk().Click(kTradeMenuButton);
    EXPECT_TRUE(stays);
    EXPECT_EQ(w.LastNotice(),
              std::string("Your background check is not yet completed, but should be finished by about "
                          "January 15th. Until it is, you may not execute any bond trades, pursuant to ") +
                  c.regulator +
                  " regulations. (You seem to have a colorful past, according to your police files....)");
  }
}

// Until the desk is built, the futures button asks for the commodity and
// the transaction and runs that order; here a purchase of gold whose quote
// table is closed without a month.
TEST(TradingWindowTest, TheFuturesButtonRunsAFuturesOrderAndTheWindowShowsAgain) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  // Level 500 stands for the net worth of 500,000 that futures need; the next test is refused at
  // 400.
  w.g.TradingLevel(1) = 500;
  w.hp.ui.OnForm("FORM18", [](FormDriver& f) {
    f.Click(544);  // &GOLD
    f.Click(542);  // &BUY
    // FORM18 may have closed already on the choice of BUY; 556 is clicked only if it is still
    // open.
    if (f.IsOpen()) f.Click(556);
  });
  bool shown = false;
  w.InWindow("FORM25", [&](FormDriver& f) {
    f.Click(kFutures);
    shown = f.IsOpen() && f.state().visible;
  });
  std::string caption;
  // Closing the price table without choosing a month cancels the order, which gives the notice
  // checked below.
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    caption = f.Caption();
    f.Close();
  });
  w.Desk().Click(kTradeMenuButton);
  EXPECT_EQ(caption, "     Gold Futures Prices === Each contract is for 100 ounces of gold");
  EXPECT_EQ(w.LastNotice(), "No contract selected .... Transaction canceled.");
  EXPECT_TRUE(shown);
}

// Futures need the privilege that a net worth of 500,000 earns.
TEST(TradingWindowTest, TheFuturesButtonNeedsFuturesPrivileges) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  // Enough for options but not for futures, so the refusal must come from the futures limit
  // itself.
  w.g.TradingLevel(1) = 400;
  w.hp.ui.AnswerBox("TRADE NOT PERMITTED", platform::Answer::kOk);
  w.InWindow("FORM25", [&](FormDriver& f) { f.Click(kFutures); });
  w.Desk().Click(kTradeMenuButton);
  // Stops the test here if no box was shown, because back() on an empty list is undefined.
  ASSERT_FALSE(w.hp.ui.Boxes().empty());
  const auto& box = w.hp.ui.Boxes().back().box;
  EXPECT_EQ(box.caption, "TRADE NOT PERMITTED");
  EXPECT_EQ(box.text.rfind("You do not yet have commodity futures or stock index futures trading privileges.\r\r", 0), 0u);
  // The refusal comes before the order form, so FORM18 is not shown.
  EXPECT_EQ(w.hp.ui.LastForm("FORM18"), 0);
}

// The options button opens the options desk for the selected company, and
// the trading window shows again once it closes.
TEST(TradingWindowTest, TheOptionsButtonOpensTheOptionsDesk) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  // 400 is the level at which options open; 300 is still refused in the tests further down.
  w.g.TradingLevel(1) = 400;
  std::string caption;
  w.hp.ui.OnForm("FORM22", [&](FormDriver& d) {
    caption = d.Caption();
    d.Click(2);
  });
  bool shown = false;
  w.InWindow("FORM25", [&](FormDriver& f) {
    f.Click(kOptions);
    shown = f.IsOpen() && f.state().visible;
  });
  w.Desk().Click(kTradeMenuButton);
  EXPECT_TRUE(caption.starts_with("Options Trading Desk: ")) << caption;
  EXPECT_TRUE(shown);
  // Looking into the desk and leaving it uses up no transaction.
  EXPECT_EQ(w.g.TurnTrades, 0);
}

// The date stays as the fixture sets it, unlike in the background check test, and here the bond
// desk opens.
TEST(TradingWindowTest, TheBondsLabelOpensTheBondDeskAndTheWindowShowsAgain) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  bool desk = false, shown = false;
  w.hp.ui.OnForm("FORM13", [&](FormDriver& d) {
    desk = d.Caption().starts_with("Bond Trading Desk - ");
    d.Click(2);
  });
  w.InWindow("FORM25", [&](FormDriver& f) {
    f.Click(kBonds);
    shown = f.IsOpen() && f.state().visible;
  });
  w.Desk().Click(kTradeMenuButton);
  EXPECT_TRUE(desk);
  EXPECT_TRUE(shown);
}

// These messages break lines with a lone carriage return, where the InBox texts use "\r\n".
const std::string kCR = "\r";

// Why the options desk stays shut, by the player's standing.
TEST(TradingWindowTest, OptionsRefusalTexts) {
  const std::string not_qualified =
      "You are not currently qualified to trade options." + kCR + kCR +
      "To do so, you will need to increase your account to a net value of at least $400,000 before your "
      "stockbrokers, Gilt & Fenn, will allow you to trade put and call options. " +
      kCR + kCR + "Options trading is quite complex";
  const std::string frozen =
      "You are not eligible to trade options." + kCR + kCR +
      "You cheated before your net worth met the requirement for options trading, so your eligibility was "
      "frozen at that point, and for the rest of this game, you will not be eligible to trade options or "
      "futures";
  // opening_weeks moves the date into the first quarter of the starting year, where the
  // application is still pending. level and cheat are the player's TradingLevel and CheatMark.
  // Only the start and the end of a message are compared, so the wording between them is free.
  struct Case {
    const char* what;
    bool opening_weeks;
    int32_t level, cheat;
    bool selected;
    std::string starts;
    std::string ends;
  };
  // For a cheat the level reached decides how much is lost, and the ending grows as the level
  // falls: at 300 options and futures, at 200 short sales too, at 0 margin trading as well. In the
  // opening weeks the level decides between a promised date (400) and the bare requirement (0).
  const Case cases[] = {
      {"small account early", true, 0, 0, true,
       "You do not yet have options trading privileges. Your application to your broker has been "
       "submitted, and if your credit",
       "A minimum net worth of at least $400,000 will be required, in order to qualify to trade options. "
       "That may take a while."},
      {"qualified early", true, 400, 0, true,
       "You do not yet have options trading privileges. Your application to your broker has been "
       "submitted and should be approved by the beginning of February, 2029, since you have met the "
       "minimum net worth requirement of $400,000. ",
       ". "},
      {"not qualified", false, 100, 0, true, not_qualified, "successfully trading in the capital markets."},
      {"cheated at 300", false, 300, 6, true, frozen, "options or futures"},
      {"cheated at 200", false, 200, 6, true, frozen, "options or futures, or sell stocks short."},
      {"cheated at 0", false, 0, 99, true, frozen,
       "options or futures, sell stocks short, or trade 'on margin' (borrow from your broker)."},
      {"no selection", false, 400, 0, false,
       "No company has been selected. Before trading options, you need to select a (publicly-traded) "
       "company on whose stock you will buy or sell put or call options.",
       "options."},
      {"allowed", false, 400, 0, true, "", ""},
  };
  for (const Case& c : cases) {
    WindowsWorld w;
    if (c.opening_weeks) {
      w.g.Year = w.g.StartYear;
      w.g.Quarter = 1;
      w.g.COCNT = 502;
    }
    w.g.TradingLevel(1) = c.level;
    w.g.CheatMark(1) = c.cheat;
    if (c.selected) w.Select(WindowsWorld::kAcme);
    const std::string m = OptionsRefusal(w.g);
    EXPECT_EQ(m.substr(0, c.starts.size()), c.starts) << c.what;
    // Must come before the next line: the sizes are unsigned, so with a message shorter than the
    // ending the subtraction would wrap and substr would throw.
    ASSERT_GE(m.size(), c.ends.size()) << c.what;
    EXPECT_EQ(m.substr(m.size() - c.ends.size()), c.ends) << c.what;
  }
}

// The limit is given in local money: 400,000 times the rate of 1.5 makes 600,000, with the U.S.
// figure beside it. Both wordings are covered, the one for the opening weeks and the one for
// later.
TEST(TradingWindowTest, OptionsRefusalOutsideTheUsaGivesTheDollarEquivalent) {
  WindowsWorld w;
  w.g.CurrencyCode = "CAN";
  w.g.ExchRate = 1.5f;
  w.g.Year = w.g.StartYear;
  w.g.Quarter = 1;
  w.g.COCNT = 10;
  const std::string m = OptionsRefusal(w.g);
  EXPECT_NE(m.find("A minimum net worth of at least $600,000 will be required, in order to qualify to "
                   "trade options. (Equivalent of $400,000 U.S.) That may take a while."),
            std::string::npos)
      << m;
  // A year on, the application no longer matters and the level does; 300 falls short of 400, so
  // the "not qualified" text appears.
  w.g.Year += 1;
  w.g.TradingLevel(1) = 300;
  EXPECT_NE(OptionsRefusal(w.g).find("at least $600,000 ($400,000 U.S. equivalent) before your"), std::string::npos);
}

TEST(TradingWindowTest, ARefusedOptionsClickShowsTheStopBoxAndTwoTicksPass) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  w.hp.ui.AnswerBox("NO TRADE POSSIBLE", Answer::kOk);
  const int32_t before = w.g.COCNT;
  bool stays = false;
  w.InWindow("FORM25", [&](FormDriver& f) {
    f.Click(kOptions);
    stays = f.IsOpen();
  });
  w.Desk().Click(kTradeMenuButton);
  ASSERT_FALSE(w.hp.ui.Boxes().empty());
  const platform::MessageBoxSpec& box = w.hp.ui.Boxes().back().box;
  EXPECT_EQ(box.caption, "NO TRADE POSSIBLE");
  EXPECT_EQ(box.icon, platform::Icon::kStop);
  // 49 is the length of that first sentence; the advice that follows it is left to the test of the
  // refusal texts.
  EXPECT_EQ(box.text.substr(0, 49), "You are not currently qualified to trade options.");
  // A refused click costs 2 ticks, against the 10 that pass when the turn's trades are used up.
  EXPECT_EQ(w.g.COCNT, before + 2);
  EXPECT_TRUE(stays);
}

}  // namespace
}  // namespace tess::trading_window_test
