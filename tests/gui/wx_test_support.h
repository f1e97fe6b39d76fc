// Helpers for tests that run the toolkit backend on a virtual display: the
// platform the test program runs on, pumping, the toolkit events a person's
// actions produce, and screenshots. Link tess_wx_test_support, which also
// brings the test program's main().
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "platform/platform.h"
#include "platform/ui.h"
#include "platform/wx/wx_ui.h"

namespace tess::testing {

// The platform main() built with RunWxProgram, and its user interface.
platform::Platform& WxPlatform();
platform::wx::WxUi& Ui();

// Pumps until `done` holds; false when it never did.
bool PumpUntil(const std::function<bool()>& done, int max_pumps = 300);
// Lets the display catch up and ended forms' windows go.
void Settle();
// Pumps for that long.
void PumpFor(std::chrono::milliseconds span);
// Pumps until a window shown is mapped and drawn, which takes the display
// server some time of its own, and takes the mouse's clicks.
void OnScreen(wxWindow* window);
// Runs `action` once the toolkit is idle, from inside whatever loop runs
// then (a modal form's or a box's).
void Later(std::function<void()> action);

// What the toolkit sends when a person uses a control.
void Fire(wxWindow* window, wxEventType type);
void Mouse(wxWindow* window, wxEventType type);
void Key(wxWindow* window, int key_code);

// Keys sent through the display server, as a person at the keyboard sends
// them, to the control that has the focus in `window`, after giving the
// window the input focus. Each step is one xdotool command with its words,
// such as {"type", "lundg"} or {"key", "Home", "ctrl+v"}. False when xdotool
// failed.
bool SendKeys(wxTopLevelWindow* window, const std::vector<std::vector<std::string>>& steps);

// What a command run through the shell printed (a display tool's answer).
std::string CommandOutput(const std::string& command);

// Tells the toolkit, as a window manager does in a message of its own, that
// a shown `window` stands at the screen's corner, while the display leaves
// it where it is: the late and wrong word a manager may give about a window
// it has just framed, which the toolkit then keeps as the window's place.
// Returns once the toolkit has taken it.
void SayItStandsInTheCorner(wxTopLevelWindow* window);

// Whether a one-line edit box is wide enough to show `text` whole at its
// font, by the toolkit's own measure of what the box needs around a text.
bool ShowsWhole(wxWindow* edit_box, const wxString& text);

// Answers the next message box that comes up with the button `button` and
// keeps its text in `text` (which must outlive the box).
void AnswerNextBox(wxString& text, int button = wxID_OK);
// The same for a box that may or may not come up (or be answered by another
// watcher first): `text` stays as it is when none is up.
void AnswerIfAsked(wxString& text, int button = wxID_OK);

// The modal dialog of that class that is up, or null.
template <typename Dialog>
Dialog* OpenDialog() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal()) return d;
  return nullptr;
}

// What the display shows of a window, also saved as a PNG under the build
// folder's artifacts/.
wxImage Screenshot(wxWindow* window, const std::string& name);
// The colour on a screenshot of `frame` at an offset into `control`.
wxColour ColourAt(const wxImage& shot, wxWindow* frame, wxWindow* control, wxPoint offset);

}  // namespace tess::testing

// Colours in failure messages.
void PrintTo(const wxColour& colour, std::ostream* out);
