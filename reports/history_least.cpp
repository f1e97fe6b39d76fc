// Least version until the histories are built: corporations and players
// only; the market series wait for the charts. Called on every price move,
// so it does not record its calls. The fund's history is left as it is
// after a distribution; only the call is recorded.
#include <algorithm>
#include <cmath>
#include <string>

#include "market/valuation.h"
#include "reports/history.h"
#include "text/numbers.h"

namespace tess {
namespace {

// The value a subject records, or false when it is not recorded.
bool SubjectValue(GameState& g, int32_t n, long double& v) {
  if (IsCorp(n)) {
    if (g.ST(n) != 1) return false;
    v = g.MktValue(n);
    return true;
  }
  if (n < 1 || n > kMaxPlayers || g.PlayerStatus(n) == "...OUT...") return false;
  if (n > g.NumPlayers) {
    v = 0;
    return true;
  }
  CorpInfoItems(g, n);
  v = std::max(g.NetWorth, 0.01);
  return true;
}

}  // namespace

void ChartsInsert(GameState& g, int32_t n) {
  long double v = 0;
  if (!SubjectValue(g, n, v)) return;
  if (g.SP_LAST(0, n) == 0) {
    g.SP_LAST(0, n) = 1;
    g.SP_LAST(1, n) = g.HistHigh(1, n) = g.HistLow(1, n) = v;
  }
  const auto c = static_cast<long>(text::RoundHalfEven(static_cast<double>(g.SP_LAST(0, n))));
  g.SP_LAST(c, n) = v;
  if (g.HistHigh(c, n) < v) g.HistHigh(c, n) = v;
  if (g.HistLow(c, n) > v) g.HistLow(c, n) = v;
}

void SubtractFromHistory(GameState& g, int32_t fund, double amount) {
  RecordCall(g, "SubtractFromHistory", fund, std::llround(amount));
}

}  // namespace tess
