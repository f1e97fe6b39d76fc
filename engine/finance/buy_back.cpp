// Leveraged buy-backs and greenmail: an undervalued company in a falling
// market buys back a block of its own stock, from a corporate holder at a
// 25 % premium or from the public at a premium growing with the block,
// paying with cash and a bank loan; every other holder's stake grows with it.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/deals/ownership.h"
#include "engine/engine_tables.h"
#include "engine/finance/corporate_services.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/history.h"
#include "reports/history_stats.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alerts.h"
#include "trading/computer_players.h"
#include "trading/convertibles.h"
#include "trading/player_stake.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr int32_t kHoldingCo = 70;
constexpr int32_t kLowestTrialRating = 4;

struct BuyBack {
  int32_t c = 0, s = 0;
  int32_t n = 0;        // points bought back
  int32_t slot = 0;     // the seller's slot
  int64_t h = 0;        // the seller's stake
  int32_t L = 0;        // the largest holder, when not the seller
  int64_t m0 = 0;       // its stake before
  int32_t mode = 0;     // BalanceOwnership mode
  double C = 0;         // the price of the block
};

// ---- RandomLBO ----

bool Candidate(GameState& g, int32_t c) {
  if (g.ST(c) != 1 || g.IndNum(c) == kFundIndustry) return false;
  if (g.MktValue(c) < 50 + 50 * g.rng.Rnd() || g.EarnYTD(c) <= 0) return false;
  if (TrendRun(g, c) >= 0) return false;
  CorpInfoItems(g, c);
  if (g.NetWorth <= 0.66 * g.TotalAssets || g.NetWorth <= 300 * g.ExchRate) return false;
  if (0.015 * g.NetWorth < g.MktValue(c)) return false;
  CorpControl(g, c);
  return g.PublicPct >= 20 && g.LargestHolder != 0;
}

// The first holder of c with at most 35 % among 301 entities from a random
// start; its stake goes to n.
int32_t FindSeller(GameState& g, int32_t c, int32_t& n) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  const auto start = static_cast<int32_t>(g.rng.Range(kFirstCompany, 1300));
  for (int32_t i = start; i <= start + 300; ++i) {
    if (g.ST(i) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (view.HoldCorp(k, i) != c || view.HoldShares(k, i) <= 0 || view.HoldShares(k, i) > 35) continue;
      n = static_cast<int32_t>(view.HoldShares(k, i));
      return i;
    }
  }
  return 0;
}

// Without a seller, a company rich in cash buys from the public.
bool PublicBlock(GameState& g, int32_t c, int32_t& n) {
  if (g.IndNum(c) == kHoldingCo) return false;
  if (g.Cash(c) > 0.4 * g.NetWorth && g.Cash(c) > 0.3 * g.TotalAssets) {
    n = std::min<int32_t>(g.Seed % 15 + 1, g.PublicPct);
    if (g.MktValue(c) < 25) return false;
  }
  return true;
}

void RandomRun(GameState& g, int32_t& c, int32_t& s) {
  c = static_cast<int32_t>(g.rng.Range(kFirstCompany, kMaxEntity));
  if (!Candidate(g, c)) return;
  int32_t n = 0;
  s = FindSeller(g, c, n);
  if (s == 0 && !PublicBlock(g, c, n)) return;
  if (8 * g.rng.Rnd() + 5 > n || n == 0) return;
  if (g.BorrowPower < 1.5 * g.MktValue(c) * n) return;
  g.PassVal1 = 2;
  g.PassVal2 = n;
  GreenmailLBO(g, c, s);
  g.PassVal1 = 1;
}

// ---- GreenmailLBO ----

void NoteLargest(GameState& g, BuyBack& b) {
  if (g.WhollyOwner != 0 || g.LargestHolder == 0 || g.LargestHolder == b.s) return;
  b.L = g.LargestHolder;
  const int32_t k = HoldingSlot(g, b.L, b.c);
  b.m0 = k > 0 ? g.HoldShares(k, b.L) : 0;
}

// Sizes and prices the block; false when there is none to buy.
bool PriceBlock(GameState& g, BuyBack& b) {
  // However large a player's position, some of the shares left are in
  // other hands.
  b.n = std::min(b.n, ShrinkRoom(g, b.c));
  if (b.s > 0) {
    b.slot = HoldingSlot(g, b.s, b.c);
    b.h = b.slot > 0 ? g.HoldShares(b.slot, b.s) : 0;
    b.n = static_cast<int32_t>(std::min<int64_t>(b.n, b.h));
    if (b.n < b.h && b.n < 5) return false;
    b.mode = g.PublicPct == 0 ? 1 : 0;
    b.C = b.n * 1.25 * g.MktValue(b.c);
  } else {
    // The public's block comes out of its own shares, not the players'.
    const auto public_float = static_cast<int32_t>(g.PublicPct - PlayersShares(g, b.c, 1));
    b.n = std::min(b.n, public_float);
    if (b.n < public_float && b.n < 5) return false;
    b.mode = b.n == g.PublicPct ? 1 : 0;
    const double r = std::min(0.0075 * b.n, 0.25);
    b.C = b.n * (g.MktValue(b.c) * (1 + r));
  }
  return b.n > 0;
}

bool Affordable(GameState& g, const BuyBack& b) {
  const bool modest = b.C <= 0.15 * g.NetWorth && b.C <= 0.05 * g.TotalAssets && g.CredRating(b.c) >= 9;
  if (!modest && g.IndNum(b.c) < 3) return false;
  return g.NetWorth > b.C;
}

// Values the company as if it had paid; its books and rating are put back.
bool TrialRatingHolds(GameState& g, const BuyBack& b) {
  const int32_t c = b.c;
  const double cash = g.Cash(c), loan = g.Loan(c);
  const auto rating = g.CredRating(c);
  g.Cash(c) -= b.C;
  if (g.Cash(c) < 0) {
    g.Loan(c) -= g.Cash(c);
    g.Cash(c) = 0;
  }
  CorpInfoItems(g, c);
  const auto trial = g.CredRating(c);
  g.Cash(c) = cash;
  g.Loan(c) = loan;
  CorpInfoItems(g, c);
  g.CredRating(c) = rating;
  return trial >= kLowestTrialRating;
}

bool Finance(GameState& g, const BuyBack& b) {
  const int32_t c = b.c;
  if (g.Cash(c) < b.C) {
    if (g.BorrowPower <= b.C) return false;
    const double d = b.C - g.Cash(c);
    g.Cash(c) += d;
    g.Loan(c) += d;
    g.Cash(g.BA(c)) -= d;
  }
  g.Cash(c) -= b.C;
  return true;
}

void PaySeller(GameState& g, const BuyBack& b) {
  const int32_t s = b.s, k = b.slot;
  g.Cash(s) += b.C;
  long double basis = 0;
  if (b.h > 0 && g.HoldCost(k, s) > 0) basis = g.HoldCost(k, s) * b.n / static_cast<long double>(b.h);
  g.HoldCost(k, s) -= basis;
  g.XORD(s) = ToInt64(static_cast<double>(g.XORD(s) + b.C - basis));
  g.HoldShares(k, s) -= b.n;
  if (g.HoldShares(k, s) == 0) {
    g.HoldCorp(k, s) = 0;
    g.HoldCost(k, s) = 0;
  }
}

void CancelPendingMerger(GameState& g, int32_t c) {
  if (g.MergerTarget != c || g.MergerBidder <= 10) return;
  std::string text = "The pending merger offer from " + g.CorpName(g.MergerBidder) + " to acquire " + g.CorpName(c) +
                     " has been canceled, due to a significant stock buyback by the target company";
  ShowMesg(g, text);
  CancelMerger(g, 0);
}

void Shrink(GameState& g, const BuyBack& b) {
  const int32_t c = b.c, n = b.n;
  AdjIndexDivisor(g, c, -n);
  Restate(g, c, -n);
  AdjustCVTerms(g, c, -b.C, -n);
  AdjustAlertsForSplit(g, c, 0, -n);
  g.MktValue(c) = 0.01 * (100 - n) * g.MktValue(c);
  g.Shares(c) = 0.01 * (100 - n) * g.Shares(c);
}

// Every corporate holder's stake grows in proportion.
void Rescale(GameState& g, const BuyBack& b) {
  for (int32_t i = kFirstCorp; i <= kMaxEntity; ++i) {
    const int32_t k = HoldingSlot(g, i, b.c);
    if (k == 0) continue;
    const int32_t slot = k > 0 ? k : -k;
    g.HoldShares(slot, i) = ToInt64(static_cast<double>(g.HoldShares(slot, i)) * 100 / (100 - b.n));
  }
  if (b.L > 0) {
    const int32_t k = HoldingSlot(g, b.L, b.c);
    if (k > 0 && g.HoldShares(k, b.L) == b.m0) g.HoldShares(k, b.L) += 1;
  }
  BalanceOwnership(g, b.c, b.mode);
}

void Announce(GameState& g, const BuyBack& b) {
  std::string h = g.Sym(b.c) + " buys back" + text::Str(b.n) + "% of its common stock";
  if (b.s > 0) h += " from " + g.Sym(b.s);
  if (b.C > 3)
    h += " for " + text::Trim(g.CurrencySym) + text::Trim(text::Using("###############,", b.C)) + " " +
         g.UnitLetter + "." + g.CurrencyUnit;
  g.Headline = h;
  AddNews(g, b.c, b.s);
}

void Book(GameState& g, const BuyBack& b) {
  if (b.s > 0)
    PaySeller(g, b);
  else
    g.PricePremium(b.c) += b.n;
  CancelPendingMerger(g, b.c);
  Shrink(g, b);
  Rescale(g, b);
  Announce(g, b);
  GetShortData(g, 0, 0);
  ScaleHistory(g, b.c, -b.n);
  ChartsInsert(g, b.c);
  CorpControl(g, b.c);
  if (g.PublicPct == 0 && PlayerWithStake(g, b.c) > 0) AutoStockSale(g, 0, b.c, 0);
}

void GreenmailRun(GameState& g, BuyBack& b) {
  CorpInfoItems(g, b.c);
  CorpControl(g, b.c);
  NoteLargest(g, b);
  if (!PriceBlock(g, b) || !Affordable(g, b) || !TrialRatingHolds(g, b)) return;
  // A company cannot buy back all of itself.
  if (b.n >= 100) Raise(kErrDivideByZero, "buy-back of the whole company");
  if (!Finance(g, b)) return;
  Book(g, b);
}

}  // namespace

void GreenmailLBO(GameState& g, int32_t c, int32_t s) {
  BuyBack b;
  b.c = c;
  b.s = s;
  b.n = text::CInt(g.PassVal2);
  g.PassVal1 = g.PassVal2 = 0;
  Trap(g, "GreenmailLBO", [&] { GreenmailRun(g, b); },
       [c, s] { return "  BUYER = # " + text::Str(c) + " SELLER = # " + text::Str(s); }, [c] { return c; });
}

void RandomLBO(GameState& g, int32_t /*flag*/) {
  int32_t c = 0, s = 0;
  Trap(g, "RandomLBO", [&] { RandomRun(g, c, s); },
       [&c, &s] { return " TARGET = # " + text::Str(c) + " S/H and Seller = # " + text::Str(s); }, [&c] { return c; });
}

}  // namespace tess
