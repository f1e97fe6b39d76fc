#include "engine/finance/subsidiary_bonds.h"

#include <climits>
#include <cstdint>
#include <string>

#include "market/valuation.h"
#include "tests/trading/desk_fixture.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::testing::subsidiary_bonds_test {
namespace {

// ACME (T) is to be liquidated into PARN (P), a company built like it. Both
// borrow from First Bank.
struct SubsidiaryWorld : TradingWorld {
  static constexpr int T = C;
  static constexpr int Par = 402;
  SubsidiaryWorld() {
    Company(Par, "Parent Co", "PARN");
    g.JBOS(T) = 100;
    g.BCOUP(T) = "2036@05.25";
  }
  // Both issues run fifteen years, too long to be called.
  void BothIssue(const char* t_bcoup, const char* p_bcoup) {
    g.BCOUP(T) = t_bcoup;
    g.JBOS(Par) = 100;
    g.BCOUP(Par) = p_bcoup;
  }
  // Neither company can pay for any bonds: little cash, and the bank lends
  // nothing more.
  void Broke() {
    g.Cash(T) = g.Cash(Par) = 10;
    g.CreditLine(kBank) = 1;
  }
  double PriceOf(int n) {
    CorpInfoItems(g, n);
    return static_cast<double>(g.BondPrice(n));
  }
  // Both companies and their issues k times as large, in a currency worth
  // 500 to the dollar.
  void Grow(double k) {
    g.ExchRate = 500;
    for (const int n : {T, Par}) {
      for (double* a : {&g.WorkingCapital(n), &g.BusinessAssets(n), &g.Cash(n), &g.Shares(n), &g.MktValue(n),
                        &g.PL1(n), &g.PL2(n), &g.PL3(n), &g.PL4(n), &g.EarnYTD(n)})
        *a *= k;
      g.JBOS(n) = static_cast<int32_t>(g.JBOS(n) * k);
    }
  }
};

class SubsidiaryBondsTest : public ::testing::Test, public SubsidiaryWorld {};

TEST_F(SubsidiaryBondsTest, AParentWithoutBondsTakesTheIssueOverAndItsHoldersWithIt) {
  HoldBonds(P, 1, T, 3, 3000);
  HoldBonds(kBank, 2, T, 20, 19);
  EXPECT_TRUE(ResolveSubsidiaryBonds(g, Par, T));
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(Par), 100);
  EXPECT_EQ(g.BCOUP(Par), "2036@05.25");
  EXPECT_EQ(g.JBOS(T), 0);
  EXPECT_EQ(g.BCOUP(T), "");
  EXPECT_EQ(g.BondHoldIssuer(1, P), Par);
  EXPECT_EQ(g.BondHoldFace(1, P), 3);
  EXPECT_EQ(g.BondHoldIssuer(2, kBank), Par);
  EXPECT_EQ(g.BondHoldFace(2, kBank), 20);
  EXPECT_TRUE(Headline("PARN assumes 5.25% bonds of liquidated subsidiary ACME."));
}

TEST_F(SubsidiaryBondsTest, ASubsidiaryWithoutBondsOrWithANegativeFaceIsResolvedAtOnce) {
  for (int32_t jbos : {0, -3}) {
    SubsidiaryWorld w;
    w.g.JBOS(T) = jbos;
    w.g.JBOS(Par) = 50;
    w.g.BCOUP(Par) = "2036@05.00";
    EXPECT_TRUE(ResolveSubsidiaryBonds(w.g, Par, T)) << jbos;
    EXPECT_EQ(w.g.JBOS(Par), 50) << jbos;
    EXPECT_EQ(w.g.Headlines(60), "") << jbos;
  }
}

TEST_F(SubsidiaryBondsTest, APublicIssueAbove105IsBoughtBackAt105) {
  // A convertible far out of the money: P may not take it over.
  g.BCOUP(T) = "2045cv|5000.00|@09.00";
  ASSERT_GT(PriceOf(T), 105);
  const double cash = g.Cash(T), loan = g.Loan(T);
  CorpInfoItems(g, T);
  const double credit = g.CreditAvail;
  EXPECT_TRUE(ResolveSubsidiaryBonds(g, Par, T));
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(T), 0);
  EXPECT_EQ(g.XORD(T), -5);  // 100 of face for 105
  // T drew its credit, and the parent's cash made up the rest.
  EXPECT_NEAR(g.Loan(T), loan + credit, 1e-9);
  EXPECT_NEAR(g.Cash(T), std::max(cash + credit - 105, 0.0), 1e-9);
  EXPECT_TRUE(Headline("ACME buys back all its bonds before liquidating into PARN."));
}

TEST_F(SubsidiaryBondsTest, AParentThatRetiresItsOwnIssueThenTakesTheSubsidiarysOver) {
  // A bank holds some of T's bonds, which cannot be called for fifteen
  // years; P's issue is all public and trades below par.
  BothIssue("2045@06.50", "2045@07.00");
  HoldBonds(kBank, 1, T, 30, 29);
  const double p = PriceOf(Par);
  ASSERT_LE(p, 105);
  EXPECT_TRUE(ResolveSubsidiaryBonds(g, Par, T));
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(T), 0);
  EXPECT_EQ(g.JBOS(Par), 100);
  EXPECT_EQ(g.BCOUP(Par), "2045@06.50");
  EXPECT_EQ(g.BondHoldIssuer(1, kBank), Par);
  EXPECT_TRUE(Headline("PARN buys back all its bonds, assumes bonds of liquidated ACME."));
  EXPECT_TRUE(Headline("PARN assumes 6.50% bonds of liquidated subsidiary ACME."));
}

TEST_F(SubsidiaryBondsTest, PublicIssuesPricedWithinAFifthAreCombinedAtPar) {
  BothIssue("2045@06.50", "2045@07.00");
  Broke();
  const double t = PriceOf(T), p = PriceOf(Par);
  ASSERT_LT(t, p);
  ASSERT_GT(t, 0.8 * p);
  EXPECT_TRUE(ResolveSubsidiaryBonds(g, Par, T));
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(Par), 200);
  EXPECT_EQ(g.JBOS(T), 0);
  EXPECT_TRUE(Headline("ACME bondholders receive PARN bonds in corporate reorg."));
}

// The combination at par needs T's price below P's and above four fifths
// of it; just under four fifths the bondholders block.
TEST_F(SubsidiaryBondsTest, IssuesAreCombinedOnlyWithinAFifthOfTheParentsPrice) {
  const struct {
    const char* t_bcoup;
    bool combined;
  } cases[] = {{"2045@04.88", true}, {"2045@04.75", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t_bcoup);
    SubsidiaryWorld w, twin;
    for (SubsidiaryWorld* x : {&w, &twin}) {
      x->BothIssue(c.t_bcoup, "2045@07.00");
      x->Broke();
    }
    // The prices the resolution's own valuations find, in the same order.
    const double t = twin.PriceOf(T), p = twin.PriceOf(Par);
    ASSERT_LT(t, p);
    ASSERT_NEAR(t / p, 0.8, 0.01);
    ASSERT_EQ(c.combined, t > 0.8 * p);
    EXPECT_EQ(ResolveSubsidiaryBonds(w.g, Par, T), c.combined);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.JBOS(Par), c.combined ? 200 : 100);
    EXPECT_EQ(w.g.JBOS(T), c.combined ? 0 : 100);
    EXPECT_EQ(w.Headline("ACME bondholders receive PARN bonds in corporate reorg."), c.combined);
  }
}

TEST_F(SubsidiaryBondsTest, WhenNoRouteWorksTheBondholdersBlockTheLiquidation) {
  BothIssue("2045@03.00", "2045@07.00");  // far apart in price
  Broke();
  ASSERT_LT(PriceOf(T), 0.8 * PriceOf(Par));
  EXPECT_FALSE(ResolveSubsidiaryBonds(g, Par, T));
  ExpectNoErrors();
  EXPECT_EQ(g.JBOS(T), 100);
  EXPECT_EQ(g.JBOS(Par), 100);
  EXPECT_EQ(g.Cash(T), 10);
  EXPECT_TRUE(Headline("Bondholders of PARN block liquidation of ACME subsidiary."));
}

TEST_F(SubsidiaryBondsTest, IssuesHeldMostlyByInstitutionsAreExchangedAtThePriceRatio) {
  const struct {
    const char* t_bcoup;
    bool at_par;  // T's price between P's / 1.1 and P's
  } cases[] = {{"2045@06.50", true}, {"2045@09.00", false}};
  for (const auto& c : cases) {
    SubsidiaryWorld w, twin;
    for (SubsidiaryWorld* x : {&w, &twin}) {
      x->BothIssue(c.t_bcoup, "2045@07.00");
      x->HoldBonds(kBank, 1, T, 60, 57);
      x->HoldBonds(kBank, 2, Par, 60, 59);
    }
    // The prices the resolution's own valuations find, in the same order.
    const double t = twin.PriceOf(T), p = twin.PriceOf(Par);
    const double ratio = c.at_par ? 1 : t / p;
    ASSERT_EQ(c.at_par, t <= p && t >= p / 1.1) << c.t_bcoup;
    EXPECT_TRUE(ResolveSubsidiaryBonds(w.g, Par, T)) << c.t_bcoup;
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.JBOS(T), 0) << c.t_bcoup;
    EXPECT_EQ(w.g.JBOS(Par), text::RoundHalfEven(100 + 100 * ratio)) << c.t_bcoup;
    // The bank's two holdings of P's bonds are one now.
    EXPECT_EQ(w.g.BondHoldIssuer(1, kBank), Par) << c.t_bcoup;
    EXPECT_EQ(w.g.BondHoldFace(1, kBank), 60 + text::RoundHalfEven(60 * ratio)) << c.t_bcoup;
    EXPECT_DOUBLE_EQ(static_cast<double>(w.g.BondHoldCost(1, kBank)), 116) << c.t_bcoup;
    EXPECT_EQ(w.g.BondHoldIssuer(2, kBank), 0) << c.t_bcoup;
    EXPECT_TRUE(w.Headline("PARN has swapped its bonds for ACME's bonds, at ratio of " +
                           text::Trim(text::Using("#####.000", ratio)) + " to 1."))
        << c.t_bcoup;
  }
}

// An issue's face is a 32-bit cell: issues of 1,000 and 1,100 million
// (millions of a currency worth 500 to the dollar) each. Two of 1,000
// million fold into one; two of 1,100 million would pass the cell, so they
// stay apart and the bondholders block the liquidation, by either route.
TEST_F(SubsidiaryBondsTest, IssuesWhoseFacesTogetherPassTheCellStayApart) {
  const struct {
    double k;   // the issues' growth from 100
    bool held;  // most of both issues held by the bank: exchanged, not combined
    bool resolved;
  } cases[] = {
      {1e7, false, true},
      {1.1e7, false, false},
      {1e7, true, true},
      {1.1e7, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.k) + (c.held ? " exchanged" : " combined"));
    SubsidiaryWorld w, twin;
    for (SubsidiaryWorld* x : {&w, &twin}) {
      x->BothIssue("2045@06.50", "2045@07.00");
      x->Grow(c.k);
      const auto face = static_cast<int64_t>(x->g.JBOS(T));
      if (c.held) {
        x->HoldBonds(kBank, 1, T, face * 6 / 10, 0.57L * face);
        x->HoldBonds(kBank, 2, Par, face * 6 / 10, 0.59L * face);
      } else {
        x->Broke();
      }
    }
    const int64_t face = w.g.JBOS(T);
    ASSERT_EQ(2 * face > INT32_MAX, !c.resolved);
    // The prices the resolution's own valuations find, in the same order:
    // close enough to fold at par.
    const double t = twin.PriceOf(T), p = twin.PriceOf(Par);
    ASSERT_LT(t, p);
    ASSERT_GE(t, p / 1.1);
    EXPECT_EQ(ResolveSubsidiaryBonds(w.g, Par, T), c.resolved);
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.JBOS(Par), c.resolved ? 2 * face : face);
    EXPECT_EQ(w.g.JBOS(T), c.resolved ? 0 : face);
    EXPECT_EQ(w.Headline("Bondholders of PARN block liquidation of ACME subsidiary."), !c.resolved);
  }
}

}  // namespace
}  // namespace tess::testing::subsidiary_bonds_test
