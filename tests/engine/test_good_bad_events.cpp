// The random event draw: its gates, the cool-down, and the company events
// that fit any industry, each run with a chosen event number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/news/company_events.h"
#include "tests/engine/event_world.h"

namespace tess::testing::good_bad_events_test {
namespace {

class GoodBadEventsTest : public EventWorld {};

// Every slot a fund, free or gone: no draw finds a candidate.
void NoCandidates(GameState& g) {
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n) {
    g.ST(n) = n % 3 == 0 ? 0 : (n % 3 == 1 ? 2 : 1);
    g.IndNum(n) = g.ST(n) == 1 ? kFundIndustry : 5;
  }
}

TEST_F(GoodBadEventsTest, TheDifficultyGateLetsThroughOneTickInTwoToFiveInSix) {
  const struct {
    int32_t difficulty;
    double share;
  } cases[] = {{1, 0.5}, {2, 0.75}, {3, 5.0 / 6}};
  for (const auto& c : cases) {
    g.Difficulty = c.difficulty;
    g.EventCooldown = 100000;
    constexpr int kTicks = 6000;
    for (int i = 0; i < kTicks; ++i) GoodBadEvents(g);
    // Only ticks past the gate count the cool-down down.
    const double passed = (100000 - g.EventCooldown) / static_cast<double>(kTicks);
    EXPECT_NEAR(passed, c.share, 0.03) << c.difficulty;
  }
}

TEST_F(GoodBadEventsTest, FreeGoneAndFundSlotsStartNothing) {
  NoCandidates(g);
  g.Difficulty = 3;
  for (int i = 0; i < 3000; ++i) GoodBadEvents(g);
  EXPECT_EQ(g.EventCooldown, 0);
  EXPECT_FALSE(Posted());
  EXPECT_EQ(g.Headline, "");
}

TEST_F(GoodBadEventsTest, AFinishedEventStartsTheCoolDownFromTheClock) {
  Draw(105);  // Superfund liability
  EXPECT_EQ(g.EventCooldown, 57);
  hp.clock.Set({2026, 1, 1, 9, 59, 0, 0.0});
  g.SuperfundCorp = 0;
  Draw(105);
  EXPECT_EQ(g.EventCooldown, 20);
  // A return starts none: an event number without a branch.
  g.EventCooldown = 0;
  Draw(150);
  EXPECT_EQ(g.EventCooldown, 0);
}

// Each event number runs its branch: what it posts first, and whether the
// cool-down starts (only a branch that reaches the finish starts it).
TEST_F(GoodBadEventsTest, EachEventNumberRunsItsBranch) {
  const struct {
    int32_t x;
    std::function<void(GameState&)> setup;
    std::string start;
    bool cools;
  } cases[] = {
      {4, [](GameState& s) { s.Seed = 9; }, "Acme Corp (ACME) liable in consumer litigation for $50 mil", true},
      {9, [](GameState& s) { s.Seed = 10; }, "Management of Acme Corp (ACME) resigns", true},
      {11, [](GameState& s) { s.PL1(kCand) = -1; }, "Acme Corp (ACME) reports major layoffs", true},
      {14, {}, "", false},  // a profitable company lays off nobody
      {15, {}, "Stocks ", true},
      {49, [](GameState& s) { s.IndNum(kCand) = 22; }, "Acme Corp (ACME) hit by huge judgment in 'Patients Rights'",
       true},
      {50, [](GameState& s) { s.Seed = 20; }, "Oil discovery on Acme Corp (ACME) property", true},
      {61, [](GameState& s) { s.Seed = 2; }, "Acme Corp (ACME) loses $50 million tax ", true},
      {63, {}, "", true},  // Nigerian or Libyan oil: checked below
      {67, {}, "", false},
      {74, [](GameState& s) { s.Seed = 0; }, "ACME hit by heavy embezzlement losses of $70 mil.", true},
      {79, {}, "", false},
      {89, {}, "", false},
      {99, [](GameState& s) { s.GDPRate = -1; }, "Acme Corp (ACME) says quarterly earnings will disappoint", true},
      {104, {}, "", false},  // no patents in homebuilding
      {107, {}, "ACME liable for environmental cleanup of U.S. property", true},
      {111, {}, "ACME pension plan ", true},
      {114, {}, "ACME pension plan ", true},
      {115, {}, "", false},
      {200, {}, "", false},
      {201, {}, "", true},  // a rescue draw without a crisis finishes with nothing
      {300, {}, "", true},
      {301, {}, "", false},
      {2000, {}, "", false},
  };
  for (const auto& c : cases) {
    EventWorld w;
    if (c.setup) c.setup(w.g);
    w.Draw(c.x);
    EXPECT_EQ(w.g.EventCooldown > 0, c.cools) << c.x;
    if (c.x == 63) {
      EXPECT_NE(w.Newest().find("n oil production cut"), std::string::npos) << w.Newest();
      continue;
    }
    if (c.start.empty())
      EXPECT_FALSE(w.Posted()) << c.x << ": " << w.Newest();
    else
      EXPECT_EQ(w.Newest().rfind(c.start, 0), 0u) << c.x << ": " << w.Newest();
  }
}

TEST_F(GoodBadEventsTest, LawsuitLimitsHoldForTheRun) {
  const struct {
    std::string name;
    std::function<void(GameState&)> setup;
    int limit;
    std::string words;
    int32_t GameState::*count;
  } cases[] = {
      {"price fixing", [](GameState& s) { s.Defendant = kCand; }, 2, " settles price-fixing litigation for $50 mil.",
       &GameState::PriceFixingCount},
      {"securities", [](GameState& s) { s.Seed = 22 * 5 + 3; }, 2, " settles securities litigation for $50 mil.",
       &GameState::SecuritiesSuitCount},
      {"consumer", [](GameState& s) { s.Seed = 22 * 5 + 9; }, 3, " liable in consumer litigation for $50 mil.",
       &GameState::ConsumerSuitCount},
  };
  for (const auto& c : cases) {
    EventWorld w;
    c.setup(w.g);
    for (int k = 0; k < c.limit; ++k) {
      w.g.Cash(kCand) = 5000;
      w.g.MktValue(kCand) = 10;
      w.Draw(2);
      EXPECT_EQ(w.Newest(), "Acme Corp (ACME)" + c.words) << c.name;
      EXPECT_DOUBLE_EQ(w.g.Cash(kCand), 4950) << c.name;
      EXPECT_EQ(w.g.XORD(kCand), -50 * (k + 1)) << c.name;
      EXPECT_NEAR(w.g.MktValue(kCand), 9, 1e-5) << c.name;
      w.Forget();
    }
    w.g.EventCooldown = 0;
    w.Draw(2);  // one more never happens
    EXPECT_FALSE(w.Posted()) << c.name;
    EXPECT_EQ(w.g.EventCooldown, 0) << c.name;
    EXPECT_EQ(w.g.*c.count, c.limit) << c.name;
  }
}

TEST_F(GoodBadEventsTest, ManagementChangeQueuesTheCompanyOnce) {
  g.Seed = 13 * 27 * 7;  // 0 for every modulus: the president steals and is fired
  Draw(7);
  EXPECT_EQ(g.MgmtChangeQueue, "0500/");
  EXPECT_EQ(Newest(), "President of Acme Corp (ACME) fired.");
  // With an entry queued the same numbers bring crop news instead.
  g.Quarter = 2;
  g.CornPrice = 5;
  g.Seed = 2;
  const double cash = g.Cash(kCand);
  Draw(7);
  EXPECT_EQ(g.MgmtChangeQueue, "0500/");
  EXPECT_NE(Newest().find(", after latest USDA crop report of overplanting."), std::string::npos) << Newest();
  EXPECT_EQ(g.Cash(kCand), cash);
}

TEST_F(GoodBadEventsTest, LayoffsCostSevenPercentOfWorkingCapitalHalfOfItCharged) {
  g.MgmtQuality(kCand) = -2;
  g.PL1(kCand) = -50;
  g.GDPRate = 1;
  Draw(12);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kCand), 930);
  EXPECT_DOUBLE_EQ(g.Cash(kCand), 4965);
  EXPECT_EQ(g.XORD(kCand), -35);
  EXPECT_EQ(g.MgmtQuality(kCand), 5);
  EXPECT_EQ(g.LayoffCount, 1);
  EXPECT_EQ(Newest(), "Acme Corp (ACME) reports major layoffs.");
  // A profitable company, or a fifth layoff, returns without a word.
  for (const auto& setup : std::vector<std::function<void(GameState&)>>{
           [](GameState& s) { s.PL1(kCand) = 50; }, [](GameState& s) { s.LayoffCount = 4; }}) {
    EventWorld w;
    w.g.PL1(kCand) = -50;
    setup(w.g);
    w.Draw(12);
    EXPECT_FALSE(w.Posted());
    EXPECT_DOUBLE_EQ(w.g.WorkingCapital(kCand), 1000);
  }
}

TEST_F(GoodBadEventsTest, ATaxCaseMovesCashAndEquityResultsButNotExtraordinaryItems) {
  const struct {
    int32_t seed;
    double cash, eqx;
    std::string text;
  } cases[] = {
      {1, 5050, 50, "Acme Corp (ACME) wins $50 million tax "},
      {2, 4950, -50, "Acme Corp (ACME) loses $50 million tax "},
  };
  for (const auto& c : cases) {
    EventWorld w;
    w.Candidate(3);  // automobiles: every case goes on
    w.g.Seed = c.seed;
    w.Draw(60);
    EXPECT_DOUBLE_EQ(w.g.Cash(kCand), c.cash);
    EXPECT_DOUBLE_EQ(w.g.EQX(kCand), c.eqx);
    EXPECT_EQ(w.g.XORD(kCand), 0);
    EXPECT_EQ(w.Newest().rfind(c.text, 0), 0u) << w.Newest();
  }
}

TEST_F(GoodBadEventsTest, SuperfundLiabilityNamesTheCompanyForTwoToFourYears) {
  std::set<int32_t> years;
  for (int k = 0; k < 60; ++k) {
    g.SuperfundCorp = 0;
    Draw(106);
    EXPECT_EQ(g.SuperfundCorp, kCand);
    years.insert(g.SuperfundEndYear - g.Year);
  }
  EXPECT_EQ(years, (std::set<int32_t>{2, 3, 4}));
  EXPECT_EQ(Newest(), "ACME liable for environmental cleanup of U.S. property.");
  // While one company is liable no other becomes so; nor does a company
  // incorporated elsewhere.
  const double cash = g.Cash(kCand);
  Draw(106);
  EXPECT_EQ(g.Cash(kCand), cash);
  g.SuperfundCorp = 0;
  g.Country(kCand) = 8;
  Draw(106);
  EXPECT_EQ(g.SuperfundCorp, 0);
}

TEST_F(GoodBadEventsTest, ASecondFraudAtTheSameCompanyIsSkipped) {
  int draws = 0;
  while (g.LastFraudCorp != kCand && draws < 500) {
    Draw(108);
    ++draws;
  }
  ASSERT_EQ(g.LastFraudCorp, kCand);
  EXPECT_GT(g.EventCooldown, 0);
  const double cash = g.Cash(kCand), value = g.MktValue(kCand);
  for (int k = 0; k < 200; ++k) Draw(108);
  EXPECT_EQ(g.Cash(kCand), cash);
  EXPECT_EQ(g.MktValue(kCand), value);
}

TEST_F(GoodBadEventsTest, FraudCoversDifficultyNumbersAndPensionTheRest) {
  // At difficulty 1 number 110 is a pension charge; at 3 a fraud (which
  // mostly does not go on).
  g.Difficulty = 1;
  Draw(110);
  EXPECT_NE(Newest().find("pension plan"), std::string::npos);
  Forget();
  g.Difficulty = 3;
  int pensions = 0;
  for (int k = 0; k < 50; ++k) {
    Draw(110);
    if (Newest().find("pension") != std::string::npos) ++pensions;
  }
  EXPECT_EQ(pensions, 0);
}

TEST_F(GoodBadEventsTest, ALargePensionChargeIsCut) {
  g.ExchRate = 2;
  Candidate(5, 10000);  // 90,000: not above 50,000 x 2
  Draw(114);
  EXPECT_DOUBLE_EQ(std::fabs(g.Cash(kCand) - 5000), 90000);
  Candidate(5, 20000);  // 180,000 > 100,000: cut to 60,000
  Draw(114);
  EXPECT_DOUBLE_EQ(std::fabs(g.Cash(kCand) - 5000), 60000);
}

class PatentTest : public EventWorld {
 protected:
  PatentTest() { Candidate(35); }
  // Every other company of the industry, worth `value`, controlled by
  // `owner` (0: by itself).
  void Rivals(double value, int32_t owner) {
    for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) {
      if (n == kCand) continue;
      g.ST(n) = 1;
      g.IndNum(n) = 35;
      g.Sym(n) = "R" + std::to_string(n);
      g.MktValue(n) = value;
      g.Owner(n) = owner == 0 ? n : owner;
    }
  }
  int32_t Charged() const {
    for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n)
      if (g.Cash(n) != 0 && n != kCand) return n;
    return 0;
  }
};

TEST_F(PatentTest, TheAwardComesFromARivalUnderAnotherController) {
  Rivals(20, 0);
  g.Seed = 12;
  Draw(101);
  const int32_t r = Charged();
  ASSERT_NE(r, 0);
  EXPECT_EQ(Newest(), "ACME wins $100 M. patent lawsuit against " + g.Sym(r) + ".");
  EXPECT_DOUBLE_EQ(g.Cash(r), -100);
  EXPECT_EQ(g.XORD(r), -100);
  EXPECT_NEAR(g.MktValue(r), 18.4, 1e-9);
  EXPECT_DOUBLE_EQ(g.Cash(kCand), 5100);
}

TEST_F(PatentTest, TheCandidatesOwnGroupIsNeverSued) {
  Rivals(20, kCand);
  Draw(101);
  EXPECT_EQ(Charged(), 0);
  EXPECT_FALSE(Posted());
  EXPECT_EQ(g.EventCooldown, 57);
}

TEST_F(PatentTest, ATinyRivalPaysNothingAndNoHeadlineIsBuilt) {
  Rivals(0.05, 0);
  Draw(101);
  EXPECT_FALSE(Posted());
  EXPECT_DOUBLE_EQ(g.Cash(kCand), 5000);
  EXPECT_EQ(g.EventCooldown, 57);
}

TEST_F(GoodBadEventsTest, EarningsGuidanceMovesManagementAndPrice) {
  Candidate(20);
  g.GDPRate = -1;  // the news is bad
  g.Seed = 1;
  Draw(95);
  EXPECT_EQ(g.MgmtQuality(kCand), -7);
  EXPECT_NEAR(g.MktValue(kCand), 9, 1e-5);
  EXPECT_EQ(Newest().rfind("Acme Corp (ACME) says", 0), 0u) << Newest();
  // The company of the current earnings tip qualifies for nothing.
  Forget();
  g.InsiderEarn = -kCand;
  Draw(95);
  EXPECT_FALSE(Posted());
  EXPECT_EQ(g.MgmtQuality(kCand), -7);
}

TEST_F(GoodBadEventsTest, TradingLossesNameTheDefaultForBanksOnly) {
  const struct {
    int32_t industry, seed;
    std::string start;
  } cases[] = {
      {5, 0, "ACME hit by heavy embezzlement losses of $70 mil."},
      {5, 7, "ACME speculates in currencies, suffers losses of $70 mil."},
      {kBankIndustry, 11, "ACME hit by "},
      {5, 11, "ACME speculates in currencies, suffers losses of $70 mil."},
      {5, 16, "ACME clobbered by currency swap losses of $70 mil."},
  };
  for (const auto& c : cases) {
    EventWorld w;
    w.Candidate(c.industry);
    w.g.Seed = c.seed;
    w.Draw(70);
    EXPECT_EQ(w.Newest().rfind(c.start, 0), 0u) << w.Newest();
    EXPECT_EQ(w.g.XORD(kCand), -70);
  }
}

// In a currency worth 500 to the dollar a large company's charges pass 2^31
// millions: each is charged whole, without an overflow report. The charge is
// what leaves the candidate's cash, between lo and hi (a pension charge in
// either direction).
TEST_F(GoodBadEventsTest, ChargesPast2To31MillionsAreChargedWhole) {
  const struct {
    const char* what;
    int32_t x, industry;
    double value, working_capital;
    std::function<void(GameState&)> setup;
    double lo, hi;
  } cases[] = {
      {"lawsuit: 5 x value", 4, 5, 5e8, 1000, [](GameState& s) { s.Seed = 9; }, 2.5e9, 2.5e9},
      {"tax case: 5 x value", 60, 3, 5e8, 1000, [](GameState& s) { s.Seed = 2; }, 2.5e9, 2.5e9},
      {"trading losses: 7 x value", 74, 5, 5e8, 1000, [](GameState& s) { s.Seed = 0; }, 3.5e9, 3.5e9},
      {"pension: 9 x value, cut to 30,000 x the rate", 114, 5, 5e8, 1000, {}, 1.5e7, 1.5e7},
      {"layoffs: half of 7 % of working capital", 12, 5, 10, 8e10,
       [](GameState& s) {
         s.MgmtQuality(kCand) = -2;
         s.PL1(kCand) = -50;
         s.GDPRate = 1;
       },
       2.8e9, 2.8e9},
      {"incident: 7 % of working capital", 16, 6, 10, 4e10, {}, 2.8e9, 2.8e9},
      {"incident: (difficulty + 2) x value", 16, kHoldingIndustry, 6e8, 1000, {}, 2.4e9, 2.4e9},
      {"insurer's catastrophe: a quarter to 30 % of reserves", 16, kInsurerIndustry, 10, 1000,
       [](GameState& s) { s.PolicyReserves(kCand) = 1e11; }, 2.5e9, 3e10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EventWorld w;
    w.g.ExchRate = 500;
    w.Candidate(c.industry, c.value);
    w.g.WorkingCapital(kCand) = c.working_capital;
    if (c.setup) c.setup(w.g);
    w.Draw(c.x);
    ASSERT_TRUE(w.Posted());
    const double charge = std::fabs(5000 - w.g.Cash(kCand));
    EXPECT_GE(charge, c.lo) << w.Newest();
    EXPECT_LE(charge, c.hi) << w.Newest();
  }
}

// The event about a company the human player holds pops up as a notice,
// unless he suppressed the pop-ups.
TEST_F(GoodBadEventsTest, AnEventAboutAHeldCompanyPopsUp) {
  for (int32_t suppress : {0, 1}) {
    EventWorld w;
    w.Seat(2);
    w.g.HoldCorp(0, 1) = 1;
    w.g.HoldCorp(1, 1) = kCand;
    w.g.HoldShares(1, 1) = 500;
    w.g.SuppressPopupSetting = suppress;
    w.Draw(105);
    EXPECT_EQ(w.Newest(), "ACME liable for environmental cleanup of U.S. property.");
    if (suppress == 0) {
      ASSERT_EQ(w.hp.processes.Notices().size(), 1u);
      EXPECT_EQ(w.hp.processes.Notices()[0], w.Newest());
    } else {
      EXPECT_TRUE(w.hp.processes.Notices().empty());
    }
  }
}

TEST_F(GoodBadEventsTest, APendingHeadlineGoesOutFirst) {
  g.Headline = "Earlier news";
  Draw(105);
  EXPECT_EQ(g.Headlines(59), "Earlier news.");
  EXPECT_EQ(Newest(), "ACME liable for environmental cleanup of U.S. property.");
  // A branch that builds nothing posts what is pending.
  g.Headline = "Still pending";
  g.SuperfundCorp = 0;
  Candidate(35);
  Draw(101);  // no rival
  EXPECT_EQ(Newest(), "Still pending.");
}

}  // namespace
}  // namespace tess::testing::good_bad_events_test
