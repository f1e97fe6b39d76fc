// The user interface drawn by the toolkit for a person at the screen.
//
// Forms are frames with a panel that holds the controls (inside a scrolled
// window for a form that scrolls on a small screen); positions and sizes in
// dialog units are turned into pixels by the toolkit's own conversion on the
// form's font. Modal runs are this class's own loops around the pump, so
// they nest, and a form ended inside a handler finishes once that handler has
// returned; between events they sleep in the toolkit's wait. Nothing here
// starts a timer or the toolkit's main loop.
#pragma once

#include <chrono>
#include <optional>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

#include "platform/files.h"
#include "platform/ui.h"

namespace tess::platform::wx {

class WxUi : public Ui {
 public:
  // Pictures and icons are looked up in the program folder, for the program
  // of that name (platform/pictures.h).
  WxUi(const std::string& program_folder, const std::string& program);
  ~WxUi() override;

  Answer MessageBox(const MessageBoxSpec& box) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& default_text) override;

  FormHandle NewForm(FormHandle parent, const FormSpec& spec) override;
  void AddControl(FormHandle form, const ControlSpec& control) override;
  void SetCallback(FormHandle form, FormCallback callback) override;
  int ShowModal(FormHandle form) override;
  void ShowModeless(FormHandle form, bool visible) override;
  void EndForm(FormHandle form, int result) override;
  void Close(FormHandle form) override;
  bool IsOpen(FormHandle form) const override;
  FormHandle FindForm(const std::string& name) const override;

  void SetText(FormHandle form, int id, const std::string& text) override;
  std::string GetText(FormHandle form, int id) const override;
  void Enable(FormHandle form, int id, bool enabled) override;
  bool IsEnabled(FormHandle form, int id) const override;
  void Show(FormHandle form, int id, bool visible) override;
  bool IsVisible(FormHandle form, int id) const override;
  void SetFocus(FormHandle form, int id) override;
  void SetFont(FormHandle form, int id, StockFont font) override;
  void SetColours(FormHandle form, int id, int text_colour, int bg_colour) override;
  void SetTooltip(FormHandle form, int id, const std::string& text) override;
  void RemoveControl(FormHandle form, int id) override;
  void SetChecked(FormHandle form, int id, bool checked) override;
  bool IsChecked(FormHandle form, int id) const override;

  void ListClear(FormHandle form, int id) override;
  void ListAdd(FormHandle form, int id, const std::string& item) override;
  int ListCount(FormHandle form, int id) const override;
  std::string ListItem(FormHandle form, int id, int index) const override;
  void ListSelect(FormHandle form, int id, int index) override;
  int ListSelection(FormHandle form, int id) const override;

  MenuHandle NewMenu() override;
  void AppendItem(MenuHandle menu, int id, const std::string& text,
                  bool enabled = true) override;
  void AppendSeparator(MenuHandle menu) override;
  void AppendPopup(MenuHandle bar, MenuHandle popup, const std::string& text) override;
  void AttachMenuBar(FormHandle form, MenuHandle bar) override;
  void SetMenuText(FormHandle form, int id, const std::string& text) override;
  void EnableMenuItem(FormHandle form, int id, bool enabled) override;
  MenuItemState MenuItem(FormHandle form, int id) const override;

  void ShowForm(FormHandle form, bool visible) override;
  bool IsFormVisible(FormHandle form) const override;
  bool IsMinimized(FormHandle form) const override;
  bool IsForeground(FormHandle form) const override;
  void SetCaption(FormHandle form, const std::string& caption) override;
  std::string Caption(FormHandle form) const override;
  void SetIcon(FormHandle form, const std::string& resource) override;

  void PumpOne() override;
  // Waits, as modally as a form, until `ended` holds: the wait for a program
  // the game started. The windows repaint meanwhile but take no input.
  void AwaitProgram(const std::function<bool()>& ended);

  // What a program the game starts learns of the window it is started from
  // ("NAME=value" words of its environment): the windows of a program the
  // game waits for then belong to that window, as the game's own boxes do.
  std::vector<std::string> ProgramEnvironment(bool waited_for) const;

  // How long a form's window ignores the mouse's buttons once shown: the
  // second click of a double click that opened it, or of one that closed
  // the window over it, lands within this and is not meant for it.
  static constexpr std::chrono::milliseconds kSettle{400};
  // Whether the mouse's buttons reach this window of a form now.
  bool TakesClicks(const wxWindow* window) const;

  // The toolkit's windows behind a form and a control (null when there is
  // none), for tools and tests that look at what is drawn.
  wxFrame* FormWindow(FormHandle form) const;
  wxWindow* FormPanel(FormHandle form) const;
  wxWindow* ControlWindow(FormHandle form, int id) const;

 private:
  struct Control {
    ControlSpec spec;
    wxWindow* window = nullptr;
    std::string text;  // the game's last text, as given
  };
  struct Form {
    FormHandle handle = 0;
    FormHandle parent = 0;
    FormSpec spec;
    std::string caption;
    wxFrame* frame = nullptr;  // null once the toolkit destroyed it
    wxWindow* panel = nullptr;
    // Between the frame and the panel of a form that scrolls on a small
    // screen: the panel keeps the form's whole size inside it.
    wxScrolledWindow* scroller = nullptr;
    std::vector<Control> controls;  // in the order added
    FormCallback callback;
    MenuHandle menu_bar = 0;
    bool shown = false, modal = false, ended = false, finishing = false;
    bool paints_shapes = false;  // the panel paints the form's shapes
    int result = 0;
    std::chrono::steady_clock::time_point shown_at;  // last put on screen
    FormHandle owner = 0;  // the form it was shown over, 0 when none
    // Where it stood when last taken off the screen, so that it comes back
    // there: a window shown again is otherwise placed anew, at times in the
    // screen's corner.
    std::optional<wxPoint> left_at;

    Control* Find(int id);
    const Control* Find(int id) const;
  };
  struct MenuEntry {
    int id = 0;
    std::string text;
    bool enabled = true;
    bool separator = false;
    MenuHandle popup = 0;
  };

  // The window that what opens now belongs to, its form (0 when it is no
  // form's) and its display id (which is the inherited owner's when the
  // program has no window for it).
  struct Owner {
    wxTopLevelWindow* window = nullptr;
    unsigned long id = 0;
    FormHandle form = 0;
  };
  Owner ActiveOwner(FormHandle except = 0) const;
  // The owner of a form coming on screen: the form the player is at, else
  // the main window, even while it is hidden, so that the form stays in
  // front of it once it comes back.
  Owner FormOwner(const Form& form) const;
  // Whether `form` was shown over `owner`, or over a form shown over it.
  bool OwnedBy(FormHandle form, FormHandle owner) const;
  // Marks the shown forms that belong to `form` as its own again and raises
  // them above it: a manager stacks a window it has just shown again on top.
  void KeepOwnedInFront(const Form& form);
  // The forms that belong to `form`, which goes, pass to its owner.
  void HandOverOwned(const Form& form);
  void PutOnScreen(Form& form);
  // Hides a form's window, and the tooltip of its control under the pointer.
  static void HideWindow(wxFrame* frame);
  // Hides a form that may come back, keeping its place for PutOnScreen.
  static void TakeOffScreen(Form& form);
  class ClickFilter;
  bool SwallowClick(const wxEvent& event);

  enum class Wait { kBriefly, kForEvent };
  void Pump(Wait wait);
  Form* Live(FormHandle form) const;  // created and not finished
  Control* Find(FormHandle form, int id) const;
  void AddShape(Form& form, const ControlSpec& spec);
  void PaintShapes(FormHandle form, wxDC& dc);
  void BindFrame(Form& form);
  void Place(Form& form, bool position);
  // Sizes a form that scrolls on a small screen: its panel takes the whole
  // form, its window no more than the screen `near` is on has room for.
  static void FitScrolling(Form& form, const wxWindow* near);
  // The size in dialog units of a form's client area: as designed, or larger
  // to hold each control it shows.
  static wxSize HoldingControls(const Form& form);
  // Keeps a form's whole frame on the screen once the window manager has
  // framed it; a form that `scrolls` shrinks to fit, any other form that is
  // wider than the screen narrows to it (NarrowToScreen).
  void KeepWithinScreen(FormHandle form, wxFrame* frame, bool scrolls);
  // A form that does not scroll and is wider than the screen `near` is on,
  // frame included, takes the screen's width: each control that reaches past
  // the new right edge ends as far inside it as the design has it end inside
  // the form, so that a report widened for long lines shows the start of
  // every line, whole, on a small screen.
  static void NarrowToScreen(Form& form, const wxWindow* near);
  wxWindow* AskingWindow(const Form& form) const;
  static wxRect ScreenArea(const wxWindow* near);
  static wxPoint KeptOnScreen(wxPoint wanted, wxSize size, const wxWindow* near);
  // A caption the title bar would cut widens the form (the controls keep
  // their places), as a message box widens to its caption.
  static void FitCaption(Form& form);
  bool Dispatch(FormHandle form, const Event& event);
  void Guard(const std::function<void()>& action);
  void FromToolkit(FormHandle form, const Event& event);
  void FrameGone(FormHandle form);
  void OnKey(FormHandle form, wxKeyEvent& event);
  bool ClickDefaultButton(FormHandle form);
  int Finish(FormHandle form);
  std::vector<FormHandle> DisableOthers(FormHandle keep);
  void Reenable(const std::vector<FormHandle>& forms);
  void TakeKeys(FormHandle form);
  wxMenu* BuildMenu(MenuHandle menu) const;
  MenuEntry* FindMenuEntry(MenuHandle menu, int id) const;

  Files folder_;
  std::string program_;
  std::map<FormHandle, std::unique_ptr<Form>> forms_;
  mutable std::map<MenuHandle, std::vector<MenuEntry>> menus_;
  FormHandle next_form_ = 1;
  MenuHandle next_menu_ = 1;
  // An exception out of a handler the toolkit called; it cannot travel
  // through the toolkit, so the pump rethrows it once dispatching returns.
  std::exception_ptr pending_error_;
  // Forms whose toolkit events are being handled, innermost last, and the
  // windows of forms ended meanwhile that wait for those handlers.
  std::vector<FormHandle> dispatching_;
  std::vector<std::pair<FormHandle, wxFrame*>> doomed_;
  void DestroyDoomed();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Forms in their modal runs, innermost last.
  std::vector<FormHandle> modal_runs_;
  unsigned long inherited_owner_ = 0;
  std::unique_ptr<ClickFilter> click_filter_;
  bool swallowing_press_ = false;  // a button press was ignored; so is its release
};

}  // namespace tess::platform::wx
