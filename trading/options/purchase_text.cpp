// The texts of the option purchase: the prompts, the exchange's notes, the
// pending trade and the confirmation.
#include <cstdlib>
#include <string>

#include "shell/calendar.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_math.h"
#include "trading/options/purchase_order.h"

namespace tess::optbuy {
namespace {

const std::string kTwo = kCR + kCR;
constexpr const char* kPriceMask = "* ##############.00";

std::string Count(int64_t n) { return Num("* ###,", static_cast<double>(n)); }

// Zero takes the "s" as well, so a limit of 0 reads "0 calls" and only exactly 1 stays singular.
std::string Plural(int64_t n) { return n == 1 ? "" : "s"; }

// The float's share count to the hundred: "1,234,567" reads "1,234,500".
std::string RoundedShares(int64_t shares) {
  // Works on the grouped text rather than the number: the last two characters are cut and "00" put
  // in their place. That rounds down, never up, so 1,234,599 also reads 1,234,500.
  const std::string t = Count(shares);
  if (text::Right(t, 2) == "00") return t;
  return text::Left(t, static_cast<long>(t.size()) - 2) + "00";
}

// Opens the confirmation of a new purchase and of a buy-back alike. It only prints what the order
// holds: o.total, o.asked and o.bid must be final before the call. The share count is worked out
// here, 3 contracts reading as 300 shares.
std::string PurchaseLines(GameState& g, const Order& o) {
  std::string t = "You have purchased " + Count(o.n) + " " + o.word + " option" + (o.n > 1 ? "s" : "") +
                  " expiring in mid-month in " + g.MonthName(o.month) + "," + text::Str(o.year) +
                  ", with a strike price of " + Amount(g, kPriceMask, o.strike) +
                  " per share. Each option covers 100 shares of the common stock of " + g.CorpName(o.c) + " (" +
                  g.Sym(o.c) + "), or a total of " + Count(100 * o.n) + " shares." + kTwo;
  // The bid is named only when it lies below the asked price; otherwise the sentence ends without
  // a figure.
  t += "PURCHASE PRICE PER SHARE:  " + Amount(g, kPriceMask, o.asked) +
       " (the asked price), which was somewhat higher than the bid price" +
       (o.asked > o.bid ? " of " + Amount(g, kPriceMask, o.bid) + "." : ".") + kTwo;
  return t + "TOTAL PURCHASE PRICE:  " + Amount(g, "* #############,.00", o.total) + "." + kTwo;
}

// The position code differs by type: -1 or 2 means calls are still short, -31 or 32 the same for
// puts. Codes 2 and 32 also count as long in the sale order's HoldsLong, so they stand for a
// player with both sides open. The ledger is searched at the time of the call, so the bought-back
// record must already be booked out, or the text would report it as still open.
bool StillShort(GameState& g, const Order& o) {
  const int32_t code = FindOptionPositions(g, o.p, o.c, o.type, 0);
  return o.type == kCallOption ? code == -1 || code == 2 : code == -31 || code == 32;
}

// The sign of o.gain picks the word and its absolute value the amount; a result of exactly zero
// reads as a gain.
std::string BuyBackClose(GameState& g, const Order& o) {
  std::string t = "You bought back the short option" + std::string(o.n > 1 ? "s" : "") + " at a " +
                  (o.gain < 0 ? "loss" : "gain") + " of: " + Amount(g, "* ####,.00", std::abs(o.gain)) + "." +
                  kTwo;
  if (StillShort(g, o))
    return t + "You still have short " + o.word + " positions on " + text::EndSentence(g.CorpName(o.c));
  // Player numbers up to 10 are addressed as "your"; higher ones are named by their symbol.
  const std::string whose = o.p <= 10 ? "your" : g.Sym(o.p) + "'s";
  return t + "This closes out all of " + whose + " short " + o.word + " positions on " + g.Sym(o.c) + ".";
}

// The type decides the middle of the sentence: a call is exercised at expiry subject to the
// setting and to funds, a put only if the underlying stock is owned. The notice in capitals is
// added when the player's exercise setting is 0.
std::string NewPositionClose(GameState& g, const Order& o) {
  const std::string at_expiry =
      o.type == kCallOption
          ? "will be exercised at expiration, unless your setting for exercise of options (SETTINGS Menu) is "
            "set as 'No,' and if other conditions are met, such as your having adequate funds to buy the stock. "
            "(See the 'HELP' files for details.)"
          : "may be exercised at expiration, but can only be exercised if you own the underlying stock.";
  return "Put or call options can be bought or sold, or bought back if sold short. The " + o.word + Plural(o.n) +
         " you have purchased can be exercised before the expiration date or " + at_expiry + kTwo + "A " +
         o.word +
         " option becomes worthless if it is 'out-of-the-money,' or else it will either be exercised or settled "
         "for its net intrinsic value if it is 'in-the-money' at expiration. You may choose NOT to have any "
         "options exercised that you own or have sold short. " +
         (g.ExerciseOpts(o.p) == 0 ? "(YOU HAVE ELECTED NOT TO HAVE OPTIONS EXERCISED.)" : "") + kTwo;
}

}  // namespace

std::string TaxableGainText(GameState& g, const Order& o, const std::string& on_what) {
  // A result within 1 either way gives an empty text, so callers can append the answer without
  // testing it first.
  if (std::abs(o.gain) <= 1) return "";
  std::string t = "(You will have a taxable " + std::string(o.gain < 0 ? "loss" : "gain") + " of " +
                  Amount(g, "* ###,.00", std::abs(o.gain)) + " on the " + on_what + ".";
  // The year's figure is CapGains as it stands at the call; the gain named in the first sentence
  // is not added to it here.
  const double year_gains = static_cast<double>(g.CapGains(o.p));
  // With less than 1 for the year the bracket closes early. Zero therefore never reaches the
  // choice of "losses" or "gains" below.
  if (std::abs(year_gains) < 1) return t + ")";
  return t + " For the year to date, you have net capital " + (year_gains <= 0 ? "losses " : "gains ") + "of " +
         Amount(g, "* ###,", std::abs(year_gains)) + ".)";
}

// Goes by the type and not by o.word, and whatever is not a put reads as a call.
std::string CapitalWord(const Order& o) { return o.type == kPutOption ? "Put" : "Call"; }

// The sale order reuses this prompt by replacing " wish to buy " with " wish to sell ". Changing
// those words here without changing AskStrike there would leave a seller with a buyer's prompt.
std::string StrikePrompt(GameState&, const Order& o, int32_t lowest, int32_t highest) {
  return "Enter the strike price (exercise price) of the " + o.word + " options you wish to buy (minimum of " +
         text::Trim(text::Using(kPriceMask, lowest)) + " or maximum of " +
         text::Trim(text::Using(kPriceMask, highest)) +
         " per share). Enter whole number prices only, no decimals.";
}

std::string StrikeTakes(int32_t lowest, int32_t highest) {
  return "Please enter a whole strike price from " + std::to_string(lowest) + " to " + std::to_string(highest) +
         ", or 0 to end the order.";
}

// The sale order swaps " are offered for sale at " in this text for its own wording, so that
// phrase must stay the same in both places.
std::string LiquidityNote(GameState& g, const Order& o) {
  std::string t = text::NumberText(static_cast<double>(o.offered)) + " " + o.word +
                  " option contracts are offered for sale at that strike (exercise) price at the moment. ";
  // Above 50 contracts the plain count is enough. At 50 or fewer it gains "Only" in front and the
  // reason behind.
  if (o.offered > 50)
    return t;
  return "Only " + t + "Because of " + g.CorpName(o.c) +
         "'s small capitalization, options trading on its stock is relatively limited, due to the lack of "
         "liquidity.";
}

// o.float_shares is already the tenth of the float, so a hundredth of it is the limit in
// contracts: 250,000 shares read as 2,500 options. The sale order replaces the phrase beginning
// "Accordingly, you may not acquire", which must keep its exact wording.
std::string PositionLimitNote(GameState& g, const Order& o) {
  return "Because of Options Exchange margin rules, you are subject to a position limit on how many " +
         g.CorpName(o.c) + " " + o.word +
         " options you may have open, which is the number of options that cover 10% of the company's public "
         "stock 'float' (" +
         Num("* ###,", 0.01 * static_cast<double>(o.float_shares)) + " options, covering " +
         RoundedShares(o.float_shares) + " shares). Accordingly, you may not acquire more than " + Count(o.room) +
         " " + o.word + Plural(o.room) + " on the stock of " + g.CorpName(o.c) + " at this time" +
         (o.held > 0 ? ", to add to your existing positions." : ".");
}

// The margin warning is left out for a buy-back, which closes written options instead of opening a
// position.
std::string QuantityPrompt(GameState& g, const Order& o) {
  const std::string margin = o.buyback ? "" : "Options cannot be bought on margin and have no margin value. ";
  return margin + "You may buy " + (o.buyback ? "back " : "") + "up to " + Count(o.affordable) + " " + o.word +
         Plural(o.affordable) + " on the stock of " + g.Sym(o.c) + ". They trade at a per-share (asked) price of " +
         Amount(g, kPriceMask, o.asked) + ". Enter the number of options to buy.";
}

std::string QuantityTitle(GameState& g, const Order& o) {
  // A name of up to 8 characters fits the title whole; a longer one gives way to the symbol.
  const std::string& name = g.CorpName(o.c);
  return "Buy " + (name.size() <= 8 ? name : g.Sym(o.c)) + text::Str(o.month) + "/" + text::NumberText(o.year) +
         " " + text::Trim(g.CurrencySym) + text::NumberText(o.strike) + " " + CapitalWord(o) + "s";
}

// The fees are quoted from their constants for information only. Nothing is added up here, so
// o.total must already include them.
std::string PendingTradeText(GameState& g, const Order& o) {
  std::string t = "PENDING TRADE:" + kTwo + "The total cost of this purchase will be " +
                  Amount(g, "* ##############,.00", o.total) + ", including the commission of " +
                  Amount(g, "##.00", kOptionOrderFee) + " plus " + Amount(g, "##.00", kOptionContractFee) +
                  " per option." + kTwo + "Are you sure you wish to complete the transaction?" + kTwo;
  // Only a buy-back closes a position and so realises a gain or loss; a new purchase has none to
  // report.
  if (o.buyback) t += TaxableGainText(g, o, "buy-back");
  return t;
}

// Call it after the trade is booked, because the buy-back ending reads the ledger to tell whether
// short positions remain.
std::string ConfirmationText(GameState& g, const Order& o) {
  return "OPTION TRADE CONFIRMATION:" + kTwo + text::UCase(TradeDateText(g)) + kTwo + PurchaseLines(g, o) +
         (o.buyback ? BuyBackClose(g, o) : NewPositionClose(g, o));
}

}  // namespace tess::optbuy
