// A fund that adds to a single holding says "one stock".
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/fund_world.h"
#include "trading/funds.h"

namespace tess::testing::fund_headline_count_test {
namespace {

constexpr int32_t kEtf = 1590;

class FundHeadlineCount : public FundWorld {};

TEST_F(FundHeadlineCount, OnePurchaseIsOneStock) {
  bool said_one = false;
  for (uint32_t seed = 1; seed <= 12 && !said_one; ++seed) {
    g.rng.Seed(seed);
    Fund(kEtf, "HLTF", 5000);
    Stakes(kEtf, 11, 400, 21);
        for (int32_t c : {401, 403, 404, 405, 406, 407, 408, 409, 410, 411}) g.MktValue(c) = 2000;  // all dear but one
    ASSERT_EQ(ETFAddToPositions(g, kEtf, 0), 1);
    EXPECT_FALSE(PostedPart("one stocks")) << seed;
    said_one = PostedPart("Exchange-Traded Fund HLTF adds to its holdings in one stock.");
  }
  EXPECT_TRUE(said_one);
}

}  // namespace
}  // namespace tess::testing::fund_headline_count_test
