#include "market/bond_prices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/industry_codes.h"
#include "market/holder_lists.h"
#include "setup/save_ranges.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {

using text::Currency;

namespace {

constexpr int kMaxTrials = 1000;

double Years(GameState& g, int32_t maturity) {
  return maturity - g.Year - (g.Quarter - 1) * 0.25;
}

// 99.984 to 100.016 is quoted as par.
bool NearPar(Currency p) { return p > Currency(99.984) && p < Currency(100.016); }

// The first factor whose bound lies above v; `last` when none does.
double FactorBelow(double v, std::initializer_list<std::pair<double, double>> rows, double last) {
  for (const auto& [bound, factor] : rows)
    if (v < bound) return factor;
  return last;
}

void PriceLongBond(GameState& g) {
  const BondTerms& b = TermsOf(g.LongBondTerms, g.LongBondDue);
  double t = Years(g, b.maturity);
  double y = g.PrimeTarget * 0.9;
  if (t < 14) {
    y *= 0.94;
  } else if (t < 17) {
    y *= 0.97;
  }
  const double growth = std::max(static_cast<double>(g.GDPRate), -8.0);
  g.LongBondYield = static_cast<float>(y * (growth + 100) / 100);
  if (g.COCNT > 760) t -= 0.25;
  const Currency p = GetPresValue(g.LongBondYield, b.coupon, 2 * t);
  g.LongBondPrice = static_cast<float>(p.ToDouble());
  if (NearPar(p)) g.LongBondPrice = 100;
  if (g.LongBondPrice == 100) g.LongBondYield = static_cast<float>(b.coupon);
}

void PriceShortBond(GameState& g) {
  const BondTerms& b = TermsOf(g.ShortBondTerms, g.ShortBondDue);
  double t = Years(g, b.maturity);
  double y = g.LongBondYield * FactorBelow(t, {{2, 0.95}, {3, 0.91}, {4, 0.83}, {6, 0.88}, {8, 0.90}}, 0.95);
  if (t > 3) {
    y *= FactorBelow(g.PrimeTarget, {{4.3, 0.39}, {5.1, 0.52}, {5.5, 0.70}, {6.2, 0.82}, {6.9, 0.90},
                                     {8, 0.93}, {11, 0.98}, {13, 1.01}, {15, 1.05}},
                     1.10);
  }
  if (g.MonetaryState == 0) y *= 0.9;
  if (g.MonetaryState == 2) y *= 1.1;
  g.ShortBondYield = static_cast<float>(y);
  if (g.COCNT > 760) t -= 0.25;
  const Currency p = GetPresValue(g.ShortBondYield, b.coupon, 2 * t);
  g.ShortBondPrice = static_cast<float>(p.ToDouble());
  // Paid off at par within the quarter: the market quotes it so already.
  if (b.maturity - 1 == g.Year && g.Quarter == 4 && g.COCNT > 1400) g.ShortBondPrice = 100;
  if (NearPar(p)) g.ShortBondPrice = 100;
  if (g.ShortBondPrice == 100) g.ShortBondYield = static_cast<float>(b.coupon);
}

// The time-decay rule of a convertible's premium: q is what is left of the
// premium's life.
double Decay(double x, double q) {
  if (q > 0.4) return x * q / (1 + q);
  return q > 0 ? 0.01 * x : x;
}

// Premium points for the stock's distance from the conversion level.
double DistancePremium(double value, double level) {
  if (level < value) return 17;
  for (const auto& [share, points] : {std::pair{0.9, 13.0}, {0.8, 8.0}, {0.7, 6.0}, {0.6, 4.0}, {0.5, 3.0}})
    if (share * level < value) return points;
  return 2;
}

double ParityPremium(GameState& g, double x) {
  if (x > 135) return 1.5 + g.rng.Rnd();
  if (x > 120) return 4 - 0.1 * (x - 120);
  if (x > 110) return 7 - 0.2 * (x - 110);
  if (x > 100) return 8 + 3 * g.rng.Rnd();
  if (x > 95) return 11 + 2.5 * g.rng.Rnd();
  if (x > 90) return 13.5 + 2.5 * g.rng.Rnd();
  return 16 + 2 * g.rng.Rnd();
}

double DecayLife(GameState& g, int32_t N, int32_t maturity) {
  if (maturity - g.Year >= 3) return 0;
  double q = 9 - g.Quarter;
  if (maturity - 1 == g.Year) q -= 4;
  if (maturity == g.Year) q = 0.01;
  if (N < g.COCNT) q -= 0.5;
  return q;
}

// Close to maturity and out of the money, a convertible trades near its
// straight value and par.
void NearMaturityValue(GameState& g, const BondTerms& b, double value, Currency p0, Currency& r) {
  const double q = g.Quarter;
  if (q < 3 && b.maturity > g.Year && 0.75 * b.level > value) {
    r = p0.ToDouble() + 3 + 1.5 * g.rng.Rnd();
    if (r > Currency(103.3)) r = 103.5 + 1.4 * g.rng.Rnd();
  } else if (b.maturity > g.Year && q > 2 && 0.9 * b.level > value) {
    r = p0.ToDouble() + 1 + 0.8 * g.rng.Rnd();
    if (r > Currency(100.5)) r = 99.5 + 1.2 * g.rng.Rnd();
    if (q == 4 && p0 > Currency(99)) r = 99 + 1.3 * g.rng.Rnd();
  } else if (b.maturity == g.Year && 0.96 * b.level > value) {
    r = p0.ToDouble() + 0.3 + g.rng.Rnd();
    if (r > Currency(99.5)) r = 100;
  }
}

// The value of N's convertible issue with terms b against its straight
// price P0.
Currency ConvValue(GameState& g, int32_t N, const BondTerms& b, Currency P0) {
  if (!b.convertible) return P0;
  const double value = g.MktValue(N);
  const double parity = Div(100 * value, b.level);
  const double m = DistancePremium(value, b.level);
  if (m < 4 && b.maturity - g.Year < 2 && g.Quarter > 1) return P0;
  const double q = DecayLife(g, N, b.maturity);
  Currency r = P0.ToDouble() + Decay(m, q);
  const double x2 = Decay(ParityPremium(g, parity), q);
  if (Currency(parity + x2) > r) r = parity + x2;
  if (b.maturity - g.Year < 2 && P0 < Currency(100)) NearMaturityValue(g, b, value, P0, r);
  return r;
}

// One pricing of a corporation's issue: the working yield, coupon, term and
// price, and the counter of present-value evaluations.
struct Issue {
  GameState& g;
  int32_t N;
  BondTerms issued;  // as the descriptor gives them
  BondTerms terms;   // as priced: an overdue issue matures next year
  double y = 0;
  double n = 0;
  Currency P;
  int trials = 0;

  void Evaluate() {
    P = GetPresValue(y, terms.coupon, n);
    ++trials;
  }
  double U() { return g.rng.Rnd(); }
  // The debt with cash added back: the valuation nets positive cash out.
  double Debt() { return g.Cash(N) > 0 ? g.TotalDebt + g.Cash(N) : g.TotalDebt; }
  bool Defaulted() const { return g.RatingText == "D"; }

  void Run();
  bool DueAtPar();
  void SetTerm();
  void DefaultYield();
  void CapPremium();
  void RecoveryValue();
  void ShareOfDebtValue(double a, double w);
  void NearMaturityC();
  void Convertible();
  void CountHolders();
  void RaiseYieldWhileAbove(double step, Currency bound);
};

void Issue::Run() {
  issued = IssueTerms(g, N);
  terms = issued;
  y = g.LoanRate + (g.IndNum(N) == kBankIndustry ? 0.75 : 0.5);
  y += (g.PrimeRate - g.PrimeTarget) + 0.04 * (U() - U());
  if (!DueAtPar()) {
    SetTerm();
    if (Defaulted()) DefaultYield();
    Evaluate();
    if (P > Currency(106.5)) CapPremium();
    RecoveryValue();
    NearMaturityC();
    if (P < Currency(0)) {
      P = 100;
      y = terms.coupon;
    }
  }
  g.YieldAux = static_cast<float>(y);
  g.BondPrice(N) = P;
  if (terms.convertible && g.CredRating(N) > 1) Convertible();
  g.YieldAux = std::max(g.YieldAux, 0.0f);
  CountHolders();
}

// A plain bond due this year whose issuer has not had its turn yet is paid
// at par, when the issuer is rated CC or better.
bool Issue::DueAtPar() {
  if (terms.maturity > g.Year) return false;
  if (terms.maturity == g.Year && g.Quarter == 1 && N > g.COCNT) {
    if (terms.convertible || g.CredRating(N) <= 2) return false;
    P = 100;
    y = terms.coupon;
    return true;
  }
  terms.maturity = g.Year + 1;  // overdue: priced as if it matured next year
  return false;
}

void Issue::SetTerm() {
  double t = Years(g, terms.maturity);
  if (N < g.COCNT) t -= 0.25;
  if (g.COCNT > 500) t += 0.083;
  if (g.COCNT > 1000) t += 0.083;
  if (t >= 5) y += 0.25;
  if (t >= 10) y += 0.25;
  if (t <= 0) t = 0.25;
  n = 2 * t;
}

void Issue::DefaultYield() {
  y = 25 + g.PrimeTarget;
  const double a = Debt();
  if (N > kLastInsurer && a > 100 * g.ExchRate && g.CredRating(N) == 1) {
    const double cover = g.TotalAssets / a;
    if (cover > 0.9 && cover < 1) {
      const double k = text::RoundHalfEven(1.5 * text::RoundHalfEven(100 - 100 * cover));
      y = 10 + g.PrimeTarget + k;
    }
  }
  if (g.CredRating(N) == 0) y += 130;
}

void Issue::CapPremium() {
  const int32_t years = terms.maturity - g.Year;
  double cap;
  if (years < 11) {
    cap = 101 + years + U();
  } else {
    const double candidate = 106 + (years - 10) + U();
    cap = P > Currency(candidate) ? candidate : P.ToDouble() - 0.5;
  }
  if (Currency(cap) >= P) cap = P.ToDouble() - 0.5;
  RaiseYieldWhileAbove(0.1, Currency(cap));
}

void Issue::RaiseYieldWhileAbove(double step, Currency bound) {
  if (trials >= kMaxTrials) return;
  const YieldWalk w = tess::RaiseYieldWhileAbove(y, P, step, bound, terms.coupon, n, kMaxTrials - trials);
  y = w.y;
  P = w.price;
  trials += w.steps;
}

void Issue::RecoveryValue() {
  const double w = U() + (g.Year + g.Quarter + N) % 8;
  if (n < 5 && Defaulted() && P > Currency(55)) {
    P = 55 + 3 * U() + 3 * n;
    return;
  }
  if (!Defaulted() || P > Currency(55) || N <= kLastBank) return;
  const double a = Debt();
  if (a > 0) ShareOfDebtValue(a, w);
  if (g.Cash(N) < 0 && -g.Cash(N) > 0.9 * g.TotalAssets) P = 4 + 1.2 * U();
}

// A defaulted issue is worth what its share of the debt may recover.
void Issue::ShareOfDebtValue(double a, double w) {
  const double q = 100 * g.JBOS(N) / a;
  double points = 5;
  for (const auto& [share, value] : {std::pair{75.0, 50.0}, {62.0, 40.0}, {50.0, 33.0}, {35.0, 27.0},
                                     {25.0, 21.0}, {15.0, 17.0}, {10.0, 12.0}, {5.0, 8.0}}) {
    if (q > share) {
      points = value;
      break;
    }
  }
  P = w + points;
  if (g.CredRating(N) == 1) {
    if (g.TotalAssets > 0.9 * a) {
      if (P < Currency(20)) P += Currency(8);
      if (g.TotalAssets > 0.94 * a) P += Currency(7);
      P += Currency(5);
    }
    if (g.ProjEarn(N) > 0 && g.TotalAssets > 0.8 * a) P += Currency(5);
  }
  if (g.NetWorth < 0 && -g.NetWorth > 0.4 * g.TotalAssets) P = P * 0.6;
}

void Issue::NearMaturityC() {
  if (!(n < 5 && P > Currency(80) && g.RatingText == "C")) return;
  const int32_t j = N % 5;
  y += g.Quarter;
  trials = 0;
  RaiseYieldWhileAbove(0.2, Currency(88 + j - n));
}

// Worth more as a convertible: priced so, with the yield that the straight
// formula would need for that price.
void Issue::Convertible() {
  // Held at the top of a bond's price, which a company worth some ten
  // thousand times its conversion level would pass.
  const Currency v = std::min(ConvValue(g, N, issued, P), Currency(static_cast<double>(save::kBondPrice.hi)));
  if (v <= P) return;
  g.BondPrice(N) = v;
  // A yield is never reported below 0, and once the search passes 0 its
  // proportional steps would drive the yield ever further down until the
  // price no longer fits a currency cell: the search stops there and the
  // reported yield is 0.
  y = ConvertibleYield(g.YieldAux - 1, P, v, terms.coupon, n, kMaxTrials + 1).y;
  g.YieldAux = static_cast<float>(std::max(y, 0.0));
  if (v > Currency(100)) {
    double tq = issued.maturity - g.Year - 0.25 * g.Quarter;
    if (g.COCNT < N) tq += 0.25;
    if (tq == 0) tq = 0.01;
    // The conversion premium outweighs the coupons still to come.
    if (tq > 0 && (v - Currency(100)).ToDouble() >= terms.coupon * tq) g.YieldAux = 0;
  }
  if (v > Currency(99.9) && v < Currency(100.1)) g.YieldAux = static_cast<float>(terms.coupon);
}

// The face held by banks, insurers and the two corporate-bond funds is not
// in public hands. Among equal largest amounts the lowest holder number wins.
void Issue::CountHolders() {
  int64_t rest = g.JBOS(N);
  int64_t largest = 0;
  g.LargestBondHolder = 0;
  const GameState& c = g;
  for (const int16_t h : BondHolders(g, N)) {
    const bool counted = (h >= kFirstBank && h <= kLastInsurer) || h == 1582 || h == 1583;
    if (!counted || c.BondHoldIssuer(0, h) == 0) continue;
    for (int32_t k = 1; k <= kHoldSlots; ++k) {
      if (c.BondHoldIssuer(k, h) != N) continue;
      const int64_t f = c.BondHoldFace(k, h);
      rest -= f;
      if (f > largest) {
        g.LargestBondHolder = h;
        largest = f;
      }
    }
  }
  g.BondFaceTotal = rest;
  if (rest < 0 && g.JBOS(N) > 0) ++g.JBOS(N);
}

}  // namespace

Currency GetPresValue(double y, double c, double n) {
  const double r = y / 200;
  // At a yield of 0 the coupons are simply summed: the formula's limit.
  if (r == 0) return 0.1 * (5 * c * n + 1000);
  const double d = std::pow(1 + r, -n);
  return 0.1 * (5 * c * (1 - d) / r + 1000 * d);
}

// The price falls as the yield rises, so the step where the walk stops is
// found by doubling and then halving the number of steps, with far fewer
// pricings than the walk's one a step.
YieldWalk RaiseYieldWhileAbove(double y, Currency price, double step, Currency bound, double c, double n,
                               int most) {
  if (!(price > bound) || most <= 0) return {y, price, 0};
  const auto yield_after = [&](int k) {
    double v = y;
    for (int i = 0; i < k; ++i) v += step;
    return v;
  };
  Currency at_hi;  // the price after `hi` steps, once known
  bool known = false;
  const auto above = [&](int k) {
    const Currency p = GetPresValue(yield_after(k), c, n);
    if (p > bound) return true;
    at_hi = p;
    known = true;
    return false;
  };
  // The walk goes on after `lo` steps and stops after `hi` at the latest.
  int lo = 0;
  int hi = 1;
  while (hi < most && above(hi)) {
    lo = hi;
    hi = std::min(2 * hi, most);
  }
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (above(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  const double end = yield_after(hi);
  return {end, known ? at_hi : GetPresValue(end, c, n), hi};
}

BondTerms ReadBondTerms(const std::string& descriptor) {
  BondTerms b;
  // Too short for a year, "@" and a coupon: no terms at all.
  if (descriptor.size() < 10) return b;
  b.maturity = static_cast<int32_t>(text::Val(text::Left(descriptor, 4)));
  b.coupon = text::Val(text::Right(descriptor, 5));
  b.convertible = descriptor.find("cv") != std::string::npos;
  b.level = text::Val(text::ParseField(descriptor, "|", 2));
  return b;
}

const BondTerms& TermsOf(KnownTerms& known, const std::string& descriptor) {
  if (!known.read || known.text != descriptor) {
    known.terms = ReadBondTerms(descriptor);
    known.text = descriptor;
    known.read = true;
  }
  return known.terms;
}

const BondTerms& IssueTerms(GameState& g, int32_t N) { return TermsOf(g.IssueTermsKnown(N), g.BCOUP(N)); }

namespace {

TreasuryQuote::Inputs TreasuryInputs(const GameState& g) {
  return {g.LongBondDue, g.ShortBondDue, g.Year,         g.Quarter,
          g.PrimeTarget, g.GDPRate,      g.MonetaryState, g.COCNT > 760,
          g.COCNT > 1400};
}

// The yields and prices of the last pricing, when its inputs are the same.
bool SameQuote(GameState& g) {
  TreasuryQuote& q = g.LastTreasuryQuote;
  if (!q.valid || !(q.inputs == TreasuryInputs(g))) return false;
  g.LongBondYield = q.long_yield;
  g.ShortBondYield = q.short_yield;
  g.LongBondPrice = q.long_price;
  g.ShortBondPrice = q.short_price;
  return true;
}

void KeepQuote(GameState& g) {
  g.LastTreasuryQuote = {true, TreasuryInputs(g), g.LongBondYield, g.ShortBondYield, g.LongBondPrice,
                         g.ShortBondPrice};
}

}  // namespace

void TreasBondPrice(GameState& g) {
  Trap(
      g, "TreasBondPrice",
      [&] {
        if (SameQuote(g)) return;
        g.LastTreasuryQuote.valid = false;
        PriceLongBond(g);
        PriceShortBond(g);
        KeepQuote(g);
      },
      [&] { return "  Year =" + text::Str(g.Year); });
}

}  // namespace tess

namespace tess {

void JunkBondPrice(GameState& g, int32_t N) {
  Trap(
      g, "JunkBondPrice",
      [&] {
        if (g.CurrencyLocked == 0 || N < kFirstCorp || g.ST(N) != 1) return;
        if (g.JBOS(N) == 0) {
          g.BCOUP(N).clear();
          g.BondPrice(N) = 0;
          g.BondFaceTotal = 0;
          return;
        }
        if (g.NoGame == "Y") return;
        Issue{g, N}.Run();
      },
      {}, [&] { return N; });
}

Currency ConvBondValue(GameState& g, int32_t N, Currency P0) { return ConvValue(g, N, IssueTerms(g, N), P0); }

}  // namespace tess
