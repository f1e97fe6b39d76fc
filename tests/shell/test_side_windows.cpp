// The miscellaneous menu, the watch list, the market prices window and My
// Account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/windows_fixture.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities.h"

namespace tess::side_windows_test {
namespace {

using platform::headless::FormDriver;
using testing::WindowsWorld;

constexpr int kReportList = 301, kReportPrint = 303;

TEST(MiscWindowTest, RecentHeadlinesLeaveOutFillersAndNumberTheRestWithoutGaps) {
  WindowsWorld w;
  w.g.Headlines(57) = "ACME beats estimates";
  w.g.Headlines(58) = "Markets quiet.............";
  w.g.Headlines(59) = "Gold rises";
  w.g.Headlines(60) = "Prime rate steady";
  std::vector<std::string> lines;
  std::string caption;
  int width = 0;
  bool printable = false;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    lines = f.Items(kReportList);
    caption = f.Caption();
    width = f.state().spec.w;
    printable = f.Has(kReportPrint);
    f.Click(1);
  });
  w.InWindow("FORM26", [&](FormDriver& f) { f.Click(710); });
  w.Desk().Click(kMiscMenuButton);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{" - ACME beats estimates", " - Gold rises", " - Prime rate steady"}));
  EXPECT_EQ(caption, "===  Recent News Headlines  ===");
  EXPECT_EQ(width, 432 + 64);
  EXPECT_TRUE(printable);
}

TEST(MiscWindowTest, AfterTheGameBorrowRepayAndAlertsRefuse) {
  struct Case {
    int label;
    const char* refusal;
  };
  const Case cases[] = {{720, "The game is over; it is too late to borrow now"},
                        {715, "The game is over; too late to pay off debt"},
                        {702, "The game is over; too late to set price alerts"}};
  for (const Case& c : cases) {
    WindowsWorld w;
    w.g.NoGame = "Y";
    w.InWindow("FORM26", [&](FormDriver& f) { f.Click(c.label); });
    w.Desk().Click(kMiscMenuButton);
    EXPECT_EQ(w.LastNotice(), c.refusal);
  }
}

// The alert label of the miscellaneous window opens the alert dialog with
// the window hidden, and shows the window again afterwards.
TEST(MiscWindowTest, TheAlertLabelSetsAnAlertOnTheSelectedCompany) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  bool misc_hidden = false;
  std::string option;
  w.InWindow("FORM26", [&](FormDriver& f) {
    f.Click(702);
    EXPECT_TRUE(w.hp.ui.IsFormVisible(f.handle())) << "shown again";
  });
  w.hp.ui.OnForm("FORM30", [&](FormDriver& f) {
    misc_hidden = !w.hp.ui.IsFormVisible(w.hp.ui.FindForm("FORM26"));
    option = f.Text(1205);
    f.Click(1205);
    f.Click(1254);
  });
  w.hp.ui.OnForm("FORM30", [](FormDriver& f) { f.Click(1); });
  w.hp.ui.AnswerInput("Set a Stock Price Alert for ACME", "60");
  w.hp.ui.AnswerBox("Price Alert Set for Acme Widgets", platform::Answer::kOk);
  w.Desk().Click(kMiscMenuButton);
  EXPECT_TRUE(misc_hidden);
  EXPECT_EQ(option, "Stock Price Alert for Acme Widgets");
  EXPECT_EQ(w.g.Alerts(1), "401|1|UP|600|" + std::to_string(w.g.Quarter) + "|2031|600");
  EXPECT_EQ(w.g.Alerts(0), "1");
}

// The watch list opens beside the desk with the ticker stopped; the desk
// stays usable meanwhile, and closing the list also closes the menu window
// it came from.
TEST(WatchWindowTest, OpensBesideTheDeskAndClosingItClosesTheMenu) {
  WindowsWorld w;
  w.g.TickerState = "RUN";
  bool desk_usable = false, beside = false;
  w.InWindow("FORM26", [&](FormDriver& f) {
    w.InWindow("FORM27", [&](FormDriver& list) {
      beside = w.DeskShown() && w.Open("FORM26");
      EXPECT_EQ(w.g.TickerState, "STOP");
      EXPECT_EQ(w.Label(kTickerButton), "START TICKER");
      EXPECT_EQ(list.Caption(), "Streaming Quotes");
      w.Desk().Type(kSymbolBox, "ACME");
      w.Desk().Click(kGoButton);
      desk_usable = w.g.Selected == WindowsWorld::kAcme;
    });
    f.Click(703);
  });
  w.Desk().Click(kMiscMenuButton);
  EXPECT_TRUE(beside);
  EXPECT_TRUE(desk_usable);
  EXPECT_FALSE(w.Open("FORM26"));
  EXPECT_EQ(w.g.Form26Open, 0);
  EXPECT_TRUE(w.DeskShown());
}

TEST(WatchWindowTest, MarksTakeTheColourOfTheLastMove) {
  WindowsWorld w;
  for (int r = 1; r <= 3; ++r) w.g.WatchCorp(r, 1) = WindowsWorld::kAcme;
  w.g.WatchValue(1, 1) = 1;
  w.g.WatchValue(2, 1) = 0;
  w.g.WatchValue(3, 1) = -1;
  std::vector<int> colours;
  std::vector<std::pair<int, int>> commands;
  w.InWindow("FORM27", [&](FormDriver& f) {
    for (int r = 1; r <= 3; ++r) colours.push_back(f.Colours(900 + r).first);
    for (int id : {951, 952, 953, 954}) commands.push_back(f.Colours(id));
  });
  ShowWatchList(w.g, 0);
  EXPECT_EQ(colours, (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{15, 9}, {15, 3}, {15, 6}, {0, 15}}));
}

// Add/Del puts the selected stock on the first row; a click on the row's
// name selects it again after another company was chosen.
TEST(WatchWindowTest, AddDelAndAClickOnTheRow) {
  WindowsWorld w;
  w.Select(WindowsWorld::kAcme);
  std::string name, quote;
  w.InWindow("FORM27", [&](FormDriver& f) {
    f.Click(951);
    name = f.Text(801);
    quote = f.Text(901);
    w.g.Selected = WindowsWorld::kBank;
    f.Click(801);
  });
  ShowWatchList(w.g, 0);
  EXPECT_EQ(name, "Acme Widgets (ACME)");
  EXPECT_EQ(quote, w.g.WatchText2(1, 1));
  EXPECT_EQ(w.g.WatchCorp(1, 1), WindowsWorld::kAcme);
  EXPECT_EQ(w.g.Selected, WindowsWorld::kAcme);
}

TEST(MarketWindowTest, FiguresKeepTheirWidths) {
  WindowsWorld w;
  w.g.PrimeRate = 6.5f;
  w.g.OilPrice = 0.8532f;
  w.g.GoldPrice = 1234.5f;
  std::string prime, crude, gold;
  w.InWindow("FORM28", [&](FormDriver& f) {
    prime = f.Text(152);
    crude = f.Text(154);
    gold = f.Text(159);
  });
  ShowMarketPrices(w.g, 0);
  EXPECT_EQ(prime, "  6.50%");
  EXPECT_EQ(crude, "    85.32");
  EXPECT_EQ(gold, " 1,234.50");
}

TEST(MarketWindowTest, AfterTheGameTheFiguresShowWithoutTheCommodityRefresh) {
  for (const char* over : {"N", "Y"}) {
    WindowsWorld w;
    w.g.NoGame = over;
    w.g.OilPrice = 0.05f;  // below the floor the refresh applies: $10..$13
    std::string crude;
    w.InWindow("FORM28", [&](FormDriver& f) { crude = f.Text(154); });
    ShowMarketPrices(w.g, 0);
    if (std::string(over) == "Y") {
      EXPECT_EQ(crude, "     5.00");
    } else {
      EXPECT_GE(text::Val(crude), 10) << crude;
      EXPECT_LT(text::Val(crude), 13) << crude;
    }
  }
}

// A commodity step while the window is open refreshes its figures.
TEST(MarketWindowTest, ACommodityStepRefreshesTheOpenWindow) {
  WindowsWorld w;
  w.g.GoldPrice = w.g.GoldTarget = 1500;
  std::string gold_before, gold_after;
  w.InWindow("FORM28", [&](FormDriver& f) {
    gold_before = f.Text(159);
    w.g.GoldPrice = w.g.GoldTarget = w.g.GoldFloor = w.g.GoldCeiling = 123456.78f;
    w.g.GoldCrisis = 1;  // no band or rate rule moves it
    w.g.PANDEMIC = 0;
    MoveCommodities(w.g);
    gold_after = f.Text(159);
  });
  ShowMarketPrices(w.g, 0);
  EXPECT_EQ(gold_before, " 1,500.00");
  // The step left the price at its target; the label keeps nine characters.
  EXPECT_EQ(gold_after, text::Right(text::Using("* #####,.00", w.g.GoldPrice), 9));
  EXPECT_EQ(gold_after, "23,456.78");
}

TEST(MarketWindowTest, AClickOnAFigureChartsItsSeries) {
  struct Case {
    int label;
    int32_t series;
  };
  for (const Case c : {Case{159, 1607}, Case{153, 1604}, Case{114, 1605}, Case{165, 1610}}) {
    WindowsWorld w;
    int32_t charted = 0;
    w.hp.ui.OnEveryForm("FORM17", [&](FormDriver& f) {
      charted = w.g.ChartEntity;
      f.Close();
    });
    w.InWindow("FORM28", [&](FormDriver& f) { f.Click(c.label); });
    ShowMarketPrices(w.g, 0);
    EXPECT_EQ(charted, c.series) << c.label;
  }
}

TEST(MarketWindowTest, ClosingAlsoClosesTheMenuAndTheChart) {
  WindowsWorld w;
  bool was_open = false;
  w.InWindow("FORM26", [&](FormDriver& f) {
    w.InWindow("FORM28", [&](FormDriver&) {
      w.hp.ui.ShowModeless(w.hp.ui.NewForm(0, {"FORM17", "Chart", 0, 0, 100, 100}), true);
      was_open = w.Open("FORM26") && w.DeskShown();
    });
    f.Click(705);
  });
  w.Desk().Click(kMiscMenuButton);
  EXPECT_TRUE(was_open);
  EXPECT_FALSE(w.Open("FORM26"));
  EXPECT_FALSE(w.Open("FORM17"));
  EXPECT_TRUE(w.DeskShown());
}

TEST(AccountWindowTest, StatusEntryReadsFinalReportAfterTheGame) {
  for (const char* over : {"N", "Y"}) {
    WindowsWorld w;
    w.g.NoGame = over;
    std::string label;
    w.InWindow("FORM29", [&](FormDriver& f) { label = f.Text(127); });
    w.Desk().Click(kMyFinInfoButton);
    EXPECT_EQ(label, std::string(over) == "Y" ? "My Final Report" : "My Trading Status");
  }
}

// The summary, portfolio and option entries let a tick or two pass during
// a game and none after it.
TEST(AccountWindowTest, EntriesTakeTicksOnlyWhileTheGameRuns) {
  struct Case {
    int entry;
    int32_t ticks;
  };
  for (const Case c : {Case{129, 1}, Case{128, 1}, Case{126, 1}, Case{132, 2}}) {
    for (const char* over : {"N", "Y"}) {
      WindowsWorld w;
      w.g.NoGame = over;
      w.hp.ui.OnForm("FORM4", [](FormDriver& f) { f.Click(1); });
      const int32_t before = w.g.COCNT;
      int32_t after = 0;
      w.InWindow("FORM29", [&](FormDriver& f) {
        f.Click(c.entry);
        after = w.g.COCNT;
      });
      w.Desk().Click(kMyFinInfoButton);
      EXPECT_EQ(after - before, std::string(over) == "Y" ? 0 : c.ticks) << c.entry << over;
    }
  }
}

// The account window's reports all stand where the summary's stands: the
// window steps aside while each is shown (a report counts its place from
// the window it was asked from) and comes back after it.
TEST(AccountWindowTest, ItsReportsShowWithTheWindowAside) {
  for (const int entry : {129, 128, 126}) {
    WindowsWorld w;
    w.Priced(402, "Bolt Works", "BOLT");
    w.Holds(402, 100);
    int reports = 0;
    bool window_shown = true;
    w.hp.ui.OnEveryForm("FORM4", [&](FormDriver& f) {
      ++reports;
      window_shown = w.hp.ui.IsFormVisible(w.hp.ui.FindForm("FORM29"));
      f.Click(1);
    });
    bool back = false;
    w.InWindow("FORM29", [&](FormDriver& f) {
      f.Click(entry);
      back = f.state().visible;
    });
    w.Desk().Click(kMyFinInfoButton);
    EXPECT_EQ(reports, 1) << entry;
    EXPECT_FALSE(window_shown) << entry;
    EXPECT_TRUE(back) << entry;
  }
}

TEST(AccountWindowTest, PickingAStockFromThePortfolioClosesTheWindow) {
  WindowsWorld w;
  w.Priced(402, "Bolt Works", "BOLT");
  w.Holds(402, 100);
  w.Select(WindowsWorld::kAcme);
  std::vector<std::string> listed;
  std::string line;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    listed = f.Items(kReportList);
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
      if (listed[i].find(" BOLT") == std::string::npos) continue;
      line = listed[i];
      f.Select(kReportList, i);
      f.DoubleClick(kReportList);
      break;
    }
    if (f.IsOpen()) f.Click(1);
  });
  bool closed = false;
  w.InWindow("FORM29", [&](FormDriver& f) {
    f.Click(128);
    closed = !f.IsOpen();
  });
  w.Desk().Click(kMyFinInfoButton);
  EXPECT_TRUE(line.starts_with("Bolt Works           BOLT             100")) << line;
  EXPECT_EQ(w.g.Selected, 402);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(w.DeskShown());
}

// Only the player's own position within the ledger's count is closed out:
// a short one bought back, a long one sold, each for the commodity of the
// record picked, which the orders read from CommodSel. The player asks for
// no contracts here, so nothing is traded.
TEST(AccountWindowTest, FuturesPicksCloseOutOnlyThePlayersOwnPosition) {
  struct Case {
    int32_t pick;
    const char* asked;  // part of the order's question, "" for none
    const char* commodity;
  };
  const Case cases[] = {{1, "oil futures contracts for December, 2031 do you wish to buy back?", "OIL"},
                        {2, "gold futures contracts for December, 2031 do you wish to sell?", "GOLD"},
                        {3, "", "SILVER"},
                        {4, "", "SILVER"},
                        {0, "", "SILVER"}};
  for (const Case& c : cases) {
    WindowsWorld w;
    w.g.CommodSel = "SILVER";  // the desk's last choice
    w.g.FuturesLedger(0) = "3";
    w.g.FuturesLedger(1) = "OIL|1|-5|12|2031|500000|100.00";
    w.g.FuturesLedger(2) = "GOLD|1|3|12|2031|450000|1500.00";
    w.g.FuturesLedger(3) = "CORN|2|-5|12|2031|125000|5.00";
    w.g.FuturesLedger(4) = "WHEAT|1|-5|12|2031|150000|6.00";  // beyond the count
    w.hp.ui.AnswerInput("contracts for", "");
    CloseOutFutures(w.g, c.pick);
    const auto& inputs = w.hp.ui.Inputs();
    EXPECT_EQ(inputs.size(), c.asked[0] == 0 ? 0u : 1u) << c.pick;
    if (!inputs.empty()) {
      EXPECT_NE(inputs[0].prompt.find(c.asked), std::string::npos) << inputs[0].prompt;
    }
    EXPECT_EQ(w.g.CommodSel, c.commodity) << c.pick;
    EXPECT_EQ(w.g.FuturesLedger(1), "OIL|1|-5|12|2031|500000|100.00");
    EXPECT_EQ(w.g.FuturesLedger(2), "GOLD|1|3|12|2031|450000|1500.00");
  }
}

}  // namespace
}  // namespace tess::side_windows_test
