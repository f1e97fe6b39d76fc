// Buy-backs of a company's own stock: from the public at a premium growing
// with the block, from a corporate holder as greenmail, and what they do to
// the other holders, a pending merger and the books.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine_tables.h"
#include "engine/finance/corporate_services.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::buy_back_test {
namespace {

constexpr int32_t kC = 500, kS = 300, kBig = 600;

class BuyBackTest : public BooksTest {
 protected:
  BuyBackTest() {
    Corp(kC, 6, "CMPY", 100);
    g.CorpName(kC) = "Company Inc";
    Corp(kS, 5, "SELR");
    Corp(kBig, 7, "BIGH");
    g.CorpName(kBig) = "Bighold Inc";
    g.Cash(kC) = 20000;
    g.WorkingCapital(kC) = 20000;
    g.PL1(kC) = g.PL2(kC) = g.PL3(kC) = g.PL4(kC) = 10;
    g.BA(kC) = 20;
    Corp(20, 1, "BANK");
    g.Cash(20) = 100000;
  }
  void Buy(int32_t n, int32_t seller = 0) {
    g.PassVal2 = n;
    GreenmailLBO(g, kC, seller);
  }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

TEST_F(BuyBackTest, ThePublicIsPaidAPremiumGrowingWithTheBlock) {
  const struct {
    int32_t n;
    double paid;
    std::string headline;
  } cases[] = {{10, 1075, "CMPY buys back 10% of its common stock for $1,075 M."},
               {40, 5000, "CMPY buys back 40% of its common stock for $5,000 M."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    g.MktValue(kC) = 100;
    g.Shares(kC) = 1;
    g.Cash(kC) = 20000;
    g.PricePremium(kC) = 0;
    Buy(c.n);
    ExpectNoErrors();
    EXPECT_DOUBLE_EQ(g.Cash(kC), 20000 - c.paid);
    EXPECT_EQ(g.PricePremium(kC), c.n);
    EXPECT_DOUBLE_EQ(g.MktValue(kC), 100 - c.n);
    EXPECT_DOUBLE_EQ(g.Shares(kC), 0.01 * (100 - c.n));  // the price per share stays
    EXPECT_TRUE(Posted(c.headline));
    EXPECT_EQ(g.PassVal1 + g.PassVal2, 0);
  }
}

TEST_F(BuyBackTest, GreenmailPaysTheHolderAQuarterOverValue) {
  Holds(kS, 1, kC, 20, 1000);
  g.Cash(kS) = 0;
  Buy(20, kS);
  ExpectNoErrors();
  EXPECT_DOUBLE_EQ(g.Cash(kS), 2500);
  EXPECT_DOUBLE_EQ(g.Cash(kC), 17500);
  EXPECT_EQ(g.XORD(kS), 1500);  // over its cost of 1000
  EXPECT_EQ(g.HoldCorp(1, kS), 0);
  EXPECT_EQ(g.PricePremium(kC), 0);
  EXPECT_TRUE(Posted("CMPY buys back 20% of its common stock from SELR for $2,500 M."));
}

TEST_F(BuyBackTest, OtherHoldersGrowInProportionRoundingHalfToEven) {
  Holds(kBig, 1, kC, 30);
  Buy(20);
  ExpectNoErrors();
  EXPECT_EQ(Pct(kBig, kC), 38);  // 37.5
}

// Twenty 3 % stakes each grow to 3.53 and round to 4: with the largest
// holder's 20 % grown to 24 the stakes would come to 104 % of the company.
// The largest is trimmed back until they hold no more than all of it.
TEST_F(BuyBackTest, StakesRoundedUpPastTheWholeCompanyAreTrimmedFromTheLargest) {
  Holds(kBig, 1, kC, 20);
  constexpr int32_t kFirstSmall = 700, kSmallHolders = 20;
  for (int32_t h = kFirstSmall; h < kFirstSmall + kSmallHolders; ++h) {
    Corp(h, 7, "H" + std::to_string(h));
    Holds(h, 1, kC, 3);
  }
  Buy(15);
  ExpectNoErrors();
  int64_t total = Pct(kBig, kC);
  for (int32_t h = kFirstSmall; h < kFirstSmall + kSmallHolders; ++h) {
    EXPECT_EQ(Pct(h, kC), 4) << h;
    total += Pct(h, kC);
  }
  EXPECT_EQ(Pct(kBig, kC), 20);
  EXPECT_EQ(total, 100);
}

// The shares a buy-back retires come out of the public's own or the
// seller's: the players' long shares are no part of the public's block, and
// the block leaves every player's position, long or short, short of the
// shares left. Company 500 has 1E8 shares; 700.. hold 3 % each.
TEST_F(BuyBackTest, PlayersHoldingsStayWithinTheSharesLeft) {
  const struct {
    std::string name;
    int32_t asked, seller;
    int64_t player1, player2;  // shares (negative: short)
    int32_t small_holders;     // of 3 % each, beside 600's 20 %
    int32_t bought;            // points; 0: no buy-back
    int64_t largest_after;     // 600's stake after
  } rows[] = {
      // The public's 15 % float beside a player's 5 % is all it sells. The
      // stakes, rounded up, come to 80 and 600's 24 %: trimmed to what the
      // player's 5.9 % (6, rounded up) leaves, and the player keeps the
      // shares.
      {"public block past the float less a player's", 20, 0, 5'000'000, 0, 20, 15, 14},
      {"public block past the float less two players'", 20, 0, 3'000'000, 2'000'000, 20, 15, 14},
      // A player short 95 % leaves 4 points: below the least block.
      {"public block past a short's room", 10, 0, -95'000'000, 0, 0, 0, 20},
      {"public block within a short's room", 10, 0, -89'000'000, 0, 0, 10, 22},
      // Of 600's 20 %, a short of 90 % leaves room for 9; 600 keeps 11,
      // grown to 12.
      {"seller's block past a short's room", 20, kBig, 0, -90'000'000, 0, 9, 12},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    g.MktValue(kC) = 100;
    g.Shares(kC) = 1;
    g.Cash(kC) = 20000;
    Holds(kBig, 1, kC, 20, 1000);
    for (int32_t i = 0; i < 20; ++i) {
      const int32_t h = 700 + i;
      Corp(h, 7, "H" + std::to_string(h));
      Holds(h, 1, kC, i < r.small_holders ? 3 : 0);
      if (i >= r.small_holders) g.HoldCorp(1, h) = g.HoldCorp(0, h) = 0;
    }
    PlayerHolds(1, kC, r.player1);
    PlayerHolds(2, kC, r.player2);
    if (r.player2 == 0) g.HoldCorp(1, 2) = g.HoldCorp(0, 2) = 0;
    Buy(r.asked, r.seller);
    ExpectNoErrors();
    EXPECT_DOUBLE_EQ(g.Shares(kC), 0.01 * (100 - r.bought));
    EXPECT_EQ(Pct(kBig, kC), r.largest_after);
    EXPECT_TRUE(HeldWithinTheCompany(kC));
    EXPECT_EQ(g.HoldShares(1, 1), r.player1);  // the players keep their shares
  }
}

TEST_F(BuyBackTest, ABuyBackCancelsAPendingMergerOnTheCompany) {
  g.MergerBidder = kBig;
  g.MergerTarget = kC;
  g.MergerVoteTick = 900;
  Buy(10);
  ASSERT_FALSE(hp.processes.Notices().empty());
  EXPECT_EQ(hp.processes.Notices().back(),
            "The pending merger offer from Bighold Inc to acquire Company Inc has been canceled, due to a "
            "significant stock buyback by the target company");
  EXPECT_EQ(g.MergerBidder + g.MergerTarget + g.MergerVoteTick, 0);
}

TEST_F(BuyBackTest, ACompanyTheDealWouldLeaveRatedBelowFourStaysOut) {
  g.Cash(kC) = 0;
  g.Loan(kC) = 12000;
  g.WorkingCapital(kC) = 20000;
  g.CredRating(kC) = 6;
  Buy(10);
  ExpectNoErrors();
  EXPECT_DOUBLE_EQ(g.Cash(kC), 0);
  EXPECT_DOUBLE_EQ(g.Loan(kC), 12000);
  EXPECT_DOUBLE_EQ(g.MktValue(kC), 100);
  EXPECT_EQ(g.CredRating(kC), 6);
}

TEST_F(BuyBackTest, AWholeCompanyBlockIsRefusedBeforeAnyMoneyMoves) {
  g.Cash(kC) = 0;
  g.WorkingCapital(kC) = 100000;
  Buy(100);
  errors.Expect("GreenmailLBO", kErrDivideByZero);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].routine, "GreenmailLBO");
  EXPECT_EQ(errors[0].number, 151);
  EXPECT_EQ(errors[0].diagnostic, "  BUYER = #  500 SELLER = #  0");
  EXPECT_DOUBLE_EQ(g.Cash(kC), 0);
  EXPECT_DOUBLE_EQ(g.Loan(kC), 0);
  EXPECT_DOUBLE_EQ(g.Cash(20), 100000);
  EXPECT_DOUBLE_EQ(g.MktValue(kC), 100);
}

}  // namespace
}  // namespace tess::testing::buy_back_test
