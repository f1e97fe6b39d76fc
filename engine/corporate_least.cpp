// Least version until the antitrust test is built.
#include <string>

#include "engine/corporate.h"
#include "core/industry_codes.h"
#include "core/entity_ranges.h"

namespace tess {

int32_t ATrustTarget(GameState& g, int16_t ind) {
  const auto c = static_cast<int32_t>(g.PassVal1);
  g.PassVal1 = 0;
  int32_t pct = 0;
  Trap(
      g, "ATrustTarget",
      [&] {
        double part = 0, total = 0;
        for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
          if (g.ST(n) != 1 || g.IndNum(n) != ind) continue;
          total += g.WorkingCapital(n);
          if (g.Owner(n) == c) part += g.WorkingCapital(n);
        }
        // An industry without working capital has no share to give.
        if (total != 0) pct = ToInt32(100.0 * part / total);
      },
      [&] { return " N1 (%) =" + std::to_string(pct); });
  return pct;
}

}  // namespace tess
