// The storylines: the peak-oil crisis, the pandemic, the bubble and the
// mortgage crisis, and the Superfund and asbestos charges.
#include <gtest/gtest.h>

#include <string>

#include "engine/scenarios/storylines.h"
#include "tests/engine/storyline_world.h"

namespace tess::testing::storylines_test {
namespace {

// ---- Peak oil ----

TEST(PeakOilTest, TheFirstStepAddsASmallLevelToALowTarget) {
  // The draws decide both the level and whether the population headline comes up, so many seeds
  // are run, each in a fresh world.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    StorylineWorld w;
    w.g.rng.Seed(seed);
    w.g.OilCrisis = 1;
    w.g.OilTarget = 1;
    w.g.OilPrice = 1;
    w.g.IndDemand(14) = 1000;
    w.g.IDGRO(14) = 20;
    w.g.IDGRO(13) = 50;
    w.g.IndDemand(13) = 1000;
    PeakOil(w.g);
    EXPECT_EQ(w.g.WarState, 1);
    EXPECT_GE(w.g.OilCrisisLevel, 0.5f);
    EXPECT_LE(w.g.OilCrisisLevel, 1.2f);
    const bool fell = Contains(w.Newest(), "WORLD POPULATION DIES OFF");
    // The level is added to the old target of 1, and the population headline then cuts the sum by
    // 30 percent: a level of 1.0 gives 2.0, or 1.4 with that headline.
    EXPECT_FLOAT_EQ(w.g.OilTarget, (1 + w.g.OilCrisisLevel) * (fell ? 0.7f : 1.0f));
    EXPECT_EQ(w.g.IndDemand(14), 1000);  // industry 14 is left alone
    EXPECT_EQ(w.g.IDGRO(14), 20);
    EXPECT_LT(w.g.IndDemand(13), 1021);
    EXPECT_LE(w.g.IDGRO(13), 35);  // capped
    // LastOilHeadline keeps the text without the full stop that the posted headline carries.
    EXPECT_EQ(w.g.LastOilHeadline + ".", w.Newest());
  }
}

TEST(PeakOilTest, IndustryFourteenMovesOnlyByTheCap) {
  StorylineWorld w;
  w.g.OilCrisis = 1;
  w.g.WarState = 5;
  // Growth of 50 is above the cap of 35 and is cut to it, while the 20 in the test before stays.
  // Demand does not move in either case.
  w.g.IDGRO(14) = 50;
  w.g.IndDemand(14) = 1000;
  PeakOil(w.g);
  EXPECT_EQ(w.g.IDGRO(14), 35);
  EXPECT_EQ(w.g.IndDemand(14), 1000);
}

TEST(PeakOilTest, RecoveryBands) {
  const struct {
    float level, lo, hi;
    std::string headline;
  } cases[] = {
      {8.0f, 2.3f, 2.3f, "WORST OF 'PEAK OIL' CRISIS MAY BE OVER"},
      {7.0f, 3.8f, 3.8f, "ENERGY PRICES FALL, AS WORLD BEGINS RECOVERY"},  // 7 is in the 5..7 band
      {5.0f, 2.9f, 5.0f, "OIL PRICES FALLING, AS SUPPLIES NOW EXCEED"},
      {3.0f, 1.3f, 1.3f, "CRUDE OIL TRADING AT $150.00 PER BARREL NOW ON THE "},
      {2.0f, 0.4f, 1.05f, "AIRLINES, TRUCKING SCHEDULES DISRUPTED"},
  };
  // Where lo equals hi the new level is fixed, and elsewhere it is drawn from the range. The small
  // tolerance is for float rounding. An OilPrice of 1.5 reads as $150.00 in the headline, so one
  // unit is 100 dollars.
  for (const auto& c : cases) {
    StorylineWorld w;
    w.g.OilCrisis = -1;
    w.g.OilCrisisLevel = c.level;
    w.g.OilPrice = 1.5f;
    w.g.OilTarget = 1;
    w.g.IDGRO(20) = 20;
    PeakOil(w.g);
    EXPECT_GE(w.g.OilCrisisLevel, c.lo - 1e-5f) << c.level;
    EXPECT_LE(w.g.OilCrisisLevel, c.hi + 1e-5f) << c.level;
    EXPECT_TRUE(Contains(w.Newest(), c.headline)) << w.Newest();
    // The target takes the level the call started with, not the lowered one it leaves: a level of
    // 8 gives a target of 8 although the level itself ends at 2.3.
    EXPECT_FLOAT_EQ(w.g.OilTarget, c.level);  // raised to the level
    EXPECT_EQ(w.g.IDGRO(20), 14);
  }
}

TEST(PeakOilTest, NothingWithoutACrisisOrAfterTheRecovery) {
  // Zero stands for no crisis, and -1 with a level of 0 for a recovery that has run its course;
  // neither may post news or touch the target.
  for (int16_t crisis : {0, -1}) {
    StorylineWorld w;
    w.g.OilCrisis = crisis;
    w.g.OilCrisisLevel = 0;
    w.g.OilTarget = 1;
    PeakOil(w.g);
    EXPECT_FALSE(w.Posted());
    EXPECT_FLOAT_EQ(w.g.OilTarget, 1);
  }
}

// ---- Pandemic ----

class PandemicTest : public StorylineWorld {
 public:
  // Public, unlike the members of BubbleTest, because tests also build local objects of this class
  // to get a fresh world for each row or seed. The three companies stand for industries that the
  // pandemic spares, hits and hits hardest.
  static constexpr int32_t kSpared = 600, kHit = 700, kHardest = 800;
  PandemicTest() {
    Corp(kSpared, 4, "MEDS", 100);
    Corp(kHit, 5, "HOME", 100);
    Corp(kHardest, 16, "FLY", 100);
    // Equal demand of 1000 everywhere lets the results be read as factors: 470 is a fall of 53
    // percent, 1200 a rise of 20.
    for (int32_t i = 3; i <= 69; ++i) g.IndDemand(i) = 1000;
    g.GoldDrift = 250;
    g.GoldPrice = 2000;
    g.Year = g.StartYear + 1;
  }
};

TEST_F(PandemicTest, AVirusAtSecondThirtyBreaksOut) {
  const struct {
    int second;
    int32_t after;
    std::string headline;
    bool item136;
  } cases[] = {
      {29, 0, "FEAR OF ANOTHER PANDEMIC WAS FALSE ALARM; LIFE BACK TO NORMAL", true},
      {30, 5, "WORLD SHAKEN BY NEWS OF 'WUHAN VIRUS' BUT STOCKS SHRUG IT OFF", false},
      {31, 0, "WUHAN VIRUS", false},
  };
  for (const auto& c : cases) {
    PandemicTest w;
    // The clock's second decides how the scare at -2 turns out, so it is pinned before the call.
    // Second 30 alone leads to stage 5; its neighbours on both sides are there to catch a boundary
    // that slips by one.
    w.AtSecond(c.second);
    w.g.PANDEMIC = -2;
    Epidemic(w.g);
    EXPECT_EQ(w.g.PANDEMIC, c.after) << c.second;
    EXPECT_TRUE(Contains(w.Newest(), c.headline)) << w.Newest();
    EXPECT_EQ(w.ItemShown(136), c.item136) << c.second;
    // The outbreak takes 2 percent off the exposed company, and the other two outcomes add 5. The
    // spared company stays at 100 in all three.
    const double move = c.after == 5 ? 98 : 105;
    EXPECT_DOUBLE_EQ(w.g.MktValue(kHit), move);
    EXPECT_DOUBLE_EQ(w.g.MktValue(kSpared), 100);
    EXPECT_EQ(w.g.ScenState(77), c.second == 31 ? 9 : 0);
    EXPECT_TRUE(w.errors.empty());
  }
}

TEST_F(PandemicTest, StageFiveCrashesTheMarketWithoutANotice) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    PandemicTest w;
    w.g.rng.Seed(seed);
    // Stages count down, so 5 is the start of the pandemic and the call leaves 4. The share price
    // fall is drawn, between 41 and 49 percent, while the demand changes are fixed for each
    // industry.
    w.g.PANDEMIC = 5;
    w.g.RateStep = 1000;
    Epidemic(w.g);
    EXPECT_GE(w.g.MktValue(kHit), 51);
    EXPECT_LE(w.g.MktValue(kHit), 59);
    EXPECT_DOUBLE_EQ(w.g.MktValue(kSpared), 100);
    EXPECT_EQ(w.g.IndDemand(16), 470);
    EXPECT_EQ(w.g.IndDemand(5), 700);
    EXPECT_EQ(w.g.IndDemand(4), 1200);
    EXPECT_TRUE(w.Notices().empty());
    EXPECT_TRUE(w.ItemShown(137));
    EXPECT_EQ(w.g.PANDEMIC, 4);
    EXPECT_EQ(w.g.PhaseCount, 5);
    EXPECT_FLOAT_EQ(w.g.GDPTarget, -20);
  }
}

TEST_F(PandemicTest, LaterStagesShowTheUpdateNotice) {
  g.PANDEMIC = 4;
  Epidemic(g);
  ASSERT_EQ(Notices().size(), 1u);
  // Finding the text at position 0 means that the notice starts with it.
  EXPECT_EQ(Notices()[0].rfind("Pandemic News Update:", 0), 0u) << Notices()[0];
  // The notice repeats the headline, but not necessarily its closing full stop, so the last
  // character is cut before the search.
  EXPECT_TRUE(Contains(Notices()[0], Newest().substr(0, Newest().size() - 1))) << Notices()[0];
  EXPECT_EQ(g.TARG(50), 50);
  // The countdown may skip a stage, so 4 can lead to 3 or straight to 2.
  EXPECT_TRUE(g.PANDEMIC == 3 || g.PANDEMIC == 2);
}

TEST_F(PandemicTest, TheRecoveryRallySparesTheWinnersDemand) {
  // Stage -5 is the recovery and ends at -1, where further calls do nothing. Demand rises by 40
  // percent in the hardest-hit industry and by 25 in an ordinary one, and the exposed share gains
  // 30 percent.
  g.PANDEMIC = -5;
  Epidemic(g);
  EXPECT_EQ(g.PANDEMIC, -1);
  EXPECT_EQ(g.IndDemand(4), 1000);   // a winner
  EXPECT_EQ(g.IndDemand(16), 1400);  // hardest hit
  EXPECT_EQ(g.IndDemand(5), 1250);
  EXPECT_DOUBLE_EQ(g.MktValue(kHit), 130);
  EXPECT_DOUBLE_EQ(g.MktValue(kSpared), 100);
  EXPECT_EQ(Newest(), "PANDEMIC IS OVER! STOCKS MOUNT MASSIVE RECOVERY RALLY!");
  // Clears the rally headline first; otherwise Posted would still find it after the second call.
  Forget();
  Epidemic(g);  // over for good
  EXPECT_FALSE(Posted());
}

// ---- Bubble ----

class BubbleTest : public StorylineWorld {
 protected:
  // 77 marks a value that has not been touched: it lies outside the ranges these tests expect
  // BubbleChange to draw, so a target or growth still at 77 was left alone.
  BubbleTest() {
    for (int32_t i = 3; i <= 69; ++i) {
      g.TARG(i) = 77;
      g.IDGRO(i) = 77;
      g.IndDemand(i) = 1000;
    }
  }
};

TEST_F(BubbleTest, NoBubbleNoChange) {
  for (int32_t state : {0, -1}) {
    g.ScenarioState = state;
    // 700 and 1400 are the ticks at which the other tests see BubbleChange act, so both are tried
    // here with the storyline idle.
    for (int32_t c : {700, 1400}) {
      g.COCNT = c;
      BubbleChange(g);
    }
    EXPECT_EQ(g.ScenarioState, state);
    EXPECT_EQ(g.TARG(10), 77);
    EXPECT_FALSE(Posted());
  }
}

TEST(BubbleChangeTest, AtTick700OnlyTheTechStartRunsTheMainStep) {
  const struct {
    int32_t state;
    bool main;
  } cases[] = {{100, true}, {101, false}, {200, false}, {105, false}};
  // States from 200 up are checked through industry 4 and those below through industry 10. State
  // 100 must move on, to 101 or 106, while the others keep both state and target until a later
  // tick.
  for (const auto& c : cases) {
    StorylineWorld w;
    w.g.TARG(10) = w.g.TARG(4) = 77;
    w.g.ScenarioState = c.state;
    w.g.COCNT = 700;
    BubbleChange(w.g);
    const int32_t ind = c.state >= 200 ? 4 : 10;
    EXPECT_EQ(w.g.TARG(ind) != 77, c.main) << c.state;
    if (c.main) {
      EXPECT_TRUE(w.g.ScenarioState == 101 || w.g.ScenarioState == 106) << w.g.ScenarioState;
      EXPECT_GE(w.g.TARG(10), 21);
      EXPECT_LE(w.g.TARG(10), 39);
    } else {
      EXPECT_EQ(w.g.ScenarioState, c.state);
    }
  }
}

TEST_F(BubbleTest, TheStageItemIsShownOncePerRun) {
  g.ScenarioState = 202;
  g.COCNT = 700;
  BubbleChange(g);
  // The second call finds BubbleItemShown set and shows nothing more, so the list still has one
  // entry. Clearing the flag lets the next run show its own item, 491 for a state in the 100s
  // instead of 490.
  BubbleChange(g);
  EXPECT_EQ(items, std::vector<std::string>{"item 490"});
  g.BubbleItemShown = 0;
  g.ScenarioState = 102;
  BubbleChange(g);
  EXPECT_EQ(items.back(), "item 491");
}

TEST_F(BubbleTest, AtStageOneTenTargetsTurnNegative) {
  g.ScenarioState = 110;
  g.COCNT = 1400;
  BubbleChange(g);
  for (int32_t i : {10, 24, 26, 30, 35, 37, 39, 40, 61}) {
    EXPECT_GE(g.TARG(i), -9) << i;
    EXPECT_LE(g.TARG(i), -1) << i;
    EXPECT_GE(g.IDGRO(i), 0) << i;
    EXPECT_LE(g.IDGRO(i), 7) << i;
  }
  // Industry 4 is not among those turned down at this stage, so it keeps its mark of 77.
  EXPECT_EQ(g.TARG(4), 77);
  EXPECT_EQ(g.PhaseCount, -2);
}

TEST(BubbleChangeTest, FromStage104AboutOneHeadlineInThreeIsDropped) {
  int dropped_early = 0, dropped_late = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // Both states run from the same seeds, so the stage is what separates the counts. One in three
    // of 60 would be 20, and the limits of 11 to 29 leave room for chance.
    for (int32_t state : {103, 104}) {
      StorylineWorld w;
      w.g.rng.Seed(seed);
      w.g.ScenarioState = state;
      w.g.COCNT = 1400;
      BubbleChange(w.g);
      if (!w.Posted()) ++(state == 103 ? dropped_early : dropped_late);
    }
  }
  EXPECT_EQ(dropped_early, 0);
  EXPECT_GT(dropped_late, 10);
  EXPECT_LT(dropped_late, 30);
}

TEST(BubbleChangeTest, TheLastStageEndsTheStoryline) {
  StorylineWorld w;
  w.g.ScenarioState = 220;
  w.g.COCNT = 1400;
  BubbleChange(w.g);
  // -1 is a resting state: NoBubbleNoChange shows that later calls leave it alone.
  EXPECT_EQ(w.g.ScenarioState, -1);
}

// ---- Mortgage crisis ----

class MortgageTest : public StorylineWorld {
 public:
  // Stage -2 is the waiting state from which a crisis can break out; tests that need a later stage
  // overwrite it. Public for the same reason as in PandemicTest.
  MortgageTest() {
    g.CentralBank = "Federal Reserve Board";
    g.SubprimeStage = -2;
    g.MonetaryState = 2;
    g.PrimeTarget = 6;
  }
};

TEST_F(MortgageTest, NoOutbreakInTheFirstYear) {
  // The same world is called twice with just the year changed, so the first-year rule alone
  // accounts for the difference. The outbreak then sets a countdown of 5 to 10 stages.
  g.Year = g.StartYear;
  SubprimeCrisis(g);
  EXPECT_EQ(g.SubprimeStage, -2);
  g.Year = g.StartYear + 1;
  SubprimeCrisis(g);
  EXPECT_GE(g.SubprimeStage, 5);
  EXPECT_LE(g.SubprimeStage, 10);
  EXPECT_EQ(g.TARG(5), -7);
  EXPECT_TRUE(Contains(Newest(), "as rates rise on adjustable-rate mortgages"));
}

TEST(MortgageCrisisTest, OnlyBanksWithTenThousandInCashBuy) {
  int bought = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    StorylineWorld w;
    w.g.rng.Seed(seed);
    w.g.GDPRate = 5;
    for (int32_t n = 11; n <= 30; ++n) {
      w.Corp(n, 1, "B" + std::to_string(n));
      // Odd-numbered banks sit one below the limit and even-numbered ones exactly on it, which
      // tests that 10,000 itself is enough.
      w.g.Cash(n) = n % 2 ? 9999 : 10000;
    }
    SubprimeCrisis(w.g);
    for (int32_t n = 11; n <= 30; ++n) {
      if (n % 2) {
        EXPECT_EQ(w.g.Subprime(n), 0);
      }
      // A bank with enough cash may still decline, so the amounts are checked just for those that
      // bought. The count after the loops makes sure that some did.
      if (w.g.Subprime(n) == 0) continue;
      ++bought;
      EXPECT_GE(w.g.Subprime(n), 3001);
      EXPECT_LE(w.g.Subprime(n), 6000);
      // The purchase is paid in cash at face: a bank that buys 6,000, the most allowed, keeps
      // 4,000.
      EXPECT_DOUBLE_EQ(w.g.Cash(n), 10000.0 - static_cast<double>(w.g.Subprime(n)));
    }
  }
  EXPECT_GT(bought, 0);
}

TEST_F(MortgageTest, StageTenHasNoHeadlineAndStageFiveNoPopUp) {
  bool saw_ten = false, saw_five = false;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // 11 and 6 lie one above the stages of interest. The countdown does not land on the next stage
    // with every seed, so other results are passed over, and the two flags prove that each stage
    // was reached at least once.
    for (int16_t from : {11, 6}) {
      MortgageTest w;
      w.g.rng.Seed(seed);
      w.g.SubprimeStage = from;
      SubprimeCrisis(w.g);
      const int16_t to = static_cast<int16_t>(from == 11 ? 10 : 5);
      if (w.g.SubprimeStage == to) {
        (from == 11 ? saw_ten : saw_five) = true;
        // Stage ten must stay silent, while stage five posts its headline and shows its item but
        // opens no notice.
        EXPECT_EQ(w.Posted(), from == 6);
        EXPECT_TRUE(w.Notices().empty());
        if (from == 6) {
          EXPECT_TRUE(Contains(w.Newest(), "jumps to his death")) << w.Newest();
          EXPECT_TRUE(w.ItemShown(71));
        }
      }
    }
  }
  EXPECT_TRUE(saw_ten);
  EXPECT_TRUE(saw_five);
}

TEST_F(MortgageTest, TheCrisisCanEndOnItsFirstCall) {
  int ended = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    MortgageTest w;
    w.g.rng.Seed(seed);
    w.g.SubprimeStage = 8;
    w.g.EconFactor = 1;
    SubprimeCrisis(w.g);
    // An early end depends on the draw, so seeds that leave the crisis running are skipped. The
    // closing bounds require that it happens, but in fewer than 30 of 100 runs.
    if (w.g.SubprimeStage != -1) continue;
    ++ended;
    EXPECT_EQ(w.g.PhaseCount, 22);
    EXPECT_GE(w.g.GDPTarget, 2);
  }
  EXPECT_GT(ended, 0);
  EXPECT_LT(ended, 30);
}

TEST_F(MortgageTest, AShownStageHeadlineIsPostedInCapitals) {
  g.SubprimeStage = 2;  // counts down to 1
  g.MarketLevel = 1;
  SubprimeCrisis(g);
  EXPECT_EQ(Newest(), "PANIC REIGNS ON WALL STREET, AS SUBPRIME MORTGAGE CRISIS WORSENS.");
  ASSERT_EQ(Notices().size(), 1u);
  // The panic also pulls MarketLevel down from 1 by at least 40 percent.
  EXPECT_LE(g.MarketLevel, 0.6f);
}

// ---- Superfund and asbestos ----

TEST(SuperfundTest, TheQuarterlyCostFollowsDifficultyAndValue) {
  // At the same value of 50, two steps more of difficulty cost 100 more. The charge comes out of
  // cash and is booked in full as a loss in PL.
  for (const auto& [difficulty, cost] : {std::pair{3, 290.0}, std::pair{1, 190.0}}) {
    StorylineWorld w;
    w.g.Difficulty = difficulty;
    w.Corp(600, 20, "DIRT", 50);
    w.g.Cash(600) = 1000;
    w.g.SuperfundCorp = 600;
    SuperfundCosts(w.g);
    EXPECT_DOUBLE_EQ(w.g.Cash(600), 1000 - cost);
    EXPECT_DOUBLE_EQ(w.g.PL(600), -cost);
    // The cast to int keeps the amount whole in the text; std::to_string on the double would give
    // 290.000000.
    EXPECT_EQ(w.Newest(), "DIRT Superfund (environmental) quarterly cleanup costs: $" +
                              std::to_string(static_cast<int>(cost)) + " Mil.");
  }
}

TEST(SuperfundTest, AGoneCompanyOrAFundIsDroppedSilently) {
  // The fund is recognised by industry 71 and the gone company by an ST of 2. Clearing
  // SuperfundCorp ends the charges, and no cost may be taken on the way out.
  for (const bool fund : {true, false}) {
    StorylineWorld w;
    w.Corp(600, fund ? 71 : 20, "DIRT", 50);
    if (!fund) w.g.ST(600) = 2;
    w.g.SuperfundCorp = 600;
    SuperfundCosts(w.g);
    EXPECT_EQ(w.g.SuperfundCorp, 0);
    EXPECT_FALSE(w.Posted());
    EXPECT_DOUBLE_EQ(w.g.Cash(600), 0);
  }
}

class AsbestosReserveTest : public StorylineWorld {
 protected:
  static constexpr int32_t kCo = 600;
  AsbestosReserveTest() {
    Corp(kCo, 20, "ASB", 30);
    g.Cash(kCo) = 4000;
    // The company number is stored negated, and AsbestosReserve must turn it back to find the
    // company.
    g.AsbestosCorp = -kCo;
  }
};

TEST_F(AsbestosReserveTest, TheFirstReserveIsCreatedAndLaterOnesAdded) {
  AsbestosReserve(g);
  EXPECT_EQ(Newest(), "ASB creates a reserve for estimated asbestos claims.");
  const double first = g.ContingencyReserve(kCo);
  EXPECT_GT(first, 0);
  // The reserve is charged to EQN in full, so the two amounts mirror each other.
  EXPECT_DOUBLE_EQ(g.EQN(kCo), -first);
  g.Quarter = 2;  // (Year + 2) MOD 3 picks the verb
  const char* verbs[] = {" sets aside", " increases", " adds to its"};
  AsbestosReserve(g);
  // A reserve that already exists gets one of three verbs, chosen by the year: a year divisible by
  // 3 gives index 2, " adds to its".
  EXPECT_EQ(Newest(), std::string("ASB") + verbs[(g.Year + 2) % 3] + " reserve for estimated asbestos claims.");
}

TEST_F(AsbestosReserveTest, AReserveOfAQuarterOfNetWorthStopsGrowing) {
  // A million is far past a quarter of this company's net worth, so the call must add nothing,
  // charge nothing and post nothing.
  g.ContingencyReserve(kCo) = 1e6;
  AsbestosReserve(g);
  EXPECT_FALSE(Posted());
  EXPECT_DOUBLE_EQ(g.ContingencyReserve(kCo), 1e6);
  EXPECT_DOUBLE_EQ(g.EQN(kCo), 0);
}

}  // namespace
}  // namespace tess::testing::storylines_test
