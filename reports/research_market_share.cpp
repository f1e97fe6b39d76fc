// An operating company's place in its industry for the research report:
// its market share, the company that dominates the industry, and the
// aggregate share of the company's group.
#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/antitrust.h"
#include "reports/earnings_story.h"
#include "reports/research_operations.h"

namespace tess {
namespace {

// A share below this is not worth a figure.
constexpr double kMinorShare = 2;
// The company itself is called dominant only above this share.
constexpr double kDominantShare = 20;
// A group's aggregate share is told only above this.
constexpr int32_t kGroupShare = 25;
const std::string kInIndustry = "   in its industry.";

struct Leader {
  int32_t company = 0;
  double share = 0;
};

double Share(const GameState& g, int32_t n) { return 100 * g.WorkingCapital(n) / g.IndTotal; }

// The company with the largest share of the industry, the first among equals.
Leader FindLeader(const GameState& g, int32_t industry) {
  Leader l;
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
    if (g.IndNum(n) != industry) continue;
    const double s = Share(g, n);
    if (l.company == 0 || s > l.share) l = {n, s};
  }
  return l;
}

void Dominance(GameState& g, ResearchText& r, const Leader& l, int32_t share_line) {
  const int32_t e = r.entity;
  if (l.company == e) {
    if (l.share > kDominantShare && share_line > 0) r.lines(share_line) = "   and is the dominant company in its industry.";
    return;
  }
  r.Put("<< " + g.CorpName(l.company) + " is the dominant company in the industry,");
  r.Put("   with a " + Masked("##.0", l.share) + "% market share at present." +
        (g.Owner(l.company) == g.Owner(e) ? " (Affiliate of " + g.Sym(e) + ".)" : ""));
}

void GroupShare(GameState& g, ResearchText& r, const Leader& l, double share) {
  const int32_t e = r.entity;
  const auto industry = static_cast<int16_t>(g.IndNum(e));
  g.PassVal1 = g.Owner(e);
  const int32_t group = ATrustTarget(g, industry);
  std::string figure = std::to_string(group);
  if (l.company != e && g.Owner(l.company) == g.Owner(e) && l.share + share > group)
    figure = Masked("##.0", l.share + share);
  if (group <= 1 + share || group <= kGroupShare) return;
  r.Put("<< " + g.Sym(e) + " and affiliated companies have an aggregate market share");
  r.Put("   of " + figure + "% in the " + g.IndName(industry) + " industry.");
}

}  // namespace

void MarketPosition(GameState& g, ResearchText& r) {
  const int32_t e = r.entity;
  if (g.IndTotal == 0) return;  // an industry without capacity has no shares
  const double share = Share(g, e);
  int32_t share_line = 0;
  if (share < kMinorShare) {
    r.Put("<< " + r.name + " is a minor factor in its industry.");
  } else {
    r.Put("<< " + r.name + " currently has a market share of " + Masked("##.0", share) + "%");
    share_line = r.counter;
    r.Put(kInIndustry);
  }
  const Leader l = FindLeader(g, g.IndNum(e));
  Dominance(g, r, l, share_line);
  GroupShare(g, r, l, share);
}

}  // namespace tess
