// The player's futures orders write records the saved game takes back, and
// closing part of a position rewrites its contracts and notional only.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "futures_order_world.h"
#include "trading/futures/futures_record.h"
#include "trading/futures_desk.h"
#include "trading/ledger_fields.h"

namespace tess::testing::futures_partial_close_fields_test {
namespace {

constexpr const char* kConfirmation = "GOLD FUTURES TRADE CONFIRMATION";

class PartialCloseTest : public ::testing::Test, public FuturesOrderWorld {};

// Gold stands at 1,500.00. Selling 1 of 4 long contracts leaves 3 and three
// quarters of the notional; buying back 2 of 5 short ones leaves 3 and
// three fifths. The other fields keep their text as it was written: blanks,
// trailing zeros and all.
TEST_F(PartialCloseTest, TheOtherFieldsKeepTheirText) {
  const struct {
    const char* record;
    bool short_side;
    const char* count;
    const char* left;
  } cases[] = {
      {"GOLD|1|4|5|2030|560000.00|1400.00", false, "1", "GOLD|1|3|5|2030|420000|1400.00"},
      {"GOLD| 1| 4| 5| 2030| 560000.00| 1950.40", false, "1", "GOLD| 1|3| 5| 2030|420000| 1950.40"},
      {"GOLD|1|-5|5|2030|700000.00|1400.40", true, "2", "GOLD|1|-3|5|2030|420000|1400.40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    FuturesOrderWorld w;
    w.Records({c.record});
    w.hp.ui.AnswerInput(c.short_side ? "wish to buy back?" : "do you wish to sell?", c.count);
    w.hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    if (c.short_side)
      FrontBuyCommod(w.g, 2, P, 1);
    else
      FrontSellCommod(w.g, 2, P, 1);
    EXPECT_EQ(w.g.FuturesLedger(1), c.left);
    w.ExpectNoErrors();
  }
}

// The player sees the price booked, as it was written, when closing the
// rest: 1 of 4 contracts bought at 1,400.00 sold, then the other 3.
TEST_F(PartialCloseTest, TheNextCloseQuotesThePriceAsBooked) {
  Records({"GOLD|1|4|5|2030|560000.00|1400.00"});
  for (const char* count : {"1", "3"}) {
    hp.ui.AnswerInput("do you wish to sell?", count);
    hp.ui.AnswerBox(kConfirmation, Answer::kOk);
    FrontSellCommod(g, 2, P, 1);
  }
  ASSERT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_TRUE(Has(hp.ui.Inputs()[1].prompt, "(Long 3 contracts @ US$ 1400.00.)")) << hp.ui.Inputs()[1].prompt;
  EXPECT_EQ(g.FuturesLedger(0), "0");
  ExpectNoErrors();
}

// A new long position, a new short one and what a partial close leaves:
// each record loads.
TEST_F(PartialCloseTest, EveryRecordAnOrderWritesLoads) {
  ScriptNewPosition("Notice Re Purchase of Gold Futures", "4");
  FrontBuyCommod(g, 1, P, 0);
  ScriptNewPosition("Notice Re Short Sale of Gold Futures", "3");
  FrontSellCommod(g, 1, P, 0);
  hp.ui.AnswerInput("do you wish to sell?", "1");
  hp.ui.AnswerBox(kConfirmation, Answer::kOk);
  FrontSellCommod(g, 2, P, 1);
  ASSERT_EQ(g.FuturesLedger(0), "2");
  EXPECT_EQ(futures::Parse(g.FuturesLedger(1)).contracts, 3);
  EXPECT_EQ(futures::Parse(g.FuturesLedger(2)).contracts, -3);
  for (long i = 1; i <= 2; ++i) {
    SCOPED_TRACE(g.FuturesLedger(i));
    EXPECT_NO_THROW(CheckLedgerRecord(futures::Shape(), g.FuturesLedger(i), g.NumPlayers));
  }
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::futures_partial_close_fields_test
