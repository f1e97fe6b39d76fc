// A convertible issue's yield search (ConvertibleYield, declared in
// market/bond_prices.h).
//
// It gives, to the bit, the yield and the round count of the search that
// prices the bond once a round: each round reads the gap between the price
// the round before found and the value, prices the bond at the
// round's yield, and moves the yield by a step chosen by that gap (scaled by
// 2 %, 1 % or 0.5 % while the gap is above 100, 20 or 5; 0.02 up or 0.018
// down nearer), until a gap under half a cent, 1,001 rounds, or a yield at 0.
// An issue that never closes in would price a thousand times at every
// valuation.
//
// It is fast because only the kind of each gap matters and the price falls
// as the yield rises: each kind comes from one interval of yields, so once a
// few yields are priced, the rounds whose kind is known run in tight loops
// without pricing (the scaled steps eight at a time; the fixed steps that
// swing about the value as whole swings, repeated while their rounding
// repeats to the bit), and a round that must price looks ahead for where the
// kind changes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <utility>

#include "market/bond_prices.h"

namespace tess {

using text::Currency;

namespace {

// The step a convertible's search takes for the gap it read between the
// straight price and the value: proportional while far, a fixed amount near.
// Gaps in one band take the same step.
enum Band { kDown2, kUp2, kDown1, kUp1, kDownHalf, kUpHalf, kUpFixed, kDownFixed, kNone, kBands };

// The band of a gap of d ten-thousandths. Each bound is a whole number of
// them, and the gap as a real is rounded from the exact quotient, so the
// gap compares with a bound as its count does.
Band BandOf(int64_t d) {
  constexpr int64_t k100 = 100 * Currency::kScale, k20 = 20 * Currency::kScale, k5 = 5 * Currency::kScale;
  if (d < -k100) return kDown2;
  if (d > k100) return kUp2;
  if (d < -k20) return kDown1;
  if (d > k20) return kUp1;
  if (d < -k5) return kDownHalf;
  if (d > k5) return kUpHalf;
  if (d > 0) return kUpFixed;
  if (d < 0) return kDownFixed;
  return kNone;
}

constexpr bool Proportional(Band b) { return b < kUpFixed; }

// The factor of a proportional band; 0 for the others.
double Factor(Band b) {
  switch (b) {
    case kDown2: return 0.98;
    case kUp2: return 1.02;
    case kDown1: return 0.99;
    case kUp1: return 1.01;
    case kDownHalf: return 0.995;
    case kUpHalf: return 1.005;
    default: return 0;
  }
}

// The gap at which a run of the band's steps leaves the band: each step
// moves the price towards the value.
double Edge(Band b) {
  switch (b) {
    case kDown2: return -100;
    case kUp2: return 100;
    case kDown1: return -20;
    case kUp1: return 20;
    case kDownHalf: return -5;
    case kUpHalf: return 5;
    case kUpFixed: return 0.005;
    case kDownFixed: return -0.005;
    default: return 0;
  }
}

double Step(Band b, double y) {
  if (Proportional(b)) return y * Factor(b);
  if (b == kUpFixed) return y + 0.02;
  if (b == kDownFixed) return y - 0.018;
  return y;
}

// std::pow(Factor(b), k) of a proportional band, from a table for the
// counts of rounds a search in the game can have left.
double PowerOf(Band b, int k) {
  constexpr int kMostRounds = 1001;
  static const auto table = [] {
    std::vector<double> t((kUpHalf + 1) * (kMostRounds + 1));
    for (int band = 0; band <= kUpHalf; ++band)
      for (int i = 0; i <= kMostRounds; ++i)
        t[band * (kMostRounds + 1) + i] = std::pow(Factor(static_cast<Band>(band)), i);
    return t;
  }();
  if (k < 0 || k > kMostRounds) return std::pow(Factor(b), k);
  return table[b * (kMostRounds + 1) + k];
}

// Where k steps of band b from y lead, a little beyond, so that the yields
// a walk of single steps reaches, which differ from these by their
// rounding, lie on this side of it.
double Ahead(Band b, double y, int k) {
  constexpr double kBeyond = 1e-12;
  if (Proportional(b)) {
    const double f = Factor(b);
    return y * PowerOf(b, k) * (f < 1 ? 1 - kBeyond : 1 + kBeyond);
  }
  const double slack = kBeyond * (std::abs(y) + k);
  if (b == kUpFixed) return y + 0.02 * k + slack;
  if (b == kDownFixed) return y - 0.018 * k - slack;
  return y;
}

// What a round does with the gap it read: the band's step, and whether the
// gap was under half a cent, which ends the search. Each kind of gap is an
// interval of gaps.
struct Gap {
  Band band;
  bool closed;
  int Id() const { return band + (closed ? kBands : 0); }
  bool operator==(const Gap&) const = default;
};

constexpr Gap kUp{kUpFixed, false};
constexpr Gap kDown{kDownFixed, false};

// Half a cent is 50 ten-thousandths: a gap of 0.0050 is not under it.
Gap GapOf(Currency price, Currency value) {
  const int64_t d = (price - value).Raw();
  return {BandOf(d), d > -50 && d < 50};
}

// Within these yields the price falls with the yield by far more, from one
// step of the search to the next, than the formula's rounding error: the
// prices are in the order of their yields, and no price overflows.
constexpr double kOrderedFrom = 0.001;
constexpr double kOrderedTo = 1000;
bool Ordered(double y) { return y >= kOrderedFrom && y <= kOrderedTo; }
// Far less than a step of the search, relative to the yield.
constexpr double kSliver = 1e-9;

// The kinds of gap the prices at the yields priced so far gave. Since the
// price is in order with the yield, every kind of gap comes from one
// interval of yields: a yield between two priced yields of one kind gives
// that kind again without pricing it.
class Gaps {
 public:
  Gaps(Currency value, double c, double n) : value_(value), c_(c), n_(n) {
    std::fill(std::begin(lo_), std::end(lo_), kOrderedTo + 1);
  }

  bool Holds(const Gap& g, double y) const { return Holds(g.Id(), y); }
  // The yields known to give kind g: [Lo, Hi], empty when Lo > Hi.
  double Lo(const Gap& g) const { return lo_[g.Id()]; }
  double Hi(const Gap& g) const { return hi_[g.Id()]; }

  // The kind of gap at y, when `left` rounds may follow.
  Gap At(double y, int left) {
    if (Holds(last_, y)) return Of(last_);
    if (Holds(prev_, y)) {
      std::swap(last_, prev_);
      return Of(last_);
    }
    return Find(y, left);
  }

 private:
  static Gap Of(int k) { return {static_cast<Band>(k % kBands), k >= kBands}; }
  bool Holds(int k, double y) const { return lo_[k] <= y && y <= hi_[k]; }

  int Known(double y) const {
    for (int i = 0; i < seen_; ++i)
      if (Holds(ids_[i], y)) return ids_[i];
    return -1;
  }

  int Keep(double y, Currency p) {
    const int k = GapOf(p, value_).Id();
    if (lo_[k] > hi_[k]) ids_[seen_++] = k;
    lo_[k] = std::min(lo_[k], y);
    hi_[k] = std::max(hi_[k], y);
    return k;
  }

  Gap Find(double y, int left) {
    // Outside the ordered yields the price need not be in order with the
    // yield, so every round there is priced.
    if (!Ordered(y)) return GapOf(GetPresValue(y, c_, n_), value_);
    int k = Known(y);
    if (k < 0) {
      const Currency p = GetPresValue(y, c_, n_);
      k = GapOf(p, value_).Id();
      const double was_lo = lo_[k], was_hi = hi_[k];
      Keep(y, p);
      Beyond(y, k, was_lo, was_hi, left);
      LookAhead(y, p, k, left);
    }
    if (k != last_) {
      prev_ = last_;
      last_ = k;
    }
    return Of(k);
  }

  // The search's fixed steps up and down do not cancel to the bit, so a
  // search swinging about the value without closing in on it comes back to
  // each of its yields a sliver further along every swing, past the yields
  // known to give the kind there. When y, of kind k, lies such a sliver past
  // [was_lo, was_hi], the yield as far again beyond for each round left is
  // priced too: the kind holds there as a rule, and then the swings to come
  // find it known. Not again for a kind once such a yield gave another.
  void Beyond(double y, int k, double was_lo, double was_hi, int left) {
    if (was_lo > was_hi || missed_[k]) return;
    const double d = y > was_hi ? y - was_hi : y < was_lo ? y - was_lo : 0;
    if (d == 0 || std::abs(d) > kSliver * y) return;
    const double z = y + d * left;
    if (Ordered(z) && Known(z) < 0) missed_[k] = Keep(z, GetPresValue(z, c_, n_)) != k;
  }

  // A run of kind k's steps from y, priced p: the step where the gap leaves
  // the kind, estimated by the secant through the prices and checked by
  // pricing, so that the run's rounds before it are known unpriced.
  void LookAhead(double y, Currency p, int k, int left) {
    const Gap g = Of(k);
    if (g.closed || g.band == kNone || left < 2) return;
    const double target = value_.ToDouble() + Edge(g.band);
    int lo = 0;     // the kind holds through Ahead(lo)
    int hi = left;  // another kind at Ahead(hi), or past the rounds left
    double ta = 0, ga = p.ToDouble() - target;
    int t = 1;
    int slow = 0;
    while (hi - lo > 1) {
      const double z = Ahead(g.band, y, t);
      int kind = -1;
      double gz = 0;
      if (Ordered(z)) {
        kind = Known(z);
        if (kind < 0) {
          const Currency q = GetPresValue(z, c_, n_);
          kind = Keep(z, q);
          gz = q.ToDouble() - target;
        }
      }
      const int width = hi - lo;
      bool estimate = false;
      double te = 0;
      if (kind >= 0 && gz != 0 && gz != ga) {
        te = t - gz * (t - ta) / (gz - ga);
        estimate = std::isfinite(te);
        ta = t;
        ga = gz;
      }
      if (kind == k) {
        lo = t;
      } else {
        hi = t;
      }
      slow = 2 * (hi - lo) > width ? slow + 1 : 0;
      if (hi - lo <= 1) break;
      if (estimate && slow < 2) {
        const double r = kind == k ? std::ceil(te) : std::floor(te);
        t = static_cast<int>(std::clamp(r, lo + 1.0, hi - 1.0));
      } else {
        t = lo + (hi - lo) / 2;
      }
    }
  }

  Currency value_;
  double c_, n_;
  double lo_[2 * kBands];  // empty intervals until a yield is priced
  double hi_[2 * kBands] = {};
  int ids_[2 * kBands] = {};  // the kinds seen so far
  int seen_ = 0;
  bool missed_[2 * kBands] = {};  // a yield beyond a sliver gave another kind
  int last_ = 0, prev_ = 0;  // the kinds found last
};

// Rounds that read a proportional band's gap while the price at the yield
// is known to give it again: the yield scaled by the band's factor each
// round. True when the search ended. The yields move one way, so eight
// rounds whose last yield is still known were all known: they run without
// a test between them.
bool Scale(ConvertibleSearch& s, const Gap& gap, const Gaps& gaps, int most) {
  constexpr int kBlock = 8;
  const double f = Factor(gap.band);
  const double lo = gaps.Lo(gap), hi = gaps.Hi(gap);
  double y = s.y;
  int rounds = s.rounds;
  while (rounds + kBlock < most && lo <= y && y <= hi) {
    double z = y;
    for (int i = 0; i < kBlock; ++i) z *= f;
    if (!(lo <= z && z <= hi)) break;
    y = z;
    rounds += kBlock;
  }
  bool ended = false;
  while (lo <= y && y <= hi) {
    y *= f;
    if (++rounds >= most) {
      ended = true;
      break;
    }
  }
  s.y = y;
  s.rounds = rounds;
  return ended;
}

// The yields known to give the gaps of the fixed steps up and down.
struct Seesaws {
  double up_lo, up_hi, down_lo, down_hi;
  explicit Seesaws(const Gaps& gaps)
      : up_lo(gaps.Lo(kUp)), up_hi(gaps.Hi(kUp)), down_lo(gaps.Lo(kDown)), down_hi(gaps.Hi(kDown)) {}
  bool Up(double y) const { return up_lo <= y && y <= up_hi; }
  bool Down(double y) const { return down_lo <= y && y <= down_hi; }
  // Every yield from a to b reads as y does: all of them up, or all of
  // them down and none up.
  bool Holds(double a, double b, bool up) const {
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (up) return up_lo <= lo && hi <= up_hi;
    return down_lo <= lo && hi <= down_hi && (hi < up_lo || lo > up_hi);
  }
};

constexpr double kMove[2] = {-0.018, 0.02};  // down, up: subtracting 0.018 is adding -0.018
constexpr int kSwingMost = 64;

// The rounds of a seesaw since it was last at `y[0]` with the step `up0`
// to take: the yields read and whether each read up.
struct Swing {
  bool up0 = false;
  int len = 0;
  double y[kSwingMost + 1];
  bool up[kSwingMost + 1];
};

// Within the yields of one binary exponent the doubles are whole numbers of
// one unit; the unit doubles from one exponent to the next. Rounding to the
// nearest such double commutes with a move by a whole number of units, as
// long as the sum stays within its exponent and is not half-way between two
// doubles. So where each yield of a swing, and the same yield moved on by j
// times the swing's shift d, lie within one exponent and read alike, and d
// is a whole number of the larger unit, the swing repeats to the bit, j
// times. The swing's yields are y[0..len-1], then `end`, one shift on.
class Repeats {
 public:
  Repeats(const Swing& w, double end, const Seesaws& seesaws) : w_(w), end_(end), d_(end - w.y[0]), s_(seesaws) {}

  // The most times, up to `most`, that the swing repeats as it went.
  int Most(int most) const {
    if (d_ == 0) return most;  // the same yields and steps to the bit
    if (!Whole()) return 0;
    int ok = 0;
    while (ok < most) {  // doubling, then halving
      const int j = std::min(most, std::max(1, 2 * ok));
      if (Fits(j)) {
        ok = j;
        continue;
      }
      int lo = ok, hi = j;
      while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (Fits(mid) ? lo : hi) = mid;
      }
      return lo;
    }
    return ok;
  }

 private:
  static int Exponent(double y) {
    int e;
    std::frexp(y, &e);
    return e;
  }
  static double Fraction(double q) { return q - std::floor(q); }

  // The swing lies within two exponents at most, the shift is a whole
  // number of the larger unit, and no step's sum can fall half-way: a step
  // is not a whole and a half number of the smaller unit, nor, when a step
  // can pass from the smaller unit's yields to the larger's, a whole or a
  // whole and a half number of the larger unit.
  bool Whole() const {
    double lo = end_, hi = end_;
    for (int i = 0; i < w_.len; ++i) {
      lo = std::min(lo, w_.y[i]);
      hi = std::max(hi, w_.y[i]);
    }
    const int e = Exponent(hi);
    const bool two = Exponent(lo) != e;
    if (!(lo > 0) || Exponent(lo) < e - 1) return false;
    const double unit = std::ldexp(1.0, e - 53);
    if (std::fmod(d_, unit) != 0) return false;
    for (const double step : kMove) {
      const double small = Fraction(step / (two ? unit / 2 : unit)), large = Fraction(step / unit);
      if (small == 0.5 || (two && (large == 0 || large == 0.5))) return false;
    }
    return true;
  }

  // y and y + move lie within one exponent, clear of its bounds by two
  // units, so that the sums rounded to them lay within it too.
  static bool Within(double y, double move) {
    constexpr uint64_t kUnits = (uint64_t{1} << 52) - 1;
    const uint64_t a = std::bit_cast<uint64_t>(y), b = std::bit_cast<uint64_t>(y + move);
    const auto clear = [](uint64_t bits) { return (bits & kUnits) >= 2 && (bits & kUnits) <= kUnits - 2; };
    return (a >> 52) == (b >> 52) && clear(a) && clear(b);
  }

  // Every yield of the swing moved j shifts on stays within its exponent
  // and reads as before.
  bool Fits(int j) const {
    const double move = j * d_;
    if (!Within(end_, move)) return false;
    for (int i = 0; i < w_.len; ++i)
      if (!Within(w_.y[i], move) || !s_.Holds(w_.y[i], w_.y[i] + move, w_.up[i])) return false;
    return true;
  }

  const Swing& w_;
  double end_, d_;
  const Seesaws& s_;
};

// Rounds near the value, while the price at each yield is known to lie
// within 5 of it but not within half a cent: the yield moved up or down
// by the fixed amount the gap the round before read gives. True when the
// search ended; otherwise `gap` is the gap the next round reads. A seesaw
// that does not close in swings about the value: once back within a sliver
// of a yield with the same step to take, the swings the known kinds allow
// are taken at once.
bool Seesaw(ConvertibleSearch& s, Gap& gap, const Gaps& gaps, int most) {
  const Seesaws seesaws(gaps);
  bool up = gap == kUp;
  double y = s.y;
  int rounds = s.rounds;
  bool ended = false;
  Swing w;
  for (;;) {
    if (w.len > 0 && up == w.up0 && std::abs(y - w.y[0]) <= kSliver * y) {
      // Back: the swings the kinds allow at once. When none, the swing
      // goes on: two of it may shift by a whole number of the larger unit.
      const int times = Repeats(w, y, seesaws).Most((most - 1 - rounds) / w.len);
      if (times > 0) {
        y += times * (y - w.y[0]);
        rounds += times * w.len;
        w.len = 0;
      }
    }
    const bool in_up = seesaws.Up(y);
    if (!in_up && !seesaws.Down(y)) break;
    if (w.len == kSwingMost) w.len = 0;
    if (w.len == 0) w.up0 = up;
    w.y[w.len] = y;
    w.up[w.len++] = in_up;
    y += kMove[up];
    if (++rounds >= most || !(y > 0)) {
      ended = true;
      break;
    }
    up = in_up;
  }
  s.y = y;
  s.rounds = rounds;
  gap = up ? kUp : kDown;
  return ended;
}

}  // namespace

// Each round of the search reads the gap of the price the round before
// priced (the first reads the straight price), prices the bond at its
// yield, and steps the yield by the gap's band. Only the kind of each gap
// matters, and the kinds are known by intervals of yields: the rounds whose
// kinds are known run in tight loops, and a round that must price looks
// ahead along its run for where the kind changes.
ConvertibleSearch ConvertibleYield(double y, Currency price, Currency value, double c, double n, int most) {
  ConvertibleSearch s{y, 0};
  Gaps gaps(value, c, n);
  Gap gap = GapOf(price, value);  // the gap the next round reads
  for (;;) {
    if (!gap.closed && s.rounds > 0) {
      if (Proportional(gap.band)) {
        if (Scale(s, gap, gaps, most)) return s;
      } else if (gap.band != kNone) {
        if (Seesaw(s, gap, gaps, most)) return s;
      }
    }
    const Gap next = gaps.At(s.y, most - s.rounds);
    ++s.rounds;
    s.y = Step(gap.band, s.y);
    if (gap.closed || s.rounds >= most || !(s.y > 0)) return s;
    gap = next;
  }
}

}  // namespace tess
