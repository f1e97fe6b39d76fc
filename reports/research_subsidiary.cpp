// The research report's paragraph on the company's largest subsidiary: the
// stake worth most among those above 19% or in companies of the same
// group, how the stake is described, and what the subsidiary contributed
// to the company's earnings last year.
#include <cmath>
#include <string>

#include "core/entity_ranges.h"
#include "reports/earnings_story.h"
#include "reports/phrases.h"
#include "reports/research_report.h"
#include "text/numbers.h"

namespace tess {
namespace {

// A stake below this whole percentage is not consolidated.
constexpr int64_t kConsolidated = 80;
// The subsidiary line is finished with " company" only while it stays short.
constexpr size_t kShortLine = 53;
// Earnings of the subsidiary below this (times the exchange rate) are not
// worth a contribution line.
constexpr double kMinContribution = 25;

struct Stakes {
  int32_t positive = 0;    // holdings above 0%
  int32_t candidates = 0;  // holdings above 19%, or in an affiliate
  int32_t in_group = 0;    // candidates under the company's controller
  int32_t held = 0;        // the candidate worth most
  int64_t percent = 0;     // the company's percentage of it
};

bool Affiliated(const GameState& g, int32_t e, int32_t h) { return g.Owner(h) != h && g.Owner(h) == g.Owner(e); }

Stakes Survey(GameState& g, int32_t e) {
  Stakes s;
  double best = 0;
  for (long k = 1; k <= kHoldSlots; ++k) {
    const int32_t h = g.HoldCorp(k, e);
    const int64_t p = g.HoldShares(k, e);
    if (h == 0) continue;
    if (p > 0) ++s.positive;
    if (p <= 19 && !Affiliated(g, e, h)) continue;
    ++s.candidates;
    if (g.Owner(h) == g.Owner(e)) ++s.in_group;
    const double worth = g.MktValue(h) * static_cast<double>(p);
    if (s.held == 0 || worth > best) {
      best = worth;
      s.held = h;
      s.percent = p;
    }
  }
  return s;
}

std::string Adjective(const GameState& g, int32_t e, const Stakes& s) {
  std::string a = "only";
  if (s.candidates > 1)
    a = "largest consolidated";
  else if (s.positive > 1)
    a += " consolidated";
  if (s.percent >= kConsolidated || !Has(a, "consolid")) return a;
  if (g.Owner(s.held) == g.Owner(e)) {
    Sub(a, "consolid", "affili");
    if (s.in_group == 1) Sub(a, "largest", "only");
  } else if (s.candidates != 1 || s.positive != 1) {
    Sub(a, "consolidated", "20% or more owned");
  }
  return a;
}

// What the stake earned the company last year; empty when there is nothing
// to say.
std::string Contribution(GameState& g, int32_t e, const Stakes& s) {
  const std::string sym = g.Sym(e);
  const double v = static_cast<double>(s.percent) * g.PL1(s.held) * 0.01;
  if (v < 0) return "   but it generated losses of " + g.CurrencySym + Masked(kWholeMask, std::abs(v)) + " " + MillionText(g) + " last year.";
  if (v == 0 || g.PL1(e) == 0) return "";
  const double x = 100 * v / g.PL1(e);
  const std::string t = Masked(kWholeMask, x);
  const double n = text::Val(t);  // the digits before the first separator
  if (n > 0) return "   and contributed " + (x > 900 ? std::string("over 100") : t) + "% of " + sym + "'s pro forma earnings last year.";
  if (g.PL1(e) < 0) return "   and helped offset part of " + sym + "'s pro forma losses last year.";
  return "   but it contributed almost nothing to " + sym + "'s earnings last year.";
}

}  // namespace

void ResearchSubsidiary(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  const Stakes s = Survey(g, e);
  if (s.held == 0 || g.PL1(s.held) == 0) return;
  std::string line = "<< " + g.CorpName(s.held) + " is " + g.Sym(e) + "'s " + Adjective(g, e, s) + " subsidiary";
  if (line.size() < kShortLine) line += " company";
  const std::string next = Contribution(g, e, s);
  const bool told = !next.empty() && std::abs(g.PL1(s.held)) >= kMinContribution * g.ExchRate && g.PL1(e) != 0;
  r.Put(line + (told ? "," : "."));
  if (told) r.Put(next);
}

}  // namespace tess
