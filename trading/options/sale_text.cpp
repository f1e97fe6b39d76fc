// The texts of the option sale: the collateral refusal, the exchange's
// notes, the mercy sale, the pending trade, the confirmation and the
// headline.
#include <cstdlib>
#include <string>

#include "shell/calendar.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/sale_order.h"

namespace tess::optsell {
namespace {

const std::string kTwo = kCR + kCR;
constexpr const char* kPriceMask = "* ##############.00";

std::string Count(int64_t n) { return Num("* ###,", static_cast<double>(n)); }

// Starts with the month from text::Str rather than NumberText because MercyTitle and QuantityTitle
// join it straight onto a name or symbol, so the gap between the two has to come from this first
// piece.
std::string Series(GameState& g, const Sale& s) {
  return text::Str(s.o.month) + "/" + text::NumberText(s.o.year) + " " + text::Trim(g.CurrencySym) +
         text::NumberText(s.o.strike) + " " + optbuy::CapitalWord(s.o) + "s";
}

// The amount is shown without its sign, since the word before it already says loss or gain. A
// result of exactly zero is worded as a gain.
std::string ClosingLines(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  std::string t = "You sold the " + o.word + " options at a " + (o.gain < 0 ? "loss" : "gain") +
                  " of: " + Amount(g, "* ###,.00", std::abs(o.gain)) + "." + kTwo;
  // Anything above zero says that long positions remain; otherwise the sale is said to close them
  // all. That holds only if the count no longer includes the contracts just sold, so this text
  // belongs after the sale is booked.
  if (FindOptionPositions(g, o.p, o.c, o.type, 0) > 0) {
    // Holders numbered up to kMaxPlayers are addressed as "you"; a higher number is named by its
    // symbol.
    const std::string who = o.p <= kMaxPlayers ? "You still have" : g.Sym(o.p) + " still has";
    return t + who + " long " + o.word + " positions on " + text::EndSentence(g.CorpName(o.c));
  }
  const std::string whose = o.p <= kMaxPlayers ? "your" : g.Sym(o.p) + "'s";
  return t + "This closes out all of " + whose + " long " + o.word + " positions on " + g.Sym(o.c) + ".";
}

std::string WritingLines(GameState& g, const Sale& s) {
  const std::string at_expiry =
      s.o.type == kCallOption
          ? "Shorted calls will not be exercised at expiration unless you own the underlying stock. "
          : "Shorted puts will not be exercised (stock put to you) at expiration if you do not have sufficient "
            "funds to purchase the stock at the exercise (strike) price, or in certain other situations. See the "
            "'HELP' files for details.) ";
  std::string t = "In this simulation, options that are sold short can be bought back before they expire, unlike "
                  "'European-style' options. " +
                  at_expiry + kTwo +
                  "At its expiration date, an option will become worthless if it is 'out-of-the-money,' or else it "
                  "will either be exercised or be settled for its net value if 'in-the-money.' You may choose not "
                  "to have any options exercised that you own or have sold short. ";
  // A setting of zero means the holder has opted out of exercise, which overrides the expiry rules
  // just described, so the reminder comes last.
  if (g.ExerciseOpts(s.o.p) == 0) t += "(YOU HAVE ELECTED NOT TO HAVE OPTIONS EXERCISED.)";
  return t;
}

}  // namespace

std::string CollateralText(GameState& g, const Sale& s) {
  // The credit test returns before net worth is looked at, so a seller with a rating of 6 or lower
  // is told about credit even when the collateral is short as well.
  if (g.CredRating(s.o.p) <= 6)
    return "Your credit is too questionable at this time for you to be allowed to sell any options short, other "
           "than covered calls against stocks you own, or covered puts against stocks in which you have short "
           "positions.";
  // The longer wording appears once the adjusted figure is more than 5% below the plain one: with
  // a net worth of 1,000,000, an adjusted 940,000 gets it and 960,000 does not. Both figures come
  // from the game state, not from the sale, so they must already be those of the seller.
  const std::string whose = g.AdjNetWorth < 0.95 * g.NetWorth
                                ? "adjusted net worth of your account (the value of long options you own is not "
                                  "counted for this purpose)"
                                : "net worth of your account";
  return "ERROR MESSAGE FROM " + text::UCase(g.BrokerName) + ":" + kTwo + "The " + whose +
         " is currently insufficient to meet Options Exchange initial margin requirements for selling additional "
         "\"naked\" options short. In order to sell naked options, the (adjusted) net worth of a brokerage "
         "customer's account must equal or exceed 50% of the exercise price of each short option, plus or minus "
         "the amount each such option is \"in-\" or \"out-of-the-money.\"If your adjusted net worth should fall "
         "below 30% of such computed amount, you may be required to cover (buy back) some of your short option "
         "positions.";
}

std::string CoveredMinimumNote(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  // Calls are covered by shares owned and puts by shares sold short, so the position word follows
  // the type. The singular is used for exactly 1; a count of 0 reads as a plural.
  return "Because of Options Exchange margin rules, you may be limited as to how many uncovered ('naked') " + o.word +
         " options on " + g.CorpName(o.c) + " you may sell at this time. However, you may sell a minimum of " +
         Count(s.covered) + " covered " + o.word + (s.covered == 1 ? "" : "s") + " against your " +
         (o.type == kPutOption ? "short" : "long") + " position in the " + g.CorpName(o.c) + " stock.";
}

std::string NoBidText(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  std::string t = "Unable to make sale of the selected " + g.Sym(o.c) + " " + o.word +
                  " options at that strike price and term. No bids are available from market-makers on options "
                  "that are so far 'out-of-the-money.'" +
                  kTwo;
  // The two endings need different boxes. Writing gets advice and no question, while closing goes
  // on to the broker's offer and ends in a question that needs an answer.
  if (!s.closing)
    return t + "(Try selling an option at a striking price that is somewhat closer to being 'in-the-money,' or a "
               "longer term option that still has some market value.)";
  return t + "However, as a courtesy to a valued customer, your stockbrokers have kindly offered to buy the options "
             "back from you at a nominal price, so you can close out the position and take your tax loss now." +
         kTwo + "Do you wish to accept your broker's offer?";
}

std::string MercyTitle(GameState& g, const Sale& s) {
  return g.Sym(s.o.c) + Series(g, s) + " -- \"Mercy Sale\" to Your Broker";
}

std::string QuantityPrompt(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  std::string t = "You may sell up to " + Count(s.most) + " " + o.word + (s.most == 1 ? "" : "s") +
                  " on the stock of " + text::EndSentence(g.CorpName(o.c)) + " ";
  // In a mercy sale the broker pays a nominal price and there is no market bid to quote, so this
  // sentence is left out.
  if (!s.mercy) t += "The options selected are trading at a per-share (bid) price of " + Amount(g, kPriceMask, o.bid) + ". ";
  return t + "Enter the number of " + o.word + "s (max " + Count(s.most) + ") you wish to sell.";
}

std::string QuantityTitle(GameState& g, const Sale& s) {
  const std::string& name = g.CorpName(s.o.c);
  // A name of up to 7 characters is shown in full; a longer one gives way to the symbol to keep
  // the title short.
  return "Sell " + (name.size() <= 7 ? name : g.Sym(s.o.c)) + Series(g, s);
}

std::string PendingTradeText(GameState& g, const Sale& s) {
  std::string t = "PENDING TRADE:" + kTwo + "The total net proceeds of this option sale will be ";
  // The mercy price is a fixed 1.00 for the whole sale, written into the text. s.proceeds is not
  // read on this path, so a change to the computed amount does not show here.
  if (s.mercy) {
    t += text::Trim(g.CurrencySym) + "1.00" + g.CurrencyUnit + " (after reduced brokerage commissions).";
  } else {
    t += Amount(g, "* ####,.00", s.proceeds) + kTwo;
    // Proceeds are net, so they go negative when the commission exceeds the sale value: 20.00 of
    // options with a commission of 35.00 gives -15.00. Exactly zero still takes the ordinary
    // wording.
    if (s.proceeds >= 0) {
      t += "(Net of commissions.) ";
    } else {
      t += "(The commission will be greater than the sale proceeds, so ";
      t += s.closing ? "you would do better to simply let the option expire.) "
                     : "this is an uneconomic transaction, where it is impossible for you not to lose money. ";
    }
  }
  t += kTwo + "Are you sure you wish to complete the transaction?" + kTwo;
  // Selling options already held realises a gain or loss, so the tax text is added for closing
  // alone.
  if (s.closing) t += optbuy::TaxableGainText(g, s.o, "sale");
  return t;
}

std::string ConfirmationText(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  // Contracts are turned into shares at 100 each, so an o.n of 5 reads as 5 options and a total of
  // 500 shares.
  std::string t = "OPTION TRADE CONFIRMATION:" + kTwo + text::UCase(TradeDateText(g)) + kTwo + "You have sold " +
                  Count(o.n) + " " + o.word + " option" + (o.n > 1 ? "s" : "") + " expiring mid-month in " +
                  g.MonthName(o.month) + "," + text::Str(o.year) + ", with a strike price of " +
                  Amount(g, kPriceMask, o.strike) + " per share. Each option sold covers 100 shares of the common "
                  "stock of " + g.CorpName(o.c) + " (" + g.Sym(o.c) + "), or a total of " + Count(100 * o.n) +
                  " shares." + kTwo;
  // With a bid of 0.01 or less the per-share line is dropped and the net price alone states what
  // was received.
  if (o.bid > 0.01) t += "SALE PRICE PER SHARE: " + Amount(g, kPriceMask, o.bid) + " (the bid price)." + kTwo;
  t += "NET SALE PRICE: " + Amount(g, "* #############,.00", s.proceeds) + "." + kTwo;
  return t + (s.closing ? ClosingLines(g, s) : WritingLines(g, s));
}

std::string SaleHeadline(GameState& g, const Sale& s) {
  const optbuy::Order& o = s.o;
  const std::string& player = g.Sym(o.p);
  // The defaults fit a closing sale that breaks even. A gain keeps the verb and adds an ending, a
  // loss changes both, and a short sale changes only the verb.
  std::string verb = " cashes", ending;
  if (!s.closing) {
    verb = player.size() < 20 ? " sells short" : " shorts";
  } else if (o.gain > 0) {
    ending = " for a gain.";
  } else if (o.gain < 0) {
    verb = " sells";
    ending = " at a loss.";
  }
  // A long holder symbol shortens the rest of the line: one of 15 characters still "sells short"
  // but loses "stock of", and one of 20 or more "shorts".
  return player + verb + text::Str(o.month) + "/" + text::NumberText(o.year) + " " + o.word + " options on " +
         (player.size() < 13 ? "stock of " : "") + g.Sym(o.c) + ending;
}

}  // namespace tess::optsell
