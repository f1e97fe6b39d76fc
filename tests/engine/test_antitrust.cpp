/*
 * Checks how antitrust suits arise against an industry's dominant group: its share is measured, a
 * plaintiff found, damages set, and the suit queued as a text record to be filed later.
 * ATrustTarget, FindVictim and ATrustDamages are tested directly, FindMonopoly and ATrustThreat
 * through what they leave in the queue, the headlines and the leader's books. These functions pass
 * values through GameState fields, so a test sets them before the call and reads them after it.
 * Table-driven tests build a new AntitrustWorld for each row, because a suit or charge left by one
 * row would change the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/entity_ranges.h"
#include "engine/deals/antitrust.h"
#include "market/valuation.h"
#include "tests/engine/antitrust_world.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::antitrust_test {
namespace {

class AntitrustTest : public ::testing::Test, public AntitrustWorld {
 protected:
  int32_t Share(double controller) {
    // ATrustTarget takes the controller from PassVal1 and leaves 0 there, so it has to be set
    // again before every call.
    g.PassVal1 = controller;
    return ATrustTarget(g, kInd);
  }
  // The damages field of a queued record.
  static int64_t Damages(const std::string& record) {
    // In "1 | 400| 410| 63|12345|0|" the fields are status, defendant, plaintiff, strength,
    // damages and flag, so field 5 gives 12345.
    return static_cast<int64_t>(text::Val(text::ParseField(record, "|", 5)));
  }
};

TEST_F(AntitrustTest, TheShareRoundsEachAdditionAndAnEmptyIndustryHasNone) {
  EXPECT_EQ(Share(kLeader), 80);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(Share(kLeader + 0.4), 80) << "the controller is read as its nearest whole number";
  g.ST(kOther) = 2;
  EXPECT_EQ(Share(kLeader), 89) << "only active companies count";
  // Halves go to the even neighbour at every addition: 0.5 + 0.5 sums to 0.
  for (const int n : {kLeader, kRival, kOther}) g.ST(n) = 0;
  // 421 belongs to 420, so without rounding the group would hold 1 of 2.5, or 40 %. Rounded at
  // each addition the group stays at 0 while 1.5 lifts the industry to 2, which gives a share of
  // 0.
  Company(420, "HA", 0.5, 0);
  Company(421, "HB", 0.5, 0);
  g.Owner(421) = 420;
  Company(422, "HC", 1.5, 0);
  EXPECT_EQ(Share(420), 0);
  g.PassVal1 = 420;
  EXPECT_EQ(ATrustTarget(g, 33), 0);
  ExpectNoErrors();
}

// In a currency worth 500 to the dollar an industry's working capital
// passes 2^31 millions; the share is still its whole percentage.
TEST_F(AntitrustTest, AnIndustrysCapitalPast2To31MillionsStillGivesTheShare) {
  // The shares follow from leader / sum: 2.0 / 2.5 is 80 %, 2.2 / 2.202 rounds to 100, 1.0 / 3.6 =
  // 27.8 rounds to 28 and 4 / 12 rounds to 33.
  const struct {
    double leader, rival, other;
    int32_t share;
  } cases[] = {
      {2.0e9, 2.5e8, 2.5e8, 80},     // the sum passes 2^31
      {2.2e9, 1.0e6, 1.0e6, 100},    // the leader alone passes it
      {1.0e9, 1.1e9, 1.5e9, 28},     // the rivals' part passes it
      {4.0e9, 4.0e9, 4.0e9, 33},     // every step of the sum is past it
  };
  for (const auto& c : cases) {
    AntitrustWorld w;
    w.g.ExchRate = 500;
    w.g.WorkingCapital(kLeader) = c.leader;
    w.g.WorkingCapital(kRival) = c.rival;
    w.g.WorkingCapital(kOther) = c.other;
    w.g.PassVal1 = kLeader;
    EXPECT_EQ(ATrustTarget(w.g, kInd), c.share) << c.leader << " " << c.rival << " " << c.other;
    w.ExpectNoErrors();
  }
}

// Rivals RIV and OTH of DOM with the given war chests (their cash), in a
// strong case that caps nothing.
struct VictimCase {
  double rate, riv, oth;
  int32_t expected;
};

TEST_F(AntitrustTest, AWarChestOf300IsOnlyProvisionalAnd1000ReplacesAFirmChoice) {
  // RIV is looked at before OTH. At a rate of 2 the limits double: a chest must exceed 70, is
  // provisional up to 600, and a firm choice yields only to 2,000, so 1,999 leaves RIV chosen.
  const VictimCase cases[] = {
      {1, 300, 100, kOther},  // 300 provisional: a later chest above 35 takes over
      {1, 301, 999, kRival},  // 301 firm: 999 is not enough to replace it
      {1, 301, 1000, kOther},
      {1, 100, 35, kRival},   // 35 is not above 35
      {1, 35, 35, 0},
      {2, 600, 200, kOther},  // thresholds scale with the currency
      {2, 602, 2000, kOther},
      {2, 602, 1999, kRival},
  };
  for (const auto& c : cases) {
    AntitrustWorld w;
    w.g.ExchRate = static_cast<float>(c.rate);
    w.g.Cash(kRival) = c.riv;
    w.g.Cash(kOther) = c.oth;
    EXPECT_EQ(FindVictim(w.g, kInd, kLeader, 80), c.expected) << c.rate << " " << c.riv << " " << c.oth;
    w.ExpectNoErrors();
  }
}

TEST_F(AntitrustTest, FindVictimPassesOverTheGroupTheSuitsPartiesAndRecentPlaintiffs) {
  // Each row changes one thing about RIV. A result of 0 also shows that OTH, with the cash this
  // world gives it, cannot step in as plaintiff. The queued records name 500 as defendant, so a
  // plaintiff waiting against someone else is passed over too, unless the record's status is 0.
  const struct {
    const char* what;
    void (*setup)(GameState&);
    int32_t expected;
  } cases[] = {
      {"a free rival", [](GameState&) {}, kRival},
      {"of the defendant's group", [](GameState& s) { s.Owner(kRival) = kLeader; }, 0},
      {"the plaintiff in progress", [](GameState& s) { s.ATrustPtf = kRival; }, 0},
      {"the defendant in progress", [](GameState& s) { s.Defendant = kRival; }, 0},
      {"a recent plaintiff", [](GameState& s) { s.RecentPlaintiff(7) = kRival; }, 0},
      {"a queued plaintiff", [](GameState& s) { s.SuitQueue(4) = "1 | 500| 410| 70|900|0|"; }, 0},
      {"a cancelled record's plaintiff", [](GameState& s) { s.SuitQueue(4) = "0 | 500| 410| 70|900|0|"; },
       kRival},
      {"inactive", [](GameState& s) { s.ST(kRival) = 2; }, 0},
      {"of another industry", [](GameState& s) { s.IndNum(kRival) = 21; }, 0},
  };
  for (const auto& c : cases) {
    AntitrustWorld w;
    c.setup(w.g);
    EXPECT_EQ(FindVictim(w.g, kInd, kLeader, 80), c.expected) << c.what;
  }
  EXPECT_EQ(FindVictim(g, kInd, 130, 80), 0) << "an insurer is never a defendant";
  EXPECT_EQ(FindVictim(g, 2, kLeader, 80), 0);
}

TEST_F(AntitrustTest, DamagesAreMostOfTheDefendantsWorthUnlessThePlaintiffCannotCarryThem) {
  CorpInfoItems(g, kLeader);
  // NetWorth holds the result of the latest valuation, so it is copied before later calls can
  // value another company.
  const double worth = g.NetWorth;
  // The claim varies from call to call, so the range is checked repeatedly: 70 to 100 % of 95 % of
  // the worth, with 1 allowed for rounding to a whole number.
  for (int i = 0; i < 20; ++i) {
    const int64_t d = ATrustDamages(g, kRival, kLeader, 80);
    EXPECT_GE(d, 0.7 * 0.95 * worth - 1);
    EXPECT_LE(d, 0.95 * worth + 1);
  }
  // In a weaker case a plaintiff of 100 cuts the claim by steps of 5 %
  // until 6 % of it is within its means; a strong case keeps it whole.
  g.Cash(kRival) = 100;
  // With 100 in cash the claim has to fall to 100 / 0.06 = 1,666 or less. The last 5 % step
  // started above that, so the result stays above 95 / 0.06 = 1,583. Strength 74 is cut this way
  // and 75 is not, which fixes the boundary.
  for (int i = 0; i < 20; ++i) {
    const int64_t d = ATrustDamages(g, kRival, kLeader, 74);
    EXPECT_LE(0.06 * static_cast<double>(d), 100 + 1);
    EXPECT_GT(0.06 * static_cast<double>(d), 0.95 * 100 - 1);
    EXPECT_GE(ATrustDamages(g, kRival, kLeader, 75), 0.7 * 0.95 * worth - 1);
  }
  g.Cash(kLeader) = -20000;  // worth less than nothing
  EXPECT_EQ(ATrustDamages(g, kRival, kLeader, 80), 100);
}

TEST_F(AntitrustTest, TheSweepQueuesASilentSuitAgainstTheNomineesIndustryAndChargesTheReserve) {
  g.COCNT = 799;
  // The nominee only points to the industry. The suit that results names its leader, DOM, and the
  // nomination is used up.
  g.Defendant = kOther;  // a nomination: its industry is examined
  const double eqn = g.EQN(kLeader);
  FindMonopoly(g);
  ExpectNoErrors();
  EXPECT_EQ(g.Defendant, 0);
  EXPECT_EQ(g.ATrustPtf, 0);
  const std::string record = g.SuitQueue(1);
  EXPECT_EQ(text::Left(record, 17), "1 | 400| 410| 80|");
  EXPECT_EQ(text::Right(record, 3), "|0|");
  // The damages vary, so the record is rebuilt from its own fifth field. This also proves that the
  // amount is written as a plain whole number without padding.
  EXPECT_EQ(record, "1 | 400| 410| 80|" + std::to_string(Damages(record)) + "|0|");
  // The charge is 6 % of the damages less 21 %: a claim of 10,000 would cost 474. The same amount
  // leaves EQN and enters the contingency reserve.
  const double charge = 0.06 * (1 - 21 / 100.0) * static_cast<double>(Damages(record));
  EXPECT_NEAR(g.EQN(kLeader), eqn - charge, 1e-6);
  EXPECT_NEAR(g.ContingencyReserve(kLeader), charge, 1e-6);
  EXPECT_EQ(g.SuitQueue(2), "");
  EXPECT_EQ(g.Headline, "") << "nothing is announced";
}

TEST_F(AntitrustTest, TheSweepActsOnlyOnItsTicksAndLeavesRefusedPlaintiffsAlone) {
  const struct {
    const char* what;
    int32_t tick;
    void (*setup)(GameState&);
  } cases[] = {
      {"not a sweep tick", 800, [](GameState&) {}},
      {"three suits waiting", 399,
       [](GameState& s) { s.SuitQueue(1) = s.SuitQueue(2) = s.SuitQueue(3) = "0 | 1| 2| 3|4|0|"; }},
      {"a rival without a profit history", 399, [](GameState& s) { s.PL2(kRival) = s.PL3(kRival) = 0; }},
      {"a group below half the industry", 399, [](GameState& s) { s.WorkingCapital(kLeader) = 1900; }},
  };
  for (const auto& c : cases) {
    AntitrustWorld w;
    w.g.COCNT = c.tick;
    // The nomination would send the sweep to DOM's industry, so it is the row's own change that
    // prevents a suit.
    w.g.Defendant = kOther;
    c.setup(w.g);
    FindMonopoly(w.g);
    EXPECT_NE(text::Left(w.g.SuitQueue(1), 1), "1") << c.what;
    EXPECT_EQ(w.g.EQN(kLeader), 0) << c.what;
    w.ExpectNoErrors();
  }
}

TEST_F(AntitrustTest, FilingTakesTheOldestSuitAndNamesIt) {
  // The owner decides the outcome. A plaintiff that has joined the defendant's group since
  // queueing has its suit cancelled. In both cases the record leaves the queue and the second one
  // moves up to slot 1.
  const struct {
    const char* what;
    int32_t plaintiff_owner;
    std::string headline;
  } cases[] = {
      {"a player's company", 3, "RIV files lawsuit, seeking to recover antitrust damages from DOM."},
      {"now of the defendant's group", kLeader, "RIV cancels planned antitrust suit against DOM."},
  };
  for (const auto& c : cases) {
    AntitrustWorld w;
    w.g.COCNT = 1199;
    w.g.SuitIndustryStep = 49;  // the sweep goes on to an empty industry
    w.g.Owner(kRival) = c.plaintiff_owner;
    w.g.SuitQueue(1) = "1 | 400| 410| 63|12345|0|";
    w.g.SuitQueue(2) = "1 | 400| 411| 70|999|0|";
    FindMonopoly(w.g);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.Headlines(60), c.headline) << c.what;
    EXPECT_EQ(w.g.SuitQueue(1), "1 | 400| 411| 70|999|0|") << c.what;
    EXPECT_EQ(w.g.SuitQueue(2), "") << c.what;
    EXPECT_EQ(w.g.SuitIndustryStep, 50);
    // A cancelled suit must leave no suit in progress, so the checks of the filed suit's fields
    // below do not apply to it.
    if (c.plaintiff_owner == kLeader) {
      EXPECT_TRUE(w.SuitCleared()) << c.what;
      continue;
    }
    EXPECT_EQ(w.g.Defendant, kLeader);
    EXPECT_EQ(w.g.ATrustPtf, kRival);
    EXPECT_EQ(w.g.SuitStrength, 63);
    EXPECT_EQ(w.g.SuitDamages, 12345);
    EXPECT_EQ(w.g.SuitFlag, 0);
  }
}

TEST_F(AntitrustTest, AnIndependentPlaintiffFilesEitherKindOfSuitAndNothingIsFiledWhileOneIsInProgress) {
  bool lawsuit = false, suit = false;
  // Which of the two headlines an independent plaintiff gets depends on the random generator, so
  // 40 seeds are tried and each wording must turn up at least once.
  for (int seed = 0; seed < 40; ++seed) {
    AntitrustWorld w;
    w.g.rng.Seed(seed);
    w.g.COCNT = 399;
    w.g.SuitIndustryStep = 49;
    w.g.SuitQueue(1) = "1 | 400| 410| 63|12345|0|";
    FindMonopoly(w.g);
    const std::string h = w.g.Headlines(60);
    lawsuit = lawsuit || h == "RIV files lawsuit, seeking to recover antitrust damages from DOM.";
    suit = suit || h == "RIV files antitrust suit against DOM.";
  }
  EXPECT_TRUE(lawsuit);
  EXPECT_TRUE(suit);
  // With RIV's suit already in progress the sweep must leave OTH's record in slot 1 untouched,
  // neither filed nor dropped.
  Suit(70);
  g.COCNT = 399;
  g.SuitIndustryStep = 49;
  g.SuitQueue(1) = "1 | 400| 411| 63|12345|0|";
  FindMonopoly(g);
  EXPECT_EQ(g.ATrustPtf, kRival);
  EXPECT_EQ(g.SuitQueue(1), "1 | 400| 411| 63|12345|0|");
  // A filed suit without a strength gets one.
  g.SuitStrength = 0;
  g.COCNT = 799;
  FindMonopoly(g);
  EXPECT_EQ(g.SuitStrength, 1);
}

TEST_F(AntitrustTest, TheThreatIsAnnouncedAndQueued) {
  // ATrustThreat returns the plaintiff it found, or 0 when there is no threat.
  EXPECT_EQ(ATrustThreat(g), kRival);
  ExpectNoErrors();
  EXPECT_EQ(g.Headlines(60), "DOM is possible target of antitrust suit by RIV.");
  EXPECT_EQ(text::Left(g.SuitQueue(1), 17), "1 | 400| 410| 80|");
  EXPECT_LT(g.EQN(kLeader), 0);
  // With a suit already queued the plaintiff speaks; OTH now has the means.
  g.Cash(kOther) = 800;
  EXPECT_EQ(ATrustThreat(g), kOther);
  EXPECT_EQ(g.Headlines(60), "OTH says it will file antitrust lawsuit against DOM.");
  EXPECT_EQ(text::Left(g.SuitQueue(2), 17), "1 | 400| 411| 80|");
}

TEST_F(AntitrustTest, AComputerTurnWithAFullQueueAnnouncesButQueuesNothing) {
  // The ten records name only 500 and 600, so DOM and RIV stay eligible and only the length of the
  // queue matters. With no slot free, DOM is not charged either.
  for (int k = 1; k <= 10; ++k) g.SuitQueue(k) = "1 | 500| 600| 70|900|0|";
  g.ModeWord = "AUTO";
  EXPECT_EQ(ATrustThreat(g), kRival);
  EXPECT_EQ(g.Headlines(60), "RIV says it will file antitrust lawsuit against DOM.");
  EXPECT_EQ(g.EQN(kLeader), 0);
  EXPECT_EQ(g.SuitQueue(10), "1 | 500| 600| 70|900|0|");
  // Outside a computer turn a queue of five stops the threat early.
  g.ModeWord = "";
  EXPECT_EQ(ATrustThreat(g), 0);
  // The first player's group is spared during a computer turn.
  g.ModeWord = "AUTO";
  g.Owner(kLeader) = 1;
  EXPECT_EQ(ATrustThreat(g), 0);
}

TEST_F(AntitrustTest, WithoutARivalAStrongGroupDrawsANewEntrantThatMayNotSue) {
  // A chest of 20 is below the 35 a plaintiff must exceed, so no existing company can sue.
  g.Cash(kRival) = 20;
  g.IndDemand(kInd) = 100000;
  g.ActiveCorps = 100;
  const double eqn = g.EQN(kLeader);
  EXPECT_EQ(ATrustThreat(g), 0) << "a new company has no profit history";
  int32_t active = 0;
  // Counts the active companies of the industry: DOM, RIV and OTH, plus the entrant founded by the
  // call.
  for (int32_t n = kFirstCompany; n <= kMaxEntity; ++n) active += g.ST(n) == 1 && g.IndNum(n) == kInd;
  EXPECT_EQ(active, 4) << "the entrant was founded";
  EXPECT_EQ(g.EQN(kLeader), eqn);
  EXPECT_EQ(g.SuitQueue(1), "");
}

}  // namespace
}  // namespace tess::testing::antitrust_test
