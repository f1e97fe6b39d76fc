// The database search's criteria, one at a time, on either side of the
// line each one draws: a company just inside is listed, one just outside
// is not.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "reports/search.h"
#include "tests/reports/report_fixture.h"

namespace tess::testing::search_criteria_test {
namespace {

using S = DbSearchSettings;

constexpr int kCo = 200;

class SearchCriteriaTest : public ReportWorld {
 protected:
  SearchCriteriaTest() {
    hp.ui.AcceptAllBoxes();
    quarter_ = g.Quarter;
    Reset();
  }

  // The subject and the settings as every row starts from.
  void Reset() {
    g.SearchSettings = S{};
    g.Quarter = quarter_;
    g.COCNT = 0;
    // Worth 120 (working capital 100, cash 20), priced at 100 (C), ten
    // shares; earnings of 40 last year, falling before.
    Company(kCo, 5, "SUBJECT", 100, 20, 1);
    g.PL1(kCo) = 40;
    g.PL2(kCo) = 30;
    g.PL3(kCo) = 35;
    g.PL4(kCo) = 20;
    g.LastNetWorth(kCo) = 100;
    // Field 3 is the latest quarter's earnings.
    SetSummary(g, kCo, "1|2|10|8|5|6|7|8|9|10|");
    g.DV(kCo) = 0;
    g.ProjEarn(kCo) = 0;
    g.EarnYTD(kCo) = 0;
    g.CredRating(kCo) = 0;
    g.BusinessAssets(kCo) = 0;
    g.SearchSettings.SearchEntered = 1;
    g.SearchSettings.SearchReady = 1;
  }

  bool Listed() {
    ShownReport& r = Capture();
    int32_t mode = 2;
    SearchDisplay(g, mode);
    return r.shown;
  }

  int32_t quarter_ = 0;
};

// The subject's credit rating as the search's valuation leaves it.
int32_t Rating(GameState& g) {
  StockRatingLine(g, kCo);
  return g.CredRating(kCo);
}

struct Row {
  const char* what;
  std::function<void(GameState&, S&)> set;
  bool listed;
};

TEST_F(SearchCriteriaTest, EachCriterionDrawsItsLine) {
  const Row rows[] = {
      {"nothing asked", [](GameState&, S&) {}, true},
      // return on equity: last year's earnings against the net worth a year ago
      {"roe 20 % met", [](GameState& g, S& s) { s.RoeOn = 1, s.RoeMin = 20, g.PL1(kCo) = 20.01; }, true},
      {"roe 20 % missed", [](GameState& g, S& s) { s.RoeOn = 1, s.RoeMin = 20, g.PL1(kCo) = 19.99; }, false},
      {"roe of a loss", [](GameState& g, S& s) { s.RoeOn = 1, s.RoeMin = -50, g.PL1(kCo) = -1; }, false},
      {"roe without a net worth",
       [](GameState& g, S& s) { s.RoeOn = 1, s.RoeMin = -50, g.LastNetWorth(kCo) = 0; }, false},
      // dividend yield: 100 x DV x shares / MktValue
      {"yield 5 % met", [](GameState& g, S& s) { s.YieldOn = 1, s.YieldMin = 5, g.DV(kCo) = 0.0051; }, true},
      {"yield 5 % missed", [](GameState& g, S& s) { s.YieldOn = 1, s.YieldMin = 5, g.DV(kCo) = 0.0049; }, false},
      {"yield of exactly 5 %",
       [](GameState& g, S& s) { s.YieldOn = 1, s.YieldMin = 5, g.DV(kCo) = 0.0625, g.MktValue(kCo) = 12.5; }, true},
      {"yield of no dividend", [](GameState& g, S& s) { s.YieldOn = 1, s.YieldMin = 1, g.DV(kCo) = 0; }, false},
      // price against net worth: C at most BookPct % of 120
      {"book 84 %", [](GameState&, S& s) { s.BookOn = 1, s.BookPct = 84; }, true},
      {"book 83 %", [](GameState&, S& s) { s.BookOn = 1, s.BookPct = 83; }, false},
      // price/earnings on last year's earnings in quarter 4: C = 100
      {"p/e 3 on 40", [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 3, g.Quarter = 4, g.COCNT = 1600; }, true},
      {"p/e 2 on 40", [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 2, g.Quarter = 4, g.COCNT = 1600; }, false},
      {"p/e on a loss",
       [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 1000, g.Quarter = 4, g.PL1(kCo) = -1; }, false},
      // in quarter 1 with the company's turn done: this year's earnings and
      // three quarters of last year's
      {"p/e in quarter 1",
       [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 3, g.Quarter = 1, g.COCNT = 1600, g.EarnYTD(kCo) = 3.4; },
       true},
      {"p/e in quarter 1 missed",
       [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 3, g.Quarter = 1, g.COCNT = 1600, g.EarnYTD(kCo) = 3.2; },
       false},
      {"p/e in quarter 3",
       [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 3, g.Quarter = 3, g.COCNT = 1600, g.EarnYTD(kCo) = 23.4; },
       true},
      {"p/e in quarter 3 missed",
       [](GameState& g, S& s) { s.PeOn = 1, s.PeMax = 3, g.Quarter = 3, g.COCNT = 1600, g.EarnYTD(kCo) = 23.2; },
       false},
      // projected earnings at least EarnUpPct % above the latest quarter's 10
      {"earnings up 10 % met", [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 11.01; }, true},
      {"earnings up 10 % missed",
       [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 10.99; }, false},
      {"earnings up on a projected loss",
       [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 0, SetSummary(g, kCo, "1|2|-10|8|5|6|7|8|9|10|"); },
       false},
      {"earnings up with a summary of 20 characters",
       [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 50, SetSummary(g, kCo, "1|2|10|8|5|6|7|8|9|1"); },
       true},
      {"earnings up with a summary of 19 characters",
       [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 50, SetSummary(g, kCo, "1|2|10|8|5|6|7|8|91"); },
       false},
      {"earnings up without a summary",
       [](GameState& g, S& s) { s.EarnUpOn = 1, s.EarnUpPct = 10, g.ProjEarn(kCo) = 50, SetSummary(g, kCo, "1|2|1|"); },
       false},
      // rising yearly profit: 40 after 30, but 30 after 35
      {"one year up", [](GameState&, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 1; }, true},
      {"two years up", [](GameState&, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 2; }, false},
      {"a year level with the one before", [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 1, g.PL2(kCo) = 40; },
       false},
      {"two years up, then three",
       [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 2, g.PL3(kCo) = 25; }, true},
      {"three years up, the third not",
       [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 3, g.PL3(kCo) = 25, g.PL4(kCo) = 30; }, false},
      {"three years up",
       [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 3, g.PL3(kCo) = 25, g.PL4(kCo) = 10; }, true},
      {"a latest quarter of a quarter of last year",
       [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 1, SetSummary(g, kCo, "1|2|10|8|5|6|7|8|9|10|"); },
       true},
      {"a latest quarter under a quarter of last year",
       [](GameState& g, S& s) { s.EarnYrsOn = 1, s.EarnYrs = 1, SetSummary(g, kCo, "1|2|9.9|8|5|6|7|8|9|10|"); },
       false},
      // credit rating, as the valuation finds it, at least CredMin
      {"rated at the minimum", [](GameState& g, S& s) { s.CredOn = 1, s.CredMin = Rating(g); }, true},
      {"rated below the minimum", [](GameState& g, S& s) { s.CredOn = 1, s.CredMin = Rating(g) + 1; }, false},
      // no finance: industries 1 and 2 and holding companies out, and
      // working capital at least a fifth of the total assets
      {"no finance, industry 3", [](GameState& g, S& s) { s.NoFinOn = 1, g.IndNum(kCo) = 3; }, true},
      {"no finance, industry 2", [](GameState& g, S& s) { s.NoFinOn = 1, g.IndNum(kCo) = 2; }, false},
      {"no finance, holding company", [](GameState& g, S& s) { s.NoFinOn = 1, g.IndNum(kCo) = 70; }, false},
      {"no finance, assets of 490", [](GameState& g, S& s) { s.NoFinOn = 1, g.BusinessAssets(kCo) = 370; }, true},
      {"no finance, assets of 620", [](GameState& g, S& s) { s.NoFinOn = 1, g.BusinessAssets(kCo) = 500; }, false},
      // market capitalisation within the bounds, both included
      {"cap 100 to 100", [](GameState&, S& s) { s.CapOn = 1, s.CapMin = 100, s.CapMax = 100; }, true},
      {"cap up to 99", [](GameState&, S& s) { s.CapOn = 1, s.CapMin = 1, s.CapMax = 99; }, false},
      {"cap from 101", [](GameState&, S& s) { s.CapOn = 1, s.CapMin = 101, s.CapMax = 1000; }, false},
      // the industry searched
      {"industry 5", [](GameState&, S& s) { s.SearchInd = 5; }, true},
      {"industry 6", [](GameState&, S& s) { s.SearchInd = 6; }, false},
      {"a fund is never listed", [](GameState& g, S&) { g.IndNum(kCo) = 71; }, false},
  };
  for (const Row& row : rows) {
    Reset();
    row.set(g, g.SearchSettings);
    EXPECT_EQ(Listed(), row.listed) << row.what;
  }
}

// Management against the industry's midpoint, with a rival in the same
// industry at one end of the spread: "Good" needs the subject 9 or more
// above the midpoint, "Average" no more than 6 below it.
TEST_F(SearchCriteriaTest, ManagementAgainstTheIndustrysMidpoint) {
  constexpr int kRival = 201;
  struct MgmtRow {
    const char* grade;
    int32_t subject, rival;  // management quality
    bool listed;
  };
  const MgmtRow rows[] = {
      {"Good", -2, -20, true},    // midpoint -20 + 9: 9 above
      {"Good", -4, -20, false},   // midpoint -20 + 8: 8 above
      {"Average", 8, 20, true},   // midpoint 8 + 6: 6 below
      {"Average", 6, 20, false},  // midpoint 6 + 7: 7 below
  };
  for (const MgmtRow& row : rows) {
    Reset();
    Company(kRival, 5, "RIVAL", 100, 20, 1);
    g.MgmtQuality(kCo) = row.subject;
    g.MgmtQuality(kRival) = row.rival;
    g.SearchSettings.MgmtOn = 1;
    g.SearchSettings.MgmtText = row.grade;
    ShownReport& r = Capture();
    int32_t mode = 2;
    SearchDisplay(g, mode);
    const bool listed = std::any_of(r.lines.begin(), r.lines.end(),
                                    [](const std::string& line) { return line.rfind("SUBJECT (S200)", 0) == 0; });
    EXPECT_EQ(listed, row.listed) << row.grade << " " << row.subject;
  }
}

// The monthly closes of the subject, oldest first, the newest the current
// month: `months` months in a row moving by `step` (a fall when negative);
// no history at all for 0 months.
void MonthlyRun(GameState& g, int months, double step) {
  for (int k = 0; k <= 60; ++k) g.SP_LAST(k, kCo) = 0;
  if (months == 0) return;
  for (int k = 0; k <= months; ++k) g.SP_LAST(k + 1, kCo) = 50 + step * k;
  g.SP_LAST(0, kCo) = months + 1;
}

// The short-sale score must reach 4. The subject's net worth is 120 and its
// cash-flow class 4 (no point); a market value of 20 (cap 2000) rates it 5,
// Strong Sell, 12 rates it 4, 10 rates it 3 and 8 rates it 2.
TEST_F(SearchCriteriaTest, TheShortSaleScoreMustReachFour) {
  struct ShortRow {
    const char* what;
    double value;      // market value
    double projected;  // ProjEarn
    const char* latest;  // the summary record, field 3 the latest quarter
    int run;           // months of a trend, falling when negative
    bool listed;
  };
  const char* const q10 = "1|2|10|8|5|6|7|8|9|10|";
  const char* const q_minus1 = "1|2|-1|8|5|6|7|8|9|10|";
  const char* const q_minus5 = "1|2|-5|8|5|6|7|8|9|10|";
  const ShortRow rows[] = {
      // a projected loss under a better quarter 2, rated 5 +1, cap over 5 x 120 +1
      {"loss under the quarter: 2+1+1", 20, -1, q10, 0, true},
      {"loss level with the quarter: 1+1+1", 20, -1, q_minus1, 0, false},
      // projected profit under 0.8 of the latest quarter's 10
      {"7.9 under 0.8 x 10: 2+1+1", 20, 7.9, q10, 0, true},
      // (in single precision 0.8 x 10 and 0.2 x 40 are a shade above 8)
      {"8.01 not under 0.8 x 10, nor under 0.2 x 40: out", 20, 8.01, q10, 0, false},
      // a losing quarter: projected profit under 0.2 x last year's 40 scores 1
      {"7.9 under 0.2 x 40, four months falling: 1+1+1+1", 20, 7.9, q_minus5, -4, true},
      {"8.01 not under 0.2 x 40: out", 20, 8.01, q_minus5, -4, false},
      // the trend: a fall of more than three months adds, a rise of three takes away
      {"loss level, four months falling: 1+1+1+1", 20, -1, q_minus1, -4, true},
      {"loss level, three months falling: 1+0+1+1", 20, -1, q_minus1, -3, false},
      {"three months rising: 2-1+1+1", 20, -1, q10, 3, false},
      // the rating: above 3 adds, below 3 takes away
      {"rated 4: 2+1+1", 12, -1, q10, 0, true},
      {"rated 3, four months falling: 2+1+0+1", 10, -1, q10, -4, true},
      {"rated 3: 2+0+1", 10, -1, q10, 0, false},
      {"rated 2, four months falling: 2+1-1+1", 8, -1, q10, -4, false},
  };
  for (const ShortRow& row : rows) {
    Reset();
    g.SearchSettings.ShortOn = 1;
    g.MktValue(kCo) = row.value;
    g.ProjEarn(kCo) = row.projected;
    SetSummary(g, kCo, row.latest);
    MonthlyRun(g, row.run < 0 ? -row.run : row.run, row.run < 0 ? -1 : 1);
    EXPECT_EQ(Listed(), row.listed) << row.what;
  }
}

// A cap of 2000 against five times and against 1.25 times the net worth, the
// working capital and the cash of 20. With so much working capital the
// cash-flow class is 6, a point more, and the rating at that cap stays 5,
// another point.
TEST_F(SearchCriteriaTest, AShortSaleCandidateDearAgainstItsNetWorth) {
  struct WorthRow {
    double work_cap;
    const char* latest;  // the summary record, field 3 the latest quarter
    bool listed;
  };
  const char* const level = "1|2|-1|8|5|6|7|8|9|10|";   // a loss level with the quarter's: 1
  const char* const better = "1|2|10|8|5|6|7|8|9|10|";  // a loss under the quarter's 10: 2
  const WorthRow rows[] = {
      {379.99, level, true},     // 1 + 1 (cap over 5 x 399.99) + 1 + 1
      {380, level, false},       // 1 + 0 + 1 + 1
      {1580, better, true},      // 2 + 0 (cap not under 1.25 x 1600) + 1 + 1
      {1580.01, better, false},  // 2 - 1 + 1 + 1
  };
  for (const WorthRow& row : rows) {
    Reset();
    g.SearchSettings.ShortOn = 1;
    g.MktValue(kCo) = 20;
    g.WorkingCapital(kCo) = row.work_cap;
    g.ProjEarn(kCo) = -1;
    SetSummary(g, kCo, row.latest);
    EXPECT_EQ(Listed(), row.listed) << row.work_cap;
  }
}

}  // namespace
}  // namespace tess::testing::search_criteria_test
