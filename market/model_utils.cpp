#include "market/model_utils.h"

namespace tess {

void RecaptureExcessLoss(GameState&, int32_t, int32_t) {}

}  // namespace tess
