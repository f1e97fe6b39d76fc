// Placeholders until the initial financials are built: they record their calls.
#include "setup/initial_financials.h"

#include <string>

namespace tess {

void NumberCrunch(GameState& g) { g.LeastCalls.push_back("NumberCrunch"); }

void SpecialTickers(GameState& g, int32_t& n) {
  g.LeastCalls.push_back("SpecialTickers " + std::to_string(n));
}

void InitEarnings(GameState& g) { g.LeastCalls.push_back("InitEarnings"); }

void InitBonds(GameState& g) { g.LeastCalls.push_back("InitBonds"); }

}  // namespace tess
