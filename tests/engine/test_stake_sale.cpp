// Stakes sold on the open market point by point, the random seller, and
// the quarterly pass's sale of a stake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_services.h"
#include "engine/tick/corp_summary.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::stake_sale_test {
namespace {

constexpr int32_t kS = 300, kC = 500;

class StakeSaleTest : public BooksTest {
 protected:
  StakeSaleTest() {
    Corp(kS, 5, "SELR");
    Corp(kC, 6, "CMPY", 100);
    g.CorpName(kC) = "Company Inc";
    g.Difficulty = 1;
  }
  // The seller sells n points; the Seed after the sale is `seed_after`.
  void Sell(int64_t n, int32_t seed_after) {
    // SellOff advances the seed by one before using it, so it starts one lower. The seller and the
    // number of points travel in the PassVal fields, not as arguments.
    g.Seed = seed_after - 1;
    g.PassVal1 = kS;
    g.PassVal2 = static_cast<double>(n);
    g.PassVal3 = 2;
    SellOff(g, kC);
  }
  bool Listed(const std::string& part) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(part) != std::string::npos) return true;
    return false;
  }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

TEST_F(StakeSaleTest, EachPointLowersThePriceAndIsPaidAtTheLoweredPrice) {
  Holds(kS, 1, kC, 5, 30);
  Sell(3, 3);
  ExpectNoErrors();
  // The prices are 99.2, 98.41 and 97.62, which add up to 295.23, the $295 M. of the headline. The
  // first point is already paid at the lowered price.
  const double p1 = 100 * 0.992, p2 = p1 * 0.992, p3 = p2 * 0.992;
  EXPECT_DOUBLE_EQ(g.MktValue(kC), p3);
  EXPECT_DOUBLE_EQ(g.Cash(kS), p1 + p2 + p3);
  EXPECT_EQ(Pct(kS, kC), 2);
  // Five points cost 30, or 6 each, so the two left keep a cost of 12.
  EXPECT_NEAR(static_cast<double>(g.HoldCost(1, kS)), 12, 1e-9);
  // The gain over a point's cost of 6 is booked point by point, rounded.
  EXPECT_EQ(g.XORD(kS), 277);
  EXPECT_EQ(g.PricePremium(kC), -2);
  EXPECT_TRUE(Posted("SELR dumps 3% of the stock of CMPY on open market for $295 M."));
  // The sale clears its inputs, so a later call cannot pick up old values.
  EXPECT_EQ(g.PassVal1 + g.PassVal2 + g.PassVal3, 0);
}

TEST_F(StakeSaleTest, TheSeedRestartsBelowAThousandAbove32000) {
  // 32000 is the last seed kept as it is; at 32001 it restarts at a value from 0 to 1000.
  for (const int32_t seed_after : {32000, 32001}) {
    Holds(kS, 1, kC, 5, 30);
    Sell(1, seed_after);
    if (seed_after == 32000) {
      EXPECT_EQ(g.Seed, 32000);
    } else {
      EXPECT_GE(g.Seed, 0);
      EXPECT_LE(g.Seed, 1000);
    }
  }
}

TEST_F(StakeSaleTest, ALongSaleStopsFallingAtTheFloor) {
  Holds(kS, 1, kC, 60, 0);
  Sell(50, 3);
  ExpectNoErrors();
  // The floor varies, so it is read from the final price. Without one, fifty cuts of 0.8 % would
  // take 100 down to about 67, well below the 80 tested here.
  const double floor = g.MktValue(kC);
  EXPECT_GE(floor, 80);
  EXPECT_LE(floor, 90);
  double paid = 0, v = 100;
  // Replays the sale: the price falls until it meets the floor, and the remaining points are paid
  // at the floor.
  for (int i = 0; i < 50; ++i) {
    v = std::max(v * 0.992, floor);
    paid += v;
  }
  EXPECT_NEAR(g.Cash(kS), paid, 1e-6);
}

TEST_F(StakeSaleTest, AskingForMoreThanIsHeldSellsTheWholeHolding) {
  const struct {
    int32_t seed_after;
    const char* headline;
  } cases[] = {
      {3, "SELR sells its holdings of CMPY on open market (7%)."},
      {7, "SELR sells its position in CMPY on open market (7%)."},
  };
  for (const auto& c : cases) {
    Holds(kS, 1, kC, 4, 8);
    g.PricePremium(kC) = 0;
    g.Headlines(60).clear();  // the newest headline would hide one that starts alike
    // Seven points are asked for and four are held. The holding is emptied, yet the headline and
    // the premium both go by the seven.
    Sell(7, c.seed_after);
    ExpectNoErrors();
    EXPECT_EQ(g.HoldCorp(1, kS), 0) << c.headline;
    EXPECT_TRUE(Posted(c.headline)) << c.headline;
    EXPECT_EQ(g.PricePremium(kC), -4) << c.headline;  // half of the 7 asked, rounded
  }
}

TEST_F(StakeSaleTest, WordingsByTheSeed) {
  const struct {
    int32_t seller;
    int32_t seed_after;
    const char* headline;
  } cases[] = {
      {kS, 6, "SELR sells shares of CMPY on open market (2%)."},
      {kS, 12, "SELR unloads shares of CMPY on open market (2%)."},
      {kS, 5, "Heavy selling "},
      {20, 13, "Institution sells off stock of Company Inc (CMPY)."},
  };
  Corp(20, 1, "BANK");
  for (const auto& c : cases) {
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Holds(c.seller, 1, kC, 10);
    g.Seed = c.seed_after - 1;
    g.PassVal1 = c.seller;
    g.PassVal2 = 2;
    SellOff(g, kC);
    // rfind from position 0 compares the start of the headline alone, so "Heavy selling " can
    // match without the rest of its text.
    EXPECT_EQ(g.Headlines(60).rfind(c.headline, 0), 0u) << g.Headlines(60);
  }
  ExpectNoErrors();
}

// Many overvalued companies, each held by a holder short of cash: the
// random mode sells, unless holder and company are both Japanese or both
// Korean.
TEST_F(StakeSaleTest, TheRandomModeNeverPairsAJapaneseHolderWithAJapaneseCompany) {
  const struct {
    int32_t holder_country, company_country;
    bool sells;
  } cases[] = {{26, 26, false}, {27, 27, false}, {26, 0, true}};
  for (const auto& c : cases) {
    for (int32_t n = 131; n <= 430; ++n) {
      Corp(n, 6, "C" + std::to_string(n), 500);
      g.Country(n) = c.company_country;
      SetSummary(g, n, "1|2|100|4|5|6|7|8|9|10|11");
      g.ProjEarn(n) = 0;
    }
    // Twenty holders with fifteen slots each cover the 300 companies exactly once: the last slot
    // of the last holder is 131 + 285 + 14 = 430.
    for (int32_t h = 0; h < 20; ++h) {
      const int32_t n = 1000 + h;
      Corp(n, 7, "H" + std::to_string(h), 1);
      g.Country(n) = c.holder_country;
      g.Cash(n) = 0;
      for (int32_t k = 1; k <= 15; ++k) Holds(n, k, 131 + h * 15 + k - 1, 5);
    }
    int64_t before = 0, after = 0;
    for (int32_t n = 1000; n < 1020; ++n)
      for (int32_t k = 1; k <= 15; ++k) before += g.HoldShares(k, n);
    // Passing 0 selects the random mode. It returns the company it picked even when the pair is
    // refused, so whether a sale took place is judged by the total of shares held, not by the
    // result.
    const int32_t picked = SellOff(g, 0);
    for (int32_t n = 1000; n < 1020; ++n)
      for (int32_t k = 1; k <= 15; ++k) after += g.HoldShares(k, n);
    ExpectNoErrors();
    EXPECT_GE(picked, 131) << c.holder_country << " " << c.company_country;
    EXPECT_EQ(after < before, c.sells) << c.holder_country << " " << c.company_country;
  }
}

TEST_F(StakeSaleTest, AWhollyOwnedSubsidiaryIsSoldInPartOrDivestedByDifficulty) {
  for (const int32_t difficulty : {1, 2, 3}) {
    Corp(kC, 6, "CMPY", 1);
    Holds(kS, 1, kC, 100, 50);
    // A hundred points at a price of 1 are worth 100, so 5000 is well above the ten times that a
    // sale requires.
    g.Cash(kS) = 5000;
    g.Difficulty = difficulty;
    SellStake(g, kS, kC);
    ExpectNoErrors();
    if (difficulty == 1) {
      // At difficulty 1 between 20 and 40 points are sold and control is kept; at 2 and 3 the
      // whole holding goes.
      EXPECT_GE(Pct(kS, kC), 60);
      EXPECT_LE(Pct(kS, kC), 80);
    } else {
      EXPECT_EQ(Pct(kS, kC), 0) << difficulty;
      EXPECT_TRUE(Listed("SELR divests stock of CMPY Corp (CMPY)")) << difficulty;
    }
  }
  // A seller without ten times the stake's value in cash keeps it.
  Holds(kS, 1, kC, 30, 5);
  g.Difficulty = 1;
  // Exactly ten times the stake's value, taken from the current price because the sales above may
  // have moved it. Equality is still not enough, so the stake must stay at 30.
  g.Cash(kS) = 10 * 30 * g.MktValue(kC);
  SellStake(g, kS, kC);
  EXPECT_EQ(Pct(kS, kC), 30);
}

}  // namespace
}  // namespace tess::testing::stake_sale_test
