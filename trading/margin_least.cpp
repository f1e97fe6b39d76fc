// Least versions until margin loans and alerts are built: they record their
// calls.
#include <string>

#include "trading/margin.h"

namespace tess {

void BorrowOnMargin(GameState& g) { g.LeastCalls.push_back("BorrowOnMargin"); }

void RepayMarginLoan(GameState& g, int32_t mode) {
  g.LeastCalls.push_back("RepayMarginLoan " + std::to_string(mode));
}

void SetPriceAlert(GameState& g) { g.LeastCalls.push_back("SetPriceAlert"); }

}  // namespace tess
