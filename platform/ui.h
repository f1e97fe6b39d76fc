// What the game shows a player: message boxes, input boxes, forms built at
// run time, menus, the message pump and window state.
//
// Game code describes a form once through this interface; the wx backend
// draws it for a person, the headless backend keeps it in memory so a test can
// press its buttons and read its labels. Positions and sizes are in dialog
// units; colours are numbers of the game's 32-colour palette.
//
// Every text that crosses this interface is in the game's own encoding, one
// byte a character (cp1252), as the game's files hold it; the wx backend turns
// it into UTF-8 for the screen and back. In a caption or a button text "&"
// marks the access key and "&&" shows one ampersand, unless the control has
// no_prefix; the headless backend keeps the raw text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui_handles.h"

namespace tess::platform {

// ---- Message boxes and input boxes -------------------------------------

enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class Icon { kNone, kStop, kQuestion, kExclamation, kInformation };

// The answers keep the classic numeric values, since some routines store them.
enum class Answer : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

struct MessageBoxSpec {
  std::string text;
  std::string caption;
  Buttons buttons = Buttons::kOk;
  Icon icon = Icon::kNone;
  int default_button = 1;  // 1 = first button, 2 = second, 3 = third
  bool system_modal = false;
};

// ---- Forms -------------------------------------------------------------


struct FormStyle {
  bool caption = true;        // caption bar
  bool system_menu = true;    // close box and system menu
  bool minimize_box = false;
  bool modal_frame = true;
  bool centred = false;
  bool popup_borderless = false;  // bordered pop-up without a title bar
  bool client_edge = false;       // sunken client edge
  bool system_modal = false;
  bool no_close_box = false;
  bool vscroll = false;
  bool hscroll = false;
  // On a screen too small for the form, the window takes the room the screen
  // has and its client area scrolls; the controls keep their places. On a
  // screen large enough the form is as any other.
  bool scrolls_on_small_screen = false;
  // Escape asks the form to close, as its close box does (a close request),
  // the way a desktop dialog leaves on Escape. Off for windows where Escape
  // must not end anything.
  bool escape_closes = false;
};

enum class ControlKind {
  kLabel,         // static text
  kFramedLabel,   // centred text with a raised frame that reports clicks
  kPicture,       // bitmap resource; may report clicks
  kButton,        // push button
  kGroupFrame,    // group box
  kEdit,          // edit box
  kListBox,       // list box
  kComboList,     // drop-down list
  kCheckBox,
  kOptionButton,
  // Shapes: a rectangle filled with the style's colour, or only its outline.
  // The form paints them beneath its other controls, in the order added, so
  // a later shape covers an earlier one and a frame shows what lies inside
  // it. Shapes may share an id (a chart's bars): adding one never replaces a
  // control, and they are drawn, not addressed one by one; removing an id
  // removes every control with it.
  kFilledRect,
  kFrameRect,
};

enum class Align { kLeft, kCentre, kRight };

struct ControlStyle {
  Align align = Align::kLeft;
  bool sunken = false;          // sunken edge
  bool notify = false;          // reports clicks and double clicks; an edit box, gaining the focus
  bool no_prefix = false;       // "&" shown as itself, no access key
  bool default_button = false;
  bool disabled = false;
  bool hidden = false;
  bool upper_case = false;      // edit: letters upper-cased as typed
  bool numbers_only = false;    // edit: digits only
  bool multiline = false;       // edit: several lines
  bool read_only = false;       // edit
  bool vscroll = false;
  bool hscroll = false;
  bool sorted = false;          // list, combo
  bool transparent = false;     // group frame background
  int max_length = 0;           // edit: 0 = unlimited
  int shape_colour = 0;         // filled rectangle, frame: palette number
};

constexpr bool IsShape(ControlKind kind) {
  return kind == ControlKind::kFilledRect || kind == ControlKind::kFrameRect;
}

struct ControlSpec {
  ControlKind kind = ControlKind::kLabel;
  int id = 0;
  std::string text;        // caption; the bitmap resource name for a picture
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  ControlStyle style;
};

// What a control shows of its text. Labels, framed labels, group frames,
// buttons, check boxes and option buttons take "&" for the access key,
// which shows as nothing, and "&&" for one ampersand, unless the control has
// no_prefix; every other control shows its text as it is. A control that
// shows a name a player typed or a company's name, which may hold an "&",
// either has no_prefix or is given the name with each "&" doubled.
std::string ShownText(const ControlSpec& control, const std::string& text);


// What a form's callback is told. Keys come as what they do: F1 is a help
// request; Return clicks the form's default button (the one marked last
// that is shown and enabled), unless the focus is on a button or a
// multi-line edit box, which take Return themselves; Escape is a close
// request on a form whose style has escape_closes.
enum class EventKind {
  kInit,          // the form is about to be shown
  kCommand,       // a control reported something (see Notify)
  kMenu,          // a menu item was chosen; id = item id
  kCloseRequest,  // the close box or Alt+F4
  kHelp,          // F1
  kDestroy,       // the form is going away
};

enum class Notify {
  kNone,
  kClicked,
  kDoubleClicked,
  kSelChange,    // list or combo selection changed
  kEditChange,   // the text of an edit box changed
  kSelEndOk,     // a drop-down choice was confirmed
  kSelEndCancel, // a drop-down was dismissed
  kGotFocus,     // an edit box that notifies gained the keyboard focus
};

struct Event {
  EventKind kind = EventKind::kInit;
  int id = 0;                  // control id or menu item id
  Notify notify = Notify::kNone;
};

// A callback returns true when it handled the event. A close request that is
// not handled ends the form with result 0.
using FormCallback = std::function<bool(FormHandle, const Event&)>;

struct FormSpec {
  std::string name;      // the form's name in the game, such as "FORM1"
  std::string caption;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  FormStyle style;
  int bg_colour = -1;    // palette number of the form's background, -1 = platform's
};

// The name of a program's main window. A form opened without an owner takes
// its position from the top-left corner of the window the player is at when
// it opens (the one that asked for it), or of the main window when the player
// is at none, so it comes up by that window wherever it is. Every form,
// owned or not, is kept wholly on the screen it opens on.
inline constexpr char kMainFormName[] = "FORM1";

struct MenuItemState {
  bool exists = false;
  bool enabled = false;
  std::string text;
};

// The platform's user interface.
//
// Operations on a form that is not open, or on a control it does not have,
// are ignored (getters answer empty values): engine code writes labels of the
// main window whether or not it is showing.
class Ui {
 public:
  virtual ~Ui() = default;

  // Message box; returns the answer.
  virtual Answer MessageBox(const MessageBoxSpec& box) = 0;
  // Input box: prompt, title, default text; returns the text, empty on Cancel.
  virtual std::string InputBox(const std::string& prompt, const std::string& title,
                               const std::string& default_text) = 0;

  // Forms. NewForm creates a form in the hidden state; parent 0 = none.
  virtual FormHandle NewForm(FormHandle parent, const FormSpec& spec) = 0;
  virtual void AddControl(FormHandle form, const ControlSpec& control) = 0;
  virtual void SetCallback(FormHandle form, FormCallback callback) = 0;
  // Shows the form modally and returns its result once it has ended. Other
  // forms of the program are disabled meanwhile; modal runs nest.
  virtual int ShowModal(FormHandle form) = 0;
  // Shows a form without waiting (visible or hidden).
  virtual void ShowModeless(FormHandle form, bool visible) = 0;
  // Ends a form with a result. Called from inside a handler of that form (or
  // of a form it opened), the form ends when the running handler returns.
  virtual void EndForm(FormHandle form, int result) = 0;
  // Sends a close request, as the close box would.
  virtual void Close(FormHandle form) = 0;
  virtual bool IsOpen(FormHandle form) const = 0;
  // The open form with this name, 0 when none.
  virtual FormHandle FindForm(const std::string& name) const = 0;

  // Controls.
  virtual void SetText(FormHandle form, int id, const std::string& text) = 0;
  virtual std::string GetText(FormHandle form, int id) const = 0;
  virtual void Enable(FormHandle form, int id, bool enabled) = 0;
  virtual bool IsEnabled(FormHandle form, int id) const = 0;
  virtual void Show(FormHandle form, int id, bool visible) = 0;
  virtual bool IsVisible(FormHandle form, int id) const = 0;
  virtual void SetFocus(FormHandle form, int id) = 0;
  virtual void SetFont(FormHandle form, int id, StockFont font) = 0;
  // Text and background colour numbers of the palette; -1 = platform's.
  virtual void SetColours(FormHandle form, int id, int text_colour, int bg_colour) = 0;
  virtual void SetTooltip(FormHandle form, int id, const std::string& text) = 0;
  virtual void RemoveControl(FormHandle form, int id) = 0;
  // Check boxes and option buttons. Checking an option button clears the
  // other option buttons of its form.
  virtual void SetChecked(FormHandle form, int id, bool checked) = 0;
  virtual bool IsChecked(FormHandle form, int id) const = 0;

  // List boxes and drop-down lists.
  virtual void ListClear(FormHandle form, int id) = 0;
  virtual void ListAdd(FormHandle form, int id, const std::string& item) = 0;
  virtual int ListCount(FormHandle form, int id) const = 0;
  virtual std::string ListItem(FormHandle form, int id, int index) const = 0;  // 0-based
  virtual void ListSelect(FormHandle form, int id, int index) = 0;  // -1 = none
  virtual int ListSelection(FormHandle form, int id) const = 0;     // -1 = none

  // Menus. A menu bar holds pop-ups; items carry ids unique within the bar.
  virtual MenuHandle NewMenu() = 0;
  virtual void AppendItem(MenuHandle menu, int id, const std::string& text,
                          bool enabled = true) = 0;
  virtual void AppendSeparator(MenuHandle menu) = 0;
  virtual void AppendPopup(MenuHandle bar, MenuHandle popup, const std::string& text) = 0;
  virtual void AttachMenuBar(FormHandle form, MenuHandle bar) = 0;
  virtual void SetMenuText(FormHandle form, int id, const std::string& text) = 0;
  virtual void EnableMenuItem(FormHandle form, int id, bool enabled) = 0;
  virtual MenuItemState MenuItem(FormHandle form, int id) const = 0;

  // Window state.
  virtual void ShowForm(FormHandle form, bool visible) = 0;
  virtual bool IsFormVisible(FormHandle form) const = 0;
  virtual bool IsMinimized(FormHandle form) const = 0;
  virtual bool IsForeground(FormHandle form) const = 0;
  virtual void SetCaption(FormHandle form, const std::string& caption) = 0;
  virtual std::string Caption(FormHandle form) const = 0;
  // Sets the form's small icon from the named icon resource.
  virtual void SetIcon(FormHandle form, const std::string& resource) = 0;

  // The message pump: handles one pending message, or waits briefly when none
  // is waiting. Callable from inside any handler.
  virtual void PumpOne() = 0;
};

}  // namespace tess::platform
