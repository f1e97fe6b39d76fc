// Earnings estimates: every company's projected earnings are recomputed a few
// times a quarter, and a marked change for the company the player is looking
// at is announced by an analyst firm or by the company itself.
#include "engine/news/estimates.h"

#include <string>

#include "core/industry_codes.h"
#include "market/control.h"
#include "market/projected_earnings.h"
#include "reports/history.h"
#include "shell/play/headlines.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

constexpr int32_t kAnalystIndustry = 37;

// The state of one sweep: the analyst firm drawn so far and the headline
// once one has been built (after that the sweep only updates estimates).
struct Sweep {
  int32_t analyst = 0;
  int32_t subject = 0;
  std::string headline;
};

const char* RaiseVerb(int32_t seed) {
  switch (seed % 5) {
    case 1: return "boost";
    case 2: return "lift";
    case 3: return "hike";
    case 4: return "up";
    default: return "raise";
  }
}

const char* CutVerb(int32_t seed) {
  switch (seed % 7) {
    case 3: return "cut";
    case 5: return "slashe";
    case 6: return "reduce";
    default: return "lower";
  }
}

// Moves the stock on a change of more than a tenth and returns the verb of
// the announcement; empty for a smaller change.
std::string MoveOnChange(GameState& g, int32_t n, double e0, double e1) {
  if (e1 > 0 && e1 > 1.1 * e0) {
    g.MktValue(n) *= 1.01;
    g.PricePremium(n) = ToInt32(g.PricePremium(n) + 10 + 10 * g.rng.Rnd());
    return RaiseVerb(g.Seed);
  }
  if (e0 > 0 && e0 > 1.1 * e1) {
    g.MktValue(n) *= 0.985;
    g.PricePremium(n) = ToInt32(0.85 * g.PricePremium(n));
    return CutVerb(g.Seed);
  }
  return "";
}

std::string EstimateText(GameState& g, int32_t n, int32_t analyst, const std::string& verb,
                         double eps) {
  const std::string amount = text::Trim(text::Using("* ####.00", eps));
  std::string text;
  if (verb == "raise" || verb == "reduce") {
    text = g.Sym(n) + " (" + g.CorpName(n) + ") " + verb + "s earnings guidance to " + amount;
  } else {
    text = g.CorpName(analyst) + " " + verb + "s earnings " +
           (g.Seed % 3 == 1 ? "target" : "estimate") + " for " + g.Sym(n) + " to " + amount;
  }
  if (text.size() < 58) text += " per share";
  return text;
}

// The headline about n's changed estimate, when its stock is public, it has
// shares and the estimate per share is worth quoting.
void Announce(GameState& g, Sweep& s, int32_t n, const std::string& verb, double e1) {
  if (g.SingleScreen != 1) ChartsInsert(g, n);
  if (g.Shares(n) == 0) return;  // nothing per share to quote
  const double eps = 0.01 * e1 / g.Shares(n);
  if (eps < 0.15) return;
  CorpControl(g, n);
  if (g.PublicPct == 0) return;
  const int32_t analyst = s.analyst > 0 ? s.analyst : static_cast<int32_t>(g.rng.Range(11, 60));
  s.headline = EstimateText(g, n, analyst, verb, eps);
  s.subject = n;
}

void Reestimate(GameState& g, Sweep& s, int32_t n) {
  if (g.ST(n) != 1) {
    g.ProjEarn(n) = 0;
    return;
  }
  if (g.IndNum(n) == kFundIndustry) return;
  const double e0 = g.ProjEarn(n);
  const double e1 = EquityEarnings(g, n);
  g.ProjEarn(n) = e1;
  if (!s.headline.empty()) return;
  if (g.IndNum(n) == kAnalystIndustry && 8 * g.rng.Rnd() < 1) s.analyst = n;
  if (e0 == 0 || (n != g.Selected && n != g.LastCorp)) return;
  const std::string verb = MoveOnChange(g, n, e0, e1);
  if (!verb.empty()) Announce(g, s, n, verb, e1);
}

}  // namespace

void EstimateChange(GameState& g) {
  Trap(g, "EstimateChange", [&] {
    AddNews(g, 0, 0);
    Sweep s;
    for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) Reestimate(g, s, n);
    if (s.headline.empty()) return;
    g.Headline = s.headline;
    AddNews(g, g.ActivePlayer, s.subject);
  });
}

}  // namespace tess
