// The commodity market with a futures ledger: dollars as the game currency,
// two players, a game that runs, and helpers that write ledger records and
// owners as the order routines and the world leave them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/calendar.h"
#include "shell/game_state.h"
#include "tests/trading/commodity_world.h"
#include "text/numbers.h"

namespace tess::testing {

class FuturesTest : public CommodityTest {
 protected:
  static constexpr int32_t kPlayer = 1;
  static constexpr int32_t kCo = 600;

  FuturesTest() {
    g.ExchRate = 1;
    g.CurrencySym = "$";
    g.UnitLetter = "M";
    g.NumPlayers = 2;
    g.NoGame = "N";
    g.ProgTitle = "Tessarine";
    g.TickerSpeed = 50;
    g.Quarter = 1;
    g.COCNT = 100;  // early January: this month's contracts still trade
    InitMonthNames(g);
    Owner(kPlayer, 0, "P1");
    Owner(kCo, 10, "ACME");
  }

  void Owner(int32_t n, int32_t industry, const std::string& sym) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Sym(n) = sym;
    g.CorpName(n) = sym + " Inc.";
  }

  // A ledger record as an order writes it.
  static std::string Rec(const std::string& name, int32_t owner, double contracts, int32_t month, int32_t year,
                         double notional, double price) {
    return name + "|" + std::to_string(owner) + "|" + text::NumberText(contracts) + "|" + std::to_string(month) +
           "|" + std::to_string(year) + "|" + text::NumberText(notional) + "|" + text::NumberText(price);
  }
  void Records(const std::vector<std::string>& records) {
    g.FuturesLedger.Clear();
    g.FuturesLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.FuturesLedger(static_cast<long>(i + 1)) = records[i];
  }

  // Whether one of the kept headlines is exactly `text`.
  bool Posted(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  int Headlines() const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i).empty() ? 0 : 1;
    return n;
  }
};

}  // namespace tess::testing
