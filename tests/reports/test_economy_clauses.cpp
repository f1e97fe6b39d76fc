// The clause the daily commentary adds to the state of the economy, by the
// growth rate and the level it is moving toward, with no history to read.
#include <string>

#include "reports/analysis.h"
#include "tests/reports/commentary_fixture.h"

namespace tess::testing::economy_clauses_test {
namespace {

using EconomyClausesTest = CommentaryWorld;

// Many rows come in pairs that sit on either side of a limit with all else equal. From growth of
// -9, for example, a target of -14.1 deepens the crisis while -13.9 only shows no sign of
// recovery.
TEST_F(EconomyClausesTest, TheClauseFollowsGrowthAndItsTarget) {
  const struct {
    float growth, target;
    // Chooses between wordings of one verdict: at -9 toward -14.1, quarter 2 says "deepening" and
    // quarter 3 "growing more serious".
    int32_t quarter;
    // Matters in the last rows, where 1.36 in place of 1 turns "higher oil prices" into "even
    // higher oil prices".
    double oil;
    // A fragment, often cut in mid-sentence, so a row ties down only the words it is about. Rates
    // carry one decimal: -3 is expected as -3.0%.
    const char* said;
  } cases[] = {
      {-9, 0, 2, 1, "depression, and shows no sign of recovering soon. "},
      {-9, 0.1f, 2, 1, "depression, but government officials say renewed prosperity is just around the corner. "},
      {-9, -14.1f, 2, 1, "depression, and the crisis appears to be deepening. "},
      {-9, -14.1f, 3, 1, "depression, and the crisis appears to be growing more serious. "},
      {-9, -13.9f, 2, 1, "depression, and shows no sign of recovering soon. "},
      {-5.1f, -5.1f, 2, 1, "in a sharp recession, experiencing negative economic growth of -5.1%. "},
      {-4.9f, -4.9f, 2, 1, "in a recession, experiencing negative economic growth of -4.9%. "},
      {-2.4f, -2.4f, 2, 1, "in a mild recession, experiencing negative economic growth of -2.4%. "},
      {-3, 2.1f, 2, 1, "of -3.0%, but appears to be on the road to recovery. "},
      {-3, 2, 2, 1, "of -3.0%. "},
      {-1.9f, 2.1f, 3, 1, "of -1.9%, but the worst appears to be over. "},
      {-2.1f, 2.1f, 3, 1, "of -2.1%, but appears to be on the road to recovery. "},
      {-2, -5.1f, 2, 1, "of -2.0% and weakening is projected to continue for some time. "},
      {-2, -4.9f, 2, 1, "of -2.0%. "},
      {0.5f, -1.1f, 2, 1, " rate, and is in danger of slipping into recession. "},
      {0.5f, -0.9f, 2, 1, "0.5% rate. "},
      {6, 7.1f, 2, 1, "annual rate), which may lead to higher oil prices and rising interest rates"},
      {6, 7.1f, 2, 1.36, "annual rate), which may lead to even higher oil prices"},
      {6, 6.9f, 2, 1, "annual rate). "},
  };
  // Every field that drives the text is set on each pass, so no row inherits a value from the one
  // before.
  for (const auto& k : cases) {
    g.GDPRate = k.growth;
    g.GDPTarget = k.target;
    g.Quarter = k.quarter;
    g.OilPrice = k.oil;
    const std::string text = Notes(0);
    EXPECT_NE(text.find(k.said), std::string::npos) << k.growth << " toward " << k.target << "\n" << text;
  }
}

// Moderate growth above a target over 1 is not sustainable when oil is
// heading above 1.3 and the Fed's rate is above 6.75.
TEST_F(EconomyClausesTest, ModerateGrowthMayNotBeSustainable) {
  // The first row meets every condition. Each later row breaks just one: oil target 1.29, Fed rate
  // 6.74, a target of 3 that growth does not exceed, and a target of 0.9.
  const struct {
    float oil_target, fed_rate, growth, target;
    const char* said;
  } cases[] = {
      {1.31f, 6.76f, 3, 2, "3.0%, which may not be sustainable. "},
      {1.29f, 6.76f, 3, 2, "3.0%, which appears to be sustainable. "},
      {1.31f, 6.74f, 3, 2, "3.0%, which appears to be sustainable. "},
      {1.31f, 6.76f, 3, 3, "3.0%, which appears to be sustainable. "},
      {1.31f, 6.76f, 3, 0.9f, "3.0%, which appears to be sustainable. "},
  };
  // Only these four values change; the quarter and the present oil price stay as the fixture left
  // them.
  for (const auto& k : cases) {
    g.OilTarget = k.oil_target;
    g.FedRate = k.fed_rate;
    g.GDPRate = k.growth;
    g.GDPTarget = k.target;
    const std::string text = Notes(0);
    EXPECT_NE(text.find(k.said), std::string::npos) << k.oil_target << " " << k.fed_rate << " " << k.target << "\n"
                                                     << text;
  }
}

}  // namespace
}  // namespace tess::testing::economy_clauses_test
