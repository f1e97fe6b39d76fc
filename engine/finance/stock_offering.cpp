// Stock offerings: new shares sold for cash to the public or, in a private
// placement, to one corporate holder; the holders diluted and the price and
// its history restated for the larger share count.
#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/ownership.h"
#include "engine/finance/corporate_issues.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/alerts.h"
#include "trading/convertibles.h"

namespace tess {
namespace {

// A bank sells stock only while its capital is thin and it is still
// creditworthy. It is valued first, so the test reads its own net worth.
bool BankMayIssue(GameState& g, int32_t c) {
  if (!IsBank(c)) return true;
  CorpInfoItems(g, c);
  const double extra = g.CDsExtra(c) > 0 ? g.CDsExtra(c) : 0;
  const double deposits = g.CDs(c) + extra + g.DemandDeposits(c);
  if (g.NetWorth + g.BadDebtReserve(c) > 0.08 * deposits) return false;
  return g.CredRating(c) >= 2;
}

std::string OfferingHeadline(GameState& g, int32_t c, double amount, bool ipo) {
  if (amount < 5) return "";
  const std::string kind = ipo ? "IPO" : "public offering of stock";
  return g.Sym(c) + " raises " + text::Trim(g.CurrencySym) + text::Trim(text::Using("####,", amount)) +
         " " + g.MillionWord + "illion" + g.CurrencyUnit + " in " + kind + ".";
}

// Every corporate stake in c shrinks to its share of the enlarged stock; a
// stake that rounds to nothing is paid out at its value before the issue.
void DiluteHolders(GameState& g, int32_t c, int32_t pct) {
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) {
    if (g.ST(h) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, h) != c) continue;
      const auto old = g.HoldShares(k, h);
      g.HoldShares(k, h) = ToInt64(100.0 * static_cast<double>(old) / (100 + pct));
      if (g.HoldShares(k, h) == 0) {
        const double value = static_cast<double>(old) * g.MktValue(c);
        g.Cash(h) += value;
        g.XORD(h) += ToInt64(value - static_cast<double>(g.HoldCost(k, h)));
        g.HoldCorp(k, h) = 0;
        g.HoldCost(k, h) = 0;
      }
      break;
    }
  }
}

void RestatePrice(GameState& g, int32_t c, int32_t pct, bool ipo) {
  g.MktValue(c) *= 1 + 0.01 * pct;
  if (!IsFund(c)) {
    AdjIndexDivisor(g, c, pct);
    if (ipo) g.MktValue(c) *= 1.05 + 0.2 * g.rng.Rnd();
    Restate(g, c, pct);
  }
  ScaleHistory(g, c, pct);
}

// The issuer and the moment checked: false when c may not sell stock now,
// and then nothing has changed. Leaves c's control recomputed; `ipo` tells
// whether none of its stock is in public hands.
bool MayOffer(GameState& g, int32_t c, bool& ipo) {
  if (g.ST(c) != 1 || !IsCorp(c)) return false;
  CorpControl(g, c);
  ipo = g.PublicPct == 0;
  return BankMayIssue(g, c);
}

// The corporate holder that buys a whole issue, in its first slot of the
// issuer.
struct Buyer {
  int32_t holder = 0;
  int32_t slot = 0;
};

// Books pct percent of new stock of c sold for `amount`: to the public, or
// to `buyer`, whose stake gains what it bought before every stake shrinks to
// its share of the enlarged stock. Rounding many stakes can carry their sum
// past 100; a buyer's issue trims it back.
void Book(GameState& g, int32_t c, int32_t pct, bool ipo, double amount, const Buyer* buyer) {
  g.Cash(c) += amount;
  const std::string headline = OfferingHeadline(g, c, amount, ipo);
  if (ipo)
    g.PricePremium(c) += 25 - static_cast<int32_t>(g.rng.Range(1, 30));
  else
    g.PricePremium(c) -= pct;
  g.Shares(c) *= 1 + 0.01 * pct;
  AdjustCVTerms(g, c, amount, pct);
  AdjustAlertsForSplit(g, c, 0, pct);
  if (buyer != nullptr) {
    g.HoldShares(buyer->slot, buyer->holder) += pct;
    g.HoldCost(buyer->slot, buyer->holder) += amount;
  }
  DiluteHolders(g, c, pct);
  if (buyer != nullptr) BalanceOwnership(g, c, 0);
  RestatePrice(g, c, pct, ipo);
  UpdateControl(g, c);
  RecaptureExcessLoss(g, c, 0);
  if (!headline.empty()) g.Headline = headline;
}

void Offer(GameState& g, int32_t c, int32_t pct) {
  bool ipo = false;
  if (!MayOffer(g, c, ipo)) return;
  Book(g, c, pct, ipo, ToInt64(pct * g.MktValue(c)), nullptr);
}

// The buyer pays from its cash; a shortfall is borrowed from its bank.
void Pay(GameState& g, int32_t buyer, double amount) {
  g.Cash(buyer) -= amount;
  if (g.Cash(buyer) >= 0) return;
  const double shortfall = -g.Cash(buyer);
  g.Loan(buyer) += shortfall;
  if (g.BA(buyer) >= kFirstCorp) g.Cash(g.BA(buyer)) -= shortfall;
  g.Cash(buyer) = 0;
}

}  // namespace

void PubStockIssue(GameState& g, int32_t N, int32_t /*mode*/) {
  const int32_t pct = ToInt32(g.PassVal1);
  g.PassVal1 = 0;
  if (pct < 5 || pct > 49) return;
  Trap(g, "PubStockIssue", [&] { Offer(g, N, pct); }, {}, [N] { return N; });
}

bool PlaceStock(GameState& g, int32_t N, int32_t pct, int32_t buyer, double amount) {
  const int32_t slot = HoldingSlot(g, buyer, N);
  if (pct < 5 || pct > 49 || !IsCorp(buyer) || g.ST(buyer) != 1 || slot <= 0) return false;
  bool ipo = false;
  if (!MayOffer(g, N, ipo)) return false;
  Pay(g, buyer, amount);
  const Buyer b{buyer, slot};
  Book(g, N, pct, ipo, amount, &b);
  return true;
}

}  // namespace tess
