// The outlook's reasons for a middling and for an unprofitable industry.
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_values.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/numbers.h"

namespace tess {
namespace {

// The inner braces make one Span of two numbers; without them the list would hold 41 and 48 as two
// separate entries.
const std::initializer_list<Span> kRetail = {{41, 48}};
const std::initializer_list<Span> kServices = {26, 27, 29, 36, 37, 39, 62, 65};

std::string MiddlingVerdict(const GameState& g) {
  std::string s = " for moderate profitability in ";
  // The replacements look for words of the sentence above, so a change there must be carried into
  // the cases. Seed 8 leaves 3 and gives " for satisfactory profitability in ".
  switch (g.Seed % 5) {
    case 1:
      Sub(s, "moderate profitability", "decent profit levels");
      break;
    case 2:
      Sub(s, "moderate profitability", "good, but not exceptional, profits");
      break;
    case 3:
      Sub(s, "moderate", "satisfactory");
      break;
    case 4:
      Sub(s, "moderate profitability", "acceptable profit levels");
      break;
    default:
      break;
  }
  return s;
}

std::string Improving(const GameState& g, const OutlookValues& v) {
  // The text has no full stop because BandB appends ". " to it; the same holds for Unchanged and
  // Eroding.
  std::string r = ", improving from current levels";
  const int16_t growth = g.IndGrowth(v.IndNo);
  // Demand is mentioned only when growth is both positive and below its target. Growth 4 with a
  // target of 7 reads "picks up"; from 6 on it reads "accelerates".
  if (!(v.DemandTrend == 1 && growth > 0)) return r;
  r += growth < 6 ? ", as demand growth picks up" : ", as demand growth accelerates";
  if (v.ProjectedCapacity < v.capacity)
    r += In(v.IndNo, kRetail) ? " and the number of storefronts is reduced" : " and capacity is reduced";
  return r;
}

std::string Unchanged(const GameState& g, const OutlookValues& v) {
  if (g.Quarter == 4 && g.COCNT > 1000)
    return ". No significant change in the industry's current supply and demand balance is expected, for at "
           "least the first half of next year";
  std::string r =
      ". The current level of industry profitability is projected to remain relatively stable for at "
      "least the next few months";
  // VarKey is industry plus quarter, so the wording holds for a whole quarter whatever Seed does.
  // Industry 30 in quarter 2 gives 32, remainder 2, and so "mediocre level".
  if (v.VarKey % 3 == 1) Sub(r, "stable", "unchanged");
  if (v.VarKey % 3 == 2) Sub(r, "level", "mediocre level");
  return r;
}

std::string Eroding(const GameState& g, const OutlookValues& v) {
  static const char* const kWords[] = {"erode", "slip", "decline"};
  // The divisor must equal the number of words in the table.
  std::string r =
      std::string(". However, profit margins are expected to ") + kWords[Rem(g.Seed, 3)] + " from current levels";
  if (v.DemandTrend == 2 && g.IndGrowth(v.IndNo) < 0) r += ", as demand continues to weaken";
  return r;
}

// At most one remark on a recession or a boom the industry does not share.
std::string MiddlingEconomy(GameState& g, const OutlookValues& v) {
  if (g.GDPRate < -2.2f && v.ProjRating > 13.0f) {
    // Chance stands first, so it is called whenever the outer test holds, even if the recession is
    // too mild for this remark. Moving it would change how often it is called.
    if (Chance(g, 2, 1) && g.GDPRate < -7.5f && v.CurRating > 12.0f) {
      std::string s = "Industry profits are showing considerable resilience, despite the deep global recession. ";
      if (v.CurRating > 15.6f) Sub(s, "resilience", "strength");
      return s;
    }
    std::string s =
        "Companies in the industry are expected to generate reasonable returns on capital, despite the weak economy. ";
    if (v.CurRating > 15.0f) Sub(s, "expected to generate", "earning");
    if (g.Seed % 3 == 2) Sub(s, "weak", "depressed");
    if (g.Seed % 3 == 1) Sub(s, "weak", "faltering");
    return s;
  }
  // Reached only when the weak-economy test above has failed, as both of its outcomes return.
  if (g.GDPRate > 4.8f && v.ProjRating < 17.5f && v.CurRating > 10.0f) {
    std::string s = "Although the " + v.IndDisplayName + " industry is earning reasonable rates of return " +
                    "on invested capital, it is not fully participating in the current economic boom. ";
    // Replaces part of a word: "reasonable" becomes "respectable".
    if (Chance(g, 3, 2)) Sub(s, "reason", "respect");
    return s;
  }
  return "";
}

std::string PoorVerdict(GameState& g, const OutlookValues& v) {
  std::string s = " for severe pressure on profit margins in ";
  // Remainders 2 and 3 replace the whole phrase; other values keep the first one.
  if (g.Seed % 4 == 2) s = " for very low or negative profit levels in ";
  if (g.Seed % 4 == 3) s = " for very difficult conditions in ";
  // Ratings from -5 up keep the phrase chosen above. Below that it is dropped, for widespread
  // losses or for a "bleak" or "grim" outlook.
  if (v.ProjRating >= -5.0f) return s;
  if (!Chance(g, 2, 1)) return " for widespread losses in ";
  const char* word = v.IndDisplayName.size() < 20 ? " bleak" : " grim";
  // The pieces carry their own leading spaces: falling demand and a short name give " increasingly
  // bleak for ".
  return std::string(v.DemandTrend == 2 ? " increasingly" : "") + word + " for ";
}

const std::initializer_list<Span> kCompetition = {4, 22, 26, 27, 29, 36, 37, 39, {41, 48}, 56, 57, 58, 62, 63, 64};

// Class 7: surplus capacity, with some improvement ahead.
std::string SomeImprovement(GameState& g, const OutlookValues& v) {
  const int32_t n = v.leader;
  const int16_t growth = g.IndGrowth(v.IndNo);
  const bool competition = In(v.IndNo, kCompetition);
  // The retrenching story needs a leader that shrinks by more than 2 and does worse than its
  // industry. A leader at -5 with industry growth at -1 qualifies, and the negative growth adds
  // "and declining sales".
  if (!(g.GR(n) < -2 && g.GR(n) < growth)) {
    std::string r = ", with excess capacity continuing, but with some improvement expected. ";
    if (competition) Sub(r, "excess capacity", "excessive competition");
    return r;
  }
  std::string r = std::string(", due to overcapacity") + (growth < 0 ? " and declining sales" : "") +
                  ". However, conditions may improve, if industry leader " + g.CorpName(n) +
                  " continues to retrench and reduce market share. ";
  // The bar moves with Rnd: at 0.5 it is 12500. The same leader may therefore be a titan in one
  // report and not in the next.
  if (g.MktValue(n) > 10000 + 5000 * g.rng.Rnd()) Sub(r, "leader", "titan");
  if (Chance(g, 2, 1)) Sub(r, "reduce", "give up");
  if (competition) Sub(r, "overcapacity", "excessive competition");
  return r;
}

std::string MajorCompanyRetrenching(const GameState& g, const OutlookValues& v) {
  std::string tail = "shutting down unprofitable operations and reducing its workforce. ";
  if (v.IndNo == 5) Sub(tail, "reducing its workforce", "scaling back new construction");
  // The parity of quarter plus leader picks the wording, so it alternates from one quarter to the
  // next within a year. The odd case replaces the whole tail, including the construction wording
  // of industry 5.
  if ((g.Quarter + v.leader) % 2 == 1) {
    tail = "scaling back and showing a willingness to sacrifice market share in order to boost the bottom line. ";
    if (SecondHalf(g)) Sub(tail, "showing a", "displaying");
  }
  return ", but demand continues to grow, while the major company in the industry, " + g.CorpName(v.leader) + ", is " +
         tail;
}

// Class 8: capacity shrinks faster than demand.
std::string ShrinkingFaster(const GameState& g, const OutlookValues& v) {
  const int32_t n = v.leader;
  const int16_t growth = g.IndGrowth(v.IndNo);
  // The text is built in layers and a later one may replace the earlier ones entirely: first
  // falling or level demand, then growing demand, and last an expanding leader, which overrides
  // them all.
  std::string r =
      ", as demand is falling, but companies are expected to reduce capacity even faster, "
      "which should eventually aid industry profitability. ";
  // Level demand is not falling, so "even faster" would have nothing to compare with and is
  // removed.
  if (growth == 0) {
    Sub(r, "falling", "stagnant");
    Sub(r, " even faster", "");
  } else if (In(v.IndNo, kServices)) {
    Sub(r, "capacity", "costs");
  }
  if (growth > 0) {
    r = ", but demand is growing, while companies in the industry are reducing capacity. ";
    if (In(v.IndNo, kRetail)) Sub(r, "reducing capacity", "closing unprofitable stores");
    if (g.GR(n) < -1) r = MajorCompanyRetrenching(g, v);
  }
  // With the leader at 6 and the industry at 2 both tests hold, and this sentence replaces the one
  // on growing demand.
  if (g.GR(n) > 4 && g.GR(n) > growth)
    r = ", as " + g.CorpName(n) + " continues to expand, in its bid to increase market share, despite weak demand. ";
  return r;
}

// Classes 9 and 10 with unchanged gaps: no change in sight.
std::string NoChange(const OutlookValues& v) {
  std::string r =
      ", with excess capacity continuing, as there is no indication of "
      "any significant change in depressed industry profitability in the near future. ";
  if (v.VarKey % 3 == 1) Sub(r, "excess capacity", "the existing imbalance of supply and demand");
  // The leading space is part of the match, so "excess capacity" closes up to "excessive, brutal
  // competition".
  if (v.VarKey % 3 == 2) Sub(r, " capacity", "ive, brutal competition");
  // Independent of the remainders by 3, so it combines with them: VarKey 33 gives both "near term"
  // and "profit levels".
  if (v.VarKey % 2 == 1) Sub(r, "future", "term");
  if (v.VarKey % 3 == 0) Sub(r, "profitability", "profit levels");
  return r;
}

// Rewrites parts of the sentence made in MarketShareFight, so its search phrases must match that
// text. The share tiers exclude one another and the highest that fits wins; a share of 34 or less
// keeps the original reason.
void DominantExpansion(GameState& g, const OutlookValues& v, std::string& s) {
  const int32_t share = v.LeaderShare;
  if (Chance(g, 3, 1)) Sub(s, "competitor", "rival");
  // This changes the words "expand at a rapid rate" that the top tier also looks for. The two
  // industry lists have no number in common, so the later replacement still finds its phrase.
  if (In(v.IndNo, {8, 36, 37, 63, 65})) Sub(s, "expand", "gobble up market share, expanding");
  if (share > 44) {
    // The word "of" is part of the match here, because the new phrase ends in "for". The next two
    // tiers leave "of" standing.
    Sub(s, "reducing profitability of", g.Quarter == 3 ? "a source of concern for" : "a source of alarm for");
    if (In(v.IndNo, {3, 9, 10, 12, 13, 18, 20, 24, 38, 40, 60, 66}))
      Sub(s, "expand at a rapid rate", "sell below cost in order to take market share");
  } else if (share > 41) {
    Sub(s, "reducing profitability", "putting increased pressure on the profit margins");
  } else if (share > 37) {
    Sub(s, "reducing profitability", "at the expense");
  } else if (share > 34 && !In(v.IndNo, {9, 14, 15, 50, 69})) {
    // Only the verb is replaced, giving "slashing prices and undercutting the profitability of".
    // The change from prices to rates must come after it, since it looks for the new word.
    Sub(s, "reducing", "slashing prices and undercutting the");
    if (In(v.IndNo, {11, 16, 23, 25, 30, 36, 37, 52, 59, 65})) Sub(s, "prices", "rates");
  }
}

// Class 9 with a falling gap: a fight for market share.
std::string MarketShareFight(GameState& g, const OutlookValues& v) {
  static const char* const kWords[] = {"struggle", "battle", "vie", "fight", "compete", "struggle"};
  // Seed moves on before it is used, so successive calls step through the table. "struggle" stands
  // there twice and so takes two of the six remainders.
  ++g.Seed;
  std::string r =
      std::string(", as companies continue to ") + kWords[Rem(g.Seed, 6)] + " for market share, despite weak demand. ";
  const int32_t n = v.leader;
  // The leader must outgrow the industry's IDGRO figure, grow by more than 8 and hold at least 30
  // per cent; otherwise the general sentence stands alone.
  if (!(g.GR(n) > g.IDGRO(v.IndNo) && g.GR(n) > 8 && v.LeaderShare > 29)) return r;
  std::string s =
      g.CorpName(n) + ", the dominant company in the industry, with a" + text::Str(v.LeaderShare) +
      "% market share, is continuing to expand at a rapid rate, reducing profitability of smaller competitors. ";
  DominantExpansion(g, v, s);
  return r + s;
}

// Class 10: demand collapses faster than capacity can follow.
std::string Collapse(GameState& g, const OutlookValues& v) {
  std::string r = ", as industry demand collapses faster than companies can reduce capacity. ";
  if (In(v.IndNo, kServices))
    Sub(r, "reduce capacity", g.Quarter <= 2 ? "slash costs" : "downsize and retrench");
  else if (Chance(g, 2, 1))
    Sub(r, "reduce", "cut back");
  // An expanding leader replaces the whole sentence. The choice above is then discarded, but its
  // call to Chance has still taken place.
  if (g.GR(v.leader) > 3)
    r = ", as " + g.CorpName(v.leader) + ", the dominant company in the industry with a" +
        NumberWord(g, v.LeaderShare, 0, 1) + " market share, continues to expand in the face of collapsing demand. ";
  return r;
}

std::string Meanwhile(GameState& g, const OutlookValues& v) {
  std::string s = "Meanwhile, the dominant company in the industry, " + g.CorpName(v.leader) + ", with a" +
                  NumberWord(g, v.LeaderShare, 0, 1) + " market share, continues its strategy of " +
                  "rapid expansion and price cutting, in a ruthless attempt to crush its competitors. ";
  // Both edits touch the same words: once this one has been made, the phrase the next one looks
  // for is gone.
  if (g.Quarter == 2) Sub(s, "its competitors", "the competition");
  if (SecondHalf(g)) Sub(s, "crush its competitors", "drive its competitors out of business");
  return s;
}

// The commodity an industry has hedged and whether the hedge now softens
// low prices (1) or high fuel costs (2); 0 for no hedge story.
int32_t SlumpHedge(GameState& g, const OutlookValues& v, std::string& word) {
  // The word is set as soon as the industry is known, even if the result is 0, so it means
  // something only with a result of 1 or 2.
  const int16_t n = v.IndNo;
  if (n == 7 || n == 8) {
    word = "oil";
    // PctChange rounds up, so a fall of 10.5 per cent counts as -10 and fails this test; it takes
    // a full 11. Changes below 3 and unusable histories give 0 and fail as well. The trend test
    // also wants a fall in both of the last two months.
    return g.OilPrice < 0.73f && PctChange(g, kOilSeries, 6) < -10 && TrendDirection(g, kOilSeries, 2, 1) < 0 ? 1 : 0;
  }
  if (n == 15) {
    word = "grain";
    return GrainLevel(g) < 7.6f && PctChange(g, kWheatSeries, 6) < -10 && PctChange(g, kCornSeries, 6) < -5 ? 1 : 0;
  }
  if (n == 50) {
    word = "precious metals";
    return MetalsLevel(g) < 27.0f && PctChange(g, kGoldSeries, 6) < -10 && PctChange(g, kSilverSeries, 6) < -5 ? 1 : 0;
  }
  if (n == 28) {
    word = "wheat and corn";
    // Rounding up works the other way for rises: 10.2 per cent counts as 11 and passes. Industry
    // 28 is treated as a buyer, so here high prices make the story.
    return GrainLevel(g) > 15.0f && PctChange(g, kWheatSeries, 6) > 10 && PctChange(g, kCornSeries, 6) > 5 ? 2 : 0;
  }
  if (!In(n, {11, 16, 23, 25, 52, 69})) return 0;
  word = "oil";
  return g.OilPrice > 1.25f && PctChange(g, kOilSeries, 6) > 10 && TrendDirection(g, kOilSeries, 2, 1) > 0 ? 2 : 0;
}

void SlumpAdditions(GameState& g, const OutlookValues& v, std::string& r) {
  const int32_t n = v.leader;
  // The leader is introduced only if the reason has not named it already, which is why this runs
  // on the finished text.
  if (!Has(r, g.CorpName(n)) && v.LeaderShare > 46 && g.GR(n) > 14) r += Meanwhile(g, v);
  std::string word;
  const int32_t flag = SlumpHedge(g, v, word);
  if (flag == 1 && v.IndNo == 8)
    r += std::string(kParagraph) +
         "Some oil service firms have shielded themselves from the effects of reduced drilling and exploration "
         "during the current oil glut, by shorting oil futures when prices were higher. ";
  else if (flag == 1)
    r += std::string(kParagraph) + "Companies in the " + v.IndLower + " industry that have hedged future production " +
         "at higher prices have softened the impact of low " + word + " prices on their earnings. ";
  if (flag == 2) {
    std::string s = "Those companies that have hedged by buying " + word + " futures have managed " +
                    "to offset high fuel costs and have protected their profits somewhat. ";
    // The sentence speaks of fuel for the oil users; industry 28 pays for grain.
    if (v.IndNo == 28) Sub(s, "fuel", "commodity");
    r += std::string(kParagraph) + s;
  }
}

}  // namespace

std::string BandB(GameState& g, OutlookValues& v, std::string& verdict) {
  verdict = MiddlingVerdict(g);
  // The gaps can be compared for equality because Gap floors them to whole numbers: -8.2 and -8.7
  // both become -9 and count as unchanged.
  std::string r;
  if (v.ProjectedGap > v.CurrentGap)
    r = Improving(g, v);
  else if (v.ProjectedGap == v.CurrentGap)
    r = Unchanged(g, v);
  else
    r = Eroding(g, v);
  // Closes the sentence that the three reasons leave open; the remark on the economy brings its
  // own full stop.
  r += ". ";
  return r + MiddlingEconomy(g, v);
}

std::string BandC(GameState& g, OutlookValues& v, std::string& verdict) {
  // The verdict goes back through the parameter, apart from the returned reason. PoorVerdict may
  // call Chance, so it keeps its place ahead of the reasons, some of which do so too.
  verdict = PoorVerdict(g, v);
  std::string r;
  if (v.ProjectedGap > v.CurrentGap)
    r = v.growing ? SomeImprovement(g, v) : ShrinkingFaster(g, v);
  else if (v.ProjectedGap == v.CurrentGap)
    r = NoChange(v);
  else
    r = v.growing ? MarketShareFight(g, v) : Collapse(g, v);
  // Must come last, since it searches the reason for the leader's name and appends its paragraphs
  // at the end.
  SlumpAdditions(g, v, r);
  return r;
}

}  // namespace tess
