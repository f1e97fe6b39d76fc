/*
 * Plays the company search screen and its result list through scripted forms, then checks the
 * settings, notices, boxes and report lines that come out. A test fills the game state, queues
 * scripts for the windows it expects, and then opens the screen or calls the listing directly.
 * Checks inside a script run while the screen is open; those after the call see what closing left
 * behind. The search settings live in the game state and outlast one opening, so a test that opens
 * the screen in a loop puts back what it depends on before each pass.
 */
#include "reports/search.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "market/model_utils.h"
#include "market/valuation.h"
#include "support/typed_answers.h"
#include "tests/reports/report_fixture.h"
#include "text/strings.h"

namespace tess::testing::search_test {
namespace {

using platform::Answer;
using platform::headless::FormDriver;
using S = DbSearchSettings;

// The list control in a report window, from which PickLine reads lines and on which it
// double-clicks.
constexpr int kReportList = 301;

// Scripts have to be queued before the call that opens their window: OnScreen and PickLine just
// register them, while Open and List also start the code under test.
class SearchTest : public ReportWorld {
 protected:
  // The stop-box test expects this title as the caption of the box.
  SearchTest() { g.ProgTitle = "Tessarine"; }

  S& settings() { return g.SearchSettings; }

  // Opens the search screen and lets `play` act on it; the screen is closed
  // afterwards unless `play` ended it.
  void OnScreen(const std::function<void(FormDriver&)>& play) {
    // The script is held until the form opens, so it keeps its own copy of `play`. Whatever `play`
    // itself refers to must still exist at that moment.
    hp.ui.OnForm("FORM10", [play](FormDriver& f) {
      play(f);
      if (f.IsOpen()) f.Close();
    });
  }
  void Open(const std::function<void(FormDriver&)>& play) {
    OnScreen(play);
    // The call returns after the screen has ended, so variables filled by `play` can be checked as
    // soon as Open returns.
    ShowDBSearch(g, 0);
  }

  // An empty count field makes stoi throw, so tests that expect no figure read the field's text
  // instead.
  static int Count(const FormDriver& f) { return std::stoi(f.Text(kSearchCountField)); }

  // Settings as after a first opening with every box clear.
  void Entered() {
    // With SearchEntered at 0 a recall answers that no parameters have been entered, and a first
    // opening checks the analyst box. Setting the flags by hand gives a listing with no criterion
    // on, to which a test adds its own.
    settings().SearchEntered = 1;
    settings().SearchReady = 1;
  }

  const ShownReport& List() {
    // The capture is set up before the listing runs, so that it can record the report as it is
    // shown.
    ShownReport& r = Capture();
    int32_t mode = 2;
    // SearchDisplay writes to its mode argument, which is why it gets a variable. Mode 2 lists at
    // once, without the search screen.
    SearchDisplay(g, mode);
    return r;
  }

  // The entities of a report's linked lines, in order.
  static std::vector<int> Listed(const ShownReport& r) {
    std::vector<int> n;
    // A linked line is 248 characters of text, then "@C" and a four-digit entity, 254 in all. A
    // line ending in "@C0200" yields 200; headers, blank lines and "@END" fail the test and are
    // skipped.
    for (const std::string& l : r.lines)
      if (l.size() == 254 && l.compare(248, 2, "@C") == 0) n.push_back(std::stoi(l.substr(250)));
    return n;
  }

  // Scripts the next report window to double-click the line tagged `tag`
  // ("@I0005"), or, with an empty tag, to close without a choice.
  void PickLine(const std::string& tag, std::vector<std::string>* shown = nullptr) {
    // `shown` is captured as a pointer and written when the window opens, so the vector must live
    // until then.
    hp.ui.OnForm("FORM4", [tag, shown](FormDriver& f) {
      const std::vector<std::string> items = f.Items(kReportList);
      if (shown != nullptr) *shown = items;
      // An empty tag stops the loop before its first pass, and the window is closed with nothing
      // picked.
      for (size_t i = 0; !tag.empty() && i < items.size(); ++i) {
        // Tags are six characters at the very end of a line. The length is checked first because
        // size() - 6 would wrap round on a shorter line.
        if (items[i].size() < 6 || items[i].substr(items[i].size() - 6) != tag) continue;
        f.Select(kReportList, static_cast<int>(i));
        f.DoubleClick(kReportList);
        break;
      }
      // Picking a line may already have closed the window, hence the check.
      if (f.IsOpen()) f.Close();
    });
  }

  std::vector<std::string> BoxTexts() const { return hp.ui.BoxTexts(); }
};

// Supplies companies that differ in market value but not in profit, so a rating filter has
// something to separate.
class SpreadSearchTest : public SearchTest {
 protected:
  // Companies 200 .. 200 + count - 1 of industry 5, worth 1 to 5 (hundreds
  // of millions) in turn, so that the analysts rate them differently.
  void Spread(int count) {
    for (int i = 0; i < count; ++i) {
      const int n = 200 + i;
      // The value runs 1, 2, 3, 4, 5 and starts again, so Spread(20) makes four companies of each
      // value.
      Company(n, 5, "CO " + std::to_string(n), 100, 20, 1 + i % 5);
      g.PL1(n) = g.PL2(n) = 10;
    }
  }
};

// The expected count is worked out by rating each company directly and is then compared with the
// figure on the screen. Company 300, with status 2, and company 1590, in industry 71, stay outside
// that loop, so the screen must leave them out too.
TEST_F(SpreadSearchTest, FirstOpeningCountsTheCompaniesRatedBuy) {
  Spread(20);
  Company(300, 5, "GONE", 100, 20, 1);
  g.ST(300) = 2;
  Company(1590, 71, "A FUND", 100, 20, 1);
  int buy = 0;
  // Rating 2 is "Buy". PublicPct takes no company number, so it is read after the rating call for
  // the same n; swapping the two operands would test a figure left from before.
  for (int n = 200; n < 220; ++n) buy += StockRatingLine(g, n) == 2 && g.PublicPct > 0 ? 1 : 0;
  // Some but not all of the 20 must be rated Buy; otherwise a count that ignored the rating could
  // match by chance.
  ASSERT_GT(buy, 0);
  ASSERT_LT(buy, 20);
  std::vector<int> checked;
  std::string analyst;
  int count = -1;
  Open([&](FormDriver& f) {
    for (const auto& c : f.state().controls)
      if (c.spec.kind == platform::ControlKind::kCheckBox && c.checked) checked.push_back(c.spec.id);
    analyst = f.Text(kSearchAnalystField);
    count = Count(f);
  });
  // On a first opening the analyst criterion is the one box checked.
  EXPECT_EQ(checked, std::vector<int>{kSearchAnalystBox});
  EXPECT_EQ(analyst, "Buy");
  EXPECT_EQ(count, buy);
  EXPECT_EQ(settings().CapMin, 200);
  EXPECT_EQ(settings().CapMax, 1000);
  // The open flag must be back at 0 once the screen has closed.
  EXPECT_EQ(g.Form10Open, 0);
}

TEST_F(SearchTest, TypingInAFieldChecksItsBoxAndBadLimitsAreMended) {
  // Each limit field with the box that typing in it should check. The two market-cap fields share
  // a box, and the maximum comes last, so its box is already on by then.
  const struct {
    int field, box;
  } fields[] = {{kSearchRoeField, kSearchRoeBox},       {kSearchPeField, kSearchPeBox},
                {kSearchBookField, kSearchBookBox},     {kSearchYieldField, kSearchYieldBox},
                {kSearchEarnUpField, kSearchEarnUpBox}, {kSearchCapMinField, kSearchCapBox},
                {kSearchCapMaxField, kSearchCapBox}};
  Open([&](FormDriver& f) {
    for (const auto& c : fields) {
      if (c.field != kSearchCapMaxField) {  // 371 shares its box with 372
        EXPECT_FALSE(f.Checked(c.box)) << c.field;
      }
      f.Type(c.field, "7");
      EXPECT_TRUE(f.Checked(c.box)) << c.field;
    }
    // An emptied limit reads as 0 and turns its box off.
    f.Type(kSearchPeField, "");
    // The 7 typed in the loop had checked this box, so the change seen here comes from emptying
    // the field.
    EXPECT_FALSE(f.Checked(kSearchPeBox));
    f.Type(kSearchRoeField, "2000");
    // 2000 is held to the field's upper end and written back with its percent sign. The box stays
    // on, because a limit that was held is still a limit.
    EXPECT_EQ(f.Text(kSearchRoeField), "1000%");
    EXPECT_TRUE(f.Checked(kSearchRoeBox));
    // A market-cap bound below 1 takes its starting value back.
    f.Type(kSearchCapMinField, "0");
    EXPECT_EQ(f.Text(kSearchCapMinField), "200");
    EXPECT_FALSE(f.Checked(kSearchCapBox));
  });
  EXPECT_EQ(settings().RoeMin, 1000);
  EXPECT_EQ(settings().PeOn, 0);
  EXPECT_EQ(settings().CapMin, 200);
  // The maximum keeps the 7 typed in the loop: mending the minimum to 200 does not touch it, even
  // though the range now runs backwards.
  EXPECT_EQ(settings().CapMax, 7);
}

// A limit that is no whole number the game holds is left as it was: the
// live count shows no figure, and the search tells what the field takes and
// lists nothing. Whole numbers are the limits they say, held at the field's
// ends.
TEST_F(SearchTest, ALimitThatIsNoWholeNumberIsToldAtTheSearch) {
  // Each row names its setting by member pointer, so one loop can check seven fields. `before` is
  // the value in a fresh settings object, which must survive the bad answer.
  const struct {
    int field;
    int32_t S::*limit;
    int32_t before;
    const char* takes;
  } fields[] = {
      {kSearchRoeField, &S::RoeMin, 20, "Please enter the return on equity as a whole number of at most 1000%."},
      {kSearchPeField, &S::PeMax, 10, "Please enter the P/E ratio as a whole number of at most 1000."},
      {kSearchBookField, &S::BookPct, 95, "Please enter the price to net worth as a whole number of at most 5000%."},
      {kSearchYieldField, &S::YieldMin, 5, "Please enter the dividend yield as a whole number of at most 100%."},
      {kSearchEarnUpField, &S::EarnUpPct, 10, "Please enter the earnings increase as a whole number of at most 1000%."},
      {kSearchCapMaxField, &S::CapMax, 1000, "Please enter the maximum market cap as a whole number of millions."},
      {kSearchCapMinField, &S::CapMin, 200, "Please enter the minimum market cap as a whole number of millions."},
  };
  // With boxes accepted automatically, an unexpected one would not stop the test; the box count
  // compared below is what reveals it.
  hp.ui.AcceptAllBoxes();
  for (const auto& f : fields) {
    for (const testing::UnreadableAnswer& row : testing::WholeNumberRows()) {
      SCOPED_TRACE(::testing::Message() << f.field << " " << row.typed);
      // Settings outlast an opening, so each row starts from fresh ones; otherwise `before` could
      // be wrong after an earlier row.
      settings() = S{};
      // Notices and boxes pile up over the whole test, so each row compares against the totals at
      // its start.
      const std::size_t notices = Notices().size(), boxes = hp.ui.Boxes().size();
      std::string count;
      Open([&](FormDriver& d) {
        // Typing blanks the live count straight away. The message about the field is looked for
        // after Display has been clicked.
        d.Type(f.field, row.typed);
        count = d.Text(kSearchCountField);
        d.Click(kSearchDisplayButton);
      });
      EXPECT_EQ(count, "");
      EXPECT_EQ(settings().*f.limit, f.before);
      EXPECT_EQ(std::vector<std::string>(Notices().begin() + static_cast<std::ptrdiff_t>(notices), Notices().end()),
                testing::ToldFor(row, f.takes));
      EXPECT_EQ(hp.ui.Boxes().size(), boxes) << "no error box, no search";
      // Zero here means that no report window has been opened in any row so far.
      EXPECT_EQ(hp.ui.LastForm("FORM4"), 0);
    }
  }
  // Whole numbers: the count runs on the limit typed, held at the ends.
  const struct {
    int field;
    const char* typed;
    int32_t S::*limit;
    int32_t stored;
    const char* shown;
  } limits[] = {
      {kSearchRoeField, "-3", &S::RoeMin, -3, "-3"},     {kSearchRoeField, "1001", &S::RoeMin, 1000, "1000%"},
      {kSearchRoeField, "-100", &S::RoeMin, -100, "-100"}, {kSearchYieldField, "101", &S::YieldMin, 100, "100%"},
      {kSearchPeField, "0", &S::PeMax, 0, "0"},           {kSearchCapMinField, "0", &S::CapMin, 200, "200"},
      {kSearchCapMaxField, "-3", &S::CapMax, 1000, "1000"}, {kSearchCapMinField, "1", &S::CapMin, 1, "1"},
      {kSearchCapMaxField, "", &S::CapMax, 1000, "1000"},
  };
  // A limit within range keeps its text as typed, so "-3" gains no percent sign, while 1001 is
  // replaced by "1000%". The market-cap fields do not clamp at their lower end but go back to
  // their starting values: a minimum of 0 becomes 200, and a maximum of -3 or an empty one becomes
  // 1000.
  for (const auto& c : limits) {
    SCOPED_TRACE(::testing::Message() << c.field << " " << c.typed);
    settings() = S{};
    const std::size_t notices = Notices().size();
    std::string count, shown;
    Open([&](FormDriver& d) {
      d.Type(c.field, c.typed);
      count = d.Text(kSearchCountField);
      shown = d.Text(c.field);
    });
    EXPECT_EQ(settings().*c.limit, c.stored);
    EXPECT_EQ(shown, c.shown);
    // A count must appear even for a limit that was held or put back, and without a notice.
    EXPECT_FALSE(count.empty());
    EXPECT_EQ(Notices().size(), notices);
  }
}

TEST_F(SearchTest, BondsAndConvertiblesExcludeEachOther) {
  // Checking the convertible box asks about the premium limit. No leaves the limit as stored, here
  // 0, which is why the caption below says the premium is ignored.
  hp.ui.AnswerBox("Change Conversion Premium Setting?", Answer::kNo);
  Open([&](FormDriver& f) {
    f.Click(kSearchBondsBox);
    EXPECT_TRUE(f.Checked(kSearchBondsBox));
    f.Click(kSearchConvBox);
    EXPECT_TRUE(f.Checked(kSearchConvBox));
    EXPECT_FALSE(f.Checked(kSearchBondsBox));
    EXPECT_EQ(f.Text(kSearchConvBox), "Convertible Bond Issuers Only: (Ignore Conv. Premium %)");
    f.Click(kSearchBondsBox);
    EXPECT_FALSE(f.Checked(kSearchConvBox));
  });
}

TEST_F(SearchTest, ShortSaleSearchKeepsOnlyCapFinanceAndIndustry) {
  g.IndName(5) = "STEEL";
  // Clicking the industry box opens the picker at once, so its answer is queued before the screen
  // opens.
  PickLine("@I0005");
  Open([&](FormDriver& f) {
    // The order matters for one pair: the pre-debt box stays checked only while the cash-flow box
    // is on, so cash flow is clicked first.
    for (int box : {kSearchRoeBox, kSearchPeBox, kSearchBookBox, kSearchYieldBox, kSearchEarnUpBox,
                    kSearchEarnYrsBox, kSearchMgmtBox, kSearchCredBox, kSearchDemandBox, kSearchCapBox,
                    kSearchNoFinBox, kSearchBondsBox, kSearchCashFlowBox, kSearchPreDebtBox, kSearchIndustryBox})
      f.Click(box);
    f.Click(kSearchShortBox);
    std::vector<int> checked;
    for (const auto& c : f.state().controls)
      if (c.spec.kind == platform::ControlKind::kCheckBox && c.checked) checked.push_back(c.spec.id);
    // The analyst box, on at a first opening, must be gone as well, although the loop never
    // clicked it. The expected ids follow the order of the controls on the form.
    EXPECT_EQ(checked, (std::vector<int>{kSearchCapBox, kSearchNoFinBox, kSearchIndustryBox, kSearchShortBox}));
    // This sub-option belongs to the short-sale box, so it can be checked now and must go when
    // that box goes.
    f.Click(kSearchNoBankruptBox);
    EXPECT_TRUE(f.Checked(kSearchNoBankruptBox));
    // Checking a criterion ends the short-sale search.
    f.Click(kSearchPeBox);
    EXPECT_FALSE(f.Checked(kSearchShortBox));
    EXPECT_FALSE(f.Checked(kSearchNoBankruptBox));
  });
  EXPECT_EQ(Notices().back(), "Clearing any settings that conflict with search for short sale candidates");
}

TEST_F(SearchTest, SubOptionsStayClearWhileTheirMainBoxIs) {
  Open([&](FormDriver& f) {
    // Pre-debt depends on the cash-flow box and no-bankrupt on the short-sale box. With the main
    // box clear, a click on either leaves it unchecked.
    f.Click(kSearchPreDebtBox);
    EXPECT_FALSE(f.Checked(kSearchPreDebtBox));
    f.Click(kSearchNoBankruptBox);
    EXPECT_FALSE(f.Checked(kSearchNoBankruptBox));
    f.Click(kSearchCashFlowBox);
    f.Click(kSearchPreDebtBox);
    EXPECT_TRUE(f.Checked(kSearchPreDebtBox));
    f.Click(kSearchCashFlowBox);  // off: takes the sub-option with it
    EXPECT_FALSE(f.Checked(kSearchPreDebtBox));
  });
}

TEST_F(SearchTest, ChangeButtonsCycleTheirGrades) {
  Open([&](FormDriver& f) {
    std::vector<std::string> years, mgmt, cred, analyst;
    // Four clicks take each button past its last grade. The years start at 1 and wrap after 3,
    // management starts at Good and wraps after Poor, and the analyst grade starts at Buy and
    // reaches Strong Buy again after Strong Sell.
    for (int i = 0; i < 4; ++i) {
      f.Click(kSearchEarnYrsButton);
      years.push_back(f.Text(kSearchEarnYrsField));
      f.Click(kSearchMgmtButton);
      mgmt.push_back(f.Text(kSearchMgmtField));
      f.Click(kSearchAnalystButton);
      analyst.push_back(f.Text(kSearchAnalystField));
    }
    for (int i = 0; i < 4; ++i) {
      f.Click(kSearchCredButton);
      cred.push_back(f.Text(kSearchCredField));
    }
    EXPECT_EQ(years, (std::vector<std::string>{"2", "3", "1", "2"}));
    EXPECT_EQ(mgmt, (std::vector<std::string>{"Average", "Poor", "Good", "Average"}));
    EXPECT_EQ(analyst, (std::vector<std::string>{"Hold", "Sell", "Strong Sell", "Strong Buy"}));
    // The credit grades wrap from the best, AAA, to the lowest, D, which is stored as 0.
    EXPECT_EQ(cred, (std::vector<std::string>{"A", "AA", "AAA", "D"}));
    // The button does more than change the grade: it also checks the credit box.
    EXPECT_TRUE(f.Checked(kSearchCredBox));
  });
  EXPECT_EQ(settings().CredMin, 0);
  EXPECT_EQ(settings().AnalystCode, 1);
}

TEST_F(SearchTest, IndustryPickerListsTheIndustriesByName) {
  // The lower-numbered industry gets the name that sorts first, and the other is picked by its
  // tag, so the test shows that the tag and not the line's position decides the choice.
  g.IndName(5) = "OIL & GAS";
  g.IndName(1) = "BANKING";
  std::vector<std::string> shown;
  PickLine("@I0005", &shown);
  std::string caption;
  Open([&](FormDriver& f) {
    f.Click(kSearchIndustryBox);
    caption = f.Text(kSearchIndustryBox);
    EXPECT_TRUE(f.Checked(kSearchIndustryBox));
  });
  // A single ampersand in a control caption marks an access key, so the name's own ampersand has
  // to be doubled to be shown.
  EXPECT_EQ(caption, "Search One Industry: OIL && GAS");
  EXPECT_EQ(settings().SearchInd, 5);
  EXPECT_EQ(g.SelectedInd, 5);
  ASSERT_GE(shown.size(), 77u);
  EXPECT_EQ(text::Trim(shown[2]), "Select Industry in Which To Search");
  EXPECT_EQ(shown[3], std::string(70, '-'));
  std::vector<std::string> names;
  // The 70 industry lines follow the title and the rule, at indexes 4 to 73, and a blank line
  // comes next. Cutting at 248 drops the tag, leaving the name to compare.
  for (size_t i = 4; i < 74; ++i) names.push_back(text::Trim(shown[i].substr(0, 248)));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.front(), "BANKING");
  EXPECT_EQ(shown[74], "");
}

// The single-screen desk's industry list follows every pick.
TEST_F(SearchTest, EachIndustryPickTellsTheDesk) {
  static int shown;
  // The counter is static so that a lambda without captures can reach it. Being static it also
  // outlives the test, so it is set to 0 at the start for repeated runs.
  shown = 0;
  g.desk.ShowSelectedIndustry = [](GameState&) { ++shown; };
  // Two picker scripts serve three clicks, because the middle click turns the box off without
  // opening the picker.
  PickLine("@I0005");
  PickLine("");
  Open([&](FormDriver& f) {
    f.Click(kSearchIndustryBox);  // picks industry 5
    f.Click(kSearchIndustryBox);  // clears it
    f.Click(kSearchIndustryBox);  // the picker closed without a choice
  });
  // The desk hears of the pick, of the clearing and of the picker closed without a choice.
  EXPECT_EQ(shown, 3);
}

TEST_F(SearchTest, ClosingThePickerWithoutAChoiceSearchesEveryIndustry) {
  // A value other than 0 shows the difference between the two fields: the search industry ends at
  // 0, while the industry selected elsewhere in the game stays 9.
  g.SelectedInd = 9;
  PickLine("");
  Open([&](FormDriver& f) {
    f.Click(kSearchIndustryBox);
    EXPECT_FALSE(f.Checked(kSearchIndustryBox));
    EXPECT_EQ(f.Text(kSearchIndustryBox), "Search One Industry: (Select the Industry To Search)");
  });
  EXPECT_EQ(settings().SearchInd, 0);
  EXPECT_EQ(g.SelectedInd, 9);
  EXPECT_EQ(Notices().back(),
            "No industry selected for search; thus most or all industries except ETFs will be searched");
}

TEST_F(SearchTest, ClearResetsTheBoxesAndKeepsLimitsAndTexts) {
  Company(200, 5, "ONE", 100, 20, 1);
  Company(20, 1, "A BANK", 0, 100, 1);
  Company(300, 5, "GONE", 100, 20, 1);
  g.ST(300) = 2;
  // Clear closes the screen and opens it again within one call, so two scripts are queued here
  // before the single ShowDBSearch. Going through Open would start the screen with just the first
  // one in place.
  OnScreen([&](FormDriver& f) {
    f.Type(kSearchRoeField, "33");
    f.Click(kSearchMgmtButton);
    f.Click(kSearchCredButton);
    f.Click(kSearchNoFinBox);
    f.Click(kSearchClearButton);
    EXPECT_FALSE(f.IsOpen()) << "Clear builds the screen afresh";
  });
  std::vector<int> checked;
  OnScreen([&](FormDriver& f) {
    for (const auto& c : f.state().controls)
      if (c.spec.kind == platform::ControlKind::kCheckBox && c.checked) checked.push_back(c.spec.id);
    EXPECT_EQ(f.Text(kSearchRoeField), "33%");
    EXPECT_EQ(f.Text(kSearchMgmtField), "Average");
    EXPECT_EQ(f.Text(kSearchCredField), "A");
    EXPECT_EQ(f.Text(kSearchAnalystField), "Buy");
    EXPECT_EQ(f.Text(kSearchCapMinField), "200");
  });
  ShowDBSearch(g, 0);
  // An empty script list shows that the second opening took place and its checks ran.
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
  // Even the analyst box stays off, unlike on a first opening.
  EXPECT_TRUE(checked.empty());
  // Companies 200 and 20 are counted; 300, with status 2, is not.
  EXPECT_EQ(Notices().back(), "There are currently 2 active corporations (not all of them publicly-traded).");
  EXPECT_EQ(settings().RoeMin, 33);
}

TEST_F(SearchTest, RecallBeforeAnySearchSaysSo) {
  // Mode 3 recalls the last search. The call sets the mode to 2 whether or not there is anything
  // to recall, and its return value tells the two cases apart.
  int32_t mode = 3;
  EXPECT_EQ(SearchDisplay(g, mode), 0);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"No Database Search Parameters have been entered yet"});
}

TEST_F(SearchTest, RecallListsWithTheStoredSettings) {
  Company(200, 5, "ONE", 100, 20, 1);
  Entered();
  ShownReport& r = Capture();
  int32_t mode = 3;
  EXPECT_EQ(SearchDisplay(g, mode), 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(Listed(r), std::vector<int>{200});
  EXPECT_EQ(r.caption, "=== RESULTS:  List of Companies Meeting Search Criteria ===");
  EXPECT_TRUE(r.printable);
}

TEST_F(SearchTest, ResultLinesAreSortedByTheirText) {
  g.IndName(5) = "STEEL";
  // The entities are numbered against the order of their names, and two share a name, so the
  // symbol that follows the name in the line has to break the tie.
  Company(200, 5, "ZETA", 100, 20, 1);
  Company(201, 5, "ALPHA", 100, 20, 1);
  Company(202, 5, "ALPHA", 100, 20, 1);
  g.Sym(202) = "AA";
  Entered();
  const ShownReport& r = List();
  EXPECT_EQ(Listed(r), (std::vector<int>{202, 201, 200}));
  EXPECT_EQ(r.Line(1).substr(0, 48), "ALPHA (AA)                        Ind: STEEL    ");
  ASSERT_EQ(r.lines.size(), 7u);  // three lines, three blank, "@END"
  settings().CredOn = 1;
  const ShownReport& rated = List();
  // With the credit criterion on, the column at 34 shows the rating in place of the industry.
  EXPECT_EQ(rated.Line(1).compare(34, 7, "Rated: "), 0);
  // "Rated: " fills columns 34 to 40, so the text must end right after the rating. A three-letter
  // rating gives a length of 44.
  EXPECT_EQ(text::RTrim(rated.Line(1).substr(0, 248)).size(), 41 + text::Trim(rated.Line(1).substr(41, 10)).size());
}

// A name too long for the column is cut, never the symbol after it: the
// column keeps 33 characters and a blank before the industry.
TEST_F(SearchTest, ALongNameIsCutAndItsSymbolStaysWhole) {
  g.IndName(5) = "HOUSING";
  const struct {
    const char* name;
    const char* sym;
    const char* shown;  // the first 34 characters of the line
  } cases[] = {
      {"Hongshan Residential Holdings", "HONG", "Hongshan Residential Holdi (HONG) "},
      {"Hongshan Residential Holdings", "HO", "Hongshan Residential Holding (HO) "},
      // A cut that ends on a blank drops it.
      {"Larkin Gold And Silver Co Mining", "LGSM", "Larkin Gold And Silver Co (LGSM)  "},
      {"Hongshan Residential Homes", "HONG", "Hongshan Residential Homes (HONG) "},
      {"Adair Interactive Co.", "ADIC", "Adair Interactive Co. (ADIC)      "},
  };
  // A 33-character column less " (HONG)", seven characters, leaves 26 for the name, so "Hongshan
  // Residential Holdings" is cut after "Holdi". The two-letter symbol leaves 28. "Hongshan
  // Residential Homes" is exactly 26 long and stays whole.
  for (const auto& c : cases) {
    Company(200, 5, c.name, 100, 20, 1);
    g.Sym(200) = c.sym;
    Entered();
    const ShownReport& r = List();
    ASSERT_EQ(Listed(r), std::vector<int>{200}) << c.name;
    EXPECT_EQ(r.Line(1).substr(0, 34), c.shown) << c.name;
    EXPECT_EQ(r.Line(1).compare(34, 13, "Ind: HOUSING "), 0) << r.Line(1).substr(0, 50);
  }
}

TEST_F(SearchTest, TooManyOrNoMatchesShowAStopBoxAndNoList) {
  // The stop boxes need an answer before the listing can return.
  hp.ui.AcceptAllBoxes();
  Entered();
  const ShownReport& none = List();
  EXPECT_FALSE(none.shown);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text, "No companies meet all your search parameters.");
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "Tessarine");
  EXPECT_EQ(hp.ui.Boxes()[0].box.icon, platform::Icon::kStop);
  // Companies 11 to 1510 make exactly 1500, the largest number still listed. The report has four
  // lines besides them.
  for (int n = 11; n < 11 + 1500; ++n) Company(n, 5, "C" + std::to_string(n), 100, 20, 1);
  const ShownReport& all = List();
  EXPECT_EQ(Listed(all).size(), 1500u);
  EXPECT_EQ(all.lines.size(), 1504u);
  // Number 1501 tips the search over the limit, and nothing is listed at all, not even the first
  // 1500.
  Company(1511, 5, "ONE MORE", 100, 20, 1);
  const ShownReport& over = List();
  EXPECT_FALSE(over.shown);
  EXPECT_EQ(hp.ui.Boxes().back().box.text,
            "Found more than 1500 companies.... Too many to display. (You need to tighten up your search "
            "parameters.)");
}

TEST_F(SearchTest, CapBoundsTheWrongWayRoundMatchNothing) {
  hp.ui.AcceptAllBoxes();
  Company(200, 5, "ONE", 100, 20, 3);  // 300 millions
  Entered();
  settings().CapOn = 1;
  settings().CapMin = 100;
  settings().CapMax = 500;
  // 300 lies between 100 and 500. With the bounds exchanged a value would have to be at least 500
  // and at most 100, and the search does not put them in order itself.
  EXPECT_EQ(Listed(List()), std::vector<int>{200});
  settings().CapMin = 500;
  settings().CapMax = 100;
  EXPECT_FALSE(List().shown);
}

// A company whose turn in this pass is still to come has its trailing
// earnings counted one quarter back.
TEST_F(SearchTest, TrailingEarningsFollowTheCompanysOwnQuarter) {
  g.Quarter = 2;
  // The pass has reached company 100, so 50 has had its turn in quarter 2 and 200 has not.
  g.COCNT = 100;
  Company(50, 5, "DONE", 100, 20, 1);
  Company(200, 5, "TO COME", 100, 20, 1);
  for (int n : {50, 200}) g.PL1(n) = 10;
  Entered();
  settings().PeOn = 1;
  // For company 200 the limit allows 15 x 7.5 = 112.5, which covers its value of 100. For company
  // 50 it allows 15 x 5 = 75, which does not.
  settings().PeMax = 15;  // C = 100: passes with 0.75 x 10, not with 0.5 x 10
  EXPECT_EQ(Listed(List()), std::vector<int>{200});
}

TEST_F(SearchTest, GradesThatTestNothingPassEveryCompany) {
  for (int n = 200; n < 210; ++n) Company(n, 5 + n % 3, "CO" + std::to_string(n), 100 + n, 20, 1 + n % 4);
  Entered();
  const size_t all = Listed(List()).size();
  ASSERT_EQ(all, 10u);
  settings().MgmtOn = 1;
  // Poor is the lowest management grade and a credit minimum of 0 is the lowest rating, so each
  // criterion, though switched on, must keep all ten companies.
  settings().MgmtText = "Poor";
  EXPECT_EQ(Listed(List()).size(), all);
  // Switched off so that the credit criterion is tried alone.
  settings().MgmtOn = 0;
  settings().CredOn = 1;
  settings().CredMin = 0;
  EXPECT_EQ(Listed(List()).size(), all);
}

// Prepares three bond issuers and one company without bonds, with the bond search already on. The
// issue with the latest maturity has the lowest entity number, so sorting by entity alone would
// give the wrong order.
class BondSearchTest : public SearchTest {
 protected:
  BondSearchTest() {
    g.NoGame = "N";  // bond issues are priced only while a game runs
    g.Difficulty = 2;
    Bonds(200, "LATE", "2040@05.00");
    Bonds(201, "EARLY PLAIN", "2035@07.25");
    Bonds(202, "EARLY CONV", "2035cv|25|@04.00");
    Company(203, 5, "NO BONDS", 100, 20, 1);
    Entered();
    settings().BondsOn = 1;
  }
  // Terms are the maturity year, then "cv" and a figure between bars for a convertible issue, and
  // the coupon after "@". "2035cv|25|@04.00" is listed as 4.00% due 2035.
  void Bonds(int n, const std::string& name, const std::string& terms) {
    Company(n, 5, name, 100, 20, 1);
    g.JBOS(n) = 100;
    g.BCOUP(n) = terms;
  }
};

TEST_F(BondSearchTest, ByMaturityThenEntityWithHeaderAndFootnote) {
  const ShownReport& r = List();
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(r.caption, "===  LIST OF PUBLICLY-TRADED CORPORATE BOND ISSUES, SORTED BY MATURITY YEAR  ===");
  EXPECT_EQ(r.extra_width, 64);
  EXPECT_EQ(r.Line(1), "                            YIELD                   AMOUNT OF         AMOUNT");
  EXPECT_EQ(r.Line(2), "                       YEAR  TO     CRED. MARKET   BONDS ISSUED      PUBLICLY");
  EXPECT_EQ(r.Line(3), "ISSUING COMPANY COUPON  DUE MATUR. RATING  PRICE    (MILLIONS)        TRADED");
  EXPECT_EQ(r.Line(4), "--------------- ------ ---- ------ ------ ------ --------------- ----------------");
  // 201 and 202 both mature in 2035 and fall back on entity order; 200, due in 2040, comes last.
  EXPECT_EQ(Listed(r), (std::vector<int>{201, 202, 200}));
  EXPECT_EQ(r.Line(5).substr(0, 28), "EARLY PLAIN      7.25% 2035 ");
  EXPECT_EQ(r.Line(6).substr(0, 28), "EARLY CONV       4.00% 2035 ");
  // The asterisk beside the rating marks the convertible issue, and the footnote explains it. The
  // plain issue has a blank in that place.
  EXPECT_EQ(r.Line(6)[39], '*');
  EXPECT_EQ(r.Line(5)[39], ' ');
  EXPECT_EQ(r.Line(5).substr(48, 30), "          100              100");
  EXPECT_EQ(r.Line(8), std::string(79, '-'));
  EXPECT_EQ(r.Line(9), "  * After credit rating (BBB*) indicates bonds are convertible");
  EXPECT_EQ(Notices(), std::vector<std::string>{"To sort bonds by credit rating, instead of maturity date, "
                                                "check the credit rating item and specify a minimum credit "
                                                "rating"});
  List();
  EXPECT_EQ(Notices().size(), 1u) << "the hint comes once a run";
}

TEST_F(BondSearchTest, ByCreditRatingBestFirst) {
  // One issuer rich in cash and one deep in debt pull the ratings apart; the check that first and
  // last differ confirms it, since equal ratings would count as sorted in any order.
  Bonds(204, "RICH", "2050@03.00");
  g.Cash(204) = 5000;
  Bonds(205, "POOR", "2030@09.00");
  g.Loan(205) = 400;
  g.WorkingCapital(205) = 5;
  settings().CredOn = 1;
  const ShownReport& r = List();
  EXPECT_NE(r.caption.find("SORTED BY CREDIT RATING"), std::string::npos);
  const std::vector<int> listed = Listed(r);
  ASSERT_EQ(listed.size(), 5u);
  std::vector<int32_t> ratings;
  for (int n : listed) ratings.push_back(g.CredRating(n));
  // Read backwards the ratings must not fall, which means best first, with ties allowed.
  EXPECT_TRUE(std::is_sorted(ratings.rbegin(), ratings.rend())) << ::testing::PrintToString(ratings);
  EXPECT_NE(ratings.front(), ratings.back());
  // The hint about sorting by rating has no place when the list is already sorted that way.
  EXPECT_TRUE(Notices().empty());
}

// A company without shares has no conversion value to weigh its bond
// against: a premium limit excludes it, no limit lets it pass.
TEST_F(BondSearchTest, ConvertibleWithoutAConversionValueFailsAPremiumLimit) {
  Bonds(204, "NO SHARES", "2036cv|25|@05.00");
  g.Shares(204) = 0;
  settings().BondsOn = 0;
  settings().ConvOn = 1;
  // 10000 is the highest limit the premium box accepts, and the company without shares still fails
  // it. Setting the limit to 0 below switches the premium test off and lets it in.
  settings().ConvPremMax = 10000;
  EXPECT_EQ(Listed(List()), std::vector<int>{202});
  settings().ConvPremMax = 0;
  EXPECT_EQ(Listed(List()), (std::vector<int>{202, 204}));
}

// The premium limit lets a bond through at the limit itself: 400 shares a
// bond (1000 / (25 / 10 shares)) at a price of 2 are worth 800, and a bond
// at 100 % of par, 1000, stands at a premium of exactly 25 %.
TEST_F(BondSearchTest, APremiumAtTheLimitPasses) {
  hp.ui.AcceptAllBoxes();  // the stop box when none passes
  settings().BondsOn = 0;
  settings().ConvOn = 1;
  const struct {
    int32_t limit;
    std::vector<int> listed;
  } cases[] = {{25, {202}}, {24, {}}};
  for (const auto& c : cases) {
    // Price and value are set again for each case, so that nothing the first listing did to them
    // can shift the premium in the second.
    g.MktValue(202) = 20;
    g.BondPrice(202) = 100;
    settings().ConvPremMax = c.limit;
    const ShownReport& r = List();
    // At a limit of 24 the premium of 25 fails, no report is shown, and the empty list stands for
    // that.
    EXPECT_EQ(r.shown ? Listed(r) : std::vector<int>{}, c.listed) << c.limit;
  }
}

// A premium is a whole percent from 0, held to 10000; a negative one or
// part of a percent is told and asked again, and Cancel keeps the limit.
TEST_F(SearchTest, PremiumAnswers) {
  const std::string takes = "Please enter a premium in whole percent, such as 25, or 0 to ignore conversion value.";
  const struct {
    std::vector<std::string> answers;
    int32_t premium;
    const char* caption;
    std::vector<std::string> told;
  } cases[] = {
      {{""}, 50, "Show Convertible Bonds (Only If Conv. Premium < 50%)", {}},
      {{"-5", ""}, 50, "Show Convertible Bonds (Only If Conv. Premium < 50%)", {takes}},
      {{"2.5", "30%"}, 30, "Show Convertible Bonds (Only If Conv. Premium < 30%)",
       {"\"2.5\" is not a whole number. " + takes}},
      {{"20000"}, 10000, "Show Convertible Bonds (Only If Conv. Premium < 10000%)", {}},
      {{"$ 1 25%"}, 125, "Show Convertible Bonds (Only If Conv. Premium < 125%)", {}},
      {{"0"}, 0, "Convertible Bond Issuers Only: (Ignore Conv. Premium %)", {}},
  };
  // An empty answer is Cancel. "-5" is told and asked again, and the Cancel that follows keeps 50.
  // In "$ 1 25%" the dollar sign, blanks and percent sign are dropped, which gives 125.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers.front());
    settings().ConvPremMax = 50;
    // The click toggles the box, so it must start clear; left on from the pass before, the click
    // would turn it off.
    settings().ConvOn = 0;
    const std::size_t notices = Notices().size();
    hp.ui.AnswerBox("Change Conversion Premium Setting?", Answer::kYes);
    for (const std::string& a : c.answers) hp.ui.AnswerInput("Enter conversion premium", a);
    std::string caption;
    Open([&](FormDriver& f) {
      f.Click(kSearchConvBox);
      caption = f.Text(kSearchConvBox);
    });
    EXPECT_EQ(settings().ConvPremMax, c.premium);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(std::vector<std::string>(Notices().begin() + static_cast<std::ptrdiff_t>(notices), Notices().end()),
              c.told);
    // Every scripted answer must have been used, which proves that the box was asked as often as
    // the row expects.
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
  const platform::headless::ShownBox& asked = hp.ui.Boxes().front();
  EXPECT_NE(asked.box.text.find("trading for a price more than 50% greater than the value"), std::string::npos);
  EXPECT_NE(asked.box.text.find("\r\rDO YOU WANT TO CHANGE THIS SETTING?\r\r[Enter '0' (zero)"), std::string::npos);
  EXPECT_EQ(asked.box.default_button, 2);
  // The input starts out with the current limit, so the player sees what is being changed.
  EXPECT_EQ(hp.ui.Inputs().front().default_text, "50%");
}

// A premium that is no number, or none a premium can be, is told with what
// the box takes and asked again; the premium typed next is the limit.
TEST_F(SearchTest, APremiumThatIsNoNumberIsToldAndAskedAgain) {
  for (const testing::UnreadableAnswer& row : testing::AnswerRows("125%")) {
    SCOPED_TRACE(row.typed);
    settings().ConvPremMax = 50;
    settings().ConvOn = 0;
    const std::size_t inputs = hp.ui.Inputs().size(), notices = Notices().size();
    hp.ui.AnswerBox("Change Conversion Premium Setting?", Answer::kYes);
    // A row with a message types its bad answer first and then 125%, so two inputs are asked. A
    // row without a message skips the first one and expects a single input.
    if (*row.told) hp.ui.AnswerInput("Enter conversion premium", row.typed);
    hp.ui.AnswerInput("Enter conversion premium", "125%");
    std::string caption;
    Open([&](FormDriver& f) {
      f.Click(kSearchConvBox);
      caption = f.Text(kSearchConvBox);
    });
    EXPECT_EQ(settings().ConvPremMax, 125);
    EXPECT_EQ(caption, "Show Convertible Bonds (Only If Conv. Premium < 125%)");
    EXPECT_EQ(hp.ui.Inputs().size() - inputs, *row.told ? 2u : 1u);
    EXPECT_EQ(std::vector<std::string>(Notices().begin() + static_cast<std::ptrdiff_t>(notices), Notices().end()),
              testing::ToldFor(row, "Please enter a premium in whole percent, such as 25, or 0 to ignore "
                                    "conversion value."));
    EXPECT_TRUE(hp.ui.UnusedScript().empty());
  }
}

TEST_F(SearchTest, ABankPassesACashFlowSearchOnlyWithinBanking) {
  g.IndName(1) = "BANKING";
  Company(20, 1, "FIRST BANK", 0, 100, 1);
  Company(21, 1, "SECOND BANK", 0, 100, 1);
  PickLine("@I0001");
  int count = -1;
  Open([&](FormDriver& f) {
    // Turns off the analyst criterion, which is on at a first opening, so that ratings do not thin
    // out the two banks.
    f.Click(kSearchAnalystBox);
    f.Click(kSearchIndustryBox);
    // With the search confined to banking, this click is undone with a notice, and the count stays
    // at both banks.
    f.Click(kSearchCashFlowBox);
    count = Count(f);
    EXPECT_FALSE(f.Checked(kSearchCashFlowBox));
    EXPECT_FALSE(f.Checked(kSearchPreDebtBox));
  });
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{
                           "Turning off cash flow factors; not relevant for search confined to Banking Industry"});
  EXPECT_EQ(settings().CashFlowOn, 0);
  // Across all industries a bank fails the cash-flow test.
  settings().SearchInd = 0;
  // Set directly, because on the screen the cash-flow box was turned off again.
  settings().CashFlowOn = 1;
  hp.ui.AcceptAllBoxes();
  EXPECT_FALSE(List().shown);
}

TEST_F(SearchTest, ACountLiftsUnderpricedCompaniesToTheirFloor) {
  g.NoGame = "N";
  g.Difficulty = 2;
  Company(200, 5, "CHEAP", 300, 50, 0.01);
  Company(201, 5, "WORTHLESS", 300, 50, 0);
  int count = -1;
  Open([&](FormDriver& f) {
    f.Click(kSearchAnalystBox);
    // Counting is more than reading: it raises the stored market value of companies priced under
    // their floor, which is what the checks below look for.
    count = Count(f);
  });
  EXPECT_GE(count, 1);
  // NetWorth holds the figures of one company at a time, so 200 has to be loaded before its floor
  // is worked out.
  CorpInfoItems(g, 200);
  // With Difficulty 2, a quarter of 1 would give 0.67 + 0.03, a floor of 70 % of net worth.
  const double floor = g.NetWorth * (0.67f + (g.Quarter + g.Difficulty) * 0.01f);
  // The company started at 0.01, or 1 million. A floor above 100 means that the value must really
  // have been raised.
  ASSERT_GT(floor, 100);
  EXPECT_GE(100 * g.MktValue(200), floor);
  // The lift stops soon after passing the floor, less than a tenth above it.
  EXPECT_LT(100 * g.MktValue(200), floor * 1.1);
  EXPECT_EQ(g.MktValue(201), 0) << "a value of 0 has no step to its floor";
}

TEST_F(SearchTest, PlayedEndToEnd) {
  for (int n = 200; n < 204; ++n) {
    Company(n, 5, "CO" + std::to_string(n), 100, 20, 1 + 0.5 * (n - 200));  // 100 .. 250 millions
    g.PL1(n) = 10;
  }
  // The pass is beyond all four companies, so their earnings are counted to the current quarter
  // and not one back.
  g.COCNT = 1000;
  g.Quarter = 4;  // trailing earnings: last year's profit
  bool picked = false;
  // Queued early, because clicking Display opens the result list while the search screen's script
  // is still running.
  DoubleClickLinkTo(201, picked);
  int count = -1;
  bool ended = false;
  Open([&](FormDriver& f) {
    f.Click(kSearchAnalystBox);
    f.Click(kSearchPeBox);
    f.Type(kSearchPeField, "15");
    count = Count(f);
    f.Click(kSearchDisplayButton);
    ended = !f.IsOpen();
  });
  EXPECT_EQ(count, 2);  // 15 x 10 covers 100 and 150 millions
  EXPECT_TRUE(picked);
  EXPECT_EQ(g.Selected, 201);
  // Picking a company from the list also ends the search screen.
  EXPECT_TRUE(ended);
}

TEST_F(SearchTest, HelpStartsTheViewerOnTheSearchTopicAndWaits) {
  // The viewer program depends on the screen layout, so both layouts are tried.
  for (const int32_t single : {0, 1}) {
    g.SingleScreen = single;
    const char* viewer = single == 1 ? "Klvhelp" : "Orvohelp";
    hp.processes.Register(viewer, [](const std::vector<std::string>&) { return 0; });
    Open([&](FormDriver& f) {
      f.Click(kSearchHelpButton);
      // The button and the form's help request each start the viewer, so every pass adds two
      // launches.
      f.Help();
    });
    const auto& started = hp.processes.Started();
    ASSERT_GE(started.size(), 2u);
    // Launches from the earlier pass remain in the list, so just the last two are checked.
    for (size_t i = started.size() - 2; i < started.size(); ++i) {
      EXPECT_EQ(text::LCase(started[i].name), text::LCase(viewer));
      EXPECT_EQ(started[i].args, std::vector<std::string>{g.PathSpec + "|DB|"});
      // The game has to wait for the viewer to end.
      EXPECT_TRUE(started[i].wait);
    }
  }
}

}  // namespace
}  // namespace tess::testing::search_test
