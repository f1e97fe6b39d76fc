/*
 * Refreshes the main window inside one Trap: the selected company's fields first, then the next
 * report, then three desk hooks through DeskCall.
 */
#include "shell/play/update_main.h"

#include "market/model_utils.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/main_ids.h"
#include "shell/play/main_refresh.h"
#include "shell/play/menu_state.h"

namespace tess {
namespace {

void ShowSelectedCompany(GameState& g) {
  const int32_t n = g.Selected;
  auto& ui = g.ui();
  ui.SetText(g.hForm1, kSymbolBox, g.Sym(n));
  // With DeskFigures set, the price and stock labels are left alone here; SelectedName is already
  // current when UpdateMain passes that hook to DeskCall.
  if (g.desk.DeskFigures != nullptr) {
    g.SelectedName = g.CorpName(n);
    EnableMainControls(g);
    return;
  }
  StockRatingLine(g, n);
  ui.SetText(g.hForm1, kPriceLabel, g.RatingLine);
  EnableMainControls(g);
  g.SelectedName = g.CorpName(n);
  ui.SetText(g.hForm1, kStockLabel, StockLabelText(g.SelectedName));
}

}  // namespace

void UpdateMain(GameState& g) {
  Trap(
      g, "UpdateMain",
      [&g] {
        // A Selected below kFirstCorp skips only the company fields; the later steps still run.
        if (g.Selected >= kFirstCorp) ShowSelectedCompany(g);
        ShowNextReport(g);
        DeskCall(g, g.desk.DeskFigures);
        DeskCall(g, g.desk.ShowController);
        DeskCall(g, g.desk.UpdateLC);
      },
      {}, [&g] { return g.Selected; });
}

}  // namespace tess
