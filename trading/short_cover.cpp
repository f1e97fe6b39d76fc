// The short cover order: the player buys back shares of a short position in
// the selected company.
#include <cmath>
#include <string>

#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/short_orders.h"
#include "trading/short_positions.h"

namespace tess {
namespace {

using desk::kCommission;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shorts::Count;

// Carries one order through the steps of Cover. Quote fills the figures that hold for the whole
// order, while the count and the block price in o may change on every pass of the loop.
struct ShortCoverOrder {
  desk::StockOrder o;
  int64_t owed = 0;        // shares short before the order
  double buying_power = 0;
  double v0 = 0;           // the company's market value at the quote
  double basis = 0;        // tax basis per share
  double gain = 0;         // realised gain, whole currency units
};

std::string Money(GameState& g, double value) { return text::Trim(g.CurrencySym) + Num("* ####,.00", value); }

bool HasShortToCover(GameState& g, ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  // -3 is GetShortData's answer for a player without any short position. The query also marks all
  // players' shorts to market.
  if (GetShortData(g, 0, o.p) == -3) {
    Notice(g, g.CurPlayerName + " does not have any short positions to cover, at present.");
    return false;
  }
  // HoldingSlot gives a short position as a negative slot, so -7 becomes slot 7, while a long
  // position or none leaves 0 or less and is refused.
  s.o.k = -HoldingSlot(g, o.p, o.c);
  if (s.o.k > 0) return true;
  Notice(g, g.CurPlayerName + " does not have a short position in the stock of " + text::EndSentence(g.CorpName(o.c)));
  return false;
}

void Quote(GameState& g, ShortCoverOrder& s) {
  desk::StockOrder& o = s.o;
  MarkToMarket(g);
  // Short shares are stored as a negative count: -500 in the slot means 500 owed.
  s.owed = -g.HoldShares(o.k, o.p);
  CorpInfoItems(g, o.p);
  // Has to be copied here, because QuotePrices next loads the company's figures over the player's.
  s.buying_power = g.BorrowPower;
  shorts::QuotePrices(g, o);
  // Kept so that Book can put the market value back after booking at a block price.
  s.v0 = g.MktValue(o.c);
  const std::string t = shorts::QuoteHead(g, o) + "Last Price: " + g.PriceText + kCR + shorts::BidAskLine(o) +
                        "(You are currently short " + Count(s.owed) + " shares)" + kCR + kCR +
                        "Click on \"OK\" to enter an order to buy back the stock. There is a commission of " +
                        Amount(g, "* ###.00", kCommission) + " on all stock trades.";
  AskBox(g, t, g.Sym(o.c) + " Stock Quotation", Buttons::kOk, Icon::kNone);
  // HasShortToCover made sure that owed is above 0. A cost of 20,000 on 500 shares gives a basis
  // of 40.00.
  s.basis = std::fabs(static_cast<double>(g.HoldCost(o.k, o.p)) / static_cast<double>(s.owed));
}

// The share count, asked until it is within the position; 0 or less ends.
int64_t ShareCount(GameState& g, const ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  const std::string prompt = "Enter the number of shares of the stock of " + g.CorpName(o.c) +
                             " that you wish to buy to cover." + kCR + kCR + "Current asked price: " + o.ask_text +
                             kCR + "Tax basis per share: " + Num("* ###,.00", s.basis);
  for (;;) {
    const int64_t n = shorts::AskCount(g, prompt, g.Sym(o.p) + " -- Stock Short Cover Purchase", s.owed);
    // Only the upper limit is checked here; 0 and the -1 of a cancelled box go back to Cover,
    // which treats them differently.
    if (n <= s.owed) return n;
    AskBox(g,
           "ERROR .... YOU ARE ONLY SHORT " + Count(s.owed) + " SHARES OF THE STOCK OF " +
               text::EndSentence(g.CorpName(o.c)),
           g.ProgTitle, Buttons::kOk, Icon::kStop);
  }
}

bool PriceLargeCover(GameState& g, ShortCoverOrder& s) {
  desk::StockOrder& o = s.o;
  // A refusal ends the whole order, not just this pass.
  if (!desk::PriceBlock(g, o, o.ask, o.ask_text, g.CoverLargeCorp, true)) return false;
  // This is a warning only: the order goes on to Review, where the player can still turn it down.
  if (s.buying_power - kCommission < 0.01_sgl * static_cast<double>(o.n) * o.ask)
    Notice(g, "CAUTION: You may not have sufficient funds for the buyback, and may receive a margin call after "
                "the transaction");
  return true;
}

// Amounts from -1 to 0.5 count as nothing and give an empty text, so the review runs straight on
// to the estimate.
std::string CapGainsNote(GameState& g, double cap_gains) {
  if (cap_gains < -1)
    return "(You have a capital loss carryover to date, of " + Money(g, std::fabs(cap_gains)) + ")" + kCR + kCR;
  if (cap_gains > 0.5_sgl)
    return "(You have net capital gains so far this year, of " + Money(g, std::fabs(cap_gains)) + ")" + kCR + kCR;
  return "";
}

Answer Review(GameState& g, const ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  const double n = static_cast<double>(o.n);
  // The gain is the basis of the shares less the price and commission: 100 shares with a basis of
  // 40.00, asked at 30.00, give 4,000 less 3,000 less the commission. It is an estimate because
  // the booking works from the market value, not from the asked price.
  const double estimate = text::RoundHalfEven(n * s.basis - (n * o.ask + kCommission));
  const std::string size = estimate == 0 ? "zero" : Amount(g, "* ####,.00", std::fabs(estimate));
  std::string t = "PLEASE REVIEW THE TERMS OF YOUR PROPOSED SHORT COVERING PURCHASE:" + kCR + kCR +
                  "You will be buying back " + Count(o.n) + " shares of the stock of " + g.CorpName(o.c) +
                  ", which you are currently short, at a price of " + o.ask_text + " per share, plus a commission of " +
                  Amount(g, "* ###.00", kCommission) + "." + kCR + kCR +
                  CapGainsNote(g, static_cast<double>(g.CapGains(o.p))) + "You will have a capital " +
                  (estimate < 0 ? "loss" : "gain") + " of approximately " + size + " on the covering transaction." +
                  kCR + kCR + "Click on 'YES' to place this trade, 'NO' to change it, or 'CANCEL' to cancel the trade." +
                  kCR + kCR + "ARE THESE TERMS CORRECT, FOR THE TRADE YOU WISH TO EXECUTE?";
  if (o.n == 1) t = text::Replace(t, "shares", "share");
  return AskBox(g, t, "Review Terms of Proposed Purchase", Buttons::kYesNoCancel, Icon::kQuestion);
}

// The purchase is booked at the block price, if any, which then gives way
// to the quoted market value again.
void Book(GameState& g, ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  ++g.TurnTrades;
  // BuyBack takes its price from MktValue, so scaling that value is what makes the block price
  // count. An impact of 0 means no block price was agreed.
  if (o.impact > 0) g.MktValue(o.c) *= o.impact;
  ShortCover(g, 4, o.p, o.c, o.n);
  g.MktValue(o.c) = s.v0;
  // BuyBack leaves the realised gain in PassVal1, which is read before anything else can overwrite
  // it and then cleared.
  s.gain = text::RoundHalfEven(g.PassVal1);
  g.PassVal1 = 0;
}

void Confirm(GameState& g, const ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  std::string t = desk::BrokerLetterHead(g) + "SHORT COVERING CONFIRMATION NOTICE:  " + kCR + kCR +
                  "You have bought back " + Count(o.n) + (o.n == 1 ? " share" : " shares") + " of the stock of " +
                  g.CorpName(o.c) + ", in a short covering transaction.";
  if (s.gain != 0)
    t += kCR + kCR + "A " + (s.gain > 0 ? "gain" : "loss") + " of " + Amount(g, "* ####,.00", std::fabs(s.gain)) +
         " was realized on the transaction.";
  // A fully covered slot has been cleared and no longer names the company, which is how a closed
  // position is told from a reduced one.
  if (g.HoldCorp(o.k, o.p) != o.c) {
    desk::CloseTradingWindow(g);
    t += kCR + kCR + "This closes out your entire short position in " + text::EndSentence(g.CorpName(o.c));
  }
  AskBox(g, t, "STOCK TRADE CONFIRMATION", Buttons::kOk, Icon::kNone);
  g.Headline = g.CurPlayerName + " has bought back " + Count(o.n) + " shares of " + g.Sym(o.c) + " (short).";
  AddNews(g, 0, 0);
}

// A large cover by a rich player sours the sentiment on the stock; a block
// price stays while the player is still short.
void AfterCover(GameState& g, const ShortCoverOrder& s) {
  const desk::StockOrder& o = s.o;
  // NetWorth below must be the player's after the trade, and g may still hold other figures.
  CorpInfoItems(g, o.p);
  const double n = static_cast<double>(o.n);
  // All three limits must be passed. With an ExchRate of 1 and a net worth of 2,000,000, buying
  // 20,000 shares at 25 costs 500,000, above the 400,000 limit, and takes 10 off the premium.
  if (n > g.ExchRate * 10000.0 && n * o.ask > 0.2_sgl * g.NetWorth && g.NetWorth > 1000000)
    g.PricePremium(o.c) -= 10;
  // Book has put the old market value back, so the block price is applied anew here. A negative
  // slot means that some of the short is left.
  if (o.impact != 0 && HoldingSlot(g, o.p, o.c) < 0) g.MktValue(o.c) *= o.impact;
}

// Nothing is booked until Review is answered with yes. A no starts another pass from the quoted
// price, and any other answer ends the order.
void Cover(GameState& g, ShortCoverOrder& s) {
  desk::StockOrder& o = s.o;
  g.ActivePlayer = o.p;
  if (g.ST(o.p) != 1 || !HasShortToCover(g, s)) return;
  Quote(g, s);
  const double quoted = o.price;
  for (;;) {
    o.impact = 0;
    o.price = quoted;
    desk::BidAndAsk(o);  // a block price of an earlier pass does not stay
    o.n = ShareCount(g, s);
    // A cancelled box ends quietly, whereas a typed 0 gets a notice.
    if (o.n < 0) return;
    if (o.n < 1) return Notice(g, "TRANSACTION IS CANCELED...");
    if (!PriceLargeCover(g, s)) return;
    const Answer a = Review(g, s);
    if (a == Answer::kYes) break;
    if (a != Answer::kNo) return;
  }
  Book(g, s);
  Confirm(g, s);
  AfterCover(g, s);
}

}  // namespace

void FrontShortCover(GameState& g) {
  // Declared outside the trapped step so that the last callback can still read the company from
  // it.
  ShortCoverOrder s;
  s.o = shorts::NewOrder(g, 1);
  Trap(g, "FrontShortCover", [&] { Cover(g, s); }, {}, [&] { return s.o.c; });
}

}  // namespace tess
