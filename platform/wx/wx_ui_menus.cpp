// Menus and the state of a form's window.
#include <wx/icon.h>
#include <wx/menu.h>

#include "platform/pictures.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"

namespace tess::platform::wx {

MenuHandle WxUi::NewMenu() {
  // Indexing creates the empty entry list; without it the Append methods would not find the handle
  // and would drop their items.
  menus_[next_menu_];
  return next_menu_++;
}

void WxUi::AppendItem(MenuHandle menu, int id, const std::string& text, bool enabled) {
  auto it = menus_.find(menu);
  if (it != menus_.end()) it->second.push_back({id, text, enabled, false, 0});
}

void WxUi::AppendSeparator(MenuHandle menu) {
  auto it = menus_.find(menu);
  if (it != menus_.end()) it->second.push_back({0, "-", true, true, 0});
}

// Stores the popup's handle, not its entries, so items added to the popup later still count until
// the bar is built. A nonzero popup is what marks an entry as a submenu.
void WxUi::AppendPopup(MenuHandle bar, MenuHandle popup, const std::string& text) {
  auto it = menus_.find(bar);
  if (it != menus_.end()) it->second.push_back({0, text, true, false, popup});
}

// Turns the recorded entries into toolkit menus, calling itself for each popup; a popup must
// therefore not contain itself, even indirectly. The caller owns the result until it is appended
// to a menu or bar.
wxMenu* WxUi::BuildMenu(MenuHandle menu) const {
  auto* built = new wxMenu;
  for (const MenuEntry& e : menus_[menu]) {
    if (e.separator) {
      built->AppendSeparator();
    } else if (e.popup) {
      built->AppendSubMenu(BuildMenu(e.popup), ToWx(e.text));
    } else {
      built->Append(e.id, ToWx(e.text));
      // The item has to be appended first, since Enable looks it up by id.
      if (!e.enabled) built->Enable(e.id, false);
    }
  }
  return built;
}

void WxUi::AttachMenuBar(FormHandle form, MenuHandle bar) {
  Form* f = Live(form);
  if (!f) return;
  // Recorded even without a frame, so that MenuItem and the setters below work on a form that has
  // no window.
  f->menu_bar = bar;
  if (!f->frame) return;
  auto* built = new wxMenuBar;
  // A bar holds pop-ups; the toolkit has no place for a bare command on it.
  for (const MenuEntry& e : menus_[bar])
    if (e.popup) built->Append(BuildMenu(e.popup), ToWx(e.text));
  f->frame->SetMenuBar(built);
  Place(*f, false);  // the bar must not eat the designed client area
}

// Searches depth first and returns the first command with this id, so an id used twice in a bar
// reaches the earlier one. Separators and popup captions never match.
WxUi::MenuEntry* WxUi::FindMenuEntry(MenuHandle menu, int id) const {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return nullptr;
  for (MenuEntry& e : it->second) {
    if (e.popup) {
      if (MenuEntry* found = FindMenuEntry(e.popup, id)) return found;
    } else if (!e.separator && e.id == id) {
      return &e;
    }
  }
  return nullptr;
}

void WxUi::SetMenuText(FormHandle form, int id, const std::string& text) {
  Form* f = Live(form);
  MenuEntry* entry = f ? FindMenuEntry(f->menu_bar, id) : nullptr;
  if (!entry) return;
  // MenuItem answers from this record; the toolkit's bar is a separate copy and needs its own
  // update.
  entry->text = text;
  if (wxMenuBar* bar = f->frame ? f->frame->GetMenuBar() : nullptr) bar->SetLabel(id, ToWx(text));
}

void WxUi::EnableMenuItem(FormHandle form, int id, bool enabled) {
  Form* f = Live(form);
  MenuEntry* entry = f ? FindMenuEntry(f->menu_bar, id) : nullptr;
  if (!entry) return;
  entry->enabled = enabled;
  if (wxMenuBar* bar = f->frame ? f->frame->GetMenuBar() : nullptr) bar->Enable(id, enabled);
}

MenuItemState WxUi::MenuItem(FormHandle form, int id) const {
  const Form* f = Live(form);
  const MenuEntry* entry = f ? FindMenuEntry(f->menu_bar, id) : nullptr;
  if (!entry) return {};
  return {true, entry->enabled, entry->text};
}

// ---- Window state -------------------------------------------------------------

void WxUi::ShowForm(FormHandle form, bool visible) {
  Form* f = Live(form);
  if (!f || f->ended || !f->frame) return;
  if (visible)
    PutOnScreen(*f);
  else
    TakeOffScreen(*f);
}

bool WxUi::IsFormVisible(FormHandle form) const {
  const Form* f = Live(form);
  return f && !f->ended && f->frame && f->frame->IsShown();
}

bool WxUi::IsMinimized(FormHandle form) const {
  const Form* f = Live(form);
  // Unlike its neighbours this does not test ended, so an ended form still reports true while its
  // frame is iconized.
  return f && f->frame && f->frame->IsIconized();
}

bool WxUi::IsForeground(FormHandle form) const {
  const Form* f = Live(form);
  return f && !f->ended && f->frame && f->frame->IsActive();
}

void WxUi::SetCaption(FormHandle form, const std::string& caption) {
  Form* f = Live(form);
  if (!f) return;
  // Kept apart from the frame's title, so that Caption can answer without a frame.
  f->caption = caption;
  if (!f->frame) return;
  f->frame->SetTitle(ToWx(caption));
  FitCaption(*f);
}

std::string WxUi::Caption(FormHandle form) const {
  const Form* f = Live(form);
  return f ? f->caption : std::string();
}

void WxUi::SetIcon(FormHandle form, const std::string& resource) {
  Form* f = Live(form);
  if (!f || !f->frame) return;
  const wxBitmap picture = LoadPicture(PictureFile(folder_, program_, resource));
  // A picture that cannot be loaded leaves the present icon in place.
  if (!picture.IsOk()) return;
  wxIcon icon;
  icon.CopyFromBitmap(picture);
  f->frame->SetIcon(icon);
}

}  // namespace tess::platform::wx
