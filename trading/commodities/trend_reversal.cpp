// Trend reversals: a commodity whose monthly highs stayed well above its
// reference level for most of five years turns down, one whose lows stayed
// well below it turns up.
#include <cstdint>

#include "core/market_series.h"
#include "trading/commodities/draws.h"
#include "trading/market_steps.h"

namespace tess {
namespace {

using commod::Fraction;

enum class Turn { kNone, kDown, kUp };

// The direction of one market's check, by its months above 1.1 x r and
// below 0.9 x r; two in three checks find nothing without looking.
Turn CheckTurn(GameState& g, int32_t series, double r) {
  if (3 * Fraction(g) > 1) return Turn::kNone;
  int32_t high = 0, low = 0;
  for (int32_t m = 1; m <= 60; ++m) {
    if (g.SP_LAST(m, series) == 0) continue;
    if (g.HistHigh(m, series) > 1.1 * r) {
      ++high;
    } else if (g.HistLow(m, series) < 0.9 * r) {
      ++low;
    }
  }
  Turn turn = Turn::kNone;
  if (high > 40 + 10 * Fraction(g)) turn = Turn::kDown;
  if (low > 40 + 10 * Fraction(g)) turn = Turn::kUp;
  return turn;
}

// The market's new target after a turn, or 0 without one.
double NewTarget(GameState& g, int32_t series, double r) {
  switch (CheckTurn(g, series, r)) {
    case Turn::kDown: return r * (0.75 + 0.15 * Fraction(g));
    case Turn::kUp: return r * (1.1 + 0.15 * Fraction(g));
    case Turn::kNone: break;
  }
  return 0;
}

void OilTurn(GameState& g) {
  if (g.OilCrisis >= 1) return;
  const double t = NewTarget(g, kOilSeries, 100);
  if (t == 0 || g.OilMarketCrisis != 0) return;
  commod::Put(g.OilTarget, t / 100);
  commod::Put(g.OilPrice, 0.94 * g.OilPrice);
}

void MetalTurn(GameState& g, int32_t series, double r, int32_t shock, float& target) {
  const double t = NewTarget(g, series, r);
  if (t != 0 && shock == 0) commod::Put(target, t);
}

// True when wheat turned, which ends the whole check.
bool WheatTurn(GameState& g) {
  const double t = NewTarget(g, kWheatSeries, 6.5);
  if (t == 0 || g.GrainCrisis != 0) return false;
  commod::Put(g.WheatTarget, t);
  commod::Put(g.CornTarget, t - 0.6 * Fraction(g));
  return true;
}

void CornTurn(GameState& g) {
  const double t = NewTarget(g, kCornSeries, 6.25);
  if (t == 0 || g.GrainCrisis != 0) return;
  commod::Put(g.CornTarget, t);
  commod::Put(g.WheatTarget, t + 0.5);
}

}  // namespace

void TrendReversalCheck(GameState& g) {
  Trap(g, "TrendReversalCheck", [&] {
    if ((g.Year + g.Quarter) % 4 == 1) return;
    if (g.SP_LAST(60, kGoldSeries) == 0) return;  // less than five years recorded
    OilTurn(g);
    MetalTurn(g, kGoldSeries, g.GoldDrift + 1400.0, g.GoldCrisis, g.GoldTarget);
    MetalTurn(g, kSilverSeries, 18 + g.GoldDrift / 100.0, g.SilverCrisis, g.SilverTarget);
    if (WheatTurn(g)) return;
    CornTurn(g);
  });
}

}  // namespace tess
