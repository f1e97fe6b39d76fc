// The player's option sale: selling options he holds (closing them), or
// writing new ones, covered by his stock position or naked against his
// account's net worth. The frame (the exchange's refusals, the strike and
// month, the position and liquidity limits) is the purchase order's.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/errors.h"
#include "market/holdings.h"
#include "market/stock_price.h"
#include "market/valuation.h"
#include "shell/messages.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/orders.h"
#include "trading/options/premium.h"
#include "trading/options/sale_order.h"
#include "trading/options/settlement.h"
#include "trading/options_desk.h"

namespace tess::optsell {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// New writing stops at a stated count of 998, a little below the 1,000 named in the message.
constexpr double kLedgerRefusal = 998;
// The flat amount for the whole lot, whatever the number of contracts, with no fees taken off.
constexpr double kMercyProceeds = 1.00;

void NoteBox(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, Buttons::kOk, Icon::kInformation);
}

// Codes 1 and 2 mean calls held, 31 and 32 puts held. Codes 2 and 32 also mark written options, so
// a long position is found even beside a short one.
bool HoldsLong(GameState& g, const optbuy::Order& o) {
  const int32_t code = FindOptionPositions(g, o.p, o.c, o.type, 0);
  return o.type == kCallOption ? code == 1 || code == 2 : code == 31 || code == 32;
}

// Written options carry a negative contract count, as Book stores them, so the test on contracts
// keeps them out of a closing sale.
bool IsHeldRecord(const OptionRecord& r, const optbuy::Order& o) {
  return r.holder == o.p && r.company == o.c && r.type == o.type && r.contracts >= 0;
}

// The held record to sell from: the only one, or the one the player picks.
bool PickHeld(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  long found = 0, count = 0;
  // Every slot is read because emptied ones may lie between the records.
  for (long i = 1; i <= kLedgerSize; ++i)
    if (!g.OptionLedger(i).empty() && IsHeldRecord(ParseOptionRecord(g.OptionLedger(i)), o)) {
      // Holds the last match, which is the right one only when there is a single match; with
      // several, the player's pick replaces it.
      found = i;
      ++count;
    }
  if (count > 1) found = ListOptions(g, o.p, o.type, o.c);
  if (found < 1 || found > kLedgerSize || g.OptionLedger(found).empty()) return false;
  s.record = ParseOptionRecord(g.OptionLedger(found));
  // The picked slot is tested again, so a choice of another company, type or a written record ends
  // the sale instead of being sold.
  if (!IsHeldRecord(s.record, o)) return false;
  s.slot = found;
  o.strike = std::abs(s.record.strike);
  o.month = ToInt32(s.record.month);
  o.year = ToInt32(s.record.year);
  o.bid = ToCents(GetOptionPrice(g, o.c, o.strike, o.year, o.month, o.type, 0));
  // A closing sale is limited by the record alone; the bids offered and the position limit are not
  // applied to it.
  s.most = static_cast<int64_t>(s.record.contracts);
  return true;
}

bool LedgerHasRoom(GameState& g) {
  if (LedgerStatedCount(g.OptionLedger) < kLedgerRefusal) return true;
  std::string text =
      "This simulation limits the number of option contracts it can keep track of to 1,000, and you have reached "
      "that limit. (Congratulations!) You cannot create any more new options contracts until some of the existing "
      "contracts are canceled or expire.";
  ShowMesg(g, text);
  return false;
}

// Contracts the stock position covers beyond the options of the type
// already written: shares held long cover calls, shares held short puts.
int64_t CoveredContracts(GameState& g, const optbuy::Order& o) {
  // The sign of the holding must suit the type: long shares for calls, short shares for puts.
  // Whole contracts only count, so 1,250 shares give 12; if OptionContractsHeld answers 5, then 7
  // remain. A result below zero becomes 0.
  const int64_t held = opt::SharesHeld(g, o.p, o.c);
  const bool covering = o.type == kPutOption ? held < 0 : held > 0;
  if (!covering) return 0;
  const int64_t covered = std::llabs(held) / kSharesPerContract - OptionContractsHeld(g, o.p, o.c, o.type, 0);
  return std::max<int64_t>(0, covered);
}

// Naked writing needs a rating of BBB or better and an adjusted net worth
// of half the naked liability; covered writing needs only the cover.
bool CollateralAllows(GameState& g, Sale& s) {
  // The player's figures are brought up before AdjNetWorth is read. Both naked tests must pass: a
  // liability of 400,000 needs an adjusted net worth of 200,000 besides the rating. The outcome
  // stays in s.naked_allowed for WritingLimits, and a player who fails may still go on if he has
  // any cover.
  CorpInfoItems(g, s.o.p);
  s.liability = GetNakedOptionLiab(g, s.o.p, 0, 0);
  s.naked_allowed = g.CredRating(s.o.p) >= 7 && g.AdjNetWorth >= 0.5 * s.liability;
  if (s.naked_allowed || s.covered > 0) return true;
  AskBox(g, CollateralText(g, s), "Inadequate Collateral for Option Writing", Buttons::kOk, Icon::kStop);
  return false;
}

// Cuts the cover to the position limit only when net worth is below 35 % of total debt or below
// half the naked liability. It needs o.room, so WithinPositionLimit must have run.
void CoverWithinRoom(GameState& g, Sale& s) {
  if (s.covered <= 0) return;
  if (g.AdjNetWorth >= 0.35 * g.TotalDebt && g.AdjNetWorth >= 0.5 * s.liability) return;
  s.covered = std::min(s.covered, s.o.room);
  NoteBox(g, CoveredMinimumNote(g, s), "Exchange Position Limit Notification");
}

bool AskStrike(GameState& g, optbuy::Order& o) {
  // Strikes run from three quarters to five quarters of the share price, the lower end cut and the
  // upper rounded up: a price of 50 allows 37 to 63. The lower end never falls below 5.
  const int32_t lowest = std::max(5, static_cast<int32_t>(text::Fix(0.75 * o.price)));
  const auto highest = static_cast<int32_t>(std::ceil(1.25 * o.price));
  const std::string prompt = text::Replace(optbuy::StrikePrompt(g, o, lowest, highest), " wish to buy ", " wish to sell ");
  const std::string title = g.Sym(o.c) + " Stock Price = " + Num("* ##############.00", opt::SharePrice(g, o.c));
  const std::string takes = optbuy::StrikeTakes(lowest, highest);
  for (;;) {
    const std::optional<double> typed = AskTypedNumber(g, prompt, title, text::NumberText(o.price), takes);
    // The sign and decimals are dropped, so -42.9 becomes 42. No answer, or one that cuts to 0,
    // ends the order; a strike out of range brings the box back.
    o.strike = typed ? text::Fix(std::abs(*typed)) : 0;
    if (o.strike == 0) return false;
    if (o.strike >= lowest && o.strike <= highest) return true;
  }
}

bool PickMonth(GameState& g, optbuy::Order& o) {
  for (;;) {
    const std::string pick = OptionMonthSelect(g, o.c, o.strike, o.type, "Bid");
    if (!pick.empty()) {
      // The pick is a text split by "|": the month first, the year second and the bid fourth.
      o.month = ToInt32(text::Val(text::ParseField(pick, "|", 1)));
      o.year = ToInt32(text::Val(text::ParseField(pick, "|", 2)));
      o.bid = text::Val(text::ParseField(pick, "|", 4));
      return true;
    }
    const Answer a = AskBox(g, "No option selected. Do you want to cancel the sale?", "No Option Selected",
                            Buttons::kYesNoCancel, Icon::kStop, 3);
    // Only No returns to the list; Yes and Cancel both give up the sale.
    if (a != Answer::kNo) return false;
  }
}

// The order of the steps matters. PriceAllowed sets the price that AskStrike builds its range on,
// the cover must be known before the collateral test because it can pass on cover alone, and
// WithinPositionLimit sets the room that CoverWithinRoom uses.
bool ChooseNewSeries(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  if (!optbuy::PriceAllowed(g, o) || !optbuy::CompanySound(g, o, "sold short") || !LedgerHasRoom(g)) return false;
  s.covered = CoveredContracts(g, o);
  if (!CollateralAllows(g, s) || !optbuy::WithinPositionLimit(g, o)) return false;
  o.offered = OptionLiquidityLimit(g, o.c);
  CoverWithinRoom(g, s);
  return AskStrike(g, o) && PickMonth(g, o);
}

// Without a bid a new option cannot be written; options held may go to the
// broker for 1.00.
bool HasBid(GameState& g, Sale& s) {
  // Anything under a cent counts as no bid.
  if (s.o.bid >= 0.01) return true;
  if (!s.closing) {
    NoteBox(g, NoBidText(g, s), "ORDER CANCELLATION NOTICE");
    return false;
  }
  if (AskBox(g, NoBidText(g, s), MercyTitle(g, s), Buttons::kYesNoCancel, Icon::kQuestion) != Answer::kYes)
    return false;
  s.mercy = true;
  // The bid is raised to the one-cent minimum, but the proceeds do not come from it:
  // ConfirmProceeds sees s.mercy and takes the flat amount.
  s.o.bid = 0.01;
  return true;
}

// The naked count the net worth carries.
int64_t NakedCapacity(GameState& g, Sale& s) {
  // Net worth and liability are fetched again and replace the values from the collateral test. The
  // call and put liabilities of this one company are taken separately so that NakedContracts can
  // set one against the other.
  const optbuy::Order& o = s.o;
  CorpInfoItems(g, o.p);
  s.liability = GetNakedOptionLiab(g, o.p, 0, 0);
  const double calls = GetNakedOptionLiab(g, o.p, o.c, kCallOption);
  const double puts = GetNakedOptionLiab(g, o.p, o.c, kPutOption);
  return NakedContracts(o.type, g.AdjNetWorth, s.liability, calls, puts, opt::SharePrice(g, o.c));
}

// How many may be written: the naked capacity or the cover, then the bids
// offered and the position limit. A player whose collateral does not carry
// naked options writes no more than his cover.
bool WritingLimits(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  const int64_t naked = NakedCapacity(g, s);
  // The larger of the two counts applies, not their sum: a naked capacity of 340 with a cover of
  // 12 allows 340.
  s.most = s.naked_allowed ? std::max(naked, s.covered) : s.covered;
  if (s.most < 1) {
    std::string text = "You lack the net worth to make a short sale of any of the selected " + o.word + "s on " +
                       g.CorpName(o.c) + " stock.";
    ShowMesg(g, text);
    return false;
  }
  // The two caps follow one another, each with its own note. With 340 possible, 200 bids and room
  // for 150, both notes appear and 150 remain.
  if (s.most > o.offered) {
    const std::string note = text::Replace(optbuy::LiquidityNote(g, o), " are offered for sale at ", " can be sold at ");
    NoteBox(g, note, "Limited Number of " + g.Sym(o.c) + " Option Bids Available");
    s.most = o.offered;
  }
  if (s.most > o.room) {
    const std::string note = text::Replace(optbuy::PositionLimitNote(g, o), "Accordingly, you may not acquire more than ",
                                           "Accordingly, you may not sell short more than ");
    NoteBox(g, note, "Exchange Position Limit Notification");
    s.most = o.room;
  }
  return true;
}

bool AskQuantity(GameState& g, Sale& s) {
  const std::string prompt = QuantityPrompt(g, s);
  const std::string title = QuantityTitle(g, s);
  const std::string takes = CountTakes(s.o.word + "s", s.most);
  for (;;) {
    const std::optional<double> typed =
        AskTypedNumber(g, prompt, title, text::NumberText(static_cast<double>(s.most)), takes);
    if (!typed) return false;
    // Fractions are cut, so 2.9 sells 2. Anything below 1 ends the order, while a count above
    // s.most asks again.
    s.o.n = static_cast<int64_t>(text::Fix(*typed));
    if (s.o.n < 1) return false;
    if (s.o.n <= s.most) return true;
  }
}

bool ConfirmProceeds(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  const auto n = static_cast<double>(o.n);
  // Proceeds are net of fees: 3 contracts at a bid of 2.50 bring 750 at 100 shares each, less the
  // order fee and three contract fees.
  s.proceeds = s.mercy ? kMercyProceeds : kSharesPerContract * o.bid * n - (n * kOptionContractFee + kOptionOrderFee);
  if (s.closing) {
    // The ratio is the part of the record sold, and its cost is shared out the same way. Selling 4
    // of 10 contracts that cost 1,000 sets 400 against the proceeds, so 650 received is a gain of
    // 250.
    o.ratio = n == s.record.contracts ? 1 : n / s.record.contracts;
    o.gain = s.proceeds - o.ratio * std::abs(s.record.money);
  }
  // The proceeds and gain are set before the box opens so that its text can show them. Any answer
  // but Yes leaves cash and ledger untouched.
  return AskBox(g, PendingTradeText(g, s), "CONFIRM PENDING OPTION SELL ORDER", Buttons::kYesNoCancel,
                Icon::kQuestion) == Answer::kYes;
}

std::string RecordText(const Sale& s, double contracts, double money) {
  const optbuy::Order& o = s.o;
  // With a very low bid the fees can exceed the premium; the record then carries 0.01 instead of a
  // negative amount.
  if (money < 0) money = 0.01;
  const OptionRecord r{static_cast<double>(o.c), static_cast<double>(o.type), static_cast<double>(o.p), contracts,
                       o.strike, static_cast<double>(o.month), static_cast<double>(o.year), money};
  return OptionRecordText(r, kTrimCompany | kTrimMoney);
}

void BookClosing(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  const auto n = static_cast<double>(o.n);
  // The old record is emptied first, and any remainder goes in as a new one with slot 0. Selling 4
  // of 10 contracts that cost 1,000 leaves 6 at 600. s.record is a parsed copy, so its values
  // outlast the deletion.
  ContractsUpdate(g, "", static_cast<int32_t>(s.slot));
  if (n < s.record.contracts) {
    const double money = ToCents((1 - o.ratio) * s.record.money);
    ContractsUpdate(g, RecordText(s, s.record.contracts - n, money), 0);
  } else {
    o.gain = s.proceeds - std::abs(s.record.money);
  }
  // Only closing reaches this line; writing new options adds nothing to the year's capital gains.
  g.CapGains(o.p) += o.gain;
}

void Book(GameState& g, Sale& s) {
  g.Cash(s.o.p) += s.proceeds;
  if (s.closing) {
    BookClosing(g, s);
  } else {
    // The negative count marks the options as written, and the money kept with them is the net
    // proceeds.
    const std::string record = RecordText(s, -static_cast<double>(s.o.n), s.proceeds);
    // A new record is added only when the merge answers 0; adding it after a successful merge
    // would count the same contracts twice.
    if (MergeOptionRecord(g, record) == 0) ContractsUpdate(g, record, 0);
  }
  g.TurnTrades += 1;
}

void Confirm(GameState& g, Sale& s) {
  if (!s.closing) g.OptListed(s.o.c) = 1;
  NoteBox(g, ConfirmationText(g, s), "OPTION TRADE CONFIRMATION:");
  UpdateAll(g);
  g.Headline = SaleHeadline(g, s);
  AddNews(g, 0, 0);
  g.PriceMode = 1;
  StockPrice(g, s.o.c);
}

// Closing options held, or writing new ones; false when the order ends.
bool ChooseSeries(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  if (HoldsLong(g, o)) {
    const Answer a = AskBox(g,
                            "You own one or more long positions in " + o.word + " options on the stock of " +
                                text::EndSentence(g.CorpName(o.c)) + kCR + kCR +
                                "Do you wish to sell off some of those options?",
                            "Existing Option Long Positions", Buttons::kYesNoCancel, Icon::kQuestion);
    if (a == Answer::kCancel) return false;
    if (a == Answer::kYes) {
      s.closing = true;
      return PickHeld(g, s) && HasBid(g, s);
    }
  }
  return ChooseNewSeries(g, s) && HasBid(g, s) && WritingLimits(g, s);
}

void Run(GameState& g, Sale& s) {
  optbuy::Order& o = s.o;
  o.word = opt::TypeWord(o.type);
  CorpInfoItems(g, o.p);
  o.c = g.Selected;
  // Each step returns false to end the order, and the first change to cash or ledger comes in
  // Book, so leaving at any question costs the player nothing.
  if (!ChooseSeries(g, s) || !AskQuantity(g, s) || !ConfirmProceeds(g, s)) return;
  Book(g, s);
  Confirm(g, s);
}

}  // namespace

// Twice the net worth less the liability is the capacity, and the excess of the opposite type's
// liability is added to it. For calls with net worth 1,000,000, liability 500,000, puts 300,000
// and calls 100,000, that is 1,700,000; at a price of 50 and 100 shares each, 340 contracts. Equal
// liabilities add nothing. The count may come out negative, which WritingLimits refuses unless
// there is cover.
int64_t NakedContracts(int32_t type, double adj_net_worth, double liability, double calls, double puts,
                       double price) {
  const double capacity = 2 * adj_net_worth - liability;
  double offset = 0;
  if (type == kCallOption && puts > calls) offset = puts - calls;
  if (type == kPutOption && calls >= puts) offset = calls - puts;
  return static_cast<int64_t>(text::Fix(Div(capacity + offset, kSharesPerContract * price)));
}

}  // namespace tess::optsell

namespace tess {

void FrontSellOptions(GameState& g, int32_t type) {
  // The sale lives outside the trapped call so that the two callbacks can still name the company
  // if Run fails. Any type but a put is taken as a call.
  optsell::Sale s;
  s.o.type = type == kPutOption ? kPutOption : kCallOption;
  s.o.p = g.PLAYER;
  Trap(
      g, "FrontSellOptions", [&] { optsell::Run(g, s); }, [&] { return "Corp =" + text::Str(s.o.c); },
      [&] { return s.o.c; });
}

}  // namespace tess
