#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tick/big_loop.h"
#include "engine/news/events.h"
#include "engine/tick/corp_summary.h"
#include "tests/engine/books_fixture.h"
#include "tests/text/raises.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::testing::summary_record_test {
namespace {

class SummaryRecordTest : public BooksTest {};

TEST_F(SummaryRecordTest, AnActiveCorporationsTickWritesFortyOneFields) {
  Corp(500, 7, "SEVN");
  g.Quarter = 3;
  g.PL(500) = 12.5;  // no tax rate, no holdings: the net income
  SmallButStaying(500);
  TickAt(500);
  ASSERT_EQ(text::ParseCount(g.CorpSummary(500), "|"), 42);
  EXPECT_EQ(Field(500, 42), "");
  EXPECT_EQ(Field(500, 1), "0");  // the cut-down record of the quarter before
  EXPECT_EQ(Field(500, 3), "12.50");
  EXPECT_EQ(Field(500, 6), " 3");
  EXPECT_EQ(Field(500, 16), "7");
  EXPECT_EQ(Field(500, 10), "0");
  EXPECT_EQ(Field(500, 19), "0");
  EXPECT_EQ(Field(500, 30), "0");
  EXPECT_EQ(Field(500, 7), "");
  EXPECT_EQ(SummaryLatestEarnings(g, 500), 12.5);
}

// A bank closes its quarter in a block of its own; its record carries the
// year to date, this quarter's income in it, as a company's does.
TEST_F(SummaryRecordTest, TheYearToDateReachesTheRecordOfABankAsOfACompany) {
  const struct {
    int32_t n, industry;
  } cases[] = {{kBank, 1}, {500, 7}};
  for (const auto& c : cases) {
    Corp(c.n, c.industry, "CO");
    g.Owner(c.n) = c.n;
    if (c.industry == 1) {
      g.Cash(c.n) = 1000;
      g.MortgageLoans(c.n) = 9000;
      g.DemandDeposits(c.n) = 9000;
      g.BadDebtReserve(c.n) = 100;
    } else {
      SmallButStaying(c.n);
    }
    g.Quarter = 3;
    g.PL1(c.n) = 200;
    g.EarnYTD(c.n) = 150;
    g.PL(c.n) = 60;
    TickAt(c.n);
    ASSERT_EQ(text::ParseCount(g.CorpSummary(c.n), "|"), 42) << c.industry;
    EXPECT_NE(g.EarnYTD(c.n), 150) << c.industry;  // the quarter's income was added
    EXPECT_EQ(Field(c.n, 5), text::Trim(text::Using("##############.00", g.EarnYTD(c.n)))) << c.industry;
    EXPECT_EQ(Field(c.n, 2), "150.00") << c.industry;
  }
}

TEST_F(SummaryRecordTest, FieldsFollowTheirZeroRules) {
  Corp(500, 7, "SEVN");
  g.Quarter = 2;
  SetSummary(g, 500, "4.25");
  TickContext t = Ctx(500);
  SummaryBlock(g, t);
  const struct {
    long field;
    const char* text;
  } cases[] = {
      {1, "4.25"}, {2, ""}, {3, "0.00"}, {4, ""}, {5, ""}, {9, ""}, {10, "0"}, {11, ""}, {12, ""},
      {14, "0"},   {15, ""}, {16, "7"},  {17, ""}, {19, "0"}, {22, "0"}, {26, ""}, {27, ""}, {28, ""},
      {29, ""},    {30, "0"}, {31, "0"}, {32, "0"}, {35, "0"}, {38, "0"}, {39, "0"}, {40, "0"}, {41, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Field(500, c.field), c.text) << c.field;
  EXPECT_EQ(t.LABEL, "26201");
}

TEST_F(SummaryRecordTest, FieldsCarryTheQuartersFigures) {
  Corp(500, 7, "SEVN");
  g.Quarter = 2;
  g.PL1(500) = 100;
  g.SummaryAux(500) = -3.5;
  g.SummaryAux2(500) = 250;
  TickContext t = Ctx(500);
  t.STARTPE = 30.456;
  t.NetIncome = -7.257;
  t.EarningsToDate = 11;
  t.GrowthAtStart = 12;
  t.Distribution = 8.5;
  t.MARGINTXT = "14.2";
  t.Margin = 0.1234;
  t.SpendAtStart = 6;
  t.Provision = 2.5;
  t.ChargeToReserve = 0.6;
  t.TaxNote = 3;
  t.ExtraItems = 44.4;
  t.StakesSold = "601^602^";
  t.BondSale1 = -9999;
  SummaryBlock(g, t);
  const struct {
    long field;
    const char* text;
  } cases[] = {
      {2, "50.00"}, {3, "-7.26"}, {4, "25.00"}, {5, "11.00"}, {9, "601^602^"}, {10, "12"}, {12, "8.50"},
      {14, "14.2"}, {15, "-9999"}, {17, "2"},   {26, "44"},   {29, "6"},        {30, "12.3"}, {31, "3"},
      {35, "250.00"}, {38, "-3.50"}, {40, "0"}, {41, "30.46"},
  };
  for (const auto& c : cases) EXPECT_EQ(Field(500, c.field), c.text) << c.field;
  EXPECT_EQ(g.SummaryAux(500), 0);
  EXPECT_EQ(g.SummaryAux2(500), 0);
}

// An amount is zero by what its field shows: below half a cent (or half a
// unit) either way it is left empty, written "0" or kept as "0.00".
TEST_F(SummaryRecordTest, AmountsThatShowAsZeroFollowTheZeroRules) {
  const struct {
    double amount;
    const char *f3, *f12, *f22;
  } cases[] = {{0.004, "0.00", "", "0"},       {-0.004, "0.00", "", "0"},     {0.005, "0.01", "0.01", "0"},
               {-0.005, "-0.01", "-0.01", "0"}, {0.49, "0.49", "0.49", "0"}, {-0.5, "-0.50", "-0.50", "-1"},
               {0.5, "0.50", "0.50", "1"},      {1e15, "1000000000000000.00", "1000000000000000.00", "1000000000000000"}};
  for (const auto& c : cases) {
    Corp(500, 7, "SEVN");
    TickContext t = Ctx(500);
    t.NetIncome = c.amount;
    t.Distribution = c.amount;
    t.ReserveChargeAmt = c.amount;
    SummaryBlock(g, t);
    EXPECT_EQ(Field(500, 3), c.f3) << c.amount;
    EXPECT_EQ(Field(500, 12), c.f12) << c.amount;
    EXPECT_EQ(Field(500, 22), c.f22) << c.amount;
  }
}

// A mask the formatter refuses is refused at the first field written by it,
// however many of the amounts are 0, and the record is left empty.
TEST_F(SummaryRecordTest, ARefusedMaskRaisesEvenForAmountsOfZero) {
  for (const double income : {0.0, 5.0}) {
    Corp(500, 7, "SEVN");
    SetSummary(g, 500, "4.25");
    g.PL1(500) = 0;
    TickContext t = Ctx(500);
    t.MASK2 = "$##.00";
    t.NetIncome = income;
    EXPECT_RAISES(kErrIllegalCall, SummaryBlock(g, t));
    EXPECT_EQ(g.CorpSummary(500), "") << income;
  }
}

TEST_F(SummaryRecordTest, HoldingCompaniesAndFundsLeaveTheOperatingFieldsEmpty) {
  const struct {
    int32_t n, industry, quarter;
    const char* f26;
  } cases[] = {{1590, 71, 3, ""}, {1590, 71, 4, "60"}, {900, 70, 1, "60"}, {900, 71, 1, "60"}};
  for (const auto& c : cases) {
    Corp(c.n, c.industry, "HOLD");
    g.Quarter = c.quarter;
    TickContext t = Ctx(c.n);
    t.Margin = 0.2;
    t.SpendAtStart = 4;
    t.ExtraItems = 60;
    SummaryBlock(g, t);
    EXPECT_EQ(Field(c.n, 26), c.f26) << c.n << " Q" << c.quarter;
    EXPECT_EQ(Field(c.n, 29), "") << c.n;
    EXPECT_EQ(Field(c.n, 30), "") << c.n;
  }
}

TEST_F(SummaryRecordTest, BankMoneyIsShownNetOfRepayment) {
  const struct {
    double borrowed, repaid;
    const char *f7, *f13;
  } cases[] = {{5, 3, "2", ""}, {3, 5, "", "2.00"}, {4, 4, "", ""}, {0.5, 0, "", ""}, {0, 0.8, "", ""},
               {10.4, 0, "10", ""}};
  for (const auto& c : cases) {
    Corp(500, 7, "SEVN");
    TickContext t = Ctx(500);
    t.NewBorrowing = c.borrowed;
    t.REPAID = c.repaid;
    SummaryBlock(g, t);
    EXPECT_EQ(Field(500, 7), c.f7) << c.borrowed << " " << c.repaid;
    EXPECT_EQ(Field(500, 13), c.f13) << c.borrowed << " " << c.repaid;
  }
}

TEST_F(SummaryRecordTest, DividendActionIgnoresChangesUnderATenthOfAPercent) {
  const struct {
    double before, now;
    const char* action;
  } cases[] = {{0.40, 0, "-2"}, {0, 0.10, "2"}, {0.40, 0.30, "-1"}, {0.40, 0.50, "1"},
               {0.40, 0.3997, ""}, {0.40, 0.4003, ""}, {0, 0, ""}};
  for (const auto& c : cases) {
    Corp(500, 7, "SEVN");
    g.DV(500) = c.now;
    TickContext t = Ctx(500);
    t.DividendBefore = c.before;
    SummaryBlock(g, t);
    EXPECT_EQ(Field(500, 11), c.action) << c.before << " -> " << c.now;
  }
}

TEST_F(SummaryRecordTest, InactiveEntitiesKeepTheirStatusWord) {
  Corp(500, 7, "GONE");
  g.ST(500) = 2;
  SetSummary(g, 500, "BKRUP");
  TickContext t = Ctx(500);
  SummaryBlock(g, t);
  EXPECT_EQ(g.CorpSummary(500), "BKRUP");
}

// The numbers read from a record are kept until a writer changes the record:
// the quarter's cut and rewrite, a management change, a record set anew and
// the whole table cleared are followed.
TEST_F(SummaryRecordTest, KeptNumbersFollowEveryChangeOfTheRecord) {
  Corp(500, 7, "SEVN");
  g.Quarter = 3;
  g.PL(500) = 12.5;
  SmallButStaying(500);
  SetSummary(g, 500, "1|2|3.5|4|5|6|7|8|9|10|11|");
  EXPECT_EQ(SummaryField(g, 500, 3), 3.5);
  EXPECT_EQ(SummaryFieldCount(g, 500), 12);
  TickAt(500);
  EXPECT_EQ(SummaryFieldCount(g, 500), 42);
  EXPECT_EQ(SummaryField(g, 500, 1), 3.5);  // the cut-down record of the quarter before
  EXPECT_EQ(SummaryField(g, 500, 3), 12.5);
  EXPECT_EQ(SummaryField(g, 500, 30), 0);
  ChangeMgmt(g, 500, 4);
  EXPECT_EQ(SummaryField(g, 500, 30), 4);
  EXPECT_TRUE(StaleSummaries(g).empty());

  g.CorpSummary.Set(500, "9|8|7");
  EXPECT_EQ(SummaryField(g, 500, 3), 7);
  EXPECT_EQ(SummaryFieldCount(g, 500), 3);
  g.CorpSummary.Clear();
  EXPECT_EQ(SummaryField(g, 500, 3), 0);
  EXPECT_EQ(SummaryFieldCount(g, 500), 1);
  EXPECT_TRUE(StaleSummaries(g).empty());
}

// A field too large to read raises at each reading, as reading its text
// does; the fields around it read as usual.
TEST_F(SummaryRecordTest, AFieldTooLargeRaisesAtEveryReading) {
  Corp(500, 7, "SEVN");
  SetSummary(g, 500, "1|1E400|-2.5|");
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_RAISES(kErrOverflow, SummaryField(g, 500, 2));
    EXPECT_EQ(SummaryField(g, 500, 3), -2.5);
    EXPECT_EQ(SummaryField(g, 500, 4), 0);
  }
  EXPECT_TRUE(StaleSummaries(g).empty());
}

}  // namespace
}  // namespace tess::testing::summary_record_test
