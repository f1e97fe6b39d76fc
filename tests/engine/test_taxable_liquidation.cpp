// Taxable liquidation: what keeps a company from being wound up, the final
// return, the loan payoff and its penalty, and the liquidating dividend.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/deals/corporate_deals.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::taxable_liquidation_test {
namespace {

constexpr int32_t kHolder = 500;
constexpr int32_t kSmall = 600;
constexpr int32_t kShell = 1480;

// A holding company with 200 of cash and a quarter's income of 100; Player1
// holds 1,000 of its shares, SEVN 60 % and SMAL 10 %.
class TaxableLiquidationTest : public BooksTest {
 protected:
  TaxableLiquidationTest() {
    g.MillionWord = "m";
    g.CurrencyUnit = "";
    g.CorpTaxRate = 21;
    g.Difficulty = 2;
    Corp(kBank, 1, "FBK");
    g.Owner(kBank) = kBank;
    Corp(kHolder, 7, "SEVN");
    Corp(kSmall, 8, "SMAL");
    Reset();
  }

  // The shell and its holders as they start every case.
  void Reset() {
    Corp(kShell, 70, "EMPT", 2);
    g.BA(kShell) = kBank;
    g.Cash(kShell) = 200;
    g.PL(kShell) = 100;
    g.Loan(kShell) = 0;
    for (auto* cell : {&g.BusinessAssets, &g.WorkingCapital, &g.TaxLossCarry, &g.Goodwill}) (*cell)(kShell) = 0;
    g.JBOS(kShell) = 0;
    g.AsbestosCorp = 0;
    g.Cash(kBank) = 5000;
    g.PL(kBank) = 0;
    g.Cash(1) = 100000;
    g.ActiveCorps = 10;
    PlayerHolds(1, kShell, 1000, 600);
    CorpHolds(kHolder, kShell, 60, 40);
    CorpHolds(kSmall, kShell, 10, 5);
    CorpHolds(kShell, 0, 0);
    g.HoldCorp(0, kShell) = 0;
    for (auto* ledger : {&g.OptionLedger, &g.FuturesLedger}) {
      (*ledger)(0) = "0";
      (*ledger)(1) = "";
    }
  }

  // Makes `record` the only one of the ledger.
  static void Record(Ledger& ledger, const std::string& record) {
    ledger(0) = "1";
    ledger(1) = record;
  }

  std::string LastNotice() const {
    const auto& notices = hp.processes.Notices();
    return notices.empty() ? "" : notices.back();
  }
};

TEST_F(TaxableLiquidationTest, EveryHolderIsPaidItsShareAndTheSlotIsGivenUp) {
  Liquidate2(g, kShell);
  EXPECT_TRUE(errors.empty());
  // 21 of tax leaves 179: 1.79 a share.
  EXPECT_NEAR(g.Cash(1), 100000 + 1790, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.CapGains(1)), 1790 - 600, 1e-6);
  EXPECT_NEAR(g.Cash(kHolder), 0.6 * 179, 1e-9);
  EXPECT_EQ(g.XORD(kHolder), 67);
  // The 60 % holder takes its share of the after-tax result; 10 % does not.
  EXPECT_NEAR(g.EQN(kHolder), 0.6 * 79, 1e-9);
  EXPECT_EQ(g.EQN(kSmall), 0);
  EXPECT_TRUE(Posted("Player1 receives liquidating div. of $1790.00 M. from EMPT."));
  EXPECT_TRUE(Posted("SEVN receives liquidating div. of $107.40 M. from EMPT."));
  EXPECT_TRUE(Posted("SMAL receives liquidating div. of $17.90 M. from EMPT."));
  EXPECT_TRUE(Posted("Final payment of accrued taxes by EMPT was $21.00 M."));
  for (int32_t h : {1, kHolder, kSmall}) EXPECT_EQ(g.HoldCorp(1, h), 0) << h;
  EXPECT_EQ(g.ST(kShell), 2);
  EXPECT_EQ(g.Cash(kShell), 0);
  EXPECT_EQ(g.MktValue(kShell), 0);
  EXPECT_EQ(g.CorpSummary(kShell), "");
  EXPECT_EQ(g.ActiveCorps, 9);
}

// The final return taxes 35 % of the dividends from large holdings (DV1)
// and half of the others (DV2); the rest of the cash is paid out.
TEST_F(TaxableLiquidationTest, TheFinalReturnTaxesPartOfTheDividendIncome) {
  const struct {
    double dv1, dv2;
    const char* tax;
    double per_share;
  } cases[] = {
      {200, 0, "$14.70", 1.85},  // 70 taxed: 185.30 left
      {0, 200, "$21.00", 1.79},  // 100 taxed: 179 left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tax);
    Reset();
    g.PL(kShell) = 0;
    g.DV1(kShell) = c.dv1;
    g.DV2(kShell) = c.dv2;
    Liquidate2(g, kShell);
    EXPECT_TRUE(Posted(std::string("Final payment of accrued taxes by EMPT was ") + c.tax + " M."));
    EXPECT_NEAR(g.Cash(1), 100000 + 1000 * c.per_share, 1e-6);
  }
}

TEST_F(TaxableLiquidationTest, WithoutATaxNoteTheCompletionIsLeftPending) {
  g.PL(kShell) = 0;
  Liquidate2(g, kShell);
  EXPECT_EQ(g.Headline, "EMPT Corp (EMPT) completes taxable liquidation.");
  EXPECT_NEAR(g.Cash(kSmall), 20, 1e-9);
}

TEST_F(TaxableLiquidationTest, ASoleOwnerFilesWithItAndIsWrittenIntoTheSummary) {
  PlayerHolds(1, 0, 0);
  CorpHolds(kSmall, 0, 0);
  CorpHolds(kHolder, kShell, 100, 40);
  Liquidate2(g, kShell);
  EXPECT_TRUE(Posted("EMPT files final consolidated tax return with its parent company, SEVN."));
  EXPECT_EQ(g.ST(kShell), 2);
  EXPECT_EQ(g.CorpSummary(kShell), std::to_string(kHolder));
}

TEST_F(TaxableLiquidationTest, NothingLeftToDistributeIsNewsAndPaysNoOne) {
  g.Cash(kShell) = 0;
  g.PL(kShell) = 0;
  Liquidate2(g, kShell);
  EXPECT_TRUE(Posted("No net assets remained after debts/taxes, in EMPT liquidation."));
  EXPECT_DOUBLE_EQ(g.Cash(1), 100000);
  EXPECT_EQ(g.HoldCorp(1, 1), 0);
  EXPECT_EQ(g.ST(kShell), 2);
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i).find("liquidating div."), std::string::npos);
}

TEST_F(TaxableLiquidationTest, TheBankIsRepaidWithAPenaltyOnlyAtTheHardestLevel) {
  for (const int difficulty : {2, 3}) {
    SCOPED_TRACE(difficulty);
    Reset();
    g.Difficulty = difficulty;
    g.PL(kShell) = 0;
    g.Loan(kShell) = 50;
    Liquidate2(g, kShell);
    const double penalty = difficulty == 3 ? 1 : 0;
    EXPECT_NEAR(g.Cash(kBank), 5050 + penalty, 1e-9);
    EXPECT_NEAR(g.PL(kBank), penalty, 1e-9);
    EXPECT_EQ(g.Loan(kShell), 0);
    EXPECT_NEAR(g.Cash(1), 100000 + 10 * (150 - penalty), 1e-6);
    EXPECT_EQ(Posted("EMPT incurs 2% prepayment penalty on bank loan payoff to FBK."), difficulty == 3);
  }
}

TEST_F(TaxableLiquidationTest, ALostCarryoverIsTheClosingNote) {
  g.TaxLossCarry(kShell) = -50;
  g.PL(kShell) = 0;  // no income to use it against
  Liquidate2(g, kShell);
  EXPECT_TRUE(Posted("Tax loss carryovers of EMPT are lost, upon liquidation."));
  EXPECT_EQ(g.ST(kShell), 2);
}

TEST_F(TaxableLiquidationTest, RefusedWhileAnythingButCashIsLeft) {
  const struct {
    const char* what;
    std::function<void(GameState&)> set;
  } cases[] = {
      {"stock holdings", [](GameState& s) { s.HoldCorp(1, kShell) = kSmall, s.HoldShares(1, kShell) = 5; }},
      {"an operating business (working capital)", [](GameState& s) { s.WorkingCapital(kShell) = 50; }},
      {"bonds", [](GameState& s) { s.JBOS(kShell) = 10; }},
      {"options", [](GameState& s) { Record(s.OptionLedger, "1480|1|1|2|10|6|2031|0"); }},
      {"futures", [](GameState& s) { Record(s.FuturesLedger, "GOLD|1480|5|1900"); }},
      {"the asbestos storyline", [](GameState& s) { s.AsbestosCorp = -kShell; }},
      {"a large carryforward under a controller", [](GameState& s) { s.TaxLossCarry(kShell) = -2000; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    c.set(g);
    Liquidate2(g, kShell);
    EXPECT_EQ(g.ST(kShell), 1);
    EXPECT_EQ(g.Cash(kShell), 200);
    EXPECT_EQ(g.HoldCorp(1, 1), kShell);
  }
}

// Equipment left behind by a business sold off is no operating business:
// the company is wound up and only its cash is paid out.
TEST_F(TaxableLiquidationTest, EquipmentWithoutWorkingCapitalDoesNotStopIt) {
  g.BusinessAssets(kShell) = 50;
  Liquidate2(g, kShell);
  EXPECT_EQ(g.ST(kShell), 2);
  EXPECT_NEAR(g.Cash(1), 100000 + 1790, 1e-6);
}

TEST_F(TaxableLiquidationTest, AnInsolventCompanyIsNotWoundUp) {
  const struct {
    double pl;
    const char* tail;
  } cases[] = {{5, " and taxes"}, {0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pl);
    Reset();
    g.Cash(kShell) = 4;
    g.Loan(kShell) = c.pl > 0 ? 5 : 6;
    g.PL(kShell) = c.pl;
    g.Goodwill(kShell) = 1;
    Liquidate2(g, kShell);
    EXPECT_EQ(LastNotice(), std::string("Complete (voluntary) liquidation of EMPT Corp is canceled, as the company no "
                                        "longer has sufficient assets to pay off its debts") + c.tail);
    EXPECT_EQ(g.ST(kShell), 1);
    EXPECT_EQ(g.Goodwill(kShell), 0);  // written off all the same
    EXPECT_EQ(g.Loan(kShell), c.pl > 0 ? 5 : 6);
  }
}

}  // namespace
}  // namespace tess::testing::taxable_liquidation_test
