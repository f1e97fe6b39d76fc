// The expiry tick and the settlement of an expired option: which records
// expire, the cash and gains they book, and the headlines they make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_desk_world.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"

namespace tess::testing::option_expiry_test {
namespace {

// The middle of May: COCNT 750 of the second quarter is game month 4.5.
struct ExpiryWorld : OptionDeskWorld {
  ExpiryWorld() {
    g.COCNT = 750;
    g.ExerciseOpts(P) = 0;  // settled, not exercised
    g.ExerciseOpts(2) = 0;
  }
  // Puts each record on company C and takes the holder before the type, while the base Rec wants
  // the type first. Both are plain ints, so swapped arguments still compile.
  std::string Rec(int holder, int type, double contracts, double strike, int month, int year, double money) {
    return OptionDeskWorld::Rec(C, type, holder, contracts, strike, month, year, money);
  }
  // Matches the exact record text in entries 1 and up, so a kept record is found wherever it
  // stands. Entry 0 is left out because it holds the count.
  bool Holds(const std::string& record) const {
    for (long i = 1; i <= kLedgerSize; ++i)
      if (g.OptionLedger(i) == record) return true;
    return false;
  }
};

class OptionExpiryTest : public ::testing::Test, public ExpiryWorld {};

TEST_F(OptionExpiryTest, RecordsOfThisMonthAndEarlierExpireLaterOnesStay) {
  Price(C, 30);  // every call below is out of the money
  const std::string may = Rec(P, 1, 1, 40, 5, kYear, 100);
  const std::string june = Rec(P, 1, 2, 40, 6, kYear, 100);
  const std::string march = Rec(P, 1, 3, 40, 3, kYear, 100);
  // December has a higher month number than May but lies in an earlier year, so comparing months
  // alone would wrongly keep this record. next_may is the reverse: the same month, but a year too
  // late to expire.
  const std::string last_december = Rec(P, 1, 4, 40, 12, kYear - 1, 100);
  const std::string next_may = Rec(P, 1, 5, 40, 5, kYear + 1, 100);
  Records({may, june, march, last_december, next_may});
  OptionExpire(g);
  EXPECT_FALSE(Holds(may));
  EXPECT_TRUE(Holds(june));
  EXPECT_FALSE(Holds(march));
  EXPECT_FALSE(Holds(last_december));
  EXPECT_TRUE(Holds(next_may));
  EXPECT_EQ(g.OptionLedger(0), "2");
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), -300, 1e-9);  // three premiums of 100 lost
  ExpectNoErrors();
}

// Cash moves by the in-the-money amount times 100 shares a contract, and the gain sets that
// against the premium. The bought call pays (58 - 50) x 300 = 2400 against a cost of 1200; the
// written put costs (40 - 35) x 200 = 1000 against 500 received. The result is 1 for a gain, 2 for
// a loss and 3 when the two cancel out.
TEST_F(OptionExpiryTest, SettlementPaysTheIntrinsicValue) {
  const struct {
    const char* name;
    double price;
    int type;
    double contracts, strike, money;
    double cash, gain;
    int result;
  } cases[] = {
      {"bought call in the money", 58, 1, 3, 50, 1200, 2400, 1200, 1},
      {"written put in the money", 35, 2, -2, 40, 500, -1000, -500, 2},
      {"written call out of the money keeps the premium", 45, 1, -2, 50, 300, 0, 300, 1},
      {"bought put at the strike is worthless", 40, 2, 4, 40, 250, 0, -250, 2},
      {"bought call worth its cost", 52, 1, 1, 50, 200, 200, 0, 3},
  };
  for (const auto& c : cases) {
    // A new world for each case keeps cash and gains from adding up across the table.
    ExpiryWorld w;
    w.Price(C, c.price);
    w.Records({w.Rec(P, c.type, c.contracts, c.strike, 5, kYear, c.money)});
    EXPECT_EQ(SettleOption(w.g, 1), c.result) << c.name;
    EXPECT_NEAR(static_cast<double>(w.g.Cash(P)) - 100000, c.cash, 1e-6) << c.name;
    EXPECT_NEAR(static_cast<double>(w.g.CapGains(P)), c.gain, 1e-6) << c.name;
    EXPECT_TRUE(w.g.OptionLedger(1).empty()) << c.name;
    EXPECT_EQ(w.g.OptionLedger(0), "0") << c.name;
    w.ExpectNoErrors();
  }
}

TEST_F(OptionExpiryTest, TheHeadlinesOfExpiryAndSettlement) {
  // The strike is 40 throughout. A bought option that lapses is called worthless, a written one
  // merely expired, and a corporation is named with its symbol.
  const struct {
    const char* name;
    int holder;
    double price;
    int type;
    double contracts;
    const char* headline;
  } cases[] = {
      {"bought put at the strike", P, 40, 2, 2, "Ann 5/2030 puts on ACME have expired, worthless."},
      {"written call out of the money", P, 30, 1, -2, "Ann 5/2030 (short) calls on ACME have expired."},
      {"bought call in the money", P, 58, 1, 3, "Ann 5/2030 calls on ACME settled at a gain."},
      {"written put in the money", P, 30, 2, -1, "Ann 5/2030 (short) puts on ACME settled at a loss."},
      {"a corporation's call", 402, 30, 1, 1, "Dovetail (DOVE) 5/2030 calls on ACME have expired, worthless."},
  };
  for (const auto& c : cases) {
    ExpiryWorld w;
    w.Company(402, "Dovetail", "DOVE");
    w.Price(C, c.price);
    w.Records({w.Rec(c.holder, c.type, c.contracts, 40, 5, kYear, 100)});
    OptionExpire(w.g);
    EXPECT_EQ(w.g.Headlines(60), c.headline) << c.name;
    w.ExpectNoErrors();
  }
}

// Other holders' expiries make one headline at a time; the player's own
// always make theirs.
TEST_F(OptionExpiryTest, AnotherHoldersExpiryWaitsWhileOneIsListed) {
  Price(C, 30);
  g.IsComputer(2) = 1;
  // This headline names another holder and another month than Bo's record, yet it still holds Bo's
  // back.
  g.Headlines(59) = "Zed 4/2030 calls on ACME have expired, worthless.";
  Records({Rec(2, 1, 1, 40, 5, kYear, 100)});
  OptionExpire(g);
  EXPECT_EQ(g.Headlines(60), "");
  EXPECT_TRUE(g.Headline.empty());
  Records({Rec(P, 1, 1, 40, 5, kYear, 100)});
  OptionExpire(g);
  EXPECT_EQ(g.Headlines(60), "Ann 5/2030 calls on ACME have expired, worthless.");
  // Empties the whole list so that no earlier expiry headline is left to block Bo's.
  for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  Records({Rec(2, 1, 1, 40, 5, kYear, 100)});
  OptionExpire(g);
  EXPECT_EQ(g.Headlines(60), "Bo 5/2030 calls on ACME have expired, worthless.");
  ExpectNoErrors();
}

// With the exercise setting on, an expiring call at the money is exercised
// (the stock is bought) rather than settled.
TEST_F(OptionExpiryTest, AnExercisedRecordIsRemovedWithoutASettlementHeadline) {
  g.ExerciseOpts(P) = 1;
  Price(C, 40);
  Records({Rec(P, 1, 2, 40, 5, kYear, 300)});
  OptionExpire(g);
  EXPECT_EQ(g.OptionLedger(0), "0");
  EXPECT_EQ(g.HoldShares(1, P), 200);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  // Two contracts buy 200 shares at 40, so cash falls by 8000 and a further 7. The 300 in the
  // record is not charged again.
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - (40 * 200 + 5 + 2), 1e-6);
  EXPECT_TRUE(Posted("Ann exercises calls, buys 200 shares of ACME at $40.00."));
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::option_expiry_test
