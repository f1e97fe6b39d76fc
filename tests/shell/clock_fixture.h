// A game state on the scripted platform with a stand-in main window that
// carries the labels the clock, the calendar and the headlines write. An
// error report the test did not expect fails it.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/game_state.h"
#include "shell/main_ids.h"
#include "tests/support/error_log.h"

namespace tess::testing {

struct ClockWorld {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp{dir.path()};
  ErrorLog errors;  // outlives the game state that reports to it
  std::unique_ptr<GameState> state = MakeGameState(hp.platform);
  GameState& g = *state;

  CallRecorder calls;

  ClockWorld() {
    errors.Watch(g);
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
    RunningMarket();
  }

  // The government issues a running game quotes, at a 6 % prime rate.
  void RunningMarket() {
    g.PrimeRate = g.PrimeTarget = 6;
    g.LongBondDue = "2046@05.00";
    g.ShortBondDue = "2031@04.00";
  }

  // A sound company that is a member of the stock index, so the market's
  // first refresh has an index to open (a real world has hundreds).
  static constexpr int32_t kIndexMember = 1578;
  void IndexMember() {
    g.ST(kIndexMember) = 1;
    g.IndNum(kIndexMember) = 70;
    g.BA(kIndexMember) = 20;
    g.BusinessAssets(kIndexMember) = 1000;
    g.Shares(kIndexMember) = 100;
    g.MktValue(kIndexMember) = 900;
    g.PL1(kIndexMember) = g.PL2(kIndexMember) = g.PL3(kIndexMember) = g.PL4(kIndexMember) = 50;
  }
};

// The report window's list, which shows a report's lines.
inline constexpr int kList = 301;

}  // namespace tess::testing
