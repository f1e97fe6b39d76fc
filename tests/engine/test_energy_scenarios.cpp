// The new-year scenarios of the energy and farm markets: the oil cartel,
// the peak-oil crisis's warning, start, famine and end, the crop fungus,
// wheat and the ethanol swing of corn.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/scenario_play_world.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::testing::energy_scenarios_test {
namespace {

// ---- The oil cartel ----

TEST(EnergyScenarioTest, TheOpecPairKeepsItsOrder) {
  // Each row sets the stored states of scenarios 81 and 82, plays one of them and checks both
  // states afterwards. Asking for 82 while 81 is still 0 plays 81 in its place and leaves 81 at 5,
  // so 82 stays free for later. A direct play of 81 leaves 9. Only once 81 stands at 9 does 82
  // give its own code, 62.
  const struct {
    int32_t n;
    int16_t crisis;
    float oil;
    int32_t state81, state82;        // before the draw
    int32_t after81, after82, code;  // after it
    const char* headline;
  } cases[] = {
      {82, 0, 1.2f, 0, 0, 5, 0, 61, "OPEC MEMBERS ALL CHEATING ON PRODUCTION QUOTAS!"},  // plays as 81
      {81, 0, 1.2f, 0, 0, 9, 0, 61, "OPEC MEMBERS ALL CHEATING ON PRODUCTION QUOTAS!"},
      {82, 0, 1.2f, 9, 0, 9, 9, 62, "OIL PRICES PLUNGE, AS OPEC FALLS INTO DISARRAY."},
      {82, 0, 1.0f, 5, 0, 5, 0, 0, nullptr},   // cheap oil puts a first use back
      {81, 0, 1.0f, 0, 0, 0, 0, 0, nullptr},
      {81, 0, 1.0f, 1, 0, 2, 0, 61, "OPEC MEMBERS ALL CHEATING ON PRODUCTION QUOTAS!"},  // not a first use
      {82, 1, 1.2f, 0, 0, 9, 9, 0, nullptr},   // an oil crisis uses both up
      {81, -1, 1.2f, 0, 3, 9, 9, 0, nullptr},
  };
  for (const auto& c : cases) {
    // A new world for each row keeps the states, prices and headlines of one play from leaking
    // into the next.
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.OilCrisis = c.crisis;
    g.OilPrice = c.oil;
    g.ScenState(81) = c.state81;
    g.ScenState(82) = c.state82;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(g.ScenState(81), c.after81) << c.n << " " << c.oil << " " << c.state81;
    EXPECT_EQ(g.ScenState(82), c.after82);
    EXPECT_EQ(s.code, c.code);
    // Newest is read only when something was posted. A null headline in the table becomes an empty
    // string, so silence is checked by the same line.
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.headline ? c.headline : "");
    // Item 101 belongs to code 62 alone; the cheating story, code 61, makes a headline but must
    // not show it.
    EXPECT_EQ(w.Shown(101), c.code == 62);
  }
}

// ---- The peak-oil crisis ----

TEST(EnergyScenarioTest, ThePeakOilWarning) {
  // The warning needs 15 years of play, no running crisis and slow growth: a GDP rate of 1.8
  // passes and 1.9 does not. After a crisis (-1), a level above 0 but under 2.9 is lifted to 2.9,
  // while 3.5 stays. State 0 means that the scenario was put back and can be drawn again.
  const struct {
    int32_t years;
    int16_t crisis;
    float gdp, level;
    int32_t state, code;
    float level_after;
  } cases[] = {
      {15, 0, 1.8f, 0, 9, 90, 0},
      {15, -1, 1, 1.5f, 9, 90, 2.9f},  // after a crisis the level is raised
      {15, -1, 1, 2.9f, 9, 90, 2.9f},
      {15, -1, 1, 3.5f, 9, 90, 3.5f},
      {15, -1, 1, 0, 9, 90, 0},        // no level to raise
      {14, 0, 1, 0, 0, 0, 0},          // too early
      {16, 1, 1, 2, 0, 0, 2},          // the crisis runs
      {16, 0, 1.9f, 0, 0, 0, 0},       // the economy grows too fast
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.Year = g.StartYear + c.years;
    g.OilCrisis = c.crisis;
    g.GDPRate = c.gdp;
    g.OilCrisisLevel = c.level;
    g.PhaseCount = 3;
    const ScenarioRun s = w.Play(83);
    EXPECT_EQ(g.ScenState(83), c.state) << c.years << " " << c.level;
    EXPECT_EQ(s.code, c.code);
    EXPECT_FLOAT_EQ(g.OilCrisisLevel, c.level_after);
    // A warning that plays throws the phase counter back to -10. One that is put back must leave
    // the 3 set above.
    EXPECT_EQ(g.PhaseCount, c.code ? -10 : 3);
    EXPECT_EQ(w.Shown(102), c.code != 0);
    EXPECT_FALSE(w.Posted());
  }
}

TEST(EnergyScenarioTest, PeakOilStartsOnlyInCalmYears) {
  // Each row breaks one condition and leaves the others calm. Years 4 and 29 lie just outside the
  // window whose ends, 5 and 28, do start the crisis in the next test. Negative stages block a
  // start as well, so a crisis that is over (-1) does not come back through this scenario.
  const struct {
    int32_t years, pandemic;
    int16_t subprime, crisis;
  } cases[] = {{4, 0, 0, 0}, {29, 0, 0, 0}, {10, 1, 0, 0}, {10, 0, -2, 0}, {10, 0, 0, -1}};
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.Year = g.StartYear + c.years;
    g.PANDEMIC = c.pandemic;
    g.SubprimeStage = c.subprime;
    g.OilCrisis = c.crisis;
    const ScenarioRun s = w.Play(95);
    EXPECT_EQ(g.ScenState(95), 0) << c.years;
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(g.OilCrisis, c.crisis);
    EXPECT_EQ(w.ItemsShown(), 0);
  }
}

TEST(EnergyScenarioTest, APeakOilStartKeepsTheCrisisTwoTimesInFive) {
  int running = 0;
  // One world serves all the runs here, so whatever a play changes and the checks depend on is set
  // again at the top of the loop.
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 100; ++run) {
    w.Fresh();
    g.ScenState(95) = 0;
    g.OilCrisis = 0;
    g.OilCrisisLevel = 0;
    // Odd runs use the first year of the window and even runs the last, so both ends are shown to
    // start the crisis.
    g.Year = g.StartYear + (run % 2 ? 5 : 28);
    g.OilPrice = 1;
    g.ScenarioState = run % 3 ? 203 : 104;
    const ScenarioRun s = w.Play(95);
    EXPECT_EQ(s.code, 91);
    EXPECT_TRUE(w.Shown(122));
    EXPECT_FALSE(w.Posted());
    EXPECT_EQ(g.ScenarioState, run % 3 ? 207 : 107);  // the bubble turns
    // The draw has two outcomes. A crisis that stays has the fixed level 2 and leaves the oil
    // price at 1. One that is dropped goes straight to -1, the value of a finished crisis, but
    // still leaves a level of 1.1 to 1.8 and a price raised to 1.3 to 1.5.
    if (g.OilCrisis == 1) {
      ++running;
      EXPECT_FLOAT_EQ(g.OilCrisisLevel, 2);
      EXPECT_FLOAT_EQ(g.OilPrice, 1);
    } else {
      EXPECT_EQ(g.OilCrisis, -1);
      EXPECT_GE(g.OilCrisisLevel, 1.1f);
      EXPECT_LE(g.OilCrisisLevel, 1.8f);
      EXPECT_GE(g.OilPrice, 1.3f);
      EXPECT_LE(g.OilPrice, 1.5f);
    }
  }
  // Two in five of 100 runs is 40, with a standard deviation of about 4.9, so these limits leave
  // some three deviations on either side for chance.
  EXPECT_GT(running, 25);
  EXPECT_LT(running, 55);
}

TEST(EnergyScenarioTest, ABubblePastItsTurnKeepsItsStage) {
  // 108 and 208 are one past the stages 107 and 207 that a peak-oil start sets, and must not be
  // pulled back to them. 0 and -1 belong to neither series.
  for (const int32_t stage : {0, 108, 208, -1}) {
    ScenarioPlayWorld w;
    w.g.ScenarioState = stage;
    w.Play(95);
    EXPECT_EQ(w.g.ScenarioState, stage);
  }
}

TEST(EnergyScenarioTest, FamineAndTheEndNeedARunningCrisis) {
  // Before any crisis (0) both scenarios are put back for later use. After one (-1) they are used
  // up with state 9, although nothing is played.
  const struct {
    int32_t n;
    int16_t crisis;
    int32_t state;
  } cases[] = {{96, 0, 0}, {97, 0, 0}, {96, -1, 9}, {97, -1, 9}};
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    w.g.OilCrisis = c.crisis;
    // The end of the crisis sets WarState to 0, so a 5 that survives shows that its effects did
    // not run.
    w.g.WarState = 5;
    const ScenarioRun s = w.Play(c.n);
    EXPECT_EQ(w.g.ScenState(c.n), c.state) << c.n << " " << c.crisis;
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(w.g.OilCrisis, c.crisis);
    EXPECT_EQ(w.g.WarState, 5);
    EXPECT_FALSE(w.Posted());
    EXPECT_EQ(w.ItemsShown(), 0);
  }
}

TEST(EnergyScenarioTest, Famine) {
  ScenarioPlayWorld w;
  w.g.OilCrisis = 1;
  const ScenarioRun s = w.Play(96);
  EXPECT_EQ(s.code, 91);
  EXPECT_EQ(w.Newest(), "FAMINE AND SOCIAL BREAKDOWN GROW WORSE AS OIL CRISIS DEEPENS.");
  EXPECT_TRUE(w.Shown(123));
  // Famine must leave the crisis running, because scenario 97 can end it only while OilCrisis is
  // 1.
  EXPECT_EQ(w.g.OilCrisis, 1);
}

TEST(EnergyScenarioTest, TheEndOfTheCrisisShiftsDemandBackFromOil) {
  int cheaper = 0;
  ScenarioPlayWorld w;
  GameState& g = w.g;
  for (int run = 0; run < 40; ++run) {
    w.Fresh();
    // A play leaves state 9, so the scenario has to be made unused again before the next run.
    g.ScenState(97) = 0;
    g.OilCrisis = 1;
    g.WarState = 7;
    g.OilCrisisLevel = 4;
    g.OilPrice = 3;
    // The loop goes past both ends of the range 3..69, so the checks on 2 and 70 below can show
    // that the shift stops there.
    for (int32_t i = 0; i <= 71; ++i) {
      g.IndDemand(i) = 1000;
      g.IDGRO(i) = -10;
    }
    g.IDGRO(7) = 10;
    g.IDGRO(20) = 20;
    const ScenarioRun s = w.Play(97);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(g.ScenState(97), 9);
    EXPECT_EQ(g.OilCrisis, -1);
    EXPECT_EQ(g.WarState, 0);
    EXPECT_TRUE(w.Shown(124));
    EXPECT_FALSE(w.Posted());
    // The price falls in some runs only, and the level falls with it. From the starting 3 and 4,
    // the limits are 0.5 to 0.8 of the price and 0.4 to 0.6 of the level.
    if (g.OilPrice < 3) {
      ++cheaper;
      EXPECT_GE(g.OilPrice, 1.5f);
      EXPECT_LE(g.OilPrice, 2.4f);
      EXPECT_GE(g.OilCrisisLevel, 1.6f);
      EXPECT_LE(g.OilCrisisLevel, 2.4f);
    } else {
      EXPECT_FLOAT_EQ(g.OilCrisisLevel, 4);
    }
    // Industries 7 and 8 lose a fifth of their demand and keep seven tenths of their growth,
    // whatever its sign: 10 becomes 7 and -10 becomes -7.
    EXPECT_EQ(g.IndDemand(7), 800);
    EXPECT_EQ(g.IDGRO(7), 7);
    EXPECT_EQ(g.IndDemand(8), 800);
    EXPECT_EQ(g.IDGRO(8), -7);
    EXPECT_EQ(g.IndDemand(62), 850);
    EXPECT_EQ(g.IndDemand(3), 1200);
    EXPECT_EQ(g.IDGRO(3), -6);  // -10 + 3.5, to the even neighbour
    // The gain is 35 % of the size of the growth, not of its signed value: 20 + 7 = 27, and -10
    // moves up by 3.5 rather than down.
    EXPECT_EQ(g.IDGRO(20), 27);
    EXPECT_EQ(g.IndDemand(69), 1200);
    EXPECT_EQ(g.IndDemand(2), 1000);  // outside the industries 3..69
    EXPECT_EQ(g.IndDemand(70), 1000);
  }
  EXPECT_GT(cheaper, 10);
  EXPECT_LT(cheaper, 30);
}

// ---- Crop fungus ----

struct FungusWorld : ScenarioPlayWorld {
  // Every slot the fungus can hit holds an active company of the industry.
  void Farms(int32_t industry, double working_capital, int32_t status = 1) {
    // At a rate of 2 an amount is worth half as many dollars, which puts the smallest loss that
    // counts at 20 instead of 10.
    g.ExchRate = 2;
    for (int32_t c = 144; c <= 183; ++c) {
      Corp(c, industry, "F" + std::to_string(c));
      g.ST(c) = status;
      g.WorkingCapital(c) = working_capital;
      g.Cash(c) = 500;
    }
  }
  // Finds the company that paid, by its cash no longer being the 500 that Farms gave it; 0 means
  // that none did. Farms has to run first, and with the same slot range.
  int32_t Hit() const {
    for (int32_t c = 144; c <= 183; ++c)
      if (g.Cash(c) != 500) return c;
    return 0;
  }
};

TEST(EnergyScenarioTest, TheFungusHitsAFarmOfItsIndustryHardEnough) {
  const struct {
    int32_t industry, status;
    double capital;
    bool hit;
  } cases[] = {
      {4, 1, 100, true},
      {4, 1, 33.4, true},   // a loss of 20.04 rounds to 20: ten million dollars at 2
      {4, 1, 32.4, false},  // 19.44 rounds to 19
      {5, 1, 100, false},   // another industry
      {4, 0, 100, false},   // a free slot
      {4, 2, 100, false},   // a gone company
  };
  for (const auto& c : cases) {
    FungusWorld w;
    w.Farms(c.industry, c.capital, c.status);
    const ScenarioRun s = w.Play(84);
    EXPECT_EQ(s.code, 0);
    // A fungus that finds no fitting farm is put back with state 0, so it can be drawn again.
    EXPECT_EQ(w.g.ScenState(84), c.hit ? 9 : 0) << c.industry << " " << c.status << " " << c.capital;
    EXPECT_EQ(w.Hit() != 0, c.hit);
    EXPECT_EQ(w.Posted(), c.hit);
  }
}

TEST(EnergyScenarioTest, TheFungusCostsSixTenthsOfWorkingCapital) {
  FungusWorld w;
  GameState& g = w.g;
  w.Farms(4, 150);
  const ScenarioRun s = w.Play(84);
  const int32_t c = w.Hit();
  ASSERT_NE(c, 0);
  // The loss is 0.6 x 150 = 90: cash goes from 500 to 410 and XORD takes the same 90 as a
  // negative. Working capital only measures the loss and keeps its 150. The amount shown stays 90,
  // not converted at the rate of 2.
  EXPECT_EQ(g.Cash(c), 410);
  EXPECT_EQ(g.XORD(c), -90);
  EXPECT_EQ(g.WorkingCapital(c), 150);
  EXPECT_EQ(w.Text(103), g.Sym(c));
  EXPECT_EQ(w.Amount(103), "90 M");
  EXPECT_EQ(w.CorpText(103), g.CorpName(c));
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(w.Newest(), g.Sym(c) + "'s 'super-fungus' out of control; damage is enormous.");
  EXPECT_EQ(s.code, 0);
}

// ---- Wheat ----

TEST(EnergyScenarioTest, WheatShortagesAndGluts) {
  // Equal lo and hi mean a fixed result: 5 x 1.39 = 6.95 for a shortage, 10 x 0.62 = 6.2 for a
  // glut. A wider range means a redrawn price, as when 3.9 x 1.39 = 5.42 comes out too low or 13 x
  // 0.62 = 8.06 too high. In a shortage, years 5 and 10 bring the ice age story, years 4 and 11
  // the fungus.
  const struct {
    float wheat, corn;
    int32_t years;
    float lo, hi;  // the new wheat price
    int32_t item;
    const char* headline;
  } cases[] = {
      {5, 5, 10, 6.95f, 6.95f, 132, "FEAR OF FAMINE GROWS, AS SCIENTISTS WARN OF NEW ICE AGE!"},
      {5, 5, 11, 6.95f, 6.95f, 126, "WHEAT PRICE SOARS, AS DEADLY FUNGUS WIPES OUT CROPS!"},
      {3.9f, 2, 4, 5, 8, 126, "WHEAT PRICE SOARS, AS DEADLY FUNGUS WIPES OUT CROPS!"},
      {4, 5, 5, 7.56f, 7.56f, 132, "FEAR OF FAMINE GROWS, AS SCIENTISTS WARN OF NEW ICE AGE!"},  // 5.56 + 2
      {10, 5, 10, 6.2f, 6.2f, 127, "WHEAT PRICE PLUNGES, DUE TO BUMPER CROPS WORLDWIDE."},
      {13, 5, 10, 7, 9, 127, "WHEAT PRICE PLUNGES, DUE TO BUMPER CROPS WORLDWIDE."},
      {6.5f, 5, 10, 6.5f, 6.5f, 0, nullptr},  // the middle band puts it back
      {8.2f, 5, 10, 8.2f, 8.2f, 0, nullptr},
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.Year = g.StartYear + c.years;
    g.WheatPrice = c.wheat;
    g.CornPrice = c.corn;
    g.IndDemand(15) = g.IndDemand(28) = 1000;
    const ScenarioRun s = w.Play(99);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(g.ScenState(99), c.item ? 9 : 0) << c.wheat;
    // The small tolerance is needed because rows with equal limits would otherwise fail on float
    // rounding.
    EXPECT_GE(g.WheatPrice, c.lo - 1e-4f) << c.wheat;
    EXPECT_LE(g.WheatPrice, c.hi + 1e-4f) << c.wheat;
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.headline ? c.headline : "");
    if (c.item == 0) continue;
    // The ice age item, 132, shows the price of corn; the other two show wheat.
    const float shown = c.item == 132 ? g.CornPrice : g.WheatPrice;
    EXPECT_EQ(w.Text(c.item), text::Trim(text::Using("##.00", shown)));
    if (c.item == 127) {
      EXPECT_FLOAT_EQ(g.CornPrice, 5 * 0.73f);
      EXPECT_FLOAT_EQ(g.CornTarget, 0.8f * g.CornPrice);
      EXPECT_GE(g.WheatTarget, 0.73f * g.WheatPrice - 1e-4f);
      EXPECT_LE(g.WheatTarget, 0.98f * g.WheatPrice + 1e-4f);
      EXPECT_FLOAT_EQ(g.WheatFloor, 1.87f);
      EXPECT_FLOAT_EQ(g.CornFloor, 1.97f);
      EXPECT_EQ(g.CommodCarry(4), -19);
      EXPECT_EQ(g.CommodCarry(5), -16);
      EXPECT_EQ(g.IndDemand(15), 900);
      EXPECT_EQ(g.IndDemand(28), 1070);
    } else {
      // Corn rises by 24 % and gets 2 more if it is still under 6: 2 becomes 2.48 + 2 = 4.48,
      // while 5 becomes 6.2 and gets nothing extra.
      EXPECT_FLOAT_EQ(g.CornPrice, c.corn * 1.24f + (c.corn * 1.24f < 6 ? 2 : 0));
      EXPECT_FLOAT_EQ(g.WheatTarget, 1.3f * g.WheatPrice);
      EXPECT_FLOAT_EQ(g.CornTarget, 1.25f * g.CornPrice);
      EXPECT_FLOAT_EQ(g.WheatCeiling, 16.5f);
      EXPECT_FLOAT_EQ(g.CornCeiling, 14.9f);
      EXPECT_EQ(g.CommodCarry(4), 200);
      EXPECT_EQ(g.CommodCarry(5), 200);
      EXPECT_EQ(g.IndDemand(15), 1100);
    }
  }
}

// ---- Corn and ethanol ----

TEST(EnergyScenarioTest, CornFollowsTheEthanolSwing) {
  // Dear oil alone starts the boom, at 1.2 but not at 1.15. The slump needs cheap oil and dear
  // corn together: oil at 0.7 with corn at 7 plays, but oil at 0.8 or corn at 6.5 puts the
  // scenario back. A null text marks a redrawn price, whose digits cannot be known beforehand.
  const struct {
    float oil, corn;
    float lo, hi;  // the new corn price
    int32_t item;
    const char* text;
  } cases[] = {
      {1.2f, 5, 8.9505f, 8.9505f, 128, "8.95"},  // 5 x 1.53 x 1.17
      {1.2f, 2, 6, 8.3f, 128, nullptr},          // 3.06 is below 4.5: redrawn
      {0.7f, 7, 4.9f, 4.9f, 129, "4.90"},
      {0.7f, 13, 3, 6.5f, 129, nullptr},         // 9.1 is above 9: redrawn
      {1.15f, 5, 5, 5, 0, nullptr},              // neither swing: put back
      {0.8f, 7, 7, 7, 0, nullptr},
      {0.7f, 6.5f, 6.5f, 6.5f, 0, nullptr},
  };
  for (const auto& c : cases) {
    ScenarioPlayWorld w;
    GameState& g = w.g;
    g.OilPrice = c.oil;
    g.CornPrice = c.corn;
    g.WheatPrice = 5;
    g.IndDemand(15) = g.IndDemand(28) = 1000;
    const ScenarioRun s = w.Play(100);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(g.ScenState(100), c.item ? 9 : 0) << c.oil << " " << c.corn;
    EXPECT_GE(g.CornPrice, c.lo - 1e-4f) << c.oil << " " << c.corn;
    EXPECT_LE(g.CornPrice, c.hi + 1e-4f);
    if (c.item == 0) {
      EXPECT_FALSE(w.Posted());
      EXPECT_FLOAT_EQ(g.WheatPrice, 5);
      continue;
    }
    EXPECT_EQ(w.Text(c.item), text::Trim(text::Using("##.00", g.CornPrice)));
    if (c.text) {
      EXPECT_EQ(w.Text(c.item), c.text);
    }
    const bool boom = c.item == 128;
    EXPECT_EQ(w.Newest(), boom ? "PRICE OF CORN GOES OUT OF SIGHT, AS ETHANOL USE GROWS."
                               : "PRICE OF CORN CRATERS, AS DEMAND FOR ETHANOL DRIES UP.");
    EXPECT_FLOAT_EQ(g.WheatPrice, boom ? 5 * 1.42f : 5 * 0.75f);
    // Targets are taken from the new prices, not the old: corn that fell from 7 to 4.9 aims at 0.7
    // x 4.9 = 3.43.
    EXPECT_FLOAT_EQ(g.CornTarget, (boom ? 1.33f : 0.7f) * g.CornPrice);
    EXPECT_FLOAT_EQ(g.WheatTarget, (boom ? 1.3f : 0.8f) * g.WheatPrice);
    EXPECT_EQ(g.CommodCarry(4), boom ? 190 : -18);
    EXPECT_EQ(g.CommodCarry(5), boom ? 175 : -20);
    // Industries 15 and 28 move a tenth in opposite directions, and the slump reverses both.
    EXPECT_EQ(g.IndDemand(15), boom ? 1100 : 900);
    EXPECT_EQ(g.IndDemand(28), boom ? 900 : 1100);
    // A boom is checked for the price ceilings it sets, a slump for the floors, as with wheat
    // above.
    if (boom) {
      EXPECT_FLOAT_EQ(g.WheatCeiling, 16.3f);
      EXPECT_FLOAT_EQ(g.CornCeiling, 15.4f);
    } else {
      EXPECT_FLOAT_EQ(g.WheatFloor, 1.97f);
      EXPECT_FLOAT_EQ(g.CornFloor, 1.88f);
    }
  }
}

}  // namespace
}  // namespace tess::testing::energy_scenarios_test
