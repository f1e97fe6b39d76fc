// Stock splits forward and in reverse, the share-count rounding, the players'
// positions and option records that follow a split, and the small stakes
// corporations build or sell.
#include <gtest/gtest.h>

#include <string>

#include "core/industry_codes.h"
#include "engine/finance/stock_split.h"
#include "tests/engine/books_fixture.h"
#include "text/numbers.h"
#include "trading/ledger_fields.h"

namespace tess::testing::stock_split_test {
namespace {

constexpr int32_t kC = 500;

class StockSplitTest : public BooksTest {
 protected:
  StockSplitTest() {
    Corp(kC, 6, "CMPY");
    g.CorpName(kC) = "Company Inc";
    g.CredRating(kC) = 5;
  }
  void Price(double price, double shares) {
    g.Shares(kC) = shares;
    g.MktValue(kC) = price * shares;
  }
  int Listed(const std::string& part) const {
    int found = 0;
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(part) != std::string::npos) ++found;
    return found;
  }
  void ClearNews() {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
};

// Splits forward whenever the draw lets it: the ratio follows the price.
TEST_F(StockSplitTest, ForwardRatioFollowsThePrice) {
  const struct {
    double price;
    int32_t k;
  } cases[] = {{190, 4}, {130, 3}, {100, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    int splits = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      g.rng.Seed(seed);
      ClearNews();
      Price(c.price, 1);
      g.DV(kC) = 2;
      PlayerHolds(1, kC, 10);
      SplitStock(g, kC);
      if (g.Shares(kC) == 1) continue;
      ++splits;
      EXPECT_EQ(g.Shares(kC), c.k);
      EXPECT_EQ(g.HoldShares(1, 1), 10 * c.k);
      EXPECT_DOUBLE_EQ(g.DV(kC), 2.0 / c.k);
      EXPECT_DOUBLE_EQ(g.MktValue(kC), c.price);  // the value is left alone
      EXPECT_TRUE(Posted("Company Inc (CMPY) announces " + std::to_string(c.k) + "-for-1 stock split."));
    }
    EXPECT_GT(splits, 0);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(StockSplitTest, TheHeadlineNeedsAHoldingPlayer) {
  Price(300, 1);
  SplitStock(g, kC);  // the target of the call, but nobody holds it
  EXPECT_EQ(g.Shares(kC), 4);
  EXPECT_EQ(Listed("stock split"), 0);
  Price(300, 1);
  PlayerHolds(1, kC, 10);
  g.Selected = kC;
  SplitStock(g, 0);
  EXPECT_EQ(Listed("announces 4-for-1 stock split"), 1);
}

TEST_F(StockSplitTest, AnUnheldCountIsRoundedAndTheDividendFollows) {
  int doubled = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    g.rng.Seed(seed);
    Price(100, 1200);
    g.DV(kC) = 1;
    SplitStock(g, kC);
    if (g.Shares(kC) == 1000) continue;  // no split: only rounded
    ++doubled;
    EXPECT_EQ(g.Shares(kC), 2000);
    EXPECT_DOUBLE_EQ(g.DV(kC), 1200.0 / 2000);
  }
  EXPECT_GT(doubled, 0);
}

TEST_F(StockSplitTest, ANamedHighPricedStockIsOnlyRounded) {
  g.Sym(kC) = "KSVQ";
  Price(1150, 1.2);
  SplitStock(g, kC);
  EXPECT_EQ(g.Shares(kC), 1);
  Price(1250, 1.2);
  SplitStock(g, kC);
  EXPECT_GE(g.Shares(kC), 2);
}

TEST_F(StockSplitTest, AReverseSplitPaysFractionsAndCoversSmallShorts) {
  Price(4, 12.5);
  g.DV(kC) = 0.1;
  PlayerHolds(1, kC, 12, 36);
  PlayerHolds(2, kC, -3, 15);
  g.Cash(1) = g.Cash(2) = 1000;
  SplitStock(g, kC);
  EXPECT_DOUBLE_EQ(g.Shares(kC), 2.5);
  EXPECT_DOUBLE_EQ(g.DV(kC), 0.5);
  // 12 shares become 2 and 0.4 of a new share is paid at 5 x 4.
  EXPECT_EQ(g.HoldShares(1, 1), 2);
  EXPECT_DOUBLE_EQ(g.Cash(1), 1008);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, 1)), 30, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 2, 1e-9);
  // The short of 3 is covered at the old price.
  EXPECT_EQ(g.HoldCorp(1, 2), 0);
  EXPECT_EQ(g.HoldShares(1, 2), 0);
  EXPECT_DOUBLE_EQ(g.Cash(2), 988);
  EXPECT_NEAR(static_cast<double>(g.CapGains(2)), 3, 1e-9);
  EXPECT_TRUE(Posted("Company Inc (CMPY) does 1-for-5 reverse stock split."));
}

TEST_F(StockSplitTest, OpenOptionsOrAListedReverseSplitHoldItBack) {
  Price(4, 12.5);
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "500|1|300|5|4|6|2031|10";  // held by a corporation
  SplitStock(g, kC);
  EXPECT_DOUBLE_EQ(g.Shares(kC), 12.5);
  EXPECT_EQ(Listed("reverse stock"), 0);

  g.OptionLedger(0) = "0";
  g.OptionLedger(1).clear();
  g.Headlines(60) = "Other Co (OTHR) does 1-for-5 reverse stock split";
  SplitStock(g, kC);
  EXPECT_DOUBLE_EQ(g.Shares(kC), 3);  // 2.5, rounded as nobody holds it
  EXPECT_EQ(Listed("reverse stock"), 1);
}

TEST_F(StockSplitTest, PlayersOptionRecordsFollowTheSplit) {
  g.OptionLedger(0) = "5";
  g.OptionLedger(1) = "500|1|1|12|5|6|2031|100";
  g.OptionLedger(2) = "500|2| 2 |2|5|6|2031|100";
  g.OptionLedger(3) = "500|2|1|-2|5|6|2031|100";
  g.OptionLedger(4) = "500|1|300|12|5|6|2031|100";  // a corporation's
  g.OptionLedger(5) = "500|1|1|12";                 // malformed
  SplitOptionRecords(g, kC, 0.2);
  EXPECT_EQ(g.OptionLedger(1), "500|1|1| 2| 25|6|2031|100");
  EXPECT_EQ(g.OptionLedger(2), "500|2|2| 1| 25|6|2031|100");
  EXPECT_EQ(g.OptionLedger(3), "500|2|1|-1| 25|6|2031|100");  // written stays written
  EXPECT_EQ(g.OptionLedger(4), "500|1|300|12|5|6|2031|100");
  EXPECT_EQ(g.OptionLedger(5), "500|1|1|12");

  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "500|1|1|3|60|6|2031|100";
  Price(300, 1);
  PlayerHolds(1, kC, 10);
  SplitStock(g, kC);
  EXPECT_EQ(g.OptionLedger(1), "500|1|1| 12| 15|6|2031|100");
}

// A forward split multiplies the contracts by its ratio: one that would
// carry a player's position past the most a record holds is passed over,
// the position and the count kept; one that brings it just there is made.
TEST_F(StockSplitTest, AForwardSplitKeepsEveryPositionWithinTheMostARecordHolds) {
  const auto most = static_cast<int64_t>(fields::kCount.hi);
  const struct {
    std::string name;
    double price;  // 4-for-1, 3-for-1 for a fund
    int32_t k;
    bool fund;
    int64_t contracts;
    bool splits;
  } rows[] = {
      {"a quarter of the most, split 4-for-1", 300, 4, false, most / 4, true},
      {"one more, passed over", 300, 4, false, most / 4 + 1, false},
      {"written, one more, passed over", 300, 4, false, -(most / 4 + 1), false},
      {"a fund's 2-for-1, one more than half, passed over", 110, 2, true, most / 2 + 1, false},
      {"a fund's 2-for-1, half of the most", 110, 2, true, most / 2, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    g.IndNum(kC) = r.fund ? kFundIndustry : 6;
    const std::string record = "500|1|1|" + std::to_string(r.contracts) + "|40|6|2031|100";
    g.OptionLedger(0) = "1";
    g.OptionLedger(1) = record;
    bool split = false;
    for (uint32_t seed = 1; seed <= 30 && !split; ++seed) {
      g.rng.Seed(seed);
      Price(r.price, 1);
      SplitStock(g, kC);
      split = g.Shares(kC) != 1;
      if (!r.splits) {
        EXPECT_EQ(g.Shares(kC), 1);
        EXPECT_EQ(g.OptionLedger(1), record);
      }
    }
    if (r.splits) {
      EXPECT_TRUE(split);
      EXPECT_EQ(g.Shares(kC), r.k);
      EXPECT_EQ(g.OptionLedger(1), "500|1|1| " + std::to_string(r.contracts * r.k) + "| " +
                                       text::NumberText(40.0 / r.k) + "|6|2031|100");
    }
  }
  EXPECT_TRUE(errors.empty());
}

// ---- Small holdings ----

class SmallHoldingsTest : public StockSplitTest {
 protected:
  static constexpr int32_t kH = 300;
  SmallHoldingsTest() {
    Corp(kH, 5, "HOLD");
    g.Cash(kH) = 0;
  }
  // kH holds `pct` % of each of 15 companies (or of one fund).
  void Stakes(int64_t pct, int32_t industry = 6) {
    for (int32_t k = 1; k <= 15; ++k) {
      const int32_t c = industry == 71 ? 1585 : 600 + k;
      Corp(c, industry, "C" + std::to_string(k), 100);
      Holds(kH, k, c, pct, 10.0 * static_cast<double>(pct));
    }
  }
  int64_t Total() {
    int64_t t = 0;
    for (int32_t k = 1; k <= 15; ++k) t += g.HoldCorp(k, kH) ? g.HoldShares(k, kH) : 0;
    return t;
  }
};

TEST_F(SmallHoldingsTest, ARichHolderBuysUpAndAPoorOneSellsSmallStakes) {
  Stakes(5);
  g.Cash(kH) = 1e6;
  SmallHoldings(g, kH);
  EXPECT_GT(Total(), 75);
  Stakes(11);
  g.Cash(kH) = 0;
  SmallHoldings(g, kH);
  EXPECT_LT(Total(), 165);
}

TEST_F(SmallHoldingsTest, StakesOfTwelveAndFundsAreKept) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    g.rng.Seed(seed);
    Stakes(12);
    SmallHoldings(g, kH);
    EXPECT_EQ(Total(), 180);
    Stakes(5, 71);
    g.Cash(kH) = 1e6;
    SmallHoldings(g, kH);
    EXPECT_EQ(Total(), 75);
    g.Cash(kH) = 0;
  }
}

}  // namespace
}  // namespace tess::testing::stock_split_test
