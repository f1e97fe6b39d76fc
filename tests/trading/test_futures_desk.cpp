// The commodity trading desk: who may open it, its buttons before and
// after a commodity is picked, the orders they run, and the positions
// report it leads to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "futures_order_world.h"
#include "shell/main_ids.h"
#include "text/strings.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_desk_test {
namespace {

using platform::headless::FormDriver;

constexpr int kLabel = 540;
constexpr int kButtons[] = {542, 544, 546, 548, 550, 552};
constexpr int kPositions = 554;
constexpr int kClose = 556;
constexpr const char* kRefused = "TRADE NOT PERMITTED";

class FuturesDeskTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  std::vector<std::string> Captions(FormDriver& f) {
    std::vector<std::string> c;
    for (int id : kButtons) c.push_back(f.Text(id));
    return c;
  }
  // Opens the desk and lets `play` act on it; the desk is closed afterwards
  // if `play` left it open.
  void Play(std::function<void(FormDriver&)> play) {
    hp.ui.OnForm("FORM18", [play](FormDriver& f) {
      play(f);
      if (f.IsOpen()) f.Click(kClose);
    });
    FuturesDesk(g, 0);
  }
};

const std::vector<std::string> kFirst = {"&CRUDE OIL", "&GOLD", "&SILVER", "&WHEAT", "CO&RN", "STOCK INDE&X"};
const std::vector<std::string> kPicked = {"&BUY", "&SELL", "&COVER SHORT", "SE&LL SHORT", "&RE-SELECT", "---------"};

TEST_F(FuturesDeskTest, FiveTradesRunTenTicksAndOpenNothing) {
  g.GameLoaded = 1;
  g.TurnTrades = 5;
  FuturesDesk(g, 0);
  EXPECT_EQ(g.COCNT, 310);
  EXPECT_EQ(hp.ui.LastForm("FORM18"), 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

// The notice of a refusal, by the player's standing; a refused player gets
// no desk.
TEST_F(FuturesDeskTest, WhoMayTradeFutures) {
  const struct {
    const char* what;
    bool first_month;
    int32_t level, cheat;
    double cash;        // with ExchRate 100
    const char* says;   // "" when the desk opens
    int32_t tick = 400;  // in the first month
  } cases[] = {
      {"first month, tick 502", true, 500, 0, 100000000, "by the beginning of February", 502},
      {"February, tick 503, qualified", true, 500, 0, 100000000, "", 503},
      {"first month, qualified", true, 500, 0, 100000000, "by the beginning of February"},
      {"first month, poor", true, 0, 0, 5000000, ". Good luck with that.\r\r"},
      {"a long way to go", false, 0, 0, 15000000, "You've got a long way to go, based on the current size"},
      {"far off", false, 0, 0, 5000000, "\r\rGood luck with that!"},
      {"almost there", false, 0, 0, 45000000, "(You are almost there!)"},
      {"cheated early", false, 0, 9, 45000000, "You are not eligible to trade futures, for the rest of this game"},
      {"cheated in the first month", true, 0, 9, 45000000, "since you used the 'cheat' features before"},
      {"cheated after earning it", false, 500, 9, 45000000, ""},
  };
  for (const auto& c : cases) {
    FuturesOrderWorld w;
    w.hp.ui.AcceptAllBoxes();
    w.g.ExchRate = 100;
    if (c.first_month) {
      w.g.StartYear = w.g.Year;
      w.g.Quarter = 1;
      w.g.COCNT = c.tick;
    }
    w.g.TradingLevel(P) = c.level;
    w.g.CheatMark(P) = static_cast<int16_t>(c.cheat);
    w.g.Cash(P) = c.cash;
    bool opened = false;
    w.hp.ui.OnEveryForm("FORM18", [&](FormDriver& f) {
      opened = true;
      f.Click(kClose);
    });
    FuturesDesk(w.g, 0);
    EXPECT_EQ(opened, c.says[0] == 0) << c.what;
    if (c.says[0] == 0) continue;
    const auto& box = w.Box(kRefused);
    EXPECT_NE(box.text.find(c.says), std::string::npos) << c.what << ": " << box.text;
    EXPECT_EQ(box.icon, platform::Icon::kStop);
  }
}

TEST_F(FuturesDeskTest, ARefusalRunsTwoTicks) {
  g.GameLoaded = 1;
  g.TradingLevel(P) = 0;
  hp.ui.AcceptAllBoxes();
  FuturesDesk(g, 0);
  EXPECT_TRUE(Shown(kRefused));
  EXPECT_EQ(g.COCNT, 302);
  EXPECT_EQ(hp.ui.LastForm("FORM18"), 0);
}

TEST_F(FuturesDeskTest, TheFirstMonthNoticeNamesTheSumAbroadInDollars) {
  g.StartYear = g.Year;
  g.Quarter = 1;
  g.COCNT = 100;
  g.CurrencyCode = "GBR";
  g.CurrencySym = "£";
  g.CurrencyUnit = " Pounds";
  hp.ui.AcceptAllBoxes();
  FuturesDesk(g, 0);
  EXPECT_EQ(Box(kRefused).text,
            "You do not yet have commodity futures or stock index futures trading privileges.\r\rHowever, you should "
            "be cleared for trading commodity futures by the beginning of February, if your net worth is sufficient. "
            "To qualify, the net value of your account must be at least £500,000 Pounds ($500,000 U.S.). Good luck "
            "with that.\r\rMeanwhile, we have your application for a commodities trading account on file, and we "
            "will notify you when your application is approved (once you meet the net worth requirement).\r\rIf "
            "ever.");
}

// Picking a commodity turns the six buttons into the orders; re-selecting
// turns them back; the purchase button buys the picked commodity.
TEST_F(FuturesDeskTest, APickTurnsTheButtonsIntoOrders) {
  g.CommodSel = "";
  ScriptNewPosition("Notice Re Purchase of Gold Futures", "2");
  std::vector<std::string> first, picked, reselected;
  std::string label_picked, label_reselected;
  Play([&](FormDriver& f) {
    first = Captions(f);
    EXPECT_EQ(f.Text(kLabel), "Selected:  None");
    f.Click(544);  // &GOLD
    picked = Captions(f);
    label_picked = f.Text(kLabel);
    f.Click(550);  // &RE-SELECT
    reselected = Captions(f);
    label_reselected = f.Text(kLabel);
    EXPECT_EQ(g.CommodSel, "");
    f.Click(544);
    f.Click(542);  // &BUY
    EXPECT_TRUE(f.IsOpen());  // one transaction of five
    EXPECT_EQ(f.Text(kLabel), "Selected:  Gold");
  });
  EXPECT_EQ(first, kFirst);
  EXPECT_EQ(picked, kPicked);
  EXPECT_EQ(label_picked, "Selected:  Gold");
  EXPECT_EQ(reselected, kFirst);
  EXPECT_EQ(label_reselected, "Selected:  None");
  EXPECT_EQ(g.FuturesLedger(1), "GOLD|1|2|5|2030|303000.00|1515.00");
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_EQ(g.Form18Open, 0);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

// The main window stays in view beside the desk: after an order its net
// worth and its count of transactions follow, while the desk is still open.
// Two gold contracts bought at 1% above the futures price of 1,500 start
// with a loss of 3,000 (2 x 100 ounces x 15), beside the 35 commission.
TEST_F(FuturesDeskTest, TheMainWindowFollowsAnOrderWhileTheDeskStaysOpen) {
  g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Desk", 0, 0, 360, 232});
  for (int id : {kTransactionsLabel, kNetWorthFigure})
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, id, "before"});
  ScriptNewPosition("Notice Re Purchase of Gold Futures", "2");
  std::string count, worth;
  Play([&](FormDriver& f) {
    f.Click(544);  // &GOLD
    f.Click(542);  // &BUY
    ASSERT_TRUE(f.IsOpen());
    count = hp.ui.GetText(g.hForm1, kTransactionsLabel);
    worth = text::Trim(hp.ui.GetText(g.hForm1, kNetWorthFigure));
  });
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_EQ(count, "Transactions Remaining:  4");
  EXPECT_EQ(worth, "96,965.00");
  ExpectNoErrors();
}

TEST_F(FuturesDeskTest, TheCaptionLeavesOutTradingForALongName) {
  for (const std::string name : {"Ann", "Abcdefghijklmno", "Abcdefghijklmnop"}) {
    g.CurPlayerName = name;
    std::string caption, tip;
    Play([&](FormDriver& f) {
      caption = f.Caption();
      tip = f.Tooltip(542);
    });
    EXPECT_EQ(caption, (name.size() > 15 ? "Commodity Desk -- " : "Commodity Trading Desk -- ") + name);
    EXPECT_EQ(tip, "Trade crude oil futures");
  }
}

// The chart window's trade button opens the desk on the charted market.
TEST_F(FuturesDeskTest, TheChartPreselectsItsCommodity) {
  const struct {
    int32_t series;
    const char* label;
  } cases[] = {{1607, "Selected:  Gold"}, {1606, "Selected:  Crude Oil"}, {1605, "Selected:  Stock Index"},
               {1611, "Selected:  None"}};
  for (const auto& c : cases) {
    g.PassVal1 = -999;
    g.ChartEntity = c.series;
    std::string label, first;
    Play([&](FormDriver& f) {
      label = f.Text(kLabel);
      first = f.Text(542);
    });
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(first, c.series <= 1610 ? "&BUY" : "&CRUDE OIL");
    EXPECT_EQ(g.PassVal1, 0);
  }
}

// The positions button lists the player's futures; the long position
// clicked is sold in its own commodity.
TEST_F(FuturesDeskTest, APositionPickedFromTheListIsClosed) {
  Records({Rec("GOLD", P, 3, 5, 2030, 450000, "1500.00"), Rec("SILVER", P, -2, 12, 2030, 200000, "20.00")});
  g.CommodSel = "";
  auto& lines = PickLine(6);  // the gold line, delivering first
  hp.ui.AnswerInput("do you wish to sell?", "1");
  hp.ui.AnswerBox("GOLD FUTURES TRADE CONFIRMATION", Answer::kOk);
  Play([&](FormDriver& f) { f.Click(kPositions); });
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[5].substr(0, 4), "GOLD");
  EXPECT_EQ(futures::Parse(g.FuturesLedger(1)).contracts, 2);
  EXPECT_EQ(futures::Parse(g.FuturesLedger(2)).contracts, -2);
  EXPECT_EQ(g.TurnTrades, 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::futures_desk_test
