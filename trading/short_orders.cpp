/*
 * Builds the pieces of a stock order that the short desks share, from a blank order to its prices,
 * quote text and share count. An order starts in NewOrder and gets its prices from QuotePrices,
 * which must run before BidAskLine has anything to print. Figures pass through shared cells of g
 * on the way.
 */
#include "trading/short_orders.h"

#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/desk_figures.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"

namespace tess::shorts {

desk::StockOrder NewOrder(GameState& g, int32_t mode) {
  desk::StockOrder o;
  o.mode = mode;
  o.p = g.PLAYER;
  o.c = g.Selected;
  o.verb = mode == 1 ? "buy" : "sell";
  return o;
}

void QuotePrices(GameState& g, desk::StockOrder& o) {
  // Overwrites the figures g held for another holder, so a caller must copy those it still needs
  // first.
  CorpInfoItems(g, o.c);
  g.PriceMode = 0;
  StockPrice(g, o.c);
  o.price = g.SharePrice;
  desk::BidAndAsk(o);
}

std::string QuoteHead(GameState& g, const desk::StockOrder& o) {
  g.ResearchRating = StockRatingLine(g, o.c);
  ShowQuotedRating(g, o.c);
  return "STOCK QUOTE:  " + g.CorpName(o.c) + " (" + g.Sym(o.c) + ")" + kCR + kCR + "Credit Rating:  " +
         g.RatingText + kCR + "Analyst's Rating:  " + text::UCase(g.RatingWord) + kCR + "Dividend Yield:  " +
         Num("* ###.0", DivYield(g, o.c)) + "%" + kCR;
}

std::string BidAskLine(const desk::StockOrder& o) {
  return "Quoted Prices (Bid / Ask):  Bid " + o.bid_text + " / Ask " + o.ask_text + kCR;
}

std::string Count(int64_t n) { return Num("* ####,", static_cast<double>(n)); }

int64_t AskCount(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested) {
  const std::optional<double> typed =
      AskTypedNumber(g, prompt, title, Count(suggested) + " shares", CountTakes("shares", suggested));
  // An empty answer becomes -1, which keeps it apart from a typed 0.
  if (!typed) return -1;
  return static_cast<int64_t>(text::RoundHalfEven(*typed));
}

}  // namespace tess::shorts
