/*
 * Builds and runs the modal box FORM5, whose content InBoxCode picks: credit text, player count or
 * stock symbol. InBox runs RunInBox under Trap; that calls ShowSymbolEntry, which makes a new form
 * and waits in ShowModal while Form5Proc passes button clicks to the handlers. The handlers leave
 * their answer in the shared GameState, chiefly DlgResult and PendingPick, and end the form;
 * RunInBox then acts on it. InBoxCode must be set before the form is built, since texts, focus and
 * the OK handling depend on it.
 */
#include "shell/play/symbol_box.h"

#include "core/industry_codes.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/help.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "shell/play/lookup_list.h"
#include "shell/play/selection.h"
#include "shell/typed_number.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

constexpr const char* kBreak = "\r\n\r\n";

// ---- the credit information of the selected company (code 1) ----

std::string CreditAmount(GameState& g, int32_t n) {
  // MillionWord holds only what precedes "illion", so "m" gives "million"; CurrencyUnit follows
  // with no space added.
  std::string amount = text::Trim(g.CurrencySym) +
                       text::Trim(text::Using("##########,.00", g.CreditAvail)) + " " +
                       g.MillionWord + "illion" + g.CurrencyUnit + ".";
  if (g.CreditAvail == 0) amount = "ZERO.";
  // A bank leaves here, so the freeze and lending-limit wordings apply to other companies only.
  if (IsBank(n)) return amount;
  const int32_t lender = g.CurLender;
  // A frozen line takes precedence over both the figure and the lending-limit wording.
  if (g.CreditLine(n) == 1) {
    amount = "FROZEN.";
  } else if (IsBank(lender) && g.BankFlag(lender) == n) {
    amount = "ZERO. (Loan exceeds the bank's lending limit.)";
  }
  return amount;
}

std::string Rate(double rate) { return text::Trim(text::Using("###.00", rate)) + "%."; }

std::string CreditText(GameState& g) {
  const int32_t n = g.Selected;
  if (n < kFirstCorp) return "";
  CorpInfoItems(g, n);
  const std::string amount = CreditAmount(g, n);
  std::string t =
      g.SelectedName + " currently has a credit rating of " + g.RatingText + "." + kBreak;
  if (g.IndNum(n) > kBankIndustry) {
    const int32_t bank = g.BA(n);
    t += "Its interest rate on bank loans from " + g.CorpName(bank) + " (" + g.Sym(bank) +
         ") at present is: " + Rate(g.LoanRate) + "  Its unused line of credit is:  " + amount +
         kBreak;
  } else {
    t += "The interest rate it must pay on interbank borrowings from other banks at present is: " +
         Rate(g.InterbankRate) + kBreak;
  }
  // The loan sentence then reads "Its line of credit is:  FROZEN." The test matches the exact
  // wording set in CreditAmount, so the two must change together.
  if (amount == "FROZEN.") t = text::Replace(t, " unused", "");
  return t;
}

// ---- the texts of the box, by InBoxCode ----

void ResetForm5(GameState& g, FormHandle f) {
  auto& ui = g.ui();
  if (g.InBoxCode == 1) {
    ui.Show(f, kInBoxLookUp, false);
    ui.Show(f, kInBoxEntry, false);
    ui.SetText(f, kInBoxPrompt, "'OK' to exit:");
    ui.SetText(f, kInBoxText, CreditText(g));
  } else if (g.InBoxCode == 2) {
    ui.Show(f, kInBoxLookUp, false);
    ui.SetText(f, kInBoxPrompt, g.InfoText1);
    const bool valid = g.NumPlayers >= 2 && g.NumPlayers <= kMaxPlayers;
    // Replaces any symbol ShowSymbolEntry has prefilled; a count outside 2..kMaxPlayers, such as
    // the one a rejected answer leaves, shows as "2".
    ui.SetText(f, kInBoxEntry, valid ? text::NumberText(g.NumPlayers) : "2");
    ui.SetText(f, kInBoxText, g.InfoText2);
  } else if (g.InBoxCode == 3) {
    // With InfoText1 empty the label keeps the "Enter Stock Symbol:" given in AddControls.
    if (!g.InfoText1.empty()) ui.SetText(f, kInBoxPrompt, g.InfoText1);
    if (g.Selected < kFirstCorp) g.SelectedName = "(None selected)";
    std::string t = g.InfoText2;
    if (t.empty())
      t = "The current 'selected company' is:  " + g.SelectedName + kBreak +
          "Click on 'LOOKUP' to view a list of up to 1,590 active corporations, and select one "
          "as the 'selected company,' to view research and information about it or trade its "
          "stocks or bonds. Or type in the stock symbol, if you know it....  ";
    ui.SetText(f, kInBoxText, t);
  }
  // The caption has already been taken from InfoText3 when the form was made, so it serves one
  // showing; a repeated box is titled ProgTitle.
  g.InfoText3.clear();
}

// ---- the buttons ----

void Finish(GameState& g, FormHandle f, int result) {
  g.ui().EndForm(f, result);
  g.Form5Open = 0;
  if (g.TickerOn == 1) g.TickerState = "RUN";
}

// The entry is read before Finish ends the form. For a symbol, PendingPick still 0 after FindSym
// counts as no company, and the typed symbol texts are dropped.
void OkPressed(GameState& g, FormHandle f) {
  g.DlgResult = g.ui().GetText(f, kInBoxEntry);
  if (g.InBoxCode == 3) {
    FindSym(g, g.DlgResult);
    if (g.PendingPick == 0) {
      g.SymText.clear();
      g.InputText.clear();
    }
  }
  Finish(g, f, 1);
}

void CancelPressed(GameState& g, FormHandle f) {
  g.DlgResult = "Cancel";
  g.PendingPick = 0;
  g.SymText.clear();
  g.InputText.clear();
  Finish(g, f, 0);
}

// The active companies are counted before the list opens, and FORM5 stays up beneath it until
// ShowCompanyLookup returns.
void LookUpPressed(GameState& g, FormHandle f) {
  g.PendingPick = 0;
  g.LookupCount = 0;
  for (int32_t n = kFirstCorp; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1) g.LookupCount += 1;
  ShowCompanyLookup(g, f);
  g.ui().EndForm(f, 1);
  g.Form5Open = 0;
}

bool Form5Proc(GameState& g, FormHandle f, const Event& e) {
  switch (e.kind) {
    case EventKind::kHelp:
      ShowHelp(g);
      return true;
    // Closing the window counts as Cancel, so DlgResult holds "Cancel" on that path too.
    case EventKind::kCloseRequest:
      CancelPressed(g, f);
      return true;
    case EventKind::kCommand:
      if (e.notify != platform::Notify::kClicked) return false;
      if (e.id == kInBoxOk) OkPressed(g, f);
      if (e.id == kInBoxCancel) CancelPressed(g, f);
      if (e.id == kInBoxLookUp) LookUpPressed(g, f);
      return e.id == kInBoxOk || e.id == kInBoxCancel || e.id == kInBoxLookUp;
    default:
      return false;
  }
}

// ---- building the box ----

ControlSpec Button(int id, const std::string& text, int x, int w, bool is_default) {
  ControlSpec c{ControlKind::kButton, id, text, x, 94, w, 15};
  c.style.default_button = is_default;
  return c;
}

// The bottom row ends level with the text area: Look Up at 248 + 53 = 301, the text at 8 + 293 =
// 301, which leaves 8 of the form's width of 309.
void AddControls(GameState& g, FormHandle f) {
  auto& ui = g.ui();
  ControlSpec area{ControlKind::kEdit, kInBoxText, "", 8, 10, 293, 76};
  area.style.multiline = area.style.read_only = area.style.sunken = area.style.vscroll = true;
  ui.AddControl(f, area);
  ui.SetColours(f, kInBoxText, 0, 15);
  ui.AddControl(f, {ControlKind::kLabel, kInBoxPrompt, "Enter Stock Symbol:", 8, 94, 88, 12});
  ui.SetColours(f, kInBoxPrompt, 15, 0);
  ControlSpec entry{ControlKind::kEdit, kInBoxEntry, "", 115, 94, 35, 12};
  entry.style.upper_case = entry.style.hscroll = entry.style.sunken = true;
  ui.AddControl(f, entry);
  ui.AddControl(f, Button(kInBoxOk, "&OK", 160, 21, true));
  ui.AddControl(f, Button(kInBoxCancel, "&Cancel", 189, 53, false));
  ui.AddControl(f, Button(kInBoxLookUp, "&Look Up", 248, 53, false));
  ui.SetTooltip(f, kInBoxOk, "Accept what is in the box");
  ui.SetTooltip(f, kInBoxCancel, "Close the box and change nothing");
  ui.SetTooltip(f, kInBoxLookUp, "Find a company's symbol in the list of company names");
}

void CloseForm5(GameState& g) {
  // hForm5 keeps its value after a form has ended, hence the IsOpen test as well as the one for 0.
  if (g.hForm5 != 0 && g.ui().IsOpen(g.hForm5)) g.ui().Close(g.hForm5);
  g.Form5Open = 0;
}

void ShowSymbolEntry(GameState& g) {
  CloseForm5(g);
  platform::FormSpec spec{"FORM5", g.InfoText3.empty() ? g.ProgTitle : g.InfoText3, 0, 0, 309,
                          118};
  spec.style.centred = true;
  spec.bg_colour = 0;
  auto& ui = g.ui();
  const FormHandle f = g.hForm5 = ui.NewForm(g.hForm1, spec);
  AddControls(g, f);
  const int32_t s = g.Selected;
  const bool prefilled = IsCorp(s) && g.ST(s) == 1 && g.ModeWord != "CHANGESYM";
  if (prefilled) ui.SetText(f, kInBoxEntry, g.Sym(s));
  // Code 1 hides the entry field, so the focus goes to OK there, as it does when a symbol is
  // prefilled.
  const bool entry_focus = !prefilled && (g.InBoxCode == 2 || g.InBoxCode == 3);
  ui.SetFocus(f, entry_focus ? kInBoxEntry : kInBoxOk);
  ResetForm5(g, f);
  // Set only after the controls are filled, so Form5Proc handles nothing raised while the box is
  // being built. The callback holds g by reference.
  ui.SetCallback(f, [&g](FormHandle form, const Event& e) { return Form5Proc(g, form, e); });
  g.Form5Open = 1;
  ui.ShowModal(f);
  g.Form5Open = 0;
}

// ---- after the box ----

// Stores the number of players typed; false after telling the player what
// the box takes, so that it asks again. Cancel stores nothing.
bool StorePlayerCount(GameState& g) {
  // The entry field turns typing into capitals, so typed text does not match this mixed-case
  // marker.
  if (g.DlgResult == "Cancel") return true;
  const TypedValue typed = CheckedNumber(g.DlgResult);
  const bool whole = IsWholeNumber(typed);
  // kMaxPlayers + 1 marks an unusable answer: 2.5 or 0 stores it, while 1 is stored as 1 and fails
  // the next test. CInt sees only whole values already known to be in range.
  g.NumPlayers = whole && typed.value >= 1 && typed.value <= kMaxPlayers ? text::CInt(typed.value) : kMaxPlayers + 1;
  if (g.NumPlayers >= 2 && g.NumPlayers <= kMaxPlayers) return true;
  const std::string problem = typed.kind == TypedValue::Kind::kEmpty ? "" : TypedProblem(g.DlgResult, typed);
  Notice(g, (problem.empty() ? "" : problem + " ") + "2 to 10 players only; please try again");
  return false;
}

void RunInBox(GameState& g, int32_t code) {
  if (code == 0) {
    g.ui().MessageBox(
        {"Error in InBox() !", g.ProgTitle, platform::Buttons::kOk, platform::Icon::kStop});
    return;
  }
  g.InBoxCode = code;
  const bool own_code = g.ModeWord == "CHANGESYM" || g.ModeWord == "GETDATA";
  // k, not InBoxCode, decides what follows the box. In the two modes k equals code, so 2 checks
  // the player count and 3 updates the symbol box. Otherwise code 1 gives k = 3, and codes 2 and 3
  // give 4 and 5, which need no further step here.
  const int32_t k = own_code ? code : code + 2;
  do {
    // Cleared on each round, so an earlier answer cannot be taken for the new one.
    g.DlgResult.clear();
    ShowSymbolEntry(g);
  } while (k == 2 && !StorePlayerCount(g));
  if (k == 3) {
    g.ui().SetText(g.hForm1, kSymbolBox, g.DlgResult);
    if (g.PendingPick > 0) SymChanged(g);
  }
  g.InBoxCode = 0;
}

}  // namespace

// The result is 0 whatever the player did; the outcome is read from GameState. The second routine
// adds the box code to what Trap is given.
int32_t InBox(GameState& g, int32_t code) {
  Trap(g, "InBox", [&] { RunInBox(g, code); }, [code] { return "  Code # " + text::Str(code); });
  return 0;
}

}  // namespace tess
