#include "market/supply_demand.h"

#include <algorithm>
#include <string>

#include "market/member_lists.h"

namespace tess {
namespace {

struct Capacity {
  int32_t leader = 0;
  double now = 0;    // C: the working capital of the active companies
  double ahead = 0;  // P: the same grown by half a year of each company's growth
};

// The leader is the active company with the largest working capital, even
// when none has any above 0: an industry has no leader only when it has no
// active company.
Capacity Survey(GameState& g, int16_t n) {
  Capacity c;
  double best = 0;
  int32_t count = 0;
  for (const int32_t e : IndustryMembers(g, n)) {
    if (++count > 25) g.IndStep = n;
    const double w = g.WorkingCapital(e);
    c.now += w;
    if (c.leader == 0 || w > best) {
      best = w;
      c.leader = e;
    }
    c.ahead += w * (1 + g.GR(e) / 200.0);
  }
  return c;
}

// A leader whose turn is next and that holds more than 30 % of the
// industry's capital may lose a little of its growth. A share only means
// something when the industry's capital is above 0 (and then so is the
// leader's): at 0 it has no value, and a lone company at -5 would read as
// holding 100 %.
void TrimDominantGrowth(GameState& g, const Capacity& c) {
  const int32_t e = c.leader;
  if (e == 0 || e != g.COCNT + 1 || c.now <= 0) return;
  const int32_t share = ToInt32(Div(100 * g.WorkingCapital(e), c.now));
  if (share > 30 && g.GR(e) > -5 && g.GR(e) + g.rng.Range(1, 5) < share)
    g.GR(e) = ToInt16(g.GR(e) - g.rng.Range(1, 4));
}

// The shortfall of an industry with no capacity at all: its whole demand,
// %. Working capital that sums below 0 covers none of the demand either, so
// no shortfall is larger.
constexpr double kNoCapacity = 100;

// Shortfall of capacity against demand, % of demand; an industry far over
// capacity reads as modestly over. Without demand every capacity is excess,
// which the same floor expresses.
double Shortfall(GameState& g, double capacity, double demand, double floor, double base) {
  const double x = demand == 0 ? floor - 1 : 100 * (1 - capacity / demand);
  return x < floor ? base + 10 * g.rng.Rnd() : std::min(x, kNoCapacity);
}

void Rebalance(GameState& g, int16_t n, double x) {
  if (x > 30 + 10 * g.rng.Rnd()) g.IndDemand(n) = ToInt64(g.IndDemand(n) * 0.99);
  if (x > 25 + 5 * g.rng.Rnd() && 10 * g.rng.Rnd() < g.TARG(n)) g.TARG(n) = ToInt16(g.TARG(n) - 1);
  const auto r = static_cast<double>(g.rng.Range(15, 25));
  if (x < -r) {
    g.IndDemand(n) = ToInt64(g.IndDemand(n) * 1.01);
    g.TARG(n) = ToInt16(g.TARG(n) + 1);
  }
}

}  // namespace

int32_t SupplyDemand(GameState& g, int16_t industry) {
  int32_t result = 0;
  Trap(
      g, "SupplyDemand",
      [&] {
        const int16_t n = industry;
        if (n < 3 || n > 69) return;
        const Capacity c = Survey(g, n);
        TrimDominantGrowth(g, c);
        const double x = Shortfall(g, c.now, static_cast<double>(g.IndDemand(n)), -30, -25);
        g.PassVal1 = x;
        g.IndCapacity(n) = x;
        Rebalance(g, n, x);
        const double demand_ahead = g.IndDemand(n) * (1 + g.IndGrowth(n) / 200.0);
        g.PassVal2 = Shortfall(g, c.ahead, demand_ahead, -35, -30);
        g.PassVal3 = c.ahead;
        g.IndTotal = c.now;
        result = c.leader;
      },
      [&] { return "  Industry # " + std::to_string(industry); }, [] { return 0; });
  return result;
}

int32_t SpendType(int16_t industry) {
  static constexpr int16_t kResearch[] = {3,  4,  8,  10, 13, 14, 20, 21, 22, 24, 26, 30, 35, 38,
                                          39, 40, 49, 51, 53, 54, 58, 61, 63, 64, 65, 67, 68, 69};
  if (industry < 1 || industry > 69) return 0;
  return std::find(std::begin(kResearch), std::end(kResearch), industry) != std::end(kResearch) ? 1 : 2;
}

}  // namespace tess
