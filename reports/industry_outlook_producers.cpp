// The outlook's second paragraph for the producers: oil refiners, oil
// service and precious-metal miners by the price of crude oil, the miners
// also by gold and silver, base metals and steel by the economy and the
// car makers.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"
#include "trading/gold.h"

namespace tess {
namespace {

// Writes the second outlook paragraph for producers of raw materials. For oil and precious metals,
// OilAndMetalProducers has OilSentences read the oil trend once and choose a high, low or middle
// price band; a sentence by outlook class comes first, then for non-miners one on how oil has
// moved. Miners go on to PreciousMetals, which extends the same text. BaseMetals and Steel stand
// apart and work from growth figures and the class. Throughout, a class above 6 gets the wording
// for poor profits and one below 5 the wording for good ones.
constexpr int16_t kRefiners = 7, kOilService = 8, kPreciousMetals = 50;

// How crude oil has moved: over two months, over a year, the run of months
// and the year's change (0 below 10 % in size).
struct OilTrend {
  int32_t d2 = 0, d12 = 0, run = 0, year = 0;
  int32_t direction = 0;  // +1 up, -1 down, 0 neither
};

// The difference of two comparisons gives -1, 0 or 1 without a branch: for -7 it is 0 - 1 = -1.
int32_t SignOf(int32_t x) {
  return (x > 0) - (x < 0);
}

OilTrend ReadOilTrend(GameState& g) {
  OilTrend t;
  t.d2 = TrendDirection(g, kOilSeries, 2, 1);
  t.d12 = TrendDirection(g, kOilSeries, 12, 12);
  t.run = TrendRun(g, kOilSeries);
  t.year = AtLeast(PctChange(g, kOilSeries, 12), 10);
  // The two-month and the yearly direction are added, so +1 and +1 give up, and a lone one decides
  // by itself. If they cancel out, as +1 and -1 do, or are both 0, the sign of the monthly run
  // settles it; without a run the direction stays 0 and no move is told.
  t.direction = SignOf(t.d12 + t.d2);
  if (t.direction == 0) t.direction = SignOf(t.run);
  return t;
}

// The span of oil's move in direction d (+1 up, -1 down): the year, two
// months or the run of months, each later one overriding; "" when only the
// year's change can tell it (no move over two months and no run).
std::string OilSpan(GameState& g, const OilTrend& t, int32_t d, const char* year, const char* two_months,
                    const char* run_tail) {
  // Multiplying by d lets one test serve both directions: a year of -15 with d = -1 gives 15, a
  // move the right way. The empty result tells the caller to write its own sentence with the
  // year's percentage.
  if (t.year * d > 0 && t.d2 == 0 && t.run == 0) return "";
  std::string span = year;
  if (t.d2 * d > 0) span = two_months;
  // The run is tested last and so wins: with d = 1, a two-month rise and a run of 3, the span
  // becomes the three months. The tail's wording and punctuation come from the caller.
  if (t.run * d > 0) span = Words(g, t.run) + run_tail;
  return span;
}

// High oil prices: the producers' sentences by class.
std::string HighOil(GameState& g, const OutlookValues& v, const OilTrend& t) {
  const int16_t n = v.IndNo;
  // Only the miners' branches call this, and both metals must be high; otherwise a miner gets an
  // empty string here, and PreciousMetals alone supplies the text.
  auto metals_high = [&g] { return GoldBasePrice(g) > 1700 && SilverBase(g) > 22.0f; };
  if (v.OutlookClass > 6) {
    if (n == kPreciousMetals) return "";
    std::string s =
        "The industry is currently not benefiting from high crude oil prices set by OPEC, which are sapping demand "
        "for gasoline and other finished products";
    // The hopeful clause needs both a projected gap above the current one and oil that is still
    // rising; a high but flat price is not enough.
    if (v.ProjectedGap > v.CurrentGap && t.direction == 1)
      s += ", but higher oil prices should lead to increased drilling activity";
    return s + ". ";
  }
  if (v.OutlookClass < 5) {
    if (n == kPreciousMetals)
      return metals_high() ? "Inflation fed by high energy prices is keeping gold and silver prices high. " : "";
    return n == kOilService ? "The high oil price is spurring exploration by the oil majors, which keeps profits of "
                              "the oil-service companies up. "
                            : "The high oil price is the main factor in boosting current industry profits. ";
  }
  if (n == kPreciousMetals)
    return metals_high() ? "Gold and silver prices are being pulled along by the high price of oil. " : "";
  std::string s = "High energy prices are helping oil producers and oil-service companies. ";
  // Only this middle-class sentence turns "High" into "Rising"; the other classes keep their
  // wording whatever the direction.
  if (t.direction == 1) Sub(s, "High", "Rising");
  return s;
}

std::string HighOilMoves(GameState& g, const OilTrend& t) {
  if (t.direction == 1) {
    // An empty span comes back only when the year's change is positive, so the sentence below can
    // quote it as a rise. In the other form the percentage is dropped when the year is 0 or
    // negative, so that an upward move never cites a fall.
    const std::string span = OilSpan(g, t, 1, " year. ", " two months. ", " consecutive months. ");
    std::string s = "The spot oil price has moved up";
    if (span.empty())
      s += " over the last year, rising" + Percent(g, t.year) + " during that span. ";
    else
      s += (t.year > 0 ? Plain(t.year) + "%" : std::string()) + " over the last" + span;
    if (t.year > 40) Sub(s, "moved up", "exploded upward");
    return s;
  }
  // "However" leans on the high-price sentence that OilSentences has put in front; this text is
  // not meant to open a paragraph.
  if (t.direction == -1) {
    const std::string span = OilSpan(g, t, -1, " year. ", " two months. ", " months, every month. ");
    if (span.empty())
      return "However, the crude oil price has been falling for the last twelve months, down" + Percent(g, t.year) +
             ", year over year. ";
    return "However, the crude oil price has been falling for the last" + span;
  }
  return "";
}

// Low oil prices: the producers' sentences by class.
std::string LowOil(GameState& g, const OutlookValues& v, const std::string& first) {
  const int16_t n = v.IndNo;
  const bool falling = TrendRun(g, kOilSeries) < 0;
  if (v.OutlookClass > 6) {
    if (n == kPreciousMetals)
      return GoldBasePrice(g) < 1050 && SilverBase(g) < 17.0f
                 ? "Precious metals prices have come down along with the price of oil. "
                 : "";
    std::string s = "Low energy prices are a major depressant for the industry at this time. The ";
    // The price picks the reason: above 0.42 it is growing supply, at or below it shrinking
    // demand. LowOilMoves searches for "fracking" and "solar panels", so those words must survive
    // any rewording.
    s += g.OilPrice > 0.42f ? "spread of fracking to OPEC countries and elsewhere keeps adding to the supply of crude. "
                            : "steadily falling cost of solar panels is eroding the demand for oil. ";
    if (falling) Sub(s, "Low", "Falling");
    return s;
  }
  if (v.OutlookClass < 5) {
    if (n == kPreciousMetals) return "";
    std::string s = "So far, the " + v.IndLower +
                    " industry has managed to maintain a high level of profitability, despite low crude prices "
                    "since OPEC lost control of the oil markets. ";
    // The test is on the first paragraph, not on s, which names OPEC itself. When the first
    // paragraph has already spoken of OPEC, the extra sentence is left out.
    if (!Has(first, "OPEC"))
      s += n == kRefiners ? "Cheap crude has raised the demand for refined products downstream. "
                          : "The number of drilling rigs at work has stayed high. ";
    return s;
  }
  if (n == kPreciousMetals) return "";
  std::string s = "Low energy prices are depressing industry profits somewhat. ";
  if (falling) Sub(s, "Low", "Falling");
  return s;
}

std::string LowOilMoves(GameState& g, const OilTrend& t, const std::string& text) {
  if (t.direction == 1) {
    const std::string span = OilSpan(g, t, 1, " year", " two months", " months, each month");
    const std::string start = "The spot oil price has been trending upward over the last";
    if (span.empty()) return start + " year, however, up by" + Percent(g, t.year) + ". ";
    // The two phrases occur in LowOil's text for classes above 6, where a rising price runs
    // against what was just said; only then is ", however" added. The upward spans carry no full
    // stop, so that it can still be attached.
    const bool however = Has(text, "fracking") || Has(text, "solar panels");
    return start + span + (however ? ", however" : "") + ". ";
  }
  if (t.direction == -1) {
    const std::string start = "The price of oil in the spot market has been declining for the last";
    const std::string span = OilSpan(g, t, -1, " year. ", " two months. ", " months in a row. ");
    if (span.empty()) return start + " year, suffering a" + Percent(g, t.year) + " drop. ";
    return start + span;
  }
  return "";
}

// The oil sentences; a precious-metal miner hears none of the moves of oil.
std::string OilSentences(GameState& g, const OutlookValues& v, const std::string& first) {
  const OilTrend t = ReadOilTrend(g);
  const bool miner = v.IndNo == kPreciousMetals;
  const float price = g.OilPrice;
  // The threshold rises with the quarter and a fresh draw: in quarter 4 a draw of 0.5 gives 1.15 +
  // 0.1 = 1.25. The low band below draws again, but only if this test fails, so the number of
  // draws depends on the price.
  if (price > 1.15f + 0.05f * g.Quarter * g.rng.Rnd()) {
    std::string s = HighOil(g, v, t);
    // A miner stops after the class sentence. For the others the moves must follow it, since they
    // refer back to it.
    if (!s.empty() && !miner) s += HighOilMoves(g, t);
    return s;
  }
  if (price < 0.65f + 0.05f * g.Quarter * g.rng.Rnd()) {
    std::string s = LowOil(g, v, first);
    if (!s.empty() && !miner) s += LowOilMoves(g, t, s);
    return s;
  }
  // Between the bands only a yearly change of at least 10 % in size is told, because ReadOilTrend
  // has set smaller ones to 0.
  if (!miner && t.year != 0)
    return std::string("Over the last year, the spot price of crude oil has ") +
           (t.year > 0 ? "increased" : "come down") + " by" + Percent(g, t.year) + ". ";
  return "";
}

}  // namespace

// The first paragraph is passed down only for LowOil's search for OPEC. PreciousMetals takes the
// oil text by reference, because whether it is empty decides if a paragraph break is needed.
std::string OilAndMetalProducers(GameState& g, const OutlookValues& v, const std::string& first) {
  std::string text = OilSentences(g, v, first);
  if (v.IndNo == kPreciousMetals) PreciousMetals(g, v, text);
  return text;
}

// Speaks only when economy and class agree, both good or both poor. Strong growth with a class of
// 5 or more, for instance, yields an empty string.
std::string BaseMetals(GameState& g, const OutlookValues& v) {
  if (g.GDPRate > 3.5f && v.OutlookClass < 5)
    return "Commodity prices for base metals are at high levels, thanks to a strong economy, and both these factors "
           "are aiding industry profit levels. ";
  if (g.GDPRate < 0.8f && v.OutlookClass > 6)
    return "The weak economy has severely cut the demand for base metals, and with it the profits of miners and "
           "smelters. ";
  return "";
}

std::string Steel(GameState& g, const OutlookValues& v) {
  // The thresholds below apply to the sum of three industries' growth, not to each: 7 + 4 + 5 = 16
  // passes the test for more than 15, though no single figure is near it.
  const int32_t cars = g.IndGrowth(67) + g.IndGrowth(3) + g.IndGrowth(68);
  const int32_t c = v.OutlookClass;
  // Remembers which opening was written: 0 none, 1 strong car demand and economy, 2 weak ones. The
  // later sentences depend on it.
  int32_t flag = 0;
  std::string s;
  if (cars > 15 && g.GDPRate > 3.0f) {
    s = c < 5   ? "Steel makers are benefiting from booming auto production. "
        : c > 6 ? "Steel firms that are currently unprofitable should benefit from the strong economy and the "
                  "demand for cars. "
                : "Steel margins are being aided somewhat by U.S. car production and global growth. ";
    flag = 1;
  } else if (cars < 3 && g.GDPRate < 0.6f) {
    s = c < 7 ? "Steel makers remain profitable, despite soft demand for cars and a weak economy. "
              : "Depressed sales of the car makers and the stagnant economy are hurting steel profits. ";
    flag = 2;
  }
  // With flag 0 nothing has been written yet, so this sentence opens the text. It covers a strong
  // economy without strong car growth, such as a GDP rate of 4.5 with cars at 10.
  if (g.GDPRate > 4.3f && c > 6 && v.ProjRating < 9.0f && flag == 0)
    s += std::string("The steel industry is a laggard in the strong economy") +
         (TrendRun(g, kGdpSeries) > 0 ? " in an economic upswing" : "") + ". ";
  const int32_t gdp = TrendDirection(g, kGdpSeries, 9, 3);
  if (flag > 0 && gdp != 0)
    s += std::string("The economy has continued to ") + (flag == 2 && gdp == -1 ? "falter" : "improve") +
         " for the last three quarters. ";
  return s;
}

}  // namespace tess
