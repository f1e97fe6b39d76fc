// New entrants: a free insurer slot near the end of the range is refilled
// now and then, and an industry short of capacity gets a new company on a
// later tick, the more rarely the more corporations are active.
#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/quarter_blocks.h"

namespace tess {
namespace {

// Insurer slots are filled in order, and only those of 121..129 here.
void NewInsurer(GameState& g, int32_t n) {
  if (g.ST(n) != 0 || n <= 120 || n >= kLastInsurer || g.ST(n - 1) == 0 || g.Quarter != 3) return;
  if (4 * g.rng.Rnd() > 1) return;
  g.PassVal1 = g.ExchRate * (2000 * g.rng.Rnd() + 4000);
  g.PassVal2 = 650 * g.rng.Rnd() + 800;
  CreateInsurer(g, n, 2);
}

// The more corporations are active, the fewer ticks may start another.
bool Room(GameState& g, int32_t n) {
  const int32_t k = (n + g.Seed) % 16;
  const int32_t active = g.ActiveCorps;
  if (active <= 1000) return true;
  if (active <= 1100) return k <= 5;
  if (active <= 1200) return k <= 3;
  if (active <= 1300) return k <= 2;
  return k <= 1;
}

}  // namespace

void NewEntrantBlock(GameState& g, TickContext& t) {
  const int32_t n = t.N;
  if (n <= kLastBank || n > kMaxEntity) return;
  t.LABEL = "28400";
  const int32_t ind = g.IndNum(n);
  if (ind == kFundIndustry) return;
  if (ind == kInsurerIndustry) return NewInsurer(g, n);
  const int32_t industry = g.EntrantInd;
  if (industry <= 0 || !Room(g, n) || industry < 3 || industry > kUtilityIndustry) return;
  g.PassVal1 = 0;
  if (CreateNewCo(g, industry) > kLastInsurer) g.EntrantInd = 0;
}

}  // namespace tess
