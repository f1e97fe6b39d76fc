// The steps the player's futures purchase and sale share: the refusals of a
// new position, the quote, the terms, the bounds on the order's size, the
// deposit and its financing, the booking, and the close of a position held,
// whole or in part.
#include "trading/futures/order_steps.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/contract_ledger.h"
#include "trading/desk_text.h"
#include "trading/futures.h"
#include "trading/futures_desk.h"
#include "trading/margin.h"

namespace tess::futorder {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// The lowest rating that may open a new position: 7 passes, 6 is refused.
constexpr int32_t kLowestRating = 7;  // BBB
// New positions are refused from this stated count on, so 997 records still let one in and 998 do
// not.
constexpr long kLedgerRefusal = 998;
// The threshold is ten million units: Quantity writes 9,999,999 out in full and changes to
// millions from 10,000,000.
constexpr double kMillionUnits = 10000000;
constexpr std::size_t kLongestCloseHeadline = 70;

// The record's name stays in o.name, since lookups and new records need it; the other three are
// for texts only. "STOCKS" gives "STOCK INDEX" as display and "stock index" as lower.
void SetName(Order& o, const std::string& name) {
  o.name = name;
  o.display = futures::DisplayName(name);
  o.lower = text::LCase(o.display);
  o.mixed = text::MixedCase(o.display);
}

// The desk, when it is open, closes with the order.
void CloseDeskWindow(GameState& g) {
  platform::Ui& ui = g.ui();
  const platform::FormHandle desk = ui.FindForm("FORM18");
  if (desk != 0 && ui.IsOpen(desk)) ui.EndForm(desk, 0);
}

// The slot is checked against both bounds before the ledger is read with it. A record of 0
// contracts belongs to neither side and is refused.
bool IsTradersPosition(GameState& g, int32_t trader, int32_t slot, bool short_side) {
  if (slot < 1 || slot > StatedCount(g.FuturesLedger) || slot > kLedgerSize) return false;
  const std::string& r = g.FuturesLedger(slot);
  if (r.empty() || futures::OwnerOf(r) != trader) return false;
  const double contracts = futures::Parse(r).contracts;
  return short_side ? contracts < 0 : contracts > 0;
}

// Books the part of the position closed: its share of the result, less the
// commission, and a record of what is left.
void ClosePart(GameState& g, Order& o) {
  // Closing 4 of 10 long contracts with a notional of 100,000 and a value of 110,000 gives a share
  // of 0.4 and a gain of 4,000 before the commission. The record left holds 6 contracts and a
  // notional of 60,000, so the result per contract stays the same.
  const double part = static_cast<double>(o.n) / static_cast<double>(o.held_count);
  const futures::Record& r = o.held;
  // The value is that of the whole position, so it must be taken before the record is rewritten
  // below.
  const double value = FuturesValue(g, g.FuturesLedger(o.slot));
  o.gain = part * futures::PositionResult(r.contracts, value, r.notional);
  // Cash moves by the result and the commission only. The margin account keeps its balance until
  // the next marking fits it to the smaller position.
  g.Cash(o.trader) += o.gain;
  g.Cash(o.trader) -= o.fee;
  o.gain -= o.fee;
  ReclassGain(g, o.gain, o.trader, o.name, 1);
  o.partial = true;
  const double left = static_cast<double>(o.held_count - o.n);
  std::string& record = g.FuturesLedger(o.slot);
  // The count left is unsigned, so the sign of the held position is put back here; without it a
  // short position would turn long.
  record = futures::WithContracts(record, r.contracts < 0 ? -left : left, r.notional - part * r.notional);
}

// Which price the order trades at, against the futures price that values
// the position from then on: bought at the asked price or sold at the bid,
// a position shows at once a loss of the 1 % between the two.
std::string PriceNote(const Order& o) {
  // A word other than the asked side's is taken as the bid.
  const QuoteSide& side = o.side == kAskedSide.word ? kAskedSide : kBidSide;
  return "US$ " + Num("* #####,.00", o.price) + " is the " + o.side + " price, 1% " + side.direction +
         " the futures price of US$ " + Num("* #####,.00", o.futures_price) +
         ", at which the position is valued: it starts with a loss of that difference." + kCR + kCR;
}

}  // namespace

// Marking first settles accrued losses and profits, so the cash that the later steps test is
// current. The fee is 35 U.S. dollars in the player's currency: 52.50 at a rate of 1.5.
Order Begin(GameState& g, int32_t trader) {
  Order o;
  o.trader = trader;
  SetName(o, text::Trim(g.CommodSel));
  o.fee = 35.0 * g.ExchRate;
  MarkFuturesToMarket(g, trader);
  return o;
}

// An empty notice ends the order silently, as when the player cancels a pick; the desk is closed
// and the ledger packed either way.
void Ending(GameState& g, const std::string& notice) {
  CloseDeskWindow(g);
  if (!notice.empty()) Notice(g, notice);
  PakArray(g);
}

// Both refusals show their reason and end the order through Ending, so a caller that gets false
// has nothing more to tell the player.
bool NewPositionAllowed(GameState& g, const Order& o, const std::string& what, const std::string& no_more,
                        const std::string& limiter) {
  if (g.CredRating(o.trader) < kLowestRating) {
    Ending(g, "Trading commodity futures or index futures is a highly speculative and inherently risky "
              "activity. Accordingly, a minimum credit rating of " + kQuote + "BBB" + kQuote +
                  " is required to " + what + " " + kCRLF + kCRLF + "You have a " + kQuote + g.RatingText +
                  kQuote + " credit rating. " + no_more);
    return false;
  }
  if (StatedCount(g.FuturesLedger) < kLedgerRefusal) return true;
  Ending(g, limiter +
                " limits the number of commodity futures contracts it can keep track of to 1,000, and you have "
                "reached that limit. (Congratulations!) You cannot create any more new futures contracts until "
                "some of the existing contracts are canceled or expire.");
  return false;
}

// Fills the order's contract, price and value for one contract. On false the order may be half
// filled and must not be carried on.
bool Quote(GameState& g, Order& o, int32_t data_mode, int32_t quote_mode) {
  const std::string spec = GetCommodData(g, o.name, data_mode);
  if (spec == "ERROR") return false;
  o.units = text::Val(text::ParseField(spec, "|", 1));
  o.unit = text::ParseField(spec, "|", 2);
  const std::string q = FutureSelect(g, o.name, quote_mode);
  if (q == "ERROR") return false;
  // The answers that are not quotes have to be caught before the parsing below, which would read
  // "1" as month 1 with no year or price.
  if (q == "1") {
    Notice(g, "No futures contracts are available for the near (spot) month... Canceling transaction.");
    return false;
  }
  if (q.empty()) {
    Ending(g, "No contract selected .... Transaction canceled.");
    return false;
  }
  o.month = ToInt32(text::Val(text::ParseField(q, "|", 1)));
  o.year = ToInt32(text::Val(text::ParseField(q, "|", 2)));
  // The text is kept beside the number because Book writes the price into the record as quoted.
  o.price_text = text::Trim(text::ParseField(q, "|", 3));
  o.price = text::Val(o.price_text);
  // The value of one contract in the player's currency: 1,000 units at US$ 80 and a rate of 1 make
  // 80,000.
  o.cv = o.units * o.price * g.ExchRate;
  o.side = QuoteSideOf(quote_mode).word;
  o.futures_price = text::Val(GetCommodPrice(g, o.name, o.month, o.year, 5));
  return true;
}

// Tests a single contract: at a value of 80,000 the deposit is 4,000, so with a fee of 35 the
// funds must be at least 4,035.
bool Affordable(const Order& o) { return kFuturesDeposit * o.cv <= o.funds - o.fee; }

std::string TermsText(GameState& g, const Order& o) {
  const std::string unit = text::LCase(o.unit);
  const std::string value = g.CurrencySym + Num("* #####,.00", o.cv);
  const std::string t =
      "One " + o.lower + " futures contract for " + MonthYear(g, o.month, o.year) +
      " delivery, for " + Num("* ##############,", o.units) + " " + unit + "s at US$ " +
      Num("* #####,.00", o.price) + " per " + unit + " is valued at " + value + g.CurrencyUnit + "." + kCR + kCR +
      PriceNote(o) +
      "A commodities trading margin deposit of 5% of the " + kQuote + "notional" + kQuote + " value " +
      "(the single contract price of " + value + " " +
      "times the number of contracts) is required, plus payment of a " + FeeText(g, o) + " commission." + kCR +
      kCR;
  // The replacement finds the literal "commission." in the text above, so the two wordings must
  // change together.
  return DollarCommission(g, t, "commission.", "commission ($35.00 U.S.).");
}

// Keeps 1 percent of the funds back. With 100,035 in funds, a fee of 35 and a contract value of
// 80,000, 99,000 / 4,000 = 24.75 rounds to 25. The result is at least 1, and PayDeposit tests the
// cash again for the count chosen.
void FundsMost(Order& o) {
  const double most = text::RoundHalfEven(Div(0.99 * (o.funds - o.fee), kFuturesDeposit * o.cv));
  o.most = most < 1 ? 1 : static_cast<int64_t>(most);
}

// Narrows the count in o.most, so FundsMost has to run first. FuturesOrderLimit shows the refusal
// itself; the note stays empty when funds are the tighter bound.
bool ExchangeBound(GameState& g, Order& o, const std::string& side) {
  const FuturesOrderBound bound = FuturesOrderLimit(g, o.trader, o.name, side, o.most);
  if (bound.refused) return false;
  o.most = bound.most;
  o.bound_note = bound.note;
  return true;
}

// Returns 0 when the player cancels or enters less than one contract, and asks again above the
// limit. The sign is dropped and halves round to even: -5 counts as 5, 2.5 as 2 and 0.5 as 0.
int64_t AskCount(GameState& g, const std::string& prompt, const std::string& caption, int64_t most) {
  const std::string offer = text::NumberText(static_cast<double>(most)) + " contracts";
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, caption, offer, CountTakes("contracts", most));
    if (!typed) return 0;
    const double n = text::RoundHalfEven(std::fabs(*typed));
    if (n < 1) return 0;
    if (n <= static_cast<double>(most)) return static_cast<int64_t>(n);
  }
}

// Sets o.cost, the full notional that Book records, so it must run before Book. For 10 contracts
// of 80,000 the cost is 800,000 and 40,000 moves from cash to margin; the fee is paid on top.
bool PayDeposit(GameState& g, Order& o, double reserve) {
  o.cost = static_cast<double>(o.n) * o.cv;
  const double deposit = kFuturesDeposit * o.cost;
  if (deposit > g.Cash(o.trader) - reserve) {
    CorpInfoItems(g, o.trader);
    // The shortfall is offered for financing, and an answer of 7 stops the order before the
    // deposit or fee is taken.
    if (TransactionFinancing(g, std::fabs(g.Cash(o.trader) - reserve - deposit)) == 7) return false;
  }
  g.Cash(o.trader) -= deposit;
  g.Cash(o.trader) -= o.fee;
  g.CommodMargin(o.trader) += deposit;
  return true;
}

// The sign of contracts sets the side, negative for a short position, because o.n carries none.
// Slot 0 makes FuturesUpdate store a record instead of removing one.
void Book(GameState& g, const Order& o, int64_t contracts) {
  const futures::Trade t{o.name, o.trader, static_cast<double>(contracts), o.month, o.year, o.cost, o.price_text};
  FuturesUpdate(g, futures::NewRecordText(t), 0);
}

std::string Quantity(const Order& o) {
  const double units = o.units * static_cast<double>(o.n);
  // 12,500,000 units read as 12.50 million.
  if (units >= kMillionUnits) return Num("* ############,.00", units * 0.000001) + " million";
  return Num("* ############,", units);
}

std::string ConfirmationHead(GameState& g, const Order& o, const std::string& title, const std::string& role) {
  return title + kCR + kCR + role + ":  " + text::UCase(g.CorpName(o.trader)) + kCR + kCR +
         text::UCase(TradeDateText(g)) + kCR + kCR;
}

// A slot above 0 skips the list, as when the margin call has already picked one, but still passes
// the same ownership and side test. List mode 3 takes short positions, the others long ones.
bool PickPosition(GameState& g, Order& o, int32_t slot, int32_t list_mode) {
  if (slot <= 0) slot = ListCommodities(g, o.trader, list_mode);
  if (!IsTradersPosition(g, o.trader, slot, list_mode == 3)) {
    Ending(g, "");
    return false;
  }
  o.slot = slot;
  o.held = futures::Parse(g.FuturesLedger(slot));
  SetName(o, o.held.name);  // the record's own commodity, whatever the desk shows
  o.held_count = static_cast<int64_t>(std::fabs(o.held.contracts));
  return !g.CommodSel.empty() && o.held.month != 0;
}

// A whole close goes to SettleFutures and only a true part to ClosePart, so the record ClosePart
// rewrites keeps at least one contract.
bool ClosePosition(GameState& g, Order& o, const CloseTexts& t) {
  if (o.held_count == 1) {
    if (AskBox(g, t.single_text, t.single_caption, Buttons::kOkCancel, Icon::kQuestion) != Answer::kOk)
      return false;
    o.n = 1;
    SettleFutures(g, o.slot, 1, 0, 0);
    return true;
  }
  o.n = AskCount(g, t.prompt, t.caption, o.held_count);
  if (o.n < 1) {
    Ending(g, "");
    return false;
  }
  if (o.n == o.held_count) {
    SettleFutures(g, o.slot, 1, 0, 0);
    return true;
  }
  ClosePart(g, o);
  PostShorter(g, t.headline, kLongestCloseHeadline);
  return true;
}

void NoteBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kInformation);
}

void StopBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kStop);
}

std::string MonthYear(GameState& g, double month, double year) {
  return g.MonthName(ToInt32(month)) + "," + text::Str(ToInt32(year));
}

// An exchange bound replaces the sentence about funds, so the player reads only the limit that
// decided the offer.
std::string QuantityQuestion(GameState& g, const Order& o, const std::string& verb, const char* mask,
                             const std::string& question) {
  const std::string bound =
      o.bound_note.empty()
          ? "(Funds are sufficient to " + verb + " " + Num(mask, static_cast<double>(o.most)) + " contracts on 5% margin)"
          : o.bound_note;
  return "How many " + o.lower + " futures contracts for " + MonthYear(g, o.month, o.year) + " do you wish to " +
         question + "? " + bound;
}

std::string DollarCommission(const GameState& g, std::string text, const std::string& words,
                             const std::string& replaced) {
  return g.CurrencyCode == "USA" ? text : text::Replace(text, words, replaced);
}

// Only the capitals "COMMODITY" are replaced; other spellings stay as they are.
std::string IndexWords(const Order& o, std::string text) {
  return o.name == "STOCKS" ? text::Replace(text, "COMMODITY", "STOCK INDEX") : text;
}

// Follows the word "contract" and opens a parenthesis that the caller closes.
std::string ContractsParen(int64_t n) { return n > 1 ? "s (" : " ("; }

// A headline as long as the limit is dropped whole, not cut: at 70, one of 69 characters is posted
// and one of 70 is not.
void PostShorter(GameState& g, const std::string& headline, std::size_t limit) {
  if (headline.size() >= limit) return;
  g.Headline = headline;
  AddNews(g, 0, 0);
}

std::string FeeText(GameState& g, const Order& o) {
  return g.CurrencySym + Num("* ##.00", o.fee) + g.CurrencyUnit;
}

}  // namespace tess::futorder
