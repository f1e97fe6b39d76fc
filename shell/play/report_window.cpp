/*
 * Shows a text report in a modal window and turns clicks on its tagged lines into a company or
 * industry choice. ShowReport makes the print copy, lines up the tags and runs the window, then
 * resets the shared report cells. While the window is open, ReportWindowProc passes list clicks to
 * ParseLinkCode and button clicks to the OK, print and rating handlers. Results come back through
 * the game state, with PendingPick for companies and SelectedInd for industries, so callers must
 * set the report cells beforehand and read the result after the window closes.
 */
#include "shell/play/report_window.h"

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/form_utils.h"
#include "shell/help.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/main_refresh.h"
#include "shell/play/selection.h"
#include "shell/play/ticker.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/watch_list.h"

namespace tess {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;
using platform::Notify;

constexpr int kRatingButton = 300;
constexpr int kList = 301;
constexpr int kPrintButton = 303;
constexpr int kHintLabel = 304;
constexpr int kOkButton = 1;
// The most lines a report can show or print; the buffer loops that use it count from 1.
constexpr int kShownLines = 1600;
constexpr int kTagColumn = 248;   // tags sit beyond the visible width of the list
constexpr int kLinesPerPage = 60;
// Reports with more lines than this need a second confirmation before printing.
constexpr int kPaperQuestionAbove = 140;

const char* const kResearchMark = "=== RESEARCH REPORT";

// Looks for the tag letters anywhere in the line, while the code that reads a tag takes the last
// six characters. A tag must therefore close its line, and ordinary text must not contain these
// marks.
bool HasTag(const std::string& line) {
  return text::Instr(line, "@C") > 0 || text::Instr(line, "@I") > 0;
}

bool IsResearchReport(GameState& g) { return text::Instr(g.ReportCaption, kResearchMark) > 0; }

// The print copy: the lines up to "@END" without their tags (and the blank
// before a tag), trailing blanks removed; entry 0 holds the count.
void BuildPrintCopy(GameState& g) {
  // Emptied first, so that a count left from an earlier report can't survive if no end line is
  // found.
  g.PrintLines(0).clear();
  for (int i = 1; i <= kShownLines; ++i) {
    std::string line = g.ReportLines(i);
    if (text::Instr(line, "@END") > 0) {
      g.PrintLines(0) = std::to_string(i - 1);
      return;
    }
    // Seven is the six-character tag plus the blank before it: "ACME CORP @C0123" has 16
    // characters and keeps its first 9, "ACME CORP".
    if (HasTag(line)) line = text::Left(line, static_cast<long>(line.size()) - 7);
    g.PrintLines(i) = text::RTrim(line);
  }
}

// Pads every linked line so that its tag sits in the same far column.
void AlignTags(GameState& g) {
  for (long i = 1; i <= g.ReportLines.Hi(); ++i) {
    // A reference, so the padded line replaces the original in the buffer.
    std::string& line = g.ReportLines(i);
    if (text::Instr(line, "@END") > 0) return;
    if (!HasTag(line)) continue;
    const std::string tag = text::Right(line, 6);
    const std::string body = text::RTrim(text::Left(line, static_cast<long>(line.size()) - 6));
    // A body of 30 characters gets 218 blanks, which puts the tag in columns 249 to 254. The list
    // can't show it there, but the item's text still holds it, and that is how a click later finds
    // its link.
    line = body + text::Space(kTagColumn - static_cast<long>(body.size())) + tag;
  }
}

struct RatingLook {
  const char* word;
  int text_colour;
  int bg_colour;
};

// Ratings 1 to 5 run from strongest buy to strongest sell. Every other value, including the 0 that
// ShowReport leaves behind, reads as not traded.
RatingLook RatingOf(int32_t rating) {
  switch (rating) {
    case 1: return {"STRONG BUY !", 0, 10};
    case 2: return {"BUY !", 15, 2};
    case 3: return {"HOLD", 1, 15};
    case 4: return {"SELL !", 0, 14};
    case 5: return {"STRONG SELL !", 14, 4};
    default: return {"NOT TRADED", 0, 15};
  }
}

void AddRatingButton(GameState& g) {
  const RatingLook look = RatingOf(g.ResearchRating);
  // The button grows with its word: "HOLD" gives 3 * 4 + 41 = 53 units, "STRONG BUY !" gives 3 *
  // 12 + 41 = 77.
  const int width = 3 * static_cast<int>(std::string(look.word).size()) + 41;
  ControlSpec c{ControlKind::kFramedLabel, kRatingButton, look.word, 285, 187, width, 14};
  c.style.align = platform::Align::kCentre;
  c.style.notify = true;
  g.ui().AddControl(g.hForm4, c);
  g.ui().SetFont(g.hForm4, kRatingButton, platform::StockFont::kSystemFixed);
  g.ui().SetColours(g.hForm4, kRatingButton, look.text_colour, look.bg_colour);
}

// Fills the list with lines 1 up to the "@END" line, shown blank, and frees
// the buffer for a report started from inside the window.
void AddReportList(GameState& g, int w) {
  ControlSpec c{ControlKind::kListBox, kList, "", 16, 10, 397 + w, 170};
  c.style.vscroll = true;
  c.style.sunken = true;
  c.style.notify = true;
  g.ui().AddControl(g.hForm4, c);
  g.ui().SetFont(g.hForm4, kList, platform::StockFont::kSystemFixed);
  // Stands if no end line turns up, so the whole range is then shown.
  int n = kShownLines;
  for (int i = 1; i <= kShownLines; ++i) {
    // Only a line that is exactly "@END" ends the list, so the end line must carry no other text.
    if (g.ReportLines(i) == "@END") {
      n = i;
      break;
    }
  }
  for (int i = 1; i <= n; ++i)
    g.ui().ListAdd(g.hForm4, kList, g.ReportLines(i) == "@END" ? "" : g.ReportLines(i));
  // Comes after the copy into the list. From here on the list control holds the lines, and clicks
  // read them back from there.
  for (int i = 1; i <= kShownLines; ++i) g.ReportLines(i).clear();
}

// The hint under the list for pick lists; empty when there is none.
std::string HintText(GameState& g) {
  // A report without a pick purpose gets no hint, and PickMode2 is then left as it was.
  if (g.PickWhat.empty()) return {};
  std::string word = "industry";
  if (text::Instr(g.PickWhat, "Corp") > 0) word = "corp.";
  // PickMode2 outranks the word taken from PickWhat, and three of its values replace the whole
  // ending. With PickWhat "GetCorp" the hint is "(Click on corp. to select)"; with PickMode2
  // "item" as well, it is "(Click on contract to trade)".
  if (!g.PickMode2.empty()) word = g.PickMode2;
  std::string hint = word + " to select)";
  if (g.PickMode2 == "item") hint = "contract to trade)";
  if (g.PickMode2 == "physical") hint = "commodity to sell)";
  if (g.PickMode2 == "offer") hint = "offer to select)";
  // Used up here, before the return below, so that it can't colour the hint of the next report.
  g.PickMode2.clear();
  // After the game only industry and company picks still make sense.
  if (g.NoGame == "Y" && word != "industry" && text::Instr(hint, "corp.") == 0) return {};
  return "(Click on " + hint;
}

void AddHint(GameState& g, int h) {
  const std::string hint = HintText(g);
  if (hint.empty()) return;
  ControlSpec c{ControlKind::kLabel, kHintLabel, hint, 248 + h, 190, 184, 15};
  c.style.align = platform::Align::kCentre;
  g.ui().AddControl(g.hForm4, c);
  g.ui().SetFont(g.hForm4, kHintLabel, platform::StockFont::kOemFixed);
  g.ui().SetColours(g.hForm4, kHintLabel, 14, 0);
}

void AddButton(GameState& g, int id, const char* caption, int x, bool is_default) {
  ControlSpec c{ControlKind::kButton, id, caption, x, 187, 53, 15};
  c.style.default_button = is_default;
  g.ui().AddControl(g.hForm4, c);
}

void CloseReportWindow(GameState& g) {
  // The handle keeps its value after the window ends, so nonzero alone doesn't prove that a window
  // is there; IsOpen settles it. Calling this with nothing open does nothing.
  if (g.hForm4 != 0 && g.ui().IsOpen(g.hForm4)) g.ui().EndForm(g.hForm4, 0);
}

// Buy or sell from a research report's rating.
void ReportRatingBtn(GameState& g) {
  if (!IsResearchReport(g)) return;
  if (g.NoGame == "Y") {
    std::string notice = "The game is over, and the stock market is closed";
    ShowMesg(g, notice);
    return;
  }
  int32_t mode = 0;
  // Ratings 1 and 2 open a purchase, 4 and 5 a sale; a hold or an unrated stock leaves mode at 0
  // and the button without effect.
  if (g.ResearchRating == 1 || g.ResearchRating == 2) mode = 1;
  if (g.ResearchRating == 4 || g.ResearchRating == 5) mode = 2;
  if (mode == 0) return;
  // The mode is settled before this point because ShowReport zeroes ResearchRating once the window
  // has closed.
  CloseAllPopups(g, 1);
  FrontTradeStock(g, mode, 0);
  TickBurst(g, 2);
}

std::string HighlightedLine(GameState& g) {
  const int sel = g.ui().ListSelection(g.hForm4, kList);
  // A negative index means nothing is selected, which callers see as an empty line.
  return sel < 0 ? std::string() : g.ui().ListItem(g.hForm4, kList, sel);
}

// A single click only remembers the link for the OK button; a double click follows it at once. If
// ParseLinkCode returns 0, the double click leaves the window open.
void ReportLineClicked(GameState& g, Notify notify) {
  const std::string line = HighlightedLine(g);
  if (notify == Notify::kSelChange) {
    // Moving to a line without a tag forgets the earlier link, so OK acts only on the line now
    // highlighted.
    g.HighlightedLink = HasTag(line) ? text::Right(line, 6) : std::string();
  } else if (notify == Notify::kDoubleClicked) {
    if (!line.empty() && ParseLinkCode(g, line) == 1) {
      CloseReportWindow(g);
      PauseTicker(g, 0.0);
    }
  }
}

// OK acts on a highlighted link line and always closes.
void ReportOkBtn(GameState& g) {
  // The result is ignored because OK closes either way; what counts is the choice this leaves in
  // the game state.
  if (!g.HighlightedLink.empty()) ParseLinkCode(g, g.HighlightedLink);
  g.HighlightedLink.clear();
  CloseReportWindow(g);
  PauseTicker(g, 0.0);
}

bool ReportWindowProc(GameState& g, FormHandle form, const Event& e) {
  switch (e.kind) {
    case EventKind::kHelp:
      ShowHelp(g);
      return true;
    case EventKind::kCloseRequest:
      // Closing by the box or Escape drops the highlighted link without following it, unlike OK.
      g.HighlightedLink.clear();
      g.PickMode.clear();
      g.ui().EndForm(form, 0);
      return true;
    case EventKind::kCommand:
      if (e.id == kList) ReportLineClicked(g, e.notify);
      // List notifications other than a click end here as handled. Other controls count only when
      // clicked, and the rest goes back as unhandled.
      if (e.notify != Notify::kClicked) return e.id == kList;
      if (e.id == kOkButton) ReportOkBtn(g);
      if (e.id == kPrintButton) PrintReport(g);
      if (e.id == kRatingButton) ReportRatingBtn(g);
      return true;
    default:
      return false;
  }
}

// A company link: hands the company back or makes it the selected company,
// by the click mode.
int32_t ParseCompanyLink(GameState& g, int32_t e) {
  // Set before any test, so PendingPick holds the clicked number even when the link is refused
  // with 0.
  g.PendingPick = e;
  // The caller only wants the number; the selected company stays as it is.
  if (g.PickWhat == "GetCorp") return 1;
  const bool running = g.NoGame != "Y";
  if (e < kFirstCorp && e != g.PLAYER && running) return 0;  // another player's line
  if (g.PickWhat != "ChangeCorp") return 0;
  if (e == g.PLAYER) {
    ChangeSelectedCompany(g, 1);
    return 1;
  }
  if (e < kFirstCorp && !running) {
    ChangeSelectedCompany(g, -e);  // that player's final situation
    return 1;
  }
  g.InputText.clear();
  FindSym(g, g.Sym(e));
  g.ui().SetText(g.hForm1, kSymbolBox, g.InputText);
  // An empty InputText after FindSym means no symbol to go to, and an equal number means the
  // company is already selected. Both keep the window open.
  if (g.InputText.empty() || g.Selected == g.PendingPick) return 0;
  SymChanged(g);
  return 1;
}

// The printout: title, the lines indented eight blanks with a new page
// every 60 lines, and two footer lines.
void PrintPages(GameState& g, platform::Printer& p, long count) {
  // Strips the decoration from the caption: "=== RESEARCH REPORT ===" is printed as "RESEARCH
  // REPORT".
  std::string title = text::Trim(text::Replace(g.ReportCaption, "=", ""));
  if (title.size() < 50) title = text::UCase(title);
  p.SetFont({"Times New Roman", 11, true, true});
  // Page coordinates begin below the printer's own margin, so it is taken off the 0.4 inch: at 600
  // dots per inch and a margin of 100, top is 240 - 100 = 140.
  const int top = static_cast<int>(p.DpiX() * 0.4) - p.TopMargin();
  p.Text((p.PrintableWidth() - p.TextWidth(title)) / 2, top, title);
  int y = top + p.LineHeight();
  p.SetFont({"Courier New", 10, true, false});
  // Measured again after the change of font, since the title's line height doesn't fit the body
  // text.
  const int lh = p.LineHeight();
  // Leaves a blank line under the title unless the report begins with one.
  if (!g.PrintLines(1).empty()) y += lh;
  const std::string indent = text::Space(8);
  for (long i = 1; i <= count; ++i) {
    if (i > kLinesPerPage - 1 && i % kLinesPerPage == 1) {
      p.NewPage();
      y = top;
    }
    p.Text(0, y, indent + g.PrintLines(i));
    y += lh;
  }
  y += lh;
  p.Text(0, y, indent + text::UCase(g.ProgTitle) + " -- printed " + g.clock().DateText() +
                   " at " + g.clock().TimeText());
  p.Text(0, y + lh, indent + "End of report.");
}

platform::MessageBoxSpec PrintQuestion(GameState& g, const std::string& text) {
  platform::MessageBoxSpec box{text, g.ProgTitle, platform::Buttons::kYesNoCancel,
                               platform::Icon::kQuestion};
  box.default_button = 2;
  return box;
}

}  // namespace

void ShowReport(GameState& g) {
  // A count above 0 means a ShowReport call is still waiting on its window, so that window is
  // closed before the new one opens.
  if (g.ReportCount > 0) CloseReportWindow(g);  // started from inside the open one
  g.ReportCount += 1;
  // Must come before ShowReportWindow, which empties ReportLines while filling the list.
  if (g.ReportPrintable == 1) BuildPrintCopy(g);
  AlignTags(g);
  ShowReportWindow(g, 0);
  // These cells are meant for one report only. Each caller has to set them again, or a later
  // report would inherit the caption, pick purpose or PRINT button. PendingPick is left alone,
  // because ShowPickReport still has to read it.
  g.ResearchRating = 0;
  g.ReportCaption.clear();
  g.PickWhat.clear();
  g.ReportCount = 0;
  g.PrintLines.Clear();
  g.ReportPrintable = 0;
  PauseTicker(g, 0.8);
}

// PickWhat must be set before the call, as ShowReport clears it on the way out. An industry pick
// goes to SelectedInd and leaves PendingPick alone, so callers picking an industry must look
// there.
int32_t ShowPickReport(GameState& g, const std::string& caption, const std::string& widen) {
  g.ReportCaption = caption;
  g.PickMode = widen;
  g.PendingPick = 0;
  g.ReportPrintable = 1;
  ShowReport(g);
  const int32_t pick = g.PendingPick;
  g.PendingPick = 0;
  return pick;
}

void ShowReportWindow(GameState& g, platform::FormHandle parent) {
  if (g.Selected == 1) UpdateAll(g);
  g.PendingPick = 0;
  g.HighlightedLink.clear();
  int w = 0;
  // Only a positive number in PickMode is a widening. It is cleared once read, while any other
  // text stays for other uses.
  if (const double v = text::Val(g.PickMode); v > 0) {
    w = text::CInt(v);
    g.PickMode.clear();
  }
  const int h = text::CInt(w / 2.0);
  CloseReportWindow(g);
  if (g.ReportCaption.empty()) g.ReportCaption = "Financial News Report";
  // The left edge moves out by as much as the width grows, so the right edge stays at 667. With
  // PickMode "60", w is 60 and h is 30: the window starts at 175 and is 492 wide, the list is 457
  // wide, and OK moves from 189 to 219.
  platform::FormSpec spec{"FORM4", g.ReportCaption, 235 - w, 82, 432 + w, 207};
  spec.style.minimize_box = true;
  spec.style.escape_closes = true;  // Return is OK, Escape the close box, as in a dialog
  spec.bg_colour = 0;
  FitClientSize(spec, 0);
  // Stored at once because the Add helpers below all draw on hForm4.
  g.hForm4 = g.ui().NewForm(parent, spec);
  if (IsResearchReport(g)) AddRatingButton(g);
  if (g.ReportPrintable == 1) AddButton(g, kPrintButton, "PRINT", 93, false);
  AddReportList(g, w);
  AddButton(g, kOkButton, "&OK", 189 + h, true);
  AddHint(g, h);
  g.ui().SetFocus(g.hForm4, kList);
  g.ui().SetCallback(g.hForm4, [&g](FormHandle f, const Event& e) {
    return ReportWindowProc(g, f, e);
  });
  // Returns only when the window has ended, so the callback must be in place by now.
  g.ui().ShowModal(g.hForm4);
  if (g.Selected > 0) UpdateAll(g);
}

int32_t ParseLinkCode(GameState& g, const std::string& code) {
  if (text::Instr(code, "@I") > 0) {
    // Reads the last four characters, so a full line works as well as a bare tag: "@I0012" gives
    // 12, and anything above 71 is cut to 71.
    const int32_t k = std::min(text::CInt(text::Val(text::Right(code, 4))), 71);
    // These two purposes accept any number, 0 included; elsewhere 0 is refused and keeps the
    // window open.
    if (g.PickWhat == "GetInd" || g.PickWhat == "ChangeInd") {
      g.SelectedInd = k;
      return 1;
    }
    if (k > 0 && k != g.SelectedInd) g.SelectedInd = k;
    return k > 0 ? 1 : 0;
  }
  if (text::Instr(code, "@C") > 0) {
    int32_t e = text::CInt(text::Val(text::Right(code, 4)));
    // Numbers past the last entity are treated like 0 and refused before they can be used as an
    // index.
    if (e > kMaxEntity) e = 0;
    if (e <= 0) return 0;
    return ParseCompanyLink(g, e);
  }
  return 0;
}

void PrintReport(GameState& g) {
  platform::Printer& p = g.printer();
  platform::Ui& ui = g.ui();
  // The print job is opened before the questions are asked, so every later way out must end it
  // with AbortDoc or EndDoc.
  if (!p.HasDefaultPrinter() || !p.StartDoc(g.ProgTitle + " Print Job")) {
    ui.MessageBox({"Default printer not found (or is turned off)", g.ProgTitle,
                   platform::Buttons::kOk, platform::Icon::kStop});
    return;
  }
  if (ui.MessageBox(PrintQuestion(
          g, "Are you ready to print the contents of the displayed text box now?")) !=
      platform::Answer::kYes) {
    // Declining here keeps the PRINT button, so the player may try again; declining the paper
    // question removes it.
    p.AbortDoc();
    return;
  }
  const long count = static_cast<long>(text::Val(g.PrintLines(0)));
  if (count > kPaperQuestionAbove &&
      ui.MessageBox(PrintQuestion(g, "This will take quite a bit of paper -- are you sure you want "
                                     "to print the contents of this dialog box?")) !=
          platform::Answer::kYes) {
    ui.RemoveControl(g.hForm4, kPrintButton);
    p.AbortDoc();
    return;
  }
  PrintPages(g, p, count);
  p.EndDoc();
  ui.RemoveControl(g.hForm4, kPrintButton);  // a report prints once per showing
}

}  // namespace tess
