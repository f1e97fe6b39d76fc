/*
 * Builds and runs the modal list in which the player picks a company by name or symbol.
 * ShowCompanyLookup builds the form, fills it, hooks LookupProc to it and then waits until the
 * form is ended. A pick in the list goes at once through EntryChosen into InputText and FindSym;
 * OK copies InputText to DlgResult, and Cancel empties both. The form handle and the working texts
 * live in GameState, so the code is written for one such list at a time.
 */
#include "shell/play/lookup_list.h"

#include <string>

#include "platform/ui.h"
#include "shell/help.h"
#include "shell/play/selection.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormHandle;

constexpr int kListTitle = 358, kList = 360, kOk = 1, kCancel = 2;
constexpr int kSymbolEntry = 310;  // the entry field of the symbol entry box

// The symbol of an entry: the text between its last "(" and the ")" after it.
std::string EntrySymbol(const std::string& entry) {
  // Searching from the right keeps brackets inside a company name out of the way: "Acme (West)
  // (ACW)" gives "ACW". An entry without a closed pair gives an empty string.
  const auto open = entry.rfind('(');
  if (open == std::string::npos) return "";
  const auto close = entry.find(')', open);
  if (close == std::string::npos) return "";
  return entry.substr(open + 1, close - open - 1);
}

void BuildLookup(GameState& g, FormHandle parent) {
  platform::Ui& ui = g.ui();
  platform::FormSpec spec{"FORM7", "Alphabetical Listing of Companies, by Name:", 0, 0, 224, 167};
  spec.style.centred = true;
  spec.bg_colour = g.BrushTable(7);
  g.hForm7 = ui.NewForm(parent, spec);
  const FormHandle f = g.hForm7;
  ui.AddControl(f, {ControlKind::kLabel, kListTitle, "Lookup by Company Name/Symbol, then Select:", 5, 10, 213, 12});
  ui.SetColours(f, kListTitle, 1, g.BrushTable(14));
  ControlSpec list{ControlKind::kComboList, kList, "", 5, 22, 213, 118};
  list.style.sorted = list.style.vscroll = true;
  ui.AddControl(f, list);
  ui.SetFont(f, kList, g.FontTable(1));
  ui.AddControl(f, {ControlKind::kButton, kOk, "&OK", 61, 145, 45, 15});
  ui.AddControl(f, {ControlKind::kButton, kCancel, "&CANCEL", 117, 145, 45, 15});
  ui.SetTooltip(f, kOk, "Select the company chosen in the list");
  ui.SetTooltip(f, kCancel, "Close the list without selecting a company");
}

void FillLookup(GameState& g) {
  platform::Ui& ui = g.ui();
  // The prompt becomes row 0 of the sorted list through its leading dots, and ShowCompanyLookup
  // selects that row.
  ui.ListAdd(g.hForm7, kList, "...Select Company from List...");
  g.LookupCount += 1;
  int32_t entries = 0;
  // LookupCount has just grown by one for the prompt, so the bound is its value on entry: with 40
  // on entry it becomes 41 and at most 40 companies are added.
  for (int32_t n = kFirstCorp; n <= kMaxEntity && entries < g.LookupCount - 1; ++n) {
    if (g.ST(n) != 1) continue;
    ui.ListAdd(g.hForm7, kList, g.CorpName(n) + " (" + g.Sym(n) + ")");
    entries += 1;
  }
}

void EntryChosen(GameState& g) {
  platform::Ui& ui = g.ui();
  const int index = ui.ListSelection(g.hForm7, kList);
  if (index < 0) return;
  g.PendingPick = 0;
  const std::string symbol = text::Trim(EntrySymbol(ui.ListItem(g.hForm7, kList, index)));
  // The prompt row has no bracketed symbol, so picking it ends here and FindSym is not called.
  if (symbol.empty()) return;
  g.InputText = symbol;
  FindSym(g, symbol);
}

void Cancelled(GameState& g, FormHandle form) {
  g.DlgResult.clear();
  g.InputText.clear();
  g.SymText.clear();
  g.PendingPick = 0;
  g.ui().SetText(g.hForm5, kSymbolEntry, "");
  g.ui().EndForm(form, 0);
}

bool LookupProc(GameState& g, FormHandle form, const platform::Event& e) {
  using platform::EventKind;
  using platform::Notify;
  if (e.kind == EventKind::kHelp) {
    ShowHelp(g);
    return true;
  }
  if (e.kind != EventKind::kCommand) return false;
  if (e.id == kList && e.notify == Notify::kSelEndOk) {
    EntryChosen(g);
  } else if (e.id == kOk && e.notify == Notify::kClicked) {
    g.DlgResult = g.InputText;
    g.ui().EndForm(form, 1);
  } else if (e.id == kCancel && e.notify == Notify::kClicked) {
    Cancelled(g, form);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void ShowCompanyLookup(GameState& g, FormHandle parent) {
  platform::Ui& ui = g.ui();
  // A list left over from an earlier call is ended first, so that hForm7 and the name FORM7 stand
  // for the new form.
  if (const FormHandle old = ui.FindForm("FORM7")) ui.EndForm(old, 0);
  BuildLookup(g, parent);
  FillLookup(g);
  ui.ListSelect(g.hForm7, kList, 0);
  ui.SetFocus(g.hForm7, kList);
  // The callback holds g by reference, so the state must outlive the form.
  ui.SetCallback(g.hForm7, [&g](FormHandle f, const platform::Event& e) { return LookupProc(g, f, e); });
  g.Form7Open = 1;
  ui.ShowModal(g.hForm7);
  g.Form7Open = 0;
}

}  // namespace tess
