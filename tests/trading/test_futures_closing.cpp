// Futures closed or trimmed without an order of their owner, moved to an
// acquirer in a liquidation, and the player's futures margin call.
#include <gtest/gtest.h>

#include <string>

#include "futures_order_world.h"
#include "futures_world.h"
#include "text/numbers.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"

namespace tess::testing::futures_closing_test {
namespace {

// December 2030 on the clock: a hedge delivering in April 2031 is four
// months off, one delivering in December 2032 twenty-four.
class ClosingTest : public FuturesTest {
 protected:
  static constexpr int32_t kFund = 1590;
  static constexpr int32_t kBank = 20;
  static constexpr int32_t kInsurer = 100;

  ClosingTest() {
    g.Quarter = 4;
    g.COCNT = 1400;
    g.IndNum(kCo) = 7;  // an oil company, which hedges in oil
    g.Cash(kPlayer) = 1000;
    Owner(kFund, 71, "FUND");
    Owner(kBank, 1, "BNK");
    Owner(kInsurer, 2, "INS");
  }
  futures::Record Held(long i) { return futures::Parse(g.FuturesLedger(i)); }
};

TEST_F(ClosingTest, RaisingCashClosesTheFirstPositionEvenWithCashInHand) {
  g.Cash(kPlayer) = 1000000;
  Records({Rec("GOLD", kPlayer, 1, 5, 2031, 150000, 1500), Rec("SILVER", kPlayer, 1, 5, 2031, 100000, 20)});
  EXPECT_EQ(CashInFutures(g, kPlayer, 1, 1), 1);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(Held(1).name, "SILVER");
  EXPECT_EQ(CashInFutures(g, kPlayer, 2, 1), 1);
  EXPECT_EQ(g.FuturesLedger(0), "0");
}

// Closing everything looks at each element again after a close, which
// moves the ledger's last record into it.
TEST_F(ClosingTest, ClosingAllTakesEveryRecordOfTheOwnerOnly) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8), Rec("OIL", kCo, 10, 6, 2031, 1, 0.8),
           Rec("GOLD", kPlayer, 1, 5, 2031, 150000, 1500), Rec("OIL", kCo, 10, 7, 2031, 1, 0.8)});
  EXPECT_EQ(CashInFutures(g, kCo, 2, 1), 3);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(futures::OwnerOf(g.FuturesLedger(1)), kPlayer);
}

TEST_F(ClosingTest, ABanksOrAGoneEntitysFuturesAreNeverClosed) {
  Records({Rec("STOCKS", kBank, 10, 5, 2031, 1, 5000), Rec("OIL", kCo, 10, 5, 2031, 1, 0.8)});
  g.Cash(kBank) = -100;
  EXPECT_EQ(CashInFutures(g, kBank, 2, 1), 0);
  EXPECT_EQ(CashInFutures(g, kBank, 1, 1), 0);
  g.ST(kCo) = 2;
  EXPECT_EQ(CashInFutures(g, kCo, 2, 1), 0);
  EXPECT_EQ(g.FuturesLedger(0), "2");
}

// The hedge trim keeps C x (0.7 + 0.0025 m) contracts m months before
// delivery, half below six months, and pays the result on the part taken
// off into cash; the books get it less 1 % of what changed hands.
TEST_F(ClosingTest, TheHedgeTrimKeepsMoreTheFurtherOffTheDelivery) {
  const struct {
    int month, year;
    double kept;
  } cases[] = {{12, 2032, 30}, {4, 2031, 20}};
  for (const auto& c : cases) {
    Records({Rec("OIL", kCo, 40, c.month, c.year, 2, 0.8)});
    const double V = FuturesValue(g, g.FuturesLedger(1));
    const double q = 1 - c.kept / 40;
    const double cash = g.Cash(kCo), pl = g.PL(kCo);
    EXPECT_EQ(CashInFutures(g, kCo, 3, 0), 1);
    EXPECT_EQ(Held(1).contracts, c.kept) << c.month;
    EXPECT_DOUBLE_EQ(Held(1).notional, 2 - q * 2) << c.month;
    EXPECT_EQ(Held(1).month, c.month);
    EXPECT_NEAR(g.Cash(kCo) - cash, q * V - q * 2, 1e-9) << c.month;
    EXPECT_NEAR(g.PL(kCo) - pl, q * V - q * 2 - 0.01 * (q * V + q * 2), 1e-9) << c.month;
  }
}

TEST_F(ClosingTest, SmallAndForeignPositionsOfAHedger) {
  Records({Rec("OIL", kCo, 1, 12, 2032, 1, 0.8), Rec("GOLD", kCo, 40, 12, 2032, 1, 1500),
           Rec("OIL", kCo, -4, 12, 2032, 1, 0.8)});
  EXPECT_EQ(CashInFutures(g, kCo, 3, 0), 2);  // both small oil records
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(Held(1).contracts, 40);  // gold is no hedge of an oil company
  g.IndNum(kCo) = 10;                // nor is anything of an industry that does not hedge
  Records({Rec("OIL", kCo, 1, 12, 2032, 1, 0.8)});
  EXPECT_EQ(CashInFutures(g, kCo, 3, 0), 0);
  EXPECT_EQ(g.FuturesLedger(0), "1");
}

// A trim that would lose is taken about two times in three.
TEST_F(ClosingTest, ALosingHedgeIsTrimmedAboutTwoTimesInThree) {
  int trimmed = 0;
  for (int i = 0; i < 300; ++i) {
    Records({Rec("OIL", kCo, 40, 12, 2032, 50, 0.8)});  // bought far above today's value
    CashInFutures(g, kCo, 3, 0);
    trimmed += Held(1).contracts == 30 ? 1 : 0;
  }
  EXPECT_GT(trimmed, 170);
  EXPECT_LT(trimmed, 230);
}

// The fund's trim keeps 97 %: a single contract would keep none, so the
// record is closed instead of being left with no contracts.
TEST_F(ClosingTest, TheFundTrimClosesARecordItWouldEmpty) {
  Records({Rec("STOCKS", kFund, 1, 12, 2032, 1, 5000), Rec("STOCKS", kFund, -1, 12, 2032, 1, 5000),
           Rec("STOCKS", kFund, 100, 12, 2032, 1, 5000)});
  EXPECT_EQ(CashInFutures(g, kFund, 4, 0), 3);
  EXPECT_EQ(g.FuturesLedger(0), "1");
  EXPECT_EQ(Held(1).contracts, 97);
}

// ---- Transfers ----

TEST_F(ClosingTest, AWeakAcquirerTakesNothing) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8)});
  Owner(700, 10, "WEAK");
  g.CredRating(700) = 6;
  EXPECT_EQ(TransferFutures(g, kCo, 700), 0);
  EXPECT_EQ(futures::OwnerOf(g.FuturesLedger(1)), kCo);
  EXPECT_EQ(Headlines(), 0);
}

// An insurer takes only the index futures, and with them only the margin
// they need; the oil left behind keeps its own.
TEST_F(ClosingTest, AnInsurerTakesTheIndexFuturesAndTheirMarginOnly) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8), Rec("STOCKS", kCo, 10, 5, 2031, 1, 5000)});
  g.CredRating(kInsurer) = 8;
  EXPECT_EQ(TransferFutures(g, kCo, kInsurer), 1);
  EXPECT_EQ(futures::OwnerOf(g.FuturesLedger(1)), kCo);
  EXPECT_EQ(futures::OwnerOf(g.FuturesLedger(2)), kInsurer);
  EXPECT_EQ(g.FuturesLedger(2), Rec("STOCKS", kInsurer, 10, 5, 2031, 1, 5000));
  EXPECT_NEAR(static_cast<double>(g.CommodMargin(kCo)), static_cast<double>(MarginRequirement(g, g.FuturesLedger(1))),
              1e-12);
  EXPECT_NEAR(static_cast<double>(g.CommodMargin(kInsurer)),
              static_cast<double>(MarginRequirement(g, g.FuturesLedger(2))), 1e-12);
  EXPECT_TRUE(Posted("ACME transfers stock index futures contract to INS in liquidation."));
}

TEST_F(ClosingTest, ABankTakesEverythingWithTheWholeMargin) {
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8)});
  g.CredRating(kBank) = 2;
  int32_t co = kCo;
  MarkFuturesToMarket(g, co);
  const long double margin = g.CommodMargin(kCo);
  EXPECT_EQ(TransferFutures(g, kCo, kBank), 1);
  EXPECT_EQ(g.CommodMargin(kCo), 0);
  EXPECT_EQ(g.CommodMargin(kBank), margin);
  EXPECT_TRUE(Posted("ACME transfers oil futures contract to BNK in liquidation."));
  Records({Rec("OIL", kCo, 10, 5, 2031, 1, 0.8), Rec("CORN", kCo, 10, 5, 2031, 1, 5)});
  EXPECT_EQ(TransferFutures(g, kCo, kBank), 2);
  EXPECT_TRUE(Posted("ACME transfers futures contracts to BNK in liquidation."));
}

// ---- The margin call ----

class MarginCallTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  MarginCallTest() {
    g.Cash(P) = -1000000;
    // Two gold positions bought well above today's price: losing, so the
    // margin account holds more than the deposits.
    Records({Rec("GOLD", P, 1, 12, 2030, 200000, "2000.00"), Rec("GOLD", P, 1, 11, 2030, 200000, "2000.00")});
  }
};

TEST_F(MarginCallTest, WithStocksToSellAnsweringNoKeepsTheFutures) {
  Hold(P, 1, C, 100, 4000);
  hp.ui.AnswerBox("Liquidate Futures Positions?", Answer::kNo);
  EXPECT_EQ(FuturesMarginCall(g, P), 0);
  EXPECT_EQ(g.FuturesLedger(0), "2");
  EXPECT_EQ(g.HoldShares(1, P), 100);
  const auto& box = Box("Liquidate Futures Positions?");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNo);
  EXPECT_TRUE(Has(box.text, "You have a negative cash balance and have received a margin call.\r\r"));
  EXPECT_TRUE(Has(box.text, "to try to cover your bank OVERDRAFT of $"));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

// Closing the list without a pick has the positions closed by force, one
// by one until the cash is covered: here it never is, so both go.
TEST_F(MarginCallTest, NoPickClosesThePositionsByForce) {
  hp.ui.AnswerBox("Insufficient Funds -- Close Futures Positions", Answer::kOk);
  PickLine(0);
  EXPECT_EQ(FuturesMarginCall(g, P), 1);
  EXPECT_EQ(g.FuturesLedger(0), "0");
  EXPECT_EQ(g.CommodMargin(P), 0);
  EXPECT_TRUE(Posted("Ann forced to liquidate futures contracts."));
  EXPECT_TRUE(Has(Box("Insufficient Funds -- Close Futures Positions").text,
                  "Click 'OK' to list your futures positions and select positions to close."));
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

TEST_F(MarginCallTest, CoveredCashOrNoFuturesMeansNoCall) {
  Records({});
  EXPECT_EQ(FuturesMarginCall(g, P), 0);
  Records({Rec("GOLD", P, 1, 12, 2030, 150000, "1500.00")});
  g.Cash(P) = 1000000;
  EXPECT_EQ(FuturesMarginCall(g, P), 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.FuturesLedger(0), "1");
}

}  // namespace
}  // namespace tess::testing::futures_closing_test
