// The desk world with a commodity market for the player's futures orders:
// gold at 1,500.00 and the clock late in April 2030, so that the quote
// table's first line is May 2030, priced at spot (an ask of 1,515.00 and a
// bid of 1,485.00). Helpers play the quote table and the positions report
// as a player does, and write ledger records as the orders leave them.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "commodity_world.h"
#include "desk_fixture.h"
#include "report_capture.h"
#include "platform/headless/headless.h"
#include "text/numbers.h"

namespace tess::testing {

struct FuturesOrderWorld : TradingWorld {
  static constexpr int kFirstMonthRow = 3;  // the quote table's May 2030

  FuturesOrderWorld() {
    g.Year = 2030;  // quarter 2, tick 300: month 3.6
    g.TradingLevel(P) = 500;
    g.CurrencyName = "U.S. Dollar";
    g.MillionWord = "m";
    g.ActivePlayer = P;
    g.PrimeTarget = 6;
    g.OilPrice = g.OilTarget = 0.8f;
    Market(g.GoldPrice, g.GoldTarget, g.GoldFloor, g.GoldCeiling, 1500, 700, 3000);
    Market(g.SilverPrice, g.SilverTarget, g.SilverFloor, g.SilverCeiling, 20, 6, 40);
    Market(g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling, 6, 2.5f, 12);
    Market(g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling, 5, 2.5f, 11);
    g.StockIndex = 5000;
    for (int32_t n = 1; n <= 6; ++n) g.CommodCarry(n) = 10;
    g.CommodSel = "GOLD";
  }

  // A ledger record as the orders write it.
  static std::string Rec(const std::string& name, int owner, double contracts, int month, int year,
                         double notional, const std::string& price) {
    return name + "|" + std::to_string(owner) + "|" + text::NumberText(contracts) + "|" + std::to_string(month) +
           "|" + std::to_string(year) + "|" + text::NumberText(notional) + "|" + price;
  }
  void Records(const std::vector<std::string>& records) {
    g.FuturesLedger.Clear();
    g.FuturesLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.FuturesLedger(static_cast<long>(i + 1)) = records[i];
  }

  // The next report window gets a double-click on line `row` (from 1), or
  // is closed when row is 0. Returns where the lines shown will be.
  std::vector<std::string>& PickLine(int row) {
    shown.emplace_back();
    PickReportLine(hp, row, shown.back());
    return shown.back();
  }

  // A whole new position: the first month of the quote table, the notice,
  // `count` contracts and the confirmation.
  void ScriptNewPosition(const std::string& notice, const std::string& count) {
    PickLine(kFirstMonthRow);
    hp.ui.AnswerBox(notice, Answer::kOk);
    hp.ui.AnswerInput("contracts for", count);
    hp.ui.AnswerBox("FUTURES TRADE CONFIRMATION", Answer::kOk);
  }

  // An open desk window, which an order that ends early closes.
  platform::FormHandle OpenDesk() {
    const platform::FormHandle f = hp.ui.NewForm(0, {"FORM18", "Commodity Trading Desk", 0, 0, 207, 203});
    hp.ui.ShowModeless(f, true);
    return f;
  }

  bool Noticed(const std::string& part) const {
    for (const auto& n : Notices())
      if (Has(n, part)) return true;
    return false;
  }

  std::list<std::vector<std::string>> shown;  // a list: earlier windows stay where they are
};

}  // namespace tess::testing
