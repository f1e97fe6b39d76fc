// The two quarterly charges of long-running liabilities: the Superfund
// clean-up costs and the asbestos company's reserve for future claims.
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/scenarios/storylines.h"
#include "market/projected_earnings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

// Short sellers spur the company on: its liability ends a year sooner and
// it works to win the market back.
void FightShortSellers(GameState& g, int32_t c) {
  if (GetShortData(g, c, 0) != 2) return;
  g.SuperfundEndYear -= 1;
  if (g.Difficulty == 3 && g.IndNum(c) < kHoldingIndustry) g.MgmtQuality(c) += 2;
  if (g.PricePremium(c) < 30) g.PricePremium(c) += 10;
}

std::string AsbestosVerb(GameState& g, int32_t c) {
  if (g.ContingencyReserve(c) == 0) return " creates a";
  switch ((g.Year + g.Quarter) % 3) {
    case 1: return " increases";
    case 2: return " adds to its";
    default: return " sets aside";
  }
}

// The asbestos company is big and solvent enough, and its reserve below a
// quarter of its net worth (valued here).
bool ReserveDue(GameState& g, int32_t c) {
  if (c < kFirstCorp || c > kMaxEntity || g.ST(c) != 1) return false;
  CorpInfoItems(g, c);
  return g.TotalAssets >= 1300 * g.ExchRate && g.NetWorth > 100 * g.ExchRate &&
         g.ContingencyReserve(c) < 0.25 * g.NetWorth;
}

}  // namespace

void SuperfundCosts(GameState& g) {
  const int32_t c = g.SuperfundCorp;
  if (c < kFirstCorp) return;
  if (c > kMaxEntity || g.IndNum(c) == kFundIndustry || g.ST(c) != 1) {
    g.SuperfundCorp = 0;
    return;
  }
  const int64_t K = ToInt64((g.Difficulty + 2.8) * g.MktValue(c));
  g.Cash(c) -= static_cast<double>(K);
  g.PL(c) -= static_cast<double>(K);
  if (K == 0) return;
  AddNews(g, 0, 0);
  g.Headline = g.Sym(c) + " Superfund (environmental) quarterly cleanup costs: " + text::Trim(g.CurrencySym) +
               text::Trim(text::Str(K)) + " " + g.UnitLetter + "il.";
  AddNews(g, c, 0);
  FightShortSellers(g, c);
}

void AsbestosReserve(GameState& g) {
  const int32_t c = std::abs(g.AsbestosCorp);
  if (!ReserveDue(g, c)) return;
  double R = text::RoundHalfEven(0.07 * g.NetWorth);
  if (g.NetWorth > 200 * g.ExchRate && R < 100 * g.ExchRate)
    R = text::RoundHalfEven(g.ExchRate * (30 * g.rng.Rnd() + 100));
  g.Headline = g.Sym(c) + AsbestosVerb(g, c) + " reserve for estimated asbestos claims";
  g.ContingencyReserve(c) += R;
  g.EQN(c) -= R;
  AddNews(g, c, 0);
  EquityEarnings(g, c);
}

}  // namespace tess
