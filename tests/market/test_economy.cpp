/*
 * Drives MoveToTarget through its tax, growth, sentiment and industry steps and compares the state
 * it leaves in g. The fixture starts from a quiet year, so a test sets off one decision by
 * changing the fields that decision reads: the counter COCNT, growth, the oil price, a tax rate or
 * a cool-down. Results show up as rates, targets, headlines, notices and report windows. Random
 * outcomes are covered by repeating a call over many seeds or companies, with the fields the call
 * changed put back first.
 */
#include "engine/tick/corp_summary.h"
#include "market/economy.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "text/numbers.h"
#include "text/strings.h"
#include "tests/market/fixture.h"
#include "tests/market/report_capture.h"

namespace tess::testing::economy_test {
namespace {

constexpr int kOilCompany = 200;

// The sixth year of a game at the highest difficulty, in an ordinary
// year: no tax decision is due and the counter is away from every step.
class EconomyTest : public MarketTest {
 protected:
  // GDPRate is neither negative nor high and OilPrice equals OilTarget, so nothing is enacted
  // until a test changes a field. The targets are round numbers, which makes a change of a tenth
  // easy to read: GoldTarget goes from 1000 to 900 or 1100.
  EconomyTest() {
    g.Difficulty = 3;
    g.StartYear = 2025;
    g.Year = 2030;
    g.Quarter = 2;
    g.Seed = 3;  // neither 6 nor below 2 when taken modulo 7
    g.COCNT = 100;
    g.GDPRate = 2;
    g.GDPTarget = 3;
    g.LongBondPrice = 100;
    g.OilPrice = 1;
    g.OilTarget = 1;
    g.GoldTarget = 1000;
    g.MarketLevel = 1;
    g.EconFactor = 1;
    g.CurrencySym = "$ ";
    g.MillionWord = "m";
    // The news items of the shipped game, which the taxes' and the
    // depression's news items are read from, as in a real game.
    std::filesystem::copy_file(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT", dir.path() + "MSCNEWS.DAT");
  }

  // An oil company whose turn it is, earning 45 % on its working capital.
  void OilCompanysTurn() {
    Activate(kOilCompany, 7);
    g.COCNT = kOilCompany;
    // The loop writes 29 zero fields, so the 45 lands in field 30 of the record. Adding or
    // dropping a field here would move the earnings figure out of its place.
    std::string summary;
    for (int f = 1; f < 30; ++f) summary += "0|";
    SetSummary(g, kOilCompany, summary + "45|0");
  }

  // A news item read from the shipped file comes up in the report window;
  // the player reads it and closes it.
  void CloseNewsWindows() {
    // Needed where an enactment is only a means to an end; a test that checks the window's text
    // installs CaptureReport instead.
    hp.ui.OnEveryForm("FORM4", [](platform::headless::FormDriver& f) { f.Close(); });
  }

  // New headlines arrive in slot 60. Emptying the slots before each round lets a test check slot
  // 59 as well, where an unwanted second headline would show.
  void ClearHeadlines() {
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }

  // Monthly history of crude oil (series 1606): `step` a month over the
  // last three months.
  void CrudeHistory(double step) {
    // Element 0 names slot 10 as the latest month. A step of 1 puts 92, 91 and 90 in slots 8, 9
    // and 10, so a positive step means a falling price.
    g.SP_LAST(0, 1606) = 10;
    for (int m = 0; m < 3; ++m) g.SP_LAST(10 - m, 1606) = 90 + m * step;
  }
};

// Two calls are needed to show that a cool-down stops at 0: one runs 3, 2, 1 while the oil tax's
// runs 1, 0, 0. The stamps also differ: the carbon tax gets the current year, the other two the
// year before.
TEST_F(EconomyTest, FirstCallOfARunStampsTheTaxYearsAndCoolDownsCountDown) {
  g.TaxCoolDown = 3;
  g.OilTaxCoolDown = 1;
  MoveToTarget(g);
  EXPECT_EQ(g.CarbonTaxYear, 2030);
  EXPECT_EQ(g.OilTaxYear, 2029);
  EXPECT_EQ(g.HealthTaxYear, 2029);
  EXPECT_EQ(g.TaxCoolDown, 2);
  EXPECT_EQ(g.OilTaxCoolDown, 0);
  MoveToTarget(g);
  EXPECT_EQ(g.TaxCoolDown, 1);
  EXPECT_EQ(g.OilTaxCoolDown, 0);
}

TEST_F(EconomyTest, BelowTheHighestDifficultyEveryTaxIsRuledOutSilently) {
  for (int32_t difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    g.Difficulty = difficulty;
    g.HealthTaxRate = g.CarbonTaxRate = g.OilTaxRate = 0;
    g.GoldTarget = 1000;
    g.GDPRate = -1;
    g.Year = 2026;  // a recession in the second year: too early
    MoveToTarget(g);
    EXPECT_EQ(g.HealthTaxRate, 0);
    EXPECT_EQ(g.OilTaxRate, -1);  // held off on every call
    g.Year = 2027;
    // The same recession counts in the third year. The rate turns from 0, undecided, to -1, ruled
    // out, and gold drops by a tenth. A second call must not repeat that drop, which would give
    // 810.
    MoveToTarget(g);
    EXPECT_EQ(g.HealthTaxRate, -1);
    EXPECT_FLOAT_EQ(g.GoldTarget, 900);
    MoveToTarget(g);
    EXPECT_FLOAT_EQ(g.GoldTarget, 900);  // once
    // Growth of 6 and an oil company's turn are what enact the carbon and oil taxes at difficulty
    // 3, so here only the lower difficulty can be holding them back.
    g.Year = 2031;
    g.GDPRate = 6;
    g.OilPrice = 1.5f;
    OilCompanysTurn();
    MoveToTarget(g);
    EXPECT_EQ(g.CarbonTaxRate, -1);
    EXPECT_EQ(g.OilTaxRate, -1);
    EXPECT_EQ(g.Headlines(60), "");  // and no news window came up
    EXPECT_TRUE(Notices().empty());
  }
}

// The enacted rate is random within lo to hi, so the expected news line and headline are functions
// of the rate found after the call.
TEST_F(EconomyTest, EnactmentsPostTheirHeadlineAndShowTheirNewsItem) {
  const struct {
    const char* tax;
    std::function<void()> setup;
    std::function<int32_t()> rate;
    int lo, hi;  // range of the enacted rate
    std::function<std::string(int32_t)> item;  // a line of the news item shown
    std::function<std::string(int32_t)> headline;
    float target_cut;
    int32_t freeze;
  } cases[] = {
      {"health", [&] { g.GDPRate = -1; }, [&] { return g.HealthTaxRate; }, 1, 3,
       [](int32_t r) { return "new tax of" + text::Str(r) + " percent on the sales of health care"; },
       [](int32_t r) { return "NEW " + text::Str(r) + "% TAX ON HEALTH CARE INDUSTRIES ENACTED."; }, 2,
       2032},
      {"carbon", [&] { g.GDPRate = 6; }, [&] { return g.CarbonTaxRate; }, 1, 3,
       [](int32_t r) { return "at a rate of" + text::Str(r) + " percent."; },
       [](int32_t) { return std::string("U.N. ADOPTS GLOBAL BUSINESS TAX ON CARBON USERS AND PRODUCERS."); },
       5, 2033},
      {"oil", [&] { OilCompanysTurn(); }, [&] { return g.OilTaxRate; }, 2, 5,
       [](int32_t r) { return "at " + text::Trim(text::Str(r)) + " percent of their profits above"; },
       [](int32_t) { return std::string("WINDFALL PROFITS TAX ON OIL COMPANIES AND OIL-RELATED INDUSTRIES!"); },
       1, 2033},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tax);
    // A rate of -1 or an enacted rate from the case before would block a new enactment, and so
    // would its freeze year, 2032 or 2033.
    g.HealthTaxRate = g.CarbonTaxRate = g.OilTaxRate = 0;
    g.HealthTaxYear = g.CarbonTaxYear = g.OilTaxYear = g.TaxFreezeYear = 0;
    g.GDPRate = 2;
    g.GDPTarget = 3;
    g.COCNT = 100;
    g.GoldTarget = 1000;
    ShownReport news;
    CaptureReport(hp.ui, news);
    // Runs after the reset above, because it overrides the growth or the counter set there.
    c.setup();
    MoveToTarget(g);
    const int32_t rate = c.rate();
    EXPECT_GE(rate, c.lo);
    EXPECT_LE(rate, c.hi);
    ASSERT_TRUE(news.shown);
    EXPECT_EQ(news.caption, "       === BUSINESS AND WORLD NEWS UPDATE ===     ");
    EXPECT_TRUE(std::any_of(news.lines.begin(), news.lines.end(), [&](const std::string& line) {
      return line.find(c.item(rate)) != std::string::npos;
    })) << c.item(rate);
    EXPECT_EQ(g.Headlines(60), c.headline(rate));
    // Starting from 3, the target falls to 1 for the health tax, -2 for carbon and 2 for oil.
    EXPECT_FLOAT_EQ(g.GDPTarget, 3 - c.target_cut);
    EXPECT_EQ(g.TaxFreezeYear, c.freeze);
    EXPECT_FLOAT_EQ(g.GoldTarget, 1100);
    EXPECT_TRUE(Notices().empty());  // posted, not shown
  }
}

TEST_F(EconomyTest, HealthTaxEnactmentTellsTheNewsItemTheAmount) {
  CloseNewsWindows();
  g.GDPRate = -1;
  MoveToTarget(g);
  // The amount is framed by the fixture's currency sign and million word, with the blank after the
  // sign dropped.
  EXPECT_EQ(g.HumorText, "$1 m");
  EXPECT_FLOAT_EQ(g.MarketLevel, 0.9f);
  EXPECT_EQ(g.EconFactor, 0.8);
  EXPECT_EQ(g.HealthTaxYear, 2030);
}

TEST_F(EconomyTest, OilTaxHitsTheActiveOilCompanies) {
  CloseNewsWindows();
  OilCompanysTurn();
  Activate(201, 63);
  Activate(202, 9);
  g.ST(203) = 2;
  g.IndNum(203) = 8;
  for (int n = 200; n <= 203; ++n) {
    g.MktValue(n) = 1000;
    g.PricePremium(n) = 10;
  }
  MoveToTarget(g);
  ASSERT_GT(g.OilTaxRate, 0);
  EXPECT_EQ(g.HumorText, text::Trim(text::Str(g.OilTaxRate)));
  for (int n : {200, 201}) {
    EXPECT_DOUBLE_EQ(g.MktValue(n), 930);
    EXPECT_EQ(g.PricePremium(n), -10);
  }
  // Company 202 is active but in industry 9, which the tax does not touch; 203 is in industry 8
  // but inactive, with an ST of 2.
  for (int n : {202, 203}) {
    EXPECT_EQ(g.MktValue(n), 1000);
    EXPECT_EQ(g.PricePremium(n), 10);
  }
  EXPECT_FLOAT_EQ(g.OilTarget, 1.1f);
  EXPECT_EQ(g.EconFactor, 0.85);
}

TEST_F(EconomyTest, RevoltAfterAHealthTaxRaiseLeavesOnlyItsHeadline) {
  bool revolt = false, raise = false;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    ClearHeadlines();
    // Notices pile up over the seeds, so each round counts from here.
    const size_t shown = Notices().size();
    g.HealthTaxRate = 2;
    g.HealthTaxYear = 2027;
    g.TaxCoolDown = 0;
    g.GDPRate = 5;
    g.GDPTarget = 3;
    g.GoldTarget = 1000;
    MoveToTarget(g);
    std::string headline;
    if (g.HealthTaxRate == 1) {
      revolt = true;
      headline = "FACING CITIZEN REVOLT, GOVERNMENT CUTS HEALTH CARE TAX RATE TO 1%.";
      // EconFactor is not put back between rounds, so the exact 1.25 and 0.8 also show that it
      // does not build up from call to call.
      EXPECT_EQ(g.EconFactor, 1.25);
      // A revolt replaces the effects of the raise instead of adding to them: both applied in turn
      // would leave gold at 990.
      EXPECT_FLOAT_EQ(g.GoldTarget, 900);
    } else {
      raise = true;
      ASSERT_EQ(g.HealthTaxRate, 3);
      headline = "CITING RISING COSTS, GOVT. RAISES HEALTH CARE TAX RATE TO 3%.";
      EXPECT_EQ(g.EconFactor, 0.8);
      EXPECT_FLOAT_EQ(g.GoldTarget, 1100);
    }
    EXPECT_EQ(g.Headlines(60), headline);
    EXPECT_EQ(g.Headlines(59), "");
    ASSERT_EQ(Notices().size(), shown + 1);
    EXPECT_EQ(Notices().back(), headline);
    EXPECT_EQ(g.TaxCoolDown, 600);
    EXPECT_FLOAT_EQ(g.GDPTarget, 2);
    EXPECT_EQ(g.HealthTaxYear, 2030);
  }
  // Fails if the seeds produced just one outcome, since the other branch would then have gone
  // unchecked.
  EXPECT_TRUE(revolt && raise);
}

TEST_F(EconomyTest, NoDecisionBeforeTheFreezeYearAndRuledOutIsFinal) {
  g.GDPRate = -1;
  g.TaxFreezeYear = 2031;
  MoveToTarget(g);
  EXPECT_EQ(g.HealthTaxRate, 0);
  // The freeze no longer applies in the year it names, so from here only the -1 keeps the tax
  // away.
  g.TaxFreezeYear = 2030;
  g.HealthTaxRate = -1;
  MoveToTarget(g);
  EXPECT_EQ(g.HealthTaxRate, -1);
  EXPECT_EQ(g.Headlines(60), "");
}

TEST_F(EconomyTest, RaisesWaitForTheCoolDown) {
  const struct {
    const char* tax;
    std::function<void()> setup;
    std::function<int32_t()> rate;
    int32_t raised;
    std::string headline;
    int32_t cool_down;
    double factor;
  } cases[] = {
      {"carbon",
       [&] {
         g.CarbonTaxRate = 2;
         g.CarbonTaxYear = 2028;
         g.GDPRate = 4.5f;
       },
       [&] { return g.CarbonTaxRate; }, 3,
       "U.N. CITES SUCCESS (COOLER CLIMATE), INCREASES CARBON TAX RATE TO 3%.", 400, 0.75},
      {"oil",
       [&] {
         g.OilTaxRate = 3;
         g.OilTaxYear = 2027;
         g.GDPRate = 2.5f;
         g.OilPrice = 1.4f;
         g.COCNT = 400;
       },
       [&] { return g.OilTaxRate; }, 4, "GOVERNMENT INCREASES OIL WINDFALL PROFITS TAX' RATE TO 4%.", 200,
       0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tax);
    c.setup();
    const int32_t before = c.rate();
    g.OilTarget = 1;
    // The first call counts down to 1 and must change nothing; the second reaches 0 and raises the
    // rate in that same call.
    g.TaxCoolDown = 2;
    MoveToTarget(g);
    EXPECT_EQ(c.rate(), before);
    MoveToTarget(g);  // the count reaches 0 before the decision
    EXPECT_EQ(c.rate(), c.raised);
    EXPECT_EQ(g.Headlines(60), c.headline);
    EXPECT_EQ(Notices().back(), c.headline);
    EXPECT_EQ(g.TaxCoolDown, c.cool_down);
    EXPECT_EQ(g.EconFactor, c.factor);
    EXPECT_FLOAT_EQ(g.OilTarget, 1.1f);
  }
}

TEST_F(EconomyTest, LoweredOilTaxHeadlineFollowsCrude) {
  const std::set<std::string> wordings = {
      "OIL WINDFALL PROFITS TAX LOWERED TO 4%, AS CRUDE PRICE MODERATES.",
      "OIL WINDFALL PROFITS TAX LOWERED TO 4%, AS CRUDE PRICE STAYS LOW.",
      "OIL WINDFALL PROFITS TAX LOWERED TO 4%, AS CRUDE PRICE STILL LOW.",
      "OIL WINDFALL PROFITS TAX LOWERED TO 4%, AS CRUDE PRICE LOWER NOW."};
  std::set<std::string> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (double step : {1.0, 0.0}) {  // falling for two months, or flat
      g.rng.Seed(seed);
      ClearHeadlines();
      g.OilTaxRate = 5;
      // Put back each time because a lowering leaves it at 1200.
      g.OilTaxCoolDown = 0;
      g.OilPrice = 0.8f;
      g.OilTarget = 1;
      g.COCNT = 600;
      CrudeHistory(step);
      MoveToTarget(g);
      EXPECT_EQ(g.OilTaxRate, 4);
      EXPECT_EQ(g.OilTaxCoolDown, 1200);
      EXPECT_FLOAT_EQ(g.OilTarget, 0.9f);
      EXPECT_EQ(Notices().back() + ".", g.Headlines(60));  // the posting adds the stop
      if (step != 0) {
        EXPECT_EQ(g.Headlines(60), "OIL WINDFALL PROFITS TAX LOWERED TO 4%, AS CRUDE KEEPS FALLING.");
      } else {
        EXPECT_EQ(wordings.count(g.Headlines(60)), 1u) << g.Headlines(60);
        seen.insert(g.Headlines(60));
      }
    }
  }
  // Flat prices pick one of four wordings at random; over the 40 seeds each must turn up.
  EXPECT_EQ(seen, wordings);
}

TEST_F(EconomyTest, OilTaxRepealedWhenCrudeSinks) {
  g.OilTaxRate = 3;
  g.OilPrice = 0.3f;
  g.COCNT = 1000;
  MoveToTarget(g);
  // Repeal leaves the same -1 as a tax that was ruled out, not the 0 of an undecided one. The
  // cool-down of 650 still counts down afterwards.
  EXPECT_EQ(g.OilTaxRate, -1);
  EXPECT_EQ(g.Headlines(60), "OIL WINDFALL PROFITS TAX REPEALED, AS CRUDE PRICE SINKS LOWER.");
  EXPECT_EQ(Notices().back(), "OIL WINDFALL PROFITS TAX REPEALED, AS CRUDE PRICE SINKS LOWER");
  EXPECT_EQ(g.EconFactor, 1.2);
  EXPECT_FLOAT_EQ(g.OilPrice, 0.288f);
  EXPECT_FLOAT_EQ(g.GDPTarget, 5);
  EXPECT_EQ(g.OilTaxCoolDown, 650);
  MoveToTarget(g);
  EXPECT_EQ(g.OilTaxCoolDown, 649);
}

TEST_F(EconomyTest, GrowthIsCutBeforeItIsLimited) {
  CloseNewsWindows();
  bool high = false, low = false;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    g.COCNT = 495;
    g.GDPRate = 7.3f;  // on target: moves by up to a point, to 6.3 .. 8.3
    g.GDPTarget = 7.3f;
    g.LongBondPrice = 50;  // above 4 %: always cut by 0.8 to 1.2
    MoveToTarget(g);
    EXPECT_GE(g.GDPRate, 5.1f);
    EXPECT_LE(g.GDPRate, 6.9f);
    // Growth is kept to one decimal, so the bounds 6.15 and 6.25 below fall between possible
    // values and float error cannot tip them.
    EXPECT_FLOAT_EQ(g.GDPRate, static_cast<float>(std::round(g.GDPRate * 10) / 10));
    // Limited to 6.9 first, no cut could leave more than 6.1; uncut, no
    // value would fall below 6.3.
    high = high || g.GDPRate > 6.15f;
    low = low || g.GDPRate < 6.25f;
  }
  EXPECT_TRUE(high && low);
}

// The steps fall on multiples of 495. Off a step even a rate below the floor stays as it is, since
// the limit of -20.7 is applied only together with a move.
TEST_F(EconomyTest, GrowthMovesOnlyThreeTimesAQuarterAndStaysAboveItsFloor) {
  CloseNewsWindows();
  for (int32_t counter : {494, 496, 989, 1484, 1486}) {
    g.COCNT = counter;
    g.GDPRate = -25;
    MoveToTarget(g);
    EXPECT_EQ(g.GDPRate, -25) << counter;
  }
  for (int32_t counter : {495, 990, 1485}) {
    g.COCNT = counter;
    g.GDPRate = -25;
    g.GDPTarget = -25;
    MoveToTarget(g);
    EXPECT_EQ(g.GDPRate, -20.7f) << counter;
  }
}

TEST_F(EconomyTest, SentimentFades) {
  const struct {
    int32_t score, quality;
    std::set<int32_t> outcomes;  // faded, or turned over one time in five
  } cases[] = {
      {60, 0, {45, -40}},
      {-60, 0, {-36, 50}},
      {10, 6, {12}},    // 9, and 3 for good management
      {-10, -4, {-11}}, // -9, and -2 for poor management
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    std::set<int32_t> seen;
    // Forty companies make it very likely that both outcomes occur, as about eight of them should
    // turn over. A score of 60 fades to 45, but -60 fades faster, to -36.
    for (int n = 300; n < 340; ++n) {
      Activate(n);
      g.PricePremium(n) = c.score;
      g.MgmtQuality(n) = c.quality;
    }
    g.PricePremium(5) = c.score;  // players are left alone
    g.PricePremium(400) = c.score;  // inactive: cleared
    g.COCNT = 296;
    MoveToTarget(g);
    EXPECT_EQ(g.PricePremium(300), c.score);
    g.COCNT = 297;
    MoveToTarget(g);
    for (int n = 300; n < 340; ++n) seen.insert(g.PricePremium(n));
    EXPECT_EQ(seen, c.outcomes);
    EXPECT_EQ(g.PricePremium(5), c.score);
    EXPECT_EQ(g.PricePremium(400), 0);
  }
}

// Industries 14 and 50 are spared in any case, industry 7 only during an oil crisis.
TEST_F(EconomyTest, DepressionSparesSomeIndustries) {
  CloseNewsWindows();
  const struct {
    int32_t k;
    int16_t crisis;
    bool spared;
  } cases[] = {{9, 0, false}, {14, 0, true}, {50, 0, true}, {7, 0, false}, {7, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    bool cut = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      g.rng.Seed(seed);
      g.GDPRate = -10;
      g.GDPTarget = -12;
      g.OilCrisis = c.crisis;
      g.COCNT = 594;
      g.TARG(c.k) = 0;
      g.IndGrowth(c.k) = 10;
      MoveToTarget(g);
      EXPECT_LE(g.TARG(c.k), 0);
      cut = cut || g.TARG(c.k) < 0;
    }
    // A cut has to show under just one of the twenty seeds, while a spared industry must stay at 0
    // under them all.
    EXPECT_EQ(cut, !c.spared);
  }
}

TEST_F(EconomyTest, GrowthStepsTowardTheTarget) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    g.rng.Seed(seed);
    g.COCNT = 891;
    g.TARG(20) = 30;
    g.IndGrowth(20) = 0;  // a third to a sixth of the gap, or as far back
    g.TARG(21) = 5;
    g.IndGrowth(21) = 5;  // on target: up to 3 points either way
    MoveToTarget(g);
    // The gap is 30, so a step is 5 to 10 in size and may go the wrong way; a result between -5
    // and 5 fails.
    EXPECT_TRUE((g.IndGrowth(20) >= 5 && g.IndGrowth(20) <= 10) ||
                (g.IndGrowth(20) >= -10 && g.IndGrowth(20) <= -5))
        << g.IndGrowth(20);
    EXPECT_GE(g.IndGrowth(21), 2);
    EXPECT_LE(g.IndGrowth(21), 8);
  }
}

TEST_F(EconomyTest, ErrorIsReportedWithTheYear) {
  // The growth step has to be due, as this is where the target that is not a number gets used. The
  // error is reported as an overflow, with entity 0 because no company is involved.
  g.COCNT = 495;
  g.GDPTarget = std::numeric_limits<float>::quiet_NaN();
  MoveToTarget(g);
  errors.Expect("MoveToTarget", kErrOverflow);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "MoveToTarget");
  EXPECT_EQ(errors[0].diagnostic, " Year = 2030");
  EXPECT_EQ(errors[0].entity, 0);
}

}  // namespace
}  // namespace tess::testing::economy_test
