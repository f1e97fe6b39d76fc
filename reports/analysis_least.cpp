// Least versions until the rest of the analysis texts are built: the list
// of the player's companies says it is not in this version yet, and the
// daily market commentary holds only the selected industry's outlook.
#include <string>

#include "core/industry_codes.h"
#include "reports/analysis.h"
#include "reports/industry_outlook.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/not_built.h"
#include "text/strings.h"

namespace tess {

void MyCorps(GameState& g) {
  RecordCall(g, "My Corps", g.PickWhat);
  NotInThisVersion(g, "The list of your companies");
}

void MarketCommentary(GameState& g) {
  RecordCall(g, "MarketCommentary", g.SelectedInd);
  if (!g.Form2Text.empty()) g.Form2Text += kParagraph;
  if (g.SelectedInd <= 0) return;
  g.OutlookText.clear();
  IndOutLook(g, static_cast<int16_t>(g.SelectedInd));
  if (g.OutlookText.empty()) return;
  std::string heading = "INDUSTRY OUTLOOK: ";
  if (g.SelectedInd > kUtilityIndustry) heading = "INDUSTRY INFORMATION: ";
  g.Form2Text += heading + g.OutlookText;
}

}  // namespace tess
