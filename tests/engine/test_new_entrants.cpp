/*
 * Runs NewEntrantBlock for one company number at a time and checks its two effects: it starts a
 * company in the industry waiting in EntrantInd, and it may found an insurer in a free late
 * insurer slot. A successful start clears EntrantInd and a failed one leaves it set, so that field
 * serves as the result. The world is ready for both effects, and the tests then take conditions
 * away.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/industry_codes.h"
#include "engine/tick/quarter_blocks.h"
#include "engine/tick/tick_context.h"
#include "tests/engine/institution_world.h"

namespace tess::testing::new_entrants_test {
namespace {

// Industry 10 is short of capacity and has a dormant slot (335) that a new
// company can take; insurer 124 is active and slot 125 free.
struct EntrantWorld : InstitutionWorld {
  static constexpr int kInd = 10;
  static constexpr int kDormant = 335;

  EntrantWorld() {
    g.IndDemand(kInd) = 100000;
    g.IndName(kInd) = "STEEL";
    g.ActiveCorps = 100;
    g.EntrantInd = kInd;
    g.IndNum(kDormant) = kInd;
    g.CorpName(kDormant) = "Ab Steel";
    g.Sym(kDormant) = "AB";
    g.Quarter = 3;
    g.ExchRate = 2;
    Activate(124, kInsurerIndustry, "Old Mutual", "OMU");
    for (int n = 120; n <= 130; ++n) g.IndNum(n) = kInsurerIndustry;
    g.ST(124) = 1;
  }

  void Tick(int32_t n) {
    TickContext t;
    t.N = n;
    NewEntrantBlock(g, t);
    ExpectNoErrors();
  }
};

class NewEntrantTest : public ::testing::Test, public EntrantWorld {};

TEST_F(NewEntrantTest, APendingEntryStartsACompanyAndIsCleared) {
  Tick(500);
  EXPECT_EQ(g.ST(kDormant), 1);
  EXPECT_EQ(g.EntrantInd, 0);
}

TEST_F(NewEntrantTest, AFailedStartStaysPendingWithoutAReport) {
  g.IndNum(kDormant) = 0;  // no slot left for the industry
  // Fills what is left of the industry's 25 slots with active rivals, 335 included, so the start
  // has nowhere to go.
  for (int k = 321; k <= 345; ++k) {
    if (g.ST(k) == 0) Activate(k, kInd, "Rival", "R");
  }
  const std::string newest = g.Headlines(60);
  Tick(500);
  EXPECT_EQ(g.EntrantInd, kInd);
  EXPECT_EQ(g.Headlines(60), newest);
}

TEST_F(NewEntrantTest, FundsAndInsurersStartNoCompany) {
  for (const int n : {1590, 100}) {
    EntrantWorld w;
    w.Activate(n, n > 130 ? kFundIndustry : kInsurerIndustry, "Skip", "SKP");
    w.Tick(n);
    EXPECT_EQ(w.g.EntrantInd, kInd) << n;
    EXPECT_EQ(w.g.ST(kDormant), 0) << n;
  }
}

TEST_F(NewEntrantTest, ACrowdedMarketLetsOnlyAFewTicksTryAnEntry) {
  // The rows stand on either side of a cut-off that falls as the market fills: with 1,100 active
  // companies 501 tries and 502 does not, with 1,250 it lies between 498 and 499, with 1,301
  // between 497 and 498.
  const struct {
    int32_t active, n;
    bool tried;
  } cases[] = {
      {1250, 496, true},  {1250, 497, true},  {1250, 498, true},  {1250, 499, false}, {1250, 511, false},
      {1000, 511, true},  {1100, 501, true},  {1100, 502, false}, {1301, 497, true},  {1301, 498, false},
  };
  for (const auto& c : cases) {
    EntrantWorld w;
    w.g.Seed = 0;
    w.g.ActiveCorps = c.active;
    w.Tick(c.n);
    // The dormant slot is free in a new world, so a try succeeds and clears EntrantInd.
    EXPECT_EQ(w.g.EntrantInd == 0, c.tried) << c.active << " " << c.n;
  }
}

TEST_F(NewEntrantTest, AnUnknownIndustryIsNeverStarted) {
  for (const int16_t industry : {2, 70}) {
    EntrantWorld w;
    w.g.EntrantInd = industry;
    w.Tick(500);
    EXPECT_EQ(w.g.EntrantInd, industry);
    EXPECT_EQ(w.g.ST(kDormant), 0);
  }
}

TEST_F(NewEntrantTest, AFreeLateInsurerSlotIsFilledInTheThirdQuarterOneTimeInFour) {
  int started = 0;
  for (int i = 0; i < 200; ++i) {
    g.ST(125) = 0;
    g.IndNum(125) = kInsurerIndustry;
    Tick(125);
    if (g.ST(125) != 1) continue;
    ++started;
    // The capital, 4,000 to 6,000 dollars' worth less at most 400 of
    // founding costs, besides the reserves and the first loan.
    EXPECT_GE(g.Loan(125), 800);
    EXPECT_LE(g.Loan(125), 1450);
    // Loan and reserves came in as cash, so they are taken off to find the founders' money: at
    // ExchRate 2, between 7,600 and 11,600.
    const double capital = g.Cash(125) - g.Loan(125) - g.PolicyReserves(125);
    EXPECT_GE(capital, 2 * 4000 - 400);
    EXPECT_LE(capital, 2 * 6000 - 400);
  }
  // At one in four, 200 passes give about 50 foundings; the limits leave room for chance.
  EXPECT_GT(started, 30);
  EXPECT_LT(started, 70);
}

TEST_F(NewEntrantTest, OtherInsurerSlotsQuartersAndGapsStartNoInsurer) {
  const struct {
    int32_t slot, quarter;
    bool before_in_use;
  } cases[] = {{125, 2, true}, {125, 4, true}, {125, 3, false}, {120, 3, true}, {130, 3, true}};
  for (const auto& c : cases) {
    EntrantWorld w;
    w.g.Quarter = c.quarter;
    w.g.ST(c.slot - 1) = c.before_in_use ? 1 : 0;
    // At one chance in four, 40 ticks would miss by luck about once in 100,000 runs, so an empty
    // slot shows that the founding was barred.
    for (int i = 0; i < 40; ++i) w.Tick(c.slot);
    EXPECT_EQ(w.g.ST(c.slot), 0) << c.slot << " " << c.quarter;
  }
}

}  // namespace
}  // namespace tess::testing::new_entrants_test
