/*
 * Checks two projection reports, one listing every industry and one ranking the companies of a
 * single industry, by comparing captured text with expected columns. The base fixture sets up a
 * quiet economy with named industries; tests then add companies, set demand or growth, run a
 * report and find its lines by position, link tag or symbol. Running a report also changes the
 * game: it balances demand, clamps growth rates and can move prices. Some tests therefore check
 * the game state afterwards, and those that loop over cases set their inputs again before the next
 * report. CompanyLinesTest narrows the setup to one industry whose demand of 100 lets working
 * capital be read as a percentage share.
 */
#include "market/industry_reports.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/market/fixture.h"
#include "tests/market/quiet_economy.h"
#include "tests/market/report_capture.h"

namespace tess::testing::industry_reports_test {
namespace {

constexpr int kResearch = 3;    // competes by research and development
constexpr int kMarketing = 12;  // by marketing

// The line must have at least n characters: with fewer, the unsigned subtraction wraps round and
// substr throws.
std::string Tail(const std::string& line, size_t n) { return line.substr(line.size() - n); }

class IndustryReportTest : public MarketTest {
 protected:
  IndustryReportTest() {
    QuietEconomy(g);
    g.CreditMultiple = 2.5;
    g.CurrencyLocked = 1;
    g.NoGame = "N";
    g.IndName(1) = "BANKS";
    g.IndName(2) = "INSURANCE";
    g.IndName(70) = "HOLDING COMPANIES";
    g.IndName(71) = "EXCHANGE-TRADED FUNDS";
    // Names that sort against their numbers: industry 3 comes last.
    for (int k = 3; k <= 69; ++k) {
      // The numbers run from 97 for industry 3 down to 31 for industry 69. All have two digits, so
      // sorting them as text also sorts them as numbers.
      g.IndName(k) = "GROUP " + std::to_string(100 - k);
      g.IndDemand(k) = 1000;
    }
    // Replaces "GROUP 88", which leaves 66 GROUP names and puts industry 12 ahead of them in the
    // sorted list.
    g.IndName(kMarketing) = "GAMES";
  }

  // An active company with symbol `sym`, its net worth made of cash and
  // working capital.
  void Company(int n, int industry, const std::string& sym, double work_cap, double cash, double value) {
    // Calling this again for the same n overwrites the values below, which lets a test reuse one
    // company for several cases. Net worth comes out as work_cap + cash, so a negative cash can
    // bring it to zero or below.
    Activate(n, industry);
    g.Sym(n) = sym;
    g.WorkingCapital(n) = work_cap;
    g.Cash(n) = cash;
    g.MktValue(n) = value;
    g.Shares(n) = 10;
    g.BA(n) = 12;
  }

  ShownReport ShowAll() {
    ShownReport r;
    // The capture has to be in place before the report runs, because it is what takes the report's
    // text into r.
    CaptureReport(hp.ui, r);
    AllIndustriesProjections(g);
    return r;
  }

  ShownReport ShowOne(int16_t k) {
    ShownReport r;
    CaptureReport(hp.ui, r);
    SingleIndustryProjections(g, k);
    return r;
  }

  // The line of industry k in the all-industries report.
  static std::string IndustryLine(const ShownReport& r, int k) {
    // Room for "@I", four digits and the closing zero, 7 bytes in all; industry 5 gives "@I0005".
    char tag[8];
    std::snprintf(tag, sizeof tag, "@I%04d", k);
    for (const auto& line : r.lines)
      if (line.size() > 6 && Tail(line, 6) == tag) return line;
    // A missing industry gives an empty line. A caller that then takes columns from the middle of
    // it gets an exception from substr, so the test fails rather than passing unnoticed.
    return "";
  }
};

// ---- All industries ----

TEST_F(IndustryReportTest, AllIndustriesListsEveryIndustryByNameWithItsLink) {
  // Different values with different signs, so that swapping the two growth columns would show in
  // the line of industry 5 checked at the end.
  g.IndGrowth(5) = 4;
  g.IDGRO(5) = -3;
  const ShownReport r = ShowAll();
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(r.Line(4), "  6-MONTH INDUSTRY GROWTH RATE PROJECTIONS (NON-FINANCIAL INDUSTRIES):");
  EXPECT_EQ(r.Line(5), std::string(72, '-'));
  EXPECT_EQ(r.Line(8), " INDUSTRY GROUP:        GROWTH RATE  GROWTH RATE  CAP. ASSETS    TREND");
  EXPECT_EQ(r.Line(9), std::string(72, '-'));
  std::vector<std::string> listed(r.lines.begin() + 9, r.lines.begin() + 80);
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  std::vector<std::string> tags;
  for (const auto& line : listed) {
    ASSERT_EQ(line.size(), 254u) << line;
    EXPECT_EQ(line.substr(248, 2), "@I");
    tags.push_back(Tail(line, 4));
  }
  // 71 rows with 71 different tags: no industry is listed twice and none is left out.
  EXPECT_EQ(std::set<std::string>(tags.begin(), tags.end()).size(), 71u);
  // BANKS, EXCHANGE-TRADED FUNDS, GAMES, GROUP 31 (69) .. GROUP 97 (3),
  // HOLDING COMPANIES, INSURANCE.
  const std::vector<std::string> ends = {tags[0], tags[1], tags[2], tags[3], tags[68], tags[69], tags[70]};
  EXPECT_EQ(ends, (std::vector<std::string>{"0001", "0071", "0012", "0069", "0003", "0070", "0002"}));
  EXPECT_EQ(r.Line(81), std::string(72, '-'));
  EXPECT_EQ(r.Line(82), "* N/A means Not Applicable");
  EXPECT_EQ(r.lines.size(), 85u);  // "@END" on line 85
  EXPECT_EQ(r.caption, "           === ANNUAL GROWTH RATES FOR ALL INDUSTRIES ===");
  EXPECT_EQ(r.extra_width, 50);
  EXPECT_TRUE(r.printable);
  // An industry without capacity: a shortfall of 100 % now and ahead.
  EXPECT_EQ(IndustryLine(r, 5).substr(0, 72),
            "GROUP 95                      4%         -3%        100.0%      STABLE  ");
  EXPECT_TRUE(errors.empty());
}

TEST_F(IndustryReportTest, FinancialAndHoldingIndustriesReadNotApplicable) {
  const ShownReport r = ShowAll();
  const std::string na = "N/A         N/A          N/A         N/A *";
  for (int k : {1, 2, 70, 71}) {
    const std::string line = IndustryLine(r, k);
    const std::string name = g.IndName(k);
    // The name is padded to 29 columns, where the first N/A begins. The padding length is an
    // unsigned subtraction, so a name used here may not be longer than 29 characters.
    EXPECT_EQ(line.substr(0, 29 + na.size()), name + std::string(29 - name.size(), ' ') + na) << k;
  }
}

TEST_F(IndustryReportTest, TrendComparesTheShortfallNowAndHalfAYearAhead) {
  // The expected words follow the whole percent, not the size of the change: 4.9 to 5.1 crosses 5
  // and counts as a move, while 4.2 to 4.9 stays within 4 and is stable. A growing shortfall reads
  // as IMPROVING, a shrinking one as DECLINING.
  const struct {
    double now, ahead;  // shortfall of capacity against demand, %
    const char* word;
  } cases[] = {
      {4.2, 4.9, " STABLE  "}, {4.9, 5.1, "IMPROVING"}, {5.1, 4.9, "DECLINING"},
      {-0.5, -0.2, " STABLE  "}, {3.9, 3.1, " STABLE  "}, {-1.5, -0.2, "IMPROVING"},
  };
  for (const auto& c : cases) {
    // Two companies of industry 5 on a demand of 1,000: the second grows
    // (or shrinks) 10 % a year, which moves the capacity half a year ahead.
    const double now = 1000 * (1 - c.now / 100);
    const double ahead = 1000 * (1 - c.ahead / 100);
    const int16_t growth = ahead > now ? 20 : -20;
    // Ten times the wanted change, so that a move of one tenth in the second company produces it.
    // For 4.2 to 4.9, capacity must go from 958 to 951: the second company gets 70 and loses 7,
    // and the first holds the other 888.
    const double second = std::abs(ahead - now) * 10;
    Company(200, 5, "ONE", now - second, 0, 10);
    Company(201, 5, "TWO", second, 0, 10);
    g.GR(201) = growth;
    // Set again for each case, because the report of the case before may have changed the demand.
    g.IndDemand(5) = 1000;
    const std::string line = IndustryLine(ShowAll(), 5);
    EXPECT_EQ(line.substr(63, 9), c.word) << c.now << " -> " << c.ahead;
  }
}

TEST_F(IndustryReportTest, EachOperatingIndustryIsBalancedTwice) {
  g.IndDemand(1) = 1000;
  // Two looks take 1000 to 990 and then to 980, the fraction of 980.1 being dropped. Industry 1
  // has no projections, so its demand stays as set.
  ShowAll();
  // Without capacity every look cuts demand by 1 %.
  EXPECT_EQ(g.IndDemand(7), 980);
  EXPECT_EQ(g.IndDemand(69), 980);
  EXPECT_EQ(g.IndDemand(1), 1000);
}

TEST_F(IndustryReportTest, AnIndustryWithoutDemandEndsTheReportWithAnError) {
  g.IndDemand(9) = 0;
  AllIndustriesProjections(g);  // no report window is scripted: none may open
  errors.Expect("All Industries Projections", kErrDivideByZero);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrDivideByZero);
  EXPECT_EQ(errors[0].routine, "All Industries Projections");
  EXPECT_EQ(errors[0].diagnostic, "");
  // For this report the error's entity field carries the number of the industry being worked on,
  // not a company.
  EXPECT_EQ(errors[0].entity, 9);
}

// ---- Single industry ----

TEST_F(IndustryReportTest, IndustriesWithoutProjectionsGetAShortText) {
  // Industry 0 stands for no selection and gets its own text. Industry 70 is named without the
  // "INDUSTRY." that follows the names of 1 and 2, although the caption adds the word for all of
  // them.
  const struct {
    int16_t k;
    const char* line4;
    const char* line6;
  } cases[] = {
      {0, "You must select an industry first, to display info for that industry.", ""},
      {1, "     No projections available for the currently selected industry group:", "     BANKS INDUSTRY."},
      {2, "     No projections available for the currently selected industry group:",
       "     INSURANCE INDUSTRY."},
      {70, "     No projections available for the currently selected industry group:", "     HOLDING COMPANIES"},
  };
  for (const auto& c : cases) {
    const ShownReport r = ShowOne(c.k);
    ASSERT_EQ(r.lines.size(), 8u) << c.k;  // "@END" on line 8
    EXPECT_EQ(r.Line(4), c.line4) << c.k;
    EXPECT_EQ(r.Line(6), c.line6) << c.k;
    for (size_t i : {1, 2, 3, 5, 7}) EXPECT_EQ(r.Line(i), "") << c.k << " line " << i;
    EXPECT_EQ(r.extra_width, 90);
    EXPECT_EQ(r.caption, "=== " + g.IndName(c.k) + " INDUSTRY PROJECTIONS (RANKED BY MARKET SHARE) ===");
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(IndustryReportTest, TheFundsGetTheFundStrategiesReport) {
  Activate(1595, 71);
  const ShownReport r = ShowOne(71);
  EXPECT_EQ(r.caption, "           === DESCRIPTIONS OF FUNDS IN THE ETF INDUSTRY ===");
}

TEST_F(IndustryReportTest, AnIndustryOutOfRangeIsAnError) {
  // 72 is the first number past the last industry, 71.
  SingleIndustryProjections(g, 72);
  errors.Expect("Single Industry Projections", kErrOutOfRange);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].routine, "Single Industry Projections");
  EXPECT_EQ(errors[0].entity, 0);
}

TEST_F(IndustryReportTest, AnIndustryWithoutCompaniesShowsHeaderAndFooter) {
  g.IndGrowth(kMarketing) = 4;
  g.IDGRO(kMarketing) = 12;
  const ShownReport r = ShowOne(kMarketing);
  ASSERT_EQ(r.lines.size(), 13u);
  // "6-MONTH PROJECTION FOR:  GAMES INDUSTRY" has 39 characters: half of it rounds to even.
  EXPECT_EQ(r.Line(3), std::string(22, ' ') + "6-MONTH PROJECTION FOR:  GAMES INDUSTRY");
  EXPECT_EQ(r.Line(4), std::string(83, '-'));
  EXPECT_EQ(r.Line(7), "(SYMBOL)  NET WORTH  RATING   YIELD  CAPITAL ASSETS   SHARE    GROWTH%   MARKETING");
  EXPECT_EQ(r.Line(9), r.Line(8));
  EXPECT_EQ(r.Line(10), "                PROJECTED INDUSTRY DEMAND GROWTH FOR THIS YEAR:    4%");
  EXPECT_EQ(r.Line(11), "                ESTIMATED LONG-TERM INDUSTRY DEMAND GROWTH RATE:  12%");
  EXPECT_EQ(r.Line(12), std::string(83, '-'));
  EXPECT_EQ(g.IndDemand(kMarketing), 990);  // one look at supply and demand
}

class CompanyLinesTest : public IndustryReportTest {
 protected:
  CompanyLinesTest() {
    // Working capital that adds up to 100 can be read directly as market share in percent, as with
    // the 61, 30 and 9 of the ranking test.
    g.IndDemand(kResearch) = 100;  // covered exactly: nothing short now or ahead
    // The base constructor has already run and set "N"; this replaces it for the tests of this
    // class only.
    g.NoGame = "Y";                // prices stand still after the game
    for (int n : {140, 141, 142}) {
      g.MgmtQuality(n) = 3;
      g.SpendRate(n) = 1;
    }
  }
};

TEST_F(CompanyLinesTest, CompaniesRankByProjectedShare) {
  Company(140, kResearch, "SMALL", 9, -20, 5);   // net worth below zero
  Company(141, kResearch, "MID", 30, 0, 30);     // valued at 100 times its net worth of 30
  Company(142, kResearch, "BIG", 61, 39, 2.5);   // net worth 100, valued at 2.5 times that
  const ShownReport r = ShowOne(kResearch);
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(Tail(r.Line(7), 10), "R & D EXP.");
  // The 250% is a MktValue of 2.5, or 250 million, over a net worth of 61 + 39 = 100. The 7.0% is
  // a base of 2 plus the 5 points for a 61 % share.
  EXPECT_EQ(r.Line(9), "BIG         250%       AA      0.0%       7.0%        61.0%        0%        1%");
  EXPECT_EQ(r.Line(10).substr(0, 22), "MID          NMF      ");
  EXPECT_EQ(r.Line(11).substr(0, 22), "SMALL        NMF      ");
  // Past 60 % the share adds less: 61 % gives 5 points, 30 % 2 and 9 % -2.2.
  EXPECT_EQ(r.Line(10).substr(40, 6), "  4.0%");
  EXPECT_EQ(r.Line(11).substr(40, 6), " -0.2%");
  EXPECT_EQ(r.Line(12), r.Line(8));
  EXPECT_EQ(r.lines.size(), 16u);  // a short table: "@END" right after the footer
  EXPECT_EQ(r.Line(9).find("@C"), std::string::npos);
}

// MktValue counts hundreds of millions and net worth millions: a MktValue of
// 1 is a company priced at its net worth of 100.
TEST_F(CompanyLinesTest, PriceToNetWorthIsAPercentageUpToOneHundredTimes) {
  // A cash of -61 makes net worth exactly 0, where no ratio can be formed, and -70 makes it -9. On
  // the upper side 99.99 still gives 9999%, while 100 would need a fifth digit and reads NMF.
  const struct {
    double value, cash;  // net worth = 61 + cash
    const char* column;
  } cases[] = {
      {1.5, 39, "  150% "},    {0.5, 39, "   50% "}, {1, 39, "  100% "}, {99.99, 39, " 9999% "},
      {100, 39, "   NMF "},    {250, 39, "   NMF "},  {1.5, -61, "   NMF "}, {1.5, -70, "   NMF "},
  };
  for (const auto& c : cases) {
    Company(142, kResearch, "BIG", 61, c.cash, c.value);
    const ShownReport r = ShowOne(kResearch);
    EXPECT_EQ(r.Line(9).substr(10, 7), c.column) << c.value << " " << c.cash;
  }
}

TEST_F(CompanyLinesTest, SixtyPercentEarnsMoreThanSixtyOne) {
  // Up to 60 % the points fit a fifth of the share less 4, so 60 gives 8 and, with the base of 2,
  // a return of 10.0%. One percent more drops the points to 5 and the return to 7.0%.
  const struct {
    double big, other;
    const char* ret;
  } cases[] = {{60, 40, "  10.0%"}, {61, 39, "   7.0%"}};
  for (const auto& c : cases) {
    Company(141, kResearch, "A", c.other, 0, 1);
    Company(142, kResearch, "B", c.big, 0, 1);
    EXPECT_EQ(ShowOne(kResearch).Line(9).substr(39, 7), c.ret) << c.big;
  }
}

TEST_F(CompanyLinesTest, GrowthIsClampedAndKept) {
  Company(141, kResearch, "FAST", 50, 0, 1);
  Company(142, kResearch, "SLOW", 50, 0, 1);
  g.GR(141) = 75;
  g.GR(142) = -15;
  const ShownReport r = ShowOne(kResearch);
  // Both companies have the same capital of 50, so only their growth decides the order: the
  // ranking uses the projected share, not today's.
  EXPECT_EQ(r.Line(9).substr(0, 4), "FAST");
  EXPECT_EQ(r.Line(9).substr(65, 8), " 60%    ");
  EXPECT_EQ(r.Line(10).substr(65, 8), "-10%    ");
  // The report writes the clamped rates back to the game, so 75 and -15 are gone once it has been
  // shown.
  EXPECT_EQ(g.GR(141), 60);
  EXPECT_EQ(g.GR(142), -10);
}

TEST_F(CompanyLinesTest, CompanyLinksOnlyWhenPickingACompany) {
  Company(142, kResearch, "BIG", 61, 39, 250);
  g.PickWhat = "ChangeCorp";
  const ShownReport r = ShowOne(kResearch);
  // The link takes the last six of 254 columns, the same place as the industry links in the other
  // report.
  ASSERT_EQ(r.Line(9).size(), 254u);
  EXPECT_EQ(r.Line(9).substr(248), "@C0142");
  g.SingleScreen = 1;
  EXPECT_EQ(ShowOne(kResearch).extra_width, 84);
}

TEST_F(CompanyLinesTest, AFullTableEndsFiveLinesLater) {
  const struct {
    int companies;
    size_t end_line;
  } cases[] = {{6, 19}, {7, 25}};
  for (const auto& c : cases) {
    // Takes the companies of the case before out of play, so that each case lists only its own.
    for (int i = 0; i < 10; ++i) g.ST(150 + i) = 0;
    for (int i = 0; i < c.companies; ++i) Company(150 + i, kResearch, "C" + std::to_string(i), 10, 0, 1);
    const ShownReport r = ShowOne(kResearch);
    ASSERT_EQ(r.lines.size(), c.end_line) << c.companies;
    EXPECT_EQ(r.Line(12 + c.companies), std::string(83, '-'));
  }
}

TEST_F(IndustryReportTest, MarksForBondsConvertiblesAndControlledCompanies) {
  Company(140, kResearch, "PLAIN", 30, 0, 100);
  Company(141, kResearch, "CONV", 30, 0, 100);
  Company(142, kResearch, "OWNED", 40, 0, 100);
  g.JBOS(140) = g.JBOS(141) = 10;
  g.BCOUP(140) = "2040@05.00";
  // Both companies have bonds outstanding; the "cv" part in this string is what sets CONV apart
  // and earns it the second star.
  g.BCOUP(141) = "2040cv|25|@05.00";
  g.ST(700) = 1;  // a holding company with 60 % of OWNED
  g.IndNum(700) = 70;
  // The stake is entered in full, with slot, count, shares and Owner, so that the holdings and the
  // recorded owner agree.
  g.HoldCorp(1, 700) = 142;
  g.HoldCorp(0, 700) = 1;
  g.HoldShares(1, 700) = 60;
  g.Owner(142) = 700;
  const ShownReport r = ShowOne(kResearch);
  // Finds a row by the symbol it starts with, so the test does not depend on how the three
  // companies rank.
  const auto line_of = [&](const std::string& sym) {
    for (const auto& l : r.lines)
      if (l.rfind(sym, 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line_of("PLAIN").substr(25, 4), " *  ");
  EXPECT_EQ(line_of("CONV").substr(25, 4), " ** ");
  EXPECT_EQ(line_of("OWNED").substr(25, 4), "    ");
  EXPECT_EQ(line_of("OWNED").substr(58, 3), "%_C");
  EXPECT_EQ(line_of("PLAIN").substr(58, 3), "%  ");
  const std::string notes = r.Line(16) + "|" + r.Line(17) + "|" + r.Line(18);
  EXPECT_EQ(notes,
            "           * - Indicates that the company has publicly-traded bonds outstanding.|"
            "          ** - Indicates that the company's bonds are convertible into stock.|"
            "          _C - Denotes company controlled by another corporation.");
}

TEST_F(IndustryReportTest, EachListedCompanyTakesAPriceStep) {
  // This test uses the base fixture, whose NoGame of "N" lets prices move. Under CompanyLinesTest,
  // with "Y", the value would stay at 10.
  Company(142, kResearch, "BIG", 61, 1000, 10);  // far below its worth
  ShowOne(kResearch);
  EXPECT_NE(g.MktValue(142), 10);
}

}  // namespace
}  // namespace tess::testing::industry_reports_test
