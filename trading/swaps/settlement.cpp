// The quarterly payments of the swaps: at the quarter close every running
// swap pays the difference between its fixed and its variable rate on its
// notional, from the short party to the long party when the fixed rate is
// higher; an entity's own figure for its earnings and research reports is
// the same sum, booked nowhere. Expired swaps and swaps of a gone party
// leave the ledger, and a party that cannot pay loses its swap in court.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/entity_ranges.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/swaps.h"
#include "trading/swaps/entity_sweep.h"
#include "trading/swaps/swap_record.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int32_t kLastDefaultingBank = 85;  // a bank rated D still pays

// One pass over the ledger: the focus entity and its sum, and whether it
// settles every swap (entity 0) or only reckons one entity's figure.
struct Scan {
  int32_t entity = 0;
  int32_t Z = 0;
  double S = 0;
  double today = 0;
  bool settle() const { return entity == 0; }
};

// The payer of a record whose pay is not 0 cannot pay and is not excused:
// a rating of C or better, or a bank rated D, still pays.
bool Defaults(GameState& g, const swaps::Record& r, double pay) {
  const int32_t payer = pay > 0 ? r.short_party : r.long_party;
  if (g.Cash(payer) >= std::fabs(pay)) return false;
  CorpInfoItems(g, payer);
  if (g.CredRating(payer) >= 2) return false;
  return !(payer <= kLastDefaultingBank && g.CredRating(payer) == 1);
}

// The long party's failure keeps a blank between the short party's symbol
// and "canceled": run together they would read "BRKRcanceled".
void CourtHeadline(GameState& g, const swaps::Record& r, double pay) {
  if (pay > 0)
    g.Headline = "Bankruptcy Court cancels " + g.Sym(r.short_party) + " interest rate swap agreement with " +
                 g.Sym(r.long_party);
  else
    g.Headline = g.Sym(r.long_party) + " interest rate swap agreement with " + g.Sym(r.short_party) +
                 " canceled by Bankruptcy Court";
  AddNews(g, r.long_party, r.short_party);
}

void Book(GameState& g, const swaps::Record& r, double pay) {
  g.Cash(r.long_party) += pay;
  g.PL(r.long_party) += pay;
  g.Cash(r.short_party) -= pay;
  g.PL(r.short_party) -= pay;
  SwapPayAccum(g, r.long_party, 1, pay);
  SwapPayAccum(g, r.short_party, 1, -pay);
}

void ExpiryHeadline(GameState& g, const swaps::Record& r, long i, double pay) {
  if (i != 2 || (pay == 0 && g.SingleScreen != 1)) return;
  g.Headline = "An interest rate swap agreement between " + g.Sym(r.long_party) + " and " +
               g.Sym(r.short_party) + " has expired";
  AddNews(g, r.long_party, r.short_party);
}

// Examines element i; true when the same element is to be examined again
// (its record left and the last one took its place).
bool Examine(GameState& g, Scan& s, long i) {
  const swaps::Record r = swaps::Records(g)[static_cast<std::size_t>(i)];
  if (s.today > r.expiry) {
    swaps::DeleteAndCompact(g, i);
    return true;
  }
  if (r.start > s.today) return false;
  if (!swaps::ActiveParty(g, r.long_party) || !swaps::ActiveParty(g, r.short_party)) {
    g.SwapLedger(i).clear();
    return false;
  }
  if (!s.settle() && !r.Party(s.entity)) return false;
  if (!s.settle()) s.Z = s.entity;
  if (s.Z == 0) {
    s.Z = r.long_party < kFirstCompany ? r.short_party : r.long_party;
    if (s.Z == g.Selected) s.Z = 0;
  }
  const double pay = r.notional * (r.fixed - swaps::VariableRate(g, r.basis)) / 400;
  if (s.settle() && pay != 0 && Defaults(g, r, pay)) {
    swaps::DeleteAndCompact(g, i);
    CourtHeadline(g, r, pay);
    return true;
  }
  if (s.settle() && pay != 0) Book(g, r, pay);
  if (s.Z > 0 && s.Z == r.long_party) s.S += pay;
  if (s.Z > 0 && s.Z == r.short_party) s.S -= pay;
  if (!s.settle() || r.expiry > s.today) return false;
  swaps::DeleteAndCompact(g, i);
  ExpiryHeadline(g, r, i, pay);
  return true;
}

bool MattersAt(GameState& g, const Scan& s, long i) {
  if (s.settle()) return true;
  return swaps::MattersTo(g, s.entity, s.today, swaps::Records(g)[static_cast<std::size_t>(i)]);
}

// The first element from i on that holds a record examining can change
// anything for; past the ledger when none does.
long NextRecord(GameState& g, const Scan& s, long i) {
  return s.settle() ? swaps::NextRecordFrom(g, i) : swaps::NextRecordFor(g, s.entity, s.today, i);
}

// "ACME reports Q2 profits of $1,234 M. on interest rate swaps."
void QuarterHeadline(GameState& g, const Scan& s) {
  if (s.Z <= 0 || s.Z == funds::kFinancialsFund || std::fabs(s.S) <= 50 + 50 * g.rng.Rnd()) return;
  g.Headline = g.Sym(s.Z) + " reports Q" + text::Trim(text::Str(g.Quarter)) + " " +
               (s.S >= 0 ? "profits" : "loss") + " of " + text::Trim(g.CurrencySym) +
               text::Trim(text::Using("* ######,", std::fabs(s.S))) + " " + g.UnitLetter +
               ". on interest rate swaps.";
  AddNews(g, 0, 0);
}

}  // namespace

double SwapSettlement(GameState& g, int32_t N, const std::string& mode) {
  Scan s;
  s.entity = N;
  Trap(
      g, "SwapSettlement",
      [&] {
        s.today = swaps::Today(g);
        if (s.settle()) SwapPayAccum(g, 0, 0, 0);
        const Ledger& ledger = g.SwapLedger;
        for (long i = NextRecord(g, s, 1); i <= kLedgerSize; i = NextRecord(g, s, i + 1)) {
          while (!ledger(i).empty() && MattersAt(g, s, i) && Examine(g, s, i)) {
          }
        }
        if (!s.settle()) return;
        PakArray(g);
        QuarterHeadline(g, s);
      },
      [&] { return "J& =" + text::Str(N); }, [N] { return N; });
  if (s.settle()) return 0;
  if (mode != "R" && N > g.COCNT) return 0;
  return text::RoundHalfEven(s.S);
}

}  // namespace tess
