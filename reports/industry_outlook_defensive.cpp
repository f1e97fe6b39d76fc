// The outlook's second paragraph for the defensive consumer industries,
// which hold up in a weak economy, and for the food processors, whose
// costs follow wheat and corn.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"

namespace tess {
namespace {

// Picks one sentence by the state of the economy, the outlook class and the industry number, and
// lets the food processors add their grain costs. Defensive tries the general sentences first and
// turns to IndustrySentence only if they left the text empty; that splits troubled from profitable
// classes. For industry 28 the text then goes by reference to FoodProcessors, which may replace
// it, extend it or leave it alone. There the price runs of wheat and corn are read once and used
// both to decide whether a closing sentence on prices fits and to write it.
std::string Immune(GameState& g, const OutlookValues& v) {
  std::string s = "The weak economy is having very little effect on the bottom line in the " + v.IndLower +
                  " industry, which is relatively immune to trends in the general economy, and continues to generate "
                  "profits despite the current downturn. ";
  if (Chance(g, 5, 3)) Sub(s, "immune to", "insulated from");
  return s;
}

// The two replacements touch different words and can both apply, giving "caps on government
// health-care reimbursement levels".
std::string HealthCareCutbacks(const GameState& g) {
  std::string s =
      "Profitability in the industry is below its usual levels, due to cutbacks in government health-care "
      "spending. ";
  if (g.Quarter == 2 || g.Quarter == 3) Sub(s, "cutbacks in", "caps on");
  if (SecondHalf(g)) Sub(s, "spending", "reimbursement levels");
  return s;
}

// The sentence of a defensive industry in trouble (class above 6).
std::string TroubledSentence(const GameState& g, const OutlookValues& v, const std::string& first) {
  const int16_t n = v.IndNo, growth = g.IndGrowth(n);
  const double grain = GrainLevel(g);
  // A grain level of 16.9 divides the two sentences for industry 17: up to it taxes are blamed,
  // above it the cost of grain, and then only with a ProjRating below 16.2. If the first paragraph
  // has mentioned excise, the tax sentence is skipped and nothing takes its place.
  if (n == 17 && grain <= 16.9f && !Has(first, "excise"))
    return "Higher excise taxes and campaigns against drinking are holding back the industry's sales. ";
  if (n == 17 && v.ProjRating < 16.2f && grain > 16.9f)
    return "High prices for grains and hops are creating a cost squeeze for the " + v.IndDisplayName + " industry. ";
  if (n == 27 && growth < 3) return "Free content on the Internet is drawing readers away from the industry. ";
  if (n == 34 && growth < 3) return "Campaigns against sugary drinks are hurting the industry's sales. ";
  if (n == 29) return "Rising production costs are eating into the industry's profits. ";
  // The controls slow growth of 1 to 4 and halt it below 1; at 5 or more they are not mentioned.
  if ((n == 22 || n == 56) && growth < 5) {
    std::string s = "Government price controls are expected to slow the industry's growth. ";
    if (growth < 1) Sub(s, "slow", "halt");
    return s;
  }
  if (n == 65 && growth < 2)
    return "Viewers are leaving for the Internet, while the costs of content keep rising. ";
  return "";
}

std::string AgingPopulations(const GameState& g, const OutlookValues& v) {
  std::string s = "Thanks to aging populations in developed countries, the " + v.IndLower +
                  " industry should continue to prosper";
  if (v.IndNo == 56) Sub(s, "prosper", "earn excessive profits");
  return s + (g.GDPRate < 0 ? ", even though the global economy is not growing. " : ". ");
}

// The sentence of a profitable defensive industry (class below 5).
std::string ProfitableSentence(const GameState& g, const OutlookValues& v) {
  const int16_t n = v.IndNo, growth = g.IndGrowth(n);
  if (n == 31 && growth > 2) return "Tobacco sales are growing in the vast Chinese market. ";
  if (n == 34 && growth > 5) return "Beverage sales are growing fast in the developing countries. ";
  // Defensive answers a negative GDPRate with Immune for these classes, so in practice this covers
  // an economy growing from 0 up to 1.0.
  if (n == 46 && growth > 2 && g.GDPRate < 1.0f) {
    std::string s = "Supermarkets keep growing in a weak economy, as people eat at home more. ";
    if (GrainLevel(g) > 13.5f) s += "Supermarkets are able to pass on the higher costs of food to their customers. ";
    return s;
  }
  // All three car industries must be weak at once, each against its own limit: growth of -1, 0 and
  // 1 for industries 3, 67 and 68 just passes.
  if (n == 55 && growth > 4 && g.IndGrowth(3) < 0 && g.IndGrowth(67) < 1 && g.IndGrowth(68) < 2)
    return "Weak sales of new cars are lifting the demand for replacement parts, as people keep their old cars "
           "longer. ";
  // Told in a slow economy or a boom; from 1.8 to 4.8 these two industries get no sentence here.
  if ((n == 22 || n == 56) && (g.GDPRate < 1.8f || g.GDPRate > 4.8f)) return AgingPopulations(g, v);
  if (n == 65 && growth > 5)
    return std::string("Cable and satellite TV companies are doing well") +
           (g.GDPRate < 1.75f ? " in a soft economy" : "") +
           ", due to their monopoly status, which allows them to squeeze ever-increasing fees out of subscribers. ";
  return "";
}

// Classes 5 and 6 are silent, except for industry 65 in a deep slump.
std::string IndustrySentence(const GameState& g, const OutlookValues& v, const std::string& first) {
  if (v.OutlookClass > 6) return TroubledSentence(g, v, first);
  if (v.OutlookClass < 5) return ProfitableSentence(g, v);
  if (v.IndNo == 65 && g.GDPRate < -5.0f) return "Cable operators are still earning modest profits. ";
  return "";
}

// The runs of wheat and corn (four months or more), and the one to tell.
struct GrainRuns {
  // Months in a row, positive for rising prices and negative for falling ones.
  int32_t wheat = 0, corn = 0;
  int32_t combined = 0;  // their sum, 0 when they point opposite ways
};

GrainRuns ReadGrainRuns(GameState& g) {
  GrainRuns r;
  r.wheat = AtLeast(TrendRun(g, kWheatSeries), 4);
  r.corn = AtLeast(TrendRun(g, kCornSeries), 4);
  // A run of 0 does not count as opposite: wheat 5 with corn 0 gives 5, wheat -4 with corn -6
  // gives -10, but wheat 5 with corn -4 gives 0. Without this test the last pair would leave 1 and
  // pass for a rise.
  r.combined = (r.wheat > 0 && r.corn < 0) || (r.wheat < 0 && r.corn > 0) ? 0 : r.wheat + r.corn;
  return r;
}

// Called only after GrainCosts has returned true, which requires a combined run other than 0. So
// the longer run is not 0 and the other grain does not contradict it. Equal lengths go to wheat.
std::string LongerRun(GameState& g, const GrainRuns& r) {
  const bool wheat = std::abs(r.wheat) >= std::abs(r.corn);
  const int32_t run = wheat ? r.wheat : r.corn;
  return std::string("The price of ") + (wheat ? "wheat" : "corn") + " has been " + (run > 0 ? "increas" : "declin") +
         "ing for" + Words(g, run) + " consecutive months. ";
}

// The food processors' grain costs; true when the runs of the grains back
// what was said.
bool GrainCosts(const GameState& g, const OutlookValues& v, const GrainRuns& r, std::string& text) {
  const int32_t c = v.OutlookClass;
  const double grain = GrainLevel(g);
  // This case and the next assign, replacing anything already in the text, while the two after
  // them append. Industry 28 can arrive with the sentence from Immune, and at a class below 5 dear
  // grain overwrites it whereas cheap grain is added to it.
  if (c > 4 && grain > 14.5f) {
    text = "Food processors' profit margins are under pressure from the high cost of wheat and corn. ";
    if (c <= 6) Sub(text, "under", "feeling some");
    // The result says whether a price run supports the claim: rising prices for a squeeze on
    // margins, falling ones for lowered costs, and either direction for companies that pass costs
    // on.
    return r.combined > 0;
  }
  if (c < 5 && grain > 14.5f) {
    text = "Extremely high prices of wheat and corn have not yet hurt the packaged-food companies, which pass the "
           "costs on to consumers, and some of them have profited from grain futures. ";
    return r.combined != 0;
  }
  if (c < 7 && grain < 7.8f) {
    text += "The " + v.IndDisplayName +
            " industry is currently benefiting from lowered costs, as grain prices remain at historically low "
            "levels. ";
    return r.combined < 0;
  }
  if (c > 6 && g.GDPRate < -2.0f)
    text += "The normally steady industry cannot reach its usual margins, as consumers cut their spending on "
            "expensive foods. ";
  // The sentence on consumer spending does not concern grain prices, so no run may follow it.
  return false;
}

}  // namespace

std::string Defensive(GameState& g, const OutlookValues& v, const std::string& first) {
  std::string text;
  if (g.GDPRate < 0 && v.OutlookClass < 5)
    text = Immune(g, v);
  else if ((v.OutlookClass == 5 || v.OutlookClass == 6) && (v.IndNo == 22 || v.IndNo == 56))
    text = HealthCareCutbacks(g);
  // A fallback only: an industry given a general sentence above does not get its own as well.
  if (text.empty()) text = IndustrySentence(g, v, first);
  if (v.IndNo == 28) FoodProcessors(g, v, text);
  return text;
}

void FoodProcessors(GameState& g, const OutlookValues& v, std::string& text) {
  const GrainRuns r = ReadGrainRuns(g);
  // GrainCosts must run first, since it writes the text that LongerRun continues.
  if (GrainCosts(g, v, r, text)) text += LongerRun(g, r);
  if (!text.empty()) return;
  const double grain = GrainLevel(g);
  if (grain > 17.0f) text = "High grain prices are currently increasing cost inputs for packaged foods companies. ";
  // Cheap grain gets this far only for a class above 6 with a GDPRate of -2.0 or more, because
  // GrainCosts has a sentence for the other cases.
  if (grain < 7.0f) text = "Low grain prices are currently reducing cost inputs for packaged foods companies. ";
}

}  // namespace tess
