// The database search itself: the criteria test of one company, the count,
// the list of companies and the list of bond issues. The settings come from
// the search screen (reports/search_dialog.cpp).
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/finance/corporate_finance.h"
#include "market/bond_prices.h"
#include "market/control.h"
#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/report_text.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/history_stats.h"
#include "reports/report_columns.h"
#include "reports/search.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "shell/play/report_window.h"
#include "shell/typed_number.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using S = DbSearchSettings;

constexpr size_t kMostListed = 1500;
constexpr double kCashFlowBeforeDebt = -99;

// Market capitalisation in millions, read afresh at each use: the floor
// below may have raised it.
double Cap(const GameState& g, int32_t e) { return 100.0 * g.MktValue(e); }

bool HasSummary(const GameState& g, int32_t e) { return g.CorpSummary(e).size() >= 20; }

// The latest quarter's earnings: field 3 of the summary record.
double LatestQuarter(const GameState& g, int32_t e) {
  return text::Val(text::ParseField(g.CorpSummary(e), "|", 3));
}


// ---- Steps that read the tables only --------------------------------------

// A convertible issue's premium over its conversion value is above the
// limit. Without a conversion figure, shares or a price there is no
// conversion value to weigh the bond against, and the issue fails.
bool PremiumTooHigh(GameState& g, int32_t e, int32_t limit) {
  const double v = IssueTerms(g, e).level;
  const double shares = g.Shares(e);
  const double price = shares > 0 ? g.MktValue(e) / shares : 0;
  if (!(v > 0) || !(shares > 0) || !(price > 0)) return true;
  const double per_bond = text::RoundHalfEven(1000 / (v / shares) * 10000) / 10000;
  const double conversion = price * per_bond;
  if (!(conversion > 0)) return true;
  const double bond = 10 * g.BondPrice(e).ToDouble();
  return 100 * (bond - conversion) / conversion > limit;
}

bool ConvertibleFails(GameState& g, const S& s, int32_t e) {
  if (g.BCOUP(e).find("cv") == std::string::npos) return true;
  return s.ConvPremMax >= 1 && PremiumTooHigh(g, e, s.ConvPremMax);
}

bool ManagementFails(GameState& g, const S& s, int32_t e) {
  const int32_t m = MagVsIndustry(g, e, 0);
  return (s.MgmtText == "Good" && m < 9) || (s.MgmtText == "Average" && m < -6);
}

bool EarningsUpFails(const GameState& g, const S& s, int32_t e) {
  if (!HasSummary(g, e)) return true;
  const double p = g.ProjEarn(e);
  return p <= 0 || p < LatestQuarter(g, e) * (1 + s.EarnUpPct * 0.01f);
}

bool EarningsYearsFail(const GameState& g, const S& s, int32_t e) {
  if (HasSummary(g, e) && LatestQuarter(g, e) < 0.25 * g.PL1(e)) return true;
  if (!(g.PL2(e) < g.PL1(e))) return true;
  if (s.EarnYrs > 1 && !(g.PL3(e) < g.PL2(e))) return true;
  return s.EarnYrs == 3 && !(g.PL4(e) < g.PL3(e));
}

// The last four quarters' earnings, counted from the company's own quarter:
// one quarter back while its turn in this pass is still to come.
double TrailingEarnings(const GameState& g, int32_t e) {
  const int32_t q = g.COCNT < e ? g.Quarter - 1 : g.Quarter;
  const double ytd = g.EarnYTD(e);
  const double last_year = g.PL1(e);
  switch (q) {
    case 1: return ytd + 0.75 * last_year;
    case 2: return ytd + 0.5 * last_year;
    case 3: return ytd + 0.25 * last_year;
    default: return last_year;
  }
}

bool PriceEarningsFails(const GameState& g, const S& s, int32_t e) {
  const double t = TrailingEarnings(g, e);
  return t <= 0 || s.PeMax * t < Cap(g, e);
}

// Steps before the valuation: a company failing here costs no valuation
// and is left unchanged.
bool PassesTableTests(GameState& g, const S& s, int32_t e) {
  const int32_t ind = g.IndNum(e);
  if (ind == kFundIndustry) return false;
  if ((s.BondsOn || s.ConvOn) && g.JBOS(e) <= 0) return false;
  if (s.ConvOn && ConvertibleFails(g, s, e)) return false;
  if (s.CapOn && (Cap(g, e) > s.CapMax || Cap(g, e) < s.CapMin)) return false;
  if (s.NoFinOn && (ind < 3 || ind == kHoldingIndustry)) return false;
  if (s.MgmtOn && ind < kHoldingIndustry && ManagementFails(g, s, e)) return false;
  if (s.EarnUpOn && EarningsUpFails(g, s, e)) return false;
  if (s.EarnYrsOn && EarningsYearsFail(g, s, e)) return false;
  return !(s.PeOn && PriceEarningsFails(g, s, e));
}

// ---- The valuation and what follows it ------------------------------------

// A company priced under a share of its net worth is lifted there in steps
// of 10 %, and keeps the new value. A value of 0 or less has no step that
// reaches the floor, so it is left alone.
void RaiseToFloor(GameState& g, int32_t e) {
  if (g.NoGame == "Y" || !(g.MktValue(e) > 0)) return;
  const double floor = g.NetWorth * (0.67f + (g.Quarter + g.Difficulty) * 0.01f);
  if (!std::isfinite(floor)) return;
  while (Cap(g, e) < floor) g.MktValue(e) *= 1.1;
}

bool DemandImproving(GameState& g, int32_t ind) {
  SupplyDemand(g, static_cast<int16_t>(ind));
  const bool improving = g.PassVal1 < g.PassVal2;
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
  return improving;
}

bool PassesRatedTests(GameState& g, S& s, int32_t e, int32_t rating) {
  if (s.CredOn && g.CredRating(e) < s.CredMin) return false;
  if (s.AnalystOn) {
    if (s.AnalystCode == 0) s.AnalystCode = 1;
    if (rating != s.AnalystCode) return false;
  }
  if (s.BookOn && (g.NetWorth <= 0 || s.BookPct * 0.01f * g.NetWorth < Cap(g, e))) return false;
  if (s.RoeOn && (g.LastNetWorth(e) <= 0 || g.PL1(e) <= 0 || g.PL1(e) < s.RoeMin * 0.01f * g.LastNetWorth(e)))
    return false;
  if (s.YieldOn && (g.DV(e) <= 0 || DivYield(g, e) < s.YieldMin)) return false;
  const int32_t ind = g.IndNum(e);
  return !(s.DemandOn && ind >= 3 && ind <= kUtilityIndustry && !DemandImproving(g, ind));
}

// A bank's cash flow means nothing to a search; confined to banking, the
// cash-flow boxes go off (once: the next bank no longer reaches this test)
// and the bank passes.
bool BankCashFlowPasses(GameState& g, S& s) {
  if (s.SearchInd != kBankIndustry) return false;
  Notice(g, "Turning off cash flow factors; not relevant for search confined to Banking Industry");
  s.CashFlowOn = s.PreDebtOn = 0;
  g.ui().SetChecked(g.hForm10, kSearchCashFlowBox, false);
  g.ui().SetChecked(g.hForm10, kSearchPreDebtBox, false);
  return true;
}

bool CashFlowPasses(GameState& g, S& s, int32_t e) {
  if (IsBank(e)) return BankCashFlowPasses(g, s);
  g.PassVal1 = 0;
  const int32_t k = CashFlowProj(g, e, 1);
  const bool passes = k == 1 || (k > 1 && s.PreDebtOn != 0 && g.PassVal1 == kCashFlowBeforeDebt);
  g.PassVal1 = 0;
  return passes;
}

// How far the projected earnings fall short: 0 not at all, 1 or 2.
int32_t EarningsShortfall(const GameState& g, int32_t e) {
  const double p = g.ProjEarn(e);
  const double q = LatestQuarter(g, e);
  if (p < 0) return q > p ? 2 : 1;
  if (q > 0 && 0.8f * q > p) return 2;
  return g.PL1(e) > 0 && 0.2f * g.PL1(e) > p ? 1 : 0;
}

bool ShortCandidate(GameState& g, const S& s, int32_t e) {
  if (!HasSummary(g, e) || g.PL1(e) == 0 || g.CredRating(e) == 0) return false;
  if (g.CredRating(e) == 1 && s.NoBankruptOn) return false;
  int32_t score = EarningsShortfall(g, e);
  if (score == 0) return false;
  const int32_t trend = TrendRun(g, e);
  if (trend < -3) {
    ++score;
  } else if (trend > 2) {
    --score;
  }
  const int32_t rating = StockRatingLine(g, e);
  if (rating > 3) ++score;
  if (rating < 3) --score;
  if (1.25 * g.NetWorth > Cap(g, e)) --score;
  if (5 * g.NetWorth < Cap(g, e)) ++score;
  g.PassVal1 = 0;
  if (CashFlowProj(g, e, 1) > 5 && g.PassVal1 != kCashFlowBeforeDebt) ++score;
  g.PassVal1 = 0;
  return score >= 4;
}

bool PassesMarketTests(GameState& g, S& s, int32_t e) {
  if (!s.BondsOn && !s.ConvOn) {
    CorpControl(g, e);
    if (g.PublicPct <= 0) return false;
  }
  if (s.SearchInd >= 1 && s.SearchInd <= kHoldingIndustry && g.IndNum(e) != s.SearchInd) return false;
  if ((s.CashFlowOn || s.PreDebtOn) && !CashFlowPasses(g, s, e)) return false;
  return !(s.ShortOn && !ShortCandidate(g, s, e));
}

// Every criterion in force, cheapest first; a company that fails one is not
// examined further, so the valuation and its side effects happen only for
// companies that get that far.
bool MeetsCriteria(GameState& g, int32_t e) {
  S& s = g.SearchSettings;
  if (!PassesTableTests(g, s, e)) return false;
  const int32_t rating = StockRatingLine(g, e);
  if (s.NoFinOn && g.WorkingCapital(e) < 0.2f * g.TotalAssets) return false;
  RaiseToFloor(g, e);
  return PassesRatedTests(g, s, e, rating) && PassesMarketTests(g, s, e);
}

// ---- Showing the results --------------------------------------------------

void WriteCount(GameState& g, size_t count) {
  g.ui().SetText(g.hForm10, kSearchCountField, std::to_string(count));
}

// None found, or too many to show: a stop box, and no list. True when shown.
bool RefuseToList(GameState& g, size_t count) {
  if (count > 0 && count <= kMostListed) return false;
  const std::string text = count == 0 ? "No companies meet all your search parameters."
                                      : "Found more than 1500 companies.... Too many to display. "
                                        "(You need to tighten up your search parameters.)";
  g.ui().MessageBox({text, g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
  return true;
}

// Fills the report buffer from line 1 and ends it three blank lines on.
void FillReport(GameState& g, const std::vector<std::string>& lines) {
  long i = 1;
  for (const std::string& line : lines) g.ReportLines(i++) = line;
  for (int k = 0; k < 3; ++k) g.ReportLines(i++).clear();
  g.ReportLines(i) = "@END";
}

// Shows the report; a company picked from it ends the search screen.
void ShowAndFollow(GameState& g) {
  g.PickWhat = "ChangeCorp";
  g.ReportPrintable = 1;
  const int32_t before = g.Selected;
  ShowReport(g);
  if (g.Selected != before && g.ui().IsOpen(g.hForm10)) g.ui().EndForm(g.hForm10, 0);
}

// The company's name and symbol within `keep` characters: a long name is
// cut, the symbol in parentheses always stays whole.
std::string NameAndSymbol(const std::string& name, const std::string& sym, std::size_t keep) {
  const std::string tail = " (" + sym + ")";
  if (name.size() + tail.size() <= keep) return name + tail;
  const std::size_t room = keep > tail.size() ? keep - tail.size() : 0;
  return text::RTrim(name.substr(0, room)) + tail;
}

std::string ResultLine(GameState& g, const S& s, int32_t e) {
  std::string line = columns::FitApart(NameAndSymbol(g.CorpName(e), g.Sym(e), 33), 33, 34);
  line += s.CredOn ? "Rated: " + g.RatingText + "      " : "Ind: " + g.IndName(g.IndNum(e));
  return WithLinkTag(line, "@C", e);
}

void CompanyList(GameState& g, int32_t mode) {
  std::vector<std::string> lines;
  size_t count = 0;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1 || !MeetsCriteria(g, e)) continue;
    ++count;
    if (mode != 1) lines.push_back(ResultLine(g, g.SearchSettings, e));
  }
  if (mode == 1) return WriteCount(g, count);
  if (RefuseToList(g, count)) return;
  std::sort(lines.begin(), lines.end());
  FillReport(g, lines);
  g.ReportCaption = "=== RESULTS:  List of Companies Meeting Search Criteria ===";
  ShowAndFollow(g);
}

// ---- The bond-issue list --------------------------------------------------

struct Issue {
  int64_t key = 0;
  bool convertible = false;
  std::string line;
};

// The descriptor's coupon, as the last five characters give it, a blank
// in place of a leading zero.
std::string CouponColumn(const std::string& descriptor) {
  std::string c = text::Right(descriptor, 5);
  if (text::Val(c) < 10) c = " " + text::Right(c, 4);
  return c + "% ";
}

std::string YieldColumn(const GameState& g) {
  if (g.RatingText == "D") return " Nil  ";
  return text::Right(text::Space(6) + text::Using("###.00", g.YieldAux) + "%", 6);
}

std::string RatingColumn(const GameState& g, bool convertible) {
  std::string r = g.RatingText;
  if (r.size() < 3) r = " " + r + " ";
  return "  " + text::Left(r, 3) + (convertible ? "*" : " ");
}

// An amount of whole millions with thousands separators, right-aligned.
std::string AmountColumn(double amount, size_t width) {
  const std::string s = text::Trim(text::Using("* ###,", amount));
  return s.size() >= width ? s : text::Space(static_cast<long>(width - s.size())) + s;
}

std::string IssueLine(GameState& g, int32_t e, bool convertible) {
  const std::string& d = g.BCOUP(e);
  std::string line = columns::Fit(g.CorpName(e), 15) + " " + CouponColumn(d) + text::Left(d, 4) + " ";
  line += YieldColumn(g) + RatingColumn(g, convertible) + text::Using("* ###.00", g.BondPrice(e).ToDouble());
  line += AmountColumn(g.JBOS(e), 13) + AmountColumn(static_cast<double>(g.BondFaceTotal), 17);
  return WithLinkTag(line, "@C", e);
}

std::vector<Issue> ListedIssues(GameState& g) {
  const S& s = g.SearchSettings;
  std::vector<Issue> issues;
  for (int32_t e = kFirstCorp; e <= kMaxEntity; ++e) {
    if (g.ST(e) != 1 || g.JBOS(e) <= 0 || !MeetsCriteria(g, e)) continue;
    CorpInfoItems(g, e);
    if (g.BondFaceTotal <= 0) continue;
    Issue i;
    i.key = s.CredOn ? g.CredRating(e) : static_cast<int64_t>(text::Val(text::Left(g.BCOUP(e), 4))) * 2000 + e;
    i.convertible = g.BCOUP(e).find("cv") != std::string::npos;
    i.line = IssueLine(g, e, i.convertible);
    issues.push_back(std::move(i));
  }
  return issues;
}

const char* const kBondHeader[] = {
    "                            YIELD                   AMOUNT OF         AMOUNT",
    "                       YEAR  TO     CRED. MARKET   BONDS ISSUED      PUBLICLY",
    "ISSUING COMPANY COUPON  DUE MATUR. RATING  PRICE    (MILLIONS)        TRADED",
    "--------------- ------ ---- ------ ------ ------ --------------- ----------------"};

// Best rating first when rated; else earliest maturity, then entity
// number (both in the key). Equal ratings keep the order of the scan.
void SortIssues(std::vector<Issue>& issues, bool by_rating) {
  std::stable_sort(issues.begin(), issues.end(), [by_rating](const Issue& a, const Issue& b) {
    return by_rating ? a.key > b.key : a.key < b.key;
  });
}

std::vector<std::string> BondReportLines(std::vector<Issue>& issues, bool by_rating) {
  SortIssues(issues, by_rating);
  std::vector<std::string> lines(std::begin(kBondHeader), std::end(kBondHeader));
  for (const Issue& i : issues) lines.push_back(i.line);
  if (std::any_of(issues.begin(), issues.end(), [](const Issue& i) { return i.convertible; })) {
    lines.push_back(std::string(79, '-'));
    lines.push_back("  * After credit rating (BBB*) indicates bonds are convertible");
  }
  return lines;
}

void BondIssueList(GameState& g, int32_t mode) {
  S& s = g.SearchSettings;
  std::vector<Issue> issues = ListedIssues(g);
  if (mode == 1) return WriteCount(g, issues.size());
  const std::vector<std::string> lines = BondReportLines(issues, s.CredOn != 0);
  if (RefuseToList(g, lines.size() - std::size(kBondHeader))) return;
  FillReport(g, lines);
  g.ReportCaption = std::string("===  LIST OF PUBLICLY-TRADED CORPORATE BOND ISSUES, SORTED BY ") +
                    (s.CredOn ? "CREDIT RATING" : "MATURITY YEAR") + "  ===";
  g.PickMode = "64";
  ShowAndFollow(g);
  if (s.CredOn || s.BondHintShown) return;
  Notice(g,
      "To sort bonds by credit rating, instead of maturity date, "
      "check the credit rating item and specify a minimum credit rating");
  s.BondHintShown = 1;
}

// ---- Reading the screen's limits ------------------------------------------

// One limit field: its criterion box and flag, the highest value kept, and
// the floor at or below which the criterion goes off (a market-cap bound
// takes its starting value back then).
struct LimitField {
  int field, box;
  int32_t S::*limit;
  int32_t S::*flag;
  int32_t highest;
  int32_t floor;
  int32_t reset;  // 0: none
  const char* suffix;
  const char* name;  // for a notice: "Please enter the <name> as ..."
};

constexpr LimitField kLimitFields[] = {
    {kSearchRoeField, kSearchRoeBox, &S::RoeMin, &S::RoeOn, 1000, -100, 0, "%", "return on equity"},
    {kSearchPeField, kSearchPeBox, &S::PeMax, &S::PeOn, 1000, 0, 0, "", "P/E ratio"},
    {kSearchBookField, kSearchBookBox, &S::BookPct, &S::BookOn, 5000, 0, 0, "%", "price to net worth"},
    {kSearchYieldField, kSearchYieldBox, &S::YieldMin, &S::YieldOn, 100, 0, 0, "%", "dividend yield"},
    {kSearchEarnUpField, kSearchEarnUpBox, &S::EarnUpPct, &S::EarnUpOn, 1000, 0, 0, "%", "earnings increase"},
    {kSearchCapMaxField, kSearchCapBox, &S::CapMax, &S::CapOn, INT32_MAX, 0, 1000, "", "maximum market cap"},
    {kSearchCapMinField, kSearchCapBox, &S::CapMin, &S::CapOn, INT32_MAX, 0, 200, "", "minimum market cap"},
};

// Reads a field's whole number, a "%" or a word after it let be, into its
// limit; an empty field reads 0. A text that is no whole number the game
// holds ("nan", "1E+999", "2.5") leaves the limit as it was: false then.
// Figures beyond a whole-number cell are held at its ends.
bool ReadLimit(GameState& g, const LimitField& f) {
  S& s = g.SearchSettings;
  platform::Ui& ui = g.ui();
  const TypedValue typed = CheckedNumber(ui.GetText(g.hForm10, f.field));
  if (typed.kind != TypedValue::Kind::kEmpty && !IsWholeNumber(typed)) return false;
  int32_t& value = s.*f.limit;
  value = static_cast<int32_t>(
      std::clamp(typed.value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
  if (value > f.highest) {
    value = f.highest;
    ui.SetText(g.hForm10, f.field, std::to_string(value) + f.suffix);
  } else if (value <= f.floor) {
    if (f.reset != 0) {
      value = f.reset;
      ui.SetText(g.hForm10, f.field, std::to_string(value));
    }
    s.*f.flag = 0;
    ui.SetChecked(g.hForm10, f.box, false);
  }
  return true;
}

// Reads every field of the open screen; the first one refused, or none.
const LimitField* ReadLimits(GameState& g) {
  // Only the open screen has limits to read; without it the stored ones stand.
  if (!g.ui().IsOpen(g.hForm10)) return nullptr;
  const LimitField* refused = nullptr;
  Trap(g, "DB Diagnose", [&] {
    for (const LimitField& f : kLimitFields)
      if (!ReadLimit(g, f) && refused == nullptr) refused = &f;
  });
  return refused;
}

// A refused field: the live count shows no figure; the search itself tells
// what the field takes and puts the keyboard on it.
void RefuseLimit(GameState& g, const LimitField& f, int32_t mode) {
  platform::Ui& ui = g.ui();
  if (mode == 1) return ui.SetText(g.hForm10, kSearchCountField, "");
  const std::string typed = ui.GetText(g.hForm10, f.field);
  std::string takes = "Please enter the " + std::string(f.name) + " as a whole number";
  takes += f.highest == INT32_MAX ? " of " + text::LCase(g.UnitLetter) + "illions."
                                  : " of at most " + std::to_string(f.highest) + f.suffix + ".";
  Notice(g, TypedProblem(typed, CheckedNumber(typed)) + " " + takes);
  ui.SetFocus(g.hForm10, f.field);
}

// Clears the cell when it goes out of scope, however the count ends.
struct CountingGuard {
  explicit CountingGuard(int32_t& cell) : cell_(cell) { cell_ = 1; }
  ~CountingGuard() { cell_ = 0; }
  CountingGuard(const CountingGuard&) = delete;
  CountingGuard& operator=(const CountingGuard&) = delete;
  int32_t& cell_;
};

int32_t RunSearch(GameState& g, int32_t& mode) {
  CountingGuard counting(g.SearchCounting);
  S& s = g.SearchSettings;
  if (mode < 3) {
    const LimitField* refused = ReadLimits(g);
    s.SearchEntered = 1;
    if (refused != nullptr) {
      RefuseLimit(g, *refused, mode);
      return 0;
    }
  }
  int32_t result = 0;
  if (mode == 3) {
    mode = 2;
    if (s.SearchEntered == 0) {
      Notice(g, "No Database Search Parameters have been entered yet");
      return 0;
    }
    result = 1;
  }
  if (s.BondsOn || s.ConvOn) {
    BondIssueList(g, mode);
  } else {
    CompanyList(g, mode);
  }
  return result;
}

}  // namespace

void DBDiagnose(GameState& g) { ReadLimits(g); }

int32_t SearchDisplay(GameState& g, int32_t& mode) {
  int32_t result = 0;
  Trap(g, "SearchDisplay", [&] { result = RunSearch(g, mode); });
  return result;
}

}  // namespace tess
