// The yearly review of a stock fund against the Global Stock Index over
// five years: a poor adviser is dismissed or has its fee cut, a fund well
// ahead of the index issues new shares and may reward its adviser.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_issues.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/market_steps.h"
#include "trading/funds/fund_slots.h"

namespace tess {
namespace {

// Both ratios are growth factors, so 1 means unchanged and 1.34 a gain of 34 %. Judge and
// ShareIssue compare them directly, without turning them into percentages first.
struct Review {
  int32_t F = 0;
  int32_t A = 0;    // the adviser
  double rF = 0;    // the fund's five-year ratio
  double rI = 0;    // the index's
};

// Now over five years ago (the oldest month of the circular history); 0
// when either month has no positive value.
double FiveYearRatio(const GameState& g, int32_t n) {
  // Element 0 holds the position of the newest month in a ring of slots 1 to 60, so the slot after
  // it is the oldest. With c = 17, slot 17 is divided by slot 18; with c = 60 the oldest wraps
  // round to slot 1.
  const auto c = static_cast<long>(g.SP_LAST(0, n));
  if (c < 1 || c > 60) return 0;
  const long o = c == 60 ? 1 : c + 1;
  const double now = static_cast<double>(g.SP_LAST(c, n));
  const double then = static_cast<double>(g.SP_LAST(o, n));
  return now > 0 && then > 0 ? now / then : 0;
}

bool UnderReview(const GameState& g, int32_t F) {
  if (g.Quarter != 4 || F < funds::kFirstStockFund || F > kMaxEntity) return false;
  if (g.ST(F) != 1 || g.IndNum(F) != kFundIndustry) return false;
  if (g.SP_LAST(60, kStockIndexSeries) == 0 || g.SP_LAST(60, F) == 0) return false;
  // In 2010 a fund dated 2007 is reviewed and one dated 2008 is not. Judge's two five-year
  // dismissals ask for more: 2004 or earlier.
  if (g.SubsidSince(F) > g.Year - 3) return false;
  const int32_t A = g.FundAdviser(F);
  return A >= kFirstCorp && A <= kMaxEntity && g.ST(A) == 1;
}

// `years` must bring its own trailing blank, as in "5 ", because the text runs straight on into
// "years".
void Dismissal(GameState& g, const Review& r, const std::string& years) {
  g.Headline = "After " + years + "years of poor performance, " + g.Sym(r.A) + " dismissed as " + g.Sym(r.F) +
               " fund manager";
  AddNews(g, r.F, r.A);
  ReplaceFundAdviser(g, r.F, r.A, 1);
}

// A whole-percent change written as a number text with its leading blank.
std::string Pct(double ratio) { return text::Str(static_cast<int64_t>(std::fabs(text::RoundHalfEven(100 * ratio - 100)))); }

void InvestorNotice(GameState& g, const Review& r, int32_t size) {
  const double s = text::RoundHalfEven(100 * r.rF - 100);
  // Str puts a blank before a non-negative number, which is why "up" and "by" have none: a ratio
  // of 1.45 reads "up 45% plus".
  const std::string U = s > 999 ? " dramatically, " : text::Str(static_cast<int64_t>(s)) + "% ";
  const std::string W = text::RoundHalfEven(100 * r.rI - 100) >= 0 ? "rise" : "decline";  // never "0% decline"
  std::string notice = g.CorpName(r.F) + "'s 5-year performance, up" + U + "plus regular dividends, has handily beaten the" +
                       Pct(r.rI) + "% " + W + " in the Global Stock Index over that period." + "\r\n\r\n" +
                       "Due to strong investor demand, the ETF will issue new shares, increasing its capitalization by" +
                       text::Str(size) + "%.";
  ShowMesg(g, notice);
}

void ShareIssue(GameState& g, const Review& r) {
  CorpInfoItems(g, r.F);
  const double cash_share = r.F == funds::kCommodityFund ? 0.4 : 0.2;
  // Only a fund that is both rich in cash and free of debt skips the issue; any loan or bond debt
  // lets it go ahead whatever the cash.
  if (g.Cash(r.F) > g.TotalAssets * cash_share && g.Loan(r.F) == 0 && g.JBOS(r.F) == 0) return;
  const double lead = r.rF - r.rI;
  // A lead of 0.30 over the index gives a 20 % issue; a positive five-year trend below raises any
  // size to 25.
  int32_t size = lead >= 0.6 ? 25 : lead >= 0.24 ? 20 : 15;
  g.Headline = g.Sym(r.F) + " 5-year results outpace stock index, plans stock offering";
  if (TrendDirection(g, r.F, 60, 12) > 0) {
    g.Headline = "After 5 straight years of positive results, " + g.Sym(r.F) + " plans stock issue";
    size = 25;
  }
  AddNews(g, 0, 0);
  if (r.F == g.Selected || r.F == g.LastCorp) InvestorNotice(g, r, size);
  // The issue's percentage travels in this shared field, so it is set right before the call.
  g.PassVal1 = size;
  PubStockIssue(g, r.F, 1);
  // The raise follows only a completed pass through the issue, and the 0.9 limit keeps the raised
  // fee below about 1.1.
  if (g.FundFee(r.F) >= 0.9f || r.A <= kLastBank || g.Owner(r.A) <= 10) return;
  g.FundFee(r.F) += 0.2f;
  g.Headline = g.Sym(r.F) + " rewards fund advisor " + g.Sym(r.A) + " with increased management fee";
  AddNews(g, r.F, r.A);
}

// The first matching case wins, so a falling three-year trend dismisses the adviser before recent
// gains can lead to a share issue.
void Judge(GameState& g, const Review& r) {
  const int32_t since = g.SubsidSince(r.F);
  const float fee = g.FundFee(r.F);
  if (r.rF < 0.9 && r.rI > 1.1 && since < g.Year - 5) {
    g.Headline = g.Sym(r.F) + " price has declined over last 5 years, while averages have risen";
    AddNews(g, r.F, 0);
    Dismissal(g, r, "5 ");
  } else if (r.rF < 0.95 && fee > 0.7f && since < g.Year - 5) {
    g.Headline = g.Sym(r.F) + " (an ETF) says it has overpaid fund adviser " + g.Sym(r.A) + " for poor results";
    AddNews(g, r.F, 0);
    Dismissal(g, r, "5 ");
  } else if (TrendDirection(g, r.F, 36, 6) < 0) {
    Dismissal(g, r, "3 ");
  } else if (PctChange(g, r.F, 12) >= 10 && PctChange(g, r.F, 6) >= -5) {
    // The fund must be up at least 10 % over twelve months and not down more than 5 % over the
    // last six.
    ShareIssue(g, r);
  } else if (PctChange(g, r.F, 24) < -10 && PctChange(g, kStockIndexSeries, 24) > -5 && fee > 0.21f) {
    // A fee of 0.3 drops to 0.2, and the 0.21 limit then stops further cuts despite float
    // rounding.
    g.FundFee(r.F) = fee - 0.1f;
  }
}

}  // namespace

void Performance(GameState& g, int32_t /*entity*/) {
  // The fund comes from COCNT, not from the parameter, and is copied so that the review and the
  // trap's handler use the same number.
  const int32_t F = g.COCNT;
  Trap(
      g, "Performance SUB",
      [&] {
        if (!UnderReview(g, F)) return;
        Review r{F, g.FundAdviser(F), FiveYearRatio(g, F), FiveYearRatio(g, kStockIndexSeries)};
        if (r.rF <= 0 || r.rI <= 0) return;
        if (r.rF >= 1 && r.rF < 1.34) return;
        // A fund at 1.50 against an index at 1.40 leads by only 0.10 and is left alone; at 1.30
        // the lead of 0.20 sends it to Judge. Funds below 1 go there whatever the index did.
        if (r.rF >= 1.34 && r.rF - r.rI < 0.12) return;
        Judge(g, r);
      },
      nullptr, [F] { return F; });
}

}  // namespace tess
