/*
 * Builds a form through the Ui interface from fixed specs and records the events its callback
 * receives. The constructor adds the controls before it colours them and fills the list; a click
 * on OK or Cancel later ends the form with 1 or 2.
 */
#include "tests/gui/smoke_form.h"
#include "platform/ui.h"

namespace tess::testing {

using namespace platform;

FormSpec SmokeForm::Spec(bool escape_closes) {
  FormSpec spec{"SMOKE", "Quote \x80 desk", 20, 10, 200, 110};
  spec.bg_colour = 3;
  spec.style.escape_closes = escape_closes;
  return spec;
}

std::vector<ControlSpec> SmokeForm::Controls() {
  // A single & marks the access key and && shows one ampersand: "Symbol & name:".
  ControlSpec label{ControlKind::kLabel, kLabel, "&Symbol && name:", 8, 8, 120, 10};
  ControlSpec edit{ControlKind::kEdit, kEdit, "", 8, 20, 100, 12};
  edit.style.upper_case = true;
  edit.style.max_length = 8;
  ControlSpec list{ControlKind::kListBox, kList, "", 8, 38, 100, 50};
  list.style.vscroll = true;
  ControlSpec framed{ControlKind::kFramedLabel, kFramed, "STOCK CHART", 120, 38, 60, 24};
  ControlSpec ok{ControlKind::kButton, kOk, "&OK", 120, 74, 30, 14};
  ok.style.default_button = true;
  ControlSpec cancel{ControlKind::kButton, kCancel, "&Cancel", 155, 74, 35, 14};
  return {label, edit, list, framed, ok, cancel};
}

SmokeForm::SmokeForm(Ui& ui, bool escape_closes) : ui(ui) {
  handle = ui.NewForm(0, Spec(escape_closes));
  for (const ControlSpec& c : Controls()) ui.AddControl(handle, c);
  ui.SetColours(handle, kLabel, 0, 14);
  ui.SetColours(handle, kFramed, 0, 11);
  for (const char* item : {"ORVEX CORP", "FINANCO", "BANK ONE"}) ui.ListAdd(handle, kList, item);
  // The callback captures this, so the object must outlive the form's events and stay at its
  // address.
  ui.SetCallback(handle, [this](FormHandle form, const Event& e) {
    events.push_back(e);
    if (e.kind != EventKind::kCommand || e.notify != Notify::kClicked) return false;
    if (e.id == kOk) {
      // The text is copied before EndForm, while the edit box still exists.
      typed = this->ui.GetText(form, kEdit);
      this->ui.EndForm(form, 1);
    } else if (e.id == kCancel) {
      this->ui.EndForm(form, 2);
    }
    return true;
  });
}

}  // namespace tess::testing
