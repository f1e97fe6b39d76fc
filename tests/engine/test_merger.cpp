// Stock-for-stock mergers: the premium, the votes, the outcomes short of a
// merger with their costs, and the exchange of stock on completion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "market/holdings.h"
#include "platform/ui.h"
#include "reports/history.h"
#include "tests/engine/merger_world.h"

namespace tess::testing::merger_test {
namespace {

using platform::Answer;

class MergerTest : public MergerWorld {};

TEST_F(MergerTest, DrawnPremiumIsCutOnAWidelyHeldTarget) {
  // A merger of a company with itself leaves right after choosing the premium.
  for (const auto& [corporate, low, high] : {std::tuple{0, 15, 40}, std::tuple{20, 15, 50}}) {
    if (corporate > 0) Holder(700, kT, corporate);
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      g.rng.Fix(seed);
      int32_t a = kT, t = kT, mode = 0, premium = 0;
      ExecuteMerger(g, a, t, mode, premium);
      seen.insert(premium);
    }
    EXPECT_EQ(*seen.begin(), low) << corporate;
    EXPECT_EQ(*seen.rbegin(), high) << corporate;
  }
  EXPECT_EQ(g.Cash(kT), 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

TEST_F(MergerTest, CurrentPlayerIsAskedOncePerSlotAndEveryParagraphIsThere) {
  PlayerHoldsTarget(12000000);
  g.HoldCorp(2, 1) = kT;  // a second slot of the same stock
  g.HoldShares(2, 1) = 3000000;
  g.HoldCorp(0, 1) = 2;
  Vote(Answer::kYes);
  Vote(Answer::kYes);
  Merge(kA, kT, 25);
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  const auto& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.caption, "Vote For/Against Merger");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNo);
  EXPECT_EQ(box.icon, platform::Icon::kQuestion);
  for (const char* part :
       {"Acquirer Inc (ACQ) is offering to acquire all the stock of Target Inc (TGT) in a stock-for-stock merger, "
        "at a 25% premium over the current price of ",
        "\r\rAcquirer Inc is a company with a credit rating of '", "Its market cap is roughly 2 times as large as TGT's.",
        "\r\rACQ is in the Steel industry.\r\r", "You own 12,000,000 shares of Target Inc, or about twelve percent of its stock.",
        "The acquirer's stock trades at ", "\r\rACQ's management is considered "}) {
    EXPECT_NE(box.text.find(part), std::string::npos) << part << "\n" << box.text;
  }
  const std::string end =
      "\r\rDo you wish to vote your holdings of Target Inc in favor of the merger? (12,000,000 shares of TGT stock.)";
  EXPECT_EQ(box.text.substr(box.text.size() - end.size()), end);
  EXPECT_NE(hp.ui.Boxes()[1].box.text.find("(3,000,000 shares of TGT stock.)"), std::string::npos);
}

// The float opposes with 35 points here (25 % premium, U.S. target); the
// player's "No" takes his stake off, at least one point.
struct VoteCase {
  int64_t shares;
  Answer answer;
  const char* headline;
};

void PrintTo(const VoteCase& c, std::ostream* os) { *os << c.headline; }

class VoteCountTest : public MergerWorld, public ::testing::WithParamInterface<VoteCase> {};

TEST_P(VoteCountTest, PlayersNoCostsHisStakeAndFiftyOneCarries) {
  PlayerHoldsTarget(GetParam().shares);
  Vote(GetParam().answer);
  Merge(kA, kT, 25);
  EXPECT_TRUE(Posted(GetParam().headline)) << GetParam().headline;
}

INSTANTIATE_TEST_SUITE_P(
    Votes, VoteCountTest,
    ::testing::Values(VoteCase{400000, Answer::kNo, "TGT stockholders approve merger with ACQ by 64% vote."},
                      VoteCase{400000, Answer::kYes, "TGT stockholders approve merger with ACQ by 65% vote."},
                      VoteCase{14000000, Answer::kNo, "TGT stockholders approve merger with ACQ by 51% vote."},
                      VoteCase{15000000, Answer::kNo,
                               "TGT stockholders reject ACQ merger -- only 50% vote to approve."}));

TEST_F(MergerTest, RejectionRestoresTheTargetAndLeavesTheCostsPending) {
  PlayerHoldsTarget(15000000);
  Vote(Answer::kNo);
  Merge(kA, kT, 25);
  EXPECT_DOUBLE_EQ(g.MktValue(kT), 40);
  EXPECT_NEAR(g.Cash(kA), 1000 - 24 * 0.4, 1e-9);
  EXPECT_NEAR(g.PL(kA), -24 * 0.4, 1e-9);
  EXPECT_EQ(g.Headline, "ACQ incurred costs of $9.6 million in TGT merger attempt.");
  EXPECT_EQ(Pct(kA, kT), 0);
}

// Banks of two groups are halted (costs x 0.2); a group's own banks are not.
TEST_F(MergerTest, BankingRegulatorsHaltBanksOfTwoGroups) {
  for (const bool one_group : {false, true}) {
    Corp(20, 1, "BKA", 100);
    g.Cash(20) = 1000;
    g.Owner(20) = 20;
    Corp(30, 1, "BKT", 40);  // (2030 + 1 + 30 + 20) MOD 6 = 5
    if (one_group) CorpHolds(20, 30, 51);  // BKA controls BKT
    Merge(20, 30, 25);
    const bool halted = Posted("Banking regulators halt attempted merger of BKA and BKT.");
    EXPECT_EQ(halted, !one_group);
    if (!one_group) {
      EXPECT_NEAR(g.Cash(20), 1000 - 24 * 0.2, 1e-9);
      EXPECT_EQ(g.Headline, "BKA incurred costs of $4.8 million in BKT merger attempt.");
      EXPECT_DOUBLE_EQ(g.MktValue(30), 40);  // halted before the offer price
      g.Headlines(60).clear();
    }
  }
}

TEST_F(MergerTest, AcquirerWithoutAFreeSlotIsBlocked) {
  Corp(700, 9, "OTH", 1);
  for (int k = 1; k <= 15; ++k) {
    g.HoldCorp(k, kA) = 700;
    g.HoldShares(k, kA) = 1;
  }
  g.HoldCorp(0, kA) = 15;
  g.Country(kT) = 0;
  const double cash = g.Cash(kA);
  Merge(kA, kT, 40);
  EXPECT_TRUE(Posted("U.S. Govt. blocks merger of ACQ and TGT."));
  EXPECT_NEAR(g.Cash(kA), cash - 24 * 0.7, 1e-9);
  EXPECT_EQ(g.Headline, "ACQ incurred costs of $16.8 million in TGT merger attempt.");
}

// With (T + Year + A) MOD 10 = 1 a same-industry holder of 20..50 % of the
// acquirer in its group must divest; one order in five kills the merger.
TEST_F(MergerTest, DivestmentOrderOrKilledMerger) {
  int divested = 0, killed = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    g.ST(kT) = 0;  // each draw on a market set up afresh
    Corp(601, 8, "TGU", 40);  // 601 + 2030 + 500 ends in 1
    g.Owner(601) = 601;
    Corp(kA, 7, "ACQ", 100);
    g.Cash(kA) = 1000;
    g.PL2(kA) = 5;
    for (int k = 1; k <= 15; ++k) g.HoldCorp(k, kA) = 0;
    Corp(700, 7, "PAR", 10);
    g.Owner(700) = 700;
    g.Owner(kA) = 700;
    for (int k = 1; k <= 15; ++k) g.HoldCorp(k, 700) = 0;
    g.HoldCorp(1, 700) = kA;
    g.HoldShares(1, 700) = 30;
    g.HoldCorp(0, 700) = 1;
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.rng.Fix(seed);
    const double cash = g.Cash(kA);
    Merge(kA, 601, 40);
    if (Posted("Merger of ACQ and TGU killed by divestment requirement.")) {
      ++killed;
      EXPECT_NEAR(g.Cash(kA), cash - 24 * 0.8, 1e-9);
      EXPECT_EQ(Pct(kA, 601), 0);
    } else {
      ++divested;
      EXPECT_TRUE(Posted("The " + std::string(g.Seed % 2 ? "Federal Trade Commission" : "U.S. Justice Department") +
                         " requires divestment, in ACQ merger."));
      EXPECT_EQ(Pct(700, kA), 0);
      EXPECT_EQ(Pct(kA, 601), 100);
    }
  }
  EXPECT_GT(divested, killed);
  EXPECT_GT(killed, 0);
}

// At a 40 % premium the target is offered at 56 against the acquirer's 100:
// r = 100 / 156 of the combined company stays with A's old holders, and a
// point of T becomes f = 0.359 points of A.
TEST_F(MergerTest, CompletionExchangesEveryHoldingAndKeepsTheTargetAsSubsidiary) {
  Holder(700, kT, 10, 30);
  Holder(710, kT, 1, 2);  // 0.36 points of A: paid in cash
  Holder(720, kA, 6, 12);
  Holder(720, kT, 9, 18);  // 3.85 + 3.23 points of A in one slot
  PlayerHoldsTarget(5000000);
  Vote(Answer::kYes);
  g.PL1(kT) = 7;
  g.SP_LAST(0, kA) = 5;  // this month's slot
  for (int m = 1; m <= 60; ++m) g.SP_LAST(m, kA) = 10;
  const auto [A, T] = Merge(kA, kT, 40);
  EXPECT_EQ(A, kA);
  EXPECT_EQ(T, kT);
  EXPECT_TRUE(Posted("Acquirer Inc (ACQ) announces merger with TGT."));
  const double r = 100.0 / 156.0;
  EXPECT_NEAR(g.Shares(kA), 1 / r, 1e-9);
  EXPECT_NEAR(g.MktValue(kA), 156, 1e-9);
  EXPECT_NEAR(g.PL1(kA), 7, 1e-9);
  EXPECT_NEAR(static_cast<double>(g.SP_LAST(12, kA)), 10 / r, 1e-9);
  // Only the months are rescaled: A's price is recorded in this month.
  EXPECT_EQ(g.SP_LAST(0, kA), 5);
  ChartsInsert(g, kA);
  EXPECT_NEAR(static_cast<double>(g.SP_LAST(5, kA)), 156, 1e-9);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Pct(700, kA), 4);
  EXPECT_EQ(Pct(700, kT), 0);
  EXPECT_EQ(Pct(710, kA) + Pct(710, kT), 0);
  EXPECT_NEAR(g.Cash(710), 100 + 56, 1e-9);
  EXPECT_EQ(g.XORD(710), 54);
  EXPECT_TRUE(Posted("H710 cashed out for $56 M. in ACQ merger with TGT."));
  EXPECT_EQ(Slots(720, kA), 1);
  EXPECT_EQ(Pct(720, kA), 7);
  EXPECT_NEAR(g.HoldShares(HoldingSlot(g, 1, kA), 1), 2800000, 1);  // 56 / 100 a share
  EXPECT_EQ(HoldingSlot(g, 1, kT), 0);
  // A owns all of T at the smaller of T's tax base and the price paid.
  const int32_t k = HoldingSlot(g, kA, kT);
  ASSERT_GT(k, 0);
  EXPECT_EQ(g.HoldShares(k, kA), 100);
  EXPECT_NEAR(static_cast<double>(g.HoldCost(k, kA)), 30 + 2 + 18 + 40 * 80, 1e-6);
  EXPECT_EQ(g.ST(kT), 1);  // different industries: a subsidiary
  EXPECT_FALSE(FoldedIn(kA, kT));
  EXPECT_NEAR(g.Cash(kA), 1000 - 24 - 56, 1e-9);
  EXPECT_TRUE(Posted("ACQ incurred costs of $24.0 million in TGT merger."));
}

// The acquirer's last net worth is restated for the combined company by the
// value ratio r. A fund holding 60 % of TGT carries the vote; TGT is offered
// at 56. A buyer whose stock has fallen to its price floor (0.02 on one
// share) keeps r = 0.02 / 56.02 and issues shares to match, but its books
// are not multiplied 2,800 times: they stay within both companies' books and
// the combined value (1000 + 300 + 100 x 56.02).
TEST_F(MergerTest, RestatedNetWorthStaysWithinTheTwoCompanies) {
  const struct {
    double value;  // MktValue of ACQ
    double worth;  // its LastNetWorth after the merger
  } cases[] = {{100, 1000 * 156 / 100.0}, {0.02, 1000 + 300 + 100 * 56.02}};
  for (const auto& c : cases) {
    MergerWorld::Corp(kA, 7, "ACQ", c.value);
    MergerWorld::Corp(kT, 8, "TGT", 40);
    g.CorpName(kA) = "Acquirer Inc";
    g.Cash(kA) = 1000;
    g.LastNetWorth(kA) = 1000;
    g.LastNetWorth(kT) = 300;
    for (const int32_t h : {kA, 1590}) {
      for (int k = 0; k <= 15; ++k) g.HoldCorp(k, h) = 0;
    }
    Holder(1590, kT, 60);
    g.IndNum(1590) = 71;
    Merge(kA, kT, 40);
    ASSERT_TRUE(Posted("Acquirer Inc (ACQ) announces merger with TGT.")) << c.value;
    const double r = c.value / (56 + c.value);
    EXPECT_NEAR(g.Shares(kA), 1 / r, 1e-6 / r) << c.value;
    EXPECT_NEAR(g.LastNetWorth(kA), c.worth, 1e-6) << c.value;
    EXPECT_EQ(Pct(1590, kA), std::lround(60 * (1 - r))) << c.value;  // 22, and 60 from the floor
    EXPECT_TRUE(errors.empty()) << c.value;
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
}

struct FoldCase {
  int32_t ind_a, ind_t;
  bool folded;
};

void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.ind_a << " buys " << c.ind_t; }

class FoldTest : public MergerWorld, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(FoldTest, TargetIsLiquidatedIntoTheAcquirerOrKeptAsSubsidiary) {
  g.IndNum(kA) = GetParam().ind_a;
  g.IndNum(kT) = GetParam().ind_t;
  g.MktValue(kT) = 20;  // small enough never to be refused
  Merge(kA, kT, 40);
  ASSERT_TRUE(Posted("Acquirer Inc (ACQ) announces merger with TGT."));
  EXPECT_EQ(FoldedIn(kA, kT), GetParam().folded);
  if (!GetParam().folded) {
    EXPECT_EQ(Pct(kA, kT), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Industries, FoldTest,
                         ::testing::Values(FoldCase{7, 7, true}, FoldCase{7, 8, false}, FoldCase{2, 7, false},
                                           FoldCase{7, 2, false}));

// The target owns more of the acquirer than the other way round: the two
// exchange roles, and the proposer still pays the costs.
TEST_F(MergerTest, LargerCrossHolderSurvivesAndProposerPays) {
  CorpHolds(kT, kA, 30, 10);
  CorpHolds(kA, kT, 10, 5);
  const auto [A, T] = Merge(kA, kT, 40);
  EXPECT_EQ(A, kT);
  EXPECT_EQ(T, kA);
  EXPECT_EQ(Pct(kT, kA), 100);
  EXPECT_TRUE(Posted("ACQ incurred costs of $21.6 million in TGT merger."));
  EXPECT_NEAR(g.PL(kA), -21.6, 1e-9);
}

// Once the roles swap, the new target (ACQ, 100 on one unit) stands at its
// own value and the survivor (TGT, carried at the offer's 56) issues 1.25
// units at 56 for the 70 % of ACQ it did not hold. A player's 20 % of ACQ
// is exchanged at that value, 100 / 56 a share, not with the premium on
// top: the shares received are shares the survivor issued.
TEST_F(MergerTest, OnceTheRolesSwapAPlayerIsExchangedAtTheNewTargetsOwnValue) {
  CorpHolds(kT, kA, 30, 10);
  CorpHolds(kA, kT, 10, 5);
  PlayerHolds(1, kA, 20'000'000);
  const auto [A, T] = Merge(kA, kT, 40);
  ASSERT_EQ(A, kT);
  EXPECT_NEAR(g.Shares(kT), 2.25, 1e-9);
  const int32_t k = HoldingSlot(g, 1, kT);
  ASSERT_GT(k, 0);
  EXPECT_EQ(g.HoldShares(k, 1), 35'714'285);  // 20,000,000 x 100 / 56
  EXPECT_TRUE(HeldWithinTheCompany(kT));
}

// The stakes of ACQ (60) come to 100 after the exchange: its own holders'
// 1 % and 98 % diluted by 0.6 to 1 and 59, TGT's fund's 99 % to 40. The
// player's 1 % of ACQ and 1 % of TGT (offered at 40) make 1 % of the
// combined company: the largest stake gives up the point.
TEST_F(MergerTest, StakesRoundedPastWhatThePlayersHoldAreTrimmed) {
  MergerWorld::Corp(kA, 7, "ACQ", 60);
  MergerWorld::Corp(kT, 8, "TGT", 32);
  Holder(701, kA, 1);
  Holder(702, kA, 98);
  Holder(1590, kT, 99);  // a fund, which carries the vote
  g.IndNum(1590) = 71;
  PlayerHolds(1, kT, 1'000'000);
  PlayerHolds(2, kA, 1'000'000);
  Vote(Answer::kYes);
  Merge(kA, kT, 25);
  ASSERT_TRUE(Posted("ACQ Corp (ACQ) announces merger with TGT."));
  EXPECT_NEAR(g.Shares(kA), 1 / 0.6, 1e-9);
  EXPECT_EQ(Pct(1590, kA), 40);
  EXPECT_EQ(Pct(701, kA), 1);
  EXPECT_EQ(Pct(702, kA), 58);
  EXPECT_TRUE(HeldWithinTheCompany(kA));
}

TEST_F(MergerTest, BadArgumentsAndDearCostsDoNothing) {
  const struct {
    int32_t a, t;
    std::function<void(GameState&)> setup;
  } cases[] = {
      {5, kT, {}},
      {kA, 1601, {}},
      {kA, kA, {}},
      {kA, kT, [](GameState& s) { s.IndNum(kT) = 71; }},
      {kA, kT, [](GameState& s) { s.Cash(kA) = 40; }},  // net worth below twice the costs of 24
  };
  for (const auto& c : cases) {
    MergerWorld::Corp(kT, 8, "TGT", 40);
    g.Cash(kA) = 1000;
    if (c.setup) c.setup(g);
    const double cash = g.Cash(kA);
    Merge(c.a, c.t, 25);
    EXPECT_EQ(g.Cash(kA), cash) << c.a << " " << c.t;
    EXPECT_EQ(g.MktValue(kT), 40);
    EXPECT_EQ(g.Headline, "");
  }
  EXPECT_TRUE(hp.ui.Boxes().empty());
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i).find("ACQ"), std::string::npos) << g.Headlines(i);
}

}  // namespace
}  // namespace tess::testing::merger_test
