// The gold price without the dollar's devaluation drift, and the one-time
// devaluation of the dollar against gold.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/commodities/draws.h"
#include "trading/commodities/price_labels.h"
#include "trading/gold.h"

namespace tess {
namespace {

constexpr int32_t kPreciousMetals = 50;

// Gold jumps by the whole drift at once; a large jump lifts the precious
// metals industry's demand, a very large one makes the news.
void Devalue(GameState& g, double p0) {
  commod::Put(g.GoldPrice, g.GoldPrice + g.GoldDrift);
  commod::Put(g.GoldCeiling, 1.1 * g.GoldPrice);
  commod::Put(g.GoldTarget, 1.03 * g.GoldPrice);
  if (g.GoldPrice > 1.2 * p0) {
    g.TARG(kPreciousMetals) = 40;
    g.IndDemand(kPreciousMetals) =
        static_cast<int64_t>(text::RoundHalfEven(1.15 * static_cast<double>(g.IndDemand(kPreciousMetals))));
  }
  if (g.GoldPrice > 1.3 * p0) {
    g.Headline = "GOLD SOARS, AS U.S. DEVALUES THE DOLLAR AGAINST GOLD!";
    std::string notice = g.Headline;
    ShowMesg(g, notice);
    AddNews(g, 0, 0);
    commod::ShowGoldLabel(g);
  }
}

}  // namespace

double GoldBasePrice(GameState& g) {
  if (g.Year <= g.StartYear + 2) {
    g.GoldDrift = 0;
    return g.GoldPrice;
  }
  const int32_t years = g.Year - g.StartYear;
  const bool devalue = g.GoldDrift == 0 && years > 10;
  const double p0 = text::RoundHalfEven(g.GoldPrice);
  const int32_t quarters = 4 * std::min(years, 30) + g.Quarter - 1;
  g.GoldDrift = text::CInt(1200 * (std::pow(1.01, quarters) - 1));
  const double base = std::max(250.0, text::RoundHalfEven(g.GoldPrice - g.GoldDrift));
  if (devalue) Devalue(g, p0);
  return base;
}

}  // namespace tess
