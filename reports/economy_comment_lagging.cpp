// The middling-economy comment for a weak industry while the economy grows
// by 3 % or more.
#include <string>

#include "reports/economy_comment_frame.h"
#include "trading/gold.h"

namespace tess {
namespace {

// Profits that lag a steadily growing economy; nothing for builders while
// rates are very low or very high, for a fair current rating, or with crude
// outside 0.7 .. 1.3.
std::string Lagging(GameState& g, const CommentFrame& f) {
  if ((g.PrimeTarget < 4.1f || g.PrimeTarget > 7.8f) && In(f.IndNo, {5, 6, 63})) return "";
  // The price test is a negated open range, so crude at exactly 0.7 or 1.3 also ends in the empty
  // text, as does a current rating of exactly 12.
  if (f.CurRating >= 12.0f || !(g.OilPrice > 0.7f && g.OilPrice < 1.3f)) return "";
  std::string start = "Although the global economy is humming along at a steady pace, profits in the " +
                      f.IndDisplayName + " industry ";
  if (Chance(g, 2, 1)) Sub(start, "humming", "rolling");
  static const char* const kEndings[] = {
      "have not kept pace. ", "remain at low to non-existent levels, due to excessive competition. ",
      "will remain depressed until the existing supply/demand imbalance is corrected. ",
      "are well below normal levels, suggesting that managements may be responsible for the poor performance. "};
  // VarKey picks the ending, so the choice is fixed for a given frame: 7 % 4 is 3, the ending
  // about managements. The index stays within the four entries only while VarKey is not negative.
  const int32_t k = f.VarKey % 4;
  std::string ending = kEndings[k];
  // Deep losses override the ending just chosen. Both ratings must be low: -6 projected with -11
  // current qualifies, -6 with -10 does not. k then also settles the wording, 0 and 1 giving
  // bankruptcy, 2 and 3 the forced exit.
  if (f.ProjRating < -5.0f && f.CurRating < -10.0f)
    ending =
        std::string("are non-existent, which may ") +
        (k <= 1 ? "push some companies in the industry into bankruptcy" : "force some companies out of the industry") +
        ". ";
  return start + ending;
}

// There is no condition, so this rule never yields the empty text. Growth of 4 and 3 in industries
// 52 and 16 adds up to 7 and brings in the civilian clause; 3 and 3 does not.
std::string Defense(GameState& g, const CommentFrame& f) {
  return "Steep cuts by major governments in defense spending are causing major financial pain for the " +
         f.IndDisplayName + " industry" +
         (g.IndGrowth(52) + g.IndGrowth(16) > 6 ? ", despite a healthy order flow for civilian aircraft. " : ". ");
}

std::string Airlines(GameState& g, const CommentFrame&) {
  return std::string(
             "Despite a healthy and growing economy, airline passenger counts are being kept "
             "down by the flying public's fears, after ") +
         (SecondHalf(g) ? "the recent downing of a jumbo jet by a shoulder-fired missile. "
                        : "recent attempted hijackings and bombings of passenger planes. ");
}

// The higher class must be tested first, since a class above 8 would pass the second test too.
// Classes 7 and 8 get the litigation text, 6 and below nothing.
std::string Tobacco(GameState&, const CommentFrame& f) {
  if (f.OutlookClass > 8) return "Anti-smoking campaigns are cutting cigarette sales and tobacco profits. ";
  if (f.OutlookClass > 6) return "The cost of litigation continues to drain the profits of tobacco companies. ";
  return "";
}

// Silver and gold without the dollar's drift; the base price of gold comes
// last, after the other terms.
std::string PreciousMetals(GameState& g, const CommentFrame&) {
  // Silver, drift and the rate test are copied before GoldBasePrice runs, so nothing that call
  // does can alter them. The call is made even when rates are not calm.
  const double silver = g.SilverPrice;
  const double drift = g.GoldDrift;
  const bool calm_rates = g.PrimeTarget < 8.0f;
  // Gold counts for a hundredth: silver at 15, gold at 1200 and a drift of 300 give 15 + 9 = 24,
  // low enough for the comment. With a drift of 100 the level is 26 and there is none.
  const double level = silver + 0.01 * (GoldBasePrice(g) - drift);
  if (!(level < 25 && calm_rates)) return "";
  return "Demand for precious metals has fallen, as fears of economic collapse or hyperinflation abate in a "
         "stable, growing economy. ";
}

// Plain numbers are single industries; a pair in its own inner braces is a span. No industry
// stands in two rows, so row order does not matter now, but an industry added to a second row
// would never reach the later one. Those without a row, such as 19 or 57, get nothing.
const std::vector<CommentRow> kSolidEconomy = {
    {{3, 67, 68},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "Despite solid growth in the global economy, " + f.IndDisplayName +
              " industry profits are not keeping pace, as consumers are showing caution in their purchases of "
              "big-ticket items. ";
     }},
    {{4, 21, 22, 56},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "Financially strapped governments have sharply cut medical benefits, hurting companies in the " +
              f.IndLower + " industry. ";
     }},
    {{{5, 13}, 18, 20, {23, 26}, 33, 36, {38, 40}, 49, {51, 54}, {58, 61}, 63}, Lagging},
    {{14}, Defense},
    {{15},
     [](GameState& g, const CommentFrame&) -> std::string {
       // Corn at 5 and wheat at 7 make 12, which is not yet high; the sum has to exceed it.
       if (GrainSum(g) <= 12) return "";
       return "High grain prices are the result of crop failures, which hurt most farmers and the agribusiness "
              "companies that sell to them. ";
     }},
    {{16}, Airlines},
    {{17},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "High excise taxes on alcoholic beverages are dampening the " + f.IndLower +
              " industry, even though consumers have more money to spend. ";
     }},
    {{30},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Telecom profits are being limited by regulation and price freezes. ";
     }},
    {{31}, Tobacco},
    {{34},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (OwnGrowth(g, f) >= 0) return "";
       return "Soft drink consumption is falling, on public health concerns over sugary drinks. ";
     }},
    {{50}, PreciousMetals},
    {{62},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "With the economy doing well and crime falling, the " + f.IndLower +
              " industry, which does better in hard times, is in the doldrums. ";
     }},
    {{64},
     [](GameState&, const CommentFrame& f) -> std::string {
       if (f.CurRating >= 13.0f) return "";
       return "Companies in the " + f.IndDisplayName + " industry are reporting subpar results, as strapped " +
              "governments cut " + f.IndLower + " industry subsidies and their customers' tax credits. ";
     }},
    {{65},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Cable and satellite providers are losing pricing power, as customers balk at rate increases and "
              "move to streaming services. ";
     }},
    {{69},
     [](GameState& g, const CommentFrame&) -> std::string {
       if (g.OilPrice <= 0.91f) return "";
       return "Regulators are making it hard for utilities to pass on their higher costs to customers. ";
     }},
};

}  // namespace

// The table is built at run time during static initialization, so a static initializer in another
// file must not read it through this reference.
const std::vector<CommentRow>& SolidEconomyTable() {
  return kSolidEconomy;
}

}  // namespace tess
