// A new game asked for while a game runs ends that run and starts the
// program again, leaving the game in memory as it was; a world data file
// that stops the new game in the new run leaves the running game's slot and
// the last-game mark as they were, byte for byte, and the game opens again.
#include <gtest/gtest.h>

#include <string>

#include "bad_saved_game_fixture.h"
#include "bad_worlds.h"
#include "setup/world_data.h"

namespace tess::world_over_running_game_test {
namespace {

using platform::Answer;
using testing::BadSavedGameTest;

using WorldOverRunningGameTest = BadSavedGameTest;

TEST_F(WorldOverRunningGameTest, ARefusedNewGameLeavesTheRunningGameAsItWas) {
  const std::string slot = AsSlot(good);
  for (const auto& c : testing::BadWorlds()) {
    SCOPED_TRACE(c.lines[c.lines.size() - 2]);
    auto running = Open(slot);
    ASSERT_EQ(running->GameLoaded, 1);
    const std::string before = Written(*running);
    const std::string slot_file = g.files().ReadAll("GAME01.DAT");
    const std::string last_game = g.files().ReadAll(kLastGameFile);
    g.files().WriteLines(kWorldDataFile, c.lines);

    // File / New Game over the running game: the program starts again, and
    // the game in memory is left as it was.
    hp.ui.AnswerBox("Are you sure you want to end this game", Answer::kYes);
    NewGame(*running);
    EXPECT_TRUE(g.files().Exists("RESTART.DAT"));
    EXPECT_EQ(hp.processes.Started().back().name, "Orvo");
    EXPECT_TRUE(Written(*running) == before);

    // The new run asks for the new game, and the world data file stops it.
    auto next = Fresh();
    GiveMainWindow(*next);
    next->Difficulty = 2;
    ScriptTwoHumans("Trader Number 1", "Trader Number 2");
    NewGame(*next);
    EXPECT_EQ(next->GameLoaded, 0);
    if (c.error != 0) {
      errors.Expect("Getdata", c.error);
      ASSERT_FALSE(errors.empty());
      EXPECT_EQ(errors.back().diagnostic, "the world data file ZEP101.DAT is damaged: " + c.problem);
    }
    errors.Check();

    // The running game's slot and the mark of the last game are as they
    // were, and the game opens again.
    EXPECT_TRUE(g.files().ReadAll("GAME01.DAT") == slot_file);
    EXPECT_EQ(g.files().ReadAll(kLastGameFile), last_game);
    hp.ui.AnswerInput("Enter number of game", "1");
    OpenFile_Select(*next);
    EXPECT_EQ(next->GameLoaded, 1);
    EXPECT_EQ(next->NumPlayers, running->NumPlayers);
    EXPECT_EQ(next->Year, running->Year);
    errors.Check();
  }
}

}  // namespace
}  // namespace tess::world_over_running_game_test
