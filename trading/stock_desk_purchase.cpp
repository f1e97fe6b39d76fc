// The purchase branch of the stock order desk: the maximum, the share count,
// block pricing, the review, margin financing and the booking.
#include <algorithm>
#include <cmath>
#include <string>

#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/large_orders.h"
#include "trading/margin.h"
#include "trading/stock_desk_steps.h"

namespace tess::desk {
namespace {

using platform::Answer;

// How many shares the player may buy, and what limits it.
struct Maximum {
  // The smallest of three limits: buying power, shares available and the 5% rule. It is never
  // negative.
  int64_t max = 0;
  int64_t lim5 = 0;  // 5 % of the shares outstanding, less the shares held
  std::string plural;
};

// A round count of 100,000 or more reads one share too many.
int64_t TrimRoundCount(int64_t x) { return x > 100000 && x % 10000 == 1 ? x - 1 : x; }

// A player already above 5 % (after a buy-back, a reverse split or
// a conversion) may buy none, not a negative number.
Maximum PurchaseMaximum(GameState& g, const StockOrder& o) {
  Maximum m;
  // The commission is set aside first, and a cent is added to the ask as a margin for rounding.
  // Buying power of 10,000 at an ask of 49.99 gives 9,990 / 50.00 = 199.8, cut to 199 shares.
  m.max = static_cast<int64_t>(text::Fix(Div(o.bp - kCommission, o.ask + 0.01_sgl)));
  m.max = std::min(m.max, o.avail);
  // The factor is 5% of 100 million, the unit in which Shares is counted here: a value of 2 allows
  // 10,000,000 shares, less those already held.
  m.lim5 = std::max<int64_t>(0, static_cast<int64_t>(text::RoundHalfEven(g.Shares(o.c) * 5000000.0 -
                                                                         static_cast<double>(o.held))));
  m.max = std::max<int64_t>(0, std::min(m.max, m.lim5));
  m.max = TrimRoundCount(m.max);
  // Zero takes the plural as well, and only a maximum of exactly 1 reads "share".
  m.plural = m.max > 1 || m.max == 0 ? "s" : "";
  return m;
}

std::string MaxText(const Maximum& m) { return Num("* ####,", static_cast<double>(m.max)); }

std::string PurchasePrompt(GameState& g, const StockOrder& o, const Maximum& m) {
  std::string t = "Enter the number of shares to buy. You have enough buying power to buy " + MaxText(m) +
                  " share" + m.plural + " of " + g.CorpName(o.c) + " (" + g.Sym(o.c) + "):";
  // The wording names the limit that set the maximum. Availability is tested first, so it wins
  // when it equals the 5% limit; buying power is the default.
  if (m.max == o.avail) return text::Replace(t, "have enough buying power to buy", "can buy up to");
  if (m.max == m.lim5)
    return text::Replace(t, "have enough buying power to", "can") +
           " S.E.C. Rules limit you to owning 5% of the company.";
  return t;
}

std::string TooManyShares(GameState& g, const StockOrder& o, const Maximum& m) {
  std::string t = "ERROR: You can only buy " + MaxText(m) + " share" + m.plural + " of " + g.CorpName(o.c);
  // Here the 5% rule is tested before availability, the reverse of the prompt, so the regulation
  // is cited when both limits are equal.
  if (m.max == m.lim5) {
    if (m.max == 0) t = "ERROR: You cannot buy any more shares of " + g.CorpName(o.c);
    return t +
           ". Under Securites Exchange Act Regulations, you may not acquire more than 5% of the outstanding "
           "stock of a publicly-traded company without first filing under Section 13-D and receiving S.E.C. "
           "approval. (Not allowable in this simulation.)";
  }
  if (m.max == o.avail)
    t += ". That is the total number of publicly-traded shares available (those that are not owned by "
         "corporations or players).";
  return t;
}

// The count, asked until it is within the maximum; 0 ends.
int64_t PurchaseCount(GameState& g, const StockOrder& o, const Maximum& m) {
  const std::string prompt = PurchasePrompt(g, o, m);
  for (;;) {
    const int64_t n = o.preset > 0 ? o.preset : AskShares(g, prompt, "Enter Number of Shares To Buy", m.max);
    // Zero or a negative count goes back unchanged, and Purchase treats it as the end of the
    // order.
    if (n <= 0 || n <= m.max) return n;
    Notice(g, TooManyShares(g, o, m));
    // A preset count would come out the same on each pass, so asking again would never end; the
    // order is dropped after one notice.
    if (o.preset > 0) return 0;
  }
}

// At a block price the player may afford fewer shares.
bool PriceLargePurchase(GameState& g, StockOrder& o) {
  // PriceBlock receives o.ask and its text by reference. When it sets a block price, both are
  // replaced, and the total, the review and the letter all follow the new price.
  if (!PriceBlock(g, o, o.ask, o.ask_text)) return false;
  if (o.block == 0) return true;
  // The first maximum was worked out at the ordinary ask, so it is checked again. With buying
  // power of 500,010 and a block price of 50.00, 500,000 / 50.006 allows 9,998 shares, and an
  // order for 10,000 is cut to that.
  const auto max2 = static_cast<int64_t>(text::Fix(Div(o.bp - kCommission, o.block + 0.006_sgl)));
  if (o.n > max2) {
    o.n = max2;
    Notice(g, "Note: You can only afford to buy " + Num("* ###,", static_cast<double>(o.n)) + " share" +
                  (o.n > 1 ? "s" : "") + " at the higher price.");
  }
  return true;
}

// The terms are shown before any money or shares move. The price text and total must be final by
// now, because the booking uses the same total.
Answer ReviewPurchase(GameState& g, const StockOrder& o) {
  std::string t = "PLEASE REVIEW THE TERMS OF YOUR PROPOSED STOCK PURCHASE:" + kCR + kCR + "You will be buying " +
                  Num("* ####,", static_cast<double>(o.n)) + (o.n == 1 ? " share " : " shares ") +
                  "of the stock of " + g.CorpName(o.c) + " at a price of " + o.ask_text + " per share, " +
                  "plus a commission of " + Amount(g, "* ###,.00", kCommission) +
                  ", for a total purchase price of " + Amount(g, "* ####,.00", o.total) + "." + kCR + kCR +
                  "Click on 'YES' to place this trade, 'NO' to change it, or 'CANCEL' to cancel the trade." +
                  kCR + kCR + "ARE THESE TERMS CORRECT, FOR THE TRADE YOU WISH TO EXECUTE?";
  if (o.n == 1) t = text::Replace(t, "shares", "share");
  return AskBox(g, t, "Review Terms of Proposed Purchase", platform::Buttons::kYesNoCancel,
                platform::Icon::kQuestion);
}

// A total above the cash is borrowed on margin. False when the
// purchase cannot go through.
bool FinancePurchase(GameState& g, StockOrder& o) {
  // The one-cent tolerance keeps a rounding remainder from starting a margin loan.
  if (o.total <= g.Cash(o.p) + 0.01_sgl) return true;
  // Buying power gets 1% of slack: with 10,000, a total of up to about 10,100 still goes on to
  // financing.
  if (o.total > o.bp * 1.01_sgl) {
    Notice(g, "You lack the funds needed to make the purchase.... Transaction canceled.");
    return false;
  }
  double shortfall = o.total - g.Cash(o.p);
  CorpInfoItems(g, o.p);
  // A shortfall under 1% of the total is reduced by 1% before it is passed on: 50 on a purchase of
  // 10,000 becomes 49.50.
  if (shortfall < 0.01_sgl * o.total) shortfall *= 0.99_sgl;
  // Any result other than 6 ends the order with nothing booked by this desk.
  if (TransactionFinancing(g, shortfall) != 6) return false;
  // The flag changes only the letter's wording to a margin purchase; the booking is the same
  // either way.
  o.margin = true;
  return true;
}

void BookPurchase(GameState& g, const StockOrder& o) {
  g.Cash(o.p) -= o.total;
  // The slot is given its company only when no position existed; o.held is still the count from
  // before the trade.
  if (o.held == 0) g.HoldCorp(o.k, o.p) = static_cast<int16_t>(o.c);
  g.HoldShares(o.k, o.p) += o.n;
  // The total includes the commission, so the commission becomes part of the cost basis and lowers
  // the gain on a later sale.
  g.HoldCost(o.k, o.p) += o.total;
  if (o.impact != 0) {
    // Only a block order has a nonzero impact factor. It scales the market value here, before
    // MoveToBlockPrice averages the resulting price with the block price.
    g.MktValue(o.c) *= o.impact;
    g.PricePremium(o.c) += 10;
  }
  UpdateAll(g);
  PakArray(g);
}

void ConfirmPurchase(GameState& g, const StockOrder& o) {
  const std::string letter = BrokerLetter(g, o);
  PostTradeHeadline(g, o);
  // A held count of zero means this purchase opened the position, so the window is closed and must
  // be built again to include it.
  if (o.held == 0) CloseTradingWindow(g);
  MoveToBlockPrice(g, o);
  ShowConfirmation(g, letter);
}

}  // namespace

// Runs the purchase from limit to letter. Each early exit comes before BookPurchase, so cash and
// holdings are touched only after a Yes and successful financing.
Next Purchase(GameState& g, StockOrder& o) {
  const Maximum m = PurchaseMaximum(g, o);
  o.n = PurchaseCount(g, o, m);
  if (o.n <= 0 || !PriceLargePurchase(g, o)) return Next::kDone;
  // This must follow PriceLargePurchase, which can change both the ask and the count. 200 shares
  // at 49.99 come to 9,998 plus 10, or 10,008.
  o.total = kCommission + o.ask * static_cast<double>(o.n);
  const Answer a = ReviewPurchase(g, o);
  // No asks for a fresh quote instead of ending. Quote then clears the impact and block price and
  // rebuilds the bid and ask that block pricing overwrote.
  if (a == Answer::kNo) return Next::kRequote;
  if (a != Answer::kYes || !FinancePurchase(g, o)) return Next::kDone;
  BookPurchase(g, o);
  ConfirmPurchase(g, o);
  return Next::kDone;
}

}  // namespace tess::desk
