// Least versions until the analysis texts are built: they record their calls.
#include <string>

#include "reports/analysis.h"
#include "shell/main_refresh.h"

namespace tess {

void MyCorps(GameState& g) { RecordCall(g, "My Corps", g.PickWhat); }

void GetForm2Txt(GameState& g, int32_t entity) {
  RecordCall(g, "GetForm2Txt", entity);
  if (entity != 0) g.InfoMode = 1;
  UpdateAll(g);
  g.Form2Text.clear();
}

}  // namespace tess
