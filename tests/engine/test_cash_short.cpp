#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tick/quarter_blocks.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"
#include "trading/physical.h"
#include "text/single.h"

namespace tess::testing::cash_short_test {
namespace {

class CashShortTest : public BooksTest {
 protected:
  static constexpr int32_t kCo = 500;
  static constexpr int32_t kBank = 20;

  CashShortTest() {
    g.MillionWord = "m";
    g.CurrencyUnit = "";
    g.Difficulty = 3;
    g.PrimeRate = g.PrimeTarget = 6;
    g.IndName(5) = "REAL ESTATE DEVELOPMENT";
    g.IndName(37) = "INVESTMENT MANAGEMENT";
    Company(kCo, 5);
  }

  // An operating company whose bank has frozen its lending, so the
  // ladder finds no credit line to draw.
  void Company(int32_t n, int32_t industry) {
    Corp(n, industry, "S" + std::to_string(n), 100);
    g.BA(n) = kBank;
    g.CreditLine(kBank) = 1;
    g.WorkingCapital(n) = 2000;
    g.BusinessAssets(n) = 0;
    g.SpendRate(n) = 5;
    g.GR(n) = 40;
  }

  // The sale price of a block of 100 at the floor rate of 0.10, with the
  // business assets that go with it.
  double Block(int32_t n) { return 50 + 200 * 0.10_sgl + AssetReturnRate(g, n) * 100; }

  TickContext Sale(int32_t n) {
    TickContext t = Ctx(n);
    AssetSaleBlock(g, t);
    return t;
  }
  TickContext Ladder(int32_t n) {
    TickContext t = Ctx(n);
    CashShortBlock(g, t);
    return t;
  }
};

// ---- The ladder ----

TEST_F(CashShortTest, CashLeftAfterTheInvestmentStepEndsTheLadder) {
  g.WorkingCapital(kCo) = 1000;
  g.BusinessAssets(kCo) = 40;
  g.Cash(kCo) = 500;
  g.CommodMargin(kCo) = 3;  // margin without positions: the marking returns it
  const double target = 1000 * AssetReturnRate(g, kCo);
  const TickContext t = Ladder(kCo);
  // Half the gap at a rating below 8.
  EXPECT_NEAR(g.BusinessAssets(kCo), 40 + 0.5 * (target - 40), 1e-9);
  EXPECT_NEAR(g.Cash(kCo), 503 - 0.5 * (target - 40), 1e-9);
  EXPECT_EQ(g.CommodMargin(kCo), 0);
  EXPECT_EQ(g.Loan(kCo), 0);
  EXPECT_EQ(g.WorkingCapital(kCo), 1000);
  EXPECT_EQ(g.Headline, "");
  EXPECT_EQ(t.BankruptcyReason, 0);
}

TEST_F(CashShortTest, AnInsurerOnlyBorrowsAndSellsItsHoldingsAndFilesAsInsolvent) {
  Corp(100, 2, "INSR", 10);
  g.Cash(100) = -300;
  g.ShortBondFace(100) = 5;
  g.ShortBondPrice = 100;
  Corp(600, 10, "HELD", 100);
  CorpHolds(100, 600, 2);
  g.GoldPrice = 2000;
  g.PhysLedger(0) = "1";
  g.PhysLedger(1) = "GOLD|100|100|10";
  const TickContext t = Ladder(100);
  EXPECT_EQ(g.PhysLedger(1), "GOLD|100|100|10");  // insurers' stores are not sold here
  EXPECT_EQ(g.ShortBondFace(100), 0);  // its bonds were sold
  EXPECT_TRUE(Posted("INSR must sell off government bonds to raise cash."));
  EXPECT_EQ(g.HoldCorp(1, 100), 0);  // and its stock, two lots
  EXPECT_NEAR(g.MktValue(600), 100 * 0.995 * 0.995, 1e-9);
  EXPECT_EQ(t.BankruptcyReason, 11);
}

TEST_F(CashShortTest, StoredCommoditiesAreSoldUntilCashIsNoLongerShort) {
  g.GoldPrice = 2000;
  g.OilPrice = 1;
  g.PhysLedger(0) = "2";
  g.PhysLedger(1) = "OIL|500|100|5";   // worth 10
  g.PhysLedger(2) = "GOLD|500|100|5";  // worth 20
  g.Cash(kCo) = -11;  // a little more than the oil brings
  Ladder(kCo);
  EXPECT_EQ(FindPhysRecord(g, kCo, "OIL"), 0);  // oil goes first
  EXPECT_GE(g.Cash(kCo), 0);
}

TEST_F(CashShortTest, ACompanyWithNothingLeftFilesAndThePeriodResetPassesTheReason) {
  g.WorkingCapital(kCo) = 0;
  g.Cash(kCo) = -300;
  TickContext t = Ctx(kCo);
  PeriodResetBlock(g, t);
  EXPECT_EQ(t.BankruptcyReason, 7);
  EXPECT_EQ(g.ST(kCo), 2);
  EXPECT_TRUE(Posted("S500 has been completely liquidated in bankruptcy."));

  // With assets left the entity carries its negative cash: a leveraged
  // fund sells no bonds in the ladder.
  Corp(1590, 71, "FUND");
  g.BA(1590) = kBank;
  g.Cash(1590) = -10;
  g.ShortBondFace(1590) = 50;
  g.ShortBondPrice = 100;
  t = Ladder(1590);
  EXPECT_EQ(g.Cash(1590), -10);
  EXPECT_EQ(t.BankruptcyReason, 0);
}

TEST_F(CashShortTest, ClosedFuturesAreNamedInOneHeadlineWithThePluralOnlyForMore) {
  for (const int closed : {1, 2}) {
    Company(kCo, 5);
    g.Cash(kCo) = -50;
    g.FuturesLedger(0) = std::to_string(closed);
    for (int i = 1; i <= closed; ++i) g.FuturesLedger(i) = "GOLD|500|5|1900";
    Ladder(kCo);
    const std::string text = "Due to cash shortage, S500 forced to liquidate futures contract";
    EXPECT_TRUE(Posted(text + (closed == 1 ? "." : "s."))) << closed;
    EXPECT_EQ(g.FuturesLedger(1), "");
  }
}

TEST_F(CashShortTest, AStrongMarginSellsStockBeforeOperatingAssets) {
  for (const double margin : {0.31, 0.30}) {
    Company(kCo, 5);
    g.BusinessAssets(kCo) = 2000 * AssetReturnRate(g, kCo);  // nothing to invest
    g.Cash(kCo) = -50;
    Corp(600, 10, "HELD", 100);
    CorpHolds(kCo, 600, 10);
    TickContext t = Ctx(kCo);
    t.Margin = margin;
    CashShortBlock(g, t);
    // One percent of the stake covers the shortfall; without the margin
    // for it, a block of operating assets does, and the late stock sale
    // never comes.
    const bool early = margin > 0.3;
    EXPECT_EQ(g.HoldShares(1, kCo), early ? 9 : 10) << margin;
    EXPECT_EQ(g.WorkingCapital(kCo), early ? 2000 : 1900) << margin;
  }
}

// ---- Forced sale of operating assets ----

TEST_F(CashShortTest, ElevenBlocksAtTheFloorPriceLose330AndNameTheLoss) {
  const double block = Block(kCo);
  g.Cash(kCo) = -10 * block - 1;
  g.Seed = 0;
  const TickContext t = Sale(kCo);
  EXPECT_EQ(t.SaleSteps, 11);
  EXPECT_NEAR(t.SalePriceRate, 0.10_sgl, 1e-12);
  EXPECT_NEAR(t.AssetSaleGain, -330, 1e-4);
  EXPECT_NEAR(g.Cash(kCo), block - 1, 1e-6);
  EXPECT_EQ(g.WorkingCapital(kCo), 2000 - 1100);
  EXPECT_EQ(g.SpendRate(kCo), 4);       // one lower per step while above 4
  EXPECT_EQ(g.GR(kCo), 40 - 9 - 8 - 7 - 6);
  EXPECT_EQ(g.CashStep, kCo);
  EXPECT_FALSE(g.AssetSaleText.empty());
  EXPECT_EQ(g.Headline, "S500 sells " + g.AssetSaleText + " at $330 million loss.");
  EXPECT_EQ(g.Seed, 1);
}

TEST_F(CashShortTest, ThePriceRateFloorsByDifficultyAndCapsAt032) {
  const struct {
    int difficulty, spend;
    double margin, rate;
  } cases[] = {{1, 5, 0, 0.20_sgl}, {2, 5, 0, 0.15_sgl}, {3, 5, 0, 0.10_sgl},
               {3, 30, 0.2, 0.32_sgl}, {3, 14, 0.1, (14 + 10.0 - 12) * 0.01_sgl}};
  for (const auto& c : cases) {
    Company(kCo, 5);
    g.Difficulty = c.difficulty;
    g.SpendRate(kCo) = static_cast<int16_t>(c.spend);
    g.Cash(kCo) = -1;
    TickContext t = Ctx(kCo);
    t.Margin = c.margin;
    AssetSaleBlock(g, t);
    EXPECT_NEAR(t.SalePriceRate, c.rate, 1e-6) << c.difficulty << " " << c.spend;
    EXPECT_NEAR(t.AssetSaleGain, 100 * (2 * c.rate - 0.5), 1e-4) << c.difficulty << " " << c.spend;
  }
}

TEST_F(CashShortTest, GrowthIsCutOnlyWhileAboveMinusFour) {
  const struct {
    int start, after;
  } cases[] = {{40, 10}, {0, -9}, {-4, -4}, {6, -11}};
  for (const auto& c : cases) {
    Company(kCo, 5);
    g.GR(kCo) = static_cast<int16_t>(c.start);
    g.Cash(kCo) = -4 * Block(kCo) - 1;
    Sale(kCo);
    EXPECT_EQ(g.GR(kCo), c.after) << c.start;
  }
}

TEST_F(CashShortTest, ASmallSaleIsNewsOnlyByTheCounterAndNotTwiceInOneIndustry) {
  // One step, a loss of 30: news only when Seed MOD 7 = 5.
  for (const int seed : {4, 5}) {
    Company(kCo, 5);
    g.Seed = seed;
    g.LastSaleInd = 0;
    g.Headline.clear();
    g.Cash(kCo) = -1;
    Sale(kCo);
    EXPECT_EQ(g.Headline.empty(), seed != 5) << seed;
  }
  EXPECT_EQ(g.LastSaleInd, 5);
  Company(kCo, 5);
  g.Seed = 5;
  g.Cash(kCo) = -1;
  Sale(kCo);
  EXPECT_EQ(g.Headline, "");  // the last sale headline was of industry 5
}

TEST_F(CashShortTest, APendingHeadlineIsPostedBeforeTheSaleHeadline) {
  g.Headline = "Earlier news.";
  g.Cash(kCo) = -10 * Block(kCo) - 1;
  Sale(kCo);
  EXPECT_TRUE(Posted("Earlier news."));
  EXPECT_NE(g.Headline.find(" at $330 million loss."), std::string::npos);
}

// ---- Withdrawal ----

TEST_F(CashShortTest, TooLittleWorkingCapitalMakesNoSaleAndStaysOnlyWithEnoughLeft) {
  const struct {
    double exch, workcap, cash;
    bool stays;
    double cash_after, workcap_after;
  } cases[] = {
      {1, 90, -30, true, 0, 60},     // 60 of working capital is enough
      {1, 90, -80, false, 10, 0},    // 10 is not; it and the assets become cash
      {1, 50, -80, false, -30, 0},   // the shortfall is more than the working capital
      {3, 90, -10, true, 0, 80},     // 80 >= 25 x 3
      {3, 90, -20, false, 70, 0},    // 70 < 75
  };
  for (const auto& c : cases) {
    Company(kCo, 5);
    g.ExchRate = static_cast<float>(c.exch);
    g.WorkingCapital(kCo) = c.workcap;
    g.Cash(kCo) = c.cash;
    g.MgmtQuality(kCo) = 4;
    g.Headline.clear();
    const TickContext t = Sale(kCo);
    const std::string what = std::to_string(c.workcap) + " " + std::to_string(c.cash);
    EXPECT_EQ(t.SaleSteps, 0) << what;
    EXPECT_EQ(t.AssetSaleGain, 0) << what;
    EXPECT_NEAR(g.Cash(kCo), c.cash_after, 1e-9) << what;
    EXPECT_NEAR(g.WorkingCapital(kCo), c.workcap_after, 1e-9) << what;
    EXPECT_EQ(g.IndNum(kCo), c.stays ? 5 : 70) << what;
    EXPECT_EQ(g.MgmtQuality(kCo), c.stays ? 4 : 0) << what;
    EXPECT_EQ(g.SpendRate(kCo), c.stays ? 5 : 0) << what;
    EXPECT_EQ(g.Headline, c.stays ? "" : "S500 withdraws from Real Estate Development Industry.") << what;
  }
}

TEST_F(CashShortTest, AWithdrawingFundAdviserHandsItsFundOn) {
  Company(kCo, 37);
  g.WorkingCapital(kCo) = 10;
  g.BusinessAssets(kCo) = 30;
  Corp(1590, 71, "FUND");
  g.FundAdviser(1590) = kCo;
  g.FundFee(1590) = 5;  // out of range: the fund's next adviser sets it anew
  TickContext t = Ctx(kCo);
  WithdrawBlock(g, t);
  EXPECT_EQ(g.FundAdviser(1590), 0);  // it is not hired back
  EXPECT_GE(g.FundFee(1590), 0.2f);
  EXPECT_LE(g.FundFee(1590), 1.0f);
  EXPECT_EQ(g.Cash(kCo), 40);
  EXPECT_EQ(g.BusinessAssets(kCo), 0);
  EXPECT_EQ(g.Headline, "S500 withdraws from Investment Management Industry.");
}

}  // namespace
}  // namespace tess::testing::cash_short_test
