// The precious-metal miners' sentences on gold and silver, after what they
// heard about oil: the state of the metals markets, the year's moves of
// gold and silver, and how the miners stand to the economy.
#include <cstdlib>
#include <string>

#include "core/market_series.h"
#include "reports/history_stats.h"
#include "reports/outlook_groups.h"
#include "trading/gold.h"

namespace tess {
namespace {

// Builds the gold and silver part of a precious-metal miner's outlook. PreciousMetals fills one
// MetalMoves from the price series and hands it to the sentence functions, so they speak of the
// same runs and changes. Runs are signed counts of months and the year fields signed whole
// percentages, positive for a rise. The state of the market, gold's year and silver's year are
// appended in that order to a text that may already hold sentences on oil, and the remark on the
// economy closes it.
struct MetalMoves {
  int32_t gold_run = 0, gold_year = 0;
  int32_t silver_run = 0, silver_year = 0;
  double gold_base = 0;  // gold without the dollar's drift
};

// Weak metals in a vigorous economy, and the first sign that they turn.
std::string WeakMetalsStrongEconomy(GameState& g, const MetalMoves& m) {
  std::string s = "Weak gold and silver prices are depressing the miners, despite the vigorous economy. ";
  // Chance is asked only when one of the two returns below uses the lambda, not on the paths
  // without a turning metal.
  auto ending = [&g] { return Chance(g, 2, 1) ? "have recently begun to recover. " : "appear to have bottomed. "; };
  // Gold must stand about 13 % under its target and have risen over two months: with a target of
  // 1150, a price of 990 qualifies (1138.5) and 1010 does not (1161.5). The first match returns,
  // so silver is looked at only when gold shows no turn.
  if (g.GoldPrice * 1.15f < g.GoldTarget && PctChange(g, kGoldSeries, 2) > 0)
    return s + "However, gold prices " + ending();
  if (g.SilverPrice * 1.17f < g.SilverTarget && PctChange(g, kSilverSeries, 2) > 0)
    return s + "However, silver prices " + ending();
  if (m.gold_run < 0)
    return s + "Gold prices have steadily come down every month for the past" + Words(g, m.gold_run) +
           " months. Producers that have not hedged their output are hit hardest. ";
  // Reached only when gold has no falling run, so at most one metal's run is told.
  if (m.silver_run < 0) {
    std::string hedged = "Miners that hedged their output still do well. ";
    if (g.Quarter <= 2) Sub(hedged, "do well", "profit");
    return s + "The price of an ounce of silver has dropped in each of the last" + Words(g, m.silver_run) +
           " months. " + hedged;
  }
  return s;
}

// A rising run of gold takes precedence over silver's; with neither, the opening goes out alone.
std::string StrongMetalsWeakEconomy(GameState& g, const MetalMoves& m) {
  std::string s =
      "High gold and silver prices are helping the miners in a weak economy, although hedging has penalized some of "
      "them. ";
  if (m.gold_run > 0) return s + "Gold prices have risen every month for the last" + Words(g, m.gold_run) + " months. ";
  if (m.silver_run > 0)
    return s + "Silver prices have risen every month for the last" + Words(g, m.silver_run) + " months. ";
  return s;
}

// The one sentence on the state of the metals markets.
std::string MetalsMarket(GameState& g, const OutlookValues& v, const MetalMoves& m) {
  const int32_t c = v.OutlookClass;
  // The first test that holds returns. The two cases that involve the economy come first because
  // the plain low-price test further down could also catch a weak-metals state and would hide the
  // fuller text.
  if (g.GDPRate > 3.8f && c > 6 && m.gold_base < 1150 && SilverBase(g) < 16.0f) return WeakMetalsStrongEconomy(g, m);
  if (g.GDPRate < 1.0f && c < 5 && m.gold_base > 1875 && SilverBase(g) > 26.5f) return StrongMetalsWeakEconomy(g, m);
  if (c > 6 && MetalsLevel(g) < 31.0f) {
    // The cost line is 1000 plus 200 times a fresh draw, so a gold base of 1100 counts as below
    // cost for draws above 0.5. The draw stands left of the &&, so it is made even when gold's
    // year rules the clause out.
    const bool below_cost = m.gold_base < 1000 + 200 * g.rng.Rnd() && m.gold_year < -9;
    return std::string("Miners' profits are being hurt by current low precious metals prices") +
           (below_cost ? ", as the price of gold is now below the cost of production at many mines" : "") + ". ";
  }
  const int32_t gold2 = TrendDirection(g, kGoldSeries, 2, 1), silver2 = TrendDirection(g, kSilverSeries, 2, 1);
  // Both metals must rise while under their targets, gold by about 9 % and silver by about 11 %;
  // the opposite case asks for prices about 5 % above target in both.
  if (g.GoldPrice * 1.1f < g.GoldTarget && gold2 > 0 && g.SilverPrice * 1.12f < g.SilverTarget && silver2 > 0)
    return "Gold and silver prices are both trending higher. ";
  if (g.GoldPrice * 0.95f > g.GoldTarget && gold2 < 0 && g.SilverPrice * 0.95f > g.SilverTarget && silver2 < 0)
    return "Gold and silver prices both appear to be headed downward. ";
  return "";
}

std::string GoldYear(GameState& g, const OutlookValues& v, const MetalMoves& m) {
  const int32_t y = m.gold_year, c = v.OutlookClass;
  // A change of 9 % or less stays unmentioned, so 10 % either way is the smallest reported.
  if (std::abs(y) <= 9) return "";
  std::string s = "Gold is currently selling for" + Percent(g, y) + (y > 0 ? " more" : " less") + " than a year ago. ";
  const double metals = MetalsLevel(g);
  // "However" marks a year that ran against the present level: up while metals are low, or down
  // while they are high. Sub looks for the opening words written above, so rewording them means
  // changing this too.
  if ((c > 6 && metals < 31.0f && y > 0) || (c < 5 && metals > 44.0f && y < 0))
    Sub(s, "Gold is cur", "However, gold is cur");
  return s;
}

// Silver's year, and how much of it the last months gave back.
std::string SilverYear(GameState& g, const MetalMoves& m) {
  const int32_t y = m.silver_year;
  if (std::abs(y) <= 11) return "";
  const char* verb = y > 14 ? "shot up" : y > 0 ? "risen" : y < -14 ? "plunged" : "fallen";
  std::string s = std::string("The price of silver has ") + verb + Percent(g, y) + " in the last twelve months";
  // Without a run the pullback is measured over three months, with one over the run's own length.
  // A year of +30, a run of -4 and a four-month change of -10 give a rise that "has fallen back"
  // in the last four months.
  const int32_t months = m.silver_run == 0 ? 3 : std::abs(m.silver_run);
  const int32_t back = PctChange(g, kSilverSeries, months);
  if (y > 20 && back < -7)
    s += ", but has fallen back" + Percent(g, back) + " in the last" + Words(g, months) + " months";
  if (y < -20 && back > 7)
    s += ", but has recovered by" + Percent(g, back) + " in the last" + Words(g, months) + " months";
  s += ". ";
  if (g.GDPRate > 5.0f && SilverBase(g) > 26.0f && y > 0 && PctChange(g, kSilverSeries, 3) > 0) {
    const bool unlike_gold = m.gold_year < 0 && PctChange(g, kGoldSeries, 6) <= 0 && m.gold_base < 1330;
    s += std::string("In boom times, silver behaves more like an industrial metal") +
         (unlike_gold ? ", unlike gold" : "") + ". ";
  }
  return s;
}

// How the miners stand to the economy: usually against it, now with it.
std::string MinersAndTheEconomy(GameState& g, const OutlookValues& v, const MetalMoves& m) {
  const int32_t c = v.OutlookClass;
  std::string s;
  if ((c <= 4 && g.GDPRate >= 3.8f) || (c >= 7 && g.GDPRate <= 0.6f))
    s = "Precious-metal companies usually do well in bad times and poorly in booms, but at present they are moving "
        "with the economy. ";
  // When this holds as well, its assignment replaces the remark above instead of adding to it.
  if (m.gold_base > 2000 && SilverBase(g) > 24.0f && g.OilPrice > 1.2f && PctChange(g, kOilSeries, 6) > 0 &&
      c > 6) {
    s = "The miners' costs have risen along with energy prices, despite the high prices of gold and silver. ";
    if (Chance(g, 2, 1)) Sub(s, "risen", "escalated");
  }
  return s;
}

}  // namespace

void PreciousMetals(GameState& g, const OutlookValues& v, std::string& text) {
  MetalMoves m;
  m.gold_run = TrendRun(g, kGoldSeries);
  m.gold_year = PctChange(g, kGoldSeries, 12);
  m.silver_run = TrendRun(g, kSilverSeries);
  m.silver_year = PctChange(g, kSilverSeries, 12);
  m.gold_base = GoldBasePrice(g);
  text += MetalsMarket(g, v, m);
  text += GoldYear(g, v, m);
  text += SilverYear(g, m);
  const std::string closing = MinersAndTheEconomy(g, v, m);
  // The break goes only between two filled parts, so an empty text or an empty closing leaves no
  // stray paragraph.
  if (!text.empty() && !closing.empty()) text += kParagraph;
  text += closing;
}

}  // namespace tess
