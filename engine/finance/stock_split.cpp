// Stock splits: a company whose price has run far up splits 2-, 3- or
// 4-for-1, one whose price has collapsed does a 1-for-5 reverse split, and a
// company no player holds has its share count brought to a round number.
// Players' shares and option records follow the split; fractional shares are
// paid out in cash.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/engine_tables.h"
#include "engine/finance/stock_split.h"
#include "market/holdings.h"
#include "setup/world_symbols.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"
#include "trading/player_stake.h"
#include "trading/watch_list.h"

namespace tess {
namespace {

constexpr double kReverse = 0.2;

// The first five of the world's specially priced companies trade at a high
// price by tradition: below these prices they are never split either way.
constexpr std::array<double, 5> kSplitFloors{300, 5000, 2000, 1750, 1200};

struct CountRow {
  float from, to, count;
};
constexpr std::array<CountRow, 26> kRoundCounts{{
    {8500, 12500, 10000}, {6500, 8499.9F, 7000}, {4500, 6499.9F, 5000}, {3500, 4499.9F, 4000},
    {2500, 3499.9F, 2500}, {1500, 2499.9F, 2000}, {1000, 1499.9F, 1000}, {600, 999.9F, 800},
    {400, 599.9F, 500}, {200, 399.9F, 300}, {150, 199.9F, 200}, {60, 149.9F, 100},
    {40, 59.99F, 50}, {20, 39.99F, 30}, {15, 19.99F, 20}, {6, 14.99F, 10},
    {4.5F, 5.999F, 5}, {3.5F, 4.499F, 4}, {2.5F, 3.499F, 3}, {2, 2.499F, 2.5F},
    {1.5F, 1.999F, 2}, {0.7F, 1.499F, 1}, {0.4F, 0.6999F, 0.5F}, {0.2F, 0.3999F, 0.3F},
    {0.07F, 0.1999F, 0.1F}, {0.03F, 0.0699F, 0.05F}}};

struct Split {
  int32_t n = 0;
  double S0 = 0, S1 = 0, p = 0;
  int32_t k = 0;     // forward ratio, 0 = none
  double r = 0;      // reverse factor, 0 = none
};

double RoundedCount(double shares) {
  const auto s = static_cast<float>(shares);
  for (const CountRow& row : kRoundCounts)
    if (s >= row.from && s <= row.to) return row.count;
  return shares;
}

bool BelowNamedFloor(const GameState& g, const Split& s) {
  for (size_t i = 0; i < kSplitFloors.size(); ++i)
    if (g.Sym(s.n) == kSpecialSlots[i].symbol) return s.p < kSplitFloors[i];
  return false;
}

void ShareFloor(GameState& g, int32_t n) {
  if (g.Shares(n) < 0.01 && g.UnitLetter == "M") g.Shares(n) = 0.01;
  if (g.Shares(n) < 0.001 && g.UnitLetter == "B") g.Shares(n) = 0.001;
}

std::string NameSym(const GameState& g, int32_t n) { return g.CorpName(n) + " (" + g.Sym(n) + ")"; }

double LedgerField(const std::string& record, long k) { return text::Val(text::ParseField(record, "|", k)); }

// Whether `record` is a player's option record on company n, one a split
// converts.
bool PlayersRecordOn(const std::string& record, int32_t n) {
  if (record.empty() || text::ParseCount(record, "|") < kOptionFields || LedgerField(record, 1) != n) return false;
  const double holder = LedgerField(record, 3);
  return holder >= 1 && holder <= kMaxPlayers;
}

// Whether a forward split by k keeps every player's option position on n
// within the most contracts a record holds. The split multiplies them by
// its ratio, and a position carried past that could be kept in no saved
// game, nor cut without taking from its holder what he bought: the split
// is then passed over, as a reverse split is while options are open.
bool ContractsTakeSplit(const GameState& g, int32_t n, int32_t k) {
  const Ledger& ledger = g.OptionLedger;
  if (text::Val(ledger(0)) == 0) return true;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (PlayersRecordOn(ledger(i), n) && std::fabs(LedgerField(ledger(i), 4)) * k > fields::kCount.hi) return false;
  return true;
}

void AnnounceForward(GameState& g, const Split& s, int32_t target) {
  if (HoldingSlot(g, g.PLAYER, s.n) == 0) return;
  if (!(5 * g.rng.Rnd() < 1 || s.n == g.Selected || s.n == target)) return;
  g.Headline = NameSym(g, s.n) + " announces" + text::Str(s.k) + "-for-1 stock split";
  AddNews(g, s.n, 0);
}

// True when the price has run up far enough for a forward split (which
// leaves the ratio at 0 when none is made).
bool Forward(GameState& g, Split& s, int32_t target) {
  if (!(125 * g.rng.Rnd() + 75 < s.p && s.S1 <= 100000)) return false;
  if (g.UnitLetter == "M" && g.ExchRate > 5 && g.ExchRate * s.p < 1000) return true;
  const int32_t k = s.p > 180 ? 4 : (s.p > 125 ? 3 : 2);
  if (!ContractsTakeSplit(g, s.n, k)) return true;
  s.k = k;
  s.S1 *= s.k;
  AnnounceForward(g, s, target);
  return true;
}

bool FundSplit(GameState& g, Split& s) {
  if (!(g.IndNum(s.n) == kFundIndustry && s.p > 100 && 3 * g.rng.Rnd() > 1 && s.S1 <= 10000)) return false;
  if (!ContractsTakeSplit(g, s.n, 2)) return true;
  s.k = 2;
  s.S1 *= 2;
  return true;
}

bool WantsReverse(GameState& g, const Split& s) {
  const int32_t n = s.n;
  if (5 * g.rng.Rnd() + 5 > s.p && g.MktValue(n) > 40 * g.ExchRate && g.CredRating(n) > 1) return true;
  if (s.S1 <= 0.1) return false;
  if (s.p < 5 && g.MktValue(n) > 10 && 2 * g.rng.Rnd() > 1) return g.CredRating(n) >= 2 || s.p <= 2;
  if (2.35 * g.rng.Rnd() + 0.15 > s.p) return true;
  return s.p < 12 && g.IndNum(n) == kFundIndustry;
}

// False when open options forbid the reverse split: the company is then
// passed over entirely.
bool ReverseAllowed(GameState& g, int32_t n) {
  if (PlayerWithStake(g, n) < 0) return false;
  FindOptionPositions(g, 0, n, 0, 0);
  if (g.OptListed(n) == 1) return false;
  if (HeadlineListed(g, "reverse stock") == 0) {
    g.Headline = NameSym(g, n) + " does 1-for-5 reverse stock split";
    AddNews(g, n, 0);
  }
  return true;
}

void SettleFraction(GameState& g, int32_t P, int32_t slot, int64_t h, double price) {
  const double x = kReverse * static_cast<double>(std::llabs(h));
  const double whole = std::floor(x);
  const double f = x - whole;
  const auto now = static_cast<int64_t>(h < 0 ? -whole : whole);
  long double& cost = g.HoldCost(slot, P);
  if (h < 0 && now == 0) {
    const double paid = price * static_cast<double>(-h);
    g.Cash(P) -= paid;
    g.CapGains(P) += cost - paid;
  } else if (f != 0) {
    const double c = f * 5 * price;
    const long double part = cost * f / x;
    cost -= part;
    g.Cash(P) += h > 0 ? c : -c;
    g.CapGains(P) += h > 0 ? c - part : part - c;
  }
  g.HoldShares(slot, P) = now;
  if (now == 0) {
    g.HoldCorp(slot, P) = 0;
    cost = 0;
  }
}

void ConvertPlayers(GameState& g, const Split& s) {
  if (s.k == 0 && s.r == 0) return;
  for (int32_t P = 1; P <= g.NumPlayers; ++P) {
    const int32_t slot = std::abs(HoldingSlot(g, P, s.n));
    if (slot == 0) continue;
    if (s.k > 0)
      g.HoldShares(slot, P) *= s.k;
    else
      SettleFraction(g, P, slot, g.HoldShares(slot, P), s.p);
  }
}

void ConvertAll(GameState& g, const Split& s) {
  ConvertPlayers(g, s);
  if (s.k > 0) SplitOptionRecords(g, s.n, s.k);
  if (s.r > 0) SplitOptionRecords(g, s.n, s.r);
}

void RoundCount(GameState& g, int32_t n) {
  if (PlayerWithStake(g, n) == 0) g.Shares(n) = RoundedCount(g.Shares(n));
}

// Picks the ratio (forward by price, a fund's 2-for-1, or the reverse split) and
// applies it. False when the company is passed over.
bool MakeSplit(GameState& g, Split& s, int32_t target) {
  if (!Forward(g, s, target) && !FundSplit(g, s) && WantsReverse(g, s)) {
    if (!ReverseAllowed(g, s.n)) return false;
    s.r = kReverse;
    s.S1 *= kReverse;
  }
  g.Shares(s.n) = s.S1;
  if (PlayerWithStake(g, s.n) == 0)
    RoundCount(g, s.n);
  else
    ConvertAll(g, s);
  return true;
}

void Finish(GameState& g, const Split& s) {
  const int32_t n = s.n;
  if (g.Shares(n) == s.S0) return;
  if (g.Shares(n) > 0) g.DV(n) = g.DV(n) * s.S0 / g.Shares(n);
  for (int32_t k = 1; k <= 15; ++k) {
    if (g.WatchCorp(k, g.PLAYER) != n) continue;
    RefreshWatchList(g, n - 1, n + 1);
    break;
  }
}

void Examine(GameState& g, int32_t n, int32_t target) {
  if (g.ST(n) != 1 || n == g.MergerTarget) return;
  ShareFloor(g, n);
  Split s;
  s.n = n;
  s.S0 = s.S1 = g.Shares(n);
  s.p = g.MktValue(n) / g.Shares(n);
  if (BelowNamedFloor(g, s))
    RoundCount(g, n);
  else if (!MakeSplit(g, s, target))
    return;
  Finish(g, s);
}

// The record with new contracts and strike; the other fields trimmed.
std::string Rebuilt(const std::string& record, double contracts, double strike) {
  return WithFieldTexts(record, kOptionFields, {{4, text::Str(contracts)}, {5, text::Str(strike)}}, true);
}

double NewContracts(double contracts, double factor) {
  if (factor >= 1) return contracts * factor;
  const double c = text::RoundHalfEven(contracts * factor);
  // A position never rounds away: it keeps one contract on its own side.
  if (c == 0 && contracts > 0) return 1;
  if (c == 0 && contracts < 0) return -1;
  return c;
}

}  // namespace

void SplitOptionRecords(GameState& g, int32_t n, double factor) {
  if (text::Val(g.OptionLedger(0)) == 0) return;
  for (long i = 1; i <= kLedgerSize; ++i) {
    std::string& record = g.OptionLedger(i);
    if (!PlayersRecordOn(record, n)) continue;
    record = Rebuilt(record, NewContracts(LedgerField(record, 4), factor), LedgerField(record, 5) / factor);
  }
}

void SplitStock(GameState& g, int32_t N) {
  if (N > 0) {
    Trap(g, "SplitStock", [&] { Examine(g, N, N); }, {}, [N] { return N; });
    return;
  }
  int32_t n = kFirstCorp;
  Trap(g, "SplitStock", [&] {
    for (; n <= kMaxEntity; ++n) Examine(g, n, N);
  }, {}, [&n] { return n; });
}

}  // namespace tess
