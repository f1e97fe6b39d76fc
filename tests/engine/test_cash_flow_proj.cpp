// The corporate three-month cash-flow projection: the status code that the
// valuation and the quarter close act on, the -99 mark of trouble that
// comes only from repaying debt, the quarter close's growth and dividend
// response, and the report a player reads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_tables.h"
#include "engine/tick/corp_summary.h"
#include "market/market_tables.h"
#include "tests/engine/cash_flow_world.h"

namespace tess::testing::cash_flow_proj_test {
namespace {

class CashFlowProjTest : public CashFlowWorld {};

TEST_F(CashFlowProjTest, BanksPlayersAndEmptySlotsGetNoProjection) {
  Corp(20, 1, "BANK");
  EXPECT_EQ(CashFlowProj(g, 20, 1), 0);
  EXPECT_TRUE(hp.processes.Notices().empty());
  const ReportCapture r = Report(20);
  EXPECT_TRUE(r.lines.empty());
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  EXPECT_EQ(hp.processes.Notices()[0], "Cash flow projections are not available for banks");
  EXPECT_EQ(CashFlowProj(g, 1, 1), 0);
  EXPECT_EQ(CashFlowProj(g, 700, 1), 0);
  ExpectNoErrors();
}

// The status by the projected flow P against the present cash, with the
// credit line: the flow comes from a bond issue due (no interest), the
// dividend and interest on the cash.
TEST_F(CashFlowProjTest, StatusFollowsTheFlowTheCashAndTheCreditLine) {
  const struct Case {
    const char* what;
    double cash, dv;
    int32_t due;
    double credit, loan, cd_rate;
    int32_t status;
  } cases[] = {
      {"interest on cash: the flow is positive", 10000, 0, 0, 0, 0, 4, 1},
      {"a flow of exactly 0 does not grow the cash", 100, 0, 0, 0, 0, 0, 2},
      {"a quarter of the cash", 1000, 0, 250, 0, 0, 0, 2},
      {"more than a quarter", 1000, 0, 300, 0, 0, 0, 3},
      {"more than half, with a credit line", 1000, 0, 600, 50, 0, 0, 4},
      {"more than half, without one", 1000, 0, 600, 0, 0, 0, 5},
      {"cash ending at exactly 0 is not negative", 100, 0, 100, 0, 0, 0, 5},
      {"negative, the line covers the flow", 1000, 0, 1200, 500, 0, 0, 6},
      {"negative, no credit line", 100, 8, 0, 0, 0, 0, 8},
      {"negative, the line is short of the flow", 100, 8, 0, 50, 0, 0, 7},
      {"negative, the line covers the cash deficit", 100, 8, 0, 150, 0, 0, 6},
      {"the loan repayment, borrowed again, still short", 100, 8, 0, 90, 1000, 0, 7},
      {"the loan repayment, borrowed again, covers it", 100, 8, 0, 110, 1000, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Cash(kC) = c.cash;
    g.DV(kC) = c.dv;
    g.Loan(kC) = c.loan;
    g.CDRate = static_cast<float>(c.cd_rate);
    IssueDue(kC, c.due);
    EXPECT_EQ(CloseStatus(kC, c.credit), c.status);
    EXPECT_EQ(g.PassVal1, 0);
    EXPECT_EQ(g.BorrowPower, c.cash);  // the rounded cash
  }
  ExpectNoErrors();
}

TEST_F(CashFlowProjTest, MinusNinetyNineMarksTroubleThatOnlyTheDebtMakes) {
  const struct Case {
    const char* what;
    int32_t due;
    double dv;
    int32_t status;
    double mark;
  } cases[] = {
      {"a positive flow, then a bond issue to repay", 100, 0, 2, -99},
      {"a positive flow and nothing due", 0, 0, 1, 0},
      {"a negative flow", 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Cash(kC) = 1000;
    g.CDRate = 4;
    g.DV(kC) = c.dv;
    IssueDue(kC, c.due);
    g.PassVal1 = 5;
    EXPECT_EQ(CashFlowProj(g, kC, 1), c.status);
    EXPECT_EQ(g.PassVal1, c.mark);
    g.PassVal1 = 0;
  }
  ExpectNoErrors();
}

// Mode 2 with the figure of the quarter close: the growth rate of a company
// rated below 7 whose rating class is not crowded falls with the outlook
// and the margin u; a rising market lifts any company with a wide margin.
TEST_F(CashFlowProjTest, TheQuarterCloseCutsGrowthByOutlookAndMargin) {
  const struct Case {
    const char* what;
    int32_t due;
    double credit;
    int32_t u, rating, crowded, adjust, gr, after;
  } cases[] = {
      {"6: a thin margin", 1200, 500, 9, 5, 0, 0, 20, 8},
      {"6: a wide margin", 1200, 500, 16, 5, 0, 0, 20, 20},
      {"5: under 13", 600, 0, 12, 5, 0, 0, 20, 10},
      {"5: 13", 600, 0, 13, 5, 0, 0, 20, 20},
      {"4: under 15", 600, 50, 14, 5, 0, 0, 20, 12},
      {"3: under 17", 300, 0, 16, 5, 0, 0, 20, 16},
      {"3: growth of 8 is kept", 300, 0, 16, 5, 0, 0, 8, 8},
      {"5: rated 7", 600, 0, 12, 7, 0, 0, 20, 20},
      {"5: a crowded rating class", 600, 0, 12, 5, 1, 0, 20, 20},
      {"2: a rising market and a wide margin", 100, 0, 21, 5, 0, 1, 20, 23},
      {"2: rated 8 too", 100, 0, 21, 8, 0, 1, 20, 23},
      {"2: a narrow margin", 100, 0, 14, 8, 0, 1, 20, 20},
      {"2: no rising market", 100, 0, 21, 8, 0, 0, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Cash(kC) = 1000;
    g.CredRating(kC) = c.rating;
    g.RatingCount(5) = c.crowded;
    g.IndAdjust = c.adjust;
    g.GR(kC) = static_cast<int16_t>(c.gr);
    g.DV(kC) = 0;
    IssueDue(kC, c.due);
    CloseStatus(kC, c.credit, c.u);
    EXPECT_EQ(g.GR(kC), c.after);
  }
  // Cash running out: the growth rate turns negative.
  g.RatingCount(5) = 0;
  g.CredRating(kC) = 5;
  for (int i = 0; i < 10; ++i) {
    g.GR(kC) = 20;
    IssueDue(kC, 1200);
    ASSERT_EQ(CloseStatus(kC, 0), 8);
    EXPECT_GE(g.GR(kC), -10);
    EXPECT_LE(g.GR(kC), -2);
  }
  ExpectNoErrors();
}

// The dividend by outlook and yield (a value of 1000 for one share: a DV of
// 10 yields 1 %); the dividend itself is the flow.
TEST_F(CashFlowProjTest, TheQuarterCloseSetsTheDividendByOutlookAndYield) {
  const struct Case {
    const char* what;
    int32_t industry;
    double dv, cash;
    int32_t status;
    double after;
  } cases[] = {
      {"cash running out ends it", 6, 20, 100, 8, 0},
      {"5, yielding 2 %: halved", 6, 20, 900, 5, 10},
      {"5, yielding 1 %: kept", 6, 10, 450, 5, 10},
      {"3, yielding 3 %: cut by a quarter", 6, 30, 2000, 3, 22.5},
      {"2, yielding 1 %: raised to 2 %", 6, 10, 100000, 2, 20},
      {"2, a utility yielding 1 %: raised to 3 %", 69, 10, 100000, 2, 30},
      {"2, a utility yielding 8 %: kept", 69, 80, 1000000, 2, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.IndNum(kC) = c.industry;
    g.MktValue(kC) = 1000;
    g.DV(kC) = c.dv;
    g.Cash(kC) = c.cash;
    EXPECT_EQ(CloseStatus(kC, 0), c.status);
    EXPECT_DOUBLE_EQ(g.DV(kC), c.after);
  }
  ExpectNoErrors();
}

TEST_F(CashFlowProjTest, FundsAreNeverAdjustedByTheClose) {
  constexpr int32_t kFund = 1590;
  Corp(kFund, 71, "FND", 1000);
  g.DV(kFund) = 20;
  g.GR(kFund) = 20;
  g.Cash(kFund) = 10;
  IssueDue(kFund, 1200);
  EXPECT_EQ(CloseStatus(kFund, 0, 0), 8);
  EXPECT_EQ(g.DV(kFund), 20);
  EXPECT_EQ(g.GR(kFund), 20);
}

// A full quarterly record gives the profit rate (field 30), corrected when
// the spending rate (field 29) moves by more than 4 during the quarter; a
// short one sends the projection to the industry's supply and demand.
TEST_F(CashFlowProjTest, TheProfitRateComesFromTheRecordOrTheIndustry) {
  g.WorkingCapital(kC) = 1000;
  g.SpendRate(kC) = 5;
  g.MgmtQuality(kC) = 3;
  g.IndDemand(6) = 1000000000;  // capacity is nowhere near demand
  const auto profit = [&](const std::string& record) {
    SetSummary(g, kC, record);
    const ReportCapture r = Report(kC);
    return r.Find([](const std::string& l) { return l.starts_with("   Net Profit from Business Operations: "); });
  };
  std::string record;
  for (int k = 1; k <= 41; ++k) record += (k == 29 ? "5" : k == 30 ? "12.0" : "") + std::string("|");
  const std::string label = "   Net Profit from Business Operations: ";
  EXPECT_EQ(profit(record), label + Field("30.00"));
  // A spending rate of 12 now, against 5 at the next turn, a quarter of the
  // cycle away: 12 + 12 - (5 x 0.75 + 12 x 0.25) = 17.25 %.
  record.replace(record.find("|5|") + 1, 1, "12");
  EXPECT_EQ(profit(record), label + Field("43.13"));
  // The carried figure alone: the industry's shortfall caps at 50 %,
  // plus management 3 less spending 5.
  EXPECT_EQ(profit("12.5"), label + Field("120.00"));
  ExpectNoErrors();
}

// Tax credits, planned capital spending and the working capital released
// belong to an operating company; an insurer with the same figures has its
// underwriting result and reserve change instead.
TEST_F(CashFlowProjTest, OnlyCompaniesSpendCapitalAndUseCredits) {
  constexpr int32_t kInsurer = 100;
  Corp(kInsurer, 2, "INS", 100);
  const struct {
    int32_t n;
    bool company;
  } cases[] = {{kC, true}, {kInsurer, false}};
  for (const auto& c : cases) {
    g.Cash(c.n) = 10000;
    g.CDRate = 4;  // 100 of interest: a tax to set credits against
    g.GR(c.n) = 10;
    g.WorkingCapital(c.n) = 1000;
    g.BusinessAssets(c.n) = 800;
    g.PolicyReserves(c.n) = 400;
    g.TaxCred(c.n) = 5;
    const ReportCapture r = Report(c.n);
    const auto shown = [&](const std::string& start) {
      return !r.Find([&](const std::string& l) { return l.starts_with(start); }).empty();
    };
    for (const char* line : {"   Less: Planned Capital Expenditures:  ", "   Adjust: Change in Working Capital:   ",
                             "   Less: Usable Tax Credits:            "})
      EXPECT_EQ(shown(line), c.company) << c.n << " " << line;
    for (const char* line : {"   Underwriting Profit or Loss:         ", "   Adjust: Change in Insurance Reserve: "})
      EXPECT_EQ(shown(line), !c.company) << c.n << " " << line;
  }
  ExpectNoErrors();
}

std::vector<std::string> GoldenLines(const std::string& name) {
  std::ifstream in(std::string(TESS_SOURCE_DIR) + "/tests/engine/golden/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A cash shortfall with a credit line that is no number is an overflow,
// as formatting the line for the report is, whether or not the report is
// shown; a finite line gives the status quietly.
TEST_F(CashFlowProjTest, ACreditLineThatIsNoNumberFailsTheProjection) {
  const struct Case {
    const char* what;
    double credit;
    int32_t status;
    bool fails;
  } cases[] = {
      {"a finite line short of the flow", 50, 7, false},
      {"an infinite line", std::numeric_limits<double>::infinity(), 0, true},
      {"a line that is not a number", std::nan(""), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.Cash(kC) = 100;
    g.DV(kC) = 8;
    g.Loan(kC) = 0;
    IssueDue(kC, 0);
    if (c.fails) errors.Expect("CashFlowProj", kErrOverflow);
    EXPECT_EQ(CloseStatus(kC, c.credit), c.status);
    errors.Check();
  }
}

// A company with a subsidiary, a bond issue due, a dividend, an
// extraordinary gain and cash earning interest: every part of the report.
TEST_F(CashFlowProjTest, TheReportKeepsItsLayout) {
  constexpr int32_t kSub = 400;
  g.CorpName(kC) = "Golden Widgets Inc";
  g.Sym(kC) = "GWI";
  g.MktValue(kC) = 500;
  g.Shares(kC) = 2;
  g.DV(kC) = 0.4;
  g.Cash(kC) = 2000;
  g.CDRate = 4;
  g.WorkingCapital(kC) = 1000;
  g.BusinessAssets(kC) = 150;
  g.GR(kC) = 4;
  g.SpendRate(kC) = 5;
  g.XORD(kC) = 5;
  std::string record;
  for (int k = 1; k <= 41; ++k) record += (k == 29 ? "5" : k == 30 ? "12.0" : "") + std::string("|");
  SetSummary(g, kC, record);
  g.JBOS(kC) = 100;
  g.BCOUP(kC) = "2030@06.00";
  Corp(kSub, 8, "TNY", 50);
  g.CorpName(kSub) = "Tinyco";
  g.DV(kSub) = 0.1;
  g.ProjEarn(kSub) = 6.6;
  Holds(kC, 1, kSub, 85);
  const ReportCapture r = Report(kC);
  ExpectNoErrors();
  EXPECT_EQ(r.caption, "  === Golden Widgets Inc PROJECTED CHANGES IN CASH EQUIVALENTS ===");
  EXPECT_EQ(r.printable, 1);
  const std::vector<std::string> golden = GoldenLines("cash_flow_report.txt");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(r.lines, golden) << [&] {
    std::string shown;
    for (const std::string& l : r.lines) shown += l + "\n";
    return shown;
  }();
}

TEST_F(CashFlowProjTest, AValueAbove1000ShowsWholeUnits) {
  g.Cash(kC) = 2000;
  g.CDRate = 4;
  const auto interest = [&](double value) {
    g.MktValue(kC) = value;
    return Report(kC).Find([](const std::string& l) { return l.starts_with("   Interest Income on Cash"); });
  };
  EXPECT_EQ(interest(1000), "   Interest Income on Cash Balance:     " + Field("20.00"));
  EXPECT_EQ(interest(1000.5), "   Interest Income on Cash Balance:     " + Field("20"));
}

TEST_F(CashFlowProjTest, WithNothingDueOneLineGivesTheFlow) {
  g.Cash(kC) = 2000;
  g.CDRate = 4;
  const ReportCapture r = Report(kC);
  int flows = 0;
  for (const std::string& l : r.lines) flows += l.starts_with("PROJECTED 3-MONTH CASH FLOW:            ");
  EXPECT_EQ(flows, 1);
  EXPECT_EQ(r.Find([](const std::string& l) { return l.starts_with("PROJ. CASH FLOW BEFORE"); }), "");
}

TEST_F(CashFlowProjTest, AFundReportsDistributableIncomeAndNoTax) {
  constexpr int32_t kFund = 1590;
  Corp(kFund, 71, "FND", 400);
  g.Cash(kFund) = 200000;
  g.CDRate = 4;
  const ReportCapture r = Report(kFund);
  const auto line = [&](const std::string& start) {
    return r.Find([&](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_EQ(line("GROSS ETF"), "GROSS ETF DISRIBUTABLE INCOME ITEMS:    " + Field("2000.00"));
  EXPECT_EQ(line("ETF NET INCOME"), "ETF NET INCOME (MUST DISTRIBUTE 90%):   " + Field("2000.00"));
  EXPECT_NE(line("NOTE: ETFs ARE NOT SUBJECT TO ANY TAXES IN THIS SIMULATION."), "");
  EXPECT_EQ(line("   Less: Distribute 90%"), "   Less: Distribute 90% of Net Income:  " + Field("-1800.00"));
  for (const char* absent : {"TOTAL TAXABLE", "TENTATIVE", "ADJUSTED INC. TAX"}) EXPECT_EQ(line(absent), "") << absent;
}

// The Ethereum trust pays 1 % a year while 90 % of its income falls short
// of it; paid beyond its income, part of it returns capital.
TEST_F(CashFlowProjTest, TheCryptoTrustsPayTheirMinimumDividend) {
  Corp(kEthereumTrust, 71, "ETHT", 400);
  const struct Case {
    double cash;
    const char* dividend;
    const char* caveat;
  } cases[] = {
      {2000, "   Less: Pay Dividend at 1% Annual Rate:" "           -100.00",
       "     may partly be a non-taxable return of capital."},
      {200000, "   Less: Distribute 90% of Net Income:  " "          -1800.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    g.Cash(kEthereumTrust) = c.cash;
    g.CDRate = 4;
    const ReportCapture r = Report(kEthereumTrust);
    EXPECT_EQ(r.Find([](const std::string& l) { return l.starts_with("   Less: "); }), c.dividend);
    EXPECT_EQ(r.Find([](const std::string& l) { return l.starts_with("     may "); }), c.caveat);
    EXPECT_EQ(r.Find([](const std::string& l) { return l.starts_with("     Projected cash flow"); }), "");
  }
}

TEST_F(CashFlowProjTest, TheNoteNamesASingleSubsidiary) {
  const struct Case {
    const char* what;
    std::vector<std::pair<int32_t, std::string>> subs;
    int64_t pct;
    const char* second, *third;
  } cases[] = {
      {"a short name", {{400, "Tinyco"}}, 80,
       "     tax rules between ABC and its 80%-owned subsidiary Tinyco,",
       "     since ABC and Tinyco have overlapping reporting periods."},
      {"a long name", {{400, "Longname Holdings"}}, 90,
       "     tax rules between ABC and its one 80%-owned subsidiary SB400,",
       "     since ABC and SB400 have overlapping reporting periods."},
      {"three", {{400, "A"}, {401, "B"}, {402, "C"}}, 100,
       "     tax rules between ABC and its three 80%-owned subsidiaries,",
       "     since ABC and its subs have overlapping reporting periods."},
      {"below 80 %", {{400, "Tinyco"}}, 79, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k <= 15; ++k) g.HoldCorp(k, kC) = 0;
    int slot = 0;
    for (const auto& [n, name] : c.subs) {
      Corp(n, 8, "SB" + std::to_string(n));
      g.CorpName(n) = name;
      Holds(kC, ++slot, n, c.pct);
    }
    const ReportCapture r = Report(kC);
    const auto at = [&](const std::string& start) {
      return r.Find([&](const std::string& l) { return l.starts_with(start); });
    };
    EXPECT_EQ(at("     tax rules"), c.second);
    EXPECT_EQ(at("     since"), c.third);
    EXPECT_EQ(at("     Note that"), *c.second ? "     Note that this projection may be distorted by interactions of " : "");
    EXPECT_EQ(at("     in asset values"), "     in asset values subsequent to the present date.");
  }
}

}  // namespace
}  // namespace tess::testing::cash_flow_proj_test
