#include "market/model_utils.h"

#include <string>

namespace tess {

// Placeholder until the market-model utilities are built.
void RecaptureExcessLoss(GameState& g, int32_t held, int32_t b) {
  g.LeastCalls.push_back("RecaptureExcessLoss " + std::to_string(held) + " " + std::to_string(b));
}

}  // namespace tess
