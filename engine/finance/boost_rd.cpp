// The market-share push: twice a quarter, on the higher difficulty levels,
// a few companies push for market share or sharply raise their spending.
#include <string>

#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess {
namespace {

// Walks one range of companies and lets a few raise GR or SpendRate, ending early once three moves
// are made. The range runs up to 850 when COCNT is 117 and from 851 otherwise. PushTest can drop a
// company from the scan, and those it keeps, like those it never tested, go on to SpendingSurge.
// The two moves need opposite MgmtQuality, above 10 and below 6, so one company adds at most one
// to the shared count.
constexpr int32_t kPushes = 3;        // the scan stops after this many moves
constexpr int32_t kFirstLateCorp = 851;

bool PushCountry(int32_t country) { return country == 8 || country == 26 || country == 27; }

std::string SurgeText(GameState& g, int32_t type) {
  if (type == 1) return "sharply increases spending on R & D.";
  if (type != 2) return "";
  std::string verb = "boost";
  if (g.Seed % 4 == 1) verb = "up";
  if (g.Seed % 4 == 2) verb = "increase";
  return verb + "s advertising and marketing outlays.";
}

// The push test; false when the company is passed over altogether.
bool PushTest(GameState& g, int32_t E, int32_t& pushes) {
  // Two draws in three end the test here, before the valuation is run.
  if (g.IndCapacity(g.IndNum(E)) < 15 || 3 * g.rng.Rnd() > 1) return false;
  CorpInfoItems(g, E);
  if (g.CreditAvail < 3000 * g.ExchRate) return false;
  if (g.MgmtQuality(E) > 10 && g.GR(E) < 30 && g.WorkingCapital(E) < 10000 * g.ExchRate) {
    g.GR(E) = ToInt16(g.GR(E) + 20);
    g.Headline = g.Sym(E) + " seeking to increase market share in its industry";
    ++pushes;
  }
  // True also when no push was made, so the company can still reach the spending surge.
  return true;
}

void SpendingSurge(GameState& g, int32_t E, int32_t& pushes) {
  if (g.MgmtQuality(E) >= 6 || g.SpendRate(E) >= 8 || g.CredRating(E) <= 7) return;
  // Adds 9 to 14: a rate of 5 with a Seed of 8 becomes 16.
  g.SpendRate(E) = ToInt16(g.SpendRate(E) + 9 + g.Seed % 6);
  const std::string text = SurgeText(g, SpendType(static_cast<int16_t>(g.IndNum(E))));
  if (2 * g.rng.Rnd() > 1 && g.GR(E) > 10) g.GR(E) = ToInt16(0.4 * g.GR(E));
  if (5 * g.rng.Rnd() < 1) g.Headline = g.Sym(E) + " " + text;
  ++pushes;
}

void Scan(GameState& g) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  const bool early = g.COCNT == 117;
  const int32_t first = early ? kFirstCompany : kFirstLateCorp;
  const int32_t last = early ? kFirstLateCorp - 1 : kMaxEntity;
  int32_t pushes = 0;
  for (int32_t E = first; E <= last && pushes < kPushes; ++E) {
    if (g.ST(E) != 1 || g.IndNum(E) > kUtilityIndustry || g.SpendRate(E) > 16) continue;
    // Companies in the push countries are tested without a draw, others about one time in seven.
    const bool tested = PushCountry(g.Country(E)) || 7 * g.rng.Rnd() <= 1;
    if (tested && !PushTest(g, E, pushes)) continue;
    SpendingSurge(g, E, pushes);
  }
  // The moves only set Headline, so the last one set is what gets posted here.
  AddNews(g, 0, 0);
}

}  // namespace

void BoostRD(GameState& g) {
  if (g.Difficulty < 2) return;
  Trap(g, "Boost R&D", [&] { Scan(g); });
}

}  // namespace tess
