// A burst of ticks stops at the close that ends the game's last year: the
// world the final standings show is the world as that close left it.
#include <gtest/gtest.h>

#include "shell/play/ticker.h"
#include "tests/market/report_capture.h"
#include "tests/shell/clock_fixture.h"

namespace tess::testing::game_end_burst_test {
namespace {

struct LastQuarter : ClockWorld {
  LastQuarter() {
    StartGame();
    IndexMember();
    g.Quarter = 4;
    g.Year = g.EndYear - 1;
    g.COCNT = 1598;
    g.ModeWord = "SUPP";
  }
};

TEST(GameEndBurst, NoTickRunsAfterTheLastYearsClose) {
  LastQuarter w;
  w.hp.ui.AnswerBox("Game Results", platform::Answer::kOk);
  ShownReport standings;
  CaptureReport(w.hp.ui, standings);
  TickBurst(w.g, 40);
  EXPECT_EQ(w.g.Year, w.g.EndYear);
  EXPECT_EQ(w.g.NoGame, "Y");
  // The close comes on the first company tick of the new pass; no company
  // after it had a turn in the year after the game's end.
  EXPECT_LE(w.g.COCNT, 12) << w.g.COCNT;
  EXPECT_TRUE(standings.shown);
}

}  // namespace
}  // namespace tess::testing::game_end_burst_test
