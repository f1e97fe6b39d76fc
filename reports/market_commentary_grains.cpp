// The daily market commentary on the grains, wheat and corn, and the closing
// summary of the conditions for sustained growth.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/market_commentary.h"
#include "reports/outlook_groups.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/numbers.h"

namespace tess {
namespace {

// "more than doubled," and "more than tripled," for a year's rise in those
// ranges; "" otherwise.
std::string Multiplied(int32_t y) {
  // A rise of 120 gives the doubled wording and 220 the tripled one, while 100 or 160 gives
  // nothing, so both callers keep a plain wording for an empty result.
  if (y > 100 && y < 150) return "more than doubled,";
  if (y > 200 && y < 250) return "more than tripled,";
  return "";
}

// A non-zero d takes precedence over the run r, and Wheat takes d from a 36-month window, which is
// what the words "third straight year" rest on. The result is empty exactly when d is 0 and r lies
// within -5 to 5; WheatYear relies on that through its told argument.
std::string WheatTrend(GameState& g, int32_t d, int32_t r) {
  if (d != 0) {
    std::string x;
    // The extra clause appears only when the recent run goes against the yearly direction. With d
    // = 1 and r = -3 the sentence says wheat continues to rise but has begun to decline; with r =
    // 3 the clause stays empty.
    if (d > 0 && r < 0) x = ", but the price has begun to decline in the last" + Words(g, r) + " months";
    if (d < 0 && r > 0) x = ", but the price has begun to recover in the last" + Words(g, r) + " months";
    return "In the grain markets, wheat has continued to " + std::string(d > 0 ? "rise" : "slide") +
           ", for the third straight year" + x + ". ";
  }
  if (std::abs(r) <= 5) return "";
  std::string s = "In grain trading, the spot price of wheat is " + std::string(r > 0 ? "up" : "off") + " again, to " +
                  Dollars("* ##.00", g.WheatPrice) + " per bushel, " + "which continues the trend of the last" +
                  Words(g, r) + " months. ";
  // A rising run returns here, so the two price tests below apply to falling runs only. A run of
  // -7 at 9.00 gets the high-level remark, and one at 7.00 gets neither.
  if (r > 0) return s + "The sustained uptrend in the price of wheat is expected to continue until the size of the "
                        "next crop becomes apparent. ";
  if (g.WheatPrice < 5.75f)
    return s + "Commodity traders in Chicago say the price of wheat will stay low until the global glut of the "
               "grain is worked off. ";
  if (g.WheatPrice > 8.35f)
    return s + "However, despite a growing glut in supply, the price of wheat remains at high levels. ";
  return s;
}

std::string Rebound(GameState& g) {
  switch (Rem(g.Seed, 4)) {
    case 1: return "bounced back";
    case 2: return "rebounded";
    case 3: return Chance(g, 2, 1) ? "recovered off its lows" : "recovered";
    default: return "moved up";
  }
}

// A year's move of wheat told as the paragraph's opening.
std::string WheatYearAlone(GameState& g, int32_t y) {
  // Multiplied is asked only about a rise. For y = 120 the sentence opens "wheat has more than
  // doubled, up"; for y = 40 it opens "wheat is up".
  const std::string times = y > 0 ? Multiplied(y) : "";
  std::string s = "In the grain markets, wheat " + (times.empty() ? "is " : "has " + times + " ") +
                  (y > 0 ? "up" : "down") + Percent(g, y) + " in the last year";
  const int32_t t = PctChange(g, kWheatSeries, 3);
  // The three-month change is told only when it runs against the year by more than 7 points, so at
  // most one of these two clauses is added.
  if (y > 0 && t < -7) s += ", but has sold off by" + Percent(g, t) + " in the last three months";
  if (y < 0 && t > 7) s += ", but has " + Rebound(g) + Percent(g, t) + " in the last three months";
  return s + ". ";
}

// told says whether WheatTrend has already written something. If so, a move beyond 10 percent is
// enough for a follow-up sentence; if not, the year has to open the paragraph itself and must
// exceed 19 percent.
std::string WheatYear(GameState& g, int32_t r, bool told) {
  int32_t n = 12, y = PctChange(g, kWheatSeries, 12);
  // A rising run of six months or more replaces the 12-month figure when it gained more. With y =
  // 12 and a gain of 30 over a run of 8, the text speaks of 30 percent in eight months. Such a run
  // also means told is true, so WheatYearAlone, which says "in the last year", still gets the
  // 12-month change.
  if (y > 10 && r >= 6 && PctChange(g, kWheatSeries, r) > y) {
    y = PctChange(g, kWheatSeries, r);
    n = r;
  }
  if (!told) return std::abs(y) > 19 ? WheatYearAlone(g, y) : "";
  if (std::abs(y) <= 10) return "";
  // A negative y is still the 12-month change, because the swap above needs y over 10, so "this
  // time last year" holds.
  if (y < 0) return "The spot price of wheat is currently" + Percent(g, y) + " lower than this time last year. ";
  const std::string times = Multiplied(y);
  return "Wheat prices have " + (times.empty() ? "gone" : times) + " up" + Percent(g, y) + " in the last" +
         Words(g, n) + " months. ";
}

// Through f the caller learns which direction was told: -1 for down, 1 for a rising run, 0 when
// nothing was told or when the yearly trend is up. CornYear uses it to join its own sentence to
// this one.
std::string CornTrend(GameState& g, int32_t d, int32_t r, bool after_wheat, int32_t& f) {
  if (d != 0) {
    if (d < 0) f = -1;
    std::string s = std::string(after_wheat ? "In other commodities trading," : "In grain market trading,") +
                    " corn prices " + (d > 0 ? "are higher" : "are down") +
                    " for the second year in a row, currently trading at " + Dollars("* ##.00", g.CornPrice) +
                    " a bushel in the spot market. ";
    // The caller's d covers 24 months, hence "second year"; when the 36-month window shows a
    // direction too, the wording moves on to the third.
    if (TrendDirection(g, kCornSeries, 36, 12) != 0) Sub(s, "second", "third");
    return s;
  }
  if (r == 0) return "";
  f = r > 0 ? 1 : -1;
  std::string s = "In the corn market, prices are " + std::string(r > 0 ? "up" : "down") + " again, " +
                  "a trend that has continued now for" + Words(g, r) + " months. ";
  if (r < 0 && g.CornPrice < 4.4f)
    s += "The price of corn is depressed since a nearly ideal growing season produced a bumper harvest. ";
  if (r > 0)
    s += g.Quarter == 1 ? "The rising corn price is due to continued cold and wet weather, which "
                          "is expected to hamper planting this spring. "
                        : "The uptrend in the price of corn may last until depleted global stocks of the grain have "
                          "been largely rebuilt. ";
  return s;
}

// The year so far, told by the exchanges' own prices; `opens` when it is the
// first grain sentence of the commentary.
std::string CornYear(GameState& g, int32_t y, int32_t r, int32_t f, bool opens) {
  if (y > 0) {
    std::string s = std::string(opens ? "In grain market trading, corn" : "Corn") +
                    " prices on the Chicago commodity exchange are up" + Percent(g, y) + " so far this year";
    // The bar for the stronger wording is drawn at random from 30 upward: a draw of 0.5 puts it at
    // 35, so a rise of 36 passes and 34 does not.
    if (y > 30 + 10 * g.rng.Rnd()) Sub(s, " up", " up, in spectacular fashion,");
    if (f == -1) s += ", however";
    // With f at 0 a falling run can only mean that CornTrend told a rising yearly trend, since its
    // other paths with a negative r set f to -1.
    if (f == 0 && r < 0) s += ", but gains have been pared recently, falling for the last" + Words(g, r) + " months";
    return s + ". ";
  }
  // Corn calls this function only for a y beyond 17 either way, so this sentence is reached with a
  // fall and never with zero.
  return std::string(opens ? "In the grain markets, the" : "The") +
         " price of corn on the New York commodity exchange is currently lower by" + Percent(g, y) +
         " than at the start of" + text::Str(g.Year) + ". ";
}

std::string CornRecovery(GameState& g, int32_t t) {
  std::string s = ", but has recovered by" + Percent(g, t) + " in the last three months";
  if (Chance(g, 2, 1) && t > 13) {
    // The replacements build on each other, so their order matters. "recovered by" becomes "roared
    // back", a price under 4.7 extends "back" to "back from depressed levels by", and "roar"
    // turned into "ralli" leaves "rallied".
    Sub(s, "recovered by", "roared back");
    if (g.CornPrice < 4.7f) Sub(s, "back", "back from depressed levels by");
    if (Rem(g.Seed, 3) > 0) Sub(s, "roar", "ralli");
  }
  return s;
}

std::string CornMonths(GameState& g, int32_t r, bool opens) {
  // The window is the length of the run but at least six months: r = -9 looks back 9 months and r
  // = 2 looks back 6.
  int32_t n = std::abs(r) > 6 ? std::abs(r) : 6;
  int32_t p = PctChange(g, kCornSeries, n);
  const int32_t year = PctChange(g, kCornSeries, 12);
  // The full year takes over when it moved further than the shorter window, so a 10 percent change
  // over 6 months gives way to one of 18 over 12.
  if (n < 12 && std::abs(year) > std::abs(p)) {
    p = year;
    n = 12;
  }
  if (std::abs(p) <= 15) return "";
  std::string s = std::string(opens ? "In grain trading, the" : "The") + " price of corn " +
                  (p > 0 ? "is up" : "has fallen") + Percent(g, p) + " over the last" + Words(g, n) + " months";
  const int32_t t = PctChange(g, kCornSeries, 3);
  if (p > 0 && t < -7) s += ", but has dropped by" + Percent(g, t) + " in the last three months";
  if (p < 0 && t > 7) {
    s += CornRecovery(g, t);
    if (Chance(g, 3, 1)) Sub(s, "has fallen", "is still down");
  }
  return s + ". ";
}

}  // namespace

std::string Wheat(GameState& g) {
  const int32_t r = TrendRun(g, kWheatSeries);
  // r is measured once and handed to both parts, so the trend sentence and the year sentence speak
  // of the same run.
  const std::string s = WheatTrend(g, TrendDirection(g, kWheatSeries, 36, 12), r);
  return s + WheatYear(g, r, !s.empty());
}

std::string Corn(GameState& g, bool after_wheat) {
  const int32_t d = TrendDirection(g, kCornSeries, 24, 12);
  const int32_t r = TrendRun(g, kCornSeries);
  const int32_t m = DateMonth(g);
  // Before April the year-to-date change counts as 0, which sends the text to CornMonths instead
  // of CornYear.
  const int32_t y = m >= 4 ? PctChange(g, kCornSeries, m) : 0;
  if (d == 0 && std::abs(r) <= 5 && std::abs(y) <= 10) return "";
  int32_t f = 0;
  std::string s = CornTrend(g, d, r, after_wheat, f);
  // Corn introduces the market itself only if neither the wheat text nor CornTrend has done so.
  // This must be settled before s is extended.
  const bool opens = !after_wheat && s.empty();
  s += std::abs(y) > 17 ? CornYear(g, y, r, f, opens) : CornMonths(g, r, opens);
  return s;
}

namespace {

std::string Favourable(const GameState& g, int32_t v) {
  if (v == 3) return "a combination of low tax rates, low oil prices, and low interest rates. ";
  std::string s = "quite favorable currently, with ";
  if (g.OilPrice < 0.8f) return s + "both low oil prices " + (g.PrimeRate < 4.5f ? "and low interest rates. " : "and low tax rates. ");
  // Oil from 0.8 up to 1.2 scores nothing, so a total of 2 here means that the prime rate and the
  // tax rate both scored.
  if (g.OilPrice < 1.2f) return s + "low interest rates" + ", low income tax rates, and moderate oil prices. ";
  return s + "both " + "low interest rates" + " and fairly low income tax rates. ";
}

std::string Unfavourable(const GameState& g, int32_t v) {
  if (v == -3)
    return std::string("negative factors, which include ") + (g.OilPrice > 2.0f ? "exorbitant" : "high") +
           " oil prices, high taxes, and high interest rates. ";
  std::string s = "mostly unfavorable now, due to a combination of ";
  // Below 1.2 oil took no point off, so a total of -2 must come from interest and tax rates
  // together.
  if (g.OilPrice < 1.2f)
    return s + "high interest rates and high income tax rates, both of which are a drag on the economy. ";
  if (g.OilPrice > 2.0f) s += "extremely ";
  s += "high oil prices and ";
  if (g.PrimeRate > 7.5f) return s + "high interest rates. ";
  return s + (g.CorpTaxRate < 46 ? "punitive corporate tax rates. " : "sky-high tax rates. ");
}

std::string Mixed(const GameState& g) {
  const float oil = g.OilPrice, prime = g.PrimeRate;
  if (oil > 1.5f && prime > 8.5f)
    return "not very promising at present, so long as the current very high oil prices and very high interest "
           "rates persist. ";
  if (oil < 0.6f && prime < 4.75f)
    return "nearly ideal at present, with both oil prices and interest rates at very low levels. ";
  std::string energy = "moderate", rates = "reasonable", taxes = "moderate";
  // Later tests overwrite earlier ones, so the stricter limit comes last: oil at 2.1 is first
  // "high" and then "sky-high", and a tax rate of 50 passes through "tolerable" to "confiscatory
  // income".
  if (oil >= 1.2f) energy = "high";
  if (oil < 0.8f) energy = "low";
  if (oil > 2.0f) energy = "sky-high";
  if (prime > 7.75f) rates = "high";
  if (prime < 4.75f) rates = "low";
  if (g.CorpTaxRate > 32) taxes = "tolerable";
  if (g.CorpTaxRate < 26) taxes = "very low";
  if (g.CorpTaxRate > 46) taxes = "confiscatory income";
  return "currently somewhat mixed, with " + energy + " energy prices, " + rates + " interest rates, and " + taxes +
         " tax rates. ";
}

}  // namespace

std::string ConditionsSummary(const GameState& g, const EconomyView& e) {
  // Oil, prime rate and corporate tax each move the score by at most one point, so v runs from -3
  // to 3. Oil at 0.7, prime at 5.0 and tax at 30 give 2 and the favourable text; totals from -1 to
  // 1 are mixed.
  int32_t v = 0;
  if (g.OilPrice < 0.8f) v += 1;
  if (g.OilPrice >= 1.2f) v -= 1;
  if (g.PrimeRate < 5.5f) v += 1;
  if (g.PrimeRate > 7.75f) v -= 1;
  if (g.CorpTaxRate < 26) v += 1;
  if (g.CorpTaxRate > 42) v -= 1;
  std::string s = "Economic conditions that might support sustained steady growth are ";
  if (e.g > 5.0f) s = "The rapid economic growth rate will be affected by conditions that are ";
  if (e.g < 1.0f) s = "Turning around the current poor economic performance will depend on conditions that are ";
  if (v >= 2) return s + Favourable(g, v);
  if (v <= -2) return s + Unfavourable(g, v);
  return s + Mixed(g);
}

}  // namespace tess
