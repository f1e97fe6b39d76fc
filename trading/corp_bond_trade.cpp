// The purchase and the sale of a corporate bond order, after its quote.
#include <algorithm>
#include <cmath>
#include <string>

#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/bond_order_steps.h"
#include "trading/bonds.h"
#include "trading/desk_text.h"
#include "trading/margin.h"

namespace tess::bond_desk {
namespace {

using platform::Answer;

std::string Count(int64_t n, const char* mask = "* ####,") { return Num(mask, static_cast<double>(n)); }
// The face of n bonds: "$10,000", without the unit word.
std::string FaceOf(GameState& g, int64_t n) {
  return text::Trim(g.CurrencySym) + Num("* ####,", 1000.0 * static_cast<double>(n));
}
std::string Money(GameState& g, double v) { return Amount(g, "* ####,.00", v); }

void PostHeadline(GameState& g, const CorpOrder& o) {
  // The sale headline has no space of its own before the rate, so one is added here; the purchase
  // headline brings its own.
  std::string rating = IsBuy(o) ? o.rate : " " + o.rate;
  // Ratings up to 6 count as junk, but the word is left out when the player's name has 20
  // characters or more.
  if (g.CredRating(o.c) <= 6 && g.CurPlayerName.size() < 20) rating += " junk";
  g.Headline = IsBuy(o) ? g.CurPlayerName + " buys " + FaceOf(g, o.units) + " " + "(face amount) of " + g.Sym(o.c) +
                              " " + rating + " bonds"
                        : g.CurPlayerName + " sells " + FaceOf(g, o.units) + " (face value) of " + g.Sym(o.c) +
                              rating + " bonds.";
  AddNews(g, 0, 0);
}

// The common end of both trades, called once the books are changed, so that the refreshed windows
// show the new holdings. An order given up earlier never gets here and is not counted in
// TurnTrades.
void Complete(GameState& g, const CorpOrder& o, const std::string& notice) {
  UpdateAll(g);
  ShowBondLetter(g, notice);
  g.TurnTrades += 1;
  PostHeadline(g, o);
}

// ---- purchase ----

// How many the player can pay for, at most the float; -1 when not one.
int64_t PurchaseMax(GameState& g, const CorpOrder& o) {
  // The ask is in percent of par and a bond has 1,000 of face, so one bond costs ten times the
  // quote: 80.20 means 802.
  const double one = 10 * o.ask.value;
  if (o.power < kCommission + one + o.accrued1) {
    Notice(g, "You lack the buying power to buy one of the " + BondFace(g) + " face " + "value bonds, with " +
                  CommissionText(g) + " commission.  Cancelling...");
    return -1;
  }
  // A zero ask ends the purchase without a notice, before the division below.
  if (one == 0) return -1;
  // The commission is paid once, so it comes off first and the rest is divided by the full cost of
  // a bond. With 9,000 left, 802 a bond and 10 accrued interest, 9,000 / 812 gives 11 whole bonds,
  // or fewer if the float is smaller.
  return std::min(static_cast<int64_t>(text::Int(Div(o.power - kCommission, o.accrued1 + one))), o.avail);
}

int64_t PurchaseCount(GameState& g, const CorpOrder& o, int64_t max) {
  const std::string sym = g.Sym(o.c);
  // When the float exceeds the maximum, money is the limit; otherwise the float is, also when both
  // are equal.
  const std::string limit =
      o.avail > max ? "(You can afford to buy " + Count(max, "* ###,") + " of the bonds.)"
                    : "(Number of " + sym + " " + BondFace(g) + " bonds available for sale " + "is limited to " +
                          Count(max, "* ###,") + " bonds.)";
  const std::string prompt = "You are buying " + sym + " " + g.RatingText + "-rated " + o.rate + " bonds of " + o.due +
                             ". Ask price is: " + o.ask.text + "% of par. How many " + BondFace(g) +
                             " face amount bonds do you wish to buy?  " + limit;
  for (;;) {
    const int64_t n = AskBonds(g, prompt, g.Sym(o.p) + " -- Bond Purchase", max);
    // Zero and negative counts are returned too, and the caller takes them as giving up. Only a
    // number above the maximum is asked again.
    if (n <= max) return n;
    Notice(g, "TOO MANY...!  You can only buy " + Count(max) + " of the " + BondFace(g) + " (face amount) " +
                  "bonds of " + sym + ".");
  }
}

Answer ReviewPurchase(GameState& g, const CorpOrder& o) {
  const std::string note = InDefault(g, o)
                               ? ". (No accrued interest is paid when purchasing bonds that are in default.)"
                               : ", plus accrued interest of " + Money(g, o.accrued);
  return Review(g,
                "PLEASE REVIEW THE TERMS OF YOUR PROPOSED BOND PURCHASE:" + kCR + kCR + "You will be buying " +
                    Count(o.units) + " (" + Amount(g, "* ####,", 1000.0 * static_cast<double>(o.units)) +
                    " face value) of the " + o.rate + " " + "bonds of " + g.CorpName(o.c) + " at a price of " +
                    o.ask.text + ", plus a " + CommissionText(g) + " commission, for a total purchase price of " +
                    Money(g, o.total) + note + "." + kCR + kCR + ReviewClose(),
                "Review Terms of Proposed Purchase");
}

bool Financed(GameState& g, const CorpOrder& o) {
  // The margin of 0.01 keeps a rounding difference from starting the financing step when the cash
  // just covers the order.
  if (o.accrued + o.total <= g.Cash(o.p) + 0.01_sgl) return true;
  // The shared figures were last worked out for the company, so they are renewed for the player
  // before financing is arranged.
  CorpInfoItems(g, o.p);
  // Only the shortfall is passed on: a cost of 8,030 against cash of 5,000 asks for 3,030. Any
  // result other than 6 abandons the purchase.
  return TransactionFinancing(g, o.accrued + o.total - g.Cash(o.p)) == 6;
}

std::string PurchaseNotice(GameState& g, const CorpOrder& o) {
  const std::string interest =
      InDefault(g, o) ? ". (These bonds are currently in default, and trade without accrued interest.)"
                      : ", plus payment for accrued (purchased) bond interest of " + Money(g, o.accrued) + ".";
  // The ask is quoted in percent of par; one bond of 1,000 face costs ten
  // times as much, which the letter says too.
  return "CONFIRMATION NOTICE:  " + kCR + kCR + "You have bought " + FaceOf(g, o.units) + " " + "(face value) of " +
         g.CorpName(o.c) + " " + o.rate + " corporate bonds of " + o.due + " at " + o.ask.text + "% of par (" +
         Money(g, 10 * o.ask.value) + " per bond), for a total purchase price of " + Money(g, o.total) + ", which " +
         "includes a " +
         CommissionText(g) + " commission" + interest;
}

// ---- sale ----

int64_t SaleCount(GameState& g, const CorpOrder& o) {
  const std::string prompt = "The bid price of the " + g.CorpName(o.c) + " bonds is " + o.bid.text + "% of par." +
                             kCRLF + kCRLF + "How many " + BondFace(g) + " (face amount) bonds do you " +
                             "wish to sell? (Number you own: " + Count(o.owned) + ".)  ";
  for (;;) {
    const int64_t n = AskBonds(g, prompt, g.Sym(o.p) + " -- Bond Sale", o.owned);
    // As in PurchaseCount, zero or less goes back to the caller as a cancellation, and only too
    // high a number is asked again.
    if (n <= o.owned) return n;
    Notice(g, "TOO MANY...!  You own only " + Count(o.owned) + " of the " + BondFace(g) + " (face value) " +
                  "bonds of " + g.CorpName(o.c));
  }
}

Answer ReviewSale(GameState& g, const CorpOrder& o) {
  const std::string note =
      InDefault(g, o) ? ". (No accrued interest is computed on trades of defaulted (\"D-rated\") bonds.)"
                      : ", plus you will receive accrued interest of " + Money(g, o.accrued);
  // The total shown is already net of the commission, while accrued interest is named separately
  // because it is not part of the sales price.
  std::string t = "PLEASE REVIEW THE TERMS OF YOUR PROPOSED BOND SALE:" + kCR + kCR + "You will be selling " +
                  Count(o.units) + " (" + Amount(g, "* ####,", 1000.0 * static_cast<double>(o.units)) +
                  " face value) of the " + o.rate + " bonds " + "of " + g.CorpName(o.c) + " at a price of " +
                  o.bid.text + ", less a " + CommissionText(g, "* ####,.00") + " commission, " +
                  "for a net sales price of " + Money(g, o.total) + note + "." + kCR + kCR + ReviewClose();
  // The text is written for several bonds, so a sale of one is put into the singular afterwards.
  if (o.units == 1) t = text::Replace(t, "bonds", "bond");
  return Review(g, t, "Review Terms of Proposed Sale");
}

void BookSale(GameState& g, CorpOrder& o) {
  const int32_t s = o.slot;
  // The cost leaves the slot in proportion to the bonds sold. Selling 5 of 20 bonds that cost
  // 16,000 takes out 4,000; a net price of 3,965 then books a loss of 35 and leaves a cost of
  // 12,000.
  const double fraction = Div(static_cast<double>(o.units), static_cast<double>(o.owned));
  const double slot_cost = static_cast<double>(g.BondHoldCost(s, o.p));
  o.gain = o.total - fraction * slot_cost;
  g.CapGains(o.p) += o.gain;
  g.Cash(o.p) += o.total + o.accrued;
  // Accrued interest is booked as income in PL and kept out of the capital gain, though the cash
  // receives both.
  g.PL(o.p) += o.accrued;
  g.BondHoldCost(s, o.p) -= slot_cost * fraction;
  g.BondHoldFace(s, o.p) -= o.units;
  // Equal numbers divide to exactly 1, so this is reached past only when the whole holding is
  // sold. The slot is then cleared outright, leaving no rounding remainder in the cost, and the
  // count in element 0 drops by one, not below 0.
  if (fraction != 1) return;
  g.BondHoldCost(s, o.p) = 0;
  g.BondHoldIssuer(s, o.p) = 0;
  g.BondHoldFace(s, o.p) = 0;
  if (g.BondHoldIssuer(0, o.p) > 0) g.BondHoldIssuer(0, o.p) -= 1;
}

// Reads the gain that BookSale stores in the order, so it must be called after the booking.
std::string SaleNotice(GameState& g, const CorpOrder& o) {
  const std::string interest =
      InDefault(g, o) ? ". (You received no accrued bond interest on the sale, as these bonds are " +
                            std::string("currently in default, and trade without accrued interest.)")
                      : " and you received accrued bond interest of " + text::Trim(g.CurrencySym) +
                            Num("* ####,.00", o.accrued) + ". ";
  // The bid reads as the purchase letter reads the ask: in percent of par,
  // with the price of one bond beside it.
  return "CONFIRMATION NOTICE:" + kCR + kCR + "You have sold " + FaceOf(g, o.units) + " (face amount) of the " +
         g.CorpName(o.c) + " " + o.rate + " corporate bonds of " + o.due + " at a price of " + o.bid.text +
         "% of par (" + Money(g, 10 * o.bid.value) + " per bond), for a net sales price " + "(net of a " + CommissionText(g) + " commission) of " + Money(g, o.total) +
         "." + kCR + kCR + "A capital " + (o.gain < 0 ? "loss" : "gain") + " of " + Money(g, std::fabs(o.gain)) +
         " was realized " + "on the transaction" + interest;
}

// The first of the player's slots that holds the issue.
void FindHolding(GameState& g, CorpOrder& o) {
  // Searches the 15 slots a player may fill. If none matches, the slot and the number owned stay
  // as ReadIssue set them.
  for (int32_t k = 1; k <= 15; ++k) {
    if (g.BondHoldIssuer(k, o.p) != o.c) continue;
    o.slot = k;
    o.owned = g.BondHoldFace(k, o.p);
    return;
  }
}

}  // namespace

// Repeats count and review until the player decides. No starts again with a fresh count; any other
// answer but Yes, or failed financing, leaves before anything in the holdings is touched.
void CorpPurchase(GameState& g, CorpOrder& o) {
  for (;;) {
    const int64_t max = PurchaseMax(g, o);
    if (max < 0) return;
    o.units = PurchaseCount(g, o, max);
    if (o.units <= 0) return;
    // Five bonds at 80.20 come to 4,010 plus the commission. Accrued interest is kept apart,
    // because it must not enter the cost of the holding.
    o.total = kCommission + static_cast<double>(o.units) * 10 * o.ask.value;
    o.accrued = OrderAccrued(g, o.units, o.c);
    const Answer a = ReviewPurchase(g, o);
    if (a == Answer::kNo) continue;
    if (a != Answer::kYes || !Financed(g, o)) return;
    break;
  }
  PayForBonds(g, o.p, o.total, o.accrued);
  // The slot either holds this issue already or is taken over for it now, so face and cost are
  // added to what is there.
  g.BondHoldIssuer(o.slot, o.p) = o.c;
  g.BondHoldFace(o.slot, o.p) += o.units;
  // The cost includes the commission, so a later sale reckons its gain after the commissions of
  // both trades.
  g.BondHoldCost(o.slot, o.p) += o.total;
  Complete(g, o, PurchaseNotice(g, o));
}

void CorpSale(GameState& g, CorpOrder& o) {
  for (;;) {
    FindHolding(g, o);
    o.units = SaleCount(g, o);
    if (o.units <= 0) return;
    // The commission comes off the proceeds here: five bonds at a bid of 79.80 bring 3,990 less
    // the commission.
    o.total = static_cast<double>(o.units) * o.bid.value * 10 - kCommission;
    o.accrued = OrderAccrued(g, o.units, o.c);
    const Answer a = ReviewSale(g, o);
    if (a == Answer::kNo) continue;
    if (a != Answer::kYes) return;
    break;
  }
  // Booking comes first because it works out the gain, which the confirmation notice on the next
  // line states.
  BookSale(g, o);
  Complete(g, o, SaleNotice(g, o));
}

}  // namespace tess::bond_desk
