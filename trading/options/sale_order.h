// The working values of one option sale, from the choice between closing
// and writing to the confirmation, and the texts the sale shows. Not for
// callers outside the sale order: they use trading/options/orders.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/options/option_record.h"
#include "trading/options/purchase_order.h"

namespace tess::optsell {

struct Sale {
  optbuy::Order o;       // the frame the purchase shares: series, limits, count
  bool closing = false;  // selling options held, not writing new ones
  bool mercy = false;    // the broker buys worthless options back for 1.00
  bool naked_allowed = false;  // the collateral carries uncovered options
  long slot = 0;         // the record sold from
  OptionRecord record;
  int64_t covered = 0;   // contracts the stock position covers
  int64_t most = 0;
  double liability = 0;  // of the player's naked options
  double proceeds = 0;
};

// The naked contracts of the type (1 call, 2 put) that an adjusted net worth
// carries at the share price: twice the net worth less the liability of the
// naked options already written, plus what the new options offset of the
// larger liability on the other side of the same company (`calls`, `puts`).
int64_t NakedContracts(int32_t type, double adj_net_worth, double liability, double calls, double puts,
                       double price);

std::string CollateralText(GameState& g, const Sale& s);
std::string CoveredMinimumNote(GameState& g, const Sale& s);
std::string NoBidText(GameState& g, const Sale& s);
std::string MercyTitle(GameState& g, const Sale& s);
std::string QuantityPrompt(GameState& g, const Sale& s);
std::string QuantityTitle(GameState& g, const Sale& s);
std::string PendingTradeText(GameState& g, const Sale& s);
std::string ConfirmationText(GameState& g, const Sale& s);
std::string SaleHeadline(GameState& g, const Sale& s);

}  // namespace tess::optsell
