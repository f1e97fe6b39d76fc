/*
 * Supplies what the separate windows share: creating them, adding their frames, labels and close
 * button, and running them until they close. OpenMenuWindow ties it together for a menu: it clears
 * the earlier menus, hides the main window, builds the new one, pumps events until it closes and
 * then restores the main window. The Form24Open to Form29Open fields in the game state record
 * which menu is up, and the callback from SeparateWindowProc passes clicks to the window's own
 * handler.
 */
#include "shell/windows/menu_windows.h"

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/clock.h"
#include "shell/messages.h"
#include "shell/play/ticker.h"
#include "shell/windows/buttons.h"
#include "text/strings.h"

namespace tess {

namespace {

using platform::ControlKind;
using platform::FormHandle;

constexpr int kBlack = 0;
constexpr int kCyan = 11;
constexpr int kYellow = 14;

platform::FormSpec WindowSpec(GameState& g, const char* name, const std::string& caption, int x, int y,
                              int w, int h) {
  platform::FormSpec spec{name, caption, x, y, w, h};
  spec.bg_colour = g.BrushTable(kBlack);
  return spec;
}

}  // namespace

bool RefusedWithoutGame(GameState& g, const std::string& refusal) {
  // True tells the caller to stop: the player has then already seen the refusal.
  if (g.GameLoaded != 0) return false;
  std::string notice = refusal;
  ShowMesg(g, notice);
  return true;
}

void DestroyMenuWindows(GameState& g) {
  for (const char* name : {"FORM24", "FORM25", "FORM26", "FORM29"}) DestroyWindow(g, name);
  // The flags are cleared with the windows, so that none still claims a window that is gone.
  g.Form24Open = g.Form25Open = g.Form26Open = g.Form29Open = 0;
}

FormHandle NewMenuWindow(GameState& g, const char* name, const std::string& caption, int w, int h) {
  platform::FormSpec spec = WindowSpec(g, name, caption, 0, 0, w, h);
  spec.style.caption = false;
  spec.style.system_menu = false;
  spec.style.popup_borderless = true;
  spec.style.centred = true;
  // Not kept above every other window: the boxes and notices its own
  // entries open must come up in front of it.
  return g.ui().NewForm(0, spec);
}

FormHandle NewToolWindow(GameState& g, const char* name, const std::string& caption, int x, int y, int w,
                         int h) {
  platform::FormSpec spec = WindowSpec(g, name, caption, x, y, w, h);
  spec.style.modal_frame = false;
  spec.style.client_edge = true;
  return g.ui().NewForm(0, spec);
}

void AddTitleFrame(GameState& g, FormHandle f, int id, const std::string& text, int x, int y, int w,
                   int h) {
  g.ui().AddControl(f, {ControlKind::kGroupFrame, id, text, x, y, w, h});
  g.ui().SetColours(f, id, kBlack, kYellow);
}

void AddMenuLabel(GameState& g, FormHandle f, int id, const std::string& text, int x, int y, int w, int h,
                  int font) {
  platform::ControlSpec label{ControlKind::kFramedLabel, id, text, x, y, w, h};
  label.style.align = platform::Align::kCentre;
  label.style.notify = true;
  g.ui().AddControl(f, label);
  g.ui().SetFont(f, id, g.FontTable(font));
  g.ui().SetColours(f, id, kBlack, kCyan);
}

void AddCloseButton(GameState& g, FormHandle f, int x, int y, int w, int h) {
  // Id 1 is what a window's click handler tests for to close itself, so no other control of the
  // window may use it.
  platform::ControlSpec button{ControlKind::kButton, 1, "CL&OSE", x, y, w, h};
  button.style.default_button = true;
  g.ui().AddControl(f, button);
  g.ui().SetFont(f, 1, g.FontTable(0));
  g.ui().SetTooltip(f, 1, "Close this window and go back to the trading desk");
}

void RunSeparateWindow(GameState& g, FormHandle f) {
  platform::Ui& ui = g.ui();
  // The window is modeless, yet the caller waits here: the loop pumps one event at a time until
  // something closes the form. A click handler therefore has to end the form, or this does not
  // return.
  ui.ShowModeless(f, true);
  while (ui.IsOpen(f)) ui.PumpOne();
}

platform::FormCallback SeparateWindowProc(GameState& g, ClickHandlers clicks) {
  return [&g, clicks = std::move(clicks)](FormHandle, const platform::Event& e) {
    switch (e.kind) {
      case platform::EventKind::kCloseRequest:
        // The main window may be hidden behind a menu, so it is shown before the close request is
        // passed on as not handled.
        g.ui().ShowForm(g.hForm1, true);
        return false;
      case platform::EventKind::kCommand:
        // Notifications other than clicks do not reach the handler and are reported as not
        // handled.
        return e.notify == platform::Notify::kClicked && clicks(e.id);
      default:
        return false;
    }
  };
}

void HiddenWhile(GameState& g, const char* name, const std::function<void()>& screen) {
  platform::Ui& ui = g.ui();
  ui.ShowForm(ui.FindForm(name), false);
  screen();
  // The form is looked up afresh because the screen may have closed it; a handle kept from before
  // could be stale.
  if (const FormHandle f = ui.FindForm(name)) ui.ShowForm(f, true);
}

void AfterSeparateWindow(GameState& g) {
  std::string pause;
  ShowMesg(g, pause);
  g.ui().ShowForm(g.hForm1, true);
}

void OpenMenuWindow(GameState& g, int32_t& open_flag, const std::function<FormHandle()>& build) {
  DestroyMenuWindows(g);
  CloseAllPopups(g, 1);
  g.ui().ShowForm(g.hForm1, false);
  const FormHandle f = build();
  // Set only after DestroyMenuWindows, which zeroes the menu flags, and after the build; it stays
  // 1 for as long as the window runs.
  open_flag = 1;
  RunSeparateWindow(g, f);
  open_flag = 0;
  AfterSeparateWindow(g);
}

std::string CompanyCaption(GameState& g, std::size_t max_name) {
  if (g.Selected < 11) return "XYZ";
  const std::string& name = g.SelectedName;
  // The name must be strictly shorter than the limit: with max_name 20, a name of 19 characters is
  // shown and one of 20 gives way to the symbol.
  const std::string t = name.size() < max_name ? name : g.Sym(g.Selected);
  // A single "&" in a caption marks an access key, so it is doubled to be shown: "A&B" becomes
  // "A&&B".
  return text::Replace(t, "&", "&&");
}

}  // namespace tess
