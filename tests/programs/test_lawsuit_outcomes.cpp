// What each outcome of an antitrust suit does to the three parties' books,
// and how the strength of the suit and the two luck draws weigh on the
// outcome: the plaintiff's and the defendant's costs, the war chest that
// decides a drop, the settlement award, the trial's verdict and damages.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "lawsuit/decision.h"
#include "tests/programs/lawsuit_fixture.h"

namespace tess::lawsuit {
namespace outcomes_test {
namespace {

constexpr double kClaim = 19000;  // 0.95 of the defendant's worth of 20,000
constexpr double kRich = 1e6;     // the plaintiff's cash when it can pay anything

// DOM (worth 20,000, cash 5,000) is sued by RIV; RIV's costs come out of
// its cash, DOM's defence is read off its reserve, which pays the whole of
// it at a tax rate of 0. No recent plaintiffs.
Case Suit(int32_t strength) {
  Case c = Fixture();
  c.strength = strength;
  c.Defendant().reserve = 1e12;
  c.Plaintiff().cash = kRich;
  c.recent = {};
  return c;
}

Case Decide(Case c, Luck luck, uint32_t seed) {
  Rng rng(seed);
  AntiTrustsuit(c, luck, rng);
  return c;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The defendant's defence, as its reserve paid it.
double Defence(const Case& c) { return c.reserve_draw; }

// The share of a cost in the claim by luck draw 1, 2 or 3.
double CostShare(int32_t draw) { return double{0.01f} + double{0.025f} * draw; }

TEST(LawsuitOutcome, AJudgmentMovesTheDamagesAndTheCostsOfBothParties) {
  // A strength above 75 is always tried and always won.
  for (int32_t first = 1; first <= 3; ++first)
    for (int32_t second = 1; second <= 3; ++second) {
      Case c = Decide(Suit(80), Luck{first, second, 1}, 5);
      ASSERT_TRUE(Has(c.headline, "RIV wins $")) << c.headline;
      const Books &d = c.Defendant(), &p = c.Plaintiff();
      const double damages = static_cast<double>(7 - d.xord);
      const double cost = kRich + damages - p.cash;
      SCOPED_TRACE(std::to_string(first) + "/" + std::to_string(second) + ": " + c.headline);
      EXPECT_NEAR(cost, kClaim * CostShare(first), 1e-6);
      EXPECT_NEAR(Defence(c), kClaim * CostShare(second), 1e-6);
      EXPECT_DOUBLE_EQ(d.cash, 5000 - Defence(c) - damages);
      EXPECT_NEAR(d.pl, 100 - Defence(c), 1e-6);
      // The plaintiff's cost leaves its period's result for the
      // extraordinary one, where the damages less the cost land.
      EXPECT_NEAR(p.pl, 50, 1e-6);
      EXPECT_EQ(p.xord, std::llround(-3 + damages - cost));
      EXPECT_DOUBLE_EQ(p.mkt_value, 20 + damages / 100);
      EXPECT_DOUBLE_EQ(d.mkt_value, 50 * double{0.78f});
      EXPECT_DOUBLE_EQ(c.Lender().cash, 100000);
      EXPECT_EQ(c.status, "Y");
    }
}

// Judgment damages: 0.013 x strength x claim, scaled by the first draw
// (0.57, 0.83, 1) and the second (1.2, 1, 0.75), then by a random factor
// from 0.6 to 1.1.
TEST(LawsuitOutcome, JudgmentDamagesFollowStrengthAndLuck) {
  const double by_first[] = {0.57, 0.83, 1}, by_second[] = {1.2, 1, 0.75};
  for (const int32_t strength : {76, 100})
    for (int32_t first = 1; first <= 3; ++first)
      for (int32_t second = 1; second <= 3; ++second) {
        const double base = 0.013 * strength * kClaim * by_first[first - 1] * by_second[second - 1];
        double least = 1e300, most = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
          Case c = Decide(Suit(strength), Luck{first, second, 1}, seed);
          const double damages = static_cast<double>(7 - c.Defendant().xord);
          least = std::min(least, damages / base);
          most = std::max(most, damages / base);
        }
        SCOPED_TRACE(std::to_string(strength) + " " + std::to_string(first) + "/" + std::to_string(second));
        EXPECT_GE(least, 0.6 - 1e-3);
        EXPECT_LT(least, 0.7);
        EXPECT_LE(most, 1.1 + 1e-3);
        EXPECT_GT(most, 1.0);
      }
}

TEST(LawsuitOutcome, ACountersuitPaysTheDefendantAndMovesItsCostOutOfItsResult) {
  for (int32_t second = 1; second <= 3; ++second) {
    const double base = 0.01 * (101 - 10) * kClaim * 0.25 * second;
    int seen = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      Case c = Decide(Suit(10), Luck{2, second, 1}, seed);
      if (!Has(c.headline, "countersuit")) continue;
      ++seen;
      const Books &d = c.Defendant(), &p = c.Plaintiff();
      const double damages = static_cast<double>(-3 - p.xord);
      const double cost = kClaim * CostShare(2);
      SCOPED_TRACE(c.headline);
      EXPECT_GE(damages, 0.6 * base - 1);
      EXPECT_LE(damages, 1.1 * base + 1);
      EXPECT_NEAR(p.cash, kRich - cost - damages, 1e-6);
      EXPECT_NEAR(p.pl, 50 - cost, 1e-6);
      EXPECT_NEAR(d.cash, 5000 - Defence(c) + damages, 1e-6);
      EXPECT_NEAR(d.pl, 100, 1e-6);
      EXPECT_EQ(d.xord, std::llround(7 + damages - Defence(c)));
      EXPECT_DOUBLE_EQ(p.mkt_value, 20 * double{0.78f});
      EXPECT_DOUBLE_EQ(d.mkt_value, 50 + damages / 100);
    }
    EXPECT_GT(seen, 5);
  }
}

TEST(LawsuitOutcome, ALostSuitCostsThePlaintiffItsCostAndBothPricesFall) {
  // Strength 45 on a first draw of 2 is won only on a roll of 4.
  int seen = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    Case c = Decide(Suit(45), Luck{2, 2, 1}, seed);
    if (!Has(c.headline, "unsuccessful")) continue;
    ++seen;
    const Books &d = c.Defendant(), &p = c.Plaintiff();
    const double cost = kClaim * CostShare(2);
    EXPECT_EQ(c.headline, "RIV unsuccessful in antitrust suit against DOM");
    EXPECT_NEAR(p.cash, kRich - cost, 1e-6);
    EXPECT_NEAR(p.pl, 50 - cost, 1e-6);
    EXPECT_EQ(p.xord, -3);
    EXPECT_DOUBLE_EQ(d.cash, 5000 - Defence(c));
    EXPECT_EQ(d.xord, 7);
    EXPECT_DOUBLE_EQ(p.mkt_value, 20 * double{0.9f});
    EXPECT_DOUBLE_EQ(d.mkt_value, 50 * double{0.87f});
  }
  EXPECT_GT(seen, 10);
}

// The verdicts of many trials of one suit: the share won by the plaintiff
// and the share that ends in a countersuit. The draw count is the trial
// range by the luck draws over a hundredth of the strength; the strength
// decides which rolls win.
TEST(LawsuitOutcome, TheVerdictFollowsTheRollStrengthAndLuck) {
  const struct {
    int32_t strength, first, second;
    int64_t time;
    double won, countersuit;
  } cases[] = {
      // range 6 over ten draws: rolls 1 to 7 win from a strength of 60
      {60, 3, 2, 1, 0.7, 0},
      {59, 3, 2, 1, 0.5, 0},     // 10 draws, rolls 1 to 5 from 55
      {55, 3, 2, 1, 5 / 11.0, 0},
      {54, 3, 2, 1, 4 / 11.0, 0},  // rolls 1 to 3 from 50, and a roll of 4
      {50, 3, 2, 1, 4 / 12.0, 0},
      {49, 3, 2, 1, 1 / 12.0, 0},  // only a roll of 4
      {65, 3, 2, 1, 7 / 9.0, 0},
      {66, 3, 2, 1, 1, 0},         // above 65 every trial is won
      // the trial range by the luck draws
      {60, 1, 1, 1, 7 / 28.0, 0},  // 17
      {60, 1, 2, 1, 7 / 42.0, 0},  // 25
      {60, 2, 1, 1, 0.7, 0},       // 6
      {60, 2, 2, 1, 7 / 15.0, 0},  // 9
      {60, 2, 3, 1, 7 / 22.0, 0},  // 13
      {60, 3, 3, 1, 7 / 13.0, 0},  // 8
      // a first draw of 1 below 50: rolls under 7 turn into countersuits
      {45, 1, 2, 1, 0, 6 / 56.0},
      {36, 1, 2, 1, 0, 6 / 69.0},
      {34, 1, 2, 1, 0, 6 / 74.0 + 68 / 74.0 * 2 / 3},  // and two chances in three
      {35, 1, 2, 1, 0, 6 / 71.0},
      {24, 1, 2, 1, 0, 6 / 104.0 + 98 / 104.0 * 2 / 3},
      {23, 1, 2, 1, 0, 1},
      // below 38 a time number leaving 2 makes it a countersuit on a first
      // draw below 3; on a first draw of 3 below 33, one chance in ten
      {37, 2, 2, 2, 0, 1},
      {38, 2, 2, 2, 1 / 24.0, 0},
      {37, 3, 2, 2, 1 / 16.0, 0},
      {32, 3, 2, 1, 0.9 / 19, 0.1},
      {33, 3, 2, 1, 1 / 18.0, 0},
  };
  for (const auto& k : cases) {
    int tried = 0, won = 0, countered = 0;
    for (uint32_t seed = 1; seed <= 8000; ++seed) {
      Case c = Decide(Suit(k.strength), Luck{k.first, k.second, k.time}, seed);
      if (Has(c.headline, "settle")) continue;
      ++tried;
      won += Has(c.headline, " wins ") ? 1 : 0;
      countered += Has(c.headline, "countersuit") ? 1 : 0;
    }
    SCOPED_TRACE(std::to_string(k.strength) + " " + std::to_string(k.first) + "/" + std::to_string(k.second) +
                 " time " + std::to_string(k.time));
    ASSERT_GT(tried, 1000);
    EXPECT_NEAR(won / double(tried), k.won, 0.03);
    EXPECT_NEAR(countered / double(tried), k.countersuit, 0.03);
  }
}

// On a first draw of 1 below a strength of 50 the rolls under 7 go to the
// defendant: with 35 draws, 6 of them.
TEST(LawsuitOutcome, OnAFirstDrawOfOneTheRollsUnderSevenAreCountersuits) {
  int tried = 0, countered = 0;
  for (uint32_t seed = 1; seed <= 40000; ++seed) {
    const Case c = Decide(Suit(49), Luck{1, 1, 1}, seed);
    if (Has(c.headline, "settle")) continue;
    ++tried;
    countered += Has(c.headline, "countersuit") ? 1 : 0;
  }
  EXPECT_NEAR(countered / double(tried), 6 / 35.0, 0.012);
}

// Countersuit damages are 0.01 x (101 - strength) x the claim before the
// luck and the random factor: two suits that differ only in strength, on
// the same draws, differ by that ratio.
TEST(LawsuitOutcome, CountersuitDamagesShrinkWithTheStrength) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Case weakest = Decide(Suit(1), Luck{2, 2, 1}, seed), weak = Decide(Suit(17), Luck{2, 2, 1}, seed);
    if (!Has(weakest.headline, "countersuit") || !Has(weak.headline, "countersuit")) continue;
    ++compared;
    const double ratio = static_cast<double>(-3 - weakest.Plaintiff().xord) / static_cast<double>(-3 - weak.Plaintiff().xord);
    EXPECT_NEAR(ratio, 100 / 84.0, 5e-4) << weakest.headline << " / " << weak.headline;
  }
  EXPECT_GT(compared, 3);
}

// The even percentages from `least` to `most`: the shares of doubled awards.
std::set<int> Doubled(int least, int most) {
  std::set<int> s;
  for (int p = least; p <= most; p += 2) s.insert(p);
  return s;
}

// The settlement percentage is drawn from 1 to the range the luck draws
// give; above a strength of 50 it grows by 0.3 x (strength - 40), and above
// 64 an award under 0.4 of the claim is doubled.
TEST(LawsuitOutcome, TheSettlementAwardIsAShareOfTheClaimByStrengthAndLuck) {
  const struct {
    int32_t strength, first, second;
    std::set<int> percentages;
  } cases[] = {
      {40, 1, 1, {1, 2, 3, 4, 5, 6}},
      {40, 1, 2, {1, 2, 3, 4, 5}},
      {40, 1, 3, {1, 2, 3, 4}},
      {40, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {40, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {40, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {40, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {50, 1, 2, {1, 2, 3, 4, 5}},
      {51, 1, 2, {4, 5, 6, 7, 8}},  // + 3.3
      {64, 1, 2, {8, 9, 10, 11, 12}},  // + 7.2
      {65, 1, 2, {18, 20, 22, 24, 26}},  // + 7.5 (a shade over, in single precision), doubled
      {75, 1, 2, {24, 26, 28, 30, 32}},  // the strongest suit that may still settle
      // The widest range at that strength: 12 to 39 %, every one of them
      // under 40 % and so doubled, up to 78 % of the claim.
      {75, 3, 1, Doubled(24, 78)},
      {65, 3, 1, Doubled(18, 72)},  // + 7.5: 9 to 36 %
  };
  for (const auto& k : cases) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      Case c = Decide(Suit(k.strength), Luck{k.first, k.second, 1}, seed);
      if (!Has(c.headline, "settle")) continue;
      const double award = 5000 - c.Defendant().cash - Defence(c);
      seen.insert(static_cast<int>(std::lround(award / kClaim * 100)));
    }
    EXPECT_EQ(seen, k.percentages) << k.strength << " " << k.first << "/" << k.second;
  }
  // The widest range: 22 x 1.25 = 27.5 rounds to 28.
  int most = 0;
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    Case c = Decide(Suit(40), Luck{3, 1, 1}, seed);
    if (Has(c.headline, "settle"))
      most = std::max(most, static_cast<int>(std::lround((5000 - c.Defendant().cash - Defence(c)) / kClaim * 100)));
  }
  EXPECT_EQ(most, 28);
}

// The first settlement of a suit over the seeds.
Case Settled(const Case& start, Luck luck) {
  for (uint32_t seed = 1; seed < 100; ++seed) {
    Case c = Decide(start, luck, seed);
    if (Has(c.headline, "settle")) return c;
  }
  ADD_FAILURE() << "never settled";
  return start;
}

TEST(LawsuitOutcome, ASettlementSetsAQuarterOfTheGainAsideAboveAThousandRates) {
  const Luck luck{3, 2, 2};  // a time number leaving 2
  const Case first = Settled(Suit(70), luck);
  const double gain = 5000 - first.Defendant().cash - Defence(first) - kClaim * CostShare(3);
  ASSERT_GT(gain, 0);
  // The same settlement in a currency whose thousand rates lie just under
  // and just over the gain.
  const struct {
    double exch_rate, set_aside;
  } cases[] = {{gain / 1000 * 0.99, 0.25 * gain}, {gain / 1000 * 1.01, 0}};
  for (const auto& k : cases) {
    Case start = Suit(70);
    start.exch_rate = k.exch_rate;
    const Case c = Settled(start, luck);
    ASSERT_DOUBLE_EQ(c.Defendant().cash, first.Defendant().cash);
    EXPECT_NEAR(c.reserve_set_aside, k.set_aside, 1e-6) << k.exch_rate;
  }
}

TEST(LawsuitOutcome, ASettlementRepaysWhatThePlaintiffBorrowedForItsCostWhenTheAwardCoversIt) {
  // RIV has 100 in cash and borrows the rest of its cost of 1,615.
  Case start = Suit(40);
  start.Plaintiff().cash = 100;
  start.credit_avail = 10000;
  const double borrowed = kClaim * CostShare(3) - 100;
  std::set<bool> repaid;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    Case c = Decide(start, Luck{3, 3, 1}, seed);
    if (!Has(c.headline, "settle")) continue;
    const double award = 5000 - c.Defendant().cash - Defence(c);
    const bool covers = award > borrowed;
    repaid.insert(covers);
    const Books& p = c.Plaintiff();
    SCOPED_TRACE(award);
    EXPECT_NEAR(p.loan, covers ? 100 : 100 + borrowed, 1e-6);
    EXPECT_NEAR(p.cash, covers ? award - borrowed : award, 1e-6);
    EXPECT_NEAR(c.Lender().cash, covers ? 100000 : 100000 - borrowed, 1e-6);
    EXPECT_NEAR(p.pl, 50 - borrowed - 100 + award, 1e-6);
  }
  EXPECT_EQ(repaid, (std::set<bool>{false, true}));
}

TEST(LawsuitOutcome, AnUnfundedPlaintiffPaysItsBankATenthOfWhatItCouldNotFund) {
  // A caller's strong suit goes on although RIV has 40 and no credit: the
  // cost of 665 beyond its cash stays unfunded and costs a fee of a tenth.
  Case start = Suit(80);
  start.Plaintiff().cash = 40;
  start.credit_avail = 0;
  Case c = Decide(start, Luck{1, 2, 1}, 3);
  ASSERT_TRUE(Has(c.headline, "RIV wins $")) << c.headline;
  const double cost = kClaim * CostShare(1), unfunded = cost - 40, fee = 0.1 * unfunded;
  const double damages = static_cast<double>(7 - c.Defendant().xord);
  const Books& p = c.Plaintiff();
  EXPECT_NEAR(p.cash, 40 - cost - fee + damages, 1e-3);
  EXPECT_DOUBLE_EQ(p.loan, 100);
  EXPECT_EQ(p.xord, std::llround(std::llround(-3 - fee) + damages - cost));
  EXPECT_NEAR(c.Lender().cash, 100000 + fee, 1e-3);
  EXPECT_NEAR(c.Lender().pl, 500 + fee, 1e-3);
}

// Who can afford to go on: the war chest is the plaintiff's cash and
// credit, held to 0.9 of its net worth below a strength of 72 and at least
// 10 rates; above 50 rates the claim and the cost shrink by 5 % until the
// cost fits. The claim shows in the defence, 6 % of it.
TEST(LawsuitOutcome, TheWarChestDecidesWhatThePlaintiffCanSpend) {
  const struct {
    const char* what;
    int32_t strength, caller;
    double credit, net_worth, defendant_worth;
    int32_t first;
    double claim;  // -1: the suit is dropped
  } cases[] = {
      {"a chest of 1,000 pays a cost of 665", 72, 2, 1000, 700, 20000, 1, 19000},
      {"a chest of 640: one step", 72, 2, 640, 1e9, 20000, 1, 18050},
      {"held to 630 below strength 72: two steps", 71, 2, 1000, 700, 20000, 1, 17147},
      {"a chest of 0 counts as 10, enough for 8.5", 60, 2, 0, 0, 0, 3, 100},
      {"too poor at strength 75", 75, 2, 0, 0, 20000, 1, -1},
      {"a strong suit the caller did not send", 80, 0, 0, 0, 20000, 1, -1},
  };
  for (const auto& k : cases) {
    Case start = Suit(k.strength);
    start.caller_code = k.caller;
    start.Plaintiff().cash = 0;
    start.credit_avail = k.credit;
    start.plaintiff_net_worth = k.net_worth;
    start.defendant_net_worth = k.defendant_worth;
    Case c = Decide(start, Luck{k.first, 2, 1}, 1);
    if (k.claim < 0) {
      EXPECT_TRUE(Has(c.headline, "drops")) << k.what << ": " << c.headline;
      continue;
    }
    EXPECT_FALSE(Has(c.headline, "drops")) << k.what;
    EXPECT_NEAR(Defence(c) / CostShare(2), k.claim, 1e-6) << k.what;
  }
}

}  // namespace
}  // namespace outcomes_test
}  // namespace tess::lawsuit
