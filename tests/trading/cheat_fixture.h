// The cheat menu's controls, and a running game in which Ann, at the screen,
// opens the menu and picks a cheat.
#pragma once

#include <string>

#include "platform/ui.h"
#include "tests/trading/desk_fixture.h"
#include "trading/cheat_menu.h"

namespace tess::testing {

inline constexpr int kCheatGo = 1;
inline constexpr int kCheatCash = 1015;
inline constexpr int kCheatMerger = 1005;
inline constexpr int kCheatEarnings = 1010;

struct CheatWorld : TradingWorld {
  CheatWorld() {
    g.GameLoaded = 1;
    g.Year = 2030;
    g.Seed = 13;
    g.TradingLevel(P) = 300;
    g.CheatMark(P) = 3;
  }
  // The next menu gets `option` chosen and GO pressed.
  void Choose(int option) {
    hp.ui.OnForm("FORM21", [option](platform::headless::FormDriver& f) {
      f.Click(option);
      f.Click(kCheatGo);
    });
  }
  // Opens the menu with `option` chosen; a box the script did not foresee
  // fails the test.
  void Ask(int option) {
    Choose(option);
    try {
      CheatMenu(g);
    } catch (const platform::headless::ScriptFailure& f) {
      ADD_FAILURE() << f.message;
    }
  }
};

}  // namespace tess::testing
