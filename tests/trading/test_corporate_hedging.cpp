// Corporations' own futures: who may trade and when, the sizing of a
// position, the carry's veto on purchases, the insurers' index rule, and the
// weighted result of the positions in the earnings projection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "setup/save_ranges.h"
#include "tests/trading/futures_world.h"
#include "text/numbers.h"
#include "trading/commodities/hedge_rules.h"
#include "trading/futures.h"
#include "trading/futures/futures_record.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"

namespace tess::testing::corporate_hedging_test {
namespace {

class HedgingTest : public FuturesTest {
 protected:
  static constexpr int32_t kDriller = 602;  // industry 7: sells oil forward
  static constexpr int32_t kAirline = 604;  // industry 11: buys oil forward
  static constexpr int32_t kInsurer = 100;

  // The driller's decision to trade oil futures (`action` "BUY" or "SELL").
  static hedge::Decision DrillersOil(const char* action) {
    hedge::Decision d;
    d.E = kDriller;
    d.name = "OIL";
    d.action = action;
    return d;
  }

  HedgingTest() {
    g.Quarter = 2;
    g.Year = 2031;  // past the game's first quarter
    g.StartYear = 2030;
    g.OilPrice = g.OilTarget = 1.0f;  // $100 a barrel: every oil rule trades
    for (int32_t n : {kDriller, kAirline, kInsurer}) {
      Owner(n, n == kDriller ? 7 : n == kAirline ? 11 : 2, n == kInsurer ? "INSR" : "OILC");
      g.Cash(n) = 2000;
      g.WorkingCapital(n) = 1000;
      g.CredRating(n) = 9;
      g.MktValue(n) = 20;
      g.Shares(n) = 1;
    }
  }
  // Runs the step for entity n at the tick of its turn, `times` times from
  // an empty ledger (or `filler` records of player 2), and gives every
  // record n wrote.
  std::vector<futures::Record> Hedge(int32_t n, int times, int filler = 0) {
    std::vector<futures::Record> written;
    for (int i = 0; i < times; ++i) {
      std::vector<std::string> records(static_cast<std::size_t>(filler), Rec("CORN", 2, 1, 9, 2032, 25000, 5));
      Records(records);
      g.COCNT = n;
      g.Seed = i;
      HedgeFutures(g);
      for (long r = 1; r <= 1000; ++r)
        if (futures::OwnerOf(g.FuturesLedger(r)) == n) written.push_back(futures::Parse(g.FuturesLedger(r)));
    }
    return written;
  }
};

TEST_F(HedgingTest, ALedgerOfMoreThan750RecordsStopsAllHedging) {
  EXPECT_FALSE(Hedge(kDriller, 30, 750).empty());
  EXPECT_TRUE(Hedge(kDriller, 30, 751).empty());
}

TEST_F(HedgingTest, AHedgerPaysItsMarginAndRecordsThePosition) {
  std::vector<futures::Record> w;
  for (int i = 0; i < 20 && w.empty(); ++i) {
    g.Cash(kDriller) = 2000;
    g.CommodMargin(kDriller) = 0;
    g.rng.Seed(100 + i);
    w = Hedge(kDriller, 1);
  }
  ASSERT_EQ(w.size(), 1u);
  const futures::Record& r = w[0];
  EXPECT_EQ(r.name, "OIL");
  EXPECT_GE(std::fabs(r.contracts), 5);
  EXPECT_NEAR(static_cast<double>(g.CommodMargin(kDriller)), 0.05 * r.notional, 0.01);
  EXPECT_NEAR(static_cast<double>(g.Cash(kDriller)), 2000 - 0.05 * r.notional, 0.01);
  EXPECT_GE(r.year * 12 + r.month, 2031 * 12 + 9);  // not the months about to deliver
}

TEST_F(HedgingTest, APurchaseInBackwardationIsRefusedButASaleGoesThrough) {
  g.CommodCarry(1) = -15;
  for (const futures::Record& r : Hedge(kAirline, 60)) EXPECT_LT(r.contracts, 0);
  EXPECT_FALSE(Hedge(kDriller, 10).empty());
}

TEST_F(HedgingTest, AnInsurerNeverSellsTheIndex) {
  hp.clock.Set({2026, 1, 1, 9, 0, 5, 0.0});  // the clock's digit turns no decision round
  g.GDPRate = -3;  // a falling economy: the insurers' table sells the index
  g.GDPTarget = -5;
  g.PrimeTarget = 7;
  EXPECT_TRUE(Hedge(kInsurer, 80).empty());
  g.GDPRate = 4;  // a growing one: it buys
  const std::vector<futures::Record> w = Hedge(kInsurer, 40);
  ASSERT_FALSE(w.empty());
  for (const futures::Record& r : w) {
    EXPECT_EQ(r.name, "STOCKS");
    EXPECT_GT(r.contracts, 0);
    EXPECT_LE(r.year, 2033);  // insurers look at most two years ahead
  }
}

TEST_F(HedgingTest, TheSizeFollowsTheRatingAndTheSmallestPositions) {
  hedge::Decision d = DrillersOil("BUY");
  g.BorrowPower = 1000000;
  const struct {
    double work_cap;
    const char* rating;
    double contracts;
  } cases[] = {
      {1000 * 30 / 0.4, "A", 30},  // 30 from working capital
      {1000 * 30 / 0.4, "BBB", 15},
      {1000 * 11 / 0.4, "A", 10},  // below 12: one less
      {1000 * 11 / 0.4, "BBB", 5},
      {1000 * 9 / 0.4, "BBB", 0},  // 8, then 4: too few
      {1000 * 2 / 0.4, "A", 0},    // 2 becomes 1
  };
  for (const auto& c : cases) {
    g.WorkingCapital(kDriller) = c.work_cap;
    g.RatingText = c.rating;
    EXPECT_EQ(hedge::Contracts(g, d, 1000), c.contracts) << c.work_cap << " " << c.rating;
  }
  g.WorkingCapital(kDriller) = 1000 * 30 / 0.4;
  g.RatingText = "A";
  d.action = "SELL";
  EXPECT_EQ(hedge::Contracts(g, d, 1000), -30);
  g.BorrowPower = 30 * 1000 * 0.08 - 1;  // the margin would exceed the borrowing power
  EXPECT_EQ(hedge::Contracts(g, d, 1000), 0);
}

// A working capital carried far past its top within the pass: the hedge
// is worth no more than the company's amounts hold, so its record can be
// saved.
TEST_F(HedgingTest, NoHedgeIsWorthMoreThanItsHoldersAmountsHold) {
  const hedge::Decision d = DrillersOil("SELL");
  g.BorrowPower = 1e15;
  g.RatingText = "A";
  const double most = static_cast<double>(save::EntityHolding(kDriller, g.ExchRate).hi);
  g.WorkingCapital(kDriller) = 100 * most;
  EXPECT_EQ(hedge::Contracts(g, d, 1000), -most / 1000);
  g.WorkingCapital(kDriller) = 1000 * 30 / 0.4;  // well inside: as before
  EXPECT_EQ(hedge::Contracts(g, d, 1000), -30);
}

// ---- The projection ----

TEST_F(HedgingTest, ThePositionsAreWeighedByTheirSizeAndDelivery) {
  const std::string small = Rec("OIL", kDriller, 4, 9, 2034, 0.3, 75);
  const std::string far = Rec("OIL", kDriller, 100, 9, 2034, 8, 80);
  const std::string near = Rec("OIL", kDriller, 100, 9, 2032, 8, 80);
  const std::string other = Rec("GOLD", kDriller, 100, 9, 2034, 1, 1);  // not its industry's
  const double vs = std::fabs(FuturesValue(g, small));
  const double vf = std::fabs(FuturesValue(g, far));
  const double vn = std::fabs(FuturesValue(g, near));
  ASSERT_GT(vs, 0.3);
  ASSERT_GT(vf, 8);
  Records({small, other});
  EXPECT_NEAR(ProjHedgeIncome(g, kDriller), vs - 0.3, 1e-9);
  Records({far});
  EXPECT_NEAR(ProjHedgeIncome(g, kDriller), 0.1 * (vf - 8), 1e-9);
  Records({near});
  EXPECT_NEAR(ProjHedgeIncome(g, kDriller), 0.2 * (vn - 8), 1e-9);
  const std::string short_far = Rec("OIL", kDriller, -100, 9, 2034, 8, 80);  // it loses what the long gains
  const double vsf = std::fabs(FuturesValue(g, short_far));
  Records({far, short_far});
  EXPECT_NEAR(ProjHedgeIncome(g, kDriller), 0.1 * (vf - 8) + 0.1 * (8 - vsf), 1e-9);
  g.Quarter = 3;  // every other quarter this company's losses are left out
  EXPECT_NEAR(ProjHedgeIncome(g, kDriller), 0.1 * (std::fabs(FuturesValue(g, far)) - 8), 1e-9);
  EXPECT_EQ(ProjHedgeIncome(g, kInsurer), 0);  // insurers project nothing
}

}  // namespace
}  // namespace tess::testing::corporate_hedging_test
