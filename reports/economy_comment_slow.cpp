// The middling-economy comment for a highly profitable industry while the
// economy grows by less than 3 %.
#include <string>

#include "reports/economy_comment_frame.h"
#include "reports/history_stats.h"
#include "text/numbers.h"

namespace tess {
namespace {

// Supplies the noun for RawMaterials. Industries 7 and 8 rely on the default, so an industry added
// to that row without a case here would be described as "energy".
std::string DemandWord(int16_t industry) {
  switch (industry) {
    case 9:
      return "industrial metals";
    case 12:
      return "steel";
    case 20:
      return "chemicals";
    case 33:
      return "paper and forest products";
    case 51:
      return "specialty chemicals";
    case 69:
      return "gas and electric power";
    default:
      return "energy";
  }
}

// Oil producers and oil service firms that earn handsomely although crude
// has come down.
void OilDespiteOpec(GameState& g, const CommentFrame& f, std::string& c) {
  // This swap stands apart from the rest: crude above 1.25 fails the range test below, so the
  // longer OPEC sentence never follows "insatiable".
  if (g.OilPrice > 1.25f) Sub(c, "strong", "insatiable");
  // Any one sign is enough. Crude at 0.90 counts as cheaper by its level alone, while at 1.0 it
  // needs a negative run or a fall of more than 10 % over the longer span.
  const bool cheaper = TrendRun(g, kOilSeries) < 0 || PctChange(g, kOilSeries, 12) < -10 || g.OilPrice < 0.93f;
  if (!(f.CurRating > 20.0f && g.OilPrice > 0.75f && g.OilPrice < 1.1f && cheaper)) return;
  // The text opens by closing the previous sentence and ends without a full stop, because
  // RawMaterials adds the last one.
  c += ". The " + f.IndLower + " industry continues to do extremely well, despite OPEC's " +
       "reduced influence and the consequent drop in the price of crude oil";
  // Turns "the consequent drop in the price" into "the consequent low price", which suits a price
  // that is down already. It can only work after the sentence has been appended.
  if (g.OilPrice < 0.93f) Sub(c, "drop in the", "low");
  c += f.IndNo == 7 ? ", as downstream operations (refining and marketing) both remain highly lucrative"
                    : ", as both rig counts and offshore exploration remain at high levels";
}

std::string RawMaterials(GameState& g, const CommentFrame& f) {
  std::string c = "Despite a mediocre economic growth rate, the demand for " + DemandWord(f.IndNo) + " remains strong";
  if ((f.IndNo == 7 || f.IndNo == 8) && f.ProjRating > 30.0f) OilDespiteOpec(g, f, c);
  // The random number is drawn for each industry that gets here, although only 20 and 51 use the
  // outcome. Moving the draw into the condition below would change how many numbers are consumed
  // and so the later random results. A draw of 0.5 puts the limit at 0.7.
  const bool cheap_feedstock = g.OilPrice < 0.6f + 0.2f * g.rng.Rnd();
  if (cheap_feedstock && OwnGrowth(g, f) < 3 && (f.IndNo == 20 || f.IndNo == 51)) {
    // Replaces the whole sentence rather than extending it, so the demand text is lost for
    // chemicals in this case.
    c = "The sluggish economy is not expected to hurt chemical industry profits, which are being "
        "aided by low costs for petroleum feedstocks";
    // "Lower" needs a fall over both spans: -15 % over the longer one with -6 % over the shorter
    // qualifies, -15 % with -4 % does not, since the drop has then mostly run out.
    if (PctChange(g, kOilSeries, 6) < -14 && PctChange(g, kOilSeries, 3) < -5) Sub(c, "low", "lower");
  }
  // The single place where the closing full stop is added, so the variants above must all end
  // without one.
  return c + ". ";
}

std::string DefensiveSafeHaven(GameState&, const CommentFrame& f) {
  std::string c = "The " + f.IndLower + " industry is generally a defensive safe haven for investors, since " +
                  "it tends to grow at a steady pace and it often generates high returns even when the " +
                  "economy is not performing that well. ";
  // Industry 62 has no test of its own and takes the last return. Another industry added to this
  // row would get the security sentence unless it is handled before that.
  if (f.IndNo == 28) return c + "People keep buying packaged foods, whatever the state of the economy. ";
  if (f.IndNo == 32) return c + "Sales of small household items grow steadily with the population. ";
  return c + "The need for security services grows year after year. ";
}

std::string AlcoholDemand(GameState& g, const CommentFrame& f) {
  // GdpTrend has meaning only in a frame made with the trend. Flat demand gives nothing, and so
  // does growing demand while GDP is not falling; shrinking demand gets its text whatever GDP
  // does.
  if (f.GdpTrend < 0 && OwnGrowth(g, f) > 0)
    return "While some areas of the economy struggle, the demand for alcoholic beverages seems unaffected. ";
  if (OwnGrowth(g, f) < 0)
    return "The demand for alcoholic beverages is falling, which bodes ill for the industry if the trend "
           "continues. ";
  return "";
}

std::string OceanShipping(GameState&, const CommentFrame& f) {
  // The two flags cannot both be set, since one needs GDP growth to fall over both spans and the
  // other to rise over both. With a mixed picture neither is set and there is no comment.
  if (f.slowing)
    return "Although the economy is slowing, ocean shipping traffic remains strong and tanker lease "
           "rates stay high. ";
  if (f.picking_up) return "Ocean traffic and shipping rates are showing strength, as the economy picks up. ";
  return "";
}

std::string TelecomSupplier(GameState& g, const CommentFrame&) {
  // The figure tested and printed belongs to industry 30, the customer, not to the industry being
  // described. The sentence stops at "rate of" without a blank, so the separator has to come with
  // the string from text::Str.
  if (g.IndGrowth(30) <= 6) return "";
  return "Profits are remaining high in the industry, largely due to sales to the rapidly expanding global "
         "telecom industry, where sales are currently growing at an annual rate of" +
         text::Str(static_cast<int32_t>(g.IndGrowth(30))) + "%. ";
}

std::string AutoSales(GameState&, const CommentFrame& f) {
  return "The slow-growing global economy is not hurting auto sales, as the " + f.IndDisplayName +
         " industry continues to post strong bottom-line results. ";
}

std::string Housing(GameState&, const CommentFrame& f) {
  std::string c = "Although the economy is not growing rapidly, the housing industry is performing well. ";
  // Industry 5 keeps the sentence as written; only 6, which shares the row, has its name put in.
  if (f.IndNo == 6) Sub(c, "housing", "lumber and building materials");
  return c;
}

std::string CapitalSpending(GameState&, const CommentFrame& f) {
  return "Business investment in plant and equipment is keeping " + f.IndLower +
         " companies busy, even though consumer demand is tepid. ";
}

std::string TechSectors(GameState&, const CommentFrame& f) {
  // A rating of exactly 18 is not enough for a text that calls the industry strong.
  if (f.CurRating <= 18.0f) return "";
  return "The relatively slow rate of economic growth has not had major effects on certain tech sectors, "
         "including the " +
         f.IndDisplayName + " industry, which remains strong. ";
}

std::string Television(GameState&, const CommentFrame& f) {
  std::string c =
      "The " + f.IndLower + " industry continues to churn out high profits, as consumers " +
      "tend to cut back first on items other than television entertainment when the economy is not strong. ";
  if (f.IndNo == 65) Sub(c, "churn out", "generate");
  return c;
}

std::string Recreation(GameState& g, const CommentFrame& f) {
  // Growth must be 3 or more, as the text claims that profits have not been touched. The slowing
  // flag changes one adjective and is not a condition.
  if (OwnGrowth(g, f) <= 2) return "";
  std::string c =
      "The " + f.IndDisplayName + " industry has not yet felt any impact on profits from the lackluster economy. ";
  if (f.slowing) Sub(c, "lackluster", "weakening");
  return c;
}

// The extra braces in {{41, 48}} matter: they make one span, where {41, 48} would name just two
// industries. No industry falls into two rows, and those without one, such as 10 or 50, draw no
// comment from this table.
const std::vector<CommentRow> kSlowEconomy = {
    {{3, 67, 68}, AutoSales},
    {{4},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Steady research breakthroughs keep biotech profits growing, even in a modestly growing economy. ";
     }},
    {{5, 6}, Housing},
    {{7, 8, 9, 12, 20, 33, 51, 69}, RawMaterials},
    {{11},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // Dear crude alone is not enough; GDP growth must also be falling over both spans, as the
       // text says that the economy is slowing.
       if (!(g.OilPrice > 1.22f && f.slowing)) return "";
       return "Rail traffic remains robust, although the North American economy is slowing. ";
     }},
    {{13, 49, 54}, CapitalSpending},
    {{14},
     [](GameState& g, const CommentFrame&) -> std::string {
       // Looks at industry 16 rather than at industry 14 itself, because the text contrasts
       // military sales with slow civilian ones.
       if (g.IndGrowth(16) >= 3) return "";
       return "Military aircraft and weapons systems are selling steadily, while sales of civilian aircraft are slow. ";
     }},
    {{15},
     [](GameState& g, const CommentFrame&) -> std::string {
       // The sum is made whole before the test, so text::CInt decides which prices near the edges
       // count. Corn at 4 and wheat at 6 give 10 and pass; 5 and 7 give 12 and do not.
       const int32_t grain = text::CInt(GrainSum(g));
       if (grain != 10 && grain != 11) return "";
       return "Export demand and good grain prices are sustaining farmers and the companies that supply them. ";
     }},
    {{16},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // A moderate crude price and a falling GDP trend must come together. Both price bounds are
       // strict.
       if (!(g.OilPrice > 0.87f && g.OilPrice < 1.12f && f.GdpTrend < 0)) return "";
       return "The economic slowdown has not dented air travel, and airline load factors remain high. ";
     }},
    {{17}, AlcoholDemand},
    {{23}, OceanShipping},
    {{24, 26, 35, 40}, TechSectors},
    {{25},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Truckers are benefiting from a stable, if unexciting, economy. ";
     }},
    {{27},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (OwnGrowth(g, f) <= 4) return "";
       return "Publishing revenues are growing steadily in a soft economy, as electronic publishing cuts costs. ";
     }},
    {{28, 32, 62}, DefensiveSafeHaven},
    {{29, 65}, Television},
    {{36},
     [](GameState&, const CommentFrame& f) -> std::string {
       return f.IndDisplayName +
              " companies' profits remain high in a lethargic economy, as businesses advertise "
              "more to win customers. ";
     }},
    {{37},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "The " + f.IndLower + " industry is prospering, as brokers automate and cut back-office staff. ";
     }},
    {{38},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Profits are holding up, as firms in the industry develop new kinds of office equipment. ";
     }},
    {{{41, 48}},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // Growth of 4 or more would contradict the weakness in retail sales that the text mentions.
       if (OwnGrowth(g, f) >= 4) return "";
       return "The industry's profits are holding up surprisingly well, despite some weakness in retail sales. ";
     }},
    {{52},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Air freight is winning a larger share of the freight business in the slowly growing economy. ";
     }},
    {{55},
     [](GameState&, const CommentFrame&) -> std::string {
       return "A slowdown hardly touches auto parts makers, since replacement parts fetch far better prices than "
              "parts sold to car makers for new vehicles. ";
     }},
    {{57},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // Both halves of the claim are checked: the economy is slowing, yet the industry's own
       // demand grows by at least 5.
       if (!(f.slowing && OwnGrowth(g, f) > 4)) return "";
       return "Restaurants are doing well, as consumers have not cut back on dining out. ";
     }},
    {{58}, Recreation},
    {{59},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "The " + f.IndLower + " industry is running at higher occupancy rates than the economy would suggest. ";
     }},
    {{60},
     [](GameState& g, const CommentFrame&) -> std::string {
       // Depends on industry 5 shrinking, not on the growth of industry 60; zero growth there
       // gives nothing.
       if (g.IndGrowth(5) >= 0) return "";
       return "Furniture and appliance makers have not yet been hurt by the collapse of housing growth, thanks to "
              "careful inventory and cost control. ";
     }},
    {{61}, TelecomSupplier},
    {{64},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Stricter environmental laws around the world keep the industry profitable. ";
     }},
    {{66},
     [](GameState&, const CommentFrame& f) -> std::string {
       return f.IndDisplayName +
              " companies are staying profitable by moving production to low-tax, "
              "low-wage countries. ";
     }},
};

}  // namespace

// Returns the table by reference, so no copy is made and the rows stay valid for the rest of the
// run.
const std::vector<CommentRow>& SlowEconomyTable() {
  return kSlowEconomy;
}

}  // namespace tess
