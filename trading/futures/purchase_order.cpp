// The player's futures purchase: a new long position in the desk's
// commodity on a 5 % margin deposit, or the buy-back of a short position,
// whole or in part.
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/commodities/draws.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures/order_steps.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

using futorder::Order;

// Takes a purchase from its first checks to the confirmation box, with one Order that the steps
// fill in turn. FrontBuyCommod prepares it under Trap and hands it to NewPurchase or BuyBack. A
// new purchase passes the refusals, the quote, the limits and the count before PayDeposit moves
// money and Book writes the record. A buy-back picks the short position, prices it and closes it.
// Both leave at the first step that fails, and both count the trade and apply its market impact
// only after the booking or the close.
constexpr std::size_t kLongestHeadline = 70;

// During an oil crisis only oil companies and industrial users may buy oil
// futures; the ban makes later delivery months dearer.
bool OilBanned(GameState& g, const Order& o) {
  // The price limit is worked out only for oil in a crisis, because the earlier tests end the
  // check first. If Fraction gives 0.4 the limit is 5 + 0.6 = 5.6, so a price of 5.50 is banned
  // and 5.70 is not.
  if (o.name != "OIL" || g.OilCrisis != 1 || !(g.OilPrice < 5 + 1.5 * commod::Fraction(g))) return false;
  std::string t =
      "Because of the current oil shortage and crisis, only oil companies and industrial users are "
      "currently allowed to buy oil futures. In order to prevent hoarding and profiteering during "
      "this ongoing economic crisis, individual tessarines are forbidden from purchasing "
      "oil futures contracts until further notice." +
      kCRLF + kCRLF + "As ordered by the Energy Department.";
  if (g.CurrencyCode != "USA") t = text::Replace(t, "Department", "Ministry");
  Notice(g, t);
  // Set only when the ban applies, and after this order's quote was taken, so it cannot alter the
  // price already held in the order.
  g.CommodCarry(1) = 190;
  return true;
}

// Needs `n`, `cv` and `cost` to be final. With a contract value of 20,000 and 3 contracts the cost
// is 60,000, and the outlay shown is 3,000 deposit plus the commission. ContractsParen opens the
// bracket that "per contract)" closes.
std::string PurchaseConfirmation(GameState& g, const Order& o) {
  const auto n = static_cast<double>(o.n);
  const std::string t =
      futorder::ConfirmationHead(g, o, "COMMODITY FUTURES PURCHASE CONFIRMATION:", "BUYER") + "You have bought " +
      Num("* ##,", n) + " futures contract" + futorder::ContractsParen(o.n) + Num("############,", o.units) + " " +
      o.unit + "s per contract)." + kCR + kCR + "Buyer agrees to purchase " + o.lower + " at the price of " +
      "US$ " + Num("#####,.00", o.price) + " per " + o.unit + ", settlement to occur in " +
      futorder::MonthYear(g, o.month, o.year) + ", " + "for " + futorder::Quantity(o) + " " + o.unit + "s. " +
      kCR + kCR + "Buyer has deposited 5% of the total purchase price (" + Num("* #####,.00", o.cv) + " " +
      "times the number of contracts) as required, plus payment of a " + futorder::FeeText(g, o) +
      " commission, for a total cash outlay of " + g.CurrencySym +
      Num("* ###########,.00", o.fee + kFuturesDeposit * o.cost) + g.CurrencyUnit + ".";
  // The replacement looks for "commission," exactly as the sentence above writes it, comma
  // included; rewording that sentence would leave the dollars unnamed outside the United States.
  return futorder::DollarCommission(g, futorder::IndexWords(o, t), "commission,", "commission ($35.00 U.S.),");
}

// The terms and the notice of the risk, or the refusal when not even one
// contract is affordable; false when the order ends there.
bool ShowTerms(GameState& g, const Order& o) {
  const std::string terms = futorder::TermsText(g, o);
  if (!futorder::Affordable(o)) {
    futorder::StopBox(g,
                      terms + "However, to buy one contract will require " + "you" + " to sell off assets." + kCR +
                          kCR + "Press 'OK' to exit to menu.",
                      "Insufficient Funds for Purchase");
    // The stop box has already given the reason, so the order ends with an empty notice.
    futorder::Ending(g, "");
    return false;
  }
  futorder::NoteBox(g,
                    terms + "Press 'OK' to proceed with entering your purchase order for " +
                        "one or more contracts on " + o.lower + "." + kCR + kCR +
                        "WARNING: Any decrease in the value of a futures contract will " +
                        "result in the owner being required to deposit additional funds " +
                        "equal to the change in value. (Increases in value will release " + "funds to the owner.)",
                    "Notice Re Purchase of " + o.mixed + " Futures");
  return true;
}

void NewPurchase(GameState& g, Order& o) {
  CorpInfoItems(g, o.trader);
  // Set before the terms are shown, because both Affordable and FundsMost judge the order by these
  // funds.
  o.funds = g.BorrowPower;
  // The order of these tests matters: Quote fills in the contract value that ShowTerms needs. Each
  // of them ends the order itself when it gives false, so a plain return is enough.
  if (!futorder::NewPositionAllowed(g, o, "buy futures.",
                                    "No purchase is permitted, except to close existing positions.", "This program") ||
      !futorder::Quote(g, o, 3, 1) || !ShowTerms(g, o))
    return;
  // FundsMost gives at least 1 even for poor funds, so it may run only after ShowTerms has found
  // one contract affordable. ExchangeBound may then lower the figure: funds for 40 and a limit of
  // 25 leave 25.
  futorder::FundsMost(o);
  if (OilBanned(g, o) || !futorder::ExchangeBound(g, o, "BUY")) return;
  o.n = futorder::AskCount(g, futorder::QuantityQuestion(g, o, "buy", "* ########,", "purchase"), g.Sym(o.trader) + " -- " + o.mixed + " Futures Purchase", o.most);
  if (o.n < 1) return futorder::Ending(g, "");
  // Payment comes before booking, so a player who declines to borrow leaves no record behind. The
  // reserve of 0 lets all the cash go towards the deposit.
  if (!futorder::PayDeposit(g, o, 0)) return;
  // The count is passed as a positive number, which makes the record a long position.
  futorder::Book(g, o, o.n);
  futorder::NoteBox(g, PurchaseConfirmation(g, o), o.display + " FUTURES TRADE CONFIRMATION");
  g.TurnTrades += 1;
  // +1 stands for buying. BuyBack passes the same sign, since covering a short position is a
  // purchase too.
  FuturesMarketImpact(g, o.name, +1, o.n);
  // The limit itself is excluded: a headline of 69 characters is posted and one of 70 is dropped.
  futorder::PostShorter(g,
                        g.Sym(o.trader) + " buys " + futorder::MonthYear(g, o.month, o.year) + " " + o.lower +
                            " futures @ $" + Num("* ###########,.00", o.price) + ".",
                        kLongestHeadline);
  PakArray(g);
}

futorder::CloseTexts BuyBackTexts(GameState& g, const Order& o, const std::string& current) {
  const futures::Record& r = o.held;
  const std::string when = futorder::MonthYear(g, r.month, r.year);
  // This price is read from the ledger element itself, so the texts must be built before
  // ClosePosition changes or removes that record.
  const std::string recorded = text::Trim(text::ParseField(g.FuturesLedger(o.slot), "|", 7));
  futorder::CloseTexts t;
  t.single_text = "You are" + std::string(" buying back one ") + o.lower + " futures contract for the month of " +
                  when + ", at the current price of " + current + " (US$)";
  if (t.single_text.back() != '.') t.single_text += ".";
  t.single_text += kCR + kCR + "Click " + futorder::kQuote + "OK" + futorder::kQuote + " to confirm purchase.";
  t.single_caption = "Confirm Closing of Short " + o.mixed + " Contract";
  // Str puts a blank before a positive number, which is why "(Short" ends without one.
  t.prompt = "How many " + o.lower + " futures contracts for " + when + " do you" +
             " wish to buy back? (Short" + text::Str(o.held_count) + " contracts @ US$ " + recorded +
             ".) The current futures price is: " + current + ".";
  t.caption = g.Sym(o.trader) + " -- " + o.mixed + " Futures Purchase";
  // Only a partial close uses this headline, and ClosePosition gets it ready-made because it does
  // not know which side is being closed.
  t.headline = g.Sym(o.trader) + " covers short" + text::Str(ToInt32(r.month)) + "/" + text::NumberText(r.year) +
               " " + o.lower + " futures at " + current;
  return t;
}

std::string BuyBackConfirmation(GameState& g, Order& o) {
  MarkFuturesToMarket(g, o.trader);
  // `held` is the order's own copy and not a view of the ledger, so the month and year can still
  // be read after the position has been closed.
  const futures::Record& r = o.held;
  const std::string unit = text::ParseField(GetCommodData(g, o.name, 4), "|", 2);
  const std::string price = GetCommodPrice(g, o.name, ToInt32(r.month), ToInt32(r.year), 3);
  const std::string t = futorder::ConfirmationHead(g, o, "COMMODITY FUTURES PURCHASE ORDER CONFIRMATION:", "BUYER") +
                        "You have" + " bought back " + Num("* ##,", static_cast<double>(o.n)) + " " + o.lower +
                        " futures " + "contract" + futorder::ContractsParen(o.n) + "for the month of " +
                        g.MonthName(ToInt32(r.month)) + ", " + text::NumberText(r.year) + ")" + " at the " +
                        "market price of $" + price + " (US$) per " + unit + ".";
  // The text mentions no commission, so unlike the purchase confirmation it needs only the index
  // wording.
  return futorder::IndexWords(o, t);
}

void BuyBack(GameState& g, Order& o, int32_t slot) {
  // List mode 3 offers short positions only. On success the order holds the slot and the record
  // that the price and the texts below depend on.
  if (!futorder::PickPosition(g, o, slot, 3)) return;
  const std::string price = GetCommodPrice(g, o.name, ToInt32(o.held.month), ToInt32(o.held.year), 2);
  // Without a price the order stops before ClosePosition, so the position stays open.
  if (price == "ERROR") return;
  // The texts are built as an argument, hence before the close begins. Nothing below runs if the
  // player backs out, so an abandoned order is not counted as a trade.
  if (!futorder::ClosePosition(g, o, BuyBackTexts(g, o, "$" + price))) return;
  futorder::NoteBox(g, BuyBackConfirmation(g, o), o.display + " FUTURES TRADE CONFIRMATION");
  PakArray(g);
  g.TurnTrades += 1;
  FuturesMarketImpact(g, o.name, +1, o.n);
  PakArray(g);
}

}  // namespace

void FrontBuyCommod(GameState& g, int32_t tranType, int32_t buyer, int32_t slot) {
  if (tranType != 1 && tranType != 2) {
    Notice(g, "No TranType specified in FrontBuyCommod");
    return;
  }
  Order o;
  // The name is set before Trap so that the error text can give the commodity even if Begin fails;
  // Begin then replaces the whole order.
  o.name = text::Trim(g.CommodSel);
  Trap(
      g, "FrontBuyCommod",
      [&] {
        o = futorder::Begin(g, buyer);
        // Type 1 opens a new position and ignores `slot`; type 2, the only other value let through
        // above, closes a short one.
        if (tranType == 1)
          NewPurchase(g, o);
        else
          BuyBack(g, o, slot);
      },
      [&] { return "CommodNam$ = " + o.name; }, [&] { return buyer; });
}

}  // namespace tess
