#include <gtest/gtest.h>

#include <string>

#include "engine/company_events.h"
#include "market/valuation.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing {
namespace {

constexpr int kIssuer = 500;
constexpr int kHolder = 600;  // a corporation Player2 controls

// WEAK owes 100 of 7 % bonds due in 2040 and has no cash to buy them back;
// the human Player1 at the screen holds 40 of them.
class RecapTest : public BooksTest {
 protected:
  RecapTest() {
    Seat(2, 2);
    Corp(kIssuer, 7, "WEAK", 1);
    g.CorpName(kIssuer) = "Weak Corp";
    g.Owner(kIssuer) = kIssuer;
    g.JBOS(kIssuer) = 100;
    g.BCOUP(kIssuer) = "2040@07.00";
    g.WorkingCapital(kIssuer) = 60;
    g.Loan(kIssuer) = 40;
    g.Cash(kIssuer) = 0;
    g.BondHoldIssuer(1, 1) = kIssuer;
    g.BondHoldFace(1, 1) = 40000;
    g.BondHoldCost(1, 1) = 20000000;
    g.BondHoldIssuer(0, 1) = 1;
  }
  bool Asked() const {
    for (const auto& b : hp.ui.Boxes())
      if (b.box.caption == "Proposed Recapitalization by WEAK") return true;
    return false;
  }
};

TEST_F(RecapTest, NeverWhileAnotherHumanHoldsTheBonds) {
  Corp(kHolder, 7, "HOLD", 10);
  g.Owner(kHolder) = 2;
  g.BondHoldIssuer(1, kHolder) = kIssuer;
  g.BondHoldFace(1, kHolder) = 5;
  g.BondHoldIssuer(0, kHolder) = 1;
  RecapDebt(g, kIssuer);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(g.JBOS(kIssuer), 100);
}

TEST_F(RecapTest, NoProposalForHighCouponsOrShortMaturities) {
  for (const char* terms : {"2040@10.75", "2032@07.00"}) {
    g.BCOUP(kIssuer) = terms;
    RecapDebt(g, kIssuer);
    EXPECT_EQ(g.JBOS(kIssuer), 100) << terms;
  }
  EXPECT_FALSE(Asked());
}

constexpr int kBank = 20;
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
}  // namespace tess::testing
