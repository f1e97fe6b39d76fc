// Exercising options: automatically at expiry, as the holder's setting,
// the stock position and the exchange's limits allow, and on the player's
// order from the desk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_desk_world.h"
#include "support/typed_answers.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"

namespace tess::testing::option_exercise_test {
namespace {

constexpr int kBo = 2;
constexpr const char* kCountPrompt = "Enter the number of options you wish to exercise";
constexpr const char* kDone = "Confirmation of Completed";

struct ExerciseWorld : OptionDeskWorld {
  ExerciseWorld() {
    Price(C, 50);
    g.ExerciseOpts(kBo) = 1;
    g.ActivePlayerName = "Ann";
  }
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
  bool Noticed(const std::string& part) const {
    for (const auto& n : Notices())
      if (Has(n, part)) return true;
    return false;
  }
};

class ExerciseOptionTest : public ::testing::Test, public ExerciseWorld {};

// At expiry a call is exercised at or above its strike, a put at or below;
// the holder's setting and, for a computer player, his stock decide first.
TEST_F(ExerciseOptionTest, WhoseOptionsAreExercisedAtExpiry) {
  const struct {
    const char* name;
    int holder;
    bool computer;
    int setting;
    int64_t stock;  // held before
    double strike;
    int result;
  } cases[] = {
      {"a call at the money", P, false, 1, 0, 50, 1},
      {"a call out of the money", P, false, 1, 0, 51, 0},
      {"a player who said no", P, false, 0, 0, 40, 0},
      {"a computer player without the stock", kBo, true, 1, 0, 40, 0},
      {"a computer player holding the stock", kBo, true, 0, 100, 40, 1},
      {"the company itself", C, false, 1, 0, 40, 0},
      {"a holder above 10", 402, false, 1, 0, 40, 0},
  };
  for (const auto& c : cases) {
    ExerciseWorld w;
    w.g.IsComputer(kBo) = c.computer ? 1 : 0;
    if (c.holder <= 10) w.g.ExerciseOpts(c.holder) = c.setting;
    if (c.stock > 0) w.Hold(c.holder, 1, C, c.stock, 4000);
    w.Records({OptionDeskWorld::Rec(C, 1, c.holder, 2, c.strike, 5, kYear, 300)});
    EXPECT_EQ(ExerciseOption(w.g, 1, 0, 0), c.result) << c.name;
    if (c.result == 1) {
      EXPECT_EQ(w.g.HoldShares(1, c.holder), c.stock + 200) << c.name;
      EXPECT_FALSE(w.g.OptionLedger(1).empty()) << c.name;  // the caller removes it
    }
    w.ExpectNoErrors();
  }
}

// Delivering stock on written calls: only whole hundreds go, the odd lot
// stays, and the record keeps what could not be delivered.
TEST_F(ExerciseOptionTest, AssignedCallsDeliverWholeHundredsOnly) {
  Price(C, 45);
  Hold(P, 1, C, 250, 10000);
  Records({Rec(C, 1, P, -3, 40, 5, kYear, 600)});
  EXPECT_EQ(ExerciseOption(g, 1, 0, 0), 2);
  EXPECT_EQ(Record(1).contracts, -1);
  EXPECT_NEAR(Record(1).money, 200, 1e-6);
  EXPECT_EQ(g.HoldShares(1, P), 50);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, P)), 2000, 1e-6);
  const double proceeds = 40 * 200 - 7;
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 + proceeds, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(P)), proceeds - 8000 + 400, 1e-6);
  EXPECT_TRUE(Posted("ACME stock held by Ann (200 shares) called away at $40.00"));
  Hold(P, 1, C, 50, 2000);
  EXPECT_EQ(ExerciseOption(g, 1, 0, 0), 0);  // fewer than 100 shares: settled instead
  ExpectNoErrors();
}

TEST_F(ExerciseOptionTest, AnAssignedPutBuysTheStockAtTheStrike) {
  Price(C, 35);
  Records({Rec(C, 2, P, -2, 40, 5, kYear, 500)});
  EXPECT_EQ(ExerciseOption(g, 1, 0, 0), 1);
  EXPECT_EQ(g.HoldShares(1, P), 200);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, P)), 8007 - 500, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - 8007, 1e-6);
  EXPECT_TRUE(Posted("200 shares of ACME put to Ann at $40.00 price"));
  ExpectNoErrors();
}

// Nobody may reach 5 % of a company by exercise: the contracts are cut to
// the allowance, and the headline is posted even when no notice is shown.
TEST_F(ExerciseOptionTest, TheFivePercentRuleCutsTheExercise) {
  for (int holder : {kBo, P}) {
    ExerciseWorld w;
    w.g.Shares(C) = 0.0001;  // 10,000 shares: 500 is the limit
    w.Price(C, 40);
    w.Records({OptionDeskWorld::Rec(C, 1, holder, 8, 40, 5, kYear, 800)});
    EXPECT_EQ(ExerciseOption(w.g, 1, 0, 0), 2) << holder;
    EXPECT_EQ(w.Record(1).contracts, 3) << holder;
    EXPECT_EQ(w.g.HoldShares(1, holder), 500) << holder;
    EXPECT_TRUE(w.Posted("S.E.C. blocks full exercise of options on ACME by " + w.g.CorpName(holder))) << holder;
    EXPECT_EQ(w.Noticed("OPTION EXERCISE PARTIALLY BLOCKED BY S.E.C."), holder == P) << holder;
    w.ExpectNoErrors();
  }
}

// ---- The desk's exercise order ----

struct DeskExercise : ExerciseWorld {
  // The first record of the list of calls is its line 12, of puts line 13.
  static int FirstRow(int type) { return type == 1 ? 12 : 13; }
  // Picks the first record of the list and answers the count.
  void Script(const std::string& count, int type = 1) {
    PickLine(FirstRow(type));
    hp.ui.AnswerInput(kCountPrompt, count);
    hp.ui.AnswerBox(kDone, Answer::kOk);
  }
};

class FrontExerciseTest : public ::testing::Test, public DeskExercise {};

TEST_F(FrontExerciseTest, AFullExerciseEndToEnd) {
  Records({Rec(C, 1, P, 3, 40, 9, kYear, 600)});
  Script("3");
  FrontExercise(g, 1);
  EXPECT_EQ(g.OptionLedger(0), "0");
  EXPECT_TRUE(g.OptionLedger(1).empty());
  EXPECT_EQ(g.HoldShares(1, P), 300);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000 - (40 * 300 + 8), 1e-6);
  EXPECT_EQ(g.TurnTrades, 1);
  const auto& box = Box("Confirmation of Completed Option Exercise");
  EXPECT_EQ(box.icon, platform::Icon::kInformation);
  EXPECT_TRUE(Has(box.text, "Call option exercised in full, to buy 300 shares of the stock of Acme Widgets. "));
  EXPECT_TRUE(Has(box.text, "The cost of the purchase included a commission of $8.00. "));
  EXPECT_EQ(hp.ui.Inputs().at(0).title, "Exercise ACME 9/2030 $40.00 Calls");
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

TEST_F(FrontExerciseTest, APartExerciseKeepsTheRest) {
  Hold(P, 1, C, 300, 9000);
  Price(C, 30);
  Records({Rec(C, 2, P, 3, 40, 9, kYear, 600)});
  Script("2", 2);
  FrontExercise(g, 2);
  EXPECT_EQ(Record(1).contracts, 1);
  EXPECT_NEAR(Record(1).money, 200, 1e-6);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  EXPECT_TRUE(Has(Box(kDone).text, "Put option exercised in part, to sell stock of Acme Widgets, as per your "
                                   "instructions. "));
  // 200 shares at 40 less 7, their cost of 6,000 and two thirds of the premium
  EXPECT_TRUE(Has(Box(kDone).text, "A capital gain of $1,593.00 was realized on the sale of the ACME stock. "));
  EXPECT_EQ(g.TurnTrades, 1);
  ExpectNoErrors();
}

TEST_F(FrontExerciseTest, RefusalsAndAnswersThatEndTheOrder) {
  const struct {
    const char* name;
    int type;
    double strike, price;
    int64_t stock;
    std::vector<std::string> counts;
    const char* notice;  // part of the notice shown, "" none
  } cases[] = {
      {"call out of the money", 1, 50, 50, 0, {},
       "The option is out-of-the-money. Exercise of out-of-the-money options is not allowed (or sensible)."},
      {"put out of the money", 2, 40, 40, 200, {}, "The option is out-of-the-money."},
      {"call while short", 1, 40, 50, -100, {}, "You must close your short position in Acme Widgets"},
      {"put with 50 shares", 2, 40, 30, 50, {},
       "Cannot exercise the put option; you have less than 100 shares of Acme Widgets stock to sell"},
      {"put without shares", 2, 40, 30, 0, {}, "Cannot exercise the put option; you have no Acme Widgets stock"},
      {"empty count", 1, 40, 50, 0, {""}, ""},
      {"count 0", 1, 40, 50, 0, {"0"}, ""},
  };
  for (const auto& c : cases) {
    DeskExercise w;
    if (c.stock != 0) w.Hold(P, 1, C, c.stock, 100);
    w.Price(C, c.price);
    w.Records({OptionDeskWorld::Rec(C, c.type, P, 3, c.strike, 9, kYear, 600)});
    w.PickLine(DeskExercise::FirstRow(c.type));
    for (const auto& n : c.counts) w.hp.ui.AnswerInput(kCountPrompt, n);
    FrontExercise(w.g, c.type);
    EXPECT_EQ(w.Record(1).contracts, 3) << c.name;
    EXPECT_EQ(w.g.TurnTrades, 0) << c.name;
    if (*c.notice) {
      EXPECT_TRUE(w.Noticed(c.notice)) << c.name;
    }
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty()) << c.name;
    w.ExpectNoErrors();
  }
}

TEST_F(FrontExerciseTest, ACountAboveTheContractsIsAskedAgain) {
  Records({Rec(C, 1, P, 3, 40, 9, kYear, 600)});
  hp.ui.AnswerInput(kCountPrompt, "4");
  Script("1");
  FrontExercise(g, 1);
  EXPECT_EQ(hp.ui.Inputs().size(), 2u);
  EXPECT_EQ(Record(1).contracts, 2);
  EXPECT_EQ(g.HoldShares(1, P), 100);
  ExpectNoErrors();
}

// A count that is no number, or none a count can be, is told with what the
// box takes and asked again; the count typed next is exercised.
TEST(FrontExerciseInput, ACountThatIsNoNumberIsToldAndAskedAgain) {
  for (const UnreadableAnswer& row : AnswerRows("1")) {
    SCOPED_TRACE(row.typed);
    DeskExercise w;
    w.Records({OptionDeskWorld::Rec(OptionDeskWorld::C, 1, OptionDeskWorld::P, 3, 40, 9, kYear, 600)});
    if (*row.told) w.hp.ui.AnswerInput(kCountPrompt, row.typed);
    w.Script("1");
    FrontExercise(w.g, 1);
    EXPECT_EQ(w.Record(1).contracts, 2);
    EXPECT_EQ(w.g.HoldShares(1, OptionDeskWorld::P), 100);
    EXPECT_EQ(w.hp.ui.Inputs().size(), *row.told ? 2u : 1u);
    ASSERT_FALSE(w.Notices().empty());
    EXPECT_EQ(w.Notices().back(), "Ann exercises calls, buys 100 shares of ACME at $40.00.");
    EXPECT_EQ(BeforeTheLast(w.Notices(), 1), ToldFor(row, "Please enter a whole number of call options from 1 to 3."));
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
    w.ExpectNoErrors();
  }
}

TEST_F(FrontExerciseTest, WithoutOptionsOrRoomNothingIsExercised) {
  FrontExercise(g, 1);
  EXPECT_TRUE(Noticed("You do not own any call options on the stock of Acme Widgets."));
  for (int k = 1; k <= 15; ++k) {
    Company(410 + k, "Other", "OTH");
    Hold(P, k, 410 + k, 100);
  }
  Records({Rec(C, 1, P, 3, 40, 9, kYear, 600)});
  Script("3");
  FrontExercise(g, 1);
  EXPECT_TRUE(Noticed("Unable to exercise call; Ann only allowed to own 15 stocks in this simulation"));
  EXPECT_EQ(Record(1).contracts, 3);
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

TEST_F(FrontExerciseTest, NoPublicFloatCancelsTheExercise) {
  Records({Rec(C, 1, P, 3, 40, 9, kYear, 600)});
  TakePrivate(C);
  hp.ui.AnswerBox("Exercise of Call Option Not Permitted", Answer::kOk);
  EXPECT_EQ(ExerciseOption(g, 1, 1, 3), 0);
  EXPECT_TRUE(Has(Box("Exercise of Call Option Not Permitted").text,
                  "Canceling... no publicly-traded shares are available."));
  EXPECT_EQ(g.HoldShares(1, P), 0);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::option_exercise_test
