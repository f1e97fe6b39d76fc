// The leader of an industry: its active company with the largest working
// capital, whatever the sign.
#include <utility>
#include <vector>

#include "market/supply_demand.h"
#include "tests/market/fixture.h"

namespace tess::testing::supply_demand_leader_test {
namespace {

constexpr int16_t kInd = 12;

class SupplyDemandLeaderTest : public MarketTest {};

TEST_F(SupplyDemandLeaderTest, TheLargestWorkingCapitalLeadsEvenAtZeroOrBelow) {
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, double>> companies;  // entity, working capital
    int32_t leader;
  } cases[] = {
      {"all below 0", {{240, -50}, {241, -20}, {242, -80}}, 241},
      {"all at 0: the lower number", {{250, 0}, {251, 0}}, 250},
      {"one above 0", {{260, -10}, {261, 5}}, 261},
      {"no active company", {}, 0},
  };
  for (const auto& c : cases) {
    for (int32_t e = 240; e <= 261; ++e) g.ST(e) = 0;
    for (const auto& [e, capital] : c.companies) {
      Activate(e, kInd);
      g.WorkingCapital(e) = capital;
    }
    g.IndDemand(kInd) = 1000;
    EXPECT_EQ(SupplyDemand(g, kInd), c.leader) << c.name;
  }
}

}  // namespace
}  // namespace tess::testing::supply_demand_leader_test
