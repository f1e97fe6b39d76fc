#include "market/dividends.h"

#include <algorithm>

#include "core/industry_codes.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kFundDistributionField = 12;

// The decision under way for one corporation: its earnings and net worth as
// the caller gave them, the yield Y and payout P as last measured, the
// decision d (1 raise, 0 keep, -1 cut) and the raise factor f.
struct Decision {
  GameState& g;
  int32_t N;
  double E;
  double NW;
  double Y = 0;
  double P = 0;
  int d = 0;
  double f = 0;

  double U() { return g.rng.Rnd(); }
  double Fx(double amount) const { return amount * g.ExchRate; }
  int32_t CR() const { return g.CredRating(N); }
  int32_t Type() const { return g.IndNum(N); }
  double PL1() const { return g.PL1(N); }
  double Cash() const { return g.Cash(N); }
  double TLC() const { return g.TaxLossCarry(N); }
  double WorkCap() const { return g.WorkingCapital(N); }
  double IndGro() const { return g.IDGRO(Type()); }
  double GR() const { return g.GR(N); }
};

// Yield, payout (a whole percent, 200 for a loss year) and share price.
// Shares and PL1 are known to be non-zero.
void Measure(Decision& s) {
  GameState& g = s.g;
  s.Y = DivYield(g, s.N);
  const double paid = text::RoundHalfEven(100 * g.DV(s.N) * g.Shares(s.N));
  // A dividend far above a thin profit is a payout beyond any threshold;
  // it is held at the cell's largest value rather than overflowing it.
  s.P = s.PL1() < 0 ? 200 : ToInt16(std::min(100 * paid / s.PL1(), 32767.0));
  g.SharePrice = g.MktValue(s.N) / g.Shares(s.N);
}

void BankRules(Decision& s) {
  if (s.E > 0.32 * s.PL1() && s.PL1() > 0 && s.CR() > 7 && s.P < 40 + (s.g.Seed % 20) && s.Y < 8)
    s.d = 1;
  if (s.CR() > 8) {
    if (s.Y < 9 && s.P < 91) s.d = 1;
    if (s.Cash() > s.Fx(100000) && s.P < 130 && s.Y < 12) {
      s.f *= 1.1;
      s.d = 1;
      return;
    }
  }
  if (s.g.Loan(s.N) > 0 || s.Y > 4 + 5 * s.U()) s.d = 0;
  if (s.Y > 6 + 3 * s.U() && s.E < 0.3 * s.PL1()) s.d = -1;
}

void InsurerRules(Decision& s) {
  if (s.E > 0.3 * s.PL1() && s.PL1() > 0 && s.CR() > 5 && s.Cash() > s.Fx(6000)) s.d = 1;
  if (s.CR() > 7 && s.Cash() > s.g.PolicyReserves(s.N) && s.Y < 8.5 && s.E > 0) s.d = 1;
  if (s.NW > s.Fx(10000) && s.Cash() > s.Fx(10000) && s.P < 40 + 30 * s.U() && s.E > 0) s.d = 1;
  if (s.Y > 6 + 5 * s.U()) s.d = 0;
  if (s.Y > 9 + 4 * s.U()) s.d = -1;
}

void UtilityRules(Decision& s) {
  if (s.E > s.Fx(100) && s.CR() > 6 && s.P < 50 + 20 * s.U()) s.d = 1;
  if (s.Y > 7 + 3 * s.U()) s.d = 0;
  if (s.Y > 8 + 5 * s.U()) s.d = -1;
  if (s.Cash() > s.Fx(40000) && s.P < 90 + 25 * s.U() && s.Y < 10) s.d = 1;
}

void HoldingRules(Decision& s) {
  if (s.CR() > 7 && s.Y < 3 + 2 * s.U()) s.d = 1;
  if (s.Y > 4 + 3 * s.U()) s.d = 0;
  if (s.Y > 6 + 5 * s.U() && s.TLC() < 0) s.d = -1;
}

void CompanyRules(Decision& s) {
  if (s.CR() > 5 && s.Cash() > 0.7 * s.WorkCap() && s.IndGro() < 8) s.d = 1;
  if (s.WorkCap() > s.Fx(100) && s.Cash() > 2 * s.WorkCap() && s.P < 35 + 30 * s.U()) s.d = 1;
  if (s.E > 0.32 * s.PL1() && s.CR() > 7) s.d = 1;
  if (s.Y < s.CR() - 3 && s.E > 0.25 * s.PL1()) s.d = 1;
  if (s.GR() > 20 + 10 * s.U() && s.IndGro() > 7) s.d = 0;
  if (s.GR() > 25 + 10 * s.U() || s.Y > 2 + 3 * s.U()) s.d = 0;
  if (s.Y > 5 + 5 * s.U() && s.d == 0) s.d = -1;
  if (s.Cash() > s.Fx(75000) && s.P < 90 + 25 * s.U() && s.Y < 9) s.d = 1;
}

// The dividend tests of N's class, then the ones every class shares.
void ClassRules(Decision& s) {
  switch (s.Type()) {
    case kBankIndustry: BankRules(s); break;
    case kInsurerIndustry: InsurerRules(s); break;
    case kUtilityIndustry: UtilityRules(s); break;
    case kHoldingIndustry: HoldingRules(s); break;
    default: CompanyRules(s); break;
  }
  if (s.d == 1 && s.E < 0) s.d = 0;
  if (s.PL1() < 0 && s.E < 0) s.d = -1;
  if (s.TLC() < s.Fx(-100) && s.PL1() < 0) s.d = -1;
  if (s.TLC() < s.Fx(-100) && s.Y > 2) s.d = -1;
}

// Weak earnings with a yield that is already high or a poor record.
void CutTests(Decision& s) {
  const bool operating = s.Type() >= 3 && s.Type() <= kUtilityIndustry;
  if (s.E < 0 && s.CR() < 5 && s.TLC() < 0) s.d = -1;
  if (s.Y > 1 + s.CR() && s.Cash() <= 0 && s.E < 0.1 * s.PL1()) s.d = -1;
  if (s.CR() < 5 && s.P > 80) s.d = -1;
  if (s.E < 0 && s.CR() < 8 && s.P > 90) s.d = -1;
  if (s.Y > 8 && s.CR() < 7 && s.Type() != kUtilityIndustry) s.d = -1;
  if (s.Type() == kBankIndustry && s.Y > 3 + 2 * s.U()) s.d = -1;
  if (s.Y > 12 + 9 * s.U()) s.d = -1;
  if (operating && s.GR() > 12 && s.P > 20) s.d = -1;
}

// Weak earnings with a yield each class finds too high to carry on.
void HighYieldTests(Decision& s) {
  switch (s.Type()) {
    case kBankIndustry:
    case kInsurerIndustry:
      if (s.Y > 5 + 3 * s.U()) s.d = -1;
      break;
    case kUtilityIndustry:
      if (s.Y > 7 + 3 * s.U()) s.d = -1;
      break;
    case kHoldingIndustry:
      if (s.Y > 4 + 4 * s.U()) s.d = -1;
      break;
    default:
      if (s.GR() > 20 + 10 * s.U() || s.Y > 6 + 5 * s.U()) s.d = -1;
      if (s.P > 30 + 20 * s.U() && s.CR() < 8) s.d = -1;
      break;
  }
  if (s.TLC() < s.Fx(-1000)) s.d = -1;
  if (s.P > 100) s.d = -1;
}

void CutReview(Decision& s) {
  const bool strained = s.E < 0.15 * s.PL1() || s.CR() < 6 || s.P > 70 + 30 * s.U();
  if (!strained && s.Y <= 10 + 3 * s.U()) {
    HighYieldTests(s);
  } else {
    CutTests(s);
  }
}

// A rich operating company raises its dividend whatever was decided; true
// when it did.
bool RichCompanyRaise(Decision& s) {
  GameState& g = s.g;
  const bool rich = s.Cash() > s.Fx(100000) || s.CR() > 8;
  if (!rich || s.Type() > kUtilityIndustry || s.N < kFirstCompany || s.Cash() < s.Fx(1000) ||
      s.Y > 6 + 6 * s.U())
    return false;
  if (g.DV(s.N) < 0.01 * g.SharePrice) g.DV(s.N) = 0.02 * g.SharePrice;
  g.DV(s.N) *= 1.2 + 0.1 * s.U();
  return true;
}

void ApplyDecision(Decision& s) {
  GameState& g = s.g;
  double& dv = g.DV(s.N);
  const double before = dv;
  if (s.d == 1 && s.TLC() < s.Fx(-200)) s.d = 0;
  if (s.d == 1) {
    dv *= s.f;
    if (dv == 0 || s.Y < 1) dv = 0.01 * s.f * g.SharePrice;
  } else if (s.d == -1) {
    double c = 0.5 + 0.3 * s.U();
    if (s.CR() < 5 || s.Y > 12 + 3 * s.U()) c *= 0.4;
    dv *= c;
  }
  if (dv != before) Measure(s);
}

// Non-banks in distress: a negative net worth ends the dividend.
void Distress(Decision& s) {
  if (s.Type() == kBankIndustry || (s.NW >= 0 && s.CR() >= 6)) return;
  s.d = 0;
  if (s.Type() == kInsurerIndustry) {
    if (s.E < 0.15 * s.PL1() && s.P > 40 + 15 * s.U()) s.d = -1;
    if (s.CR() < 5 || s.Y > 8) s.d = -1;
  } else {
    if (s.E < 0 && s.CR() < 5 && s.Y > 5) s.d = -1;
    if (s.CR() < 4 && s.Y > 4 + 2 * s.U()) s.d = -1;
  }
  double& dv = s.g.DV(s.N);
  if (s.NW <= 0) {
    dv = 0;
    s.d = -1;
  } else if (s.d == -1) {
    dv *= 0.3 + 0.3 * s.U();
  }
}

void Floors(Decision& s) {
  double& dv = s.g.DV(s.N);
  if (dv < 0.02) dv = 0;
  if (s.E < 0 && s.PL1() < 0 && (s.CR() < 4 || s.g.PL2(s.N) < 0)) dv = 0;
}

// Dividends are paid in multiples of 0.04 a year (a cent a quarter).
void RoundDividend(double& dv) {
  if (dv < 0.001) {
    dv = 0;
    return;
  }
  const double cents = text::RoundHalfEven(100 * dv);
  dv = 4 * text::RoundHalfEven(cents / 4) / 100;
}

// The result against the old dividend, and its headline for a company the
// player is looking at.
int32_t Report(Decision& s, double old) {
  GameState& g = s.g;
  const double dv = g.DV(s.N);
  int32_t r = 0;
  std::string word;
  if (dv > 1.05 * old) {
    r = 1;
    word = s.U() < 0.5 ? "raises" : "increases";
    if (old == 0) word = "initiates";
  } else if (dv < 0.95 * old) {
    r = -1;
    word = s.U() < 0.5 || dv < 0.75 * old ? "slashes" : "has cut";
    if (dv == 0) word = "has eliminated";
  }
  if (r == 0 || (s.N != g.Selected && s.N != g.LastCorp)) return r;
  std::string h = g.Sym(s.N) + " " + word + " its dividend";
  if (word == "initiates") h = text::Replace(h, " its ", " a ");
  if (r == -1 && s.Cash() <= 0 && g.Loan(s.N) > 0 && s.E > 0.25 * s.PL1()) {
    h += ", citing liquidity concerns";
  } else if (g.COCNT == s.N) {
    h += " and reports quarterly earnings";
  }
  g.Headline = h;
  AddNews(g, s.N, 0);
  return r;
}

int32_t Decide(GameState& g, int32_t N, double E, double NW) {
  if (N < kFirstCorp || g.ST(N) != 1 || g.IndNum(N) == kFundIndustry) return 0;
  const double old = g.DV(N);
  Decision s{g, N, E, NW};
  if (g.Shares(N) == 0 || g.PL1(N) == 0) {
    s.Y = DivYield(g, N);
    return 0;
  }
  Measure(s);
  s.f = 1.1 + 0.2 * s.U();
  const bool weak = E <= 0.32 * s.PL1() && s.CR() <= 7 && s.Y >= s.CR() - 3;
  if (weak) {
    CutReview(s);
  } else {
    ClassRules(s);
  }
  if (!RichCompanyRaise(s)) {
    ApplyDecision(s);
    Distress(s);
    Floors(s);
  }
  RoundDividend(g.DV(N));
  return Report(s, old);
}

}  // namespace

double DivYield(GameState& g, int32_t N) {
  if (N < kFirstCorp || g.ST(N) != 1 || g.MktValue(N) <= 0) return 0;
  if (g.IndNum(N) == kFundIndustry) {
    const std::string field = text::ParseField(g.CorpSummary(N), "|", kFundDistributionField);
    const double y = 4 * text::Val(field) / g.MktValue(N);
    return y >= 0 && y < 100 ? y : 0;
  }
  const double y = 100 * g.DV(N) * g.Shares(N) / g.MktValue(N);
  if (y >= 0 && y < 100) return y;
  g.DV(N) = 0;
  return 0;
}

int32_t DivPolicy(GameState& g, int32_t N, double E, double NW, int32_t spare) {
  (void)spare;
  int32_t r = 0;
  const bool ok = Trap(g, "DivPolicy", [&] { r = Decide(g, N, E, NW); }, {}, [N] { return N; });
  return ok ? r : 0;
}

}  // namespace tess
