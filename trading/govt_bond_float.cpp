// The national debt and the government bonds held against it.
#include "core/entity_ranges.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/govt_bonds.h"

namespace tess {
namespace {

// Players hold government bonds as counts of 1,000 face, everyone else in
// millions: a player's count is brought to millions before it is added.
double HeldFace(const Table<int64_t>& face) {
  double held = 0;
  for (int32_t n = 1; n <= kLastCompany + 3; ++n) {
    const auto f = static_cast<double>(face(n));
    held += IsPlayer(n) ? f / 1000 : f;
  }
  return held;
}

double NationalDebt(GameState& g) {
  double debt = text::RoundHalfEven(static_cast<double>(g.ExchRate) * 17000000);
  const int32_t years = g.Year - g.StartYear;
  if (years >= 2)
    for (int32_t y = 1; y <= years; ++y) debt = text::RoundHalfEven(debt * 1.05_sgl);
  return debt;
}

}  // namespace

double GovtBondFloatCheck(GameState& g, int32_t mode, int64_t) {
  if (mode != 7 && mode != 8) return 0;
  const double debt = NationalDebt(g);
  if (mode == 7) return debt;
  const double half = text::RoundHalfEven(debt / 2);
  const double long_float = half - HeldFace(g.LongBondFace);
  const double short_float = half - HeldFace(g.ShortBondFace);
  return debt - (long_float + short_float);
}

}  // namespace tess
