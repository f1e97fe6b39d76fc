/*
 * Runs the economic statistics page against a world of known figures and compares the captured
 * report line by line, blanks included. The fixture's constructor sets the figures, a test may
 * then override some of them, and Show captures the page, so overrides have to come before Show.
 * Lines are counted from 1, and Body drops the common indent so that the expected strings start at
 * the first column of the text. The tests cover the normal page, the layout of the footnotes,
 * rates that print as (NONE), and a country number that stops the page.
 */
#include "reports/econ_stats.h"

#include <string>

#include "tests/reports/report_fixture.h"

namespace tess::testing::econ_stats_test {
namespace {

const std::string kIndent(7, ' ');

class EconStatsTest : public ReportWorld {
 protected:
  EconStatsTest() {
    g.GDPRate = 2.5f;
    g.PrimeRate = 6.25f;
    g.LongBondDue = "2050@10.50";
    g.ShortBondDue = "2035@04.25";
    g.LongBondPrice = 98.5f;
    g.ShortBondPrice = 101.25f;
    g.HousingStarts = 1450;
    g.CorpTaxRate = 30;
    // Shows up as 20% on the capital gains line, next to 35% for ordinary income. With Difficulty
    // at 1 both lines read (NONE) instead.
    g.IndivTaxRate = 20;
    g.Difficulty = 2;
    g.SharesTaxCountry = 3;
    g.CountryName(3) = "CANADA";
    g.CarbonTaxRate = 4;
    // Oil at 0 and health care at -1 cover both kinds of rate that print (NONE).
    g.OilTaxRate = 0;
    g.HealthTaxRate = -1;
    // Crude is held in hundreds of dollars: 0.8 prints as $80.00.
    g.OilPrice = 0.8f;
    g.StockIndex = 5123.456;
    g.StartYear = g.Year = 2030;
    g.ExchRate = 1;
    g.UnitLetter = "M";
    g.PickWhat = "ChangeCorp";  // the page itself never links
  }

  // The report is taken by reference before the page runs and read after it, so a change to g made
  // after this call no longer reaches the text.
  const ShownReport& Show() {
    ShownReport& r = Capture();
    EconStats(g);
    return r;
  }

  // Line i without the indent every line from 2 to 63 carries.
  static std::string Body(const ShownReport& r, size_t i) { return r.Line(i).substr(7); }
};

TEST_F(EconStatsTest, TheFiguresOfThePage) {
  const ShownReport& r = Show();
  ASSERT_TRUE(r.shown);
  // An assertion, so that the test stops here if lines are lacking and the checks below do not
  // read past the end.
  ASSERT_EQ(r.lines.size(), 65u);  // "@END" on line 65
  EXPECT_EQ(r.Line(1), "");
  EXPECT_EQ(Body(r, 2), "                 ECONOMIC STATISTICS AND DATA:");
  EXPECT_EQ(Body(r, 3), "                 -----------------------------");
  EXPECT_EQ(Body(r, 5), "CURRENT GROWTH RATE, U.S. GDP:     2.5%  [1]");
  EXPECT_EQ(Body(r, 6), "PRIME INTEREST RATE ON LOANS:     6.25%");
  // A coupon of 10 or more keeps its digits; 04.25 drops the zero and the
  // price moves one blank right, so both prices stand in one column.
  EXPECT_EQ(Body(r, 7), "PRICE OF 10.50% T-BOND OF 2050:  98.50% of Par  [2]");
  EXPECT_EQ(Body(r, 8), "PRICE OF 4.25% T-BOND OF 2035:  101.25% of Par");
  EXPECT_EQ(Body(r, 9), "ANNUAL HOUSING STARTS:            1450 thousand units");
  EXPECT_EQ(Body(r, 10), "INCOME TAX RATES:");
  EXPECT_EQ(Body(r, 11), "  Corporate Income Tax Rate:        30%");
  EXPECT_EQ(Body(r, 12), "  Indiv. Rate on Ordinary Income:   35%");
  EXPECT_EQ(Body(r, 13), "  Indiv. Rate on Capital Gains:     20%");
  EXPECT_EQ(Body(r, 14), "OTHER TAX RATES (TAXES ON CAPITAL):");
  // The fixture gives no rate for this tax, only its country. With SharesTaxCountry at 0 the line
  // reads (NONE).
  EXPECT_EQ(Body(r, 15), "  Corporate Shares Tax:              2%   [3]");
  EXPECT_EQ(Body(r, 16), "  Carbon (Global Warming) Tax:       4%   [4]");
  EXPECT_EQ(Body(r, 17), "  Oil Windfall Profits Tax:       (NONE)  [5]");
  EXPECT_EQ(Body(r, 18), "  Health Care Industries Tax:     (NONE)  [6]");
  EXPECT_EQ(Body(r, 19), "CRUDE OIL SPOT PRICE / BARREL:  $80.00 (In U.S. dollars)  [7]");
  EXPECT_EQ(Body(r, 20), "GLOBAL 1500 STOCK INDEX:       5123.46");
  EXPECT_EQ(Body(r, 21), "NATIONAL DEBT:              17,000,000  Million");
  EXPECT_EQ(Body(r, 22), std::string(65, '-'));
  EXPECT_EQ(Body(r, 59), std::string(65, '-'));
  EXPECT_EQ(r.caption, "           === ECONOMIC DATA ===");
  EXPECT_EQ(r.extra_width, 54);
  EXPECT_TRUE(r.printable);
}

TEST_F(EconStatsTest, FootnotesWithTheirBuiltLines) {
  const ShownReport& r = Show();
  EXPECT_EQ(Body(r, 30), "    January 1, 2050 and January 1, 2035.");
  EXPECT_EQ(Body(r, 34), "    (currently, CANADA). Corporate owners pay quarterly.");
  EXPECT_EQ(Body(r, 54), "[7] The \"spot\" price of a commodity is the current market");
  // The line on which each footnote starts. The closest starts are four lines apart, so the line
  // after a mark still belongs to the same note.
  const struct {
    size_t line;
    const char* mark;
  } notes[] = {{24, "[1] "}, {28, "[2] "}, {32, "[3] "}, {38, "[4] "}, {44, "[5] "}, {49, "[6] "}, {54, "[7] "}};
  for (const auto& n : notes) {
    EXPECT_EQ(Body(r, n.line).substr(0, 4), n.mark);
    EXPECT_EQ(Body(r, n.line + 1).substr(0, 4), "    ") << n.line + 1;  // the note goes on indented
  }
  for (size_t i = 2; i <= 63; ++i) {
    const std::string& line = r.Line(i);
    // Even a blank line in this range has to carry the indent; the assertion also keeps a short
    // line from reaching the checks below.
    ASSERT_GE(line.size(), 7u) << i;
    EXPECT_EQ(line.substr(0, 7), kIndent) << i;
    if (i != 34) {
      EXPECT_LE(line.size(), 7u + 65u) << i;  // the notes keep within 65 columns
    }
    EXPECT_EQ(line.find("@C"), std::string::npos) << i;
  }
}

TEST_F(EconStatsTest, RatesThatAreNotCharged) {
  // Takes away both individual rates but leaves the corporate rate at 30%.
  g.Difficulty = 1;
  g.SharesTaxCountry = 0;
  g.CarbonTaxRate = -1;
  g.OilTaxRate = 12;
  g.HealthTaxRate = 3;
  const ShownReport& r = Show();
  EXPECT_EQ(Body(r, 11), "  Corporate Income Tax Rate:        30%");
  EXPECT_EQ(Body(r, 12), "  Indiv. Rate on Ordinary Income: (NONE)");
  EXPECT_EQ(Body(r, 13), "  Indiv. Rate on Capital Gains:   (NONE)");
  EXPECT_EQ(Body(r, 15), "  Corporate Shares Tax:           (NONE)  [3]");
  EXPECT_EQ(Body(r, 16), "  Carbon (Global Warming) Tax:    (NONE)  [4]");
  EXPECT_EQ(Body(r, 17), "  Oil Windfall Profits Tax:         12%   [5]");
  EXPECT_EQ(Body(r, 18), "  Health Care Industries Tax:        3%   [6]");
  EXPECT_EQ(Body(r, 34), "    (currently, not imposed). Corporate owners pay quarterly.");
}

TEST_F(EconStatsTest, AShareTaxCountryOutsideTheTableIsReported) {
  g.SharesTaxCountry = 90;
  // The error is announced before Show raises it; the page is then given up and never counts as
  // shown.
  errors.Expect("EconStats", kErrOutOfRange);
  EXPECT_FALSE(Show().shown);
}

}  // namespace
}  // namespace tess::testing::econ_stats_test
