// Least versions until the analysis texts are built: the list of the
// player's companies says it is not in this version yet; a player's notes
// hold only the trading status heading and the net worth; a company's notes
// and the industry and economy notes hold only the industry outlook.
#include <string>

#include "core/entity_ranges.h"
#include "core/industry_codes.h"
#include "market/valuation.h"
#include "reports/analysis.h"
#include "reports/industry_outlook.h"
#include "shell/not_built.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess {
namespace {

// The outlook of `industry` under `heading`, which names it an information
// page for holding companies and funds; "" when the outlook left no text.
std::string OutlookSection(GameState& g, int32_t industry, std::string heading) {
  g.OutlookText.clear();
  IndOutLook(g, static_cast<int16_t>(industry));
  if (g.OutlookText.empty()) return "";
  if (industry > kUtilityIndustry) heading = text::Replace(heading, "OUTLOOK", "INFORMATION");
  return heading + g.OutlookText;
}

}  // namespace

void MyCorps(GameState& g) {
  RecordCall(g, "My Corps", g.PickWhat);
  NotInThisVersion(g, "The list of your companies");
}

void GetForm2Txt(GameState& g, int32_t entity) {
  RecordCall(g, "GetForm2Txt", entity);
  if (entity != 0) g.InfoMode = 1;
  UpdateAll(g);
  g.Form2Text.clear();
  const int32_t subject = entity != 0 ? entity : g.Selected;
  if (g.InfoMode == 2) {
    if (g.SelectedInd > 0) g.Form2Text = OutlookSection(g, g.SelectedInd, "INDUSTRY OUTLOOK: ");
    return;
  }
  if (subject > kMaxPlayers && subject <= kMaxEntity) {
    g.Form2Text = OutlookSection(g, g.IndNum(subject), g.Sym(subject) + "'S INDUSTRY OUTLOOK: ");
    return;
  }
  if (entity < 1 || entity > kMaxPlayers) return;
  CorpInfoItems(g, entity);
  g.Form2Text = "YOUR TRADING STATUS:\r\n\r\nNet worth: " + text::Trim(g.CurrencySym) +
                text::Trim(text::Using("* ###,###,###,###", g.NetWorth)) + g.CurrencyUnit + "\r\n\r\n";
}

}  // namespace tess
