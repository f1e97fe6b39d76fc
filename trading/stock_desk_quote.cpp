// The desk's prices: the quote with its rating, yield, trend, bid and ask;
// the share count typed in; and the block price of a large order.
#include <cstdlib>
#include <string>

#include "market/dividends.h"
#include "market/model_utils.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/desk_figures.h"
#include "reports/history_stats.h"
#include "shell/calendar.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/large_orders.h"
#include "trading/stock_desk_steps.h"

namespace tess::desk {

std::string TrendLine(GameState& g, int32_t c) {
  const int32_t r = TrendRun(g, c);
  std::string t;
  if (r == 0) {
    const int32_t pct = PctChange(g, c, 3);
    // Without a run of rising or falling months, the change over 3 months is used, and a move of
    // 5% or less either way counts as no trend.
    if (std::abs(pct) <= 5) return "";
    t = std::string(pct < 0 ? "Down" : "Up") + text::Str(std::abs(pct)) + "% in the last 3";
  } else {
    t = std::string(r < 0 ? "Falling for" : "Rising for") + NumberWord(g, r, 0, 0) + " consecutive";
  }
  return "Stock Price Trend: " + t + " months" + kCR;
}

// Bid and ask rounded to cents; equal texts would show no spread, so the
// ask text then shows one cent more while its value stays.
void BidAndAsk(StockOrder& o) {
  // The spread is 0.1% each way: a price of 50.00 gives 49.95 and 50.05. At 2.00 both sides round
  // to 2.00, so the ask text reads 2.01 while o.ask stays 2.00.
  o.bid = CentsOf(o.price * 0.999_sgl, o.bid_text);
  o.ask = CentsOf(o.price * 1.001_sgl, o.ask_text);
  if (o.bid_text == o.ask_text) o.ask_text = Num("* ####,.00", o.ask + 0.01_sgl);
}

namespace {

std::string PositionLine(const StockOrder& o) {
  // A short position has a negative count and is treated like no position: only the line break is
  // written.
  if (o.held <= 0) return kCR;
  const std::string t = "(You currently own " + Num("* ###,", static_cast<double>(o.held)) + " shares)";
  return (o.held == 1 ? text::Replace(t, "shares", "share") : t) + kCR + kCR;
}

std::string QuoteText(GameState& g, const StockOrder& o, double yield) {
  const int32_t c = o.c;
  std::string t = "STOCK QUOTE:  " + g.CorpName(c) + " (" + g.Sym(c) + ")" + kCR + kCR + "Credit Rating:  " +
                  g.RatingText + kCR + "Analyst's Stock Rating:  " + text::UCase(g.RatingWord) + kCR +
                  "Dividend Yield:  " + Num("* ###.0", yield) + "%" + kCR + TrendLine(g, c) +
                  "Last Price: " + Num("####.00", o.price) + kCR + "Quoted Prices (Bid / Ask):  Bid " +
                  o.bid_text + " / Ask " + o.ask_text + kCR;
  // The number available limits purchases only, so a sale quote leaves it out.
  if (IsBuy(o)) t += "Number of Shares Available: " + Num("* ###,", static_cast<double>(o.avail)) + kCR;
  return t + PositionLine(o) + "There is a commission of " + Amount(g, "* ###.00", kCommission) +
         " on all stock trades." + kCR + kCR + "DO YOU WANT TO PLACE AN ORDER TO " + text::UCase(o.verb) +
         " THIS STOCK?";
}

}  // namespace

double CentsOf(double price, std::string& text_out) {
  text_out = Num("* ####,.00", price);
  // The thousands commas are removed before the text is read back, so 1,234.56 yields 1234.56.
  // Totals are thus computed from the very price the player sees.
  return text::Val(text::Replace(text_out, ",", ""));
}

bool Quote(GameState& g, StockOrder& o) {
  // A requote runs through here again, so the impact of a block order that was not booked must not
  // carry over.
  o.impact = 0;
  CorpInfoItems(g, o.c);
  g.ResearchRating = StockRatingLine(g, o.c);
  ShowQuotedRating(g, o.c);
  const double yield = DivYield(g, o.c);
  // The bid and ask must be set before QuoteText, which prints their texts.
  BidAndAsk(o);
  const auto a = AskBox(g, QuoteText(g, o, yield), g.Sym(o.c) + " Stock Quotation", platform::Buttons::kYesNo,
                        platform::Icon::kQuestion);
  if (a != platform::Answer::kYes) return false;
  // A price that would round to 0.99 or less ends the company's block marking, whether for a
  // purchase or a sale.
  if (o.price < 0.995_sgl && g.LargeOrderCorp == o.c) g.LargeOrderCorp = 0;
  // A block price left from an earlier pass would make MoveToBlockPrice shift the stock after an
  // ordinary trade.
  o.block = 0;
  return true;
}

int64_t AskShares(GameState& g, const std::string& prompt, const std::string& title, int64_t suggested) {
  return AskOrderCount(g, prompt, title, Num("* ####,", static_cast<double>(suggested)), suggested, "shares");
}

bool PriceBlock(GameState& g, StockOrder& o, double& quote, std::string& quote_text) {
  // A stock under a dollar is never block-priced on a sale.
  return PriceBlock(g, o, quote, quote_text, g.LargeOrderCorp, !IsBuy(o));
}

bool PriceBlock(GameState& g, StockOrder& o, double& quote, std::string& quote_text, int32_t& marker,
                bool cheap_unmarks) {
  // The threshold is drawn anew on each call, between 5,000 and 10,000: an order of 7,500 marks
  // the company when the draw is 0.5 or less. The marker holds one company, so marking another
  // replaces it.
  if (static_cast<double>(o.n) >= 5000 + 5000 * g.rng.Rnd()) marker = o.c;
  if (cheap_unmarks && o.price < 0.995_sgl && marker == o.c) marker = 0;
  // An unmarked company or a count below 5,000 trades at the ordinary quote. Once marked, a
  // company is block-priced for any order of 5,000 or more, whatever the draw.
  if (o.n < 5000 || marker != o.c) return true;
  const double block = LargeOrderPrice(g, o.n, quote, o.c, o.mode, 0);
  // The price impact is picked up from g.PassVal1 straight after this call, and the field is then
  // cleared so that the value is not read twice.
  o.impact = g.PassVal1;
  g.PassVal1 = 0;
  if (block == 0) return false;
  // o.block keeps the price as returned, for the later market move, while the quote is rounded to
  // cents for the totals and texts.
  o.block = block;
  quote = CentsOf(block, quote_text);
  return true;
}

}  // namespace tess::desk
