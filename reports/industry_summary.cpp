#include "reports/industry_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/stock_price.h"
#include "reports/history_stats.h"
#include "reports/report_columns.h"
#include "shell/messages.h"
#include "text/numbers.h"

namespace tess {
namespace {

using columns::Fit;
using columns::Last;

// The last line a company may take; the next one says the list is partial.
constexpr int32_t kLastCompanyLine = 985;
constexpr int32_t kFirstCompanyLine = 7;
constexpr int32_t kLastReportLine = 990;

const char* const kRule = "------------------------- ---------  -------  ------  ---------  ------  -----------";

struct Row {
  std::string line;
  float key = 0;
};

// Which footnote markers the table carries.
struct Marks {
  bool bonds = false;
  bool convertible = false;
  bool controlled = false;
};

bool FirstYear(const GameState& g) { return g.Year == g.StartYear; }

std::string Title(GameState& g, int32_t k) {
  std::string ranked = "RETURN ON EQUITY";
  if (k == kFundIndustry) ranked = FirstYear(g) ? "DIVIDEND YIELD" : "12-MONTH RATE OF RETURN";
  const std::string t = g.IndName(k) + " INDUSTRY: RANKED BY " + ranked;
  return text::Space(42 - text::CInt(static_cast<double>(t.size()) / 2)) + t;
}

void Header(GameState& g, ReportText& r, int32_t k) {
  r(2) = Title(g, k);
  r(3) = r(6) = kRule;
  if (k == kFundIndustry) {
    r(4) = "                           PRICE TO   CREDIT    P/E   ONE-YEAR    DIV.    ANALYST'S ";
    r(5) = " NAME OF FUND             NET WORTH   RATING   RATIO  PERFORM.   YIELD      RATING  ";
  } else {
    r(4) = "                           PRICE TO   CREDIT    P/E     RETURN    DIV.    ANALYST'S ";
    r(5) = " COMPANY NAME             NET WORTH   RATING   RATIO  ON EQUITY  YIELD      RATING  ";
  }
}

// Market value over book value, as a percentage; no meaningful figure at
// 100 times net worth or more, or without a positive net worth. A company
// controlled by another corporation is marked "_C". Values the company with
// one damped price move first.
std::string PriceToNetWorth(GameState& g, int32_t n, Marks& marks) {
  g.PriceMode = 2;
  StockPrice(g, n);
  std::string s = "  NMF" + text::Space(7);
  if (g.NetWorth > 0) {
    const double r = 100 * g.MktValue(n) / g.NetWorth;
    if (r < 100) s = " " + Last("* ####", 100 * r, 4) + " %" + text::Space(5);
  }
  if (g.Owner(n) >= kFirstCorp && g.Owner(n) != n) {
    s = text::Replace(text::Replace(s, "NMF    ", "NMF  _C"), "%  ", "%_C");
    marks.controlled = true;
  }
  return s;
}

std::string CreditRating(GameState& g, int32_t n, Marks& marks) {
  const std::string s = text::Right(text::Space(4) + g.RatingText, 4);
  if (g.BondFaceTotal <= 0) return s + text::Space(4);
  if (text::Instr(g.BCOUP(n), "cv") > 0) {
    marks.convertible = true;
    return s + " ** ";
  }
  marks.bonds = true;
  return s + " *  ";
}

// The year's earnings so far plus the part of last year's profit for the
// quarters this company has still to report: its own turn of the current
// quarter counts only once the entity pass has reached it.
double AnnualEarnings(const GameState& g, int32_t n) {
  const int32_t quarters = g.Quarter - (g.COCNT < n ? 1 : 0);
  switch (quarters) {
    case 1: return g.EarnYTD(n) + 0.75 * g.PL1(n);
    case 2: return g.EarnYTD(n) + 0.5 * g.PL1(n);
    case 3: return g.EarnYTD(n) + 0.25 * g.PL1(n);
    default: return g.PL1(n);
  }
}

// Without earnings there is no ratio: never divide by them.
std::string PriceEarnings(const GameState& g, int32_t n) {
  const std::string none = " N/A    ";
  if (g.IndNum(n) == kFundIndustry) return none;
  const double e = AnnualEarnings(g, n);
  if (e == 0) return none;
  double pe = g.MktValue(n) / (0.01 * e);
  if (pe > 999) pe = 0;
  if (pe <= 0) return none;
  return Last("* ###.0", pe, 5) + text::Space(3);
}

// Return on last year's closing net worth; a loss-maker without a usable
// figure sorts below every company that has one.
std::string ReturnOnEquity(const GameState& g, int32_t n, float& key) {
  double roe = g.LastNetWorth(n) > 0 ? 100 * g.PL1(n) / g.LastNetWorth(n) : 0;
  if (roe < -99 || roe > 900) roe = 0;
  key = static_cast<float>(roe);
  if (roe == 0) {
    if (g.PL1(n) < 0) key = -100;
    return "   NMF   ";
  }
  return text::Right("  " + text::Using("* ###.0", roe), 6) + "%  ";
}

// A fund's twelve-month price change (none in the game's first year).
std::string FundPerformance(GameState& g, int32_t n, float& key) {
  if (FirstYear(g)) return "   N/A   ";
  const int32_t p = PctChange(g, n, 12);
  key = static_cast<float>(p);
  if (p == 0 && g.SP_LAST(13, n) == 0) return text::Right("     N/A", 7) + "  ";
  return text::Right(text::Space(5) + text::Str(p), 6) + "%  ";
}

std::string Yield(GameState& g, int32_t n, float& key) {
  double y = DivYield(g, n);
  if (g.IndNum(n) == kFundIndustry && FirstYear(g)) key = static_cast<float>(y);
  if (y < 0.05) y = 0;
  return text::Right("  " + text::Using("* ###.0", y), 6) + "%  ";
}

std::string AnalystRating(GameState& g, int32_t n) {
  const int32_t b = StockRatingLine(g, n);
  CorpControl(g, n);
  if (g.PublicPct == 0) return "NOT TRADED ";
  switch (b) {
    case 2: return "    BUY    ";
    case 3: return "    HOLD   ";
    case 4: return "    SELL   ";
    case 5: return "STRONG SELL";
    default: return "STRONG BUY ";
  }
}

Row CompanyRow(GameState& g, int32_t n, Marks& marks) {
  Row row;
  row.line = Fit(g.CorpName(n), 26);
  row.line += PriceToNetWorth(g, n, marks);
  row.line += CreditRating(g, n, marks);
  row.line += PriceEarnings(g, n);
  row.line += g.IndNum(n) == kFundIndustry ? FundPerformance(g, n, row.key) : ReturnOnEquity(g, n, row.key);
  row.line += Yield(g, n, row.key);
  row.line += " " + AnalystRating(g, n);
  if (g.PickWhat == "ChangeCorp") row.line = WithLinkTag(row.line, "@C", n);
  return row;
}

// The rule under the table and the footnotes of the markers it carries;
// returns the last line written.
int32_t Footer(ReportText& r, int32_t last, const Marks& marks) {
  const std::string indent = text::Space(10);
  r(++last) = kRule;
  if (marks.bonds) r(++last) = indent + " * - Indicates that the company has publicly-traded bonds outstanding.";
  if (marks.convertible) r(++last) = indent + "** - Indicates that the company's bonds are convertible into stock.";
  if (marks.controlled) r(++last) = indent + "_C - Denotes company controlled by another corporation.";
  return last;
}

// Lists the industry's companies from line 7, best first, with the footer;
// returns the last line used. A list too long for the report stops with a
// note, unsorted and without footer.
int32_t ListCompanies(GameState& g, ReportText& r, int32_t k, int32_t& in_hand) {
  std::vector<Row> rows;
  Marks marks;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.IndNum(n) != k) continue;
    in_hand = n;
    rows.push_back(CompanyRow(g, n, marks));
    if (kFirstCompanyLine - 1 + static_cast<int32_t>(rows.size()) == kLastCompanyLine) break;
  }
  const bool partial = kFirstCompanyLine - 1 + static_cast<int32_t>(rows.size()) == kLastCompanyLine;
  if (!partial) std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key > b.key; });
  int32_t last = kFirstCompanyLine - 1;
  for (const Row& row : rows) r(++last) = row.line;
  if (partial) {
    r(++last) = " (Partial list only... Too many companies to list....)";
    return last;
  }
  return Footer(r, last, marks);
}

void ShowSummary(GameState& g, int32_t k, int32_t& in_hand) {
  ReportText r(kLastReportLine);
  Header(g, r, k);
  int32_t last = ListCompanies(g, r, k, in_hand);
  if (last >= 17 && last <= 79) last += 5;  // a short table gets some air below it
  r(++last) = "@END";
  g.PickMode = "90";
  r.Show(g, last, " === FINANCIAL SUMMARY FOR " + g.IndName(k) + " INDUSTRY ===");
}

}  // namespace

void IndSummary(GameState& g, int32_t industry) {
  if (industry == 0) {
    std::string text = "You must select an industry first, to display info for that industry.";
    ShowMesg(g, text);
    return;
  }
  int32_t in_hand = 0;
  Trap(
      g, "IndSummary", [&] { ShowSummary(g, industry, in_hand); },
      [&] { return " Ind. # =" + text::Str(industry); }, [&] { return in_hand; });
}

}  // namespace tess
