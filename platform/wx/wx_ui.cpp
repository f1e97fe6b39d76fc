// Message boxes, input boxes, the life of forms and the message pump.
#include "platform/wx/wx_ui.h"

#include <algorithm>

#include <ranges>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "platform/palette.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_lookup.h"
#include "platform/wx/wx_message_box.h"
#include "platform/wx/wx_owner.h"
#include "platform/wx/wx_text.h"

namespace tess::platform::wx {
namespace {

Answer AnswerFor(Buttons buttons, int id) {
  switch (id) {
    case wxID_YES: return Answer::kYes;
    case wxID_NO: return Answer::kNo;
    case wxID_OK: return Answer::kOk;
    default: break;
  }
  // Dismissed without a button: the answer a box of these buttons can give.
  switch (buttons) {
    case Buttons::kOk: return Answer::kOk;
    case Buttons::kYesNo: return Answer::kNo;
    default: return Answer::kCancel;
  }
}

long FrameStyle(const FormStyle& s) {
  long style = wxCLIP_CHILDREN;
  if (s.caption && !s.popup_borderless) {
    style |= wxCAPTION;
    if (s.system_menu) style |= wxSYSTEM_MENU | (s.no_close_box ? 0 : wxCLOSE_BOX);
    if (s.minimize_box) style |= wxMINIMIZE_BOX;
  } else {
    style |= wxBORDER_SIMPLE;
  }
  if (s.system_modal) style |= wxSTAY_ON_TOP;
  return style;
}

// The control under the mouse pointer whose tooltip shows, or would.
wxWindow* TippedUnderPointer() {
  wxWindow* w = wxFindWindowAtPoint(wxGetMousePosition());
  while (w && !w->GetToolTip() && !w->IsTopLevel()) w = w->GetParent();
  return w && w->GetToolTip() ? w : nullptr;
}

// The tooltip the mouse pointer raised over a control stays up as long as
// the pointer rests there, even when a box or another program's notice comes
// up over the program, or the control's window goes: it is taken down for as
// long as this lives, and given back to its control afterwards.
class TipAside {
 public:
  TipAside() : window_(TippedUnderPointer()) {
    if (!window_) return;
    text_ = window_->GetToolTipText();
    window_->UnsetToolTip();
  }
  ~TipAside() {
    if (window_) window_->SetToolTip(text_);
  }
  TipAside(const TipAside&) = delete;
  TipAside& operator=(const TipAside&) = delete;

 private:
  wxWeakRef<wxWindow> window_;
  wxString text_;
};

// Where a shown frame stands, as the display has it. The toolkit's own note
// of it can lag: a frame the window manager has just framed may be noted at
// the screen's corner until it next moves, and a frame hidden and shown
// again goes back to that note.
wxPoint StandingPosition(wxFrame* frame) {
  using GetPosition = void (*)(void*, int*, int*);
  static const auto get = Lookup<GetPosition>("gtk_window_get_position");
  if (!get || !frame->GetHandle()) return frame->GetPosition();
  int x = 0, y = 0;
  get(frame->GetHandle(), &x, &y);
  return {x, y};
}

// The toolkit's scroll bars float over the window's edge and come up only
// while the mouse moves there: a scrolled form shows its bars for good, so
// that the player sees there is more of it.
void ShowScrollBars(wxScrolledWindow* scroller) {
  using SetOverlay = void (*)(void*, int);
  static const auto set = Lookup<SetOverlay>("gtk_scrolled_window_set_overlay_scrolling");
  if (set && scroller->GetHandle()) set(scroller->GetHandle(), 0);
}

// The view of a scrolled form follows the focus only when the player moves
// it with the keyboard: a window that closes gives the focus back to a
// control of the form, and the view would jump away from where the player
// left it.
class ScrolledForm : public wxScrolledWindow {
 public:
  using wxScrolledWindow::wxScrolledWindow;

 protected:
  bool ShouldScrollToChildOnFocus(wxWindow*) override { return wxGetKeyState(WXK_TAB); }
};

}  // namespace

void WxUi::HideWindow(wxFrame* frame) {
  const TipAside aside;
  frame->Hide();
}

void WxUi::TakeOffScreen(Form& form) {
  if (!form.frame) return;
  if (form.frame->IsShown()) form.left_at = StandingPosition(form.frame);
  HideWindow(form.frame);
}

WxUi::Control* WxUi::Form::Find(int id) {
  for (auto& c : controls)
    if (c.spec.id == id) return &c;
  return nullptr;
}

const WxUi::Control* WxUi::Form::Find(int id) const {
  return const_cast<Form*>(this)->Find(id);
}

// Sees every event the toolkit handles before any window does.
class WxUi::ClickFilter : public wxEventFilter {
 public:
  explicit ClickFilter(WxUi& ui) : ui_(ui) {}
  int FilterEvent(wxEvent& event) override { return ui_.SwallowClick(event) ? Event_Processed : Event_Skip; }

 private:
  WxUi& ui_;
};

WxUi::WxUi(const std::string& program_folder, const std::string& program)
    : folder_(program_folder),
      program_(program),
      inherited_owner_(InheritedOwner()),
      click_filter_(std::make_unique<ClickFilter>(*this)) {
  wxEvtHandler::AddFilter(click_filter_.get());
}

WxUi::~WxUi() {
  wxEvtHandler::RemoveFilter(click_filter_.get());
  *alive_ = false;
  for (auto& [handle, form] : forms_)
    if (form->frame) form->frame->Destroy();
}

// ---- Boxes ------------------------------------------------------------------

Answer WxUi::MessageBox(const MessageBoxSpec& box) {
  const TipAside aside;
  const Owner owner = ActiveOwner();
  MessageBoxDialog dialog(box, owner.window);
  SetDisplayOwner(&dialog, owner.id);
  return AnswerFor(box.buttons, dialog.ShowModal());
}

std::string WxUi::InputBox(const std::string& prompt, const std::string& title,
                           const std::string& default_text) {
  const TipAside aside;
  const Owner owner = ActiveOwner();
  InputBoxDialog dialog(prompt, title, default_text, owner.window);
  SetDisplayOwner(&dialog, owner.id);
  return dialog.ShowModal() == wxID_OK ? FromWx(dialog.GetValue()) : std::string();
}

// ---- Owners and fresh windows -----------------------------------------------

// The form the player is at (the one with the input focus), else the
// innermost form in its modal run that is on screen, else the window of the
// program that started this one. A form a modal run has disabled is not
// where the player is, even when the manager left it the focus: what comes
// up then belongs to the modal form, and stays in front of it.
WxUi::Owner WxUi::ActiveOwner(FormHandle except) const {
  const auto usable = [except](const Form* f) {
    return f && f->handle != except && !f->ended && f->frame && f->frame->IsShown();
  };
  for (const auto& [handle, form] : forms_)
    if (usable(form.get()) && form->frame->IsActive() && form->frame->IsThisEnabled())
      return {form->frame, DisplayWindowId(form->frame), handle};
  for (const FormHandle handle : std::views::reverse(modal_runs_))
    if (const Form* f = Live(handle); usable(f)) return {f->frame, DisplayWindowId(f->frame), handle};
  return {nullptr, inherited_owner_};
}

// The main window belongs to no window of the program, and no form to one
// that belongs to it: a manager keeps an owned window above its owner, so
// the main window shown again while a menu window had the focus would
// otherwise stay above that menu window. A form shown while no window of
// the program is on screen (a menu window that hides the main window as it
// opens) belongs to the main window all the same: shown again later, the
// main window would otherwise cover it.
WxUi::Owner WxUi::FormOwner(const Form& form) const {
  const Owner none{nullptr, inherited_owner_};
  if (form.spec.name == kMainFormName) return none;
  if (const Owner active = ActiveOwner(form.handle); active.window && !OwnedBy(active.form, form.handle))
    return active;
  const FormHandle main = FindForm(kMainFormName);
  if (const Form* f = Live(main); f && f->frame) return {f->frame, DisplayWindowId(f->frame), main};
  return none;
}

bool WxUi::OwnedBy(FormHandle form, FormHandle owner) const {
  for (const Form* f = Live(form); f && f->owner != 0; f = Live(f->owner))
    if (f->owner == owner) return true;
  return false;
}

std::vector<std::string> WxUi::ProgramEnvironment(bool waited_for) const {
  const unsigned long owner = waited_for ? ActiveOwner().id : 0;
  return {std::string(kOwnerVariable) + "=" + std::to_string(owner)};
}

// A form about to show belongs to the window the player is at, and takes
// no clicks for a moment.
void WxUi::PutOnScreen(Form& form) {
  if (!form.frame || form.frame->IsShown()) return;
  const Owner owner = FormOwner(form);
  form.owner = owner.form;
  SetDisplayOwner(form.frame, owner.id);
  form.shown_at = std::chrono::steady_clock::now();
  if (const auto at = std::exchange(form.left_at, std::nullopt)) {
    // The toolkit skips a move to where it believes the window already is;
    // a step aside first makes it ask the window manager for the place.
    form.frame->Move(*at + wxPoint(1, 0));
    form.frame->Move(*at);
  }
  form.frame->Show();
  KeepOwnedInFront(form);
}

// The forms that belong to a form that goes belong to its owner from then
// on (the main window when it had none), so that they stay in front of it.
void WxUi::HandOverOwned(const Form& form) {
  const FormHandle main = FindForm(kMainFormName);
  const FormHandle heir = form.owner != 0 ? form.owner : main != form.handle ? main : 0;
  const Form* h = Live(heir);
  for (const auto& [handle, f] : forms_) {
    if (f->owner != form.handle) continue;
    f->owner = heir;
    if (f->frame && h && h->frame) SetDisplayOwner(f->frame, DisplayWindowId(h->frame));
  }
}

void WxUi::KeepOwnedInFront(const Form& form) {
  const unsigned long id = DisplayWindowId(form.frame);
  for (const auto& [handle, f] : forms_) {
    if (f->owner != form.handle || f->ended || !f->frame || !f->frame->IsShown()) continue;
    SetDisplayOwner(f->frame, id);
    f->frame->Raise();
  }
}

bool WxUi::TakesClicks(const wxWindow* window) const {
  const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
  for (const auto& [handle, form] : forms_)
    if (top && form->frame == top) return std::chrono::steady_clock::now() - form->shown_at >= kSettle;
  return true;
}

bool WxUi::SwallowClick(const wxEvent& event) {
  const wxEventType type = event.GetEventType();
  const bool press = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
  if (!press && type != wxEVT_LEFT_UP) return false;
  if (type == wxEVT_LEFT_UP && std::exchange(swallowing_press_, false)) return true;
  const bool fresh = !TakesClicks(dynamic_cast<wxWindow*>(event.GetEventObject()));
  if (press) swallowing_press_ = fresh;
  return fresh;
}

// ---- Forms ------------------------------------------------------------------

WxUi::Form* WxUi::Live(FormHandle form) const {
  auto it = forms_.find(form);
  return it == forms_.end() ? nullptr : it->second.get();
}

FormHandle WxUi::NewForm(FormHandle parent, const FormSpec& spec) {
  auto form = std::make_unique<Form>();
  form->handle = next_form_++;
  form->parent = parent;
  form->spec = spec;
  form->caption = spec.caption;
  // The owner form only places it: a frame the toolkit owns would come back
  // on screen after being hidden, and die with its owner.
  form->frame = new wxFrame(nullptr, wxID_ANY, ToWx(spec.caption), wxDefaultPosition,
                            wxDefaultSize, FrameStyle(spec.style));
  long panel_style = wxTAB_TRAVERSAL;
  if (spec.style.client_edge) panel_style |= wxBORDER_SUNKEN;
  if (spec.style.vscroll) panel_style |= wxVSCROLL;
  if (spec.style.hscroll) panel_style |= wxHSCROLL;
  wxWindow* holder = form->frame;
  if (spec.style.scrolls_on_small_screen) {
    form->scroller = new ScrolledForm(form->frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL);
    ShowScrollBars(form->scroller);
    holder = form->scroller;
  }
  KeepWithinScreen(form->handle, form->frame, form->scroller != nullptr);
  form->panel = new wxPanel(holder, wxID_ANY, wxDefaultPosition, wxDefaultSize, panel_style);
  if (spec.bg_colour >= 0) {
    const Rgb c = PaletteColour(spec.bg_colour);
    form->panel->SetBackgroundColour(wxColour(c.r, c.g, c.b));
    if (form->scroller) form->scroller->SetBackgroundColour(wxColour(c.r, c.g, c.b));
  }
  BindFrame(*form);
  Place(*form, true);
  const FormHandle handle = form->handle;
  forms_[handle] = std::move(form);
  return handle;
}

void WxUi::BindFrame(Form& form) {
  const FormHandle h = form.handle;
  wxFrame* frame = form.frame;
  frame->Bind(wxEVT_CLOSE_WINDOW, [this, h](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();
    Guard([&] { Close(h); });
  });
  frame->Bind(wxEVT_MENU, [this, h](wxCommandEvent& e) {
    FromToolkit(h, Event{EventKind::kMenu, e.GetId()});
  });
  frame->Bind(wxEVT_CHAR_HOOK, [this, h](wxKeyEvent& e) { OnKey(h, e); });
  // Once the toolkit has done its own part of the activation, and the modal
  // run that hid the window over it has enabled it again.
  frame->Bind(wxEVT_ACTIVATE, [this, h, frame, alive = alive_](wxActivateEvent& e) {
    e.Skip();
    if (!e.GetActive()) return;
    frame->CallAfter([this, h, alive] {
      if (*alive) TakeKeys(h);
    });
  });
  // Windows go when the toolkit is idle, which may be after this object.
  frame->Bind(wxEVT_DESTROY, [this, h, frame, alive = alive_](wxWindowDestroyEvent& e) {
    e.Skip();
    if (*alive && e.GetEventObject() == frame) Guard([&] { FrameGone(h); });
  });
}

// The toolkit destroyed a frame we still held (at shut-down, say): the form
// is over.
void WxUi::FrameGone(FormHandle handle) {
  Form* f = Live(handle);
  if (!f) return;
  f->frame = nullptr;
  f->panel = nullptr;
  f->scroller = nullptr;
  for (auto& c : f->controls) c.window = nullptr;
  if (f->ended) return;
  f->ended = true;
  if (!f->modal) Finish(handle);
}

void WxUi::Place(Form& form, bool position) {
  if (!form.frame) return;
  const FormSpec& s = form.spec;
  const Form* owner = Live(form.parent);
  wxWindow* owner_frame = owner ? owner->frame : nullptr;
  wxWindow* near = owner_frame ? owner_frame : AskingWindow(form);
  if (form.scroller)
    FitScrolling(form, near);
  else
    form.frame->SetClientSize(form.frame->ConvertDialogToPixels(HoldingControls(form)));
  FitCaption(form);
  NarrowToScreen(form, near);
  if (!position) return;
  const wxSize size = form.frame->GetSize();
  wxPoint wanted;
  if (s.style.centred) {
    const wxRect around = owner_frame ? owner_frame->GetScreenRect() : ScreenArea(near);
    wanted = around.GetPosition() + (around.GetSize() - size) / 2;
  } else {
    // An owned form counts from its owner's client area; one without an
    // owner from the corner of the window it was asked from (the main
    // window's when the player is at none), or from the screen's.
    const wxPoint offset = form.frame->ConvertDialogToPixels(wxPoint(s.x, s.y));
    const wxPoint origin = owner_frame ? owner_frame->ClientToScreen(wxPoint(0, 0))
                           : near      ? near->GetScreenPosition()
                                       : ScreenArea(nullptr).GetPosition();
    wanted = origin + offset;
  }
  form.frame->Move(KeptOnScreen(wanted, size, near));
}

// A control the layout sets partly past the form's edge (a button two units
// lower than the window is tall) would be cut: the form grows to hold every
// control it shows, and keeps its size otherwise.
wxSize WxUi::HoldingControls(const Form& form) {
  wxSize size(form.spec.w, form.spec.h);
  for (const Control& c : form.controls)
    if (c.window && c.window->IsShown()) size.IncTo(wxSize(c.spec.x + c.spec.w, c.spec.y + c.spec.h));
  return size;
}

void WxUi::FitScrolling(Form& form, const wxWindow* near) {
  wxFrame* frame = form.frame;
  const wxSize whole = frame->ConvertDialogToPixels(wxSize(form.spec.w, form.spec.h));
  form.panel->SetSize(whole);
  form.scroller->SetVirtualSize(whole);
  const wxSize step = frame->ConvertDialogToPixels(wxSize(8, 8));
  form.scroller->SetScrollRate(step.x, step.y);
  // Less the frame's borders, title bar and menu bar, as far as the toolkit
  // knows them yet (KeepWithinScreen takes the rest off once it does).
  const wxSize room = ScreenArea(near).GetSize() - (frame->GetSize() - frame->GetClientSize());
  // A scroll bar for one direction takes room from the other.
  const wxSize bars(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, frame),
                    wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, frame));
  wxSize client = whole;
  for (int pass = 0; pass < 2; ++pass)
    client = whole + wxSize(client.y > room.y ? bars.x : 0, client.x > room.x ? bars.y : 0);
  client.DecTo(room);
  // The toolkit skips a size the window has by its own count, which a menu
  // bar added since can leave wrong (the window would shrink to the bar): a
  // step aside first makes it size the window.
  frame->SetClientSize(client - wxSize(1, 0));
  frame->SetClientSize(client);
}

// A window manager frames a window once it is shown, which can make it
// taller and wider than the toolkit foresaw when it placed the window (and
// sized a form that scrolls to fit the screen): such a form's client area
// gives up what the frame then stands out by, and every form moves so that
// its whole frame, title bar included, is on the screen.
void WxUi::KeepWithinScreen(FormHandle form, wxFrame* frame, bool scrolls) {
  frame->Bind(wxEVT_SIZE, [this, form, frame, scrolls, alive = alive_](wxSizeEvent& e) {
    e.Skip();
    if (frame->IsIconized()) return;
    if (scrolls) {
      wxSize over = frame->GetSize() - ScreenArea(frame).GetSize();
      over.IncTo(wxSize(0, 0));
      if (over != wxSize(0, 0)) frame->SetClientSize(frame->GetClientSize() - over);
    } else if (Form* f = *alive ? Live(form) : nullptr; f && f->frame == frame) {
      NarrowToScreen(*f, frame);
    }
    const wxPoint at = frame->IsShown() ? StandingPosition(frame) : frame->GetPosition();
    const wxPoint kept = KeptOnScreen(at, frame->GetSize(), frame);
    if (kept != at) frame->Move(kept);
  });
}

void WxUi::NarrowToScreen(Form& form, const wxWindow* near) {
  wxFrame* frame = form.frame;
  if (!frame || !form.panel || form.scroller) return;
  const wxSize client = frame->GetClientSize();
  const int room = ScreenArea(near).width - (frame->GetSize().x - client.x);
  if (client.x <= room || room <= 0) return;
  const int designed = form.panel->ConvertDialogToPixels(HoldingControls(form)).x;
  for (Control& c : form.controls) {
    if (!c.window || IsShape(c.spec.kind)) continue;
    const int right = form.panel->ConvertDialogToPixels(wxPoint(c.spec.x + c.spec.w, 0)).x;
    const int end = room - std::max(designed - right, 0);
    const wxRect at = c.window->GetRect();
    if (at.GetRight() + 1 > end && end > at.x) c.window->SetSize(end - at.x, at.height);
  }
  frame->SetClientSize(wxSize(room, client.y));
}

// The window the player is at when a form without an owner opens, which is
// the window that asked for it; else the main window; none for the main
// window itself, which counts from the screen.
wxWindow* WxUi::AskingWindow(const Form& form) const {
  if (form.spec.name == kMainFormName) return nullptr;
  return FormOwner(form).window;
}

// The part of the screen `near` is on (the first screen when null) that
// windows may take.
wxRect WxUi::ScreenArea(const wxWindow* near) {
  const int index = near ? wxDisplay::GetFromWindow(near) : wxNOT_FOUND;
  return wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea();
}

// Where a window of that size goes near `wanted` so that all of it is on
// the screen `near` is on (the first when null), or, when it is larger than
// the screen, its top-left part with the title bar.
wxPoint WxUi::KeptOnScreen(wxPoint wanted, wxSize size, const wxWindow* near) {
  const wxRect area = ScreenArea(near);
  const auto kept = [](int at, int length, int start, int span) {
    return std::max(start, std::min(at, start + span - length));
  };
  return {kept(wanted.x, size.x, area.x, area.width), kept(wanted.y, size.y, area.y, area.height)};
}

void WxUi::FitCaption(Form& form) {
  const FormStyle& style = form.spec.style;
  if (!form.frame || !style.caption || style.popup_borderless) return;
  const int width = MessageBoxDialog::CaptionWidth(*form.frame, form.frame->GetTitle());
  const wxSize size = form.frame->GetSize();
  if (size.x < width) form.frame->SetSize(wxSize(width, size.y));
}

void WxUi::SetCallback(FormHandle form, FormCallback callback) {
  if (Form* f = Live(form)) f->callback = std::move(callback);
}

bool WxUi::Dispatch(FormHandle form, const Event& event) {
  Form* f = Live(form);
  if (!f || !f->callback) return false;
  const FormCallback callback = f->callback;  // the handler may replace it
  return callback(form, event);
}

void WxUi::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    if (!pending_error_) pending_error_ = std::current_exception();
  }
}

void WxUi::FromToolkit(FormHandle form, const Event& event) {
  const Form* f = Live(form);
  if (!f || f->ended) return;
  if (event.kind == EventKind::kCommand && !f->Find(event.id)) return;  // removed meanwhile
  dispatching_.push_back(form);
  Guard([&] { Dispatch(form, event); });
  dispatching_.pop_back();
  DestroyDoomed();
}

// A form ended from one of its own handlers keeps its window, hidden, until
// that handler has returned: the pumps the handler runs meanwhile (a desk's
// boxes) would otherwise delete the window under the toolkit's feet.
void WxUi::DestroyDoomed() {
  for (auto it = doomed_.begin(); it != doomed_.end();) {
    if (std::find(dispatching_.begin(), dispatching_.end(), it->first) != dispatching_.end()) {
      ++it;
      continue;
    }
    it->second->Destroy();
    it = doomed_.erase(it);
  }
}

int WxUi::ShowModal(FormHandle form) {
  Form* f = Live(form);
  if (!f || f->ended) return 0;
  f->modal = true;
  Place(*f, true);
  Dispatch(form, Event{EventKind::kInit});
  f = Live(form);
  if (f && !f->ended && f->frame) {
    const TipAside aside;  // a modal form comes up over the pointer's control
    f->shown = true;
    PutOnScreen(*f);
    f->frame->Raise();
    const std::vector<FormHandle> disabled = DisableOthers(form);
    modal_runs_.push_back(form);
    const auto restore = [&] {
      std::erase(modal_runs_, form);
      Reenable(disabled);
    };
    try {
      while ((f = Live(form)) && !f->ended) Pump(Wait::kForEvent);
    } catch (...) {
      restore();
      throw;
    }
    restore();
  }
  return Finish(form);
}

void WxUi::ShowModeless(FormHandle form, bool visible) {
  Form* f = Live(form);
  if (!f || f->ended) return;
  if (!f->shown) {
    f->shown = true;
    Place(*f, true);
    Dispatch(form, Event{EventKind::kInit});
    f = Live(form);
    if (!f || f->ended) return;
  }
  if (visible)
    PutOnScreen(*f);
  else
    TakeOffScreen(*f);
}

void WxUi::EndForm(FormHandle form, int result) {
  Form* f = Live(form);
  if (!f || f->ended) return;
  f->ended = true;
  f->result = result;
  if (!f->modal) {
    Finish(form);
    return;
  }
  // Its modal run finishes it once the running handler has returned.
  if (f->frame) HideWindow(f->frame);
}

void WxUi::Close(FormHandle form) {
  const Form* f = Live(form);
  if (!f || f->ended) return;
  if (!Dispatch(form, Event{EventKind::kCloseRequest})) EndForm(form, 0);
}

int WxUi::Finish(FormHandle form) {
  Form* f = Live(form);
  if (!f) return 0;
  if (!f->finishing) {
    f->finishing = true;
    Dispatch(form, Event{EventKind::kDestroy});
  }
  const int result = f->result;
  wxFrame* frame = f->frame;
  HandOverOwned(*f);
  forms_.erase(form);
  if (frame) {
    HideWindow(frame);  // the toolkit would keep its last window on screen until idle
    if (std::find(dispatching_.begin(), dispatching_.end(), form) != dispatching_.end()) {
      doomed_.emplace_back(form, frame);
    } else {
      frame->Destroy();
    }
  }
  return result;
}

bool WxUi::IsOpen(FormHandle form) const {
  const Form* f = Live(form);
  return f && !f->ended;
}

FormHandle WxUi::FindForm(const std::string& name) const {
  FormHandle found = 0;
  for (const auto& [handle, form] : forms_)
    if (form->spec.name == name && !form->ended) found = handle;
  return found;
}

std::vector<FormHandle> WxUi::DisableOthers(FormHandle keep) {
  std::vector<FormHandle> disabled;
  for (auto& [handle, form] : forms_) {
    if (handle == keep || !form->frame || !form->frame->IsThisEnabled()) continue;
    form->frame->Disable();
    disabled.push_back(handle);
  }
  return disabled;
}

void WxUi::Reenable(const std::vector<FormHandle>& forms) {
  for (FormHandle handle : forms)
    if (const Form* f = Live(handle); f && f->frame) f->frame->Enable();
}

// An active form takes the keys. A form disabled under a modal one loses
// its focused control, and the toolkit gives none back when it is enabled
// and activated again: keys such as F1 would go nowhere until a click. The
// panel hands the focus to the control that had it last.
void WxUi::TakeKeys(FormHandle form) {
  const Form* f = Live(form);
  if (!f || f->ended || !f->frame || !f->panel || !f->frame->IsActive() || !f->frame->IsEnabled()) return;
  wxWindow* focus = wxWindow::FindFocus();
  if (focus && wxGetTopLevelParent(focus) == f->frame) return;
  f->panel->SetFocus();
}

// ---- Keys -------------------------------------------------------------------

void WxUi::OnKey(FormHandle form, wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_F1) {
    FromToolkit(form, Event{EventKind::kHelp});
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    wxWindow* focus = wxWindow::FindFocus();
    const auto* text = dynamic_cast<wxTextCtrl*>(focus);
    const bool own_use = dynamic_cast<wxButton*>(focus) || (text && text->IsMultiLine());
    if (!own_use && ClickDefaultButton(form)) return;
  }
  if (key == WXK_ESCAPE) {
    const Form* f = Live(form);
    if (f && f->spec.style.escape_closes) {
      Guard([&] { Close(form); });  // as the close box does
      return;
    }
  }
  event.Skip();
}

// A form may mark more than one default button; as with the toolkit's own
// default, the one marked last wins (the main window's "&Go" after "&Change").
bool WxUi::ClickDefaultButton(FormHandle form) {
  const Form* f = Live(form);
  if (!f) return false;
  for (const auto& c : std::views::reverse(f->controls)) {
    if (c.spec.kind != ControlKind::kButton || !c.spec.style.default_button || !c.window ||
        !c.window->IsShown() || !c.window->IsThisEnabled())
      continue;
    FromToolkit(form, Event{EventKind::kCommand, c.spec.id, Notify::kClicked});
    return true;
  }
  return false;
}

// ---- The pump -----------------------------------------------------------------

void WxUi::PumpOne() { Pump(Wait::kBriefly); }

// The game's windows are disabled, so the player's clicks and keys are lost
// as under any modal window, while the toolkit goes on drawing: a window
// closed just before goes from the screen and what it covered is painted
// again. A program's end wakes no event, so the toolkit's wait is cut short
// now and then to ask.
void WxUi::AwaitProgram(const std::function<bool()>& ended) {
  constexpr int kAskEveryMs = 50;
  const TipAside aside;
  const wxWindowDisabler modal;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (!ended()) {
    if (!loop) {
      wxMilliSleep(kAskEveryMs);
      continue;
    }
    while (loop->Pending()) loop->Dispatch();
    loop->ProcessIdle();
    loop->DispatchTimeout(kAskEveryMs);
  }
}

// A modal run has nothing to do until the player or the toolkit does
// something: it sleeps in the toolkit's own wait until then, so a program
// that waits for input takes no time.
void WxUi::Pump(Wait wait) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop) {
    wxMilliSleep(10);
    return;
  }
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
  if (loop->Pending()) {
    loop->Dispatch();
    // Idle work (among it deleting ended forms' windows) is due whenever the
    // queue runs dry, not only when a pump finds it empty.
    if (!loop->Pending()) loop->ProcessIdle();
  } else if (!loop->ProcessIdle()) {
    if (wait == Wait::kForEvent)
      loop->Dispatch();
    else
      loop->DispatchTimeout(10);
  }
  if (pending_error_) std::rethrow_exception(std::exchange(pending_error_, nullptr));
}

}  // namespace tess::platform::wx
