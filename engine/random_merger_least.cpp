// Least version until the random mergers are built: it notes its call and
// announces nothing.
#include "engine/random_merger.h"

namespace tess {

void RandomMerger(GameState& g, int32_t mode) { RecordCall(g, "RandomMerger", mode); }

}  // namespace tess
