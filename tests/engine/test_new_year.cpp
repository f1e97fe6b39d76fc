// The economic new year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/news/events.h"
#include "engine/tick/new_year.h"
#include "market/stock_price.h"
#include "tests/support/game_fixture.h"

namespace tess::testing::new_year_test {
namespace {

// Drives the yearly economic update and its parts against a game state held in a fixture, and
// checks the cells they write. Each test begins from a quiet baseline in which nothing pushes a
// target, changes a few cells, calls the routine under test and reads the same state back. Many
// steps draw random numbers, so tests repeat a run and bound the result by the lowest and highest
// draw, and ask for exact values where the outcome is fixed. State carries over from one call to
// the next, so loops set their input cells again before each run or rebuild the whole baseline for
// each table row.
constexpr int32_t kCompany = 300;
// Set up below with industry 71, outside the 3..69 that Baseline fills, so Baseline gives its
// industry no target, growth or demand.
constexpr int32_t kFund = 1590;

// An ordinary economy in which no outlook moves a target: oil at its
// normal price, the prime rate at 7.5 and growth at 3 %.
class NewYearWorld : public GameTest {
 public:
  // googletest declares TestBody pure virtual. This empty override makes the fixture a concrete
  // class, so a test can build extra worlds as plain local objects; the class that TEST_F
  // generates overrides it again.
  void TestBody() override {}
  using GameTest::g;

  // The set-up stands in the constructor and not in SetUp, which googletest calls only on the test
  // it runs. Worlds built by hand inside a test therefore start from the same state.
  NewYearWorld() {
    WatchCalls();
    Baseline();
  }

  // Also called between table rows to undo the last row. It restores only the cells listed here:
  // companies, FedPolicy, IndAdjust, CommodStep and the crisis flags keep what a test left in
  // them, so a test that depends on those must set them itself.
  void Baseline() {
    g.Seed = 0;
    g.ScenarioState = 0;
    g.OilCrisisLevel = 0;
    g.MonetaryState = 0;
    g.PANDEMIC = 0;
    g.GoldDrift = 0;
    // Effect codes are checked against absolute carries, such as 160 after code 25, so what an
    // earlier row left must be gone.
    for (int32_t c = 1; c <= 10; ++c) g.CommodCarry(c) = 0;
    // The game's first new year, which brings no scenario.
    g.Year = g.StartYear = 2030;
    g.Quarter = 1;
    g.COCNT = 500;
    // Not zero, so that a reset to 0 shows, as does an effect code's negative count.
    g.PhaseCount = 25;
    // Price and target start equal here and for the metals and grains below, so a difference after
    // a call comes from the call.
    g.OilPrice = g.OilTarget = 1;
    g.FedRate = 5;
    g.PrimeTarget = 7.5f;
    g.GDPRate = 3;
    g.GDPTarget = 3;
    g.EconFactor = 1;
    g.MarketLevel = 1;
    g.HousingStarts = 1000;
    g.RateStep = 100000;
    g.GoldPrice = g.GoldTarget = 2000;
    g.GoldCeiling = 3000;
    g.SilverPrice = g.SilverTarget = 30;
    g.WheatPrice = g.WheatTarget = 5;
    g.CornPrice = g.CornTarget = 5;
    g.Difficulty = 2;
    // Target, long-term growth and current growth all start at 10, so the gap that ClampIndustries
    // looks at is 0 and an unmoved industry is easy to tell. Demand of 1000 makes later
    // expectations read as thousandths.
    for (int32_t i = 3; i <= 69; ++i) {
      g.IDGRO(i) = g.TARG(i) = g.IndGrowth(i) = g.BaseGrowth(i) = 10;
      g.IDVOL(i) = 5;
      g.IndDemand(i) = 1000;
    }
  }

  // Takes the total value, not the price: the price is value / shares, so 5 with 0.04 shares means
  // a price of 125. Cells not named here keep their contents.
  void Company(int32_t n, int32_t industry, double value, double shares) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.MktValue(n) = value;
    g.Shares(n) = shares;
  }

  bool Called(const std::string& name) { return calls.Count(name) > 0; }
};

using NewYearTest = NewYearWorld;

TEST_F(NewYearTest, ResetsTheCounterTheCrisisFlagsAndTheMarketMood) {
  for (const int32_t cocnt : {500, 11}) {
    SCOPED_TRACE(cocnt);
    g.COCNT = cocnt;
    g.CommodStep = 7;
    // Dirtied anew for each count, since the first NewYear has already cleared them.
    g.OilMarketCrisis = g.GoldCrisis = g.SilverCrisis = g.GrainCrisis = g.IndexCrisis = 2;
    g.IndAdjust = 1;
    g.PhaseCount = 25;
    NewYear(g);
    EXPECT_EQ(g.PhaseCount, 0);
    EXPECT_EQ(g.OilMarketCrisis + g.GoldCrisis + g.SilverCrisis + g.GrainCrisis + g.IndexCrisis, 0);
    // The step is written only for a count above 11: 500 gives 499, while 11 leaves the 7 set
    // above.
    EXPECT_EQ(g.CommodStep, cocnt > 11 ? cocnt - 1 : 7);
    EXPECT_EQ(g.IndAdjust, 0);
    EXPECT_TRUE(errors.empty());
  }
}

// Watched in the years whose monetary settings (numbers 1 to 40) leave the
// factor alone.
TEST_F(NewYearTest, TheEconomyMultiplierMovesAtMostAFifth) {
  // Counts the runs that were really checked, because the loop skips those whose monetary settings
  // may move the factor.
  int watched = 0;
  for (const double before : {0.5, 0.8, 1.0, 1.3, 1.5, 0.0}) {
    for (int run = 0; run < 20; ++run) {
      g.EconFactor = before;
      // Set for each run: the closing step moves the level, and a zero factor takes its start from
      // it.
      g.MarketLevel = 0.9f;
      // Cleared so that the number tested below is this year's choice and not the last run's.
      g.FedPolicy = 0;
      NewYear(g);
      if (g.FedPolicy > 40) continue;
      ++watched;
      const double old = before == 0 ? 0.9f : before;  // a zero factor starts from the market level
      // The closing step moves the market level, not the factor.
      EXPECT_LE(std::fabs(g.EconFactor - old), 0.2 + 1e-9) << before;
      // The limits 0.7 and 1.3 combine with the step of 0.2. From 0.5 both bounds are 0.7
      // (max(0.7, 0.3) and min(1.3, 0.7)), so the factor must land there exactly; from 1.5 both
      // are 1.3. From 1.0 it may end anywhere in 0.8..1.2.
      EXPECT_GE(g.EconFactor, std::max(0.7, old - 0.2) - 1e-9) << before;
      EXPECT_LE(g.EconFactor, std::min(1.3, old + 0.2) + 1e-9) << before;
    }
  }
  // Without this, a run of years that were all skipped would pass with nothing checked. There are
  // 6 x 20 = 120 tries.
  EXPECT_GT(watched, 10);
}

TEST_F(NewYearTest, WhileAPandemicRunsOnlyTheEpidemicFollows) {
  // The epidemic's news item is read from the shipped file, as in a game;
  // the player closes its window.
  std::filesystem::copy_file(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT", dir.path() + "MSCNEWS.DAT");
  // Answers each such window the epidemic opens, however many rows open one.
  hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  // Both signs are covered: -2 and 3 count as running, while -1 and 0 give an ordinary year.
  const struct {
    int32_t pandemic;
    bool runs;
  } cases[] = {{-2, true}, {3, true}, {-1, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pandemic);
    calls.calls.clear();
    g.PANDEMIC = c.pandemic;
    // Marks that an ordinary year would overwrite: the tests below expect housing starts of at
    // least 400 and targets of at most 65. A 1 and a 99 that survive show that those steps were
    // passed over.
    g.HousingStarts = 1;
    g.TARG(20) = 99;
    g.PhaseCount = 25;
    g.IndAdjust = 1;
    g.FedPolicy = 0;
    NewYear(g);
    EXPECT_EQ(g.PANDEMIC != c.pandemic, c.runs);  // the pandemic took its step
    // The resets are checked for ordinary years only; nothing is asked of these two cells while a
    // pandemic runs.
    if (!c.runs) {
      EXPECT_EQ(g.PhaseCount, 0);
      EXPECT_EQ(g.IndAdjust, 0);
    }
    EXPECT_EQ(g.FedPolicy > 0, !c.runs);  // the year's monetary settings
    EXPECT_EQ(g.HousingStarts == 1, c.runs);
    EXPECT_EQ(g.TARG(20) == 99, c.runs);
  }
}

TEST_F(NewYearTest, HousingStartsFollowOutputAndThePrimeRate) {
  // The rows fit (1000 + output / 100) x (1 + 0.1 x (7.5 - prime)). A prime of 5.5 with 100000
  // gives 2000 x 1.2 = 2400, and 11 with 0 gives 1000 x 0.65 = 650. A result below 500 is replaced
  // by a draw of 400..650: 20 with 100000 gives -500, and 13 with 0 gives 450.
  const struct {
    float prime;
    int32_t output, lo, hi;
  } cases[] = {
      {7.5f, 250000, 3500, 3500}, {7.5f, 50, 1000, 1000},  // 1000.5 rounds to even
      {7.5f, 150, 1002, 1002},    {5.5f, 100000, 2400, 2400},
      {20.0f, 100000, 400, 650},  {11.0f, 0, 650, 650},    // 650 is not below 500
      {13.0f, 0, 400, 650},
  };
  for (const auto& c : cases) {
    for (int run = 0; run < 5; ++run) {
      // Both inputs are set before each run, so nothing one year does to them reaches the next.
      g.PrimeTarget = c.prime;
      g.RateStep = c.output;
      NewYear(g);
      EXPECT_GE(g.HousingStarts, c.lo) << c.prime << " " << c.output;
      EXPECT_LE(g.HousingStarts, c.hi) << c.prime << " " << c.output;
    }
  }
}

TEST_F(NewYearTest, TheYearCallsTheScenarioAndTheStorylinesItNeeds) {
  g.ScenarioState = 0;
  g.OilCrisisLevel = 0;
  g.FedPolicy = 0;
  NewYear(g);
  EXPECT_GT(g.FedPolicy, 0);  // the monetary settings of the year were chosen
  EXPECT_EQ(g.ScenarioState, 0);
  // The first year was a quiet one; from here the same world gets a storyline under way and an oil
  // crisis, so the second year has both to advance.
  g.ScenarioState = 105;
  g.OilCrisis = -1;
  g.OilCrisisLevel = 2;
  g.EconFactor = 1.2;
  g.MarketLevel = 1;
  g.COCNT = 1500;
  for (int32_t n = 1; n <= 103; ++n) g.ScenState(n) = 9;  // no scenario moves the market
  NewYear(g);
  // The bubble took its main step and the oil recovery fell a band.
  EXPECT_TRUE(g.ScenarioState == 106 || g.ScenarioState == 111) << g.ScenarioState;
  EXPECT_LT(g.OilCrisisLevel, 1.1f);
  // The level moves three tenths of the way from 1 toward the factor: a factor of 1.2 would give
  // 1.06. The factor is read after the call because the year may have moved it first.
  EXPECT_NEAR(g.MarketLevel, 1 + 0.3 * (g.EconFactor - 1), 1e-6);
}

// With no outlook moving them, targets are the long-term growth plus the
// random step, a draw of 1..5 less 5 \ 2 for a volatility of 0.
TEST_F(NewYearTest, TheRandomStepOfAQuietIndustry) {
  // Comparing the whole set checks two things at once: no step falls outside -1..3, and each of
  // the five turns up among the 200 x 67 draws.
  std::set<int> steps;
  for (int run = 0; run < 200; ++run) {
    for (int32_t i = 3; i <= 69; ++i) {
      g.IDVOL(i) = 0;
      g.IDGRO(i) = 20;
    }
    // Industry 12 follows its customers 3 and 67..68: 19..23 - 15 moves it not.
    g.IndGrowth(67) = -5;
    g.IndGrowth(68) = -10;
    IndustryTargets(g);
    // Long-term growth was set to 20, so what is left after taking it off is the step alone.
    for (int32_t i = 3; i <= 69; ++i) steps.insert(g.TARG(i) - 20);
  }
  EXPECT_EQ(steps, (std::set<int>{-1, 0, 1, 2, 3}));
}

// Industry 69's random step of up to 33 points is pulled halfway back
// toward its long-term growth once the step is done.
TEST_F(NewYearTest, TheUtilitiesTargetIsPulledHalfwayBack) {
  // Guards against a pass by small steps only: at least one of the 60 runs must end more than 8
  // points away.
  int farthest = 0;
  for (int run = 0; run < 60; ++run) {
    g.IDGRO(69) = 10;
    // The step fits a draw of 1..(5 + 2 x volatility) less half that span, rounded down. A
    // volatility of 30 gives 1..65 less 32, so -31..33.
    g.IDVOL(69) = 30;
    IndustryTargets(g);
    const int gap = std::abs(g.TARG(69) - 10);
    // Half of the largest step, 33 / 2 = 16.5, rounds to 17 at most; without the pull the gap
    // could reach 33.
    EXPECT_LE(gap, 17) << g.TARG(69);
    farthest = std::max(farthest, gap);
  }
  EXPECT_GT(farthest, 8);
}

TEST_F(NewYearTest, ABubbleIndustryKeepsLastYearsTargetApartFromTheRandomStep) {
  // Whether a target is held depends on both state and industry: 105 holds 61 but not 4, 205 holds
  // 4 and 21, and by 212 industry 4 is free again.
  const struct {
    int32_t state, industry;
    bool held;
  } cases[] = {{205, 4, true}, {205, 21, true}, {105, 4, false}, {105, 61, true},
               {212, 4, false}, {99, 61, false}};
  for (const auto& c : cases) {
    for (int32_t i = 3; i <= 69; ++i) {
      g.IDVOL(i) = 0;
      g.TARG(i) = 50;
      g.IDGRO(i) = 10;
    }
    g.ScenarioState = c.state;
    IndustryTargets(g);
    // Last year's 50 and the long-term 10 lie far enough apart that the step cannot blur them: a
    // held target ends in 49..53, a free one in 9..13.
    const int32_t base = c.held ? 50 : 10;
    EXPECT_GE(g.TARG(c.industry), base - 1) << c.state << " " << c.industry;
    EXPECT_LE(g.TARG(c.industry), base + 3) << c.state << " " << c.industry;
  }
}

// Each industry's target after the outlook and the random step: with a
// volatility of 5 the step adds -6..8, with 0 only -1..3.
TEST_F(NewYearTest, TheOutlookOfOilRatesAndGrowth) {
  // Each bound is written as long-term growth, then outlook, then random step. For the oil user at
  // dear oil the outlook is -10..-5 and the step -6..8, so the target lies between 10 - 10 - 6 =
  // -6 and 10 - 5 + 8 = 13.
  const struct {
    const char* what;
    std::function<void()> set;
    int32_t industry, volatility, lo, hi;
  } cases[] = {
      {"quiet", [] {}, 20, 5, 10 - 6, 10 + 8},
      // Oil users lose 5 and up to their volatility when oil is dear.
      {"dear oil, user", [&] { g.OilPrice = 1.5f; }, 3, 5, 10 - 10 - 6, 10 - 5 + 8},
      {"cheap oil, user", [&] { g.OilPrice = 0.5f; }, 3, 5, 10 + 5 - 6, 10 + 10 + 8},
      // Producers gain (30..40) x 0.5 + 5.
      {"dear oil, producer", [&] { g.OilPrice = 1.5f; }, 7, 0, 10 + 20 - 1, 10 + 25 + 3},
      {"cheap oil, producer", [&] { g.OilPrice = 0.5f; }, 50, 0, 10 - 25 - 1, 10 - 20 + 3 + 3},
      // Oil services catch up 9 more with an oil industry far ahead.
      {"services behind oil", [&] { g.OilPrice = 1.15f; g.IDGRO(7) = 40; }, 8, 0, 10 + 4 + 9 - 1, 10 + 6 + 9 + 3},
      // Rates: 5 x 1.5 x (7.5 - 5.5) = 15, and housing above 1300 adds 3.
      {"cheap money, housing", [&] { g.PrimeTarget = 5.5f; g.HousingStarts = 2000; }, 5, 5, 10 + 18 - 6, 10 + 18 + 8},
      {"housing slump", [&] { g.HousingStarts = 700; }, 6, 0, 10 - 3 - 1, 10 - 3 + 3},
      {"strong customers", [&] { g.IndGrowth(67) = g.IndGrowth(68) = 10; }, 12, 0, 10 + 3 - 1, 10 + 3 + 3},
      // Growth: volatility 5 x 0.7 x (9 - 3) = 21; gold falls by 15.
      {"boom", [&] { g.GDPRate = 9; }, 9, 5, 10 + 21 - 6, 10 + 21 + 8},
      {"boom, defensive", [&] { g.GDPRate = 9; }, 17, 5, 10 - 6, 10 + 8},
      {"boom, gold", [&] { g.GDPRate = 9; }, 62, 5, 10 - 15 - 6 + 3, 10 - 15 + 8},
  };
  for (const auto& c : cases) {
    for (int run = 0; run < 20; ++run) {
      // A row sets only the cells it needs, so the baseline has to come first or an earlier row's
      // oil price or growth would still act. IndustryTargets has also overwritten the targets by
      // then.
      Baseline();
      c.set();
      // Only the industry under test gets the row's volatility; the others stay at 5.
      g.IDVOL(c.industry) = static_cast<int16_t>(c.volatility);
      IndustryTargets(g);
      EXPECT_GE(g.TARG(c.industry), c.lo) << c.what;
      EXPECT_LE(g.TARG(c.industry), c.hi) << c.what;
    }
  }
}

TEST_F(NewYearTest, AfterEveryYearTargetsAndGrowthStayInRange) {
  for (int run = 0; run < 30; ++run) {
    for (int32_t i = 3; i <= 69; ++i) {
      // Starts far outside the allowed range on both sides, with current growth pushed the
      // opposite way.
      g.TARG(i) = static_cast<int16_t>(run % 2 ? 200 : -200);
      // Changes every third run while the others alternate, so six runs pair each extreme target
      // with each extreme long-term growth.
      g.IDGRO(i) = static_cast<int16_t>(run % 3 ? 60 : -40);
      g.IndGrowth(i) = static_cast<int16_t>(run % 2 ? -300 : 300);
      g.IDVOL(i) = 30;
    }
    g.GDPRate = static_cast<float>(run % 2 ? 15 : -15);
    g.OilPrice = static_cast<float>(run % 2 ? 3 : 0.2);
    NewYear(g);
    for (int32_t i = 3; i <= 69; ++i) {
      EXPECT_GE(g.TARG(i), -30) << i;
      EXPECT_LE(g.TARG(i), 65) << i;
      EXPECT_GE(g.IndGrowth(i), -30) << i;
      EXPECT_LE(g.IndGrowth(i), 65) << i;
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(NewYearTest, TheClampNudgesLongTermGrowth) {
  // Long-term growth first moves a point back when it is above 25 or below -1. A target more than
  // 20 points off then moves it one point away from that target: 35 against 10 is 25 above, so 10
  // becomes 9. Exactly 20 apart changes nothing.
  const struct {
    int16_t targ, idgro, idgro_after;
  } cases[] = {
      {35, 10, 9},   // the target 25 above: the estimate falls
      {-10, 20, 21}, // -10 becomes -7, 27 below: the estimate rises
      {30, 10, 10},  // 20 apart: left alone
      {31, 10, 9},
      {10, 30, 29},  // above 25 loses 1 (and is then 19 from the target)
      {10, -5, -4},  // below -1 gains 1
  };
  for (const auto& c : cases) {
    g.TARG(20) = c.targ;
    g.IDGRO(20) = c.idgro;
    ClampIndustries(g);
    EXPECT_EQ(g.IDGRO(20), c.idgro_after) << c.targ << " " << c.idgro;
  }
}

// ---- The effect codes ----

// The cells that any effect code may change.
struct Economy {
  // Copies the values, so a snapshot taken before a call stays as it was while the state changes.
  explicit Economy(const GameState& g)
      : floats{g.OilPrice, g.OilTarget, g.FedRate, g.PrimeTarget, g.GDPRate, g.GDPTarget,
               g.MarketLevel, g.GoldPrice, g.GoldTarget, g.GoldCeiling, g.SilverPrice,
               g.SilverTarget, g.WheatPrice, g.WheatTarget, g.CornPrice, g.CornTarget},
        ints{g.PhaseCount, g.HousingStarts, g.MonetaryState},
        econ(g.EconFactor) {
    for (int32_t i = 3; i <= 69; ++i)
      industries.push_back({g.TARG(i), g.IDGRO(i), g.IndGrowth(i), g.BaseGrowth(i), g.IndDemand(i)});
    // Carries are added as one-element rows after the 67 industry rows. This is harmless because
    // snapshots are only compared with each other and are filled in the same order.
    for (int32_t c = 1; c <= 10; ++c) industries.push_back({g.CommodCarry(c)});
    for (int32_t n = 11; n <= 1600; ++n) values.push_back(g.MktValue(n));
  }
  // Compares member by member with exact equality, floats included, so even a rounding-sized
  // change counts as an effect.
  bool operator==(const Economy&) const = default;
  std::vector<float> floats;
  std::vector<int64_t> ints;
  double econ;
  std::vector<std::vector<int64_t>> industries;
  std::vector<double> values;
};

TEST_F(NewYearTest, CodesWithoutEffectChangeNothing) {
  // Gives the snapshot a company with a value, so a code that marked companies down, as 19 does,
  // would show.
  Company(kCompany, 10, 100, 10);
  for (const int32_t code : {0, 7, 18, 64, 73, 91}) {
    // Taken anew for each code, so one that did change something would not make the following ones
    // fail too.
    const Economy before(g);
    NewYearEffect(g, code);
    EXPECT_TRUE(Economy(g) == before) << code;
  }
}

// Both ends are inclusive. The value is evaluated twice, so pass a plain cell and not an
// expression with side effects. The do-while makes the two checks one statement, and #v names the
// cell in the failure message.
#define IN(v, lo, hi)              \
  do {                             \
    EXPECT_GE((v), (lo)) << #v;    \
    EXPECT_LE((v), (hi)) << #v;    \
  } while (0)

// Each row from the baseline with a prime rate of 7 and growth of 2 %.
TEST_F(NewYearTest, EffectCodes) {
  // set runs on a fresh baseline and check reads the state after the code. Checks by IN allow for
  // a random draw; the exact ones are the same on each run.
  const struct {
    int32_t code;
    std::function<void()> set;
    std::function<void()> check;
  } cases[] = {
      {1, [] {}, [&] { IN(g.FedRate, 7, 10.3); EXPECT_FLOAT_EQ(g.OilTarget, 1.45f); EXPECT_FLOAT_EQ(g.OilPrice, 1.3f); }},
      {5, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.FedRate, 12);
         EXPECT_FLOAT_EQ(g.PrimeTarget, 8.6f);
         EXPECT_EQ(g.PhaseCount, -5);
         EXPECT_DOUBLE_EQ(g.EconFactor, 0.7);
       }},
      {6, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.OilTarget, 0.65f);
         // Demand starts at 1000, so 750 is a cut of a quarter; likewise the 1350 under code 10 is
         // a rise of 35 %.
         EXPECT_EQ(g.IndDemand(14), 750);
         IN(g.TARG(14), -15, -11);
         // Current growth is half the new target, with halves rounded to even: a target of -13
         // gives -6.5, stored as -6.
         EXPECT_EQ(g.IndGrowth(14), std::nearbyint(0.5 * g.TARG(14)));
         EXPECT_DOUBLE_EQ(g.EconFactor, 1.3);
       }},
      {10, [] {}, [&] {
         IN(g.TARG(9), 25, 35);
         IN(g.IDGRO(14), 10, 22);
         EXPECT_EQ(g.IndDemand(50), 1350);
         EXPECT_FLOAT_EQ(g.OilTarget, 0.6f);
         EXPECT_FLOAT_EQ(g.OilPrice, 0.92f);
       }},
      {11, [] {}, [&] { IN(g.GDPRate, 3, 4); EXPECT_FLOAT_EQ(g.GDPTarget, 3); IN(g.FedRate, 4.5, 5.5); }},
      {19, [&] { Company(kCompany, 10, 100, 10); }, [&] {
         EXPECT_DOUBLE_EQ(g.MktValue(kCompany), 70);
         EXPECT_EQ(g.SP_LAST(1, kCompany), 70);  // its month recorded
         EXPECT_DOUBLE_EQ(g.EconFactor, 0.67);
         EXPECT_FLOAT_EQ(g.MarketLevel, 0.9f);
       }},
      {21, [&] { Company(kCompany, 10, 100, 10); }, [&] { EXPECT_DOUBLE_EQ(g.MktValue(kCompany), 70); }},
      {20, [] {}, [&] {
         EXPECT_EQ(g.PhaseCount, -7);
         IN(g.TARG(4), 20, 30);
         IN(g.IDGRO(4), 16, 25);
         EXPECT_EQ(g.TARG(15), 40);
         EXPECT_EQ(g.IndDemand(15), 1150);
         EXPECT_EQ(g.TARG(21), 28);
       }},
      {22, [&] { g.Seed = 3; }, [&] {
         // Seed picks how deep the recession goes: 3 gives -4.8 here, and the next row with 4
         // gives -9.4.
         EXPECT_FLOAT_EQ(g.GDPTarget, -4.8f);
         EXPECT_DOUBLE_EQ(g.EconFactor, 0.7);
         EXPECT_EQ(g.PhaseCount, -7);
         EXPECT_FLOAT_EQ(g.FedRate, 7);
       }},
      {22, [&] { g.Seed = 4; }, [&] { EXPECT_FLOAT_EQ(g.GDPTarget, -9.4f); }},
      {25, [] {}, [&] {
         IN(g.TARG(14), 25, 35);
         EXPECT_EQ(g.IndDemand(14), 1300);
         EXPECT_FLOAT_EQ(g.OilPrice, 1.3f);
         IN(g.OilTarget, 1.5, 2.2);
         EXPECT_EQ(g.CommodCarry(1), 160);
         // A drop of 0.2 from 1. The next row starts at 0.8 and ends at 0.7, not 0.6, so this code
         // does not take the factor below 0.7.
         EXPECT_NEAR(g.EconFactor, 0.8, 1e-12);
       }},
      {25, [&] { g.EconFactor = 0.8; }, [&] { EXPECT_DOUBLE_EQ(g.EconFactor, 0.7); }},
      {26, [&] { g.Seed = 0; }, [&] {
         EXPECT_EQ(g.IndDemand(8), 1250);
         IN(g.TARG(7), 45, 55);
         IN(g.OilPrice, 1.5, 1.8);
         IN(g.OilTarget, 2, 2.5);
         EXPECT_EQ(g.IndDemand(3), 900);
         IN(g.TARG(68), -19, -11);
         EXPECT_EQ(g.IndGrowth(3), 3);
         EXPECT_EQ(g.PhaseCount, -5);
       }},
      {27, [&] { g.GDPRate = 4; }, [&] { IN(g.GDPTarget, 2.5, 2.9); EXPECT_FLOAT_EQ(g.GDPRate, 3); }},
      {27, [] {}, [&] { EXPECT_FLOAT_EQ(g.GDPTarget, 3); }},
      {31, [&] { g.OilCrisisLevel = 1; }, [&] {
         EXPECT_EQ(g.PhaseCount, -6);
         IN(g.FedRate, 7.6, 8.6);
         EXPECT_FLOAT_EQ(g.OilTarget, 1.73f);
         EXPECT_FLOAT_EQ(g.OilPrice, 1.8f);
       }},
      {46, [&] { g.GDPRate = 1; }, [&] { IN(g.GDPTarget, 1.8, 2.3); EXPECT_FLOAT_EQ(g.GDPRate, 2); }},
      {56, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.PrimeTarget, 7);
         IN(g.FedRate, 3.75, 5.25);
         IN(g.HousingStarts, 1300, 1550);
         EXPECT_EQ(g.IndDemand(50), 800);
         IN(g.TARG(50), -25, -10);
         EXPECT_NEAR(g.EconFactor, 0.8, 1e-12);
         EXPECT_EQ(g.MonetaryState, 2);
         EXPECT_FLOAT_EQ(g.WheatTarget, 3.95f);
       }},
      {59, [] {}, [&] {
         IN(g.IDGRO(7), -18, -10);
         EXPECT_EQ(g.IDGRO(11), 15);
         EXPECT_EQ(g.IndDemand(3), 1200);
         EXPECT_EQ(g.IndDemand(68), 1250);
         EXPECT_DOUBLE_EQ(g.EconFactor, 1.35);
         EXPECT_FLOAT_EQ(g.MarketLevel, 1.1f);
       }},
      {61, [] {}, [&] {
         IN(g.OilTarget, 0.15, 0.4);
         EXPECT_EQ(g.CommodCarry(1), -25);
         EXPECT_FLOAT_EQ(g.OilPrice, 0.88f);
         EXPECT_EQ(g.TARG(8), -12);
         EXPECT_EQ(g.TARG(25), 22);
         EXPECT_EQ(g.PhaseCount, -3);
       }},
      {62, [] {}, [&] { IN(g.OilPrice, 0.7, 0.8); }},
      {63, [] {}, [&] { EXPECT_DOUBLE_EQ(g.EconFactor, 1.25); IN(g.GDPTarget, 4.5, 6.5); }},
      {63, [&] { g.EconFactor = 1.3; }, [&] { EXPECT_DOUBLE_EQ(g.EconFactor, 1.35); }},
      {68, [] {}, [&] { IN(g.EconFactor, 0.8, 0.95); IN(g.FedRate, 5, 8); EXPECT_FLOAT_EQ(g.GDPTarget, 2); }},
      {70, [] {}, [&] { EXPECT_EQ(g.IndDemand(67), 900); EXPECT_EQ(g.TARG(67), -22); }},
      {71, [] {}, [&] { EXPECT_FLOAT_EQ(g.MarketLevel, 1.12f); IN(g.FedRate, 5, 5.7); EXPECT_EQ(g.PhaseCount, -5); }},
      {75, [] {}, [&] {
         IN(g.TARG(6), 20, 30);
         // Current growth follows at seven tenths of the drawn target: 24 gives 16.8, stored as
         // 17.
         EXPECT_EQ(g.IndGrowth(6), std::nearbyint(0.7 * g.TARG(6)));
         EXPECT_EQ(g.IDGRO(5), 15);
       }},
      {76, [] {}, [&] {
         IN(g.IndGrowth(4), -25, -16);
         IN(g.IDGRO(4), -5, -2);
         EXPECT_EQ(g.IDGRO(21), -3);
         EXPECT_EQ(g.PhaseCount, -10);
       }},
      {77, [] {}, [&] { EXPECT_FLOAT_EQ(g.GDPTarget, -1.5f); EXPECT_FLOAT_EQ(g.OilTarget, 0.4f); EXPECT_DOUBLE_EQ(g.EconFactor, 0.8); }},
      {78, [] {}, [&] { EXPECT_DOUBLE_EQ(g.EconFactor, 0.8); EXPECT_FLOAT_EQ(g.MarketLevel, 0.95f); }},
      {80, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.PrimeTarget, 8.4f);
         IN(g.FedRate, 13, 16);
         IN(g.HousingStarts, 300, 550);
         IN(g.TARG(50), 40, 55);
         EXPECT_DOUBLE_EQ(g.EconFactor, 0.7);
         EXPECT_FLOAT_EQ(g.MarketLevel, 0.86f);
       }},
      {83, [] {}, [&] { IN(g.TARG(10), 24, 34); EXPECT_EQ(g.IDGRO(40), 13); EXPECT_EQ(g.IndDemand(26), 1120); }},
      {87, [] {}, [&] { EXPECT_FLOAT_EQ(g.GDPTarget, -17); EXPECT_EQ(g.PhaseCount, -15); IN(g.FedRate, 2.8, 3.6); }},
      {88, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.OilTarget, 2.6f);
         EXPECT_DOUBLE_EQ(g.EconFactor, 0.43);
         // The same code treats industries differently: 7 keeps its demand, 23 gains 12 % and 3
         // loses 27 %.
         EXPECT_EQ(g.IndDemand(7), 1000);
         EXPECT_EQ(g.IndDemand(23), 1120);
         EXPECT_EQ(g.IndDemand(3), 730);
         EXPECT_EQ(g.PhaseCount, -13);
       }},
      {90, [&] { g.Seed = 11; }, [&] {  // no recession looked up: Seed MOD 17 is 11
         IN(g.OilTarget, 1.5, 2.5);
         EXPECT_TRUE(g.GDPTarget == -12.0f || g.GDPTarget == -2.0f) << g.GDPTarget;
         EXPECT_FLOAT_EQ(g.GoldPrice, 2200);
         // A tenth above the new price of 2200, which is itself a tenth above the baseline's 2000.
         EXPECT_FLOAT_EQ(g.GoldTarget, 2420);
         EXPECT_FLOAT_EQ(g.CornTarget, 7);
         EXPECT_EQ(g.IDGRO(3), 8);  // 7.5 to even
         // From a long-term growth of 10, industry 31 loses half and industry 3 a quarter, while 7
         // keeps all of it.
         EXPECT_EQ(g.IDGRO(31), 5);
         EXPECT_EQ(g.IDGRO(7), 10);
         EXPECT_EQ(g.BaseGrowth(3), 8);
         EXPECT_FLOAT_EQ(g.FedRate, 4.8f);
       }},
      {92, [] {}, [&] {
         EXPECT_FLOAT_EQ(g.FedRate, 12);
         IN(g.PrimeTarget, 9, 12);
         EXPECT_EQ(g.PhaseCount, -12);
         IN(g.HousingStarts, 300, 550);
         EXPECT_EQ(g.MonetaryState, 2);
         EXPECT_FLOAT_EQ(g.GoldTarget, 3000);
         EXPECT_EQ(g.CommodCarry(3), 150);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Baseline();
    // Baseline does not touch companies, so the one set up for codes 19 and 21 would otherwise
    // live on into later rows.
    g.ST(kCompany) = 0;
    // Emptied so that the 70 expected in slot 1 after a crash must have been recorded by this row.
    g.SP_LAST(0, kCompany) = g.SP_LAST(1, kCompany) = 0;
    // Placed after Baseline, which sets 7.5 and 3, and before the row's own set, which may choose
    // another growth rate, as one row for code 27 does with 4.
    g.PrimeTarget = 7;
    g.GDPRate = 2;
    c.set();
    NewYearEffect(g, c.code);
    c.check();
  }
  EXPECT_TRUE(errors.empty());
}

// A crash marks every company down by 30 %, but a fund is valued again
// from what it holds, as StockPrice values it in the crashed market.
TEST_F(NewYearTest, ACrashRevaluesFundsInsteadOfMarkingThemDown) {
  Company(kFund, 71, 50, 10);
  // A second, separate world works out the expected value. It gets by hand the factor and market
  // level that code 19 leaves behind, and they must be in place before StockPrice reads them.
  NewYearWorld alone;
  alone.Company(kFund, 71, 50, 10);
  alone.g.EconFactor = 0.67;
  alone.g.MarketLevel = 0.9f;
  alone.g.PriceMode = 1;
  StockPrice(alone.g, kFund);
  NewYearEffect(g, 19);
  // A plain mark-down would give 50 x 0.7 = 35 instead.
  EXPECT_DOUBLE_EQ(g.MktValue(kFund), alone.g.MktValue(kFund));
}

// The share count of a small company that no player holds is halved below
// a price of 3 and doubled above 20..28; its value stays what the year's
// price move made it.
TEST_F(NewYearTest, SmallCompaniesKeepTheirPriceInRange) {
  // factor is what the share count should be multiplied by. Worth 5 with 0.04 shares, the price is
  // 125, so the count doubles to 0.08; worth 2 with 1 share, it is 2, so the count halves to 0.5.
  const struct {
    double value, shares;
    bool held;
    double factor;
  } cases[] = {
      {2, 1, false, 0.5},   // a price near 2
      {2, 1, true, 1},      // a player holds it
      {12, 4, false, 1},    // worth 12: not small
      {5, 0.04, false, 2},  // a price near 125
      {6, 0.5, false, 1},   // a price near 12
  };
  for (const auto& c : cases) {
    // Both worlds are built and priced for each row, whichever one the row is about, so that their
    // company values can be compared at the end.
    NewYearWorld held, free;
    for (NewYearWorld* w : {&held, &free}) {
      w->Company(kCompany, 10, c.value, c.shares);
      w->g.NumPlayers = 1;
      w->g.ST(1) = 1;
      w->g.Seed = 0;  // small means below 7
    }
    // The holding of 100 shares by player 1 is the only difference between the two worlds.
    held.g.HoldCorp(0, 1) = 1;
    held.g.HoldCorp(1, 1) = kCompany;
    held.g.HoldShares(1, 1) = 100;
    NewYearWorld& w = c.held ? held : free;
    NewYearPrices(held.g);
    NewYearPrices(free.g);
    EXPECT_DOUBLE_EQ(w.g.Shares(kCompany), c.shares * c.factor) << c.value << " " << c.shares;
    // In the first row one world ends with 0.5 shares and the other with 1, yet the values must
    // agree: the adjustment changes the count and so the price, not what the company is worth.
    EXPECT_DOUBLE_EQ(free.g.MktValue(kCompany), held.g.MktValue(kCompany)) << c.value;
  }
}

}  // namespace
}  // namespace tess::testing::new_year_test
