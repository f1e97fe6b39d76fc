#include "engine/finance/bond_issues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/credit.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/bonds.h"

namespace tess {
namespace {

// The terms of one issue as they are worked out.
struct Terms {
  int32_t n = 0;
  int64_t amount = 0;
  bool self_sized = false;
  bool convertible = false;
  int32_t due = 0;
  double conversion_value = 0;  // in the units of MktValue
  double paydown = 0;
  double coupon = 0;
};

// Too many issuers already, convertibles among them: the market takes no
// more paper.
bool MarketSaturated(GameState& g) {
  return CountBondIssuers(g) > 600 + 200 * g.rng.Rnd() && CountCVIssuers(g) > 80;
}

// Three tenths of net worth (fifteen hundredths for a large company), in
// whole hundreds of millions, rounded up.
int64_t SelfSizedAmount(GameState& g) {
  const double share = g.TotalAssets > 500000.0 * g.ExchRate ? 0.15 : 0.3;
  const double whole = text::RoundHalfEven(g.NetWorth * share);
  return static_cast<int64_t>(std::ceil(whole / 100) * 100);
}

int32_t StraightDue(GameState& g, const Terms& t) {
  const int32_t rating = g.CredRating(t.n);
  if (t.self_sized) return g.Year + (g.SingleScreen == 1 ? 5 : 15);
  int32_t due = g.Year + 5 + rating;
  if (static_cast<double>(t.amount) > 5000.0 * g.ExchRate) due += rating;
  return due;
}

// Whether the market would rather take a convertible issue: the flag is set
// and cleared by the tests below, in this order.
bool WantsConvertible(GameState& g, const Terms& t) {
  const int32_t n = t.n;
  const bool fund = g.IndNum(n) == kFundIndustry;
  const int32_t cv = CountCVIssuers(g);
  bool flag = false;
  if (PctChange(g, n, 6) >= 20 && 3 * g.rng.Rnd() > 2) flag = true;
  if (TrendRun(g, n) > 0 && cv < 60 && 2 * g.rng.Rnd() > 1) flag = true;
  if (fund || g.CredRating(n) < 3 || g.ProjEarn(n) <= 0) flag = false;
  if (t.self_sized && !fund && cv < 120) flag = true;
  if (cv > 170 && 10 * g.rng.Rnd() > 1) flag = false;
  if (g.Shares(n) > 0 && g.MktValue(n) / g.Shares(n) < 15 + 10 * g.rng.Rnd()) return false;
  if (cv < 0.12 * CountBondIssuers(g)) flag = true;
  return flag;
}

// Late in the game, with convertibles plentiful, the best names sell
// straight paper instead.
bool TurnedStraight(GameState& g, const Terms& t) {
  if (t.self_sized || g.StartYear >= g.Year || CountCVIssuers(g) <= 75) return false;
  const int32_t rating = g.CredRating(t.n);
  if (rating >= 9) return 4 * g.rng.Rnd() > 1;
  if (rating == 8) return 3 * g.rng.Rnd() > 1;
  return false;
}

// Due year, conversion value and the cap on the shares issuable on
// conversion; false when the cut leaves too small an issue.
bool ConvertibleTerms(GameState& g, Terms& t) {
  const int32_t n = t.n;
  const int32_t rating = g.CredRating(n);
  t.due = t.self_sized ? g.Year + 5 : std::max(g.Year + rating + 3, g.Year + 7);
  if (g.Year < g.StartYear + 3 && 2 * g.rng.Rnd() > 1) t.due = g.Year + 2 + static_cast<int32_t>(g.rng.Range(1, 5));
  const double premium = std::min(1 + 0.01 * (rating + 11), 1.2);
  t.conversion_value = g.MktValue(n) * premium;
  // Without a conversion price there is nothing to scale the shares by.
  if (t.conversion_value > 0 && g.Shares(n) > 0) {
    const double ratio = 1000 / (t.conversion_value / g.Shares(n));
    const double issuable = text::RoundHalfEven(1000.0 * static_cast<double>(t.amount) * ratio);
    const double limit = g.Shares(n) * 10000000;
    if (issuable > limit) t.amount = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(t.amount) * limit / issuable));
  }
  return static_cast<double>(t.amount) >= 100.0 * g.ExchRate;
}

// The coupon in steps of 0.05 from the loan rate the company would pay once
// the issue is on its books; false above 15 percent, or below nothing (a
// loan rate below 0, which the market does not lend at in bonds).
bool SetCoupon(GameState& g, Terms& t) {
  const int32_t n = t.n;
  double base = g.IndNum(n) == kBankIndustry ? 1.25 : 1.0;
  if (t.due - g.Year < 10) base -= 0.25;
  t.paydown = std::min<double>(g.Loan(n), 0.75 * static_cast<double>(t.amount));
  if (t.self_sized) t.paydown /= 2;
  g.TotalDebt = std::max(0.0, g.TotalDebt + static_cast<double>(t.amount) - t.paydown);
  GetCredRating(g, n);
  double c = text::RoundHalfEven(20 * (base + g.LoanRate));
  if (t.convertible) {
    c = text::RoundHalfEven(c * 0.6 * (0.9 + 0.2 * g.rng.Rnd()));
    if (g.CredRating(n) > 6 && c > 50) c -= 20;
  }
  t.coupon = c / 20;
  return t.coupon >= 0 && t.coupon <= 15;
}

std::string Descriptor(const Terms& t) {
  const std::string coupon = text::Trim(text::Using("0#.00", t.coupon));
  const std::string year = text::Trim(text::Str(t.due));
  if (!t.convertible) return year + "@" + coupon;
  return year + "cv|" + text::Trim(text::Using("* ###.00", t.conversion_value)) + "|@" + coupon;
}

void Book(GameState& g, const Terms& t) {
  const int32_t n = t.n;
  g.Loan(n) -= t.paydown;
  g.Cash(n) -= t.paydown;
  if (g.CurLender >= 1) g.Cash(g.CurLender) += t.paydown;
  g.BCOUP(n) = Descriptor(t);
  g.JBOS(n) = static_cast<int32_t>(t.amount);
  g.Cash(n) += 0.995 * static_cast<double>(t.amount);
}

// "Acme's Tools" style: each word capitalised, the rest lower case.
std::string MixedCase(const std::string& name) {
  std::string s = text::LCase(name);
  bool start = true;
  for (char& ch : s) {
    if (start && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    start = ch == ' ';
  }
  return text::Replace(s, "'S", "'s");
}

// A short one-word name is spelled out with the symbol; any other company
// goes by its symbol.
bool NamedInFull(GameState& g, int32_t n) {
  const std::string& name = g.CorpName(n);
  return name.size() < 11 && name.find(' ') == std::string::npos;
}

std::string Subject(GameState& g, int32_t n) {
  if (!NamedInFull(g, n)) return g.Sym(n);
  const std::string& name = g.CorpName(n);
  return (name.size() > 7 ? MixedCase(name) : name) + " (" + g.Sym(n) + ")";
}

std::string PaydownSuffix(GameState& g, const Terms& t) {
  if (NamedInFull(g, t.n) || t.paydown <= 100.0 * g.ExchRate || t.convertible || !(4 * g.rng.Rnd() > 3)) return "";
  if (g.Loan(t.n) == 0) return ", pays off loan from " + g.Sym(g.BA(t.n));
  return ", pays down bank debt";
}

void Announce(GameState& g, const Terms& t) {
  const int32_t n = t.n;
  const std::string suffix = PaydownSuffix(g, t);
  const std::string kind = t.convertible ? "% convertible bonds" : "% bonds";
  g.Headline = Subject(g, n) + " issues " + text::Trim(g.CurrencySym) +
               text::Trim(text::Using("* ###,", static_cast<double>(t.amount))) + " M. of " +
               CouponText(g.BCOUP(n)) + kind + ", due in " + text::Trim(text::Str(t.due));
  bool post = false;
  if (t.convertible) {
    post = HoldingSlot(g, g.PLAYER, n) != 0 || 10 * g.rng.Rnd() > 9;
  } else {
    if (g.Headline.size() + suffix.size() < 78) g.Headline += suffix;
    post = HeadlineListed(g, "bonds, due in") == 0;
  }
  if (post) {
    AddNews(g, n, 0);
  } else {
    g.Headline.clear();
  }
}

void Issue(GameState& g, int32_t n, int64_t amount) {
  if (MarketSaturated(g)) return;
  CorpInfoItems(g, n);
  g.PassVal1 = 0;
  if (g.CredRating(n) < 2 || g.JBOS(n) != 0) return;
  Terms t{.n = n, .amount = amount, .self_sized = amount == 0};
  if (t.self_sized) t.amount = SelfSizedAmount(g);
  if (static_cast<double>(t.amount) < 50.0 * g.ExchRate) return;
  t.amount = std::min(t.amount, g.MaxBondIssue);
  t.due = StraightDue(g, t);
  t.convertible = WantsConvertible(g, t) && !TurnedStraight(g, t);
  if (t.convertible && !ConvertibleTerms(g, t)) return;
  if (!SetCoupon(g, t)) return;
  Book(g, t);
  Announce(g, t);
}

// The tick's company qualifies for a random issue, and its size.
int64_t RandomIssueSize(GameState& g, int32_t e) {
  if (e < kFirstCorp || e > kMaxEntity || g.ST(e) != 1) return 0;
  const bool fund = g.IndNum(e) == kFundIndustry;
  if (fund && e < 1586) return 0;
  if (g.Cash(e) > 500.0 * g.ExchRate && g.PrimeTarget > 7.3f) return 0;
  if (g.PrimeTarget > 7.85f && CountCVIssuers(g) > 190 + g.rng.Range(0, 10) && 10 * g.rng.Rnd() > 1) return 0;
  if (4 * g.rng.Rnd() > 1) return 0;
  if (g.GDPRate < 4.5f && CountBondIssuers(g) > 600 + 250 * g.rng.Rnd()) return 0;
  if (g.JBOS(e) > 0 || fund) return 0;
  CorpInfoItems(g, e);
  if (g.CredRating(e) < 3) return 0;
  const double size = 0.1 * g.NetWorth + 0.2 * g.rng.Rnd() * g.NetWorth;
  if (size < static_cast<double>(g.rng.Range(125, 200)) || size * g.ExchRate > static_cast<double>(g.MaxBondIssue)) return 0;
  return static_cast<int64_t>(text::RoundHalfEven(size / 100) * 100);
}

}  // namespace

std::string CouponText(const std::string& descriptor) {
  const std::string coupon = text::Right(descriptor, 5);
  return text::Val(coupon) < 10 ? text::Right(coupon, 4) : coupon;
}

void ClearIssue(GameState& g, int32_t n) {
  g.JBOS(n) = 0;
  g.BCOUP(n).clear();
  g.BondPrice(n) = 0;
}

void IssueBonds(GameState& g, int32_t n, int64_t amount) {
  Trap(g, "IssueBonds", [&] { Issue(g, n, amount); }, {}, [&] { return n; });
}

void RandBondIssue(GameState& g) {
  const int32_t e = g.COCNT;
  Trap(
      g, "RandBondIssue",
      [&] {
        const int64_t size = RandomIssueSize(g, e);
        if (size > 0) IssueBonds(g, e, size);
      },
      {}, [&] { return e; });
}

}  // namespace tess
