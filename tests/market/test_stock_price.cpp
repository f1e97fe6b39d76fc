#include "market/stock_price.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/market/fixture.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::testing::stock_price_test {
namespace {

constexpr int kCompany = 500;

class StockPriceTest : public MarketTest {
 protected:
  StockPriceTest() {
    g.NumPlayers = 2;
    g.Year = 2031;
    g.StartYear = 2030;
    g.Quarter = 2;
    g.COCNT = 1600;
    g.PrimeTarget = 5;
    g.MarketLevel = 1;
    g.ExchRate = 1;
    g.CreditMultiple = 2.5;
    g.LongBondDue = "2051@04.50";
    g.ShortBondDue = "2036@03.00";
    Company(kCompany);
  }
  // A company without operating business and a sound balance sheet.
  void Company(int n) {
    Activate(n, 70);
    g.BA(n) = 20;
    g.BusinessAssets(n) = 1000;
    g.MktValue(n) = 900;
    g.Shares(n) = 100;
    g.PL1(n) = g.PL2(n) = g.PL3(n) = g.PL4(n) = 50;
    g.EarnYTD(n) = 20;
  }
  // The company with a target of 0.3 for a million shares: a negative
  // worth, but not in distress.
  void WorthThirtyCentsAMillionShares() {
    Company(kCompany);
    g.BusinessAssets(kCompany) = 100;
    g.PL1(kCompany) = g.PL2(kCompany) = g.PL3(kCompany) = g.PL4(kCompany) = 0;
    g.EarnYTD(kCompany) = 0;
    g.Loan(kCompany) = 150;
  }
};

TEST_F(StockPriceTest, ModeIsOneAfterEveryReturn) {
  g.ST(600) = 2;
  g.MktValue(600) = 7;
  for (int mode : {0, 1, 2, 3, 4}) {
    for (int n : {5, 600, kCompany}) {
      g.PriceMode = mode;
      StockPrice(g, n);
      EXPECT_EQ(g.PriceMode, 1) << mode << " " << n;
    }
    g.PriceMode = mode;
    StockPrice(g, 2000);  // not an entity: an error, reported
    EXPECT_EQ(g.PriceMode, 1);
  }
  EXPECT_EQ(g.MktValue(600), 7);
  errors.Expect("StockPrice", kErrOutOfRange, 5);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0].routine, "StockPrice");
  EXPECT_EQ(errors[0].diagnostic, "");
  EXPECT_EQ(errors[0].entity, 2000);
}

TEST_F(StockPriceTest, QuoteOfZeroSharesCountsOne) {
  g.Shares(kCompany) = 0;
  g.MktValue(kCompany) = 12.345;
  g.PriceMode = 0;
  StockPrice(g, kCompany);
  EXPECT_EQ(g.Shares(kCompany), 1);
  EXPECT_EQ(g.PriceText, "12.35");
  EXPECT_EQ(g.SharePrice, 12.35);
}

TEST_F(StockPriceTest, EvaluationLeavesTheMarketAndSettingMovesIt) {
  g.rng.Seed(11);
  g.PriceMode = 4;
  StockPrice(g, kCompany);
  const double target = g.PriceAux;
  EXPECT_EQ(g.MktValue(kCompany), 900);
  EXPECT_EQ(g.Shares(kCompany), 100);
  EXPECT_NE(target, 900);
  EXPECT_EQ(g.PriceText, text::Trim(text::Using("############.00", target / 100)));
  g.rng.Seed(11);  // the same draws: the same target, now set
  g.PriceMode = 3;
  StockPrice(g, kCompany);
  EXPECT_EQ(g.MktValue(kCompany), target);
  EXPECT_EQ(g.PriceAux, target);
}

TEST_F(StockPriceTest, CorrectionAndMergerOfferHoldASetPrice) {
  g.rng.Seed(3);
  g.PriceMode = 4;
  StockPrice(g, kCompany);
  const double target = g.PriceAux;
  g.IndAdjust = 1;
  g.rng.Seed(3);
  g.PriceMode = 3;
  StockPrice(g, kCompany);
  EXPECT_DOUBLE_EQ(g.MktValue(kCompany), 0.85 * target);
  g.MergerTarget = kCompany;
  g.MergerPrice = target;  // 90 % of the offer is below the target
  g.rng.Seed(3);
  g.PriceMode = 3;
  StockPrice(g, kCompany);
  EXPECT_DOUBLE_EQ(g.MktValue(kCompany), 0.89 * target);
}

TEST_F(StockPriceTest, PriceBelowTwoCentsCollapses) {
  struct Case {
    int mode;
    double value, shares;
  };
  for (const Case& c : {Case{0, 0.02, 1}, {3, 0.02, 1}, {4, 5000, 1e6}}) {
    SCOPED_TRACE(c.mode);
    WorthThirtyCentsAMillionShares();
    g.MktValue(kCompany) = 5000;
    g.Shares(kCompany) = 1e6;
    g.PriceText2 = "_+1.00";
    g.PriceMode = c.mode;
    StockPrice(g, kCompany);
    EXPECT_EQ(g.SharePrice, 0.02);
    EXPECT_EQ(g.PriceText, "0.02");
    EXPECT_EQ(g.PriceText2, "");
    EXPECT_EQ(g.MktValue(kCompany), c.value);
    EXPECT_EQ(g.Shares(kCompany), c.shares);
  }
}

// A collapsed stock a player holds, long or short, keeps its count at two
// cents a share: cut to one unit, a holding of 5 % of a million units would
// be 50,000 times all there is. Held by none, it is cut as before.
TEST_F(StockPriceTest, ACollapsedStockThePlayersHoldKeepsItsShares) {
  const struct {
    std::string name;
    int64_t held;  // by player 2; 0: none
    double value, shares;
  } rows[] = {{"held long", 5'000'000'000'000, 20000, 1e6},
              {"held short", -1, 20000, 1e6},
              {"held by none", 0, 0.02, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    WorthThirtyCentsAMillionShares();
    g.MktValue(kCompany) = 5000;
    g.Shares(kCompany) = 1e6;
    g.ST(2) = 1;
    g.HoldCorp(0, 2) = g.HoldCorp(1, 2) = 0;
    if (r.held != 0) {
      g.HoldCorp(0, 2) = 1;
      g.HoldCorp(1, 2) = kCompany;
      g.HoldShares(1, 2) = r.held;
    }
    g.PriceMode = 0;
    StockPrice(g, kCompany);
    EXPECT_EQ(g.SharePrice, 0.02);
    EXPECT_DOUBLE_EQ(g.MktValue(kCompany), r.value);
    EXPECT_EQ(g.Shares(kCompany), r.shares);
    EXPECT_DOUBLE_EQ(g.MktValue(kCompany) / g.Shares(kCompany), 0.02);
  }
}

// The price is read back from its two-decimal text: a price printed as
// 0.02 stands, one printed as 0.01 collapses.
TEST_F(StockPriceTest, APricePrintedAsTwoCentsStands) {
  struct Case {
    double value, value_after, shares_after;
  };
  for (const Case& c : {Case{0.2, 0.2, 10}, {0.199, 0.199, 10}, {0.14, 0.02, 1}}) {
    SCOPED_TRACE(c.value);
    g.MktValue(kCompany) = c.value;
    g.Shares(kCompany) = 10;
    g.PriceMode = 0;
    StockPrice(g, kCompany);
    EXPECT_EQ(g.SharePrice, 0.02);
    EXPECT_EQ(g.MktValue(kCompany), c.value_after);
    EXPECT_EQ(g.Shares(kCompany), c.shares_after);
  }
}

// A moving price is held at 0.50 a share unless the company is in
// distress: a company worth 0.3 for a million shares, moved from nothing,
// lands within 5 % of 0.50.
TEST_F(StockPriceTest, AMovingPriceIsHeldAtFiftyCents) {
  WorthThirtyCentsAMillionShares();
  g.MktValue(kCompany) = 0;
  g.Shares(kCompany) = 1e6;
  g.PriceMode = 2;
  StockPrice(g, kCompany);
  EXPECT_GE(g.SharePrice, 0.475);
  EXPECT_LE(g.SharePrice, 0.525);
}

// The hold floor acts on the target a share, before it is randomised by
// up to 5 % either way: a target of 0.45 a share moves as if it were 0.50,
// one of 0.55 stays where it is. The share count places the company's own
// target (evaluated first) at that price.
TEST_F(StockPriceTest, TheHoldFloorLiftsATargetBelowFiftyCents) {
  struct Case {
    double target_price, low, high;
  };
  for (const Case& c : {Case{0.45, 0.475, 0.525}, {0.55, 0.5225, 0.5775}}) {
    SCOPED_TRACE(c.target_price);
    WorthThirtyCentsAMillionShares();
    g.Shares(kCompany) = 1;
    g.PriceMode = 4;
    StockPrice(g, kCompany);
    const double target = g.PriceAux;
    ASSERT_GT(target, 0);
    g.Shares(kCompany) = target / c.target_price;
    g.MktValue(kCompany) = 0;
    g.PriceMode = 2;
    StockPrice(g, kCompany);
    const double price = g.MktValue(kCompany) / g.Shares(kCompany);
    EXPECT_GE(price, c.low);
    EXPECT_LE(price, c.high);
  }
}

TEST(ChangeText, SignedChangePerShare) {
  EXPECT_EQ(ChangeText(15, 10), "_+1.50");
  EXPECT_EQ(ChangeText(-22.5, 10), "_-2.25");
  EXPECT_EQ(ChangeText(0, 10), "");
}

TEST_F(StockPriceTest, ChangeTextSurvivesQuotesAndSettings) {
  for (int mode : {0, 3, 4}) {
    g.PriceText2 = "_+1.50";
    g.PriceMode = mode;
    StockPrice(g, kCompany);
    EXPECT_EQ(g.PriceText2, "_+1.50") << mode;
  }
  const double before = g.MktValue(kCompany);
  g.PriceMode = 2;
  StockPrice(g, kCompany);
  EXPECT_EQ(g.PriceText2, ChangeText(g.MktValue(kCompany) - before, 100));
  EXPECT_NE(g.PriceText2, "_+1.50");
}

// Changes of one move from 100 toward T, computed with the generator's own
// draws in the order the move takes them.
TEST_F(StockPriceTest, MoveDampingAndCuts) {
  struct Case {
    int n, mode, rating;
    double old_value, target;
    bool distressed;
  };
  const Case cases[] = {
      {kCompany, 1, 1, 100, 200, false},  // whole change 100, cut to a fifth: 120
      {kCompany, 1, 0, 100, 110, false},  // 10 is within 20 %
      {kCompany, 2, 5, 100, 180, false},  // a quarter: 20
      {kCompany, 2, 5, 100, 200, false},  // a quarter, 25, then a fifth: 5
      {kCompany, 1, 5, 100, 200, false},  // calm: 10 % of a random part, or 30 %
      {kCompany, 1, 5, 100, 150, true},   // distress: 30 %
      {20, 1, 1, 2000, 4000, false},      // a bank at 20 trading far below its target
      {20, 1, 1, 2000, 1000, false},      // far above it
      {kCompany, 2, 5, 2000, 2100, false},  // a dear stock may turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.target));
    g.Shares(c.n) = 100;
    g.CredRating(c.n) = c.rating;
    g.PriceMode = c.mode;
    Rng twin(99);
    g.rng.Seed(99);
    double C = c.target - c.old_value;
    if (c.rating > 1 && c.mode == 1) {
      const bool calm = static_cast<int>(17 * twin.Rnd()) != 1 && !c.distressed;
      C = calm ? C * 0.1 * twin.Rnd() : 0.3 * C;
    }
    if (c.rating > 1 && c.mode == 2) C *= 0.25;
    if (std::abs(C) > 0.2 * c.old_value) C *= 0.2;
    if (c.old_value / 100 > 12) {
      if (c.n <= 85) {
        if (0.85 * c.target > c.old_value) C = c.old_value * (0.02 + 0.09 * twin.Rnd());
        if (1.2 * c.target < c.old_value) C = -c.old_value * (0.05 + 0.08 * twin.Rnd());
        if (3 * twin.Rnd() > 2) C = -C;
      } else if (5 * twin.Rnd() > 4) {
        C = -C;
      }
    }
    EXPECT_DOUBLE_EQ(PriceChange(g, c.n, c.old_value, c.target, c.distressed), C);
  }
  g.CredRating(kCompany) = 1;
  g.PriceMode = 1;
  EXPECT_EQ(100 + PriceChange(g, kCompany, 100, 200, false), 120);
}

// A dear stock far below its target may rise by more than its whole value
// in one move. One move in five turns against the run, but never through
// the whole value: turned, such a rise would collapse a stock worth many
// times its price (one share outstanding, its holders keeping theirs).
TEST_F(StockPriceTest, AMoveTurnedAgainstTheRunNeverTakesTheWholeValue) {
  g.CredRating(kCompany) = 1;  // the whole change, then cut to a fifth
  g.PriceMode = 1;
  g.Shares(kCompany) = 100;  // 2000 is a price of 20
  const struct {
    double target;
    bool may_turn;
  } rows[] = {
      {4000, true},     // a rise of 400: turned, a fall to 1600
      {11950, true},    // 1990: turned, 10 is left, a price of 0.10
      {12010, false},   // 2002: turned, it would leave less than nothing
      {100000, false},  // 19600, ten times the old value
  };
  int turned = 0;
  for (const auto& r : rows) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      SCOPED_TRACE(std::to_string(r.target) + " seed " + std::to_string(seed));
      Rng twin(seed);
      const bool turns = 5 * twin.Rnd() > 4;
      turned += turns ? 1 : 0;
      const double rise = 0.2 * (r.target - 2000);
      g.rng.Seed(seed);
      const double C = PriceChange(g, kCompany, 2000, r.target, false);
      EXPECT_DOUBLE_EQ(C, turns && r.may_turn ? -rise : rise);
      EXPECT_GT(2000 + C, 0);
    }
  }
  EXPECT_GT(turned, 0);  // the seeds draw the turn
}

// A bank's own price rules start above a price of 12: at 12 a move far
// below the target is an ordinary step, cut to a fifth; just above 12 it is
// a rise (or, reversed, a fall) of 2 % to 11 % of the old value.
TEST_F(StockPriceTest, TheBankPriceRulesStartAboveTwelve) {
  g.CredRating(20) = 1;  // no damping
  g.PriceMode = 1;
  g.Shares(20) = 100;
  EXPECT_DOUBLE_EQ(PriceChange(g, 20, 1200, 2400, false), 240);
  for (int i = 0; i < 20; ++i) {
    const double C = std::abs(PriceChange(g, 20, 1201, 2400, false));
    EXPECT_GE(C, 0.02 * 1201) << i;
    EXPECT_LT(C, 0.11 * 1201) << i;
  }
}

TEST_F(StockPriceTest, MoveFromNothingLandsOnTheRandomisedTarget) {
  g.MktValue(kCompany) = 0;
  g.Shares(kCompany) = 10;
  g.PriceText2 = "_+1.00";
  g.rng.Seed(5);
  g.PriceMode = 4;
  StockPrice(g, kCompany);
  const double target = g.PriceAux;
  const double draw = g.rng.Rnd();  // the draw the move takes after the same valuation
  ASSERT_GT(target, 0.5 * 10);      // above the floor of a moving price
  g.rng.Seed(5);
  g.PriceMode = 2;
  StockPrice(g, kCompany);
  EXPECT_DOUBLE_EQ(g.MktValue(kCompany), target * (0.95 + 0.1 * draw));
  EXPECT_EQ(g.PriceText2, "");
}

TEST_F(StockPriceTest, FundPricedAtItsNetWorth) {
  Activate(kFund, 71);
  g.BA(kFund) = 39;
  g.Cash(kFund) = 1000;
  g.MktValue(kFund) = 100000;  // no bargain draw
  g.Shares(kFund) = 2;
  for (int mode : {1, 2, 3}) {
    g.rng.Seed(21);
    Rng twin(21);
    g.PriceMode = mode;
    StockPrice(g, kFund);
    EXPECT_DOUBLE_EQ(g.MktValue(kFund), 1000 * 0.01 * (0.98 + 0.04 * twin.Rnd())) << mode;
    EXPECT_EQ(g.PriceAux, g.MktValue(kFund));
  }
  g.Cash(kFund) = 10;  // a tenth of a unit at most: the floor of 0.25
  g.PriceMode = 3;
  StockPrice(g, kFund);
  EXPECT_EQ(g.MktValue(kFund), 0.25);
}

TEST_F(StockPriceTest, HistoryRecordedInEveryModeOnceAGameIsLoaded) {
  for (int loaded : {0, 1}) {
    g.GameLoaded = loaded;
    for (int mode : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(loaded * 10 + mode);
      g.SP_LAST(0, kCompany) = 0;
      g.PriceMode = mode;
      StockPrice(g, kCompany);
      EXPECT_EQ(g.SP_LAST(0, kCompany), loaded);
      if (loaded == 1) {
        EXPECT_DOUBLE_EQ(static_cast<double>(g.SP_LAST(1, kCompany)), g.MktValue(kCompany));
      }
    }
  }
}

TEST_F(StockPriceTest, WithoutAGameOnlyTheValuationRefreshes) {
  g.NoGame = "Y";
  for (int mode : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    g.NetWorth = -1;
    g.PriceMode = mode;
    StockPrice(g, kCompany);
    EXPECT_EQ(g.MktValue(kCompany), 900);
    if (mode >= 1 && mode <= 3) {
      EXPECT_GT(g.NetWorth, 0);
    }
  }
}

// Builds a small market and makes 1,000 mixed-mode price calls.
std::vector<double> PlayMarket(uint32_t seed) {
  platform::headless::TempFolder dir;
  platform::headless::HeadlessPlatform hp(dir.path());
  ErrorLog errors;
  auto state = MakeGameState(hp.platform);
  GameState& g = *state;
  errors.Watch(g);
  g.rng.Seed(seed);
  g.NumPlayers = 1;
  g.Year = 2031;
  g.StartYear = 2030;
  g.Quarter = 3;
  g.PrimeTarget = 6;
  g.PrimeRate = 6;
  g.MarketLevel = 1;
  g.ExchRate = 1;
  g.UnitLetter = "M";
  g.LongBondDue = "2051@05.40";
  g.ShortBondDue = "2036@03.00";
  const std::vector<int> corps = {20, 21, 90, 300, 301, 302, 1590};
  for (int n : corps) {
    g.ST(n) = 1;
    g.IndNum(n) = n < 86 ? 1 : (n < 131 ? 2 : (n > 1578 ? 71 : 5));
    g.Cash(n) = 50 + n % 7;
    g.WorkingCapital(n) = n > 130 ? 400 : 0;
    g.BusinessAssets(n) = n > 130 ? 300 : 0;
    g.ConsumerLoans(n) = n < 86 ? 2000 : 0;
    g.PL1(n) = g.PL2(n) = 20 + n % 5;
    g.PL3(n) = g.PL4(n) = 15;
    g.MktValue(n) = 600;
    g.Shares(n) = 50;
    g.IndDemand(5) = 1500;
  }
  for (int i = 0; i < 1000; ++i) {
    g.COCNT = 11 + i;
    g.PriceMode = i % 5;
    StockPrice(g, corps[static_cast<size_t>(i) % corps.size()]);
  }
  errors.Check();
  std::vector<double> values;
  for (int n : corps) values.push_back(g.MktValue(n));
  return values;
}

TEST(StockPriceRuns, SameSeedSameMarket) {
  const std::vector<double> first = PlayMarket(17);
  EXPECT_EQ(PlayMarket(17), first);
  EXPECT_NE(PlayMarket(18), first);
}

}  // namespace
}  // namespace tess::testing::stock_price_test
