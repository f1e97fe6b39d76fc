// The decision tables of the corporate futures step, one per industry group
// and mode. Within a table the decision rows are tried in order: a row that
// trades sets the action and decides at once, a row that sets the action
// lets the next rows speak, and a row that stops ends the call.
#include "trading/commodities/hedge_rules.h"

#include "core/entity_ranges.h"
#include "platform/clock.h"
#include "reports/history_stats.h"
#include "trading/commodities/draws.h"
#include "trading/market_steps.h"

namespace tess::hedge {
namespace {

using commod::Fraction;

// kTrade does not promise a trade: a table also returns it with an empty action, and Decide still
// answers true.
enum class Go { kTrade, kStop };

// These two codes share the StockIndex table, which treats them differently only in its last rows.
constexpr int32_t kInsurers = 2;
constexpr int32_t kBrokers = 37;

// Chance 1/n: a fresh fraction x n above n - 1.
bool OneIn(GameState& g, double n) { return n * Fraction(g) > n - 1; }
// The tables put this last in their conditions, so a fraction is drawn only when the price tests
// already hold; reordering the operands would change how many draws a call uses.
bool Half(GameState& g) { return 2 * Fraction(g) > 1; }

Go Trade(Decision& d, const char* action) {
  d.action = action;
  return Go::kTrade;
}

// F is compared with fixed levels, the spot price with its target. The table never writes d.name.
// With no open records the first hedge row draws its level between 60 and 80, so sellers do not
// all start at the same price.
Go OilSellers(GameState& g, Decision& d) {
  const double F = d.F, k = d.k, oil = g.OilPrice, target = g.OilTarget;
  if (!d.speculation) {
    if (F > 60 + 20 * Fraction(g) && d.n == 0 && g.OilCrisis < 1) return Trade(d, "SELL");
    if (F > 80 && d.n < 2 && g.OilCrisis < 1) return Trade(d, "SELL");
    // What gets this far sells only at F of 120 or more, and not while the target is over 10%
    // above the spot price: at oil 2 and target 2.3, 2.2 < 2.3 stops the call.
    if (F < 120 || oil * 1.1 < target || g.OilCrisis == 1) return Go::kStop;
    if (g.OilCrisis == -1 && g.OilCrisisLevel > 0 && oil > 2.2) return Go::kStop;
    return Trade(d, "SELL");
  }
  // The speculation rows do not return, so the last one that matches wins. With k = 5 the random
  // BUY becomes a SELL once F passes 110, provided the other two tests hold.
  if (OneIn(g, 4)) d.action = "BUY";
  if (F > 140 - 6 * k && oil * 1.35 > target && g.OilCrisis < 1) d.action = "SELL";
  if (F < 60 + 4 * k && oil * 0.75 < target && d.code == 8) d.action = "BUY";
  if (F < 52 && oil * 0.6 < target && d.code == 7) d.action = "BUY";
  if (g.OilCrisis == 1 && oil < 1.6) d.action = "BUY";
  // Stopping makes Decide return false, so an action set by the rows above has no effect.
  if (g.OilCrisis == 1 && oil > 4) return Go::kStop;
  return Go::kTrade;
}

// Buyers mirror the sellers: without open records the first level is drawn between 130 and 150,
// but only while OilCrisis is 0. The second row has no such test, so below 130 it also buys during
// a crisis.
Go OilBuyers(GameState& g, Decision& d) {
  const double F = d.F, k = d.k, oil = g.OilPrice, target = g.OilTarget;
  if (!d.speculation) {
    if (F < 130 + 20 * Fraction(g) && d.n == 0 && g.OilCrisis == 0) return Trade(d, "BUY");
    if (F < 130 && d.n < 2) return Trade(d, "BUY");
    if (F > 80 + k || oil * 0.9 > target) return Go::kStop;
    return Trade(d, "BUY");
  }
  if (OneIn(g, 4)) d.action = "SELL";
  if (F > 140 - 6 * k && oil * 1.35 > target && g.OilCrisis < 1) d.action = "SELL";
  // This comes after both SELL rows and overrides them. With k = 5 the purchase needs F below 80,
  // while the sale above needs F over 110.
  if (F < 60 + 4 * k && oil * 0.6 < target) d.action = "BUY";
  return Go::kTrade;
}

// Wheat is asked first, and corn only if no wheat row returned. A positive k raises the hedge
// levels for selling; in speculation it lowers the selling levels and raises the buying ones,
// which brings both trades closer.
Go GrainSellers(GameState& g, Decision& d) {
  const double W = d.W, C = d.C, k = d.k;
  d.name = "WHEAT";
  if (!d.speculation) {
    if (OneIn(g, 8)) d.action = "SELL";
    if (W > 4 + k && d.n == 0 && Half(g)) return Trade(d, "SELL");
    if (W > 5 + k && d.n < 2) return Trade(d, "SELL");
    if (W > 7.4 && g.WheatPrice * 1.05 > g.WheatTarget && Half(g)) return Trade(d, "SELL");
    // From here whatever is returned carries the name CORN, including a SELL that an earlier row
    // set without returning.
    d.name = "CORN";
    if (OneIn(g, 8)) d.action = "SELL";
    if (C > 3.7 + k && d.n == 0 && Half(g)) return Trade(d, "SELL");
    if (C > 4.5 + k && d.n == 0) d.action = "SELL";
    if (C > 7.1 && g.CornPrice * 1.05 > g.CornTarget) d.action = "SELL";
    return Go::kTrade;
  }
  if (OneIn(g, 4)) return Trade(d, "BUY");
  // With k = 2 wheat is sold above 7, if the target is less than 2% over the spot price and the
  // draw agrees; the next row buys below 5.8.
  if (W > 9 - k && g.WheatPrice * 1.02 > g.WheatTarget && Half(g)) return Trade(d, "SELL");
  if (W < 3.8 + k) return Trade(d, "BUY");
  d.name = "CORN";
  if (C > 8.5 - k && g.CornPrice * 1.02 > g.CornTarget && Half(g)) return Trade(d, "SELL");
  if (C < 3.5 + k) d.action = "BUY";
  return Go::kTrade;
}

Go GrainBuyers(GameState& g, Decision& d) {
  const double W = d.W, C = d.C, k = d.k;
  d.name = "WHEAT";
  if (!d.speculation) {
    if (OneIn(g, 8)) d.action = "BUY";
    if (W < 5.5 + k && d.n == 0 && Half(g)) return Trade(d, "BUY");
    // Half is drawn afresh here. With no open records and W below 4.5 + k, this row and the one
    // above together buy in three cases out of four.
    if (W < 4.5 + k && d.n < 2 && Half(g)) return Trade(d, "BUY");
    if (W < 5.2 && g.WheatPrice * 0.98 < g.WheatTarget) return Trade(d, "BUY");
    d.name = "CORN";
    if (OneIn(g, 8)) d.action = "BUY";
    if (C < 5 + k && d.n == 0 && Half(g)) return Trade(d, "BUY");
    if (C < 4 + k && d.n < 2 && Half(g)) d.action = "BUY";
    if (C < 4.7 && g.CornPrice * 0.98 < g.CornTarget) d.action = "BUY";
    return Go::kTrade;
  }
  if (OneIn(g, 8)) return Trade(d, "SELL");
  if (W > 9 - k && g.WheatPrice * 1.02 > g.WheatTarget && Half(g)) return Trade(d, "SELL");
  if (W < 3.7 + k) return Trade(d, "BUY");
  d.name = "CORN";
  if (C > 8.5 - k && g.CornPrice * 1.02 > g.CornTarget) return Trade(d, "SELL");
  if (C < 3.5 + k) d.action = "BUY";
  return Go::kTrade;
}

// The drift D moves gold's levels one for one and silver's by a hundredth. With D = 200 and k = 0,
// the first gold level goes from 1500 to 1700 and the first silver level from 17 to 19.
Go Metals(GameState& g, Decision& d) {
  const double G = d.G, S = d.S, k = d.k, D = g.GoldDrift;
  d.name = "GOLD";
  if (!d.speculation) {
    if (OneIn(g, 8)) return Trade(d, "SELL");
    if (G > 1500 + D + 300 * k && d.n == 0 && Half(g)) return Trade(d, "SELL");
    if (G > 1350 + D && g.GoldPrice * 1.02 > g.GoldTarget && d.n < 2) return Trade(d, "SELL");
    d.name = "SILVER";
    if (OneIn(g, 8)) d.action = "SELL";
    if (S > 17 + D / 100 + 5 * k && d.n == 0) d.action = "SELL";
    if (S > 24.5 + D / 100 && g.SilverPrice * 1.02 > g.SilverTarget) d.action = "SELL";
    return Go::kTrade;
  }
  if (OneIn(g, 8)) return Trade(d, "BUY");
  // The last test passes in two draws out of three, unlike the even chance used in the hedge row.
  if (G > 1945 + D - 100 * k && g.GoldPrice * 1.05 > g.GoldTarget && 3 * Fraction(g) > 1) return Trade(d, "SELL");
  if (G < 730 + D + 50 * k) return Trade(d, "BUY");
  d.name = "SILVER";
  if (OneIn(g, 8)) return Trade(d, "SELL");
  if (S > 27.5 + D / 100 - 2 * k && g.SilverPrice * 1.05 > g.SilverTarget) return Trade(d, "SELL");
  if (S < 12.3 + D / 100 + k && g.SilverPrice * 0.97 < g.SilverTarget) d.action = "BUY";
  return Go::kTrade;
}

// ---- The stock index ----

void IndexHedgeByEconomy(GameState& g, Decision& d) {
  // Every BUY row needs growth above 2 and every SELL row growth below 0.5, so the rows can add to
  // each other but never reverse one another.
  const double gdp = g.GDPRate, target = g.GDPTarget, prime = g.PrimeTarget;
  const int32_t n = d.n;
  if (gdp > 3 && n <= 2) d.action = "BUY";
  if (gdp > 4 && n <= 3 && 2 * Fraction(g) < 1) d.action = "BUY";
  if (gdp > 5 && n < 4 && g.OilPrice < 1) d.action = "BUY";
  if (gdp > 2 && gdp < target && prime < 4.8) d.action = "BUY";
  if (gdp < -1 && n == 0) d.action = "SELL";
  if (gdp < -2 && n < 2 && Half(g)) d.action = "SELL";
  if (gdp < -4 && gdp > target && n < 3) d.action = "SELL";
  if (gdp < 0.5 && gdp > target && prime > 6.2 && n < 3) d.action = "SELL";
}

// The order matters: a turn after a move of more than 10% overrides the economy's answer, the
// clock may then flip the result, and the trend run is consulted only if the action is still
// empty.
void IndexHedge(GameState& g, Decision& d) {
  IndexHedgeByEconomy(g, d);
  const int32_t change = PctChange(g, kStockIndexSeries, 8);
  if (change < -10 && TrendDirection(g, kStockIndexSeries, 2, 1) > 0) d.action = "BUY";
  if (change > 10 && TrendDirection(g, kStockIndexSeries, 2, 1) < 0) d.action = "SELL";
  // Digits 8 and 9 turn a BUY round, 0 and 1 a SELL, so one second in five reverses each. The same
  // game state can therefore decide differently at another moment.
  const int32_t digit = g.clock().Now().second % 10;  // the wall clock's seconds
  if (digit > 7 && d.action == "BUY") d.action = "SELL";
  if (digit < 2 && d.action == "SELL") d.action = "BUY";
  if (!d.action.empty()) return;
  const int32_t t = TrendRun(g, kStockIndexSeries);
  // WholeFrom stands in the first operand, so its draw is used up whatever the run or the targets
  // are.
  if (t > 4 + commod::WholeFrom(g, 1, 3) && g.GDPTarget > 2 && g.PrimeTarget < 5) d.action = "BUY";
  if (t < -5 && g.GDPTarget < 1 && g.PrimeTarget > 6) d.action = "SELL";
}

// False when the speculation stops.
bool IndexSpeculation(GameState& g, Decision& d) {
  // Without enough history the function returns true and leaves the action as it came, so the
  // table goes on rather than stopping.
  const bool year_of_history = g.SP_LAST(0, kStockIndexSeries) > 12 || g.SP_LAST(60, kStockIndexSeries) > 0;
  if (!year_of_history) return true;
  const int32_t run = TrendRun(g, kStockIndexSeries);
  const int32_t change = PctChange(g, kStockIndexSeries, 8);
  if (run > 4 && change > 15 && g.GDPRate < g.GDPTarget) {
    if (g.MonetaryState < 1 && g.PrimeTarget < 5) d.action = "BUY";
  } else if (run < -4 && change < -15 && g.GDPRate > g.GDPTarget && g.MonetaryState > 1 && g.PrimeTarget > 6) {
    d.action = "SELL";
  }
  // With open records the speculation stops in three draws out of five, even if an action was just
  // set; without them no fraction is drawn.
  return !(d.n > 0 && 5 * Fraction(g) > 2);
}

Go StockIndex(GameState& g, Decision& d) {
  d.name = "STOCKS";
  if (!d.speculation)
    IndexHedge(g, d);
  else if (!IndexSpeculation(g, d))
    return Go::kStop;
  if (d.code == kInsurers && d.action == "SELL") d.action.clear();  // insurers never sell the index
  // A side effect outside the Decision: it can run even though the call goes on with no action.
  if (d.code == kBrokers && d.action.empty() && OneIn(g, 5) && g.CredRating(d.E) > 7) PhysLiquidations(g, d.E);
  return Go::kTrade;
}

}  // namespace

bool Decide(GameState& g, Decision& d) {
  // Starting from kStop makes a code without a table return false.
  Go go = Go::kStop;
  switch (d.code) {
    case 7: case 8: go = OilSellers(g, d); break;
    case 11: case 16: case 23: case 25: case 52: case 69: go = OilBuyers(g, d); break;
    case 15: go = GrainSellers(g, d); break;
    case 28: go = GrainBuyers(g, d); break;
    case kInsurers: case kBrokers: go = StockIndex(g, d); break;
    case 50: go = Metals(g, d); break;
    default: break;
  }
  return go == Go::kTrade;
}

}  // namespace tess::hedge
