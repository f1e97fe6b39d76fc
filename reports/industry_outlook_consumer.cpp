// The outlook's second paragraph for tires and rubber, retail, restaurants,
// network equipment, security services and pollution control.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"
#include "text/numbers.h"
#include "trading/gold.h"

namespace tess {
namespace {

// The tire makers in an economy far from normal: falling hard or booming.
std::string TiresWithTheEconomy(const GameState& g, const std::string& first) {
  const int16_t growth = g.IndGrowth(18);
  // The bare full stop is the default ending, kept when tires and the economy disagree: GDPRate
  // 5.0 with growth 3 names no state at all. The return below compares against this exact string,
  // so the two must change together.
  std::string state = ". ";
  if (g.GDPRate < -1.0f && growth < 1) {
    state = "experiencing a downturn. ";
    if (g.GDPRate < -8.0f) Sub(state, "a ", "a severe ");
  } else if (g.GDPRate > 4.0f && growth > 4) {
    state = "growing at a rapid pace. ";
    if (g.GDPRate > 5.5f) Sub(state, "rapid", "torrid");
  }
  // A first paragraph that already speaks of general weakness suppresses the sentence, whatever
  // state was worked out above.
  if (Has(first, "general weakness")) return "";
  return "Growth trends in the Tire and Rubber Industry tend to be strongly influenced by growth rates in the general "
         "economy" +
         (state == ". " ? state : ", which is currently " + state);
}

// Speaks only when tires and cars move the same way: both above 3, or both below 0. The verb is
// kept as a stem because the sentence adds "ing", hence "declin".
std::string TiresWithTheCars(const GameState& g) {
  const int16_t tires = g.IndGrowth(18);
  if (tires == 0) return "";
  // Dividing by 3.0 keeps the fraction for CInt: growth of 5, 4 and 2 gives 3.67, where integer
  // division would already have cut it to 3 and failed the test for growing.
  const double average = (g.IndGrowth(67) + g.IndGrowth(3) + g.IndGrowth(68)) / 3.0;
  const int32_t cars = text::CInt(average);
  std::string verb;
  if (cars > 3 && tires > 3) verb = "grow";
  if (cars < 0 && tires < 0) verb = SecondHalf(g) ? "shrink" : "declin";
  if (verb.empty()) return "";
  return "Tire and rubber industry demand is currently " + verb +
         "ing at an annual rate that tends to closely track growth rates of the auto industry. ";
}

// Retail calls this for classes 5 and 6. The GDP bands do not overlap: slow growth between 1.0 and
// 2.3, a soft economy up to 1.0, and above 2.8 a sentence for industry 44 alone. Outside them the
// result is empty.
std::string SlowRetail(const GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo), target = g.TARG(v.IndNo);
  if (g.GDPRate > 1.0f && g.GDPRate < 2.3f && growth > 0 && growth < 4) {
    std::string ending = "and show no signs of improvement in the near future. ";
    // The target must differ from growth by more than 3 points to change the ending. With growth
    // 2, a target of 6 reads as picking up steam, a target of -2 as weakening, and a target of 4
    // keeps the gloomy default.
    if (target > growth + 3) ending = "but appear to be picking up steam. ";
    if (growth > target + 3) ending = "and are expected to continue to weaken. ";
    return "Retail sales for the industry are growing, but like the economy, are growing slowly, " + ending;
  }
  if (g.GDPRate <= 1.0f && growth >= 0 && v.CurRating > 12.0f)
    return "Despite the soft economy, profits in the " + v.IndDisplayName +
           " industry are generally holding up well so far" +
           (v.ProjectedGap > v.CurrentGap ? ", and are improving. " : ". ");
  if (v.IndNo == 44 && g.GDPRate > 2.8f && growth < 6)
    return "Bookstores keep losing sales to the online sellers. ";
  return "";
}

std::string RetailSlump(const GameState& g, const OutlookValues& v) {
  std::string s =
      "The downturn in the economy has caused consumers to cut back on all spending, which is having a drastic impact "
      "on profits of companies in the " +
      v.IndDisplayName + " industry";
  // The opening phrase is replaced in either case; a GDPRate of exactly -8.0 already counts as a
  // depression.
  Sub(s, "downturn in the economy", g.GDPRate > -8.0f ? "current recession" : "depression");
  if (v.IndNo == 44) Sub(s, "spending", "discretionary spending");
  return s + (v.CurrentGap > v.ProjectedGap ? ", with no end in sight. " : ". ");
}

// The restaurants' grain: the one whose six-month change is larger.
struct GrainChange {
  bool corn = false;
  // Signed percentage, so callers can tell a rise from a fall.
  int32_t change = 0;
};

// Compares sizes without sign but returns the signed change: wheat 12 and corn -15 give corn with
// -15. A tie goes to wheat.
GrainChange LargerGrainChange(GameState& g) {
  const int32_t wheat = PctChange(g, kWheatSeries, 6), corn = PctChange(g, kCornSeries, 6);
  if (std::abs(corn) > std::abs(wheat)) return {true, corn};
  return {false, wheat};
}

std::string CheapFood(GameState& g) {
  std::string s = "Restaurant food costs are down, as the prices of many foods have declined. ";
  const int32_t wheat = PctChange(g, kWheatSeries, 6), corn = PctChange(g, kCornSeries, 6);
  // Both grains must have fallen by more than 7 %. LargerGrainChange may pick either one, and this
  // test guarantees that the one it picks did fall, as the sentence claims.
  if (wheat < -7 && corn < -7) {
    Sub(s, "down", "falling");
    const GrainChange c = LargerGrainChange(g);
    s += std::string("The spot price of ") + (c.corn ? "corn" : "wheat") + ", for instance, has fallen sharply, by" +
         Percent(g, c.change) + " in six months. ";
  }
  return s;
}

std::string DearFood(GameState& g) {
  std::string s = "High grain prices have driven up cost inputs for the industry. ";
  const GrainChange c = LargerGrainChange(g);
  // A move of more than 10 % in either direction is told. A fall runs against the opening sentence
  // about high prices, so it ends with ", however".
  if (std::abs(c.change) > 10)
    s += std::string(c.corn ? "Corn" : "Wheat") + " prices per bushel are " + (c.change > 0 ? "up" : "down") +
         Percent(g, c.change) + " in the last six months" + (c.change < 0 ? ", however" : "") + ". ";
  return s;
}

std::string EatingOutLess(const GameState& g, int16_t growth) {
  // With growth still above 1 the sentence blames profits, since sales have not stalled; at 1 or
  // below it speaks of slower sales.
  std::string s = std::string(growth > 1 ? "Profits of restaurants are sinking" : "Sales growth at restaurants has slowed") +
                  ", due to the weak economy, and pinched consumers, who are spending less money eating out. ";
  if (g.OilCrisis == 1) {
    std::string crisis = "The oil crisis and the gasoline shortage are keeping diners at home. ";
    if (SecondHalf(g)) Sub(crisis, "gasoline shortage", "gasoline rationing");
    s += crisis;
  }
  return s;
}

}  // namespace

// A GDPRate from -1.0 to 4.8, both ends included, compares tires with the car makers; outside that
// range the economy itself is the story.
std::string TiresAndRubber(GameState& g, const OutlookValues&, const std::string& first) {
  if (g.GDPRate < -1.0f || g.GDPRate > 4.8f) return TiresWithTheEconomy(g, first);
  return TiresWithTheCars(g);
}

// Takes the first case that fits. Here a class below 5 is the favorable side, 5 and 6 the middle,
// and above 6 the troubled side; a favorable class in a weak economy has sentences for industries
// 48 and 43 alone.
std::string Retail(GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  const int32_t c = v.OutlookClass;
  if (g.GDPRate > 3.75f && growth > 4 && c < 5)
    return "Same-store sales are up sharply, thanks to the steady growth of the economy. ";
  if (c == 5 || c == 6) return SlowRetail(g, v);
  if (g.GDPRate < -1.0f && growth < 0 && c > 6) return RetailSlump(g, v);
  if (g.GDPRate < 0.7f && growth > 2 && c < 5) {
    if (v.IndNo == 48) return "Discount retailers do well in hard times, as shoppers hunt for bargains. ";
    if (v.IndNo == 43 && growth > 5) return "The drugstore chains keep growing, whatever the economy. ";
  }
  return "";
}

std::string Restaurants(GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  const int32_t c = v.OutlookClass;
  const double grain = GrainLevel(g);
  std::string text;
  if (g.GDPRate < 0 && growth > 3 && c < 5)
    text = "Restaurant sales remain strong, despite the recession that is in progress. ";
  // Cheap grain takes precedence over the two cases about diners, and it appends because the
  // recession sentence may already be there. The other two can assign without losing it: that
  // sentence needs a class below 5 and a negative GDPRate, while they need a class above 6 or a
  // GDPRate above 4.8.
  if (grain < 7.8f)
    text += CheapFood(g);
  else if (g.GDPRate < 1.8f && c > 6)
    text = EatingOutLess(g, growth);
  else if (g.GDPRate > 4.8f && c < 5)
    text = "Confident consumers are dining out more often. ";
  // Cannot follow CheapFood, which needs a grain level below 7.8. Between 7.8 and 14.0 grain is
  // not mentioned.
  if (grain > 14.0f) text += DearFood(g);
  return text;
}

std::string NetworkEquipment(GameState& g, const OutlookValues& v) {
  if (!(v.OutlookClass > 6 && g.IndGrowth(v.IndNo) < 5)) return "";
  return std::string("Sales of servers and other network equipment have slowed more than expected") +
         (g.GDPRate < 1.4f ? " in the weak economy" : "") +
         ", as the seemingly boundless rapid growth of the Internet has recently slowed to a crawl. ";
}

std::string SecurityServices(GameState& g, const OutlookValues& v) {
  const int16_t growth = g.IndGrowth(v.IndNo);
  if (g.GDPRate < -2.0f && growth > 3 && v.OutlookClass < 7)
    return std::string("Demand for security services remains strong, despite the ") +
           (g.GDPRate < -15.0f ? "depr" : "rec") +
           "ession, since crime rates and the need for such services tend to rise during hard economic times. ";
  // Growth is measured against the economy: at GDPRate 5.0 the limit is 7, so growth of 6 counts
  // as lagging behind the boom.
  if (growth < g.GDPRate + 2 && g.GDPRate > 4.8f && v.OutlookClass > 6)
    return "The industry does best in hard times, and the demand for its services is weaker now. ";
  return "";
}

std::string PollutionControl(GameState& g, const OutlookValues& v) {
  // A favorable class in a slow economy is settled inside this block: growth of 10 or less returns
  // nothing and never reaches the metals sentence.
  if (v.OutlookClass < 5 && g.GDPRate < 1.8f) {
    if (g.IndGrowth(v.IndNo) <= 10) return "";
    std::string s =
        "The pollution control business is prospering despite the economy, as environmental regulations grow ever "
        "tighter. ";
    // Between 1.0 and 1.8 the economy is not weak enough for "despite", so the phrase goes,
    // together with its comma.
    if (g.GDPRate > 1.0f) Sub(s, " despite the economy,", "");
    return s;
  }
  if (v.OutlookClass > 4 && GoldBasePrice(g) > 2300 && SilverBase(g) > 24.5f)
    return "High prices of precious metals, rare earths and catalysts are raising the industry's input costs. ";
  return "";
}

}  // namespace tess
