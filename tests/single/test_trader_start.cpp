/*
 * Runs the single-screen trader's entry point once on the scripted platform, checking the desk
 * from a form handler while it is up, and the started process and game state after the call
 * returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "shell/program_folder.h"
#include "single/desk_ids.h"
#include "single/trader_start.h"

namespace tess::trader_start_test {
namespace {

using platform::headless::FormDriver;
using testing::ProgramFolder;

TEST(TraderStart, ShowsTheGettingStartedTopicThenTheDeskUntilItsCloseBox) {
  ProgramFolder pf("trader");
  pf.dir.Write("Orvo");
  auto g = pf.NewState();
  // Must be set before TraderMain, because the desk comes up and is closed within that call.
  pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
    EXPECT_EQ(f.Caption(), "TESSARINE: THE STOCK TRADING SIMULATION v. 4.11 -- Trading Desk");
    EXPECT_TRUE(f.Has(kWatchFrame));
    EXPECT_TRUE(f.MenuItem(kMenuMultiScreen).exists);
    EXPECT_EQ(f.MenuItem(kMenuMultiScreen).text, "&Multi-Screen Version");
    f.Close();
  });
  TraderMain(*g);
  // Fatal rather than EXPECT, since the next line indexes the first entry.
  ASSERT_FALSE(pf.hp.processes.Started().empty());
  EXPECT_EQ(pf.hp.processes.Started()[0].name, "Klvhelp");
  EXPECT_EQ(g->SingleScreen, 1);
  EXPECT_EQ(g->ExeName, "ZAVEZE.EXE");
  EXPECT_EQ(pf.MainWindows(), 1);
  EXPECT_EQ(g->NoGame, "Y");
}

}  // namespace
}  // namespace tess::trader_start_test
