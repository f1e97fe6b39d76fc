// A corporation tends one small stake at a time: it buys up toward 20 % when
// its cash and credit allow, or else sells a stake below 12 %.
#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_services.h"
#include "engine/finance/stock_split.h"
#include "market/market_tables.h"
#include "market/valuation.h"
#include "text/numbers.h"

namespace tess {
namespace {

// Run picks one random holding slot of company n and either buys more of that stock, sells it or
// leaves it alone. The amounts go to BuyStock and SellOff through the PassVal fields, which must
// be set just before each call.
constexpr int64_t kGoal = 20;
constexpr int64_t kSellBelow = 12;

bool HeldFund(const GameState& g, int32_t c) { return c > kFirstFund - 1 && g.IndNum(c) == kFundIndustry; }

void Run(GameState& g, int32_t n) {
  if (g.ST(n) != 1 || n < kFirstCompany || g.IndNum(n) == kFundIndustry) return;
  CorpInfoItems(g, n);
  const auto j = static_cast<int32_t>(g.rng.Range(1, kHoldSlots));
  const int32_t c = g.HoldCorp(j, n);
  const int64_t stake = g.HoldShares(j, n);
  // Stakes under 10 always pass, 15 passes about half the time, and 20 or more never does.
  if (c <= 0 || !(static_cast<double>(stake) < 9.9 * g.rng.Rnd() + 10) || HeldFund(g, c)) return;
  int64_t k = kGoal - stake;
  // A stake of 4 lacks 16 points and buys 8 now; one of 12 buys its missing 8 at once.
  if (k > 10) k = text::CInt(0.5 * static_cast<double>(k));
  const double cost = g.MktValue(c) * static_cast<double>(k) * 1.4;
  if (1.2 * cost < g.CreditAvail + g.Cash(n) && k > 0) {
    g.PassVal1 = static_cast<double>(k);
    // A stake of 12 or more that cannot be enlarged is kept.
    BuyStock(g, n, c);
  } else if (stake < kSellBelow) {
    g.PassVal1 = n;
    g.PassVal2 = static_cast<double>(stake);
    g.PassVal3 = 2;
    SellOff(g, c);
  }
}

}  // namespace

void SmallHoldings(GameState& g, int32_t n) {
  Trap(g, "SmallHoldings", [&] { Run(g, n); }, {}, [n] { return n; });
}

}  // namespace tess
