// The middling-economy comment for a highly profitable industry that
// prospers whatever the economy does.
#include <string>

#include "reports/economy_comment_frame.h"
#include "reports/history_stats.h"

namespace tess {
namespace {

std::string AutoSalesAbroad(GameState& g, const CommentFrame& f) {
  // Growth of 3 is not enough, and crude must lie strictly between 0.88 and 1.13. All three must
  // hold, whichever region is named.
  if (!(OwnGrowth(g, f) > 3 && g.OilPrice > 0.88f && g.OilPrice < 1.13f)) return "";
  std::string c = "Continued strong auto sales growth in Asia is expected in the coming months. ";
  // Industry 68 keeps "Asia". The two tests exclude each other, so a region put in by one swap is
  // never searched by the other.
  if (f.IndNo == 3) Sub(c, "Asia", "the U.S. and Canada");
  if (f.IndNo == 67) Sub(c, "Asia", "Western Europe");
  return c;
}

std::string Foodstuffs(GameState& g, const CommentFrame&) {
  std::string c =
      "Rising affluence in many formerly poor countries is increasing global demand and prices for foodstuffs. ";
  // The claim about prices is dropped only when both grains have fallen and their sum is below 13.
  // Corn at 5 and wheat at 7 with both falling leaves "global demand for foodstuffs"; if only one
  // has fallen, the full sentence stands.
  if (PctChange(g, kWheatSeries, 3) < 0 && PctChange(g, kCornSeries, 3) < 0 && GrainSum(g) < 13)
    Sub(c, " and prices", "");
  return c;
}

std::string Tires(GameState& g, const CommentFrame& f) {
  // Adds up the growth of the three car-making industries, so one weak region can be offset by the
  // others: 5, 4 and 0 make 9 and pass, 3, 3 and 2 make 8 and do not.
  if (!(f.OutlookClass < 3 && g.IndGrowth(67) + g.IndGrowth(3) + g.IndGrowth(68) > 8)) return "";
  // Either ending brings its own full stop and blank. GDP growth above 3.8 affects the wording
  // only, not whether there is a comment.
  return std::string("Tire industry profits are being helped by steady growth in auto industry sales") +
         (g.GDPRate > 3.8f ? " and a strong global economy. " : ". ");
}

std::string Textiles(GameState& g, const CommentFrame&) {
  std::string c =
      "Higher tariffs on cheap imports from Bangladesh have improved pricing of textiles in domestic markets. ";
  // The country follows the parity of the year, so it stays the same through all quarters of a
  // year and changes with the next.
  if (g.Year % 2 != 0) Sub(c, "Bangladesh", "Thailand");
  return c;
}

std::string HealthCare(GameState&, const CommentFrame& f) {
  std::string c =
      "The industry is currently profiting from higher reimbursement rates from government-run health care systems. ";
  // The swap reaches up to the noun, giving "benefiting from high, lucrative reimbursement rates".
  // Industries 4 and 56 keep the plain wording.
  if (f.IndNo == 22) Sub(c, "profiting from higher", "benefiting from high, lucrative");
  return c;
}

std::string SteadyTobacco(GameState& g, const CommentFrame& f) {
  std::string c = "Sales of tobacco products keep growing, as existing users find it hard to quit. ";
  // Growth below 2, including a decline, only softens the claim; this rule never returns the empty
  // text.
  if (OwnGrowth(g, f) < 2) Sub(c, "keep growing", "continue at high levels");
  return c;
}

std::string SoftDrinks(GameState& g, const CommentFrame& f) {
  // Growth from 0 to 3 lies between the two texts and gives no comment: 4 counts as growing, -1 as
  // falling.
  if (OwnGrowth(g, f) > 3) return "The soft drink business keeps growing, in good times and bad. ";
  if (OwnGrowth(g, f) < 0)
    return "The demand for soft drinks is falling, which bodes ill for the industry if the trend continues. ";
  return "";
}

std::string Supermarkets(GameState&, const CommentFrame& f) {
  std::string c =
      "Profitability of supermarkets tends not to fluctuate greatly with the economic cycle, so "
      "that profits are expected to remain high in the current moderately expansive economy. ";
  if (f.IndNo == 55) Sub(c, "supermarkets", "the auto parts industry");
  return c;
}

std::string Engineering(GameState& g, const CommentFrame& f) {
  // Two cases that exclude each other by the crude price. With GDP growth of 3 and crude at 0.85
  // the outsourcing text gets the backlog sentence added; at 1.0 it stands alone.
  if (g.GDPRate < 3.7f && g.OilPrice <= 1.22f) {
    std::string c =
        f.IndDisplayName + " firms are adapting and keeping costs down by outsourcing routine technical work abroad. ";
    if (g.OilPrice < 0.88f) c += "Despite low crude oil prices, the industry is busy, with ample backlogs of work. ";
    return c;
  }
  // Reached with strong GDP growth or with crude above 1.22, but only dear crude can succeed here.
  // Growth of 4 with crude at 1.0 therefore fits neither case. The capacities of industries 7 and
  // 8 must together exceed 39, so 20 and 20 pass.
  if (OddQuarter(g) && g.OilPrice > 1.22f && g.IndCapacity(8) + g.IndCapacity(7) > 39)
    return "Booming energy industries, expanding their refineries and pipelines, are fueling the growth of the " +
           f.IndLower + " industry. ";
  return "";
}

// The rows hold single industries only, so {46, 55} means those two and not what lies between. The
// lambdas state std::string as their return type because CommentRule requires it, even where a
// plain literal is returned.
const std::vector<CommentRow> kSteadyGain = {
    {{3, 67, 68}, AutoSalesAbroad},
    {{10},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Innovation and robotics should keep electronics industry profits flowing in the near term. ";
     }},
    {{11},
     [](GameState& g, const CommentFrame&) -> std::string {
       // Crude at 1.05 or above suppresses the text, so this row can match and still leave the
       // comment empty.
       if (g.OilPrice >= 1.05f) return "";
       return "A steadily growing economy ships more goods by rail, to the benefit of railroads with their "
              "largely fixed costs. ";
     }},
    {{15}, Foodstuffs},
    {{16},
     [](GameState&, const CommentFrame& f) -> std::string {
       if (f.CurRating <= 16.0f) return "";
       return "Economic growth and rising incomes are filling airline seats and lifting the carriers' earnings. ";
     }},
    {{17},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // Flat demand does not count as growth, so zero gives nothing.
       if (OwnGrowth(g, f) <= 0) return "";
       return "Consumers' thirst for alcoholic beverages grows year after year, in good times and bad. ";
     }},
    {{18}, Tires},
    {{19}, Textiles},
    {{21},
     [](GameState&, const CommentFrame&) -> std::string {
       return "A full pipeline of new drugs lets drug makers expect to do well, regardless of the economy. ";
     }},
    {{4, 22, 56}, HealthCare},
    {{29},
     [](GameState&, const CommentFrame&) -> std::string {
       return "The strong economy is raising discretionary spending on entertainment. ";
     }},
    {{30},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Telecom companies are expanding into developing markets that are not yet saturated with mobile "
              "devices. ";
     }},
    {{31}, SteadyTobacco},
    {{34}, SoftDrinks},
    {{39},
     [](GameState&, const CommentFrame&) -> std::string {
       return "The industry is immune to economic trends, as the Internet keeps growing. ";
     }},
    {{43},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "An ageing population makes the " + f.IndDisplayName +
              " industry impervious to interest rates and the economy. ";
     }},
    {{46, 55}, Supermarkets},
    {{59},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Rising household income is lifting spending on travel and gambling, to the benefit of the "
              "hospitality industry. ";
     }},
    {{61},
     [](GameState&, const CommentFrame&) -> std::string {
       return "The growing need for data storage and Internet traffic keeps the industry growing. ";
     }},
    {{63}, Engineering},
};

}  // namespace

// Callers share this one table and get it as const; a rule that needs to vary must do so through
// the game state and the frame it is passed.
const std::vector<CommentRow>& SteadyGainTable() {
  return kSteadyGain;
}

}  // namespace tess
