// A subsidiary wound up into its parent: the refusals before anything
// moves, what passes to the parent, the parent's own stock retired, and
// what follows the freed slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "engine/deals/liquidation.h"
#include "platform/ui.h"
#include "shell/main_ids.h"
#include "tests/engine/liquidation_world.h"

namespace tess::testing::liquidation_test {
namespace {

class LiquidationTest : public LiquidationWorld {
 protected:
  bool Listed(const std::string& part) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(part) != std::string::npos) return true;
    return false;
  }
  bool Liquidated() const { return g.ST(kT) == 2; }
  void ExpectNoErrors() const {
    for (const auto& e : errors) ADD_FAILURE() << e.routine << " error " << e.number << " " << e.diagnostic;
  }
};

TEST_F(LiquidationTest, EverythingPassesToTheParentAndTheSlotIsGivenUp) {
  g.BusinessAssets(kT) = 70;
  g.WorkingCapital(kT) = 200;
  g.WorkingCapital(kP) = 100;
  g.MgmtQuality(kT) = 4;
  g.MgmtQuality(kP) = 10;
  g.Loan(kT) = 25;
  g.BA(kT) = 11;
  g.BA(kP) = 12;
  Corp(11, 1, "BNKA");
  Corp(12, 1, "BNKB");
  g.Cash(11) = g.Cash(12) = 1000;
  g.PL(kT) = 9;
  g.XORD(kT) = 4;
  g.EQN(kT) = 3;
  Corp(700, 8, "HELD");
  Holds(kT, 1, 700, 85, 12);
  g.Defendant = kT;
  g.AsbestosCorp = -kT;
  Liquidate(g, kP, kT);
  ExpectNoErrors();
  ASSERT_TRUE(Liquidated());
  EXPECT_DOUBLE_EQ(g.Cash(kP), 140);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kP), 70);
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kP), 300);
  // The smaller business's management is credited 3 before the weighting.
  EXPECT_EQ(g.MgmtQuality(kP), 7);  // (200 x 4 + 100 x 13) / 300
  EXPECT_EQ(g.IndNum(kP), 6);
  EXPECT_DOUBLE_EQ(g.Loan(kP), 25);
  EXPECT_DOUBLE_EQ(g.Cash(12), 975);
  EXPECT_DOUBLE_EQ(g.Cash(11), 1025);
  EXPECT_DOUBLE_EQ(g.PL(kP), 9);
  EXPECT_EQ(g.XORD(kP), 4);
  EXPECT_DOUBLE_EQ(g.EQN(kP), 3);
  EXPECT_EQ(Pct(kP, 700), 85);
  EXPECT_EQ(Pct(kP, kT), 0);
  EXPECT_EQ(g.Defendant, kP);
  EXPECT_EQ(g.AsbestosCorp, kP);
  EXPECT_EQ(g.ActiveCorps, 49);
  EXPECT_EQ(g.CorpSummary(kT), "300");
  EXPECT_TRUE(Posted("PRNT assumes asbestos liability of SUBS in ongoing litigation."));
  EXPECT_TRUE(Posted("SUBS Corp (SUBS) has been liquidated into PRNT."));
}

// The parent's management becomes the size-weighted blend of the two, the
// smaller business (the parent's of two equal ones) credited 3 points first.
TEST_F(LiquidationTest, ManagementIsBlendedByTheSizeOfTheBusinesses) {
  const struct {
    double t_size, p_size;
    int32_t t_mgmt, p_mgmt, blended;
  } cases[] = {
      {100, 300, 0, 0, 1},  // (100 x 3 + 300 x 0) / 400 = 0.75
      {100, 100, 0, 3, 3},  // (100 x 0 + 100 x 6) / 200
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t_size);
    Corp(kT, 6, "SUBS");
    Holds(kP, 1, kT, 100, 30);
    g.IndNum(kP) = 5;
    g.WorkingCapital(kT) = c.t_size;
    g.WorkingCapital(kP) = c.p_size;
    g.MgmtQuality(kT) = c.t_mgmt;
    g.MgmtQuality(kP) = c.p_mgmt;
    Liquidate(g, kP, kT);
    ASSERT_TRUE(Liquidated());
    EXPECT_EQ(g.MgmtQuality(kP), c.blended);
  }
  ExpectNoErrors();
}

TEST_F(LiquidationTest, ARefusalLeavesBothCompaniesAsTheyWere) {
  Corp(20, 1, "BANK");
  const struct {
    const char* what;
    int32_t P;
    int32_t T_type;
    const char* bcoup;
    double value;
  } cases[] = {
      {"convertible bonds outstanding", kP, 6, "2040@04.00cv", 10},
      {"a bank only into a bank", kP, 1, "", 10},
      {"an insurer only into an insurer", 20, 2, "", 10},
      {"the parent itself", kT, 6, "", 10},
  };
  for (const auto& c : cases) {
    g.IndNum(kT) = c.T_type;
    g.BCOUP(kT) = c.bcoup;
    g.JBOS(kT) = *c.bcoup ? 100 : 0;
    g.MktValue(kT) = c.value;
    Liquidate(g, c.P, kT);
    EXPECT_EQ(g.ST(kT), 1) << c.what;
    EXPECT_DOUBLE_EQ(g.Cash(kT), 40) << c.what;
    EXPECT_EQ(Pct(kP, kT), 100) << c.what;
    EXPECT_FALSE(Listed("liquidated into")) << c.what;
  }
  ExpectNoErrors();
}

TEST_F(LiquidationTest, ALargeSubsidiaryIsLiquidatedOnlyPartOfTheTime) {
  int done = 0;
  for (int i = 0; i < 40; ++i) {
    Corp(kT, 6, "SUBS", 60);
    g.Cash(kT) = 40;
    Holds(kP, 1, kT, 100, 30);
    Liquidate(g, kP, kT);
    done += Liquidated() ? 1 : 0;
  }
  ExpectNoErrors();
  EXPECT_GT(done, 5);
  EXPECT_LT(done, 35);
}

TEST_F(LiquidationTest, RegulatorsRefuseMoreThanFifteenBondPositions) {
  const struct {
    int32_t type, P, T;
    const char* word;
  } cases[] = {{1, 20, 30, "depositors"}, {2, 90, 95, "policyholders"}};
  for (const auto& c : cases) {
    Corp(c.P, c.type, "PAR" + std::to_string(c.type));
    Corp(c.T, c.type, "SUB" + std::to_string(c.type));
    g.CorpName(c.P) = "Parent Trust";
    g.CorpName(c.T) = "Small Trust";
    Holds(c.P, 1, c.T, 100);
    for (int32_t k = 1; k <= 8; ++k) {
      for (const int32_t n : {c.P, c.T}) {
        g.BondHoldIssuer(k, n) = 600 + k;
        g.BondHoldFace(k, n) = 10;
      }
    }
    const auto before = hp.processes.Notices().size();
    Liquidate(g, c.P, c.T);
    EXPECT_EQ(g.ST(c.T), 1) << c.word;
    ASSERT_EQ(hp.processes.Notices().size(), before + 1) << c.word;
    EXPECT_NE(hp.processes.Notices().back().find(
                  "Liquidation aborted.... Government regulators will not permit Small Trust to be liquidated by "
                  "Parent Trust at this time. No reason was given, other than 'protecting the interests of the "
                  "public and " + std::string(c.word) + ".'"),
              std::string::npos)
        << hp.processes.Notices().back();
  }
  ExpectNoErrors();
}

TEST_F(LiquidationTest, TooManyStockPositionsRefuseSilently) {
  for (int32_t k = 2; k <= 8; ++k) Holds(kP, k, 600 + k, 5);
  for (int32_t k = 1; k <= 9; ++k) Holds(kT, k, 700 + k, 5);
  // 8 + 9 companies less the stake in T is 16.
  Liquidate(g, kP, kT);
  EXPECT_EQ(g.ST(kT), 1);
  EXPECT_TRUE(hp.processes.Notices().empty());
  // A company both hold takes one slot: 15 fit.
  Holds(kT, 9, 602, 5);
  Liquidate(g, kP, kT);
  ExpectNoErrors();
  EXPECT_TRUE(Liquidated());
  EXPECT_EQ(Pct(kP, 602), 10);
}

TEST_F(LiquidationTest, AStakeInTheParentAboveNinePercentIsSoldFirstAndLessIsRetired) {
  Corp(800, 9, "OTHR");
  g.Cash(800) = 1e6;
  for (const int64_t stake : {10, 9}) {
    Corp(kT, 6, "SUBS");
    Holds(kP, 1, kT, 100, 30);
    Holds(kT, 1, kP, stake, 5);
    Holds(800, 1, kP, 45, 20);
    g.Shares(kP) = 2;
    Liquidate(g, kP, kT);
    ExpectNoErrors();
    ASSERT_TRUE(Liquidated()) << stake;
    EXPECT_EQ(Pct(kP, kP), 0) << stake;
    if (stake == 10) {
      EXPECT_TRUE(Listed("SUBS divests stock of PRNT Corp (PRNT)")) << stake;
      EXPECT_DOUBLE_EQ(g.Shares(kP), 2);
    } else {
      EXPECT_DOUBLE_EQ(g.Shares(kP), 2 * 0.91);
      EXPECT_EQ(Pct(800, kP), 49);  // 45 x 100 / 91, rounded
    }
  }
}

// The stock T passes back is retired and P's other holders grow to fill it,
// each rounded. Their stakes then come to all of P when nothing of P was
// left to the public, and otherwise to no more than the float leaves: a
// holder is never handed the public's part, and rounding never takes the
// stakes past 100 %.
TEST_F(LiquidationTest, RetiredStockLeavesTheOtherStakesWithinTheWholeAndThePublicItsPart) {
  const struct {
    const char* name;
    int64_t retired;               // T's stake in P
    std::vector<int64_t> holders;  // P's other corporate holders, from 801 on
    int64_t total;                 // their stakes after
    int64_t first;                 // 801's stake after
  } cases[] = {
      // 90 x 100 / 95 is 94.7: the public's 5 % stays its own.
      {"a float beside it", 5, {90}, 95, 95},
      // Fifteen 6 % stakes each round up to 7: 106 in all, trimmed to 100.
      {"all corporate, rounded up", 9, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 1}, 100, 6},
      // 5 x 100 / 91 rounds down to 5: the points lost go to the largest.
      {"all corporate, rounded down", 9, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1}, 100, 14},
  };
  for (const auto& c : cases) {
    Corp(kT, 6, "SUBS");
    Holds(kP, 1, kT, 100, 30);
    Holds(kT, 1, kP, c.retired, 5);
    for (size_t i = 0; i < c.holders.size(); ++i) {
      const auto h = static_cast<int32_t>(801 + i);
      Corp(h, 9, "H" + std::to_string(h));
      Holds(h, 1, kP, c.holders[i], 1);
    }
    Liquidate(g, kP, kT);
    ExpectNoErrors();
    ASSERT_TRUE(Liquidated()) << c.name;
    int64_t total = 0;
    for (int32_t h = kFirstCorp; h <= kMaxEntity; ++h) total += g.ST(h) == 1 ? Pct(h, kP) : 0;
    EXPECT_EQ(total, c.total) << c.name;
    EXPECT_EQ(Pct(801, kP), c.first) << c.name;
    for (size_t i = 0; i < c.holders.size(); ++i) {
      const auto h = static_cast<int32_t>(801 + i);
      Holds(h, 1, 0, 0);
      g.HoldCorp(0, h) = 0;
      g.ST(h) = 2;
    }
  }
}

TEST_F(LiquidationTest, ACircularWholeHoldingIsReportedBeforeAnythingMoves) {
  // T passes on its 9 %, which with the parent's own 91 % is all of it.
  Holds(kT, 1, kP, 9, 5);
  Holds(kP, 2, kP, 91, 0);
  Liquidate(g, kP, kT);
  errors.Expect("Liquidate", kErrDivideByZero);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, 151);
  EXPECT_EQ(errors[0].routine, "Liquidate");
  EXPECT_EQ(errors[0].diagnostic, "  PARENT = #  300 TGT = #  500");
  EXPECT_EQ(g.ST(kT), 1);
  EXPECT_DOUBLE_EQ(g.Cash(kT), 40);
  EXPECT_EQ(Pct(kT, kP), 9);
  EXPECT_EQ(Pct(kP, kT), 100);
  EXPECT_EQ(Pct(kP, kP), 91);
  EXPECT_DOUBLE_EQ(g.Shares(kP), 1);
}

TEST_F(LiquidationTest, TaxAttributesLostAreNotedByCode) {
  const struct {
    int32_t p_type, t_type;
    double p_loss, p_cred, t_loss, t_cred;
    const char* note;
  } cases[] = {
      {5, 70, 0, 0, -30, 0, "Tax loss carryovers of SUBS lost, upon liquidation by PRNT."},
      {5, 70, 0, 0, 0, 20, "Tax credits of SUBS lost, upon liquidation by PRNT."},
      {5, 70, 0, 0, -30, 20, "Tax loss carryovers and credits of SUBS lost, upon liquidation by PRNT."},
      {70, 6, -30, 0, 0, 0, "PRNT loses its tax loss carryovers, due to acquiring business of SUBS."},
      {70, 6, 0, 20, 0, 0, "PRNT loses its tax credits, due to acquiring business of SUBS."},
      {70, 6, -30, 20, 0, 0, "PRNT loses its tax attributes, due to acquiring business of SUBS."},
  };
  for (const auto& c : cases) {
    Corp(kT, c.t_type, "SUBS");
    g.IndNum(kP) = c.p_type;
    Holds(kP, 1, kT, 100, 30);
    g.TaxLossCarry(kP) = c.p_loss;
    g.TaxCred(kP) = c.p_cred;
    g.TaxLossCarry(kT) = c.t_loss;
    g.TaxCred(kT) = c.t_cred;
    Liquidate(g, kP, kT);
    ASSERT_TRUE(Liquidated()) << c.note;
    EXPECT_TRUE(Posted(c.note)) << c.note;
    EXPECT_DOUBLE_EQ(g.TaxLossCarry(kP), 0) << c.note;
    EXPECT_DOUBLE_EQ(g.TaxCred(kP), 0) << c.note;
  }
  ExpectNoErrors();
}

TEST_F(LiquidationTest, AnOperatingSubsidiarysLossesPassToTheParentWithANote) {
  g.TaxLossCarry(kP) = 50;
  g.TaxLossCarry(kT) = -80;
  Liquidate(g, kP, kT);
  ExpectNoErrors();
  EXPECT_TRUE(Posted("PRNT succeeds to SUBS's tax loss carryovers in liquidation."));
  // A parent's positive balance is dropped before the subsidiary's loss joins it.
  EXPECT_DOUBLE_EQ(g.TaxLossCarry(kP), -80);
}

TEST_F(LiquidationTest, AFreedBankSlotRestartsAsANewBank) {
  Corp(20, 1, "BIGB", 200);
  Corp(30, 1, "SMLB");
  Corp(31, 1, "NEXT");
  g.Cash(20) = 5000;
  g.Cash(30) = 300;
  g.DemandDeposits(30) = 400;
  g.ConsumerLoans(30) = 250;
  g.Loan(31) = 60;
  g.BA(31) = 30;
  g.BA(kP) = 30;
  Holds(20, 1, 30, 100);
  g.IndNum(kP) = 5;
  Liquidate(g, 20, 30);
  ExpectNoErrors();
  EXPECT_DOUBLE_EQ(g.DemandDeposits(20), 400);
  EXPECT_EQ(g.ConsumerLoans(20), 250);
  EXPECT_EQ(g.BA(kP), 20);
  EXPECT_EQ(g.BA(31), 30);  // a bank keeps its lender; the parent takes the loan as cash
  EXPECT_DOUBLE_EQ(g.Cash(20), 5000 + 300 + 60);
  EXPECT_EQ(g.ST(30), 1);
  EXPECT_TRUE(Posted("A new bank, " + g.CorpName(30) + " (" + g.Sym(30) + ") has been started up."));
  EXPECT_EQ(g.CorpSummary(30), "");
}

TEST_F(LiquidationTest, TheSelectionMovesToTheParentAndSelectLastIsReset) {
  g.Selected = kT;
  g.LastCorp = kT;
  hp.ui.SetText(g.hForm1, kSelectLastButton, "Se&lect SUBS");
  Liquidate(g, kP, kT);
  ExpectNoErrors();
  EXPECT_EQ(g.Selected, kP);
  EXPECT_EQ(g.LastCorp, 0);
  EXPECT_EQ(hp.ui.GetText(g.hForm1, kSelectLastButton), "Se&lect Last");
}

}  // namespace
}  // namespace tess::testing::liquidation_test
