#include <gtest/gtest.h>

#include "setup/save_file.h"

#include <string>
#include <vector>

#include "saved_game_fixture.h"
#include "trading/options.h"

namespace tess::option_save_test {
namespace {

class OptionSaveTest : public testing::SavedGameTest {};

// The option ledger travels as its count, one line a record and one listing
// flag a line for every active entity; a game saved by one edition reads
// back into the other with the same ledger and flags.
TEST_F(OptionSaveTest, LedgerAndListingFlagsRoundTripAcrossEditions) {
  Generate();
  const int32_t c1 = ActiveIn(131, 1578), c2 = ActiveIn(c1 + 1, 1578);
  const std::vector<std::string> records = {
      std::to_string(c1) + "|1|1|5|40|6|" + std::to_string(g.Year + 1) + "|900",
      " " + std::to_string(c2) + "| 2| 2| -3| 25| 9| " + std::to_string(g.Year) + "| 120.5",
      std::to_string(c1) + "|2|2|4|35|3|" + std::to_string(g.Year + 1) + "|410.25"};
  ContractsUpdate(g, records[0], 0);
  ContractsUpdate(g, records[0] + "|closed", 0);
  ContractsUpdate(g, records[1], 0);
  ContractsUpdate(g, records[2], 0);
  ContractsUpdate(g, "", 2);  // a hole: the save packs the last record into it
  const std::vector<std::string> saved = {records[0], records[2], records[1]};
  ASSERT_EQ(g.OptListed(c1), 1);
  ASSERT_EQ(g.OptListed(c2), 1);

  for (const int32_t edition : {0, 1}) {
    SCOPED_TRACE(edition);
    g.SingleScreen = edition;
    ASSERT_TRUE(WriteAll(g, kWorkFile));
    save::PrepareAsSaved(g);  // the game as the file records it
    const std::vector<std::string> lines = g.files().ReadLines(kWorkFile);
    long first = -1;
    for (long i = 0; i < static_cast<long>(lines.size()); ++i)
      if (lines[i] == "\"" + saved[0] + "\"") first = i;
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first - 1], "\"3\"");
    for (long k = 0; k < 3; ++k) EXPECT_EQ(lines[first + k], "\"" + saved[k] + "\"");
    long line = first + 3;
    for (int32_t n = 1; n <= kMaxEntity; ++n) {
      if (g.ST(n) == 1) {
        ASSERT_EQ(lines[line++], std::to_string(g.OptListed(n))) << n;
      }
    }

    auto fresh = Fresh();
    GameState& h = *fresh;
    h.SingleScreen = 1 - edition;
    ASSERT_TRUE(ReadAll(h, kWorkFile));
    ASSERT_TRUE(errors.empty()) << errors[0].diagnostic;
    for (long i = 0; i <= kLedgerSize; ++i) ASSERT_EQ(h.OptionLedger(i), g.OptionLedger(i)) << i;
    for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(h.OptListed(n), g.OptListed(n)) << n;
  }
}

}  // namespace
}  // namespace tess::option_save_test
