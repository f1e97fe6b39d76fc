// The player's orders for the long and the short government bond.
#include <cmath>
#include <string>

#include "market/bond_prices.h"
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
#include "trading/govt_bonds.h"
#include "trading/margin.h"

namespace tess {
namespace bond_desk {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// State of one order, carried from Prepare through Affordable, Quote and the loop in Run to Book.
// The pointers face and cost lead straight into the player's entries of the holdings tables, so
// what Book writes through them changes the game at once; the other fields are working copies.
struct GovtOrder {
  bool buy = true;
  int32_t bond = 1;  // 1 long, 2 short
  int32_t p = 0;
  std::string name;  // "Long" or "Short"
  std::string verb;
  std::string descriptor, year, coupon, price_text;
  double price = 0, yield = 0;
  int64_t* face = nullptr;
  long double* cost = nullptr;
  int64_t owned = 0;
  double accrued1 = 0, cost_one = 0;
  Quoted bid, ask;
  int64_t max = 0;
  int64_t units = 0;
  double total = 0, accrued = 0, gain = 0;
};

// Choices 1 and 3 buy, and 1 and 2 mean the long bond, so choice 3 gives buy = true and bond = 2.
// Run has turned away anything outside 1 to 4 before this; a 5 would otherwise pass as a sale of
// the short bond.
GovtOrder Prepare(GameState& g, int32_t choice) {
  GovtOrder o;
  o.buy = choice == 1 || choice == 3;
  o.bond = choice <= 2 ? 1 : 2;
  o.p = g.PLAYER;
  o.name = o.bond == 1 ? "Long" : "Short";
  o.verb = o.buy ? "buy" : "sell";
  o.descriptor = o.bond == 1 ? g.LongBondDue : g.ShortBondDue;
  o.price = o.bond == 1 ? g.LongBondPrice : g.ShortBondPrice;
  o.yield = o.bond == 1 ? g.LongBondYield : g.ShortBondYield;
  o.face = &(o.bond == 1 ? g.LongBondFace : g.ShortBondFace)(o.p);
  o.cost = &(o.bond == 1 ? g.LongBondCost : g.ShortBondCost)(o.p);
  o.accrued1 = BondAccruedInterest(g, 1, o.bond);
  o.year = text::Left(o.descriptor, 4);
  o.price_text = Num("###.00", o.price);
  // Zero for a purchase, which also keeps the holdings sentence out of QuoteText.
  o.owned = o.buy ? 0 : *o.face;
  return o;
}

bool Affordable(GameState& g, GovtOrder& o) {
  if (!o.buy && o.owned <= 0) {
    AskBox(g, "ERROR:  You don't own any of the Government " + o.name + " Bonds!", "Error -- No such bond holdings",
           Buttons::kOk, Icon::kStop);
    return false;
  }
  CorpInfoItems(g, o.p);
  // Prices are per 100 of face and a bond has 1,000, hence the factor 10. At a price of 95 with 12
  // of accrued interest, one bond costs 950 x 1.002 + 12 = 963.90, and a purchase needs a
  // BorrowPower of at least 964.90.
  o.cost_one = 10 * o.price * 1.002_sgl + o.accrued1;
  if (!o.buy || g.BorrowPower >= o.cost_one + 1) return true;
  AskBox(g, "You do not have sufficient funds to buy any government " +
                std::string("bonds at this time (which trade in minimum units of ") + BondFace(g) + ").",
         "Insufficient Funds", Buttons::kOk, Icon::kStop);
  return false;
}

// Also settles o.coupon, which ReviewOrder prints later, so the quote has to come before the
// review.
std::string QuoteText(GameState& g, GovtOrder& o) {
  o.coupon = text::Right(o.descriptor, 5);
  const double current = Div(100 * text::Val(o.coupon), o.price);
  std::string ytm = Num("* ####.00", o.yield);
  // Below 10 the coupon needs only four characters: a tail of " 8.25" becomes "8.25", while
  // "12.50" stays whole.
  if (text::Val(o.coupon) < 10) o.coupon = text::Right(o.descriptor, 4);
  // Both tests read the rounded text, so a price shown as 100.00 gets neither remark even if
  // o.price is a hair off par.
  if (text::Val(o.price_text) > 100) ytm += "% (Reduced by amortization of premium)";
  if (text::Val(o.price_text) < 100) ytm += "% (Includes amortization of discount)";
  std::string t = "BOND QUOTE:  Government " + o.name + " Bonds" + kCR + kCR + "Credit Rating: AA" + kCR +
                  "Coupon Rate:  " + o.coupon + "%" + kCR + "Current Yield: " + Num("* ####.00", current) + "%" +
                  kCR + "Yield to Maturity  " + ytm + kCR + "Accrued Interest Per Bond " +
                  text::Trim(g.CurrencySym) + Num("####.00", o.accrued1) + kCR + "Maturity Date:  January 1, " +
                  o.year + kCR + "Call Provisions:  Non-Callable" + kCR + kCR + "Last Price:  " + o.price_text +
                  kCR + "Quoted Prices  (Bid / Ask):  Bid " + o.bid.text + " / Ask " + o.ask.text + kCR + kCR;
  if (o.owned > 0)
    t += "You own " + Num("* ###,", static_cast<double>(o.owned)) + " of these bonds " + "(" + BondFace(g) +
         " face amount each)" + kCR + kCR;
  return t + "Press \"OK\" to place an order to " + o.verb + " some of these bonds. There is a " +
         CommissionText(g) + " commission on all bond trades.";
}

void Quote(GameState& g, GovtOrder& o) {
  o.bid = QuotePrice(0.998_sgl * o.price, "* ####,.00");
  o.ask = QuotePrice(1.002_sgl * o.price, "* ####,.00");
  AskBox(g, QuoteText(g, o), "Government Bond Quotation", Buttons::kOk, Icon::kInformation);
  // With a BorrowPower of 10,000 and 963.90 a bond, 9,999.49 / 963.90 = 10.37 gives 10. Affordable
  // demanded cost_one + 1, more than the 0.51 held back here, so a purchase has room for at least
  // one bond.
  o.max = o.buy ? (o.cost_one > 0 ? static_cast<int64_t>(text::Int((g.BorrowPower - 0.51_sgl) / o.cost_one)) : 0)
                : o.owned;
}

// Gives a count within the limit, or 0 when AskBonds yields zero or less, which Run takes as
// leaving the order. A count that is too high brings a notice and the same question again.
int64_t AskCount(GameState& g, const GovtOrder& o) {
  const std::string max_text = Num("* ###,", static_cast<double>(o.max));
  const std::string prompt = "Enter the number of " + BondFace(g) + " (face amount per bond) " + "Government " +
                             o.name + " Bonds of " + o.year + " you wish to " + o.verb + ":" + kCRLF + kCRLF +
                             "(Price is " + (o.buy ? o.ask.text : o.bid.text) + ")" + kCRLF + "Max you can " +
                             (o.buy ? "afford to " : "") + o.verb + " is: " + max_text;
  const std::string title = text::UCase(o.verb) + " GOVERNMENT '" + text::UCase(o.name) + "' BONDS";
  for (;;) {
    const int64_t n = AskBonds(g, prompt, title, o.max);
    if (n <= 0) return 0;
    if (o.buy && n > o.max) {
      Notice(g, "TOO MANY...!  You can only afford " + max_text + " of these bonds.");
      continue;
    }
    if (!o.buy && n > *o.face) {
      Notice(g, g.CurPlayerName + " only owns " + Num("* ####,", static_cast<double>(*o.face)) +
                    " (1,000 face value each) of that issue of government bonds.");
      continue;
    }
    return n;
  }
}

std::string Face(GameState& g, int64_t units) {
  return text::Trim(g.CurrencySym) + Num("* ####,", 1000.0 * static_cast<double>(units));
}
std::string Plain(GameState& g, double v) { return text::Trim(g.CurrencySym) + Num("* ####,.00", v); }

Answer ReviewOrder(GameState& g, const GovtOrder& o) {
  const std::string bonds = o.coupon + "% " + "Government " + o.name + " Bonds of " + o.year;
  const std::string t =
      o.buy ? "PLEASE REVIEW THE TERMS OF YOUR PROPOSED BOND PURCHASE:" + kCR + kCR + "You will be buying " +
                  Face(g, o.units) + " " + "(face amount) of the " + bonds + ", at a price of " + o.ask.text +
                  ", plus a " + CommissionText(g) + " commission, for a total purchase price of " +
                  Amount(g, "* ####,.00", o.total) + ", plus accrued " + "interest of " + Plain(g, o.accrued) + "."
            : "PLEASE REVIEW THE TERMS OF YOUR PROPOSED BOND SALE:" + kCR + kCR + "You will be selling " +
                  Num("* ####,", 1000.0 * static_cast<double>(o.units)) + " (face amount) of the " + bonds +
                  ", at a price of " + o.bid.text + ", less a " + CommissionText(g) +
                  " commission, for a net sales price " + "price of " + Plain(g, o.total) + ", plus accrued " +
                  "interest of " + Plain(g, o.accrued) + ".";
  return Review(g, t + kCR + kCR + ReviewClose(), "Review Terms of Proposed Purchase");
}

bool Financed(GameState& g, const GovtOrder& o) {
  // The cent of tolerance keeps rounding in the sum from sending a buyer with just enough cash to
  // the financing step.
  if (o.accrued + o.total <= g.Cash(o.p) + 0.01_sgl) return true;
  if (g.BorrowPower < o.total) {
    Notice(g, "You lack the funds needed to make the purchase.... Transaction canceled.");
    return false;
  }
  // Only the shortfall is financed: 9,650 plus 120 accrued against 5,000 in cash asks for 4,770. A
  // result other than 6 drops the order before anything is booked.
  return TransactionFinancing(g, o.accrued + o.total - g.Cash(o.p)) == 6;
}

// Accrued interest stays out of the cost basis on a purchase and goes to PL on a sale, so the
// capital gain reflects prices and commissions alone.
void Book(GameState& g, GovtOrder& o) {
  if (o.buy) {
    PayForBonds(g, o.p, o.total, o.accrued);
    *o.face += o.units;
    *o.cost += o.total;
    return;
  }
  o.units = std::min(o.units, *o.face);
  // The sold share of the cost, taken while face still counts the sold bonds. Selling 10 of 40
  // that cost 38,000 removes 9,500 and leaves 28,500; with net proceeds of 9,800 the gain is 300.
  const auto sold_cost = static_cast<double>(*o.cost * o.units / *o.face);
  *o.cost -= sold_cost;
  *o.face -= o.units;
  // Clears what rounding may leave behind, so that a later purchase starts from a basis of zero.
  if (*o.face == 0) *o.cost = 0;
  g.Cash(o.p) += o.total + o.accrued;
  g.PL(o.p) += o.accrued;
  o.gain = o.total - sold_cost;
  g.CapGains(o.p) += o.gain;
}

std::string LetterNotice(GameState& g, const GovtOrder& o) {
  std::string t = "CONFIRMATION NOTICE:" + kCR + kCR + "You have " + (o.buy ? "purchased " : "sold ") +
                  Face(g, o.units) + " (face value) " + "of Government " + o.name + " Bonds at a " +
                  (o.buy ? "total cost" : "net sale price") + " of " + Plain(g, o.total) +
                  ", plus accrued bond interest of " + Plain(g, o.accrued) + ". ";
  if (!o.buy)
    t += std::string("A ") + (o.gain < 0 ? "loss" : "gain") + " of " + Plain(g, std::fabs(o.gain)) +
         " was realized on the transaction. ";
  // Drops the cents from whole amounts: "1,250.00" reads "1,250", while "1,250.50" stays.
  return text::Replace(t, ".00", "");
}

void Run(GameState& g, int32_t choice) {
  // Comes before Prepare, which copies price and yield into the order; a later change to them
  // would not reach it.
  TreasBondPrice(g);
  g.PassVal1 = 0;
  if (choice < 1 || choice > 4) return;
  GovtOrder o = Prepare(g, choice);
  if (!Affordable(g, o)) return;
  Quote(g, o);
  // No at the review returns to the count, Yes goes on, and another answer leaves with nothing
  // booked. Units, accrued interest and total are worked out anew on each pass.
  for (;;) {
    o.units = AskCount(g, o);
    if (o.units <= 0) return;
    o.accrued = OrderAccrued(g, o.units, o.bond);
    // The commission is charged once per order, not per bond, raising the cost and lowering the
    // proceeds. Ten bonds at an ask of 95.19 come to 9,519 plus the commission.
    o.total = o.buy ? kCommission + 10 * o.ask.value * static_cast<double>(o.units)
                    : 10 * o.bid.value * static_cast<double>(o.units) - kCommission;
    const Answer a = ReviewOrder(g, o);
    if (a == Answer::kNo) continue;
    if (a != Answer::kYes || (o.buy && !Financed(g, o))) return;
    break;
  }
  Book(g, o);
  UpdateAll(g);
  ShowBondLetter(g, LetterNotice(g, o));
  // Reached only by a booked order; FuturesDesk refuses to open once this count is 5 or more.
  g.TurnTrades += 1;
  g.Headline = g.CurPlayerName + " " + o.verb + "s " + Face(g, o.units) + " (face value) " + "of gov't. bonds of " +
               o.year;
  AddNews(g, 0, 0);
}

}  // namespace
}  // namespace bond_desk

void FrontTradeGovtBonds(GameState& g, int32_t choice) {
  Trap(g, "FrontTradeGovtBonds", [&] { bond_desk::Run(g, choice); }, {}, [&g] { return g.PLAYER; });
}

}  // namespace tess
