#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tick/big_loop.h"
#include "platform/ui.h"
#include "tests/engine/tick_fixture.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "trading/swaps.h"

namespace tess::testing::quarter_close_test {
namespace {

class QuarterCloseTest : public TickTest {
 protected:
  bool Posted(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  int PostedCount() const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += !g.Headlines(i).empty();
    return n;
  }
  // A swap running for decades that pays its long party `pay` this quarter
  // (the prime rate at 5 %, a notional of 400), the bank 20 its solvent
  // counterparty; a negative pay goes the other way.
  void Swap(int32_t long_party, int32_t short_party, double pay) {
    g.PrimeRate = 5;
    for (int32_t bank : {long_party, short_party}) {
      if (bank != 20) continue;
      Corp(20, 1, "BANK");
      g.Cash(20) = 100000;
    }
    const long i = static_cast<long>(text::Val(g.SwapLedger(0))) + 1;
    g.SwapLedger(i) = std::to_string(long_party) + "|" + std::to_string(short_party) + "|" +
                      text::Using("##.00", 5 + pay) + "|P|2000.1|2099.4|400";
    g.SwapLedger(0) = std::to_string(i);
  }
};

TEST_F(QuarterCloseTest, NewGameClosesItsFirstQuarterEarlyInTheSecondPass) {
  Seat(3, 3);  // three humans: no account letters
  g.COCNT = 11;
  g.SetupFlag = 1;
  g.TurnTrades = 0;
  for (int i = 0; i < 1592; ++i) BigLoop(g);  // 12..1600, then 1, 2, 3
  ASSERT_EQ(g.COCNT, 3);
  EXPECT_EQ(g.SetupFlag, 0);
  EXPECT_EQ(g.Quarter, 1);
  const int32_t trades = g.TurnTrades;  // two bumps of the pass: 520 and 1015
  EXPECT_EQ(trades, 2);
  hp.ui.ShowForm(g.hForm1, false);
  BigLoop(g);
  EXPECT_EQ(g.Quarter, 2);
  EXPECT_EQ(g.TurnTrades, trades + 1);
  const std::string ended = "   ...Quarter 1 ended ";
  ASSERT_GE(g.TickerText.size(), ended.size());
  EXPECT_EQ(g.TickerText.substr(g.TickerText.size() - ended.size()), ended);
  EXPECT_TRUE(hp.ui.IsFormVisible(g.hForm1));
}

TEST_F(QuarterCloseTest, CloseRaisesTurnTradesOnlyUpToFive) {
  Seat(2, 2);
  g.TurnTrades = 5;
  TickAt(3);
  EXPECT_EQ(g.Quarter, 2);
  EXPECT_EQ(g.TurnTrades, 5);
}

TEST_F(QuarterCloseTest, YearRollsInTheFourthQuarter) {
  Seat(2, 2);
  g.Quarter = 4;
  g.Year = 2031;
  g.TickerText = "News";
  g.InsiderMerger = 500;  // a tip without a holder, which the insider step clears
  Corp(600, 5, "SELR");
  g.WorkingCapital(600) = 100;
  g.Offers(1) = "600|CA|50|S|1|2032";  // dated to the quarter about to begin
  g.Offers(0) = "1";
  TickAt(3);
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.Year, 2032);
  EXPECT_EQ(g.TickerText, "News   ...Year 2031 ended ");
  EXPECT_EQ(g.InsiderMerger, 0);
  EXPECT_EQ(g.Offers(1), "");  // the board was cleared after the roll
  EXPECT_EQ(g.Offers(0), "0");
}

TEST_F(QuarterCloseTest, LastYearEndsTheGameRightAfterTheRollButSwapsStillReport) {
  Seat(1);
  g.Cash(1) = 5000;  // would be warned, were the game going on
  Corp(1595, 71, "SWPF");
  Swap(1595, 20, 51);
  Corp(500, 5, "WEAK");
  g.MgmtQuality(500) = -30;
  g.Quarter = 4;
  g.Year = 2032;
  g.TurnTrades = 1;
  g.TickerText = "News";
  g.InsiderMerger = 500;  // left alone: the insider step does not run
  g.Offers(1) = "650|CA|50|S|1|2033";  // its seller is gone: an expiry would clear it
  g.Offers(0) = "1";
  g.ShortBondDue = "2033@04.00";  // would be repaid, were the game going on
  TickAt(2);
  EXPECT_EQ(g.Year, 2033);
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.TurnTrades, 5);
  EXPECT_EQ(g.TickerText, "News");
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_EQ(g.YearEndText, "");
  EXPECT_EQ(SwapPayAccum(g, 1595, 2, 0), 51);  // the swaps settled
  EXPECT_TRUE(Posted("SWPF reported a profit of $ 51 Mil. on interest rate swaps in Q4."));
  EXPECT_EQ(g.ShortBondDue, "2033@04.00");
  EXPECT_EQ(g.InsiderMerger, 500);
  EXPECT_EQ(g.Offers(1), "650|CA|50|S|1|2033");
  EXPECT_EQ(g.MgmtQuality(500), -30);
  EXPECT_EQ(g.Headline, "");
}

TEST_F(QuarterCloseTest, SwapResultsAboveFiftyMillionMakeNews) {
  const struct {
    int32_t entity, selected;
    double amount;  // what the entity receives
    std::string headline;  // "" = nothing posted
  } cases[] = {
      {1595, 0, 51, "SWPF reported a profit of $ 51 Mil. on interest rate swaps in Q1."},
      {1595, 0, -60.4, "SWPF reported a loss of $ 60 Mil. on interest rate swaps in Q1."},
      {1595, 0, 50, ""},
      {1, 0, 51, "Player1 showed a profit of $ 51 M. on interest rate swaps in Q1."},
      {700, 700, -51, "SELC incurred a loss of $ 51 M. on interest rate swaps in Q1."},
      {700, 0, -51, ""},       // not the selected company
      {1595, 1595, 0, ""},     // the fund is reported once only
  };
  for (const auto& c : cases) {
    g.SwapLedger.Clear();
    g.SwapLedger(0) = "0";
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Seat(2, 2);
    g.Quarter = 1;
    Corp(1595, 71, "SWPF");
    Corp(700, 9, "SELC");
    g.Cash(700) = 1000;
    g.Selected = c.selected;
    if (c.amount >= 0) Swap(c.entity, 20, c.amount);
    if (c.amount < 0) Swap(20, c.entity, -c.amount);
    if (c.selected == 1595) Swap(1595, 20, 75);
    TickAt(3);
    if (c.selected == 1595) {
      EXPECT_EQ(PostedCount(), 1);
      continue;
    }
    EXPECT_EQ(PostedCount(), c.headline.empty() ? 0 : 1) << c.entity << " " << c.amount;
    if (!c.headline.empty()) {
      EXPECT_TRUE(Posted(c.headline)) << c.headline;
    }
  }
}

TEST_F(QuarterCloseTest, RecentListsMoveUpTwoPlaces) {
  Seat(2, 2);
  for (long i = 1; i <= 10; ++i) {
    g.RecentIssuer(i) = static_cast<int32_t>(100 + i);
    g.RecentPlaintiff(i) = static_cast<int32_t>(200 + i);
  }
  TickAt(3);
  EXPECT_EQ(g.RecentIssuer(1), 103);
  EXPECT_EQ(g.RecentIssuer(8), 110);
  EXPECT_EQ(g.RecentIssuer(9), 0);
  EXPECT_EQ(g.RecentIssuer(10), 0);
  EXPECT_EQ(g.RecentPlaintiff(1), 203);
  EXPECT_EQ(g.RecentPlaintiff(10), 0);
}

TEST_F(QuarterCloseTest, PendingMergerGetsTimeOrIsDropped) {
  struct Merger {
    int32_t bidder, target, player, tick;
    double price;
  };
  const struct {
    Merger before;
    bool cancelled;
    int32_t tick_after;
  } cases[] = {
      {{0, 0, 0, 0, 0}, false, 0},
      {{300, 400, 1, 10, 25.5}, false, 50},
      {{300, 400, 1, 900, 25.5}, false, 900},
      {{300, 400, 1, 900, 0}, true, 0},
      {{0, 400, 0, 0, 0}, true, 0},
  };
  for (const auto& c : cases) {
    calls.calls.clear();
    Seat(2, 2);
    g.MergerBidder = c.before.bidder;
    g.MergerTarget = c.before.target;
    g.MergerPlayer = c.before.player;
    g.MergerVoteTick = c.before.tick;
    g.MergerPrice = c.before.price;
    TickAt(3);
    EXPECT_EQ(g.MergerBidder, c.cancelled ? 0 : c.before.bidder) << c.before.target;
    EXPECT_EQ(g.MergerPlayer, c.cancelled ? 0 : c.before.player) << c.before.target;
    EXPECT_EQ(g.MergerVoteTick, c.tick_after);
    EXPECT_EQ(g.MergerTarget, c.cancelled ? 0 : c.before.target);
  }
}

TEST_F(QuarterCloseTest, ManagementBoostLiftsTheWorstManagedCompany) {
  struct Co {
    int32_t n, industry, mgmt, st = 1;
  };
  const struct {
    std::vector<Co> cos;
    int16_t tip;
    int32_t boosted, after;
  } cases[] = {
      {{{400, 5, -15}, {300, 5, -15}, {500, 5, -12}}, 0, 300, 9},  // a tie: the lower number
      {{{100, 2, -20}, {500, 5, -12}}, 0, 100, -8},                // an insurer: no summary change
      {{{300, 5, -10}}, 0, 0, 0},                                  // -10 itself is not boosted
      {{{300, 5, -20}, {400, 5, -12}}, -300, 400, 12},             // the earnings-tip company is left out
      {{{300, 5, -20, 2}, {400, 70, -30}, {500, 5, -11}}, 0, 500, 13},
  };
  for (const auto& c : cases) {
    for (int32_t n = 11; n <= kMaxEntity; ++n) g.ST(n) = 0;
    g.Headline.clear();
    Seat(2, 2);
    g.InsiderEarn = c.tip;
    g.TipPlayer = c.tip != 0 ? 1 : 0;  // a whole tip, which the insider step keeps
    for (const Co& co : c.cos) {
      Corp(co.n, co.industry, "C" + std::to_string(co.n));
      g.MgmtQuality(co.n) = co.mgmt;
      g.ST(co.n) = co.st;
    }
    TickAt(3);
    if (c.boosted == 0) {
      EXPECT_EQ(g.Headline, "");
      continue;
    }
    EXPECT_EQ(g.MgmtQuality(c.boosted), c.after) << c.boosted;
    // Pending, for the next post.
    EXPECT_EQ(g.Headline, "Analysts raise quarterly earnings estimates for C" + std::to_string(c.boosted));
  }
}

}  // namespace
}  // namespace tess::testing::quarter_close_test
