// The working values of one option purchase, from the entry checks to the
// confirmation, and the texts the purchase shows. Not for callers outside
// the purchase order: they use trading/options/orders.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/options/option_record.h"

namespace tess::optbuy {

struct Order {
  int32_t type = 1;        // 1 call, 2 put
  int32_t p = 0;           // the player
  int32_t c = 0;           // the company
  std::string word;        // "call" or "put"
  bool buyback = false;    // covering written options rather than buying new ones
  long slot = 0;           // the written record bought back
  OptionRecord written;    // that record
  int32_t price = 0;       // whole share price
  double strike = 0;
  int32_t month = 0, year = 0;
  double asked = 0, bid = 0;
  double cost = 0;         // of one contract
  int64_t float_shares = 0;  // a tenth of the tradable shares
  int64_t held = 0;        // contracts of this type already held
  int64_t room = 0;        // contracts the position limit still allows
  int64_t offered = 0;     // contracts offered at one strike
  int64_t affordable = 0;
  int64_t n = 0;
  double total = 0;
  double ratio = 1;        // share of the written record bought back
  double gain = 0;         // of a buy-back
};

// The exchange's refusals of a new position, shared with the sale order.
// The share price must lie within 5..1000 (it sets o.price, the whole
// share price); a bankrupt or failing company takes no new options (`opened`
// says how: "bought", "sold short"); the position limit of 10 % of the float
// (it sets o.float_shares, o.held and o.room). False after the refusal box.
bool PriceAllowed(GameState& g, Order& o);
bool CompanySound(GameState& g, const Order& o, const std::string& opened);
bool WithinPositionLimit(GameState& g, Order& o);

// "(You will have a taxable gain of ..." for a gain or loss above 1 realised
// by `on_what` ("buy-back", "sale"), with the player's year to date.
std::string TaxableGainText(GameState& g, const Order& o, const std::string& on_what);

// "call" or "put" with a capital first letter.
std::string CapitalWord(const Order& o);

std::string StrikePrompt(GameState& g, const Order& o, int32_t lowest, int32_t highest);
// What the strike box takes, told after an answer that is no number.
std::string StrikeTakes(int32_t lowest, int32_t highest);
std::string LiquidityNote(GameState& g, const Order& o);
std::string PositionLimitNote(GameState& g, const Order& o);
std::string QuantityPrompt(GameState& g, const Order& o);
std::string QuantityTitle(GameState& g, const Order& o);
std::string PendingTradeText(GameState& g, const Order& o);
std::string ConfirmationText(GameState& g, const Order& o);

}  // namespace tess::optbuy
