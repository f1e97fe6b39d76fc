#include "engine/tick/corp_summary.h"
#include "reports/industry_summary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/reports/report_fixture.h"
#include "text/strings.h"

namespace tess::testing::industry_summary_test {
namespace {

constexpr int kSteel = 5;
constexpr int kFunds = 71;
const std::string kRule = "------------------------- ---------  -------  ------  ---------  ------  -----------";

// Columns of a company line (0-based offset, width).
struct Col {
  size_t at, width;
};
constexpr Col kPriceToNetWorth{26, 12}, kRating{38, 8}, kPE{46, 8}, kReturn{54, 9}, kYield{63, 9}, kAnalyst{73, 11};

std::string At(const std::string& line, Col c) { return line.substr(c.at, c.width); }

class IndSummaryTest : public ReportWorld {
 protected:
  IndSummaryTest() { g.IndName(kSteel) = "STEEL"; }

  // A steel company of net worth 100 (working capital 61, cash 39).
  void Steel(int n, const std::string& name, double value = 1.5) { Company(n, kSteel, name, 61, 39, value); }

  const ShownReport& Show(int industry) {
    ShownReport& r = Capture();
    IndSummary(g, industry);
    return r;
  }

  // The line of the company called `name`.
  static std::string LineOf(const ShownReport& r, const std::string& name) {
    for (const auto& l : r.lines)
      if (l.rfind(name, 0) == 0) return l;
    return "";
  }

  // The names of the company lines, in report order.
  static std::vector<std::string> Order(const ShownReport& r, size_t companies) {
    std::vector<std::string> names;
    for (size_t i = 7; i < 7 + companies; ++i) names.push_back(text::RTrim(r.Line(i).substr(0, 26)));
    return names;
  }
};

TEST_F(IndSummaryTest, WithoutAnIndustryItOnlyAsksForOne) {
  const ShownReport& r = Show(0);
  EXPECT_FALSE(r.shown);
  EXPECT_EQ(Notices(), std::vector<std::string>{"You must select an industry first, to display info for that industry."});
}

TEST_F(IndSummaryTest, HeadersAndCaptionByIndustryAndYear) {
  const struct {
    int industry, year;
    const char* title;  // after the centring blanks
    const char* header1;
    const char* header2;
  } cases[] = {
      {kSteel, 2030, "STEEL INDUSTRY: RANKED BY RETURN ON EQUITY",
       "                           PRICE TO   CREDIT    P/E     RETURN    DIV.    ANALYST'S ",
       " COMPANY NAME             NET WORTH   RATING   RATIO  ON EQUITY  YIELD      RATING  "},
      {kFunds, 2030, "FUNDS INDUSTRY: RANKED BY 12-MONTH RATE OF RETURN",
       "                           PRICE TO   CREDIT    P/E   ONE-YEAR    DIV.    ANALYST'S ",
       " NAME OF FUND             NET WORTH   RATING   RATIO  PERFORM.   YIELD      RATING  "},
      {kFunds, 2029, "FUNDS INDUSTRY: RANKED BY DIVIDEND YIELD",
       "                           PRICE TO   CREDIT    P/E   ONE-YEAR    DIV.    ANALYST'S ",
       " NAME OF FUND             NET WORTH   RATING   RATIO  PERFORM.   YIELD      RATING  "},
  };
  g.IndName(kFunds) = "FUNDS";
  for (const auto& c : cases) {
    g.Year = c.year;
    const ShownReport& r = Show(c.industry);
    ASSERT_TRUE(r.shown) << c.title;
    const std::string title = c.title;
    // 42 blanks less half the title, rounded half to even (49 / 2 -> 24).
    const size_t blanks = 42 - static_cast<size_t>(std::nearbyint(title.size() / 2.0));
    EXPECT_EQ(r.Line(2), std::string(blanks, ' ') + title);
    EXPECT_EQ(r.Line(1), "");
    EXPECT_EQ(r.Line(3), kRule);
    EXPECT_EQ(r.Line(4), c.header1);
    EXPECT_EQ(r.Line(5), c.header2);
    EXPECT_EQ(r.Line(6), kRule);
    // No company: the closing rule, then "@END" on line 8 without blank lines.
    EXPECT_EQ(r.Line(7), kRule);
    EXPECT_EQ(r.lines.size(), 8u);
    EXPECT_EQ(r.caption, " === FINANCIAL SUMMARY FOR " + g.IndName(c.industry) + " INDUSTRY ===");
    EXPECT_EQ(r.extra_width, 90);
    EXPECT_TRUE(r.printable);
  }
}

TEST_F(IndSummaryTest, TenCompaniesGetFiveBlankLinesBeforeTheEnd) {
  const struct {
    int companies;
    size_t end_line;
  } cases[] = {{9, 17}, {10, 23}};
  for (const auto& c : cases) {
    for (int i = 0; i < c.companies; ++i) Steel(200 + i, "CO " + std::to_string(i));
    const ShownReport& r = Show(kSteel);
    ASSERT_EQ(r.lines.size(), c.end_line) << c.companies;
    EXPECT_EQ(r.Line(7 + c.companies), kRule);
    for (size_t i = 8 + c.companies; i < c.end_line; ++i) EXPECT_EQ(r.Line(i), "") << i;
  }
}

// A market value of 1.5 hundred millions over a net worth of 100 millions is
// 150 % of book value.
TEST_F(IndSummaryTest, PriceToNetWorthAndTheControlMark) {
  Company(700, 70, "PARENT", 0, 100, 1);  // a holding company with 60 % of its subsidiary
  g.Sym(700) = "PAR";
  g.HoldCorp(0, 700) = 1;
  g.HoldCorp(1, 700) = 200;
  g.HoldShares(1, 700) = 60;
  const struct {
    double value, cash;  // net worth = 61 + cash
    int owner;
    const char* column;
  } cases[] = {
      {1.5, 39, 0, "  150 %     "},  {0.5, 39, 0, "   50 %     "},   {99.99, 39, 0, " 9999 %     "},
      {100, 39, 0, "  NMF       "},  {1.5, -61, 0, "  NMF       "},   {1.5, -80, 0, "  NMF       "},
      {1.5, 39, 700, "  150 %_C   "}, {100, 39, 700, "  NMF  _C   "}, {1.5, 39, 1, "  150 %     "},
  };
  for (const auto& c : cases) {
    Company(200, kSteel, "ONE", 61, c.cash, c.value);
    g.HoldCorp(0, 700) = c.owner == 700 ? 1 : 0;
    g.Owner(200) = c.owner;
    const ShownReport& r = Show(kSteel);
    EXPECT_EQ(At(r.Line(7), kPriceToNetWorth), c.column) << c.value << " " << c.cash << " " << c.owner;
    const bool note = r.Line(9) == "          _C - Denotes company controlled by another corporation.";
    EXPECT_EQ(note, c.owner == 700) << c.value << " " << c.owner;
  }
}

TEST_F(IndSummaryTest, BondMarksAndTheirFootnotes) {
  g.NoGame = "N";  // bond issues are priced only while a game runs
  Steel(200, "PLAIN");
  Steel(201, "CONVERTIBLE");
  Steel(202, "NO BONDS");
  g.JBOS(200) = g.JBOS(201) = 10;
  g.BCOUP(200) = "2040@05.00";
  g.BCOUP(201) = "2040cv|25|@05.00";
  const ShownReport& r = Show(kSteel);
  EXPECT_EQ(At(LineOf(r, "PLAIN"), kRating).substr(4), " *  ");
  EXPECT_EQ(At(LineOf(r, "CONVERTIBLE"), kRating).substr(4), " ** ");
  EXPECT_EQ(At(LineOf(r, "NO BONDS"), kRating).substr(4), "    ");
  EXPECT_EQ(r.Line(10), kRule);
  EXPECT_EQ(r.Line(11), "           * - Indicates that the company has publicly-traded bonds outstanding.");
  EXPECT_EQ(r.Line(12), "          ** - Indicates that the company's bonds are convertible into stock.");
  EXPECT_EQ(r.lines.size(), 13u);  // no controlled company: no third note

  // Without convertibles only the first note.
  g.JBOS(201) = 0;
  const ShownReport& r2 = Show(kSteel);
  EXPECT_EQ(r2.Line(11), "           * - Indicates that the company has publicly-traded bonds outstanding.");
  EXPECT_EQ(r2.lines.size(), 12u);
}

// P/E counts the year's earnings plus the part of last year's profit for the
// quarters still to report; the company's own turn decides whether the
// current quarter is one of them.
TEST_F(IndSummaryTest, PriceEarningsRatio) {
  const struct {
    int quarter, cocnt;
    double ytd, pl1, value;
    const char* column;
  } cases[] = {
      {1, 100, 50, 10, 1.5, " 15.0   "},   // turn still to come: no quarter done, last year's 10
      {1, 300, 1, 10, 1.5, " 17.6   "},   // one quarter done: 1 + 7.5
      {2, 300, 3, 10, 1.6, " 20.0   "},   // two: 3 + 5
      {3, 300, 5.5, 10, 1.6, " 20.0   "},  // three: 5.5 + 2.5
      {4, 300, 40, 10, 1.5, " 15.0   "},   // four: last year's again
      {2, 100, 0.5, 2, 1.5, " 75.0   "},  // turn to come in the second quarter: 0.5 + 1.5
      {1, 100, 0, 0, 1.5, " N/A    "},    // no earnings: no ratio
      {1, 100, 0, -5, 1.5, " N/A    "},   // a loss
      {1, 100, 0, 0.1, 1.5, " N/A    "},  // 1,500 times earnings
      {1, 100, 0, 0.1503, 1.5, "998.0   "},
  };
  for (const auto& c : cases) {
    Steel(200, "ONE", c.value);
    g.Quarter = c.quarter;
    g.COCNT = c.cocnt;
    g.EarnYTD(200) = c.ytd;
    g.PL1(200) = c.pl1;
    const ShownReport& r = Show(kSteel);
    EXPECT_EQ(At(r.Line(7), kPE), c.column) << c.quarter << " " << c.cocnt << " " << c.pl1;
  }
  Company(1590, kFunds, "FUND", 61, 39, 1.5);
  g.PL1(1590) = 10;
  EXPECT_EQ(At(Show(kFunds).Line(7), kPE), " N/A    ");
}

TEST_F(IndSummaryTest, ReturnOnEquityRanksTheCompanies) {
  const struct {
    const char* name;
    double pl1, last_net_worth;
    const char* column;
  } companies[] = {
      {"TWENTY", 20, 100, "  20.0%  "},  {"NOTHING", 0, 100, "   NMF   "},   {"MINUS50", -50, 100, " -50.0%  "},
      {"MINUS99", -99, 100, " -99.0%  "}, {"NO BOOK", -5, 0, "   NMF   "},   {"WIPED", -100, 100, "   NMF   "},
      {"HUGE", 950, 100, "   NMF   "},    {"TOP", 900, 100, " 900.0%  "},
  };
  int n = 200;
  for (const auto& c : companies) {
    Steel(n, c.name);
    g.PL1(n) = c.pl1;
    g.LastNetWorth(n) = c.last_net_worth;
    ++n;
  }
  const ShownReport& r = Show(kSteel);
  for (const auto& c : companies) EXPECT_EQ(At(LineOf(r, c.name), kReturn), c.column) << c.name;
  const std::vector<std::string> order = Order(r, 8);
  // The figures first; NMF of a profit-maker counts 0, of a loss-maker
  // below -99 (HUGE and NOTHING tie at 0).
  EXPECT_EQ(order[0], "TOP");
  EXPECT_EQ(order[1], "TWENTY");
  EXPECT_EQ(std::vector<std::string>(order.begin() + 4, order.end()),
            (std::vector<std::string>{"MINUS50", "MINUS99", "NO BOOK", "WIPED"}));
}

TEST_F(IndSummaryTest, DividendYieldBelowAHalfTenthShowsZero) {
  const struct {
    double dv;  // per share, on 10 shares worth 1.0 (hundred millions)
    const char* column;
  } cases[] = {{0.00004, "   0.0%  "}, {0.00006, "   0.1%  "}, {0.00049, "   0.5%  "}, {0.0125, "  12.5%  "}};
  for (const auto& c : cases) {
    Steel(200, "ONE", 1.0);
    g.DV(200) = c.dv;
    EXPECT_EQ(At(Show(kSteel).Line(7), kYield), c.column) << c.dv;
  }
}

// A fund's performance is its price change over twelve months of history.
class FundSummaryTest : public IndSummaryTest {
 protected:
  FundSummaryTest() { g.IndName(kFunds) = "FUNDS"; }

  // A fund paying `quarterly` (millions) a quarter on a value of 1.
  void Fund(int n, const std::string& name, double quarterly) {
    Company(n, kFunds, name, 0, 100, 1);
    SetSummary(g, n, "|||||||||||" + std::to_string(quarterly) + "|" + std::string(30, '|'));
  }

  // History: `then` twelve months back, `now` in the current month (slot 20).
  void History(int n, double then, double now) {
    g.SP_LAST(0, n) = 20;
    g.SP_LAST(8, n) = then;
    g.SP_LAST(20, n) = now;
  }
};

TEST_F(FundSummaryTest, FirstYearShowsNoPerformanceAndRanksByYield) {
  g.Year = g.StartYear;
  Fund(1585, "LOW", 1);
  Fund(1586, "HIGH", 3);
  Fund(1587, "MID", 2);
  History(1585, 1, 2);  // a good year that does not count yet
  const ShownReport& r = Show(kFunds);
  EXPECT_EQ(Order(r, 3), (std::vector<std::string>{"HIGH", "MID", "LOW"}));
  for (size_t i = 7; i <= 9; ++i) EXPECT_EQ(At(r.Line(i), kReturn), "   N/A   ");
  EXPECT_EQ(At(r.Line(7), kYield), "  12.0%  ");
}

TEST_F(FundSummaryTest, LaterFundsRankByTwelveMonthChange) {
  Fund(1585, "UP", 3);
  Fund(1586, "DOWN", 2);
  Fund(1587, "FLAT", 1);
  Fund(1588, "NEW", 1);
  History(1585, 100, 125);
  History(1586, 100, 90);
  History(1587, 100, 101);  // below 3 %: no change
  g.SP_LAST(13, 1587) = 100;
  g.SP_LAST(0, 1588) = 2;   // two months of history only
  g.SP_LAST(2, 1588) = 100;
  const ShownReport& r = Show(kFunds);
  EXPECT_EQ(Order(r, 4)[0], "UP");
  EXPECT_EQ(Order(r, 4)[3], "DOWN");
  EXPECT_EQ(At(LineOf(r, "UP"), kReturn), "    25%  ");
  EXPECT_EQ(At(LineOf(r, "DOWN"), kReturn), "   -10%  ");
  EXPECT_EQ(At(LineOf(r, "FLAT"), kReturn), "     0%  ");
  EXPECT_EQ(At(LineOf(r, "NEW"), kReturn), "    N/A  ");
}

TEST_F(IndSummaryTest, AnalystRatingOrNotTraded) {
  Steel(200, "TRADED");
  Steel(201, "PRIVATE");
  Company(700, 70, "OWNER", 0, 100, 1);
  g.HoldCorp(0, 700) = 1;
  g.HoldCorp(1, 700) = 201;
  g.HoldShares(1, 700) = 100;  // all of it: nothing in public hands
  const ShownReport& r = Show(kSteel);
  EXPECT_EQ(At(LineOf(r, "PRIVATE"), kAnalyst), "NOT TRADED ");
  const std::string traded = At(LineOf(r, "TRADED"), kAnalyst);
  const std::vector<std::string> words = {"STRONG BUY ", "    BUY    ", "    HOLD   ", "    SELL   ", "STRONG SELL"};
  EXPECT_NE(std::find(words.begin(), words.end(), traded), words.end()) << traded;
  EXPECT_EQ(LineOf(r, "TRADED").substr(72, 1), " ");
}

TEST_F(IndSummaryTest, OpeningTheReportMovesTheIndustrysPricesOneStep) {
  g.NoGame = "N";
  Steel(200, "CHEAP", 0.1);  // far below its worth
  Steel(201, "ALSO CHEAP", 0.1);
  Company(300, 6, "ELSEWHERE", 61, 39, 0.1);
  Show(kSteel);
  EXPECT_GT(g.MktValue(200), 0.1);
  EXPECT_GT(g.MktValue(201), 0.1);
  EXPECT_EQ(g.MktValue(300), 0.1);
}

TEST_F(IndSummaryTest, LinesLinkOnlyWhenPickingACompany) {
  Steel(200, "ONE");
  EXPECT_EQ(Show(kSteel).Line(7).find("@C"), std::string::npos);
  g.PickWhat = "ChangeCorp";
  const ShownReport& r = Show(kSteel);
  ASSERT_EQ(r.Line(7).size(), 254u);
  EXPECT_EQ(r.Line(7).substr(248), "@C0200");
}

TEST_F(IndSummaryTest, DoubleClickingACompanySelectsIt) {
  Steel(200, "ONE");
  Steel(201, "TWO");
  g.Selected = 200;
  g.NoGame = "N";
  g.PickWhat = "ChangeCorp";
  bool found = false;
  DoubleClickLinkTo(201, found);
  IndSummary(g, kSteel);
  EXPECT_TRUE(found);
  EXPECT_EQ(g.Selected, 201);
}

TEST_F(IndSummaryTest, AnUnknownIndustryIsReportedAndNothingShown) {
  errors.Expect("IndSummary", kErrOutOfRange);
  const ShownReport& r = Show(72);
  EXPECT_FALSE(r.shown);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].diagnostic, " Ind. # = 72");
}

}  // namespace
}  // namespace tess::testing::industry_summary_test
