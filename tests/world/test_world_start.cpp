// A new game on the shipped world opens sound: what the world data gives
// and what the game's set-up makes of it leave every bank, insurer and
// company with more assets than debts, and no bank or insurer fails in the
// first quarter. The set-up draws at random, so a few seeds are tried.
#include <gtest/gtest.h>

#include <string>

#include "core/entity_ranges.h"
#include "market/valuation.h"
#include "setup/initial_financials.h"
#include "soak/shipped_game.h"
#include "tests/support/shipped_data.h"

namespace tess {
namespace {

constexpr int32_t kQuarterTicks = 1600;

// The game as File / New Game leaves it: generated, and its earnings drawn
// once more after the welcome letter.
class ShippedWorldStart : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.generated());
    InitEarnings(*game.g);
  }
  soak::ShippedGame game{tess::testing::ShippedDataDir(), {10, 1, 5, GetParam()}};
};

TEST_P(ShippedWorldStart, NoCorporationStartsInsolvent) {
  GameState& g = *game.g;
  for (int32_t n = kFirstBank; n <= kLastCompany; ++n) {
    if (g.ST(n) != 1) continue;
    CorpInfoItems(g, n);
    EXPECT_GT(g.NetWorth, 0) << "entity " << n << " " << g.Sym(n) << " rated " << g.RatingText
                             << ": assets " << g.TotalAssets << ", debt " << g.TotalDebt;
  }
}

TEST_P(ShippedWorldStart, NoBankOrInsurerFailsInTheFirstQuarter) {
  GameState& g = *game.g;
  game.AllComputer();
  game.FastForward(kQuarterTicks);
  for (int32_t n = kFirstBank; n <= kLastInsurer; ++n)
    EXPECT_NE(g.ST(n), 2) << "entity " << n << " " << g.Sym(n) << " failed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedWorldStart, ::testing::Values(1u, 7u, 4242u));

}  // namespace
}  // namespace tess
