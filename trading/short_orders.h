// What the short sale and the short cover orders share: the quote and the
// input of a share count. Not for callers outside them: they use
// short_positions.h.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"
#include "trading/stock_desk_steps.h"

namespace tess::shorts {

// A buy (mode 1) or sell (mode 2) order of the current player for Selected.
desk::StockOrder NewOrder(GameState& g, int32_t mode);

// Values company o.c in quote mode: o.price, the bid and the ask, and the
// rating cells the quote shows.
void QuotePrices(GameState& g, desk::StockOrder& o);

// The quote's head down to the dividend yield and its line break.
std::string QuoteHead(GameState& g, const desk::StockOrder& o);

// "Quoted Prices (Bid / Ask):  Bid ... / Ask ..." and a line break.
std::string BidAskLine(const desk::StockOrder& o);

// A share count with thousands separators: "19,879".
std::string Count(int64_t n);

// The share count typed into an input box, rounded to a whole share; -1
// when the box was left empty or cancelled. An answer that is no number is
// told so and asked again.
int64_t AskCount(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested);

}  // namespace tess::shorts
