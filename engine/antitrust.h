// Antitrust suits: finding a dominant company, threatening and pressing a suit.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// Looks for a company that dominates its industry.
void FindMonopoly(GameState& g);
// Takes the pending suit forward.
void ATrustProceed(GameState& g);
// Announces a suit; returns its plaintiff, else 0.
int32_t ATrustThreat(GameState& g);

}  // namespace tess
