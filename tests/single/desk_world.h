// The single-screen edition's desk window on the scripted platform: a
// program folder, a state prepared as the edition's start-up prepares it,
// 71 named industries, and helpers to seat a game and to look at the desk
// while it runs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/form_utils.h"
#include "shell/program_folder.h"
#include "single/desk_window.h"
#include "single/trader_start.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing {

using platform::headless::FormDriver;

struct DeskWindowWorld {
  static constexpr int32_t kAcme = 401;
  static constexpr int32_t kHolding = 402;

  ProgramFolder pf{"trader"};
  std::unique_ptr<GameState> state = pf.NewState();
  GameState& g = *state;

  DeskWindowWorld() {
    PrepareSingleScreen(g);
    // No run-time error is expected of the desk.
    g.report_error = [](GameState&, const ErrorReport& r) {
      ADD_FAILURE() << "error " << r.number << " in " << r.routine << ": " << r.diagnostic;
    };
    g.ProgTitle = "Tessarine: The Stock Trading Simulation";
    g.Version = "4.11";
    g.PathSpec = pf.dir.path();
    g.TickerText = "...Time progresses as the stock ticker moves...";
    g.TickerSpeed = 50;
    g.CurrencyCode = "USA";
    g.ChartSize = 2;
    g.NoGame = "N";
    CreateColorBrushes(g);
    LoadStockFonts(g);
    InitMonthNames(g);
    // Names whose order differs from their numbers; one in lower case, which
    // sorts after every capital.
    for (int32_t k = 1; k <= 71; ++k)
      g.IndName(k) = std::string(1, static_cast<char>('A' + (k * 7) % 26)) + " industry " + std::to_string(k);
    g.IndName(12) = "airlines";
  }

  // A game under way: Ann (human) and Bot (computer), Ann at the desk, one
  // company priced at 50.00 a share and the index at 5,000.
  void StartGame() {
    QuietEconomy(g);
    g.GameLoaded = 1;
    g.TickerHeld = "N";
    g.NumPlayers = 2;
    for (int32_t p = 1; p <= 2; ++p) {
      g.ST(p) = 1;
      g.TurnOrder(p) = p;
      g.TradingLevel(p) = 1000;
      g.CreditLine(p) = 1;  // no margin credit: the buying power is the cash
    }
    g.CorpName(1) = g.PlayerStatus(1) = "Ann";
    g.CorpName(2) = g.PlayerStatus(2) = "Bot";
    g.Sym(1) = "ANN";
    g.Sym(2) = "BOT";
    g.IsComputer(2) = 1;
    g.PLAYER = g.ActivePlayer = 1;
    g.CurPlayerName = g.ActivePlayerName = "Ann";
    g.StartYear = g.Year = 2026;
    g.EndYear = 2029;
    g.Quarter = 1;
    g.COCNT = 300;
    g.Cash(1) = 100000;
    Company(kAcme, "Acme Widgets", "ACME", 10);
    Company(kHolding, "Holdfast Co", "HOLD", 70);
    g.IndexStart = 5000;
    g.IndexRatio = g.MktValue(kAcme) + g.MktValue(kHolding);
    g.IndexRatio /= 5000;
    g.StockIndex = 5000;
  }

  void Company(int32_t n, const std::string& name, const std::string& sym, int16_t industry) {
    g.CorpName(n) = name;
    g.Sym(n) = sym;
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Owner(n) = n;
    g.Shares(n) = 10;
    g.MktValue(n) = 500;
    g.Cash(n) = 100;
  }

  void Select(int32_t n) {
    g.Selected = n;
    g.SelectedName = n > 0 ? g.CorpName(n) : "";
  }

  // Builds the desk, lets `look` play it, then closes it with the close box
  // (agreeing to quit a running game).
  void Show(const std::function<void(FormDriver&)>& look) {
    pf.hp.ui.OnForm("FORM1", [&](FormDriver& f) {
      look(f);
      if (!f.IsOpen()) return;
      if (g.GameLoaded == 1 && g.NoGame != "Y") pf.hp.ui.AnswerBox("Are you sure", platform::Answer::kYes);
      f.Close();
    });
    ShowDeskWindow(g, 0);
  }
};

}  // namespace tess::testing
