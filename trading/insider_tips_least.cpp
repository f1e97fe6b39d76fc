// Least version until the insider tips are built: clearing the tip is the
// whole of its job; it also notes its call.
#include "trading/insider_tips.h"

namespace tess {

void ClearInsiderTip(GameState& g) {
  RecordCall(g, "ClearInsiderTip");
  g.InsiderMerger = g.InsiderEarn = g.TipPlayer = g.TipDue = g.TipExpiry = g.TipIndustry = 0;
}

}  // namespace tess
