// Least versions until the corporate actions are built. Divest sells the
// stake at the market value less 10 %, without the price move, the earnings
// projection or the search for a buyer; the stake returns to the public.
#include <string>
#include <utility>

#include "engine/corporate.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "shell/headlines.h"
#include "shell/messages.h"

namespace tess {
namespace {

// Empties every slot of S holding a positive amount of X; returns the
// amount and its cost basis.
std::pair<int64_t, long double> RemoveStake(GameState& g, int32_t X, int32_t S) {
  int64_t h = 0;
  long double basis = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, S) != X || g.HoldShares(k, S) <= 0) continue;
    h += g.HoldShares(k, S);
    basis += g.HoldCost(k, S);
    g.HoldCorp(k, S) = 0;
    g.HoldShares(k, S) = 0;
    g.HoldCost(k, S) = 0;
  }
  return {h, basis};
}

std::string LeadIn(int32_t mode) {
  if (mode <= 0) return "Pursuant to a government decree, ";
  return mode == 1 ? "Due to antitrust considerations, " : "";
}

}  // namespace

void Divest(GameState& g, int32_t X, int32_t S, int32_t M) {
  RecordCall(g, "Divest", X, S, M);
  Trap(g, "Divest", [&] {
    if (X < kFirstCorp || S < 1 || g.ST(X) != 1 || g.ST(S) != 1) return;
    const auto [h, basis] = RemoveStake(g, X, S);
    if (h == 0) return;
    if (g.IndNum(X) != kFundIndustry) g.MktValue(X) *= 0.9;
    const double t = static_cast<double>(h) * g.MktValue(X);
    g.Cash(S) += t;
    g.XORD(S) += ToInt64(t - static_cast<double>(basis));
    g.Headline = g.Sym(S) + " divests stock of " + g.CorpName(X) + " (" + g.Sym(X) + ").";
    if (M < 3) {
      std::string notice = "DIVESTITURE ANNOUNCEMENT:  " + LeadIn(M) + g.Headline;
      ShowMesg(g, notice);
    }
    AddNews(g, 0, 0);
    CorpControl(g, X);
  }, [&] { return "  SELLER = # " + std::to_string(S) + " TGT = # " + std::to_string(X); });
}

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
