// New-year scenarios that move markets as a whole: a housing boom, technical
// breakthroughs, the start of the technology and biotechnology booms, bond
// slumps, crashes, recession fears, a lethal virus, a warming world, a
// tobacco turn and a ban of Bitcoin. Most of their economic weight lies in
// the effect code the new year applies.
#include <string>

#include "core/market_series.h"
#include "engine/news/event_draw.h"
#include "engine/news/news.h"
#include "engine/scenarios/scenario_blocks.h"
#include "reports/history_stats.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/commodity_prices.h"
#include "trading/gold.h"
#include "trading/market_setup.h"
#include "market/formula_helpers.h"

namespace tess {
namespace {


// Ending the oil story sets OilCrisis to -1, so the test is for a positive value, not merely a
// nonzero one.
bool OilCrisisRuns(const GameState& g) { return g.OilCrisis > 0; }

using formula::Scale;

// The peak-oil storyline can no longer start, deepen or end on its own.
void UseUpOilStory(GameState& g) {
  for (int32_t n : {95, 96, 97}) g.ScenState(n) = 9;
}

// ---- Housing boom ----

void HousingBoom(GameState& g, ScenarioRun& s) {
  if (g.ScenState(s.n) == 9) g.ScenState(s.n) = 4;  // it may happen once more
  // Here the text is written line by line into s.Line, so line_count is a real count and not the
  // -1 set by other scenarios.
  s.line_count = 10;
  s.code = 75;
  g.HousingStarts = ToInt32(g.HousingStarts * 1.3);
  s.Line(5) = "   HOUSING BOOM ANTICIPATED";
  s.Line(7) = "   Leading economists predict lower interest rates will help the";
  s.Line(8) = "   housing and building materials industries, coupled with strong";
  s.Line(9) = "   economic growth that is also expected for the next year.";
  g.Headline = "Major increase in housing starts projected by economists.";
}

// ---- Breakthroughs ----

void SpaceMining(GameState& g, ScenarioRun& s) {
  s.code = 10;
  std::string place = "near the Cydonia region of Mars";
  // The second draw overrides the first, which makes the three places equally likely: the moon
  // 1/3, the asteroid 2/3 x 1/2 = 1/3, and Mars the remaining 1/3.
  if (Rnd(g) < 0.5) place = "on a large near-earth asteroid";
  if (3 * Rnd(g) < 1) place = "on the back side of the moon";
  g.IndName(14) = "DEFENSE/SPACE EXPLORATION";
  g.Headline = "First space mining operation begins " + place + ".";
  FutureText(g, 67, place);
  if (!OilCrisisRuns(g)) return;
  g.OilCrisis = -1;
  // The mining headline must be filed before the next line overwrites it with the energy headline.
  AddNews(g, 0, 0);
  g.Headline = "Space mining of H3 hydrogen provides endless energy source";
  UseUpOilStory(g);
}

void ColdFusion(GameState& g, ScenarioRun& s) {
  s.code = 59;
  g.Headline = "New, almost free cold fusion energy clouds future of oil business";
  FutureText(g, 41, "");
  // The level is cut by 30% only for a running crisis, so this test has to come before OilCrisis
  // becomes -1.
  if (OilCrisisRuns(g)) Scale(g.OilCrisisLevel, 0.7);
  g.OilCrisis = -1;
  UseUpOilStory(g);
}

void RoboticsBoom(GameState& g, ScenarioRun& s) {
  if (OilCrisisRuns(g)) {
    // Undoes the -10 that Breakthrough stored before calling here, since the scenario is handed
    // back and not played.
    g.PhaseCount = 0;
    PutBack(g, s);
    return;
  }
  s.code = 83;
  g.Headline = "Boom in robotics fuels growth in computers, electronics industries.";
  FutureText(g, 42, "");
}

void Breakthrough(GameState& g, ScenarioRun& s) {
  if (g.Year < g.StartYear + 6) return PutBack(g, s);
  s.line_count = -1;
  g.PhaseCount = -10;
  int32_t k = static_cast<int32_t>(g.rng.Range(1, 3));
  if (g.ScenarioState >= 101 && g.ScenarioState <= 107) k = 0;  // the tech boom is news enough
  // Applied last, so dear oil wins over both the draw and the tech boom: ScenarioState 103 with
  // OilPrice 1.6 still gives cold fusion. Both 0 and 3 fall through to the robotics boom.
  if (g.OilPrice > 1.5) k = 2;
  if (k == 1) return SpaceMining(g, s);
  if (k == 2) return ColdFusion(g, s);
  RoboticsBoom(g, s);
}

// ---- The start of the biotechnology and technology booms ----

struct BoomStart {
  int32_t news_item;  // shown first, 0 none
  const char* headline;
  int32_t state;      // ScenarioState of the boom
  int32_t code;
};

// Shared by both booms. The headline appears whenever the year and oil tests pass, but the boom
// itself starts only if ScenarioState is still 0 after the draws below, so the news can turn out
// to be a false start.
void StartBoom(GameState& g, ScenarioRun& s, const BoomStart& b) {
  if (OilCrisisRuns(g) || g.Year < g.StartYear + 4) return PutBack(g, s);
  // Late in a game, and half the time anyway, the boom never comes.
  if (g.ScenarioState == 0 && g.Year > g.StartYear + 12) g.ScenarioState = -1;
  // A state already set to -1 by the late-game rule skips this draw.
  if (g.ScenarioState == 0 && Rnd(g) < 0.5) g.ScenarioState = -1;
  if (b.news_item > 0) FutureText(g, b.news_item, "");
  g.Headline = b.headline;
  // Nonzero means either that the boom was ruled out (-1) or that another scenario state is in
  // force, which must not be overwritten.
  if (g.ScenarioState != 0) return;
  g.ScenarioState = b.state;
  s.line_count = -1;
  s.code = b.code;
}

// ---- Bond slump, crash, recession fears ----

void BondSlump(GameState& g, ScenarioRun& s) {
  // Needs a run of at least three rises in the long bond series and a prime target of 6 or more.
  if (TrendRun(g, kLongBondSeries) < 3 || g.PrimeTarget < 6) return PutBack(g, s);
  s.line_count = -1;
  s.code = 5;
  const bool dollar = s.n == 26;
  g.Headline = dollar ? "Plunging dollar takes global bond markets down with it."
                      : "Japanese dumping of U.S. bonds sets off market meltdown.";
  FutureText(g, dollar ? 51 : 52, "");
}

// Inflation fears lift the metals, unless rising rates are to blame.
std::string InflationCause(GameState& g) {
  // With both steps applied, gold ends about 7.6% up (1.17 x 0.92) and silver about 1% down (1.1 x
  // 0.9), while the gold target keeps its full 29% rise.
  Scale(g.GoldPrice, 1.17);
  Scale(g.GoldTarget, 1.29);
  Scale(g.SilverPrice, 1.1);
  if (g.PrimeTarget <= 7 || TrendRun(g, kPrimeSeries) <= 0) return "growing inflation fears, stoked by rising gold prices";
  Scale(g.GoldPrice, 0.92);
  Scale(g.SilverPrice, 0.9);
  return "the recent rise in interest rates";
}

// Not a pure lookup: cause 4 moves the metal prices and targets, so call it once per crash.
std::string CrashCause(GameState& g, int32_t k) {
  switch (k) {
    case 1:
      return Rnd(g) < 0.5 ? "massive mutual fund outflows by panicky investors"
                          : "nothing more than hedging by index arbitrageurs";
    case 2:
      return g.OilPrice > 1.5 ? "high oil prices" : "a flight from the dollar by Japanese investors";
    case 3:
      return std::string("the collapse of a highly leveraged hedge fund in ") + (Rnd(g) < 0.5 ? "France" : "Korea");
    case 4:
      return InflationCause(g);
    default:
      return "the sharp rise in unemployment in the U.S. and Europe";
  }
}

std::string CrashHeadline(GameState& g, int32_t k) {
  if (k == 5) return "POOR ECONOMIC REPORT SPARKS SELLOFF ON WALL STREET!";
  if (k == 3) return "STOCK MARKET IMPLODES, AS LARGE HEDGE FUND FAILS!";
  return std::string(Rnd(g) < 0.5 ? "NIGHTMARE" : "PANIC") + " ON WALL STREET:  STOCK MARKET CRASHES!";
}

void Crash(GameState& g, ScenarioRun& s) {
  if (g.GDPRate < 2 || GoldBasePrice(g) < 1750) return PutBack(g, s);
  s.line_count = -1;
  const bool first = s.n == 28;
  s.code = first ? 19 : 21;
  const auto k = static_cast<int32_t>(g.rng.Range(1, 5));
  const std::string cause = CrashCause(g, k);
  // Uses the same k as the cause, so the hedge fund and economic report headlines match the
  // explanation given in the news text.
  g.Headline = CrashHeadline(g, k);
  FutureText(g, first ? 53 : 54, cause);
  // The division is written in floating point because 1 / 3 would be 0.
  MortgageTrigger(g, 1.0 / 3);
}

void RecessionFears(GameState& g, ScenarioRun& s) {
  if (g.GDPRate < 3) return PutBack(g, s);
  g.Headline = "...STOCKS WEAKEN AS RECESSION FEARS GROW....";
  if (s.n != 30) return;  // the headline alone
  s.line_count = -1;
  s.code = 78;
}

// ---- Virus, warming, tobacco ----

void LethalVirus(GameState& g, ScenarioRun& s) {
  // The oil level blocks the virus only while PANDEMIC is 0. With a pandemic already under way the
  // scenario reaches the next test and is dropped, not put back.
  if (g.Year < g.StartYear + 3 || g.GDPRate < 1.5 || (g.OilCrisisLevel != 0 && g.PANDEMIC == 0))
    return PutBack(g, s);
  if (g.PANDEMIC != 0 || g.SubprimeStage != 0) return;
  g.Headline = "CHINESE ISLAND, HAINAN, REPORTS LETHAL VIRUS SPREADING FAST";
  g.PANDEMIC = 6;
}

void Warming(GameState& g, ScenarioRun& s) {
  // Playable from the 8th to the 13th year after the start: with a start in 2000, 2008 to 2013.
  // Earlier it is put back, later it lapses.
  if (g.Year < g.StartYear + 8 || OilCrisisRuns(g)) return PutBack(g, s);
  if (g.Year > g.StartYear + 13) return;
  s.line_count = -1;
  s.code = 64;
  FutureText(g, 104, "");
  g.Headline = "World economy prospering, despite global warming trend";
}

void Tobacco(GameState& g, ScenarioRun& s) {
  if (g.Year < g.StartYear + 5) return PutBack(g, s);
  s.line_count = -1;
  constexpr int32_t kTobacco = 31;
  double f = 0.85;
  int32_t targ = -8, growth = -2;
  // Remainders 0, 1 and 2 give the favourable turn, three seeds in five; otherwise the losing
  // values above stand. The factor f later also picks the headline.
  if (g.Seed % 5 < 3) {
    f = 1.15;
    targ = 10;
    growth = 2;
  }
  g.TARG(kTobacco) = ToInt16(g.TARG(kTobacco) + targ);
  g.IDGRO(kTobacco) = ToInt16(g.IDGRO(kTobacco) + growth);
  g.IndDemand(kTobacco) = ToInt64(static_cast<double>(g.IndDemand(kTobacco)) * f);
  FutureText(g, 69, "");
  g.Headline = f < 1 ? "Crack cocaine profits not enough to pay $145B tobacco verdict"
                     : "Congress legalizes crack cocaine, sale by tobacco companies.";
}

// ---- Bitcoin ban ----

void BanBitcoin(GameState& g, ScenarioRun& s) {
  s.line_count = -1;
  s.code = 80;
  std::string who = "China", subject = "Chinese government";
  if (g.Seed % 3 == 1) who = subject = "European Union";
  if (g.Seed % 3 == 2) who = subject = "United States";
  g.Headline = text::UCase(who) + " ANNOUNCES IMMEDIATE, PERMANENT BAN ON BITCOIN!";
  FutureText(g, 139, subject);
  // Each target is taken from the price before the cut, so the order matters. Bitcoin at 50000
  // gets a target of about 4500 and a price of about 7500, leaving further to fall.
  g.BitcoinTarget = ToInt32(0.09 * g.BitcoinPrice);
  g.BitcoinPrice = ToInt32(0.15 * g.BitcoinPrice);
  g.EthereumTarget = ToInt32(0.12 * g.EthereumPrice);
  g.EthereumPrice = ToInt32(0.14 * g.EthereumPrice);
  g.CryptoBan = 1;
  ShowCommodPrices(g);
}

void BitcoinBan(GameState& g, ScenarioRun& s) {
  if (g.CryptoBan == 1) return;
  // The price bar is drawn afresh between 20000 and 100000, so Bitcoin at 60000 passes about half
  // the time.
  if (GoldBasePrice(g) < 1000 || g.BitcoinPrice < 20000 + 80000 * Rnd(g)) return PutBack(g, s);
  CryptoBanRumor(g, 1);
  // Read after the rumour call: a flag still at 0 means the ban does not go ahead now.
  if (g.CryptoBan == 0) return PutBack(g, s);
  if (Rnd(g) < 0.1) {
    g.CryptoBan = 2;  // the ban will never come
    return;
  }
  BanBitcoin(g, s);
}

}  // namespace

// Returns false only for scenario numbers not handled here. A scenario that was put back or
// dropped still counts as handled.
bool MarketScenarios(GameState& g, ScenarioRun& s) {
  switch (s.n) {
    case 1:
      HousingBoom(g, s);
      break;
    case 13:
      Breakthrough(g, s);
      break;
    case 19:
      StartBoom(g, s, {0, "BIOTECH ADVANCES TRANSFORMING DRUG, FARMING INDUSTRIES.", 200, 20});
      break;
    case 39:
      StartBoom(g, s, {63, "Market soars, as investors bid up prices of tech stocks.", 100, 18});
      break;
    case 26:
    case 27:
      BondSlump(g, s);
      break;
    case 28:
    case 29:
      Crash(g, s);
      break;
    case 30:
    case 31:
      RecessionFears(g, s);
      break;
    case 77:
      LethalVirus(g, s);
      break;
    case 85:
      Warming(g, s);
      break;
    case 92:
      Tobacco(g, s);
      break;
    case 102:
      BitcoinBan(g, s);
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace tess
