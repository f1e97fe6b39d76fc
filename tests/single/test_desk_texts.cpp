// What the single-screen desk says of itself: the transactions label's
// tooltip is the main window's, whose wording the shell's test checks.
#include <gtest/gtest.h>

#include <string>

#include "shell/main_ids.h"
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
  EXPECT_EQ(tip, kTransactionsTip);
}

}  // namespace
}  // namespace tess::desk_texts_test
