// Naked written options: their liability, the uncovered count, and the
// maintenance margin that buys them back by force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/valuation.h"
#include "option_desk_world.h"
#include "trading/account_review.h"
#include "text/numbers.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/premium.h"

namespace tess::testing::naked_margin_test {
namespace {

constexpr const char* kLetter = "Notice Re Option Margin Regulations Compliance";

struct MarginWorld : OptionDeskWorld {
  MarginWorld() { Price(C, 40); }
  OptionRecord Record(long slot) { return ParseOptionRecord(g.OptionLedger(slot)); }
  // The buy-back value of the record in the slot.
  double Value(long slot) { return 100 * GetOptionPrice(g, 0, 0, 0, 0, 0, static_cast<int32_t>(slot)) *
                                   std::abs(Record(slot).contracts); }
};

class NakedMarginTest : public ::testing::Test, public MarginWorld {};

TEST_F(NakedMarginTest, StockHeldCoversWrittenOptionsInProportion) {
  Records({Rec(C, 1, P, -2, 40, 9, kYear, 300)});
  const double full = Value(1);
  ASSERT_GT(full, 1);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 0), full, 1e-6);
  EXPECT_EQ(NakedOptionCount(g, P, C, 1), 2);
  Hold(P, 1, C, 150);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, C, 1), full / 4, 1e-6);
  EXPECT_EQ(NakedOptionCount(g, P, C, 1), 1);
  EXPECT_EQ(NakedOptionCount(g, P, C, 2), 0);  // no puts written
  Hold(P, 1, C, 300);
  EXPECT_EQ(GetNakedOptionLiab(g, P, 0, 0), 0);
  EXPECT_EQ(NakedOptionCount(g, P, C, 1), -1);
  Hold(P, 1, C, -200);  // a short position covers puts, not calls
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 0), full, 1e-6);
  ExpectNoErrors();
}

TEST_F(NakedMarginTest, AStraddleCountsItsLargerSideAndEveryCompanyAdds) {
  Company(402, "Dovetail", "DOVE");
  Price(402, 40);
  Records({Rec(C, 1, P, -2, 40, 9, kYear, 300), Rec(C, 2, P, -3, 40, 9, kYear, 300),
           Rec(402, 2, P, -1, 40, 9, kYear, 100), Rec(C, 1, P, 4, 40, 9, kYear, 300)});
  const double calls = Value(1), puts = Value(2), other = Value(3);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, C, 1), calls, 1e-6);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, C, 2), puts, 1e-6);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, C, 0), std::max(calls, puts), 1e-6);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 0), std::max(calls, puts) + other, 1e-6);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 2), puts + other, 1e-6);
  EXPECT_EQ(GetNakedOptionLiab(g, 2, 0, 0), 0);  // another holder
  ExpectNoErrors();
}

TEST_F(NakedMarginTest, AWorthlessWrittenOptionStillCountsATenthPerContract) {
  Records({Rec(C, 1, P, -3, 1000, 6, kYear, 30)});
  ASSERT_LT(GetOptionPrice(g, 0, 0, 0, 0, 0, 1), 0.001);
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 0), 0.30, 1e-9);
  Records({Rec(C, 1, P, -1, 1000, 6, kYear, 30)});
  EXPECT_NEAR(GetNakedOptionLiab(g, P, 0, 0), 0.10, 1e-9);
  ExpectNoErrors();
}

// A player whose written calls have outgrown his account has them bought
// back by force: a letter the first time, headlines after that.
TEST_F(NakedMarginTest, AnUnderMarginedAccountIsClosedOut) {
  g.Cash(P) = 1000;
  Price(C, 60);
  Records({Rec(C, 1, P, -20, 40, 9, kYear, 2000)});
  hp.ui.AnswerBox(kLetter, Answer::kOk);
  CheckNakedOptions(g, P);
  EXPECT_GT(Record(1).contracts, -20);
  EXPECT_TRUE(Posted("Ann forced to buy back 'naked' calls on ACME"));
  const auto& letter = Box(kLetter);
  EXPECT_EQ(letter.icon, platform::Icon::kInformation);
  EXPECT_TRUE(Has(letter.text, "bought back 'naked' call short positions on the stock of Acme Widgets (ACME). "));
  EXPECT_TRUE(Has(letter.text, "The Gilt & Fenn Margin Compliance Team"));
  EXPECT_EQ(g.MarginLetterSent(P), 1);
  const std::size_t boxes = hp.ui.Boxes().size();
  g.Headlines(60).clear();
  g.Cash(P) = 1000;
  Records({Rec(C, 2, P, -20, 80, 9, kYear, 2000)});
  CheckNakedOptions(g, P);
  EXPECT_GT(Record(1).contracts, -20);
  EXPECT_TRUE(Posted("Ann required to buy back naked puts on ACME"));
  EXPECT_EQ(hp.ui.Boxes().size(), boxes);  // no second letter
  ExpectNoErrors();
}

// Written calls that stock held covers are passed over by the forced
// buy-back: they cost no fee of 5, so the cash ends as without them.
TEST(NakedMarginCoverTest, CoveredCallsArePassedOver) {
  double cash[2] = {0, 0};
  for (int covered_record : {0, 1}) {
    MarginWorld w;
    w.Company(402, "Dovetail", "DOVE");
    w.Price(402, 40);
    w.Hold(P, 1, 402, 200);
    w.g.Cash(P) = 1000;
    w.Price(C, 60);
    std::vector<std::string> records;
    if (covered_record) records.push_back(OptionDeskWorld::Rec(402, 1, P, -2, 40, 9, OptionDeskWorld::kYear, 200));
    records.push_back(OptionDeskWorld::Rec(C, 1, P, -20, 40, 9, OptionDeskWorld::kYear, 2000));
    w.Records(records);
    w.hp.ui.AcceptAllBoxes();
    CheckNakedOptions(w.g, P);
    EXPECT_GT(w.Record(1 + covered_record).contracts, -20);
    if (covered_record) {
      EXPECT_EQ(w.Record(1).contracts, -2);
    }
    cash[covered_record] = w.g.Cash(P);
    w.ExpectNoErrors();
  }
  EXPECT_NEAR(cash[1], cash[0], 1e-6);
}

// A player short of cash has the options he bought sold a tenth of the
// position at a time until his cash is back, and hears of it; the calls he
// wrote, which his stock carries, are left alone.
TEST(ForcedOptionSaleTest, BoughtOptionsAreSoldATenthAtATimeUntilTheCashIsBack) {
  const struct Case {
    double short_pieces;  // the cash deficit, in the proceeds of one tenth of the bought calls
    int bought_left;
  } cases[] = {{0.1, 9}, {1.5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.short_pieces);
    MarginWorld w;
    w.g.TradingLevel(P) = 0;  // no margin credit to draw on
    w.Company(402, "Dovetail", "DOVE");
    w.Price(402, 40);
    w.Hold(P, 1, 402, 200, 8000);
    w.Records({OptionDeskWorld::Rec(C, 1, P, -20, 40, 9, OptionDeskWorld::kYear, 2000),
               OptionDeskWorld::Rec(402, 1, P, 10, 48, 9, OptionDeskWorld::kYear, 500)});
    const double piece = 100 * ToCents(GetOptionPrice(w.g, 0, 0, 0, 0, 0, 2));
    ASSERT_GT(piece, 0);
    const double cash = -c.short_pieces * piece;
    w.g.Cash(P) = cash;
    PlayerAccountReview(w.g, P, 1);
    EXPECT_EQ(w.Record(1).contracts, -20);
    EXPECT_EQ(w.Record(2).contracts, c.bought_left);
    EXPECT_NEAR(static_cast<double>(w.g.Cash(P)), cash + (10 - c.bought_left) * piece, 1e-9);
    EXPECT_EQ(w.g.HoldShares(1, P), 200);
    EXPECT_TRUE(w.Posted("Ann forced to sell option positions in DOVE"));
    EXPECT_FALSE(w.Shown(kLetter));
    w.ExpectNoErrors();
  }
}

TEST_F(NakedMarginTest, AnAccountThatCarriesItsOptionsIsLeftAlone) {
  Records({Rec(C, 1, P, -2, 40, 9, kYear, 300)});
  CheckNakedOptions(g, P);  // 100,000 of cash carries two calls
  EXPECT_EQ(Record(1).contracts, -2);
  EXPECT_NEAR(static_cast<double>(g.Cash(P)), 100000, 1e-6);
  EXPECT_FALSE(Shown(kLetter));
  ExpectNoErrors();
}

// Bought options do not count toward the adjusted net worth, but a player
// rated A or better whose whole net worth is above half the liability is
// trusted with his naked options. A margin loan (its cash still held) rates
// the player by debt against net worth: 0.3 of it is A, 0.6 BBB.
TEST(NakedMarginRatingTest, AGoodRatingAndNetWorthCarryTheOptions) {
  const struct {
    double debt_share;
    int rating;
    bool carried;
  } cases[] = {{0, 10, true}, {0.3, 8, true}, {0.6, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rating);
    MarginWorld w;
    w.Company(402, "Dovetail", "DOVE");
    w.Price(402, 60);
    w.Price(C, 60);
    w.g.Cash(P) = 40000;
    w.Records({OptionDeskWorld::Rec(C, 1, P, -20, 40, 9, OptionDeskWorld::kYear, 2000),
               OptionDeskWorld::Rec(402, 1, P, 100, 40, 9, OptionDeskWorld::kYear, 20000)});
    CorpInfoItems(w.g, P);
    const double loan = c.debt_share * w.g.NetWorth;
    w.g.Loan(P) = loan;
    w.g.Cash(P) += loan;
    CorpInfoItems(w.g, P);
    const double liability = GetNakedOptionLiab(w.g, P, 0, 0);
    ASSERT_LE(w.g.AdjNetWorth, 0.3 * liability);
    ASSERT_GT(w.g.NetWorth, 0.5 * liability);
    ASSERT_EQ(w.g.CredRating(P), c.rating);
    w.hp.ui.AcceptAllBoxes();
    CheckNakedOptions(w.g, P);
    EXPECT_EQ(w.Record(1).contracts == -20, c.carried);
    w.ExpectNoErrors();
  }
}

}  // namespace
}  // namespace tess::testing::naked_margin_test
