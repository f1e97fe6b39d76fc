#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "shell/play/headlines.h"
#include "tests/trading/commodity_world.h"
#include "trading/commodities.h"
#include "trading/commodity_prices.h"
#include "trading/gold.h"
#include "trading/market_steps.h"

namespace tess::testing::commodity_moves_test {
namespace {

class CommodityMoveTest : public CommodityTest {};

// Markets pushed toward zero by targets far below their prices stay
// positive, and crude oil stays at $10 or more.
TEST_F(CommodityMoveTest, PricesNeverTurnNegative) {
  g.OilPrice = 0.11f;
  g.GoldPrice = 300;
  g.SilverPrice = 1;
  g.WheatPrice = 0.5f;
  g.CornPrice = 0.4f;
  for (int32_t step = 0; step < 300; ++step) {
    g.Seed = step;
    g.OilTarget = 0.01f;
    g.GoldTarget = 1;
    g.SilverTarget = g.WheatTarget = g.CornTarget = 0.01f;
    g.GoldFloor = g.SilverFloor = g.WheatFloor = g.CornFloor = 0.01f;
    g.GDPRate = step % 2 == 0 ? -3 : 6;
    MoveCommodities(g);
    SCOPED_TRACE(step);
    ASSERT_GE(g.OilPrice, 0.1f);
    for (float p : {g.GoldPrice, g.SilverPrice, g.WheatPrice, g.CornPrice}) ASSERT_GT(p, 0);
  }
}

// A target lifted to its floor of $10 to $20 and then moved by the calm
// market's wobble of up to $12 down is never left below nothing.
TEST_F(CommodityMoveTest, TheOilTargetNeverTurnsNegative) {
  for (int32_t run = 0; run < 3000; ++run) {
    Reset();
    g.rng.Seed(run);
    g.OilPrice = 0.5f;
    g.OilTarget = 0.01f;
    MoveCommodities(g);
    SCOPED_TRACE(run);
    ASSERT_GE(g.OilTarget, 0);
  }
}

// Under a shock of the oil market a step is up to three times the plain
// one, and the random move of the target is left out.
TEST_F(CommodityMoveTest, AShockedOilMarketStepsHarderAndKeepsItsTarget) {
  double plain_max = 0, shocked_max = 0;
  bool plain_target_moved = false;
  for (int32_t run = 0; run < 200; ++run) {
    for (int32_t shock : {0, 1}) {
      Reset();
      g.rng.Seed(run);
      g.Seed = 2;
      g.OilCrisis = 1;  // no business-cycle or dear-oil rule
      g.OilMarketCrisis = shock;
      g.OilPrice = 0.95f;
      g.OilTarget = 1;
      MoveCommodities(g);
      const double moved = std::fabs(100 * g.OilPrice - 95);
      SCOPED_TRACE(run);
      // A plain step is at most a quarter of the $5 gap.
      if (shock == 0) {
        ASSERT_LE(moved, 1.25 + 1e-3);
        plain_max = std::max(plain_max, moved);
        plain_target_moved |= g.OilTarget != 1.0f;
      } else {
        ASSERT_LE(moved, 3.75 + 1e-3);
        ASSERT_EQ(g.OilTarget, 1.0f);
        shocked_max = std::max(shocked_max, moved);
      }
    }
  }
  EXPECT_GT(shocked_max, 1.25 + 1e-3);
  EXPECT_GT(plain_max, 1.0);
  EXPECT_TRUE(plain_target_moved);
}

TEST_F(CommodityMoveTest, CarryOfCrisesAndCarryLimits) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    int32_t n, carry;
  } cases[] = {
      {"an oil crisis", [](GameState& s) { s.OilCrisis = 1; }, 1, 195},
      {"an ended crisis with dear crude",
       [](GameState& s) {
         s.OilCrisis = -1;
         s.OilCrisisLevel = 1.5f;
         s.OilPrice = s.OilTarget = 2;
       },
       1, -22},
      // The stock-index carry meets the limits before its own step: a shock
      // pushing down takes 5 off the limited value.
      {"-30 becomes +28",
       [](GameState& s) {
         s.CommodCarry(6) = -30;
         s.IndexCrisis = 1;
       },
       6, 23},
      {"250 becomes 200",
       [](GameState& s) {
         s.CommodCarry(6) = 250;
         s.IndexCrisis = 1;
       },
       6, 195},
      {"a shock pushing up adds 5",
       [](GameState& s) {
         s.CommodCarry(6) = 40;
         s.IndexCrisis = -1;
       },
       6, 45},
      {"a calm index follows silver's carry",
       [](GameState& s) {
         s.CommodCarry(6) = 40;
         s.CommodCarry(3) = 100;
         s.SilverCrisis = 3;  // silver's target holds still
       },
       6, 103},  // silver at its target: its carry dropped by 2 first
  };
  for (const Case& c : cases) {
    Reset();
    c.set(g);
    MoveCommodities(g);
    EXPECT_EQ(g.CommodCarry(c.n), c.carry) << c.what;
  }
}

TEST_F(CommodityMoveTest, BackwardationHeadlineOnlyLateInTheQuarter) {
  const std::string headline = "Unusual 'backwardation' noted in stock index futures pricing.";
  int posted = 0;
  for (int32_t cocnt : {1350, 1351}) {
    for (int32_t run = 0; run < 40; ++run) {
      Reset();
      g.rng.Seed(run);
      for (int32_t n = 1; n <= 5; ++n) g.CommodCarry(n) = 100;
      g.CommodCarry(6) = -10;
      g.COCNT = cocnt;
      for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
      MoveCommodities(g);
      if (cocnt == 1350) {
        ASSERT_EQ(HeadlineListed(g, "backwardation"), 0) << run;
      } else if (g.Headlines(60) == headline) {
        ++posted;
      }
    }
  }
  EXPECT_GT(posted, 2);
  EXPECT_LT(posted, 20);
}

TEST_F(CommodityMoveTest, TheMonthsOfEveryMarketSeriesAreRecorded) {
  g.StockIndex = 0;
  g.IndexStart = 5000;
  MoveCommodities(g);
  EXPECT_EQ(g.StockIndex, 5000);
  for (int32_t n = 1601; n <= 1612; ++n) EXPECT_NE(g.SP_LAST(0, n), 0) << n;
  EXPECT_EQ(g.SP_LAST(1, 1605), 5000);
  EXPECT_EQ(g.SP_LAST(1, 1606), 100.0L * g.OilPrice);
  EXPECT_EQ(g.SP_LAST(1, 1607), g.GoldPrice);
}

TEST_F(CommodityMoveTest, APandemicLiftsGoldsCeilingAndFreezesItsCarry) {
  g.PANDEMIC = 2;
  g.GoldDrift = 0;
  g.CommodCarry(2) = 33;
  MoveCommodities(g);
  EXPECT_EQ(g.GoldCeiling, 5000);
  EXPECT_GE(g.GoldTarget, 3200);
  EXPECT_LT(g.GoldTarget, 5000);
  EXPECT_EQ(g.CommodCarry(2), 33);
}

TEST_F(CommodityMoveTest, GoldBasePriceAndItsDrift) {
  struct Case {
    int32_t years, quarter, drift_before;
    float price;
    int32_t drift;
    double base;
  } cases[] = {
      {2, 4, 99, 1500, 0, 1500},       // the first three years have no drift
      {3, 1, 5, 1500, 152, 1348},      // 12 quarters
      {10, 1, 5, 1500, 587, 913},      // 40 quarters
      {30, 1, 5, 4000, 2760, 1240},    // 120 quarters
      {45, 3, 5, 4000, 2840, 1160},    // 122 quarters: the years stop at thirty
      {3, 1, 5, 300, 152, 250},        // never below 250
  };
  for (const Case& c : cases) {
    Reset();
    g.Year = g.StartYear + c.years;
    g.Quarter = c.quarter;
    g.GoldDrift = c.drift_before;
    g.GoldPrice = c.price;
    const double base = GoldBasePrice(g);
    SCOPED_TRACE(c.years);
    EXPECT_EQ(g.GoldDrift, c.drift);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(g.GoldPrice, c.price) << "no devaluation with a drift standing";
  }
}

// A game more than ten years old without a drift (saved before the drift
// existed) devalues the dollar against gold once.
TEST_F(CommodityMoveTest, TheOneTimeDevaluation) {
  const platform::FormHandle prices = PricesWindow();
  g.Year = g.StartYear + 11;
  g.Quarter = 1;  // 44 quarters: a drift of 659
  g.GoldDrift = 0;
  g.GoldPrice = 1000;
  g.IndDemand(50) = 1000;
  g.TARG(50) = 3;
  EXPECT_EQ(GoldBasePrice(g), 341);
  EXPECT_EQ(g.GoldDrift, 659);
  EXPECT_EQ(g.GoldPrice, 1659);
  EXPECT_FLOAT_EQ(g.GoldCeiling, 1.1f * 1659);
  EXPECT_FLOAT_EQ(g.GoldTarget, 1.03f * 1659);
  EXPECT_EQ(g.TARG(50), 40);
  EXPECT_EQ(g.IndDemand(50), 1150);
  EXPECT_EQ(g.Headlines(60), "GOLD SOARS, AS U.S. DEVALUES THE DOLLAR AGAINST GOLD!");
  EXPECT_EQ(hp.ui.GetText(prices, 159), " 1,659.00");
  // Once: the drift now stands.
  EXPECT_EQ(GoldBasePrice(g), 1000);
  EXPECT_EQ(g.GoldPrice, 1659);
}

// Gold and wheat stayed well above their reference levels, corn well below
// its own: gold and wheat turn down, corn up, each check in one run of three.
TEST_F(CommodityMoveTest, TrendReversals) {
  int wheat_turns = 0, corn_turns = 0, gold_turns = 0;
  for (int32_t run = 0; run < 120; ++run) {
    Reset();
    g.rng.Seed(run);
    g.Year = g.StartYear + 5;
    g.Quarter = 3;
    History(1607, 2000, 2000, 1900);  // above 1.1 x 1400
    History(1609, 9, 9, 8.5);          // above 1.1 x 6.5
    History(1610, 5, 5, 5);            // below 0.9 x 6.25
    g.GoldTarget = g.WheatTarget = g.CornTarget = 100;
    TrendReversalCheck(g);
    SCOPED_TRACE(run);
    if (g.GoldTarget != 100) {
      ++gold_turns;
      EXPECT_GE(g.GoldTarget, 1400 * 0.75);
      EXPECT_LT(g.GoldTarget, 1400 * 0.9);
    }
    if (g.WheatTarget == 100) {
      EXPECT_EQ(g.CornTarget, 100);
    } else if (g.WheatTarget < 6.5 * 0.9) {
      ++wheat_turns;  // wheat set corn's target too, and corn went unchecked
      EXPECT_GE(g.WheatTarget, 6.5 * 0.75);
      EXPECT_LE(g.CornTarget, g.WheatTarget);
      EXPECT_GT(g.CornTarget, g.WheatTarget - 0.6);
    } else {
      ++corn_turns;
      EXPECT_GE(g.CornTarget, 6.25 * 1.1);
      EXPECT_LT(g.CornTarget, 6.25 * 1.25);
      EXPECT_FLOAT_EQ(g.WheatTarget, g.CornTarget + 0.5f);
    }
  }
  EXPECT_GT(wheat_turns, 20);
  EXPECT_GT(corn_turns, 10);
  EXPECT_GT(gold_turns, 20);
}

TEST_F(CommodityMoveTest, NoTrendReversalsWithoutFiveYearsOrInTheQuietQuarter) {
  struct Case {
    const char* what;
    int32_t quarter;
    bool five_years;
  } cases[] = {{"less than five years of gold", 3, false}, {"(year + quarter) MOD 4 = 1", 2, true}};
  for (const Case& c : cases) {
    for (int32_t run = 0; run < 60; ++run) {
      Reset();
      g.rng.Seed(run);
      g.Year = 2035;
      g.Quarter = c.quarter;
      History(1607, 2000, 2000, 1900);
      History(1609, 9, 9, 8.5);
      if (!c.five_years) g.SP_LAST(60, 1607) = 0;
      g.GoldTarget = g.WheatTarget = 100;
      TrendReversalCheck(g);
      ASSERT_EQ(g.GoldTarget, 100) << c.what;
      ASSERT_EQ(g.WheatTarget, 100) << c.what;
    }
  }
}

TEST_F(CommodityMoveTest, PricesShownInTheOpenWindowOnly) {
  ShowCommodPrices(g);  // closed: nothing to write, nothing fails
  const platform::FormHandle prices = PricesWindow();
  g.GoldPrice = 123456.78f;
  g.SilverPrice = 20.5f;
  g.OilPrice = 0.8532f;
  g.PrimeRate = 6.5f;
  g.LongBondYield = 7.25f;
  ShowCommodPrices(g);
  EXPECT_EQ(hp.ui.GetText(prices, 159), "23,456.78");
  EXPECT_EQ(hp.ui.GetText(prices, 161), "  20.50");
  EXPECT_EQ(hp.ui.GetText(prices, 154), "    85.32");
  EXPECT_EQ(hp.ui.GetText(prices, 152), "  6.50%");
  EXPECT_EQ(hp.ui.GetText(prices, 157), "    7.25%");
}

TEST_F(CommodityMoveTest, TheSingleScreenEditionShowsPricesOnItsMainWindow) {
  g.SingleScreen = 1;
  g.hForm1 = hp.ui.NewForm(0, {"FORM1", "Main", 0, 0, 500, 400});
  hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, 159, "", 0, 0, 60, 10});
  hp.ui.ShowModeless(g.hForm1, true);
  g.GoldPrice = 1200;
  ShowCommodPrices(g);
  EXPECT_EQ(hp.ui.GetText(g.hForm1, 159), " 1,200.00");
}

TEST_F(CommodityMoveTest, CrudeBelowFifteenDollarsIsRedrawnByTheDisplay) {
  g.OilPrice = 0.05f;
  ShowCommodPrices(g);
  EXPECT_GE(g.OilPrice, 0.1f);
  EXPECT_LT(g.OilPrice, 0.13f);
}

}  // namespace
}  // namespace tess::testing::commodity_moves_test
