// A holder's forced or plain sale of its whole stake in a company, at 10 %
// below the market, and the search for a corporation that takes the stake.
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kDampedMove = 2;
constexpr int32_t kQuietCleanUp = 3;
constexpr int32_t kSearchFloor = 86;
constexpr double kSearchSpan = 1500;

struct Stake {
  int64_t amount = 0;
  long double basis = 0;
};

// Empties every slot of S holding a positive amount of X; a company held in
// two slots is sold whole, so both amounts and both bases are summed.
Stake RemoveStake(GameState& g, int32_t X, int32_t S) {
  Stake s;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, S) != X || g.HoldShares(k, S) <= 0) continue;
    s.amount += g.HoldShares(k, S);
    s.basis += g.HoldCost(k, S);
    g.HoldCorp(k, S) = 0;
    g.HoldShares(k, S) = 0;
    g.HoldCost(k, S) = 0;
  }
  return s;
}

std::string LeadIn(int32_t mode) {
  if (mode <= 0) return "Pursuant to a government decree, ";
  return mode == 1 ? "Due to antitrust considerations, " : "";
}

// The sale moves X's price down; returns the proceeds per point.
double MarkDown(GameState& g, int32_t X, int32_t S, int64_t h) {
  g.PriceMode = kDampedMove;
  StockPrice(g, X);
  g.PricePremium(X) = ToInt32(g.PricePremium(X) - static_cast<double>(h));
  if (S >= kFirstCorp) EquityEarnings(g, S);
  if (g.IndNum(X) != kFundIndustry) g.MktValue(X) *= 0.9;
  ChartsInsert(g, X);
  return g.MktValue(X);
}

void Announce(GameState& g, int32_t X, int32_t S, int32_t M, double t) {
  g.Headline = g.Sym(S) + " divests stock of " + g.CorpName(X) + " (" + g.Sym(X) + ") for " +
               text::Trim(g.CurrencySym) + text::Trim(text::Using("###,", t)) + " " +
               g.UnitLetter + ".";
  if (M < kQuietCleanUp) {
    std::string notice = "DIVESTITURE ANNOUNCEMENT:  " + LeadIn(M) + g.Headline;
    ShowMesg(g, notice);
  }
  AddNews(g, 0, 0);
}

bool CanBuy(GameState& g, int32_t G, int32_t X, int32_t S, double t) {
  if (g.ST(G) != 1 || g.Owner(G) < kFirstCorp || G == S || G == X) return false;
  if (g.IndNum(G) == kFundIndustry || 100.0 * g.MktValue(G) < 3.0 * t) return false;
  if (FindHoldingSlot(g, G, X) == 0) return false;
  CorpInfoItems(g, G);
  if (g.BorrowPower < t) return false;
  CorpControl(g, G);
  return g.Owner(G) >= kFirstCorp;
}

// G takes the stake; what its cash does not cover it borrows from its lender.
void Buy(GameState& g, int32_t G, int32_t X, int32_t S, int64_t h, double t) {
  const int32_t lender = g.CurLender;
  const int32_t k = FindHoldingSlot(g, G, X);
  g.HoldCorp(k, G) = static_cast<int16_t>(X);
  g.HoldShares(k, G) += h;
  g.HoldCost(k, G) += t;
  if (g.HoldCorp(0, G) < k) g.HoldCorp(0, G) = static_cast<int16_t>(k);
  g.Cash(G) -= t;
  if (g.Cash(G) < 0) {
    const double shortfall = -g.Cash(G);
    g.Loan(G) += shortfall;
    g.Cash(G) = 0;
    if (lender > 0) g.Cash(lender) -= shortfall;
  }
  g.Headline = g.Sym(G) + " acquires " + g.Sym(X) + " stock in divestiture by " + g.Sym(S);
  AddNews(g, 0, 0);
}

void FindBuyer(GameState& g, int32_t X, int32_t S, int64_t h, double t) {
  const int32_t start = kSearchFloor + ToInt32(kSearchSpan * g.rng.Rnd());
  for (int32_t G = start; G <= kMaxEntity; ++G) {
    if (!CanBuy(g, G, X, S, t)) continue;
    Buy(g, G, X, S, h, t);
    return;
  }
}

}  // namespace

void Divest(GameState& g, int32_t X, int32_t S, int32_t M) {
  Trap(g, "Divest", [&] {
    if (X < kFirstCorp || X > kMaxEntity || S < 1 || S > kMaxEntity) return;
    if (g.ST(X) != 1 || g.ST(S) != 1) return;
    const Stake sold = RemoveStake(g, X, S);
    if (sold.amount <= 0) return;
    const double t = static_cast<double>(sold.amount) * MarkDown(g, X, S, sold.amount);
    g.Cash(S) += t;
    g.XORD(S) += ToInt64(t - static_cast<double>(sold.basis));
    Announce(g, X, S, M, t);
    if (M != kQuietCleanUp) FindBuyer(g, X, S, sold.amount, t);
    PakArray(g);
    CorpControl(g, X);
  }, [&] { return "  SELLER = # " + std::to_string(S) + " TGT = # " + std::to_string(X); });
}

}  // namespace tess
