// The list of the companies in which the current player has a stake: stock
// held long or short, convertible bonds or options, one linked line each
// with the earnings trend per share and the two ratings.
#include <algorithm>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/holdings.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/analysis.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// Nine characters wide, the same as a figure from PerShare, so that the columns stay aligned.
constexpr const char* kNotAvailable = "   N/A   ";
// CompanyLine appends this mark and MarksShort later searches the finished line for it, so both
// must use the same text.
constexpr const char* kShortMark = " **";
constexpr long kStakeSlots = 15;

void ClosedAccountNotice(GameState& g) {
  const std::string text =
      "You want to see your companies' earnings? What companies? Are you delusional?\r\r"
      "You no longer own any stocks, bonds, options, futures, or anything else except for a begging "
      "bowl. And you owe a lot of money that you will never repay to anyone.";
  g.ui().MessageBox({text, "NOTICE RE CLOSED ACCOUNT", platform::Buttons::kOk, platform::Icon::kStop, 1, true});
}

// Returns nine lines. ShowList repeats the last of them, at index 8, as the rule under the list,
// so a line added or removed here needs that index changed too.
std::vector<std::string> Header(const GameState& g) {
  const bool change = g.PickWhat == "ChangeCorp";
  std::string first = "           CLICK ON A COMPANY TO CHOOSE IT";
  std::string rule = "           -------------------------------";
  if (change) {
    first += " AS THE \"SELECTED COMPANY\"";
    // The 26 dashes match the 26 characters just added to the heading.
    rule += std::string(26, '-');
  }
  return {first,
          rule,
          "    COMPANIES IN WHICH YOU HAVE STOCK, OPTIONS, OR CONVERTIBLE BONDS",
          std::string(71, '-'),
          "                           Earnings Trend Per Share",
          "                           ------------------------",
          "                           Prior     Last     Next   Credit  Analyst's",
          "       Company Name       Yr. Qtr.  Quarter  (Proj.) Rating   Rating",
          "------------------------- -------- -------- -------- ------ -----------"};
}

void Collect(std::vector<int32_t>& list, int32_t c) {
  // Zero stands for no company, and a company held in several ways is listed once, at the place
  // where it was first found.
  if (c != 0 && std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Stock slots first, then convertible bonds without stock, then options.
std::vector<int32_t> StakeCompanies(GameState& g, int32_t p) {
  std::vector<int32_t> list;
  for (long k = 1; k <= kStakeSlots; ++k) Collect(list, g.HoldCorp(k, p));
  for (long k = 1; k <= kStakeSlots; ++k) {
    const int32_t issuer = g.BondHoldIssuer(k, p);
    // The issuer's range is checked before it is used as an index for the coupon text below.
    if (issuer < kFirstCorp || issuer > kMaxEntity) continue;
    // Only bonds whose coupon text contains "cv" count. Issuers with a stock position were already
    // collected by the loop above.
    if (text::Instr(g.BCOUP(issuer), "cv") > 0 && HoldingSlot(g, p, issuer) == 0) Collect(list, issuer);
  }
  // A record naming no company, below 11 or above 1600, adds nothing.
  const long count = static_cast<long>(text::Val(g.OptionLedger(0)));
  // Record 0 holds the number of records as text; the array's upper bound also limits the loop in
  // case that number is larger.
  for (long r = 1; r <= count && r <= g.OptionLedger.Hi(); ++r) {
    const std::string& rec = g.OptionLedger(r);
    if (text::RoundHalfEven(text::Val(text::ParseField(rec, "|", 3))) != p) continue;
    // The company number stays a double until its range is checked, so an oversized value is never
    // cast to an integer.
    const double c = text::RoundHalfEven(text::Val(text::ParseField(rec, "|", 1)));
    if (c >= kFirstCorp && c <= kMaxEntity) Collect(list, static_cast<int32_t>(c));
  }
  return list;
}

// Text longer than the width keeps its first characters; shorter text is padded on the left.
std::string RightIn(const std::string& s, size_t width) {
  return s.size() >= width ? s.substr(0, width) : std::string(width - s.size(), ' ') + s;
}

// Earnings per share of an earnings figure, two blanks behind it, right
// aligned in nine columns.
std::string PerShare(const GameState& g, int32_t c, double earnings) {
  // Zero shares must be caught before the division. Otherwise earnings of 50000 on 200 shares give
  // 0.01 * 50000 / 200, shown as 2.50.
  if (earnings == 0 || g.Shares(c) == 0) return kNotAvailable;
  return RightIn(text::Right(text::Using("#####.00", 0.01 * earnings / g.Shares(c)) + "  ", 9), 9);
}

std::string SummaryPerShare(const GameState& g, int32_t c, long field) {
  if (g.IndNum(c) == kFundIndustry) return kNotAvailable;
  return PerShare(g, c, text::Val(text::ParseField(g.CorpSummary(c), "|", field)));
}

// Each rating is padded to eleven characters, the width of the last column in the header.
std::string AnalystRating(GameState& g, int32_t c) {
  CorpControl(g, c);
  if (g.PublicPct <= 0) return "NOT TRADED ";
  switch (StockRatingLine(g, c)) {
    case 1: return "STRONG BUY ";
    case 2: return "   BUY     ";
    case 3: return "   HOLD    ";
    case 4: return "   SELL    ";
    default: return "STRONG SELL";
  }
}

// The widths follow the header's rule: 26 for the name, three times 9 for the earnings, 7 for the
// credit rating and 11 for the analyst's rating, 71 in all. A change to one needs the same change
// in Header.
std::string CompanyLine(GameState& g, int32_t p, int32_t c) {
  std::string line = text::Left(g.CorpName(c) + text::Space(26), 26);
  line += SummaryPerShare(g, c, 4) + SummaryPerShare(g, c, 3) + PerShare(g, c, g.ProjEarn(c));
  CorpInfoItems(g, c);
  // The rating text is read from the shared game state right after CorpInfoItems for this company,
  // so no call for another company may come between them.
  line += RightIn(g.RatingText, 5) + "  ";
  line += AnalystRating(g, c);
  // A negative holding slot means the stock is sold short.
  if (HoldingSlot(g, p, c) < 0) line += kShortMark;
  if (g.PickWhat == "ChangeCorp" || g.PickWhat == "GetCorp") line = WithLinkTag(line, "@C", c);
  return line;
}

bool MarksShort(const std::string& line) { return line.find(kShortMark) != std::string::npos; }

void ShowList(GameState& g, std::vector<std::string> lines, std::vector<std::string> companies) {
  // Whole lines are sorted, and since each begins with the company name, the list comes out in
  // order of name.
  std::sort(companies.begin(), companies.end());
  const bool any_short = std::any_of(companies.begin(), companies.end(), MarksShort);
  lines.insert(lines.end(), companies.begin(), companies.end());
  lines.insert(lines.end(), {lines[8], "  ", "  ", any_short ? "    ** Indicates stock that you have sold short" : "",
                             "@END"});
  ReportText r(static_cast<int32_t>(lines.size()));
  // The report's lines are filled from index 1, leaving element 0 alone.
  std::copy(lines.begin(), lines.end(), r.lines().begin() + 1);
  g.PickMode = "34";
  r.Show(g, static_cast<int32_t>(lines.size()),
         "           === LIST OF STOCKS OWNED OR SHORTED BY " + text::UCase(g.CurPlayerName) + " ===");
}

void ListCompanies(GameState& g, int32_t& current) {
  const int32_t p = g.PLAYER;
  // The player number is checked against the range before it indexes the status.
  if (p >= 1 && p <= kMaxEntity && g.ST(p) == 2) {
    ClosedAccountNotice(g);
    return;
  }
  std::vector<std::string> header = Header(g);
  if (p == 0) return;
  PakArray(g);
  const std::vector<int32_t> stakes = StakeCompanies(g, p);
  if (stakes.empty()) {
    std::string notice =
        "You don't currently own (or have short positions in) any stocks, options, or convertible bonds";
    ShowMesg(g, notice);
    return;
  }
  std::vector<std::string> lines;
  for (const int32_t c : stakes) {
    // Set before the line is built, so that if CompanyLine fails, the error handler in MyCorps can
    // name the company being worked on.
    current = c;
    if (c >= kFirstCorp) lines.push_back(CompanyLine(g, p, c));
  }
  ShowList(g, std::move(header), std::move(lines));
}

}  // namespace

void MyCorps(GameState& g) {
  // Declared outside the guarded call because two lambdas share it: one updates it while listing,
  // the other reads it for the error report.
  int32_t current = 0;
  Trap(g, "My Corps", [&] { ListCompanies(g, current); }, nullptr, [&current] { return current; });
}

}  // namespace tess
