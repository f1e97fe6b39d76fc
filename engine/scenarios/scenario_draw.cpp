// The new-year scenario draw: once per economic new year one news scenario
// happens to the world. A number 1..103 is drawn among those not used up
// (ScenState: 0 free, 1..4 may repeat, 5 and up used up, 9 a first use),
// some storylines force their own numbers, the scenario's block runs, and
// its headline and news report are shown.
#include <algorithm>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "engine/scenarios/scenario_blocks.h"
#include "engine/scenarios/scenarios.h"
#include "platform/ui.h"
#include "reports/history.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "shell/play/report_window.h"
#include "text/numbers.h"
#include "trading/market_setup.h"

namespace tess {
namespace {

// Picks one scenario number by repeated random draws that fixed rules may override, records the
// use in ScenState, and offers the number to the scenario families until one accepts it. NewYrScen
// drives the sequence, and a single ScenarioRun carries the number, line count and code through
// it. The use is recorded before the block runs, because a block may rewrite that state itself,
// for instance through PutBack. CountryCrisis is not called from the draw itself.
constexpr int32_t kScenarios = 103;
constexpr int32_t kMaxAttempts = 1000;
constexpr int32_t kMaxReportLines = 90;
constexpr const char* kCaption = "           === FINANCIAL NEWS UPDATE ===";
constexpr const char* kIndent = "   ";

bool Calm(const GameState& g) { return g.OilCrisis == 0 && g.SubprimeStage == 0 && g.PANDEMIC == 0; }

// ---- Forced choices, each overriding the number drawn ----

int32_t ForcedEarly(GameState& g, int32_t n) {
  if (g.ScenState(32) >= 1 && g.ScenState(32) <= 4 && 5 * g.rng.Rnd() > 2) n = 32;
  if (g.Year % 4 == 1 && 3 * g.rng.Rnd() > 2 && g.SharesTaxCountry >= 0) n = 98;
  if (g.Year > g.StartYear + 4 && 15 * g.rng.Rnd() < 1) {
    if (Calm(g) && g.Year < g.StartYear + 9) {
      if (g.ScenState(13) == 0) n = 95;
    } else if (g.OilCrisis > 0) {
      n = g.ScenState(96) != 0 || text::CInt(3 * g.rng.Rnd()) == 0 ? 97 : 96;
    }
  }
  return n;
}

// Runs after ForcedEarly, and a later rule replaces an earlier one: when the rules for 37 and 102
// both hold, 102 is returned. A forced number skips the used-up test in DrawNumber.
int32_t ForcedLate(GameState& g, int32_t n) {
  if (g.OilCrisis > 0 && g.WarState == 20) n = 97;
  if (g.ScenState(32) == 7 && g.ScenState(37) == 0) n = 37;
  if (g.Year > g.StartYear + 3 + g.rng.Range(0, 5) && Calm(g) && g.rng.Range(1, 10) == 10 &&
      g.ScenState(76) == 0)
    n = 76;
  if (g.CryptoBan == -1 && 3 * g.rng.Rnd() > 2) n = 102;
  return n;
}

// The scenario number, or 0 when the draw gave up.
int32_t DrawNumber(GameState& g) {
  const bool rumours = g.Quarter > 1 && g.Year > g.StartYear;
  for (int32_t attempt = 1;; ++attempt) {
    int32_t n = static_cast<int32_t>(g.rng.Range(1, kScenarios));
    // A used-up number becomes -1, which leads to another attempt unless a forcing rule replaces
    // it.
    if (g.ScenState(n) > 4) n = -1;
    if (attempt >= kMaxAttempts) return 0;
    if (rumours && g.CryptoBan != 1) CryptoBanRumor(g, 0);
    n = ForcedLate(g, ForcedEarly(g, n));
    if (n > 0) return n;
  }
}

// A first use gives 9, which bars the number unless its block lowers the state; a state of 1 to 4
// climbs by one, so 4 becomes 5 and is used up.
void MarkUsed(GameState& g, int32_t n) { g.ScenState(n) = g.ScenState(n) == 0 ? 9 : g.ScenState(n) + 1; }

void RunBlock(GameState& g, ScenarioRun& s) {
  for (auto family : {TaxScenarios, WarScenarios, MarketScenarios, EnergyScenarios, TradeWarScenario,
                      LawsuitScenarios, OddNewsScenarios})
    if (family(g, s)) return;
  PutBack(g, s);  // a number without a block
  s.line_count = 0;
}

// ---- The scenario's output ----

void ShowNewsLines(GameState& g, ScenarioRun& s) {
  const int32_t end = std::min(s.line_count + 4, kMaxReportLines);
  s.Line(end) = "@END";
  for (int32_t i = 1; i < end; ++i) g.ReportLines(i) = kIndent + s.Line(i);
  g.ReportLines(end) = "@END";
  g.ReportCaption = kCaption;
  g.PickWhat.clear();
  g.ReportPrintable = 1;
  g.ui().ShowForm(g.hForm1, false);
  ShowReport(g);
  g.ui().ShowForm(g.hForm1, true);
  PauseTicker(g, 2.0);
}

}  // namespace

void ShowScenarioNews(GameState& g, ScenarioRun& s) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  if (s.line_count == 0) s.code = 0;
  if (s.line_count > 0) ShowNewsLines(g, s);
}

void PutBack(GameState& g, ScenarioRun& s) { g.ScenState(s.n) = 0; }

std::string NumText(double v) { return text::Str(v); }

void MortgageTrigger(GameState& g, double p) {
  if (g.SubprimeStage != 0 || g.PANDEMIC != 0 || g.OilCrisis != 0) return;
  // The value -2 is itself non-zero, so once armed a further call changes nothing.
  if (g.rng.Rnd() < p) g.SubprimeStage = -2;
}

int32_t NewYrScen(GameState& g) {
  if (g.Year == g.StartYear && g.Quarter == 1 && g.COCNT < 501) return 0;
  ScenarioRun s;
  Trap(
      g, "NewYrScen",
      [&] {
        s.n = DrawNumber(g);
        if (s.n == 0) return;
        MarkUsed(g, s.n);
        RunBlock(g, s);
        ShowScenarioNews(g, s);
      },
      [&] { return " SCEN # " + text::Str(s.n); });
  return s.code;
}

void CountryCrisis(GameState& g, int32_t& country) {
  if (country < 0 || country > 52) return;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1 || g.Country(n) != country) continue;
    if (g.IndNum(n) < kHoldingIndustry) g.MgmtQuality(n) -= 12;
    const double loss = 3 * g.MktValue(n);
    g.Cash(n) -= loss;
    g.XORD(n) -= ToInt64(loss);
    g.MktValue(n) *= 0.85;
    if (n < kFirstCompany) {
      ChartsInsert(g, n);
      continue;
    }
    const double large = 100 * g.ExchRate;
    if (g.WorkingCapital(n) < large) continue;
    // The cut is 10 to 25% of working capital but at most the threshold itself: with ExchRate 1, a
    // capital of 400 loses 40 to 100 and one of 2000 loses 100.
    const double cut = std::min(g.WorkingCapital(n) * (0.1 + 0.15 * g.rng.Rnd()), large);
    g.WorkingCapital(n) -= cut;
    g.XORD(n) -= ToInt64(cut);
    // Second markdown: 0.85 * 0.85 leaves about 72% of the value before the crisis.
    g.MktValue(n) *= 0.85;
    ChartsInsert(g, n);
  }
}

}  // namespace tess
