// Corporate stake purchases: open-market buys and tender offers, their
// price, the float, the banking regulators and what follows a purchase of
// the whole company or its whole float.
#include <gtest/gtest.h>

#include <string>

#include "engine/deals/corporate_deals.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::stake_purchase_test {
namespace {

// The numbers matter as well as the roles: both enter the MOD 6 term of the tender premium, so
// changing them changes the expected prices.
constexpr int32_t kB = 300, kT = 500;

class StakePurchaseTest : public BooksTest {
 protected:
  StakePurchaseTest() {
    g.Difficulty = 2;
    g.Seed = 0;
    Corp(kB, 5, "BUYR");
    Corp(kT, 6, "TRGT");
    g.Cash(kB) = 10000;
  }
  // BuyStock takes the percentage from g.PassVal1 rather than as an argument, so it is set again
  // before each purchase.
  void Buy(int32_t B, int32_t T, double pct) {
    g.PassVal1 = pct;
    BuyStock(g, B, T);
  }
  // Counts headline slots instead of stopping at the first match, so a story posted twice is
  // noticed.
  int CountListed(const std::string& part) const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i).find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

TEST_F(StakePurchaseTest, FivePercentIsAnOpenMarketBuyAndSixIsATenderOffer) {
  Buy(kB, kT, 5);
  ExpectNoErrors();
  // W is 1.015 x 10 = 10.15. Five points cost 50.75, which the headline rounds to $51 M., and the
  // target's price moves halfway to W, to 10.075.
  const double W = (1 + 0.0015 * 2 * 5) * 10;
  EXPECT_EQ(Pct(kB, kT), 5);
  EXPECT_DOUBLE_EQ(g.Cash(kB), 10000 - 5 * W);
  EXPECT_DOUBLE_EQ(g.MktValue(kT), (10 + W) / 2);
  EXPECT_EQ(CountListed("tender offer"), 0);
  EXPECT_EQ(CountListed("5% of TRGT for $51 M."), 1);
  EXPECT_EQ(g.PricePremium(kT), 1);

  // One percent more brings the stake to 6 %: a tender offer, priced with a
  // premium of 0.1 + 0.05 + 2 + (300 + 500 + 2030 + 1) MOD 6 + ceiling(5 / 95).
  g.MktValue(kT) = 10;
  Buy(kB, kT, 1);
  ExpectNoErrors();
  // 2831 MOD 6 is 5 and the ceiling is 1, so the premium is 8.15 %. With the further 1 % the price
  // is 10.923, shown as $10.92.
  const double W2 = 1.0815 * 10 * 1.01;
  EXPECT_EQ(Pct(kB, kT), 6);
  EXPECT_TRUE(Posted("BUYR completes cash tender offer for TRGT at $10.92 per share."));
  // The story has two wordings, and either one is accepted.
  EXPECT_TRUE(Posted("BUYR acquires 1% of TRGT for $11 M. and now owns 6% of its shares.") ||
              Posted("BUYR has bought 1% of TRGT for $11 M. and now owns 6% of its shares."));
  EXPECT_NEAR(g.MktValue(kT), (10 + W2) / 2, 1e-6);
}

TEST_F(StakePurchaseTest, ALongSymbolMakesTheOfferInsteadOfCompletingIt) {
  g.Sym(kB) = "LONGSYMBOLCO";
  Buy(kB, kT, 6);
  EXPECT_EQ(CountListed("LONGSYMBOLCO makes cash tender offer for TRGT at $"), 1);
}

TEST_F(StakePurchaseTest, TheTenderPremiumIsAtLeastFiveAndJumpsToEighteenAboveFifteen) {
  // In 2030's first quarter the buyer 300 adds (target + 2331) MOD 6.
  const struct {
    int32_t target;
    double percent;
    int32_t float_pct;
    double premium;
  } cases[] = {
      {500, 10, 8, 18},    // 1 + 0.5 + 2 + 5 + ceiling(6.25) = 15.5
      {500, 20, 20, 15},   // 2 + 1 + 2 + 5 + 5 = 15 stays
      {504, 10, 50, 7.5},  // 1 + 0.5 + 2 + 3 + 1
      {503, 0, 50, 5},     // 2 + 2 = 4
  };
  for (const auto& c : cases) {
    g.MktValue(c.target) = 10;
    // For the first row this is 1.18 x 10 x 1.01 = 11.918.
    EXPECT_NEAR(TenderPrice(g, kB, c.target, c.percent, c.float_pct), (1 + c.premium / 100) * 10 * 1.01, 1e-9)
        << c.target << " " << c.percent;
  }
}

TEST_F(StakePurchaseTest, NothingIsBoughtWhenTheFloatCannotCoverIt) {
  const struct {
    const char* what;
    // A company has 100 million shares, so 97 million leave 3 %. A request for 5 % is then dropped
    // whole, not cut down to 3 %.
    int64_t players_shares;
    int64_t held_by_corp;
  } cases[] = {
      {"players hold all but 3 %", 97000000, 0},
      {"corporations hold it all", 0, 100},
  };
  for (const auto& c : cases) {
    // Both holdings are written in each case, so a zero removes what the case before left behind.
    PlayerHolds(1, kT, c.players_shares);
    Holds(700, 1, kT, c.held_by_corp);
    Corp(700, 9, "OWNR");
    g.MktValue(kT) = 10;
    Buy(kB, kT, 5);
    ExpectNoErrors();
    EXPECT_EQ(Pct(kB, kT), 0) << c.what;
    EXPECT_DOUBLE_EQ(g.MktValue(kT), 10) << c.what;
    EXPECT_DOUBLE_EQ(g.Cash(kB), 10000) << c.what;
  }
}

TEST_F(StakePurchaseTest, BankingRegulatorsHaltABankTakeoverSaveInOneQuarterInSix) {
  Corp(20, 1, "BNKA");
  Corp(30, 1, "BNKB");
  g.Cash(20) = 10000;
  // (2030 + quarter + 30 + 20) MOD 6 is 1 only in the third quarter.
  for (const int32_t quarter : {1, 2, 3, 4}) {
    g.Quarter = quarter;
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    // Puts the stake back to zero, since the 40 % bought in the third quarter would otherwise
    // carry over into the fourth.
    Holds(20, 1, 30, 0);
    g.MktValue(30) = 10;
    // Bought twice on purpose: a halted bank must be reported once for both attempts, while in the
    // third quarter the two purchases add up to 40 %.
    Buy(20, 30, 20);
    Buy(20, 30, 20);
    ExpectNoErrors();
    const bool halted = quarter != 3;
    EXPECT_EQ(Pct(20, 30), halted ? 0 : 40) << quarter;
    EXPECT_EQ(CountListed("Banking regulators halt attempted takeover of BNKB by BNKA"), halted ? 1 : 0) << quarter;
    EXPECT_EQ(g.Headline, "") << quarter;
    if (halted) {
      EXPECT_DOUBLE_EQ(g.MktValue(30), 10) << quarter;
    }
  }
}

TEST_F(StakePurchaseTest, AWholeSameIndustryCompanyIsMergedOnlyWithoutALossAndOnAnOddSeed) {
  // The first row meets both conditions. The second has an even seed and the third a loss carried
  // forward, and either is enough to keep the target as a separate, wholly owned company.
  const struct {
    int32_t seed;
    double carry;
    bool merged;
  } cases[] = {{1, 0, true}, {2, 0, false}, {1, -5, false}};
  for (const auto& c : cases) {
    // Moves the target from industry 6 into the buyer's industry 5, and makes it active again
    // after the first case has merged it away.
    Corp(kT, 5, "TRGT");
    g.Cash(kB) = 10000;
    Holds(kB, 1, kT, 0);
    g.TaxLossCarry(kT) = c.carry;
    g.Seed = c.seed;
    Buy(kB, kT, 100);
    ExpectNoErrors();
    EXPECT_EQ(g.ST(kT), c.merged ? 2 : 1) << c.seed << " " << c.carry;
    EXPECT_EQ(Pct(kB, kT), c.merged ? 0 : 100) << c.seed << " " << c.carry;
  }
}

TEST_F(StakePurchaseTest, BuyingTheWholeFloatCashesThePlayersOut) {
  PlayerHolds(1, kT, 5000000);  // 5 %
  g.HoldCost(1, 1) = 400;
  // The player's 5 % leaves a float of 95 %, so this buys all of it. Slot 0 below means that the
  // player no longer holds the target.
  Buy(kB, kT, 95);
  ExpectNoErrors();
  EXPECT_EQ(Pct(kB, kT), 95);
  EXPECT_EQ(HoldingSlot(g, 1, kT), 0);
  EXPECT_GT(g.Cash(1), 100000);
}

TEST_F(StakePurchaseTest, AFundAlreadyHoldingTheTargetBuysOnePercentQuietly) {
  Corp(1590, 71, "FUND");
  g.Cash(1590) = 10000;
  Holds(1590, 1, kT, 2);
  // Five points are asked for, but the fund's 2 % grows by one point to 3 %, and no headline may
  // name it.
  Buy(1590, kT, 5);
  ExpectNoErrors();
  EXPECT_EQ(Pct(1590, kT), 3);
  EXPECT_EQ(CountListed("FUND"), 0);
  // The funds 1579..1585 never buy.
  Corp(1584, 71, "LEVF");
  g.Cash(1584) = 10000;
  Buy(1584, kT, 5);
  EXPECT_EQ(Pct(1584, kT), 0);
}

// Every company slot is a cash-rich holding company: the random buyer
// finds one, which buys a stake in the bargain company.
TEST_F(StakePurchaseTest, TheRandomBuyerTakesAStakeInTheBargainCompany) {
  for (int32_t n = 86; n <= 1578; ++n) {
    // The target keeps the setup it got in the fixture; the loop would otherwise turn it into one
    // more cash-rich buyer.
    if (n == kT) continue;
    g.ST(n) = 1;
    g.IndNum(n) = 70;
    g.Cash(n) = 1000;
    g.Shares(n) = 1;
    g.MktValue(n) = 10;
  }
  g.CredRating(kT) = 5;
  g.BargainCorp = kT;
  // At a market level of 1.2 the bargain must stay on offer. At 1.0 it is bought and BargainCorp
  // is cleared, so it cannot be taken twice.
  g.MarketLevel = 1.2f;
  RandBuyStock(g);
  EXPECT_EQ(g.BargainCorp, kT);
  g.MarketLevel = 1.0f;
  RandBuyStock(g);
  ExpectNoErrors();
  EXPECT_EQ(g.BargainCorp, 0);
  int holders = 0;
  for (int32_t n = 86; n <= 1578; ++n) {
    const int64_t stake = Pct(n, kT);
    if (stake == 0) continue;
    ++holders;
    EXPECT_GE(stake, 10) << n;
    EXPECT_LE(stake, 60) << n;
  }
  EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace tess::testing::stake_purchase_test
