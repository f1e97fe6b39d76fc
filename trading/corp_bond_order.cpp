// The corporate bond order: the entry checks and the quote. The purchase and
// the sale follow in corp_bond_trade.cpp.
#include <algorithm>
#include <string>

#include "core/entity_ranges.h"
#include "engine/finance/corporate_services.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "reports/status.h"
#include "text/numbers.h"
#include "text/single.h"
#include "text/strings.h"
#include "trading/bond_order_steps.h"
#include "trading/bonds.h"
#include "trading/desk_text.h"

namespace tess {
namespace bond_desk {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

void Stop(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kStop);
}

// Passes only a company with status 1. Status 2 gets its own message first; any other status ends
// the order without a word.
bool CompanyActive(GameState& g, const CorpOrder& o) {
  if (o.c < kFirstCorp) {
    Notice(g, "No Selected Company has been chosen by you. You must first select a company whose bonds you wish "
              "to " + o.verb + ".");
    return false;
  }
  if (g.ST(o.c) == 2) Status2Mesg(g, o.c);
  return g.ST(o.c) == 1;
}

std::string NotTradedNotice(GameState& g, int32_t c) {
  std::string t = g.CorpName(c) + " has issued bonds that are outstanding, but they are no longer publicly traded.";
  if (g.BondFaceTotal > 0) return t;
  t += " All such bonds are now held by a few large institutions";
  // An example is named only when the largest holder's number is above 10; otherwise the sentence
  // ends at "institutions".
  if (g.LargestBondHolder > 10)
    t += ", such as " + g.CorpName(g.LargestBondHolder) + ", " +
         "which only trade among themselves, in lots of a million or more of face value";
  return t;
}

// The float of an issue players may still buy. False when a purchase
// finds none.
bool PublicFloat(GameState& g, CorpOrder& o) {
  // A company without bonds passes here and in BuyingPower, so that Refused can give the proper
  // message.
  if (g.JBOS(o.c) <= 0) return true;
  CorpInfoItems(g, o.c);
  // Counted in bonds of 1,000 face. An empty float stops a purchase but not a sale.
  o.avail = TradableBonds(g, o.c);
  if (IsBuy(o) && o.avail <= 0) {
    Notice(g, NotTradedNotice(g, o.c));
    return false;
  }
  o.accrued1 = BondAccruedInterest(g, 1, o.c);
  return true;
}

// Reads the player's borrowing power, then turns away purchases that are hopeless whatever the
// price. The exact test against the ask price follows in PurchaseMax.
bool BuyingPower(GameState& g, CorpOrder& o) {
  CorpInfoItems(g, o.p);
  o.power = g.BorrowPower;
  if (!IsBuy(o) || g.JBOS(o.c) <= 0) return true;
  if (o.power < 100) {
    Stop(g, "You do not have buying power sufficient to buy any bonds at this time.", "INSUFFICIENT FUNDS NOTICE");
    return false;
  }
  // JBOS is in millions of face. An issue below 50 is closed to a buyer worth more than
  // 10,000,000: with 40 outstanding, a net worth of 12,000,000 is refused and one of exactly
  // 10,000,000 passes.
  if (g.JBOS(o.c) >= 50 || g.NetWorth <= 10000000) return true;
  Stop(g, "The " + g.CorpName(o.c) + " bond issue is a small one, not actively traded, " +
              "except for occasional large transactions between institutional investors." + kCR + kCR +
              "None of these bonds are for sale currently.",
       "NO " + g.Sym(o.c) + " BONDS AVAILABLE");
  return false;
}

void ReadIssue(GameState& g, CorpOrder& o) {
  // BuyingPower last ran this for the player. It is run again for the company because the quote
  // reads shared figures such as RatingText and YieldAux.
  CorpInfoItems(g, o.c);
  o.price = static_cast<double>(g.BondPrice(o.c));
  const std::string& bcoup = g.BCOUP(o.c);
  // The text starts with the four-digit maturity year and ends with the coupon rate. A rate of 10
  // or more needs all five characters; below that the last four are enough, so 07.25 becomes
  // 7.25%.
  o.rate = text::Right(bcoup, 5);
  if (text::Val(o.rate) < 10) o.rate = text::Right(bcoup, 4);
  o.rate += "%";
  o.due = text::Left(bcoup, 4);
  o.slot = FindBondSlot(g, o.p, o.c);
  // The slot found need not hold this issue yet, so issuer and face are both checked. A purchase
  // keeps such a slot for the new bonds, while a sale sets it to 0, which Refused reports as bonds
  // not owned.
  const bool held = o.slot > 0 && g.BondHoldIssuer(o.slot, o.p) == o.c && g.BondHoldFace(o.slot, o.p) != 0;
  if (!IsBuy(o) && !held) o.slot = 0;
  o.owned = !IsBuy(o) && held ? g.BondHoldFace(o.slot, o.p) : 0;
}

// The refusals of an order the desk cannot take.
bool Refused(GameState& g, const CorpOrder& o) {
  // The order of the cases matters: a missing issue comes first, since the other texts assume that
  // bonds exist. For a buyer, slot 0 means that no slot can take the issue.
  const std::string& name = g.CorpName(o.c);
  std::string text, title;
  if (g.JBOS(o.c) == 0) {
    text = name + " does not have any bonds issued or outstanding." + kCR + kCR + "Bond trade canceled.";
    title = g.Sym(o.c) + " Has No Bonds Outstanding";
  } else if (IsBuy(o) && o.slot > 0 && text::Val(o.due) <= g.Year) {
    text = "None of these bonds are available to buy, this near the maturity date.";
    title = "No " + name + " Bonds are Offered for Sale";
  } else if (IsBuy(o) && o.slot == 0) {
    text = "Transaction not permitted.... " + g.CurPlayerName +
           " is limited to holding 15 different corporate bond issues. (In this simulation.)";
    title = "Bond Holdings Limited to 15 Different Bonds";
  } else if (o.slot == 0) {
    // Only a sale gets here, as a purchase with slot 0 was caught by the case above.
    text = "You cannot sell the bonds of " + name + ", since you " +
           "do not own any of that company's bonds. Short sales of bonds are not feasible or recommended.";
    title = g.Sym(o.c) + " BONDS NOT OWNED BY YOU";
  }
  if (text.empty()) return false;
  Stop(g, text, "ERROR: " + title);
  return true;
}

// A novice is warned once in a row against buying defaulted bonds.
bool DefaultWarningAccepted(GameState& g, const CorpOrder& o) {
  if (!IsBuy(o) || g.CredRating(o.c) >= 2 || o.c == g.BondWarnCorp || g.TradingLevel(o.p) != 0) return true;
  // Noted before the question is put, so even a refusal counts as the warning: the next order for
  // the same company goes through unasked, until another company's warning replaces it.
  g.BondWarnCorp = o.c;
  const std::string t = "The " + g.CorpName(o.c) + " bonds are D-rated, and currently in default on interest "
                        "payments. They may " + "soon become worthless." + kCR + kCR +
                        "ARE YOU SURE YOU WANT TO BUY THESE HIGH-RISK BONDS?";
  return AskBox(g, t, "Warning from Your Bond Brokers, " + g.BrokerName, Buttons::kYesNoCancel, Icon::kStop) ==
         Answer::kYes;
}

// ---- the quote ----

std::string MaturityMonth(int32_t c) { return c <= 500 ? "January" : c <= 1000 ? "February" : "March"; }

std::string CallProvisions(GameState& g, const CorpOrder& o) {
  // Calls begin nine years before maturity. Bonds due in 2030 and quoted in 2015 have 15 years
  // left, so they are callable from 2015 + 15 - 9 = 2021.
  const int32_t years_left = static_cast<int32_t>(text::Val(o.due)) - g.Year;
  if (years_left > 9) return "Callable at 105, beginning in " + std::to_string(g.Year + years_left - 9);
  return "Callable (now) at " + std::to_string(BondCallPrice(years_left));
}

std::string YieldText(GameState& g, const CorpOrder& o) {
  if (g.RatingText == "D") return "Nil (In default)";
  std::string t = Num("* #####.00", g.YieldAux) + "% ";
  // The test reads the formatted text, so it judges the yield as rounded to two decimals.
  if (text::Val(t) <= 0) t = "NEGATIVE ";
  // The remarks on premium and discount concern a buyer only. At a price of exactly 100 none of
  // them applies.
  if (!IsBuy(o)) return t;
  const bool convertible = text::Instr(g.BCOUP(o.c), "cv") > 0;
  if (o.price > 100 && !convertible) t += "(Reduced by amortization of premium)";
  if (o.price > 100 && convertible && g.Difficulty > 1)
    t += "(No premium amortization is allowed for tax purposes on convertibles)";
  if (o.price < 100) t += "(Includes amortization of discount)";
  return t;
}

std::string ConversionLines(GameState& g, const CorpOrder& o) {
  const int32_t c = o.c;
  // The second field of BCOUP is the value of the whole company at which conversion breaks even,
  // in the unit of MktValue. A field of 500 with 20 million shares gives 25 per share, hence 1,000
  // / 25 = 40 shares per bond.
  const double conv_price = Div(text::Val(text::ParseField(g.BCOUP(c), "|", 2)), g.Shares(c));
  const std::string unit = g.CurrencyUnit == " Euros" ? "Euro" : g.CurrencyUnit;
  return "Convertible into stock of " + g.Sym(c) + " @ " + Num("* ###,.00", conv_price) + " per share" + kCR +
         "   (" + Num("* ###,.000", Div(1000, conv_price)) + " shares per " + text::Trim(g.CurrencySym) + "1,000" +
         unit + " bond)" + kCR + "   (Current " + g.Sym(c) + " stock price: " +
         Num("* ###,.00", Div(g.MktValue(c), g.Shares(c))) + g.CurrencyUnit + " per share)" + kCR;
}

std::string QuoteText(GameState& g, const CorpOrder& o) {
  const int32_t c = o.c;
  const std::string& name = g.CorpName(c);
  const bool in_default = g.RatingText == "D";
  std::string t = "BOND QUOTE: " + name + (name.size() > 17 ? "" : " BONDS") + kCR + kCR + "Credit Rating: " +
                  g.RatingText + kCR;
  if (text::Instr(g.BCOUP(c), "cv") > 0) t += ConversionLines(g, o);
  t += "Coupon Rate: " + o.rate + kCR;
  // The coupon is a percentage of par and the price too, so an 8% coupon at a price of 80 yields
  // 100 * 8 / 80 = 10.00%.
  t += in_default ? "Current Yield: Nil (In default)" : "Current Yield: " +
                                                            Num("* ####.00", Div(100 * text::Val(o.rate), o.price)) + "%";
  t += kCR + "Yield to Maturity: " + YieldText(g, o) + kCR;
  t += "Accrued Interest Per Bond: " + text::Trim(g.CurrencySym) + Num("####.00", o.accrued1) + kCR;
  t += "Maturity Date: " + MaturityMonth(c) + ", " + o.due + kCR;
  t += "Call Provisions: " + CallProvisions(g, o) + kCR;
  if (o.avail > 0)
    t += "Publicly Traded (Face Value): " + Amount(g, "* ####,", 1000.0 * static_cast<double>(o.avail)) + kCR;
  t += kCR + "Last Price: " + Num("####.00", o.price) + kCR;
  t += "Quoted Prices (Bid / Ask):  Bid " + o.bid.text + " / Ask " + o.ask.text + kCR + kCR;
  if (!IsBuy(o))
    t += "You own " + Num("* ###,", static_cast<double>(o.owned)) + " of these bonds " + "(" + BondFace(g) +
         " face amount each)" + kCR + kCR;
  return t + "Press \"OK\" to place an order to " + o.verb + " some of these bonds.  There " +
         "is a commission of " + CommissionText(g) + " on all bond trades.";
}

void Quote(GameState& g, CorpOrder& o) {
  // Bid and ask lie a quarter of a percent either side of the last price: 80 gives 79.80 and
  // 80.20. The sale and the purchase later reckon with these same quotes.
  o.bid = QuotePrice(0.9975_sgl * o.price, "####.00");
  o.ask = QuotePrice(1.0025_sgl * o.price, "####.00");
  // The box has just an OK button and its answer is dropped; the player can still back out when
  // asked for the number of bonds.
  AskBox(g, QuoteText(g, o), g.Sym(o.c) + " Bond Quotation", Buttons::kOk, Icon::kInformation);
}

void Run(GameState& g, CorpOrder& o) {
  // The checks run in this order and the first failure ends the order, after which nothing further
  // is asked or booked. PublicFloat must precede the quote, which shows the float and the accrued
  // interest it stores.
  if (!CompanyActive(g, o) || !PublicFloat(g, o) || !BuyingPower(g, o)) return;
  ReadIssue(g, o);
  if (Refused(g, o) || !DefaultWarningAccepted(g, o)) return;
  Quote(g, o);
  if (IsBuy(o))
    CorpPurchase(g, o);
  else
    CorpSale(g, o);
}

}  // namespace

// Mode 1 buys; every other mode is handled as a sale.
bool IsBuy(const CorpOrder& o) { return o.mode == 1; }

// The same limit as in DefaultWarningAccepted. The purchase and sale texts use it to explain why
// no accrued interest changes hands.
bool InDefault(GameState& g, const CorpOrder& o) { return g.CredRating(o.c) < 2; }

}  // namespace bond_desk

void FrontTradeBonds(GameState& g, int32_t mode) {
  // The order lives outside the Trap call, so the steps and the company lookup handed over with
  // them share one object. Player and company are fixed here, and later steps read them from the
  // order.
  bond_desk::CorpOrder o;
  o.mode = mode;
  o.p = g.PLAYER;
  o.c = g.Selected;
  o.verb = mode == 1 ? "buy" : "sell";
  Trap(g, "FrontTradeBonds", [&] { bond_desk::Run(g, o); }, {}, [&] { return o.c; });
}

}  // namespace tess
