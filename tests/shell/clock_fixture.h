// A game state on the scripted platform with a stand-in main window that
// carries the labels the clock, the calendar and the headlines write.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/game_state.h"
#include "shell/main_ids.h"

namespace tess::testing {

struct ClockWorld {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
  std::unique_ptr<GameState> state = MakeGameState(hp.platform);
  GameState& g = *state;

  CallRecorder calls;

  ClockWorld() {
    g.recorder = &calls;
    g.PathSpec = dir.path();
    g.ProgTitle = "Tessarine";
    g.NoGame = "N";
    InitMonthNames(g);
    using platform::ControlKind;
    g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Tessarine", 0, 0, 500, 300});
    for (int id : {kNextReportLabel, kTickerLine, kDateLabel, kStockLabel})
      hp.ui.AddControl(g.hForm1, {ControlKind::kLabel, id, "", 0, 0, 100, 10});
    platform::ControlSpec symbol_box{ControlKind::kEdit, kSymbolBox, "", 0, 0, 40, 10};
    symbol_box.style.upper_case = true;
    symbol_box.style.notify = true;
    hp.ui.AddControl(g.hForm1, symbol_box);
    hp.ui.AddControl(g.hForm1, {ControlKind::kListBox, kNewsList, "", 0, 0, 400, 40});
    hp.ui.ShowModeless(g.hForm1, true);
  }

  std::string Label(int id) const { return hp.ui.GetText(g.hForm1, id); }

  // A running game in quarter 1 of 2026 with one human and one computer player.
  void StartGame() {
    g.GameLoaded = 1;
    g.NumPlayers = 2;
    g.PLAYER = 1;
    g.PlayerStatus(1) = "Ann";
    g.PlayerStatus(2) = "Bot";
    g.IsComputer(2) = 1;
    g.Quarter = 1;
    g.Year = 2026;
    g.EndYear = 2029;
    g.COCNT = 11;
  }
};

}  // namespace tess::testing
