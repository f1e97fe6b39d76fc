// What the single-screen desk says of itself: the transactions label's
// tooltip.
#include <gtest/gtest.h>

#include <string>

#include "single/desk_ids.h"
#include "tests/single/desk_world.h"

namespace tess::desk_texts_test {
namespace {

using testing::DeskWindowWorld;
using testing::FormDriver;

struct DeskTexts : ::testing::Test, DeskWindowWorld {};

TEST_F(DeskTexts, TransactionsLabelSaysTradesAndTimeUseTheTurn) {
  std::string tip;
  Show([&](FormDriver& f) { tip = f.Tooltip(kTransactionsLabel); });
  EXPECT_NE(tip.find("trade"), std::string::npos) << tip;
  EXPECT_NE(tip.find("quarter"), std::string::npos) << tip;
}

}  // namespace
}  // namespace tess::desk_texts_test
