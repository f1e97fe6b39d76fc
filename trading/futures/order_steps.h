// The working values of one player futures order and the steps that the
// purchase (long or buy-back) and the sale (short or sell-off) share. Not
// for callers outside the two orders: they use trading/futures_desk.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/futures/futures_record.h"

namespace tess::futorder {

struct Order {
  int32_t trader = 0;
  std::string name;          // "OIL" .. "STOCKS"
  std::string display;       // "STOCK INDEX" for the index
  std::string lower, mixed;  // the display name in lower and in mixed case
  double fee = 0;            // the commission: 35 U.S. dollars in the game currency

  // ---- a new position ----
  double funds = 0;          // buying power
  double units = 0;          // of one contract
  std::string unit;          // "barrel", "ounce", ...
  int32_t month = 0, year = 0;
  std::string price_text;    // the trade price per unit as the quote table gave it
  double price = 0;
  std::string side;          // which price that is: "asked" (a purchase) or "bid" (a short sale)
  double futures_price = 0;  // the month's futures price, at which the position is valued
  double cv = 0;             // one contract's value in the game currency
  int64_t most = 0;          // contracts the order may have
  std::string bound_note;    // the exchange's sentence, when it and not the funds set `most`
  double cost = 0;           // of the contracts ordered

  // ---- closing a position ----
  int32_t slot = 0;          // the ledger element
  futures::Record held;      // its record
  int64_t held_count = 0;    // contracts in it, counted positive
  bool partial = false;      // part of the position closed, the record kept
  double gain = 0;           // of a partial close, after the commission

  int64_t n = 0;             // contracts traded
};

// The order's commodity (CommodSel) and names, the commission, and the
// trader's positions marked to market.
Order Begin(GameState& g, int32_t trader);

// An order that ends before it is booked: the desk window closes, then the
// notice (if any) is shown and the ledgers are compacted.
void Ending(GameState& g, const std::string& notice);

// ---- Opening a position ----

// The refusals of a new position: a credit rating below BBB (the notice
// says what `what` is refused, then `no_more`) and a ledger of 998 records
// (the notice begins with `limiter`). True when the order may go on; else
// the order has ended.
bool NewPositionAllowed(GameState& g, const Order& o, const std::string& what, const std::string& no_more,
                        const std::string& limiter);

// The contract size and unit name (false for an unknown commodity) and the
// delivery month picked from the quote table at the asking (mode 1) or bid
// (mode 2) price, which gives the contract value; false when the order ends.
bool Quote(GameState& g, Order& o, int32_t data_mode, int32_t quote_mode);

// Whether the funds pay one contract's deposit and the commission.
bool Affordable(const Order& o);

// "One gold futures contract for ... commission." and two line breaks.
std::string TermsText(GameState& g, const Order& o);

// The most contracts the funds pay for on 5 % margin, at least 1; error 151
// for a contract worth nothing.
void FundsMost(Order& o);

// The most contracts bounded by the exchange on `side` ("BUY", "SELL").
// False when the exchange refuses the order: it has said why.
bool ExchangeBound(GameState& g, Order& o, const std::string& side);

// Asks how many contracts, up to `most`, offering `most`; 0 for Cancel or
// anything below 1, and a number above `most` asks again.
int64_t AskCount(GameState& g, const std::string& prompt, const std::string& caption, int64_t most);

// Pays the 5 % deposit and the commission from cash into the margin
// account, after offering to borrow what the cash less `reserve` lacks for
// the deposit. False when the player declines.
bool PayDeposit(GameState& g, Order& o, double reserve);

// Stores the new record of `contracts` (negative: short) in the ledger.
void Book(GameState& g, const Order& o, int64_t contracts);

// The contracts' quantity in units, in millions from 10,000,000 on.
std::string Quantity(const Order& o);

// A confirmation's common head: the title, the trader in `role`, the date.
std::string ConfirmationHead(GameState& g, const Order& o, const std::string& title, const std::string& role);

// ---- Closing a position ----

// The position to close: `slot`, or the one the player picks from the
// report of his long (list mode 2) or short (3) positions in the
// commodity. False when the order ends (no pick, or not the trader's
// position on that side).
bool PickPosition(GameState& g, Order& o, int32_t slot, int32_t list_mode);

struct CloseTexts {
  std::string single_text, single_caption;  // confirming the close of one contract
  std::string prompt, caption;              // asking how many of several
  std::string headline;                     // of a partial close
};

// Closes the whole position (one contract after the confirmation box, all
// of several) or the part the player asks for. False when the player ends
// the order instead.
bool ClosePosition(GameState& g, Order& o, const CloseTexts& t);

// ---- Texts and boxes ----

// An information box and a stop box, each with OK only.
void NoteBox(GameState& g, const std::string& text, const std::string& caption);
void StopBox(GameState& g, const std::string& text, const std::string& caption);

// "March, 2031": the month's name, a comma and the year with its blank.
std::string MonthYear(GameState& g, double month, double year);

// The question for the number of contracts ("How many ... do you wish to
// <question>?") followed by what bounds the count: the exchange's note when
// its limit cut the count, else the contracts the funds cover (written with
// `mask`) and what they would `verb`.
std::string QuantityQuestion(GameState& g, const Order& o, const std::string& verb, const char* mask,
                             const std::string& question);

inline const std::string kQuote = "\"";

// Outside the United States the commission's words name the dollars.
std::string DollarCommission(const GameState& g, std::string text, const std::string& words,
                             const std::string& replaced);

// "COMMODITY" reads "STOCK INDEX" for the index.
std::string IndexWords(const Order& o, std::string text);

// " (" after one contract, "s (" after several.
std::string ContractsParen(int64_t n);

// Posts the headline when it is shorter than `limit` characters.
void PostShorter(GameState& g, const std::string& headline, std::size_t limit);

// The commission in the game currency, "$35.00" with its unit word.
std::string FeeText(GameState& g, const Order& o);

}  // namespace tess::futorder
