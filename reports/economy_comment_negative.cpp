// The negative-factor comment: what holds back an industry that is not
// highly profitable, or the end of a speculative run in its shares.
#include <string>

#include "reports/economy_comment_frame.h"
#include "reports/economy_comments.h"
#include "reports/history_stats.h"

namespace tess {
namespace {

// Wages rising where the industry produces abroad.
std::string LaborCosts(GameState& g, const CommentFrame& f) {
  // This is narrower than the gate in Comment_Negative: a projection equal to the current rating,
  // or up to a point above it, passes there but counts as falling here only when it is below 10.4.
  const bool falling = f.ProjRating < f.CurRating || f.ProjRating < 10.4f;
  // VarKey shifts the ceiling between 19 and 14, so industries with equal ratings can differ. With
  // VarKey 8 the ceiling is 19 - 2 = 17: a projection of 16 against a current 18 gets the comment,
  // 17 against 18 does not.
  if (!(falling && f.ProjRating < 19 - f.VarKey % 6)) return "";
  static const char* const kRegions[] = {"China", "southeast Asia", "Latin America", "Eastern Europe"};
  // The region depends on the year alone, so it holds for a whole year and returns every fourth:
  // 2026 % 4 is 2, Latin America.
  std::string c = std::string("The industry's costs of overseas production are rapidly rising, as labor unrest in ") +
                  kRegions[g.Year % 4] + " is pushing up wage costs. ";
  if (f.VarKey % 2 == 1) Sub(c, "overseas", "offshore");
  // These variants combine with the odd-key swap above. VarKey 3 gives both "offshore" and
  // "unionization of workers", VarKey 2 keeps "overseas" and takes "militancy", and a multiple of
  // 4 leaves the sentence as built.
  switch (f.VarKey % 4) {
    case 1:
      Sub(c, "unrest", "strife");
      break;
    case 2:
      Sub(c, "unrest", "militancy");
      break;
    case 3:
      Sub(c, "labor unrest", "unionization of workers");
      break;
    default:
      break;
  }
  // This has to follow the switch. The unionization variant has already removed the word "labor",
  // so there is nothing left here to extend; done earlier, the swap would produce "spreading
  // unionization of workers". Industry 10 in quarter 2 of 2025 sums to 2037, which is odd, so
  // "spreading" goes in.
  if ((f.IndNo + g.Year + g.Quarter) % 2 == 1) Sub(c, "labor", "spreading labor");
  return c;
}

// Activists who keep large chains out of their neighbourhoods.
std::string Activists(GameState& g, const CommentFrame& f) {
  if (OwnGrowth(g, f) >= 5) return "";
  const char* verb =
      f.VarKey % 2 == 1 ? "engage in violence and vandalism to deter" : "organize successful protests to prevent";
  std::string c =
      std::string("Expansion by companies in this retail sector is being limited, as activists in many urban areas ") +
      verb + " large retail chain stores from opening outlets in their communities. ";
  // Only the stem is swapped, so that "limited" turns into "slowed". Changing the verb in the
  // sentence above means checking this pair as well.
  if (Chance(g, 2, 1)) Sub(c, "limit", "slow");
  // Industry 57 has no retail stores, so the wording is adapted. The search text " retail"
  // includes its leading blank, which avoids a double space. The "big box" variant is kept from
  // this industry by the else.
  if (f.IndNo == 57) {
    Sub(c, " retail", "");
    Sub(c, "chain stores", "restaurant chains");
  } else if (f.VarKey % 3 == 1) {
    Sub(c, "large retail", "\"big box\"");
  }
  return c;
}

std::string UnionWages(GameState& g, const CommentFrame& f) {
  if (f.ProjRating >= 16.0f) return "";
  // Industry 6 gets the housing reason only while industry 5 shrinks and the rate is at most 8;
  // otherwise it falls through to the union text like the rest of its row.
  if (f.IndNo == 6 && g.IndGrowth(5) < 0 && g.PrimeTarget <= 8.0f)
    return "The " + f.IndLower + " industry is feeling the impact of falling demand for housing. ";
  return "Industry costs have risen, as union wage demands and strikes have escalated. ";
}

std::string Environmental(GameState& g, const CommentFrame& f) {
  // A projection of exactly 15 still passes. The oil condition binds industry 7 alone, so 9 and 50
  // get their comment at any crude price.
  if (f.ProjRating > 15.0f || (f.IndNo == 7 && g.OilPrice <= 1.1f)) return "";
  std::string c = "Oil exploration and production are being constrained by stricter environmental regulations. ";
  if (f.IndNo != 7) {
    Sub(c, "Oil exploration", "Mine development");
    Sub(c, "stricter", "stiff new");
  }
  return c;
}

std::string GrainAndEnergy(GameState& g, const CommentFrame& f) {
  const double grain = GrainSum(g);
  // Above 14 the grain sum counts as rising by itself; between 12.7 and 14 one of the two grain
  // series must show a positive run. Corn at 5 and wheat at 8 therefore need a run, while 6 and 9
  // do not.
  const bool rising = TrendRun(g, kWheatSeries) > 0 || TrendRun(g, kCornSeries) > 0 || grain > 14;
  if (!(g.OilPrice > 1.15f && grain > 12.7f && grain <= 16.9f && rising)) return "";
  return "Rising grain prices and high energy cost inputs are putting a damper on " + f.IndLower +
         " industry profits. ";
}

std::string ProductLiability(GameState&, const CommentFrame& f) {
  std::string c = "Most companies in the " + f.IndLower + " industry are experiencing steep product liability costs, " +
                  "as they are under constant siege by class action lawsuits when any kind of medical mishap " +
                  "occurs, involving their products. ";
  // The full stop is part of the search text and ties the swap to the end of the sentence.
  if (f.IndNo == 56) Sub(c, "products.", "services.");
  return c;
}

std::string EnergyConstruction(GameState& g, const CommentFrame& f) {
  // All four conditions must hold. Growth of 2 and 2 in industries 7 and 8 passes, 3 and 2 already
  // reaches the limit of 5.
  if (!(g.OilPrice < 0.9f && g.IndGrowth(7) + g.IndGrowth(8) < 5 && PctChange(g, kOilSeries, 6) < 0 &&
        OwnGrowth(g, f) < 3))
    return "";
  return "Low and falling oil prices mean less construction work for the energy industries, with less "
         "refining capacity added and pipelines built at a slower pace. ";
}

std::string Utilities(GameState& g, const CommentFrame& f) {
  if (f.OutlookClass <= 6) return "";
  // Fuel costs only add a clause; the regulator sentence appears for a class above 6 with or
  // without them.
  const bool fuel = g.OilPrice > 1.18f && TrendRun(g, kOilSeries) > 6;
  return std::string(
             "Utility industry returns on invested capital are being held in check by increasingly "
             "restrictive regulators") +
         (fuel ? ", who are not allowing firms to raise rates fast enough to keep up with rising fuel prices" : "") +
         ". ";
}

bool Middling(const CommentFrame& f) {
  return f.OutlookClass == 5 || f.OutlookClass == 6;
}

// Each industry stands in one row only, and the rows that serve several industries adapt their
// text by IndNo. A rule that returns the empty text ends the search of the table, since later rows
// are not tried.
const std::vector<CommentRow> kNegative = {
    {{3, 10, 19, 24, 35, 40, 55, 58, 66, 67}, LaborCosts},
    {{4},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (!(f.ProjRating > 10.4f || g.GDPRate < 3.0f)) return "";
       return "Public resistance to genetically modified foods and closer oversight of genetic engineering and "
              "cloning have taken much of the promise out of biotechnology. ";
     }},
    {{6, 18, 33, 60}, UnionWages},
    {{7, 9, 50}, Environmental},
    {{8},
     [](GameState& g, const CommentFrame&) -> std::string {
       if (g.OilPrice <= 1.1f) return "";
       return "Drilling activity and rig counts are down, as new laws have largely outlawed \"fracking.\" ";
     }},
    {{11},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Rail profits are held down by the cost of using and maintaining an antiquated network of lines, "
              "much of it over a century old. ";
     }},
    {{12},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (OwnGrowth(g, f) >= 2) return "";
       return "New, lighter high-tech materials such as graphite and nanotubes are displacing steel. ";
     }},
    {{13},
     [](GameState& g, const CommentFrame& f) -> std::string {
       // Both parts are needed: a tax rate of exactly 48, or demand that is merely flat, gives
       // nothing.
       if (!(g.CorpTaxRate > 48 && OwnGrowth(g, f) < 0)) return "";
       return "Capital spending has dried up, partly because high income tax rates leave companies little cash "
              "to invest. ";
     }},
    {{17}, GrainAndEnergy},
    {{20, 51},
     [](GameState&, const CommentFrame& f) -> std::string {
       std::string c =
           "Tough new environmental laws are making it much more difficult for chemical manufacturers "
           "to operate profitably, under the new regulatory framework. ";
       if (f.IndNo == 51) Sub(c, "Tough", "Strict");
       return c;
     }},
    {{21},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Pharmaceutical profits are lowered by the soaring cost of getting new drugs approved by the U.S. "
              "and European regulators. ";
     }},
    {{22, 56}, ProductLiability},
    {{34},
     [](GameState&, const CommentFrame& f) -> std::string {
       if (!Middling(f)) return "";
       return "Concerns over the health effects of soft drinks sweetened with high fructose corn syrup are "
              "hurting the industry. ";
     }},
    {{41, 42, 44, 45, 46, 48, 57}, Activists},
    {{63}, EnergyConstruction},
    {{65},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (!(Middling(f) && g.GDPRate > -5.0f && g.GDPRate < 3.0f)) return "";
       return "Cable and satellite providers face brutal price competition from streaming services. ";
     }},
    {{69}, Utilities},
};

// The industry whose shares the analysts drove up, once the run has turned.
std::string ManiaOver(GameState& g, const CommentFrame& f) {
  // Only odd stages from 1 to 99 count, and only for the industry in BubbleInd: stage 3 gives the
  // text, while 2, 0 and 101 do not.
  const int32_t stage = g.BubbleStage;
  if (f.IndNo != g.BubbleInd || stage <= 0 || stage % 2 == 0 || stage >= 100) return "";
  return "Share prices in this industry have returned to more reasonable levels, in the aftermath "
         "of the recent investor mania that led to unrealistic valuations of stocks of companies in the " +
         f.IndLower + " industry. ";
}

}  // namespace

std::string Comment_Negative(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                             const std::string& IndDisplayName) {
  return RunComment(g, "Comment_Negative", IndDisplayName, [&](std::string& result) {
    // The frame is made without the GDP trend, so no rule in kNegative may rely on GdpTrend,
    // slowing or picking_up. A rule that needs them requires the last argument to become true.
    const CommentFrame f = MakeCommentFrame(g, IndNo, OutlookClass, ProjRating, CurRating, IndDisplayName, false);
    // A middling industry projected to gain more than a point gets nothing.
    if (!(f.ProjRating <= f.CurRating + 1 || f.ProjRating < 10.4f)) return;
    // Past the gate above, 12 against a current 10 has already left, while 9 against 5 goes on
    // because it is below 10.4. An error inside the search leaves the result empty, as the
    // assignment comes after it.
    result = FirstMatch(g, f, kNegative);
    // The fallback also covers an industry whose row matched but whose condition failed. A factor
    // found in the table hides the mania text.
    if (result.empty()) result = ManiaOver(g, f);
  });
}

}  // namespace tess
