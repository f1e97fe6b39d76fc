// A running game of four players over a small world, with a stand-in main
// window that carries every control the selection and the refresh write, and
// a record of the errors the routines report.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "clock_fixture.h"
#include "engine/tick/corp_summary.h"
#include "platform/ui.h"
#include "shell/form_utils.h"
#include "shell/main_ids.h"

namespace tess::testing {

// The menu buttons of the main window.
inline constexpr int kMenuButtons[] = {1045, 1050, 1055, 1060, 1065};

struct SelectionWorld : ClockWorld {
  SelectionWorld() {
    using platform::ControlKind;
    CreateColorBrushes(g);
    LoadStockFonts(g);
    for (int id : {kPriceLabel, kTransactionsLabel, kNetWorthFigure, kPlayerLabel})
      hp.ui.AddControl(g.hForm1, {ControlKind::kLabel, id, "", 0, 0, 100, 10});
    for (int id : {kGoButton, kChangeButton, kSelectLastButton, kStockChartButton,
                   kMyChartButton, kEndTurnButton, kTickerButton})
      AddDisabled(id);
    for (int id : kMenuButtons) AddDisabled(id);
    hp.ui.Enable(g.hForm1, kSymbolBox, false);
    StartGame();
    g.NumPlayers = 4;
    g.IsComputer(2) = 0;
    const char* names[] = {"Ann Able", "Bob Baker", "Cora Cole", "Dan Dune"};
    for (int p = 1; p <= 4; ++p) {
      g.CorpName(p) = g.PlayerStatus(p) = names[p - 1];
      g.ST(p) = 1;
    }
    g.CurPlayerName = g.ActivePlayerName = "Ann Able";
    g.ActivePlayer = 1;
    g.PlayerStatus(4) = "...OUT...";
    g.ST(4) = 2;
    SetSummary(g, 4, "BKRUP");
    // Dan's status carries this remark of the remarks library.
    g.RemarksSource = [](int32_t) -> const char* { return "now sleeps on the sidewalk, near the Stock Exchange"; };
    Company(12, "BNK", "Bank of Tessa", 1, 1);
    Company(131, "ABC", "ACME STEEL", 1, 5);
    Company(200, "XYZ", "Bolt & Nut", 1, 7);
    Company(140, "GON", "Gone Co", 2, 5);
    Company(150, "DRM", "Dormant Co", 0, 5);
  }

  void AddDisabled(int id) {
    hp.ui.AddControl(g.hForm1, {platform::ControlKind::kButton, id, "", 0, 0, 20, 10});
    hp.ui.Enable(g.hForm1, id, false);
  }

  // An entity with a price of 10 a share.
  void Company(int32_t n, const std::string& sym, const std::string& name, int32_t status,
               int32_t industry) {
    g.Sym(n) = sym;
    g.CorpName(n) = name;
    g.ST(n) = status;
    g.IndNum(n) = industry;
    g.Shares(n) = 100;
    g.MktValue(n) = 1000;
    g.BA(n) = 12;
  }

  bool Called(const std::string& call) const {
    return calls.Saw(call);
  }
  const std::vector<std::string>& Notices() const { return hp.processes.Notices(); }
  bool Enabled(int id) const { return hp.ui.IsEnabled(g.hForm1, id); }
};

}  // namespace tess::testing
