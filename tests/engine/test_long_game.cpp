// A long game grows nothing: two years of a shipped-world game, played
// headless with no recorder installed, leave the heap where the first year
// left it, give or take what a busy game legitimately moves.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"

namespace tess::long_game_test {
namespace {

constexpr int32_t kPassTicks = 1600;
// A log of every call of the tick's placeholders grows by about half a
// megabyte a year; without one, a year moves the heap by a few hundred bytes.
constexpr long kMostGrowthPerYear = 64 * 1024;

long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

// Plays whole passes until the year `year` has begun.
void PlayUntil(soak::ShippedGame& game, int32_t year) {
  for (int pass = 0; pass < 8 && game.g->Year < year; ++pass) game.FastForward(kPassTicks);
  ASSERT_EQ(game.g->Year, year);
}

TEST(LongGame, TwoYearsKeepNoGrowingLog) {
  soak::ShippedGame game(tess::testing::ShippedDataDir(), {10, 1, 5, 4242});
  ASSERT_TRUE(game.generated());
  ASSERT_EQ(game.g->recorder, nullptr);
  game.AllComputer();
  PlayUntil(game, game.g->StartYear + 1);
  const long after_one = HeapInUse();
  PlayUntil(game, game.g->StartYear + 2);
  const long after_two = HeapInUse();
  EXPECT_LT(after_two - after_one, kMostGrowthPerYear)
      << "the second year grew the heap from " << after_one << " to " << after_two << " bytes";
}

}  // namespace
}  // namespace tess::long_game_test
