// How an operating company's growth responds to its margin, its market
// share, its cash and its rating.
#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "market/market_tables.h"
#include "text/single.h"

namespace tess {
namespace {

// Changes one company's growth figure for a quarter from its margin, share, cash, spending and
// rating. SpendGrowthEffect wraps the shared GameState in a Grower and picks one of three margin
// bands, then applies further corrections that read the growth the band has just stored. Writes go
// straight to the game state, rounded to 16 bits each time. Many thresholds contain a fresh random
// draw, so the order of tests affects the random sequence.
struct Grower {
  GameState& g;
  int32_t N;
  double margin;
  int32_t s;

  double Rnd() { return g.rng.Rnd(); }
  int64_t Range(int64_t lo, int64_t hi) { return g.rng.Range(lo, hi); }
  int16_t GR() const { return g.GR(N); }
  void Set(double v) { g.GR(N) = ToInt16(v); }
  double Cash() const { return g.Cash(N); }
  double WC() const { return g.WorkingCapital(N); }
  int32_t Rating() const { return g.CredRating(N); }
};

// A fat margin and a small share: the company grows as its cash, spending
// and rating allow.
void FatMargin(Grower& x) {
  if (x.GR() < 10 * x.Rnd() + 5 && x.Cash() > x.WC() * (0.07_sgl * x.Rnd() + 0.1_sgl)) {
    x.Set(x.GR() + 35 * x.Rnd());
  } else if (x.g.SpendRate(x.N) > 9 && x.GR() < 6 * x.Rnd() + 20 && x.Rating() > 5) {
    x.Set(x.GR() + 18 + 10 * x.Rnd());
  } else if (x.GR() < 10 * x.Rnd() + 15 && x.Rating() > 4 && x.Cash() > 0.05_sgl * x.WC()) {
    x.Set(x.GR() + 5 + x.Range(1, 5));
  } else if (x.s < 5 && x.GR() < 30 && x.Rating() > 5) {
    x.Set(x.GR() + 15);
  } else {
    x.Set(x.GR() + 4 + x.Range(0, 3));
  }
}

void GoodMargin(Grower& x) {
  if (x.g.SpendRate(x.N) > 13 && x.GR() < 7 * x.Rnd() + 15) {
    if (x.Cash() > 0.12_sgl * x.WC() || x.Rating() > 5) x.Set(x.GR() + x.Range(1, 12));
  } else if (x.Cash() > 0.1_sgl * x.WC() || x.Rating() > 4) {
    if (x.GR() < 5 * x.Rnd() + 5) x.Set(x.GR() + 6 * x.Rnd());
  } else if (x.GR() < 15) {
    x.Set(x.GR() + x.Range(2, 5));
  }
}

void OrdinaryMargin(Grower& x, int32_t I) {
  // Both lines can act in one call, and the second replaces growth with -5 to 5 instead of adding
  // to it.
  if (x.GR() < 20 && x.Cash() > 0.15_sgl * x.WC() && x.margin > 0.14_sgl) x.Set(x.GR() + 2 + x.g.Difficulty);
  if (x.Rating() < 5 && x.GR() > 10 && x.g.TARG(I) < -5) x.Set(-5 + 10 * x.Rnd());
}

}  // namespace

void SpendGrowthEffect(GameState& g, int32_t N, double margin, int32_t I, int32_t s) {
  if (N < kFirstCompany || I < 3 || I > kUtilityIndustry) return;
  Grower x{g, N, margin, s};
  // Margin is a fraction. The share limit is drawn between 15 and 35, then redrawn between 15 and
  // 25 for the next band, so a share of 22 may land in any band.
  if (margin > 0.28_sgl && s < 20 * x.Rnd() + 15) {
    FatMargin(x);
  } else if (margin > 0.22_sgl && s < 10 * x.Rnd() + 15) {
    GoodMargin(x);
  } else {
    OrdinaryMargin(x, I);
  }
  // Only positive growth is cut, but the cut can carry it below zero: 3 may become -9.
  if (margin < 0.06_sgl && x.GR() > 0) x.Set(x.GR() - 12 * x.Rnd());
  if (x.Cash() > 0.7_sgl * x.WC() && s < 5 * x.Rnd() + 5 && margin > 0.07_sgl) x.Set(x.GR() + g.Seed % 20);
  // A small company with a thin margin releases working capital.
  if (x.WC() > 150 && x.WC() < 500 && margin < 0.1_sgl) {
    g.WorkingCapital(N) -= 20;
    g.Cash(N) += 20;
  }
  // A margin of 0.20 adds 5 points plus the difficulty.
  if (x.Rating() > 5 && margin > 0.18_sgl) x.Set(x.GR() + 25 * margin + g.Difficulty);
  if (g.Difficulty == 1 && g.MonetaryState >= 1 && x.GR() > g.IndGrowth(I) && g.IndGrowth(I) < g.Seed % 15)
    x.Set(x.GR() - 5);
}

}  // namespace tess
