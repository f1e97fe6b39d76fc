// A computer player's turn as the turn handler sees it: the frame around the
// turn, the strategies handed out to the computer seats, and the errors.
#include "trading/auto_play.h"

#include <gtest/gtest.h>

#include "platform/ui.h"
#include "shell/desk_fixture.h"

namespace tess::testing::auto_play_test {
namespace {

class AutoPlayFrameTest : public ::testing::Test, public DeskWorld {
 protected:
  static constexpr int kComputer = 2;
  AutoPlayFrameTest() {
    StartGame({{"A"}, {"C", true}});
    g.PLAYER = kComputer;
    g.Strategy(kComputer) = 13;  // runs no block
  }
};

TEST_F(AutoPlayFrameTest, ComputerTurnRunsWithoutDialogsAndRepaysTheLoan) {
  g.TurnTrades = 3;
  g.ExerciseOpts(kComputer) = 1;
  g.ExerciseSetting = 1;
  g.AutoSweep(kComputer) = 1;
  g.AutoSweepSetting = 1;
  g.Cash(kComputer) = 2000;
  g.Loan(kComputer) = 500;
  hp.ui.Enable(g.hForm1, kChangeButton, true);

  AutoPlay(g);

  EXPECT_EQ(g.TurnTrades, 0);
  EXPECT_EQ(g.ModeWord, "AUTO");
  EXPECT_EQ(g.ExerciseOpts(kComputer), 0);
  EXPECT_EQ(g.ExerciseSetting, 0);
  EXPECT_EQ(g.AutoSweep(kComputer), 0);
  EXPECT_EQ(g.AutoSweepSetting, 0);
  EXPECT_FALSE(hp.ui.IsEnabled(g.hForm1, kChangeButton));
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.CurPlayerName, "C");
  EXPECT_EQ(g.ActivePlayer, kComputer);
  EXPECT_EQ(g.Loan(kComputer), 0);
  EXPECT_EQ(g.Cash(kComputer), 1500);
}

TEST_F(AutoPlayFrameTest, HumanOrInactiveSeatReturnsAtOnce) {
  struct Case {
    const char* what;
    int32_t player, status;
  };
  const Case cases[] = {{"human", 1, 1}, {"computer gone", kComputer, 2}};
  for (const Case& c : cases) {
    g.PLAYER = c.player;
    g.ST(c.player) = c.status;
    g.TurnTrades = 3;
    g.ModeWord = "GETDATA";
    g.Loan(c.player) = 500;
    g.Cash(c.player) = 2000;
    AutoPlay(g);
    EXPECT_EQ(g.TurnTrades, 3) << c.what;
    EXPECT_EQ(g.ModeWord, "GETDATA") << c.what;
    EXPECT_EQ(g.Loan(c.player), 500) << c.what;
    g.ST(c.player) = 1;
  }
}

// Consecutive numbers from the clock's seconds, moving on at every seat.
TEST_F(AutoPlayFrameTest, StrategiesGoToTheComputerSeatsInTurn) {
  StartGame({{"H1"}, {"C2", true}, {"C3", true}, {"H4"}, {"C5", true}});
  g.Strategy.Clear();
  hp.clock.Set({2026, 3, 5, 10, 0, 7, 0.0});  // (15 + 7) MOD 12 + 1 = 11
  g.PLAYER = 2;
  AutoPlay(g);
  EXPECT_EQ(g.Strategy(1), 0);
  EXPECT_EQ(g.Strategy(2), 12);
  EXPECT_EQ(g.Strategy(3), 1);
  EXPECT_EQ(g.Strategy(4), 0);
  EXPECT_EQ(g.Strategy(5), 3);

  // Once given, a strategy stays for the game.
  hp.clock.Set({2026, 3, 5, 10, 0, 30, 0.0});
  g.PLAYER = 3;
  AutoPlay(g);
  EXPECT_EQ(g.Strategy(2), 12);
  EXPECT_EQ(g.Strategy(3), 1);
  EXPECT_EQ(g.Strategy(5), 3);
}

}  // namespace
}  // namespace tess::testing::auto_play_test
