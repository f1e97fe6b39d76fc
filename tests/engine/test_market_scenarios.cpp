// The new-year scenarios that move markets as a whole: housing boom,
// breakthroughs, the booms' start, bond slumps, crashes, recession fears,
// the lethal virus, warming, tobacco and the Bitcoin ban.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/news/news_file.h"
#include "engine/scenarios/scenarios.h"
#include "shell/play/headlines.h"
#include "tests/engine/scenario_play_world.h"
#include "trading/gold.h"

namespace tess::testing::market_scenarios_test {
namespace {

// Plays new-year scenarios one at a time and checks what each leaves behind: return code,
// storyline state, headline, news item and the figures it moved. A test puts g into the wanted
// situation, calls Play(n), then reads ScenState(n), Newest(), Shown(item) and Text(item). State 0
// is still open and 9 is closed, while the housing boom counts with 4 and 5, so a loop that
// replays a scenario sets its state back to 0 first. Tests of random outcomes keep one world for
// many runs and bound the counts. The last test goes through NewYrScen, which picks the scenario
// itself.
constexpr int32_t kPrimeSeries = 1601;
constexpr int32_t kLongBondSeries = 1602;

// Finds a headline anywhere in the list, which Newest() cannot do once a scenario has posted a
// second one after it.
bool Listed(GameState& g, const std::string& h) { return HeadlineListed(g, h) != 0; }

// ---- Housing boom ----

TEST(MarketScenarioTest, TheHousingBoomCanHappenTwiceAndFillsItsReport) {
  ScenarioPlayWorld w;
  GameState& g = w.g;
  g.HousingStarts = 1000;
  const ScenarioRun s = w.Play(1);
  EXPECT_EQ(g.ScenState(1), 4);
  EXPECT_EQ(s.code, 75);
  // Each boom adds 30 percent to what is there, so two compound: 1000 to 1300, then 1300 to 1690.
  EXPECT_EQ(g.HousingStarts, 1300);
  EXPECT_TRUE(w.Posted());
  EXPECT_EQ(w.Newest(), "Major increase in housing starts projected by economists.");
  ASSERT_EQ(w.windows.size(), 1u);
  const std::vector<std::string>& lines = w.windows[0];
  ASSERT_EQ(lines.size(), 14u);  // thirteen lines and the end
  EXPECT_EQ(lines[4], "      HOUSING BOOM ANTICIPATED");
  EXPECT_EQ(lines[8], "      economic growth that is also expected for the next year.");
  EXPECT_EQ(lines[5], "   ");
  // The second time uses it up.
  w.Play(1);
  EXPECT_EQ(g.ScenState(1), 5);
  EXPECT_EQ(g.HousingStarts, 1690);
}

// ---- Breakthroughs ----

TEST(MarketScenarioTest, ABreakthroughWaitsForTheSixthYear) {
  ScenarioPlayWorld w;
  // Five years in, the scenario is put back: state 0 with no code and no headline, so it can come
  // up again in a later year.
  w.g.Year = w.g.StartYear + 5;
  const ScenarioRun s = w.Play(13);
  EXPECT_EQ(w.g.ScenState(13), 0);
  EXPECT_EQ(s.code, 0);
  EXPECT_FALSE(w.Posted());
}

TEST(MarketScenarioTest, ExpensiveOilAlwaysBringsColdFusionWhichEndsTheOilStory) {
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (const int16_t crisis : {0, 1}) {
    // Ten runs for each crisis value show that dear oil leaves nothing to chance, while the next
    // test gets three different kinds.
    for (int run = 0; run < 10; ++run) {
      w.Fresh();
      g.ScenState(13) = 0;
      // Opened again for each run, since the run before left them at 9 and the check at the end
      // would pass on those old values.
      for (int32_t n : {95, 96, 97}) g.ScenState(n) = 0;
      g.OilPrice = 1.51f;
      g.OilCrisis = crisis;
      g.OilCrisisLevel = 2;
      g.ScenarioState = 103;  // a tech boom would otherwise mean robots
      const ScenarioRun s = w.Play(13);
      EXPECT_EQ(s.code, 59);
      EXPECT_EQ(g.PhaseCount, -10);
      EXPECT_EQ(w.Newest(), "New, almost free cold fusion energy clouds future of oil business.");
      EXPECT_TRUE(w.Shown(41));
      EXPECT_EQ(g.OilCrisis, -1);
      // Only a running crisis is eased, 2 x 0.7 = 1.4; without one the level stays at 2.
      EXPECT_FLOAT_EQ(g.OilCrisisLevel, crisis ? 1.4f : 2.0f);
      for (int32_t n : {95, 96, 97}) EXPECT_EQ(g.ScenState(n), 9);
    }
  }
}

TEST(MarketScenarioTest, BreakthroughKindsAndPlaces) {
  std::set<int32_t> codes;
  std::set<std::string> places;
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 60; ++run) {
    w.Fresh();
    g.ScenState(13) = 0;
    g.OilCrisis = 0;
    // Cleared so that the check after space mining cannot be met by a name that an earlier run
    // wrote.
    g.IndName(14).clear();
    const ScenarioRun s = w.Play(13);
    codes.insert(s.code);
    if (s.code == 10) {
      // The place filled into item 67 is random, so the headline is checked against that text and
      // not against a fixed one.
      places.insert(w.Text(67));
      EXPECT_EQ(w.Newest(), "First space mining operation begins " + w.Text(67) + ".");
      EXPECT_EQ(g.IndName(14), "DEFENSE/SPACE EXPLORATION");
    } else if (s.code == 83) {
      EXPECT_EQ(w.Newest(), "Boom in robotics fuels growth in computers, electronics industries.");
      EXPECT_TRUE(w.Shown(42));
    }
    EXPECT_EQ(g.OilCrisis, s.code == 59 ? -1 : 0);  // cold fusion forestalls any crisis
  }
  // Equality asks for all three kinds within the 60 runs and also shuts out code 0: without an oil
  // crisis no run comes to nothing.
  EXPECT_EQ(codes, (std::set<int32_t>{10, 59, 83}));
  EXPECT_EQ(places, (std::set<std::string>{"near the Cydonia region of Mars", "on a large near-earth asteroid",
                                           "on the back side of the moon"}));
}

TEST(MarketScenarioTest, SpaceMiningEndsAnOilCrisisWithASecondHeadline) {
  int mined = 0;
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 30; ++run) {
    w.Fresh();
    g.ScenState(13) = 0;
    for (int32_t n : {95, 96, 97}) g.ScenState(n) = 0;
    // Starts above 0 so that the fall to 0 in the robots case can be seen.
    g.PhaseCount = 5;
    g.OilCrisis = 1;
    const ScenarioRun s = w.Play(13);
    if (s.code != 10) {
      // Robots wait for the crisis to pass, and the new year comes sooner.
      if (s.code == 0) {
        EXPECT_EQ(g.ScenState(13), 0);
        EXPECT_EQ(g.PhaseCount, 0);
      }
      continue;
    }
    ++mined;
    // Mining during a crisis posts two headlines. The first is looked up in the list, because the
    // second is by then the newest.
    EXPECT_TRUE(Listed(g, "First space mining operation begins " + w.Text(67) + "."));
    EXPECT_EQ(w.Newest(), "Space mining of H3 hydrogen provides endless energy source.");
    EXPECT_EQ(g.OilCrisis, -1);
    for (int32_t n : {95, 96, 97}) EXPECT_EQ(g.ScenState(n), 9);
  }
  // Makes sure that the mining checks ran at all, since the loop skips the other outcomes.
  EXPECT_GT(mined, 3);
}

// ---- The start of the booms ----

TEST(MarketScenarioTest, TheBoomsStartOnlyInTheirYears) {
  const struct {
    int32_t n, years;
    int16_t oil_crisis;
    int32_t state_before;
    int32_t state_after, code, scen_state;
  } cases[] = {
      {19, 3, 0, 0, 0, 0, 0},       // too early: put back
      {39, 10, 1, 0, 0, 0, 0},      // oil crisis: put back
      {19, 13, 0, 0, -1, 0, 9},     // late: the headline alone closes the storyline
      {39, 13, 0, 0, -1, 0, 9},
      {39, 13, 0, 105, 105, 0, 9},  // a running boom stays as it is
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.Year = g.StartYear + c.years;
    g.OilCrisis = c.oil_crisis;
    g.ScenarioState = c.state_before;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(g.ScenarioState, c.state_after) << c.n << " " << c.years;
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(g.ScenState(c.n), c.scen_state);
    // The headline goes with the closing of the storyline: a scenario that is put back posts
    // nothing, and a late one posts though no boom starts.
    EXPECT_EQ(w.Posted(), c.scen_state == 9);
    // Item 63 belongs to scenario 39 alone and is shown even when the boom itself does not start.
    EXPECT_EQ(w.Shown(63), c.n == 39 && c.scen_state == 9);
  }
}

TEST(MarketScenarioTest, HalfTheBoomsStart) {
  const struct {
    int32_t n, state, code;
    const char* headline;
  } cases[] = {{19, 200, 20, "BIOTECH ADVANCES TRANSFORMING DRUG, FARMING INDUSTRIES."},
               {39, 100, 18, "Market soars, as investors bid up prices of tech stocks."}};
  for (const auto& c : cases) {
    int started = 0;
    ScenarioPlayWorld w;
    for (int run = 0; run < 100; ++run) {
      w.Fresh();
      w.g.ScenState(c.n) = 0;
      // Needed because a running boom is left as it is; the state from the run before would
      // otherwise decide this one.
      w.g.ScenarioState = 0;
      const ScenarioRun s = w.Play(c.n);
      // Both outcomes post the headline, so only the state and the code tell whether the boom
      // started.
      EXPECT_EQ(w.Newest(), c.headline);
      if (w.g.ScenarioState == c.state) {
        ++started;
        EXPECT_EQ(s.code, c.code);
      } else {
        EXPECT_EQ(w.g.ScenarioState, -1);
        EXPECT_EQ(s.code, 0);
      }
    }
    // With even odds 50 of 100 are expected with a standard deviation of 5, so the bounds lie
    // three deviations out on either side.
    EXPECT_GT(started, 35) << c.n;
    EXPECT_LT(started, 65) << c.n;
  }
}

// ---- Bond slump ----

TEST(MarketScenarioTest, BondSlumpsFollowRisingYieldsAndHighRates) {
  const struct {
    int32_t n, run;
    float prime;
    int32_t code, item;
    const char* headline;
  } cases[] = {
      {26, 3, 6, 5, 51, "Plunging dollar takes global bond markets down with it."},
      {27, 5, 8, 5, 52, "Japanese dumping of U.S. bonds sets off market meltdown."},
      {26, 2, 8, 0, 0, ""},     // yields not rising long enough
      {27, 4, 5.9f, 0, 0, ""},  // rates too low
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    // Three rising months with a prime target of 6 are enough for scenario 26. Two months fail it
    // even at 8, and scenario 27 fails at 5.9 even after four months.
    w.Rising(kLongBondSeries, c.run);
    w.g.PrimeTarget = c.prime;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(s.code, c.code) << c.n << " " << c.run;
    // A slump that does not come is put back at 0 and may be tried again in another year.
    EXPECT_EQ(w.g.ScenState(c.n), c.code ? 9 : 0);
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.headline);
    // The failing cases carry 0 for no item. Items 51 and 52 get no text filled in, unlike the
    // crash items, which name a cause.
    if (c.item) {
      EXPECT_EQ(w.Text(c.item), "");
    }
  }
}

// ---- Crash ----

struct CrashWorld : ScenarioPlayWorld {
  // Gold worth `base` net of its drift.
  void GoldBase(double base) {
    g.GoldPrice = 5000;
    const double drift = 5000 - GoldBasePrice(g);
    g.GoldPrice = static_cast<float>(base + drift);
  }
};

TEST(MarketScenarioTest, ACrashNeedsGrowthAndDearGold) {
  const struct {
    float gdp;
    double gold;
    bool crash;
  } cases[] = {{3, 1750, true}, {3, 1749, false}, {1.9f, 3000, false}, {2, 3000, true}};
  // Both limits are inclusive: growth of 2 and a gold base of 1750 pass, 1.9 and 1749 do not, and
  // neither makes up for the other.
  for (const auto& c : cases) {
    // Scenarios 28 and 29 share their conditions and differ in code and news item. A new world for
    // each keeps the first crash from changing the figures that the second one meets.
    for (const int32_t n : {28, 29}) {
      CrashWorld w;
      w.g.GDPRate = c.gdp;
      w.GoldBase(c.gold);
      const ScenarioRun s = w.Play(n);
      EXPECT_EQ(w.g.ScenState(n), c.crash ? 9 : 0) << c.gdp << " " << c.gold;
      EXPECT_EQ(s.code, c.crash ? (n == 28 ? 19 : 21) : 0);
      EXPECT_EQ(w.Shown(n == 28 ? 53 : 54), c.crash);
    }
  }
}

TEST(MarketScenarioTest, TheCrashHeadlineFitsItsCause) {
  std::set<std::string> causes;
  int armed = 0;
  CrashWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 150; ++run) {
    w.Fresh();
    g.ScenState(28) = 0;
    // Set back so that the count of armed runs takes in only what this run did.
    g.SubprimeStage = 0;
    // Oil alternates from run to run, and the prime target is 6 in runs 0, 3, 6 and so on. Within
    // six runs each mix of dear or cheap oil with high or low rates comes up, so the causes tied
    // to them can appear.
    g.OilPrice = run % 2 ? 1.6f : 1.0f;
    g.PrimeTarget = run % 3 ? 7.5f : 6.0f;
    w.Rising(kPrimeSeries, 3);
    w.GoldBase(2000);
    // Read after GoldBase, which changes the gold price, and before Play, so that the factors
    // below apply to what the crash found. The chained assignments also set silver to 30 and the
    // gold target to 2000 in g.
    const float gold = g.GoldPrice, silver = g.SilverPrice = 30, target = g.GoldTarget = 2000;
    w.Play(28);
    const std::string cause = w.Text(53);
    causes.insert(cause);
    armed += g.SubprimeStage == -2 ? 1 : 0;
    std::string headline = w.Newest();
    // The prefix covers both hedge fund causes, Korea and France.
    if (cause.starts_with("the collapse of")) {
      EXPECT_EQ(headline, "STOCK MARKET IMPLODES, AS LARGE HEDGE FUND FAILS!");
    } else if (cause == "the sharp rise in unemployment in the U.S. and Europe") {
      EXPECT_EQ(headline, "POOR ECONOMIC REPORT SPARKS SELLOFF ON WALL STREET!");
    } else {
      EXPECT_TRUE(headline == "PANIC ON WALL STREET:  STOCK MARKET CRASHES!" ||
                  headline == "NIGHTMARE ON WALL STREET:  STOCK MARKET CRASHES!")
          << headline;
    }
    if (cause == "growing inflation fears, stoked by rising gold prices") {
      EXPECT_LE(g.PrimeTarget, 7);
      EXPECT_FLOAT_EQ(g.GoldPrice, gold * 1.17f);
      EXPECT_FLOAT_EQ(g.GoldTarget, target * 1.29f);
      EXPECT_FLOAT_EQ(g.SilverPrice, silver * 1.1f);
    } else if (cause == "the recent rise in interest rates") {
      EXPECT_GT(g.PrimeTarget, 7);
      // A rise in rates applies the inflation factors and then cuts them back: gold 1.17 x 0.92 =
      // 1.0764, silver 1.1 x 0.9 = 0.99, so silver goes from 30 to 29.7.
      EXPECT_NEAR(g.GoldPrice, gold * 1.17 * 0.92, 0.01);
      EXPECT_NEAR(g.SilverPrice, silver * 1.1 * 0.9, 1e-4);
    } else {
      // Only the two causes above move gold.
      EXPECT_EQ(g.GoldPrice, gold) << cause;
    }
    if (cause == "high oil prices") {
      // Of the two oil prices set above only 1.6 allows this cause, and only 1.0 allows the flight
      // from the dollar below.
      EXPECT_GT(g.OilPrice, 1.5f);
    }
    if (cause == "a flight from the dollar by Japanese investors") {
      EXPECT_LE(g.OilPrice, 1.5f);
    }
  }
  EXPECT_EQ(causes, (std::set<std::string>{"nothing more than hedging by index arbitrageurs",
                                           "massive mutual fund outflows by panicky investors",
                                           "a flight from the dollar by Japanese investors",
                                           "high oil prices",
                                           "the collapse of a highly leveraged hedge fund in Korea",
                                           "the collapse of a highly leveraged hedge fund in France",
                                           "growing inflation fears, stoked by rising gold prices",
                                           "the recent rise in interest rates",
                                           "the sharp rise in unemployment in the U.S. and Europe"}));
  EXPECT_GT(armed, 30);  // the mortgage crisis is armed about one time in three
  EXPECT_LT(armed, 70);
}

// ---- Recession fears, virus, warming ----

TEST(MarketScenarioTest, RecessionFears) {
  const struct {
    int32_t n;
    float gdp;
    int32_t code, state;
  } cases[] = {{30, 3, 78, 9}, {31, 3, 0, 9}, {30, 2.9f, 0, 0}, {31, 2.9f, 0, 0}};
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    // Growth of 3 is enough and 2.9 is not. Both scenarios post the same headline, but only 30
    // returns a code.
    w.g.GDPRate = c.gdp;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(s.code, c.code) << c.n << " " << c.gdp;
    EXPECT_EQ(w.g.ScenState(c.n), c.state);
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.state ? "...STOCKS WEAKEN AS RECESSION FEARS GROW...." : "");
  }
}

TEST(MarketScenarioTest, TheLethalVirusStartsThePandemicOnlyInCalmYears) {
  const struct {
    int32_t years;
    float gdp, level;
    int32_t pandemic;
    int16_t subprime;
    int32_t state, pandemic_after;
  } cases[] = {
      {3, 1.5f, 0, 0, 0, 9, 6},   // it spreads
      {2, 3, 0, 0, 0, 0, 0},      // too early
      {5, 1.4f, 0, 0, 0, 0, 0},   // weak growth
      {5, 3, 1, 0, 0, 0, 0},      // an oil crisis's level while no pandemic runs
      {5, 3, 1, -1, 0, 9, -1},    // a pandemic storyline is already on: nothing happens
      {5, 3, 0, 0, 4, 9, 0},      // the mortgage crisis runs: nothing happens
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    // Three years and growth of 1.5 are the least that will do. A case that fails on the year,
    // growth or oil level is put back at 0, while one that meets another running crisis is closed
    // at 9 without effect.
    g.Year = g.StartYear + c.years;
    g.GDPRate = c.gdp;
    g.OilCrisisLevel = c.level;
    g.PANDEMIC = c.pandemic;
    g.SubprimeStage = c.subprime;
    const ScenarioRun s = w.Play(77);
    EXPECT_EQ(g.ScenState(77), c.state) << c.years << " " << c.gdp;
    EXPECT_EQ(g.PANDEMIC, c.pandemic_after);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(w.Posted() ? w.Newest() : "",
              c.pandemic_after == 6 ? "CHINESE ISLAND, HAINAN, REPORTS LETHAL VIRUS SPREADING FAST." : "");
  }
}

TEST(MarketScenarioTest, Warming) {
  const struct {
    int32_t years;
    int16_t crisis;
    int32_t state, code;
  } cases[] = {{8, 0, 9, 64}, {13, -1, 9, 64}, {7, 0, 0, 0}, {10, 1, 0, 0}, {14, 0, 9, 0}};
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    w.g.Year = w.g.StartYear + c.years;
    // A crisis value of -1, an oil story that has ended, does not stand in the way; only 1 does.
    // Years 8 and 13 both pass, year 7 is put back, and year 14 closes the storyline with no
    // headline.
    w.g.OilCrisis = c.crisis;
    const ScenarioRun s = w.Play(85);
    EXPECT_EQ(w.g.ScenState(85), c.state) << c.years;
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(w.Shown(104), c.code == 64);
    EXPECT_EQ(w.Posted(), c.code == 64);
    if (c.code) {
      EXPECT_EQ(w.Newest(), "World economy prospering, despite global warming trend.");
    }
  }
}

TEST(MarketScenarioTest, TobaccoTurnsWithTheRunningCounter) {
  const struct {
    int32_t seed, years, targ, growth;
    int64_t demand;
    const char* headline;
  } cases[] = {
      {2, 5, 20, 7, 1150, "Congress legalizes crack cocaine, sale by tobacco companies."},
      {3, 5, 2, 3, 850, "Crack cocaine profits not enough to pay $145B tobacco verdict."},
      {4, 9, 2, 3, 850, "Crack cocaine profits not enough to pay $145B tobacco verdict."},
      {2, 4, 10, 5, 1000, nullptr},  // too early
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.Year = g.StartYear + c.years;
    // The counter picks the turn: 2 brings the boom, 3 and 4 the slump. The boom doubles TARG from
    // 10 to 20, adds 2 to growth and 15 percent to demand; the slump cuts TARG to a fifth and
    // takes off 2 and 15 percent.
    g.Seed = c.seed;
    g.TARG(31) = 10;
    g.IDGRO(31) = 5;
    g.IndDemand(31) = 1000;
    const ScenarioRun s = w.Play(92);
    EXPECT_EQ(g.TARG(31), c.targ) << c.seed;
    EXPECT_EQ(g.IDGRO(31), c.growth);
    EXPECT_EQ(g.IndDemand(31), c.demand);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(g.ScenState(92), c.headline ? 9 : 0);
    // A null headline marks the case that is put back. It is turned into an empty string first,
    // because a std::string cannot be compared with a null pointer.
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.headline ? c.headline : "");
    EXPECT_EQ(w.Shown(69), c.headline != nullptr);
  }
}

// ---- Bitcoin ban ----

struct CryptoWorld : ScenarioPlayWorld {
  CryptoWorld() {
    g.GoldPrice = 2000;
    g.Year = g.StartYear + 2;  // no drift yet
    g.BitcoinPrice = 100000;
    g.EthereumPrice = 4001;
    g.BitcoinTarget = g.EthereumTarget = 1;
    g.CryptoBan = -1;  // a wealthy player held much of it at the last look
  }
  // A human player with $5,000,000 in the Bitcoin trust and as much in cash:
  // the rumour's look at the players finds the position.
  void WealthyHolder() {
    constexpr int32_t kTrust = 1579;
    g.NumPlayers = 2;
    g.ST(1) = 1;
    g.IsComputer(1) = 0;
    g.Cash(1) = 5000000;
    g.ST(kTrust) = 1;
    g.IndNum(kTrust) = 71;
    g.MktValue(kTrust) = 5;  // $500 a share
    g.Shares(kTrust) = 0.01;
    g.HoldCorp(0, 1) = 1;
    g.HoldCorp(1, 1) = kTrust;
    // 10,000 shares at $500 make up the $5,000,000 position.
    g.HoldShares(1, 1) = 10000;
  }
};

TEST(MarketScenarioTest, TheBitcoinBanNeedsDearGoldDearBitcoinAndAWealthyHolder) {
  const struct {
    int32_t ban;
    float gold;
    int32_t bitcoin;
    int32_t state, ban_after;
  } cases[] = {
      {1, 2000, 100000, 9, 1},    // banned already: nothing happens
      {-1, 999, 100000, 0, -1},   // cheap gold
      {-1, 2000, 19999, 0, -1},   // cheap Bitcoin
      {-1, 2000, 100000, 0, 0},   // the rumour's look finds no wealthy holder now
  };
  for (const auto& c : cases) {
    // WealthyHolder() is not called, so the last case passes both price limits and fails at the
    // look at the players, which turns CryptoBan from -1 to 0. With cheap gold or cheap Bitcoin it
    // stays at -1.
    CryptoWorld w;
    w.g.CryptoBan = c.ban;
    w.g.GoldPrice = c.gold;
    w.g.BitcoinPrice = c.bitcoin;
    const ScenarioRun s = w.Play(102);
    EXPECT_EQ(w.g.ScenState(102), c.state) << c.ban << " " << c.gold << " " << c.bitcoin;
    EXPECT_EQ(w.g.CryptoBan, c.ban_after);
    EXPECT_EQ(w.g.BitcoinPrice, c.bitcoin);
    EXPECT_EQ(s.code, 0);
    EXPECT_FALSE(w.Posted());
  }
}

TEST(MarketScenarioTest, TheBanCutsBitcoinTo15PercentWithItsTargetAt9) {
  const struct {
    int32_t seed;
    const char* headline;
    const char* text;
  } cases[] = {{3, "CHINA ANNOUNCES IMMEDIATE, PERMANENT BAN ON BITCOIN!", "Chinese government"},
               {4, "EUROPEAN UNION ANNOUNCES IMMEDIATE, PERMANENT BAN ON BITCOIN!", "European Union"},
               {5, "UNITED STATES ANNOUNCES IMMEDIATE, PERMANENT BAN ON BITCOIN!", "United States"}};
  for (const auto& c : cases) {
    int never = 0;
    CryptoWorld w;
    GameState& g = w.g;
    // Called once, so the position has to outlast Fresh() and all 60 runs. Without it the look at
    // the players would set CryptoBan to 0 and no ban could follow.
    w.WealthyHolder();
    for (int run = 0; run < 60; ++run) {
      w.Fresh();
      g.ScenState(102) = 0;
      g.CryptoBan = -1;
      g.BitcoinPrice = 100000;
      g.EthereumPrice = 4001;
      g.OilPrice = 0.05f;  // the price display's floor redraws it
      // Set again for each run, since it decides who announces the ban: 3 is China, 4 the European
      // Union, 5 the United States.
      g.Seed = c.seed;
      const ScenarioRun s = w.Play(102);
      EXPECT_EQ(g.ScenState(102), 9);
      // This outcome closes the storyline as well, so only CryptoBan tells it from a ban; prices
      // and headlines stay untouched.
      if (g.CryptoBan == 2) {  // the ban will never come
        ++never;
        EXPECT_EQ(g.BitcoinPrice, 100000);
        EXPECT_FALSE(w.Posted());
        continue;
      }
      EXPECT_EQ(g.CryptoBan, 1);
      EXPECT_EQ(s.code, 80);
      EXPECT_EQ(g.BitcoinTarget, 9000);
      EXPECT_EQ(g.BitcoinPrice, 15000);
      // 12 percent of 4001 is 480.12 and 14 percent is 560.14, both kept as whole numbers. As with
      // Bitcoin, the price lands above its new target.
      EXPECT_EQ(g.EthereumTarget, 480);
      EXPECT_EQ(g.EthereumPrice, 560);
      EXPECT_EQ(w.Newest(), c.headline);
      EXPECT_EQ(w.Text(139), c.text);
      EXPECT_GE(g.OilPrice, 0.1f) << "the prices were shown";
    }
    // Both outcomes have to occur, with the refusal in fewer than 15 of the 60 runs.
    EXPECT_GE(never, 1);
    EXPECT_LT(never, 15);
  }
}

// ---- The news items ----

// Each item the market, energy and trade-war scenarios fill has the places
// for what they fill in the shipped news-item file.
TEST(MarketScenarioTest, TheShippedItemsHaveThePlacesTheScenariosFill) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string
  // instead of an error here, so a failure shows up only in the checks below.
  std::ifstream in(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT", std::ios::binary);
  const std::string shipped{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const struct {
    int32_t item;
    std::vector<std::string> places;
  } cases[] = {
      {53, {"@TEXTSTRING"}},  {54, {"@TEXTSTRING"}},  {55, {"@TEXTSTRING"}},  {56, {"@TEXTSTRING"}},
      {57, {"@TEXTSTRING"}},  {58, {"@TEXTSTRING"}},  {59, {"@TEXTSTRING"}},  {60, {"@TEXTSTRING"}},
      {67, {"@TEXTSTRING"}},  {126, {"@TEXTSTRING"}}, {127, {"@TEXTSTRING"}}, {128, {"@TEXTSTRING"}},
      {129, {"@TEXTSTRING"}}, {132, {"@TEXTSTRING"}}, {139, {"@TEXTSTRING"}},
      {103, {"@TEXTSTRING", "@CORP", "@AMT"}},
  };
  for (const auto& c : cases) {
    std::string body;
    // The lines are joined so that a place counts wherever it stands in the item.
    for (const std::string& line : ReadNewsItem(shipped, c.item).lines) body += line + " ";
    for (const std::string& place : c.places) EXPECT_NE(body.find(place), std::string::npos) << c.item << place;
  }
}

// ---- Through the draw ----

TEST(MarketScenarioTest, TheDrawShowsTheNewsItemAndPostsTheHeadline) {
  ScenarioPlayWorld w;
  GameState& g = w.g;
  g.COCNT = 600;
  g.SharesTaxCountry = -1;
  // With the other storylines closed, the draw has only scenario 26 left to pick, so its result
  // can be foretold.
  for (int32_t k = 1; k <= 103; ++k) g.ScenState(k) = k == 26 ? 0 : 9;
  // Four rising months are above the three that scenario 26 accepts; the prime target keeps the
  // value the world starts with.
  w.Rising(kLongBondSeries, 4);
  EXPECT_EQ(NewYrScen(g), 5);
  EXPECT_EQ(g.ScenState(26), 9);
  EXPECT_TRUE(w.Shown(51));
  EXPECT_EQ(w.Newest(), "Plunging dollar takes global bond markets down with it.");
}

}  // namespace
}  // namespace tess::testing::market_scenarios_test
