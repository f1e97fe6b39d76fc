// A game state for the commodity market: a calendar of 2030 in the second
// quarter, a calm economy, prices at typical levels with their bands, and
// the market prices window on demand.
#pragma once

#include <cstdint>

#include "platform/ui.h"
#include "tests/support/game_fixture.h"

namespace tess::testing {

// Price and target at `at`, inside the band lo..hi.
inline void Market(float& price, float& target, float& floor, float& ceiling, float at, float lo, float hi) {
  price = target = at;
  floor = lo;
  ceiling = hi;
}

class CommodityTest : public GameTest {
 protected:
  CommodityTest() { Reset(); }

  // The calm market of the start; a table's case starts from it.
  void Reset() {
    g.OilMarketCrisis = g.GoldCrisis = g.SilverCrisis = g.GrainCrisis = g.IndexCrisis = 0;
    g.OilCrisis = 0;
    g.OilCrisisLevel = 0;
    g.PANDEMIC = 0;
    g.GoldDrift = 0;
    g.StartYear = g.Year = 2030;
    g.Quarter = 2;
    g.COCNT = 500;
    g.Seed = 2;  // no large price steps
    g.PrimeTarget = g.FedRate = 5;
    g.GDPRate = 2;
    g.StockIndex = g.IndexStart = 5000;
    g.EconFactor = 1;
    g.MarketLevel = 1;
    g.OilPrice = g.OilTarget = 0.8f;
    Market(g.GoldPrice, g.GoldTarget, g.GoldFloor, g.GoldCeiling, 1500, 700, 3000);
    Market(g.SilverPrice, g.SilverTarget, g.SilverFloor, g.SilverCeiling, 20, 6, 40);
    Market(g.WheatPrice, g.WheatTarget, g.WheatFloor, g.WheatCeiling, 6, 2.5f, 12);
    Market(g.CornPrice, g.CornTarget, g.CornFloor, g.CornCeiling, 5, 2.5f, 11);
    for (int32_t n = 1; n <= 6; ++n) g.CommodCarry(n) = 10;
    const char* names[] = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS", "BITCOIN", "ETHEREUM"};
    for (int32_t n = 1; n <= 8; ++n) g.CommodName(n) = names[n - 1];
  }

  // Opens the market prices window with its eight value labels.
  platform::FormHandle PricesWindow() {
    const platform::FormHandle f = hp.ui.NewForm(0, {"FORM28", "Commodities", 0, 0, 270, 138});
    for (int id : {152, 154, 157, 158, 159, 161, 163, 165})
      hp.ui.AddControl(f, {platform::ControlKind::kLabel, id, "", 0, 0, 60, 10});
    hp.ui.ShowModeless(f, true);
    return f;
  }

  // Fills months 1..60 of a market series with the same value, high and low.
  void History(int32_t series, double value, double high, double low) {
    g.SP_LAST(0, series) = 60;
    for (int m = 1; m <= 60; ++m) {
      g.SP_LAST(m, series) = value;
      g.HistHigh(m, series) = high;
      g.HistLow(m, series) = low;
    }
  }
};

}  // namespace tess::testing
