// The rival stock issue that may follow a turn end.
#include "engine/deals/antitrust.h"
#include "engine/finance/corporate_issues.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "market/valuation.h"

namespace tess {
namespace {

bool IsOut(GameState& g, int32_t p) { return g.PlayerStatus(p) == "...OUT..."; }

// The player still in with the largest positive net worth, the first among
// equals; 1 when nobody's is positive.
int32_t RichestPlayer(GameState& g) {
  int32_t rich = 0;
  double best = 0;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
    if (IsOut(g, p)) continue;
    CorpInfoItems(g, p);
    if (g.NetWorth > best) {
      best = g.NetWorth;
      rich = p;
    }
  }
  return rich == 0 ? 1 : rich;
}

// The player whose largest stake draws a rival, or 0 when the step ends.
int32_t RivalTarget(GameState& g) {
  if (g.Difficulty < 2) return 0;
  if (g.Difficulty == 2 && 3 * g.rng.Rnd() > 1) return 0;
  if (g.RivalIssueYear == g.Year) return 0;
  const auto p = static_cast<int32_t>(g.rng.Range(1, g.NumPlayers));
  if (g.IsComputer(p) == 1) return 0;
  const int32_t rich = RichestPlayer(g);
  if (g.ComputerPlayers != "Y") return rich;
  return g.IsComputer(rich) == 1 ? 0 : p;
}

// The operating company behind the target's largest stake (looking through
// a holding company or an insurer), or 0.
int32_t HeldCompany(GameState& g, int32_t target) {
  int32_t c = LargestHolding(g, target);
  if (c < kFirstCorp) return 0;
  const int32_t ind = g.IndNum(c);
  if (ind == 70 || ind == 2) {
    c = LargestHolding(g, c);
    const int32_t inner = c >= kFirstCorp ? g.IndNum(c) : 0;
    if (inner < 3 || inner > 69) c = 0;
  } else if (ind < 2 || ind == 71) {
    c = 0;
  }
  return c > kLastInsurer ? c : 0;
}

// The competitor of c that may issue, or 0; r is the industry's shortfall.
int32_t ChooseRival(GameState& g, int32_t c, int16_t ind, double& r) {
  int32_t rival = SupplyDemand(g, ind);
  r = g.PassVal1;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  if (rival == 0 || rival == c) return 0;
  if (2 * g.rng.Rnd() > 1) {
    IndustryLeader(g, ind);
    const bool contested = g.PassVal2 > 10;
    if (contested) rival = static_cast<int32_t>(g.PassVal2);
    g.PassVal2 = 0;
    if (!contested) return 0;
  }
  return rival;
}

// Whether the rival is short of cash and weak enough to issue; a strong
// rival that does not need to may still grow faster.
bool RivalNeedsCapital(GameState& g, int32_t rival, int16_t ind, double r) {
  g.PassVal1 = rival;
  if (ATrustTarget(g, ind) > 51) return false;
  CorpInfoItems(g, rival);
  if (r <= 7) return false;
  if (g.GR(rival) < 20 && g.CredRating(rival) > 7)
    g.GR(rival) = ToInt16(g.GR(rival) + g.rng.Range(1, 20));
  if (g.Cash(rival) >= 0.25 * g.WorkingCapital(rival)) return false;
  return g.CredRating(rival) < 7;
}

// The issue size in PassVal1: 20 %, or 5 % for a large company; 0 when even
// that is too large to place.
bool SizeIssue(GameState& g, int32_t rival) {
  const double cap = 100000.0 * g.ExchRate;
  g.PassVal1 = 20 * g.MktValue(rival) > cap ? 5 : 20;
  if (g.PassVal1 * g.MktValue(rival) <= cap) return true;
  g.PassVal1 = 0;
  return false;
}

}  // namespace

void LeaderRivalStep(GameState& g) {
  const int32_t target = RivalTarget(g);
  if (target == 0) return;
  g.RivalIssueYear = 0;
  const int32_t c = HeldCompany(g, target);
  if (c == 0) return;
  const auto ind = static_cast<int16_t>(g.IndNum(c));
  double r = 0;
  const int32_t rival = ChooseRival(g, c, ind, r);
  if (rival == 0 || !RivalNeedsCapital(g, rival, ind, r) || !SizeIssue(g, rival)) return;
  PubStockIssue(g, rival, 1);
  g.RivalIssueYear = static_cast<int16_t>(g.Year);
}

}  // namespace tess
