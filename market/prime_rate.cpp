#include "market/prime_rate.h"

namespace tess {

// Placeholder until the prime-rate policy is built.
void ChangePrime(GameState& g) { g.LeastCalls.push_back("ChangePrime"); }

}  // namespace tess
