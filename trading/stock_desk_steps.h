// The steps of the stock order desk, shared by its purchase and sale
// branches. Not for callers outside the desk: they use stock_desk.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess::desk {

inline constexpr double kCommission = 10;  // on every stock trade, never converted

// One order's working values, from the entry checks to the letter.
struct StockOrder {
  int32_t mode = 1;       // 1 buy, 2 sell
  int32_t p = 0;          // the player
  int32_t c = 0;          // the company
  int64_t preset = 0;     // share count decided by the caller; 0 asks
  std::string verb;       // "buy" or "sell"
  double bp = 0;          // buying power for the whole order
  int64_t avail = 0;      // shares the players may still buy
  double price = 0;
  int32_t k = 0;          // the player's slot for c
  int64_t held = 0;       // shares held, negative when short
  double bid = 0, ask = 0;
  std::string bid_text, ask_text;
  double impact = 0;      // price-impact factor of a block order; 0 none
  double block = 0;       // block price of this pass; 0 none
  int64_t n = 0;          // shares traded
  double total = 0;       // total cost of a purchase, net proceeds of a sale
  bool margin = false;    // the purchase was financed on margin
  double realized = 0;    // capital gain realized by a sale
};

// What a branch wants after its review.
enum class Next { kDone, kRequote };

bool IsBuy(const StockOrder& o);

// Entry checks: false when the desk stops (after its notice or hand-over).
bool EntryChecks(GameState& g, StockOrder& o);
// The quote and the question whether to place the order; false ends it.
bool Quote(GameState& g, StockOrder& o);

Next Purchase(GameState& g, StockOrder& o);
Next Sale(GameState& g, StockOrder& o);

// The share count typed into an input box, rounded to a whole share; 0 for
// Cancel, and for a count below 1 after a notice (AskOrderCount).
int64_t AskShares(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested);
// Prices a block of n shares at `quote` when the company is marked for it:
// false when the player declines. Sets block, impact and the quote's value
// and text (the ask of a purchase, the bid of a sale).
bool PriceBlock(GameState& g, StockOrder& o, double& quote, std::string& quote_text);
// The same with the company marker of another desk (`marker`); a stock under
// a dollar is never block-priced when `cheap_unmarks` is set.
bool PriceBlock(GameState& g, StockOrder& o, double& quote, std::string& quote_text, int32_t& marker,
                bool cheap_unmarks);
// Bid and ask of o.price rounded to cents, with their texts.
void BidAndAsk(StockOrder& o);
// "Stock Price Trend: ... months" and a line break; empty without a trend.
std::string TrendLine(GameState& g, int32_t c);
// A price rounded to cents through its text: the value and the text match.
double CentsOf(double price, std::string& text_out);

// The broker's confirmation letter and the headline of a booked trade.
std::string BrokerLetter(GameState& g, const StockOrder& o);
// The letterhead down to the empty line before the notice.
std::string BrokerLetterHead(GameState& g);
void PostTradeHeadline(GameState& g, const StockOrder& o);
// Closes the trading window so that it is rebuilt with the new position.
void CloseTradingWindow(GameState& g);
// A block order moves the stock halfway to its block price.
void MoveToBlockPrice(GameState& g, const StockOrder& o);
// Shows the letter and counts the transaction.
void ShowConfirmation(GameState& g, const std::string& letter);

}  // namespace tess::desk
