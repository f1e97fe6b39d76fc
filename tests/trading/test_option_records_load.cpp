// The option records the game writes, in each writer's form, are records
// its saved-game reader takes back.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "option_desk_world.h"
#include "station_world.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/ledger_fields.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"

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

// The desk's orders write the company trimmed and a bought record's money
// with its blank; what a buy-back leaves of a written record (10 calls
// written for 1,000, 4 bought back: 6 for 600) and what a sale leaves of a
// held one (5 calls bought for 500, 2 sold: 3 for 300) have their money
// trimmed.
TEST(OptionDeskRecords, EachOrderWritesItsForm) {
  const struct {
    const char* what;
    const char* held;      // the record before the order, "" none
    const char* question;  // the box that offers to close it
    bool sale;
    const char* count;
    const char* left;      // the record after, "" for a purchase's
  } cases[] = {
      {"purchase", "", "", false, "3", ""},
      {"buy-back", "401|1|1|-10|40|9|2030|1000", "Existing Option Short Positions", false, "4",
       "401| 1| 1|-6| 40| 9| 2030|600"},
      {"sale", "401|1|1|5|35|9|2030|500", "Existing Option Long Positions", true, "2",
       "401| 1| 1| 3| 35| 9| 2030|300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OptionDeskWorld w;
    w.Price(C, 40);
    if (*c.held != 0) {
      w.Records({c.held});
      w.hp.ui.AnswerBox(c.question, Answer::kYes);
    } else {
      w.hp.ui.AcceptAllBoxes();
      w.hp.ui.AnswerInput("Enter the strike price", "40");
      w.PickLine(1);
    }
    const std::string verb = c.sale ? "SELL" : "PURCHASE";
    w.hp.ui.AnswerInput(c.sale ? "you wish to sell." : "Enter the number of options to buy", c.count);
    w.hp.ui.AnswerBox("CONFIRM PENDING OPTION " + verb + " ORDER", Answer::kYes);
    w.hp.ui.AnswerBox("OPTION TRADE CONFIRMATION:", Answer::kOk);
    if (c.sale)
      FrontSellOptions(w.g, 1);
    else
      FrontBuyOptions(w.g, 1);
    const double paid = 100000 - static_cast<double>(w.g.Cash(P));
    const std::string record = w.g.OptionLedger(1);
    EXPECT_EQ(record, *c.left != 0 ? std::string(c.left) : "401| 1| 1| 3| 40| 7| 2030|" + text::Str(paid));
    EXPECT_NO_THROW(CheckLedgerRecord(OptionShape(), record, w.g.NumPlayers)) << record;
    w.ExpectNoErrors();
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
