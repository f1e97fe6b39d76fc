// The player's option purchase: a new long position in calls or puts, or
// the buy-back of written ones, within the option exchange's rules (share
// price 5 to 1000, no new options on a failing company, a full ledger, the
// position limit of 10 % of the float, the contracts offered at a strike).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/errors.h"
#include "market/control.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"
#include "trading/options/premium.h"
#include "trading/options/purchase_order.h"
#include "trading/options/station_grid.h"
#include "trading/options_desk.h"
#include "trading/player_stake.h"

namespace tess::optbuy {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

constexpr double kLowestPrice = 5;
constexpr double kHighestPrice = 1000;
// Compared with LedgerStatedCount, so a stated count of 998 or more already refuses new positions.
constexpr double kLedgerRefusal = 998;
constexpr const char* kNoNewOptions = "No New Options Available";

void StopBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kStop);
}
void NoteBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kInformation);
}
// The default button counts from 1 in the order Yes, No, Cancel, so a caller that passes nothing
// makes Yes the default.
Answer Question(GameState& g, const std::string& text, const std::string& caption, int default_button = 1) {
  return AskBox(g, text, caption, Buttons::kYesNoCancel, Icon::kQuestion, default_button);
}

// Both conditions must hold: a player without cash but with credit left goes on, and
// QuantityLimits decides later what can be afforded.
bool NoMeans(GameState& g, const Order& o) {
  if (g.CreditAvail != 0 || g.Cash(o.p) > 0) return false;
  StopBox(g,
          "You have no cash and no buying power... Thus, no purchase of any options is possible at this time.",
          "Insufficient Liquidity");
  return true;
}

// This only tells whether to offer a cover. It does not say which record is meant; PickWritten
// searches the ledger for that itself.
bool HasWritten(GameState& g, const Order& o) {
  const int32_t code = FindOptionPositions(g, o.p, o.c, o.type, 0);
  return o.type == kCallOption ? code == -1 || code == 2 : code == -31 || code == 32;
}

// The closing 2 makes No the default, which leads to a new purchase rather than a buy-back.
Answer AskCover(GameState& g, const Order& o) {
  return Question(g,
                  "You have one or more short positions in " + o.word + " options on the stock of " +
                      text::EndSentence(g.CorpName(o.c)) + kCR + kCR +
                      "Do you wish to cover (buy back) some of those options?",
                  "Existing Option Short Positions", 2);
}

// The sign of the contract count tells the sides apart: negative is written, positive is held
// long.
bool IsWrittenRecord(const OptionRecord& r, const Order& o) {
  return r.holder == o.p && r.company == o.c && r.type == o.type && r.contracts < 0;
}

// The written record to buy back: the only one, or the one the player picks
// from the list. False when there is none.
bool PickWritten(GameState& g, Order& o) {
  // Ledger entries are numbered from 1, so 0 can stand for "none found". With a single match,
  // found is already the answer; with several it holds the last one and is replaced by the
  // player's pick.
  long found = 0, count = 0;
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && IsWrittenRecord(ParseOptionRecord(g.OptionLedger(i)), o)) {
      found = i;
      ++count;
    }
  if (count > 1) found = ListOptions(g, o.p, o.type == kCallOption ? 3 : 4, o.c);
  if (found < 1 || found > kLedgerSize || g.OptionLedger(found).empty()) return false;
  o.written = ParseOptionRecord(g.OptionLedger(found));
  // The pick from the list is tested again, because the order must not take its terms from a long
  // position, another holder's record or another type.
  if (!IsWrittenRecord(o.written, o)) return false;
  // The slot is kept because BookBuyBack later empties this very entry.
  o.slot = found;
  o.strike = std::abs(o.written.strike);
  o.month = ToInt32(o.written.month);
  o.year = ToInt32(o.written.year);
  // Record 0 makes GetOptionPrice use the terms passed here, just copied from the written record.
  // The bid must be set before the asked price, which is a multiple of it.
  o.bid = ToCents(GetOptionPrice(g, o.c, o.strike, o.year, o.month, o.type, 0));
  o.asked = MoneynessFactor(g, o.type, o.c, o.strike) * o.bid;
  return true;
}

// The check runs before strike and month are known, so a full ledger also refuses a purchase that
// could have been merged into an existing record.
bool LedgerHasRoom(GameState& g) {
  if (LedgerStatedCount(g.OptionLedger) < kLedgerRefusal) return true;
  station::LedgerFullNotice(g);
  return false;
}

bool NewPositionChecks(GameState& g, Order& o) {
  // The order matters: PriceAllowed sets o.price, which AskStrike needs, and WithinPositionLimit
  // sets o.room for QuantityLimits. The first refusal shows its own notice and ends the chain.
  if (!PriceAllowed(g, o) || !CompanySound(g, o, "bought") || !LedgerHasRoom(g) || !WithinPositionLimit(g, o))
    return false;
  // Drawn once per order, since the limit is partly random; trying another month in
  // AffordableNewPurchase keeps the same number on offer.
  o.offered = OptionLiquidityLimit(g, o.c);
  return true;
}

// The strike, asked until it lies in the range; false when the player ends
// the order.
bool AskStrike(GameState& g, Order& o) {
  // The range is widened to whole numbers but never starts below 5. A price of 42 gives 31.5 and
  // 52.5, so strikes 31 to 53; a price of 5 gives 5 to 7.
  const int32_t lowest = std::max(5, static_cast<int32_t>(text::Fix(0.75 * o.price)));
  const auto highest = static_cast<int32_t>(std::ceil(1.25 * o.price));
  const std::string prompt = StrikePrompt(g, o, lowest, highest);
  const std::string title =
      g.Sym(o.c) + " Stock Price = " + text::Trim(text::Using("* ##############.00", Div(g.MktValue(o.c), g.Shares(o.c))));
  const std::string takes = StrikeTakes(lowest, highest);
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, title, text::NumberText(o.price), takes);
    // Sign and fraction are dropped, so -45.9 counts as 45. An entry below 1 becomes 0 and ends
    // the order just like a cancelled box, while other strikes outside the range are asked for
    // again.
    o.strike = typed ? text::Fix(std::abs(*typed)) : 0;
    if (o.strike == 0) return false;
    if (o.strike >= lowest && o.strike <= highest) return true;
  }
}

// The expiry month from the quote table; false when the player gives up.
bool PickMonth(GameState& g, Order& o) {
  for (;;) {
    const std::string pick = OptionMonthSelect(g, o.c, o.strike, o.type, "Ask");
    if (!pick.empty()) {
      // The pick reads month|year|asked|bid. The asked price must be read afresh on each round,
      // because QuantityLimits overwrites o.asked with its adjusted value.
      o.month = ToInt32(text::Val(text::ParseField(pick, "|", 1)));
      o.year = ToInt32(text::Val(text::ParseField(pick, "|", 2)));
      o.asked = text::Val(text::ParseField(pick, "|", 3));
      o.bid = text::Val(text::ParseField(pick, "|", 4));
      return true;
    }
    const Answer a = AskBox(g, "No option selected. Do you want to cancel the purchase?", "No Option Selected",
                            Buttons::kYesNoCancel, Icon::kStop, 3);
    // Only No returns to the table; Yes and Cancel both end the purchase, and Cancel is the
    // default.
    if (a != Answer::kNo) return false;
  }
}

// A new purchase may spend half the unused credit on top of the cash, but
// no more than half the adjusted net worth.
void NewPurchaseBuyingPower(GameState& g, const Order& o) {
  // With cash 10000, unused credit 40000, adjusted net worth 50000 and no debt, the sum of 30000
  // is cut to 25000.
  double bp = 0.5 * g.CreditAvail + static_cast<double>(g.Cash(o.p));
  bp = std::min(bp, 0.5 * g.AdjNetWorth);
  // Cash less twice the total debt is a floor that can exceed the net worth cap: cash 100000, debt
  // 10000, no credit and adjusted net worth 120000 give 80000, not 60000.
  g.BorrowPower = std::max(bp, static_cast<double>(g.Cash(o.p)) - 2 * g.TotalDebt);
}

// How many contracts the player may buy at the asked price: the buying
// power, the record bought back, the contracts offered, the position limit.
void QuantityLimits(GameState& g, Order& o) {
  o.asked = AskedPrice(o.asked);
  // One contract covers 100 shares, so this is the cost per contract before fees.
  o.cost = ToCents(100 * o.asked);
  CorpInfoItems(g, o.p);
  // CorpInfoItems has to run before this, as the result is written over g.BorrowPower. A buy-back
  // skips the step and uses the buying power as it stands after that call.
  if (!o.buyback) NewPurchaseBuyingPower(g, o);
  // The first contract needs its cost plus 6, and the division then counts cost plus 5 for each.
  // At a cost of 250, a power of 1000 gives 1000 / 255, so 3 contracts, while 255 gives none. The
  // test also turns negative buying power into 0.
  o.affordable = g.BorrowPower >= 6 + o.cost ? static_cast<int64_t>(text::Fix(g.BorrowPower / (o.cost + 5))) : 0;
  if (o.buyback) {
    // A buy-back may not exceed the contracts written, or it would turn into a long position. It
    // returns before the two limits below, since o.offered and o.room are set only for new
    // positions.
    o.affordable = std::min(o.affordable, static_cast<int64_t>(std::abs(o.written.contracts)));
    return;
  }
  // Both limits can apply in turn, each with its own note: 600 affordable, 300 offered and room
  // for 120 ends at 120.
  if (o.affordable > o.offered) {
    NoteBox(g, LiquidityNote(g, o), "Liquidity Limit On Number of " + g.Sym(o.c) + " Options Offered");
    o.affordable = o.offered;
  }
  if (o.affordable > o.room) {
    o.affordable = o.room;
    NoteBox(g, PositionLimitNote(g, o), "Exchange Position Limit Notification");
  }
}

// A new purchase the player cannot afford may try another month.
bool AffordableNewPurchase(GameState& g, Order& o) {
  for (;;) {
    if (!PickMonth(g, o)) return false;
    QuantityLimits(g, o);
    if (o.affordable >= 1) return true;
    const Answer a = Question(g,
                              "You lack buying power to make a purchase of 1 " + o.word + " (on 100 shares of " +
                                  g.Sym(o.c) + " stock)." + kCR + kCR +
                                  "Do you wish to select a different expiration month of this option series to "
                                  "purchase?",
                              "Insufficient Funds for Purchase");
    // Yes goes back to the month table with the same strike; No and Cancel end the order.
    if (a != Answer::kYes) return false;
  }
}

// Strike and month are fixed by the written record, so unlike a new purchase there is no other
// month to offer.
bool AffordableBuyBack(GameState& g, Order& o) {
  QuantityLimits(g, o);
  if (o.affordable >= 1) return true;
  std::string text = "Transaction canceled, due to the lack of buying power to buy back any of the short " + o.word +
                     " position on the stock of " + text::EndSentence(g.CorpName(o.c)) + " You need to raise some cash";
  ShowMesg(g, text);
  return false;
}

bool AskQuantity(GameState& g, Order& o) {
  const std::string prompt = QuantityPrompt(g, o);
  const std::string title = QuantityTitle(g, o);
  const std::string takes = CountTakes(o.word + "s", o.affordable);
  for (;;) {
    const std::optional<double> typed =
        AskTypedNumber(g, prompt, title, text::NumberText(static_cast<double>(o.affordable)), takes);
    if (!typed) return false;
    // Fractions are cut off, so 2.7 buys 2. Anything below 1 ends the order, and a number above
    // the limit is asked for again.
    o.n = static_cast<int64_t>(text::Fix(*typed));
    if (o.n < 1) return false;
    if (o.n <= o.affordable) return true;
  }
}

bool ConfirmCost(GameState& g, Order& o) {
  // The order fee is charged once, the contract fee for each contract. This total is what PayTotal
  // takes from the cash.
  o.total = kOptionOrderFee + static_cast<double>(o.n) * o.cost + static_cast<double>(o.n) * kOptionContractFee;
  if (o.buyback) {
    const double written = std::abs(o.written.contracts);
    // The ratio is the part of the written position being closed. Covering 4 of 10 contracts
    // written for 2000, at a total of 900, gives 0.4 and a gain of 800 - 900 = -100.
    o.ratio = static_cast<double>(o.n) == written ? 1 : static_cast<double>(o.n) / written;
    o.gain = o.ratio * std::abs(o.written.money) - o.total;
  }
  return Question(g, PendingTradeText(g, o), "CONFIRM PENDING OPTION PURCHASE ORDER") == Answer::kYes;
}

std::string RecordText(const Order& o, double contracts, double money) {
  // The values are matched to the record's fields by position, so their order here must follow the
  // declaration of OptionRecord.
  const OptionRecord r{static_cast<double>(o.c), static_cast<double>(o.type), static_cast<double>(o.p), contracts,
                       o.strike, static_cast<double>(o.month), static_cast<double>(o.year), money};
  return OptionRecordText(r, kTrimCompany | (contracts < 0 ? kTrimMoney : kTrimNone));
}

// A shortfall of cash becomes margin debt.
void PayTotal(GameState& g, const Order& o) {
  // With cash 500 and a total of 800, cash falls to -300, the loan grows by 300 and cash is set to
  // 0. The loan must be raised first, while the shortfall can still be read from the cash.
  g.Cash(o.p) -= o.total;
  if (g.Cash(o.p) >= 0) return;
  g.Loan(o.p) += -g.Cash(o.p);
  g.Cash(o.p) = 0;
}

void BookBuyBack(GameState& g, Order& o) {
  const double written = std::abs(o.written.contracts);
  const double money = std::abs(o.written.money);
  // A partial cover uses the gain ConfirmCost worked out from the ratio and keeps the rest open:
  // -10 contracts with 4 bought back leave -6, with 0.6 of the original money.
  if (static_cast<double>(o.n) < written) {
    g.CapGains(o.p) += o.gain;
    const double left = o.written.contracts + static_cast<double>(o.n);
    const std::string record = RecordText(o, left, ToCents((1 - o.ratio) * o.written.money));
    // The old entry is emptied before the remainder is entered, so the two do not stand in the
    // ledger together.
    ContractsUpdate(g, "", static_cast<int32_t>(o.slot));
    ContractsUpdate(g, record, 0);
    return;
  }
  o.gain = money - o.total;
  g.CapGains(o.p) += o.gain;
  ContractsUpdate(g, "", static_cast<int32_t>(o.slot));
}

void Book(GameState& g, Order& o) {
  PayTotal(g, o);
  if (o.buyback) {
    BookBuyBack(g, o);
  } else {
    // The money stored with a new position is the whole total, fees included.
    const std::string record = RecordText(o, static_cast<double>(o.n), o.total);
    // A result of 0 from MergeOptionRecord is taken to mean that no existing record took in the
    // purchase, so it gets an entry of its own.
    if (MergeOptionRecord(g, record) == 0) ContractsUpdate(g, record, 0);
    g.OptListed(o.c) = 1;
  }
  // Counts one trade per order, whatever the number of contracts.
  g.TurnTrades += 1;
}

void Confirm(GameState& g, Order& o) {
  NoteBox(g, ConfirmationText(g, o), "OPTION TRADE CONFIRMATION:");
  UpdateAll(g);
  // AddNews is passed no text, so the headline is set in the game state before the call.
  g.Headline = g.Sym(o.p) + (o.buyback ? " buys back" : " purchases") + text::Str(o.month) + "/" +
               text::NumberText(o.year) + " " + o.word + " options on stock of " + g.Sym(o.c);
  AddNews(g, 0, 0);
}

// Which position the order opens or covers; false when it ends here.
bool ChooseSeries(GameState& g, Order& o) {
  if (HasWritten(g, o)) {
    const Answer a = AskCover(g, o);
    if (a == Answer::kCancel) return false;
    // Once the player chooses to cover, a failed pick or too little buying power ends the order;
    // it does not fall back to a new purchase. Answering No goes on below.
    if (a == Answer::kYes) {
      o.buyback = true;
      return PickWritten(g, o) && AffordableBuyBack(g, o);
    }
  }
  // The strike comes before the month because the quote table is built for a given strike.
  return NewPositionChecks(g, o) && AskStrike(g, o) && AffordableNewPurchase(g, o);
}

// Each step fills in the Order that the next ones read: company and word, then series and limits,
// then quantity, then cost. Cash, loan and ledger are changed by Book only after the player has
// confirmed, so every earlier return leaves no trade behind.
void Run(GameState& g, Order& o) {
  g.ActivePlayer = o.p;
  CorpInfoItems(g, o.p);
  if (NoMeans(g, o)) return;
  o.word = o.type == kPutOption ? "put" : "call";
  o.c = g.Selected;
  if (!ChooseSeries(g, o) || !AskQuantity(g, o) || !ConfirmCost(g, o)) return;
  Book(g, o);
  Confirm(g, o);
}

}  // namespace

// Prices of exactly 5 and 1000 are allowed. The test uses the exact price, so 1000.5 is refused
// although it would cut down to 1000; 42.9 passes and is stored as 42. On refusal o.price is left
// unset.
bool PriceAllowed(GameState& g, Order& o) {
  const double price = Div(g.MktValue(o.c), g.Shares(o.c));
  // Made a whole number only within the exchange's prices: a share priced
  // past them may pass what 32 bits hold.
  if (price >= kLowestPrice && price <= kHighestPrice) {
    o.price = static_cast<int32_t>(text::Fix(price));
    return true;
  }
  const std::string sym = text::Trim(g.CurrencySym);
  const std::string why = price < kLowestPrice ? "low-priced stock, under " + sym + "5"
                                               : "high-priced stock, over " + sym + "1000";
  NoteBox(g,
          "No new options are being bought or sold on " + g.CorpName(o.c) + ", a " + why + g.CurrencyUnit +
              " per share.",
          kNoNewOptions);
  return false;
}

bool CompanySound(GameState& g, const Order& o, const std::string& opened) {
  // A rating of 0 is refused whatever the earnings, a rating of 1 only when projected earnings are
  // not above 0, and other ratings pass.
  const int32_t rating = g.CredRating(o.c);
  if (rating != 0 && (rating != 1 || g.ProjEarn(o.c) > 0)) return true;
  NoteBox(g,
          "Under Options Exchange rules, no new options can be " + opened +
              " on a stock of a company that has filed for bankruptcy protection, such as " +
              g.CorpName(o.c) +
              ", if it is in imminent danger of dissolution or is continuing to incur losses. Only closing "
              "transactions are allowed at this time.",
          kNoNewOptions);
  return false;
}

bool WithinPositionLimit(GameState& g, Order& o) {
  CorpControl(g, o.c);
  // Despite its name, float_shares holds a tenth of the tradable shares. With 1234567 tradable it
  // is 123457, and at 100 shares per contract the limit is 1235 contracts.
  o.float_shares = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(TradableShares(g, o.c)) * 0.1));
  const auto limit = static_cast<int64_t>(text::RoundHalfEven(static_cast<double>(o.float_shares) * 0.01));
  o.held = OptionContractsHeld(g, o.p, o.c, 0, o.type);
  // Contracts already held in this type use up the limit: 200 held of 1235 leave room for 1035.
  // The room turns negative when the holding is past the limit.
  o.room = limit - o.held;
  if (o.room > 0) return true;
  StopBox(g,
          "Due to Options Exchange position limits, you may not have open " + o.word +
              " option positions on more than 10% of the publicly-traded stock ('float') of a company, and you "
              "have already reached or exceeded that limit. Accordingly, you may not open any additional " +
              o.word + " option positions on " + g.CorpName(o.c) + " at this time.",
          "Exchange Position Limit Enforced");
  return false;
}

}  // namespace tess::optbuy

namespace tess {

void FrontBuyOptions(GameState& g, int32_t type) {
  // The order lives outside the trapped call so that the error report can still read its company
  // and player after a failure. A type other than put is treated as a call.
  optbuy::Order o;
  o.type = type == kPutOption ? kPutOption : kCallOption;
  o.p = g.PLAYER;
  Trap(
      g, "FrontBuyOptions", [&] { optbuy::Run(g, o); }, [&] { return "Corp =" + text::Str(o.c); },
      [&] { return o.p; });
}

int32_t OptionLiquidityLimit(GameState& g, int32_t company) {
  const double value = g.MktValue(company);
  // A market value of 300 gives 280 to 320 contracts before the random cut of up to 100 that
  // applies above 200.
  auto n = static_cast<int64_t>(text::RoundHalfEven(10 + 0.9 * value + 40 * g.rng.Rnd()));
  if (n > 200) n -= g.rng.Range(0, 100);
  n = std::min<int64_t>(n, 500);
  // Only counts above 300 shrink here, so 310 becomes 186 while 300 stays 300.
  if (g.Difficulty == 3 && n > 300) n = static_cast<int64_t>(text::RoundHalfEven(0.6 * static_cast<double>(n)));
  // On difficulty 1, or while net worth is under a bar that rises each quarter, the figure above
  // is replaced and the cap of 500 no longer applies. A company valued at 20 then offers 160 to
  // 260, and one at 50 or more offers 1000.
  if (g.Difficulty == 1 || g.NetWorth < g.ExchRate * (1600000.0 + 100000.0 * g.Quarter)) {
    n = 1000;
    if (value < 50) n = static_cast<int64_t>(text::RoundHalfEven(100 * g.rng.Rnd() + 8 * value));
  }
  // The floor of 20 comes last, so it holds on every path, even for a company of almost no value.
  return static_cast<int32_t>(std::max<int64_t>(n, 20));
}

}  // namespace tess
