// The computer players' purchases and sales, the settlement of a company
// gone private, and the pick of an industry's stock.
#include "trading/computer_players.h"

#include "tests/trading/desk_fixture.h"

namespace tess::testing::auto_trades_test {
namespace {

// Player P becomes a computer seat with known starting figures: management quality 5 and spend
// rate 3 are the baselines that purchases and sales are measured against.
struct AutoWorld : TradingWorld {
  AutoWorld() {
    g.IsComputer(P) = 1;
    g.Seed = 0;
    g.AutoTurnWorth = 1000000;  // no small investor's spur unless a test asks
    g.MgmtQuality(C) = 5;
    g.SpendRate(C) = 3;
  }
};

class AutoTradeTest : public ::testing::Test, public AutoWorld {};

// Each row tests one cap at a price of 50.00 and a commission of 10. The float cap shrinks the
// order: player 2 holds all but 1,000 shares, so 2,000 requested buys 1,000. The ownership cap
// refuses outright: 49,999,000 held plus 1,001 passes 50,000,000, and nothing is bought.
TEST_F(AutoTradeTest, PurchaseIsCutToTheFloatTheLimitAndTheCash) {
  struct Case {
    const char* what;
    int64_t others_long;  // shares held long by player 2 (of 1,000,000,000)
    int64_t already;      // shares P holds before
    double cash;
    int64_t request;
    int64_t bought;       // 0: refused
  };
  // With 1,000 in cash, 1,000 / 50 is 20 shares, nine-tenths of that is 18, and less one leaves
  // 17, costing 860 with commission. With 300 the same sum gives 0.9 * 6 - 1 = 4.4, under the
  // minimum of 5.
  const Case cases[] = {
      {"request above the float buys the float", 1000000000 - 1000, 0, 100000, 2000, 1000},
      {"5% of the company is the most", 0, 49999000, 100000, 1001, 0},
      {"exactly 5% is allowed", 0, 49999000, 100000, 1000, 1000},
      {"low cash buys 0.9 of what it pays, less one", 0, 0, 1000, 100, 17},
      {"fewer than 5 affordable shares buy nothing", 0, 0, 300, 100, 0},
      {"cash below 100 buys nothing", 0, 0, 99, 1, 0},
  };
  for (const Case& c : cases) {
    AutoWorld t;
    if (c.others_long != 0) t.Hold(2, 1, C, c.others_long);
    if (c.already != 0) t.Hold(P, 1, C, c.already, 100);
    t.g.Cash(P) = c.cash;
    const int32_t result = AutoStockBuy(t.g, P, C, c.request);
    EXPECT_EQ(result, c.bought > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(t.g.HoldShares(1, P), c.already + c.bought) << c.what;
    const double paid = c.bought > 0 ? 10 + 50.0 * static_cast<double>(c.bought) : 0;
    EXPECT_DOUBLE_EQ(t.g.Cash(P), c.cash - paid) << c.what;
    t.ExpectNoErrors();
  }
}

TEST_F(AutoTradeTest, PurchaseBooksCostWithTheCommissionInTheGamesCurrency) {
  // The rate scales the commission but not the share price: 10 * 50 + 10 * 2 = 520, booked as cost
  // and taken from the cash alike.
  g.ExchRate = 2;
  EXPECT_EQ(AutoStockBuy(g, P, C, 10), 1);
  EXPECT_EQ(g.HoldCorp(0, P), 1);
  EXPECT_EQ(g.HoldCorp(1, P), C);
  EXPECT_EQ(g.HoldShares(1, P), 10);
  EXPECT_EQ(static_cast<double>(g.HoldCost(1, P)), 520);
  EXPECT_EQ(g.Cash(P), 100000 - 520);
  EXPECT_EQ(g.TurnTrades, 0);
  ExpectNoErrors();
}

TEST_F(AutoTradeTest, StoryCompaniesAndGoneCompaniesAreNeverBought) {
  struct Case {
    const char* what;
    int32_t asbestos, superfund, status;
  };
  // The asbestos field may carry the company's number negated, hence -C. Status 2 is refused even
  // with both story fields at 0.
  const Case cases[] = {{"asbestos, by absolute value", -C, 0, 1}, {"superfund", 0, C, 1}, {"gone", 0, 0, 2}};
  for (const Case& c : cases) {
    AutoWorld t;
    t.g.AsbestosCorp = c.asbestos;
    t.g.SuperfundCorp = static_cast<int16_t>(c.superfund);
    t.g.ST(C) = c.status;
    EXPECT_EQ(AutoStockBuy(t.g, P, C, 10), 0) << c.what;
    EXPECT_EQ(t.g.HoldCorp(0, P), 0) << c.what;
  }
}

TEST_F(AutoTradeTest, PurchaseHeadlineVerbFollowsTheSeed) {
  // Seed modulo 4 picks the wording for a new position, and each purchase moves Seed on by one.
  // Eight seeds go round the list twice.
  const char* const verbs[] = {"Ann acquires new position in ACME", "Ann takes position in ACME",
                               "Ann buys shares of ACME", "Ann adds to portfolio, buying stock in ACME"};
  for (int seed = 0; seed < 8; ++seed) {
    AutoWorld t;
    t.g.Seed = seed;
    ASSERT_EQ(AutoStockBuy(t.g, P, C, 10), 1);
    EXPECT_EQ(t.g.Headline, verbs[seed % 4]);
    EXPECT_EQ(t.g.Seed, seed + 1);
  }
  // An added position says so, in one of two wordings.
  ASSERT_EQ(AutoStockBuy(g, P, C, 10), 1);
  ASSERT_EQ(AutoStockBuy(g, P, C, 10), 1);
  EXPECT_TRUE(g.Headline == "Ann adds to position in ACME" || g.Headline == "Ann adds to holdings of ACME")
      << g.Headline;
  EXPECT_EQ(g.HoldShares(1, P), 20);
  EXPECT_EQ(g.HoldCorp(0, P), 1);
}

// The spur adds 2 to both management quality and spend rate. It needs a worth strictly below
// 300,000 and a company not held before, so adding to a position changes neither figure.
TEST_F(AutoTradeTest, SmallInvestorsNewStakeSpursTheManagement) {
  struct Case {
    const char* what;
    double worth;
    bool held_before;
    int32_t quality, spend;
  };
  const Case cases[] = {
      {"small investor, new position", 299999, false, 7, 5},
      {"300,000 is not small", 300000, false, 5, 3},
      {"small investor adding to a position", 1000, true, 5, 3},
  };
  for (const Case& c : cases) {
    AutoWorld t;
    t.g.AutoTurnWorth = c.worth;
    if (c.held_before) t.Hold(P, 1, C, 10, 500);
    ASSERT_EQ(AutoStockBuy(t.g, P, C, 10), 1) << c.what;
    EXPECT_EQ(t.g.MgmtQuality(C), c.quality) << c.what;
    EXPECT_EQ(t.g.SpendRate(C), c.spend) << c.what;
  }
}

TEST_F(AutoTradeTest, SaleHeadlinesTellAllOrPartAndGainOrLoss) {
  struct Case {
    const char* what;
    int32_t seed;
    double cost;  // of 100 shares, now worth 50.00 each
    int64_t shares;
    std::string headline;
    int64_t left;
    double gain;
  };
  // The gain is the proceeds less commission and less the cost of the part sold. All 100 shares
  // bring 4,990 against 4,000, a gain of 990; 30 shares bring 1,490 against 30% of 6,000, a loss
  // of 310. One share brings 40 against 40, and a result of exactly zero is worded as a gain.
  const Case cases[] = {
      {"more than held sells everything", 0, 4000, 500, "Ann sells all holdings of ACME stock at a gain", 0, 990},
      {"one share at exactly its cost", 1, 4000, 1, "Ann has disposed of 1 share of ACME stock at a gain", 99, 0},
      {"part at a loss", 4, 6000, 30, "Ann dumps 30 shares of ACME stock at a loss", 70, 1490 - 1800},
      {"everything at a loss keeps exits", 1, 6000, 100, "Ann exits all holdings of ACME stock at a loss", 0, -1010},
  };
  for (const Case& c : cases) {
    AutoWorld t;
    t.g.Seed = c.seed;
    t.Hold(P, 1, C, 100, c.cost);
    ASSERT_EQ(AutoStockSale(t.g, P, C, c.shares), 1) << c.what;
    EXPECT_EQ(t.g.Headline, c.headline) << c.what;
    EXPECT_EQ(t.g.HoldShares(1, P), c.left) << c.what;
    EXPECT_NEAR(static_cast<double>(t.g.CapGains(P)), c.gain, 1e-6) << c.what;
    EXPECT_EQ(t.g.HoldCorp(1, P), c.left > 0 ? C : 0) << c.what;
    EXPECT_EQ(t.g.HoldCorp(0, P), c.left > 0 ? 1 : 0) << c.what;
    // Selling out of an operating company costs its management two points.
    EXPECT_EQ(t.g.MgmtQuality(C), c.left > 0 ? 5 : 3) << c.what;
    EXPECT_EQ(t.g.TurnTrades, 0);
  }
}

TEST_F(AutoTradeTest, NothingOrAShortPositionIsNotSold) {
  EXPECT_EQ(AutoStockSale(g, P, C, 10), 0);
  // Negative shares are a short position. An ordinary sale leaves it as it is and charges no
  // commission.
  Hold(P, 1, C, -100, 5000);
  EXPECT_EQ(AutoStockSale(g, P, C, 10), 0);
  EXPECT_EQ(g.HoldShares(1, P), -100);
  EXPECT_EQ(g.Cash(P), 100000);
}

TEST_F(AutoTradeTest, SaleProceedsPayDownPartOfTheLoan) {
  struct Case {
    double loan;
  };
  // The repayment is drawn from 400 up to, but not including, 500 and capped at the loan. A loan
  // of 300 is cleared exactly, while for 10,000 only the range can be checked.
  for (const Case c : {Case{300}, Case{10000}}) {
    AutoWorld t;
    t.Hold(P, 1, C, 100, 4000);
    t.g.Cash(P) = 1000;
    t.g.Loan(P) = c.loan;
    ASSERT_EQ(AutoStockSale(t.g, P, C, 100), 1);
    const double repaid = c.loan - t.g.Loan(P);
    if (c.loan < 400) {
      EXPECT_EQ(repaid, c.loan);  // the draw is never below 400
    } else {
      EXPECT_GE(repaid, 400);
      EXPECT_LT(repaid, 500);
    }
    EXPECT_DOUBLE_EQ(t.g.Cash(P), 1000 + 4990 - repaid);
  }
}

TEST_F(AutoTradeTest, GoingPrivateCoversShortsAndCashesOutLongsUnderOneHeadline) {
  g.NumPlayers = 3;
  SeatPlayer(3, "Cy");
  Hold(1, 2, C, 100, 4000);
  Hold(2, 1, C, -40, 2000);
  Hold(3, 1, C, 10, 600);
  // Player 0 with 0 shares settles every holder of C. The return is 0 although all three positions
  // are closed, so the result does not show that anything was settled.
  EXPECT_EQ(AutoStockSale(g, 0, C, 0), 0);
  EXPECT_EQ(g.HoldCorp(2, 1), 0);
  EXPECT_EQ(g.HoldCorp(1, 2), 0);
  EXPECT_EQ(g.HoldCorp(1, 3), 0);
  EXPECT_EQ(g.Cash(1), 100000 + 4990);
  EXPECT_EQ(g.Cash(3), 100000 + 490);
  EXPECT_EQ(static_cast<double>(g.CapGains(1)), 990);
  EXPECT_EQ(static_cast<double>(g.CapGains(3)), -110);
  EXPECT_TRUE(Headline("Bo forced to cover short position, as ACME is no longer public."));
  EXPECT_TRUE(Headline("Cy stock cashed out, as ACME goes private."));
  // Ann is paid out like Cy, but the cash-out headline names only Cy, who has the later seat.
  EXPECT_FALSE(Headline("Ann stock cashed out, as ACME goes private."));
  ExpectNoErrors();
}

TEST_F(AutoTradeTest, ErrorsAreReportedWithThePlayer) {
  // Without shares outstanding there is no price, so the sale reports one error and returns 0, the
  // same value as a plain refusal.
  g.Shares(C) = 0;  // no price
  Hold(P, 1, C, 100, 4000);
  errors.Expect("AutoStockSale");
  EXPECT_EQ(AutoStockSale(g, P, C, 10), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "AutoStockSale");
  EXPECT_EQ(errors[0].diagnostic, "  N = 1");
}

class PickTest : public AutoTradeTest {
 protected:
  static constexpr int kInd = 12;
  PickTest() {
    for (int c : {601, 602, 603}) {
      Company(c, "Co " + std::to_string(c), "C" + std::to_string(c));
      g.IndNum(c) = kInd;
      g.WorkingCapital(c) = 2000;
      g.MgmtQuality(c) = 4;
    }
  }
};

TEST_F(PickTest, BestManagementAmongTheQualified) {
  EXPECT_EQ(AutoPickIndustryStock(g, 2), 0);
  EXPECT_EQ(AutoPickIndustryStock(g, 70), 0);
  EXPECT_EQ(AutoPickIndustryStock(g, kInd), 603);  // equal quality: the later one, unless rated lower
  // The changes from here pile up: 602 leads at quality 6, then is ruled out as the superfund
  // company, 603 drops out at a working capital of 999, and 601 lasts until its price history
  // excludes it.
  g.MgmtQuality(602) = 6;
  EXPECT_EQ(AutoPickIndustryStock(g, kInd), 602);
  g.SuperfundCorp = 602;
  EXPECT_EQ(AutoPickIndustryStock(g, kInd), 603);
  g.WorkingCapital(603) = 999;  // too small
  EXPECT_EQ(AutoPickIndustryStock(g, kInd), 601);
  History(601, {100, 90, 80, 70, 60});  // falling four months
  EXPECT_EQ(AutoPickIndustryStock(g, kInd), 0);
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::auto_trades_test
