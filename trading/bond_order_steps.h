// What the corporate and government bond orders share. Not for callers
// outside the bond desk: they use bonds.h and govt_bonds.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "shell/game_state.h"

namespace tess::bond_desk {

inline constexpr double kCommission = 50;  // on every bond trade, never converted

// A quoted price rounded through its text: the value and the text match.
struct Quoted {
  double value = 0;
  std::string text;
};

// One corporate bond order's working values, from the entry checks to the
// letter.
struct CorpOrder {
  int32_t mode = 1;  // 1 buy, 2 sell
  int32_t p = 0;     // the player
  int32_t c = 0;     // the issuer
  std::string verb;  // "buy" or "sell"
  double power = 0;  // buying power
  int64_t avail = 0; // bonds the players may still buy
  double accrued1 = 0;  // interest accrued on one bond
  double price = 0;
  std::string rate;  // the coupon as "7.50%"
  std::string due;   // the due year
  int32_t slot = 0;
  int64_t owned = 0;
  Quoted bid, ask;
  int64_t units = 0;
  double total = 0;    // cost of a purchase, net proceeds of a sale
  double accrued = 0;  // interest accrued on the bonds traded
  double gain = 0;     // realized by a sale
};

bool IsBuy(const CorpOrder& o);
// Trading in defaulted bonds carries no accrued interest.
bool InDefault(GameState& g, const CorpOrder& o);
// The purchase and the sale after the quote.
void CorpPurchase(GameState& g, CorpOrder& o);
void CorpSale(GameState& g, CorpOrder& o);

// `price` formatted by `mask`, trimmed and read back.
Quoted QuotePrice(double price, const char* mask);

// "$1,000" and the currency's unit word: one bond's face.
std::string BondFace(GameState& g);
// The commission as the texts show it.
std::string CommissionText(GameState& g, const char* mask = "* ###.00");
// The number of bonds the player types; 0 for Cancel, and for text or a
// count below 1 after a notice (AskOrderCount).
int64_t AskBonds(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested);
// A box of the order with the question icon and Yes, No and Cancel.
platform::Answer Review(GameState& g, const std::string& text, const std::string& caption);
// The two questions that close every review text.
std::string ReviewClose();
// The broker's letter of a bond trade.
void ShowBondLetter(GameState& g, const std::string& notice);
// Books the purchase's money: cash less the total and the accrued interest
// bought, which counts against the period's income.
void PayForBonds(GameState& g, int32_t p, double cost, double accrued);
// The accrued interest an order of `units` bonds pays or receives, in whole
// cents as its texts show it, so that the cash moves by the amount shown.
double OrderAccrued(GameState& g, int64_t units, int32_t bond);

}  // namespace tess::bond_desk
