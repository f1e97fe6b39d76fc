#include <gtest/gtest.h>

#include <string>

#include "engine/tick/quarter_blocks.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::insurer_block_test {
namespace {

// Insurer 90 with 1,000 of cash and 9,000 of subprime securities against
// policy reserves of 8,000: its net worth of 2,000 is no more than 1.5
// times the reserves.
class InsurerTest : public BooksTest {
 protected:
  InsurerTest() {
    WatchCalls();
    g.Quarter = 2;
    g.PrimeTarget = 6;
    g.Difficulty = 2;
    Insurer();
  }

  void Insurer() {
    Corp(kInsurer, 2, "INSR", 100);
    g.Cash(kInsurer) = 1000;
    g.Subprime(kInsurer) = 9000;
    g.PolicyReserves(kInsurer) = 8000;
    g.MgmtQuality(kInsurer) = 4;
    g.SpendRate(kInsurer) = 0;
    g.GR(kInsurer) = 3;
  }

  // The insurer's close, called as the quarter close calls it: right after
  // another company's valuation.
  TickContext Close(int32_t rating = 5) {
    Corp(500, 7, "OTHR");
    g.BA(500) = 12;
    g.Loan(500) = 100000;
    CorpInfoItems(g, 500);
    TickContext t = Ctx(kInsurer);
    t.RATING = rating;
    t.TotalAssetsCopy = 10000;
    InsurerBlock(g, t);
    return t;
  }

  void Stake(int32_t k, int32_t c, int64_t pct, double value) {
    Corp(c, 7, "C" + std::to_string(c), value);
    g.HoldCorp(k, kInsurer) = static_cast<int16_t>(c);
    g.HoldShares(k, kInsurer) = pct;
    if (g.HoldCorp(0, kInsurer) < k) g.HoldCorp(0, kInsurer) = static_cast<int16_t>(k);
  }
};

// A stake worth under 350 x ExchRate or under 16 % is sold, half of it or,
// under 6 %, all of it; a lone position is kept.
TEST_F(InsurerTest, SmallStakesAreTrimmedButALonePositionIsKept) {
  const struct {
    int64_t pct;
    double value;
    bool lone;
    int64_t sold;  // points sold on the open market
  } cases[] = {
      {20, 25, false, 0},
      {20, 15, false, 10},
      {4, 1000, false, 4},
      {15, 1000, false, 7},
      {4, 1000, true, 0},
  };
  for (const auto& c : cases) {
    for (int32_t k = 0; k <= 15; ++k) g.HoldCorp(k, kInsurer) = 0;
    Stake(1, 601, c.pct, c.value);
    if (!c.lone) Stake(2, 602, 50, 100);
    Close();
    const int32_t k = HoldingSlot(g, kInsurer, 601);
    EXPECT_EQ(k > 0 ? g.HoldShares(k, kInsurer) : 0, c.pct - c.sold) << c.pct << " " << c.value;
    if (!c.lone) {
      const int32_t other = HoldingSlot(g, kInsurer, 602);
      ASSERT_GT(other, 0) << c.pct << " " << c.value;
      EXPECT_EQ(g.HoldShares(other, kInsurer), 50) << c.pct << " " << c.value;
    }
  }
}

TEST_F(InsurerTest, FastGrowthWearsManagementDown) {
  const struct {
    int16_t growth;
    int32_t change;
  } cases[] = {{30, -3}, {20, -2}, {10, -1}, {-6, 1}};
  for (const auto& c : cases) {
    Insurer();
    g.MgmtQuality(kInsurer) = 8;
    g.rng.Seed(11);
    Close();
    const int32_t steady = g.MgmtQuality(kInsurer);
    Insurer();
    g.MgmtQuality(kInsurer) = 8;
    g.GR(kInsurer) = c.growth;
    g.rng.Seed(11);
    Close();
    EXPECT_EQ(g.MgmtQuality(kInsurer) - steady, c.change) << c.growth;
  }
}

TEST_F(InsurerTest, TheQuartersUnderwritingResultGoesToTheSummary) {
  g.InsInForce(kInsurer) = -250;
  g.GR(kInsurer) = 4;
  g.Subprime(kInsurer) = 1000;
  g.SubprimeStage = 5;
  const TickContext t = Close();
  EXPECT_EQ(t.UnderwritingResult, -250);
  EXPECT_EQ(g.InsInForce(kInsurer), 0);
  EXPECT_EQ(t.GrowthAtStart, 4);
  EXPECT_LT(g.Subprime(kInsurer), 1000);  // the quarter's subprime write-down
}

TEST_F(InsurerTest, AnInsurerOverdrawnSellsALotOfGovernmentBonds) {
  g.Cash(kInsurer) = -50;
  g.LongBondFace(kInsurer) = 2500;
  g.LongBondCost(kInsurer) = 2500;
  g.LongBondPrice = 100;
  Close();
  EXPECT_EQ(g.LongBondFace(kInsurer), 1500);
}

// Capital above 1.5 times the reserves with little cash keeps a growth of
// 30 (to be trimmed by 7 at the end); with ample cash it becomes 0..5. The
// test reads the insurer's own net worth, not the last one valued.
TEST_F(InsurerTest, CapitalAndCashSteerGrowth) {
  const struct {
    double cash, subprime;
    int lo, hi;
  } cases[] = {{1000, 9000, 21, 26}, {5000, 5000, 0, 5}};
  for (const auto& c : cases) {
    for (int run = 0; run < 6; ++run) {
      Insurer();
      g.rng.Seed(30 + run);
      g.PolicyReserves(kInsurer) = 100;
      g.Cash(kInsurer) = c.cash;
      g.Subprime(kInsurer) = c.subprime;
      g.GR(kInsurer) = 30;
      Close();
      EXPECT_GE(g.GR(kInsurer), c.lo) << c.cash << " run " << run;
      EXPECT_LE(g.GR(kInsurer), c.hi) << c.cash << " run " << run;
    }
  }
}

// At difficulty 3, an insurer with more than 6,000 of cash growing faster
// than 9 is reset to a random growth of 0..10.
TEST_F(InsurerTest, ACashRichInsurerSlowsDown) {
  g.Difficulty = 3;
  for (int run = 0; run < 8; ++run) {
    Insurer();
    g.rng.Seed(50 + run);
    g.Cash(kInsurer) = 30000;  // too rich for the management step's boost
    g.PolicyReserves(kInsurer) = 30000;  // capital of 9,000, well under 1.5 x the reserves
    g.GR(kInsurer) = 12;
    Close();
    EXPECT_GE(g.GR(kInsurer), 0);
    EXPECT_LE(g.GR(kInsurer), 10);
  }
}

TEST_F(InsurerTest, GrowthIsKeptWithinLimits) {
  const struct {
    int16_t growth;
    float prime;
    int16_t after;
  } cases[] = {{-30, 6, -5}, {-30, 9, 7}};
  for (const auto& c : cases) {
    Insurer();
    g.GR(kInsurer) = c.growth;
    g.PrimeTarget = c.prime;
    Close();
    EXPECT_EQ(g.GR(kInsurer), c.after) << c.prime;
  }
}

}  // namespace
}  // namespace tess::testing::insurer_block_test
