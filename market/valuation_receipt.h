// A kept valuation: what valuing a corporation computed before its rating
// and bond pricing, so that valuing it again on the same inputs restores it
// instead of computing it twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// The result cells of one valuation of a corporation as they stood before
// its rating, and the cells the valuation itself may change that it read on
// the way. That part of a valuation draws nothing once the corporation has a
// lender, and what it writes to the tables it writes again unchanged; the
// rating, the bond pricing (which draws) and the bargain draw are not kept.
struct ValuationReceipt {
  static constexpr std::size_t kCells = 27;
  int32_t entity = 0;  // 0: nothing kept
  std::array<double, kCells> cells{};
  int32_t lender = 0;
  int32_t bonds_out = 0;
  int32_t levy_count = 0;
  bool reads_own_issue = false;  // it holds its own bonds, whose price the rating step moves
};

// Values X as CorpInfoItems(g, X) does, and keeps in `receipt` what a
// second valuation may restore: an entity of 0 unless X is an active
// non-bank corporation valued without error.
void CorpInfoItems(GameState& g, int32_t X, ValuationReceipt& receipt);

// Values X again, with the same effect as CorpInfoItems(g, X). The caller
// vouches that nothing a valuation reads was written since the valuation
// the receipt kept, other than by that valuation's rating and bond pricing;
// the cells that step moves and the valuation reads (the issue outstanding,
// the lender, a holding of the own issue, futures positions) are checked
// here. When the receipt is of X and holds, the kept cells are restored and
// only the rating, the bond pricing and the bargain draw run again, making
// the same draws in the same order as a full valuation. Returns whether the
// receipt was used.
bool CorpInfoItemsAgain(GameState& g, int32_t X, const ValuationReceipt& receipt);

}  // namespace tess
