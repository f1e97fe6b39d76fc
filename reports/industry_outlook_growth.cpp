// The paragraphs that close the outlook of an operating industry: its
// long-term growth against its growth now, the demand forecast for the
// coming year, the special taxes on the selected company's industry and
// the aftermath of the tech bubble.
#include <cstdlib>
#include <string>

#include "engine/finance/corporate_finance.h"
#include "market/valuation.h"
#include "reports/outlook_groups.h"

namespace tess {
namespace {

// The drug makers' growth: a young industry's pace, or the storylines of
// its boom and its crippling.
std::string DrugGrowth(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo, growth = g.IndGrowth(n), longterm = g.IDGRO(n);
  const int32_t c = v.OutlookClass, story = g.ScenarioState;
  // At 7 % or less the young industry's story no longer fits, so all that can be told is the glut
  // left by an earlier boom, and otherwise nothing.
  if (longterm <= 7)
    return story >= 208 && story <= 218 && c > 6
               ? "The industry still suffers from its previous boom, whose over-optimistic expansion left it with a "
                 "glut of capacity. "
               : "";
  std::string second = "and demand is growing at a healthy pace at present. ";
  // The first match wins. With a long-term rate of 12, growth of 18 is very rapid, while growth of
  // 6 has slowed because 12 is more than 6 + 5. Growth of 7 passes both tests and leaves the
  // choice to the class.
  if (growth > longterm + 5)
    second = "and demand is growing very rapidly at present, as many new drugs and treatments reach the market. ";
  else if (longterm > growth + 5 || growth < 6)
    second = "but its growth through introduction of new products has slowed lately. ";
  else if (n == 21 && c > 4)
    second = "but its profits are fading as important patents expire. ";
  else if (c < 5) {
    second = "and it continues to benefit from a major demographic trend, the aging of the population. ";
    // Turns the clause into "continues to earn exorbitant profits from" the aging population, for
    // industry 21 only.
    if (n == 21) Sub(second, "benefit", "earn exorbitant profits");
  }
  // The two storylines from here on return a complete text of their own and drop the clause chosen
  // above.
  if ((story == 205 || story == 206) && c < 5)
    return "While the industry is enjoying explosive growth as a result of major scientific breakthroughs in the "
           "field of genetic engineering, some stock analysts are warning of a developing \"biotech bubble\" that "
           "could lead to severe malinvestment and excess capacity in the industry. ";
  if (c > 6 && story < 1 && growth < 5)
    return v.IndDisplayName +
           " industry growth has been crippled, as government reimbursements for new or experimental drugs have been "
           "reduced or eliminated. ";
  return std::string(n == 4 ? "Biotech" : "The drug business") + " is a rapidly growing industry, long term, " + second;
}

std::string CheapImports(const GameState& g, const OutlookValues& v) {
  std::string s = "At present, the traditional leaders in the " + v.IndLower +
                  " industry are finding it hard to generate significant profits, due to an influx of inexpensive "
                  "imports from Africa. ";
  if (SecondHalf(g)) Sub(s, "the traditional leaders", "companies");
  static const char* const kCountries[] = {"Africa", "Sri Lanka", "Myanmar", "Bangladesh"};
  // "Africa" in the sentence is a placeholder as well as the first choice. Quarter 2 of 2001 adds
  // up to 2003, which leaves 3 and gives Bangladesh.
  Sub(s, "Africa", kCountries[Rem(g.Quarter + g.Year, 4)]);
  return s;
}

// A mature industry says so only while its long-term growth is below 3 %.
std::string MatureGrowth(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  if (g.IDGRO(n) >= 3) return "";
  std::string s = "The " + v.IndDisplayName + " industry is quite mature, with limited long term growth prospects. ";
  // Classes 5 and 6 get only the sentence on maturity: healthy profits are claimed below 5, and
  // the troubles are listed from 7 on.
  if (v.OutlookClass < 5)
    s += "Still, its companies continue to generate healthy profits and cash flow. ";
  else if (v.OutlookClass > 6 && (n == 19 || n == 60 || n == 66))
    s += CheapImports(g, v);
  else if (v.OutlookClass > 6 && n == 31)
    s += "Product-liability suits and government campaigns against smoking weigh on the tobacco companies. ";
  else if (v.OutlookClass > 6 && n == 11)
    s += "Coal tonnage is falling, as more and more coal production is shut down. ";
  return s;
}

// A growing industry whose growth now is far from its long-term rate.
std::string FarFromTheTrend(const GameState& g, const OutlookValues& v, int32_t deviation) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  std::string s = v.IndDisplayName + " industry revenues are expected to grow at " + Trimmed(g.IDGRO(v.IndNo)) +
                  "% a year, in the long term, but are currently ";
  // OtherGrowth calls this only when growth is more than 5 points away from the long-term rate, so
  // everything after this branch is growth well below it. A rate of 10 with growth of 3 gives -7
  // and the "much more slowly" text.
  if (deviation > 5)
    return s + "growing much faster, at " + Trimmed(growth) + "%" +
           (g.TARG(v.IndNo) < growth ? ". " : ", which is very unlikely to be sustainable. ");
  if (growth > 0) return s + "growing much more slowly, at " + Trimmed(growth) + "%. ";
  if (growth == 0) return s + "flat, not growing at all. ";
  return s + "experiencing negative growth, at " + Trimmed(growth) + "%. ";
}

// Receives rates of 7 or less, since OtherGrowth deals with higher ones first. Zero means no
// prospects, 5 to 7 is faster than the economy, 1 to 4 is mature, and a negative rate is reworded
// as a declining industry.
std::string LongTermRate(const OutlookValues& v, int16_t longterm) {
  const std::string the = "The " + v.IndDisplayName + " industry ";
  if (longterm == 0) return the + "is a mature industry with little or no prospects of future growth. ";
  if (longterm > 4)
    return the +
           "is expected to grow at a rate that is somewhat faster than the economy, over the long run, or about " +
           Trimmed(longterm) + "% per year. ";
  std::string s = the + "is a mature industry which can be expected to grow at a rate of about " + Trimmed(longterm) +
                  "% a year, in the long term. ";
  if (longterm < 0) {
    Sub(s, "mature", "declining");
    Sub(s, "grow", "shrink");
  }
  return s;
}

std::string GrowthNow(int16_t growth, int32_t deviation) {
  if (deviation > 5) {
    // Shrinking can still beat the trend: growth of -3 against a long-term rate of -10 is a
    // deviation of 7.
    if (growth < 0)
      return "At present, industry revenues are shrinking at " + Trimmed(growth) +
             "%, which is better than the estimated long-term rate of decline. ";
    if (growth == 0) return "At present, industry revenues are flat, which beats the expected rate of decline. ";
    return "At present, however, demand is growing at " + Trimmed(growth) + "%, well above its normal expected growth "
           "rate. ";
  }
  if (deviation < -5) {
    // With the long-term rate at 7 at most, growth that is positive and yet more than 5 points
    // short can only be 1 against 7.
    if (growth > 0)
      return "Currently, it is growing at well below its normal expected growth rate, at only " + Trimmed(growth) +
             "% this year. ";
    return "Industry demand is currently not growing at all" +
           (growth < 0 ? ", but is contracting at " + Trimmed(growth) + "% per year. " : std::string(". "));
  }
  // Growth within 5 points of the long-term rate needs no remark, so LongTermRate's sentence
  // stands alone.
  return "";
}

std::string OtherGrowth(const GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo), longterm = g.IDGRO(v.IndNo);
  const int32_t deviation = growth - longterm;
  // Rates of 8 and up are settled here and in the next test, by how far growth has strayed. Lower
  // rates get two sentences instead, the long-term one and, if needed, the present one.
  if (std::abs(deviation) > 5 && longterm > 7) return FarFromTheTrend(g, v, deviation);
  if (longterm >= 8)
    return "The " + v.IndDisplayName + " industry has good long term growth prospects, estimated at " +
           Trimmed(longterm) + "% per annum. ";
  return LongTermRate(v, longterm) + GrowthNow(growth, deviation);
}

std::string GrowthParagraph(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo;
  std::string s;
  if (n == 4 || n == 21)
    s = DrugGrowth(g, v);
  else if (In(n, {11, 17, 19, 31, 44, 60, 66}))
    s = MatureGrowth(g, v);
  else
    s = OtherGrowth(g, v);
  // The break is added only to actual text, so an industry with nothing to say leaves no blank
  // paragraph. The other closing paragraphs follow the same rule.
  return s.empty() ? s : s + std::string(kParagraph);
}

std::string Forecast(GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  // Positive when the target lies above present growth. A forecast is given only for a gap of more
  // than 5 points: a target of 4 with growth of 10 gives -6 and a slowdown.
  const int32_t change = g.TARG(v.IndNo) - growth;
  std::string s;
  // Growth must already be positive, since the sentence says that it will "continue to improve".
  if (change > 5 && growth > 0) {
    s = "Over the next year, industry analysts expect the current demand growth rate for the industry to continue to "
        "improve. ";
    if (Chance(g, 2, 1)) Sub(s, "expect", "look for");
    // The second chance is taken only when the first fails, so at most one of the two replaces
    // "improve".
    if (Chance(g, 3, 2))
      Sub(s, "improve", "move higher");
    else if (Chance(g, 4, 3))
      Sub(s, "improve", "accelerate");
    // A falling rating would seem to contradict rising demand, so this explains it by capacity. It
    // is added after the swaps above because it contains "improve" itself.
    if (v.ProjRating < v.CurRating)
      s += std::string(kParagraph) +
           "That does not necessarily mean profitability will improve, if industry capacity continues to grow faster "
           "than demand, however. ";
  } else if (change < -5 && growth > 3) {
    // "slow" is listed twice, so two of the five remainders of Seed lead to it. A remainder of 2
    // gives "soften".
    static const char* const kSlow[] = {"slow", "slow", "soften", "decline", "weaken"};
    s = "For the coming year, the rate of revenue growth for the " + v.IndDisplayName + " industry is forecast to " +
        kSlow[Rem(g.Seed, 5)] + ". ";
  }
  return s.empty() ? s : s + std::string(kParagraph);
}

// The opening must end in "A" or "a", which joins with "fter-tax" to make the first word. The
// caller also supplies the adverb, so the two groups of industries read differently.
std::string CarbonTax(const std::string& opening, const OutlookValues& v, const char* how) {
  return opening + "fter-tax profits in the industry have been " + how +
         " reduced by the introduction of the U.N. Carbon tax on companies in numerous industries, which include "
         "the " +
         v.IndDisplayName + " industry. ";
}

std::string WindfallTax(const GameState& g, const OutlookValues& v) {
  // The 0.8 in the test matches the $80 in the sentence, so the oil price is held in hundreds of
  // dollars. Below it the tax is told as a threat, otherwise as a present burden.
  return std::string(g.OilPrice < 0.8f ? "If oil prices rise above $80 per barrel" : "As long as oil prices remain above $80") +
         ", the Oil Windfall Profits Tax on capital will significantly reduce " +
         (SecondHalf(g) ? "bottom-line " : "after-tax ") + "profits of the " + v.IndDisplayName + " industry. ";
}

// The special taxes, told only for the selected company's own industry.
std::string SpecialTaxes(GameState& g, const OutlookValues& v) {
  const int32_t sel = g.Selected;
  // A selection of 10 or less ends the paragraph before any company data is looked up.
  if (sel <= 10) return "";
  CorpInfoItems(g, sel);
  // Both tests must pass: the company has to owe a levy, and it has to belong to the industry
  // being described.
  if (SpecialLevy(g, sel) <= 0 || g.IndNum(sel) != v.IndNo) return "";
  const int16_t n = v.IndNo;
  // Contrasts with high pre-tax margins only when the current rating is above 18 and the projected
  // one above 19.4. The bare letter is completed by "fter-tax" in the texts that use it.
  const std::string opening =
      v.CurRating > 18.0f && v.ProjRating > 19.4f ? "While pre-tax profit margins remain high, a" : "A";
  std::string s;
  if (In(n, {7, 8, 63})) {
    // The windfall tax takes precedence, so these industries hear of the carbon tax only when
    // there is no oil tax. WindfallTax writes its own beginning and does not use the opening.
    if (g.OilTaxRate > 0)
      s = WindfallTax(g, v);
    else if (g.CarbonTaxAmt > 0)
      s = CarbonTax(opening, v, "substantially");
  } else if (In(n, {4, 21, 22, 56})) {
    // Industries in this group are told of the health tax or of nothing; they do not go on to the
    // carbon tax list.
    if (g.HealthTaxAmt > 0)
      s = opening +
          "fter-tax profit levels have been negatively affected since the enactment of a costly tax on the capital of "
          "companies in health care-related industries. ";
  } else if (In(n, {3, 9, 11, 12, 16, 18, 20, 23, 25, 33, 50, 51, 52, 55, 67, 68, 69}) && g.CarbonTaxAmt > 0) {
    s = CarbonTax(opening, v, "sharply");
  }
  return s.empty() ? s : s + std::string(kParagraph);
}

std::string TechBubbleAftermath(const GameState& g, const OutlookValues& v) {
  const int32_t story = g.ScenarioState;
  // All conditions must hold together: a storyline from 108 to 113, a current rating below 4 and a
  // class above 6. Even then, only the industries in the two lists below get a text.
  if (story < 108 || story > 113 || v.CurRating >= 4.0f || v.OutlookClass <= 6) return "";
  const int16_t n = v.IndNo;
  std::string s;
  if (In(n, {10, 24, 26, 30, 35}))
    s = "The " + v.IndDisplayName +
        " industry is still feeling the aftermath of the \"tech boom\" that resulted in massive overexpansion and "
        "excess capacity, which the industry is still trying to work off. ";
  else if (In(n, {37, 39, 40, 61}))
    s = "Profitability in the " + v.IndDisplayName +
        " industry is still being hurt by prior reckless growth in capital investment that greatly outpaced demand, "
        "during the recent \"tech bubble.\" ";
  return s.empty() ? s : s + std::string(kParagraph);
}

}  // namespace

// Joins the parts in reading order, from the long-term trend to the coming year, then taxes and
// aftermath. Each part is either empty or ends with its own break, so they can be added without
// separators, and the whole may be empty.
std::string OutlookClosingParagraphs(GameState& g, const OutlookValues& v) {
  std::string text = GrowthParagraph(g, v);
  text += Forecast(g, v);
  text += SpecialTaxes(g, v);
  text += TechBubbleAftermath(g, v);
  return text;
}

}  // namespace tess
