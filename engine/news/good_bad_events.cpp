// The random event draw of every tick: the gates, the company drawn, the
// event number that picks the branch, and the common finish that books the
// event on the company, posts its headline and starts the cool-down.
#include <cmath>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "core/int_set.h"
#include "engine/news/company_events.h"
#include "engine/news/event_draw.h"
#include "engine/news/events.h"
#include "market/projected_earnings.h"
#include "market/valuation.h"
#include "platform/clock.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

// The cool-down after a finished event: 20 ticks and the seconds of the
// clock's minute, counted only on ticks that pass the difficulty gate.
constexpr int32_t kCooldownBase = 20;

// The bookkeeping depends on this wording: a tax headline without either phrase would also be
// charged to XORD.
bool TaxWording(const std::string& h) {
  return h.find("tax case") != std::string::npos || h.find("tax dispute") != std::string::npos;
}

void BookOnCandidate(GameState& g, const EventCall& e) {
  const int32_t c = e.candidate;
  g.MktValue(c) *= e.PriceFactor;
  ChartsInsert(g, c);
  // A negative Amount is a gain: -50 adds 50 to Cash and, outside tax cases, 50 to XORD.
  g.Cash(c) -= e.Amount;
  if (!TaxWording(g.Headline)) g.XORD(c) = ToInt64(static_cast<double>(g.XORD(c)) - e.Amount);
  if (e.MgmtDelta != 0) ChangeMgmt(g, c, e.MgmtDelta);
  // Comes last, after cash, XORD and management have taken their new values.
  EquityEarnings(g, c);
}

void Finish(GameState& g, const EventCall& e) {
  if (!e.headline.empty()) {
    // A headline still waiting is posted first, or the new one would overwrite it.
    if (!g.Headline.empty()) AddNews(g, 0, 0);
    g.Headline = e.headline;
  }
  // Market-wide branches set the candidate to 0 and skip the booking. It must run before the
  // posting below, because TaxWording reads the text in g.Headline.
  if (e.candidate >= kFirstCorp) BookOnCandidate(g, e);
  if (!g.Headline.empty()) AddNews(g, e.candidate, 0);
  const auto seconds = static_cast<int64_t>(std::floor(g.clock().SecondsSinceMidnight()));
  // The result lies between 20 and 79: at 45296 seconds after midnight the remainder is 56 and the
  // cool-down 76.
  g.EventCooldown = kCooldownBase + static_cast<int32_t>(seconds % 60);
}

bool ManagementChangeApplies(const GameState& g, const EventCall& e) {
  // When this fails, numbers 5 to 9 bring crop news instead.
  return g.IndNum(e.candidate) <= kUtilityIndustry && g.MgmtChangeQueue.size() < 5;
}

// The tests rely on their rising order, each taking what the earlier ones left. Numbers 115 to 200
// and those above 300 have no branch, so nothing happens and no cool-down starts.
EventEnd RunBranch(GameState& g, EventCall& e) {
  const int32_t x = e.x;
  if (x <= 4) return LawsuitSettlement(g, e);
  if (x <= 9) return ManagementChangeApplies(g, e) ? ManagementChange(g, e) : CropNews(g, e);
  if (x == 10) return CryptoBanNews(g, e);
  if (x <= 14) return Layoffs(g, e);
  if (x == 15) return SovereignAuction(g, e);
  if (x <= 49) return IndustryIncident(g, e);
  if (x <= 59) return Windfall(g, e);
  if (x <= 61) return TaxCase(g, e);
  if (x <= 63) return OilDisruption(g, e);
  if (x <= 67) return BondStreak(g, e);
  if (x <= 74) return TradingLosses(g, e);
  if (x <= 79) return EconomyNews(g, e);
  if (x <= 89) return CommodityNews(g, e);
  if (x <= 99) return EarningsGuidance(g, e);
  if (x <= 104) return PatentSuitWon(g, e);
  if (x <= 107) return SuperfundLiability(g, e);
  // Difficulty widens this range at the cost of the next: at 3, fraud takes 108 to 111 and
  // pensions keep 112 to 114.
  if (x <= 108 + g.Difficulty) return AccountingFraud(g, e);
  if (x <= 114) return PensionPlan(g, e);
  if (x >= 201 && x <= 300) return GovernmentRescue(g, e);
  return EventEnd::kReturn;
}

void RunEvent(GameState& g, EventCall& e) {
  // Built before the branch runs, since a branch may set the candidate to 0.
  e.label = g.CorpName(e.candidate) + " (" + g.Sym(e.candidate) + ")";
  CorpInfoItems(g, e.candidate);
  if (RunBranch(g, e) == EventEnd::kFinish) Finish(g, e);
}

void TrappedEvent(GameState& g, EventCall& e) {
  // A copy, so that the error report still names the company drawn after a branch has cleared
  // e.candidate.
  const int32_t c = e.candidate;
  Trap(
      g, "Good/Bad Events", [&] { RunEvent(g, e); },
      [&g, &e, c] { return "  Industry # " + text::Str(g.IndNum(c)) + " A$ = " + e.suffix; },
      [c] { return c; });
}

}  // namespace

double Rnd(GameState& g) { return g.rng.Rnd(); }

// For n = 7 the draw must exceed 6/7. Two calls in a row are independent.
bool OneIn(GameState& g, int n) { return Rnd(g) * n > n - 1; }

int32_t SeedMod(const GameState& g, int32_t n) { return g.Seed % n; }

// With three texts and first = 1, r = 2.5 passes 1 and 2 and gives the third; r = 1 stays with the
// first. Values beyond the last step keep the last text.
const char* Ladder(double r, std::initializer_list<const char*> texts, double first) {
  const char* text = *texts.begin();
  double step = first;
  for (auto t = texts.begin() + 1; t != texts.end(); ++t, ++step)
    if (r > step) text = *t;
  return text;
}

std::string MoneyText(GameState& g, const char* mask, double amount) {
  return text::Trim(g.CurrencySym) + text::Trim(text::Using(mask, amount));
}

void PostHeadline(GameState& g, const std::string& text, int32_t entity) {
  if (!text.empty()) {
    if (!g.Headline.empty()) AddNews(g, 0, 0);
    g.Headline = text;
  }
  AddNews(g, entity, 0);
}

void EventDraw(GameState& g, int32_t candidate, int32_t x) {
  EventCall e;
  e.candidate = candidate;
  e.x = x;
  TrappedEvent(g, e);
}

void GoodBadEvents(GameState& g) {
  // Difficulty 0 never passes, 1 passes about half the ticks and 2 about three quarters.
  if (g.Difficulty * Rnd(g) < 0.5) return;
  // The tick that brings the counter down to 0 goes on to draw.
  if (g.EventCooldown > 0 && --g.EventCooldown > 0) return;
  const auto candidate = static_cast<int32_t>(g.rng.Range(kFirstCorp, kMaxEntity));
  // An unsuitable company ends the tick without a cool-down, so the next tick that passes the gate
  // draws again.
  if (g.ST(candidate) != 1 || g.IndNum(candidate) == kFundIndustry) return;
  EventDraw(g, candidate, ToInt32(2000 * Rnd(g)));
}

}  // namespace tess
