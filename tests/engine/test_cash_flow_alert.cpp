// The liquidity alert, played through the scripted platform: who is warned
// of a company heading for a cash shortage, the warning, the report and the
// offer to select the company, the quiet time after a warning and the mark
// for an asset sale.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine_tables.h"
#include "engine/finance/cash_flow_alert.h"
#include "engine/tick/corp_summary.h"
#include "market/market_tables.h"
#include "platform/ui.h"
#include "tests/engine/cash_flow_world.h"

namespace tess::testing::cash_flow_alert_test {
namespace {

using platform::Answer;

const std::string kWarning =
    "FINANCIAL ALERT RE ABC Corp!\r\rA spokesperson for ABC Corp says the company is projecting a "
    "significant cash flow deficit in the next three months and may soon be making forced sales of assets "
    "due to its severe liquidity problems.";
const std::string kQuestion = "\r\rDO YOU WANT TO VIEW A CASH FLOW PROJECTION FOR ABC NOW?";

class CashFlowAlertTest : public CashFlowWorld {
 protected:
  static constexpr int32_t kBank = 20;

  CashFlowAlertTest() {
    Corp(kBank, 1, "BANK");
    g.CredRating(kBank) = 5;
    g.CreditLine(kBank) = 1;  // lending frozen
    Troubled(kC);
  }

  // A company whose dividend takes its cash below 0 within the quarter,
  // and whose bank lends no more: status 8.
  void Troubled(int32_t n) {
    if (g.ST(n) != 1) Corp(n, 6, "C" + std::to_string(n), 100);
    g.BA(n) = kBank;
    g.Cash(n) = 100;
    g.DV(n) = 8;
    SetSummary(g, n, std::string(41, '|'));  // a profit rate of 0
  }

  // Player 1 holds `amount` shares of n in stock slot k (negative: short).
  void Owns(int32_t n, int64_t amount = 100, int k = 1) {
    g.HoldCorp(k, 1) = static_cast<int16_t>(n);
    g.HoldShares(k, 1) = amount;
    if (g.HoldCorp(0, 1) < k) g.HoldCorp(0, 1) = static_cast<int16_t>(k);
  }

  // The tick on which the alert looks at company n.
  void Look(int32_t n) {
    g.COCNT = n > 800 ? n - 800 : n + 800;
    CashFlowAlert(g);
  }

  // How many warnings a look at n brings, answered with `answer`. (A look
  // that brings none leaves its answer to a later warning.)
  size_t Warnings(int32_t n, Answer answer = Answer::kNo) {
    const size_t before = hp.ui.Boxes().size();
    hp.ui.AnswerBox("Important Financial Alert", answer);
    Look(n);
    size_t shown = 0;
    for (size_t i = before; i < hp.ui.Boxes().size(); ++i)
      shown += hp.ui.Boxes()[i].box.caption == "Important Financial Alert";
    return shown;
  }
};

TEST_F(CashFlowAlertTest, AStakeholderIsWarnedAndMayDecline) {
  const struct Case {
    double cash;
    std::string text;
  } cases[] = {
      {100, kWarning + kQuestion},
      {-50, kWarning + " In fact, the company currently has a cash deficit and has no line of credit!" + kQuestion},
  };
  Owns(kC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    g.RecentCashAlerts.Clear();
    g.Cash(kC) = c.cash;
    ASSERT_EQ(Warnings(kC, Answer::kCancel), 1u);
    const platform::MessageBoxSpec& box = hp.ui.Boxes().back().box;
    EXPECT_EQ(box.caption, "Important Financial Alert");
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.buttons, platform::Buttons::kYesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::kStop);
  }
  EXPECT_EQ(hp.ui.LastForm("FORM4"), 0);  // no report
  EXPECT_EQ(g.Selected, 0);
  EXPECT_EQ(g.PassVal1, 0);
  ExpectNoErrors();
}

TEST_F(CashFlowAlertTest, YesShowsTheReportAndOffersToSelectTheCompany) {
  const struct Case {
    Answer select;
    int32_t selected;
    std::string symbol;
  } cases[] = {{Answer::kYes, kC, "ABC"}, {Answer::kNo, 0, ""}};
  Owns(kC);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.select));
    g.RecentCashAlerts.Clear();
    g.Selected = 0;
    hp.ui.SetText(g.hForm1, kSymbolBox, "");
    ReportCapture r;
    r.Arm(hp, g);
    hp.ui.AnswerBox("Make ABC Corp", c.select);
    ASSERT_EQ(Warnings(kC, Answer::kYes), 1u);
    EXPECT_EQ(r.caption, "  === ABC Corp PROJECTED CHANGES IN CASH EQUIVALENTS ===");
    EXPECT_EQ(r.Find([](const std::string& l) { return l.starts_with("ESTIMATED CASH BALANCE"); }),
              "ESTIMATED CASH BALANCE IN 3 MONTHS:     " + Field("-100.00"));
    const platform::MessageBoxSpec& box = hp.ui.Boxes().back().box;
    EXPECT_EQ(box.text, "Make ABC Corp the 'Selected Company' now?");
    EXPECT_EQ(box.caption, "Change Selected Company to ABC?");
    EXPECT_EQ(box.buttons, platform::Buttons::kYesNo);
    EXPECT_EQ(box.icon, platform::Icon::kQuestion);
    EXPECT_EQ(g.Selected, c.selected);
    EXPECT_EQ(hp.ui.GetText(g.hForm1, kSymbolBox), c.symbol);
  }
  // The selected company is not offered again.
  g.RecentCashAlerts.Clear();
  g.Selected = kC;
  ReportCapture r;
  r.Arm(hp, g);
  const size_t before = hp.ui.Boxes().size();
  ASSERT_EQ(Warnings(kC, Answer::kYes), 1u);
  EXPECT_EQ(hp.ui.Boxes().size(), before + 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  ExpectNoErrors();
}

TEST_F(CashFlowAlertTest, ACompanyIsQuietWhileAmongTheLastThreeWarnedOf) {
  Owns(kC);
  for (int k = 1; k <= 3; ++k) {
    Troubled(kC + k);
    Owns(kC + k, 100, k + 1);
  }
  EXPECT_EQ(Warnings(kC), 1u);
  EXPECT_EQ(Warnings(kC), 0u);
  EXPECT_EQ(Warnings(kC + 1), 1u);
  EXPECT_EQ(Warnings(kC + 2), 1u);
  EXPECT_EQ(Warnings(kC), 0u);
  EXPECT_EQ(Warnings(kC + 3), 1u);  // the fourth warning pushes the first out
  EXPECT_EQ(Warnings(kC), 1u);
  // Once a quarter, the look at company 60 lets the oldest go.
  EXPECT_EQ(Warnings(kC + 2), 0u);
  Look(60);
  EXPECT_EQ(Warnings(kC + 2), 1u);
  ExpectNoErrors();
}

// Working capital above 200 marks a company for the weak-sister asset sale;
// a company heading for trouble with less, or an insurer, is not marked.
TEST_F(CashFlowAlertTest, ACompanyWithBusinessToSellIsMarkedForASale) {
  const struct Case {
    int32_t n;
    double working_capital;
    int32_t marked;
  } cases[] = {{kC, 250, kC}, {kC, 200, 0}, {100, 300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    g.CashStep = 0;
    g.RecentCashAlerts.Clear();
    if (c.n != kC) Corp(c.n, 2, "INS");
    Troubled(c.n);
    g.WorkingCapital(c.n) = c.working_capital;
    g.Selected = c.n;
    ASSERT_EQ(Warnings(c.n), 1u);
    EXPECT_EQ(g.CashStep, c.marked);
  }
}

// Positions that lose when the company fails, and the companies the player
// follows, raise the alert; nothing else does.
TEST_F(CashFlowAlertTest, OnlyALosingPositionOrTheSelectionRaisesTheAlert) {
  const auto option = [this](int type, int contracts) {
    g.TradingLevel(1) = 400;
    g.OptionLedger(1) = std::to_string(kC) + "|" + std::to_string(type) + "|1|" + std::to_string(contracts) +
                        "|100|2030|0|0";
  };
  const struct Case {
    const char* what;
    std::function<void()> setup;
    size_t warnings;
  } cases[] = {
      {"long stock", [&] { Owns(kC); }, 1},
      {"short stock", [&] { Owns(kC, -100); }, 0},
      {"a convertible bond", [&] {
         g.BondHoldIssuer(1, 1) = kC;
         g.BondHoldFace(1, 1) = 10;
         g.BCOUP(kC) = "2035cv|125.50|@04.00";
       }, 1},
      {"a straight bond", [&] {
         g.BondHoldIssuer(1, 1) = kC;
         g.BondHoldFace(1, 1) = 10;
         g.BCOUP(kC) = "2035@04.00";
       }, 0},
      {"bought calls", [&] { option(1, 5); }, 1},
      {"written puts", [&] { option(2, -5); }, 1},
      {"bought and written puts", [&] {
         option(2, 5);
         g.OptionLedger(2) = std::to_string(kC) + "|2|1|-5|100|2030|0|0";
       }, 1},
      {"bought puts", [&] { option(2, 5); }, 0},
      {"written calls", [&] { option(1, -5); }, 0},
      {"bought calls below the options level", [&] {
         option(1, 5);
         g.TradingLevel(1) = 300;
       }, 0},
      {"long stock, warnings suppressed", [&] {
         Owns(kC);
         g.SuppressCashSetting = 1;
       }, 0},
      {"the selected company, warnings suppressed", [&] {
         g.Selected = kC;
         g.SuppressCashSetting = 1;
       }, 1},
      {"the previously selected company", [&] { g.LastCorp = kC; }, 1},
      {"long stock, a computer player in turn", [&] {
         Owns(kC);
         g.IsComputer(1) = 1;
       }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.RecentCashAlerts.Clear();
    for (int k = 0; k <= 15; ++k) {
      g.HoldCorp(k, 1) = 0;
      g.BondHoldIssuer(k, 1) = 0;
    }
    g.OptionLedger.Clear();
    g.TradingLevel(1) = 0;
    g.SuppressCashSetting = 0;
    g.Selected = g.LastCorp = 0;
    g.IsComputer(1) = 0;
    g.BCOUP(kC).clear();
    c.setup();
    EXPECT_EQ(Warnings(kC), c.warnings);
  }
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::cash_flow_alert_test
