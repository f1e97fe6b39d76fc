// The market-share test of a company holding stakes in competitors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/finance/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::market_share_test {
namespace {

constexpr int32_t kC = 300;
constexpr int32_t kFirstRival = 500;  // rivals 500..514, one in each slot of the holder

class MarketShareTest : public BooksTest {
 protected:
  // The holder holds `stake` % of a rival of its size in every slot, so the
  // slot drawn always holds one; `same_owner` puts the rivals in its group.
  void World(int64_t stake, bool same_owner, double cash = 100) {
    Corp(kC, 12, "HLDR");
    g.Owner(kC) = kC;
    g.WorkingCapital(kC) = 400;
    g.Cash(kC) = cash;
    g.GR(kC) = 5;
    for (int32_t k = 1; k <= 15; ++k) {
      const int32_t r = kFirstRival + k - 1;
      Corp(r, 12, "R" + std::to_string(k));
      g.WorkingCapital(r) = 400;
      g.Owner(r) = same_owner ? kC : r;
      g.GR(r) = 5;
      Holds(kC, k, r, stake);
    }
  }
  void Test(int64_t share) {
    g.PassVal1 = static_cast<double>(share);
    MarkShare(g, kC);
  }
  int64_t StakesHeld() {
    int64_t total = 0;
    for (int32_t k = 1; k <= 15; ++k) total += g.HoldCorp(k, kC) != 0 ? g.HoldShares(k, kC) : 0;
    return total;
  }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

TEST_F(MarketShareTest, ADominantPairUnderOneControllerIsBrokenUpTwoTimesInThree) {
  int divested = 0, cut = 0;
  for (int i = 0; i < 60; ++i) {
    World(30, true);
    Test(30);  // 30 x (1 + 400 / 400) = 60 of the industry
    EXPECT_EQ(g.PassVal1, 0);
    if (StakesHeld() < 15 * 30) {
      ++divested;
    } else {
      ++cut;
      EXPECT_EQ(g.GR(kC), -10);
    }
  }
  ExpectNoErrors();
  EXPECT_GT(divested, 30);
  EXPECT_LT(divested, 50);
  EXPECT_EQ(divested + cut, 60);
}

TEST_F(MarketShareTest, DifferentControllersBuyUpToFortyPercentOfTheFloat) {
  const struct {
    int64_t stake;
    double cash;
    int64_t after;
  } cases[] = {
      {30, 1e6, 58},  // 40 % of a float of 70
      {70, 1e6, 100},  // a float of 30 is bought whole
      {30, 0, 30},    // cash and credit do not cover 1.8 times the price
  };
  for (const auto& c : cases) {
    World(c.stake, false, c.cash);
    Test(30);
    ExpectNoErrors();
    EXPECT_GE(g.GR(kC), 5) << c.stake << " " << c.cash;
    int64_t most = 0;
    for (int32_t k = 1; k <= 15; ++k) most = std::max(most, g.HoldShares(k, kC));
    EXPECT_EQ(most, c.after) << c.stake << " " << c.cash;
  }
}

TEST_F(MarketShareTest, AWhollyOwnedRivalIsMergedWhateverTheShares) {
  for (const int64_t share : {25, 60}) {
    World(100, false);
    Test(share);
    ExpectNoErrors();
    int gone = 0;
    for (int32_t r = kFirstRival; r < kFirstRival + 15; ++r) gone += g.ST(r) == 2 ? 1 : 0;
    EXPECT_EQ(gone, 1) << share;
  }
}

TEST_F(MarketShareTest, HalfTheIndustryOrMoreNeverBuys) {
  World(10, false, 1e6);
  Test(50);
  ExpectNoErrors();
  EXPECT_EQ(StakesHeld(), 15 * 10);
}

}  // namespace
}  // namespace tess::testing::market_share_test
