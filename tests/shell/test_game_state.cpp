/*
 * Checks that an error raised inside Trap reaches the reporter installed in the game state, with
 * its number, routine and entity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace tess::game_state_test {
namespace {

TEST(GameState, TrappedErrorsReachTheInstalledReporter) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  auto g = MakeGameState(hp.platform);
  std::vector<ErrorReport> seen;
  g->report_error = [&](GameState&, const ErrorReport& r) { seen.push_back(r); };
  Table<int> t(1, 3);
  // Index 4 is one past the table's upper bound of 3, so the assignment fails; the last callback
  // supplies entity 12.
  Trap(*g, "ShowGameDate", [&] { t(4) = 1; }, [] { return "x"; }, [] { return 12; });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].number, kErrOutOfRange);
  EXPECT_EQ(seen[0].routine, "ShowGameDate");
  EXPECT_EQ(seen[0].entity, 12);
}

}  // namespace
}  // namespace tess::game_state_test
