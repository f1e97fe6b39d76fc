/*
 * Works out accrued bond interest, the bonds of an issue still open to players, and the number of
 * issuers. All of it is computed on demand from the game state, and nothing is stored. The tick
 * COCNT places the moment within the coupon period.
 */
#include "trading/bonds.h"

#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kCouponTicks = 1500;  // the ticks of one coupon period

// Ticks since the issuer's last coupon: the period restarts when the
// quarterly pass reaches the issuer's own entity number.
int32_t CorporateTicksElapsed(GameState& g, int32_t issuer) {
  const int32_t t = std::min(g.COCNT, kCouponTicks);
  const int32_t b = std::min(issuer, kCouponTicks);
  // With both values capped their difference would be lost, so late issuers get 4 ticks once
  // passed and 1496 before.
  if (b == kCouponTicks && t == kCouponTicks) return g.COCNT > issuer ? 4 : kCouponTicks - 4;
  // Issuer 400 has 600 ticks at tick 1000, but 1200 at tick 100, counted from last quarter's
  // coupon.
  return b <= t ? t - b : t + kCouponTicks - b;
}

template <typename Keep>
int32_t CountIssuers(GameState& g, Keep keep) {
  int32_t n = 0;
  for (int32_t c = kFirstCorp; c <= kMaxEntity; ++c)
    if (g.ST(c) == 1 && g.JBOS(c) != 0 && keep(c)) ++n;
  return n;
}

}  // namespace

double BondAccruedInterest(GameState& g, int64_t units, int32_t bond) {
  int32_t elapsed = 0;
  std::string descriptor;
  if (bond < 3) {
    elapsed = std::min(g.COCNT, kCouponTicks);
    descriptor = bond == 1 ? g.LongBondDue : g.ShortBondDue;
  } else {
    if (g.CredRating(bond) < 2) return 0;
    elapsed = CorporateTicksElapsed(g, bond);
    descriptor = g.BCOUP(bond);
  }
  const double coupon = text::Val(text::Right(descriptor, 5));
  // A quarter's coupon on 1,000 face is 2.5 times the percentage: 10 bonds at 6 after 750 ticks
  // give 75.
  return 2.5 * coupon * static_cast<double>(units) * elapsed / kCouponTicks;
}

int64_t TradableBonds(GameState& g, int32_t c) {
  // BondFaceTotal is in millions, so 50 means 50,000 bonds.
  auto t = static_cast<int64_t>(1000.0 * static_cast<double>(g.BondFaceTotal));
  for (int32_t p = 1; p <= std::min(g.NumPlayers, kMaxPlayers); ++p) {
    const int32_t k = FindBondSlot(g, p, c);
    if (k > 0 && g.BondHoldIssuer(k, p) == c) t -= g.BondHoldFace(k, p);
  }
  return t;
}

int32_t CountBondIssuers(GameState& g) {
  return CountIssuers(g, [](int32_t) { return true; });
}

int32_t CountCVIssuers(GameState& g) {
  return CountIssuers(g, [&g](int32_t c) { return text::Instr(g.BCOUP(c), "cv") > 0; });
}

}  // namespace tess
