// The leveraged index funds' rules: the band their index futures are held
// in, the delivery month of a new position, the rescue of a fund nearly
// wiped out and the liquidation of one that fails again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "shell/clock.h"
#include "tests/trading/fund_world.h"
#include "text/numbers.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"

namespace tess::testing::leverage_rules_test {
namespace {

class LeverageRuleTest : public FundWorld {
 protected:
  static constexpr int32_t kLong = 1584;

  LeverageRuleTest() {
    g.COCNT = 105;
    Fund(kLong, "LEV1", 0);
    g.CorpName(kLong) = "LEVERAGED INDEX SHARES";
    g.Shares(kLong) = 2;
    ClearNews();
  }

  // The current game month of the step, as the funds count delivery months.
  int32_t Month() { return static_cast<int32_t>(text::RoundHalfEven(GameMonth(g, g.COCNT))); }
  // `contracts` index contracts of the fund `offset` months out, booked at
  // today's value.
  std::string IndexRecord(double contracts, int32_t offset) {
    int32_t month = Month() + offset;
    int32_t year = g.Year;
    if (month > 12) {
      month -= 12;
      ++year;
    }
    const std::string one = "STOCKS|1584|1|" + std::to_string(month) + "|" + std::to_string(year);
    const double price = text::Val(GetCommodPrice(g, "STOCKS", month, year, 0));
    return Rec("STOCKS", kLong, contracts, month, year, std::fabs(contracts) * FuturesValue(g, one), price);
  }
  // The fund's index futures at today's values.
  double IndexValue() {
    double total = 0;
    for (const std::string& r : FuturesOf(kLong)) total += std::fabs(FuturesValue(g, r));
    return total;
  }
};

// Index futures worth more than 105 % of three times the net worth are
// trimmed back into the band, less than 95 % get a new position, and the
// band between is left as it is.
TEST_F(LeverageRuleTest, IndexFuturesAreKeptWithinFivePercentOfThreeTimesTheNetWorth) {
  const struct Case {
    double share;  // of three times the net worth
    int change;    // -1 trimmed, 0 left, +1 a position added
  } cases[] = {{1.10, -1}, {1.04, 0}, {0.96, 0}, {0.90, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    g.Cash(kLong) = 40000;
    g.CommodMargin(kLong) = 0;
    CorpInfoItems(g, kLong);
    const double T = 3 * g.NetWorth;
    const std::string one = IndexRecord(1, 6);
    Records({IndexRecord(std::round(c.share * T / FuturesValue(g, one)), 6)});
    const std::vector<std::string> before = FuturesOf(kLong);
    AdjustLeverage(g);
    const std::vector<std::string> after = FuturesOf(kLong);
    if (c.change == 0) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(after.size(), c.change > 0 ? 2u : 1u);
    CorpInfoItems(g, kLong);
    EXPECT_LE(IndexValue(), 1.05 * 3 * g.NetWorth);
    EXPECT_GE(IndexValue(), 0.95 * 3 * g.NetWorth);
  }
}

// A new position goes to the last of the months three to eight ahead that
// the fund has no contracts in.
TEST_F(LeverageRuleTest, ANewPositionTakesTheLastEmptyMonthThreeToEightAhead) {
  const struct Case {
    std::vector<int32_t> held;  // offsets with a contract
    int32_t chosen;
  } cases[] = {
      {{}, 8},
      {{8}, 7},
      {{4, 5, 6, 7, 8}, 3},
      {{3, 5, 7, 8}, 6},
      {{1, 2, 9, 10}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    g.Cash(kLong) = 40000;
    g.CommodMargin(kLong) = 0;
    std::vector<std::string> records;
    for (int32_t offset : c.held) records.push_back(IndexRecord(1, offset));
    Records(records);
    AdjustLeverage(g);
    const std::vector<std::string> after = FuturesOf(kLong);
    ASSERT_EQ(after.size(), records.size() + 1);
    const futures::Record added = futures::Parse(after.back());
    const int32_t offset = static_cast<int32_t>(added.month) + (added.year > g.Year ? 12 : 0) - Month();
    EXPECT_EQ(offset, c.chosen) << after.back();
  }
}

// A fund holding index futures and worth `worth` (all cash), listed among
// the recent issuers as `listed` (0 not at all, 1 as an issuer, -1 the
// other way), its adviser appointed `since`.
class RescueTest : public LeverageRuleTest {
 protected:
  void Sinking(double worth, int32_t listed, int32_t since, bool futures = true) {
    g.Cash(kLong) = worth;
    g.CommodMargin(kLong) = 0;
    g.SubsidSince(kLong) = since;
    for (int32_t k = 1; k <= 10; ++k) g.RecentIssuer(k) = 0;
    g.RecentIssuer(10) = listed * kLong;
    Records(futures ? std::vector<std::string>{IndexRecord(1, 6)} : std::vector<std::string>{});
  }
  bool Listed(int32_t from, int32_t to) {
    for (int32_t k = from; k <= to; ++k)
      if (g.RecentIssuer(k) == kLong) return true;
    return false;
  }
};

// Below 9,500 to 10,500 the fund is rescued: reorganised with 40,000 of new
// money when it is a recent issuer with no debt whose adviser came before
// this year, or it issues stock when it has issued none lately; else
// nothing is done.
TEST_F(RescueTest, AFundNearlyWipedOutIsReorganisedOrIssuesStock) {
  const struct Case {
    const char* what;
    double worth;
    int32_t listed;
    double loan;
    const char* headline;  // the start of what is posted, "" for nothing
  } cases[] = {
      {"a recent issuer", 9000, 1, 0, "LEV1 ETF reorganized with new money, fires adviser after "},
      {"a recent issuer worth 9,500", 9500, 1, 0, "LEV1 ETF reorganized with new money"},
      {"not a recent issuer", 9000, 0, 0, "LEV1 issues new stock, "},
      {"a recent issuer with a loan", 9000, 1, 100, ""},
      {"listed the other way", 9000, -1, 0, ""},
      {"worth 10,501", 10501, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearNews();
    Fund(kLong, "LEV1", 0);
    g.Loan(kLong) = c.loan;
    Sinking(c.worth, c.listed, g.Year - 1);
    const bool reorganised = std::string(c.headline).find("reorganized") != std::string::npos;
    AdjustLeverage(g);
    const bool rescued = c.headline[0] != '\0';
    EXPECT_EQ(PostedPart("reorganized") || PostedPart("issues new stock"), rescued);
    if (rescued) {
      EXPECT_TRUE(PostedPart(c.headline));
    }
    // The new money less the margin on the position it then adds.
    EXPECT_EQ(g.Cash(kLong) > c.worth + 30000, reorganised) << g.Cash(kLong);
    EXPECT_EQ(Listed(4, 8), c.listed == 0);
    // A rescue dismisses the adviser.
    if (rescued) {
      EXPECT_EQ(g.SubsidSince(kLong), g.Year);
    }
  }
}

// A fund rescued this year that sinks again without futures is liquidated
// in its restart quarter (or any, when none is set) and may restart two
// quarters on; one only embattled goes when the running counter says so.
TEST_F(RescueTest, AFundThatFailsAgainOrIsEmbattledIsLiquidated) {
  const struct Case {
    const char* what;
    double worth;
    int32_t since;
    int32_t restart_quarter;
    int32_t seed;
    const char* headline;
    int32_t restart_after;
  } cases[] = {
      {"failed again", 9000, 2032, 0, 1, "LEV1 Inc. (LEV1) advisers decide to liquidate the failed ETF.", 1},
      {"failed again, in its quarter", 9000, 2032, 3, 1, "LEV1 Inc. (LEV1) advisers decide to liquidate the failed ETF.", 1},
      {"failed again, another quarter", 9000, 2032, 4, 1, "", 4},
      {"embattled, counter 14", 7000, 2031, 0, 14, "Embattled LEV1 Inc. (LEV1) ETF decides to liquidate.", 1},
      {"embattled, counter 15", 7000, 2031, 0, 15, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearNews();
    Fund(kLong, "LEV1", 0);
    g.Quarter = 3;
    g.FundRestartQuarter = c.restart_quarter;
    g.Seed = c.seed;
    Sinking(c.worth, 1, c.since, false);
    AdjustLeverage(g);
    const bool liquidated = c.headline[0] != '\0';
    EXPECT_EQ(g.ST(kLong), liquidated ? 2 : 1);
    if (liquidated) {
      EXPECT_TRUE(Posted(c.headline));
    }
    EXPECT_EQ(g.FundRestartQuarter, c.restart_after);
    EXPECT_FALSE(PostedPart("reorganized"));
  }
}

}  // namespace
}  // namespace tess::testing::leverage_rules_test
