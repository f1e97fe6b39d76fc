// The company events of a corporation's tick that are tied to the calendar
// or to fixed ticks.
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_steps.h"
#include "market/market_tables.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess {
namespace {

constexpr int32_t kFirstAsbestosCorp = 181;
constexpr int32_t kLastAsbestosCorp = 320;

// From the third year on, in a second quarter, a company may be found to
// carry an asbestos liability; a running storyline takes its own step.
void AsbestosStep(GameState& g) {
  if (g.AsbestosCorp != 0) {
    AsbestosPay(g);
    return;
  }
  if (g.Year <= g.StartYear + 2 || g.Quarter != 2 || g.COCNT <= 5 * text::Int(g.LongBondPrice)) return;
  const auto c = static_cast<int32_t>(g.rng.Range(kFirstAsbestosCorp, kLastAsbestosCorp));
  if (g.ST(c) != 1 || g.Seed % 5 != 3) return;
  g.AsbestosCorp = c;
  g.Headline = g.Sym(c) + " denies that it has potential asbestos liability.";
  AddNews(g, c, 0);
}

// The clean-up liability ends in its last year; its company's management
// comes out of it better.
void SuperfundEnd(GameState& g) {
  if (g.Year < g.SuperfundEndYear) return;
  const int32_t c = g.SuperfundCorp;
  if (c > 10 && g.ST(c) == 1 && g.IndNum(c) < kHoldingIndustry)
    g.MgmtQuality(c) = ToInt32(g.MgmtQuality(c) + 10 * g.rng.Rnd());
  g.SuperfundCorp = 0;
}

}  // namespace

void CorpEventsBlock(GameState& g, TickContext& t) {
  AsbestosStep(g);
  SuperfundEnd(g);
  if (g.COCNT == 117 || g.COCNT == 1213) BoostRD(g);
  if (g.COCNT % 210 == 1) SellOffBlock(g, t);
  if (g.COCNT % 75 == 1) RandBuyStock(g);
  const int32_t ind = g.IndNum(t.N);
  if (ind == kBankIndustry || ind == kInsurerIndustry) JunkTradeBlock(g, t);
}

}  // namespace tess
