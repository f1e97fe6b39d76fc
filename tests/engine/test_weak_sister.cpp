// The weak sister's asset sale to a company of its industry and its price,
// the random folding of a subsidiary into its parent, and the stake sales of
// corporations short of cash.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>

#include "engine/deals/weak_sister.h"
#include "engine/engine_tables.h"
#include "market/model_utils.h"
#include "shell/play/headlines.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::weak_sister_test {
namespace {

constexpr int32_t kBuyer = 500;
constexpr int32_t kWeak = 520;

// Two players seated, amounts in millions.
class SalesTest : public TickTest {
 protected:
  explicit SalesTest(int32_t difficulty) {
    Seat(2);
    g.MillionWord = "m";
    g.Difficulty = difficulty;
  }
  // An active company with its cash and working capital.
  void Company(int32_t n, int32_t industry, const std::string& sym, double value, double cash,
               double working_capital) {
    Corp(n, industry, sym, value);
    g.Cash(n) = cash;
    g.WorkingCapital(n) = working_capital;
  }
};

class WeakSisterTest : public SalesTest {
 protected:
  WeakSisterTest() : SalesTest(2) {
    Company(kBuyer, 5, "BUYR", 100, 5000, 1000);
    Company(kWeak, 5, "WEAK", 10, 0, 1000);
    g.BusinessAssets(kWeak) = 150;
    g.Loan(kWeak) = 1100;  // deep in debt: rated far below BB
    Balanced(5);
    g.CashStep = kWeak;
    g.COCNT = kBuyer;
  }
  // Demand that matches the industry's capacity, so the premium is the
  // seller's management less 8 before scaling.
  void Balanced(int32_t industry) {
    double capacity = 0;
    for (int32_t n = kFirstCompany; n <= kLastCompany; ++n)
      if (g.ST(n) == 1 && g.IndNum(n) == industry) capacity += g.WorkingCapital(n);
    g.IndDemand(industry) = static_cast<int64_t>(capacity);
  }
  // Runs WeakSist until the mark is consumed; false when it never is.
  bool Sold(int tries = 300) {
    for (int i = 0; i < tries; ++i) {
      WeakSist(g);
      if (g.CashStep == 0) return true;
    }
    return false;
  }
};

TEST_F(WeakSisterTest, ThePremiumFollowsManagementAndIsScaledAndCapped) {
  const struct {
    int32_t mgmt;
    int32_t premium;
  } cases[] = {
      {48, 50},    // 40, a quarter more above 25
      {33, 25},    // 25 itself is not scaled
      {34, 32},    // 26 x 1.25 = 32.5, to the even neighbour
      {100, 75},   // capped
      {10, 0},     // within 2 of nothing
      {11, 3},
      {5, -3},
      {-100, -50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mgmt);
    g.MgmtQuality(kWeak) = c.mgmt;
    EXPECT_EQ(AssetSalePremium(g, kWeak), c.premium);
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.PassVal2, 0);
  }
  g.MgmtQuality(kWeak) = 48;
  g.IndNum(kWeak) = 70;
  EXPECT_EQ(AssetSalePremium(g, kWeak), 0);
  Corp(100, 2, "INSR");
  g.MgmtQuality(100) = 48;
  EXPECT_EQ(AssetSalePremium(g, 100), 0);
}

// At the top premium the buyer pays half as much again, booking the
// premium as goodwill; the seller keeps nine tenths of the price, books its
// gain and hands over equipment with the working capital.
TEST_F(WeakSisterTest, APremiumSaleMovesTheBusinessAndTheMoney) {
  g.MgmtQuality(kWeak) = 48;
  const double rate = AssetReturnRate(g, kWeak);
  ASSERT_TRUE(Sold());
  const double A = g.WorkingCapital(kBuyer) - 1000;
  EXPECT_GE(A, 100);
  EXPECT_LE(A, 250);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kWeak), 1000 - A);
  EXPECT_DOUBLE_EQ(g.Goodwill(kBuyer), 0.5 * A);
  const double R = A * rate;
  EXPECT_DOUBLE_EQ(g.Cash(kBuyer), 5000 - 1.5 * A - R);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kBuyer), R);
  EXPECT_DOUBLE_EQ(g.Cash(kWeak), 1.35 * A + R);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kWeak), 150 - R);
  EXPECT_EQ(g.XORD(kWeak), ToInt64(0.35 * A));
  const std::string& h = g.Headlines(60);
  EXPECT_TRUE(std::regex_match(h, std::regex("WEAK sells .+ to BUYR( for \\$[0-9]+ million)?\\."))) << h;
  if (h.find(" for $") != std::string::npos) {
    EXPECT_NE(h.find("$" + std::to_string(std::lround(1.35 * A)) + " million."), std::string::npos) << h;
  }
  EXPECT_TRUE(errors.empty());
}

// A discount lowers the buyer's goodwill; what goes below nothing is an
// extraordinary gain, and the goodwill stays at nothing.
TEST_F(WeakSisterTest, ADiscountBelowTheGoodwillIsAGain) {
  g.MgmtQuality(kWeak) = -22;  // 30 % off
  g.Goodwill(kBuyer) = 10;
  ASSERT_TRUE(Sold());
  const double A = g.WorkingCapital(kBuyer) - 1000;
  EXPECT_EQ(g.Goodwill(kBuyer), 0);
  EXPECT_EQ(g.XORD(kBuyer), ToInt64(0.3 * A - 10));
  EXPECT_EQ(g.XORD(kWeak), ToInt64(0.9 * 0.7 * A - A));
}

// A small weak sister sells a block of 50..85 instead of a tenth or so.
TEST_F(WeakSisterTest, ASmallSaleIsRaisedTo50To85) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    g.rng.Seed(seed);
    g.WorkingCapital(kBuyer) = 1000;
    g.Cash(kBuyer) = 5000;
    g.WorkingCapital(kWeak) = 200;
    g.ST(kWeak) = 1;
    g.CashStep = kWeak;
    Balanced(5);
    ASSERT_TRUE(Sold());
    const double A = g.WorkingCapital(kBuyer) - 1000;
    EXPECT_GE(A, 50);
    EXPECT_LE(A, 85);
  }
}

// The conditions of a sale, each failing on its own: the mark stays.
TEST_F(WeakSisterTest, NoSaleWhereAConditionFails) {
  const struct {
    const char* name;
    std::function<void(GameState&)> setup;
  } cases[] = {
      {"buyer of another industry", [](GameState& s) { s.IndNum(kBuyer) = 6; }},
      {"buyer a holding company", [](GameState& s) { s.IndNum(kBuyer) = 70; }},
      {"seller too small", [](GameState& s) { s.WorkingCapital(kWeak) = 199; }},
      {"seller rated well", [](GameState& s) { s.Loan(kWeak) = 0; }},
      {"buyer short of cash", [](GameState& s) { s.Cash(kBuyer) = 140; }},
      {"buyer among the insurers", [](GameState& s) { s.COCNT = 120; }},
      {"seller is the buyer", [](GameState& s) { s.CashStep = kBuyer; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t step = g.CashStep;
    c.setup(g);
    const int32_t mark = g.CashStep;
    EXPECT_FALSE(Sold(100));
    EXPECT_EQ(g.CashStep, mark);
    EXPECT_EQ(g.WorkingCapital(kBuyer), 1000);
    EXPECT_TRUE(g.Headlines(60).empty());
    g.IndNum(kBuyer) = 5;
    g.WorkingCapital(kWeak) = 1000;
    g.Loan(kWeak) = 1100;
    g.Cash(kBuyer) = 5000;
    g.COCNT = kBuyer;
    g.CashStep = step;
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(WeakSisterTest, AGoneSisterLosesItsMark) {
  g.ST(kWeak) = 2;
  ASSERT_TRUE(Sold());
  EXPECT_EQ(g.WorkingCapital(kBuyer), 1000);
}

// ---- Random liquidation --------------------------------------------------------

class RandLiqTest : public SalesTest {
 protected:
  static constexpr int32_t kParent = 600;
  static constexpr int32_t kSub = 610;
  RandLiqTest() : SalesTest(2) {}
  // Parent p of industry pi owns pct % of t, of industry ti, in slot 1.
  void Group(int32_t p_ind, int32_t t_ind, int64_t pct, int32_t p = kParent, int32_t t = kSub) {
    Company(p, p_ind, "PRNT", 100, 1000, 1000);
    Company(t, t_ind, "SUBS", 10, 50, 100);
    Holds(p, 1, t, pct);
  }
  // Tries the parent n times; true once the subsidiary has gone.
  bool Folded(int32_t p, int32_t t, int tries) {
    for (int i = 0; i < tries && g.ST(t) == 1; ++i) LiquidateSubsidiaryOf(g, p);
    return g.ST(t) != 1;
  }
};

TEST_F(RandLiqTest, WhichSubsidiariesAreFoldedIn) {
  const struct {
    const char* name;
    int32_t p_ind, t_ind;
    int64_t pct;
    int32_t seed;  // the running counter
    bool folded;
  } cases[] = {
      {"own industry", 5, 5, 100, 0, true},
      {"operating parent, other industry", 5, 6, 100, 7, false},
      {"operating parent, holding company", 5, 70, 100, 0, true},
      {"not wholly owned", 5, 5, 99, 0, false},
      {"holding parent, holding company", 70, 70, 100, 0, true},
      {"holding parent, operating company", 70, 6, 100, 0, false},
      {"holding parent, operating company, counter 7 of 37", 70, 6, 100, 44, true},
      {"holding parent, insurer", 70, 2, 100, 7, false},
      {"fund parent", 71, 5, 100, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t p = c.p_ind == 70 || c.p_ind == 71 ? 1500 : kParent;
    const int32_t t = c.t_ind == 2 ? 100 : c.t_ind == 70 ? 1510 : kSub;
    Group(c.p_ind, c.t_ind, c.pct, p, t);
    g.Seed = c.seed;
    EXPECT_EQ(Folded(p, t, 150), c.folded);
    for (int32_t n : {p, t}) g.ST(n) = 0;
    g.HoldCorp(0, p) = 0;
    g.HoldCorp(1, p) = 0;
  }
}

// A subsidiary's large tax loss is kept apart, except now and then.
TEST_F(RandLiqTest, ALargeTaxLossIsMostlyKept) {
  int folded = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    g.rng.Seed(seed);
    Group(70, 70, 100, 1500, 1510);
    g.TaxLossCarry(1510) = -300;
    g.HoldCorp(1, 1500) = 0;
    Holds(1500, static_cast<int32_t>(1 + seed % 15), 1510, 100);
    LiquidateSubsidiaryOf(g, 1500);
    folded += g.ST(1510) != 1 ? 1 : 0;
    g.ST(1510) = g.ST(1500) = 0;
    for (int k = 0; k <= 15; ++k) g.HoldCorp(k, 1500) = 0;
  }
  EXPECT_LT(folded, 10);
}

// ---- Stake sales -----------------------------------------------------------------

class PartStakeSaleTest : public SalesTest {
 protected:
  static constexpr int32_t kSeller = 700;
  PartStakeSaleTest() : SalesTest(1) {
    Company(kSeller, 5, "SELR", 100, 10, 0);
    g.Loan(kSeller) = 500;
    for (int32_t k = 1; k <= 3; ++k) Corp(800 + k, 6, "HLD" + std::to_string(k), 10);
  }
  // The seller's stakes: `pcts[k-1]` percent of company 800 + k in slot k.
  void Stakes(std::vector<int64_t> pcts) {
    for (int32_t k = 1; k <= static_cast<int32_t>(pcts.size()); ++k) {
      if (g.ST(800 + k) != 1) Corp(800 + k, 6, "HLD" + std::to_string(k), 10);
      Holds(kSeller, k, 800 + k, pcts[k - 1]);
    }
  }
};

TEST_F(PartStakeSaleTest, TheSizeOfTheStakeDecidesWhatIsSold) {
  const struct {
    int64_t stake;
    int32_t slots;
    int64_t min_sold, max_sold;
  } cases[] = {
      {100, 3, 10, 15}, {90, 3, 3, 6}, {14, 3, 14, 14}, {18, 3, 0, 0}, {50, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stake);
    Stakes(std::vector<int64_t>(c.slots, c.stake));
    g.rng.Seed(5);
    SellPartOfStake(g, kSeller);
    int64_t sold = 0;
    for (int32_t k = 1; k <= c.slots; ++k) sold += c.stake - Pct(kSeller, 800 + k);
    EXPECT_GE(sold, c.min_sold);
    EXPECT_LE(sold, c.max_sold);
  }
}

// With a full table the smallest holding goes, even a stake of 15 to 19.
TEST_F(PartStakeSaleTest, AFullTableSellsItsSmallestHolding) {
  std::vector<int64_t> pcts(15, 50);
  pcts[6] = 18;
  Stakes(pcts);
  SellPartOfStake(g, kSeller);
  for (int32_t k = 1; k <= 15; ++k) EXPECT_EQ(Pct(kSeller, 800 + k), k == 7 ? 0 : 50) << k;
}

// Banks are never among the sellers: only they are short of cash here.
TEST_F(PartStakeSaleTest, ABankNeverSells) {
  g.ST(kSeller) = 0;
  for (int32_t b = 11; b <= 85; ++b) {
    Corp(b, 1, "BNK", 100);
    g.Loan(b) = 500;
    for (int32_t k = 1; k <= 3; ++k) Holds(b, k, 800 + k, 10);
  }
  g.COCNT = 80;
  for (int i = 0; i < 200; ++i) RandStakeSale(g);
  for (int32_t b = 11; b <= 85; ++b)
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(Pct(b, 800 + k), 10);
}

}  // namespace
}  // namespace tess::testing::weak_sister_test
