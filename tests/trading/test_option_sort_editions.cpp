// The option ledger's sort by expiry in either edition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/trading/option_world.h"
#include "trading/options.h"

namespace tess::testing::option_sort_editions_test {
namespace {

class OptionSortEditionsTest : public OptionTest {};

// The records need several passes to come into order; the single-screen
// edition, too, sorts them all.
TEST_F(OptionSortEditionsTest, BothEditionsSortTheWholeList) {
  for (const int32_t single : {0, 1}) {
    g.SingleScreen = single;
    std::vector<std::string> falling;
    for (int m = 12; m >= 1; --m) falling.push_back(Rec(C, 1, 1, 1, 100, m, kYear, 1));
    g.OptionLedger.Clear();
    g.OptionLedger(0) = std::to_string(falling.size());
    for (std::size_t i = 0; i < falling.size(); ++i) g.OptionLedger(static_cast<long>(i + 1)) = falling[i];
    PackOptionLedger(g);
    for (long i = 1; i <= 12; ++i)
      EXPECT_EQ(g.OptionLedger(i), falling[static_cast<std::size_t>(12 - i)]) << single << " " << i;
  }
}

}  // namespace
}  // namespace tess::testing::option_sort_editions_test
