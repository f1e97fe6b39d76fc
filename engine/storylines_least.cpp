// Least versions until the storylines are built: each notes its call and
// changes nothing.
#include "engine/storylines.h"

namespace tess {

void SubprimeCrisis(GameState& g) { RecordCall(g, "SubprimeCrisis"); }

void BubbleChange(GameState& g) { RecordCall(g, "BubbleChange"); }

void Epidemic(GameState& g) { RecordCall(g, "Epidemic"); }

void PeakOil(GameState& g) { RecordCall(g, "PeakOil"); }

void SuperfundCosts(GameState& g) { RecordCall(g, "SuperfundCosts"); }

void AsbestosReserve(GameState& g) { RecordCall(g, "AsbestosReserve"); }

}  // namespace tess
