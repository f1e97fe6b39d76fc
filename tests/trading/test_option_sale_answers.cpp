// The answers a player may give the option sale's boxes: those that end the
// order, those that ask again, and a written call booked after them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "option_desk_world.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"

namespace tess::testing::option_sale_answers_test {
namespace {

TEST(OptionSaleAnswers, AnswersThatEndOrRepeatAQuestion) {
  const OrderAnswers cases[] = {  // booked: the contracts written
      {"empty strike", {""}, 0, Answer::kNo, {}, 0},
      {"strike 0", {"0"}, 0, Answer::kNo, {}, 0},
      {"strike above the range, then within", {"51", "$ 40"}, 0, Answer::kNo, {"2"}, 2},
      {"no month picked, not cancelled", {"40"}, 1, Answer::kNo, {"1"}, 1},
      {"no month picked, Yes cancels", {"40"}, 1, Answer::kYes, {}, 0},
      {"no month picked, Cancel cancels", {"40"}, 1, Answer::kCancel, {}, 0},
      {"count above the maximum, then within", {"40"}, 0, Answer::kNo, {"99999999", "3"}, 3},
      {"empty count", {"40"}, 0, Answer::kNo, {""}, 0},
      {"count 0", {"40"}, 0, Answer::kNo, {"0"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionDeskWorld w;
    w.Price(OptionDeskWorld::C, 40);
    w.hp.ui.AcceptAllBoxes();  // the notes on bids and limits, if any come
    for (const auto& s : c.strikes) w.hp.ui.AnswerInput("Enter the strike price", s);
    for (int i = 0; i < c.month_closes; ++i) {
      w.PickLine(0);
      w.hp.ui.AnswerBox("No option selected. Do you want to cancel the sale?", c.no_pick);
    }
    if (c.no_pick == Answer::kNo && !c.counts.empty()) w.PickLine(1);
    for (const auto& n : c.counts) w.hp.ui.AnswerInput("you wish to sell.", n);
    if (c.booked > 0) {
      w.hp.ui.AnswerBox("CONFIRM PENDING OPTION SELL ORDER", Answer::kYes);
      w.hp.ui.AnswerBox("OPTION TRADE CONFIRMATION:", Answer::kOk);
    }
    FrontSellOptions(w.g, 1);
    const OptionRecord r = ParseOptionRecord(w.g.OptionLedger(1));
    EXPECT_EQ(r.contracts, -c.booked);
    EXPECT_EQ(w.g.TurnTrades, c.booked > 0 ? 1 : 0);
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
    w.ExpectNoErrors();
  }
}

// A count that is no number, or none a count can be, is told with what the
// box takes and asked again; the count typed next is written.
TEST(OptionSaleAnswers, ACountThatIsNoNumberIsToldAndAskedAgain) {
  for (const UnreadableAnswer& row : AnswerRows("2")) {
    SCOPED_TRACE(row.typed);
    OptionDeskWorld w;
    w.Price(OptionDeskWorld::C, 40);
    w.hp.ui.AcceptAllBoxes();  // the notes on bids and limits, if any come
    w.hp.ui.AnswerInput("Enter the strike price", "40");
    w.PickLine(1);
    if (*row.told) w.hp.ui.AnswerInput("you wish to sell.", row.typed);
    w.hp.ui.AnswerInput("you wish to sell.", "2");
    w.hp.ui.AnswerBox("CONFIRM PENDING OPTION SELL ORDER", Answer::kYes);
    w.hp.ui.AnswerBox("OPTION TRADE CONFIRMATION:", Answer::kOk);
    FrontSellOptions(w.g, 1);
    EXPECT_EQ(ParseOptionRecord(w.g.OptionLedger(1)).contracts, -2);
    ExpectCallCountTold(w, row);
  }
}

// A strike that is no number, or none a strike can be, is told with the
// strikes the box takes and asked again; the strike typed next is written.
TEST(OptionSaleAnswers, AStrikeThatIsNoNumberIsToldAndAskedAgain) {
  for (const UnreadableAnswer& row : AnswerRows("45")) {
    SCOPED_TRACE(row.typed);
    OptionDeskWorld w;
    w.Price(OptionDeskWorld::C, 40);
    w.hp.ui.AcceptAllBoxes();  // the notes on bids and limits, if any come
    if (*row.told) w.hp.ui.AnswerInput("Enter the strike price", row.typed);
    w.hp.ui.AnswerInput("Enter the strike price", "45");
    w.PickLine(1);
    w.hp.ui.AnswerInput("you wish to sell.", "2");
    w.hp.ui.AnswerBox("CONFIRM PENDING OPTION SELL ORDER", Answer::kYes);
    w.hp.ui.AnswerBox("OPTION TRADE CONFIRMATION:", Answer::kOk);
    FrontSellOptions(w.g, 1);
    const OptionRecord r = ParseOptionRecord(w.g.OptionLedger(1));
    EXPECT_EQ(std::abs(r.strike), 45);
    EXPECT_EQ(r.contracts, -2);
    ExpectStrikeTold(w, row);
  }
}

}  // namespace
}  // namespace tess::testing::option_sale_answers_test
