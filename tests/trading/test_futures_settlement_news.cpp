// The settlement headline: at most 75 characters, " contract" dropped
// first when it is longer (and always for a player).
#include <gtest/gtest.h>

#include <string>

#include "tests/trading/futures_world.h"
#include "trading/futures.h"

namespace tess::testing::futures_settlement_news_test {
namespace {

class SettlementNewsTest : public FuturesTest {
 protected:
  SettlementNewsTest() {
    g.Quarter = 4;
    g.COCNT = 1250;  // December's contracts go to delivery: gold at spot
    g.GoldPrice = 600;
  }
};

// " 12/2030 gold futures contract settled @ $600.00." is 49 characters after
// the owner's symbol, 40 without " contract".
TEST_F(SettlementNewsTest, TheHeadlineKeepsWithin75Characters) {
  const struct {
    int symbol_length;
    bool posted;
    bool with_contract;
  } cases[] = {
      {26, true, true},    // 75
      {27, true, false},   // 76, then 67
      {35, true, false},   // 84, then 75
      {36, false, false},  // 85, then 76
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol_length);
    g.Headlines.Clear();
    const std::string sym(static_cast<std::size_t>(c.symbol_length), 'X');
    Owner(kCo, 10, sym);
    g.Cash(kCo) = 100;
    Records({Rec("GOLD", kCo, 1, 12, 2030, 0.05, 500)});
    SettleFutures(g, 1, 1, 1, 1);
    EXPECT_EQ(g.FuturesLedger(0), "0");
    const std::string with = sym + " 12/2030 gold futures contract settled @ $600.00.";
    const std::string without = sym + " 12/2030 gold futures settled @ $600.00.";
    EXPECT_EQ(Posted(with), c.posted && c.with_contract);
    EXPECT_EQ(Posted(without), c.posted && !c.with_contract);
    EXPECT_EQ(Headlines(), c.posted ? 1 : 0);
  }
}

}  // namespace
}  // namespace tess::testing::futures_settlement_news_test
