// A fresh game state on the scripted platform over a temporary program
// folder, with reported errors captured and helpers to read what was posted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "setup/setup_dialog.h"
#include "shell/game_state.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

class SetupTest : public GameTest {
 protected:
  SetupTest() { g.ProgTitle = "Tessarine"; }

  // Whether `text` is one of the kept headlines.
  static bool PostedIn(const GameState& s, const std::string& text) {
    for (long i = s.Headlines.Lo(); i <= s.Headlines.Hi(); ++i)
      if (s.Headlines(i) == text) return true;
    return false;
  }
  bool Posted(const std::string& text) const { return PostedIn(g, text); }

  // Answers the player-count box (FORM5) with `count`; an empty text
  // cancels it.
  void AnswerPlayerCount(const std::string& count) {
    hp.ui.OnForm("FORM5", [count](platform::headless::FormDriver& f) {
      if (count.empty()) return f.Click(2);
      f.Type(310, count);
      f.Click(1);
    });
  }

  // Answers a set-up of two human players with the names given, at the
  // difficulty the settings hold.
  void ScriptTwoHumans(const std::string& first, const std::string& second) {
    hp.ui.AnswerBox("Number of Players?", platform::Answer::kNo);
    AnswerPlayerCount("2");
    hp.ui.OnForm("FORM6", [first, second](platform::headless::FormDriver& f) {
      f.Type(kSetupNameBox1, first);
      f.Type(kSetupNameBox1 + 1, second);
      f.Click(kSetupOk);
    });
  }

  // The notices shown so far through the pop-up program.
  const std::vector<std::string>& Notices() const { return hp.processes.Notices(); }

};

}  // namespace tess::testing
