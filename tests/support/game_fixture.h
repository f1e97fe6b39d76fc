// A fresh game state on the scripted platform over a temporary program
// folder, with a fixed seed and the reported errors checked when the test
// ends (tests/support/error_log.h): the base of the game's test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless.h"
#include "shell/game_state.h"
#include "tests/support/error_log.h"

namespace tess::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : hp(dir.path()), g_ptr(MakeGameState(hp.platform)), g(*g_ptr) {
    g.rng.Seed(7);
    g.PathSpec = dir.path();
    // The two Treasury issues every game has: valuing any holder prices them.
    g.LongBondDue = "2050@05.00";
    g.ShortBondDue = "2035@04.00";
    errors.Watch(g);
  }

  // Least versions note their calls only once a test watches them.
  void WatchCalls() { g.recorder = &calls; }

  // First, so that it outlives the game state it watches.
  ErrorLog errors;
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp;
  std::unique_ptr<GameState> g_ptr;
  GameState& g;
  CallRecorder calls;
};

}  // namespace tess::testing
