// The toolkit backend on a real (virtual) display: forms land where their
// dialog units say, the toolkit's events reach the game's callbacks, modal
// runs nest, and boxes show the texts they are given.
#include <gtest/gtest.h>

#include <cmath>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"
#include "tests/gui/smoke_form.h"
#include "tests/gui/wx_test_support.h"
#include "tools/tavrin/notice_text.h"

namespace tess::testing {
namespace {

using namespace platform;
using platform::wx::FromWx;
using platform::wx::PaintedLabel;
using platform::wx::ToWx;

// Depth-first walk: a label's text goes in before the texts of its own descendants, then the next
// sibling follows. The window passed in is not itself looked at, so one without children gives an
// empty list. The dynamic_cast also accepts classes derived from wxStaticText.
std::vector<wxString> StaticTexts(wxWindow* window) {
  std::vector<wxString> texts;
  for (wxWindow* child : window->GetChildren()) {
    if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text->GetLabel());
    for (const wxString& t : StaticTexts(child)) texts.push_back(t);
  }
  return texts;
}

// A shown smoke form that ends itself when the test is over.
struct ShownSmokeForm : SmokeForm {
  // Builds the form, shows it without a modal run and pumps until the toolkit says it is shown.
  // EXPECT is used because gtest's ASSERT macros return from the function and cannot stand in a
  // constructor. Tests that send mouse clicks right after construction rely on it having lasted
  // beyond the moment during which a fresh window ignores the mouse.
  explicit ShownSmokeForm(bool escape_closes = false) : SmokeForm(Ui(), escape_closes) {
    Ui().ShowModeless(handle, true);
    EXPECT_TRUE(PumpUntil([this] { return Ui().FormWindow(handle)->IsShown(); }));
    OnScreen(Ui().FormWindow(handle));
  }
  // Some tests have already ended the form by the time this runs, so a second EndForm on the same
  // handle has to be harmless. Settle then lets the toolkit finish with the window before the next
  // test starts. The SmokeForm base is destroyed after this body, so its members still exist while
  // late events are delivered.
  ~ShownSmokeForm() {
    Ui().EndForm(handle, 0);
    Settle();
  }
  // Looks the control up at every call instead of keeping a pointer, so a control that has been
  // removed comes back as null, not as a dangling window.
  wxWindow* Window(int id) const { return Ui().ControlWindow(handle, id); }
};

// ---- Layout --------------------------------------------------------------------

TEST(WxForms, ControlsSitWhereTheirDialogUnitsConvertToAndAScreenshotIsSaved) {
  ShownSmokeForm form;
  wxWindow* panel = Ui().FormPanel(form.handle);
  ASSERT_NE(panel, nullptr);
  // The expected values come from the same specs the form was built from and are converted by the
  // panel itself. The comparison therefore holds for whatever font, and so whatever dialog unit,
  // the display happens to give.
  const FormSpec spec = SmokeForm::Spec();
  // The spec's width and height measure the client area. Title bar and borders come on top of
  // them, so comparing the outer size would fail.
  EXPECT_EQ(Ui().FormWindow(form.handle)->GetClientSize(),
            panel->ConvertDialogToPixels(wxSize(spec.w, spec.h)));
  EXPECT_EQ(Ui().FormWindow(form.handle)->GetTitle(), wxString::FromUTF8("Quote € desk"));
  for (const ControlSpec& c : SmokeForm::Controls()) {
    SCOPED_TRACE("control " + std::to_string(c.id));
    wxWindow* w = form.Window(c.id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShownOnScreen());
    // GetPosition counts from the parent's client area, which is also where a control's dialog
    // units start, so no offset is added.
    EXPECT_EQ(w->GetPosition(), panel->ConvertDialogToPixels(wxPoint(c.x, c.y)));
    EXPECT_EQ(w->GetSize(), panel->ConvertDialogToPixels(wxSize(c.w, c.h)));
  }
  wxFrame* frame = Ui().FormWindow(form.handle);
  const wxImage shot = Screenshot(frame, "smoke_form.png");
  // Past the text of the label, inside the raised edge of the framed label.
  EXPECT_EQ(ColourAt(shot, frame, form.Window(SmokeForm::kLabel), {230, 4}),
            wxColour(255, 255, 0));
  EXPECT_EQ(ColourAt(shot, frame, form.Window(SmokeForm::kFramed), {4, 4}),
            wxColour(0, 255, 255));
}

// Two children of one owner: one placed by its coordinates, one by the centred style. The centred
// one has x and y of 0, so if the style were ignored it would land at the owner's client corner
// and miss the centre check.
TEST(WxForms, PositionCountsFromTheOwnersClientAreaAndCentredFormsAreCentred) {
  ShownSmokeForm owner;
  FormSpec child_spec{"CHILD", "Child", 30, 20, 80, 40};
  const FormHandle child = Ui().NewForm(owner.handle, child_spec);
  FormSpec centred_spec{"MIDDLE", "Middle", 0, 0, 80, 40};
  centred_spec.style.centred = true;
  const FormHandle centred = Ui().NewForm(owner.handle, centred_spec);
  Ui().ShowModeless(child, true);
  Ui().ShowModeless(centred, true);
  Settle();
  wxWindow* owner_frame = Ui().FormWindow(owner.handle);
  // The origin is the owner's client corner on the screen, below the title bar, while the offset
  // of 30 by 20 units is converted by the child's own window. GetScreenPosition gives the child's
  // outer corner, so it is the frame and not its client area that lands there.
  const wxPoint expected = owner_frame->ClientToScreen(wxPoint(0, 0)) +
                           Ui().FormWindow(child)->ConvertDialogToPixels(wxPoint(30, 20));
  EXPECT_EQ(Ui().FormWindow(child)->GetScreenPosition(), expected);
  const wxRect outer = owner_frame->GetScreenRect();
  const wxRect inner = Ui().FormWindow(centred)->GetScreenRect();
  // Both halvings are integer divisions and may each drop half a pixel, so two centred windows can
  // differ by a pixel; 2 leaves room for that. The vertical centre is not compared.
  EXPECT_NEAR(inner.GetLeft() + inner.width / 2, outer.GetLeft() + outer.width / 2, 2);
  // Fetched before the form ends, because FormWindow gives null for a form that is gone and there
  // would be nothing left to look for.
  wxWindow* child_frame = Ui().FormWindow(child);
  Ui().EndForm(child, 0);
  Ui().EndForm(centred, 0);
  Settle();
  // The window may already be deleted, so its pointer must not be followed blindly. Find compares
  // addresses in the toolkit's list of top-level windows, and IsShown is called only on a window
  // that is still in that list.
  EXPECT_FALSE(wxTopLevelWindows.Find(child_frame) && child_frame->IsShown());
}

// ---- Driving a form through the toolkit's events ---------------------------------

TEST(WxForms, TextTypedIntoTheEditBoxReachesTheHandlerWhenOkIsClicked) {
  SmokeForm form(Ui());
  std::vector<std::string> seen_during_run;
  // Queued before ShowModal because that call blocks until the form ends. The work runs from
  // inside the modal run's event loop, with the form up. The lambda may hold references to the
  // test's locals since ShowModal returns while they are still alive.
  Later([&] {
    auto* edit = static_cast<wxTextCtrl*>(Ui().ControlWindow(form.handle, SmokeForm::kEdit));
    edit->SetFocus();
    // Both key fields get the character, as the pound sign U+00A3 has to travel as a Unicode
    // value. Moving the caret to the end before each key makes the characters append in the order
    // sent.
    for (const wchar_t ch : std::wstring(L"ab\u00a3c")) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_uniChar = ch;
      key.m_keyCode = ch;
      edit->SetInsertionPointEnd();
      edit->EmulateKeyPress(key);
    }
    seen_during_run.push_back(FromWx(edit->GetValue()));
    Fire(Ui().ControlWindow(form.handle, SmokeForm::kOk), wxEVT_BUTTON);
  });
  EXPECT_EQ(Ui().ShowModal(form.handle), 1);
  // Typed as ab£c and received in capitals, with the pound sign as the single byte A3. The literal
  // is split because C is a hexadecimal digit: written together, \xa3C would be read as one
  // escape.
  EXPECT_EQ(form.typed, "AB\xa3" "C");
  // The recorded events frame the whole run: the init event comes before anything else and the
  // destroy event is the last. Afterwards the handle counts as closed and has no window.
  EXPECT_EQ(form.events.front().kind, EventKind::kInit);
  EXPECT_EQ(form.events.back().kind, EventKind::kDestroy);
  EXPECT_FALSE(Ui().IsOpen(form.handle));
  EXPECT_EQ(Ui().FormWindow(form.handle), nullptr);
}

// Keys reach an upper-case box through the display server, as typed: the
// box shows capitals, the caret stays after what was typed, and the game
// reads what the box shows.
TEST(WxControls, AnUpperCaseBoxShowsWhatIsTypedInCapitalsInTheOrderTyped) {
  struct Row {
    const char* what;
    // One inner list is one step for the keyboard: first the verb, "type" for literal text or
    // "key" for named keys, then its arguments. The steps are sent in order.
    std::vector<std::vector<std::string>> keys;
    const char* shown;
    long caret;
  };
  // Traces of the less obvious rows. In the middle: LUNDG, Home and two Rights put the caret at 2,
  // x gives LU X NDG with the caret at 3. Deleting: ABCD with the caret at 4, two Lefts make 2,
  // BackSpace takes the B and leaves the caret at 1. Pasting: X, MINCO and Q make seven
  // characters. Over-long: of twelve letters the first eight stay.
  const std::vector<Row> rows = {
      {"typed", {{"type", "lundg"}}, "LUNDG", 5},
      {"mixed case", {{"type", "MinCo"}}, "MINCO", 5},
      {"typed in the middle", {{"type", "lundg"}, {"key", "Home", "Right", "Right"}, {"type", "x"}},
       "LUXNDG", 3},
      {"deleted in the middle", {{"type", "abcd"}, {"key", "Left", "Left", "BackSpace"}}, "ACD", 1},
      {"pasted", {{"type", "x"}, {"key", "ctrl+v"}, {"type", "q"}}, "XMINCOQ", 7},
      {"over-long", {{"type", "abcdefghijkl"}}, "ABCDEFGH", 8},  // the box holds 8
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A new form for every row, so that a row starts with an empty box and its expected text does
    // not depend on the rows before.
    ShownSmokeForm form;
    auto* edit = static_cast<wxTextCtrl*>(form.Window(SmokeForm::kEdit));
    // SetData takes ownership of the data object, so it is not deleted here. The text is in mixed
    // case on purpose: the pasted row expects MINCO, which shows that capitals apply to pasted
    // text and not just to typed keys.
    if (wxTheClipboard->Open()) {
      wxTheClipboard->SetData(new wxTextDataObject("miNco"));
      wxTheClipboard->Close();
    }
    edit->SetFocus();
    ASSERT_TRUE(SendKeys(Ui().FormWindow(form.handle), row.keys));
    // Three views of the same box are compared: the toolkit's value, the caret and what the game
    // reads through GetText. Turning the text into capitals just on reading would fail the first
    // check, and rewriting the whole value at each key could fail the caret check.
    EXPECT_EQ(FromWx(edit->GetValue()), row.shown);
    EXPECT_EQ(edit->GetInsertionPoint(), row.caret);
    EXPECT_EQ(Ui().GetText(form.handle, SmokeForm::kEdit), row.shown);
  }
}

TEST(WxForms, ControlsReportWhatThePlayerDid) {
  struct Row {
    const char* what;
    int id;
    // Acts on the control's window the way the toolkit would, by an event or a change of value;
    // the form's recorded events are then compared with the expected notifications in order.
    std::function<void(wxWindow*)> act;
    std::vector<Notify> expected;
  };
  // A double click arrives from the toolkit as up, double click, up. The framed label must turn
  // these three events into two notifications, so the release that follows the double click may
  // not count as another click. The plain label reports nothing at all. SetValue is used for the
  // edit box because it raises the text event, which ChangeValue does not.
  const std::vector<Row> rows = {
      {"list selection", SmokeForm::kList, [](wxWindow* w) { Fire(w, wxEVT_LISTBOX); },
       {Notify::kSelChange}},
      {"list double click", SmokeForm::kList,
       [](wxWindow* w) { Fire(w, wxEVT_LISTBOX_DCLICK); }, {Notify::kDoubleClicked}},
      {"framed label click", SmokeForm::kFramed, [](wxWindow* w) { Mouse(w, wxEVT_LEFT_UP); },
       {Notify::kClicked}},
      {"framed label double click", SmokeForm::kFramed,
       [](wxWindow* w) {
         Mouse(w, wxEVT_LEFT_UP);
         Mouse(w, wxEVT_LEFT_DCLICK);
         Mouse(w, wxEVT_LEFT_UP);
       },
       {Notify::kClicked, Notify::kDoubleClicked}},
      {"plain label click", SmokeForm::kLabel, [](wxWindow* w) { Mouse(w, wxEVT_LEFT_UP); }, {}},
      {"edit change", SmokeForm::kEdit,
       [](wxWindow* w) { static_cast<wxTextCtrl*>(w)->SetValue("X"); }, {Notify::kEditChange}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ShownSmokeForm form;
    // Showing the form has already recorded events such as the init event. Left in the list, they
    // would fail the check below that whatever was recorded is a command of this row's control.
    form.events.clear();
    row.act(form.Window(row.id));
    std::vector<Notify> got;
    for (const Event& e : form.events) {
      EXPECT_EQ(e.kind, EventKind::kCommand);
      EXPECT_EQ(e.id, row.id);
      got.push_back(e.notify);
    }
    EXPECT_EQ(got, row.expected);
  }
}

// Option buttons start with none checked, so that the first one too reports
// the player's choice; unchecking one leaves all clear.
// A window opened by a click (or uncovered by one) is not pressed by the
// second click of a double click: the mouse's buttons reach its controls
// only once it has been on screen a moment. Keys reach them at once.
TEST(WxForms, AFreshWindowTakesTheMouseOnlyAfterAMoment) {
  using std::chrono::milliseconds;
  const auto press = [](wxWindow* w) { Mouse(w, wxEVT_LEFT_DOWN); };
  const auto release = [](wxWindow* w) { Mouse(w, wxEVT_LEFT_UP); };
  const auto click = [&](wxWindow* w) {
    press(w);
    release(w);
  };
  // Waits 50 milliseconds beyond the settling time the backend itself declares, so the test
  // follows that constant if it is changed.
  const auto wait = [] { PumpFor(platform::wx::WxUi::kSettle + milliseconds(50)); };
  // Counts command events alone, because showing the form records others, such as the init event,
  // that say nothing about the mouse.
  const auto commands = [](const SmokeForm& form) {
    return std::count_if(form.events.begin(), form.events.end(),
                         [](const Event& e) { return e.kind == EventKind::kCommand; });
  };
  struct Row {
    const char* what;
    std::function<void(FormHandle, wxWindow*)> act;
    long clicks;
  };
  // The fourth row is the subtle one: a press that falls within the moment is swallowed, and its
  // release must then be ignored too, even though it comes when the window already takes the
  // mouse. The last row first waits until clicks would count, then hides and shows the form, which
  // has to start the moment over again.
  const std::vector<Row> rows = {
      {"a click at once", [&](FormHandle, wxWindow* w) { click(w); }, 0},
      {"a double click at once",
       [&](FormHandle, wxWindow* w) {
         // Sends the full order of a real double click: down, up, double click, up. None of the
         // four may reach the label while the window is fresh.
         click(w);
         Mouse(w, wxEVT_LEFT_DCLICK);
         release(w);
       },
       0},
      {"a click after the moment", [&](FormHandle, wxWindow* w) { wait(), click(w); }, 1},
      {"a press at once, its release after the moment",
       [&](FormHandle, wxWindow* w) { press(w), wait(), release(w); }, 0},
      {"a click at once after being hidden and shown again",
       [&](FormHandle f, wxWindow* w) {
         wait();
         Ui().ShowForm(f, false);
         Ui().ShowForm(f, true);
         click(w);
       },
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A plain SmokeForm and not ShownSmokeForm, whose constructor waits until the window takes the
    // mouse; the rows here need the instant right after ShowModeless.
    SmokeForm form(Ui());
    Ui().ShowModeless(form.handle, true);
    row.act(form.handle, Ui().ControlWindow(form.handle, SmokeForm::kFramed));
    EXPECT_EQ(commands(form), row.clicks);
    Ui().EndForm(form.handle, 0);
    Settle();
  }
  // Fires the button's own event with no mouse event before it, as a press by key does. It must
  // get through at once, with no wait after showing, since the delay concerns mouse buttons and
  // not commands.
  SmokeForm form(Ui());
  Ui().ShowModeless(form.handle, true);
  Fire(Ui().ControlWindow(form.handle, SmokeForm::kOk), wxEVT_BUTTON);
  EXPECT_EQ(commands(form), 1) << "a button pressed from the keyboard";
  Ui().EndForm(form.handle, 0);
  Settle();
}

TEST(WxControls, OptionButtonsStartClearAndTheFirstReportsItsChoice) {
  const FormHandle f = Ui().NewForm(0, FormSpec{"OPTIONS", "Options", 0, 0, 120, 70});
  // The y coordinate comes from the id: 10 * 31 - 300 is 10, and the next two get 20 and 30, so
  // the buttons stand in rows ten units high without overlapping.
  for (int id : {31, 32, 33}) Ui().AddControl(f, {ControlKind::kOptionButton, id, "Option", 10, 10 * id - 300, 90, 10});
  std::vector<Event> events;
  // Keeps the commands and reports them as handled; other events are left to the default
  // treatment.
  Ui().SetCallback(f, [&events](FormHandle, const Event& e) {
    if (e.kind == EventKind::kCommand) events.push_back(e);
    return e.kind == EventKind::kCommand;
  });
  Ui().ShowModeless(f, true);
  ASSERT_TRUE(PumpUntil([f] { return Ui().FormWindow(f)->IsShown(); }));
  Settle();
  for (int id : {31, 32, 33}) EXPECT_FALSE(Ui().IsChecked(f, id)) << id;

  // The focus goes to the first button and the space key, sent through the display server, chooses
  // it. Exactly one event is expected, so moving the focus must not report a choice by itself. Had
  // the toolkit checked the first button from the start, the key would have changed nothing and no
  // event would come.
  Ui().SetFocus(f, 31);
  ASSERT_TRUE(SendKeys(Ui().FormWindow(f), {{"key", "space"}}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, 31);
  EXPECT_EQ(events[0].notify, Notify::kClicked);
  EXPECT_TRUE(Ui().IsChecked(f, 31));

  // Checking one button from code clears the one the player chose, as in any option group.
  // Unchecking it again leaves all three clear; no other button is checked in its place.
  Ui().SetChecked(f, 32, true);
  EXPECT_FALSE(Ui().IsChecked(f, 31));
  Ui().SetChecked(f, 32, false);
  for (int id : {31, 32, 33}) EXPECT_FALSE(Ui().IsChecked(f, id)) << id;
  Ui().EndForm(f, 0);
  Settle();
}

TEST(WxForms, KeysAndTheCloseBoxBecomeHelpCloseRequestAndDefaultButton) {
  ShownSmokeForm form;
  wxFrame* frame = Ui().FormWindow(form.handle);
  Key(frame, WXK_F1);
  ASSERT_EQ(form.events.back().kind, EventKind::kHelp);
  // With the focus on the list, Return cannot be an ordinary press of a focused button; it has to
  // be carried over to the form's default button.
  form.ui.SetFocus(form.handle, SmokeForm::kList);
  Key(frame, WXK_RETURN);
  // The default button ends the form.
  ASSERT_GE(form.events.size(), 2u);
  // The OK command is looked for one before the last, because ending the form adds a further event
  // after it. The size check above keeps this index from running below zero.
  EXPECT_EQ(form.events[form.events.size() - 2].id, SmokeForm::kOk);
  EXPECT_FALSE(Ui().IsOpen(form.handle));

  // A second form, as the first has ended. Its handler does not take the close request, so the run
  // ends by itself with result 0, and the request is recorded just before the final event.
  SmokeForm stays(Ui());
  Later([&] {
    Ui().FormWindow(stays.handle)->Close();  // the handler ignores it: the form ends with 0
  });
  EXPECT_EQ(Ui().ShowModal(stays.handle), 0);
  EXPECT_EQ(stays.events[stays.events.size() - 2].kind, EventKind::kCloseRequest);
}

// Return and Escape pressed at the display's keyboard, past the toolkit's
// own handling of the focused list: Return is the default button, Escape
// the close box on a form that asks for it and nothing on any other.
TEST(WxForms, ReturnAndEscapeAtTheKeyboardAreTheDefaultButtonAndTheCloseBox) {
  // The field seen is read only for rows that end the form. For the last row the test asks instead
  // that neither a close request nor a press of OK was recorded.
  const struct {
    const char* what;
    bool escape_closes;
    const char* key;
    bool ends;
    EventKind seen;
  } rows[] = {
      {"Return", false, "Return", true, EventKind::kCommand},
      {"Escape, asked for", true, "Escape", true, EventKind::kCloseRequest},
      {"Escape, not asked for", false, "Escape", false, EventKind::kInit},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ShownSmokeForm form(row.escape_closes);
    // The list gets the focus because it is a control that may use keys itself; the keys must
    // reach the form all the same.
    form.Window(SmokeForm::kList)->SetFocus();
    form.events.clear();
    ASSERT_TRUE(SendKeys(Ui().FormWindow(form.handle), {{"key", row.key}}));
    Settle();
    EXPECT_EQ(Ui().IsOpen(form.handle), !row.ends);
    // A command counts only when it is a click of OK. Other commands, such as a selection change
    // in the focused list, would otherwise pass for the default button.
    const auto seen = [&](EventKind kind) {
      return std::any_of(form.events.begin(), form.events.end(), [&](const Event& e) {
        return e.kind == kind && (kind != EventKind::kCommand || (e.id == SmokeForm::kOk && e.notify == Notify::kClicked));
      });
    };
    if (row.ends)
      EXPECT_TRUE(seen(row.seen));
    else
      EXPECT_FALSE(seen(EventKind::kCloseRequest) || seen(EventKind::kCommand));
  }
}

TEST(WxForms, HandledCloseRequestKeepsTheFormOpen) {
  const FormHandle form = Ui().NewForm(0, FormSpec{"KEEP", "Keep", 0, 0, 80, 40});
  int requests = 0;
  // Returning true marks the close request as handled, and the form then stays. The first request
  // is just counted; the second ends the form explicitly with 5, which is the result ShowModal
  // gives back.
  Ui().SetCallback(form, [&](FormHandle self, const Event& e) {
    if (e.kind != EventKind::kCloseRequest) return false;
    if (++requests == 2) Ui().EndForm(self, 5);
    return true;
  });
  // The second step is queued from within the first, so the window's own Close has been dealt with
  // before the test looks whether the form is still open. The two requests come by different ways,
  // the frame's Close and Ui().Close, and both must reach the callback.
  Later([&] {
    Ui().FormWindow(form)->Close();
    Later([&] {
      EXPECT_TRUE(Ui().IsOpen(form));
      Ui().Close(form);
    });
  });
  EXPECT_EQ(Ui().ShowModal(form), 5);
  EXPECT_EQ(requests, 2);
}

TEST(WxForms, AMultiLineBoxShowsTheGamesLineBreaksFromItsTopAndGivesThemBack) {
  const FormHandle form = Ui().NewForm(0, FormSpec{"LINES", "Lines", 0, 0, 120, 80});
  // Mixes both kinds of break: CR LF after "one" and a lone CR after "two". The toolkit's box
  // holds a plain \n for both, and reading gives CR LF for both, so a lone CR does not come back
  // as it went in.
  ControlSpec box{ControlKind::kEdit, 10, "one\r\ntwo\rthree", 4, 4, 100, 60};
  box.style.multiline = true;
  Ui().AddControl(form, box);
  auto* edit = dynamic_cast<wxTextCtrl*>(Ui().ControlWindow(form, 10));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetValue(), wxString("one\ntwo\nthree"));
  // The caret stands before the first character, since a box follows its caret and one left at the
  // end would show the last lines.
  EXPECT_EQ(edit->GetInsertionPoint(), 0);
  EXPECT_EQ(Ui().GetText(form, 10), "one\r\ntwo\r\nthree");
  Ui().SetText(form, 10, "four\r\nfive");
  EXPECT_EQ(edit->GetValue(), wxString("four\nfive"));
  Ui().Close(form);
}

// A long text in a read-only box with its own font, shown modally while
// another control has the focus, opens at its first line.
TEST(WxForms, ALongReadOnlyTextOpensAtItsTopOnceShown) {
  const FormHandle form = Ui().NewForm(0, FormSpec{"LONG", "Long", 0, 0, 200, 120});
  std::string text;
  // Far more lines than fit: a vertical dialog unit is an eighth of a character's height, so a box
  // 80 units high has room for about ten of the 80 lines. A box that opened anywhere but at its
  // top would show a different row.
  for (int i = 1; i <= 80; ++i) text += "Line " + std::to_string(i) + " of a long help text.\r\n";
  ControlSpec box{ControlKind::kEdit, 10, text, 4, 4, 180, 80};
  box.style.multiline = box.style.read_only = box.style.vscroll = true;
  Ui().AddControl(form, box);
  Ui().SetColours(form, 10, 0, 30);
  Ui().AddControl(form, ControlSpec{ControlKind::kButton, 1, "OK", 70, 90, 50, 14});
  // The font is changed after the text has been put in, which makes the box lay its lines out
  // anew. The focus then goes to the button, so the box does not have it when the form comes up.
  for (int id : {10, 1}) Ui().SetFont(form, id, StockFont::kSystem);
  Ui().SetFocus(form, 1);
  // Starts at a row no text can have, so the final check fails as well if the look at the box
  // never took place.
  long top_row = -1;
  Ui().SetCallback(form, [&](FormHandle self, const Event& e) {
    if (e.kind != EventKind::kInit) return false;
    // The init event comes too early to judge the scroll position, so the look is queued for the
    // modal run. The handle is captured by value because it is the handler's parameter and is gone
    // when the queued work runs; the rest lives in the test, which ShowModal keeps waiting.
    Later([&, self] {
      OnScreen(Ui().FormWindow(self));
      // Gives scrolling that the toolkit does late, after the window is on the screen, time to
      // happen before the row is read.
      PumpFor(std::chrono::milliseconds(200));
      long column = 0;
      auto* edit = static_cast<wxTextCtrl*>(Ui().ControlWindow(self, 10));
      // Asks which text position lies under a point just inside the box's top left corner. Row 0
      // there means that the first line is the top one visible.
      edit->HitTest(wxPoint(4, 4), &column, &top_row);
      Ui().EndForm(self, 1);
    });
    return false;
  });
  Ui().ShowModal(form);
  EXPECT_EQ(top_row, 0);
}

// ---- Nested modal runs -------------------------------------------------------------

TEST(WxForms, ModalRunsNestAndAnEndInsideAHandlerTakesEffectWhenItReturns) {
  std::vector<std::string> log;
  const FormHandle outer = Ui().NewForm(0, FormSpec{"OUTER", "Outer", 0, 0, 120, 60});
  Ui().AddControl(outer, ControlSpec{ControlKind::kButton, 5, "Open", 4, 4, 40, 14});
  // The outer handler opens the inner form from within its own command and stays on the stack
  // until the inner run is over. That is also why the inner callback may refer to this handler's
  // parameter self.
  Ui().SetCallback(outer, [&](FormHandle self, const Event& e) {
    if (e.kind == EventKind::kDestroy) log.push_back("outer destroyed");
    // The button's event is queued, not fired from the init handler, so the command arrives once
    // the modal run is under way.
    if (e.kind == EventKind::kInit) Later([self] { Fire(Ui().ControlWindow(self, 5), wxEVT_BUTTON); });
    if (e.kind != EventKind::kCommand) return false;
    const FormHandle inner = Ui().NewForm(self, FormSpec{"INNER", "Inner", 10, 10, 80, 40});
    Ui().AddControl(inner, ControlSpec{ControlKind::kButton, 6, "End", 4, 4, 40, 14});
    Ui().SetCallback(inner, [&](FormHandle me, const Event& ev) {
      if (ev.kind == EventKind::kDestroy) log.push_back("inner destroyed");
      if (ev.kind == EventKind::kInit) Later([me] { Fire(Ui().ControlWindow(me, 6), wxEVT_BUTTON); });
      if (ev.kind != EventKind::kCommand) return false;
      EXPECT_FALSE(Ui().FormWindow(self)->IsThisEnabled()) << "the outer form is blocked";
      // Both forms are ended from the inner handler, the outer one first. Neither goes at this
      // point: the inner one is destroyed when its handler has returned, and the outer one has to
      // outlast its own handler, which is still waiting for the inner run.
      Ui().EndForm(self, 3);
      Ui().EndForm(me, 4);
      log.push_back("inner handler returns");
      return true;
    });
    // ShowModal is evaluated before the push, so this entry is written after everything the inner
    // run logs. Its result is the 4 given to EndForm for the inner form, not the 3 meant for the
    // outer.
    log.push_back("inner ended with " + std::to_string(Ui().ShowModal(inner)));
    // Still inside the outer handler: the outer form has ended but not gone.
    EXPECT_FALSE(Ui().IsOpen(self));
    // An ended form and a destroyed one are different states: IsOpen is already false while the
    // window still exists, because a handler of that form is on the stack.
    EXPECT_NE(Ui().FormWindow(self), nullptr);
    log.push_back("outer handler returns");
    return true;
  });
  log.push_back("outer ended with " + std::to_string(Ui().ShowModal(outer)));
  // The order is the point of the test: a handler returns, then its form is destroyed, then its
  // ShowModal returns, first for the inner form and then for the outer.
  EXPECT_EQ(log, (std::vector<std::string>{"inner handler returns", "inner destroyed",
                                           "inner ended with 4", "outer handler returns",
                                           "outer destroyed", "outer ended with 3"}));
}

TEST(WxForms, AModalRunBlocksOtherFormsAndGivesThemBack) {
  ShownSmokeForm background;
  // The modal form has no owner, so what is checked is that a modal run blocks other shown forms
  // and not just the one it belongs to. IsThisEnabled reads the window's own state.
  const FormHandle modal = Ui().NewForm(0, FormSpec{"MODAL", "Modal", 0, 0, 80, 40});
  bool blocked = false;
  Later([&] {
    blocked = !Ui().FormWindow(background.handle)->IsThisEnabled();
    Ui().EndForm(modal, 1);
  });
  Ui().ShowModal(modal);
  EXPECT_TRUE(blocked);
  EXPECT_TRUE(Ui().FormWindow(background.handle)->IsThisEnabled());
}

// A form shown without waiting and ended from one of its own handlers,
// which pumps on (as a desk's boxes do), keeps its window until that handler
// has returned.
TEST(WxForms, AFormEndedFromItsOwnHandlerOutlivesTheHandler) {
  std::vector<std::string> log;
  const FormHandle form = Ui().NewForm(0, FormSpec{"BESIDE", "Beside", 0, 0, 80, 40});
  Ui().AddControl(form, ControlSpec{ControlKind::kButton, 6, "End", 4, 4, 40, 14});
  Ui().SetCallback(form, [&](FormHandle self, const Event& e) {
    if (e.kind == EventKind::kDestroy) log.push_back("destroyed");
    if (e.kind != EventKind::kCommand) return false;
    Ui().EndForm(self, 5);
    // The condition is never true, so the pump runs for its whole allowance. Were the window's
    // deletion left to idle time alone, it would happen here, beneath the handler that is still
    // running.
    PumpUntil([] { return false; }, 20);  // idle time while the handler runs
    log.push_back("handler returns");
    return true;
  });
  Ui().ShowModeless(form, true);
  // A weak reference turns null when the window is destroyed, so the test can ask whether the
  // button is gone without touching freed memory.
  wxWeakRef<wxWindow> button = Ui().ControlWindow(form, 6);
  Fire(button, wxEVT_BUTTON);
  EXPECT_FALSE(Ui().IsOpen(form));
  // Unlike in a modal run, the destroy event here comes before the handler has returned. The
  // window itself must still last longer, which the weak reference shows once the pump has run
  // again.
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed", "handler returns"}));
  Settle();
  EXPECT_EQ(button.get(), nullptr) << "the window goes once the handler has returned";
}

TEST(WxForms, AnExceptionOutOfAToolkitDrivenHandlerComesOutOfThePump) {
  ShownSmokeForm form;
  // Throws for commands only. The destroy event that follows from the form's destructor also goes
  // through this callback, and an exception leaving a destructor would end the program.
  Ui().SetCallback(form.handle, [](FormHandle, const Event& e) -> bool {
    if (e.kind == EventKind::kCommand) throw std::runtime_error("trap me");
    return false;
  });
  // The click is queued so that the handler is called from inside the pump, by the toolkit's
  // dispatching. Fired straight from the test, the exception would not have to cross the event
  // loop at all.
  Later([&] { Fire(form.Window(SmokeForm::kOk), wxEVT_BUTTON); });
  EXPECT_THROW(PumpUntil([] { return false; }, 50), std::runtime_error);
}

TEST(WxForms, AButtonMayRemoveItselfFromItsOwnHandler) {
  ShownSmokeForm form;
  // The control is removed while the toolkit is still working on that control's own event, so its
  // window has to survive until the event is done. After Settle neither the window nor the
  // control's text can be found any more.
  Ui().SetCallback(form.handle, [&](FormHandle self, const Event& e) {
    if (e.kind == EventKind::kCommand) Ui().RemoveControl(self, e.id);
    return true;
  });
  Fire(form.Window(SmokeForm::kCancel), wxEVT_BUTTON);
  Settle();
  EXPECT_EQ(form.Window(SmokeForm::kCancel), nullptr);
  EXPECT_EQ(Ui().GetText(form.handle, SmokeForm::kCancel), "");
}

// ---- Control operations ---------------------------------------------------------------

TEST(WxControls, TextsCrossInTheGamesEncodingAndAccessKeysFollowTheStyle) {
  ShownSmokeForm form;
  auto* label = static_cast<PaintedLabel*>(form.Window(SmokeForm::kLabel));
  EXPECT_EQ(label->ShownText(), "Symbol & name:");

  // With no_prefix set, ampersands are ordinary characters: the single one and the pair both show
  // as written, with no access key made of them.
  ControlSpec literal{ControlKind::kLabel, 20, "R&D && more", 8, 92, 80, 10};
  literal.style.no_prefix = true;
  Ui().AddControl(form.handle, literal);
  EXPECT_EQ(static_cast<PaintedLabel*>(form.Window(20))->ShownText(), "R&D && more");

  // In the game's encoding the pound sign is the byte A3 and the yen sign A5. The literal is split
  // after \xa3 because the digits of 100 would otherwise be read as part of the escape.
  Ui().SetText(form.handle, SmokeForm::kEdit, "\xa3" "100 \xa5");
  EXPECT_EQ(static_cast<wxTextCtrl*>(form.Window(SmokeForm::kEdit))->GetValue(),
            wxString::FromUTF8("£100 ¥"));
  EXPECT_EQ(Ui().GetText(form.handle, SmokeForm::kEdit), "\xa3" "100 \xa5");

  // Puts in characters the game could not have sent. The euro sign has a place in the game's
  // encoding, the byte 80, while the Chinese character has none and becomes a question mark, so
  // three characters give three bytes.
  static_cast<wxTextCtrl*>(form.Window(SmokeForm::kEdit))->ChangeValue(wxString::FromUTF8("A€中"));
  EXPECT_EQ(Ui().GetText(form.handle, SmokeForm::kEdit), "A\x80?");

  // A button's ampersand marks its access key and stays in the text both ways; the game reads back
  // what it wrote.
  Ui().SetText(form.handle, SmokeForm::kOk, "&Done");
  EXPECT_EQ(Ui().GetText(form.handle, SmokeForm::kOk), "&Done");
  EXPECT_EQ(form.Window(SmokeForm::kOk)->GetLabel(), "&Done");
}

TEST(WxControls, ListsAddSelectAndRead) {
  ShownSmokeForm form;
  const int id = SmokeForm::kList;
  EXPECT_EQ(Ui().ListCount(form.handle, id), 3);
  // The list starts with three items, so the new one gets index 3. Index 4 is past the end and
  // reads as an empty string, not as an error.
  Ui().ListAdd(form.handle, id, "CAF\xc9 \xa3");
  EXPECT_EQ(Ui().ListItem(form.handle, id, 3), "CAF\xc9 \xa3");
  EXPECT_EQ(Ui().ListItem(form.handle, id, 4), "");
  Ui().ListSelect(form.handle, id, 1);
  EXPECT_EQ(Ui().ListSelection(form.handle, id), 1);
  EXPECT_EQ(static_cast<wxListBox*>(form.Window(id))->GetSelection(), 1);
  // There are four items, so index 9 does not exist. Selecting it clears the earlier selection,
  // and the list then reports -1.
  Ui().ListSelect(form.handle, id, 9);
  EXPECT_EQ(Ui().ListSelection(form.handle, id), -1);
  Ui().ListClear(form.handle, id);
  EXPECT_EQ(Ui().ListCount(form.handle, id), 0);

  ControlSpec combo{ControlKind::kComboList, 21, "", 8, 92, 80, 60};
  // Items are added as YEN, EURO, POUND and kept as EURO, POUND, YEN. Indexes refer to the sorted
  // order: 0 is EURO and 2 is YEN. The text of such a box is its selected item.
  combo.style.sorted = true;
  Ui().AddControl(form.handle, combo);
  for (const char* item : {"YEN", "EURO", "POUND"}) Ui().ListAdd(form.handle, 21, item);
  EXPECT_EQ(Ui().ListItem(form.handle, 21, 0), "EURO");
  Ui().ListSelect(form.handle, 21, 2);
  EXPECT_EQ(Ui().GetText(form.handle, 21), "YEN");
}

TEST(WxControls, StateColoursFontsAndTooltipsReachTheWindows) {
  ShownSmokeForm form;
  wxWindow* framed = form.Window(SmokeForm::kFramed);
  EXPECT_EQ(framed->GetBackgroundColour(), wxColour(0, 255, 255));
  // The text colour comes first, then the background, both as numbers of the game's palette: 14 is
  // yellow and 4 a dark red, as the two checks show.
  Ui().SetColours(form.handle, SmokeForm::kFramed, 14, 4);
  EXPECT_EQ(framed->GetForegroundColour(), wxColour(255, 255, 0));
  EXPECT_EQ(framed->GetBackgroundColour(), wxColour(196, 0, 0));

  // State is checked from both sides, through the game's interface and on the toolkit's window, so
  // a flag that is merely remembered but not passed on would fail.
  Ui().Enable(form.handle, SmokeForm::kOk, false);
  EXPECT_FALSE(Ui().IsEnabled(form.handle, SmokeForm::kOk));
  EXPECT_FALSE(form.Window(SmokeForm::kOk)->IsThisEnabled());
  Ui().Show(form.handle, SmokeForm::kList, false);
  EXPECT_FALSE(Ui().IsVisible(form.handle, SmokeForm::kList));
  EXPECT_FALSE(form.Window(SmokeForm::kList)->IsShown());

  Ui().SetFont(form.handle, SmokeForm::kList, StockFont::kSystemFixed);
  EXPECT_TRUE(form.Window(SmokeForm::kList)->GetFont().IsFixedWidth());
  Ui().SetTooltip(form.handle, SmokeForm::kEdit, "Type a symbol");
  EXPECT_EQ(form.Window(SmokeForm::kEdit)->GetToolTipText(), "Type a symbol");

  ControlSpec group{ControlKind::kGroupFrame, 22, "Selected Company:", 114, 26, 82, 42};
  Ui().AddControl(form.handle, group);
  // The group's caption is a painted label of its own, found through GroupCaption. Colours set for
  // the group's id have to reach it; the second number, 14, gives its yellow background.
  Ui().SetColours(form.handle, 22, 0, 14);
  PaintedLabel* caption = platform::wx::GroupCaption(form.Window(22));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->ShownText(), "Selected Company:");
  EXPECT_EQ(caption->GetBackgroundColour(), wxColour(255, 255, 0));
  wxFrame* frame = Ui().FormWindow(form.handle);
  const wxImage shot = Screenshot(frame, "smoke_form_changed.png");
  EXPECT_EQ(ColourAt(shot, frame, framed, {4, 4}), wxColour(196, 0, 0));
  // Samples the last pixel column of the caption, near its top edge, to see the background and not
  // a letter.
  EXPECT_EQ(ColourAt(shot, frame, caption, {caption->GetSize().x - 1, 1}), wxColour(255, 255, 0));
}

// The contrast of two colours as the eye reads it, from 1 (none) to 21.
double Contrast(const wxColour& a, const wxColour& b) {
  // Turns a colour into relative luminance: the channels are made linear first, then weighted,
  // with green counting most because the eye is most sensitive to it.
  const auto luminance = [](const wxColour& c) {
    const auto channel = [](unsigned char v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
  };
  // The 0.05 added to both keeps the division finite for black. White on black gives 1.05 / 0.05 =
  // 21, and equal colours give 1. Dividing the larger by the smaller makes the order of the
  // arguments irrelevant.
  const double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
  return x > y ? x / y : y / x;
}

// A disabled label looks greyed and stays readable: the single-screen
// desk's spot wheat figure, black on bright green, on which the theme's grey
// text could hardly be read, and the other figures.
TEST(WxControls, ADisabledLabelIsDimmedYetReadableOnItsBackground) {
  ShownSmokeForm form;
  // Pairs of palette numbers with the least contrast a dimmed text must keep. White on the dark
  // red of the last row has a contrast of only about 6.3 even when enabled, against 21 for white
  // on black, so less is asked of it once dimmed.
  const struct {
    int text, back;
    double least;  // contrast to the background
  } figures[] = {{0, 10, 3}, {15, 0, 3}, {1, 14, 3}, {0, 11, 3}, {1, 22, 3}, {15, 4, 2}};
  for (const auto& f : figures) {
    Ui().SetColours(form.handle, SmokeForm::kFramed, f.text, f.back);
    Ui().Enable(form.handle, SmokeForm::kFramed, false);
    auto* label = dynamic_cast<PaintedLabel*>(form.Window(SmokeForm::kFramed));
    ASSERT_NE(label, nullptr);
    // Dimming changes what TextColour gives for painting; the foreground colour set by the game is
    // kept. This is why own can be read while the label is disabled, and why enabling the label
    // brings exactly that colour back.
    const wxColour own = label->GetForegroundColour(), back = label->GetBackgroundColour();
    const wxColour dimmed = label->TextColour();
    // Both bounds matter: the contrast must fall below that of the enabled text, or the label
    // would not look disabled, and must not fall below the row's least, or it could not be read.
    EXPECT_LT(Contrast(dimmed, back), Contrast(own, back)) << f.text << " on " << f.back;
    EXPECT_GE(Contrast(dimmed, back), f.least) << f.text << " on " << f.back;
    Ui().Enable(form.handle, SmokeForm::kFramed, true);
    EXPECT_EQ(label->TextColour(), own);
  }
}

TEST(WxControls, ShapesArePaintedInTheOrderAddedAndAFrameShowsWhatIsInside) {
  FormSpec spec{"SHAPES", "Shapes", 0, 0, 120, 80};
  spec.bg_colour = 0;
  const FormHandle form = Ui().NewForm(0, spec);
  // Added first, so it lies underneath: a white area from 10,10 to 110,70 on the black form. The
  // two shapes that follow lie within it and must be painted over it.
  ControlSpec white{ControlKind::kFilledRect, 6, "", 10, 10, 100, 60};
  white.style.shape_colour = 15;
  Ui().AddControl(form, white);
  // Two shapes under one id: a filled bar and a hollow one.
  Ui().AddControl(form, ControlSpec{ControlKind::kFilledRect, 7, "", 20, 20, 10, 40});
  // Spans 50 to 70 across and 20 to 60 down. The point 60,40 is in its hollow and must show the
  // white below, while 50,40 is on its left edge.
  Ui().AddControl(form, ControlSpec{ControlKind::kFrameRect, 7, "", 50, 20, 20, 40});
  Ui().ShowModeless(form, true);
  EXPECT_TRUE(PumpUntil([form] { return Ui().FormWindow(form)->IsShown(); }));
  wxFrame* frame = Ui().FormWindow(form);
  OnScreen(frame);
  wxWindow* panel = Ui().FormPanel(form);
  const auto at = [panel](int x, int y) { return panel->ConvertDialogToPixels(wxPoint(x, y)); };
  const wxImage shot = Screenshot(frame, "shapes.png");
  EXPECT_EQ(ColourAt(shot, frame, panel, at(5, 5)), wxColour(0, 0, 0));         // the form
  EXPECT_EQ(ColourAt(shot, frame, panel, at(15, 15)), wxColour(255, 255, 255));  // the white area
  EXPECT_EQ(ColourAt(shot, frame, panel, at(25, 40)), wxColour(0, 0, 0));       // the bar on it
  EXPECT_EQ(ColourAt(shot, frame, panel, at(60, 40)), wxColour(255, 255, 255));  // inside the frame
  EXPECT_EQ(ColourAt(shot, frame, panel, at(50, 40)), wxColour(0, 0, 0));       // its left edge
  // One call has to take away both shapes that share id 7, the bar and the frame. The white area
  // must then be painted again where they were.
  Ui().RemoveControl(form, 7);
  Settle();
  const wxImage after = Screenshot(frame, "shapes_removed.png");
  EXPECT_EQ(ColourAt(after, frame, panel, at(25, 40)), wxColour(255, 255, 255));
  EXPECT_EQ(ColourAt(after, frame, panel, at(50, 40)), wxColour(255, 255, 255));
  Ui().EndForm(form, 0);
  Settle();
}

TEST(WxControls, WritesToMissingFormsAndControlsAreIgnored) {
  ShownSmokeForm form;
  const FormHandle gone = Ui().NewForm(0, FormSpec{"GONE", "Gone", 0, 0, 40, 40});
  Ui().EndForm(gone, 0);
  // Three ways for a handle to be missing: 0, which stands for no owner elsewhere, one whose form
  // has ended, and a number not in use. Writes do nothing and reads give empty or false.
  for (const FormHandle f : {FormHandle{0}, gone, FormHandle{9999}}) {
    Ui().SetText(f, SmokeForm::kEdit, "x");
    Ui().AddControl(f, ControlSpec{ControlKind::kLabel, 1, "x"});
    EXPECT_EQ(Ui().GetText(f, SmokeForm::kEdit), "");
    EXPECT_FALSE(Ui().IsOpen(f));
    EXPECT_EQ(Ui().Caption(f), "");
  }
  Ui().SetText(form.handle, 999, "x");
  // The control exists but is no list; the call is made to show that a mismatch of kind is passed
  // over like a missing id.
  Ui().ListAdd(form.handle, SmokeForm::kEdit, "not a list");
  EXPECT_EQ(Ui().GetText(form.handle, 999), "");
  EXPECT_EQ(Ui().ListCount(form.handle, 999), 0);
  EXPECT_FALSE(Ui().IsEnabled(form.handle, 999));
  // After all the misdirected calls the real form can still be found under its name, with its
  // handle unchanged.
  EXPECT_EQ(Ui().FindForm("SMOKE"), form.handle);
}

// ---- Menus and window state ------------------------------------------------------------

TEST(WxMenus, BarIsBuiltRelabelledGreyedAndReportsChoices) {
  ShownSmokeForm form;
  // Taken before the menu bar is attached. The bar needs room of its own, so the frame has to grow
  // by it; otherwise the client area would shrink and the controls at the bottom would be cut off.
  const wxSize client = Ui().FormWindow(form.handle)->GetClientSize();
  const MenuHandle bar = Ui().NewMenu(), file = Ui().NewMenu();
  Ui().AppendItem(file, 605, "&New Game");
  Ui().AppendSeparator(file);
  Ui().AppendItem(file, 615, "&Save Game", false);
  Ui().AppendPopup(bar, file, "&File");
  Ui().AttachMenuBar(form.handle, bar);
  wxMenuBar* built = Ui().FormWindow(form.handle)->GetMenuBar();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetMenuLabel(0), "&File");
  EXPECT_FALSE(built->IsEnabled(615));
  EXPECT_EQ(Ui().FormWindow(form.handle)->GetClientSize(), client);

  // Changes go through the form's handle and the item's id and must show up in the bar already
  // built, so the pointer taken above is used again for the checks.
  Ui().SetMenuText(form.handle, 605, "&Restart Game");
  Ui().EnableMenuItem(form.handle, 615, true);
  EXPECT_EQ(built->GetLabel(605), "&Restart Game");
  EXPECT_TRUE(built->IsEnabled(615));
  const MenuItemState item = Ui().MenuItem(form.handle, 605);
  EXPECT_TRUE(item.exists && item.enabled);
  EXPECT_EQ(item.text, "&Restart Game");
  EXPECT_FALSE(Ui().MenuItem(form.handle, 999).exists);

  // The event is processed at once inside this call, so the callback has already run when the next
  // line reads the last recorded event.
  wxCommandEvent chosen(wxEVT_MENU, 605);
  Ui().FormWindow(form.handle)->ProcessWindowEvent(chosen);
  EXPECT_EQ(form.events.back().kind, EventKind::kMenu);
  EXPECT_EQ(form.events.back().id, 605);
}

TEST(WxWindowState, ShowHideAndCaption) {
  ShownSmokeForm form;
  Ui().ShowForm(form.handle, false);
  EXPECT_FALSE(Ui().IsFormVisible(form.handle));
  Ui().ShowForm(form.handle, true);
  EXPECT_TRUE(Ui().IsFormVisible(form.handle));
  // The byte A3 goes in and comes back unchanged through Caption, while the window's title holds
  // the real pound sign.
  Ui().SetCaption(form.handle, "Pound \xa3");
  EXPECT_EQ(Ui().Caption(form.handle), "Pound \xa3");
  EXPECT_EQ(Ui().FormWindow(form.handle)->GetTitle(), wxString::FromUTF8("Pound £"));
  EXPECT_FALSE(Ui().IsMinimized(form.handle));
  Ui().SetIcon(form.handle, "NO_SUCH_ICON");  // no file: nothing happens
}

// The logo's file in the program folder is what the picture control shows
// (dark green where the placeholder would show the form's own colour), and
// an icon resource of the folder becomes the window's icon.
TEST(WxForms, PicturesAndIconsComeFromTheProgramFolder) {
  FormSpec spec{"PICTURE", "Picture", 0, 0, 260, 40};
  // Colour 15 is white. Where no picture was found, the sampled point would have the form's white,
  // with a red of 255, and fail the check for a red below 40.
  spec.bg_colour = 15;
  const FormHandle form = Ui().NewForm(0, spec);
  Ui().AddControl(form, ControlSpec{ControlKind::kPicture, 30, "FORM1_ORVEXLOGO_BMP", 4, 4, 243, 24});
  Ui().SetIcon(form, "Orvo_PROGRAM");
  Ui().ShowModeless(form, true);
  wxFrame* frame = Ui().FormWindow(form);
  ASSERT_TRUE(PumpUntil([frame] { return frame->IsShown(); }));
  OnScreen(frame);
  EXPECT_FALSE(frame->GetIcons().IsEmpty());
  wxWindow* logo = Ui().ControlWindow(form, 30);
  // Samples eight pixels from the left edge at half height. The checks ask for little red and for
  // green above both red and blue, not for an exact value.
  const wxColour shown = ColourAt(Screenshot(frame, "picture.png"), frame, logo, {8, logo->GetSize().y / 2});
  EXPECT_LT(shown.Red(), 40) << shown.GetAsString().utf8_str().data();
  EXPECT_GT(shown.Green(), shown.Red());
  EXPECT_GT(shown.Green(), shown.Blue());
  Ui().EndForm(form, 0);
  Settle();
}

// A narrow form whose caption the title bar would cut grows to the width
// the whole caption needs, when it is built and when its caption changes;
// its controls keep their places. A form without a title bar keeps its size.
TEST(WxWindowState, AFormIsWideEnoughForItsWholeCaption) {
  // Measures the title the window has at the moment of the call, so the same helper serves before
  // and after the caption is changed.
  const auto width_needed = [](FormHandle f) {
    wxTopLevelWindow* frame = Ui().FormWindow(f);
    return platform::wx::MessageBoxDialog::CaptionWidth(*frame, frame->GetTitle());
  };
  const FormHandle desk = Ui().NewForm(0, FormSpec{"FORM22", "Options Trading Desk: IMO price = 56.85", 0, 0, 60, 40});
  Ui().AddControl(desk, {ControlKind::kButton, 1, "&GO", 4, 20, 45, 15});
  Ui().ShowModeless(desk, true);
  wxTopLevelWindow* frame = Ui().FormWindow(desk);
  OnScreen(frame);
  EXPECT_GE(frame->GetSize().x, width_needed(desk));
  // Remembered to compare after the caption has grown: the extra width must be added without
  // moving the button.
  const wxPoint go = Ui().ControlWindow(desk, 1)->GetPosition();
  EXPECT_EQ(go, frame->ConvertDialogToPixels(wxPoint(4, 20)));
  Ui().SetCaption(desk, "Options Trading Desk: AMALGAMATED price = 1,056.85 and a little more");
  Settle();
  EXPECT_GE(frame->GetSize().x, width_needed(desk));
  EXPECT_EQ(Ui().ControlWindow(desk, 1)->GetPosition(), go);
  Ui().EndForm(desk, 0);

  FormSpec bare{"FORM25", "TRADING MENU WITHOUT A TITLE BAR AT ALL, HOWEVER LONG", 0, 0, 60, 40};
  // Without a title bar there is no caption to cut, so the client area must keep exactly the 60 by
  // 40 units of the spec, however long the caption is.
  bare.style.popup_borderless = true;
  const FormHandle menu = Ui().NewForm(0, bare);
  Ui().ShowModeless(menu, true);
  OnScreen(Ui().FormWindow(menu));
  EXPECT_EQ(Ui().FormWindow(menu)->GetClientSize(), Ui().FormWindow(menu)->ConvertDialogToPixels(wxSize(60, 40)));
  Ui().EndForm(menu, 0);
  Settle();
}

TEST(WxForms, PumpHandlesQueuedWork) {
  bool ran = false;
  Later([&] { ran = true; });
  // The pump returns true because the queued work ran within its allowance of 20; had the work not
  // run, it would give up and return false.
  EXPECT_TRUE(PumpUntil([&] { return ran; }, 20));
}

// ---- Boxes ----------------------------------------------------------------------------

// The tooltip the mouse pointer raised over a control does not stay up over
// what comes up meanwhile (a box, a desk, the notice of a program the game
// waits for): the control's tooltip is taken down for the while and given
// back afterwards.
TEST(WxBoxes, TheTooltipUnderThePointerGoesWhileABoxOrANoticeIsUp) {
  ShownSmokeForm form;
  wxWindow* ok = form.Window(SmokeForm::kOk);
  Ui().SetTooltip(form.handle, SmokeForm::kOk, "Confirm the order");
  const wxPoint at = ok->GetScreenPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2);
  // Moves the real pointer to the middle of the button through the display server, since a
  // synthetic event would not change where the toolkit finds the pointer.
  ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y)).c_str()), 0);
  // The move takes a while to arrive. Until the toolkit finds the button under the pointer, there
  // is no tooltip to be taken down and the rows would start from the wrong state.
  ASSERT_TRUE(PumpUntil([&] { return wxFindWindowAtPoint(wxGetMousePosition()) == ok; }));
  struct Row {
    const char* what;
    std::function<void(wxString& during)> open;  // notes the tooltip while up
  };
  // The three windows block their caller, so the look at the tooltip is queued beforehand, and the
  // queued work also closes the window. The program's notice needs no queue: AwaitProgram calls
  // the function it is given, and returning true ends the wait.
  const std::vector<Row> rows = {
      {"message box",
       [&](wxString& during) {
         Later([&] {
           auto* box = OpenDialog<platform::wx::MessageBoxDialog>();
           ASSERT_NE(box, nullptr);
           during = ok->GetToolTipText();
           box->EndModal(wxID_OK);
         });
         Ui().MessageBox({"A dividend of $0.25 a share was paid.", "Notice"});
       }},
      {"input box",
       [&](wxString& during) {
         Later([&] {
           auto* box = OpenDialog<wxTextEntryDialog>();
           ASSERT_NE(box, nullptr);
           during = ok->GetToolTipText();
           box->EndModal(wxID_CANCEL);
         });
         Ui().InputBox("How many shares?", "Order", "");
       }},
      {"a form in its modal run",
       [&](wxString& during) {
         const FormHandle desk = Ui().NewForm(0, FormSpec{"FORM18", "Commodity Trading Desk", 0, 0, 120, 80});
         Later([&] {
           during = ok->GetToolTipText();
           Ui().EndForm(desk, 0);
         });
         Ui().ShowModal(desk);
       }},
      {"a program's notice",
       [&](wxString& during) {
         Ui().AwaitProgram([&] {
           during = ok->GetToolTipText();
           return true;
         });
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts with a text that is not empty, so a row whose look never happened cannot pass for one
    // where the tooltip was gone.
    wxString during = "(not looked at)";
    row.open(during);
    EXPECT_EQ(during, "");
    EXPECT_EQ(ok->GetToolTipText(), "Confirm the order") << "given back";
  }
}

TEST(WxBoxes, MessageBoxShowsItsTextsAndReturnsTheButtonPressed) {
  struct Row {
    Buttons buttons;
    // Counts the buttons from 1 in the order they stand: 2 is No in a Yes/No box, 3 is Cancel in a
    // Yes/No/Cancel box. The second row presses Yes while No is the default, so the answer must
    // come from the button pressed.
    int default_button;
    int default_id;  // the button Enter would press
    int pressed;
    Answer expected;
  };
  const std::vector<Row> rows = {
      {Buttons::kOk, 1, wxID_OK, wxID_OK, Answer::kOk},
      {Buttons::kYesNo, 2, wxID_NO, wxID_YES, Answer::kYes},
      {Buttons::kYesNoCancel, 2, wxID_NO, wxID_NO, Answer::kNo},
      {Buttons::kYesNoCancel, 3, wxID_CANCEL, wxID_CANCEL, Answer::kCancel},
      {Buttons::kOkCancel, 1, wxID_OK, wxID_CANCEL, Answer::kCancel},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.default_id);
    MessageBoxSpec box{"Pay \xa3" "5 for R&D?", "Financial \x80 desk", row.buttons,
                       Icon::kQuestion, row.default_button};
    wxString text, caption;
    int default_id = 0;
    Later([&] {
      auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
      ASSERT_NE(dialog, nullptr);
      // GetLabelText leaves out access key marks. The ampersand of R&D therefore appears here only
      // if the box has escaped it; taken as a mark it would be lost.
      text = dialog->TextWindow()->GetLabelText();
      caption = dialog->GetTitle();
      if (auto* button = dynamic_cast<wxButton*>(dialog->GetDefaultItem()))
        default_id = button->GetId();
      dialog->EndModal(row.pressed);
    });
    EXPECT_EQ(Ui().MessageBox(box), row.expected);
    EXPECT_EQ(text, wxString::FromUTF8("Pay £5 for R&D?"));
    EXPECT_EQ(caption, wxString::FromUTF8("Financial € desk"));
    EXPECT_EQ(default_id, row.default_id);
  }
}

TEST(WxBoxes, TheGamesLineBreaksBecomeTheToolkitsInBoxesAndLabels) {
  // The game breaks a letter's lines with a lone CR and paragraphs with CR LF.
  const std::string letter = "Dear Sir:\rYou have purchased 100 shares.\r\n\r\nSincerely,";
  const wxString shown = wxString::FromUTF8("Dear Sir:\nYou have purchased 100 shares.\n\nSincerely,");
  wxString text;
  // Has to come before MessageBox, which does not return until the box is answered. The text of
  // the box is then in the variable passed here.
  AnswerNextBox(text);
  Ui().MessageBox(MessageBoxSpec{letter, "STOCK TRADE CONFIRMATION", Buttons::kOk, Icon::kNone, 1});
  EXPECT_EQ(text, shown);
  // A lone CR at the very end still gives a line break. In the second case the first CR stands
  // alone and the second belongs to the LF, so three characters make two breaks, not three.
  EXPECT_EQ(tess::platform::wx::ToWxLines("a\r"), wxString("a\n"));
  EXPECT_EQ(tess::platform::wx::ToWxLines("\r\r\n"), wxString("\n\n"));
}

TEST(WxBoxes, ABoxShowsTheIconItAsksForAndNoneWhenItAsksForNone) {
  const std::vector<std::pair<Icon, wxArtID>> rows = {
      {Icon::kNone, wxArtID()},           {Icon::kStop, wxART_ERROR},
      {Icon::kQuestion, wxART_QUESTION},  {Icon::kExclamation, wxART_WARNING},
      {Icon::kInformation, wxART_INFORMATION},
  };
  for (const auto& [icon, art] : rows) {
    SCOPED_TRACE(art);
    // Both start at values no row expects. The row without an icon looks for an empty art id and
    // no picture, and would otherwise pass even if the box had never been looked at.
    wxArtID shown = "(no box)";
    int pictures = -1;
    Later([&] {
      auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
      ASSERT_NE(dialog, nullptr);
      shown = dialog->IconArt();
      pictures = 0;
      // Counts bitmaps that are actually shown, so a box that keeps an empty or hidden picture for
      // "no icon" passes, and one that shows two does not.
      for (wxWindow* child : dialog->GetChildren())
        if (dynamic_cast<wxStaticBitmap*>(child) && child->IsShown()) ++pictures;
      dialog->EndModal(wxID_OK);
    });
    Ui().MessageBox(MessageBoxSpec{"Game saved to disk as file GAME01.DAT", "Tessarine",
                                   Buttons::kOk, icon});
    EXPECT_EQ(shown, art);
    EXPECT_EQ(pictures, art.empty() ? 0 : 1);
  }
}

// A letter that does not fit: many paragraphs, some lines far wider than
// the screen. The box stays on the screen, its text runs no wider than
// about two thirds of it, keeps the game's line breaks, loses nothing and
// scrolls to show the rest. (Run on two screen sizes.)
TEST(WxBoxes, ALongLetterWrapsToAReadableWidthAndScrolls) {
  std::string letter = "Dear Player:\r\n\r\n";
  // Forty paragraphs, each a single line of nearly 500 characters, so the letter is too wide and
  // too high for the screen at once. The closing uses a lone CR, the game's break within a letter.
  for (int i = 1; i <= 40; ++i) {
    letter += "Paragraph " + std::to_string(i) + " begins here";
    for (int words = 0; words < 40; ++words) letter += " and goes on";
    letter += ".\r\n\r\n";
  }
  letter += "Sincerely,\rYour Broker";
  const wxRect display = wxGetClientDisplayRect();
  // Set at the end of the queued look. It tells a look that went through from one that never ran
  // or stopped at a failed ASSERT, which leaves just the lambda and not the test.
  bool looked = false;
  Later([&] {
    auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    OnScreen(dialog);
    Screenshot(dialog, "message_box_long_letter.png");
    EXPECT_TRUE(display.Contains(dialog->GetScreenRect()))
        << "box at " << dialog->GetScreenRect().x << "," << dialog->GetScreenRect().y << " "
        << dialog->GetSize().x << "x" << dialog->GetSize().y;
    const wxScrolledWindow* area = dialog->TextArea();
    const wxStaticText* text = dialog->TextWindow();
    EXPECT_LE(area->GetSize().x, display.width * 2 / 3);
    // The text must be higher than the visible part, and the virtual size must cover all of it, or
    // the last lines could not be scrolled to. Its width must fit, so scrolling is needed in one
    // direction only.
    EXPECT_GT(text->GetSize().y, area->GetClientSize().y) << "the rest is to scroll to";
    EXPECT_GE(area->GetVirtualSize().y, text->GetSize().y);
    EXPECT_LE(text->GetSize().x, area->GetClientSize().x) << "no sideways scrolling for words";
    // Wrapping only turns blanks into line breaks.
    wxString wrapped = text->GetLabelText(), given = dialog->GetMessage();
    // Line breaks become blanks on both sides, so the wrapped text equals the original exactly
    // when no word was lost, doubled or split. The loop below then checks that the game's own
    // breaks are still breaks.
    wrapped.Replace("\n", " ");
    given.Replace("\n", " ");
    EXPECT_EQ(wrapped, given);
    for (const char* line : {"\nParagraph 1 begins", "\nParagraph 40 begins", "\nYour Broker"})
      EXPECT_TRUE(text->GetLabelText().Contains(line)) << line;
    looked = true;
    dialog->EndModal(wxID_OK);
  });
  Ui().MessageBox(MessageBoxSpec{letter, "E-mail from your broker"});
  EXPECT_TRUE(looked);
}

TEST(WxBoxes, AShortTextShowsWholeWithoutScrolling) {
  bool looked = false;
  Later([&] {
    auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    OnScreen(dialog);
    const wxSize text = dialog->TextWindow()->GetSize();
    const wxSize client = dialog->TextArea()->GetClientSize();
    // The visible area is at least as large as the text in both directions, so there is nothing to
    // scroll to.
    EXPECT_GE(client.x, text.x);
    EXPECT_GE(client.y, text.y);
    EXPECT_EQ(dialog->TextWindow()->GetLabelText(), "Ready to start new game?");
    looked = true;
    dialog->EndModal(wxID_YES);
  });
  EXPECT_EQ(Ui().MessageBox(MessageBoxSpec{"Ready to start new game?", "Tessarine",
                                           Buttons::kYesNo}),
            Answer::kYes);
  EXPECT_TRUE(looked);
}

// The pop-up program's notice: a box as large as its text, which reads as
// text and holds no text cursor.
TEST(WxBoxes, ANoticeIsABoxSizedToItsText) {
  struct Shown {
    wxSize size;
    wxSize text;
    bool cursor = false;
    wxString message;
  };
  // Shows a notice and brings back what its box looked like. ShowNotice returns after the queued
  // look has ended the box, so the local result may be captured by reference and is filled in when
  // it is returned.
  const auto show = [](const std::string& coded) {
    Shown shown;
    Later([&] {
      auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
      ASSERT_NE(dialog, nullptr);
      OnScreen(dialog);
      shown.size = dialog->GetSize();
      shown.text = dialog->TextArea()->GetClientSize();
      shown.message = dialog->GetMessage();
      // Searches the whole tree of windows for a text control, which would show a text cursor. It
      // is a std::function because a lambda held in auto cannot call itself by name.
      std::function<bool(wxWindow*)> has_cursor = [&](wxWindow* w) {
        if (dynamic_cast<wxTextCtrl*>(w)) return true;
        for (wxWindow* child : w->GetChildren())
          if (has_cursor(child)) return true;
        return false;
      };
      shown.cursor = has_cursor(dialog);
      dialog->EndModal(wxID_OK);
    });
    tavrin::ShowNotice(Ui(), coded);
    return shown;
  };
  const Shown short_notice = show("Done.");
  std::string letter = "Dear Sir:@@";
  // The notice's text is coded: @@ comes out as two line breaks, and ## breaks the line after a
  // paragraph, as the check of the long message shows.
  for (int i = 1; i <= 12; ++i) letter += "Paragraph " + std::to_string(i) + " of a longer letter.##";
  const Shown long_notice = show(letter);
  EXPECT_EQ(short_notice.message, "Done.");
  EXPECT_TRUE(long_notice.message.StartsWith("Dear Sir:\n\nParagraph 1 of a longer letter.\n"));
  EXPECT_FALSE(short_notice.cursor);
  EXPECT_FALSE(long_notice.cursor);
  EXPECT_LT(short_notice.size.x, long_notice.size.x);
  EXPECT_LT(short_notice.size.y, long_notice.size.y);
  // The short text takes a line: the box is hardly taller than its buttons.
  EXPECT_LT(short_notice.text.y, 3 * wxNORMAL_FONT->GetPixelSize().y + 10);
}

// The About box's text is shorter than its caption: the box grows so that the
// title bar has room for the whole caption.
TEST(WxBoxes, ABoxIsWideEnoughForItsWholeCaption) {
  bool looked = false;
  Later([&] {
    auto* dialog = OpenDialog<platform::wx::MessageBoxDialog>();
    ASSERT_NE(dialog, nullptr);
    OnScreen(dialog);
    // The text is a few words, so the width must come from the caption. CaptionWidth is asked with
    // the dialog itself, whose title bar is the one that must have room.
    EXPECT_GE(dialog->GetSize().x, platform::wx::MessageBoxDialog::CaptionWidth(*dialog, "About the Software"));
    EXPECT_EQ(dialog->GetTitle(), "About the Software");
    looked = true;
    dialog->EndModal(wxID_OK);
  });
  Ui().MessageBox(MessageBoxSpec{"\r\n          Release 4.11\r\n", "About the Software"});
  EXPECT_TRUE(looked);
}

TEST(WxBoxes, InputBoxShowsPromptTitleAndDefaultAndReturnsEmptyOnCancel) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    std::vector<wxString> texts;
    wxString title, initial;
    Later([&] {
      auto* dialog = OpenDialog<wxTextEntryDialog>();
      ASSERT_NE(dialog, nullptr);
      texts = StaticTexts(dialog);
      title = dialog->GetTitle();
      initial = dialog->GetValue();
      // The value is changed before either button, so the run with Cancel shows that what was
      // typed is dropped: the answer is empty, neither the new text nor the default 50.
      dialog->SetValue(wxString::FromUTF8("12 £"));
      dialog->EndModal(ok ? wxID_OK : wxID_CANCEL);
    });
    const std::string answer = Ui().InputBox("Ticker speed (1-100)?", "Speed \xa3", "50");
    EXPECT_EQ(answer, ok ? "12 \xa3" : "");
    EXPECT_EQ(title, wxString::FromUTF8("Speed £"));
    EXPECT_EQ(initial, "50");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ticker speed (1-100)?"), texts.end());
  }
}

// Two one-line prompts of the game, each far wider than a screen of 1024
// pixels (CTest runs the boxes on one): the box wraps them and stands within
// the screen's work area, and every word of them shows. Wrapping only turns
// blanks into line breaks; a prompt's own line break stays.
TEST(WxBoxes, AnInputBoxWrapsALongPromptToTheScreen) {
  const struct {
    const char* prompt;
    const char* title;
  } rows[] = {
      {"Enter a price for the stock of Ackland Bank & Trust at which you wish to receive a price alert, which must "
       "be above or below the current price, which is: 1,234.56 per share.",
       "Set a Stock Price Alert for ACKB"},
      {"You are buying ACME BB-rated 7.50% bonds of 2035. Ask price is: 96.29% of par. How many $1,000 face amount "
       "bonds do you wish to buy?  (You can afford to buy 101 of the bonds.)",
       "Ann -- Bond Purchase"},
      {"Enter a spot price for Three-Month Government Bond Yield at which you wish to receive a price alert.\r\n"
       "The rate must be above or below the current rate, which is: 4.25%, and the alert lasts about a year.",
       "Set a Price Alert for Three-Month Government Bond Yield"},
  };
  // The work area leaves out panels and the like, so a box inside it is not covered by them.
  const wxRect area = wxGetClientDisplayRect();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    wxRect box;
    wxString shown;
    int widest = 0, room = 0;
    Later([&] {
      auto* dialog = OpenDialog<platform::wx::InputBoxDialog>();
      ASSERT_NE(dialog, nullptr);
      OnScreen(dialog);
      box = dialog->GetScreenRect();
      room = dialog->GetClientSize().x;
      // The wrapped prompt stands in the box as several labels, one after the other. Their texts
      // are joined with line breaks, and the widest is noted for the check against the box's inner
      // width.
      for (wxWindow* child : dialog->GetChildren())
        if (auto* line = dynamic_cast<wxStaticText*>(child)) {
          shown += (shown.empty() ? "" : "\n") + line->GetLabelText();
          // GetBestSize is the width the line needs, not the width it was given, so a line cut off
          // by the box is noticed.
          widest = std::max(widest, line->GetBestSize().x);
        }
      dialog->EndModal(wxID_CANCEL);
    });
    Ui().InputBox(row.prompt, row.title, "");
    EXPECT_TRUE(area.Contains(box)) << "box at " << box.x << "," << box.y << " " << box.width << "x"
                                    << box.height;
    EXPECT_LE(widest, room) << "a line runs past the box";
    EXPECT_GT(shown.Freq('\n'), 0) << "not wrapped";
    shown.Replace("\n", " ");
    // The prompt's own CR LF becomes one blank, like the breaks made by wrapping, so both sides
    // can be compared word for word.
    wxString given = wxString::FromUTF8(row.prompt);
    given.Replace("\r\n", " ");
    EXPECT_EQ(shown, given);
  }
}

// ---- The program's platform ----------------------------------------------------------

TEST(WxProgram, PlatformKnowsTheProgramItsFolderAndTheRealServices) {
  const Platform& p = WxPlatform();
  const std::filesystem::path program = p.program_path;
  EXPECT_EQ(program.filename(), "test_gui_wx");
  // Dividing by an empty path adds a separator at the end. Folder must therefore end in one, since
  // a path with it and a path without it do not compare equal.
  EXPECT_EQ(std::filesystem::path(p.files.Folder()), program.parent_path() / "");
  EXPECT_TRUE(p.files.Exists("test_gui_wx"));
  EXPECT_NE(p.clock, nullptr);
  EXPECT_NE(p.processes, nullptr);
  EXPECT_NE(p.printer, nullptr);
}

// ---- Waiting for a started program ----------------------------------------------------

// What the paint handler of a form's panel saw while the game waited.
struct PaintsWhileWaiting {
  // Set around the wait, so paints before and after it are not counted.
  bool waiting = false;
  bool painted = false;
  bool enabled = false;  // the form took input at some paint
};

// Marks $2 when a window captioned $1 is on the screen.
constexpr char kMarksTheWindowShown[] =
    R"(xdotool search --onlyvisible --name "^$1\$" >/dev/null && touch "$2")";
// Waits until no window captioned $1 is on the screen and the file $2 is
// there, then marks $3; gives up after about ten seconds.
constexpr char kSeesTheWindowGo[] = R"(
i=0
while [ $i -lt 100 ]; do
  if ! xdotool search --onlyvisible --name "^$1\$" >/dev/null && [ -e "$2" ]; then
    touch "$3"
    exit 0
  fi
  sleep 0.1
  i=$((i+1))
done)";

// While the game waits for a program it started, its windows take no input
// but go on being drawn: a form closed just before the program started goes
// from the screen, and the form it covered is painted again, while the
// program runs.
TEST(WxProgram, WhileAStartedProgramRunsWindowsRepaintButTakeNoInput) {
  ShownSmokeForm covered;
  // The process number makes the caption unique, so the search by name on the display cannot find
  // a window of another test run.
  const std::string caption = "Closed before the wait " + std::to_string(::getpid());
  const FormHandle cover = Ui().NewForm(covered.handle, FormSpec{"COVER", caption, 10, 10, 80, 40});
  Ui().ShowModeless(cover, true);
  OnScreen(Ui().FormWindow(cover));

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("program-wait-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process number may have left; an old marker file
  // would make the script succeed too soon.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string painted = (dir / "painted").string(), seen = (dir / "seen").string();
  // Shared with the paint handler, which stays bound as long as the panel lives. The form was
  // created first and so is destroyed last, when this local pointer is already gone, and its
  // destructor still lets events run.
  auto paints = std::make_shared<PaintsWhileWaiting>();
  wxFrame* frame = Ui().FormWindow(covered.handle);
  Ui().FormPanel(covered.handle)->Bind(wxEVT_PAINT, [paints, frame, painted](wxPaintEvent& e) {
    // Lets the panel's normal painting go on after this handler, which just watches.
    e.Skip();
    if (!paints->waiting) return;
    paints->painted = true;
    paints->enabled = paints->enabled || frame->IsEnabled();
    // Creates the empty file and closes it at once. The script waits for this file, so the running
    // program learns from it that a paint took place during the wait.
    std::ofstream{painted};
  });

  const std::string shown = (dir / "shown").string();
  auto& processes = *WxPlatform().processes;
  // The argument after the script becomes $0, so the caption is $1 and the marker file $2. With
  // true as its last argument, Start comes back after the program has ended, which the check on
  // the next line relies on.
  EXPECT_TRUE(processes.Start("/bin/sh", {"-c", kMarksTheWindowShown, "sh", caption, shown}, true));
  ASSERT_TRUE(std::filesystem::exists(shown)) << "the form to close never showed";

  // The form is ended and the wait begins with no pump between them. The window can therefore
  // leave the screen only if the events go on being handled while the program runs.
  Ui().EndForm(cover, 0);
  paints->waiting = true;
  EXPECT_TRUE(
      processes.Start("/bin/sh", {"-c", kSeesTheWindowGo, "sh", caption, painted, seen}, true));
  paints->waiting = false;
  // This file exists only if the script saw both things while it was running: no window with the
  // caption on the screen, and the marker of a paint.
  EXPECT_TRUE(std::filesystem::exists(seen)) << "the closed form stayed on screen, or nothing "
                                                "was painted, while the program ran";
  EXPECT_TRUE(paints->painted);
  // Collected over all paints during the wait, so a single one with the frame enabled fails the
  // test. Afterwards the frame must take input again.
  EXPECT_FALSE(paints->enabled);
  EXPECT_TRUE(frame->IsEnabled());
  std::filesystem::remove_all(dir);
}

// ---- Printer ----------------------------------------------------------------

TEST(WxPrinter, RefusesWithoutADefaultPrinterAndMeasuresInItsOwnUnits) {
  auto& printer = *WxPlatform().printer;
  // Whether a default printer exists depends on the machine, so the refusal is checked only where
  // there is none. The measurements below need no printer.
  if (!printer.HasDefaultPrinter()) {
    EXPECT_FALSE(printer.StartDoc("Tessarine Print Job"));
  }
  printer.SetFont(PrintFont{"Courier New", 10, true, false});
  const int small_line = printer.LineHeight();
  const int small_width = printer.TextWidth("MARKET");
  // Ten points are 10 * DpiX / 72 units. At 300 units an inch that is 41, so a line must be higher
  // than 32 and lower than 82. The bounds are loose because fonts differ in their line spacing.
  EXPECT_GT(small_line, 10 * printer.DpiX() / 72 * 8 / 10);
  EXPECT_LT(small_line, 10 * printer.DpiX() / 72 * 2);
  // Two words with a blank between them must be wider than two words alone, so blanks count in the
  // width.
  EXPECT_GT(printer.TextWidth("MARKET MARKET"), 2 * small_width);
  printer.SetFont(PrintFont{"Times New Roman", 20, true, true});
  // Twice the size in another typeface: half as wide again is a cautious bound that does not
  // depend on the exact shapes of the letters.
  EXPECT_GT(printer.TextWidth("MARKET"), small_width * 3 / 2);
  EXPECT_GT(printer.PrintableWidth(), 7 * printer.DpiX());
}

}  // namespace
}  // namespace tess::testing
