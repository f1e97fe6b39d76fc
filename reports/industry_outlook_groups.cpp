// The outlook's second paragraph: which group an industry belongs to, the
// analysts' remark that closes every group's text, and the small number
// and text helpers the groups share.
#include <cstdlib>
#include <string>

#include "reports/outlook_groups.h"
#include "shell/calendar.h"
#include "text/numbers.h"

namespace tess {
namespace {

// The drug makers' growth story is told later, in the growth paragraph.
bool NoSecondParagraph(int32_t industry) {
  return industry == 4 || industry == 21;
}

// The group text of the industry; the first group whose industries hold it
// wins, so 42 and 47 are cyclical rather than retail.
std::string GroupText(GameState& g, const OutlookValues& v, const std::string& first) {
  const int16_t n = v.IndNo;
  if (In(n, {3, 11, 15, 16, 23, 25, 52, 53, 59, 67, 68})) return FuelUsers(g, v, first);
  if (In(n, {5, 6, 60, 69})) return RateSensitive(g, v);
  if (n == 37) return Brokers(g, v);
  if (In(n, {7, 8, 50})) return OilAndMetalProducers(g, v, first);
  if (n == 9) return BaseMetals(g, v);
  if (n == 12) return Steel(g, v);
  if (In(n, {10, 13, 20, 24, 33, 35, 36, 38, 40, 42, 45, 47, 49, 54, 58, 63})) return Cyclical(g, v, first);
  if (n == 14) return Defence(g, v);
  if (In(n, {17, 22, 27, 28, 29, 31, 32, 34, 46, 55, 56, 65})) return Defensive(g, v, first);
  if (n == 18) return TiresAndRubber(g, v, first);
  if (In(n, {41, 43, 44, 48})) return Retail(g, v);
  if (n == 57) return Restaurants(g, v);
  if (n == 61) return NetworkEquipment(g, v);
  if (n == 62) return SecurityServices(g, v);
  if (n == 64) return PollutionControl(g, v);
  return "";
}

// While the analysts grade this industry and their episode is at its peak
// (an even stage above 150): a bubble warning for a profitable industry,
// value hunting in an unprofitable one.
void AnalystRemark(const GameState& g, const OutlookValues& v, std::string& text) {
  if (v.IndNo != g.BubbleInd || g.BubbleStage <= 150 || g.BubbleStage % 2 != 0) return;
  if (v.OutlookClass < 5) {
    if (text.size() > 100 && !EndsWithBreak(text)) text += kParagraph;
    text += "Investors have crowded into stocks of companies in the " + v.IndLower +
            " industry, and some skeptical analysts warn that a bubble is in the making. ";
  } else if (v.OutlookClass > 6 && g.BubbleStage < 160) {
    text += "Analysts see value in " + v.IndLower + " stocks, despite current industry woes. ";
  }
}

}  // namespace

std::string Words(GameState& g, int32_t n) {
  return NumberWord(g, n, 0, 0);
}

std::string Percent(GameState& g, int32_t n) {
  return NumberWord(g, n, 0, 1);
}

std::string Plain(int32_t n) {
  return text::Str(n);
}

std::string Trimmed(int32_t n) {
  return std::to_string(n);
}

int32_t AtLeast(int32_t value, int32_t least) {
  return std::abs(value) >= least ? value : 0;
}

double SilverBase(const GameState& g) {
  return static_cast<double>(g.SilverPrice) - g.GoldDrift / 100.0;
}

std::string OutlookGroupParagraph(GameState& g, const OutlookValues& v, const std::string& first) {
  if (NoSecondParagraph(v.IndNo)) return "";
  std::string text = GroupText(g, v, first);
  AnalystRemark(g, v, text);
  if (!text.empty() && !EndsWithBreak(text)) text += kParagraph;
  return text;
}

}  // namespace tess
