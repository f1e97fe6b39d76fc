#include "market/prime_rate.h"

#include <cmath>

#include "market/industry_targets.h"
#include "shell/play/headlines.h"
#include "text/mask.h"

namespace tess {
namespace {

// The policy rate is pulled toward the prime target, the target follows the
// policy rate (now and then moving away from it), and the policy rate
// drifts toward about 6 %.
void MovePolicyRate(GameState& g) {
  double d = 0.5 * (g.FedRate - g.PrimeTarget);
  if (std::fabs(d) < 0.5 * g.rng.Rnd()) g.FedRate += static_cast<float>(1 - 2 * g.rng.Rnd());
  d = d / 7;
  if (g.Seed % 2 == 0) {
    if (9 * g.rng.Rnd() <= 1) {
      g.PrimeTarget -= static_cast<float>(2 * d);
    } else {
      if (d > 1) d = 1;
      if (d < 0.5 && 3 * g.rng.Rnd() < 1) d *= 2;
      g.PrimeTarget += static_cast<float>(d);
    }
  }
  const double h = 0.1 + 0.1 * g.rng.Rnd();
  if (g.FedRate > 6 + 0.5 * g.rng.Rnd())
    g.FedRate -= static_cast<float>(h);
  else
    g.FedRate += static_cast<float>(h);
}

// In a deep recession with high rates the bank may ease one notch, down to
// quantitative easing, and cuts its rate, never below 2.5 %.
void EasingDecision(GameState& g) {
  if (!(g.FedRate > 5 && g.PrimeTarget > 5 && g.GDPRate < -3 &&
        g.PrimeTarget + std::fabs(g.GDPRate) > 13))
    return;
  if (!(2 * g.rng.Rnd() > 1 && 4 * g.rng.Rnd() <= 1)) return;
  if (g.MonetaryState > 0) {
    g.MonetaryState = static_cast<int16_t>(g.MonetaryState - 1);
    g.Headline = g.CentralBank + " ends tight money policy";
  } else if (g.MonetaryState == 0) {
    g.MonetaryState = -1;
    g.Headline = g.CentralBank + " announces policy of quantitative easing";
  }
  AddNews(g, 0, 0);
  g.FedRate -= static_cast<float>(2 + 3 * g.rng.Rnd());
  if (g.FedRate < 2.5f) g.FedRate = 2.5f;
}

// The economy factor stays in its band, follows the business cycle, reverts
// toward 1 and is overridden while the stock market corrects or recovers.
void MoveEconFactor(GameState& g) {
  if (g.EconFactor < kEconomyBandBottom)
    g.EconFactor = kEconomyBandBottom;
  else if (g.EconFactor > 1.5f)
    g.EconFactor = 1.5;
  if (g.GDPRate < 0 && g.EconFactor > 0.7f)
    g.EconFactor -= 0.05;
  else if (g.GDPRate > 4.8f && g.EconFactor < 1.35f && g.PrimeTarget < 9.3f)
    g.EconFactor += 0.05;
  if (g.EconFactor > 1) g.EconFactor *= 0.99;
  if (g.EconFactor < 1) g.EconFactor *= 1.01;
  if (g.IndAdjust == 1) g.EconFactor = 0.7;
  if (g.IndAdjust == -1) g.EconFactor = 1.3;
}

}  // namespace

void ChangePrime(GameState& g) {
  Trap(
      g, "ChangePrime",
      [&] {
        MovePolicyRate(g);
        if (g.GameLoaded == 1)
          GetNewTargRate(g);
        else
          OpeningIndustryTargets(g);
        EasingDecision(g);
        MoveEconFactor(g);
      },
      [&] { return "  Prime Rate = " + text::Using("####.00", g.PrimeTarget) + "% "; },
      [] { return 0; });
}

}  // namespace tess
