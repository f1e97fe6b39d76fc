#include "market/supply_demand.h"

#include <vector>

#include "tests/market/fixture.h"

namespace tess::testing::supply_demand_test {
namespace {

constexpr int16_t kInd = 12;

class SupplyDemandTest : public MarketTest {
 protected:
  void Company(int e, double working_capital, int growth = 0, int industry = kInd) {
    Activate(e, industry);
    g.WorkingCapital(e) = working_capital;
    g.GR(e) = static_cast<int16_t>(growth);
  }
};

TEST_F(SupplyDemandTest, BalancedIndustryNowAndAhead) {
  Company(200, 500, 10);
  Company(201, 300, 10);
  Company(202, 900, 10, kInd + 1);  // another industry
  g.IndDemand(kInd) = 1000;
  g.IndGrowth(kInd) = 10;
  g.TARG(kInd) = 5;
  EXPECT_EQ(SupplyDemand(g, kInd), 200);
  EXPECT_DOUBLE_EQ(g.PassVal1, 20);
  EXPECT_DOUBLE_EQ(g.IndCapacity(kInd), 20);
  EXPECT_DOUBLE_EQ(g.PassVal2, 20);  // 840 of capacity against 1050 of demand
  EXPECT_DOUBLE_EQ(g.PassVal3, 840);
  EXPECT_DOUBLE_EQ(g.IndTotal, 800);
  EXPECT_EQ(g.IndDemand(kInd), 1000);
  EXPECT_EQ(g.TARG(kInd), 5);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SupplyDemandTest, EmptyIndustryCutsDemand) {
  g.IndDemand(kInd) = 1000;
  g.TARG(kInd) = 10;
  g.PassVal3 = 99;
  EXPECT_EQ(SupplyDemand(g, kInd), 0);
  EXPECT_DOUBLE_EQ(g.PassVal1, 100);
  EXPECT_DOUBLE_EQ(g.PassVal2, 100);
  EXPECT_DOUBLE_EQ(g.PassVal3, 0);
  EXPECT_EQ(g.IndDemand(kInd), 990);
  EXPECT_EQ(g.TARG(kInd), 9);
}

TEST_F(SupplyDemandTest, ExcessCapacityIsClampedAndMayRaiseDemand) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Company(200, 3000);
    g.IndDemand(kInd) = 1000;
    g.IndGrowth(kInd) = 0;
    g.TARG(kInd) = 4;
    SupplyDemand(g, kInd);
    EXPECT_GE(g.PassVal1, -25);
    EXPECT_LT(g.PassVal1, -15);
    EXPECT_GE(g.PassVal2, -30);
    EXPECT_LT(g.PassVal2, -20);
    const bool raised = g.IndDemand(kInd) == 1010;
    EXPECT_TRUE(raised || g.IndDemand(kInd) == 1000);
    EXPECT_EQ(g.TARG(kInd), raised ? 5 : 4);
  }
}

TEST_F(SupplyDemandTest, IndustryWithoutDemandCountsAsExcessCapacity) {
  Company(200, 300);
  g.IndDemand(kInd) = 0;
  EXPECT_EQ(SupplyDemand(g, kInd), 200);
  EXPECT_TRUE(errors.empty());
  EXPECT_GE(g.PassVal1, -25);
  EXPECT_LT(g.PassVal1, -15);
  EXPECT_GE(g.PassVal2, -30);
  EXPECT_LT(g.PassVal2, -20);
}

TEST_F(SupplyDemandTest, EqualLeadersGiveTheLowerNumber) {
  Company(250, 400);
  Company(240, 400);
  Company(245, -50);
  g.IndDemand(kInd) = 1000;
  EXPECT_EQ(SupplyDemand(g, kInd), 240);
}

TEST_F(SupplyDemandTest, MoreThan25CompaniesSetIndStep) {
  g.IndDemand(kInd) = 1000;
  for (int e = 300; e < 325; ++e) Company(e, 10);
  g.IndStep = 3;
  SupplyDemand(g, kInd);
  EXPECT_EQ(g.IndStep, 3);
  Company(325, 10);
  SupplyDemand(g, kInd);
  EXPECT_EQ(g.IndStep, kInd);
}

TEST_F(SupplyDemandTest, DominantLeaderWhoseTurnIsNextLosesGrowth) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    Company(200, 400, 10);  // 40 % of the industry
    Company(201, 300, 10);
    Company(202, 300, 10);
    g.IndDemand(kInd) = 1000;
    g.COCNT = 199;
    SupplyDemand(g, kInd);
    EXPECT_GE(g.GR(200), 6);
    EXPECT_LE(g.GR(200), 9);
    EXPECT_EQ(g.GR(201), 10);
  }
  g.COCNT = 150;  // not its turn
  g.GR(200) = 10;
  SupplyDemand(g, kInd);
  EXPECT_EQ(g.GR(200), 10);
}

// With no capital above 0 the leader's share has no meaning: the dominance
// trim is skipped, the rest of the routine runs and the leader is still
// returned for the outlook texts.
TEST_F(SupplyDemandTest, LeaderWithoutCapitalKeepsItsGrowth) {
  const struct {
    const char* name;
    std::vector<double> capital;  // of the companies 260, 261, ...
    double total, shortfall;
  } cases[] = {
      {"industry at 0", {0, 0}, 0, 100},        // 100 x (1 - 0 / 1000)
      {"lone company at -5", {-5}, -5, 100},  // no capacity: no more than the whole demand
      {"10 and -10", {10, -10}, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.ST(261) = 0;
    for (std::size_t i = 0; i < c.capital.size(); ++i)
      Company(260 + static_cast<int>(i), c.capital[i], 10);
    g.IndDemand(kInd) = 1000;
    g.TARG(kInd) = 0;
    g.COCNT = 259;  // the leader's turn is next
    EXPECT_EQ(SupplyDemand(g, kInd), 260);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(g.GR(260), 10);
    EXPECT_DOUBLE_EQ(g.IndTotal, c.total);
    EXPECT_DOUBLE_EQ(g.PassVal1, c.shortfall);
    EXPECT_EQ(g.IndDemand(kInd), 990);  // a shortfall above 40 always cuts demand
  }
}

// Capacity covers the demand in part, or none of it: the gap now and ahead
// is at most the whole demand, however far the working capital sums below 0,
// and so is the gap the industry keeps (a saved game's cell).
TEST_F(SupplyDemandTest, AShortfallIsAtMostTheWholeDemand) {
  const struct {
    const char* name;
    double capital;
    double shortfall;
  } cases[] = {
      {"a little capacity", 1, 99.9},
      {"none", 0, 100},
      {"a little below none", -1, 100},
      {"far below none", -1e9, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Company(270, c.capital);
    g.IndDemand(kInd) = 1000;
    g.IndGrowth(kInd) = 0;
    SupplyDemand(g, kInd);
    EXPECT_DOUBLE_EQ(g.PassVal1, c.shortfall);
    EXPECT_DOUBLE_EQ(g.IndCapacity(kInd), c.shortfall);
    EXPECT_LE(g.PassVal2, 100);
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(SupplyDemandTest, IndustriesOutside3To69WriteNothing) {
  for (int16_t ind : {0, 2, 70, 71}) {
    SCOPED_TRACE(ind);
    Company(200 + ind, 500, 0, ind);
    g.PassVal1 = 7;
    g.IndTotal = 8;
    g.IndDemand(ind) = 100;
    EXPECT_EQ(SupplyDemand(g, ind), 0);
    EXPECT_EQ(g.PassVal1, 7);
    EXPECT_EQ(g.IndTotal, 8);
    EXPECT_EQ(g.IndDemand(ind), 100);
  }
}

TEST(SpendType, ResearchOrMarketingIndustries) {
  struct Case {
    int16_t industry;
    int32_t type;
  };
  for (const Case& c : {Case{70, 0}, {71, 0}, {0, 0}, {-1, 0}, {20, 1}, {21, 1}, {22, 1}, {3, 1},
                        {69, 1}, {15, 2}, {19, 2}, {1, 2}, {2, 2}, {66, 2}, {41, 2}, {48, 2}})
    EXPECT_EQ(SpendType(c.industry), c.type) << c.industry;
}

}  // namespace
}  // namespace tess::testing::supply_demand_test
