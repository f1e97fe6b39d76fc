// The sale branch of the stock order desk: the share count, block pricing,
// the proceeds, the review with the capital gain, and the booking with a
// proportional cost basis.
#include <cmath>
#include <string>

#include "market/holdings.h"
#include "platform/ui.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/stock_desk_steps.h"

namespace tess::desk {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

std::string HeldText(const StockOrder& o) { return Num("* ####,", static_cast<double>(o.held)); }

// The count, asked until it is within the holding; 0 ends.
int64_t SaleCount(GameState& g, const StockOrder& o) {
  // The prompt is built once, before the loop, because the holding does not change while the
  // player is being asked.
  std::string prompt = "You currently own " + HeldText(o) + " shares of " + text::EndSentence(g.CorpName(o.c)) +
                       " Enter below the number of shares you wish to sell:";
  if (o.held == 1) prompt = text::Replace(prompt, "1 shares", "one share");
  for (;;) {
    // The whole holding is suggested. A preset count plays no part in a sale.
    const int64_t n = AskShares(g, prompt, "Enter Number of Shares To Sell", o.held);
    // Zero and negative counts pass this test too; Sale ends the order on them.
    if (n <= o.held) return n;
    Notice(g, "ERROR: You only own " + HeldText(o) + " share" + (o.held > 1 ? "s" : "") + " of " + g.CorpName(o.c));
  }
}

// A sale whose proceeds do not cover the commission costs money.
bool ProceedsAccepted(GameState& g, const StockOrder& o) {
  // Selling 5 shares at 1.50 brings 7.50 less 10, or -2.50, and needs the player's consent.
  // Proceeds of exactly zero go through without a question.
  if (o.total >= 0) return true;
  const Answer a = AskBox(g,
                          "The proceeds of this small sale would be less than the commission. Are you sure you "
                          "want to make this sale, since it will actually cost you money, out of pocket?",
                          "Negative Net Proceeds If You Sell", Buttons::kYesNoCancel, Icon::kQuestion);
  if (a == Answer::kYes) return true;
  // No and Cancel are treated alike here: both end the order, with no return to the quote.
  Notice(g, "Proposed sale of " + g.CorpName(o.c) + " stock is canceled....");
  return false;
}

std::string GainsSoFar(GameState& g, int32_t p) {
  const auto gains = static_cast<double>(g.CapGains(p));
  std::string what;
  // Gains from -1 to 0.5 count as nothing to report and give an empty text. The wording says loss
  // or gain, so the amount is shown without its sign.
  if (gains < -1)
    what = "(You have a capital loss carryover to date, of ";
  else if (gains > 0.5_sgl)
    what = "(You have net capital gains so far this year, of ";
  else
    return "";
  return what + text::Trim(g.CurrencySym) + Num("* ####,", std::fabs(gains)) + ")" + kCR + kCR;
}

std::string ExpectedGain(GameState& g, double gain) {
  // The rounded text decides, not the number: a gain of 0.30 shows as "0" and is therefore worded
  // as zero.
  const std::string amount = Num("* ###,", std::fabs(gain));
  return std::string("You will have a capital ") + (gain < 0 ? "loss" : "gain") + " of approximately " +
         (amount == "0" ? "zero" : Amount(g, "* ###,", std::fabs(gain))) + " on the sale.";
}

Answer ReviewSale(GameState& g, const StockOrder& o) {
  // The division needs a positive holding. Sale guarantees it, since it stops on counts below 1
  // and SaleCount allows none above o.held.
  const double avg = static_cast<double>(g.HoldCost(o.k, o.p)) / static_cast<double>(o.held);
  const std::string t =
      "PLEASE REVIEW THE TERMS OF YOUR PROPOSED STOCK SALE:" + kCR + kCR + "You will be selling " +
      Num("* ####,", static_cast<double>(o.n)) + (o.n == 1 ? " share " : " shares ") + "of the stock of " +
      g.CorpName(o.c) + " at a price of " + o.bid_text + ", less a commission of " +
      Amount(g, "* ###,.00", kCommission) + ", for a net sales price of " + Amount(g, "* ####,.00", o.total) +
      ". Your average cost was " + Amount(g, "* ####,.00", avg) + " per share." + kCR + kCR + GainsSoFar(g, o.p) +
      ExpectedGain(g, o.total - static_cast<double>(o.n) * avg) + kCR + kCR +
      "Click on 'YES' to place this trade, 'NO' to change it, or 'CANCEL' to cancel the trade." + kCR + kCR +
      "ARE THESE TERMS CORRECT, FOR THE TRADE YOU WISH TO EXECUTE?";
  return AskBox(g, t, "Review Terms of Proposed Sale", Buttons::kYesNoCancel, Icon::kQuestion);
}

// The cost basis goes in proportion to the shares sold.
void BookSale(GameState& g, StockOrder& o) {
  // The proceeds are already net of the commission, which therefore also reduces the realized
  // gain.
  g.Cash(o.p) += o.total;
  // This is a reference into the holdings, so the changes to cost below update the player's
  // position directly.
  long double& cost = g.HoldCost(o.k, o.p);
  // Selling everything frees the slot and sets the cost to exactly zero, so no rounding remainder
  // stays behind.
  if (o.n == o.held) {
    g.HoldCorp(o.k, o.p) = 0;
    o.realized = o.total - static_cast<double>(cost);
    cost = 0;
  } else {
    // With a cost of 10,008 for 200 shares, selling 100 takes out 5,004. Net proceeds of 5,490
    // then realize 486, and 5,004 stays with the remaining shares, so their average cost is
    // unchanged.
    const long double sold = cost * o.n / o.held;
    o.realized = o.total - static_cast<double>(sold);
    cost -= sold;
  }
  // The division above relies on o.held, the count from before the sale, which this line leaves
  // alone.
  g.HoldShares(o.k, o.p) -= o.n;
  // The amount is signed, so a loss lowers the running total that GainsSoFar shows at the next
  // review.
  g.CapGains(o.p) += o.realized;
  if (o.impact != 0) {
    g.MktValue(o.c) *= o.impact;
    // The mirror of a block purchase, which raises the premium by the same 10.
    g.PricePremium(o.c) -= 10;
  }
}

// The sale is confirmed: the screen is refreshed, the broker's letter names
// the gain or loss, and a closed position closes the trading window.
void ConfirmSale(GameState& g, const StockOrder& o) {
  UpdateAll(g);
  PakArray(g);
  std::string letter = BrokerLetter(g, o);
  PostTradeHeadline(g, o);
  letter += kCR + kCR + "You realized a capital " + (o.realized < 0 ? "loss" : "gain") + " of " +
            Amount(g, "* ####,.00", std::fabs(o.realized)) + " on the transaction.";
  // The slot is looked up again after the booking, because o.k and o.held still describe the
  // position before the sale. Zero means that no position is left.
  const bool still_long = HoldingSlot(g, o.p, o.c) > 0;
  if (HoldingSlot(g, o.p, o.c) == 0) {
    CloseTradingWindow(g);
    letter += " This closes out your position in the stock of " + text::EndSentence(g.CorpName(o.c));
  }
  // The halfway move to the block price is made only while the player still holds shares. After a
  // complete sale, the impact factor applied in BookSale is the only price change made by this
  // branch.
  if (still_long) MoveToBlockPrice(g, o);
  ShowConfirmation(g, letter);
}

}  // namespace

// Runs the sale from count to letter. Nothing is booked until the review is answered with Yes, so
// each earlier return leaves cash and holdings as they were.
Next Sale(GameState& g, StockOrder& o) {
  o.n = SaleCount(g, o);
  // PriceBlock may replace o.bid and its text with the block price, so the proceeds can be
  // computed only after it.
  if (o.n <= 0 || !PriceBlock(g, o, o.bid, o.bid_text)) return Next::kDone;
  o.total = o.bid * static_cast<double>(o.n) - kCommission;
  if (!ProceedsAccepted(g, o)) return Next::kDone;
  const Answer a = ReviewSale(g, o);
  // No returns to the quote, which resets the block values and the bid; Cancel ends the order.
  if (a == Answer::kNo) return Next::kRequote;
  if (a != Answer::kYes) return Next::kDone;
  BookSale(g, o);
  ConfirmSale(g, o);
  return Next::kDone;
}

}  // namespace tess::desk
