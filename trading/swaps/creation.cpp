// New swaps: on some ticks the corporation of the tick, when the rate
// outlook is clearly up or down, looks for a bank, insurer, investment firm
// or the financials fund to swap with, and the fixed rate is priced from
// the basis rate, the central bank's course and the swap's dates.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"
#include "trading/swaps/swap_record.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

constexpr int32_t kBrokers = 37;
constexpr int32_t kLastSpecialFund = 1585;
constexpr long kMaxSwaps = 50;
constexpr int kCounterpartyDraws = 500;

double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// ---- Fixed rate ----

struct SwapQuote {
  bool short_side = false;  // the party pays the fixed rate
  double R = 0;             // the basis rate, four decimals
  double T = 0;             // today as a quarter date
  swaps::Record r;
  std::string expiry_text;
};

double BasisRate(const GameState& g, const std::string& basis) {
  if (basis == "L") return g.LongBondYield;
  if (basis == "S") return g.ShortBondYield;
  return g.PrimeTarget;
}

// The central bank's course and where the prime rate heads against it.
double PolicyAdjust(const GameState& g, const SwapQuote& q, double D) {
  const bool below_fed = g.PrimeTarget < g.FedRate;
  if (q.short_side) {
    if (g.MonetaryState == 2) D += 0.15;
    if (g.MonetaryState == 0) D -= 0.07;
    return D + (below_fed ? 0.10 : -0.06);
  }
  if (g.MonetaryState == 2) D -= 0.07;
  if (g.MonetaryState == 0) D += 0.15;
  return D + (below_fed ? -0.07 : 0.11);
}

// The level of the basis rate: low rates widen the payer's spread, high
// rates the receiver's.
double LevelAdjust(const GameState& g, const SwapQuote& q, double D) {
  const double R = q.R;
  const double pt = g.PrimeTarget;
  if (q.short_side) {
    if (R < 2) return 3;
    if (R < 3.5) return 2.3;
    if (R < 5) return D + 1.5;
    if (R < 7) return D + 0.6;
    if (R < 10) return D - 0.2;
    if (R < 13.5) return D - 0.75;
    return D - 0.95;
  }
  if (R < 3.5) return D - 0.7;
  if (R < 5) return D - 0.65;
  if (R < 7) return D - 0.4;
  if (R < 10) return D + 0.4;
  if (R < 13.5) return D + 1 + 0.1 * (pt - 9);
  return D + 2 + 0.13 * (pt - 11);
}

double Spread(const GameState& g, const SwapQuote& q, int32_t party) {
  const double last_of_expiry = text::Val(text::Right(q.expiry_text, 1));
  double D = 0.01 * (g.Year % 10 + last_of_expiry + 2) + 0.28;
  D = PolicyAdjust(g, q, D);
  D = LevelAdjust(g, q, D);
  D += 0.08 * (q.r.start - q.T) + 0.04 * (q.r.expiry - q.T);
  if (party != g.ActivePlayer) D += 0.3;
  if (q.r.start - q.T < 0.8 && q.r.expiry - q.T < 0.9) D *= 0.6;
  if (D < 0.1) D = 0;
  if (q.r.basis == "L") D *= 1.05;
  if (q.r.basis == "S") D *= 1.1;
  const int32_t ind = party > 10 ? g.IndNum(party) : 0;
  if (party == g.ActivePlayer && party > 10 && (ind < 3 || ind == kBrokers) && g.PrimeTarget > 4.25 &&
      g.PrimeTarget < 6.75)
    D *= 0.6;
  if (D > 5.8) D = 5.75;
  return D;
}

// ---- Creation ----

bool Active(const GameState& g, int32_t e) { return g.ST(e) == 1; }

// The corporation of the tick may originate a swap (the tests before it is
// valued).
bool MayOriginate(GameState& g, int32_t E) {
  const double odds = g.SingleScreen == 1 ? 20 : 10;
  if (odds * g.rng.Rnd() > 1) return false;
  if (E >= kFirstFund && E <= kLastSpecialFund) return false;
  if (!Active(g, E) || g.Owner(E) < kFirstCorp) return false;
  if (g.PrimeTarget >= 5 && g.PrimeTarget <= 7) return false;
  const long count = static_cast<long>(text::Val(std::as_const(g.SwapLedger)(0)));
  if (count >= kMaxSwaps || g.IndNum(E) == kBrokers) return false;
  if (count > 30 + 20 * g.rng.Rnd() && g.clock().Now().second > 5) return false;
  return SwapNotional(g, E, 0) == 0;
}

// The notional N of E's swap, in millions; 0 when E is too small or rated
// too low.
int64_t Notional(GameState& g, int32_t E) {
  CorpInfoItems(g, E);
  if (g.NetWorth < 5000 * g.ExchRate || g.CredRating(E) < 5) return 0;
  int64_t N = ToInt64(g.NetWorth * 100);
  if (N > 100000 * g.ExchRate) N = ToInt64(g.ExchRate * (60000 + 60000 * g.rng.Rnd()));
  return N;
}

// Draw k's acceptance of a counterparty of industry `ind`.
bool AcceptedAtDraw(int k, int32_t C, int32_t ind) {
  if (k < 10) return C == funds::kFinancialsFund;
  if (k < 30) return ind == kBrokers;
  if (k < 60) return ind == kBankIndustry || ind == kBrokers;
  return ind < 3 || ind == kBrokers;
}

// Candidate C of draw k, or 0: a bank, an insurer, an investment firm or,
// for any fund drawn, the financials fund.
int32_t Candidate(GameState& g, int32_t E, int64_t N, int k, int32_t& C) {
  C = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
  if (!Active(g, C)) return 0;
  if (C >= kFirstCompany && g.IndNum(C) != kBrokers) {
    if (g.IndNum(C) != kFundIndustry) return 0;
    C = funds::kFinancialsFund;
    if (!Active(g, C) || g.IndNum(C) != kFundIndustry || SwapNotional(g, C, 0) != 0) return 0;
  }
  if (C == E) return 0;  // a corporation does not swap with itself
  CorpInfoItems(g, C);
  if (g.CredRating(C) < 5 || !AcceptedAtDraw(k, C, g.IndNum(C))) return 0;
  const double S = SwapNotional(g, C, 1);
  const double limit = 500000.0 * g.ExchRate;
  if (g.PrimeTarget < 5 && static_cast<double>(N) + S > limit) return 0;
  if (g.PrimeTarget > 7 && S < 0 && static_cast<double>(N) + std::fabs(S) > limit) return 0;
  return C;
}

std::string Basis(GameState& g) {
  std::string basis = "P";
  if (4 * g.rng.Rnd() < 1) basis = "S";
  if (3 * g.rng.Rnd() < 1) basis = "L";
  return basis;
}

// The terms before the rate is quoted (the rate "XXXX"), the dates two
// quarters ahead (or the second quarter of next year) and two or three
// years apart.
swaps::Terms Draft(GameState& g, int32_t E, int32_t C, int64_t N) {
  const float start = g.Quarter <= 2 ? static_cast<float>(g.Year + 0.2 + 0.1 * g.Quarter)
                                     : static_cast<float>(g.Year + 1.2);
  float expiry = start + 2;
  if (2 * g.rng.Rnd() > 1) expiry += 1;
  const std::string basis = Basis(g);
  const bool E_long = g.PrimeTarget > 7;
  const int32_t long_party = E_long ? E : C;
  const int32_t short_party = E_long ? C : E;
  return {long_party, short_party, "XXXX", basis, start, expiry, N};
}

}  // namespace

std::string SwapFixedRate(GameState& g, const std::string& record, int32_t party) {
  std::string rate;
  Trap(
      g, "SwapFixedRate",
      [&] {
        SwapQuote q;
        q.r = swaps::Parse(record);
        q.expiry_text = text::ParseField(record, "|", 6);
        q.short_side = party == q.r.short_party;
        q.R = Round4(BasisRate(g, q.r.basis));
        q.T = swaps::Today(g);
        const double D = Spread(g, q, party);
        rate = text::Using("* ##.00", Round4(q.short_side ? q.R + D : q.R - D));
      },
      [&] { return "J$ = " + record; }, [party] { return party; });
  return rate;
}

void CreateSwaps(GameState& g) {
  int32_t C = 0;
  Trap(
      g, "CreateSwaps",
      [&] {
        const int32_t E = g.COCNT;
        if (!MayOriginate(g, E)) return;
        const int64_t N = Notional(g, E);
        if (N == 0) return;
        int32_t found = 0;
        for (int k = 1; k <= kCounterpartyDraws && found == 0; ++k) found = Candidate(g, E, N, k, C);
        if (found == 0) return;
        swaps::Terms terms = Draft(g, E, found, N);
        terms.fixed = text::Trim(SwapFixedRate(g, swaps::RecordText(terms), E));
        const std::string record = swaps::RecordText(terms);
        const int32_t slot = FreeSwapSlot(g);
        if (slot == 0) return;
        g.SwapLedger(slot) = record;
        g.SwapLedger(0) = std::to_string(static_cast<long>(text::Val(g.SwapLedger(0))) + 1);
      },
      [&] { return "R =" + text::Str(C); }, [&] { return C; });
}

}  // namespace tess
