// The "Your Status Update" dialog: the current player's notes in a
// read-only box.
#include "platform/ui.h"
#include "reports/analysis.h"
#include "trading/account_views.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

constexpr int kNotesBox = 500;
constexpr int kCloseButton = 1;

FormHandle BuildStatusDialog(GameState& g, FormHandle parent) {
  platform::Ui& ui = g.ui();
  platform::FormSpec spec{"FORM23", "Your Status Update", 0, 0, 200, 160};
  spec.style.centred = true;
  spec.style.minimize_box = true;
  spec.bg_colour = 23;
  const FormHandle f = ui.NewForm(parent, spec);
  ControlSpec close{ControlKind::kButton, kCloseButton, "CL&OSE", 80, 146, 40, 16};
  close.style.default_button = true;
  ui.AddControl(f, close);
  ui.SetFont(f, kCloseButton, g.FontTable(0));
  // Form2Text is a shared buffer. It is emptied and refilled for the current player before the
  // edit box below takes its text.
  g.Form2Text.clear();
  GetForm2Txt(g, g.PLAYER);
  ControlSpec notes{ControlKind::kEdit, kNotesBox, g.Form2Text, 12, 8, 176, 130};
  notes.style.multiline = notes.style.read_only = notes.style.vscroll = notes.style.sunken = true;
  ui.AddControl(f, notes);
  ui.SetFont(f, kNotesBox, g.FontTable(0));
  // Only the close button is handled here; returning false leaves other events unhandled by this
  // callback. It captures the Ui, not the local form handle, and closes the form passed to it.
  ui.SetCallback(f, [&ui](FormHandle form, const platform::Event& e) {
    if (e.kind != platform::EventKind::kCommand || e.id != kCloseButton) return false;
    ui.EndForm(form, 0);
    return true;
  });
  return f;
}

}  // namespace

void StatusUpdateDialog(GameState& g, int32_t parent) {
  platform::Ui& ui = g.ui();
  // Ends a dialog still open from an earlier call, so that its handle isn't overwritten while the
  // form is showing.
  if (g.hForm23 != 0 && ui.IsOpen(g.hForm23)) ui.EndForm(g.hForm23, 0);
  g.Form23Open = 0;
  g.hForm23 = BuildStatusDialog(g, parent);
  // Set to 1 just before the modal call and back to 0 when that returns, so other code can tell
  // whether the dialog is up.
  g.Form23Open = 1;
  ui.ShowModal(g.hForm23);
  g.Form23Open = 0;
}

}  // namespace tess
