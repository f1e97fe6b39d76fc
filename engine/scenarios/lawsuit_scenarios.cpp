// The new-year scenarios in which a company pays damages: a malpractice
// verdict against a large health-care provider, shared with an insurer, and
// product-liability suits against companies of exposed industries. The
// damages come out of cash as an extraordinary item and the share price
// takes a discount through its premium.
#include <string>

#include "core/entity_ranges.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "market/projected_earnings.h"
#include "market/stock_price.h"
#include "market/supply_demand.h"
#include "market/valuation.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kHealthCare = 56;
constexpr int32_t kProviders = 7;  // the largest of the first seven is sued
constexpr int32_t kDrugs = 4;
constexpr int32_t kBiotech = 21;
constexpr int32_t kAirlines = 16;
constexpr int32_t kSuitDraws = 501;

// Cash and the extraordinary items of the period both fall by the amount.
void Charge(GameState& g, int32_t n, double amount) {
  g.Cash(n) -= amount;
  g.XORD(n) -= ToInt64(amount);
}

// The stock price is set at once to the value its new premium gives.
void Reprice(GameState& g, int32_t n) {
  g.PriceMode = 3;
  StockPrice(g, n);
}

std::string Digits(double amount, const char* mask) { return text::Trim(text::Using(mask, amount)); }

// ---- The malpractice verdict ----

// The largest of the first seven active health-care providers; 0 for none.
int32_t Provider(const GameState& g) {
  int32_t best = 0, seen = 0;
  for (int32_t n = kFirstCompany; n <= kMaxEntity && seen < kProviders; ++n) {
    if (g.ST(n) != 1 || g.IndNum(n) != kHealthCare) continue;
    ++seen;
    if (best == 0 || g.MktValue(n) > g.MktValue(best)) best = n;
  }
  return best;
}

struct SuitVerdict {
  int32_t t = 0;        // the defendant
  double damages = 0;   // D, in the game currency
  double share = 0;     // the insurer's part of it
  std::string insurer;  // what the news says the insurer pays
};

// A second verdict shows its own report instead of the news item.
void VerdictReport(GameState& g, ScenarioRun& s, const SuitVerdict& v) {
  s.line_count = 11;
  s.Line(2) = text::UCase(g.Headline);
  s.Line(5) = "In another huge victory for American trial lawyers, a major";
  s.Line(6) = "health care provider has been held liable in a Vermont case,";
  s.Line(7) = "in which a jury has awarded a HMO patient a humongous punitive";
  s.Line(8) = "damages judgment against " + g.CorpName(v.t) + " in the amount";
  s.Line(9) = "of " + g.CurrencySym + Digits(v.damages, "#####") + " " + g.MillionWord + "illion.";
  g.PassVal1 = g.PassVal2 = 0;
}

// The insurer drawn pays its share; a free slot leaves it to the defendant.
void InsurerPays(GameState& g, const SuitVerdict& v) {
  const auto i = static_cast<int32_t>(g.rng.Range(kFirstInsurer, kLastInsurer));
  if (g.ST(i) != 1) {
    Charge(g, v.t, v.share);
    AddNews(g, v.t, 0);
    return;
  }
  g.Cash(i) -= v.share;
  g.InsInForce(i) -= v.share;
  g.PL(i) -= v.share;
  AddNews(g, v.t, 0);
  g.Headline = "Insurer " + g.Sym(i) + " must pay " + v.insurer + " in " + g.Sym(v.t) + " medical malpractice suit.";
  EquityEarnings(g, i);
  g.PricePremium(i) -= 15;
  Reprice(g, i);
}

void Malpractice(GameState& g, ScenarioRun& s) {
  if (g.Year < g.StartYear + 5) return PutBack(g, s);
  if (g.ScenState(40) == 9) g.ScenState(40) = 4;  // it may happen once more
  SuitVerdict v;
  v.t = Provider(g);
  if (v.t == 0) return PutBack(g, s);
  v.damages = text::RoundHalfEven(g.ExchRate * text::RoundHalfEven(5000 + 7000 * Rnd(g)));
  Charge(g, v.t, 0.35 * v.damages);
  g.PassVal1 = v.damages;
  g.PassVal2 = v.t;
  v.share = text::RoundHalfEven(0.65 * v.damages);
  // The news rounds the insurer's part down to nine tenths.
  v.insurer = text::Trim(g.CurrencySym) + text::Using("#####", 0.9 * v.share) + " " + g.MillionWord + "illion";
  g.Headline = g.Sym(v.t) + " held liable for " + text::Trim(g.CurrencySym) + Digits(v.damages, "#####") + " " +
               g.UnitLetter + ". in damages to aggrieved patient.";
  if (g.ScenState(40) == 4) {
    FutureText(g, 64, v.insurer);
    s.line_count = -1;
  } else {
    VerdictReport(g, s, v);
  }
  InsurerPays(g, v);
  EquityEarnings(g, v.t);
  g.PricePremium(v.t) -= 20;
  Reprice(g, v.t);
}

// ---- Product liability ----

bool Exposed(const GameState& g, int32_t industry) {
  if (g.DrugFlag > 0 && (industry == kDrugs || industry == kBiotech)) return false;
  return In(industry, {3, 4, 6, 15, 16, 17, 20, 21, 24, 28, 29, 30, 34, 51, 57, 67, 68, 69});
}

// An active company of an exposed industry; 0 when the draws find none.
int32_t Defendant(GameState& g) {
  for (int32_t draw = 0; draw < kSuitDraws; ++draw) {
    const auto c = static_cast<int32_t>(g.rng.Range(kFirstCompany, kMaxEntity));
    if (g.ST(c) == 1 && Exposed(g, g.IndNum(c))) return c;
  }
  return 0;
}

struct Suit {
  int32_t item = 0;
  std::string headline;  // empty: the generic one
};

std::string DrugRemark(const GameState& g, int32_t c) {
  const size_t name = g.CorpName(c).size();
  std::string r = g.IndNum(c) == kBiotech ? "large drugmaker, sank" : "biotech company, sank";
  if (name < 17) r += " sharply";
  if (name < 11) r += " today";
  return r;
}

Suit SuitOf(GameState& g, int32_t c) {
  const std::string& sym = g.Sym(c);
  switch (g.IndNum(c)) {
    case 3:
    case 67:
    case 68: return {107, sym + "'s SUVs found hazardous to other drivers."};
    case kDrugs:
    case kBiotech:
      g.HumorText = DrugRemark(g, c);
      g.DrugFlag = 1;
      return {130, sym + " cancels major new drug, due to high fatality rate in tests."};
    case 6: return {108, ""};
    case 15: return {109, ""};
    case kAirlines: return {110, "Air carrier " + sym + " sued by passengers for health problems."};
    case 17: return {111, "Drinkers win massive product liability judgment against " + sym};
    case 20:
    case 51: return {112, "Chemical company " + sym + " sued as public nuisance."};
    case 24: return {113, ""};
    case 28: return {114, ""};
    case 29: return {115, sym + " TV/movies held to incite violent crimes by viewers."};
    case 30: return {116, sym + " rocked by damage suit, cellphone-cancer connection"};
    case 34: return {117, sym + " held liable for its sugary soft drinks."};
    case 57: return {118, "Restaurant chain " + sym + " sued for fattening its customers."};
    default: return {119, sym + " successfully sued for health risks from its power lines."};
  }
}

std::string GenericHeadline(GameState& g, int32_t c, const std::string& amount) {
  if (Rnd(g) < 0.5) return g.Sym(c) + " must pay damages of " + amount + " in product liability case.";
  return g.Sym(c) + " hit for " + amount + " in damages, in product liability lawsuit.";
}

// The industry's demand falls when its leader was sued, else half the time.
void DemandFalls(GameState& g, int32_t c) {
  const auto industry = static_cast<int16_t>(g.IndNum(c));
  const int32_t leader = SupplyDemand(g, industry);
  if (leader == c || Rnd(g) < 0.5) g.IndDemand(industry) = ToInt64(g.IndDemand(industry) * 0.9);
  g.PassVal1 = g.PassVal2 = g.PassVal3 = 0;
}

void ProductLiability(GameState& g, ScenarioRun& s) {
  const int32_t c = Defendant(g);
  if (c == 0 || g.IndNum(c) == g.LastSuitInd) return PutBack(g, s);
  g.LastSuitInd = g.IndNum(c);
  CorpInfoItems(g, c);
  if (g.NetWorth < g.ExchRate * 500) {  // too small to be worth suing: undo the draw
    if (g.ScenState(s.n) == 9) return PutBack(g, s);
    g.ScenState(s.n) -= 1;
    return;
  }
  s.line_count = -1;
  // Working capital: the company's receivables and stock in trade.
  const double damages = 0.5 * (0.3 * g.WorkingCapital(c) + g.NetWorth * (0.4 + 0.8 * Rnd(g)));
  std::string amount = text::Trim(g.CurrencySym) + Digits(damages, "* #################") + " ";
  if (g.ScenState(s.n) == 9) g.ScenState(s.n) = 1;  // it may recur
  const Suit suit = SuitOf(g, c);
  amount += g.IndNum(c) == kAirlines ? g.MillionWord + "illion" + g.CurrencyUnit + "." : g.UnitLetter + ".";
  Charge(g, c, damages);
  g.PricePremium(c) = -40;
  Reprice(g, c);
  EquityEarnings(g, c);
  g.PassVal1 = 0;
  g.PassVal2 = c;
  FutureText(g, suit.item, amount);
  g.Headline = suit.headline.empty() ? GenericHeadline(g, c, amount) : suit.headline;
  DemandFalls(g, c);
  MortgageTrigger(g, 1.0 / 3);
}

}  // namespace

bool LawsuitScenarios(GameState& g, ScenarioRun& s) {
  if (s.n == 40) {
    Malpractice(g, s);
  } else if (s.n >= 88 && s.n <= 90) {
    ProductLiability(g, s);
  } else {
    return false;
  }
  return true;
}

}  // namespace tess
