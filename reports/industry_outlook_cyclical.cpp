// The outlook's second paragraph for the cyclical industries, which rise
// and fall with the economy, and for defence, which follows government
// contracts and world tensions.
#include <string>
#include <vector>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"
#include "text/strings.h"

namespace tess {
namespace {

// Builds the paragraph from up to two parts: a general sentence tying the industry to the economy,
// and one of the industry's own, looked up in a table. Cyclical picks the general sentence from
// GDP, growth and class, checks the first paragraph so as not to repeat it, then appends whatever
// IndustrySentence finds. Defence stands apart, returning the first of its cases that holds.
// Sentences are written once in full and varied by replacing phrases, so rewording a template
// means checking the phrases replaced in it. An empty string means there is nothing to say.
std::string Thriving(const OutlookValues& v) {
  std::string s = "The " + v.IndDisplayName +
                  " industry's fortunes are closely tied to overall growth in the economy, and thus it is thriving, "
                  "like the wider economy, at present. ";
  if (v.VarKey % 3 == 1) Sub(s, "thriving", "prospering");
  if (v.VarKey % 3 == 2) Sub(s, "thriving", "doing well");
  return s;
}

// Starts from the general wording and adjusts separate phrases, so the changes can combine. An odd
// VarKey, a CurRating of 15 and a GDPRate of -3 give "The recession will soon have serious adverse
// effects", with "sensitive to the rate of growth" at the end.
std::string HitByDownturn(const GameState& g, const OutlookValues& v) {
  std::string s = "The downturn in the general economy is having serious adverse effects on profits of the " +
                  v.IndDisplayName +
                  " industry, which tends to be very cyclical and sensitive to changes in the rate of growth of GDP. ";
  if (v.VarKey % 2 == 1) Sub(s, "changes in ", "");
  // A rating of 14 or more means that profits are still good, so the harm is put in the future.
  if (v.CurRating >= 14.0f) Sub(s, "is having", "will soon have");
  // Both limits are exclusive: from -1.0 up, and at -8.0 or lower, the general "downturn" wording
  // stays.
  if (g.GDPRate > -8.0f && g.GDPRate < -1.0f) Sub(s, "downturn in the general economy", "recession");
  return s;
}

// One sentence of a cyclical industry's own: a condition on the economy
// and the industry, checked only for a class on the row's side.
struct CyclicalRow {
  // One row can serve several industries, as the one for 45 and 58 does.
  std::vector<Span> industries;
  bool troubled;  // class above 6; otherwise class below 5
  // A plain function pointer, so the lambdas in the table cannot capture anything. GameState is
  // not const because some conditions draw from g.rng.
  bool (*holds)(GameState& g, const OutlookValues& v);
  // Null marks a sentence that has to be put together at run time, because it contains the
  // industry's name; IndustrySentence supplies it.
  const char* sentence;
};

int16_t Growth(const GameState& g, const OutlookValues& v) {
  return g.IndGrowth(v.IndNo);
}

// Each industry now has at most one row for each side. If a second is added for the same side, the
// earlier row wins whenever its condition holds. The rows for 20 and 24 on the troubled side add a
// random amount to their limits, so the same figures can give different answers on different
// calls.
const CyclicalRow kCyclicalRows[] = {
    {{13}, true, [](GameState& g, const OutlookValues&) { return g.GDPRate < 2.0f; },
     "Orders for capital goods have been slashed, as companies put off new investment. "},
    {{20}, true, [](GameState& g, const OutlookValues&) { return g.OilPrice > 1.1f + 0.2f * g.rng.Rnd(); },
     "Costly petroleum feedstocks are squeezing the industry's margins. "},
    {{24}, true, [](GameState& g, const OutlookValues& v) { return Growth(g, v) < 4 + 5 * g.rng.Rnd(); },
     "Sales of personal computers are being lost to smartphones and tablets. "},
    {{35}, true, [](GameState&, const OutlookValues& v) { return v.OutlookClass == 9; },
     "Overproduction of semiconductors has driven chip prices down. "},
    {{38}, true, [](GameState& g, const OutlookValues& v) { return Growth(g, v) < 5 && g.GDPRate < 0; },
     "Businesses are cutting back their purchases of office equipment. "},
    {{40}, true, [](GameState& g, const OutlookValues& v) { return Growth(g, v) < 4 && g.IndGrowth(24) < 7; },
     "Weak sales of computers are holding back the demand for peripherals. "},
    {{49}, true, [](GameState& g, const OutlookValues& v) { return Growth(g, v) < 3; }, nullptr},
    {{54}, true, [](GameState& g, const OutlookValues& v) { return Growth(g, v) < 2 && g.GDPRate < 1.6f; },
     "Construction and mining companies are postponing purchases of heavy equipment. "},
    {{45, 58}, true, [](GameState& g, const OutlookValues& v) { return g.GDPRate < 1.8f && Growth(g, v) < 3; },
     "Consumers are spending less on recreational items in the weak economy. "},
    {{13}, false, [](GameState& g, const OutlookValues& v) { return g.GDPRate > 3.0f && Growth(g, v) > 11; },
     "Orders for capital goods are booming, as companies expand. "},
    {{20}, false, [](GameState& g, const OutlookValues&) { return g.OilPrice < 0.8f; },
     "Cheaper petroleum feedstocks are widening the industry's margins. "},
    {{35}, false, [](GameState& g, const OutlookValues& v) { return v.ProjRating > 23.0f && g.GDPRate > 4.8f; },
     "The demand for chips is strong, as the booming economy buys more electronics. "},
    {{40}, false, [](GameState& g, const OutlookValues& v) { return Growth(g, v) > 12 && g.IndGrowth(24) > 15; },
     "Strong sales of computers are lifting the demand for peripherals. "},
    {{42}, false, [](GameState& g, const OutlookValues&) { return g.GDPRate > 3.1f; },
     "Department stores are enjoying brisk sales in the growing economy. "},
    {{49}, false, [](GameState& g, const OutlookValues&) { return g.GDPRate > 4.9f; },
     "The booming economy needs new power plants, and their equipment is in demand. "},
    {{45, 58}, false,
     [](GameState& g, const OutlookValues& v) { return g.GDPRate > 3.2f && g.GDPRate < 4.8f && Growth(g, v) > 5; },
     "Consumer spending on recreation is strong. "},
};

std::string IndustrySentence(GameState& g, const OutlookValues& v) {
  const bool troubled = v.OutlookClass > 6;
  // Classes 5 and 6 belong to neither side of the table and get no sentence.
  if (!troubled && v.OutlookClass >= 5) return "";
  for (const CyclicalRow& row : kCyclicalRows) {
    // The order of the tests matters: holds comes last, so a row that draws a random number does
    // so only for its own industry and side. Calling it earlier would use up draws from g.rng for
    // unrelated industries.
    if (row.troubled != troubled || !In(v.IndNo, row.industries) || !row.holds(g, v)) continue;
    if (row.sentence == nullptr)
      return "Governments are giving less support to wind projects, which hurts the " + v.IndLower + " industry. ";
    return row.sentence;
  }
  return "";
}

// Defence calls this with growth above 5 and a class below 5. The cause follows the quarter and
// the tail follows the airlines, each chosen without regard to the other.
std::string DefenceBoom(const GameState& g, const OutlookValues& v) {
  static const char* const kCauses[] = {
      "growing global tensions, ", "spreading conflicts in the Middle East, ",
      "the arms race in South America between Venezuela and its neighbors, ",
      "growing tensions in the South China sea, due to territorial disputes, "};
  std::string tail = "leading to a steady flow of major defense contracts in recent months. ";
  if (g.Quarter <= 2) Sub(tail, "months", "years");
  // Strong air traffic replaces the whole tail, including the wording just adjusted for the
  // quarter: growth of 12 and 9 makes 21, which is enough, while 20 is not.
  if (g.IndGrowth(52) + g.IndGrowth(16) > 20) tail = "orders from the airlines and air freight companies. ";
  // Quarters 1 to 4 map to entries 0 to 3, so the third quarter tells of the arms race. The number
  // of causes and the 4 given to Rem must stay equal.
  std::string s = "The industry is benefiting from " + std::string(kCauses[Rem(g.Quarter - 1, 4)]) + tail;
  // For a display name without "aerospace", in any letter case, the sentence built above is
  // dropped altogether.
  if (!Has(text::UCase(v.IndDisplayName), "AEROSPACE"))
    s = "The industry is profiting from government and private space exploration. ";
  return s;
}

}  // namespace

std::string Cyclical(GameState& g, const OutlookValues& v, const std::string& first) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  const int32_t c = v.OutlookClass;
  std::string text;
  if (g.GDPRate > 3.8f && growth > 6 && c < 5) {
    text = Thriving(v);
  } else if (g.GDPRate < 1.0f && growth < 1 && c > 6 && !Has(first, "general weakness") && v.GdpTrend < 0 &&
             TrendDirection(g, kGdpSeries, 2, 1) < 0) {
    // A first paragraph that already uses "sensitive" has made this point, so the general sentence
    // is left out; the industry's own may still follow.
    if (!Has(first, "sensitive")) text = HitByDownturn(g, v);
  }
  return text + IndustrySentence(g, v);
}

// The cases are tried from worst to best and then the general ones, so order decides where they
// overlap. With growth 2, class 5, GDPRate -1 and ProjRating 12 both of the last two would fit,
// and the industry is called strong.
std::string Defence(GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  const int32_t c = v.OutlookClass;
  if (growth < 0 && c > 6) {
    // The combined growth of industries 52 and 16 decides whom to blame: below 3 it is aircraft
    // orders, otherwise government contracts.
    if (g.IndGrowth(52) + g.IndGrowth(16) < 3)
      return "Defense companies are laying off workers, as aircraft orders slow along with weak air traffic. ";
    return "New government defense contracts have largely dried up in recent months. ";
  }
  if (growth > 5 && c < 5) return DefenceBoom(g, v);
  if (g.GDPRate < 0 && c < 6 && growth > 0) return "The defense industry stays strong in good times and bad. ";
  if (v.ProjRating < 14.0f && c > 4)
    return std::string("Orders for military equipment have slumped, ") +
           (g.OilPrice < 0.8f ? "due in part to the recent Middle East peace treaties. "
                              : "as global tensions have eased after the settlement of several major conflicts. ");
  return "";
}

}  // namespace tess
