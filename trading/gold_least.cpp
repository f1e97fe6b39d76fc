// Least version until the commodity model is built: the drift follows the
// years played; the one-time devaluation step of later years waits for the
// model. The market model calls the base price on its own steps, so it
// records no calls.
#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "trading/gold.h"

namespace tess {

double GoldBasePrice(GameState& g) {
  if (g.Year <= g.StartYear + 2) {
    g.GoldDrift = 0;
    return g.GoldPrice;
  }
  const int32_t quarters = 4 * std::min(g.Year - g.StartYear, 30) + g.Quarter - 1;
  g.GoldDrift = text::CInt(1200 * (std::pow(1.01, quarters) - 1));
  return std::max(250.0, text::RoundHalfEven(g.GoldPrice - g.GoldDrift));
}

// Until the stored commodities are built no one holds physical gold.
int32_t ConfiscateGold(GameState& g, int32_t percent) {
  RecordCall(g, "ConfiscateGold", percent);
  return 0;
}

}  // namespace tess
