// The farm industry's sentences on grain prices, after what it heard about
// fuel: the level of wheat and corn against its profitability, then how
// the two grains have moved.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"
#include "text/strings.h"

namespace tess {
namespace {

// Continues a text begun by the caller, first with what the level of grain prices means for the
// industry and then with one sentence on how prices have moved. FarmGrain gathers the runs and the
// direction in this struct, HighOrLowGrain writes the level, and one of CornRun, WheatRun and
// SixMonths writes the move. The order matters, because the later sentences search the text so far
// to decide whether "however" belongs in them. Changing words such as "High grain" or "However,"
// therefore changes that choice too.
struct GrainMoves {
  int32_t corn_run = 0;   // a run of four months or more, else 0
  int32_t wheat_run = 0;  // the same for wheat
  int32_t corn_direction = 0;
};

void HighOrLowGrain(const GameState& g, const OutlookValues& v, const GrainMoves& m, std::string& text) {
  const double grain = GrainLevel(g);
  const int32_t c = v.OutlookClass;
  // A favorable class with dear grain but a ProjRating of 13 or less falls to the next branch,
  // where grain above 14 yields no adjective and nothing is said.
  if (grain > 14.0f && c < 5 && v.ProjRating > 13.0f) {
    std::string s = "High farm prices for wheat and corn are contributing to improved agribusiness profit margins. ";
    if (m.wheat_run > 0 && m.corn_direction > 0) Sub(s, "High", "High and rising");
    text += s;
  } else if (c < 5) {
    // "Falling" needs both grains to be going down and reaches a little higher than "low". At a
    // level of 8.5 a joint fall is reported, while steady prices give null and no warning; at 8.0
    // steady prices are called low.
    const char* adjective = m.wheat_run < 0 && m.corn_direction < 0 && grain < 9.0f ? "falling"
                            : grain < 8.1f                                         ? "low"
                                                                                   : nullptr;
    if (adjective != nullptr)
      text += std::string("However, ") + adjective + " grain prices may soon put pressure on " + v.IndLower +
              " industry profit margins. ";
  } else if (c > 6 && grain < 8.4f) {
    // Assigns rather than appends, so the caller's text and the paragraph break are both dropped
    // here.
    text = "Low grain prices have capped the profits the industry can earn. ";
  } else if (c <= 6) {
    std::string s;
    // The opening depends on oil because the text so far concerns fuel: dear oil is bad news, so
    // good news from grain starts with "However". The next line does the reverse for cheap oil.
    // From 8.6 to 13.5 neither applies and the string stays empty.
    if (grain > 13.5f) s = g.OilPrice > 1.3f ? "However, high grain prices are benefiting" : "High grain prices are benefiting";
    if (grain < 8.6f)
      s = g.OilPrice < 0.75f ? "However, low grain prices are cutting into profits of"
                             : "Low grain prices are cutting into profits of";
    if (!s.empty()) text += s + " farmers and the agribusiness companies that serve them. ";
  }
}

// ", however" where a price move runs against what the text said of grain
// prices.
std::string Against(const std::string& text, bool fell) {
  // The searches depend on the exact wording of HighOrLowGrain. A text that already has "However,"
  // does not count as saying low, so a rise in prices adds no second "however" to it.
  const bool said_high = Has(text::UCase(text), "HIGH GRAIN") || Has(text, "High farm");
  const bool said_low = Has(text::LCase(text), "low grain") && !Has(text, "However,");
  return (said_high && fell) || (said_low && !fell) ? ", however" : "";
}

// A fall is told for every class, a rise only for a class below 5; for other classes a rising run
// gives an empty string.
std::string CornRun(GameState& g, const OutlookValues& v, const std::string& text, int32_t run) {
  std::string verb;
  if (v.OutlookClass < 5 && run > 0) verb = Chance(g, 3, 2) ? "marched upward" : "risen";
  if (run < 0) verb = "dropped";
  if (verb.empty()) return "";
  return "Corn prices have " + verb + " in each of the last" + Words(g, run) + " months" + Against(text, run < 0) +
         ". ";
}

std::string WheatRun(GameState& g, const OutlookValues& v, const std::string& text, int32_t run) {
  // Read before the sentence is built, so it reflects the earlier text alone and keeps "However"
  // from appearing twice.
  const bool no_however = !Has(text, "However");
  std::string verb = run < 0 ? "fallen" : Chance(g, 2, 1) ? "gone up" : "climbed";
  std::string s = "Wheat futures prices have " + verb + " steadily for the past" + Words(g, run) + " months";
  const double grain = GrainLevel(g);
  if (run > 0 && v.OutlookClass > 6 && grain > 14.0f) {
    s += ", and grain prices are at a high level, which should help improve farm incomes and the industry's "
         "profitability";
    if (g.OilPrice > 1.3f && no_however) Sub(s, "Wheat", "However, wheat");
  }
  // Falling wheat contradicts the good news of high prices given to a profitable industry, hence
  // the contrast. This sentence makes its own check and does not use Against.
  if (run < 0 && no_however && grain > 13.5f && v.OutlookClass < 5 && v.ProjRating > 13.0f)
    Sub(s, "Wheat", "However, wheat");
  return s + ". ";
}

// A grain's change over six months, when it exceeds 10 % in size.
std::string SixMonths(GameState& g, const std::string& text) {
  // Wheat is looked at first and the first large move ends the search: wheat up 11 and corn up 30
  // reports wheat.
  for (const auto& [name, n] : {std::pair{"wheat", kWheatSeries}, std::pair{"corn", kCornSeries}}) {
    const int32_t change = PctChange(g, n, 6);
    if (std::abs(change) <= 10) continue;
    return std::string("In the last six months, the price of ") + name + " has " + (change > 0 ? "in" : "de") +
           "creased by" + Percent(g, change) + Against(text, change < 0) + ". ";
  }
  return "";
}

}  // namespace

void FarmGrain(GameState& g, const OutlookValues& v, std::string& text) {
  GrainMoves m;
  m.corn_run = AtLeast(TrendRun(g, kCornSeries), 4);
  m.wheat_run = AtLeast(TrendRun(g, kWheatSeries), 4);
  m.corn_direction = TrendDirection(g, kCornSeries, 3, 1);
  // A short text runs on in the same paragraph; one of more than 100 characters is closed with a
  // break first.
  if (text.size() > 100) text += kParagraph;
  HighOrLowGrain(g, v, m, text);
  // With nothing said about fuel or price levels, price moves alone are not reported.
  if (text.empty()) return;
  // Corn has priority. Once it has a run, wheat is not considered, even if CornRun returns
  // nothing. Each function reads the text as it stood before its own sentence is appended.
  if (m.corn_run != 0)
    text += CornRun(g, v, text, m.corn_run);
  else if (m.wheat_run != 0)
    text += WheatRun(g, v, text, m.wheat_run);
  else
    text += SixMonths(g, text);
}

}  // namespace tess
