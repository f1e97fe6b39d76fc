// Control and ownership upkeep, the verdict on new management and the
// cancelled merger offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/deals/ownership.h"
#include "engine/finance/corporate_services.h"
#include "engine/news/mgmt_queue.h"
#include "engine/tick/corp_summary.h"
#include "tests/engine/books_fixture.h"
#include "tests/market/quiet_economy.h"

namespace tess::testing::control_upkeep_test {
namespace {

// The queue strings further down spell this number out as "0500", "0500/" and " 500/", so a change
// here must be carried into them.
constexpr int32_t kCo = 500;

class UpkeepTest : public BooksTest {
 protected:
  UpkeepTest() {
    QuietEconomy(g);
    Corp(kCo, 7, "SEVN");
  }
  // Gives holder h a stake of pct in SEVN in the given slot. Slot 0 of HoldCorp keeps the highest
  // slot in use, hence the maximum: writing a lower slot must not hide a higher one.
  void Stake(int32_t h, int32_t slot, int64_t pct) {
    Corp(h, 70, "H" + std::to_string(h));
    g.HoldCorp(slot, h) = kCo;
    g.HoldShares(slot, h) = pct;
    g.HoldCorp(0, h) = static_cast<int16_t>(std::max<int32_t>(g.HoldCorp(0, h), slot));
  }
};

// ---- BalanceOwnership ----

TEST_F(UpkeepTest, StakesAreNudgedToAHundred) {
  // Holder 600 has stake a and holder 700 stake b. A shortfall goes whole to one holder and is not
  // shared: 45 and 45 leave 10 missing, and 600 alone rises to 55.
  const struct {
    int64_t a, b;
    int32_t mode;
    int64_t a_after, b_after;
  } cases[] = {
      {60, 45, 0, 55, 45},  // five passes trim the larger stake
      {50, 40, 0, 50, 40},  // mode 0 never fills
      {50, 47, 1, 53, 47},  // 97: the largest rises by 3
      {45, 45, 1, 55, 45},  // a tie: the first holder found
      {0, 0, 1, 100, 0},    // a stake of 0 is a stake too
  };
  for (const auto& c : cases) {
    // Both stakes are written to slot 1 again for each case, so nothing carries over from the case
    // before.
    Stake(600, 1, c.a);
    Stake(700, 1, c.b);
    BalanceOwnership(g, kCo, c.mode);
    EXPECT_EQ(g.HoldShares(1, 600), c.a_after) << c.a << " " << c.b << " " << c.mode;
    EXPECT_EQ(g.HoldShares(1, 700), c.b_after) << c.a << " " << c.b << " " << c.mode;
  }
}

// With no corporate stake at all there is no slot to write to.
TEST_F(UpkeepTest, WithoutStakesNothingIsWritten) {
  // Mode 1 is the one that fills a shortfall, here the full 100. Indexes left at zero by a search
  // that found no holder would address slot 0 of entity 0, so those cells are checked.
  BalanceOwnership(g, kCo, 1);
  EXPECT_EQ(g.HoldShares(0, 0), 0);
  EXPECT_EQ(g.HoldCorp(0, 0), 0);
  EXPECT_TRUE(errors.empty());
}

// ---- Restate ----

TEST_F(UpkeepTest, RestateScalesResultsAndTheFirstFiveSummaryFields) {
  // Fields 6 to 41 each hold their own position, so a field lost, moved or scaled by mistake shows
  // up in the comparison.
  std::string summary = "100|-40.5|7|8|10|";
  for (int k = 6; k <= 41; ++k) summary += std::to_string(k) + "|";
  // The change q is a percentage applied as 1 + q / 100: -50 turns 80 into 40 and the field -40.5
  // into -20.25. For 0, 100 and -100 nothing changes, which an empty head stands for.
  const struct {
    int32_t q;
    double f;
    std::string head;
  } cases[] = {{-50, 0.5, "50.00|-20.25|3.50|4.00|5.00|"}, {100, 1, ""}, {-100, 1, ""}, {0, 1, ""}};
  for (const auto& c : cases) {
    for (auto* t : {&g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD, &g.ProjEarn, &g.LastNetWorth}) (*t)(kCo) = 80;
    SetSummary(g, kCo, summary);
    Restate(g, kCo, c.q);
    for (auto* t : {&g.PL1, &g.PL2, &g.PL3, &g.PL4, &g.EarnYTD, &g.ProjEarn, &g.LastNetWorth})
      EXPECT_DOUBLE_EQ((*t)(kCo), 80 * c.f) << c.q;
    // The tail starts at field 6, just past the separator that already ends head.
    const std::string tail = summary.substr(summary.find("|6|") + 1);
    EXPECT_EQ(g.CorpSummary(kCo), c.head.empty() ? summary : c.head + tail) << c.q;
  }
}

// Seven fields are too few for the summary to be rewritten, yet the results are still scaled: 10
// raised by 20 % is 12.
TEST_F(UpkeepTest, AShortSummaryIsLeftAsItIs) {
  SetSummary(g, kCo, "100|200|300|400|500|600|700|");
  g.PL1(kCo) = 10;
  Restate(g, kCo, 20);
  EXPECT_EQ(g.CorpSummary(kCo), "100|200|300|400|500|600|700|");
  EXPECT_NEAR(g.PL1(kCo), 12, 1e-5);
}

// ---- UpdateControl ----

// H1 controls SEVN through its 60 %, H2 controls H1, H3 controls H2; SEVN
// holds 70 % of a company that holds 90 % of another.
TEST_F(UpkeepTest, ControlIsRecomputedUpTheChainAndDownTwoLevels) {
  Stake(601, 1, 60);
  auto holds = [&](int32_t h, int32_t c, int64_t pct) {
    // A company already set up is not created a second time, as 601 is both SEVN's holder and held
    // by 602. The new stake goes into the slot after the last one used.
    if (g.ST(h) != 1) Corp(h, 70, "H" + std::to_string(h));
    if (g.ST(c) != 1) Corp(c, 7, "C" + std::to_string(c));
    const int32_t slot = g.HoldCorp(0, h) + 1;
    g.HoldCorp(slot, h) = static_cast<int16_t>(c);
    g.HoldShares(slot, h) = pct;
    g.HoldCorp(0, h) = static_cast<int16_t>(slot);
  };
  holds(602, 601, 55);
  holds(603, 602, 70);
  holds(kCo, 700, 70);
  holds(700, 800, 90);
  for (int32_t n : {kCo, 601, 602, 603, 700, 800}) g.Owner(n) = n;
  UpdateControl(g, kCo);
  // Every stale "controls itself" was replaced by the real controller.
  for (int32_t n : {kCo, 601, 602, 700, 800}) EXPECT_NE(g.Owner(n), n) << n;
  // Nobody holds 603, the top of the chain, so it rightly still controls itself.
  EXPECT_EQ(g.Owner(603), 603);
  EXPECT_TRUE(errors.empty());
}

// ---- The management-change queue ----

TEST_F(UpkeepTest, QueueEntriesAreFourDigitsAndMatchByNumber) {
  EXPECT_EQ(MgmtKey(523), "0523");
  EXPECT_EQ(MgmtKey(1600), "1600");
  EXPECT_TRUE(MgmtListed("XXXX/ 523/", 523));
  EXPECT_TRUE(MgmtListed("0523/", 523));
  EXPECT_FALSE(MgmtListed("XXXX/0052/", 523));
  // An empty queue gets a placeholder ahead of its first real entry; a company already waiting is
  // not added again.
  g.MgmtChangeQueue.clear();
  QueueMgmtChange(g, 523);
  EXPECT_EQ(g.MgmtChangeQueue, "XXXX/0523/");
  QueueMgmtChange(g, 523);
  EXPECT_EQ(g.MgmtChangeQueue, "XXXX/0523/");
  g.MgmtChangeQueue = "XXXX/ 523/";  // an older saved queue
  QueueMgmtChange(g, 523);
  EXPECT_EQ(g.MgmtChangeQueue, "XXXX/ 523/");
  // An entry takes five characters with its slash, so six make 30 and the seventh brings the queue
  // to 35. After that 524 is dropped without any change to the queue.
  g.MgmtChangeQueue = "0131/0132/0133/0134/0135/0136/";  // 30 characters: room for one more
  QueueMgmtChange(g, 523);
  EXPECT_EQ(g.MgmtChangeQueue, "0131/0132/0133/0134/0135/0136/0523/");
  QueueMgmtChange(g, 524);
  EXPECT_EQ(g.MgmtChangeQueue, "0131/0132/0133/0134/0135/0136/0523/");
}

// ---- CheckMgmtChange ----

TEST_F(UpkeepTest, PlaceholdersAndBadEntriesAreConsumedQuietly) {
  g.MgmtChangeQueue = "XXXX/XXXX/ab12/0007/0500";
  g.ST(kCo) = 2;
  // Each call takes exactly one entry off the front, whether usable or not. The last has no
  // closing slash and must still leave an empty queue; status 2 keeps it from getting a verdict.
  for (const char* left : {"XXXX/ab12/0007/0500", "ab12/0007/0500", "0007/0500", "0500", ""}) {
    const std::string before = g.Headline;
    CheckMgmtChange(g);
    EXPECT_EQ(g.MgmtChangeQueue, left);
    EXPECT_EQ(g.Headline, before);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(UpkeepTest, AVerdictMovesQualityByFifteen) {
  // Any of the three verdicts may come up in a run. Quality restarts at 0, so its value afterwards
  // is the change itself and tells which headline must have been posted.
  for (int run = 0; run < 30; ++run) {
    g.Seed = run;
    g.MgmtQuality(kCo) = 0;
    g.MgmtChangeQueue = " 500/";  // blank-padded, as older games wrote it
    g.MgmtChangeText = "0000/";
    g.Headline.clear();
    CheckMgmtChange(g);
    const int32_t q = g.MgmtQuality(kCo);
    EXPECT_TRUE(q == 15 || q == 0 || q == -15) << q;
    const std::string expected = q == 15  ? "A turnaround is occurring under new SEVN management."
                                 : q == 0 ? "New management of SEVN is apparently no improvement."
                                          : "New management of SEVN is becoming a disaster....";
    EXPECT_TRUE(Posted(expected)) << q;
    EXPECT_EQ(g.MgmtChangeQueue, "");
    EXPECT_EQ(g.MgmtChangeText, "0000/");  // not a player's company
  }
}

TEST_F(UpkeepTest, APlayersCompanyWithNewManagementAgainIsJudgedHarshly) {
  g.Owner(kCo) = 2;
  g.MktValue(kCo) = 100;
  g.MgmtQuality(kCo) = 0;
  g.MgmtChangeText = "0000/";
  g.MgmtChangeQueue = "0500/";
  // Being noted in MgmtChangeText is what makes the next change count as a repeat, so this call
  // must come before the loop.
  CheckMgmtChange(g);  // the first change is noted
  EXPECT_EQ(g.MgmtChangeText, "0000/0500/");
  const int32_t first = g.MgmtQuality(kCo);
  // Starting at -3 makes sure the harshest headline is reached, as -3 - 5 = -8 is below -7. With
  // the first verdict's quality it depends on the outcome: 0 would end at -5, without that
  // headline.
  for (const int32_t start : {first, -3}) {
    g.MgmtQuality(kCo) = start;
    g.MktValue(kCo) = 100;
    // The check before consumed the entry, so the company has to be queued again.
    g.MgmtChangeQueue = "0500/";
    CheckMgmtChange(g);
    EXPECT_EQ(g.MgmtQuality(kCo), start - 5);
    EXPECT_DOUBLE_EQ(g.MktValue(kCo), 90);
    const std::string worst = "Latest SEVN management is apparently the worst yet.";
    EXPECT_EQ(g.Headlines(60) == worst, start - 5 < -7) << start;
    EXPECT_NE(g.Headlines(60), "A turnaround is occurring under new SEVN management.");
  }
}

// ---- CancelMerger ----

TEST_F(UpkeepTest, ACancelledMergerIsAnnouncedOnlyForALiquidatedParty) {
  Corp(600, 7, "BIDR");
  g.CorpName(600) = "Bidder Inc";
  g.CorpName(kCo) = "Target Inc";
  // The second argument names the liquidated party, and 0 means there is none: the offer is then
  // dropped silently.
  for (const int32_t e : {0, kCo}) {
    g.MergerBidder = 600;
    g.MergerTarget = kCo;
    g.MergerPlayer = 1;
    g.MergerPrice = text::Currency{12.5};
    g.MergerVoteTick = 900;
    g.ST(kCo) = e == 0 ? 1 : 2;
    const size_t notices = hp.processes.Notices().size();
    CancelMerger(g, e);
    // All four start above zero, so a field left uncleared would show in the sum.
    EXPECT_EQ(g.MergerBidder + g.MergerTarget + g.MergerPlayer + g.MergerVoteTick, 0);
    EXPECT_EQ(g.MergerPrice, text::Currency{});
    // Notices pile up over both rounds, so the count is compared with the one taken just before
    // the call.
    ASSERT_EQ(hp.processes.Notices().size(), notices + (e == 0 ? 0 : 1));
    if (e != 0) {
      EXPECT_EQ(hp.processes.Notices().back(),
                "The pending merger between Bidder Inc and Target Inc has been canceled, due to the "
                "liquidation of Target Inc.");
    }
  }
}

}  // namespace
}  // namespace tess::testing::control_upkeep_test
