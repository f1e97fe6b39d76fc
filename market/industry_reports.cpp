#include "market/industry_reports.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/industry_codes.h"
#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/stock_price.h"
#include "market/supply_demand.h"
#include "reports/fund_reports.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {


bool OperatingIndustry(int32_t k) { return k >= kFirstIndustry && k <= kUtilityIndustry; }

// The text cut, or padded with blanks, to `width` characters.
std::string Fit(const std::string& s, long width) { return text::Left(s + text::Space(width), width); }

// The last `width` characters of a figure in `mask`: right-aligned.
std::string Column(const char* mask, double value, long width) {
  return text::Right(text::Using(mask, value), width);
}

void ClearScratch(GameState& g) { g.PassVal1 = g.PassVal2 = g.PassVal3 = 0; }

// ---- All industries ----

// Whether the industry's shortfall of capacity will grow (better for
// profits) or shrink over the next half year; equal whole percents are
// stable.
std::string TrendWord(GameState& g, int16_t k) {
  SupplyDemand(g, k);
  const double demand = static_cast<double>(g.IndDemand(k));
  const double now = 100 * (1 - Div(g.IndTotal, demand));
  const double ahead = 100 * (1 - Div(g.PassVal3, demand * (1 + 0.005 * g.IndGrowth(k))));
  ClearScratch(g);
  std::string word = ahead < now ? "DECLINING" : "IMPROVING";
  if (std::floor(now) == std::floor(ahead)) word = " STABLE  ";
  return word;
}

std::string IndustryLine(GameState& g, int16_t k) {
  if (!OperatingIndustry(k)) {
    return Fit(g.IndName(k), 29) + "N/A" + text::Space(9) + "N/A" + text::Space(10) + "N/A" +
           text::Space(9) + "N/A" + " *";
  }
  std::string line = Fit(g.IndName(k), 28) + Column("* ###", g.IndGrowth(k), 3) + "%" + text::Space(8) +
                     Column("* ###", g.IDGRO(k), 3) + "%" + text::Space(5);
  line += text::Right(text::Using("* ######.0", IndustryAvgRating(g, k)) + "%", 9) + text::Space(5);
  return line + TrendWord(g, k);
}

void AllIndustriesHeader(ReportText& r) {
  r(4) = "  6-MONTH INDUSTRY GROWTH RATE PROJECTIONS (NON-FINANCIAL INDUSTRIES):";
  r(5) = r(9) = text::RepeatChar(72, '-');
  r(6) = "                          CURRENT     LONG-TERM    PROJECTED    INDUSTRY";
  r(7) = "                           DEMAND     PROJECTED    RETURN ON     PROFIT";
  r(8) = " INDUSTRY GROUP:        GROWTH RATE  GROWTH RATE  CAP. ASSETS    TREND";
}

// ---- Single industry ----

struct CompanyRow {
  std::string line;
  float share = 0;
};

// What the listing has met so far, for the footnotes.
struct Marks {
  bool bonds = false;
  bool convertible = false;
  bool controlled = false;
};

struct IndustryOutlook {
  float shortfall_ahead = 0;  // y: % of demand not covered half a year ahead
  double capacity_ahead = 0;  // P
};

// Price to net worth as a percentage. MktValue counts hundreds of millions
// and NetWorth millions, so r = 100 x MktValue / NetWorth is the price as a
// multiple of net worth. At 100 times net worth or more (five digits), or
// without a positive net worth, there is no meaningful figure.
std::string PriceToNetWorth(GameState& g, int32_t N) {
  g.PriceMode = 2;
  StockPrice(g, N);
  if (g.NetWorth > 0) {
    const double r = 100 * g.MktValue(N) / g.NetWorth;
    if (r < 100) return " " + Column("* ####", 100 * r, 4) + "% " + text::Space(5);
  }
  return "   NMF" + text::Space(6);
}

std::string RatingWithBondMark(GameState& g, int32_t N, Marks& marks) {
  std::string s = text::Right(text::Space(4) + g.RatingText, 3);
  if (g.BondFaceTotal <= 0) return s + text::Space(4);
  if (text::Instr(g.BCOUP(N), "cv") > 0) {
    marks.convertible = true;
    return s + " ** ";
  }
  marks.bonds = true;
  return s + " *  ";
}

// A large share earns more, but past 60 % the market share no longer adds
// its full premium.
double ProjectedReturn(GameState& g, int32_t N, const IndustryOutlook& o, float share) {
  double q = 0.2 * share - 4;
  if (q > 8) q = 5;
  return o.shortfall_ahead + q + g.MgmtQuality(N) - g.SpendRate(N);
}

std::string ShareColumn(GameState& g, int32_t N, float share, Marks& marks) {
  std::string s = Column("* ###.0", share, 5) + "%       ";
  if (g.Owner(N) >= kFirstCorp && g.Owner(N) != N) {
    s = text::Replace(s, "%  ", "%_C");
    marks.controlled = true;
  }
  return text::Left(s, 12);
}

CompanyRow BuildRow(GameState& g, int32_t N, const IndustryOutlook& o, float share, Marks& marks) {
  g.GR(N) = std::clamp<int16_t>(g.GR(N), -10, 60);
  std::string line = Fit(g.Sym(N), 10);
  line += PriceToNetWorth(g, N);
  line += RatingWithBondMark(g, N, marks);
  line += Column("* ###.0", DivYield(g, N), 5) + "%     ";
  const double w = g.WorkingCapital(N) * (1 + 0.005 * g.GR(N));
  if (o.capacity_ahead > 0) share = static_cast<float>(100 * w / o.capacity_ahead);
  line += text::Left(Column("* ###.0", ProjectedReturn(g, N, o, share), 5) + "%        ", 13);
  line += ShareColumn(g, N, share, marks);
  line += text::Left(Column("* ###", g.GR(N), 3) + "%      ", 8);
  line += text::Using("* ###", g.SpendRate(N)) + "%";
  if (g.PickWhat == "ChangeCorp") line = WithLinkTag(line, "@C", N);
  return {line, share};
}

void SingleIndustryHeader(GameState& g, ReportText& r, int16_t k) {
  const std::string t = "6-MONTH PROJECTION FOR:  " + g.IndName(k) + " INDUSTRY";
  r(3) = text::Space(42 - text::CInt(t.size() / 2.0)) + t;
  r(4) = text::RepeatChar(83, '-');
  const char* last = SpendType(k) == 2 ? "MARKETING" : "R & D EXP.";
  r(5) = "                                     PROJECTED PRE-  PROJECTED PLANNED   % OF SALES";
  r(6) = " COMPANY  PRICE TO   CREDIT    DIV.  TAX RETURN ON    MARKET   CAPACITY  SPENT FOR";
  r(7) = std::string("(SYMBOL)  NET WORTH  RATING   YIELD  CAPITAL ASSETS   SHARE    GROWTH%   ") + last;
  r(8) = "--------  ---------  -------  -----  --------------  --------  --------  ----------";
}

// The companies listed in the report, at most this many lines down.
constexpr int32_t kLastCompanyLine = 975;

// Lists the industry's active companies from line 9, largest projected
// share first; returns the last line used. `in_hand` follows the company
// being listed, for the error report.
int32_t ListCompanies(GameState& g, ReportText& r, int16_t k, Marks& marks, int32_t& in_hand) {
  SupplyDemand(g, k);
  const IndustryOutlook o{static_cast<float>(g.PassVal2), g.PassVal3};
  ClearScratch(g);
  std::vector<CompanyRow> rows;
  float share = 0;  // kept from company to company while there is no capacity ahead
  int32_t n = 8;
  for (int32_t N = kFirstCompany; N <= kMaxEntity && n < kLastCompanyLine; ++N) {
    if (g.ST(N) != 1 || g.IndNum(N) != k) continue;
    in_hand = N;
    rows.push_back(BuildRow(g, N, o, share, marks));
    share = rows.back().share;
    ++n;
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CompanyRow& a, const CompanyRow& b) { return a.share > b.share; });
  for (size_t i = 0; i < rows.size(); ++i) r(static_cast<int32_t>(9 + i)) = rows[i].line;
  return n;
}

// The footer under the company lines; returns the last line written.
int32_t Footer(GameState& g, ReportText& r, int16_t k, int32_t n, const Marks& marks) {
  r(++n) = r(8);
  r(++n) = "                PROJECTED INDUSTRY DEMAND GROWTH FOR THIS YEAR:  " +
           text::Right(text::Using("* ###", g.IndGrowth(k)) + "%", 4);
  r(++n) = "                ESTIMATED LONG-TERM INDUSTRY DEMAND GROWTH RATE: " +
           text::Right(text::Using("* ###", g.IDGRO(k)) + "%", 4);
  r(++n) = text::RepeatChar(83, '-');
  const std::string indent = text::Space(10);
  if (marks.bonds) r(++n) = indent + " * - Indicates that the company has publicly-traded bonds outstanding.";
  if (marks.convertible) r(++n) = indent + "** - Indicates that the company's bonds are convertible into stock.";
  if (marks.controlled) r(++n) = indent + "_C - Denotes company controlled by another corporation.";
  return n;
}

void Refusal(GameState& g, ReportText& r, int16_t k) {
  if (k > 0) {
    r(4) = "     No projections available for the currently selected industry group:";
    r(6) = "     " + g.IndName(k) + (k < kFirstIndustry ? " INDUSTRY." : "");
  } else {
    r(4) = "You must select an industry first, to display info for that industry.";
  }
}

// A full table ends five empty lines above "@END", a short text right
// after its last line.
int32_t EndLine(int32_t n) {
  if (n > 16 && n < 980) n += 5;
  return n + 3;
}

void ShowSingleIndustry(GameState& g, int16_t k, int32_t& in_hand) {
  ReportText r(1500);
  int32_t n = 5;
  if (OperatingIndustry(k)) {
    SingleIndustryHeader(g, r, k);
    Marks marks;
    n = ListCompanies(g, r, k, marks, in_hand);
    n = Footer(g, r, k, n, marks) - 2;
  } else {
    Refusal(g, r, k);
  }
  n = EndLine(n);
  r(n) = "@END";
  g.PickMode = g.SingleScreen == 1 ? "84" : "90";
  r.Show(g, n, "=== " + g.IndName(k) + " INDUSTRY PROJECTIONS (RANKED BY MARKET SHARE) ===");
}

}  // namespace

void AllIndustriesProjections(GameState& g) {
  int16_t k = 0;
  Trap(
      g, "All Industries Projections",
      [&] {
        ReportText r(100);
        AllIndustriesHeader(r);
        for (k = 1; k <= kMaxIndustry; ++k) r(9 + k) = WithLinkTag(IndustryLine(g, k), "@I", k);
        std::sort(r.lines().begin() + 10, r.lines().begin() + 81);
        r(81) = text::RepeatChar(72, '-');
        r(82) = "* N/A means Not Applicable";
        r(85) = "@END";
        g.PickMode = "50";
        r.Show(g, 85, "           === ANNUAL GROWTH RATES FOR ALL INDUSTRIES ===");
      },
      [] { return std::string(); }, [&] { return k; });
}

void SingleIndustryProjections(GameState& g, int16_t k) {
  if (k == kFundIndustry) {
    FundStrategiesReport(g);
    return;
  }
  int32_t in_hand = 0;
  Trap(
      g, "Single Industry Projections", [&] { ShowSingleIndustry(g, k, in_hand); },
      [] { return std::string(); }, [&] { return in_hand; });
}

}  // namespace tess
