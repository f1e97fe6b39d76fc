// Least versions until the corporate deals are built: each records its
// call, clears the scratch cell it takes and changes nothing else (no
// business or block of stock is bought, no stake sold).
#include "engine/corporate_deals.h"

namespace tess {

void AsbestosPay(GameState& g) { RecordCall(g, "AsbestosPay"); }

}  // namespace tess
