/*
 * Checks how commodity markets are opened, loaded and kept within bounds. OpenMarkets draws
 * opening prices, targets and carries; CommodSetup fills in the names and, when a spot price is
 * zero, opens the markets and moves them once; CommodBands redraws floors and ceilings and pulls
 * stray prices back. The tests change the fixture's game state, make one of these calls and
 * compare the result with a range, because most results are random draws. Exact values are
 * expected where nothing should be drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/trading/commodity_world.h"
#include "trading/commodities.h"
#include "trading/commodities/market_open.h"
#include "trading/market_setup.h"

namespace tess::testing::commodity_market_test {
namespace {

class CommodityMarketTest : public CommodityTest {};

// The opening draws of many new games stay in their ranges.
TEST_F(CommodityMarketTest, OpeningPricesAndCarriesOfNewGames) {
  // Both the generator and the game's own seed change with each run, so the ranges are tried on
  // 200 different openings.
  for (int32_t run = 0; run < 200; ++run) {
    g.rng.Seed(run);
    g.Seed = run * 7;
    commod::OpenMarkets(g);
    SCOPED_TRACE(run);
    EXPECT_GE(g.GoldPrice, 1100);
    EXPECT_LE(g.GoldPrice, 1299);
    // The target lies within 15% of the price either way: gold at 1,200 allows 1,020 to 1,380. The
    // small slack absorbs single-precision rounding.
    EXPECT_GE(g.GoldTarget, 0.85 * g.GoldPrice - 0.01);
    EXPECT_LE(g.GoldTarget, 1.15 * g.GoldPrice + 0.01);
    EXPECT_GE(g.SilverPrice, 17.5);
    EXPECT_LE(g.SilverPrice, 21.5);
    EXPECT_GE(g.WheatPrice, 5);
    EXPECT_LT(g.WheatPrice, 7);
    // Corn is priced off wheat: with wheat at 6.00 it lies between 3.78 and 6.78.
    EXPECT_GE(g.CornPrice, 0.63 * g.WheatPrice - 1e-4);
    EXPECT_LE(g.CornPrice, 1.13 * g.WheatPrice + 1e-4);
    // The corn target follows the wheat target, not the corn price.
    EXPECT_GE(g.CornTarget, 0.9 * g.WheatTarget - 1e-4);
    EXPECT_LE(g.CornTarget, 1.1 * g.WheatTarget + 1e-4);
    EXPECT_GE(g.CommodCarry(2), 30);
    EXPECT_LE(g.CommodCarry(2), 70);
    EXPECT_GE(g.CommodCarry(3), 20);
    EXPECT_GE(g.CommodCarry(1), -10);
    EXPECT_LE(g.CommodCarry(1), 90);
    // The stock index (6) starts with the same carry as silver (3).
    EXPECT_EQ(g.CommodCarry(6), g.CommodCarry(3));
  }
}

TEST_F(CommodityMarketTest, ANewGameNamesOpensBandsAndMovesTheMarket) {
  for (int32_t n = 1; n <= 8; ++n) g.CommodName(n).clear();
  // Zero spot prices are what make the setup treat this as a new game; with prices standing it
  // would only fill in the names.
  g.GoldPrice = g.SilverPrice = g.WheatPrice = g.CornPrice = 0;
  g.GoldTarget = g.GoldFloor = g.GoldCeiling = 0;
  CommodSetup(g);
  const std::array<const char*, 8> names = {"OIL", "GOLD", "SILVER", "WHEAT", "CORN", "STOCKS", "BITCOIN", "ETHEREUM"};
  for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(g.CommodName(n), names[n - 1]);
  EXPECT_EQ(g.CommodName(9), "");
  // One price step from the opening price at most.
  EXPECT_GT(g.GoldPrice, 1000);
  EXPECT_LT(g.GoldPrice, 1400);
  EXPECT_GT(g.GoldFloor, 300);
  EXPECT_GE(g.GoldCeiling, 1200);
  EXPECT_NE(g.SP_LAST(0, 1607), 0) << "the move recorded the month's gold price";
}

// A loaded game keeps every price, target, band and carry, and draws nothing.
TEST_F(CommodityMarketTest, ALoadedGameOnlyGetsItsNames) {
  for (int32_t n = 1; n <= 8; ++n) g.CommodName(n).clear();
  // An odd value that would show up a redrawn or moved carry.
  g.CommodCarry(4) = -7;
  const std::array<float, 9> before = {g.GoldPrice, g.GoldTarget, g.GoldFloor, g.SilverCeiling, g.WheatPrice,
                                       g.CornPrice, g.CornTarget, g.OilPrice, g.OilTarget};
  // A copy taken before the call: if both generators give the same next number afterwards, the
  // setup drew nothing.
  Rng reference = g.rng;
  CommodSetup(g);
  const std::array<float, 9> after = {g.GoldPrice, g.GoldTarget, g.GoldFloor, g.SilverCeiling, g.WheatPrice,
                                      g.CornPrice, g.CornTarget, g.OilPrice, g.OilTarget};
  EXPECT_EQ(after, before);
  EXPECT_EQ(g.CommodCarry(4), -7);
  EXPECT_EQ(g.CommodName(6), "STOCKS");
  EXPECT_EQ(g.rng.Rnd(), reference.Rnd());
  // No gold price was recorded for the month, so the market was not moved either.
  EXPECT_EQ(g.SP_LAST(0, 1607), 0);
}

// A saved game with only some spot prices zero opens all four markets and
// the carries afresh.
TEST_F(CommodityMarketTest, OneZeroSpotPriceReopensEveryMarket) {
  // Only gold is zero. The other prices are set far above their opening ranges, such as silver at
  // 60 against at most 21.50, so a market that was left alone would fail the checks below.
  g.GoldPrice = 0;
  g.SilverPrice = g.SilverTarget = 60;
  g.WheatPrice = g.WheatTarget = 15;
  g.CornPrice = g.CornTarget = 15;
  for (int32_t n = 1; n <= 6; ++n) g.CommodCarry(n) = 150;
  CommodSetup(g);
  EXPECT_GT(g.GoldPrice, 1000);
  EXPECT_LT(g.SilverPrice, 25);
  EXPECT_LT(g.WheatPrice, 8);
  EXPECT_LT(g.CornPrice, 9);
  EXPECT_LE(g.CommodCarry(2), 70 + 55 + 50);  // redrawn, then one move
  EXPECT_NE(g.CommodCarry(4), 150);
}

TEST_F(CommodityMarketTest, BandsRedrawnOutsideAShock) {
  CommodBands(g);
  EXPECT_GE(g.GoldFloor, 400);
  EXPECT_LT(g.GoldFloor, 800);
  EXPECT_GE(g.GoldCeiling, 1200);
  EXPECT_LE(g.GoldCeiling, 4200);
  EXPECT_GE(g.SilverFloor, 4);
  EXPECT_LT(g.SilverFloor, 7);
  EXPECT_GE(g.WheatFloor, 1.9);
  EXPECT_LT(g.WheatFloor, 2.9);
  EXPECT_GE(g.CornCeiling, 7);
  EXPECT_LT(g.CornCeiling, 17);
}

TEST_F(CommodityMarketTest, GoldShockKeepsTheBandButLiftsATargetBelowTheFloor) {
  // A negative crisis value counts as a shock too, so the band of 900 to 1,000 must survive the
  // call.
  g.GoldCrisis = -2;
  g.GoldFloor = 900;
  g.GoldCeiling = 1000;
  g.GoldTarget = 850;
  CommodBands(g);
  EXPECT_EQ(g.GoldFloor, 900);
  EXPECT_EQ(g.GoldCeiling, 1000);
  // The target of 850 lies under the floor of 900 and is lifted to 4% above it: 900 x 1.04 = 936.
  EXPECT_FLOAT_EQ(g.GoldTarget, 936);
}

TEST_F(CommodityMarketTest, PricesAndTargetsOutOfBounds) {
  // The lambdas capture nothing, as they must to convert to plain function pointers, so each takes
  // the game state as its argument.
  struct Case {
    const char* what;
    void (*set)(GameState&);
    bool (*holds)(const GameState&);
  } cases[] = {
      {"wheat 18.5 comes down to 17..18", [](GameState& s) { s.WheatPrice = 18.5f; },
       [](const GameState& s) { return s.WheatPrice >= 17 && s.WheatPrice < 18; }},
      {"a grain shock keeps wheat at 18.5",
       [](GameState& s) {
         s.WheatPrice = 18.5f;
         s.GrainCrisis = 4;
       },
       [](const GameState& s) { return s.WheatPrice == 18.5f && s.WheatFloor == 2.5f; }},
      {"negative spot prices become positive",
       [](GameState& s) {
         // Oil is held in hundreds of dollars, so -0.9 stands for -$90. Only the sign changes; the
         // size of each price is kept.
         s.OilPrice = -0.9f;
         s.SilverPrice = -20;
         s.CornPrice = -5;
       },
       [](const GameState& s) { return s.OilPrice == 0.9f && s.SilverPrice == 20 && s.CornPrice == 5; }},
      {"very dear gold comes down", [](GameState& s) { s.GoldPrice = 5000; },
       [](const GameState& s) { return s.GoldPrice >= 4000 && s.GoldPrice < 4150; }},
      {"gold's target above 4100 becomes its ceiling", [](GameState& s) { s.GoldTarget = 4200; },
       [](const GameState& s) { return s.GoldTarget == s.GoldCeiling; }},
      {"a pandemic leaves gold alone",
       [](GameState& s) {
         // The same 5,000 that falls to between 4,000 and 4,150 in the case above stays put here,
         // and so does gold's band.
         s.PANDEMIC = 3;
         s.GoldPrice = 5000;
       },
       [](const GameState& s) { return s.GoldPrice == 5000 && s.GoldFloor == 700 && s.GoldCeiling == 3000; }},
      {"silver above 67 comes down", [](GameState& s) { s.SilverPrice = 80; },
       [](const GameState& s) { return s.SilverPrice >= 64 && s.SilverPrice < 67; }},
      {"corn below 1.75 goes up", [](GameState& s) { s.CornPrice = 1; },
       [](const GameState& s) { return s.CornPrice >= 1.8 && s.CornPrice < 2.1; }},
  };
  for (const Case& c : cases) {
    // Starts each case from the fixture's state, or a crisis or pandemic set by one case would
    // change the outcome of the next.
    Reset();
    c.set(g);
    CommodBands(g);
    EXPECT_TRUE(c.holds(g)) << c.what;
  }
}

}  // namespace
}  // namespace tess::testing::commodity_market_test
