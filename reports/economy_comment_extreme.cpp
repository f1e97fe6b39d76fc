// The extreme-economy comment: a boom for a highly profitable industry, a
// slump for a weak one.
#include <string>

#include "reports/economy_comment_frame.h"
#include "reports/economy_comments.h"

namespace tess {
namespace {

// The ending is chosen by Chance, but both variants finish the sentence and leave one trailing
// blank, so further text can follow directly.
std::string LargelyUnaffected(GameState& g, const CommentFrame& f) {
  return "The " + f.IndDisplayName + " industry is largely unaffected by the general state of the economy, but " +
         "is being helped somewhat by the current rapid GDP growth rate" +
         (Chance(g, 2, 1) ? ", a tide that tends to lift all boats. " : ". ");
}

// Industries whose profits follow the economy; none when demand already
// grows by more than 6 %.
std::string Cyclical(GameState& g, const CommentFrame& f) {
  // This test comes first, so growth above 6 also drops the extra sentences for industries 63 and
  // 45; growth of exactly 6 keeps them.
  if (OwnGrowth(g, f) > 6) return "";
  std::string c = f.IndDisplayName + " industry profit levels are greatly influenced by the general economy, " +
                  "and thus the industry should continue to do well if the economy remains strong. ";
  // Replaces only the stem, so "greatly" becomes "significantly".
  if (f.IndNo == 60) Sub(c, "great", "significant");
  // Industry 5 is the one the slump table words as "housing". Its growth backs the claim of
  // housing demand, and the low prime target backs the claim of low interest rates.
  if (f.IndNo == 63 && g.IndGrowth(5) > 11 && g.PrimeTarget < 4.5f)
    c += "Construction activity is booming, due in part to low interest rates and increased housing demand. ";
  if (f.IndNo == 45) c += "Increased consumer discretionary spending is generally a boon to sporting goods sales. ";
  return c;
}

// The boom table is used only above a projected rating of 19.4, so with the current rating at 14
// or less a rise of more than 5.4 is expected, which suits a text about profits being boosted.
std::string Showrooms(GameState&, const CommentFrame& f) {
  if (f.CurRating > 14.0f) return "";
  return "With more money in consumers' pockets in the booming economy, customers are flocking "
         "to dealer showrooms, boosting profits of the " +
         f.IndDisplayName + " industry. ";
}

// No industry number stands in two rows here, so the order of the rows does not affect which text
// an industry gets.
const std::vector<CommentRow> kBoom = {
    {{4, 17, 29, 31, 32, 46, 55, 62, 65}, LargelyUnaffected},
    {{10, 13, 20, 24, 33, 35, 36, 38, 40, 42, 45, 47, 49, 54, 58, 60, 63}, Cyclical},
    {{16},
     [](GameState&, const CommentFrame&) -> std::string {
       return "The strong economy is filling airline seats and improving the carriers' earnings. ";
     }},
    {{21},
     [](GameState&, const CommentFrame& f) -> std::string {
       return "The " + f.IndLower + " industry is coining money, thanks to its political connections and lobbying. ";
     }},
    {{3, 67, 68}, Showrooms},
    {{69},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Although regulators set utility rates, the booming economy is lifting utility profits. ";
     }},
};

// The slump table is used up to a GDP rate of 1.8, so this text covers rates from 0.5 to 1.8. Each
// substitution swaps a stem of the base sentence and leaves its ending. With VarKey 4, a projected
// rating of -1, a current one of 1 and slowing set, it reads "The weakening economy is severely
// impacting", followed by earnings or profits.
std::string SlowEconomyPenalty(GameState& g, const CommentFrame& f) {
  if (g.GDPRate < 0.5f) return "";
  std::string c = "The slow economy is strongly penalizing earnings in the " + f.IndDisplayName + " industry. ";
  if (f.VarKey % 3 != 0) Sub(c, "penaliz", "impact");
  if (f.ProjRating < 0.0f && f.CurRating < 2.0f) Sub(c, "strong", "severe");
  if (f.slowing) Sub(c, "slow", "weakening");
  if (Chance(g, 2, 1)) Sub(c, "earnings", "profits");
  return c;
}

std::string Petroleum(GameState& g, const CommentFrame& f) {
  std::string c;
  // The random draw moves the limit between 0.80 and 0.85, that is $80 to $85 a barrel, so a price
  // of 0.82 counts as low on some calls and not on others.
  if (g.OilPrice < 0.8f + 0.05f * g.rng.Rnd()) {
    // Takes a price under $55 and at least one of the two ratings below 5; a low price alone keeps
    // the milder wording.
    const bool disastrous = g.OilPrice < 0.55f && (f.ProjRating < 5.0f || f.CurRating < 5.0f);
    c = std::string("The weak economy has brought down petroleum prices") +
        (disastrous ? " to disastrously low levels" : "") +
        ", which is the chief source of the oil industry's problems. ";
  } else if (g.GDPRate >= 0.5f) {
    c = "The stagnant global economy is having a negative impact on the oil industry's bottom line. ";
  }
  // "petroleum" does not contain "oil", so the word changed is the one before "industry" in either
  // sentence.
  if (f.IndNo == 8) Sub(c, "oil", "oil service");
  return c;
}

std::string RetailClosing(GameState& g, const CommentFrame& f) {
  switch (f.IndNo) {
    case 41:
    case 42:
    case 44:
    case 47:
      // Industry 42 is exempt from this test and keeps its sentence at any GDP rate that reaches
      // the slump table.
      if (f.IndNo != 42 && g.GDPRate < 0.5f) return "";
      return "The " + f.IndDisplayName + " industry is very sensitive to changes in the economic growth rate. ";
    case 43:
    case 46: {
      // The sentence speaks of a downturn, so it needs a GDP rate below zero.
      if (g.GDPRate >= 0.0f) return "";
      const std::string word = f.IndNo == 43 ? "Drugstore" : "Supermarket";
      return word + " chains' profits are usually resistant to overall economic trends, but, " +
             "like most other retail sectors, " + text::LCase(word) +
             "s have been unable to grow in the current downturn. ";
    }
    case 45:
      return "Consumers are cutting back on discretionary items such as sporting goods. ";
    // Retail's row covers 41 to 48, so only 48 arrives here; a wider row would need its own case.
    default:
      return "Discount store chains usually prosper in a bad economy, but they are not doing so at present. ";
  }
}

std::string Retail(GameState& g, const CommentFrame& f) {
  const char* word = g.GDPRate < -1.0f ? "recession" : "soft economy";
  std::string c = std::string("Same-store sales volumes have fallen significantly in the current ") + word +
                  ", taking a toll on profits of this retail sector. ";
  // Below 0.5 industry 43 loses the general opening. At -0.5 the drugstore sentence from
  // RetailClosing stands alone; at 0.2 that is empty too, and so is the whole comment.
  if (f.IndNo == 43 && g.GDPRate < 0.5f) c.clear();
  if (f.IndNo == 47 && OwnGrowth(g, f) < 0)
    c += "Falling consumer demand for clothing is putting pressure on apparel industry margins. ";
  return c + RetailClosing(g, f);
}

// A nested pair is a range that includes both ends, while a bare number is a single industry: {41,
// 48} sends 41 through 48 to Retail.
const std::vector<CommentRow> kSlump = {
    {{3, {9, 13}, 15, 18, 19, 20, {23, 26}, 33, 36, {38, 40}, 49, {51, 54}, 59, 60, 62, 67, 68}, SlowEconomyPenalty},
    {{5, 6},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (g.PrimeTarget <= 7.8f) return "";
       return "A weak economy is adding to the " + (f.IndNo == 5 ? std::string("housing") : f.IndLower) +
              " industry's woes. ";
     }},
    {{7, 8}, Petroleum},
    {{14},
     [](GameState&, const CommentFrame&) -> std::string {
       return "With government finances hurt by the economy, defense budgets are being slashed. ";
     }},
    {{16, 59},
     [](GameState& g, const CommentFrame&) -> std::string {
       // Industry 59 is also listed in the SlowEconomyPenalty row, whose text is empty below a GDP
       // rate of 0.5; this one is given at any rate below 1.
       if (g.GDPRate >= 1.0f) return "";
       return "In the dismal economy, consumers are cutting back on pleasure travel and companies on business "
              "travel. ";
     }},
    {{22},
     [](GameState&, const CommentFrame&) -> std::string {
       return "Profits are down, as health-care rationing by strapped governments cuts funding for medical "
              "equipment and hospital supplies. ";
     }},
    {{28},
     [](GameState& g, const CommentFrame& f) -> std::string {
       if (!(g.GDPRate >= -2.0f && OwnGrowth(g, f) >= 0)) return "";
       return "The " + f.IndLower + " industry is little affected by the recession, but labor strife at food " +
              "plants and pricing disputes with supermarkets are hurting its profitability. ";
     }},
    {{30},
     [](GameState& g, const CommentFrame&) -> std::string {
       if (g.GDPRate <= 0.5f) return "";
       return "Telecom companies are reeling under punitive taxes and regulation, and under customers' "
              "resistance to higher wireless prices. ";
     }},
    {{{41, 48}}, Retail},
    {{55},
     [](GameState&, const CommentFrame& f) -> std::string {
       // Both ratings must be low: the current one below zero supports "now unprofitable", and the
       // projected one below 3 shows little recovery ahead.
       if (!(f.ProjRating < 3.0f && f.CurRating < 0.0f)) return "";
       return "The " + f.IndLower + " industry usually does well in good times and bad, but it is now " +
              "unprofitable in the difficult economy. ";
     }},
};

}  // namespace

// Chooses the table from the GDP rate and the projected rating together, and leaves the result as
// RunComment supplied it when neither pair of limits is met. A GDP rate of 5 with a projected
// rating of 15 therefore selects nothing, as does any rate above 1.8 and up to 4.8.
std::string COMMENT_EXTREME_ECON(GameState& g, int16_t IndNo, int32_t OutlookClass, float ProjRating, float CurRating,
                                 const std::string& IndDisplayName) {
  return RunComment(g, "COMMENT_EXTREME_ECON", IndDisplayName, [&](std::string& result) {
    const CommentFrame f = MakeCommentFrame(g, IndNo, OutlookClass, ProjRating, CurRating, IndDisplayName, true);
    if (g.GDPRate > 4.8f && f.ProjRating > 19.4f)
      result = FirstMatch(g, f, kBoom);
    else if (g.GDPRate <= 1.8f && f.ProjRating < 10.4f)
      result = FirstMatch(g, f, kSlump);
  });
}

}  // namespace tess
