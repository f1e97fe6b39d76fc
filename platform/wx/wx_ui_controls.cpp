// Operations on the controls of a form, by form and control id.
#include <utility>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/ctrlsub.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/wx/wx_controls.h"
#include "platform/wx/wx_text.h"
#include "platform/wx/wx_ui.h"

namespace tess::platform::wx {
namespace {

// The -1 test comes before the palette lookup, so -1 never reaches PaletteColour and comes out as
// the toolkit's invalid colour, distinct from every real one.
wxColour Colour(int number) {
  if (number == -1) return wxNullColour;
  const Rgb c = PaletteColour(number);
  return wxColour(c.r, c.g, c.b);
}

// The platform has no stock fonts of that kind: the fixed-pitch ones are
// the monospace family at the size of the interface font, and the system
// font is the interface font in bold.
wxFont FontFor(StockFont font) {
  const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  switch (font) {
    case StockFont::kSystem: return gui.Bold();
    case StockFont::kSystemFixed:
    case StockFont::kAnsiFixed:
    case StockFont::kOemFixed:
      // The fractional size keeps an interface font of, say, 10.5 points at 10.5 in the monospace
      // family; a whole number would make the two fonts differ in size.
      return wxFont(wxFontInfo(gui.GetFractionalPointSize()).Family(wxFONTFAMILY_TELETYPE));
    case StockFont::kAnsiVariable:
    case StockFont::kDefaultGui: break;
  }
  return gui;
}

// A control's place on its panel, in pixels.
wxRect PixelRect(const wxWindow* panel, const ControlSpec& spec) {
  // Dialog units follow the panel's font: four across make an average character width and eight
  // down a character height. With characters of 8 by 16 pixels, a spec of 40 by 16 units becomes
  // 80 by 32 pixels. The panel must therefore have its font before anything is placed on it.
  return {panel->ConvertDialogToPixels(wxPoint(spec.x, spec.y)),
          panel->ConvertDialogToPixels(wxSize(spec.w, spec.h))};
}

}  // namespace

// Gives only controls that have a window, so callers use c->window unchecked; an unknown id, a
// finished form and a shape all yield null. The pointer leads into the form's vector, so it must
// not be kept across AddControl or RemoveControl.
WxUi::Control* WxUi::Find(FormHandle form, int id) const {
  Form* f = Live(form);
  Control* c = f ? f->Find(id) : nullptr;
  return c && c->window ? c : nullptr;
}

// Shapes have no window of their own: the panel paints them, beneath its
// child windows, in the order they were added.
void WxUi::AddShape(Form& f, const ControlSpec& spec) {
  // The null window keeps a shape out of the operations that go through Find.
  f.controls.push_back({spec, nullptr, spec.text});
  // The exchange returns false for the first shape only, so the paint handler is bound once per
  // form, however many shapes follow.
  if (!std::exchange(f.paints_shapes, true)) {
    const FormHandle form = f.handle;
    wxWindow* panel = f.panel;
    // The handler keeps the form's handle, not a reference to the form, and PaintShapes looks it
    // up at each paint, drawing nothing once the form has finished. The wxPaintDC is created even
    // then, because a paint event has to be answered with one.
    panel->Bind(wxEVT_PAINT, [this, form, panel](wxPaintEvent&) {
      wxPaintDC dc(panel);
      PaintShapes(form, dc);
    });
  }
  f.panel->RefreshRect(PixelRect(f.panel, spec));
}

void WxUi::PaintShapes(FormHandle form, wxDC& dc) {
  const Form* f = Live(form);
  if (!f || !f->panel) return;
  for (const Control& c : f->controls) {
    if (!IsShape(c.spec.kind)) continue;
    const wxColour colour = Colour(c.spec.style.shape_colour);
    const bool filled = c.spec.kind == ControlKind::kFilledRect;
    // A filled rectangle has no border, and an outline has no filling, so what was painted earlier
    // stays visible inside it.
    dc.SetPen(filled ? *wxTRANSPARENT_PEN : wxPen(colour));
    dc.SetBrush(filled ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(PixelRect(f->panel, c.spec));
  }
}

void WxUi::AddControl(FormHandle form, const ControlSpec& spec) {
  Form* f = Live(form);
  if (!f || !f->panel) return;
  if (IsShape(spec.kind)) {
    AddShape(*f, spec);
    return;
  }
  // Adding an id again replaces the earlier control. Shapes have returned above, so several may
  // share an id, but a control added later under that id removes them all.
  RemoveControl(form, spec.id);
  const wxRect rect = PixelRect(f->panel, spec);
  const int id = spec.id;
  const std::string picture =
      spec.kind == ControlKind::kPicture ? PictureFile(folder_, program_, spec.text) : std::string();
  // The callback captures the handle and the id by value, since a pointer to the Control would
  // dangle when the vector grows.
  wxWindow* window = MakeControl(f->panel, spec, rect, picture, [this, form, id](Notify n) {
    FromToolkit(form, Event{EventKind::kCommand, id, n});
  });
  if (spec.style.disabled) window->Disable();
  if (spec.style.hidden) window->Hide();
  f->controls.push_back({spec, window, spec.text});
}

void WxUi::RemoveControl(FormHandle form, int id) {
  Form* f = Live(form);
  if (!f) return;
  for (const Control& c : f->controls) {
    if (c.spec.id != id) continue;
    // A button may remove itself from its own handler: the window goes once
    // the toolkit is idle.
    if (c.window) {
      c.window->Hide();
      wxTheApp->ScheduleForDestruction(c.window);
    } else if (f->panel && IsShape(c.spec.kind)) {
      // RefreshRect only queues the repaint; when it runs, the shape is already off the list and
      // its place is painted without it.
      f->panel->RefreshRect(PixelRect(f->panel, c.spec));
    }
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(f->controls, [id](const Control& each) { return each.spec.id == id; });
}

void WxUi::SetText(FormHandle form, int id, const std::string& text) {
  Control* c = Find(form, id);
  if (!c) return;
  // Kept unconverted, for GetText to return for labels and buttons and for SetFont to use again.
  c->text = text;
  // Labels and multi-line boxes show the game's line breaks; one-line boxes
  // and lists keep the text as is.
  const bool lines = c->spec.kind == ControlKind::kLabel || c->spec.kind == ControlKind::kFramedLabel ||
                     (c->spec.kind == ControlKind::kEdit && c->spec.style.multiline);
  SetControlText(c->window, c->spec.kind, c->spec.style, lines ? ToWxLines(text) : ToWx(text));
}

// Edits and combo lists are read from the window, because the player can change them; other kinds
// return the text last given by the game. A combo list with nothing selected gives an empty
// string.
std::string WxUi::GetText(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  if (!c) return {};
  if (c->spec.kind == ControlKind::kEdit && c->spec.style.multiline)
    return FromWxLines(static_cast<wxTextCtrl*>(c->window)->GetValue());
  if (c->spec.kind == ControlKind::kEdit)
    return FromWx(static_cast<wxTextCtrl*>(c->window)->GetValue());
  if (c->spec.kind == ControlKind::kComboList)
    return FromWx(static_cast<wxComboBox*>(c->window)->GetStringSelection());
  return c->text;
}

void WxUi::Enable(FormHandle form, int id, bool enabled) {
  if (Control* c = Find(form, id)) {
    c->window->Enable(enabled);
    c->window->Refresh();
  }
}

bool WxUi::IsEnabled(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  // IsThisEnabled asks for the control's own state. IsEnabled would also count the parents, and
  // report every control of a disabled form as disabled.
  return c && c->window->IsThisEnabled();
}

void WxUi::SetChecked(FormHandle form, int id, bool checked) {
  Control* c = Find(form, id);
  if (!c) return;
  if (auto* box = dynamic_cast<wxCheckBox*>(c->window)) box->SetValue(checked);
  if (auto* option = dynamic_cast<wxRadioButton*>(c->window)) {
    if (checked) {
      option->SetValue(true);
    } else {
      // Clearing a radio button goes through a helper, as the toolkit's SetValue is meant for
      // choosing one, which clears the others of its group.
      UncheckOption(option);
    }
  }
}

bool WxUi::IsChecked(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  if (!c) return false;
  if (auto* box = dynamic_cast<wxCheckBox*>(c->window)) return box->GetValue();
  if (auto* option = dynamic_cast<wxRadioButton*>(c->window)) return option->GetValue();
  return false;
}

void WxUi::Show(FormHandle form, int id, bool visible) {
  if (Control* c = Find(form, id)) c->window->Show(visible);
}

bool WxUi::IsVisible(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  // This is the control's own flag, so it can be true while the form itself is hidden.
  return c && c->window->IsShown();
}

void WxUi::SetFocus(FormHandle form, int id) {
  if (Control* c = Find(form, id)) c->window->SetFocus();
}

void WxUi::SetFont(FormHandle form, int id, StockFont font) {
  Control* c = Find(form, id);
  if (!c) return;
  c->window->SetFont(FontFor(font));
  // A painted label is given its text again after the font has changed, converted from the stored
  // original.
  if (auto* label = dynamic_cast<PaintedLabel*>(c->window))
    label->SetGameText(ToWxLines(c->text), c->spec.style.no_prefix);
}

void WxUi::SetColours(FormHandle form, int id, int text_colour, int bg_colour) {
  if (Control* c = Find(form, id))
    SetControlColours(c->window, Colour(text_colour), Colour(bg_colour));
}

void WxUi::SetTooltip(FormHandle form, int id, const std::string& text) {
  Control* c = Find(form, id);
  if (!c) return;
  if (text.empty())
    c->window->UnsetToolTip();
  else
    c->window->SetToolTip(ToWx(text));
}

// ---- Lists ------------------------------------------------------------------

namespace {
// wxItemContainer is a separate base beside wxWindow, hence the dynamic cast. It gives null for
// controls without items, on which the list operations do nothing.
wxItemContainer* Items(wxWindow* window) { return dynamic_cast<wxItemContainer*>(window); }
}  // namespace

void WxUi::ListClear(FormHandle form, int id) {
  Control* c = Find(form, id);
  if (wxItemContainer* items = c ? Items(c->window) : nullptr) items->Clear();
}

void WxUi::ListAdd(FormHandle form, int id, const std::string& item) {
  Control* c = Find(form, id);
  if (wxItemContainer* items = c ? Items(c->window) : nullptr) items->Append(ToWx(item));
}

int WxUi::ListCount(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  const wxItemContainer* items = c ? Items(c->window) : nullptr;
  return items ? static_cast<int>(items->GetCount()) : 0;
}

std::string WxUi::ListItem(FormHandle form, int id, int index) const {
  const Control* c = Find(form, id);
  const wxItemContainer* items = c ? Items(c->window) : nullptr;
  // The range is checked while the index is still signed; -1 cast to unsigned would become a huge
  // index. With three items, 0 to 2 are valid.
  if (!items || index < 0 || index >= static_cast<int>(items->GetCount())) return {};
  return FromWx(items->GetString(static_cast<unsigned>(index)));
}

void WxUi::ListSelect(FormHandle form, int id, int index) {
  Control* c = Find(form, id);
  wxItemContainer* items = c ? Items(c->window) : nullptr;
  if (!items) return;
  const bool valid = index >= 0 && index < static_cast<int>(items->GetCount());
  // An index out of range, such as -1, clears the selection.
  items->SetSelection(valid ? index : wxNOT_FOUND);
}

int WxUi::ListSelection(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  const wxItemContainer* items = c ? Items(c->window) : nullptr;
  // The toolkit's wxNOT_FOUND is also -1, so a list without a selection and a missing list give
  // the same answer.
  return items ? items->GetSelection() : -1;
}

// ---- For tests and tools ----------------------------------------------------------

wxFrame* WxUi::FormWindow(FormHandle form) const {
  const Form* f = Live(form);
  return f ? f->frame : nullptr;
}

wxWindow* WxUi::FormPanel(FormHandle form) const {
  const Form* f = Live(form);
  return f ? f->panel : nullptr;
}

// Null for a shape too, since it is drawn on the panel. The toolkit owns the window, so callers
// must neither delete it nor hold it past the control's removal.
wxWindow* WxUi::ControlWindow(FormHandle form, int id) const {
  const Control* c = Find(form, id);
  return c ? c->window : nullptr;
}

}  // namespace tess::platform::wx
