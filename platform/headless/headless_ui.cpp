/*
 * Plays the user interface in memory, with a script in place of the player. HeadlessUi keeps
 * forms, controls, menus and box answers as plain data and hands events to the callback of each
 * form. FormDriver is the player's side: it checks that an action is possible, changes the state
 * and then sends the matching event. Answers and form actions have to be scripted before the box
 * or modal form comes up, because both are settled within the call that shows them. Whatever the
 * script does not cover throws ScriptFailure instead of waiting.
 */
#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/headless/headless.h"
#include "platform/pictures.h"

namespace tess::platform::headless {
namespace {

// Being noreturn, it lets InputBox end on a failure without a return value.
[[noreturn]] void Fail(const std::string& message) { throw ScriptFailure{message}; }

// An empty part is found in any text, so a script entry with an empty match fits whichever box
// comes next.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Picks the button that Return would press. With Yes, No and Cancel, default 2 gives No, 3 gives
// Cancel, and any other number falls back to Yes.
Answer DefaultAnswer(const MessageBoxSpec& box) {
  switch (box.buttons) {
    case Buttons::kOk: return Answer::kOk;
    case Buttons::kOkCancel: return box.default_button == 2 ? Answer::kCancel : Answer::kOk;
    case Buttons::kYesNo: return box.default_button == 2 ? Answer::kNo : Answer::kYes;
    case Buttons::kYesNoCancel:
      return box.default_button == 3 ? Answer::kCancel
             : box.default_button == 2 ? Answer::kNo
                                       : Answer::kYes;
  }
  return Answer::kOk;
}

// Stops a script from giving an answer that the box has no button for, such as Yes to a plain OK
// box.
bool AnswerFits(const MessageBoxSpec& box, Answer a) {
  switch (box.buttons) {
    case Buttons::kOk: return a == Answer::kOk;
    case Buttons::kOkCancel: return a == Answer::kOk || a == Answer::kCancel;
    case Buttons::kYesNo: return a == Answer::kYes || a == Answer::kNo;
    case Buttons::kYesNoCancel:
      return a == Answer::kYes || a == Answer::kNo || a == Answer::kCancel;
  }
  return false;
}

}  // namespace

// Returns the first control with the id; shapes may share one. The pointer leads into the controls
// vector, so adding or removing a control can invalidate it.
ControlState* FormState::Find(int id) {
  for (auto& c : controls)
    if (c.spec.id == id) return &c;
  return nullptr;
}

const ControlState* FormState::Find(int id) const {
  for (const auto& c : controls)
    if (c.spec.id == id) return &c;
  return nullptr;
}

// ---- Script ----

void HeadlessUi::AnswerBox(const std::string& match, Answer answer) {
  // Entries are tried in the order they were added and each serves one box, so a box that comes up
  // twice needs two entries.
  box_script_.push_back({match, answer});
}

void HeadlessUi::AnswerInput(const std::string& match, const std::string& text) {
  input_script_.push_back({match, text});
}

void HeadlessUi::OnForm(const std::string& name, std::function<void(FormDriver&)> action) {
  // Actions queue up per form name: the first modal showing takes the first action, the second
  // showing the next.
  form_script_[name].push_back(std::move(action));
}

void HeadlessUi::OnEveryForm(const std::string& name, std::function<void(FormDriver&)> action) {
  // One action per name, replacing an earlier one. It is not used up, and it serves when the queue
  // from OnForm has run out.
  standing_form_script_[name] = std::move(action);
}

void HeadlessUi::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

std::vector<std::string> HeadlessUi::BoxTexts() const {
  std::vector<std::string> out;
  for (const auto& b : boxes_) out.push_back(b.box.text);
  return out;
}

std::vector<FormHandle> HeadlessUi::Forms() const {
  std::vector<FormHandle> out;
  // Closed forms are listed too, as finishing a form leaves its entry in the map.
  for (const auto& [h, f] : forms_) out.push_back(h);
  return out;
}

std::vector<MenuState::Item> HeadlessUi::MenuItems(MenuHandle menu) const {
  const auto it = menus_.find(menu);
  return it == menus_.end() ? std::vector<MenuState::Item>{} : it->second.items;
}

// Handles count upwards, so the last match is the newest form, provided forms_ is walked in rising
// handle order. Closed forms count, and 0 means there was none.
FormHandle HeadlessUi::LastForm(const std::string& name) const {
  FormHandle last = 0;
  for (const auto& [h, f] : forms_)
    if (f.spec.name == name) last = h;
  return last;
}

// Lets a test notice script that did not come into play. Box and input entries stay in their lists
// and are told apart by the used flag, while form actions and posted ones leave their queues when
// taken. Standing form actions are not reported, since they may go unneeded.
std::vector<std::string> HeadlessUi::UnusedScript() const {
  std::vector<std::string> out;
  for (const auto& b : box_script_)
    if (!b.used) out.push_back("box answer for \"" + b.match + "\"");
  for (const auto& i : input_script_)
    if (!i.used) out.push_back("input answer for \"" + i.match + "\"");
  for (const auto& [name, actions] : form_script_)
    if (!actions.empty()) out.push_back("action for form " + name);
  if (!posted_.empty()) out.push_back("posted actions");
  return out;
}

// ---- Boxes ----

Answer HeadlessUi::MessageBox(const MessageBoxSpec& box) {
  for (auto& entry : box_script_) {
    if (entry.used || !(Contains(box.text, entry.match) || Contains(box.caption, entry.match)))
      continue;
    // Checked before the entry is marked as used. The first matching entry decides, so a misfit
    // fails here and does not fall through to a later entry.
    if (!AnswerFits(box, entry.answer))
      Fail("scripted answer does not fit the buttons of the box \"" + box.caption + "\": " +
           box.text);
    entry.used = true;
    boxes_.push_back({box, entry.answer});
    return entry.answer;
  }
  // Accepting all boxes is just a fallback: scripted answers above still take precedence, and the
  // default button is used when none matches.
  if (!accept_all_boxes_) Fail("unanswered message box \"" + box.caption + "\": " + box.text);
  const Answer a = DefaultAnswer(box);
  boxes_.push_back({box, a});
  return a;
}

std::string HeadlessUi::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& default_text) {
  // Matches like MessageBox, but there is no accept-all fallback: the default text is recorded and
  // not used as an answer.
  for (auto& entry : input_script_) {
    if (entry.used || !(Contains(prompt, entry.match) || Contains(title, entry.match))) continue;
    entry.used = true;
    inputs_.push_back({prompt, title, default_text, entry.text});
    return entry.text;
  }
  Fail("unanswered input box \"" + title + "\": " + prompt);
}

// ---- Forms ----

FormState* HeadlessUi::State(FormHandle form) {
  auto it = forms_.find(form);
  return it == forms_.end() ? nullptr : &it->second;
}

const FormState* HeadlessUi::State(FormHandle form) const {
  auto it = forms_.find(form);
  return it == forms_.end() ? nullptr : &it->second;
}

// Gives null for a closed form as well as for an unknown form or control. The setters built on it
// then do nothing, and the getters return an empty or neutral value.
ControlState* HeadlessUi::Control(FormHandle form, int id) {
  FormState* f = State(form);
  return f && f->open ? f->Find(id) : nullptr;
}

const ControlState* HeadlessUi::Control(FormHandle form, int id) const {
  const FormState* f = State(form);
  return f && f->open ? f->Find(id) : nullptr;
}

FormHandle HeadlessUi::NewForm(FormHandle parent, const FormSpec& spec) {
  FormState f;
  f.handle = next_form_++;
  f.parent = parent;
  f.spec = spec;
  f.caption = spec.caption;
  f.open = true;
  forms_[f.handle] = std::move(f);
  // f has been moved from by now, so the handle is worked out from the counter.
  return next_form_ - 1;
}

void HeadlessUi::AddControl(FormHandle form, const ControlSpec& control) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  // A control with an id already in use replaces the old one and moves to the end of the list,
  // which matters to PressReturn. Shapes are exempt, so several may carry the same id.
  if (!IsShape(control.kind)) RemoveControl(form, control.id);
  ControlState c;
  // The spec keeps what the control was created with, while text, enabled and visible start from
  // it and change on their own.
  c.spec = control;
  c.text = control.text;
  c.enabled = !control.style.disabled;
  c.visible = !control.style.hidden;
  f->controls.push_back(std::move(c));
}

void HeadlessUi::SetCallback(FormHandle form, FormCallback callback) {
  if (FormState* f = State(form)) f->callback = std::move(callback);
}

// False means that no handler took the event, which Close reads as leave to end the form.
bool HeadlessUi::Dispatch(FormHandle form, const Event& e) {
  FormState* f = State(form);
  if (!f || !f->open || !f->callback) return false;
  FormCallback cb = f->callback;  // the handler may replace or end the form
  return cb(form, e);
}

void HeadlessUi::Finish(FormState& f) {
  if (!f.open) return;
  // The event goes out while the form is still open, so the handler can read its controls one last
  // time. Both callers have set ended or checked it by then, so an EndForm from the handler does
  // nothing.
  Dispatch(f.handle, Event{EventKind::kDestroy});
  f.open = false;
  f.visible = false;
}

int HeadlessUi::ShowModal(FormHandle form) {
  FormState* f = State(form);
  if (!f || !f->open) return 0;
  // The modal flag must be set before kInit is sent: if the handler ends the form, EndForm then
  // leaves the finishing to this method.
  f->shown = f->visible = f->modal = true;
  const std::string name = f->spec.name;
  Dispatch(form, Event{EventKind::kInit});
  f = State(form);
  // A form that ends itself during kInit takes no action from the script.
  if (f->ended) {
    Finish(*f);
    return f->result;
  }
  std::function<void(FormDriver&)> action;
  if (auto it = form_script_.find(name); it != form_script_.end() && !it->second.empty()) {
    // The action leaves the queue before it runs, so a form of the same name shown from within it
    // gets the next action and not this one again.
    action = std::move(it->second.front());
    it->second.pop_front();
  } else if (auto standing = standing_form_script_.find(name);
             standing != standing_form_script_.end()) {
    // Copied, because the action may itself set a new standing action for this form.
    action = standing->second;
  } else {
    Fail("form " + name + " (\"" + f->caption + "\") came up and nothing was scripted for it");
  }
  FormDriver driver(*this, form);
  action(driver);
  f = State(form);
  // There is no event loop to fall back on, so the action has to end the form before it returns.
  if (!f->ended) Fail("the script left form " + name + " open");
  Finish(*f);
  return f->result;
}

void HeadlessUi::ShowModeless(FormHandle form, bool visible) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  // kInit is sent on the first showing and later calls just change the visibility. The shown flag
  // is set before the event, so a handler that calls back here does not start a second kInit.
  const bool first = !f->shown;
  f->shown = true;
  f->visible = visible;
  if (first) Dispatch(form, Event{EventKind::kInit});
}

void HeadlessUi::EndForm(FormHandle form, int result) {
  FormState* f = State(form);
  // The first result stands; ending a form again changes nothing.
  if (!f || !f->open || f->ended) return;
  f->ended = true;
  f->result = result;
  // A modal form finishes when its modal run returns; a modeless one now.
  if (!f->modal) Finish(*f);
}

void HeadlessUi::Close(FormHandle form) {
  FormState* f = State(form);
  if (!f || !f->open || f->ended) return;
  // A handler that returns true has dealt with the request, whether it ended the form or kept it
  // open. Otherwise the form ends with result 0.
  if (!Dispatch(form, Event{EventKind::kCloseRequest})) EndForm(form, 0);
}

bool HeadlessUi::IsOpen(FormHandle form) const {
  const FormState* f = State(form);
  // A modal form that has ended counts as closed from that moment, although its open flag stays
  // set until ShowModal finishes it.
  return f && f->open && !f->ended;
}

FormHandle HeadlessUi::FindForm(const std::string& name) const {
  FormHandle found = 0;
  // The last live form of that name is kept, so with several open the newest wins under the same
  // walking order as in LastForm.
  for (const auto& [h, f] : forms_)
    if (f.spec.name == name && f.open && !f.ended) found = h;
  return found;
}

// ---- Controls ----

void HeadlessUi::SetText(FormHandle form, int id, const std::string& text) {
  // Sends no event: a change made by the program is silent, whereas FormDriver::Type adds the
  // kEditChange that a player's typing causes.
  if (ControlState* c = Control(form, id)) c->text = text;
}

std::string HeadlessUi::GetText(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c ? c->text : std::string();
}

void HeadlessUi::Enable(FormHandle form, int id, bool enabled) {
  if (ControlState* c = Control(form, id)) c->enabled = enabled;
}

bool HeadlessUi::IsEnabled(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c && c->enabled;
}

void HeadlessUi::Show(FormHandle form, int id, bool visible) {
  if (ControlState* c = Control(form, id)) c->visible = visible;
}

bool HeadlessUi::IsVisible(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c && c->visible;
}

void HeadlessUi::SetFocus(FormHandle form, int id) {
  FormState* f = State(form);
  // An unknown id leaves the focus where it was.
  if (!f || !f->open || !f->Find(id)) return;
  // One pass sets the new focus and clears the old.
  for (auto& c : f->controls) c.focused = c.spec.id == id;
}

void HeadlessUi::SetFont(FormHandle form, int id, StockFont font) {
  if (ControlState* c = Control(form, id)) c->font = font;
}

void HeadlessUi::SetColours(FormHandle form, int id, int text_colour, int bg_colour) {
  if (ControlState* c = Control(form, id)) {
    c->text_colour = text_colour;
    c->bg_colour = bg_colour;
  }
}

void HeadlessUi::SetTooltip(FormHandle form, int id, const std::string& text) {
  if (ControlState* c = Control(form, id)) c->tooltip = text;
}

void HeadlessUi::RemoveControl(FormHandle form, int id) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  std::erase_if(f->controls, [id](const ControlState& c) { return c.spec.id == id; });
}

void HeadlessUi::SetChecked(FormHandle form, int id, bool checked) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  ControlState* c = f->Find(id);
  if (!c) return;
  // All option buttons of a form make up one group. With 11, 12 and 13 on the form, checking 12
  // clears the other two. The loop clears the chosen button as well, so its own flag has to be set
  // afterwards.
  if (checked && c->spec.kind == ControlKind::kOptionButton)
    for (auto& other : f->controls)
      if (other.spec.kind == ControlKind::kOptionButton) other.checked = false;
  c->checked = checked;
}

bool HeadlessUi::IsChecked(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c && c->checked;
}

void HeadlessUi::ListClear(FormHandle form, int id) {
  if (ControlState* c = Control(form, id)) {
    c->items.clear();
    // The old index would point into an empty list.
    c->selection = -1;
  }
}

void HeadlessUi::ListAdd(FormHandle form, int id, const std::string& item) {
  ControlState* c = Control(form, id);
  if (!c) return;
  // upper_bound puts an equal entry behind those already there. The order is that of std::string,
  // so "Zoe" comes before "adam".
  if (c->spec.style.sorted)
    c->items.insert(std::upper_bound(c->items.begin(), c->items.end(), item), item);
  else
    c->items.push_back(item);
}

int HeadlessUi::ListCount(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

std::string HeadlessUi::ListItem(FormHandle form, int id, int index) const {
  const ControlState* c = Control(form, id);
  // A bad index yields an empty string, the same as a missing control.
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
  return c->items[static_cast<std::size_t>(index)];
}

void HeadlessUi::ListSelect(FormHandle form, int id, int index) {
  ControlState* c = Control(form, id);
  if (!c) return;
  // An index outside the list clears the selection. In a list of three, 0 to 2 are kept, and 3 or
  // -1 becomes -1.
  c->selection = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
  // A combo list shows its chosen entry as its text. Clearing the selection leaves the last text
  // in place.
  if (c->spec.kind == ControlKind::kComboList && c->selection >= 0)
    c->text = c->items[static_cast<std::size_t>(c->selection)];
}

int HeadlessUi::ListSelection(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  return c ? c->selection : -1;
}

// ---- Menus ----

MenuHandle HeadlessUi::NewMenu() {
  menus_[next_menu_] = MenuState{};
  return next_menu_++;
}

void HeadlessUi::AppendItem(MenuHandle menu, int id, const std::string& text, bool enabled) {
  auto it = menus_.find(menu);
  if (it != menus_.end()) it->second.items.push_back({id, text, enabled, false, 0});
}

void HeadlessUi::AppendSeparator(MenuHandle menu) {
  auto it = menus_.find(menu);
  // Takes id 0 and the separator flag, which keeps FindMenuItem from returning it.
  if (it != menus_.end()) it->second.items.push_back({0, "-", true, true, 0});
}

void HeadlessUi::AppendPopup(MenuHandle bar, MenuHandle popup, const std::string& text) {
  auto it = menus_.find(bar);
  // The popup is held by its handle and not copied, so items appended to it later still show up
  // under this bar.
  if (it != menus_.end()) it->second.items.push_back({0, text, true, false, popup});
}

void HeadlessUi::AttachMenuBar(FormHandle form, MenuHandle bar) {
  if (FormState* f = State(form)) f->menu_bar = bar;
}

MenuState::Item* HeadlessUi::FindMenuItem(MenuHandle menu, int id) {
  // Shares the search of the const version. Casting const away is sound here, because this
  // overload is called on a non-const object.
  return const_cast<MenuState::Item*>(std::as_const(*this).FindMenuItem(menu, id));
}

const MenuState::Item* HeadlessUi::FindMenuItem(MenuHandle menu, int id) const {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return nullptr;
  // Searches depth first and returns the first match. A popup entry is entered but is not itself a
  // match, and a popup value of 0 marks an ordinary item. A menu must not contain itself, directly
  // or through another, or the recursion would not end.
  for (const auto& item : it->second.items) {
    if (item.popup) {
      if (const auto* found = FindMenuItem(item.popup, id)) return found;
    } else if (!item.separator && item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

void HeadlessUi::SetMenuText(FormHandle form, int id, const std::string& text) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  if (auto* item = FindMenuItem(f->menu_bar, id)) item->text = text;
}

void HeadlessUi::EnableMenuItem(FormHandle form, int id, bool enabled) {
  FormState* f = State(form);
  if (!f || !f->open) return;
  if (auto* item = FindMenuItem(f->menu_bar, id)) item->enabled = enabled;
}

MenuItemState HeadlessUi::MenuItem(FormHandle form, int id) const {
  const FormState* f = State(form);
  // Unlike the two setters above, this also answers for a form that has closed.
  if (!f) return {};
  const auto* item = FindMenuItem(f->menu_bar, id);
  if (!item) return {};
  return {true, item->enabled, item->text};
}

// ---- Window state ----

void HeadlessUi::ShowForm(FormHandle form, bool visible) {
  FormState* f = State(form);
  // Changes visibility alone: no kInit is sent and the form does not count as shown, so a later
  // first ShowModeless still initialises it.
  if (f && f->open) f->visible = visible;
}

bool HeadlessUi::IsFormVisible(FormHandle form) const {
  const FormState* f = State(form);
  return f && f->open && f->visible;
}

bool HeadlessUi::IsMinimized(FormHandle form) const {
  const FormState* f = State(form);
  return f && f->open && f->minimized;
}

void HeadlessUi::SetMinimized(FormHandle form, bool minimized) {
  if (FormState* f = State(form)) f->minimized = minimized;
}

bool HeadlessUi::IsForeground(FormHandle form) const {
  // A foreground form set explicitly overrides the rule below, but it still has to be open.
  if (foreground_) return foreground_ == form && IsOpen(form);
  FormHandle newest = 0;
  for (const auto& [h, f] : forms_)
    if (f.open && !f.ended && f.visible) newest = h;
  // Without a setting, the newest visible open form is in front: of forms 1, 2 and 3 with 3
  // hidden, it is 2. The test against 0 keeps "no form" from matching when nothing is visible.
  return newest == form && form != 0;
}

void HeadlessUi::SetCaption(FormHandle form, const std::string& caption) {
  FormState* f = State(form);
  if (f && f->open) f->caption = caption;
}

std::string HeadlessUi::Caption(FormHandle form) const {
  const FormState* f = State(form);
  // Still readable after the form has closed, though SetCaption no longer changes it.
  return f ? f->caption : std::string();
}

void HeadlessUi::SetIcon(FormHandle form, const std::string& resource) {
  FormState* f = State(form);
  if (f && f->open) f->icon = resource;
}

void HeadlessUi::SetPictureFolder(const std::string& folder, const std::string& program) {
  picture_folder_.SetFolder(folder);
  program_ = program;
}

std::string HeadlessUi::PictureFile(FormHandle form, int id) const {
  const ControlState* c = Control(form, id);
  if (!c || c->spec.kind != ControlKind::kPicture) return {};
  // Uses the text from the spec, so a later SetText does not change the picture.
  return platform::PictureFile(picture_folder_, program_, c->spec.text);
}

std::string HeadlessUi::IconFile(FormHandle form) const {
  const FormState* f = State(form);
  return f ? platform::PictureFile(picture_folder_, program_, f->icon) : std::string();
}

void HeadlessUi::PumpOne() {
  if (!posted_.empty()) {
    idle_pumps_ = 0;
    // Taken off the queue before it runs, so the action can post more or pump again without
    // running twice. Each call runs one action, and doing so resets the idle count.
    auto action = std::move(posted_.front());
    posted_.pop_front();
    action();
    return;
  }
  // Time moves on just in idle pumps, by 0.01 each, so 100 of them advance the clock by 1.
  if (clock_) clock_->Advance(0.01);
  // Turns an endless wait into a failure. With a limit of 3, three idle pumps in a row pass and
  // the fourth fails.
  if (++idle_pumps_ > idle_limit_)
    Fail("the game waited for the player and the script had nothing more to do");
}

// ---- The player's hands ----

const FormState& FormDriver::state() const {
  // Fails for an unknown handle but not for a closed form, so a script can still look at a form
  // that has ended.
  const FormState* f = ui_.State(form_);
  if (!f) Fail("no such form");
  return *f;
}

const ControlState& FormDriver::Control(int id) const {
  const FormState& f = state();
  // Searches the form directly and not through HeadlessUi::Control, which would hide the controls
  // of a closed form.
  const ControlState* c = f.Find(id);
  if (!c) Fail("form " + f.spec.name + " has no control " + std::to_string(id));
  return *c;
}

void FormDriver::Send(const Event& e) {
  const FormState& f = state();
  // Dispatch would quietly ignore a closed form; for a script, acting on one is a mistake and has
  // to be seen.
  if (!f.open || f.ended) Fail("form " + f.spec.name + " is no longer open");
  ui_.Dispatch(form_, e);
}

namespace {
void RequireUsable(const FormState& f, const ControlState& c) {
  // Mirrors what a player could reach. A control that is both hidden and disabled is reported as
  // hidden.
  if (!c.visible || !c.enabled)
    Fail("control " + std::to_string(c.spec.id) + " of form " + f.spec.name + " is " +
         (c.visible ? "disabled" : "hidden"));
}
}  // namespace

void FormDriver::Click(int id) {
  const ControlState& c = Control(id);
  RequireUsable(state(), c);
  // The check mark changes before the event goes out, so the handler reads the new state. A check
  // box flips, while an option button goes on and stays on when clicked again.
  if (c.spec.kind == ControlKind::kCheckBox) ui_.SetChecked(form_, id, !c.checked);
  if (c.spec.kind == ControlKind::kOptionButton) ui_.SetChecked(form_, id, true);
  Send(Event{EventKind::kCommand, id, Notify::kClicked});
}

void FormDriver::Focus(int id) {
  const ControlState& c = Control(id);
  RequireUsable(state(), c);
  ui_.SetFocus(form_, id);
  // Edit boxes report the focus if they were created with the notify style; other controls take it
  // silently.
  if (c.spec.kind == ControlKind::kEdit && c.spec.style.notify)
    Send(Event{EventKind::kCommand, id, Notify::kGotFocus});
}

void FormDriver::DoubleClick(int id) {
  RequireUsable(state(), Control(id));
  // Sends the double click alone, with no kClicked before it.
  Send(Event{EventKind::kCommand, id, Notify::kDoubleClicked});
}

void FormDriver::Type(int id, const std::string& text) {
  const ControlState& c = Control(id);
  RequireUsable(state(), c);
  if (c.spec.kind != ControlKind::kEdit) Fail("control " + std::to_string(id) + " is no edit box");
  // Builds the whole new content: what was in the box is replaced, not added to.
  std::string typed;
  for (char ch : text) {
    if (c.spec.style.numbers_only && !std::isdigit(static_cast<unsigned char>(ch))) continue;
    typed += c.spec.style.upper_case ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
  }
  // The cut comes after the filtering, so dropped characters do not use up room. With numbers only
  // and a maximum of 3, "1a234" becomes "1234" and then "123".
  if (c.spec.style.max_length > 0 && static_cast<int>(typed.size()) > c.spec.style.max_length)
    typed.resize(static_cast<std::size_t>(c.spec.style.max_length));
  ui_.SetText(form_, id, typed);
  // One change event stands for the whole text, not one per character.
  Send(Event{EventKind::kCommand, id, Notify::kEditChange});
}

void FormDriver::Select(int id, int index) {
  const ControlState& c = Control(id);
  RequireUsable(state(), c);
  if (index < 0 || index >= static_cast<int>(c.items.size()))
    Fail("list " + std::to_string(id) + " has no entry " + std::to_string(index));
  // Selected before the event, so the handler finds the new entry and, for a combo list, its text.
  ui_.ListSelect(form_, id, index);
  Send(Event{EventKind::kCommand, id, Notify::kSelChange});
  if (c.spec.kind == ControlKind::kComboList) Send(Event{EventKind::kCommand, id, Notify::kSelEndOk});
}

void FormDriver::SelectText(int id, const std::string& item) {
  const auto& items = Control(id).items;
  // Needs the whole entry to match exactly, and takes the first of several equal ones. Select then
  // checks that the control is usable.
  const auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) Fail("list " + std::to_string(id) + " has no entry \"" + item + "\"");
  Select(id, static_cast<int>(it - items.begin()));
}

void FormDriver::Menu(int id) {
  // The item may lie in any nested popup of the form's menu bar; the popups need not be opened
  // first.
  const MenuItemState m = ui_.MenuItem(form_, id);
  if (!m.exists) Fail("form " + state().spec.name + " has no menu item " + std::to_string(id));
  if (!m.enabled) Fail("menu item " + std::to_string(id) + " is greyed");
  Send(Event{EventKind::kMenu, id});
}

void FormDriver::Close() {
  const FormState& f = state();
  if (!f.open || f.ended) Fail("form " + f.spec.name + " is no longer open");
  // Goes through the close request, so the form may still be open afterwards if its handler
  // refused.
  ui_.Close(form_);
}

void FormDriver::Help() { Send(Event{EventKind::kHelp}); }

void FormDriver::PressReturn() {
  const FormState& f = state();
  if (!f.open || f.ended) Fail("form " + f.spec.name + " is no longer open");
  const auto focused = std::find_if(f.controls.begin(), f.controls.end(),
                                    [](const ControlState& c) { return c.focused; });
  // The focused control decides first. A focused button is clicked in place of the default one,
  // and fails if it is disabled or hidden. A multi-line edit box keeps the key to itself. In all
  // other cases the default button is looked for, and without a usable one nothing happens.
  if (focused != f.controls.end()) {
    if (focused->spec.kind == ControlKind::kButton) return Click(focused->spec.id);
    if (focused->spec.kind == ControlKind::kEdit && focused->spec.style.multiline) return;
  }
  // The default button marked last wins, as on the screen.
  for (auto c = f.controls.rbegin(); c != f.controls.rend(); ++c)
    if (c->spec.kind == ControlKind::kButton && c->spec.style.default_button && c->visible && c->enabled)
      return Click(c->spec.id);
}

void FormDriver::PressEscape() {
  const FormState& f = state();
  if (!f.open || f.ended) Fail("form " + f.spec.name + " is no longer open");
  // Without this style the key does nothing; with it the handler can still refuse, as in Close.
  if (f.spec.style.escape_closes) ui_.Close(form_);
}

// Gives the stored text, while Shown passes it through ShownText together with the spec.
std::string FormDriver::Text(int id) const { return Control(id).text; }
std::string FormDriver::Shown(int id) const {
  const ControlState& c = Control(id);
  return ShownText(c.spec, c.text);
}
bool FormDriver::Enabled(int id) const { return Control(id).enabled; }
bool FormDriver::Visible(int id) const { return Control(id).visible; }
bool FormDriver::Checked(int id) const { return Control(id).checked; }
// Asks the form directly, so a missing control gives false where the other queries by control id
// fail.
bool FormDriver::Has(int id) const { return state().Find(id) != nullptr; }
std::pair<int, int> FormDriver::Colours(int id) const {
  return {Control(id).text_colour, Control(id).bg_colour};
}
std::string FormDriver::Tooltip(int id) const { return Control(id).tooltip; }
std::vector<std::string> FormDriver::Items(int id) const { return Control(id).items; }
int FormDriver::Selection(int id) const { return Control(id).selection; }
MenuItemState FormDriver::MenuItem(int id) const { return ui_.MenuItem(form_, id); }
std::string FormDriver::Caption() const { return state().caption; }
bool FormDriver::IsOpen() const { return ui_.IsOpen(form_); }

}  // namespace tess::platform::headless
