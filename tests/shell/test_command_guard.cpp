// Errors that no routine's own trap catches, in a tick burst or a command of
// the main window: reported, and the program goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "clock_fixture.h"
#include "platform/ui.h"
#include "shell/clock.h"
#include "shell/play/command_guard.h"
#include "shell/play/menu_state.h"
#include "shell/play/ticker.h"
#include "shell/windows/main_window.h"

namespace tess::testing::command_guard_test {
namespace {

struct Guard : ClockWorld {
  Guard() {
    g.ProgTitle = "Tessarine";
    StartGame();
    g.TickerSpeed = 100;
    g.TickerText = std::string(200, 'x');
    hp.ui.AcceptAllBoxes();
  }
};

TEST(CommandGuard, AnErrorIsReportedAndTheGameGoesOn) {
  const struct {
    std::string name;
    std::function<void()> fail;
    int number;
  } cases[] = {
      {"run-time error", [] { Raise(kErrDivideByZero); }, kErrDivideByZero},
      {"index past a vector", [] { (void)std::vector<int>().at(3); }, kErrOutOfRange},
      {"other", [] { throw std::length_error("long"); }, kErrIllegalCall},
      {"memory", [] { throw std::bad_alloc(); }, kErrOutOfMemory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Guard w;
    w.errors.Expect("SomeCommand", c.number);
    EXPECT_FALSE(Guarded(w.g, "SomeCommand", c.fail));
    EXPECT_EQ(w.g.GameLoaded, 1);  // the counters are sound: the game goes on
    EXPECT_TRUE(w.hp.ui.Boxes().empty());
    EXPECT_TRUE(w.hp.ui.IsOpen(w.g.hForm1));
  }
}

// A counter out of its range fails on every tick: the burst reports it and,
// the game being unusable, the program drops it; the ticker loop ends and the
// main loop builds its window again.
TEST(CommandGuard, TickerLoopSurvivesACounterOutOfRange) {
  Guard w;
  w.g.COCNT = 99999;
  w.g.TickerOn = 1;
  w.errors.Expect("TickBurst");
  w.errors.Expect("SmallHoldings", kErrOutOfRange);
  EXPECT_NO_THROW(RunTicker(w.g, 0));
  EXPECT_EQ(w.g.GameLoaded, 0);
  EXPECT_EQ(w.g.COCNT, 0);
  EXPECT_EQ(w.g.NumPlayers, 0);
  EXPECT_EQ(w.g.NoGame, "N");
  EXPECT_FALSE(w.hp.ui.IsOpen(w.g.hForm1));
  ASSERT_FALSE(w.hp.ui.Boxes().empty());
  EXPECT_EQ(w.hp.ui.Boxes().back().box.text,
            "The game in memory is damaged and cannot go on. Start a new game or open a saved "
            "one.");
  EXPECT_EQ(w.g.TickerState, "");
}

// A finished game holds automatic adding off without changing the player's
// choice; once that game is dropped as damaged, the next game in the same
// run starts with the choice again, and the menu flips it from there.
TEST(CommandGuard, ADroppedFinishedGameGivesBackTheChoiceOfAutomaticAdding) {
  for (const int32_t chosen : {1, 0}) {
    SCOPED_TRACE(chosen);
    Guard w;
    w.g.AutoAddSetting = chosen;
    w.g.NoGame = "Y";
    SetGameOverMenus(w.g);
    ASSERT_EQ(w.g.AutoAddSetting, 0);
    w.errors.Expect("SomeCommand", kErrDivideByZero);
    Guarded(w.g, "SomeCommand", [&] {
      w.g.COCNT = 99999;
      Raise(kErrDivideByZero);
    });
    ASSERT_EQ(w.g.GameLoaded, 0);
    EXPECT_EQ(w.g.AutoAddSetting, chosen);
    ToggleAutoAdd(w.g);
    EXPECT_EQ(w.g.AutoAddSetting, 1 - chosen);
  }
}

TEST(CommandGuard, AButtonThatFailsLeavesTheWindowsEventHandlerNormally) {
  Guard w;
  w.g.Selected = 5000;  // a selection no table has
  platform::Event click{platform::EventKind::kCommand, kStockChartButton};
  click.notify = platform::Notify::kClicked;
  bool handled = false;
  w.errors.Expect("Form1_ButtonCommand");
  EXPECT_NO_THROW(handled = MainWindowProc(w.g, w.g.hForm1, click));
  EXPECT_TRUE(handled);
  EXPECT_EQ(w.g.GameLoaded, 0);
  EXPECT_EQ(w.g.Selected, 0);
  EXPECT_EQ(w.g.NoGame, "N");
}

}  // namespace
}  // namespace tess::testing::command_guard_test
