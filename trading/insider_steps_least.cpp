// Least versions until the insider investigations are built: each notes its
// call and changes nothing.
#include "trading/insider_steps.h"

namespace tess {

void InsiderRumors(GameState& g) { RecordCall(g, "InsiderRumors"); }

void InsiderTradingTrial(GameState& g) { RecordCall(g, "InsiderTradingTrial"); }

}  // namespace tess
