#include <gtest/gtest.h>

#include <algorithm>

#include "clock_fixture.h"
#include "engine/news/events.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "shell/play/shared_buttons.h"
#include "shell/play/ticker.h"
#include "tests/market/report_capture.h"

namespace tess::testing::clock_test {
namespace {

using platform::LocalTime;

// Ticks run from the burst's start at `from`: each moves the entity counter
// on by one.
int TickCount(const GameState& g, int32_t from = 100) { return g.COCNT - from; }

// A running game about to fast-forward silently.
struct Burst : ClockWorld {
  Burst() {
    StartGame();
    IndexMember();
    g.COCNT = 100;
    g.TickerSpeed = 50;
    g.TickerText = std::string(200, 'x');
  }
  void Silent() { g.ModeWord = "SUPP"; }
};

TEST(TickBurstTest, NumberOfTicks) {
  const struct {
    int32_t count, speed;
    std::string state;
    int lo, hi;
  } cases[] = {
      {20, 50, "", 20, 20},   {20, 80, "", 30, 30},    {20, 95, "", 45, 45},
      // Half as many again above a speed of 75, and again above 92.
      {20, 75, "", 20, 20},   {20, 76, "", 30, 30},    {20, 92, "", 30, 30},    {20, 93, "", 45, 45},
      {20, 50, "RUN", 1, 1},  {20, 95, "STOP", 1, 1},  {0, 50, "", 10, 20},
      {0, 0, "", 10, 20},
  };
  for (const auto& c : cases) {
    Burst w;
    w.Silent();
    w.g.TickerSpeed = c.speed;
    w.g.TickerState = c.state;
    TickBurst(w.g, c.count);
    const int ticks = TickCount(w.g);
    EXPECT_GE(ticks, c.lo) << c.count << " at " << c.speed << " " << c.state;
    EXPECT_LE(ticks, c.hi) << c.count << " at " << c.speed << " " << c.state;
  }
}

// A burst that asks for no count draws 10 to 20 ticks: over many seeded
// bursts both ends come up and nothing outside them.
TEST(TickBurstTest, ADrawnBurstRunsTenToTwentyTicks) {
  int least = 99, most = 0;
  for (uint32_t run = 1; run <= 80; ++run) {
    Burst w;
    w.Silent();
    w.g.rng.Fix(run);
    TickBurst(w.g, 0);
    least = std::min(least, TickCount(w.g));
    most = std::max(most, TickCount(w.g));
  }
  EXPECT_EQ(least, 10);
  EXPECT_EQ(most, 20);
}

TEST(TickBurstTest, NothingRunsWithoutARunningGame) {
  const std::function<void(GameState&)> blocks[] = {
      [](GameState& g) { g.NoGame = "Y"; },
      [](GameState& g) { g.TickerHeld = "Y"; },
      [](GameState& g) { g.GameLoaded = 0; },
      [](GameState& g) { g.TickDeadline = ToInt32(g.clock().SecondsSinceMidnight() + 2); },
  };
  for (const auto& block : blocks) {
    Burst w;
    w.Silent();
    w.g.Headline = "Pending";
    block(w.g);
    TickBurst(w.g, 5);
    EXPECT_TRUE(w.calls.calls.empty());
    EXPECT_EQ(w.g.Headline, "Pending");
  }
}

TEST(TickBurstTest, MinimisedMainWindowPausesTheTicker) {
  Burst w;
  w.Silent();
  w.hp.ui.SetMinimized(w.g.hForm1, true);
  TickBurst(w.g, 5);
  EXPECT_EQ(TickCount(w.g), 0);
  EXPECT_EQ(w.g.TickDeadline, 9 * 3600 + 2);
}

TEST(TickBurstTest, StepsOfATickInOrder) {
  Burst w;
  w.Silent();
  w.g.COCNT = 130;  // BigLoop moves it to 131: demand is cut from here on
  w.g.PhaseCount = 23;
  w.g.FedPolicy = 0;
  // A gold shock that the new year ends, and gold at its target.
  w.g.GoldCrisis = 1;
  w.g.GoldPrice = w.g.GoldTarget = 1000;
  w.g.CommodCarry(2) = 40;
  TickBurst(w.g, 2);
  // The entity's turn moved the counter; the new year reset the phase.
  // (Which event rows a tick runs is the dispatcher's own test.)
  EXPECT_EQ(w.g.COCNT, 132);
  EXPECT_GT(w.g.FedPolicy, 0);
  // The commodity steps followed the new year: the bands were drawn once the
  // new year had ended the shock, and the move updated the gold carry.
  EXPECT_EQ(w.g.GoldCrisis, 0);
  EXPECT_GT(w.g.GoldFloor, 300);
  EXPECT_NE(w.g.CommodCarry(2), 40);
}

// The item is shown after the entity's turn (which moved the counter on),
// in the tick that follows its queueing.
TEST(TickBurstTest, TheQueuedNewsItemShowsAfterTheEntitysTurn) {
  Burst w;
  w.Silent();
  w.dir.Write("MSCNEWS.DAT", "@IT477\r\n@END\r\n");
  w.g.PendingNewsCorp = 1;
  w.g.PendingNewsItem = 477;
  int32_t shown_at = 0;
  w.hp.ui.OnForm("FORM4", [&](platform::headless::FormDriver& f) {
    shown_at = w.g.COCNT;
    f.Close();
  });
  TickBurst(w.g, 1);
  EXPECT_EQ(shown_at, 101);
  EXPECT_EQ(w.g.PendingNewsCorp, 0);
}

TEST(TickBurstTest, EntityCounterWrapsAfterTheLastEntity) {
  Burst w;
  w.Silent();
  w.g.COCNT = 1599;
  TickBurst(w.g, 3);
  EXPECT_EQ(w.g.COCNT, 2);
}

// Dear money cuts the demand of industry 5 one tick in five, and only once
// the entity counter has passed 130: entity 145 can see it, entity 75 not.
TEST(TickBurstTest, DemandIsCutOnlyPastEntity130) {
  for (const int32_t entity : {75, 145}) {
    int cuts = 0;
    for (uint32_t run = 1; run <= 30; ++run) {
      Burst w;
      w.Silent();
      w.g.rng.Fix(run);
      w.g.COCNT = entity - 1;
      w.g.ST(entity) = 1;
      w.g.IndNum(entity) = entity < 86 ? 1 : 5;
      w.g.Shares(entity) = 100;  // what its dividend is shared among
      w.g.PrimeTarget = w.g.FedRate = 30;
      w.g.IndCapacity(5) = 50;
      w.g.IndDemand(5) = 1000;
      w.g.TARG(5) = w.g.IndGrowth(5) = 0;
      TickBurst(w.g, 1);
      ASSERT_EQ(TickCount(w.g, entity - 1), 1);
      if (w.g.TARG(5) <= -9) ++cuts;
    }
    if (entity < 131) {
      EXPECT_EQ(cuts, 0);
    } else {
      EXPECT_GT(cuts, 0);
    }
  }
}

// The demand step first runs after entity 130's tick: entity 130 leaves
// industry 60 (130 MOD 70) unsurveyed, while after entity 131 an industry 61
// without a capacity figure is surveyed one tick in five.
TEST(TickBurstTest, NoDemandStepAtEntity130) {
  const struct {
    int32_t entity, industry;
    bool surveyed;
  } cases[] = {{130, 60, false}, {131, 61, true}};
  for (const auto& c : cases) {
    int surveyed = 0;
    for (uint32_t run = 1; run <= 30; ++run) {
      Burst w;
      w.Silent();
      w.g.rng.Fix(run);
      w.g.COCNT = c.entity - 1;
      w.g.ST(c.entity) = 1;
      w.g.IndNum(c.entity) = 5;
      w.g.Shares(c.entity) = 100;
      w.g.IndCapacity(c.industry) = 0;
      w.g.IndDemand(c.industry) = 1000;
      TickBurst(w.g, 1);
      ASSERT_EQ(TickCount(w.g, c.entity - 1), 1);
      surveyed += w.g.IndCapacity(c.industry) != 0;
    }
    EXPECT_EQ(surveyed > 0, c.surveyed) << c.entity;
  }
}

TEST(TickBurstTest, EarningsReportOfAFollowedCompany) {
  const struct {
    int32_t selected, last_corp, suppress;
    bool report;
    int32_t holder = 0;  // the current player, holding the company
    int32_t company = 201;
  } cases[] = {{201, 0, 0, true}, {0, 201, 0, true}, {201, 0, 1, false}, {0, 0, 0, false}, {0, 0, 0, true, 1},
               {11, 0, 0, true, 0, 11}};  // the first company of all
  for (const auto& c : cases) {
    const int32_t n = c.company;
    Burst w;
    w.Silent();
    w.g.COCNT = n - 1;
    w.g.ST(n) = 1;
    w.g.Sym(n) = "ACME";
    w.g.Sym(300) = "ZED";
    w.g.Selected = c.selected ? c.selected : 300;
    w.g.SelectedName = "Bolt & Nut";
    w.g.LastCorp = c.last_corp;
    w.g.SuppressEarnSetting = c.suppress;
    w.g.ChartEntity = 0;
    w.g.MktValue(n) = 500;  // 50.00 a share, on Ann's watch list at a stale quote
    w.g.Shares(n) = 10;
    w.g.WatchCorp(1, 1) = n;
    w.g.WatchText2(1, 1) = "1.00";
    w.g.CorpName(n) = "Bolt & Nut";
    if (c.holder != 0) {
      w.g.ST(300) = 1;
      w.g.PLAYER = c.holder;
      w.g.HoldCorp(0, c.holder) = 1;
      w.g.HoldCorp(1, c.holder) = n;
      w.g.HoldShares(1, c.holder) = 10;
    }
    // The report window comes up only when scripted: an unscripted one fails.
    ShownReport report;
    if (c.report) CaptureReport(w.hp.ui, report);
    TickBurst(w.g, 1);
    EXPECT_EQ(report.shown, c.report) << c.selected << c.last_corp;
    EXPECT_EQ(w.g.WatchText2(1, 1) != "1.00", c.report) << c.selected << c.last_corp;
    EXPECT_EQ(w.g.ChartEntity, 0);
    if (c.report) {
      // The company's own turn has just written the record the story tells.
      EXPECT_EQ(report.caption, "           === LATEST EARNINGS REPORT OF Bolt & Nut (ACME) ===");
      ASSERT_GE(report.lines.size(), 9u);
      EXPECT_EQ(report.Line(3), "=========================  FINANCIAL NEWS REPORT  =============================");
      EXPECT_NE(report.Line(8).find("(FN)--Bolt & Nut "), std::string::npos) << report.Line(8);
      EXPECT_EQ(w.Label(kStockLabel), " Stock:  Bolt && Nut");
      EXPECT_EQ(w.Label(kSymbolBox), w.g.Sym(w.g.Selected));
    }
    // The selected company's turn also moves its next-report line on, and
    // so does the refresh after a report window closes.
    if (c.holder == 0) {
      EXPECT_EQ(w.Label(kNextReportLabel).empty(), c.selected == 0 && !c.report);
    }
  }
}

// The burst adds the clock's seconds to Seed and takes 31000 off a sum over
// 32000. A stopped ticker runs no tick that would move Seed on.
TEST(TickBurstTest, SeedComesBackAbove32000) {
  const struct {
    int32_t seed, after;
  } cases[] = {{31980, 32000}, {31981, 1001}};  // at 20 seconds past the minute
  for (const auto& c : cases) {
    Burst w;
    w.g.TickerState = "STOP";
    w.hp.clock.Set(LocalTime{2026, 3, 5, 10, 0, 20, 0.0});
    w.g.Seed = c.seed;
    TickBurst(w.g, 1);
    ASSERT_EQ(TickCount(w.g), 0);
    EXPECT_EQ(w.g.Seed, c.after) << c.seed;
  }
}

TEST(TickBurstTest, FifthTransactionEndsTheTurn) {
  for (const std::string mode : {"", "AUTO"}) {
    Burst w;
    w.g.ModeWord = mode;
    w.g.TurnTrades = 5;
    TickBurst(w.g, 1);
    // The turn change starts the next turn's count; a computer's turn keeps it.
    EXPECT_EQ(w.g.TurnTrades, mode == "AUTO" ? 5 : 0) << mode;
    EXPECT_EQ(w.g.TickerHeld, mode == "AUTO" ? "" : "N");
  }
}

TEST(TickBurstTest, LastYearShowsGameOver) {
  Burst w;
  w.Silent();
  w.g.Year = w.g.EndYear;
  w.g.GameOverFlag = 1;
  TickBurst(w.g, 3);
  EXPECT_EQ(w.g.TurnTrades, 5);
  EXPECT_EQ(w.g.GameOverFlag, 0);
  EXPECT_EQ(w.Label(kTickerLine), " ...GAME OVER...!");
}

TEST(TickBurstTest, ScrollsTheTickerLineAndSleepsBySpeed) {
  const struct {
    int32_t speed;
    double slept;
  } cases[] = {{1, 0.198}, {50, 0.100}, {0, 0.100}, {100, 0.0}};
  for (const auto& c : cases) {
    Burst w;
    w.g.TickerSpeed = c.speed;
    w.g.TickerState = "RUN";
    w.g.TickerText = "0123456789" + std::string(100, '-');
    const double before = w.hp.clock.slept_seconds();
    TickBurst(w.g, 5);
    EXPECT_EQ(TickCount(w.g), 1);
    EXPECT_EQ(w.g.TickerText.substr(0, 9), "123456789");
    EXPECT_EQ(w.Label(kTickerLine), w.g.TickerText.substr(0, 60));
    EXPECT_NEAR(w.hp.clock.slept_seconds() - before, c.slept, 1e-9) << c.speed;
    if (c.speed == 0) {
      EXPECT_EQ(w.g.TickerSpeed, 50);
    }
  }
}

TEST(TickBurstTest, StoppedTickerOnlyScrolls) {
  Burst w;
  w.g.TickerState = "STOP";
  w.g.TickerText = "ABCDEF";
  w.g.Headline = "Posted after the burst";
  TickBurst(w.g, 5);
  EXPECT_EQ(w.g.TickerText, "BCDEF");
  EXPECT_EQ(TickCount(w.g), 0);
  EXPECT_EQ(w.Label(kTickerLine), "");
  EXPECT_EQ(w.g.Headlines(60), "Posted after the burst.");
}

// A dry ticker line would stop time for good: no tick runs, so nothing
// refreshes the line. It is refilled and the burst goes on.
TEST(TickBurstTest, AnEmptyTickerLineIsRefilledAndTheBurstRuns) {
  Burst w;
  w.g.TickerText.clear();
  TickBurst(w.g, 5);
  EXPECT_EQ(TickCount(w.g), 5);
  const std::string filler = kTickerFiller;
  EXPECT_EQ(w.g.TickerText, filler.substr(5));
}

TEST(TickBurstTest, PeriodicRefreshCounter) {
  Burst w;
  w.Silent();
  // A game in its third year: the commodity step at tick 116 finds no gold
  // drift to apply, so no notice pauses the ticker.
  w.g.StartYear = w.g.Year - 2;
  for (int i = 0; i < 39; ++i) TickBurst(w.g, 1);
  EXPECT_EQ(w.g.UpdateCounter, 39);
  TickBurst(w.g, 1);
  EXPECT_EQ(w.g.UpdateCounter, 0);
  w.g.ModeWord.clear();  // a visible burst with the ticker off refreshes every time
  TickBurst(w.g, 1);
  EXPECT_EQ(w.g.UpdateCounter, 0);
}

TEST(TickBurstTest, NewsListRefresh) {
  Burst w;
  w.Silent();
  w.g.Headlines(60) = "Old news of the day.";
  TickBurst(w.g, 1);  // nothing posted, but the newest headline is new to the list
  EXPECT_EQ(w.hp.ui.ListCount(w.g.hForm1, kNewsList), 4);
  EXPECT_EQ(w.g.LastHeadlineStart, "Old news ");
  EXPECT_EQ(w.g.NothingPosted, "");
  w.hp.ui.ListClear(w.g.hForm1, kNewsList);
  TickBurst(w.g, 1);  // nothing new: the list is left alone
  EXPECT_EQ(w.hp.ui.ListCount(w.g.hForm1, kNewsList), 0);
  w.g.Headline = "Fresh news";
  TickBurst(w.g, 1);
  EXPECT_EQ(w.hp.ui.ListItem(w.g.hForm1, kNewsList, 3), "Fresh news.");
}

TEST(PauseTickerTest, DeadlineAndDefault) {
  ClockWorld w;
  w.hp.clock.Set(LocalTime{2026, 1, 1, 9, 0, 0, 0.3});
  float pause = 0;
  PauseTicker(w.g, pause);
  EXPECT_FLOAT_EQ(pause, 0.4f);
  EXPECT_EQ(w.g.TickDeadline, 32401);  // 32400.7 rounded
  PauseTicker(w.g, 2.0);
  EXPECT_EQ(w.g.TickDeadline, 32402);
  w.hp.clock.Set(LocalTime{2026, 1, 1, 23, 59, 45, 0.0});
  PauseTicker(w.g, 5.0);
  EXPECT_EQ(w.g.TickDeadline, 86390);
  PauseTicker(w.g, 6.0);
  EXPECT_EQ(w.g.TickDeadline, 0);  // too close to midnight to wait for
}

// The ticker loop, driven by scripted events.
struct Ticker : Burst {
  Ticker() {
    g.TickerSpeed = 100;
    g.TickerOn = 1;
  }
  int Ticks() const { return TickCount(g); }
  platform::FormHandle TickerWindow() const { return hp.ui.LastForm("TICKER"); }
};

TEST(RunTickerTest, TicksWhenTheDeadlinePassesUntilStopped) {
  Ticker w;
  PauseTicker(w.g, 2.0);
  std::vector<int> seen;
  w.hp.ui.Post([&] {
    seen.push_back(w.Ticks());
    EXPECT_TRUE(w.hp.ui.IsOpen(w.TickerWindow()));
    EXPECT_FALSE(w.hp.ui.IsFormVisible(w.TickerWindow()));
    w.hp.clock.Advance(3.0);
  });
  w.hp.ui.Post([&] {
    seen.push_back(w.Ticks());
    PauseTicker(w.g, 5.0);  // a nested command pauses the clock
  });
  w.hp.ui.Post([&] {
    seen.push_back(w.Ticks());
    EXPECT_EQ(w.g.TickerState, "RUN");
    w.g.TickerState = "STOP";  // the ticker button
  });
  RunTicker(w.g, 0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(w.g.TickerOn, 0);
  EXPECT_EQ(w.g.TickerState, "");
  EXPECT_FALSE(w.hp.ui.IsOpen(w.TickerWindow()));
  const auto& spec = w.hp.ui.State(w.TickerWindow())->spec;
  EXPECT_EQ(std::vector<int>({spec.x, spec.y, spec.w, spec.h}),
            std::vector<int>({147, 199, 341, 10}));
}

TEST(RunTickerTest, NestedGameEndStopsTheLoop) {
  Ticker w;
  w.hp.ui.Post([&] { w.g.NoGame = "Y"; });
  RunTicker(w.g, 0);
  EXPECT_EQ(w.g.TickerState, "");
  EXPECT_FALSE(w.hp.ui.IsOpen(w.TickerWindow()));
  EXPECT_EQ(w.Ticks(), 0);
}

// While it waits for the deadline the ticker loop refreshes the news list
// twice, and no more.
TEST(RunTickerTest, TwoNewsListRefreshesWhileWaiting) {
  Ticker w;
  w.g.Headlines(60) = "Old news of the day.";
  PauseTicker(w.g, 5.0);
  std::vector<int> listed;
  auto look = [&w, &listed] {
    listed.push_back(w.hp.ui.ListCount(w.g.hForm1, kNewsList));
    w.hp.ui.ListClear(w.g.hForm1, kNewsList);
  };
  w.hp.ui.Post(look);
  w.hp.ui.Post(look);
  w.hp.ui.Post(look);
  w.hp.ui.Post([&] {
    look();
    w.g.TickerState = "STOP";
  });
  RunTicker(w.g, 0);
  EXPECT_EQ(w.Ticks(), 0);
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0], 0);
  EXPECT_GT(listed[1], 0);
  EXPECT_GT(listed[2], 0);
  EXPECT_EQ(listed[3], 0);
}

TEST(RunTickerTest, LoneHumanLeavingTheMainWindowRestartsTheLoop) {
  Ticker w;
  platform::FormHandle other = 0;
  w.hp.ui.Post([&] {
    other = w.hp.ui.NewForm(0, {"FORM27", "Watch list", 0, 0, 100, 100});
    w.hp.ui.ShowModeless(other, true);  // the player looks elsewhere
  });
  w.hp.ui.Post([&] { w.hp.ui.EndForm(other, 0); });  // and comes back
  w.hp.ui.Post([&] { w.g.TickerState = "STOP"; });
  RunTicker(w.g, 0);
  int windows = 0;
  for (auto h : w.hp.ui.Forms()) windows += w.hp.ui.State(h)->spec.name == "TICKER";
  EXPECT_EQ(windows, 2);  // a fresh ticker window after the restart
  EXPECT_EQ(w.g.TickerOn, 0);
}

// A lone human whose notice has just closed clicks TICKER ON/OFF: that click
// brings the main window back to the front and must stop the clock, not
// restart it.
TEST(RunTickerTest, TheClickThatBringsALoneHumanBackStopsTheClock) {
  Ticker w;
  w.hp.ui.AddControl(w.g.hForm1, {platform::ControlKind::kButton, kTickerButton, "TICKER ON/OFF", 0, 0, 40, 20});
  platform::FormHandle notice = 0;
  int ticks_at_click = -1;
  bool ran_on = false;
  w.hp.ui.Post([&] {
    notice = w.hp.ui.NewForm(0, {"NOTICE", "Notice", 0, 0, 100, 100});
    w.hp.ui.ShowModeless(notice, true);
  });
  w.hp.ui.Post([&] {
    w.hp.ui.EndForm(notice, 0);
    ticks_at_click = w.Ticks();
    TickerBtn(w.g);
  });
  w.hp.ui.Post([&] {  // reached only when the clock ran on after the click
    ran_on = true;
    w.g.TickerState = "STOP";
  });
  RunTicker(w.g, 0);
  EXPECT_FALSE(ran_on);
  EXPECT_EQ(w.Ticks(), ticks_at_click);
  EXPECT_EQ(w.g.TickerOn, 0);
  EXPECT_EQ(w.g.TickerState, "");
  EXPECT_EQ(w.hp.ui.GetText(w.g.hForm1, kTickerButton), "START TICKER");
}

}  // namespace
}  // namespace tess::testing::clock_test
