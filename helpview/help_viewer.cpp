/*
 * Runs the help program: it shows either the contents dialog or, for a known topic word, a single
 * text. RunViewer splits the command line and chooses between the two; in the contents dialog,
 * ContentsProc turns the player's clicks into calls of GetHelp and GetGLOSSARY. Both read their
 * file through ReadHelp, which reports failures, and pass the result to ShowCollected. The steps
 * share HelpViewerState: CurrentTopic carries the chosen code to GetHelp, and hContents is nonzero
 * only while the contents dialog exists. Brushes, fonts and the title must be set up before
 * anything is shown.
 */
#include "helpview/help_viewer.h"

#include <exception>
#include <optional>

#include "core/errors.h"
#include "helpview/help_text.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/ui.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::help {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;
using platform::Notify;

constexpr const char* kProgramTitle = "Tessarine: The Stock Trading Simulation";

// The contents dialog.
constexpr int kPromptLabel = 100;
// ContentsProc tells the controls apart by these numbers, so each must be unique within the
// dialog.
constexpr int kTopicList = 105;
constexpr int kCloseButton = 110;
constexpr int kSelectButton = 115;
constexpr int kGlossaryButton = 120;
// The text dialog.
constexpr int kOkButton = 1;
constexpr int kHelpTextBox = 150;

// An index into the state's BrushTable, not a colour value.
constexpr int kDialogBack = 7;
constexpr int kTextBack = 30;

// ---- messages ----

void Notice(HelpViewerState& s, const std::string& text, platform::Icon icon = platform::Icon::kNone,
            bool system_modal = false) {
  // The caption comes from ProgTitle, which therefore has to be set before the first notice.
  s.ui().MessageBox({text, s.ProgTitle, platform::Buttons::kOk, icon, 1, system_modal});
}

// The program name the error texts give. The multi-screen viewer's texts
// carry an older name of the program; they are kept as players know them.
const char* ErrorProgramName(Viewer viewer) {
  return viewer == Viewer::kOrvohelp ? "ORVEXHELP.EXE" : "KLVHELP.EXE";
}

// The two expected failures are put in terms of the file, so a missing glossary gives
// "GLOSSARY.TXT file not found at " and the folder. Any other error gives its number and the
// routine instead.
std::string FailureText(const HelpViewerState& s, int number, const std::string& file,
                        const char* routine) {
  if (number == kErrPastEnd) return "Input past end of " + file + " file";
  if (number == kErrFileNotFound) return file + " file not found at " + s.PathSpec;
  return "Error # " + text::Str(static_cast<int32_t>(number)) + " in " + routine + " SUB, " +
         ErrorProgramName(s.viewer);
}

// The text `collect` makes of the bytes of a file of the program folder; on
// an error the player is told why and there is no text.
template <typename Collect>
std::optional<std::string> ReadHelp(HelpViewerState& s, const std::string& file, const char* routine,
                                    Collect collect) {
  // The try block covers `collect` as well as the reading, so an error raised while the text is
  // being put together is reported in the same way as a missing file.
  try {
    const platform::Files folder(s.PathSpec);
    return collect(folder.ReadAll(file));
  } catch (...) {
    // The exception must be fetched inside the handler, as there is no current exception outside
    // it.
    const int number = ErrorNumberOf(std::current_exception());
    Notice(s, FailureText(s, number, file, routine));
    // No value means that the player has already been told. An empty string is a different result,
    // a file that was read but gave no text.
    return std::nullopt;
  }
}

// While a text is shown, the contents dialog is out of sight.
void ShowCollected(HelpViewerState& s, const std::optional<std::string>& text) {
  // After a failure the contents dialog simply stays in sight.
  if (!text) return;
  // The handle is 0 when the viewer was started with a topic word, and then there is no dialog to
  // hide.
  if (s.hContents != 0) s.ui().ShowForm(s.hContents, false);
  ShowHelpText(s, *text);
}

// ---- the contents dialog ----

void ShowContentsAgain(HelpViewerState& s) { s.ui().ShowForm(s.hContents, true); }

// A negative index means that nothing is selected; the empty row it gives leads to an empty topic
// code.
std::string SelectedRow(HelpViewerState& s, FormHandle f) {
  const int index = s.ui().ListSelection(f, kTopicList);
  return index < 0 ? std::string() : s.ui().ListItem(f, kTopicList, index);
}

// TopicListProc: a selection names the topic to show; a double click shows it.
bool TopicListProc(HelpViewerState& s, FormHandle f, Notify notify) {
  if (notify == Notify::kSelChange) {
    // Selecting a spacer clears the topic, so that the Select button cannot open the one chosen
    // before it.
    s.CurrentTopic = RowTopicCode(SelectedRow(s, f));
    return true;
  }
  if (notify != Notify::kDoubleClicked) return false;
  const std::string row = SelectedRow(s, f);
  // Lets a double click on a spacer pass without effect.
  if (row.size() > 6 && row.find("@I") != std::string::npos) {
    s.CurrentTopic = RowTopicCode(row);
    GetHelp(s);
    // GetHelp may have hidden the dialog and does not bring it back, so each caller in the
    // contents dialog has to.
    ShowContentsAgain(s);
  }
  return true;
}

void SelectPressed(HelpViewerState& s) {
  // Empty until the player selects a row with a code, since RunViewer opens the contents only when
  // no topic is set.
  if (s.CurrentTopic.empty()) {
    Notice(s, "You must highlight an item on the list to select it.", platform::Icon::kInformation,
           true);
    return;
  }
  GetHelp(s);
  ShowContentsAgain(s);
}

// Returns true for an event it has dealt with and false for one it leaves alone.
bool ContentsProc(HelpViewerState& s, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kInit) {
    s.ui().SetIcon(f, "PROGRAM");
    return true;
  }
  if (e.kind != EventKind::kCommand) return false;
  // The list is handled before the test for clicks, which would drop its selection changes and
  // double clicks.
  if (e.id == kTopicList) return TopicListProc(s, f, e.notify);
  if (e.notify != Notify::kClicked) return false;
  switch (e.id) {
    case kSelectButton:
      SelectPressed(s);
      return true;
    case kGlossaryButton:
      GetGLOSSARY(s);
      ShowContentsAgain(s);
      return true;
    case kCloseButton:
      s.ui().EndForm(f, 0);
      return true;
    default:
      return false;
  }
}

ControlSpec Button(int id, const char* text, int x, int y) {
  return {ControlKind::kButton, id, text, x, y, 53, 15};
}

// Each control is added before its colours, font or rows are set, because those calls refer to it
// by its number.
void AddContentsControls(HelpViewerState& s, FormHandle f) {
  auto& ui = s.ui();
  ControlSpec prompt{ControlKind::kLabel, kPromptLabel, "Double-Click on Help Topic To Select", 29,
                     30, 171, 12};
  prompt.style.align = platform::Align::kCentre;
  ui.AddControl(f, prompt);
  ui.SetColours(f, kPromptLabel, 0, s.BrushTable(kDialogBack));
  ControlSpec list{ControlKind::kListBox, kTopicList, "", 13, 49, 203, 182};
  list.style.vscroll = list.style.notify = list.style.sunken = true;
  ui.AddControl(f, list);
  // Each row carries its own topic code, so a selection is resolved from the row's text without
  // going back to the topic table.
  for (const std::string& row : s.TopicRows) ui.ListAdd(f, kTopicList, row);
  ui.AddControl(f, Button(kSelectButton, "&Select", 11, 236));
  ui.AddControl(f, Button(kGlossaryButton, "&Glossary", 85, 236));
  ui.AddControl(f, Button(kCloseButton, "&Close", 160, 236));
  for (int id : {kPromptLabel, kSelectButton, kGlossaryButton, kCloseButton})
    ui.SetFont(f, id, s.FontTable(0));
}

// ---- the command line ----

struct CommandLine {
  std::string folder;
  std::string word;
};

// Splits at the first two bars and ignores what follows the second: "GAMES|DB|" gives the folder
// "GAMES" and the word "DB".
CommandLine ReadCommandLine(const std::string& tail) {
  const auto bar = tail.find('|');
  // Without a bar the whole text is the folder, blanks included.
  if (bar == std::string::npos) return {tail, ""};
  const auto second = tail.find('|', bar + 1);
  // In "GAMES|DB|" the bars stand at 5 and 8, so the word has 8 - 5 - 1 = 2 characters. If the
  // second bar is absent, npos as the count takes the rest of the text.
  return {tail.substr(0, bar), tail.substr(bar + 1, second == std::string::npos ? second : second - bar - 1)};
}

void RunViewer(HelpViewerState& s, const std::string& tail) {
  const CommandLine line = ReadCommandLine(tail);
  // The folder must be known before GetHelp runs, since ReadHelp opens its files there.
  s.PathSpec = line.folder;
  s.CurrentTopic = TopicOfWord(s.viewer, line.word);
  if (!s.CurrentTopic.empty()) {
    GetHelp(s);
    return;
  }
  // Filled before ShowContents, which copies the rows into the list box while it builds the
  // dialog.
  s.TopicRows = LoadTopicList(HelpTopics(s.viewer));
  ShowContents(s);
}

}  // namespace

const char* HelpFileName(Viewer viewer) {
  return viewer == Viewer::kOrvohelp ? "ORVOHELP.TXT" : "HELP.TXT";
}

// A topic's text is headed by its title, as the contents list it, so that
// the player sees which topic is open.
void GetHelp(HelpViewerState& s) {
  const std::string code = s.CurrentTopic;
  const std::string title = TopicTitle(s.viewer, code);
  // The heading is to be left out only when GetHelp puts a title of its own on top; a code without
  // a title keeps it.
  const LoneHeading lone = title.empty() ? LoneHeading::kShown : LoneHeading::kLeftOut;
  std::optional<std::string> text = ReadHelp(s, HelpFileName(s.viewer), "GetHelp", [&code, lone](const auto& bytes) {
    return CollectTopic(platform::SplitLines(bytes), code, lone);
  });
  // The title is added only to a text that was really read; after a failure there must be no
  // value, or ShowCollected would open a page with nothing but a title.
  if (text && !title.empty()) text = title + "\r\n\r\n" + *text;
  ShowCollected(s, text);
}

// A glossary file without a word in it, one that is no text, or one cut off
// inside a line is told, rather than shown as an empty page, as noise or
// cut short.
void GetGLOSSARY(HelpViewerState& s) {
  // Set from inside the lambda, because ReadHelp can hand back only the text.
  bool plain = true;
  const std::optional<std::string> text = ReadHelp(s, "GLOSSARY.TXT", "GetGLOSSARY", [&plain](const auto& bytes) {
    plain = IsPlainText(bytes);
    return plain ? CollectGlossary(bytes) : std::string();
  });
  // Comes before the test for an empty text: a file that is not plain text yields an empty string
  // as well and would otherwise be reported as empty.
  if (text && !plain) {
    Notice(s, "GLOSSARY.TXT file is not a text file at " + s.PathSpec);
    return;
  }
  // True for a text of no characters as well as for one of blanks, tabs and line ends only.
  if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) {
    Notice(s, "GLOSSARY.TXT file is empty at " + s.PathSpec);
    return;
  }
  // Also reached without a text after a failed read, which ShowCollected passes over.
  ShowCollected(s, text);
}

void ShowContents(HelpViewerState& s) {
  platform::FormSpec spec{"FORM1", "TESSARINE HELP FILE:  Contents", 0, 0, 229, 256};
  spec.style.centred = true;
  spec.style.minimize_box = true;
  spec.bg_colour = s.BrushTable(kDialogBack);
  auto& ui = s.ui();
  // Stored in the state as well, so that ShowCollected can hide this dialog and ShowContentsAgain
  // can bring it back.
  const FormHandle f = s.hContents = ui.NewForm(0, spec);
  AddContentsControls(s, f);
  // Holds the state by reference, which is sound because ShowModal returns before the state goes
  // away.
  ui.SetCallback(f, [&s](FormHandle form, const Event& e) { return ContentsProc(s, form, e); });
  ui.ShowModal(f);
  // Cleared once the dialog has ended, so that nothing tries to hide or show a form that is gone.
  s.hContents = 0;
}

void ShowHelpText(HelpViewerState& s, const std::string& text) {
  platform::FormSpec spec{"FORM4", s.ProgTitle + " HELP", 0, 0, 405, 207};
  spec.style.centred = true;
  spec.style.system_menu = false;
  spec.bg_colour = s.BrushTable(kDialogBack);
  auto& ui = s.ui();
  const FormHandle f = ui.NewForm(0, spec);
  // The text comes with the box, so that it opens at its top.
  ControlSpec box{ControlKind::kEdit, kHelpTextBox, text, 13, 10, 376, 177};
  box.style.multiline = box.style.read_only = box.style.vscroll = box.style.sunken = true;
  ui.AddControl(f, box);
  ui.SetColours(f, kHelpTextBox, 0, s.BrushTable(kTextBack));
  ControlSpec ok = Button(kOkButton, "&OK", 173, 190);
  ok.style.default_button = true;
  ui.AddControl(f, ok);
  for (int id : {kHelpTextBox, kOkButton}) ui.SetFont(f, id, s.FontTable(0));
  ui.SetFocus(f, kOkButton);
  ui.SetCallback(f, [&ui](FormHandle form, const Event& e) {
    // All three parts are needed, as other controls and other notifications also arrive as
    // commands.
    const bool ok_pressed = e.kind == EventKind::kCommand && e.id == kOkButton &&
                            e.notify == Notify::kClicked;
    if (!ok_pressed && e.kind != EventKind::kCloseRequest) return false;
    // A close request ends the dialog too, with 0 in place of 1; the caller does not use the
    // difference.
    ui.EndForm(form, ok_pressed ? 1 : 0);
    return true;
  });
  ui.ShowModal(f);
}

// Brushes and fonts are made first because the dialogs take them from the state's tables, and
// freed only after the last dialog has returned. The exit status is 0 on each path, also when the
// viewer refuses to run.
int HelpViewerMain(platform::Platform& p, Viewer viewer) {
  HelpViewerState s(p, viewer);
  CreateColorBrushes(s);
  LoadStockFonts(s);
  s.ProgTitle = kProgramTitle;
  if (p.command_tail.empty())
    Notice(s, "Access is Denied");
  else
    RunViewer(s, p.command_tail);
  FreeColorBrushes(s);
  FreeFonts(s);
  return 0;
}

}  // namespace tess::help
