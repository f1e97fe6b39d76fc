// Futures positions closed or trimmed without an order of their owner: to
// raise cash, to wind an owner up, and the quarterly trim of a company's
// (or a fund's) hedge, which takes profits off positions as their delivery
// nears.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/errors.h"
#include "market/holdings.h"
#include "shell/clock.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/contract_ledger.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess {
namespace {

enum Mode { kRaiseCash = 1, kCloseAll = 2, kHedgeTrim = 3, kFundTrim = 4 };

constexpr double kSmallRecord = 5;       // contracts either way below which a hedge trim closes it
constexpr double kSmallNotional = 500;   // U.S. dollars: a record delivering this year below it closes
constexpr int32_t kInsurerIndustry = 2;

bool OneOf(int32_t n, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (n == s) return true;
  return false;
}

// Whether a record of `commodity` is part of the hedge of an owner of
// `industry`.
bool HedgePosition(int32_t industry, const std::string& commodity) {
  if (commodity == "OIL") return OneOf(industry, {7, 8, 11, 16, 23, 25, 52, 69});
  if (commodity == "WHEAT" || commodity == "CORN") return OneOf(industry, {15, 28});
  if (commodity == "STOCKS") return OneOf(industry, {2, 37, 71});
  return (commodity == "GOLD" || commodity == "SILVER") && industry == 50;
}

bool Hedger(int32_t industry) {
  return OneOf(industry, {2, 7, 8, 11, 15, 16, 23, 25, 28, 37, 50, 52, 69});
}

// Whether the routine acts on the entity at all in this mode.
bool Acts(GameState& g, int32_t entity, int32_t mode) {
  if (entity < 1 || entity > kMaxEntity || IsBank(entity) || g.ST(entity) != 1) return false;
  if (mode != kHedgeTrim) return true;
  if (IsPlayer(entity) || !Hedger(g.IndNum(entity))) return false;
  return g.IndNum(entity) != kInsurerIndustry || g.Seed % 3 == 0;
}

// What became of one record.
enum class Outcome { kKept, kClosed, kTrimmed, kGiveUp };

Outcome Close(GameState& g, long element, int32_t settle, int32_t noFee) {
  const long before = StatedCount(g.FuturesLedger);
  SettleFutures(g, static_cast<int32_t>(element), settle, noFee, 0);
  return StatedCount(g.FuturesLedger) < before ? Outcome::kClosed : Outcome::kKept;
}

// The contracts a trim keeps of C, m months before delivery; 0 means the
// record goes whole.
double Kept(double C, double m, int32_t mode) {
  double keep = text::RoundHalfEven(C * (0.7 + 0.0025 * m));
  if (m < 6) keep = text::RoundHalfEven(0.5 * C);
  if (mode == kFundTrim) keep = text::RoundHalfEven(0.97 * C);
  if (keep == C) keep = C > 0 ? C - 1 : C + 1;
  return keep;
}

// Takes the part q of the record off: the result on that part is paid into
// cash, booked less a one percent charge on what changed hands, and the
// record keeps `keep` contracts with the rest of its notional. A part
// that would lose is taken only two times in three.
Outcome TakePart(GameState& g, int32_t entity, long element, const futures::Record& r, double keep) {
  const double q = 1 - keep / r.contracts;
  const double V = std::fabs(FuturesValue(g, futures::RowAt(g, element)));
  const double gain = r.contracts > 0 ? q * V - q * r.notional : q * r.notional - q * V;
  if (gain <= 0 && 3 * commod::Fraction(g) > 2) return Outcome::kKept;
  g.Cash(entity) += gain;
  ReclassGain(g, gain - 0.01 * (q * V + q * r.notional), entity, r.name, 0);
  std::string& record = g.FuturesLedger(element);
  record = futures::WithContracts(record, keep, r.notional - q * r.notional);
  return Outcome::kTrimmed;
}

Outcome Trim(GameState& g, int32_t entity, long element, int32_t mode, int32_t settle) {
  const futures::Record r = futures::RowAt(g, element).record;
  if (r.year == g.Year && r.notional < g.ExchRate * kSmallNotional) return Close(g, element, settle, 1);
  if (GetCommodPrice(g, r.name, ToInt32(r.month), ToInt32(r.year), 4) == "ERROR") return Outcome::kGiveUp;
  const double m = (r.year - g.Year) * 12 + (r.month - std::ceil(GameMonth(g, g.COCNT)));
  const double keep = r.contracts == 0 ? 0 : Kept(r.contracts, m, mode);
  // A record left with no contracts would never go; it is closed instead.
  if (keep == 0) return Close(g, element, settle, 1);
  return TakePart(g, entity, element, r, keep);
}

Outcome Examine(GameState& g, int32_t entity, long element, int32_t mode, int32_t settle) {
  if (mode == kRaiseCash || mode == kCloseAll) return Close(g, element, settle, 0);
  const futures::Record r = futures::RowAt(g, element).record;
  if (mode == kHedgeTrim && std::fabs(r.contracts) < kSmallRecord) return Close(g, element, settle, 1);
  if (!HedgePosition(g.IndNum(entity), r.name)) return Outcome::kKept;
  return Trim(g, entity, element, mode, settle);
}

// The first element from `element` on that holds a record of `entity`;
// past the ledger when none does.
long NextOwned(const GameState& g, int32_t entity, long element) {
  const std::vector<long>& owned = futures::RecordsOf(g, entity);
  const auto next = std::lower_bound(owned.begin(), owned.end(), element);
  return next == owned.end() ? kLedgerSize + 1 : *next;
}

int32_t Scan(GameState& g, int32_t entity, int32_t mode, int32_t settle, long& element) {
  int32_t done = 0;
  for (element = 1; element <= kLedgerSize;) {
    element = NextOwned(g, entity, element);
    if (element > kLedgerSize) break;
    const Outcome o = Examine(g, entity, element, mode, settle);
    if (o == Outcome::kGiveUp) return done;
    if (o != Outcome::kKept) ++done;
    if (o == Outcome::kClosed && mode == kRaiseCash && g.Cash(entity) >= 0) break;
    if (o != Outcome::kClosed) ++element;  // a close moved the last record into this element
  }
  PakArray(g);
  return done;
}

}  // namespace

int32_t CashInFutures(GameState& g, int32_t entity, int32_t mode, int32_t settle) {
  int32_t done = 0;
  long element = 0;
  Trap(
      g, "CashInFutures",
      [&] {
        if (!Acts(g, entity, mode) || futures::RecordsOf(g, entity).empty()) return;
        done = Scan(g, entity, mode, settle, element);
      },
      [&] { return "  Element =" + text::Str(static_cast<int32_t>(element)) + "  Mode =" + text::Str(mode); },
      [&] { return entity; });
  return done;
}

}  // namespace tess
