// Closing option positions by force: every option on a company that stops
// trading, and a piece of one holder's position at a time.
#include <gtest/gtest.h>

#include <string>

#include "option_desk_world.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"

namespace tess::testing::option_closing_test {
namespace {

struct ClosingWorld : OptionDeskWorld {
  ClosingWorld() { Price(C, 40); }
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
};

class CloseOptionsTest : public ::testing::Test, public ClosingWorld {};

TEST_F(CloseOptionsTest, ABankruptCompanysOptionsCloseAsIfTheStockWereWorthless) {
  const struct {
    const char* name;
    int type;
    double contracts, strike, money;
    double cash, gain;
    const char* headline;
  } cases[] = {
      {"bought put", 2, 3, 20, 900, 6000, 5100, "Ann has gain on close-out of ACME option trading."},
      {"bought call", 1, 2, 30, 400, 0, -400, "Ann has loss on close-out of ACME option trading."},
      {"written call", 1, -2, 45, 300, 0, 300, "Ann has gain on close-out of ACME option trading."},
      {"written put", 2, -1, 30, 200, -3000, -2800, "Ann has loss on close-out of ACME option trading."},
  };
  for (const auto& c : cases) {
    ClosingWorld w;
    w.Records({OptionDeskWorld::Rec(C, c.type, P, c.contracts, c.strike, 9, kYear, c.money)});
    EXPECT_EQ(CloseOptions(w.g, 0, C, 2, 0), 1) << c.name;
    EXPECT_NEAR(static_cast<double>(w.g.Cash(P)) - 100000, c.cash, 1e-6) << c.name;
    EXPECT_NEAR(static_cast<double>(w.g.CapGains(P)), c.gain, 1e-6) << c.name;
    EXPECT_EQ(w.g.OptionLedger(0), "0") << c.name;
    EXPECT_EQ(w.g.OptListed(C), 0) << c.name;
    EXPECT_TRUE(w.Posted(c.headline)) << c.name;
    w.ExpectNoErrors();
  }
}

TEST_F(CloseOptionsTest, ACompanyTakenPrivateSettlesAtItsPriceWithoutAHeadline) {
  Price(C, 58);
  Records({Rec(C, 1, P, 3, 50, 9, kYear, 1200), Rec(402, 1, P, 1, 50, 9, kYear, 100)});
  EXPECT_EQ(CloseOptions(g, 0, C, 1, 0), 1);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 + 2400, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 1200, 1e-6);
  EXPECT_EQ(g.OptionLedger(0), "1");
  EXPECT_EQ(Record(2).company, 402);  // another company's option stays
  EXPECT_FALSE(Posted("Ann has gain on close-out of ACME option trading."));
  EXPECT_EQ(CloseOptions(g, 0, C, 1, 0), 0);  // nothing listed any more
  EXPECT_EQ(CloseOptions(g, 0, 5, 2, 0), 0);  // not a company
  ExpectNoErrors();
}

// A player short of cash sells a tenth of a bought record at the model's
// bid; the record keeps the rest and its share of the cost.
TEST_F(CloseOptionsTest, AHolderShortOfCashSellsATenthOfABoughtRecord) {
  Records({Rec(C, 1, P, 25, 40, 9, kYear, 2500)});
  const double bid = ToCents(GetOptionPrice(g, 0, 0, 0, 0, 0, 1));
  ASSERT_GT(bid, 0);
  g.Cash(P) = -1000;
  EXPECT_EQ(CloseOptions(g, P, 0, 0, 0), C);
  EXPECT_EQ(Record(1).contracts, 23);
  EXPECT_NEAR(Record(1).money, 2300, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), -1000 + 200 * bid, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), 200 * bid - 200, 1e-6);
  EXPECT_EQ(g.OptionLedger(0), "1");
  g.Cash(P) = 10;  // with cash, bought options are not sold
  EXPECT_EQ(CloseOptions(g, P, 0, 0, 0), 0);
  ExpectNoErrors();
}

TEST_F(CloseOptionsTest, WrittenRecordsCloseOnlyAsFarAsTheyAreUncoveredOnTheCompanyNamed) {
  Records({Rec(C, 1, P, -5, 40, 9, kYear, 500)});
  Hold(P, 1, C, 200);
  g.Cash(P) = -1000;
  EXPECT_EQ(CloseOptions(g, P, 0, 0, 0), 0);  // the account review names no company
  EXPECT_EQ(Record(1).contracts, -5);
  EXPECT_EQ(CloseOptions(g, P, C, 0, 4), 0);  // kind 4 takes written puts only
  EXPECT_EQ(CloseOptions(g, P, C, 0, 3), C);
  EXPECT_EQ(Record(1).contracts, -4);
  EXPECT_NEAR(Record(1).money, 400, 1e-6);
  ExpectNoErrors();
}

TEST_F(CloseOptionsTest, ACoveredWrittenRecordIsLeftAlone) {
  Records({Rec(C, 1, P, -2, 40, 9, kYear, 200)});
  Hold(P, 1, C, 200);
  EXPECT_EQ(CloseOptions(g, P, C, 0, 3), 0);
  EXPECT_EQ(Record(1).contracts, -2);
  ExpectNoErrors();
}

TEST_F(CloseOptionsTest, ARecordOfNoContractsIsAnError) {
  Records({Rec(C, 1, P, 0, 40, 9, kYear, 100), Rec(C, 1, P, 5, 40, 9, kYear, 100)});
  g.Cash(P) = -10;
  EXPECT_EQ(CloseOptions(g, P, 0, 0, 0), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front().number, 151);
  EXPECT_EQ(errors.front().diagnostic, "Plr& = 1");
  errors.Expect("CloseOptions", 151);
}

}  // namespace
}  // namespace tess::testing::option_closing_test
