// Least versions until the analysis texts are built: the list of the
// player's companies says it is not in this version yet; a player's notes
// hold only the trading status heading and the net worth.
#include <string>

#include "market/valuation.h"
#include "reports/analysis.h"
#include "shell/not_built.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {

void MyCorps(GameState& g) {
  RecordCall(g, "My Corps", g.PickWhat);
  NotInThisVersion(g, "The list of your companies");
}

void GetForm2Txt(GameState& g, int32_t entity) {
  RecordCall(g, "GetForm2Txt", entity);
  if (entity != 0) g.InfoMode = 1;
  UpdateAll(g);
  g.Form2Text.clear();
  if (entity < 1 || entity > 10) return;
  CorpInfoItems(g, entity);
  g.Form2Text = "YOUR TRADING STATUS:\r\n\r\nNet worth: " + text::Trim(g.CurrencySym) +
                text::Trim(text::Using("* ###,###,###,###", g.NetWorth)) + g.CurrencyUnit + "\r\n\r\n";
}

}  // namespace tess
