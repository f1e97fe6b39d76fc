// The research report: the company's books settled before it is written,
// the earnings and stock-price narrative, the recommendation and target
// price, the recent headlines, and what the report window receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reports/cover_overdraft.h"
#include "tests/reports/research_fixture.h"

namespace tess::testing::research_test {
namespace {

// The cushion is a share of the deficit. For a deficit of 100 and a cushion of 0.05 the first
// choice is to borrow 105, which needs credit above 105. With 104 the cushion is dropped and 100
// is borrowed; credit of exactly 100 is not enough for either.
TEST(CoverOverdraftTest, BorrowsTheDeficitWithACushionWhenTheCreditAllows) {
  const struct {
    double credit, cushion, cash_after;
  } cases[] = {
      {200, 0.05, 5},    // credit beyond 1.05 x the deficit: 5% left as cash
      {104, 0.05, 0},    // enough for the deficit only
      {200, 0, 0},       // no cushion asked
      {100, 0.05, -100}, // credit not above the deficit: nothing borrowed
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.Cash(ResearchWorld::kCo) = -100;
    w.g.Loan(ResearchWorld::kCo) = 30;
    w.g.CreditAvail = c.credit;
    w.g.CurLender = 12;
    const double bank_before = w.g.Cash(12);
    CoverOverdraft(w.g, ResearchWorld::kCo, c.cushion);
    // The loan is worked out from the change in cash: ending at 5 means 105 borrowed, and staying
    // at -100 means 0. The same amount must be added to the debt and leave the lender's cash, so
    // no money appears or vanishes.
    const double borrowed = c.cash_after + 100;
    EXPECT_DOUBLE_EQ(w.g.Cash(ResearchWorld::kCo), c.cash_after) << c.credit << " " << c.cushion;
    EXPECT_DOUBLE_EQ(w.g.Loan(ResearchWorld::kCo), 30 + borrowed);
    EXPECT_DOUBLE_EQ(w.g.Cash(12), bank_before - borrowed);
  }
}

TEST(ResearchNarrativeTest, EarningsAndPriceSentences) {
  // Amounts are in millions and the company has 1,000 million shares, so a result of -2000 reads
  // as a loss of $2.00, the word "lost" carrying the sign. Earnings of 3600.1 come to 3.6001 a
  // share, which prints as $3.60 like last year's figure and therefore counts as unchanged.
  const struct {
    const char* what;
    std::function<void(ResearchWorld&)> setup;
    std::vector<std::string> lines;  // consecutive lines, the first found anywhere
  } cases[] = {
      {"a loss per share is positive", [](ResearchWorld& w) { w.g.PL1(200) = -2000; },
       {"<< ACME lost $2.00 per share for the full year 2029."}},
      {"one quarter reported",
       [](ResearchWorld& w) {
         w.g.Quarter = 2;
         // With the clock at 100, the turn of company 200 in quarter 2 is still ahead, so one
         // quarter has been reported.
         w.g.COCNT = 100;
         w.g.EarnYTD(200) = 1500;
       },
       {"<< ACME's year-to-date earnings of $1.50 per share are ", "   up from $1.20 last year after 1 quarter."}},
      {"same per-share text", [](ResearchWorld& w) { w.g.EarnYTD(200) = 3600.1; },
       {"   unchanged from $3.60 last year after 3 quarters."}},
      {"four losing years, odd Seed",
       [](ResearchWorld& w) {
         w.g.PL1(200) = w.g.PL2(200) = w.g.PL3(200) = w.g.PL4(200) = -100;
         w.g.Seed = 3;
       },
       {"<< ACME has generated nothing but red ink for the last four", "   fiscal years."}},
      {"a 25% rise in three months", [](ResearchWorld& w) { w.History({100, 100, 100, 125}); },
       {"<< ACME's stock has surged upward 25% in the last 3 months."}},
      // 56 % over six months, of which the last three gave 25 %.
      {"three months of a six months' rise", [](ResearchWorld& w) { w.History({100, 100, 100, 125, 125, 125, 156}); },
       {"<< ACME's stock has surged upward 25% in the last 3 months."}},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    c.setup(w);
    const ResearchText r = w.Narrative();
    // Report lines are numbered from 1, which leaves 0 free to mean that the sentence was not
    // found.
    int32_t at = 0;
    for (int32_t i = 1; i <= kResearchLines && at == 0; ++i)
      if (r.lines(i) == c.lines[0]) at = i;
    ASSERT_NE(at, 0) << c.what;
    for (size_t k = 1; k < c.lines.size(); ++k) EXPECT_EQ(r.lines(at + static_cast<int32_t>(k)), c.lines[k]) << c.what;
  }
}

TEST(ResearchNarrativeTest, ASevenMonthFallIsToldInDigits) {
  ResearchWorld w;
  // The prices run from oldest to newest. The jump from 100 to 200 ends the streak, leaving
  // exactly seven falls, from 190 down to 130. Two wordings are accepted because the test does not
  // fix which one is picked.
  w.History({100, 200, 190, 180, 170, 160, 150, 140, 130});
  const ResearchText r = w.Narrative();
  bool told = false;
  for (int32_t i = 7; i <= kResearchLines; ++i)
    told = told || r.lines(i) == "<< ACME's stock has been sinking steadily for the last 7 months." ||
           r.lines(i) == "<< ACME's stock has fallen steadily for the last 7 months.";
  EXPECT_TRUE(told);
}

TEST(ResearchNarrativeTest, NoSharesAreFlooredToOne) {
  ResearchWorld w;
  // Per-share figures divide by the share count, so zero is raised to 1, and the raised value
  // stays in the game state. The $48.00 is ten times what the usual count of 10 would give.
  w.g.Shares(ResearchWorld::kCo) = 0;
  const ResearchText r = w.Narrative();
  EXPECT_EQ(w.g.Shares(ResearchWorld::kCo), 1);
  EXPECT_EQ(r.lines(7), "<< ACME earned $48.00 per share for the full year 2029.");
}

}  // namespace
}  // namespace tess::testing::research_test

namespace tess::testing::research_test {
namespace {

using platform::headless::FormDriver;

constexpr int kRatingButton = 300;

// The report window scripted to note its rating button, and the rating the
// report left, before it closes.
struct WindowSeen {
  std::string button;
  // Starts at -1 because 0 is a real answer, the one for a stock without a recommendation; a
  // window that never opened stays distinguishable.
  int32_t rating_open = -1;
};

void SeeRatingButton(ResearchWorld& w, WindowSeen& seen, ShownReport& shown) {
  GameState& g = w.g;
  // The script runs when FORM4 opens, inside ResearchReport, so it must be registered first. It
  // holds references to the caller's objects, which therefore have to live until the report
  // returns.
  w.hp.ui.OnForm("FORM4", [&seen, &shown, &g](FormDriver& f) {
    seen.button = f.Text(kRatingButton);
    seen.rating_open = g.ResearchRating;
    shown.shown = true;
    shown.lines = f.Items(301);
    shown.caption = f.Caption();
    // The width beyond 432 is recorded, so the expected 64 means a form 496 wide.
    shown.extra_width = f.state().spec.w - 432;
    f.Close();
  });
}

// A company held whole by another is no longer publicly traded.
void WhollyHeld(ResearchWorld& w) {
  w.Company(300, 70, "HOLDCO", 0, 10, 100);
  // The holding goes in slot 1 and slot 0 is set to 1 for that single entry. The 100 stands for
  // the whole of the stock.
  w.g.HoldCorp(1, 300) = ResearchWorld::kCo;
  w.g.HoldShares(1, 300) = 100;
  w.g.HoldCorp(0, 300) = 1;
}

TEST(ResearchReportTest, OpensTheWindowWithTheRatingUntilItCloses) {
  ResearchWorld w;
  WindowSeen seen;
  ShownReport shown;
  SeeRatingButton(w, seen, shown);
  ResearchReport(w.g);
  ASSERT_TRUE(shown.shown);
  EXPECT_EQ(shown.caption, "=== RESEARCH REPORT PREPARED FOR ANN ABLE on ACME STEEL ===");
  EXPECT_EQ(shown.extra_width, 64);
  EXPECT_EQ(shown.lines.at(2), "     RESEARCH REPORT ON ACME STEEL");
  EXPECT_GE(seen.rating_open, 1);
  EXPECT_LE(seen.rating_open, 5);
  EXPECT_NE(seen.button, "NOT TRADED");
  // The rating lives in the game state only while the window is open; closing it must bring the
  // value back to 0.
  EXPECT_EQ(w.g.ResearchRating, 0);
  EXPECT_TRUE(ResearchWorld::Contains(shown, "   ANALYST'S RECOMMENDATION:  "));
  EXPECT_TRUE(ResearchWorld::Contains(shown, "<< ACME STEEL is incorporated in: U.S.A.."));
}

TEST(ResearchReportTest, AStockNotTradedGetsNoRecommendationNorTarget) {
  ResearchWorld w;
  WhollyHeld(w);
  WindowSeen seen;
  ShownReport shown;
  SeeRatingButton(w, seen, shown);
  ResearchReport(w.g);
  ASSERT_TRUE(shown.shown);
  // The window still opens here, so a rating of 0 together with the button text tells this case
  // from a report that was never shown.
  EXPECT_EQ(seen.rating_open, 0);
  EXPECT_EQ(seen.button, "NOT TRADED");
  EXPECT_FALSE(ResearchWorld::Contains(shown, "ANALYST'S"));
}

TEST(ResearchReportTest, NothingIsShownForAGoneCompanyOrAPlayerOut) {
  const struct {
    int32_t selected;
    int32_t status;
  } cases[] = {{ResearchWorld::kCo, 2}, {ResearchWorld::kCo, 0}, {3, 2}};
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.Selected = c.selected;
    // Status 2 gives one notice, for a company as for player 3, while status 0 ends the report
    // silently.
    w.g.ST(c.selected) = c.status;
    w.g.CorpName(3) = "Cy Out";
    EXPECT_FALSE(w.Show().shown) << c.selected << " " << c.status;
    EXPECT_EQ(w.Notices().size(), c.status == 2 ? 1u : 0u);
  }
}

TEST(ResearchReportTest, HeadlinesNamingTheSymbolWithoutEarningsOf) {
  ResearchWorld w;
  // The highest index is the newest headline. The symbol must stand as a word of its own: "(ACME)"
  // and "ACME." count, "ACMEX" does not, and "earnings of ACME" rules a headline out.
  w.g.Headlines(60) = "ACME wins a large order (ACME)";
  w.g.Headlines(59) = "Analysts see earnings of ACME rising";
  w.g.Headlines(58) = "Markets rally as ACMEX leaps";
  w.g.Headlines(57) = "Strike closes a plant of ACME.";
  const ShownReport& r = w.Show();
  std::vector<std::string> listed;
  for (const std::string& l : r.lines)
    if (l.rfind(" - ", 0) == 0) listed.push_back(l);
  EXPECT_EQ(listed, (std::vector<std::string>{" - ACME wins a large order (ACME)", " - Strike closes a plant of ACME."}));
  EXPECT_TRUE(ResearchWorld::Contains(r, "   RECENT NEWS HEADLINES REGARDING ACME STEEL:"));

  // When the one headline naming the company is filtered out, the section heading must go too.
  ResearchWorld quiet;
  quiet.g.Headlines(60) = "Analysts see earnings of ACME rising";
  EXPECT_FALSE(ResearchWorld::Contains(quiet.Show(), "RECENT NEWS"));
}

TEST(ResearchReportTest, ManyHeadlinesStillEndTheReportTheWindowGets) {
  ResearchWorld w;
  // Sixty matching headlines are more than the report has room for, which forces the cut.
  for (int32_t k = 1; k <= 60; ++k) w.g.Headlines(k) = "Item " + std::to_string(k) + " on ACME today";
  const ShownReport& r = w.Show();
  ASSERT_TRUE(r.shown);
  EXPECT_LE(r.lines.size(), static_cast<size_t>(kResearchShown));
  // The newest (the last element) comes first; the oldest are cut where the
  // end must go.
  EXPECT_TRUE(ResearchWorld::Contains(r, " - Item 60 on ACME today"));
  EXPECT_FALSE(ResearchWorld::Contains(r, " - Item 1 on ACME today"));
}

}  // namespace
}  // namespace tess::testing::research_test

namespace tess::testing::research_test {
namespace {

TEST(ResearchTargetTest, AnInsolventCompanyIsTargetedAtZero) {
  ResearchWorld w;
  // The loan alone makes the company insolvent. Its rating comes out as 0 and the target price is
  // then written as a word.
  w.g.Loan(ResearchWorld::kCo) = 100000;
  const ShownReport& r = w.Show();
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(w.g.CredRating(ResearchWorld::kCo), 0);
  EXPECT_TRUE(ResearchWorld::Contains(r, "   ANALYST'S TARGET PRICE:    ZERO"));
}

}  // namespace
}  // namespace tess::testing::research_test
