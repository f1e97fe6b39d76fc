/*
 * Pins the wording and layout of an earnings report, from its headline down to the recent news
 * headlines at its end. A test sets figures in the world g, stores the company's summary record
 * with Record or SetSummary, then runs the report through Show or StoryLine. The story draws on
 * both world and record, so both must be in place before that call. Line numbers count from 1, so
 * a sentence added to or dropped from the story moves the positions many tests read. The tables
 * put cases close to a threshold, so a changed comparison shows as a changed phrase.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "reports/earnings.h"
#include "reports/earnings_story.h"
#include "tests/reports/earnings_fixture.h"
#include "text/strings.h"

namespace tess::testing::earnings_test {
namespace {

using EarnReportTest = EarningsWorld;

TEST_F(EarnReportTest, AQuarterlyStoryFromTheSummaryRecord) {
  // The baseline that later tests vary: want holds 42 lines, and its fifth entry is what they read
  // as Line(5). Two figures to trace: income of 1500.00 over the fixture's shares gives $1.50, so
  // an amount divided by 1000 is the figure per share; and last year's 4800 / 4 / 1000 gives the
  // $1.20 of the same quarter a year before.
  const ShownReport& r = Show();
  ASSERT_TRUE(r.shown);
  // The indent centres the headline: (74 - 43) / 2, rounded down, is 15 for its 43 characters. The
  // same sum gives 18 for the 38 characters of the full-year headline and 20 and 22 for ZINC's 33
  // and 30 further down, so a new headline needs its own pad.
  const std::string pad(15, ' ');
  const std::vector<std::string> want = {
      "",
      "",
      "=========================  FINANCIAL NEWS REPORT  =============================",
      "",
      pad + "QUARTERLY EARNINGS FOR ACME STEEL ANNOUNCED",
      pad + std::string(43, '-'),
      "",
      kInd + "NEW YORK (FN)--ACME STEEL issued a press release, reporting",
      kInd + "an increase in net income for the third quarter of 2030 as ",
      kInd + "compared to the previous year -- third quarter income per",
      kInd + "share was $1.50 vs. $1.20 a share for the same 2029 quarter.",
      kInd + "Its net profit for the quarter was $1,500.00 million.",
      kInd + "Year-to-date earnings were $4.20 per share, vs. $2.40",
      kInd + "per share for the prior year.",
      "",
      kInd + "Earnings were up from $1.40 a share the prior quarter, and",
      kInd + "exceeded projected earnings of $1.45 per share.",
      "",
      kInd + "Results for the quarter, and all comparisons with previous",
      kInd + "periods, represent operating earnings only, and exclude any",
      kInd + "extraordinary or non-recurring income or losses in either",
      kInd + "the current or prior periods.  (There were no material ex-",
      kInd + "traordinary or non-recurring income or loss items during",
      kInd + "the current quarter.)",
      "",
      kInd + "ACME's pre-tax operating margin on its core business sales",
      kInd + "was 0%.  Quarterly sales were essentially unchanged.",
      "",
      kInd + "The company did not experience any cash flow difficulties",
      kInd + "in the calendar quarter, which ended with cash on hand of",
      kInd + "$250 million. It had no bank loans outstanding at the",
      kInd + "end of the quarter.",
      "",
      kInd + "ACME STEEL is in the GROUP 5 industry.",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",  // "@END", shown blank
  };
  EXPECT_EQ(r.lines, want);
  EXPECT_EQ(r.caption, "           === LATEST EARNINGS REPORT OF ACME STEEL (ACME) ===");
  EXPECT_EQ(r.extra_width, 64);
  EXPECT_TRUE(r.printable);
}

TEST_F(EarnReportTest, LongerDatelinesTakeShorterVerbs) {
  // The dateline is "NEW YORK (FN)--" + name + " ": 16 characters and the name.
  const struct {
    // Length of dateline and name together, without the space before the verb. The pairs 18/19,
    // 22/23, 40/41 and 45/46 sit on both sides of a switch to a shorter verb; the entries 28, 33
    // and 38 only sample their ranges and do not fix where those begin.
    size_t length;
    const char* verb;
  } cases[] = {
      {18, "released its earnings results, reporting"}, {19, "released earnings results, reporting"},
      {22, "released earnings results, reporting"},     {23, "issued a press release, reporting"},
      {28, "today reported that it had"},               {33, "today announced it had"},
      {38, "reported that it had"},                     {40, "reported that it had"},
      {41, "reported it had"},                          {45, "reported it had"},
      {46, "reported"},                                 {70, "reported"},
  };
  for (const auto& c : cases) {
    // The name fills what the 16 fixed characters leave, so 18 means a name of two letters. An
    // entry below 16 would wrap around, as length is unsigned, and ask for an impossibly long
    // string.
    g.CorpName(kCo) = std::string(c.length - 16, 'N');
    EXPECT_EQ(StoryLine(8), kInd + "NEW YORK (FN)--" + g.CorpName(kCo) + " " + c.verb) << c.length;
  }
}

TEST_F(EarnReportTest, IncomeAgainstThePriorYear) {
  const struct {
    const char* income;
    // Last year's whole profit, of which the story takes a quarter: 4800 gives 1200, and 1500 /
    // 1200 = 1.25 is an increase, while 4000 gives 1000 and a ratio of 1.5, which is sharply
    // higher. With 6016 the quarter is 1504, which prints as 1.50 like the income. The row with 4
    // shows the order of the tests: the ratio is looked at before the equal printed figures, or
    // 0.00 against 0.00 would read as no change.
    double pl1;
    const char* phrase;
  } cases[] = {
      {"1500.00", 4800, "an increase in "},
      {"1500.00", 6400, "a decrease in "},
      // Equal printed figures, 1.50 and 1.50, though the amounts differ.
      {"1500.00", 6016, "no change in "},
      // Both print as 0.00, yet the income is more than 1.4 times the prior.
      {"4.00", 4, "sharply higher "},
      {"1500.00", 4000, "sharply higher "},
      // 1.4 is the single-precision constant, a little below 1.4.
      {"1400.00", 4000, "sharply higher "},
      {"1399.99", 4000, "an increase in "},
      {"0", 4800, "a decrease in "},
  };
  for (const auto& c : cases) {
    g.PL1(kCo) = c.pl1;
    Record(kCo, {{3, c.income}});
    EXPECT_EQ(StoryLine(9), kInd + c.phrase + "net income for the third quarter of 2030 as ") << c.income << " " << c.pl1;
  }
}

TEST_F(EarnReportTest, AQuarterWithoutIncomeReadsAsAProfit) {
  // Zero belongs with the profits, as the loss wording needs an income below zero. The word
  // "operating" stays because $0.00 keeps the line short; the longer $1,500.00 of the baseline
  // story pushes it out.
  Record(kCo, {{3, "0"}});
  const ShownReport& r = Show();
  EXPECT_EQ(r.Line(11), kInd + "share was $0.00 vs. $1.20 a share for the same 2029 quarter.");
  EXPECT_EQ(r.Line(12), kInd + "Its net operating profit for the quarter was $0.00 million.");
}

TEST_F(EarnReportTest, ALossQuarter) {
  Record(kCo, {{3, "-500.00"}, {1, "0"}});
  const ShownReport& r = Show();
  EXPECT_EQ(r.Line(9), kInd + "a loss for the third quarter of 2030 -- Quarterly income per");
  EXPECT_EQ(r.Line(10), kInd + "share was $-0.50 vs. $1.20 a share for the same 2029 quarter.");
  EXPECT_EQ(r.Line(11), kInd + "Its net operating loss for the quarter was $-500.00 million.");
}

TEST_F(EarnReportTest, LongLinesAreShortened) {
  g.CurrencySym = "CHF ";
  g.CurrencyUnit = " Francs";
  Record(kCo, {{3, "1234567.00"}});
  // A quarter of 4,000,000 is 1,000,000, or 1000.00 a share. The large prior figure makes both
  // amounts in the share line long, so the line passes the limit by a wide margin.
  g.PL1(kCo) = 4000000;
  const ShownReport& r = Show();
  // Over 68 characters: "the " goes.
  EXPECT_EQ(r.Line(11), kInd + "share was CHF1234.57 vs. CHF1000.00 a share for same 2029 quarter.");
  EXPECT_EQ(r.Line(12), kInd + "Its net profit for the quarter was CHF1,234,567.00 million Francs.");
  EXPECT_EQ(r.Line(14), kInd + "Francs per share for the prior year.");
}

// The share line is 59 characters and the two figures: "the " goes at 69.
TEST_F(EarnReportTest, TheShareLineLosesItsArticleBeyondSixtyEightCharacters) {
  // The 59 includes both currency signs. The figures 12.34 and 1.20 add nine characters for 68,
  // which keeps the article; 123.46 and 1.20 add ten for 69, which loses it.
  const struct {
    const char *income, *line;
  } cases[] = {
      {"12340.00", "share was $12.34 vs. $1.20 a share for the same 2029 quarter."},
      {"123460.00", "share was $123.46 vs. $1.20 a share for same 2029 quarter."},
  };
  for (const auto& c : cases) {
    Record(kCo, {{3, c.income}});
    const ShownReport& r = Show();
    // The line is looked up by its text instead of its number, so this test holds even if
    // sentences above it move.
    EXPECT_EQ(r.Line(Find(r, "share was ")), kInd + c.line) << c.income;
  }
}

TEST_F(EarnReportTest, ShortOperatingResultSaysCurrentQuarter) {
  // Without the symbol the shortened line comes to 59 characters, and "current " is put in to fill
  // it out. The baseline's $1,500.00 is one character longer, 60, and gets no such filler, so the
  // pair marks the switch.
  g.CurrencySym = "";
  Record(kCo, {{3, "1000.00"}});
  // 69 characters with "operating ", 59 without.
  EXPECT_EQ(StoryLine(12), kInd + "Its net profit for the current quarter was 1,000.00 million.");
}

// The year to date is told from the second quarter's report on.
TEST_F(EarnReportTest, TheYearToDateStartsWithTheSecondQuarter) {
  // The quarter field is two characters wide with a leading space, and the comparison further down
  // relies on that same spelling.
  for (const char* quarter : {" 1", " 2"}) {
    Record(kCo, {{6, quarter}});
    const ShownReport& r = Show();
    const bool told = std::find(r.lines.begin(), r.lines.end(),
                                kInd + "Year-to-date earnings were $4.20 per share, vs. $2.40") != r.lines.end();
    EXPECT_EQ(told, std::string(quarter) == " 2") << quarter;
  }
}

TEST_F(EarnReportTest, AFourthQuarterReadInTheFirstQuarterBelongsToLastYear) {
  // The world stands in the first quarter of 2031 while the record is for a fourth quarter, so the
  // story must date itself 2030 and compare with 2029. A fourth-quarter record also changes the
  // headline and turns the year-to-date sentence into a full-year one.
  g.Year = 2031;
  g.Quarter = 1;
  // Before its turn in this pass the record's own prior-year figure counts;
  // after it, a quarter of last year's profit.
  const struct {
    // The company's own number is 200, so 100 comes before its turn and 500 after it. The first
    // takes 900 / 1000 = 0.90 from field 4, and 1.50 / 0.90 is about 1.67, sharply higher; the
    // second takes 4800 / 4 / 1000 = 1.20 and a ratio of 1.25, a plain increase.
    int32_t cocnt;
    const char *prior, *phrase;
  } cases[] = {{100, "0.90", "sharply higher "}, {500, "1.20", "an increase in "}};
  for (const auto& c : cases) {
    g.COCNT = c.cocnt;
    Record(kCo, {{6, " 4"}, {4, "900.00"}});
    const ShownReport& r = Show();
    EXPECT_EQ(r.Line(5), std::string(18, ' ') + "2030 EARNINGS FOR ACME STEEL ANNOUNCED");
    EXPECT_EQ(r.Line(9), kInd + c.phrase + "net income for the fourth quarter of 2030 as ");
    EXPECT_EQ(r.Line(11), kInd + "share was $1.50 vs. $" + c.prior + " a share for the same 2029 quarter.");
    EXPECT_EQ(r.Line(13), kInd + "ACME's full year earnings were $4.20 per share, vs. $2.40");
  }
}

// The record's own prior-year figure (0.90 a share) counts in the fourth
// quarter once the company has had its turn, its own tick included, and in
// the first quarter before it; otherwise a quarter of last year's profit
// (1.20) does.
TEST_F(EarnReportTest, TheQuarterCloseUsesTheRecordsPriorYearQuarter) {
  const struct {
    // The counts 199 and 200 lie on both sides of the company's own turn. The two quarters answer
    // in opposite ways: at 200 the fourth quarter reads field 4 and the first reads last year's
    // profit, and at 199 they swap.
    int32_t quarter, cocnt;
    const char* prior;
  } cases[] = {{4, 500, "0.90"}, {4, 200, "0.90"}, {4, 199, "1.20"}, {1, 200, "1.20"}, {1, 199, "0.90"}};
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.COCNT = c.cocnt;
    Record(kCo, {{4, "900.00"}});
    EXPECT_EQ(StoryLine(11), kInd + "share was $1.50 vs. $" + c.prior + " a share for the same 2029 quarter.")
        << c.quarter << " " << c.cocnt;
  }
}

TEST_F(EarnReportTest, OddCompaniesHeadlineTheirName) {
  // The number's parity picks the headline form: 201 puts the name first and says REPORTED, where
  // the even-numbered company of the other tests gets QUARTERLY EARNINGS FOR and ANNOUNCED.
  // Wording tests therefore depend on which number they use.
  const int32_t odd = 201;
  Company(odd, 5, "ZINC", 100, 10, 500);
  g.PL1(odd) = g.PL2(odd) = g.PL3(odd) = g.PL4(odd) = 1;
  const struct {
    const char *quarter, *headline;
    size_t pad;
  } cases[] = {{" 3", "ZINC RESULTS FOR QUARTER REPORTED", 20}, {" 4", "ZINC RESULTS FOR YEAR REPORTED", 22}};
  for (const auto& c : cases) {
    Record(odd, {{6, c.quarter}});
    const ShownReport& r = Show(odd);
    EXPECT_EQ(r.Line(5), std::string(c.pad, ' ') + c.headline);
    EXPECT_EQ(r.Line(6), std::string(c.pad, ' ') + std::string(std::string(c.headline).size(), '-'));
  }
}

TEST_F(EarnReportTest, AFundGetsItsHeadlineAndNoResults) {
  const struct {
    int32_t n;
    const char* headline;
    // Listed as a number because it need not match the text above it: the first headline has 43
    // characters over 44 dashes, the second 40 over 40. Computing it from the headline would fail
    // on the first row.
    size_t underline;
  } cases[] = {
      {1590, "QUARTERLY RESULTS FOR GROWTH FUND ANNOUNCED", 44},
      {1591, "GROWTH FUND RESULTS FOR QUARTER REPORTED", 40},
  };
  for (const auto& c : cases) {
    Company(c.n, 71, "GROWTH FUND", 0, 10, 500);
    Record(c.n, {{16, "71"}});
    const ShownReport& r = Show(c.n);
    ASSERT_TRUE(r.shown);
    EXPECT_EQ(text::Trim(r.Line(5)), c.headline);
    EXPECT_EQ(text::Trim(r.Line(6)), std::string(c.underline, '-'));
    // The story goes on with the fund's cash.
    EXPECT_EQ(r.Line(7), "");
    EXPECT_EQ(r.Line(8), kInd + "The ETF did not experience any cash flow difficulties");
    EXPECT_FALSE(Mentions(r, "(FN)--"));
    EXPECT_FALSE(Mentions(r, "operating earnings only"));
  }
}

TEST_F(EarnReportTest, TheRecordsIndustryDecidesWhatAFundIs) {
  const struct {
    // Today's industry is only a fallback. A usable industry in the record wins, so a record with
    // 5 is no fund even if the company is one today, and 71 makes a fund of a company now in
    // industry 5. The entries 99, 0 and blank are not usable and leave the decision to today's 71.
    int32_t today;
    const char* field16;
    bool fund;
  } cases[] = {{71, "99", true}, {71, "0", true}, {71, "", true}, {71, "5", false}, {5, "71", true}};
  for (const auto& c : cases) {
    g.IndNum(kCo) = c.today;
    Record(kCo, {{16, c.field16}});
    // The test recognises a fund by what is absent: a fund's story has no dateline, so its eighth
    // line lacks the "(FN)--" mark.
    EXPECT_EQ(StoryLine(8).find("(FN)--") == std::string::npos, c.fund) << c.today << " " << c.field16;
  }
}

TEST_F(EarnReportTest, StartUpNote) {
  const struct {
    // With no profit in the four years the note appears. A profit in pl1 alone still counts as no
    // past in a fourth-quarter report but not in a third-quarter one, and a profit in pl2 as well
    // removes the note even in the fourth.
    double pl1, pl2;
    const char* quarter;
    bool note;
  } cases[] = {{0, 0, " 3", true}, {5, 0, " 4", true}, {5, 0, " 3", false}, {5, 5, " 4", false}};
  for (const auto& c : cases) {
    g.PL1(kCo) = c.pl1;
    g.PL2(kCo) = c.pl2;
    g.PL3(kCo) = g.PL4(kCo) = 0;
    Record(kCo, {{6, c.quarter}});
    const bool note = StoryLine(12) == kInd + "(The company was not in existence prior to the 2030 year.)";
    EXPECT_EQ(note, c.note) << c.pl1 << " " << c.pl2 << c.quarter;
  }
}

TEST_F(EarnReportTest, HedgeAndReserveLines) {
  const struct {
    int32_t n;
    int industry;
    // The hedge figure is weighed against income of 1500: 225 is exactly 15 percent and stays
    // untold, 226 is told, and the sign picks gain or loss wording. Industry 5 goes with
    // "commodity" and 37 with "futures" for either company number.
    const char* hedge;
    const char* reserve;
    const char* line;
  } cases[] = {
      {201, 5, "226", "0", "Income was boosted by closing profitable commodity positions."},
      {200, 37, "226", "0", "Income was inflated by closing profitable futures positions."},
      {200, 5, "225", "0", ""},
      {200, 5, "-226", "0", "Results were diminished by losses on closing commodity hedges."},
      {201, 37, "-226", "0", "Results were depressed by losses on closing futures contracts."},
      {200, 5, "0", "61", "A $61 M. addition to contingency reserves reduced net."},
      {200, 5, "0", "-1234", "A $1,234 M. reduction of contingency reserves added to net."},
      // 0.04 is the single-precision constant, a little below 0.04.
      {200, 5, "0", "60", "A $60 M. addition to contingency reserves reduced net."},
      {200, 5, "0", "59.99", ""},
      // A loss on hedges too small to tell leaves room for the reserves.
      {200, 5, "-100", "-100", "A $100 M. reduction of contingency reserves added to net."},
  };
  for (const auto& c : cases) {
    // Setting the company up again for each row keeps one case from leaking into the next. The
    // symbol and the four profits are set afterwards, so that 200 and 201 tell the same story
    // apart from the line under test.
    Company(c.n, 5, "ACME STEEL", 100, 10, 500);
    g.Sym(c.n) = "ACME";
    g.PL1(c.n) = g.PL2(c.n) = g.PL3(c.n) = g.PL4(c.n) = 4800;
    Record(c.n, {{16, std::to_string(c.industry)}, {38, c.hedge}, {40, c.reserve}});
    const ShownReport& r = Show(c.n);
    const std::string want = *c.line ? kInd + c.line : kInd + "Year-to-date earnings were $4.20 per share, vs. $2.40";
    EXPECT_EQ(r.Line(13), want) << c.n << " " << c.hedge << " " << c.reserve;
  }
}

TEST_F(EarnReportTest, NoYearToDateInTheFirstQuarter) {
  Record(kCo, {{6, " 1"}});
  const ShownReport& r = Show();
  EXPECT_EQ(r.Line(13), "");
  EXPECT_EQ(r.Line(14), kInd + "Earnings were up from $1.40 a share the prior quarter, and");
}

TEST_F(EarnReportTest, NoPriorQuarterLine) {
  const struct {
    const char* field1;
    const char* quarter;
    // The last row has a prior-quarter figure of 1400.00 and still expects no sentence, because of
    // the year 2029. A first quarter of 2030 does tell it, as the test just above checks.
    int32_t year;
  } cases[] = {{"0", " 3", 2030}, {"", " 3", 2030}, {"1400.00", " 1", 2029}};
  for (const auto& c : cases) {
    g.Year = c.year;
    Record(kCo, {{1, c.field1}, {6, c.quarter}});
    const ShownReport& r = Show();
    for (const std::string& line : r.lines) EXPECT_EQ(line.find("prior quarter"), std::string::npos) << line;
  }
}

// The prior-quarter line and the estimate line after it, for a quarter
// income, a prior quarter, an estimate and the running counter.
TEST_F(EarnReportTest, EstimateLines) {
  const struct {
    const char *income, *prior, *estimate;
    int32_t seed;
    const char* line_a;
    // Several wordings are accepted where the story varies its phrase; the seed narrows the choice
    // without fixing it. The joining word follows from both comparisons: up and above the estimate
    // take "and", off yet above it "but". After "unchanged" it opens the second line. The margin
    // counts too: with seed 3, $1.50 against $1.48 is a narrow beat and against $1.45 a plain one.
    std::vector<std::string> next;  // any of these
  } cases[] = {
      {"1500", "1400", "0", 3, "Earnings were up from $1.40 a share the prior quarter.", {""}},
      {"1500", "1400", "1500", 3, "Earnings were up from $1.40 a share the prior quarter, and",
       {"were in line with analysts' estimates of $1.50 per share."}},
      {"1500", "1600", "1450", 3, "Earnings were off from $1.60 a share the prior quarter, but",
       {"exceeded projected earnings of $1.45 per share."}},
      {"1500", "1500", "1450", 3, "Earnings were unchanged from $1.50 a share the prior quarter,",
       {"but exceeded projected earnings of $1.45 per share."}},
      {"1500", "1500", "1600", 4, "Earnings were unchanged from $1.50 a share the prior quarter,",
       {"and fell short of Street estimates of $1.60 per share.",
        "and fell short of Wall Street estimates of $1.60 per share."}},
      {"1500", "1400", "1450", 4, "Earnings were up from $1.40 a share the prior quarter, and",
       {"were better than projected earnings of $1.45 per share."}},
      {"-50", "-100", "-100", 3, "Earnings improved from $-0.10 a share the prior quarter, and",
       {"were better than the projected loss of $-0.10 per share."}},
      {"-500", "-800", "-200", 4, "Earnings improved from $-0.80 a share the prior quarter, but",
       {"were even worse than the projected loss of $-0.20 per share."}},
      {"-500", "-300", "-200", 4, "Earnings were down from $-0.30 a share the prior quarter, and",
       {"losses were worse than Street estimates of $-0.20 per share."}},
      {"1500", "1400", "2000", 5, "Earnings were up from $1.40 a share the prior quarter, but",
       {"came in below analysts' projections of $2.00 per share.",
        "were well below analysts' projections of $2.00 per share."}},
      {"1500", "1400", "1520", 5, "Earnings were up from $1.40 a share the prior quarter, but",
       {"came in below analysts' projections of $1.52 per share.",
        "were slightly below analysts' projections of $1.52 per share."}},
      {"1500", "1400", "1000", 5, "Earnings were up from $1.40 a share the prior quarter, and",
       {"handily beat the consensus estimate of $1.00 per share.",
        "handily beat the Street's estimate of $1.00 per share."}},
      {"1500", "1400", "1490", 5, "Earnings were up from $1.40 a share the prior quarter, and",
       {"just beat the consensus estimate of $1.49 per share.", "just beat the Street's estimate of $1.49 per share."}},
      {"1500", "1400", "1480", 3, "Earnings were up from $1.40 a share the prior quarter, and",
       {"(barely) exceeded projected earnings of $1.48 per share.",
        "narrowly exceeded projected earnings of $1.48 per share.",
        "slightly exceeded projected earnings of $1.48 per share."}},
  };
  for (const auto& c : cases) {
    g.Seed = c.seed;
    Record(kCo, {{3, c.income}, {1, c.prior}, {41, c.estimate}});
    const ShownReport& r = Show();
    // A loss takes one line less above it.
    const size_t a = c.income[0] == '-' ? 15 : 16;
    EXPECT_EQ(r.Line(a), kInd + c.line_a) << c.income << " " << c.prior << " " << c.estimate;
    // An estimate of 0 leaves the following line blank, and substr throws when its start lies past
    // the end, so the empty line is caught before the indent is cut off.
    const std::string next = r.Line(a + 1).empty() ? "" : r.Line(a + 1).substr(kInd.size());
    EXPECT_NE(std::find(c.next.begin(), c.next.end(), next), c.next.end()) << next;
  }
}

TEST_F(EarnReportTest, TheSingleScreenEditionNeverJustBeats) {
  // The same seed and figures give "just beat" in the estimate table, so the flag alone accounts
  // for the missing word.
  g.SingleScreen = 1;
  g.Seed = 5;
  Record(kCo, {{41, "1490"}});
  const std::string next = StoryLine(17).substr(kInd.size());
  EXPECT_TRUE(next == "beat the consensus estimate of $1.49 per share." ||
              next == "beat the Street's estimate of $1.49 per share.")
      << next;
}

TEST_F(EarnReportTest, RecentHeadlinesAboutTheCompany) {
  // Slots are listed in rising order. A match needs the name or symbol as a whole word, which a
  // full stop may end, so ACMEX is passed over. The company's own earnings announcement is left
  // out too, though it carries the symbol in brackets.
  g.Headlines(50) = "ACME STEEL (ACME) WINS A CONTRACT";
  g.Headlines(52) = "BANKS LEND TO ACME AGAIN";
  g.Headlines(54) = "ACMEX FALLS";
  g.Headlines(56) = "ACME reports earnings of $1.50 a share (ACME)";
  g.Headlines(58) = "BIG ORDER GOES TO ACME.";
  g.Headlines(60) = "ZINC RISES ";
  const ShownReport& r = Show();
  ASSERT_EQ(r.lines.size(), 45u);
  EXPECT_EQ(r.Line(34), kInd + "ACME STEEL is in the GROUP 5 industry.");
  EXPECT_EQ(r.Line(35), "");
  EXPECT_EQ(r.Line(36), "");
  EXPECT_EQ(r.Line(37), "");
  EXPECT_EQ(r.Line(38), "   RECENT NEWS HEADLINES REGARDING ACME STEEL:");
  EXPECT_EQ(r.Line(39), "   " + std::string(43, '-'));
  EXPECT_EQ(r.Line(40), " - ACME STEEL (ACME) WINS A CONTRACT");
  EXPECT_EQ(r.Line(41), " - BANKS LEND TO ACME AGAIN");
  EXPECT_EQ(r.Line(42), " - BIG ORDER GOES TO ACME.");
  EXPECT_EQ(r.Line(43), "");
  EXPECT_EQ(r.Line(44), "");
}

// However many headlines name the company, and however long the story, its
// end stays within the lines the report window gets.
TEST_F(EarnReportTest, TheHeadlinesStopBeforeTheEndOfTheHandOver) {
  for (int k = 1; k <= 60; ++k) g.Headlines(k) = "NEWS ITEM " + std::to_string(k) + " ON ACME.";
  const struct {
    int32_t position;
    // Headlines start four lines below the position, and the end mark normally stands three lines
    // after the last one. From 18, sixty headlines fill 22 to 81 and the end is 84. From 40 they
    // would reach 103, so they stop at 87 and the end is held at 90. From 86 the first would fall
    // on 90, so none is written; the end stays at 90 even for a position beyond it.
    int32_t last_headline, end;
  } cases[] = {{18, 81, 84}, {40, 87, 90}, {86, 0, 90}, {99, 0, 90}};
  for (const auto& c : cases) {
    EarningsStory s;
    s.entity = kCo;
    s.name = "ACME STEEL";
    s.position = c.position;
    // Calling the function directly lets the position be chosen freely, without building a story
    // of that length.
    RecentHeadlines(g, s);
    int32_t end = 0, last = 0;
    for (int32_t k = 1; k <= kStoryLines; ++k) {
      if (s.lines(k) == "@END") end = k;
      if (s.lines(k).rfind(" - NEWS ITEM", 0) == 0) last = k;
    }
    EXPECT_EQ(end, c.end) << c.position;
    EXPECT_EQ(last, c.last_headline) << c.position;
    if (last) {
      EXPECT_EQ(s.lines(c.position + 2), "   RECENT NEWS HEADLINES REGARDING ACME STEEL:");
    }
  }
}

TEST_F(EarnReportTest, NoRecordYet) {
  g.Headlines(60) = "ACME OPENS ITS DOORS (ACME)";
  // The longest of these has 19 characters, one short of what counts as a report. What the text
  // contains does not matter at that length. The headlines still follow the notice.
  for (const char* record : {"", "0", "1234567890123456789"}) {
    SetSummary(g, kCo, record);
    const ShownReport& r = Show();
    ASSERT_TRUE(r.shown) << record;
    ASSERT_EQ(r.lines.size(), 13u) << record;
    EXPECT_EQ(r.Line(3), "No prior earnings reports are available yet for ACME STEEL.");
    EXPECT_EQ(r.Line(8), "   RECENT NEWS HEADLINES REGARDING ACME STEEL:");
    EXPECT_EQ(r.Line(10), " - ACME OPENS ITS DOORS (ACME)");
  }
}

TEST_F(EarnReportTest, ARecordOfTwentyCharactersIsAReport) {
  // Exactly 20 characters, the shortest record that is told. The third field gives 150 / 1000 =
  // $0.15 against $1.20 a year before, hence the decrease, and with no estimate field the
  // prior-quarter sentence ends in a full stop.
  SetSummary(g, kCo, "1400.00|2400.00|150|");
  const ShownReport& r = Show();
  EXPECT_EQ(r.Line(3), "=========================  FINANCIAL NEWS REPORT  =============================");
  // Missing fields read 0: a first-quarter record of today's industry.
  EXPECT_EQ(r.Line(9), kInd + "a decrease in net income for the first quarter of 2030 as ");
  EXPECT_EQ(r.Line(14), kInd + "Earnings were off from $1.40 a share the prior quarter.");
}

TEST_F(EarnReportTest, NoSharesNoPerShareFigures) {
  // Without shares there is nothing to divide by, so both figures per share print as 0.00 instead
  // of failing.
  g.Shares(kCo) = 0;
  EXPECT_EQ(StoryLine(11), kInd + "share was $0.00 vs. $0.00 a share for the same 2029 quarter.");
}

TEST_F(EarnReportTest, NoReportWhileTheComputerPlays) {
  const struct {
    const char* mode;
    int32_t computer;
    const char* no_game;
    bool shown;
  } cases[] = {{"AUTO", 0, "Y", false}, {"", 1, "N", false}, {"", 1, "Y", true}, {"SUPP", 0, "N", true}};
  // AUTO suppresses the report even with NoGame at Y, while a computer player suppresses it only
  // when NoGame is not Y. Each row sets the three switches again, so the order of rows has no
  // effect.
  for (const auto& c : cases) {
    g.ModeWord = c.mode;
    g.IsComputer(1) = c.computer;
    g.NoGame = c.no_game;
    // An unscripted report window would fail the test.
    if (c.shown) {
      EXPECT_TRUE(Show().shown);
    } else {
      EarnReport(g, kCo);
    }
  }
}

TEST_F(EarnReportTest, AGoneCompanyIsToldAFreeSlotIsNot) {
  // Status 2 produces a notice in place of a report, and status 0 produces nothing, even with the
  // same record still stored. Comparing the whole list of notices proves that the second call
  // added none.
  g.ST(kCo) = 2;
  SetSummary(g, kCo, "BKRUP");
  EarnReport(g, kCo);
  g.ST(kCo) = 0;
  EarnReport(g, kCo);
  EXPECT_EQ(Notices(), std::vector<std::string>{"ACME STEEL has gone broke, and no longer exists."});
}

TEST_F(EarnReportTest, AnErrorAbandonsTheReport) {
  g.Country(kCo) = 99;  // no such country
  // The expected error has to be announced before the call that raises it. The entry must also
  // name the company, so that the log tells whose report was abandoned.
  errors.Expect("EarnReport", 9);
  EarnReport(g, kCo);  // no report window: an unscripted one would fail the test
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.back().entity, kCo);
}

}  // namespace
}  // namespace tess::testing::earnings_test
