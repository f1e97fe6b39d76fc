// The outlook's first paragraph, and its reasons for a highly profitable
// industry.
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_values.h"
#include "reports/phrases.h"

namespace tess {
namespace {

// Picks the wording by the remainder of VarKey, the same remainder FirstParagraph uses to choose
// its subject, so each verdict has a fixed partner. Each phrase keeps a space at both ends because
// it is joined between that subject and "the ".
std::string Verdict(const OutlookValues& v) {
  switch (v.VarKey % 4) {
    case 0:
      return " very favorable for ";
    case 1: {
      std::string s = " for high rates of return on capital for ";
      if (v.ProjRating > 30.0f) Sub(s, "high", "very high");
      // Builds on the "very" put in just above, which a rating over 40 has also triggered: 45
      // turns "high" into "very high" and then into "exceptionally high".
      if (v.ProjRating > 40.0f) Sub(s, "very", "exceptionally");
      return s;
    }
    case 2:
      return " excellent for ";
    default:
      return " for hefty profits for ";
  }
}

// The leader of a growing industry keeps its own growth down.
std::string LeaderTakesProfits(GameState& g, const OutlookValues& v) {
  const int32_t n = v.leader;
  std::string s =
      ", while industry leader " + g.CorpName(n) + " is focusing on profits, rather than " + "expanding market share";
  // Once this swap is made the word "expanding" is gone, so the market share variations below are
  // skipped when the leader is the selected company.
  if (g.Selected == n) Sub(s, "expanding market share", "rapid growth");
  if (g.MktValue(n) > 5000 + 3000 * g.rng.Rnd()) Sub(s, "leader", "giant");
  if (Chance(g, 2, 1) && Has(s, "expanding")) {
    Sub(s, "expanding", "seeking greater");
    // Refines the wording just put in: "seeking greater market share" becomes "seeking to grow
    // market share" when Seed is odd.
    if (g.Seed % 2 == 1) Sub(s, "greater", "to grow");
  }
  const bool pricing = In(v.IndNo, {3, 5, 11, 12, 13, 16, 18, 23, 24, 25, 32, 35, 36, 52, 57, 59, 62, 65, 66, 67, 68});
  // A pricing story needs an industry from the list and either a leader growing by more than 3 or
  // an odd VarKey. The narrower lists inside only choose the right noun for what is being charged.
  if ((g.GR(n) > 3 || v.VarKey % 2 == 1) && pricing) {
    Sub(s, "focusing on profits", "aggressively raising prices");
    if (In(v.IndNo, {11, 23, 25, 36, 52, 65})) Sub(s, "prices", "rates");
    if (v.IndNo == 16) Sub(s, "prices", "fares");
    if (v.IndNo == 59) Sub(s, "prices", "room rates");
  }
  // Finds "profits" only if the pricing story has not replaced "focusing on profits", giving
  // "focusing on improving its profit margin".
  if (Chance(g, 5, 3)) Sub(s, "profits", "improving its profit margin");
  return s;
}

// How the companies of the industry cut their capacity.
void CuttingCapacity(const GameState& g, const OutlookValues& v, std::string& r) {
  const int16_t n = v.IndNo;
  if (In(n, {3, 10, 12, 13, 18, 20, 33, 34, 35, 53, 54, 55, 60, 61, 66, 67, 68})) {
    if (!OddQuarter(g)) {
      Sub(r, "capacity", "production");
    } else if (n % 2 == 1) {
      Sub(r, "reducing capacity", "closing plants");
      if (g.Quarter == 3) Sub(r, "plants", "older plants");
    } else {
      // The closing "in order" runs on into the "to increase" that already follows in the
      // sentence.
      Sub(r, "reducing capacity", "downsizing their workforces in order");
    }
  } else if (In(n, {{41, 48}, 57})) {
    if (SecondHalf(g) || n == 57)
      Sub(r, "reducing capacity", "shutting down less profitable stores");
    else
      Sub(r, "capacity", "the number of outlets");
  } else if (n == 69) {
    Sub(r, "reducing capacity", "shutting down older, inefficient generating plants");
  } else if (In(n, {6, 7, 8, 9, 11, 14, 15, 17, 19, 24, 30, 32, 38, 40, 49, 51, 64})) {
    Sub(r, "reducing capacity", "in the industry cutting capital spending");
    if (v.VarKey % 2 == 1) Sub(r, "cutting", "slashing");
    // Looks for "increase profitability", which exists only because ShrinkingForProfit has already
    // changed "profit levels" under the same odd-quarter test.
    if (OddQuarter(g)) Sub(r, "increase profitability", "improve cash flow");
  } else if (In(n, {4, 21, 26, 27, 28, 29, 36, 37, 39, 56, 59, 62, 63, 65})) {
    if (g.Quarter <= 2)
      Sub(r, "reducing capacity", "laying off staff");
    else
      Sub(r, "capacity", "staff");
  }
}

std::string ShrinkingForProfit(GameState& g, const OutlookValues& v) {
  // The leader is named only when its own growth is below -2 and VarKey is odd; otherwise the
  // sentence speaks of companies in general and CuttingCapacity gives it detail.
  if (g.GR(v.leader) < -2 && v.VarKey % 2 == 1) {
    std::string r = ", with the dominant company, " + g.CorpName(v.leader) + ", shrinking capacity to boost profits. ";
    if (In(v.IndNo, {{41, 48}})) Sub(r, "shrinking capacity", "closing stores");
    if (g.Seed % 2 == 1) Sub(r, "the dominant company", "industry leader");
    return r;
  }
  std::string r = ", with companies reducing capacity to increase profit levels. ";
  // Has to come before CuttingCapacity, which searches for the new wording in odd quarters.
  if (OddQuarter(g)) Sub(r, "profit levels", "profitability");
  CuttingCapacity(g, v, r);
  return r;
}

std::string DemandOutstrips(GameState& g, OutlookValues& v, std::string& verdict) {
  verdict = Verdict(v);
  if (!v.growing) return ShrinkingForProfit(g, v);
  // Matters only for the default verdict, the one that speaks of hefty profits. It follows the
  // check on v.growing, so a shrinking industry is not said to be continuing them.
  Sub(verdict, "hefty", "continuing hefty");
  std::string r = ", as analysts expect demand to outstrip growth in capacity";
  // The leader is mentioned when it trails its industry by more than 3: with growth of 4 against
  // 8, 4 + 3 is below 8. The clause opens with a comma, so the full stop is added only afterwards.
  if (g.GR(v.leader) + 3 < g.IndGrowth(v.IndNo)) r += LeaderTakesProfits(g, v);
  return r + ". ";
}

// Sets the verdict and returns a reason that opens with a full stop, because FirstParagraph puts
// the reason straight after the word "industry".
std::string StaysProfitable(GameState& g, const OutlookValues& v, std::string& verdict) {
  verdict = " very favorable for ";
  if (Chance(g, 2, 1)) Sub(verdict, "favorable", "bright");
  if (g.Seed % 2 != 1)
    return ". The current lucrative profit environment for the industry is likely to remain stable in the near term. ";
  std::string r =
      ". The current highly profitable conditions are likely to continue, relatively unchanged "
      "for at least the next six months. ";
  if (v.VarKey % 2 == 1) Sub(r, "highly profitable conditions", "good times");
  return r;
}

std::string Overexpansion(GameState& g, const OutlookValues& v) {
  std::string r = ", but with overexpansion likely to cut into the current rich profit margins soon. ";
  const float p = v.ProjRating;
  // These bands overlap the ones below: 28.5 gives both "eat into" and "eventually", 27 gives "eat
  // into" but keeps "soon", and 34 gets only the long "some day" ending.
  if (p > 25.0f && p < 29.0f) Sub(r, "cut into", "eat into");
  if (p > 33.0f)
    Sub(r, "soon", "some day, although good times for the industry are likely to continue for the foreseeable future");
  else if (p > 28.0f)
    Sub(r, "soon", "eventually");
  if (v.CurRating > 33.0f) Sub(r, "rich profit", "lush profit");
  // "expansion" is matched inside "overexpansion", so the added cause reads "overexpansion and
  // falling precious metals prices". Both metals must have fallen over three months and neither
  // may be in a rising run.
  if (v.IndNo == 50 && MetalsLevel(g) < 30 && PctChange(g, kGoldSeries, 3) < 0 && PctChange(g, kSilverSeries, 3) < 0 &&
      TrendRun(g, kGoldSeries) <= 0 && TrendRun(g, kSilverSeries) <= 0)
    Sub(r, "expansion", "expansion and falling precious metals prices");
  else if (v.IndNo == 28 && GrainLevel(g) < 8.4f && TrendRun(g, kWheatSeries) > 0 && TrendRun(g, kCornSeries) > 0)
    Sub(r, "expansion", "expansion and rising grain prices");
  else if (v.IndNo == 12)
    Sub(r, "overexpansion", "an oversupply of finished steel products");
  return r;
}

std::string ProfitsPeaking(GameState& g, const OutlookValues& v, std::string& verdict) {
  verdict = v.ProjRating > 35.0f ? " for extremely high rates of return in " : " for high levels of profitability for ";
  // Limited to ratings up to 33, so it cannot overwrite the "extremely high" verdict given above
  // 35.
  if (Chance(g, 3, 2) && v.ProjRating <= 33.0f) verdict = " for very healthy profits in ";
  if (v.growing) return Overexpansion(g, v);
  return ", but continued falling demand should reduce profits eventually. ";
}

// The commodity an industry has hedged, and whether the hedge now costs it
// a boom's profits (1) or loses on bought futures (2); 0 for no hedge story.
int32_t BoomHedge(GameState& g, const OutlookValues& v, std::string& word) {
  const int16_t n = v.IndNo;
  bool hedged = false;
  // These three industries sell the commodity, so a high price means hedged output misses the
  // boom. The industries further down buy it, so they need a low price and a steep six-month fall
  // before their futures count as a loss.
  if (n == 7 || n == 15 || n == 50) {
    word = n == 7 ? "oil" : n == 15 ? "grain" : "gold and silver";
    hedged = n == 7 ? g.OilPrice > 1.2f : n == 15 ? GrainLevel(g) > 13.0f : MetalsLevel(g) > 43.0f;
    return hedged ? 1 : 0;
  }
  if (n == 28) {
    word = "grain";
    hedged = GrainLevel(g) < 8.4f && PctChange(g, kWheatSeries, 6) < -10 && PctChange(g, kCornSeries, 6) < -5;
  } else if (In(n, {11, 16, 23, 25, 52, 69})) {
    word = "oil";
    hedged = g.OilPrice < 0.77f && PctChange(g, kOilSeries, 6) < -10 && TrendDirection(g, kOilSeries, 2, 1) < 0;
  }
  return hedged ? 2 : 0;
}

// Appends whole sentences to a reason that already ends in a full stop and a space. The word
// filled in by BoomHedge is used only when the flag is 1 or 2, though it may be set when the flag
// is 0.
void BoomAdditions(GameState& g, OutlookValues& v, std::string& r) {
  std::string word;
  const int32_t flag = BoomHedge(g, v, word);
  if (v.IndNo == 23 && g.GDPRate > 3.6f && g.GDPRate < 4.8f) {
    r += "Shipping companies are currently benefiting from a strong global economy and thriving international trade. ";
    // The count travels in v, which FirstParagraph later hands to EconomyRemarks; this is why v is
    // not const here.
    ++v.EconRemarks;
  }
  if (flag == 1)
    r += std::string(kParagraph) + "However, companies that have hedged part of their future " + word +
         " production at lower prices are missing out on much of the profits from this commodity boom. ";
  if (flag == 2) {
    std::string s = "However, those companies that hedged their fuel costs by buying " + word +
                    " futures at higher prices are facing losses on such hedge positions. ";
    if (v.IndNo == 28) Sub(s, "fuel", "food");
    r += std::string(kParagraph) + s;
  }
  if (v.IndNo == 61 && g.GDPRate > 4.8f)
    r += "The industry is thriving, as the migration of software to the \"cloud\" continues at a rapid pace, "
         "and the demand for servers and telecom equipment grows exponentially. ";
}

}  // namespace

// Compares the projected gap with the current one: wider means demand outstrips capacity, equal
// means conditions hold, narrower means profits are peaking. Each branch sets the verdict as well
// as returning the reason.
std::string BandA(GameState& g, OutlookValues& v, std::string& verdict) {
  std::string r;
  if (v.ProjectedGap > v.CurrentGap)
    r = DemandOutstrips(g, v, verdict);
  else if (v.ProjectedGap == v.CurrentGap)
    r = StaysProfitable(g, v, verdict);
  else
    r = ProfitsPeaking(g, v, verdict);
  BoomAdditions(g, v, r);
  return r;
}

std::string FirstParagraph(GameState& g, OutlookValues& v) {
  static const char* const kSubjects[] = {"The industry outlook for the near term is",
                                          " The short term industry forecast is", "The six-month profit projection is",
                                          "The near-term prognosis is"};
  // Stored in v because the later paragraphs choose their text by this class, so it must be set
  // before they are built.
  v.OutlookClass = ClassOf(v);
  std::string verdict;
  // The bounds are strict, so a rating of exactly 19.4 goes to BandB and exactly 10.4 to BandC.
  // The verdict is filled in by this call and must not be read before it.
  std::string reason = v.ProjRating > 19.4f   ? BandA(g, v, verdict)
                       : v.ProjRating > 10.4f ? BandB(g, v, verdict)
                                              : BandC(g, v, verdict);
  EconomyRemarks(g, v, reason);
  std::string comment = OutlookComment(g, v, reason);
  // The comment gets a paragraph of its own only after a reason of more than 50 characters that
  // does not already end in a break.
  if (reason.size() > 50 && !comment.empty() && !EndsWithBreak(reason)) comment = std::string(kParagraph) + comment;
  reason += comment;
  // Without any reason the sentence would end at "industry" with no full stop.
  if (reason.empty()) reason = ".";
  return kSubjects[v.VarKey % 4] + verdict + "the " + text::UCase(v.IndDisplayName) + " industry" + reason +
         std::string(kParagraph);
}

}  // namespace tess
