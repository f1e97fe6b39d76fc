/*
 * Drives ShowReport on a headless platform: a test fills ReportLines and the option cells of the
 * game state, scripts the user's actions with OnForm for "FORM4", calls ShowReport and then checks
 * state, form and notices. The script must be registered before ShowReport, because that call runs
 * the window and returns after it is gone. ShowReport also clears its input cells on the way out,
 * so what holds while the window is open is read inside the script and compared there or
 * afterwards. Report supplies a running game with two companies, and Printing adds a numbered
 * report whose PRINT button is pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "clock_fixture.h"
#include "platform/ui.h"
#include "shell/play/report_window.h"

namespace tess::testing::report_window_test {
namespace {

using platform::Answer;
using platform::headless::FormDriver;

// Control ids on FORM4. The rating button's id, 300, is written out in the test that uses it.
constexpr int kPrint = 303;
constexpr int kHint = 304;
constexpr int kOk = 1;

// Company 200 is selected and 131 is the one the links point to, so a test can tell a kept
// selection from a changed one.
struct Report : ClockWorld {
  Report() {
    StartGame();
    IndexMember();
    g.Selected = 200;
    g.Sym(131) = "ACME";
    g.ST(131) = g.ST(200) = 1;  // the refresh keeps only an active selection
  }
  // ReportLines counts from 1, hence i + 1. Cells past the given lines are left alone, so the
  // caller supplies the "@END" that stops the list.
  void Lines(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) g.ReportLines(static_cast<long>(i + 1)) = lines[i];
  }
  // The state of the latest FORM4 can still be read after the window has closed, which the
  // geometry and width checks rely on. A FORM4 must have been shown first, as the lookup is
  // dereferenced directly.
  const platform::headless::FormState& Form() const {
    return *hp.ui.State(hp.ui.LastForm("FORM4"));
  }
  // The id must belong to a control that is on the form.
  const platform::ControlSpec& Control(int id) const { return Form().Find(id)->spec; }
};

TEST(ReportWindowTest, DoubleClickOnALinkActsByClickMode) {
  const struct {
    std::string line, pick_what;
    bool closes;
    int32_t pending, industry, selected;
  } cases[] = {
      {"Acme Corp      @C0131", "GetCorp", true, 131, 0, 200},
      {"Acme Corp      @C0131", "", false, 131, 0, 200},
      {"Acme Corp      @C0131", "ChangeCorp", true, 131, 0, 131},
      {"Bad link       @C1601", "", false, 0, 0, 200},
      {"Bad link       @C1601", "GetCorp", false, 0, 0, 200},
      {"Too high       @I0099", "", true, 0, 71, 200},
      {"Drugs          @I0012", "GetInd", true, 0, 12, 200},
      {"Player Bot     @C0002", "ChangeCorp", false, 2, 0, 200},
      {"No link at all", "GetCorp", false, 0, 0, 200},
  };
  for (const auto& c : cases) {
    Report w;
    w.Lines({c.line, "@END"});
    w.g.PickWhat = c.pick_what;
    bool closed = false;
    w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
      f.Select(kList, 0);
      f.DoubleClick(kList);
      // The flag is taken before the fallback Close, so it records what the double click did and
      // not the tidying up.
      closed = !f.IsOpen();
      if (!closed) f.Close();
    });
    ShowReport(w.g);
    EXPECT_EQ(closed, c.closes) << c.line << " " << c.pick_what;
    EXPECT_EQ(w.g.PendingPick, c.pending) << c.line << " " << c.pick_what;
    EXPECT_EQ(w.g.SelectedInd, c.industry) << c.line;
    EXPECT_EQ(w.g.Selected, c.selected) << c.line << " " << c.pick_what;
  }
}

// The cells get values other than their resting ones first, so that a missing reset would show.
TEST(ReportWindowTest, AfterwardsTheReportCellsAreReset) {
  Report w;
  w.Lines({"Acme Corp      @C0131", "@END"});
  w.g.PickWhat = "GetCorp";
  w.g.ReportCaption = "Caption";
  w.g.ReportPrintable = 1;
  w.g.ResearchRating = 2;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    // "@END" is not counted: one line before it gives 1 here and the text "1" in PrintLines(0).
    EXPECT_EQ(w.g.ReportCount, 1);
    EXPECT_EQ(w.g.PrintLines(0), "1");
    EXPECT_EQ(w.g.ReportLines(1), "");  // the buffer is free once the list is filled
    f.Click(kOk);
  });
  ShowReport(w.g);
  // ASSERT stops at the first cell that still holds text, where EXPECT could report up to 1600
  // failures.
  for (long i = 1; i <= 1600; ++i) ASSERT_EQ(w.g.ReportLines(i), "") << i;
  EXPECT_EQ(w.g.PrintLines(0), "");
  EXPECT_EQ(w.g.ReportCaption, "");
  EXPECT_EQ(w.g.PickWhat, "");
  EXPECT_EQ(w.g.ReportCount, 0);
  EXPECT_EQ(w.g.ReportPrintable, 0);
  EXPECT_EQ(w.g.ResearchRating, 0);
  EXPECT_EQ(w.g.TickDeadline, 9 * 3600 + 1);  // paused 0.8 s, rounded
}

// List items count from 0 while ReportLines counts from 1, so item 1 is the second line, the one
// with the link. Highlighting it fills HighlightedLink, OK acts on that cell, and it is empty
// again once the window is gone.
TEST(ReportWindowTest, OkActsOnTheHighlightedLinkAndCloses) {
  Report w;
  w.Lines({"Header", "Acme Corp      @C0131", "@END"});
  w.g.PickWhat = "ChangeCorp";
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    f.Select(kList, 1);
    EXPECT_EQ(w.g.HighlightedLink, "@C0131");
    f.Click(kOk);
  });
  ShowReport(w.g);
  EXPECT_EQ(w.g.Selected, 131);
  EXPECT_EQ(w.g.HighlightedLink, "");
}

// The keys of a desktop dialog: Return is OK (it acts on the highlighted
// link), Escape the close box (it drops the link); both close every kind
// of report, the list keeping the focus it opened with.
TEST(ReportWindowTest, ReturnIsOkAndEscapeIsTheCloseBox) {
  enum class Key { kReturn, kEscape };
  // The selection tells the keys apart: 131 means the highlighted link was acted on, 200 that it
  // was dropped. The research rows repeat both keys with a PRINT button present, where another
  // button could have taken the key.
  const struct {
    const char* what;
    std::string caption;
    int32_t printable;
    Key key;
    int32_t selected;
  } cases[] = {
      {"Return on a link", "Earnings Report", 0, Key::kReturn, 131},
      {"Escape on a link", "Earnings Report", 0, Key::kEscape, 200},
      {"Return, research report with PRINT", "=== RESEARCH REPORT: ACME ===", 1, Key::kReturn, 131},
      {"Escape, research report with PRINT", "=== RESEARCH REPORT: ACME ===", 1, Key::kEscape, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Report w;
    w.Lines({"Header", "Acme Corp      @C0131", "@END"});
    w.g.PickWhat = "ChangeCorp";
    w.g.ReportCaption = c.caption;
    w.g.ReportPrintable = c.printable;
    w.g.ResearchRating = 2;
    bool closed = false;
    w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
      f.Select(kList, 1);
      c.key == Key::kReturn ? f.PressReturn() : f.PressEscape();
      closed = !f.IsOpen();
      if (!closed) f.Close();
    });
    ShowReport(w.g);
    EXPECT_TRUE(closed);
    EXPECT_EQ(w.g.Selected, c.selected);
    EXPECT_EQ(w.g.HighlightedLink, "");
    EXPECT_EQ(w.g.ReportCount, 0);
  }
}

// PickMode is a number of pixels n by which the window grows to the left. The x is 235 - n and the
// width 432 + n, so the right edge stays at 667: 171 + 496 for 64, 50 + 617 for 185. The list is
// 35 narrower than the window. OK moves by half of n rounded down (185 gives 92, so 189 + 92 =
// 281), and the hint starts 59 further right. A negative number counts as no widening.
TEST(ReportWindowTest, GeometryFollowsPickMode) {
  const struct {
    std::string pick_mode;
    int x, width, list_width, ok_x, hint_x;
  } cases[] = {
      {"64", 171, 496, 461, 221, 280},
      {"185", 50, 617, 582, 281, 340},
      {"", 235, 432, 397, 189, 248},
      {"-5", 235, 432, 397, 189, 248},
  };
  for (const auto& c : cases) {
    Report w;
    w.Lines({"Line", "@END"});
    w.g.PickMode = c.pick_mode;
    w.g.PickWhat = "GetCorp";
    w.hp.ui.OnForm("FORM4", [](FormDriver& f) { f.Click(kOk); });
    ShowReport(w.g);
    const auto& spec = w.Form().spec;
    EXPECT_EQ(spec.x, c.x) << c.pick_mode;
    EXPECT_EQ(spec.w, c.width) << c.pick_mode;
    EXPECT_EQ(spec.y, 82);
    EXPECT_EQ(spec.h, 207);
    EXPECT_EQ(w.Control(kList).w, c.list_width);
    EXPECT_EQ(w.Control(kOk).x, c.ok_x);
    EXPECT_EQ(w.Control(kHint).x, c.hint_x);
    EXPECT_EQ(w.Control(kHint).text, "(Click on corp. to select)");
    if (c.pick_mode != "-5") {
      EXPECT_EQ(w.g.PickMode, "");
    }
  }
}

// PickWhat decides between the company and the industry hint, and PickMode2 replaces the company
// hint with a more special one. No hint appears for "item" once NoGame is "Y", nor when PickWhat
// is empty, even with PickMode2 set.
TEST(ReportWindowTest, HintLine) {
  const struct {
    std::string pick_what, pick_mode2, no_game, hint;
  } cases[] = {
      {"ChangeCorp", "", "N", "(Click on corp. to select)"},
      {"GetCorp", "", "Y", "(Click on corp. to select)"},
      {"GetInd", "", "N", "(Click on industry to select)"},
      {"ChangeInd", "", "Y", "(Click on industry to select)"},
      {"GetCorp", "item", "N", "(Click on contract to trade)"},
      {"GetCorp", "item", "Y", ""},
      {"GetCorp", "physical", "N", "(Click on commodity to sell)"},
      {"GetCorp", "offer", "N", "(Click on offer to select)"},
      {"GetCorp", "option", "N", "(Click on option to select)"},
      {"", "item", "N", ""},
  };
  for (const auto& c : cases) {
    Report w;
    w.Lines({"Line", "@END"});
    w.g.PickWhat = c.pick_what;
    w.g.PickMode2 = c.pick_mode2;
    w.g.NoGame = c.no_game;
    std::string hint;
    w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
      // The hint control may be absent. The string then stays empty, which is what the rows
      // without a hint expect.
      if (f.Has(kHint)) hint = f.Text(kHint);
      f.Click(kOk);
    });
    ShowReport(w.g);
    EXPECT_EQ(hint, c.hint) << c.pick_what << " " << c.pick_mode2 << " " << c.no_game;
    // Clearing of PickMode2 is checked for the rows that ask for a pick.
    if (!c.pick_what.empty()) {
      EXPECT_EQ(w.g.PickMode2, "");
    }
  }
}

// The text before a tag loses its trailing blanks and is padded to 248 characters, which puts the
// tag far to the right: "Acme Corp" has 9, so 239 blanks follow. "@END" itself becomes an empty
// last item, so two lines give three items. With no ReportCaption set, the form shows its standard
// caption.
TEST(ReportWindowTest, ListShowsLinesUpToEndWithTagsPushedAside) {
  Report w;
  w.Lines({"Acme Corp   @C0131", "Total", "@END", "never shown"});
  std::vector<std::string> items;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    items = f.Items(kList);
    f.Click(kOk);
  });
  ShowReport(w.g);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], "Acme Corp" + std::string(248 - 9, ' ') + "@C0131");
  EXPECT_EQ(items[1], "Total");
  EXPECT_EQ(items[2], "");
  EXPECT_EQ(w.Form().caption, "Financial News Report");
}

// 1700 lines without "@END" are cut at 1600. Although ReportPrintable is set, PrintLines(0) stays
// empty, so no print copy is made of a report that has no end mark.
TEST(ReportWindowTest, WithoutEndThe1600LinesShow) {
  Report w;
  for (long i = 1; i <= 1700; ++i) w.g.ReportLines(i) = "Line " + std::to_string(i);
  w.g.ReportPrintable = 1;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    EXPECT_EQ(f.Items(kList).size(), 1600u);
    EXPECT_EQ(w.g.PrintLines(0), "");
    f.Click(kOk);
  });
  ShowReport(w.g);
}

// Two scripts wait for FORM4 and are used up in order: the outer ShowReport takes the first, and
// the call inside it takes the second. Both must be registered before the outer call.
TEST(ReportWindowTest, AReportFromInsideTheWindowReplacesIt) {
  Report w;
  w.Lines({"First report", "@END"});
  platform::FormHandle first = 0;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    // Kept so that the last FORM4 can be shown to be a new form and not the first one filled
    // again.
    first = f.handle();
    w.Lines({"Second report", "@END"});
    ShowReport(w.g);  // as a command inside the window would
    // The outer form is already closed when the inner call returns, so this script has no OK to
    // click.
    EXPECT_FALSE(f.IsOpen());
  });
  std::vector<std::string> second;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    second = f.Items(kList);
    f.Click(kOk);
  });
  ShowReport(w.g);
  EXPECT_NE(w.hp.ui.LastForm("FORM4"), first);
  EXPECT_EQ(second, (std::vector<std::string>{"Second report", ""}));
  EXPECT_EQ(w.g.ReportCount, 0);
}

// The trade column is the word the refusal must contain, and it is empty where a click places no
// order, as for HOLD and NOT TRADED. Once NoGame is "Y" the click brings the closed-market notice
// instead.
TEST(ReportWindowTest, RatingButton) {
  const struct {
    int32_t rating;
    std::string word, no_game, trade;
    int text, bg;
  } cases[] = {
      {1, "STRONG BUY !", "N", "buy", 0, 10},
      {2, "BUY !", "N", "buy", 15, 2},
      {3, "HOLD", "N", "", 1, 15},
      {4, "SELL !", "N", "sell", 0, 14},
      {5, "STRONG SELL !", "N", "sell", 14, 4},
      {6, "NOT TRADED", "N", "", 0, 15},
      {1, "STRONG BUY !", "Y", "", 0, 10},
  };
  for (const auto& c : cases) {
    Report w;
    w.Lines({"Analysis", "@END"});
    w.g.ReportCaption = "=== RESEARCH REPORT: ACME ===";
    w.g.ResearchRating = c.rating;
    w.g.NoGame = c.no_game;
    // Without a selected company the stock order desk refuses at once, and
    // its refusal names the kind of order.
    w.g.Selected = 0;
    w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
      EXPECT_EQ(f.Text(300), c.word);
      EXPECT_EQ(f.Colours(300), std::make_pair(c.text, c.bg));
      f.Click(300);
      // OK is clicked only if the rating button has left the window open.
      if (f.IsOpen()) f.Click(kOk);
    });
    ShowReport(w.g);
    // The button grows with its word, 3 pixels a character plus 41: "BUY !" has 5 characters and
    // gives 56, "STRONG SELL !" has 13 and gives 80.
    EXPECT_EQ(w.Control(300).w, 3 * static_cast<int>(c.word.size()) + 41);
    const auto& notices = w.hp.processes.Notices();
    if (c.no_game == "Y" || c.trade.empty()) {
      EXPECT_EQ(notices.size(), c.no_game == "Y" ? 1u : 0u) << c.rating << " " << c.no_game;
      if (!notices.empty()) {
        EXPECT_EQ(notices[0], "The game is over, and the stock market is closed");
      }
    } else {
      ASSERT_EQ(notices.size(), 1u) << c.rating;
      EXPECT_EQ(notices[0], "No Selected Company has been chosen by you. You must first select a company whose "
                            "stock you wish to " + c.trade + ".");
    }
  }
}

// ---- Printing ----

struct Printing : Report {
  // A printable report of n numbered lines; the PRINT button is pressed.
  void Print(long n, const std::string& caption = "===  Game Standings  ===") {
    for (long i = 1; i <= n; ++i)
      g.ReportLines(i) = "Line " + std::to_string(i) + "   @C0131";
    // With n = 0 the end mark lands in the first cell, which makes an empty report.
    g.ReportLines(n + 1) = "@END";
    g.ReportCaption = caption;
    g.ReportPrintable = 1;
    // Clicking PRINT raises the message boxes while this script runs, so a test must script their
    // answers before it calls Print. The button is looked for before OK, while the form is still
    // open.
    hp.ui.OnForm("FORM4", [this](FormDriver& f) {
      f.Click(kPrint);
      print_button_left = f.Has(kPrint);
      f.Click(kOk);
    });
    ShowReport(g);
  }
  // The first document must exist, since at(0) throws otherwise.
  const platform::headless::PrintedDocument& Doc() const { return hp.printer.Documents().at(0); }
  bool print_button_left = false;
};

TEST(PrintReportTest, PagesTitleAndIndent) {
  Printing w;
  w.hp.ui.AnswerBox("Are you ready to print", Answer::kYes);
  w.Print(61);
  const auto& doc = w.Doc();
  EXPECT_EQ(doc.name, "Tessarine Print Job");
  EXPECT_TRUE(doc.printed);
  ASSERT_EQ(doc.pages.size(), 2u);
  const auto& title = doc.pages[0][0];
  // The equals signs and blanks around the caption are stripped, and this short title is put in
  // capitals.
  EXPECT_EQ(title.text, "GAME STANDINGS");
  EXPECT_EQ(title.font.face, "Times New Roman");
  EXPECT_TRUE(title.font.bold && title.font.italic);
  // 600 * 0.4 - 60 is 180.
  EXPECT_EQ(title.y, 600 * 0.4 - 60);
  ASSERT_EQ(doc.pages[0].size(), 61u);  // title and lines 1..60
  // Printed lines are indented by eight blanks and have lost the "@C0131" they had in the report.
  EXPECT_EQ(doc.pages[0][1].text, "        Line 1");
  EXPECT_EQ(doc.pages[0][1].font.face, "Courier New");
  EXPECT_EQ(doc.pages[0][60].text, "        Line 60");
  ASSERT_EQ(doc.pages[1].size(), 3u);  // line 61 and the two footer lines
  EXPECT_EQ(doc.pages[1][0].text, "        Line 61");
  // rfind from position 0 tests the beginning only, so the rest of the footer line may vary.
  EXPECT_EQ(doc.pages[1][1].text.rfind("        TESSARINE", 0), 0u);
  EXPECT_GT(doc.pages[1][1].y, doc.pages[1][0].y + doc.pages[1][0].font.points);  // a blank line
  EXPECT_FALSE(w.print_button_left);  // printed once per showing
}

// This caption has 60 characters and prints as given, while the 14 of "Game Standings" come out in
// capitals. The equals signs go in both cases.
TEST(PrintReportTest, LongCaptionKeepsItsCase) {
  Printing w;
  w.hp.ui.AnswerBox("Are you ready to print", Answer::kYes);
  const std::string caption = "Research report on Acme Widgets and its fifteen subsidiaries";
  w.Print(1, "=== " + caption + " ===");
  EXPECT_EQ(w.Doc().pages[0][0].text, caption);
}

// More than 140 lines bring the question about paper. Refusing there prints nothing yet uses up
// the PRINT button, whereas "not ready", cancel and a missing printer leave it for another try. In
// the paper column kOk means that no such question is expected.
TEST(PrintReportTest, RefusalsAndTheirEffects) {
  const struct {
    std::string name;
    long lines;
    bool printer;
    Answer ready, paper;
    bool printed, button_left;
  } cases[] = {
      {"140 lines, no paper question", 140, true, Answer::kYes, Answer::kOk, true, false},
      {"141 lines, paper Yes", 141, true, Answer::kYes, Answer::kYes, true, false},
      {"141 lines, paper No", 141, true, Answer::kYes, Answer::kNo, false, false},
      {"not ready", 10, true, Answer::kNo, Answer::kOk, false, true},
      {"cancelled", 10, true, Answer::kCancel, Answer::kOk, false, true},
      {"no printer", 10, false, Answer::kOk, Answer::kOk, false, true},
  };
  for (const auto& c : cases) {
    Printing w;
    w.hp.printer.SetHasPrinter(c.printer);
    if (c.printer) w.hp.ui.AnswerBox("Are you ready to print", c.ready);
    if (c.paper != Answer::kOk) w.hp.ui.AnswerBox("quite a bit of paper", c.paper);
    if (!c.printer) w.hp.ui.AnswerBox("Default printer not found (or is turned off)", Answer::kOk);
    w.Print(c.lines);
    const auto& docs = w.hp.printer.Documents();
    // A document may have been started without being printed, so both its presence and its flag
    // are looked at.
    const bool printed = !docs.empty() && docs[0].printed;
    EXPECT_EQ(printed, c.printed) << c.name;
    EXPECT_EQ(w.print_button_left, c.button_left) << c.name;
    // An answer left over would mean that an expected box never appeared.
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty()) << c.name;
  }
}

// The three texts are the title and the two footer lines.
TEST(PrintReportTest, EmptyReportPrintsTitleAndFooter) {
  Printing w;
  w.hp.ui.AnswerBox("Are you ready to print", Answer::kYes);
  w.Print(0);
  ASSERT_EQ(w.Doc().pages.size(), 1u);
  EXPECT_EQ(w.Doc().pages[0].size(), 3u);
}

// PrintLines(0) holds the line count as text and the lines follow from 1. The copy is read in the
// script because it is emptied when the window closes. Blanks go both before a tag and at the end
// of a plain line.
TEST(PrintReportTest, PrintCopyDropsTagsAndTrailingBlanks) {
  Report w;
  w.Lines({"Acme Corp      @C0131", "Total      ", "@END"});
  w.g.ReportPrintable = 1;
  w.hp.ui.OnForm("FORM4", [&](FormDriver& f) {
    EXPECT_EQ(w.g.PrintLines(0), "2");
    EXPECT_EQ(w.g.PrintLines(1), "Acme Corp");
    EXPECT_EQ(w.g.PrintLines(2), "Total");
    f.Click(kOk);
  });
  ShowReport(w.g);
}

}  // namespace
}  // namespace tess::testing::report_window_test
