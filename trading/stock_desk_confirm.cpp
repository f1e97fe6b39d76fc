// The end of a booked stock trade: the broker's letter, the headline, the
// trading window, the market move of a block and the transaction count.
#include <string>

#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/stock_desk_steps.h"

namespace tess::desk {

// Both texts in g are read at call time, so the letter carries the player and broker current at
// that moment. It ends with an empty line, and the caller appends its notice directly.
std::string BrokerLetterHead(GameState& g) {
  return g.BrokerName + kCR + "Investment Brokers and Advisers" + kCR + "1 Wall Street" + kCR + "New York, NY" +
         kCR + kCR + "Customer Name:  " + g.CurPlayerName + kCR + kCR + TradeDateText(g) + kCR + kCR;
}

// The price comes from ask_text or bid_text, which PriceBlock has already overwritten for a block
// order, so the letter quotes the price actually traded.
std::string BrokerLetter(GameState& g, const StockOrder& o) {
  const bool buy = IsBuy(o);
  const std::string verb_phrase = !buy ? "sold " : o.margin ? "made a margin purchase of " : "purchased ";
  std::string t = BrokerLetterHead(g) + "CONFIRMATION NOTICE:" + kCR + kCR + "You have " + verb_phrase +
                  Num("* ####,", static_cast<double>(o.n)) + (o.n == 1 ? " share " : " shares ") + "of " +
                  g.CorpName(o.c) + " (" + g.Sym(o.c) + ") at " + text::Trim(g.CurrencySym) +
                  (buy ? o.ask_text : o.bid_text) + " per share, for a " + (buy ? "total cost" : "net sale price") +
                  " of " + Amount(g, "* ####,.00", o.total) + ", including a commission of " +
                  Amount(g, "* ###,.00", kCommission);
  // A sale's total is already net of the commission, so the wording changes from including it to
  // coming after it.
  if (!buy) t = text::Replace(t, "including", "after");
  return t + ".";
}

void PostTradeHeadline(GameState& g, const StockOrder& o) {
  std::string h = g.CurPlayerName + " " + (IsBuy(o) ? "buys " : "sells ") + Num("* ####,", static_cast<double>(o.n)) +
                  " shares of " + g.Sym(o.c) + " at " + text::Trim(g.CurrencySym) +
                  (IsBuy(o) ? o.ask_text : o.bid_text);
  // The suffix is 8 characters long, so a headline of at most 66 grows to at most 74; longer ones
  // go without it.
  if (h.size() < 67) h += " a share";
  if (o.n == 1) h = text::Replace(h, "shares", "share");
  g.Headline = h;
  AddNews(g, 0, 0);
}

// Only the multi-screen edition has a trading window.
void CloseTradingWindow(GameState& g) {
  // With no window open there is nothing to close, and the flag stays as it is.
  if (g.SingleScreen == 1 || g.Form25Open == 0) return;
  if (const platform::FormHandle f = g.ui().FindForm("FORM25")) g.ui().EndForm(f, 0);
  // The flag is cleared even when no such form was found, so it cannot stay set for a window that
  // is gone.
  g.Form25Open = 0;
}

void MoveToBlockPrice(GameState& g, const StockOrder& o) {
  if (o.block == 0) return;
  // Market value divided by shares is the current price. With a value of 500, 10 shares and a
  // block price of 52, the price of 50 becomes (50 + 52) / 2 = 51 and the value 510.
  g.MktValue(o.c) = g.Shares(o.c) * (Div(g.MktValue(o.c), g.Shares(o.c)) + o.block) / 2;
}

void ShowConfirmation(GameState& g, const std::string& letter) {
  AskBox(g, letter, "STOCK TRADE CONFIRMATION", platform::Buttons::kOk, platform::Icon::kNone);
  // The count rises only here, after the booking, so a declined or canceled order uses up no
  // transaction.
  ++g.TurnTrades;
}

}  // namespace tess::desk
