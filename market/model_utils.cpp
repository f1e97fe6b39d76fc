/*
 * Keeps the stock index, share prices and recent-issuer list in order and answers rate and
 * industry questions for other subsystems. The routines are independent entry points that work on
 * the shared game state, and several pass extra values through the scratch cells PassVal1 to
 * PassVal3. A caller must therefore read those cells before the next routine that uses them.
 * Industry measures survey the entities afresh on each call, while lending rates may also consume
 * random numbers.
 */
#include "market/model_utils.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/stock_split.h"
#include "market/supply_demand.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

constexpr int32_t kLastSplitPass = 21;

// The market value of the index members other than N.
double IndexSumWithout(GameState& g, int32_t N) {
  double s = 0;
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i)
    if (g.ST(i) == 1 && i != N && g.IndNum(i) != kFundIndustry) s += g.MktValue(i);
  return s;
}

double SharePrice(GameState& g, int32_t N) { return Div(g.MktValue(N), g.Shares(N)); }

// The holders RecaptureExcessLoss looks at.
void RecaptureRange(int32_t b, int32_t& first, int32_t& last) {
  // A b below kFirstCorp widens the search to every corporation. Otherwise it covers b and b + 1,
  // cut off at kMaxEntity so the last entity has no neighbour read past the end.
  first = b < kFirstCorp ? kFirstCorp : b;
  last = b < kFirstCorp ? kMaxEntity : std::min(b + 1, kMaxEntity);
}

// The first slot of h holding a stake in `held` below 80 % with a negative
// cost basis, or 0.
int32_t ExcessLossSlot(GameState& g, int32_t h, int32_t held) {
  // Slot 0 holds the number of stakes in use. Capping it at kHoldSlots keeps the loop inside the
  // slots.
  const int32_t count = std::min<int32_t>(g.HoldCorp(0, h), kHoldSlots);
  for (int32_t k = 1; k <= count; ++k)
    if (g.HoldCorp(k, h) == held && g.HoldShares(k, h) < 80 && g.HoldCost(k, h) < 0) return k;
  return 0;
}

void PostRecapture(GameState& g, int32_t h, int32_t held, long double v) {
  g.Headline = "Excess Losses recaptured as " + g.Sym(h) + " holding of " + g.Sym(held) +
               " falls below 80%.";
  AddNews(g, h, held);
  if (v <= 1) return;
  g.Headline = g.Sym(h) + " recaptures Excess Loss Account (taxable) of " +
               text::Trim(g.CurrencySym) +
               text::Trim(text::Using("#############", static_cast<double>(v))) + g.UnitLetter + ".";
  AddNews(g, h, held);
}

double ConsumerLoanRate(GameState& g) {
  const double pt = g.PrimeTarget;
  double r = 10 + 0.3 * pt;
  // The second formula takes over once the prime target passes 10, where 3 + pt overtakes 10 + 0.3
  // pt. At 12 the base 13.6 gives way to 14 plus up to 3 points. A random number is drawn only in
  // that case.
  if (3 + pt > r) r = 2 + pt + 3 * g.rng.Rnd();
  if (g.GDPRate < -2) r += 1;
  if (g.GDPRate < -7) r += 1;
  return r;
}

double SubprimeRate(GameState& g) {
  const double pt = g.PrimeTarget;
  double r = 3 + g.LongBondYield + 0.15 * pt;
  if (2 + pt > r) r = pt + static_cast<double>(g.rng.Range(1, 3));
  if (g.SubprimeStage > 0) r += 4.3;
  else if (g.SubprimeStage == -2) r += 2.8;
  else if (g.SubprimeStage == -1) r -= 1;
  // The floor comes after the stage adjustments, so the cut of 1 point cannot take the rate below
  // it. In quarter 2 the lowest result is 7.2.
  if (r < 7) r = 7 + 0.1 * g.Quarter;
  return r;
}

bool IsIndustryCompany(GameState& g, int32_t n, int16_t ind) {
  return g.ST(n) == 1 && g.IndNum(n) == ind;
}

// The active company of the industry with the largest working capital above
// 0, the first among equals, leaving out `skip`; 0 when there is none.
int32_t LargestCompany(GameState& g, int16_t ind, int32_t skip) {
  int32_t best = 0;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (n == skip || !IsIndustryCompany(g, n, ind) || g.WorkingCapital(n) <= 0) continue;
    if (best == 0 || g.WorkingCapital(n) > g.WorkingCapital(best)) best = n;
  }
  return best;
}

}  // namespace

void AdjIndexDivisor(GameState& g, int32_t N, int32_t pct) {
  Trap(
      g, "AdjIndexDivisor",
      [&] {
        if (g.IndexRatio <= 0) return;
        if (N > kLastCompany && g.IndNum(N) == kFundIndustry) return;
        const double s = IndexSumWithout(g, N);
        double c = 0;
        if (pct == 0) {
          c = 0.01 * g.PassVal3;  // money, in the hundreds that MktValue counts
          g.PassVal3 = 0;
        } else {
          c = pct * 0.01 * g.MktValue(N);
        }
        // Scaling by the change relative to the other members offsets the jump. With others worth
        // 1000, N worth 200 and pct 50, c is 100 and the ratio grows by 1.1. With no other value
        // in the index there is nothing to scale against.
        if (s > 0) g.IndexRatio *= 1 + c / s;
      },
      [] { return std::string(); }, [] { return 0; });
}

void SplitCheck(GameState& g, int32_t N) {
  if (g.Shares(N) <= 0 || g.ST(N) != 1) return;
  const double price = SharePrice(g, N);
  if (price > 3 && price < 500 && PlayerWithStake(g, N) != 0) return;
  for (int32_t pass = 1; pass <= kLastSplitPass; ++pass) {
    const double p = SharePrice(g, N);
    // p is the price before the split. A price below 5 therefore gets one call and the next line
    // returns, while 125 or more goes round again with a fresh price, up to the pass limit.
    if (p >= 125 || p < 5) SplitStock(g, N);
    if (p < 125) return;
  }
}

int32_t RecentIssuerCheck(GameState& g, int32_t N) {
  int32_t found = 0;
  for (int32_t k = 1; k <= 10; ++k) {
    if (g.RecentIssuer(k) == N) return 1;
    // A negative entry is only remembered, because a positive one in a later slot takes
    // precedence.
    if (g.RecentIssuer(k) == -N) found = -1;
  }
  return found;
}

void RecentIssuerAdd(GameState& g, int32_t N, int32_t mode) {
  // Copying upward from slot 1 reads each neighbour before it is overwritten. The entry in slot 1
  // drops out.
  for (int32_t k = 1; k <= 9; ++k) g.RecentIssuer(k) = g.RecentIssuer(k + 1);
  g.RecentIssuer(10) = mode == 2 ? -N : N;
}

void RecentIssuerDrop(GameState& g, int32_t N) {
  for (int32_t k = 1; k <= 10; ++k)
    if (std::abs(g.RecentIssuer(k)) == N) g.RecentIssuer(k) = 0;
}

void RecaptureExcessLoss(GameState& g, int32_t held, int32_t b) {
  int32_t first = 0, last = 0;
  RecaptureRange(b, first, last);
  for (int32_t h = first; h <= last; ++h) {
    if (g.ST(h) != 1 || g.IndNum(h) == kFundIndustry) continue;
    const int32_t k = ExcessLossSlot(g, h, held);
    if (k == 0) continue;
    // The amount is taken before the basis is cleared. A basis of -500 becomes 0 and adds 500 to
    // the holder's results.
    const long double v = -g.HoldCost(k, h);
    g.HoldCost(k, h) = 0;
    g.PL(h) += static_cast<double>(v);
    PostRecapture(g, h, held, v);
    return;
  }
}

double AssetReturnRate(GameState& g, int32_t N) {
  if (N < kFirstCompany || g.ST(N) != 1 || g.IndNum(N) > kUtilityIndustry) return 0.12;
  // A difference of 9 gives 12 - 3 = 9 %, or 0.09. The limits are reached at differences of 21 and
  // -24.
  const double x = 12 - (g.MgmtQuality(N) - MagVsIndustry(g, N, 1)) / 3.0;
  return 0.01 * std::clamp(x, 5.0, 20.0);
}

double RateByClass(GameState& g, int32_t rate_class) {
  switch (rate_class) {
    case 1: return ConsumerLoanRate(g);
    case 2: return g.LongBondYield + 1.2 - 0.03 * g.Quarter;
    case 3: return SubprimeRate(g);
    default: return 0;
  }
}

int32_t PolicyScore(GameState& g, int32_t /*unused*/, int16_t m) {
  int32_t s = 0;
  Trap(
      g, "PolicyScore",
      [&] {
        const int32_t q = std::clamp<int32_t>(m, -10, 15);
        s = text::CInt(-g.GDPRate);
        // Any shrinkage counts as at least 5. With growth -3, m 10 and a positive SubprimeStage, 3
        // is lifted to 5 and 40 is added, giving 45.
        if (g.GDPRate < 0 && s < 5) s = 5;
        if (g.SubprimeStage > 0) s += 50 - q;
        else if (g.SubprimeStage == -2) s = text::CInt(s + 15 - 0.5 * q);
        s = std::max(s, 0);
      },
      {}, [] { return 0; });
  return s;
}

float IndustryAvgRating(GameState& g, int16_t ind) {
  SupplyDemand(g, ind);
  // SupplyDemand's figure must be taken from PassVal2 before the next line clears the cells.
  const int32_t a = text::CInt(g.PassVal2);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  double sum = 0;
  int32_t count = 0;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (!IsIndustryCompany(g, n, ind)) continue;
    sum += g.MgmtQuality(n) - g.SpendRate(n);
    ++count;
  }
  return static_cast<float>((count == 0 ? 0 : sum / count) + a);
}

int32_t IndustryLeader(GameState& g, int16_t ind) {
  g.PassVal2 = 0;
  if (ind < 3 || ind > 69) return 0;
  const int32_t leader = LargestCompany(g, ind, 0);
  const int32_t runner = leader == 0 ? 0 : LargestCompany(g, ind, leader);
  if (runner == 0) return 0;
  // A leader of 900 against a runner-up of 300 still counts as contested; against 299 it does not,
  // and PassVal2 stays 0.
  if (3 * g.WorkingCapital(runner) < g.WorkingCapital(leader)) return 0;
  g.PassVal2 = runner;
  return leader;
}

}  // namespace tess
