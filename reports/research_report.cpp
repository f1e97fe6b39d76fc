// The research report on the selected company: who may see it, what the
// report settles in the company's books before it writes, the header, the
// sections in their order, the analyst's recommendation and target price,
// the recent headlines, and the hand-over to the report window.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/control.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "reports/absorb_overdraft.h"
#include "reports/cover_overdraft.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/research.h"
#include "reports/research_report.h"
#include "reports/status.h"
#include "shell/form_utils.h"
#include "shell/play/report_window.h"
#include "shell/play/selection.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/physical.h"

namespace tess {
namespace {

// The overdraft cover leaves this share of the deficit as cash.
constexpr double kResearchCushion = 0.05;
// Lines the closing block needs after the last narrative line: the country
// line and its two blank lines, recommendation, target, the headline
// heading with its gap and underline, and the gap before "@END".
constexpr int32_t kLastNarrativeLine = kResearchShown - 13;
const std::string kDashRule(60, '-');

void CloseDialogs(GameState& g) {
  DestroyWindow(g, "FORM20");
  DestroyWindow(g, "FORM22");
  DestroyWindow(g, "FORM23");
  g.Form20Open = g.Form22Open = g.Form23Open = 0;
}

// The company the report is about, or 0 when there is none to report on.
int32_t ReportedCompany(GameState& g) {
  int32_t e = g.Selected;
  if (e < kFirstCorp) {
    if (IsPlayer(e) && g.ST(e) == 2) {
      Status2Mesg(g, e);
      return 0;
    }
    e = AskForCompany(
        g, g.CurPlayerName + ": You must first select the corporation on which you wish to see a Research Report.");
    if (e == 0) return 0;
  }
  if (g.ST(e) == 1) return e;
  if (g.ST(e) == 2) Status2Mesg(g, e);
  return 0;
}

// Brings the company's books up to date: an overdraft is borrowed where the
// credit allows, else taken from the business assets; then the company is
// valued and quoted afresh.
void Prepare(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  PhysDuplcates(g, e);
  CorpInfoItems(g, e);
  CoverOverdraft(g, e, kResearchCushion);
  AbsorbOverdraft(g, e, g.BusinessAssets(e));
  CorpInfoItems(g, e);
  r.credit_left = g.CreditAvail;
  r.futures_gain = ToInt64(g.FuturesUnreal);
  g.PriceMode = 0;
  StockPrice(g, e);
}

void Header(GameState& g, ResearchText& r) {
  r.lines(2) = "     " + kDashRule;
  r.lines(3) = "     RESEARCH REPORT ON " + r.name;
  r.lines(4) = "     BACKGROUND INFO:  (SYMBOL: " + g.Sym(r.entity) + ")   STOCK PRICE: " + g.PriceText;
  r.lines(5) = "     " + kDashRule;
  r.counter = 7;
}

void Narrative(GameState& g, ResearchText& r) {
  const int32_t industry = g.IndNum(r.entity);
  const bool bank = industry == kBankIndustry;
  if (industry != kFundIndustry) {
    ResearchEarnings(g, r);
    ResearchSubsidiary(g, r);
    if (bank || industry == kInsurerIndustry) ResearchBanksInsurers(g, r);
    ResearchOperations(g, r);
    if (bank) ResearchBankOverhead(g, r);
    ResearchManagement(g, r);
  } else {
    ResearchFund(g, r);
  }
  ResearchCondition(g, r);
}

// A narrative too long for the window is cut where the closing block must
// start, so that the report the window gets still ends.
void CutNarrative(ResearchText& r) {
  if (r.counter <= kLastNarrativeLine) return;
  for (int32_t i = kLastNarrativeLine; i <= kResearchLines; ++i) r.lines(i).clear();
  r.counter = kLastNarrativeLine;
}

void CountryLine(GameState& g, ResearchText& r) {
  r.lines(r.counter) = "<< " + r.name + " is incorporated in: " + g.CountryName(g.Country(r.entity)) + ".";
  r.counter += 3;
}

// The analyst's rating of a publicly traded stock; 0 when it is not traded.
int32_t Recommendation(GameState& g, ResearchText& r) {
  if (g.PublicPct <= 0) {
    g.ResearchRating = 0;
    return 0;
  }
  g.PriceMode = 4;
  StockPrice(g, r.entity);
  const int32_t rating = StockRatingLine(g, r.entity);
  g.ResearchRating = rating;
  r.Put("   ANALYST'S RECOMMENDATION:  " + text::UCase(g.RatingWord));
  return rating;
}

// The target price from the evaluated value V: each step rounded at once.
int32_t TargetPrice(GameState& g, int32_t e, int32_t rating) {
  g.PriceAux = 0.4 * g.PriceAux / g.Shares(e);
  int32_t t = text::CInt(2.6 * g.PriceAux);
  const bool lucky = e % 3 == g.Quarter % 2;
  if (rating == 1 || rating == 2) {
    t = text::CInt(1.05 * t);
    if (rating == 1) t = text::CInt(1.05 * t);
    if (lucky) t = text::CInt(1.15 * t);
  } else if (rating >= 4) {
    t = text::CInt(0.95 * t);
    if (rating == 5) t = text::CInt(0.95 * t);
    if (lucky) t = text::CInt(0.9 * t);
  }
  return t;
}

void Target(GameState& g, ResearchText& r, int32_t rating) {
  const int32_t e = r.entity;
  if (g.PublicPct <= 0 || g.IndNum(e) == kFundIndustry) return;
  int32_t t = TargetPrice(g, e, rating);
  g.SharePrice = g.MktValue(e) / g.Shares(e);
  const double price = g.SharePrice;
  bool shown = (rating <= 3 && 1.05 * price < t) || (rating >= 4 && 0.95 * price > t);
  const int32_t code = g.CredRating(e);
  if (code <= 1) {
    shown = true;
    t = text::CInt(t * (0.2 + 0.1 * g.rng.Rnd()));
    if (code == 0) t = 0;
  }
  if (!shown) return;
  if (t < 10 && code > 1) return;
  r.Put("   ANALYST'S TARGET PRICE:    " + (t == 0 ? std::string("ZERO") : Masked(kWholeMask, t)));
}

// The headlines that name the company, newest first, as many as leave room
// for the end marker inside the lines the window gets.
void RecentHeadlines(GameState& g, ResearchText& r) {
  r.counter += 3;
  const int32_t heading = r.counter++;
  const std::string ticker = g.Sym(r.entity);
  // The list keeps its newest headline in the last element.
  for (int32_t k = 60; k >= 1 && r.counter + 5 <= kResearchShown; --k) {
    const std::string h = " - " + g.Headlines(k) + " ";
    if (NewsAbout(h, ticker)) r.lines(++r.counter) = text::RTrim(h);
  }
  if (r.counter == heading + 1) return;
  r.lines(heading) = "   RECENT NEWS HEADLINES REGARDING " + r.name + ":";
  r.lines(heading + 1) = "   " + std::string(r.lines(heading).size() - 3, '-');
}

void HandOver(GameState& g, ResearchText& r) {
  r.counter += 2;
  r.lines(r.counter + 2) = "@END";
  for (int32_t i = 1; i <= kResearchShown; ++i) g.ReportLines(i) = r.lines(i);
  g.ReportCaption =
      "=== RESEARCH REPORT PREPARED FOR " + text::UCase(g.CorpName(g.PLAYER)) + " on " + r.name + " ===";
  g.ReportPrintable = 1;
  g.PickMode = "64";
  ShowReport(g);
}

void Report(GameState& g, ResearchText& r) {
  CloseDialogs(g);
  r.entity = ReportedCompany(g);
  if (r.entity == 0) return;
  r.name = g.SelectedName;
  Prepare(g, r);
  Header(g, r);
  Narrative(g, r);
  CutNarrative(r);
  CountryLine(g, r);
  const int32_t rating = Recommendation(g, r);
  Target(g, r, rating);
  RecentHeadlines(g, r);
  HandOver(g, r);
}

}  // namespace

void ResearchReport(GameState& g) {
  ResearchText r;
  Trap(
      g, "Research Report", [&] { Report(g, r); }, nullptr, [&] { return r.entity; });
}

}  // namespace tess
