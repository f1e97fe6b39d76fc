// Whether the government lets two corporations combine.
#include <gtest/gtest.h>

#include <string>

#include "engine/deals/dominance.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::dominance_test {
namespace {

constexpr int32_t kA = 200, kT = 300, kRival = 400;
constexpr int16_t kInd = 5;
const std::string kBar = "Government bars combination of ACQ and TGT on antitrust grounds.";

class DominanceTest : public BooksTest {
 protected:
  // Year 2030 quarter 1: (T + A + Year + Quarter) MOD 8 is 3, fixed limits.
  void Company(int32_t n, int16_t ind, const std::string& sym, double assets, int32_t owner = 0) {
    Corp(n, ind, sym);
    g.WorkingCapital(n) = assets;
    g.Owner(n) = owner == 0 ? n : owner;
  }
  int32_t Test(int32_t mode = 1, int32_t a = kA, int32_t t = kT) {
    g.PassVal1 = a;
    g.PassVal2 = t;
    g.PassVal3 = 2;
    return IndusDominance(g, mode);
  }
  int CountListed(const std::string& text) const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i) == text ? 1 : 0;
    return n;
  }
};

TEST_F(DominanceTest, CombinedShareDecides) {
  const struct {
    double a, t, rival;
    int32_t result;
  } cases[] = {
      {30, 25, 45, 1},      // exactly 55 % combined is allowed
      {30, 30, 40, -kInd},  // 60 % combined is barred in the industry
      {10, 49, 41, 1},      // 59 % combined with the acquirer alone at 10 %
      {10, 50, 40, -kInd},  // 60 % combined bars even with the acquirer at 10 %
      {10, 48, 42, 1},      // 58 %: under 60 and the acquirer alone under 20
      {20, 38, 42, -kInd},  // 58 % with the acquirer at 20 % is barred
      {90, 0, 10, 1},       // the target's group owns nothing here
  };
  for (const auto& c : cases) {
    Company(kA, kInd, "ACQ", c.a);
    Company(kT, c.t > 0 ? kInd : kInd + 1, "TGT", c.t > 0 ? c.t : 50);
    Company(kRival, kInd, "RIV", c.rival);
    EXPECT_EQ(Test(3), c.result) << c.a << " " << c.t;
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.PassVal2, 0);
    EXPECT_EQ(g.PassVal3, 0);
  }
}

// Size in an industry is working capital: equipment does not count.
TEST_F(DominanceTest, EquipmentDoesNotCountTowardTheShare) {
  Company(kA, kInd, "ACQ", 30);
  Company(kT, kInd, "TGT", 30);
  Company(kRival, kInd, "RIV", 40);
  g.BusinessAssets(kRival) = 1000;
  g.BusinessAssets(kT) = 0;
  EXPECT_EQ(Test(3), -kInd);
  Company(kRival, kInd, "RIV", 1000);
  g.BusinessAssets(kRival) = 0;
  EXPECT_EQ(Test(3), 1);
}

TEST_F(DominanceTest, BankOrInsurerTargetIsAlwaysAllowed) {
  Company(kA, kInd, "ACQ", 100);
  Corp(100, 2, "INS");
  EXPECT_EQ(Test(1, kA, 100), 1);
  EXPECT_EQ(Test(1, kA, 20), 1);
}

// The bar is found in any industry where both groups hold companies, and
// companies the target controls count for the target.
TEST_F(DominanceTest, BarInAnotherIndustryPostsOneHeadline) {
  Company(kA, kInd, "ACQ", 10);
  Company(kT, kInd, "TGT", 10);
  Company(kRival, kInd, "RIV", 80);
  Company(500, 9, "ASUB", 40, kA);
  Company(600, 9, "TSUB", 30, kT);
  Company(700, 9, "OTH", 30);
  g.Headline.clear();
  EXPECT_EQ(Test(), -9);
  EXPECT_EQ(CountListed(kBar), 1);

  // While a bar is listed a second one posts nothing.
  for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  g.Headlines(60) = "Government bars combination of XXX and YYY on antitrust grounds";
  EXPECT_EQ(Test(), -9);
  EXPECT_EQ(CountListed(kBar), 0);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(DominanceTest, QuietModeBarsWithoutHeadline) {
  Company(kA, kInd, "ACQ", 30);
  Company(kT, kInd, "TGT", 30);
  Company(kRival, kInd, "RIV", 40);
  EXPECT_EQ(Test(3), -kInd);
  EXPECT_EQ(CountListed(kBar), 0);
  EXPECT_EQ(g.Headline, "");
}

// A company of the acquirer's group that a player controls counts only in
// quiet mode.
TEST_F(DominanceTest, PlayerControlledCompaniesCountOnlyInQuietMode) {
  Company(kA, kInd, "ACQ", 15, 1);
  Company(500, kInd, "ASUB", 10, kA);
  Company(kT, kInd, "TGT", 40);
  Company(kRival, kInd, "RIV", 35);
  EXPECT_EQ(Test(1), 1);  // 50 % combined without the player's own company
  EXPECT_EQ(Test(3), -kInd);
}

// In one quarter of eight the limits are raised to 68..72 and 38..43.
TEST_F(DominanceTest, RaisedLimitsOnTheOddQuarter) {
  g.Quarter = 0;  // (200 + 300 + 2030 + 0) MOD 8 = 2
  g.rng.Fix(7);
  Company(kA, kInd, "ACQ", 30);
  Company(kT, kInd, "TGT", 35);
  Company(kRival, kInd, "RIV", 35);
  EXPECT_EQ(Test(3), 1);  // 65 % combined, 30 % alone
  Company(kRival, kInd, "RIV", 20);  // 35 of 85: 76 % combined
  EXPECT_EQ(Test(3), -kInd);
}

}  // namespace
}  // namespace tess::testing::dominance_test
