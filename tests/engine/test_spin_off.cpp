// Spin-offs of a subsidiary to the parent's corporate shareholders and the
// consolidated-tax parent of the summary record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/deals/spin_off.h"
#include "engine/tick/corp_summary.h"
#include "market/holdings.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::spin_off_test {
namespace {

constexpr int32_t kP = 300, kS = 700, kA = 800, kB = 900;

class SpinOffDealTest : public BooksTest {
 protected:
  SpinOffDealTest() {
    g.Seed = 0;
    Corp(kP, 5, "PRNT", 3);
    g.Cash(kP) = 5000;
    g.BusinessAssets(kP) = 5000;
    Corp(kS, 6, "SUBS", 1);
    g.BusinessAssets(kS) = 100;
    Holds(kP, 1, kS, 100, 50);
  }
  // The holder becomes an active corporation first.
  void Holds(int32_t h, int32_t slot, int32_t c, int64_t pct, double cost = 0) {
    if (g.ST(h) != 1) Corp(h, 7, h == kA ? "HLDA" : h == kB ? "HLDB" : "H" + std::to_string(h), 10);
    BooksTest::Holds(h, slot, c, pct, cost);
  }
  int CountListed(const std::string& part) const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i).find(part) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(SpinOffDealTest, APlayerInTheParentBlocksItOnceAQuarter) {
  PlayerHolds(1, kP, 100);
  g.HoldCorp(2, 1) = kS;
  g.HoldShares(2, 1) = 100;
  g.HoldCorp(0, 1) = 2;
  EXPECT_EQ(SpinOff(g, kP, kS, 100), 0);
  EXPECT_TRUE(Posted("Government regulators block attempted spin-off of SUBS by PRNT."));
  EXPECT_EQ(Pct(kP, kS), 100);
  EXPECT_EQ(SpinOff(g, kP, kS, 100), 0);
  EXPECT_EQ(CountListed("regulators block"), 1);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(SpinOffDealTest, SmallSharesAreCashedOutFromJustAboveAPointOneIsGiven) {
  const struct {
    int32_t D;
    int64_t points;
  } cases[] = {{95, 0}, {96, 1}};
  for (const auto& c : cases) {
    Holds(kP, 1, kS, 100, 50);
    Holds(kA, 1, kP, 1, 10);
    g.HoldCorp(2, kA) = 0;
    g.HoldShares(2, kA) = 0;
    g.Cash(kA) = 0;
    g.XORD(kA) = 0;
    ASSERT_EQ(SpinOff(g, kP, kS, c.D), 1) << c.D;
    EXPECT_EQ(Pct(kA, kS), c.points) << c.D;
    if (c.points == 0) {
      EXPECT_NEAR(g.Cash(kA), 0.95 * g.MktValue(kS), 1e-9);
      EXPECT_TRUE(Posted("HLDA receives less than 1% of SUBS in spin-off; cashes out."));
    } else {
      EXPECT_EQ(g.Cash(kA), 0);
      EXPECT_TRUE(Posted("HLDA receives 1% of SUBS in tax-free spin-off."));
    }
  }
}

// Tax-free: the holder's basis in the parent is split by value.
TEST_F(SpinOffDealTest, TaxFreeShareTakesPartOfTheParentsBasis) {
  Holds(kA, 1, kP, 90, 900);
  ASSERT_EQ(SpinOff(g, kP, kS, 100), 1);
  EXPECT_EQ(Pct(kA, kS), 90);
  EXPECT_EQ(Pct(kP, kS), 0);
  // 900 x (90 x 1) / (90 x 1 + 90 x 3)
  EXPECT_NEAR(static_cast<double>(g.HoldCost(HoldingSlot(g, kA, kS), kA)), 225, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(HoldingSlot(g, kA, kP), kA)), 675, 1e-6);
  EXPECT_TRUE(Posted("PRNT completes tax-free spin-off of 100% of stock of SUBS."));
}

// Four holders of all of PRNT share 90 points of SUBS: each share rounded on
// its own would hand out 91 (45 + 4 + 38 + 4) and, with the 10 PRNT keeps,
// SUBS would be 101 % held. The rounded total goes out instead, the points
// left after the whole parts going to the largest fractions; where the
// shares already round to their total they are handed as they round.
TEST_F(SpinOffDealTest, SharesHandedOutAddUpToWhatTheParentGives) {
  const struct {
    std::vector<int64_t> held;  // holdings of PRNT by 801, 802, ...
    std::vector<int64_t> points;
  } cases[] = {
      {{50, 4, 42, 4}, {45, 4, 38, 3}},  // due 45, 3.6, 37.8, 3.6
      {{5, 5}, {5, 4}},                  // due 4.5 each: 9 in all
      {{65, 35}, {58, 32}},              // due 58.5 and 31.5, rounding to 90
  };
  for (const auto& c : cases) {
    Holds(kP, 1, kS, 100, 50);
    for (size_t i = 0; i < c.held.size(); ++i) Holds(801 + static_cast<int32_t>(i), 1, kP, c.held[i], 10);
    ASSERT_EQ(SpinOff(g, kP, kS, 90), 1) << c.held[0];
    int64_t in_all = Pct(kP, kS);
    for (size_t i = 0; i < c.held.size(); ++i) {
      const int32_t h = 801 + static_cast<int32_t>(i);
      EXPECT_EQ(Pct(h, kS), c.points[i]) << c.held[0] << " holder " << h;
      EXPECT_TRUE(Posted(g.Sym(h) + " receives " + std::to_string(c.points[i]) + "% of SUBS in tax-free spin-off."));
      in_all += Pct(h, kS);
      g.HoldCorp(1, h) = g.HoldCorp(2, h) = 0;
      g.HoldShares(1, h) = g.HoldShares(2, h) = 0;
      g.HoldCorp(0, h) = 0;
    }
    EXPECT_LE(in_all, 100) << c.held[0];
  }
}

// S holds a tenth of its parent: its own tenth is retired and the other
// holder's 90 % becomes the whole company.
TEST_F(SpinOffDealTest, OwnStockReceivedBackIsRetired) {
  Holds(kA, 1, kP, 90, 900);
  Holds(kS, 1, kP, 10, 100);
  g.Shares(kS) = 2;
  ASSERT_EQ(SpinOff(g, kP, kS, 100), 1);
  EXPECT_EQ(Pct(kS, kS), 0);
  EXPECT_EQ(Pct(kA, kS), 100);
  EXPECT_NEAR(g.Shares(kS), 1.8, 1e-9);
}

// A distribution worth more than 15 % of the parent takes 20 points off
// the parent's price premium. PRNT is worth 300 and a point of SUBS 1.
TEST_F(SpinOffDealTest, ASpinOffOfMoreThanFifteenPercentCutsTheParentsPremium) {
  const struct {
    int32_t D;
    int32_t premium;
  } cases[] = {{46, 0}, {47, -20}};  // 15 % and 16 % of the parent, rounded
  for (const auto& c : cases) {
    g.MktValue(kP) = 3;
    g.MktValue(kS) = 1;
    g.PricePremium(kP) = 0;
    Holds(kP, 1, kS, 100, 50);
    ASSERT_EQ(SpinOff(g, kP, kS, c.D), 1) << c.D;
    EXPECT_EQ(g.PricePremium(kP), c.premium) << c.D;
  }
}

TEST_F(SpinOffDealTest, ConsolidatedParentWaitsForTheYearAfterTheClockStarted) {
  std::string record;
  for (int k = 1; k <= 41; ++k) record += std::to_string(k) + "|";
  Holds(kA, 1, kS, 85);
  g.HoldShares(1, kP) = 0;
  g.HoldCorp(1, kP) = 0;
  SetSummary(g, kS, record);
  g.SubsidSince(kS) = g.Year;
  SetConsolParent(g, kS);
  EXPECT_EQ(g.CorpSummary(kS), record);
  g.SubsidSince(kS) = g.Year - 2;
  SetConsolParent(g, kS);
  EXPECT_EQ(Field(kS, 28), std::to_string(kA));
  EXPECT_EQ(Field(kS, 27), "27");
  EXPECT_EQ(g.SubsidSince(kS), g.Year - 2);
}

}  // namespace
}  // namespace tess::testing::spin_off_test
