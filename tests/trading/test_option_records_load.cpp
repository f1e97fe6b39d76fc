// The option records the game writes, in each writer's form, are records
// its saved-game reader takes back.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "station_world.h"
#include "text/strings.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"

namespace tess::testing::option_records_load_test {
namespace {

constexpr int32_t kPlayers = 2;

// The forms of the merge, the purchase, the sale and the station: a blank
// before each number that is not negative, but in the fields each trims.
TEST(OptionRecordForms, EachWritersFormIsLaidOutAndLoads) {
  const OptionRecord bought{300, 1, 1, 2, 140, 12, 2028, 1500.5};
  const OptionRecord written{300, 2, 1, -2, 140, 12, 2028, 0.01};
  const struct {
    const OptionRecord& r;
    unsigned trimmed;
    const char* text;
  } cases[] = {
      {bought, kTrimNone, " 300| 1| 1| 2| 140| 12| 2028| 1500.5"},
      {bought, kTrimCompany, "300| 1| 1| 2| 140| 12| 2028| 1500.5"},
      {written, kTrimCompany | kTrimMoney, "300| 2| 1|-2| 140| 12| 2028|0.01"},
      {written, kTrimAll, "300|2|1|-2|140|12|2028|0.01"},
  };
  for (const auto& c : cases) {
    const std::string text = OptionRecordText(c.r, c.trimmed);
    EXPECT_EQ(text, c.text);
    EXPECT_NO_THROW(CheckLedgerRecord(OptionShape(), text, kPlayers)) << text;
  }
}

class StationRecordsTest : public ::testing::Test, public StationWorld {};

// A strike typed with a stray letter reads as its number, and the record
// holds that number, not the text typed: a record with "40x" in it would
// make the game refuse its own save.
TEST_F(StationRecordsTest, TheRecordHoldsTheStrikeReadNotTheTextTyped) {
  hp.ui.AnswerBox("Execute Trade(s) Now?", Answer::kYes);
  ASSERT_TRUE(Station([&](FormDriver& f) {
    Row(f, 1, "B", "40x", "12/2030", "2");
    Row(f, 5, "S", "40", "12/2030", "1");
    f.Click(kSubmit);
  }));
  ExpectNoErrors();
  ASSERT_EQ(LedgerStatedCount(g.OptionLedger), 2);
  for (long i = 1; i <= 2; ++i) {
    const std::string& record = g.OptionLedger(i);
    EXPECT_EQ(text::ParseField(record, "|", 5), "40") << record;
    EXPECT_NO_THROW(CheckLedgerRecord(OptionShape(), record, g.NumPlayers)) << record;
  }
}

}  // namespace
}  // namespace tess::testing::option_records_load_test
