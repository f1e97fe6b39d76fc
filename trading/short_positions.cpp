// The engine behind short positions: liability, marking to market, the
// short-interest query and the covering of positions.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "market/holdings.h"
#include "market/market_tables.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

constexpr double kShortCommission = 10;  // on every stock trade

bool IsOut(GameState& g, int32_t p) { return g.PlayerStatus(p) == "...OUT..."; }

// A company that has left the game has no price: its stock is worthless,
// and a short position in it owes nothing (a saved game keeps no figures of
// such a company for a price to be worked out from).
double SharePriceOf(GameState& g, int32_t c) { return g.ST(c) == 1 ? Div(g.MktValue(c), g.Shares(c)) : 0; }

bool HoldsShort(GameState& g, int32_t k, int32_t p, int32_t c) {
  return g.HoldCorp(k, p) == c && g.HoldShares(k, p) < 0;
}

void ClearSlot(GameState& g, int32_t k, int32_t p) {
  g.HoldCorp(k, p) = 0;
  g.HoldShares(k, p) = 0;
  g.HoldCost(k, p) = 0;
}

void Post(GameState& g, const std::string& headline, int32_t first, int32_t second) {
  g.Headline = headline;
  AddNews(g, first, second);
}

long double Liability(GameState& g, int32_t p) {
  const GameState& view = g;  // a read through it is not noted as a write of the slots
  long double value = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = view.HoldCorp(k, p);
    if (c == 0 || view.HoldShares(k, p) >= 0) continue;
    value += static_cast<long double>(-view.HoldShares(k, p)) * SharePriceOf(g, c);
  }
  return value;
}

int32_t QueryCode(int32_t company, int32_t player) {
  const bool by_company = company >= kFirstCorp;
  const bool by_player = player > 0;
  if (by_company && by_player) return 4;
  if (by_company) return 2;
  if (by_player) return 3;
  return 0;
}

bool Matches(int32_t code, int32_t held, int32_t p, int32_t company, int32_t player) {
  switch (code) {
    case 2: return held == company;
    case 3: return p == player;
    case 4: return held == company && p == player;
    default: return true;
  }
}

// The percentage of company c not held by active corporations: each counts
// its first long holding of c.
int32_t PublicRemainder(GameState& g, int32_t c) {
  int32_t rest = 100;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (g.HoldCorp(k, e) == c && g.HoldShares(k, e) > 0) {
        rest -= static_cast<int32_t>(g.HoldShares(k, e));
        break;
      }
    }
  }
  return rest;
}

// Shares that a covering step buys back of a position of n shares.
int64_t CoverBatch(int32_t mode, int64_t n) {
  if (mode == 1 && n > 1) return n - 1;
  if (n > 100) return static_cast<int64_t>(text::RoundHalfEven(0.2_sgl * static_cast<double>(n)));
  if (n > 40) return 20;
  if (n > 10) return 5;
  return 1;
}

// One covering step on slot k of player p, paid from the margin account;
// the commission is charged on the step that closes the position.
void ShortCoverStep(GameState& g, int32_t mode, int32_t k, int32_t p) {
  if (g.HoldShares(k, p) >= 0) return;
  const int32_t c = g.HoldCorp(k, p);
  const int64_t n = -g.HoldShares(k, p);
  const int64_t batch = CoverBatch(mode, n);
  long double cost = static_cast<long double>(batch) * SharePriceOf(g, c);
  if (batch >= n) cost += kShortCommission;
  g.ShortMargin(p) -= cost;
  long double basis = g.HoldCost(k, p);
  if (batch < n) {
    basis = g.HoldCost(k, p) * batch / n;
    g.HoldCost(k, p) -= basis;
    g.HoldShares(k, p) += batch;
  } else {
    ClearSlot(g, k, p);
  }
  g.CapGains(p) += basis - cost;
}

int32_t FirstPlayer(int32_t player) { return player > 0 ? player : 1; }
int32_t LastPlayer(GameState& g, int32_t player) { return player > 0 ? player : g.NumPlayers; }

// Mode 1: every short position in c is closed before its stock changes.
void CoverBeforeTransaction(GameState& g, int32_t player, int32_t c) {
  for (int32_t p = FirstPlayer(player); p <= LastPlayer(g, player) && p <= kMaxPlayers; ++p) {
    if (g.ST(p) != 1) continue;
    bool covered = false;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      while (HoldsShort(g, k, p, c)) {
        ShortCoverStep(g, 1, k, p);
        covered = true;
      }
    }
    if (covered) Post(g, g.Sym(p) + " had to cover shorts in " + g.Sym(c) + " prior to transaction.", c, p);
    MarkToMarket(g);
  }
}

// Mode 3: one step on the player's first short position.
void MarginCallStep(GameState& g, int32_t p) {
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    const int32_t c = g.HoldCorp(k, p);
    if (c == 0 || g.HoldShares(k, p) >= 0) continue;
    ShortCoverStep(g, 3, k, p);
    MarkToMarket(g);
    if (g.HoldCorp(k, p) == 0)
      Post(g, g.Sym(p) + " closes out short position in " + g.Sym(c) + " due to margin call", c, p);
    else
      g.Headline = g.Sym(p) + " receives margin call, must reduce " + g.Sym(c) + " short position";
    return;
  }
}

// Mode 4: an ordered buy-back at the current price, paid from Cash; the
// marking then releases the margin of the shares bought back.
void BuyBack(GameState& g, int32_t p, int32_t c, int64_t shares) {
  g.PassVal1 = 0;
  const int32_t k = FindHoldingSlot(g, p, c);
  if (k == 0 || g.HoldCorp(k, p) != c) return;
  if (g.HoldShares(k, p) >= 0) return MarkToMarket(g);
  const int64_t owed = -g.HoldShares(k, p);
  const int64_t n = std::min(shares, owed);
  const long double basis = static_cast<long double>(n) / owed * g.HoldCost(k, p);
  const long double cost = static_cast<long double>(n) * SharePriceOf(g, c) + kShortCommission;
  const long double gain = basis - cost;
  g.Cash(p) -= static_cast<double>(cost);
  g.CapGains(p) += gain;
  g.HoldCost(k, p) -= basis;
  g.HoldShares(k, p) += n;
  if (g.HoldShares(k, p) == 0) ClearSlot(g, k, p);
  MarkToMarket(g);
  g.PassVal1 = static_cast<double>(gain);
}

// Mode 5: the company is gone; nothing is left to buy back.
void CompanyGone(GameState& g, int32_t player, int32_t c) {
  for (int32_t p = FirstPlayer(player); p <= LastPlayer(g, player) && p <= kMaxPlayers; ++p) {
    if (IsOut(g, p)) continue;
    const int32_t k = FindHoldingSlot(g, p, c);
    if (k == 0 || !HoldsShort(g, k, p, c)) continue;
    g.CapGains(p) += g.HoldCost(k, p);
    ClearSlot(g, k, p);
    MarkToMarket(g);
    Post(g, g.Sym(p) + " shorting of " + g.Sym(c) + " stock yields 100% gain.", c, p);
  }
}

// In a stock merger a long holding of x becomes whole shares of y; the
// fraction left over is paid in cash at y's price.
void ConvertHolding(GameState& g, int32_t p, int32_t x, int32_t y, double ratio, double price_y) {
  const int32_t k = FindHoldingSlot(g, p, x);
  if (k == 0 || g.HoldCorp(k, p) != x || g.HoldShares(k, p) < 0) return;
  const double shares = static_cast<double>(g.HoldShares(k, p)) * ratio;
  g.HoldShares(k, p) = static_cast<int64_t>(text::Fix(shares));
  if (g.HoldShares(k, p) > 0) {
    g.HoldCorp(k, p) = static_cast<int16_t>(y);
    const double cash = (shares - static_cast<double>(g.HoldShares(k, p))) * price_y;
    g.Cash(p) += cash;
    g.CapGains(p) += cash;
  } else {
    const double cash = shares * price_y;
    g.Cash(p) += cash;
    g.CapGains(p) += cash - g.HoldCost(k, p);
    ClearSlot(g, k, p);
  }
}

// After the conversion a player may hold y in two slots: they become one,
// the lower.
void MergeDuplicateSlots(GameState& g, int32_t p, int32_t y) {
  int32_t first = 0;
  for (int32_t k = 1; k <= kHoldSlots; ++k) {
    if (g.HoldCorp(k, p) != y) continue;
    if (first == 0) {
      first = k;
      continue;
    }
    g.HoldShares(first, p) += g.HoldShares(k, p);
    g.HoldCost(first, p) += g.HoldCost(k, p);
    ClearSlot(g, k, p);
    return;
  }
}

}  // namespace

long double ShortLiability(GameState& g, int32_t p) {
  long double value = 0;
  Trap(g, "ShortLiability", [&] { value = Liability(g, p); });
  return value;
}

void MarkToMarket(GameState& g) {
  Trap(g, "MarkToMarket", [&] {
    for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
      if (IsOut(g, p)) continue;
      const long double liability = Liability(g, p);
      if (liability == g.ShortMargin(p)) continue;
      g.Cash(p) += static_cast<double>(g.ShortMargin(p) - liability);
      g.ShortMargin(p) = liability;
    }
  });
}

int32_t GetShortData(GameState& g, int32_t company, int32_t player) {
  const int32_t code = QueryCode(company, player);
  int32_t result = -code;
  Trap(g, "GetShortData", [&] {
    g.ShortStep = -1;
    MarkToMarket(g);
    std::vector<int64_t> tally(kMaxEntity + 1, 0);
    const GameState& view = g;  // a read through it is not noted as a write of the slots
    for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
      for (int32_t k = 1; k <= kHoldSlots; ++k) {
        const int32_t c = view.HoldCorp(k, p);
        if (!IsCorp(c) || view.HoldShares(k, p) >= 0) continue;
        g.ShortStep = 1;
        tally[c] += -view.HoldShares(k, p);
        if (Matches(code, c, p, company, player)) result = code == 0 ? 1 : code;
      }
    }
    if (code != 0 || result == 0) return;
    for (int32_t c = kFirstCorp; c <= kMaxEntity; ++c)
      if (tally[c] != 0 && PublicRemainder(g, c) <= 0) ShortCover(g, 1, 0, c, 0);
    MarkToMarket(g);
  });
  return result;
}

void ShortCover(GameState& g, int32_t mode, int32_t player, int32_t company, int64_t shares) {
  Trap(g, "ShortCover", [&] {
    switch (mode) {
      case 1: return CoverBeforeTransaction(g, player, company);
      case 3: return MarginCallStep(g, player);
      case 4: return BuyBack(g, player, company, shares);
      case 5: return CompanyGone(g, player, company);
      default: return;
    }
  });
}

void ShortDividends(GameState& g, double amount, int32_t company) {
  Trap(g, "ShortDividends", [&] {
    if (GetShortData(g, company, 0) == -2) return;
    const double per_share = Div(amount, 100 * g.Shares(company));
    for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) {
      if (g.ST(p) != 1 || GetShortData(g, company, p) != 4) continue;
      for (int32_t k = 1; k <= kHoldSlots; ++k) {
        if (!HoldsShort(g, k, p, company)) continue;
        const double charge = static_cast<double>(g.HoldShares(k, p)) * per_share;
        g.ShortMargin(p) += charge;
        g.PL(p) += charge;
        if (p == g.PLAYER)
          Post(g, g.CorpName(p) + " charged for dividend on short position in " + g.Sym(company), p, company);
      }
    }
  });
}

void CoverShortInMerger(GameState& g, int32_t survivor, int32_t merged, double value, int32_t premium) {
  Trap(g, "CoverShortInMerger", [&] {
    const int32_t y = survivor;
    const int32_t x = merged;
    const double exchange = Div(value, g.Shares(x)) * (1 + 0.01_sgl * premium);
    const double price_y = SharePriceOf(g, y);
    const double ratio = Div(exchange, price_y);
    const int32_t last = std::min(g.NumPlayers, kMaxPlayers);
    for (int32_t p = 1; p <= last; ++p) {
      const int32_t short_slot = -HoldingSlot(g, p, y);
      if (IsOut(g, p) || HoldingSlot(g, p, x) <= 0 || short_slot <= 0) continue;
      ShortCover(g, 4, p, y, -g.HoldShares(short_slot, p));
      Post(g, g.PlayerStatus(p) + " covers short position in " + g.Sym(y) + " in merger with " + g.Sym(x), p, y);
    }
    for (int32_t p = 1; p <= last; ++p) ConvertHolding(g, p, x, y, ratio, price_y);
    for (int32_t p = 1; p <= last; ++p) MergeDuplicateSlots(g, p, y);
  });
}

}  // namespace tess
