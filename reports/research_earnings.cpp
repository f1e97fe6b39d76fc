// The research report's first narrative: last year's earnings per share,
// the year to date against last year, the loss or growth record of four
// years, the analysts' projection, and for a traded stock its valuation
// against net assets with the analyst's advice, its volatility, its recent
// trend and where it stands in its 12-month range.
#include <cmath>
#include <string>

#include "engine/tick/corp_summary.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/supply_demand.h"
#include "reports/earnings_story.h"
#include "reports/history_stats.h"
#include "reports/phrases.h"
#include "reports/research_report.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options/premium.h"

namespace tess {
namespace {

// The figures the paragraphs compare, worked out once.
struct Earnings {
  int32_t quarters = 0;  // quarters of this year already reported
  int32_t year = 0;      // the year of the last full-year figure
  double ytd = 0;        // this year's earnings so far, per-share scale
  double last_ytd = 0;   // last year's for as many quarters
  // Both stay 0 until Volatility fills them, and YearRange stays silent while either is 0, so
  // Volatility has to run first.
  double high = 0, low = 0;  // the 12-month range of the market value
  // Set by Trend once it has told a steady run or a three-month move; YearRange then says nothing.
  // The five-year line leaves it false.
  bool trend_told = false;
};

// A per-share amount with two decimals, trimmed.
std::string PerShare(GameState& g, int32_t e, double amount) { return Masked(kMoneyMask, amount / g.Shares(e)); }

// The pass has gone beyond company e. While COCNT still equals e, its turn does not count as done.
bool HadTurn(const GameState& g, int32_t e) { return g.COCNT > e; }

Earnings Figures(GameState& g, int32_t e) {
  Earnings f;
  // In quarter 3 this gives 3 once the company has had its turn and 2 before. In quarter 1 before
  // its turn it gives 0, which silences YearToDate.
  f.quarters = HadTurn(g, e) ? g.Quarter : g.Quarter - 1;
  f.year = g.Quarter == 4 && HadTurn(g, e) ? g.Year : g.Year - 1;
  f.ytd = 0.01 * g.EarnYTD(e);
  // Last year's total is spread evenly over its quarters: 0.0025 is the 0.01 scale divided by
  // four. A PL1 of 400 after 3 quarters gives 3, against 4 for the full year.
  f.last_ytd = 0.0025 * f.quarters * g.PL1(e);
  return f;
}

void FullYear(GameState& g, ResearchText& r, const Earnings& f) {
  const int32_t e = r.entity;
  r.lines(7) = "<< " + g.Sym(e) + (g.PL1(e) < 0 ? " lost " : " earned ") + MoneySign(g) +
               PerShare(g, e, 0.01 * std::abs(g.PL1(e))) + g.CurrencyUnit + " per share for the full year " +
               text::Using("####", f.year) + ".";
}

void YearToDateLoss(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const bool spending = g.SpendRate(e) > 10;
  r.lines(8) = std::string("<< The company is ") + (g.PL1(e) < 0 ? "still " : "") +
               "incurring losses during the current fiscal year" + (spending ? "," : ".");
  const int32_t type = SpendType(static_cast<int16_t>(g.IndNum(e)));
  r.counter = 9;
  if (!spending || (type != 1 && type != 2)) return;
  r.lines(9) = std::string("   as it continues to spend heavily on ") +
               (type == 1 ? "an ambitious R & D program." : "marketing and advertising.");
  r.counter = 10;
}

// Leaves the counter on the first free line: 8 when there is nothing to tell, 10 after the
// two-line comparison, and 9 or 10 after a loss.
void YearToDate(GameState& g, ResearchText& r, const Earnings& f) {
  const int32_t e = r.entity;
  r.counter = 8;
  if (f.ytd == 0 || f.quarters == 0) return;
  if (f.ytd < 0) return YearToDateLoss(g, r);
  const std::string now = PerShare(g, e, f.ytd), then = PerShare(g, e, f.last_ytd);
  // Equality is tested on the printed text, so two amounts that differ by less than the mask shows
  // read as unchanged, not as up or down from the same number.
  const std::string word = now == then ? "unchanged" : f.last_ytd > f.ytd ? "down" : "up";
  r.lines(8) = "<< " + g.Sym(e) + "'s year-to-date earnings of " + MoneySign(g) + now + g.CurrencyUnit + " per share are ";
  r.lines(9) = "   " + word + " from " + MoneySign(g) + then + g.CurrencyUnit + " last year after " +
               std::to_string(f.quarters) + " quarter" + (f.quarters == 1 ? "" : "s") + ".";
  r.counter = 10;
}

// Replaces the line FullYear put at 7, so it must run after it. Three zero years mark a company as
// new; PL4 is not consulted.
void NewCompany(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.PL1(e) != 0 || g.PL2(e) != 0 || g.PL3(e) != 0) return;
  r.lines(7) = "<< " + g.Sym(e) + " is a new company, and was not in existence in " + std::to_string(g.Year - 1) + ".";
  r.counter = 8;
}

// Two to four losing years in a row; false when last year or the one
// before made money.
bool LossRun(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.PL1(e) >= 0 || g.PL2(e) >= 0) return false;
  // Here the last two years are known losses. Results of -5, -3, -2 and 4, latest first, give
  // "three"; a negative fourth year would give "four".
  const char* count = g.PL3(e) >= 0 ? "two" : g.PL4(e) < 0 ? "four" : "three";
  std::string line = "<< " + g.Sym(e) + " has incurred net losses in each of the last " + count;
  // The wording hangs on the parity of the seed. Sub looks for this exact phrase, so a change to
  // the sentence above must be repeated here.
  if (Rem(g.Seed, 2) == 1) Sub(line, "incurred net losses in each of", "generated nothing but red ink for");
  r.Put(line);
  r.Put("   fiscal years.");
  return true;
}

// Needs three rising, profitable years with the last more than 35% above the third, and a current
// year that is ahead or has no earnings figure yet. Years of 100, 120 and 140 pass since 140
// exceeds 135; ending at 130 they fail. A fourth year below the third adds "consistent".
void StrongGrowth(GameState& g, ResearchText& r, const Earnings& f) {
  const int32_t e = r.entity;
  const double p1 = g.PL1(e), p2 = g.PL2(e), p3 = g.PL3(e);
  if (!(f.ytd == 0 || f.last_ytd < f.ytd) || !(p1 > p2 && p2 > p3 && p3 > 0 && p1 > 1.35 * p3)) return;
  const bool consistent = g.PL4(e) < p3;
  const std::string line = "<< " + g.Sym(e) + " has shown strong" + (consistent ? " and consistent" : "") +
                           " earnings growth ";
  if (consistent) {
    r.Put(line);
    r.Put("   in recent years.");
  } else {
    r.Put(line + "in recent years.");
  }
  // PremiumAdvice picks its wording by this mark, so growth has to be judged before NetAssetValue
  // runs.
  r.growth = 1;
}

// Also runs after a loss run, so deepening losses can get both paragraphs. Years of 90, 60 and 30
// qualify; an earlier 100 makes it a downward spiral, an earlier 80 a steady decline.
void Decline(GameState& g, ResearchText& r, const Earnings& f) {
  const int32_t e = r.entity;
  if (!(f.ytd == 0 || f.last_ytd > f.ytd) || !(g.PL2(e) > g.PL1(e) && g.PL3(e) > g.PL2(e))) return;
  const char* how =
      g.PL4(e) > g.PL3(e) ? "'s earnings have been in a downward spiral" : " has seen a steady decline in earnings";
  r.Put("<< " + g.Sym(e) + how + " in recent years.");
}

void Projection(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  // The exact opposite of HadTurn: a company still waiting for its turn has this quarter's result
  // ahead of it.
  const char* when = e >= g.COCNT ? "this" : "next";
  r.Put(std::string("<< Analysts project earnings ") + when + " quarter will be " + PerShare(g, e, 0.01 * g.ProjEarn(e)) +
        " a share.");
}

// The advice on a stock priced far above its net assets and rated a sell.
void PremiumAdvice(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const int32_t at = r.counter;
  // Without a usable summary both past figures stay 0, and the tests below check the flag before
  // comparing, so no conclusion is drawn from them.
  const bool summary = g.CorpSummary(e).size() > 10;
  const double last = summary ? SummaryField(g, e, 3) : 0, before = summary ? SummaryField(g, e, 1) : 0;
  if (r.growth == 1) {
    // A projection more than 2% above the last figure, such as 103 against 100, moves the mark to
    // 2 and changes the reason given from limited prospects to a price that already reflects the
    // growth.
    if (summary && 1.02 * last < g.ProjEarn(e)) r.growth = 2;
    r.lines(at + 1) += "Despite the company's recent history of";
    if (r.growth == 1) {
      r.lines(at + 2) = "   steady earnings increases, further growth prospects are limited.";
      r.lines(at + 3) = "   Accordingly, " + g.Sym(e) + " should be sold, not bought, at this price.";
    } else {
      r.lines(at + 2) = "   strong growth, the stock price fully reflects continued earnings";
      r.lines(at + 3) = "   growth. Thus, we suggest avoiding the stock at this price level.";
    }
    r.counter += 2;
  } else if (r.growth == 0 && summary && 0.95 * last > g.ProjEarn(e) && g.CredRating(e) > 5 &&
             0.9 * before > g.ProjEarn(e)) {
    // Reached only without a growth record and when the projection is below both 95% of the latest
    // figure and 90% of the earlier one: 88 against 100 and 100 qualifies, 92 does not.
    r.lines(at + 1) += "We feel that the rich valuation the market";
    r.lines(at + 2) = "   is placing on this company is not justified, in light of its";
    r.lines(at + 3) = "   weakening earnings and we recommend that these shares be sold.";
    r.counter += 2;
  }
}

// A price-to-book ratio of 0.85 or less, or above 3.5.
void NetAssetValue(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const double worth = g.NetWorth, value = g.MktValue(e);
  // No ratio is told on zero or negative net worth. With a net worth of 1000, a value up to 8.5 is
  // a discount, one above 35 a premium, and anything between is passed over.
  if (worth <= 0 || (value > 0.0085 * worth && value <= 0.035 * worth)) return;
  const bool premium = value >= 0.035 * worth;
  r.lines(r.counter) = std::string("<< Its stock trades at a large ") + (premium ? "premium over its" : "discount from") +
                       " underlying net";
  r.lines(r.counter + 1) = "   asset value per share. ";
  if (premium && StockRatingLine(g, e) > 3) PremiumAdvice(g, r);
  // The lines above were written by index, so the counter is moved by hand, and only after
  // PremiumAdvice has used its old position.
  r.counter += 2;
}

void Volatility(GameState& g, ResearchText& r, Earnings& f) {
  const int32_t e = r.entity;
  // TwoYearPriceRange hands back the high and low through these shared fields. They are cleared
  // before the call so that no stale value is read, and again once copied.
  g.PassVal1 = g.PassVal2 = 0;
  const double range = TwoYearPriceRange(g, e, 1);
  f.high = g.PassVal1;
  f.low = g.PassVal2;
  g.PassVal1 = g.PassVal2 = 0;
  if (range <= 0) return;
  // The root puts the 1.25 limit at a range of 156.25 and the 0.85 limit at 72.25. Each phrase
  // also needs the high and low to agree with it.
  const double s = std::sqrt(0.01 * range);
  if (s >= 1.25 && f.high > 1.8 * f.low) {
    r.Put("<< " + g.Sym(e) + "'s stock has traded in a wide range in recent years.");
  } else if (std::abs(s) < 0.85 && f.low > 0.75 * f.high) {
    r.Put("<< " + g.Sym(e) + " is a 'low Beta' stock, trading in a narrow range, generally.");
  }
}

// The phrase of a three-month move of p percent: the last rule that fits.
const char* MovePhrase(int32_t p) {
  // The first test that holds wins, so falls must run from the steepest inward: -35 passes over
  // the first and gives "cratered, off". Rises likewise test 30 before 20.
  if (p < -40) return "collapsed, down";
  if (p < -30) return "cratered, off";
  if (p < -20) return "plummeted";
  if (p > 30) return "been on fire, up";
  if (p > 20) return "surged upward";
  return p < 0 ? "dropped by" : "been rising, up";
}

void Trend(GameState& g, ResearchText& r, Earnings& f) {
  const int32_t e = r.entity;
  const std::string sym = g.Sym(e);
  const int32_t run = TrendRun(g, e);
  // A run of four months or more is told as steady only while the three-month move stays under
  // 31%; a sharper move falls through to the stronger phrases of MovePhrase.
  if (std::abs(run) > 3 && std::abs(PctChange(g, e, 3)) < 31) {
    const bool half = Chance(g, 2, 1);
    const char* phrase = run < 0 ? (half ? "fallen" : "been sinking") : (half ? "climbed" : "been rising");
    r.Put("<< " + sym + "'s stock has " + phrase + " steadily for the last" + NumberWord(g, run, 4, 0) + " months.");
    f.trend_told = true;
    return;
  }
  const int32_t p = PctChange(g, e, 3);
  if (std::abs(p) > 10) {
    r.Put("<< " + sym + "'s stock has " + MovePhrase(p) + NumberWord(g, p, 4, 1) + " in the last 3 months.");
    f.trend_told = true;
    return;
  }
  const int32_t p30 = PctChange(g, e, 30), p59 = PctChange(g, e, 59);
  if (p30 > 100 && p59 > p30 && p59 > 200 && p59 < 1000)
    r.Put("<< The stock has appreciated" + NumberWord(g, p59, 4, 1) + " in the last five years.");
}

void YearRange(GameState& g, ResearchText& r, const Earnings& f) {
  if (f.trend_told || f.high <= 0 || f.low <= 0) return;
  const double m = g.MktValue(r.entity);
  // Both limits must hold, which keeps narrow ranges silent. With a high of 100 and a low of 60, a
  // value of 64 is near the low and 95 near the high; with a low of 90, neither word can apply to
  // 95.
  const char* word = m < 0.75 * f.high && m < 1.08 * f.low    ? "low"
                     : m > 0.92 * f.high && m > 1.35 * f.low ? "high"
                                                              : nullptr;
  if (word) r.Put(std::string("<< The stock is currently near its ") + word + " for the last 52 weeks.");
}

}  // namespace

void ResearchEarnings(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.Shares(e) <= 0) g.Shares(e) = 1;  // every per-share figure divides by it
  Earnings f = Figures(g, e);
  FullYear(g, r, f);
  YearToDate(g, r, f);
  NewCompany(g, r);
  if (!LossRun(g, r)) StrongGrowth(g, r, f);
  Decline(g, r, f);
  Projection(g, r);
  // Sets up the public share tested next. The paragraphs after it concern the stock's price, so a
  // company with no public holders ends here.
  CorpControl(g, e);
  if (g.PublicPct == 0) return;
  NetAssetValue(g, r);
  Volatility(g, r, f);
  Trend(g, r, f);
  YearRange(g, r, f);
}

}  // namespace tess
