// The player's futures sale: a new short position in the desk's commodity
// on a 5 % margin deposit, or the sale of a long position, whole or in part.
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/market_series.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "reports/history_stats.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures/order_steps.h"
#include "trading/futures_desk.h"

namespace tess {
namespace {

using futorder::Order;

constexpr std::size_t kLongestShortHeadline = 78;
constexpr float kOilGlutPrice = 1.78f;

// After an oil crisis, while its price level lasts and oil is dear, the
// brokers take no short sales of oil; the ban makes later months cheaper.
bool OilShortBanned(GameState& g, const Order& o) {
  if (o.name != "OIL" || g.OilCrisis != -1 || !(g.OilCrisisLevel > 0) || !(g.OilPrice > kOilGlutPrice))
    return false;
  std::string t =
      "Due to serious disarray in the oil markets resulting from the recent oil crisis, short sales "
      "of oil futures by individual tessarines are currently not being permitted by commodity brokers." +
      kCRLF + kCRLF +
      "However, this restriction is expected to be lifted as soon as the oil markets settle down, and "
      "individual citizens are encouraged to purchase oil futures, to help stabilize the falling price of the "
      "commodity";
  if (TrendRun(g, kOilSeries) > 0 || TrendDirection(g, kOilSeries, 2, 1) == 1)
    t = text::Replace(t, "falling price", "price");
  g.CommodCarry(1) = -20;
  Notice(g, t);
  return true;
}

// The notice of the risk; for the index it speaks of the stock market.
std::string ShortNotice(const Order& o, const std::string& terms) {
  std::string t = terms + "Press 'OK' to proceed with entering your short sale order for " +
                  "one or more contracts on " + o.lower + "." + kCR + kCR +
                  "WARNING: Any increase in the value of the underlying " +
                  "commodity will result in the short seller being required to " +
                  "deposit additional funds equal to the change in value." + kCR + kCR +
                  "(Decreases in value of the commodity will release funds " + "to the short seller.)";
  if (text::Instr(t, "stock") > 0) t = text::Replace(t, "stock", "the stock market");
  if (o.name == "STOCKS") t = text::Replace(t, "commodity", "stock index");
  return t;
}

bool ShowSaleTerms(GameState& g, const Order& o) {
  const std::string terms = futorder::TermsText(g, o);
  if (!futorder::Affordable(o)) {
    futorder::StopBox(g,
                      terms + "However, to sell short one contract will require you " +
                          " to sell off assets in order to make the necessary deposit." + kCR + kCR +
                          "Press 'OK' to exit to menu.",
                      "Insufficient Funds for Short Sale");
    futorder::Ending(g, "");
    return false;
  }
  futorder::NoteBox(g, ShortNotice(o, terms), "Notice Re Short Sale of " + o.mixed + " Futures");
  return true;
}

std::string ShortConfirmation(GameState& g, const Order& o) {
  const std::string t =
      futorder::ConfirmationHead(g, o, "COMMODITY FUTURES SHORT SALE CONFIRMATION:", "SHORT SELLER") +
      "You have sold short " + Num("* ##,", static_cast<double>(o.n)) + " futures contract" +
      futorder::ContractsParen(o.n) + Num("############,", o.units) + " " + o.unit + "s " + "of " + o.lower +
      " per contract.)" + kCR + kCR + "Seller agrees to sell " + o.lower + " at a price of US$ " +
      Num("#####,.00", o.price) + " per " + o.unit + ", settlement to occur in " +
      futorder::MonthYear(g, o.month, o.year) + ", for " + futorder::Quantity(o) + " " + o.unit + "s." + kCR +
      kCR + "Seller has deposited 5% of the total sale price plus a " + futorder::FeeText(g, o) +
      " commission with a commodity " + "broker, for a total cash outlay of " + g.CurrencySym +
      Num("* ###########,.00", o.fee + kFuturesDeposit * o.cost) + g.CurrencyUnit + ".";
  return futorder::DollarCommission(g, futorder::IndexWords(o, t), "commission ", "commission ($35.00 U.S.) ");
}

void NewShortSale(GameState& g, Order& o) {
  CorpInfoItems(g, o.trader);
  o.funds = g.BorrowPower;
  if (!futorder::NewPositionAllowed(g, o, "sell futures short.", "No short sale is permitted.", g.ProgTitle) ||
      !futorder::Quote(g, o, 5, 2) || !ShowSaleTerms(g, o))
    return;
  futorder::FundsMost(o);
  if (OilShortBanned(g, o) || !futorder::ExchangeBound(g, o, "SELL")) return;
  o.n = futorder::AskCount(g, futorder::QuantityQuestion(g, o, "sell", "* #######,", "sell short"), g.Sym(o.trader) + " -- " + o.mixed + " Futures Short Sale",
                           o.most);
  if (o.n < 1) return futorder::Ending(g, "");
  if (!futorder::PayDeposit(g, o, o.fee)) return;  // the commission counts against the cash here
  futorder::Book(g, o, -o.n);
  futorder::NoteBox(g, ShortConfirmation(g, o), o.display + " FUTURES TRADE CONFIRMATION");
  g.TurnTrades += 1;
  futorder::PostShorter(g,
                        g.Sym(o.trader) + " shorts " + futorder::MonthYear(g, o.month, o.year) + " " + o.lower +
                            " futures @ $" + Num("* ###########,.00", o.price) + ".",
                        kLongestShortHeadline);
  PakArray(g);
  FuturesMarketImpact(g, o.name, -1, o.n);
}

futorder::CloseTexts SaleTexts(GameState& g, const Order& o, const std::string& current) {
  const futures::Record& r = o.held;
  const std::string when = futorder::MonthYear(g, r.month, r.year);
  const std::string recorded = text::Trim(text::ParseField(g.FuturesLedger(o.slot), "|", 7));
  futorder::CloseTexts t;
  t.single_text = "You are selling one " + o.lower + " futures contract for the month of " + when +
                  ", at the current price of US$ " + current + "." + kCR + kCR + "Click " + futorder::kQuote +
                  "OK" + futorder::kQuote + " to confirm sale.";
  t.single_caption = "Confirm Closing of Long " + o.mixed + " Contract";
  t.prompt = "How many " + o.lower + " futures contracts for " + when + " do you wish to sell? (Long" +
             text::Str(o.held_count) + " contracts @ US$ " + recorded + ".) The current futures price is: $" +
             current + ".";
  t.caption = g.Sym(o.trader) + " -- " + o.mixed + " Futures Sale";
  t.headline = g.Sym(o.trader) + " sells off" + text::Str(ToInt32(r.month)) + "/" + text::NumberText(r.year) +
               " " + o.lower + " futures @ $" + current + ".";
  return t;
}

// What the sale brought: the change of the seller's cash once the margin it
// frees is back (the deposit's share, less the commission), and the result
// booked as realised. The result of a whole position's close is net of the
// commission paid when it was opened as well as of this one, so that the
// results of a position's sales add up to the cash it made or lost. The
// order first settles the positions at today's prices: a move since they
// were last settled is drawn from (or paid into) the cash then, and `settled`
// holds it, so that the notice can give the whole change of the cash.
struct SaleFigures {
  double cash = 0;
  double result = 0;
  double settled = 0;
};

// The settlement at the order's start and the cash's whole change, when
// the settlement moved money.
std::string SettledSentence(GameState& g, const SaleFigures& f) {
  if (std::fabs(f.settled) < 0.005) return "";
  const double total = f.settled + f.cash;
  return " The price move since your positions were last settled, a " + std::string(f.settled < 0 ? "loss" : "gain") +
         " of " + g.CurrencySym + Num("* ####,.00", std::fabs(f.settled)) + g.CurrencyUnit + ", was " +
         (f.settled < 0 ? "drawn from" : "paid into") + " your cash at this sale: in all, your cash " +
         (total < 0 ? "fell" : "rose") + " by " + g.CurrencySym + Num("* ####,.00", std::fabs(total)) +
         g.CurrencyUnit + ".";
}

std::string ResultSentence(GameState& g, const Order& o, const SaleFigures& f) {
  const std::string gain = f.result < 0 ? "loss" : "gain";
  const std::string cash = f.cash < 0 ? "Cash paid from your account: " : "Cash returned to your account: ";
  return "You realized a net " + gain + " of " + g.CurrencySym + Num("* ####,.00", std::fabs(f.result)) +
         g.CurrencyUnit + " on " + "the transaction" +
         (o.partial ? ", after the commission." : ", after the commissions of the purchase and of this sale.") +
         kCR + kCR + cash + g.CurrencySym + Num("* ####,.00", std::fabs(f.cash)) + g.CurrencyUnit +
         " (the margin deposit released, less the " + futorder::FeeText(g, o) + " commission)." +
         SettledSentence(g, f);
}

std::string SaleConfirmation(GameState& g, const Order& o, const std::string& current, const SaleFigures& f) {
  const futures::Record& r = o.held;
  const std::string unit = text::ParseField(GetCommodData(g, o.name, 6), "|", 2);
  const std::string t = futorder::ConfirmationHead(g, o, "COMMODITY FUTURES SELL ORDER CONFIRMATION:", "SELLER") +
                        "You have sold " + Num("* ##,", static_cast<double>(o.n)) + " " + o.lower +
                        " futures contract" + futorder::ContractsParen(o.n) + "for the month " + "of " +
                        g.MonthName(ToInt32(r.month)) + ", " + text::NumberText(r.year) + ") " +
                        "at the market price of $" + current + " (US$) per " + unit + ". " +
                        ResultSentence(g, o, f);
  return futorder::IndexWords(o, t);
}

// `opening_cash` is the seller's cash before the order settled the
// positions at today's prices.
void SellLong(GameState& g, Order& o, int32_t slot, double opening_cash) {
  if (!futorder::PickPosition(g, o, slot, 2)) return;
  const std::string price = GetCommodPrice(g, o.name, ToInt32(o.held.month), ToInt32(o.held.year), 4);
  if (price == "ERROR") return;
  const double cash = g.Cash(o.trader);
  const auto gains = static_cast<double>(g.CapGains(o.trader));
  if (!futorder::ClosePosition(g, o, SaleTexts(g, o, price))) return;
  MarkFuturesToMarket(g, o.trader);
  const SaleFigures f{g.Cash(o.trader) - cash, static_cast<double>(g.CapGains(o.trader)) - gains,
                      cash - opening_cash};
  futorder::NoteBox(g, SaleConfirmation(g, o, price, f), o.display + " FUTURES TRADE CONFIRMATION");
  PakArray(g);
  g.TurnTrades += 1;
  FuturesMarketImpact(g, o.name, -1, o.n);
}

}  // namespace

void FrontSellCommod(GameState& g, int32_t tranType, int32_t seller, int32_t slot) {
  if (tranType != 1 && tranType != 2) {
    Notice(g, "No TranType specified in FrontSellCommod");
    return;
  }
  Trap(
      g, "FrontSellCommod",
      [&] {
        const double opening_cash = g.Cash(seller);
        Order o = futorder::Begin(g, seller);
        if (tranType == 1)
          NewShortSale(g, o);
        else
          SellLong(g, o, slot, opening_cash);
      },
      [&] {
        return "  Seller: " + text::Str(seller) + " TranTyp&=" + text::Str(tranType) +
               " (Contract # R = " + text::Str(slot) + ")";
      },
      [&] { return seller; });
}

}  // namespace tess
