// A fresh game state on the scripted platform over a temporary program
// folder, with a fixed seed and the reported errors captured: the base of the
// game's test fixtures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace tess::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : hp(dir.path()), g_ptr(MakeGameState(hp.platform)), g(*g_ptr) {
    g.rng.Seed(7);
    g.PathSpec = dir.path();
    g.report_error = [this](GameState&, const ErrorReport& r) { errors.push_back(r); };
  }

  // Least versions note their calls only once a test watches them.
  void WatchCalls() { g.recorder = &calls; }

  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp;
  std::unique_ptr<GameState> g_ptr;
  GameState& g;
  std::vector<ErrorReport> errors;
  CallRecorder calls;
};

}  // namespace tess::testing
