// The alert-type dialog FORM30: thirteen kinds of alert to pick from, APPLY
// and CANCEL.
#include <array>
#include <string>

#include "platform/ui.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/alert_list.h"
#include "trading/alerts.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Event;
using platform::EventKind;
using platform::FormHandle;

enum : int {
  kCancel = 1,
  kGroup = 1200,
  kApply = 1254,
};

// The option buttons' ids and rows, in the order of the codes 3001..3013.
constexpr std::array<int, 13> kOptionIds = {1205, 1210, 1215, 1220, 1225, 1230, 1233,
                                            1236, 1239, 1242, 1245, 1248, 1251};
// Both arrays are read with the same index, which added to kStockAlertChoice gives the code, so an
// entry added or moved in one needs the same change in the other.
constexpr std::array<int, 13> kOptionRows = {30, 44, 59, 74, 89, 104, 119, 134, 149, 164, 179, 194, 209};

// The option of the stock alert names the company it would be set on.
std::string StockOption(GameState& g) {
  // Selected wins over LastCorp, the same order that AlertCompany follows when the alert is set,
  // so the label agrees with the company used.
  std::string name = "Active Entity";
  if (g.Selected > 10) {
    name = g.SelectedName;
  } else if (g.LastCorp > 10) {
    name = g.CorpName(g.LastCorp);
  }
  // A single & in a control's text marks the next letter as its shortcut, so A&B has to be written
  // A&&B to show the ampersand.
  return "Stock Price Alert for " + text::Replace(name, "&", "&&");
}

void AddButton(GameState& g, FormHandle f, int id, const std::string& text, int x, const std::string& tip) {
  ControlSpec b{ControlKind::kButton, id, text, x, 251, 53, 15};
  b.style.default_button = id == kCancel;
  g.ui().AddControl(f, b);
  g.ui().SetTooltip(f, id, tip);
}

void AddControls(GameState& g, FormHandle f) {
  platform::Ui& ui = g.ui();
  ui.AddControl(f, {ControlKind::kGroupFrame, kGroup, "FIRST, SELECT TYPE OF ALERT:", 24, 10, 269, 226});
  ui.SetColours(f, kGroup, 0, 14);
  for (std::size_t i = 0; i < kOptionIds.size(); ++i) {
    const auto code = static_cast<int32_t>(kStockAlertChoice + i);
    // The stock option has no row in the table behind AlertOption, which would throw for its code,
    // so its text is built separately.
    const std::string text = code == kStockAlertChoice ? StockOption(g) : AlertOption(code);
    ui.AddControl(f, {ControlKind::kOptionButton, kOptionIds[i], text, 35, kOptionRows[i], 245, 12});
    ui.SetColours(f, kOptionIds[i], 0, 11);
  }
  AddButton(g, f, kApply, "&APPLY", 64, "Set the selected alert");
  AddButton(g, f, kCancel, "&CANCEL", 184, "Close without setting an alert");
}

// Gives 0 for an id that is not an option button; the codes are all above 0, so the caller can use
// the result as a test. Id 1210, the second, gives 3002.
int32_t OptionCode(int id) {
  for (std::size_t i = 0; i < kOptionIds.size(); ++i)
    if (kOptionIds[i] == id) return static_cast<int32_t>(kStockAlertChoice + i);
  return 0;
}

// Checks PassVal1, where the option clicks leave the code. Without a pick it is still 0, and after
// the notice the dialog closes with the same result as CANCEL.
void Apply(GameState& g, FormHandle f) {
  int32_t code = text::CInt(g.PassVal1);
  if (code < kStockAlertChoice || code > kGdpAlert) {
    code = 0;
    Notice(g, "No alert type was selected");
  }
  g.PassVal1 = code;
  g.ui().EndForm(f, 0);
}

bool AlertDialogProc(GameState& g, FormHandle f, const Event& e) {
  if (e.kind == EventKind::kCloseRequest) {
    g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
    return true;
  }
  if (e.kind != EventKind::kCommand || e.notify != platform::Notify::kClicked) return false;
  if (const int32_t code = OptionCode(e.id)) {
    // A pick is only noted here; the dialog stays open, and a later pick overwrites it.
    g.PassVal1 = code;
  } else if (e.id == kApply) {
    Apply(g, f);
  } else if (e.id == kCancel) {
    g.PassVal1 = 0;
    g.ui().EndForm(f, 0);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void AlertTypeDialog(GameState& g) {
  Trap(g, "AlertTypeDialog", [&] {
    // No option is checked when the dialog opens, so no choice is left over.
    g.PassVal1 = 0;
    platform::FormSpec spec{"FORM30", "Set Stock or Commodity Price or Other Alert", 0, 0, 315, 278};
    spec.style.centred = true;
    spec.bg_colour = 0;
    const FormHandle f = g.ui().NewForm(g.hForm1, spec);
    AddControls(g, f);
    g.ui().SetCallback(f, [&g](FormHandle form, const Event& e) { return AlertDialogProc(g, form, e); });
    g.ui().ShowModal(f);
  });
}

}  // namespace tess
