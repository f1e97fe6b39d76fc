/*
 * Checks the updates that run as the entity counter advances, either through the whole dispatcher
 * or by calling a single update on the game state. A test puts a few companies, stakes and clock
 * values into the shared state g, sets the counter COCNT, runs the update and compares fields or
 * headlines with expected values. The counter is part of the input, because several updates act
 * only at one value of it. Table-driven tests reuse one g for all their rows, so whatever a row
 * changes has to be set again or undone before the next. The later fixtures build on the first one
 * and add a shorted company or a parent with its subsidiary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/news/events.h"
#include "engine/tick/tick_events.h"
#include "market/market_tables.h"
#include "market/model_utils.h"
#include "shell/clock.h"
#include "shell/play/headlines.h"
#include "shell/play/ticker.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::tick_updates_test {
namespace {

class TickUpdateTest : public TickTest {
 protected:
  // Puts the game past its first quarter, in which the labour headline stays silent. ActiveCorps
  // starts above 0 because a zero makes the dispatcher recount it, which would blur tests that are
  // about something else.
  TickUpdateTest() {
    g.Year = g.StartYear + 1;
    g.Quarter = 2;
    g.PrimeTarget = 9;
    g.ActiveCorps = 1;
    g.TickerSpeed = 50;
  }

  // One tick of the dispatcher with the entity counter at c.
  void EventsAt(int32_t c) {
    g.COCNT = c;
    TickEvents(g);
  }

  // Corporation h holds `pct` % of company `held` in its next free slot.
  void Stake(int32_t h, int32_t held, int64_t pct) {
    // Row 0 of HoldCorp counts the slots in use, so the next free slot is that count plus one, and
    // the count is stored last. Nothing looks for an existing slot of the same company: a second
    // call with the same `held` opens a second slot.
    const int32_t k = g.HoldCorp(0, h) + 1;
    g.HoldCorp(k, h) = static_cast<int16_t>(held);
    g.HoldShares(k, h) = pct;
    g.HoldCorp(0, h) = static_cast<int16_t>(k);
  }

  std::string Newest() const { return g.Headlines(60); }
};

// ---- Stake cap ----

TEST_F(TickUpdateTest, AStakeAboveAWholeCompanyShrinksToWhatTheOthersLeave) {
  const struct {
    // The cap leaves 100 minus what the others own: 140 beside 30 becomes 70, beside 60 becomes
    // 40. When the others already own 100 the remainder would be 0, but the stake then stops at
    // 100 instead.
    int64_t others, after;
  } cases[] = {{30, 70}, {60, 40}, {100, 100}, {0, 100}};
  for (const auto& c : cases) {
    // Stake appends behind the stored count, so without clearing both tables the second round
    // would fill slot 2 while the checks still read slot 1.
    g.HoldCorp.Clear();
    g.HoldShares.Clear();
    Corp(400, 5, "HELD");
    Corp(500, 70, "BIGH", 1000);
    Corp(600, 70, "OTHR", 1000);
    Stake(500, 400, 140);
    // No slot is opened for a stake of 0; the cleared table then still reads 0 for company 600,
    // which is what the last check expects.
    if (c.others > 0) Stake(600, 400, c.others);
    CapCorporateStakes(g);
    EXPECT_EQ(g.HoldShares(1, 500), c.after) << "others own " << c.others;
    EXPECT_EQ(g.HoldShares(1, 600), c.others);
  }
}

TEST_F(TickUpdateTest, TheNextTickRepairsAnOversizedStake) {
  Corp(400, 5, "HELD");
  Corp(500, 70, "BIGH", 1000);
  Corp(600, 70, "OTHR", 1000);
  Stake(500, 400, 140);
  Stake(600, 400, 30);
  // Counter 2 is not the number of any of the three companies, so the repair is seen not to wait
  // for the turn of the oversized holder.
  EventsAt(2);
  EXPECT_EQ(g.HoldShares(1, 500), 70);
  EXPECT_TRUE(errors.empty());
}

TEST_F(TickUpdateTest, StakesOfPlayersAndOfGoneCorporationsAreLeftAlone) {
  Seat(2);
  Corp(400, 5, "HELD");
  g.HoldCorp(1, 1) = 400;  // a player's stake counts shares
  g.HoldShares(1, 1) = 5000;
  g.HoldCorp(0, 1) = 1;
  Stake(500, 400, 140);  // a gone corporation
  g.ST(500) = 2;
  CapCorporateStakes(g);
  EXPECT_EQ(g.HoldShares(1, 1), 5000);
  EXPECT_EQ(g.HoldShares(1, 500), 140);
}

// ---- Growth drift ----

TEST_F(TickUpdateTest, GrowthDriftsTowardItsBaseByOnePointWhenMoreThanTwoApart) {
  const struct {
    // A gap of exactly two stays: with base 8, 6 and 10 are left alone, while 5 rises to 6 and 11
    // falls to 10.
    int16_t idgro, base, after;
  } cases[] = {{5, 8, 6}, {6, 8, 6}, {10, 8, 10}, {11, 8, 10}};
  for (const auto& c : cases) {
    g.IDGRO(20) = c.idgro;
    g.BaseGrowth(20) = c.base;
    EventsAt(999);
    EXPECT_EQ(g.IDGRO(20), c.after) << c.idgro << " toward " << c.base;
  }
}

TEST_F(TickUpdateTest, GrowthDriftActsOnlyAt999OutsideScenarios) {
  const struct {
    int32_t c, scenario;
    // Growth 5 against base 8 is a gap that would drift, so a result of 5 shows that the update
    // was held back. Scenario state 99 still lets it run, 100 stops it, and counter 998 is one
    // tick too early.
    int16_t after;
  } cases[] = {{999, 99, 6}, {999, 100, 5}, {998, 0, 5}};
  for (const auto& c : cases) {
    g.IDGRO(20) = 5;
    g.BaseGrowth(20) = 8;
    g.ScenarioState = c.scenario;
    g.COCNT = c.c;
    GrowthDrift(g);
    EXPECT_EQ(g.IDGRO(20), c.after) << c.c << " in scenario " << c.scenario;
  }
}

TEST_F(TickUpdateTest, IndustryFifteenNeverDriftsBelowTwo) {
  // Growth equals its base here, so the drift itself has nothing to do and the jump from -3 to 2
  // can come only from the lower limit.
  g.IDGRO(15) = -3;
  g.BaseGrowth(15) = -3;
  g.COCNT = 999;
  GrowthDrift(g);
  EXPECT_EQ(g.IDGRO(15), 2);
}

TEST_F(TickUpdateTest, InLongGamesTheBaseGrowthErodesTowardTheMiddle) {
  g.Quarter = 4;
  g.Year = g.StartYear + 11;
  // With RND from 0 up to but below 1, the limit runs from 5 to just under 12. So 13 loses a point
  // on any draw, and 5 can at most equal the limit, which is not enough.
  g.BaseGrowth(30) = 13;  // above 7 x RND + 5 whatever the draw
  g.BaseGrowth(31) = 5;   // never above it
  g.COCNT = 999;
  GrowthDrift(g);
  EXPECT_EQ(g.BaseGrowth(30), 12);
  EXPECT_EQ(g.BaseGrowth(31), 5);
}

// ---- Takeover target ----

// Every corporation slot a small active company, controlled by `owner`.
void SmallCompaniesEverywhere(GameState& g, int32_t owner) {
  // Filling the whole range makes the tests independent of which slot the random draw hits. A
  // value of 1 is below the lowest possible size limit of 20, so size rules out none of them.
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    g.ST(n) = 1;
    g.IndNum(n) = 5;
    g.MktValue(n) = 1;
    g.Owner(n) = owner;
  }
}

TEST_F(TickUpdateTest, ABankruptTargetIsClearedAndANewOneDrawnOnTheTickAfter) {
  SmallCompaniesEverywhere(g, 0);
  g.TakeoverTarget = 700;
  // Has to follow the helper, which sets the state of all slots to 1, this one included.
  g.ST(700) = 2;
  g.COCNT = 40;
  // Clearing and drawing are separate steps: this call only empties the target, and the call on
  // the next tick finds it empty and draws.
  PickTarget(g);
  EXPECT_EQ(g.TakeoverTarget, 0);
  g.COCNT = 41;
  PickTarget(g);
  EXPECT_GT(g.TakeoverTarget, 10);
  EXPECT_EQ(g.ST(g.TakeoverTarget), 1);
}

TEST_F(TickUpdateTest, ATargetStaysUntilTheYearlyRedraw) {
  SmallCompaniesEverywhere(g, 0);
  g.TakeoverTarget = 700;
  g.ST(700) = 1;
  g.MktValue(700) = 1000;  // no longer small: it stays all the same
  g.Quarter = 1;
  // Counter 12 is tried before 11, the redraw tick of quarter 1, because the target must still be
  // 700 for the first check. The second check does not hang on luck: a value of 1000 is far above
  // the largest size limit, just under 50, so the redraw cannot pick 700 again.
  g.COCNT = 12;
  PickTarget(g);
  EXPECT_EQ(g.TakeoverTarget, 700);
  g.COCNT = 11;
  PickTarget(g);
  EXPECT_NE(g.TakeoverTarget, 700);
}

TEST_F(TickUpdateTest, AtTheHighestDifficultyOnlyCorporationControlledCompaniesAreTargets) {
  g.Difficulty = 3;
  SmallCompaniesEverywhere(g, 0);
  // Candidates are drawn at random, so one empty result would prove little; forty ticks without a
  // target show that owner 0 bars them all.
  for (int32_t c = 1; c <= 40; ++c) {
    g.COCNT = c;
    PickTarget(g);
  }
  EXPECT_EQ(g.TakeoverTarget, 0);
  SmallCompaniesEverywhere(g, 11);
  // The helper made company 11 its own owner; giving it owner 12 puts it under another corporation
  // like the rest.
  g.Owner(11) = 12;
  PickTarget(g);
  EXPECT_GT(g.TakeoverTarget, 10);
}

TEST_F(TickUpdateTest, LargeCompaniesAndFundsAreNeverTargets) {
  SmallCompaniesEverywhere(g, 0);
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    // Even numbers are barred by size and odd ones by industry 71, so no slot is left that a draw
    // could accept.
    if (n % 2 == 0) g.MktValue(n) = 50.1;  // above 30 x RND + 20 whatever the draw
    else g.IndNum(n) = 71;
  }
  for (int32_t c = 1; c <= 40; ++c) {
    g.COCNT = c;
    PickTarget(g);
  }
  EXPECT_EQ(g.TakeoverTarget, 0);
}

// ---- Active corporations ----

TEST_F(TickUpdateTest, ActiveCorporationsAreRecountedWhenZeroAndAtTheQuarterEnd) {
  Corp(300, 5, "AAAA");
  Corp(301, 5, "BBBB");
  g.ST(302) = 2;
  const struct {
    // Company 302 with ST 2 is not counted, hence 2. A nonzero count is kept in mid-quarter even
    // when it is wrong, as the 7 at counter 5 shows; counter 1599 replaces it.
    int32_t c, before, after;
  } cases[] = {{5, 0, 2}, {5, 7, 7}, {1599, 7, 2}};
  for (const auto& c : cases) {
    g.ActiveCorps = c.before;
    EventsAt(c.c);
    EXPECT_EQ(g.ActiveCorps, c.after) << c.c << " from " << c.before;
  }
}

// ---- Bond-issue ceiling ----

TEST_F(TickUpdateTest, TheBondCeilingStartsFromTheExchangeRateAndGrowsEachQuarter) {
  const struct {
    int32_t year_offset;
    // An existing ceiling of 100000 grows by about 1.467 percent to 101467. An empty one in the
    // fourth year after the start is first filled and then grown: 304402 is about 300000 with the
    // same growth, at an exchange rate of 2. A year earlier it stays 0.
    int64_t before, after;
  } cases[] = {{4, 0, 304402}, {4, 100000, 101467}, {3, 0, 0}};
  g.ExchRate = 2;
  for (const auto& c : cases) {
    g.Year = g.StartYear + c.year_offset;
    g.MaxBondIssue = c.before;
    EventsAt(1548);
    EXPECT_EQ(g.MaxBondIssue, c.after) << c.year_offset << " " << c.before;
  }
}

// ---- Labour-unrest headline ----

TEST_F(TickUpdateTest, TheLabourHeadlineFollowsTheYearAndTheClock) {
  const struct {
    int32_t year, second;
    // The year alone does not settle the country: 2031 gives Serbia at second 4 and Moldova at
    // second 34.
    std::string text;
  } cases[] = {
      {2030, 36, "Rioting spreads, as workers demand higher wages in Colombia."},
      {2032, 10, "Unrest spreads, as workers demand higher wages in China."},
      {2029, 50, "Violence spreads, as workers demand higher pay in South Korea."},
      {2031, 4, "Labor unrest, strikes reported on increase in Serbia."},
      {2031, 34, "Labor unrest, strikes reported on increase in Moldova."},
  };
  for (const auto& c : cases) {
    g.Year = c.year;
    // Moves along with the year, so that no row falls into the first quarter of the game, where no
    // headline comes.
    g.StartYear = c.year - 1;
    hp.clock.Set({2026, 1, 1, 9, 0, c.second, 0.0});
    LabourHeadline(g);
    EXPECT_EQ(Newest(), c.text);
  }
}

TEST_F(TickUpdateTest, MidMinuteStrikesSpreadOrBreakOut) {
  g.Year = 2030;
  g.StartYear = 2029;
  hp.clock.Set({2026, 1, 1, 9, 0, 20, 0.0});
  LabourHeadline(g);
  const std::string text = Newest();
  // At second 20 the wording may go either way, so both are accepted; the country still has to be
  // the one for 2030.
  EXPECT_TRUE(text == "Strikes spread, as workers demand higher wages in Colombia." ||
              text == "Strikes break out, as workers demand higher wages in Colombia.")
      << text;
}

TEST_F(TickUpdateTest, NoLabourHeadlineInTheGamesFirstQuarter) {
  g.Year = g.StartYear;
  g.Quarter = 1;
  hp.clock.Set({2026, 1, 1, 9, 0, 36, 0.0});
  const std::string before = Newest();
  LabourHeadline(g);
  EXPECT_EQ(Newest(), before);
  EXPECT_EQ(g.Headline, "");
}

// ---- Quote refresh ----

// Whether a refresh re-quoted the watch-list row of the last company: a
// re-quote moves the row's newer quote into its older one.
bool RowRequoted(GameState& g, int32_t seed) {
  g.Seed = seed;
  // The older quote must be empty beforehand and the newer one filled, since a non-empty older
  // quote afterwards is the only sign that the row was refreshed.
  g.WatchText1(1, 1) = "";
  g.WatchText2(1, 1) = "100.00";
  RefreshQuotes(g);
  return !g.WatchText1(1, 1).empty();
}

void WatchLastCompany(GameState& g) {
  g.LastCorp = 500;
  g.PLAYER = 1;
  g.WatchCorp(1, 1) = 500;
}

// At speed 5 the divisor is drawn from 12..17 each time: a seed of 7 always
// leaves 7, the seeds below 19 never do.
TEST_F(TickUpdateTest, AtLowSpeedsTheRefreshDivisorIsDrawnAboveTheSpeed) {
  Seat(2);
  Corp(500, 5, "SELC");
  WatchLastCompany(g);
  g.TickerSpeed = 5;
  // Seed 19 would be the first other one able to leave 7, as 19 = 12 + 7, so the range ends at 18.
  // The rounds repeat because the divisor is drawn anew on each refresh.
  for (int round = 0; round < 10; ++round)
    for (int32_t seed = 0; seed < 19; ++seed) EXPECT_EQ(RowRequoted(g, seed), seed == 7) << seed;
}

// A speed below 0 read from a damaged file counts as 0: the divisor stays
// 7..12 and never 0.
TEST_F(TickUpdateTest, ANegativeSpeedNeverDividesByZero) {
  // The draw adds 7 to 12 to the speed. Taken as it stands, -12 would give divisors from -5 to 0
  // and so could hit 0 itself.
  g.TickerSpeed = -12;
  for (int32_t seed = 0; seed < 200; ++seed) {
    g.Seed = seed;
    RefreshQuotes(g);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(TickUpdateTest, AtSpeed100TheRefreshRunsWhenTheSeedLeaves7) {
  Seat(2);
  Corp(500, 5, "SELC");
  WatchLastCompany(g);
  g.TickerSpeed = 100;
  // Seed 107 shows that the divisor is the speed itself here: 107 modulo 100 leaves 7, while an
  // added 7 to 12 would leave 0 or 107.
  for (int32_t seed : {7, 107, 8}) EXPECT_EQ(RowRequoted(g, seed), seed % 100 == 7) << seed;
}

// ---- The company a human player is short ----

class ShortedCompanyTest : public TickUpdateTest {
 protected:
  static constexpr int32_t kC = 400;

  // Meets all the conditions of the response at once: a human player with a negative holding, an
  // active company with a middling rating, and the counter on that company. The tests then change
  // one condition at a time.
  ShortedCompanyTest() {
    Seat(2);
    Corp(kC, 5, "SHRT", 50);
    g.Shares(kC) = 1;
    g.CredRating(kC) = 3;
    g.MgmtQuality(kC) = 5;
    g.SpendRate(kC) = 5;
    g.HoldCorp(1, 1) = kC;
    g.HoldShares(1, 1) = -1000;
    g.HoldCost(1, 1) = 40000;
    g.HoldCorp(0, 1) = 1;
    g.Year = 2030;
    g.Quarter = 1;  // (year + quarter) MOD 6 = 3
    g.COCNT = kC;
  }
};

TEST_F(ShortedCompanyTest, ItSellsAQuarterMoreStockAndJoinsTheRecentIssuers) {
  ShortedCompanyResponse(g);
  EXPECT_DOUBLE_EQ(g.Shares(kC), 1.25);  // a quarter more stock
  EXPECT_EQ(g.RecentIssuer(10), kC);
  EXPECT_EQ(g.MgmtQuality(kC), 6);
  EXPECT_EQ(g.PassVal1, 0);
}

TEST_F(ShortedCompanyTest, ARecentIssuerOnlyImprovesItsManagement) {
  // Being on the list of recent issuers blocks a second stock sale, so the share count stays at 1
  // while management still rises from 5 to 6.
  RecentIssuerAdd(g, kC, 1);
  ShortedCompanyResponse(g);
  EXPECT_DOUBLE_EQ(g.Shares(kC), 1);
  EXPECT_EQ(g.MgmtQuality(kC), 6);
}

TEST_F(ShortedCompanyTest, InOtherQuartersAProfitableCompanyStopsSpending) {
  // 2030 + 2 leaves 4 modulo 6 instead of 3, so the stock sale and the management gain do not
  // apply; positive projected earnings lead to the spending cut.
  g.Quarter = 2;
  g.ProjEarn(kC) = 10;
  ShortedCompanyResponse(g);
  EXPECT_EQ(g.SpendRate(kC), 0);
  EXPECT_EQ(g.MgmtQuality(kC), 5);
}

TEST_F(ShortedCompanyTest, NothingHappensWithoutAHumanShortAtTheScreen) {
  const struct {
    const char* what;
    std::function<void(GameState&)> change;
  } cases[] = {
      {"computer player", [](GameState& s) { s.IsComputer(1) = 1; }},
      {"no short position", [](GameState& s) { s.HoldShares(1, 1) = 1000; }},
      {"rated too well", [](GameState& s) { s.CredRating(kC) = 6; }},
      {"rated D", [](GameState& s) { s.CredRating(kC) = 1; }},
      {"not active", [](GameState& s) { s.ST(kC) = 2; }},
  };
  for (const auto& c : cases) {
    // Restores what the earlier rows broke, so that each row fails exactly one condition.
    g.IsComputer(1) = 0;
    g.HoldShares(1, 1) = -1000;
    g.CredRating(kC) = 3;
    g.ST(kC) = 1;
    g.MgmtQuality(kC) = 5;
    c.change(g);
    calls.calls.clear();
    ShortedCompanyResponse(g);
    EXPECT_EQ(g.MgmtQuality(kC), 5) << c.what;
    EXPECT_DOUBLE_EQ(g.Shares(kC), 1) << c.what;
  }
}

// ---- Spin-off rumour ----

class SpinOffTest : public TickUpdateTest {
 protected:
  static constexpr int32_t kP = 300;
  static constexpr int32_t kS = 700;

  SpinOffTest() {
    Seat(2);
    Corp(kP, 5, "PRNT", 100);
    g.CorpName(kP) = "Parent Industries";
    g.Cash(kP) = 5000;
    Corp(kS, 6, "SUBS", 1);
    g.CorpName(kS) = "Subsidiary Works";
    Stake(kP, kS, 100);
    Seed();
  }

  // The sign of SpinRumor2 carries the stage: negative means the rumour is still to be told,
  // positive means it is out and the spin-off waits for the subsidiary's tick.
  void Seed() {
    g.SpinRumor1 = kP;
    g.SpinRumor2 = -kS;
  }

  const std::string kRumour = "PRNT rumored to be planning a spin-off of its holdings of SUBS.";
};

TEST_F(SpinOffTest, TheRumourWaitsForTheBurstsFlushAndComesOnceAYear) {
  g.ModeWord = "SUPP";
  g.COCNT = 20;
  TickBurst(g, 1);
  EXPECT_EQ(HeadlineListed(g, "rumored to be planning a spin-off"), 1);
  EXPECT_EQ(g.SpinRumor2, kS);
  EXPECT_EQ(g.SpinRumorYear, g.Year);
  g.SpinRumor1 = g.SpinRumor2 = 0;
  Seed();
  // SpinRumorYear already holds this year, so the renewed rumour is dropped and both fields go
  // back to 0.
  SpinOffRumour(g);
  EXPECT_EQ(g.SpinRumor1, 0);  // a second rumour in the year is dropped
  EXPECT_EQ(g.SpinRumor2, 0);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(SpinOffTest, TheHeadlineIsLeftPendingByTheDispatcher) {
  g.COCNT = 20;
  SpinOffRumour(g);
  // A pending headline has no full stop yet, so the test adds one before comparing.
  EXPECT_EQ(g.Headline + ".", kRumour);
}

TEST_F(SpinOffTest, NoRumourAboutALargeOrPartlyHeldSubsidiary) {
  const struct {
    const char* what;
    std::function<void(GameState&)> change;
  } cases[] = {
      {"held 79 %", [](GameState& s) { s.HoldShares(1, kP) = 79; }},
      {"worth a tenth of the parent", [](GameState& s) { s.MktValue(kS) = 1000; }},
      {"a player holds the parent",
       [](GameState& s) {
         s.HoldCorp(1, 1) = kP;
         s.HoldShares(1, 1) = 100;
         s.HoldCorp(0, 1) = 1;
       }},
  };
  for (const auto& c : cases) {
    c.change(g);
    Seed();
    SpinOffRumour(g);
    EXPECT_EQ(g.SpinRumor2, 0) << c.what;
    EXPECT_EQ(g.Headline, "") << c.what;
    // The rows share one state and Seed renews only the two rumour fields, so the holdings and the
    // value are put back by hand.
    g.HoldShares(1, kP) = 100;
    g.MktValue(kS) = 1;
    g.HoldShares(1, 1) = 0;
    g.HoldCorp(1, 1) = 0;
    g.HoldCorp(0, 1) = 0;
  }
}

TEST_F(SpinOffTest, OnTheSubsidiarysTickTheParentSpinsOffEightyPercent) {
  const struct {
    int32_t slots_used;
    // With one slot in use, 80 of the 100 percent leave and 20 remain. With the count at 14 no
    // remainder is kept and the slot is emptied.
    int64_t kept;  // the parent's stake after the spin-off
  } cases[] = {{1, 20}, {14, 0}};
  for (const auto& c : cases) {
    g.HoldCorp(1, kP) = kS;
    g.HoldShares(1, kP) = 100;
    g.HoldCorp(0, kP) = static_cast<int16_t>(c.slots_used);
    g.SpinRumor1 = kP;
    g.SpinRumor2 = kS;
    g.COCNT = kS - 1;
    SpinOffRumour(g);
    EXPECT_EQ(g.HoldShares(1, kP), 100);  // not yet its tick
    g.COCNT = kS;
    SpinOffRumour(g);
    EXPECT_EQ(g.HoldShares(1, kP), c.kept);  // spun off: the rest, or the slot cleared
    EXPECT_EQ(g.SpinRumor1, 0);
    EXPECT_EQ(g.SpinRumor2, 0);
  }
}

}  // namespace
}  // namespace tess::testing::tick_updates_test
