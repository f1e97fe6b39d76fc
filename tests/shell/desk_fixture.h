// The clock's stand-in world with a main window completed by every control
// and Settings item the commands, buttons and turn changes write, and
// helpers to seat players and found companies.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "shell/clock_fixture.h"
#include "shell/form_utils.h"
#include "shell/windows/buttons.h"
#include "shell/windows/main_window.h"

namespace tess::testing {

struct Seat {
  std::string name;
  bool computer = false;
};

struct DeskWorld : ClockWorld {
  DeskWorld() {
    g.Version = "4.11";
    g.TickerHeld = "N";
    LoadStockFonts(g);
    CreateColorBrushes(g);
    hp.clock.Set({2026, 3, 5, 10, 0, 0, 0.0});
    CompleteMainWindow();
  }

  // The stand-in main window gets the rest of the real one's controls, a
  // Settings menu and the real window's callback.
  void CompleteMainWindow() {
    using platform::ControlKind;
    auto& ui = hp.ui;
    g.hFocus = g.hForm1;
    for (int id : {kPlayerLabel, kPriceLabel, kTransactionsLabel})
      ui.AddControl(g.hForm1, {ControlKind::kLabel, id, "", 0, 0, 100, 10});
    const int buttons[] = {kGoButton,        kChangeButton,      kSelectLastButton,   kEndTurnButton,
                           kTickerButton,    kStockChartButton,  kMyChartButton,      kNetWorthFigure,
                           kLogo,            kTradeMenuButton,   kResearchMenuButton, kMyFinInfoButton,
                           kMiscMenuButton,  kCorpInfoButton};
    for (int id : buttons) ui.AddControl(g.hForm1, {ControlKind::kButton, id, "", 0, 0, 40, 14});
    const platform::MenuHandle bar = ui.NewMenu();
    const platform::MenuHandle settings = ui.NewMenu();
    for (int id : {650, 651, 664, 665, 667, 668, 669, 670, 671, 672, 673}) ui.AppendItem(settings, id, "");
    ui.AppendPopup(bar, settings, "&Settings");
    ui.AttachMenuBar(g.hForm1, bar);
    ui.SetCallback(g.hForm1, [this](platform::FormHandle f, const platform::Event& e) {
      return MainWindowProc(g, f, e);
    });
  }

  // A game in its first quarter of 2026 that ends with 2029, its players
  // seated in playing order, the first to move.
  void StartGame(const std::vector<Seat>& seats) {
    g.GameLoaded = 1;
    g.NumPlayers = static_cast<int32_t>(seats.size());
    g.ComputerPlayers = "N";
    for (int32_t p = 1; p <= g.NumPlayers; ++p) {
      const Seat& s = seats[static_cast<std::size_t>(p - 1)];
      g.PlayerStatus(p) = g.CorpName(p) = s.name;
      g.IsComputer(p) = s.computer ? 1 : 0;
      g.ST(p) = 1;
      g.TurnOrder(p) = p;
      if (s.computer) g.ComputerPlayers = "Y";
    }
    g.PLAYER = 1;
    g.CurPlayerName = seats.front().name;
    g.ActivePlayer = 1;
    g.ActivePlayerName = seats.front().name;
    g.StartYear = g.Year = 2026;
    g.EndYear = 2029;
    g.Quarter = 1;
    g.COCNT = 300;
    g.TickerText = std::string(400, '-');
    RunningMarket();
    IndexMember();
  }

  void Company(int32_t n, const std::string& name, const std::string& sym, int32_t type = 3) {
    g.CorpName(n) = name;
    g.Sym(n) = sym;
    g.ST(n) = 1;
    g.IndNum(n) = type;
  }

  // The player's hands on the main window.
  platform::headless::FormDriver Desk() { return hp.ui.Driver(g.hForm1); }

  std::string MenuText(int id) const { return hp.ui.MenuItem(g.hForm1, id).text; }
  const std::vector<std::string>& Notices() const { return hp.processes.Notices(); }
  std::vector<std::string> Boxes() const { return hp.ui.BoxTexts(); }
  bool Called(const std::string& call) const {
    return calls.Saw(call);
  }
  long Count(const std::string& call) const { return calls.Count(call); }
};

}  // namespace tess::testing
