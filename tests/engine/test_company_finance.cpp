#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/news/company_events.h"
#include "market/control.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::company_finance_test {
namespace {

constexpr int kIssuer = 500;
constexpr int kHolder = 600;  // a corporation Player2 controls

// WEAK owes 100 of 7 % bonds due in 2040 and has no cash to buy them back;
// its net worth is 10 (working capital 150 against a loan of 40 and the
// bonds), so it proposes two new bonds for three. The human Player1 at the
// screen holds 40 of the bonds.
class RecapTest : public BooksTest {
 protected:
  RecapTest() {
    Seat(2, 2);
    Corp(kIssuer, 7, "WEAK", 1);
    g.CorpName(kIssuer) = "Weak Corp";
    g.Owner(kIssuer) = kIssuer;
    g.JBOS(kIssuer) = 100;
    g.BCOUP(kIssuer) = "2040@07.00";
    g.WorkingCapital(kIssuer) = 150;
    g.Loan(kIssuer) = 40;
    g.Cash(kIssuer) = 0;
    PlayerBonds(40000);
  }
  // Player1's face amount of WEAK's bonds; 0 leaves no voter.
  void PlayerBonds(int64_t face) {
    g.BondHoldIssuer(1, 1) = face > 0 ? kIssuer : 0;
    g.BondHoldFace(1, 1) = face;
    g.BondHoldCost(1, 1) = face > 0 ? 20000000 : 0;
    g.BondHoldIssuer(0, 1) = face > 0 ? 1 : 0;
  }
  bool Asked() const {
    for (const auto& b : hp.ui.Boxes())
      if (b.box.caption == "Proposed Recapitalization by WEAK") return true;
    return false;
  }
  bool Passed() const { return g.JBOS(kIssuer) != 100; }
  static constexpr const char* kRejected = "WEAK cancels attempt to recapitalize, after bondholders reject offer.";
};

TEST_F(RecapTest, TheHumanHolderAtTheScreenIsAskedYesOrNo) {
  hp.ui.AnswerBox("Proposed Recapitalization", platform::Answer::kYes);
  RecapDebt(g, kIssuer);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  const platform::MessageBoxSpec& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.caption, "Proposed Recapitalization by WEAK");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNo);
  EXPECT_EQ(box.text.rfind("Weak Corp, in order to improve its weak balance sheet and credit rating, is proposing a "
                           "recapitalization, by issuing $ 2 of new 10.50% bonds for each $ 3 (principal amount) of "
                           "its existing 7.00% bonds of 2040.",
                           0),
            0u)
      << box.text;
  EXPECT_NE(box.text.find("DO YOU VOTE TO ACCEPT THE NEW BONDS FOR BONDS OF WEAK YOU OWN??"), std::string::npos);
}

// Holding more than 30 % of the issue, the player decides: Yes always
// passes, No always rejects. With less the vote is one voice among many and
// a third of the proposals fail whatever the answer.
TEST_F(RecapTest, AHolderOfMoreThanThirtyPercentDecides) {
  const struct {
    int64_t face;
    platform::Answer answer;
    int passed_min, passed_max;  // of 60 proposals
  } cases[] = {
      {40000, platform::Answer::kYes, 60, 60},
      {40000, platform::Answer::kNo, 0, 0},
      {30000, platform::Answer::kYes, 28, 52},
      {30000, platform::Answer::kNo, 28, 52},
  };
  for (const auto& c : cases) {
    int passed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      g.rng.Fix(seed);
      g.JBOS(kIssuer) = 100;
      g.BCOUP(kIssuer) = "2040@07.00";
      g.XORD(kIssuer) = 0;
      g.Headlines(60).clear();
      PlayerBonds(c.face);
      hp.ui.AnswerBox("Proposed Recapitalization", c.answer);
      RecapDebt(g, kIssuer);
      if (Passed()) {
        ++passed;
        EXPECT_EQ(g.Headlines(60), "WEAK bondholders agree to 2-for-3 swap and recapitalization.");
      } else {
        EXPECT_EQ(g.Headlines(60), kRejected);
        EXPECT_EQ(g.BCOUP(kIssuer), "2040@07.00");
        EXPECT_EQ(g.XORD(kIssuer), 0);
        EXPECT_EQ(g.BondHoldFace(1, 1), c.face);
      }
    }
    EXPECT_GE(passed, c.passed_min) << c.face;
    EXPECT_LE(passed, c.passed_max) << c.face;
  }
}

// The swap: two new bonds for three at one and a half times the coupon, due
// in five years, or one for two at twice the coupon; the debt given up is an
// extraordinary gain. The net worth after the swap picks the plan.
TEST_F(RecapTest, ThePlanFollowsTheCouponAndTheNetWorth) {
  const struct {
    const char* terms;
    double working_capital;  // net worth = working capital - 140
    int32_t jbos;            // after; 100 when nothing was proposed
    const char* new_terms;
    int64_t xord;
  } cases[] = {
      {"2040@07.00", 150, 67, "2035@10.50", 33},  // positive net worth: always 2 for 3
      {"2040@07.00", 120, 67, "2035@10.50", 33},  // -20: a third of the bonds covers it
      {"2040@07.00", 100, 50, "2035@14.00", 50},  // -40: only half of the bonds covers it
      {"2040@03.00", 100, 50, "2035@06.00", 50},  //      the coupon padded to five places
      {"2040@07.00", 80, 100, "2040@07.00", 0},   // -60: not even half
      {"2040@09.00", 120, 67, "2035@13.50", 33},  // a high coupon: 2 for 3
      {"2040@09.00", 100, 100, "2040@09.00", 0},  //   which a third of the bonds cannot cover
  };
  PlayerBonds(0);  // no vote
  for (const auto& c : cases) {
    g.BCOUP(kIssuer) = c.terms;
    g.JBOS(kIssuer) = 100;
    g.XORD(kIssuer) = 0;
    g.WorkingCapital(kIssuer) = c.working_capital;
    RecapDebt(g, kIssuer);
    EXPECT_EQ(g.JBOS(kIssuer), c.jbos) << c.terms << " " << c.working_capital;
    EXPECT_EQ(g.BCOUP(kIssuer), c.new_terms) << c.terms << " " << c.working_capital;
    EXPECT_EQ(g.XORD(kIssuer), c.xord) << c.terms << " " << c.working_capital;
  }
  EXPECT_TRUE(Posted("WEAK bondholders agree to 1-for-2 swap and recapitalization."));
  EXPECT_FALSE(Asked());
}

// A corporation the player at the screen controls votes through the player.
TEST_F(RecapTest, TheControllerOfACorporateHolderVotes) {
  PlayerBonds(0);
  Corp(kHolder, 7, "HOLD", 10);
  g.Owner(kHolder) = 1;
  g.BondHoldIssuer(1, kHolder) = kIssuer;
  g.BondHoldFace(1, kHolder) = 50;
  g.BondHoldIssuer(0, kHolder) = 1;
  hp.ui.AnswerBox("Proposed Recapitalization", platform::Answer::kYes);
  RecapDebt(g, kIssuer);
  EXPECT_TRUE(Asked());
}

TEST_F(RecapTest, NeverWhileAnotherHumanHoldsTheBonds) {
  Corp(kHolder, 7, "HOLD", 10);
  g.Owner(kHolder) = 2;
  g.BondHoldIssuer(1, kHolder) = kIssuer;
  g.BondHoldFace(1, kHolder) = 5;
  g.BondHoldIssuer(0, kHolder) = 1;
  RecapDebt(g, kIssuer);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(g.JBOS(kIssuer), 100);
  EXPECT_EQ(g.Headlines(60), "");
  // Without the other human's corporation the plan goes to the vote.
  g.BondHoldIssuer(1, kHolder) = 0;
  g.BondHoldIssuer(0, kHolder) = 0;
  hp.ui.AnswerBox("Proposed Recapitalization", platform::Answer::kYes);
  RecapDebt(g, kIssuer);
  EXPECT_TRUE(Asked());
}

TEST_F(RecapTest, NoProposalForHighCouponsOrShortMaturities) {
  for (const char* terms : {"2040@10.75", "2032@07.00"}) {
    g.BCOUP(kIssuer) = terms;
    RecapDebt(g, kIssuer);
    EXPECT_EQ(g.JBOS(kIssuer), 100) << terms;
  }
  EXPECT_FALSE(Asked());
}

constexpr int kParent = 600;

// Bank BANK, rated weakly, is wholly owned by PRNT, which has credit to spare.
class BankCapitalTest : public BooksTest {
 protected:
  BankCapitalTest() {
    Corp(kBank, 1, "BANK", 10);
    Corp(kParent, 70, "PRNT", 1000);
    g.Owner(kParent) = kParent;
    g.Cash(kParent) = 50000;
    Holds(kParent, 1, kBank, 100, 500);
    g.Owner(kBank) = kParent;
  }
};

TEST_F(BankCapitalTest, ARatedRescueIsAParentInjectionAndTheLimitStaysInRange) {
  for (int i = 0; i < 30; ++i) {
    BankCapital(g);
    EXPECT_GE(g.RescueRatingLimit, 6);
    EXPECT_LE(g.RescueRatingLimit, 10);
  }
  CorpInfoItems(g, kBank);
  const int32_t rating = g.CredRating(kBank);
  if (rating >= 2 && rating <= 10) {
    EXPECT_TRUE(Posted("BANK receives badly needed capital injection from PRNT"));
  }
}

TEST_F(BankCapitalTest, NeverRescuesABankRatedDOrInsolvent) {
  g.Cash(kBank) = -100000;  // hopelessly insolvent
  for (int i = 0; i < 30; ++i) BankCapital(g);
  CorpInfoItems(g, kBank);
  ASSERT_LE(g.CredRating(kBank), 1);
  EXPECT_FALSE(Posted("BANK receives badly needed capital injection from PRNT"));
  EXPECT_EQ(g.HoldCost(1, kParent), 500);
}

// Every bank slot holds a bank like BANK, with deposits and consumer loans
// of 20,000 and the cash that sets its rating (-5000: 0, -100: 1, 200: 3,
// 1500: 7); bank b's largest holder is corporation 600 + b, named P<b>,
// controlled by itself or by a player.
class BankRescueTest : public BooksTest {
 protected:
  void Banks(double cash, int64_t parent_pct, int32_t parent_owner = 0) {
    for (int32_t r = 1; r <= 10; ++r) g.RecentIssuer(r) = 0;
    cash_ = cash;
    for (int32_t b = kFirstBank; b <= kLastBank; ++b) {
      Corp(b, 1, "B" + std::to_string(b), 10);
      g.Cash(b) = cash;
      g.DemandDeposits(b) = 20000;
      g.ConsumerLoans(b) = 20000;
      const int32_t p = 600 + b;
      Corp(p, 70, "P" + std::to_string(b), 1000);
      g.Owner(p) = parent_owner == 0 ? p : parent_owner;
      g.Cash(p) = 50000;
      Holds(p, 1, b, parent_pct, 500);
      g.Owner(b) = p;
    }
  }
  // The banks that received capital.
  std::vector<int32_t> Rescued() {
    std::vector<int32_t> out;
    for (int32_t b = kFirstBank; b <= kLastBank; ++b)
      if (g.Cash(b) != cash_) out.push_back(b);
    return out;
  }
  double cash_ = 0;
  bool Listed(int32_t entry) const {
    for (int32_t r = 1; r <= 10; ++r)
      if (g.RecentIssuer(r) == entry) return true;
    return false;
  }
};

TEST_F(BankRescueTest, AWhollyOwningParentInjectsCapital) {
  Banks(200, 100);
  BankCapital(g);
  const std::vector<int32_t> rescued = Rescued();
  ASSERT_EQ(rescued.size(), 1u);
  const int32_t b = rescued[0];
  EXPECT_DOUBLE_EQ(g.Cash(b), 3200);
  EXPECT_DOUBLE_EQ(g.Cash(600 + b), 47000);
  EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, 600 + b)), 3500);
  const std::string sym = std::to_string(b);
  EXPECT_TRUE(Posted("B" + sym + " receives badly needed capital injection from P" + sym + "."));
  EXPECT_EQ(g.RescueRatingLimit, 6);  // an injection does not lower the limit
  EXPECT_FALSE(Listed(b));
}

// A largest holder under a player's control leaves the rescue to a public
// offering of 10 to 25 %.
TEST_F(BankRescueTest, APublicOfferingWhenThePlayersHolderTakesNone) {
  Banks(200, 60, 1);
  g.rng.Fix(7);
  g.RescueRatingLimit = 6;
  BankCapital(g);
  const std::vector<int32_t> rescued = Rescued();
  ASSERT_EQ(rescued.size(), 1u);
  const int32_t b = rescued[0], p = 600 + b;
  EXPECT_EQ(g.RescueRatingLimit, 5);
  EXPECT_DOUBLE_EQ(g.Cash(p), 50000);
  const double pct = 100 * (g.Shares(b) - 1);
  EXPECT_GE(pct, 10 - 1e-9);
  EXPECT_LE(pct, 25 + 1e-9);
  EXPECT_EQ(Pct(p, b), std::lround(6000 / (100 + pct)));
  EXPECT_TRUE(Listed(b));
}

int64_t StakesIn(const GameState& g, int32_t c) {
  int64_t sum = 0;
  for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h)
    for (int32_t k = 1; k <= kHoldSlots; ++k)
      if (g.HoldCorp(k, h) == c) sum += g.HoldShares(k, h);
  return sum;
}

// A largest holder under corporate control buys new stock at 95 % of
// value, once: the bank is credited what the holder pays, the cash the
// holder lacks is borrowed from its own bank, and the stakes, the holder's
// with what it bought, shrink to their share of the enlarged stock. A bank
// whose capital is not thin may sell no stock, and then nothing moves. (A
// bank's cash follows its borrowers' deposits when it is valued, so the
// holders keep no cash where a bank valued later would take it in.)
TEST_F(BankRescueTest, APrivatePlacementSellsWhatItBooksOnce) {
  const struct {
    const char* what;
    double bank_cash;  // 2000 is capital past what lets a bank issue
    double holder_cash, holder_loan;
    int32_t pct;  // placed; 0 when refused
    double paid, borrowed;
    int64_t stake;  // the holder's after
  } rows[] = {
      {"ten percent, paid in cash", 200, 50000, 0, 10, 95, 0, 64},
      {"ten percent, borrowed", 200, 0, 0, 10, 95, 95, 64},
      // Credit of 100 beside a cash of 20: the smallest placement, at 47.5.
      {"five percent, partly borrowed", 200, 20, 380, 5, 47.5, 27.5, 62},
      {"refused", 2000, 0, 0, 0, 0, 0, 60},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Banks(r.bank_cash, 60);
    g.CreditMultiple = 2;
    for (int32_t b = kFirstBank; b <= kLastBank; ++b) {
      const int32_t p = 600 + b;
      g.Cash(p) = r.holder_cash;
      g.Loan(p) = r.holder_loan;
      g.BA(p) = static_cast<int16_t>(b == kLastBank ? kFirstBank : kLastBank);
    }
    g.rng.Fix(7);
    g.RescueRatingLimit = 10;
    BankCapital(g);
    std::vector<int32_t> issued;
    for (int32_t b = kFirstBank; b <= kLastBank; ++b) {
      EXPECT_LE(StakesIn(g, b), 100) << b;
      if (g.Shares(b) != 1) issued.push_back(b);
    }
    if (r.pct == 0) {
      EXPECT_TRUE(issued.empty());
      for (int32_t b = kFirstBank; b <= kLastBank; ++b) {
        EXPECT_EQ(Pct(600 + b, b), r.stake) << b;
        EXPECT_EQ(g.Cash(600 + b), r.holder_cash) << b;
        EXPECT_FALSE(Listed(-b)) << b;
      }
      continue;
    }
    ASSERT_EQ(issued.size(), 1u);
    const int32_t b = issued[0], p = 600 + b, lender = g.BA(p);
    EXPECT_NEAR(g.Shares(b), 1 + 0.01 * r.pct, 1e-12);
    EXPECT_NEAR(g.MktValue(b), 10 * (1 + 0.01 * r.pct), 1e-9);
    EXPECT_DOUBLE_EQ(g.Cash(b), r.bank_cash + r.paid);
    EXPECT_DOUBLE_EQ(g.Cash(p), std::max(r.holder_cash - r.paid, 0.0));
    EXPECT_DOUBLE_EQ(g.Loan(p), r.holder_loan + r.borrowed);
    EXPECT_DOUBLE_EQ(g.Cash(lender), r.bank_cash - r.borrowed);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.HoldCost(1, p)), 500 + r.paid);
    EXPECT_EQ(Pct(p, b), r.stake);
    EXPECT_TRUE(Listed(-b));
    EXPECT_EQ(g.RescueRatingLimit, 9);
  }
}

// The limit is raised to 6 on every call, rises by one (to 10 at most)
// after a call without a rescue and falls by one after an offering; a bank
// rated below 2 is never rescued, one above the limit not yet.
TEST_F(BankRescueTest, TheRatingLimitOfARescue) {
  const struct {
    double cash;  // sets the rating
    int32_t limit_before;
    bool rescued;
    int32_t limit_after;
  } cases[] = {
      {-5000, 10, false, 10},  // insolvent
      {-100, 10, false, 10},   // D
      {-100, 8, false, 9},
      {1500, 0, false, 7},     // rated 7, above the limit of 6
      {1500, 7, true, 6},
      {200, 6, true, 5},
  };
  for (const auto& c : cases) {
    Banks(c.cash, 60, 1);
    g.RescueRatingLimit = c.limit_before;
    BankCapital(g);
    EXPECT_EQ(Rescued().size(), c.rescued ? 1u : 0u) << c.cash << " " << c.limit_before;
    EXPECT_EQ(g.RescueRatingLimit, c.limit_after) << c.cash << " " << c.limit_before;
  }
}

// Two self-controlled holding companies; LOSS carries a large tax loss.
class MergeHCTest : public BooksTest {
 protected:
  MergeHCTest() {
    Corp(1500, 70, "BIGH", 500);
    Corp(1501, 70, "LOSS", 20);
    for (int n : {1500, 1501}) {
      g.Owner(n) = n;
      g.WorkingCapital(n) = 100;
      g.Cash(n) = 500;
    }
    g.TaxLossCarry(1501) = -800;
  }
};

TEST_F(MergeHCTest, TheLossCarrierSurvives) {
  g.HC1 = 1500;
  g.HC2 = 1501;
  g.Owner(1500) = 1500;
  for (uint32_t seed = 1; seed < 400 && g.HC1 != 0; ++seed) {
    g.rng.Fix(seed);
    MergeHC(g);
  }
  ASSERT_EQ(g.HC1, 0);
  // BIGH is the one gone or held; LOSS lives on.
  EXPECT_EQ(g.ST(1501), 1);
}

TEST_F(MergeHCTest, ExcessLossIsRecapturedOnSmallStakes) {
  Corp(700, 7, "SUBC", 10);
  Holds(1500, 1, 700, 40, -200);
  Holds(1500, 2, 1501, 90, -100);  // 80 % or more: kept
  ExcessLossCheck(g, 1500);
  EXPECT_GE(g.HoldCost(1, 1500), 0);
  EXPECT_EQ(g.HoldCost(2, 1500), -100);
}

}  // namespace
}  // namespace tess::testing::company_finance_test
