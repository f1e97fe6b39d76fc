// The random merger event: the offer announced to the current player who
// holds the target, the vote tick with its withdrawals and sweetened
// offers, the inside tip's stories and the aftermath.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/deals/random_merger.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "tests/engine/merger_world.h"

namespace tess::testing::random_merger_test {
namespace {

using platform::Answer;

constexpr int32_t kB = 1480;  // a holding company: related to every target

// Each test sets up an offer or tip, calls RandomMerger once per round and reads the effect from
// the merger cells, boxes, notices and headlines. The second argument is 0 where an offer is
// announced, 1 where a pending offer comes to its vote and 2 where the tip is due. Market gives
// every test the same pair of companies, and a test that loops calls it again, because a round may
// have moved the target's price.
class RandomMergerTest : public MergerWorld {
 protected:
  RandomMergerTest() {
    InitMonthNames(g);
    // An announcement sets the vote 500 ticks ahead, so one launched at this tick is voted on at
    // 239 + 500 = 739.
    g.COCNT = 239;
    Market();
  }
  // Target TGT (20 a share) named by the market model as a bargain, and
  // the only possible bidder.
  void Market() {
    Corp(kT, 8, "TGT", 20);
    g.CorpName(kT) = "Target Inc";
    g.PL2(kT) = 5;
    g.Owner(kT) = kT;
    g.BargainCorp = kT;
    g.IndStep = 0;
    Corp(kB, 70, "HLD", 1000);
    g.CorpName(kB) = "Holdings Inc";
    g.Shares(kB) = 10;
    g.Cash(kB) = 100;
    g.Owner(kB) = kB;
    g.ST(kA) = 0;
  }
  std::vector<std::string> Notices() { return hp.processes.Notices(); }
  // Matches the text anywhere in a notice. Notices are not cleared between rounds, so in a loop a
  // match may come from an earlier round.
  bool Noticed(const std::string& part) {
    for (const auto& n : Notices())
      if (n.find(part) != std::string::npos) return true;
    return false;
  }
  // Matches only at the beginning of a headline, in any of the slots 1 to 60, so the caller can
  // leave out a drawn price or closing words.
  bool PostedStart(const std::string& start) {
    for (int i = 1; i <= 60; ++i)
      if (g.Headlines(i).rfind(start, 0) == 0) return true;
    return false;
  }
  // A pending offer whose remaining premium is P (and a half) percent.
  void Pending(int32_t P) {
    // Fills the cells an announcement would have left, with the vote due at the current tick, so
    // the next RandomMerger(g, 1) decides it. COCNT and the target's price must be set first,
    // since both are read here.
    g.MergerBidder = kB;
    g.MergerTarget = kT;
    g.MergerPlayer = 1;
    g.MergerVoteTick = g.COCNT;
    // With the target at 20, P = 20 gives 20 x 1.205 = 24.10. The half puts the premium midway
    // between two whole percents, away from rounding at either.
    g.MergerPrice = g.MktValue(kT) * (1 + (P + 0.5) / 100);
  }
  void Tip() {
    g.InsiderMerger = kT;
    g.TipPlayer = 1;
  }
  std::string NextMonth() {
    // Rounds the month up, then takes the one after it, wrapping at twelve: 7.3 gives 8 and so
    // month 9, while 11.5 gives 12 and so month 1.
    const int32_t month = static_cast<int32_t>(std::ceil(GameMonth(g, g.COCNT)));
    return g.MonthName(month % 12 + 1);
  }
};

TEST_F(RandomMergerTest, HolderAtTheScreenSeesTheHaltAndTheOffer) {
  PlayerHolds(1, kT, 1000000);
  hp.ui.AnswerBox("Trading Halted", Answer::kOk);
  hp.ui.AnswerBox("Merger Offer", Answer::kOk);
  // Taken before the event runs, so the expected month rests on the tick of the announcement.
  const std::string month = NextMonth();
  RandomMerger(g, 0);
  ASSERT_EQ(hp.ui.Boxes().size(), 2u);
  const auto& halt = hp.ui.Boxes()[0].box;
  EXPECT_EQ(halt.caption, "Trading Halted in Stock of Target Inc");
  EXPECT_EQ(halt.icon, platform::Icon::kStop);
  EXPECT_EQ(halt.text.rfind("Trading has temporarily been halted in the shares of Target Inc (TGT), pending an "
                            "important news development regarding the company.\r\rPress 'OK' for details.",
                            0),
            0u);
  const auto& offer = hp.ui.Boxes()[1].box;
  EXPECT_EQ(offer.caption, "Merger Offer for Target Inc");
  EXPECT_EQ(offer.icon, platform::Icon::kInformation);
  EXPECT_EQ(offer.text.rfind("Holdings Inc (HLD) is offering to acquire all the stock of Target Inc (TGT) in a "
                             "stock-for-stock merger, at a price of $",
                             0),
            0u);
  EXPECT_NE(offer.text.find("\r\rYou currently own 1,000,000 shares of Target Inc stock.\r\rOn or about " + month),
            std::string::npos)
      << offer.text;
  EXPECT_EQ(g.MergerBidder, kB);
  EXPECT_EQ(g.MergerTarget, kT);
  EXPECT_EQ(g.MergerPlayer, 1);
  EXPECT_EQ(g.MergerVoteTick, 739);
  EXPECT_NEAR(g.MktValue(kT), 20 * 1.06, 1e-9);
  EXPECT_TRUE(PostedStart("TGT shareholders to vote on HLD merger proposal on " + month));
  EXPECT_TRUE(PostedStart("HLD offering $"));
  EXPECT_EQ(g.InsiderTrades(1), 1);  // he holds the stock
}

// The scan goes by entity number: a lower-numbered player holding a target
// nobody tipped ends the event.
TEST_F(RandomMergerTest, OtherPlayerFirstInTheScanStopsTheEvent) {
  for (const int32_t current : {2, 1}) {
    Market();
    // A target or vote tick left by one round would make the next start with an offer already
    // pending.
    g.MergerTarget = g.MergerVoteTick = 0;
    Seat(2, 2);
    g.PLAYER = current;
    PlayerHolds(1, kT, 5000);
    PlayerHolds(2, kT, 5000);
    hp.ui.AcceptAllBoxes();
    // The list of boxes grows over both rounds, so only the increase is compared.
    const size_t boxes = hp.ui.Boxes().size();
    RandomMerger(g, 0);
    EXPECT_EQ(g.MergerTarget != 0, current == 1) << current;
    EXPECT_EQ(hp.ui.Boxes().size() - boxes, current == 1 ? 2u : 0u);
    if (current == 2) {
      EXPECT_DOUBLE_EQ(g.MktValue(kT), 20);
    }
  }
}

TEST_F(RandomMergerTest, OfferBelowTenAShareIsNeverAnnouncedAndStaleCellsGo) {
  g.MktValue(kT) = 5;
  PlayerHolds(1, kT, 1000);
  // A bidder and a player without a target stand for remains of an old offer. The event must clear
  // them even though it announces nothing.
  g.MergerBidder = 77;
  g.MergerPlayer = 3;
  RandomMerger(g, 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.MergerBidder, 0);
  EXPECT_EQ(g.MergerPlayer, 0);
  EXPECT_EQ(g.MergerTarget, 0);
}

TEST_F(RandomMergerTest, TipBelowTickFiftyOnlyMovesToFifty) {
  Tip();
  // The tip is due on this very tick, yet 30 is below 50, so it is put off and no offer is made.
  g.COCNT = g.TipDue = 30;
  RandomMerger(g, 2);
  EXPECT_EQ(g.TipDue, 50);
  EXPECT_EQ(g.MergerTarget, 0);
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

// On the tick the inside tip named, its company is the target: the tipped
// player holding it hears of the offer at once.
TEST_F(RandomMergerTest, TippedOfferIsLaunchedOnItsTick) {
  Tip();
  // With no bargain named by the market model, the target can only come from the tip.
  g.BargainCorp = 0;
  g.COCNT = g.TipDue = 300;
  g.MgmtQuality(kT) = 10;
  PlayerHolds(1, kT, 1000000);
  hp.ui.AcceptAllBoxes();
  RandomMerger(g, 2);
  ASSERT_EQ(g.MergerTarget, kT);
  EXPECT_EQ(g.MergerBidder, kB);
  EXPECT_EQ(g.MergerVoteTick, 800);
  EXPECT_EQ(g.TipDue, 0);
  EXPECT_EQ(g.MgmtQuality(kT), 4);
  EXPECT_EQ(g.InsiderTrades(1), 1);
  ASSERT_GE(hp.ui.Boxes().size(), 2u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "Trading Halted in Stock of Target Inc");
}

struct VoteTickCase {
  int32_t premium;
  bool tipped;
  const char* outcome;  // a headline's start, or a notice's part after a withdrawal
  bool goes_ahead;
};

// GoogleTest finds this by the type's namespace and names a failing case "95%" or "9% tipped"
// instead of dumping its bytes.
void PrintTo(const VoteTickCase& c, std::ostream* os) { *os << c.premium << (c.tipped ? "% tipped" : "%"); }

class VoteTickTest : public RandomMergerTest, public ::testing::WithParamInterface<VoteTickCase> {};

TEST_P(VoteTickTest, RemainingPremiumDecides) {
  const auto& c = GetParam();
  if (c.tipped) Tip();
  Pending(c.premium);
  RandomMerger(g, 1);
  // The two headlines exclude each other, so a case that posts both or neither fails.
  EXPECT_EQ(PostedStart("TGT stockholders"), c.goes_ahead);
  EXPECT_EQ(PostedStart("Citing market conditions, HLD cancels merger with TGT"), !c.goes_ahead);
  EXPECT_TRUE(c.goes_ahead ? PostedStart(c.outcome) : Noticed(c.outcome)) << c.outcome;
  EXPECT_EQ(g.MergerTarget, 0);
  EXPECT_EQ(g.MergerVoteTick, 0);
  EXPECT_EQ(g.MergerPrice, text::Currency{});
}

// A premium of 95 means the stock has sunk far below the offer: 39.10 against 20. At -4 the offer,
// 19.30, is under the market, yet the tip keeps it alive. The tipped rows accept any headline that
// begins with the bidder, as its wording varies.
INSTANTIATE_TEST_SUITE_P(
    Premiums, VoteTickTest,
    ::testing::Values(
        VoteTickCase{2, false, "stating that certain contingencies in the merger agreement were not met", false},
        VoteTickCase{20, false, "TGT stockholders", true},
        VoteTickCase{85, false, "TGT stockholders", true},
        VoteTickCase{95, false, "citing the deteriorating TGT stock price", false},
        VoteTickCase{-4, true, "HLD ", true}, VoteTickCase{9, true, "HLD ", true}));

TEST_F(RandomMergerTest, TippedTargetGetsASweetenedOffer) {
  Tip();
  // Leaves half a percent, 20.10 against 20, which the bidder then raises.
  Pending(0);
  RandomMerger(g, 1);
  EXPECT_TRUE(PostedStart("HLD sweetens offer for TGT to ") || PostedStart("HLD increases offer price for TGT to "));
  EXPECT_TRUE(Noticed("TGT shareholders ready to vote on a merger offer from HLD, which is offering a significant "
                      "premium over the current stock price of Target Inc, in a proposed stock-for-stock takeover "
                      "transaction"));
}

// The tipped player long the target while the regulator investigates him:
// one vote in five collapses, and one collapse in three charges him.
TEST_F(RandomMergerTest, InsiderCollapseAndFraudCharge) {
  hp.ui.AcceptAllBoxes();
  int collapsed = 0, charged = 0, voted = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    Market();
    // Frees the bidder's fifteen holding slots, so nothing an earlier vote put there affects this
    // round.
    for (int k = 1; k <= 15; ++k) g.HoldCorp(k, kB) = 0;
    PlayerHolds(1, kT, 1000);
    Tip();
    g.SecCaseStage(1) = 2;
    g.IndictedPlayer = 0;
    // A collapse headline from an earlier seed would otherwise be counted again.
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Pending(20);
    // Fixed after the setup, so each round's draws depend on its seed alone and the counts repeat
    // from run to run.
    g.rng.Fix(seed);
    RandomMerger(g, 1);
    if (PostedStart("HLD calls off merger with TGT -- cites irregularities")) {
      ++collapsed;
      EXPECT_TRUE(PostedStart("Insiders took early positions in TGT -- killed merger with HLD"));
      EXPECT_NEAR(g.MktValue(kT), 20 * 0.82, 1e-9);
      EXPECT_FALSE(PostedStart("TGT stockholders"));
      if (g.IndictedPlayer == 1) {
        ++charged;
        EXPECT_TRUE(PostedStart("Government charges Player1 with securities fraud"));
      }
    } else {
      ++voted;
      EXPECT_TRUE(PostedStart("TGT stockholders"));
    }
    EXPECT_EQ(g.InsiderMerger, 0);  // the tip ends either way
  }
  // Sixty votes should give about 12 collapses and 4 charges. Only their order is checked, which
  // leaves room for the spread of the draws.
  EXPECT_GT(voted, collapsed);
  EXPECT_GT(collapsed, charged);
  // Also proves that the check of the charge headline ran at least once.
  EXPECT_GT(charged, 0);
}

TEST_F(RandomMergerTest, FailedOfferDisappointsTheBiddersHolder) {
  Corp(700, 9, "OTH", 1);
  // Fills all fifteen of the bidder's slots with another company, leaving none for the target. The
  // vote then ends in the regulators' refusal and the target falls to 17.80.
  for (int k = 1; k <= 15; ++k) {
    g.HoldCorp(k, kB) = 700;
    g.HoldShares(k, kB) = 1;
  }
  PlayerHolds(1, kB, 1000, 1);
  Pending(20);
  RandomMerger(g, 1);
  EXPECT_TRUE(PostedStart("Govt. regulators kill proposed merger of HLD and TGT"));
  EXPECT_TRUE(Noticed("Proposed TGT merger with HLD not approved, and is canceled"));
  EXPECT_NEAR(g.MktValue(kT), 20 * 0.89, 1e-9);
}

TEST_F(RandomMergerTest, TippedMergerApprovedMakesTheBiddersHolderTheWinner) {
  Tip();
  g.PL2(kB) = 5;
  PlayerHolds(1, kB, 1000, 1);
  Pending(40);
  RandomMerger(g, 1);
  EXPECT_TRUE(Noticed("The proposed merger of Holdings Inc and Target Inc has been approved by shareholders of "
                      "Target Inc and all necessary government approvals have been obtained. Target Inc "));
  // The merger may end in either form, so one of the two notices is enough; the winner's headline
  // likewise has three wordings.
  EXPECT_TRUE(Noticed("Target Inc is now a wholly-owned subsidiary of Holdings Inc") ||
              Noticed("Target Inc has been merged into Holdings Inc in a non-taxable liquidation"));
  EXPECT_TRUE(Posted("Player1 is the big winner, in TGT merger with HLD.") ||
              Posted("Player1 makes major score, in TGT merger with HLD.") ||
              Posted("Player1 is main beneficiary of TGT merger with HLD."));
  EXPECT_EQ(g.InsiderMerger, 0);
}

}  // namespace
}  // namespace tess::testing::random_merger_test
