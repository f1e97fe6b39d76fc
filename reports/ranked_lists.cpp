/*
 * Builds and shows one of four ranked company lists, chosen by a mode number. A pass over the
 * industries or the corporations turns each company that qualifies into a finished text line with
 * a numeric sort key. The entries are then sorted from the largest key down, cut to length for two
 * of the lists, and placed under a three-line header in a report. The number of the company being
 * worked on is passed by reference through the gathering functions, so that the error trap around
 * the whole run can report it.
 */
#include "reports/ranked_lists.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/report_text.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "reports/report_columns.h"
#include "shell/messages.h"
#include "text/numbers.h"

namespace tess {
namespace {

using columns::Fit;
using columns::Last;

// These numbers arrive as the mode argument of DBLists. The switches below treat any value other
// than the first three as market cap, while CompanyLine and ShowList test for kMarketCap itself,
// so a new mode needs its own case in each place.
enum Mode : int32_t { kMarketShare = 1, kTaxLosses = 2, kCash = 3, kMarketCap = 4 };

constexpr size_t kLongestTop = 100;  // the cash and market-cap lists stop here
const char* const kNoneFound = "No companies found that meet the search criterion.";
const char* const kClosingRule = "---------------------------------------------------------------------";

// The key is kept beside the text because the text holds a rounded, padded figure that would not
// sort correctly.
struct RankedEntry {
  std::string line;
  double key = 0;
};

struct Headers {
  const char* line1;
  const char* line2;
  const char* line3;
};

Headers HeadersOf(int32_t mode) {
  const char* const money_rule = "-------------------------  -----------------  ------  ----------------";
  switch (mode) {
    case kMarketShare:
      return {"                                                      CREDIT  MARKET",
              "        COMPANY                   INDUSTRY GROUP      RATING  SHARE",
              "-------------------------  -------------------------  ------  -------"};
    case kTaxLosses:
      return {"                               TAX LOSS       CREDIT",
              "  COMPANY                      CARRYOVER      RATING     MARKET CAP", money_rule};
    case kCash:
      return {"                                              CREDIT",
              "  COMPANY                    CASH BALANCE     RATING     MARKET CAP", money_rule};
    default:
      return {"                                                 CREDIT    CONTROLLED",
              "  COMPANY                      MARKET CAP        RATING         BY",
              "-------------------------  ------------------  ----------  ----------"};
  }
}

std::string Caption(int32_t mode, size_t listed) {
  const std::string count = text::Str(static_cast<int32_t>(listed));
  switch (mode) {
    case kMarketShare: return "   === " + count + " COMPANIES WITH 20% OR MORE (CURRENT) MARKET SHARE  ===";
    case kTaxLosses: return "           === " + count + " COMPANIES WITH LARGEST TAX LOSSES  ===";
    case kCash: return "        ===  100 COMPANIES WITH LARGEST CASH BALANCES  ===";
    default: return "    ===  100 COMPANIES WITH LARGEST MARKET CAPITALIZATION  ===";
  }
}

// Who controls n, for the market-cap list: "NO ONE", a player's mark
// ("_P" the current player, "_H" another; none in the single-screen
// edition), or the controlling corporation's symbol.
std::string ControllerColumn(GameState& g, int32_t n) {
  const int32_t o = g.Owner(n);
  if (o < 1 || o > kMaxEntity || o == n) return "NO ONE";
  if (IsPlayer(o)) {
    if (g.SingleScreen == 1) return "NO ONE";
    return o == g.PLAYER ? "  _P  " : "  _H  ";
  }
  const std::string& sym = g.Sym(o);
  // Keeps a blank before the symbol and two after it: four letters take the last 7 characters, "
  // ABCD  ", three letters the last 6, " ABC  ".
  return text::Right("   " + sym + "  ", sym.size() == 4 ? 7 : 6);
}

std::string Amount(GameState& g, double value) {
  return Last("* ##############,", value, 14) + " " + g.UnitLetter + ".";
}

// The line of company n with its sort key; values n for its credit rating.
std::string CompanyLine(GameState& g, int32_t mode, int32_t n, double key) {
  CorpInfoItems(g, n);
  const std::string rating = text::Right("  " + g.RatingText, 3);
  // The header's rule gives the name 25 places and two blanks.
  std::string line = columns::FitApart(g.CorpName(n), 25, 27);
  if (mode == kMarketShare) {
    line += Fit(g.IndName(g.IndNum(n)), 29) + rating + text::Space(3) + text::Using("* ##", key) + "%";
  } else if (mode == kMarketCap) {
    line += Amount(g, key) + "      " + rating + text::Space(9) + ControllerColumn(g, n);
  } else {
    const double cap = text::RoundHalfEven(100 * g.MktValue(n));
    line += Amount(g, key) + "    " + rating + " " + Last("* #############,", cap, 14) + " " + g.UnitLetter + ".";
  }
  return WithLinkTag(line, "@C", n);
}

// Companies of industries 3..69 with at least a fifth of their industry's
// capacity. An industry without capacity has no shares to rank.
void TakeMarketLeaders(GameState& g, std::vector<RankedEntry>& out, int32_t& in_hand) {
  for (int32_t k = kFirstIndustry; k <= kUtilityIndustry; ++k) {
    // Cleared before the call, so that an industry for which no total is set reads as zero and is
    // skipped instead of inheriting the previous industry's total.
    g.IndTotal = 0;
    SupplyDemand(g, static_cast<int16_t>(k));
    g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
    const long double total = g.IndTotal;
    if (total <= 0) continue;
    for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
      if (g.ST(n) != 1 || g.IndNum(n) != k) continue;
      in_hand = n;
      const long double capacity = g.WorkingCapital(n);
      // Tests for a fifth without dividing: with a total of 1500, a capacity of 300 gives 1500 and
      // stays in at 20%, while 299 gives 1495 and is dropped.
      if (5 * capacity < total) continue;
      const double share = static_cast<double>(100 * capacity / total);
      out.push_back({CompanyLine(g, kMarketShare, n, share), share});
    }
  }
}

// The key of company n in list 2..4, or false when n is not listed.
bool KeyOf(GameState& g, int32_t mode, int32_t n, double& key) {
  if (g.ST(n) != 1 || g.IndNum(n) == kFundIndustry) return false;
  switch (mode) {
    // Losses are stored as negative numbers, so the key takes the absolute value to rank the
    // largest loss first. A carryover of -10 is listed, -9 is not.
    case kTaxLosses: key = std::fabs(g.TaxLossCarry(n)); return g.TaxLossCarry(n) <= -10;
    case kCash: key = g.Cash(n); return g.Cash(n) >= 0;
    default: key = 100 * g.MktValue(n); return true;
  }
}

void TakeCorporations(GameState& g, int32_t mode, std::vector<RankedEntry>& out, int32_t& in_hand) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    // Set before KeyOf and CompanyLine run, so that a failure in either is reported with the right
    // company.
    in_hand = n;
    double key = 0;
    if (KeyOf(g, mode, n, key)) out.push_back({CompanyLine(g, mode, n, key), key});
  }
}

void ShowList(GameState& g, int32_t mode, int32_t& in_hand) {
  std::vector<RankedEntry> listed;
  if (mode == kMarketShare) {
    TakeMarketLeaders(g, listed, in_hand);
  } else {
    TakeCorporations(g, mode, listed, in_hand);
  }
  // Stable, so companies with equal keys stay in the order they were gathered. The cut below must
  // follow the sort, or it would keep the lowest entity numbers instead of the largest keys.
  std::stable_sort(listed.begin(), listed.end(), [](const RankedEntry& a, const RankedEntry& b) { return a.key > b.key; });
  if ((mode == kCash || mode == kMarketCap) && listed.size() > kLongestTop) listed.resize(kLongestTop);
  if (listed.empty()) {
    std::string text = kNoneFound;
    ShowMesg(g, text);
    return;
  }
  // Eight extra lines cover the longest case, market cap: three of header, the closing rule, three
  // left blank and the end mark. A hundred companies fill 3 + 100 + 1 + 3 + 1 = 108.
  ReportText r(static_cast<int32_t>(listed.size()) + 8);
  const Headers h = HeadersOf(mode);
  r(1) = h.line1;
  r(2) = h.line2;
  r(3) = h.line3;
  int32_t last = 3;
  for (const RankedEntry& l : listed) r(++last) = l.line;
  if (mode == kMarketCap) r(++last) = kClosingRule;
  last += 3;
  r(++last) = "@END";
  g.PickMode = "50";
  r.Show(g, last, Caption(mode, listed.size()));
}

}  // namespace

void DBLists(GameState& g, int32_t mode) {
  g.PickWhat = "ChangeCorp";
  // Declared outside the callbacks because one writes it and another reads it; 0 means no company
  // was taken up yet.
  int32_t in_hand = 0;
  Trap(
      g, "DBLists", [&] { ShowList(g, mode, in_hand); }, nullptr, [&] { return in_hand; });
}

}  // namespace tess
