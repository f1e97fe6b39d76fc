// What each button and clickable figure of the desk runs, seen from outside:
// the window, box or notice it brings up (and for whose seat), the chart it
// opens, what it does to the selection and the watch list, and how many
// ticks pass after it. Each click is made once, on a desk of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/market_series.h"
#include "platform/ui.h"
#include "single/desk_ids.h"
#include "support/typed_answers.h"
#include "text/strings.h"
#include "tests/single/desk_world.h"

namespace tess::desk_clicks_test {
namespace {

using testing::DeskWindowWorld;
using testing::FormDriver;

// Every modal window a click may bring up.
const char* const kWindows[] = {"FORM2",  "FORM4",  "FORM5",  "FORM10", "FORM12", "FORM13", "FORM17",
                                "FORM18", "FORM20", "FORM22", "FORM23", "FORM30", "FORM32"};

constexpr int32_t kSmall = 403;

// A desk whose player sits in seat 2 (Bea, human), beside Ann in seat 1
// (a computer): whatever the desk shows of "my" account must be Bea's. Bea
// holds HOLD and watches Small Co; Acme, with three months of prices, is
// selected, and HOLD was before it.
struct ClickWorld : DeskWindowWorld {
  std::vector<std::string> shown;  // the windows, boxes and notices, as they came
  int32_t ticks = 0;
  std::string player_line;  // after the click

  ClickWorld() {
    StartGame();
    g.IsComputer(1) = 1;
    g.IsComputer(2) = 0;
    g.CorpName(2) = g.PlayerStatus(2) = "Bea";
    g.Sym(2) = "BEA";
    g.PLAYER = g.ActivePlayer = 2;
    g.CurPlayerName = g.ActivePlayerName = "Bea";
    g.Cash(2) = 100000;
    Company(kSmall, "Small Co", "SMCO", 10);
    g.HoldCorp(0, 2) = 1;
    g.HoldCorp(1, 2) = kHolding;
    g.HoldShares(1, 2) = 100;
    g.WatchCorp(0, 2) = 1;
    g.WatchCorp(1, 2) = kSmall;
    for (int m = 1; m <= 3; ++m) g.SP_LAST(m, kAcme) = 50;  // three months charted
    Select(kAcme);
    g.LastCorp = kHolding;
    for (const char* name : kWindows)
      pf.hp.ui.OnEveryForm(name, [this, name](FormDriver& f) {
        std::string seen = name;
        if (seen == "FORM17") seen += " of " + std::to_string(g.ChartEntity);
        shown.push_back(seen + ": " + f.Caption());
        f.Close();
        for (int id : {1, 2})
          if (f.IsOpen() && f.Has(id) && f.Enabled(id)) f.Click(id);
      });
    pf.hp.ui.AcceptAllBoxes();
    for (int i = 0; i < 10; ++i) pf.hp.ui.AnswerInput("", "");
  }

  // Clicks `id` on the desk (after typing `typed` into the symbol box).
  void Click(int id, const std::string& typed) {
    Show([&](FormDriver& f) {
      const std::size_t boxes = pf.hp.ui.BoxTexts().size(), notices = pf.hp.processes.Notices().size();
      if (!typed.empty()) {
        f.Focus(kSymbolBox);
        f.Type(kSymbolBox, typed);
      }
      if (id == kTickerButton) {  // once the clock runs, the player stops it
        pf.hp.ui.Post([this] {
          shown.push_back("ticker: " + g.ui().GetText(g.hForm1, kTickerButton) + " " + g.TickerState);
          pf.hp.ui.Driver(g.hForm1).Click(kTickerButton);
        });
      }
      const int32_t before = g.COCNT;
      f.Click(id);
      ticks = g.COCNT - before;
      player_line = f.Text(kPlayerLabel);
      const auto texts = pf.hp.ui.BoxTexts();
      for (std::size_t i = boxes; i < texts.size(); ++i) shown.push_back("box: " + texts[i]);
      const auto& said = pf.hp.processes.Notices();
      for (std::size_t i = notices; i < said.size(); ++i) shown.push_back("notice: " + said[i]);
    });
  }

  bool Shown(const std::string& start) const {
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return s.starts_with(start); });
  }

  std::string Watched(int32_t seat) {
    std::string list;
    for (int32_t k = 1; k <= 15; ++k)
      if (g.WatchCorp(k, seat) != 0) list += (list.empty() ? "" : " ") + g.Sym(g.WatchCorp(k, seat));
    return list;
  }

  std::string Everything() const {
    std::string all;
    for (const std::string& s : shown) all += "\n  " + s.substr(0, 120);
    return all;
  }
};

TEST(DeskClicks, EachControlRunsItsOwnRoutine) {
  const struct {
    int id;
    const char* typed;     // into the symbol box first
    const char* shows;     // the start of a window's, box's or notice's text
    int32_t ticks;         // -1: as many as the running clock makes
    int32_t selected;      // afterwards
    const char* watched;   // Bea's watch list afterwards
  } cases[] = {
      // research
      {kStockChartButton, "", "FORM17 of 401: ", 0, 401, "SMCO"},
      {kChangeButton, "", "FORM5: CHANGE SELECTED COMPANY", 5, 401, "SMCO"},
      {kRecallSearchBtn, "", "FORM10: DATABASE SEARCH SCREEN", 4, 401, "SMCO"},
      {kSelectLastButton, "", "", 1, 402, "SMCO"},
      {kCompanyInfoBtn, "", "FORM2: Company Information Submenu (for Acme Widgets)", 3, 401, "SMCO"},
      {kGeneralBtn, "", "FORM2: General Research Menu", 3, 401, "SMCO"},
      {kGoButton, "HOLD", "", 0, 402, "SMCO"},
      // trading
      {kBuyStockLabel, "", "box: STOCK QUOTE:  Acme Widgets", 2, 401, "SMCO"},
      {kSellStockLabel, "", "box: You have no shares of Acme Widgets to sell.", 0, 401, "SMCO"},
      {kBondsLabel, "", "FORM13: Bond Trading Desk", 2, 401, "SMCO"},
      {kOptionsLabel, "", "box: You do not yet have options trading privileges.", 2, 401, "SMCO"},
      {kFuturesLabel, "", "box: You do not yet have commodity futures", 3, 401, "SMCO"},
      {kEndTurnButton, "", "box: Bea's turn begins now...", 20, 401, "SMCO"},
      {kTickerButton, "", "ticker: TICKER ON/OFF RUN", -1, 401, "SMCO"},
      {kBorrowLabel, "", "box: LOAN APPLICATION IS REJECTED.", 2, 401, "SMCO"},
      {kRepayLabel, "", "notice: You don't owe on any margin debt", 0, 401, "SMCO"},
      // my account
      {kNetWorthFigure, "", "FORM17 of 2: Monthly Net Worth Chart for Bea", 0, 401, "SMCO"},
      {kNetWorthChartLabel, "", "FORM17 of 2: Monthly Net Worth Chart for Bea", 0, 401, "SMCO"},
      {kCashFlowLabel, "", "FORM4:            === ANNUAL CASH FLOW PROJECTION FOR Bea ===", 0, 401, "SMCO"},
      {kTradingStatusLabel, "", "FORM23: Your Status Update", 4, 401, "SMCO"},
      {kMyStocksLabel, "", "FORM4: ===  STOCK PORTFOLIO LISTING FOR BEA ===", 1, 401, "SMCO"},
      {kMyBondsLabel, "", "FORM4: ===  BOND PORTFOLIO LISTING FOR BEA ===", 1, 401, "SMCO"},
      {kMyOptionsLabel, "", "notice: Nothing to display...\r\n\r\nYou do not have any", 2, 401, "SMCO"},
      {kAccountSummaryLabel, "", "FORM4:            === PERSONAL ACCOUNT INFORMATION FOR Bea ===", 1, 401, "SMCO"},
      {kMyFuturesLabel, "", "notice: Bea has no long or short commodity futures", 0, 401, "SMCO"},
      {kCompanyEarningsLabel, "", "FORM4:            === LIST OF STOCKS OWNED OR SHORTED BY BEA ===", 4, 401, "SMCO"},
      // the market figures
      {kIndexFigure, "", "FORM17 of 1605: Monthly Global Stock Index Chart", 0, 401, "SMCO"},
      {kPrimeFigure, "", "FORM17 of 1601: Monthly Chart For Prime Interest Rate", 0, 401, "SMCO"},
      {kLongBondFigure, "", "FORM17 of 1602: Monthly Chart For Government Long Bond Yield", 0, 401, "SMCO"},
      {kShortBondFigure, "", "FORM17 of 1603: Monthly Chart For Government Short Bond Yield", 0, 401, "SMCO"},
      {kGdpFigure, "", "FORM17 of 1604: Monthly Chart For Gross Domestic Product", 0, 401, "SMCO"},
      {kCrudeFigure, "", "FORM17 of 1606: Monthly Spot Price Chart For Crude Oil", 0, 401, "SMCO"},
      {kGoldFigure, "", "FORM17 of 1607: Monthly Spot Price Chart For Gold", 0, 401, "SMCO"},
      {kSilverFigure, "", "FORM17 of 1608: Monthly Spot Price Chart For Silver", 0, 401, "SMCO"},
      {kWheatFigure, "", "FORM17 of 1609: Monthly Spot Price Chart For Wheat", 0, 401, "SMCO"},
      {kCornFigure, "", "FORM17 of 1610: Monthly Spot Price Chart For Corn", 0, 401, "SMCO"},
      // the watch list
      {kWatchAddDel, "", "", 0, 401, "SMCO ACME"},
      {kWatchSelect, "", "FORM4:            === STREAMING QUOTES WATCH LIST OF STOCKS ===", 0, 401, "SMCO"},
      {kWatchClear, "", "", 0, 401, ""},
      {kWatchFill, "", "notice: The stocks of all companies in which you have equity positions", 0, 401, "SMCO HOLD"},
  };
  for (const auto& c : cases) {
    ClickWorld w;
    w.Click(c.id, c.typed);
    SCOPED_TRACE(::testing::Message() << "control " << c.id << " " << c.typed << ", shown:" << w.Everything());
    if (*c.shows != '\0') {
      EXPECT_TRUE(w.Shown(c.shows)) << c.shows;
    }
    if (c.ticks >= 0) {
      EXPECT_EQ(w.ticks, c.ticks);
    }
    EXPECT_NE(w.g.TickerState, "RUN");
    EXPECT_EQ(w.g.Selected, c.selected);
    EXPECT_EQ(w.Watched(2), c.watched);
    EXPECT_EQ(w.Watched(1), "");
    EXPECT_EQ(w.g.PLAYER, 2);
  }
}

// A seat's number typed into the symbol box: during the game the desk stays
// with its own player; once the game is over Go puts another seat's final
// situation on the desk, or its obituary when it went broke, while the
// desk's own number is looked up as a symbol.
TEST(DeskClicks, GoWithASeatNumberShowsThatSeatOnceTheGameIsOver) {
  const struct {
    const char* no_game;
    const char* typed;
    bool ann_out;
    int32_t player;           // at the desk afterwards
    const char* player_line;  // "": as it was
    const char* shows;        // "": nothing
  } cases[] = {
      {"N", "1", false, 2, "", ""},
      {"Y", "1", false, 1, " Player:  Ann", ""},
      {"Y", "2", false, 2, "", "notice: Invalid entry! No company can be found with the stock symbol 2"},
      {"Y", "1", true, 2, "", "box: FINANCIAL SITUATION for ANN:"},
  };
  for (const auto& c : cases) {
    ClickWorld w;
    w.g.NoGame = c.no_game;
    if (c.ann_out) w.g.PlayerStatus(1) = "...OUT...";
    w.Click(kGoButton, c.typed);
    SCOPED_TRACE(::testing::Message() << c.typed << " typed, game over " << c.no_game << ", shown:" << w.Everything());
    EXPECT_EQ(w.g.PLAYER, c.player);
    EXPECT_EQ(w.g.Selected, DeskWindowWorld::kAcme);
    if (*c.player_line != '\0') {
      EXPECT_EQ(w.player_line, c.player_line);
    }
    if (*c.shows != '\0') {
      EXPECT_TRUE(w.Shown(c.shows)) << c.shows;
    } else {
      EXPECT_TRUE(w.shown.empty());
    }
  }
}

// Whatever is typed into the desk's symbol box is a symbol to look up:
// only digits alone are read as a number. Go tells that no company has the
// symbol, selects nothing and raises no error.
TEST(DeskClicks, HostileEntriesInTheSymbolBoxAreSymbolsToLookUp) {
  std::vector<std::string> entries = {"-3", "0", "1601", "2.5", "131.0"};
  for (const auto& row : testing::kUnreadableAnswers) entries.push_back(row.typed);
  for (const std::string& typed : entries) {
    ClickWorld w;
    w.Click(kGoButton, typed);
    SCOPED_TRACE(::testing::Message() << typed << ", shown:" << w.Everything());
    EXPECT_EQ(w.g.Selected, DeskWindowWorld::kAcme);
    // The box turns typing into capitals.
    EXPECT_EQ(w.shown, std::vector<std::string>{"notice: Invalid entry! No company can be found with the stock symbol " +
                                                text::UCase(typed)});
  }
}

}  // namespace
}  // namespace tess::desk_clicks_test
