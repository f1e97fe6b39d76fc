// The player's order to exercise calls or puts he owns on the selected
// company, from the options desk.
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "shell/calendar.h"
#include "shell/messages.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/desk_text.h"
#include "trading/options.h"
#include "trading/options/option_record.h"
#include "trading/options/orders.h"
#include "trading/options/settlement.h"
#include "trading/options_desk.h"

namespace tess {
namespace {

// Carries one exercise order from the options desk to its confirmation. FrontExercise fills in
// type and player, and Run adds the company, the holding and the record chosen from the list. The
// checks then read the Order, each telling the player why it refuses, and AskNumber writes the
// count into it. Only after that does ExerciseOption change the game, and its result decides both
// the wording of the confirmation and whether the used-up record still has to be removed.
struct Order {
  int32_t type = 1;
  int32_t p = 0;
  int32_t c = 0;
  std::string word;  // "call" or "put"
  int64_t held = 0;  // signed shares of the company
  int32_t slot = 0;
  OptionRecord r;
  int64_t number = 0;
};


bool OwnsSome(GameState& g, const Order& o) {
  // Answers 1 and 2 count as owning calls, 31 and 32 as owning puts; with any other code, 0
  // included, the player gets the notice and the order ends.
  const int32_t code = FindOptionPositions(g, o.p, o.c, o.type, 0);
  const bool owns = o.type == kCallOption ? code == 1 || code == 2 : code == 31 || code == 32;
  if (!owns)
    Notice(g, "You do not own any " + o.word + " options on the stock of " + text::EndSentence(g.CorpName(o.c)));
  return owns;
}

// The stock position must allow the exercise: no short position for a
// call, 100 shares or more for a put.
bool StockAllows(GameState& g, const Order& o) {
  // Buy refuses a short holder as well, but stopping here spares the player the question about the
  // number.
  if (o.type == kCallOption && o.held < 0) {
    Notice(g, "Canceling.... You must close your short position in " + g.CorpName(o.c) +
               " before acquiring a long position in its stock by exercising calls.");
    return false;
  }
  // One contract needs 100 shares, so a holding of 60 is refused like none at all; only the
  // wording changes, from "no" to "less than 100 shares of".
  if (o.type == kPutOption && o.held < 100) {
    std::string text = "Cannot exercise the put option; you have no " + g.CorpName(o.c) + " stock to sell";
    if (o.held > 0) text = text::Replace(text, " no ", " less than 100 shares of ");
    Notice(g, text);
    return false;
  }
  return true;
}

bool InTheMoney(GameState& g, const Order& o) {
  const double strike = std::abs(o.r.strike);
  const double price = opt::SharePrice(g, o.c);
  // At the money counts as out: with strike and price both 50, a call and a put are both refused.
  // ExerciseOption tests the price only at expiry, in mode 0, so this is the only price check on a
  // player's order.
  const bool out = o.type == kCallOption ? strike >= price : strike <= price;
  if (out) Notice(g, "The option is out-of-the-money. Exercise of out-of-the-money options is not allowed (or sensible).");
  return !out;
}

std::string MixedWord(const Order& o) { return o.type == kPutOption ? "Put" : "Call"; }

bool AskNumber(GameState& g, Order& o) {
  const auto contracts = static_cast<int64_t>(o.r.contracts);
  const std::string prompt = "Enter the number of options you wish to exercise. (Each option covers 100 shares of " +
                             g.Sym(o.c) + " stock.) You own " + Num("* ###,", static_cast<double>(contracts)) + " " +
                             o.word + " option" + (contracts > 1 ? "s" : "") + ". Some limits may apply.";
  const std::string& name = g.CorpName(o.c);
  const std::string title = "Exercise " + (name.size() > 7 ? g.Sym(o.c) : name) + text::Str(o.r.month) + "/" +
                            text::NumberText(o.r.year) + " " + text::Trim(g.CurrencySym) +
                            text::Trim(text::Using("* ##############.00", std::abs(o.r.strike))) + " " +
                            MixedWord(o) + "s";
  const std::string takes = CountTakes(o.word + " options", contracts);
  // A number above the contracts owned asks again; no answer, or a number below 1, cancels the
  // order.
  for (;;) {
    const std::optional<double> typed =
        AskTypedNumber(g, prompt, title, text::NumberText(static_cast<double>(contracts)), takes);
    if (!typed) return false;
    // Fractions are cut off, not rounded: 2.7 exercises 2 contracts, and 0.5 becomes 0 and
    // cancels.
    o.number = static_cast<int64_t>(text::Fix(*typed));
    if (o.number < 1) return false;
    if (o.number <= contracts) return true;
  }
}

// Result 1 means the whole record was used, 3 that the number asked for was used and contracts
// remain, 2 that a limit cut the number. Of 10 contracts, asking for 3 and getting 3 gives 3;
// getting 2 gives 2.
std::string ConfirmationText(GameState& g, const Order& o, int32_t result, double gains_change) {
  const std::string kTwo = kCR + kCR;
  const std::string direction = o.type == kCallOption ? "buy" : "sell";
  std::string t = "CONFIRMATION OF OPTION EXERCISE:" + kTwo + text::UCase(TradeDateText(g)) + kTwo;
  if (result == 1)
    t += MixedWord(o) + " option exercised in full, to " + direction + " " +
         Num("* ####,", static_cast<double>(100 * o.number)) + " shares of the stock of " +
         text::EndSentence(g.CorpName(o.c)) + " ";
  if (result == 2) t += "However, the option could only be partially exercised, due to various limitations that were noted. ";
  if (result == 3)
    t += MixedWord(o) + " option exercised in part, to " + direction + " stock of " + g.CorpName(o.c) +
         ", as per your instructions. ";
  t += std::string(o.type == kCallOption ? "The cost of the purchase included " : " The proceeds of sale were net of ") +
       "a commission of " + Amount(g, "* ###,.00", 5 + static_cast<double>(o.number)) + ". ";
  // Only puts can report a gain, since Deliver books one while Buy puts the premium into the cost
  // of the shares. Changes of 10 or less go unmentioned.
  if (o.type == kPutOption && std::abs(gains_change) > 10)
    t += "A capital " + std::string(gains_change > 0 ? "gain" : "loss") + " of " +
         Amount(g, "* ####,.00", std::abs(gains_change)) + " was realized on the sale of the " + g.Sym(o.c) + " stock. ";
  return t;
}

void Run(GameState& g, Order& o) {
  o.c = g.Selected;
  o.word = opt::TypeWord(o.type);
  o.held = opt::SharesHeld(g, o.p, o.c);
  if (!OwnsSome(g, o)) return;
  o.slot = ListOptions(g, o.p, o.type, o.c);
  // The list may come back without a usable choice, so the slot is checked against the ledger's
  // range before its record is read.
  if (o.slot < 1 || o.slot > kLedgerSize || g.OptionLedger(o.slot).empty()) return;
  o.r = ParseOptionRecord(g.OptionLedger(o.slot));
  if (!StockAllows(g, o) || !InTheMoney(g, o) || !AskNumber(g, o)) return;
  // Must be read before the exercise, because the gain reported is the difference between the two
  // readings.
  const auto gains_before = static_cast<double>(g.CapGains(o.p));
  const int32_t result = ExerciseOption(g, o.slot, 1, o.number);
  if (result == 0) return;
  // A fully used record is still in the ledger, since ExerciseOption rewrites only records with
  // contracts left; it has to be taken out here.
  if (result == 1) ContractsUpdate(g, g.OptionLedger(o.slot), o.slot);
  const std::string text = ConfirmationText(g, o, result, static_cast<double>(g.CapGains(o.p)) - gains_before);
  AskBox(g, text, std::string("Confirmation of Completed") + (result == 2 ? " Partial" : "") + " Option Exercise",
         platform::Buttons::kOk, platform::Icon::kInformation);
  // Canceled and refused orders have returned by now, so they do not count as trades.
  g.TurnTrades += 1;
}

}  // namespace

// Any type other than kPutOption is taken as a call. The order lives outside the Trap so that its
// last lambda can still read the player.
void FrontExercise(GameState& g, int32_t type) {
  Order o;
  o.type = type == kPutOption ? kPutOption : kCallOption;
  o.p = g.PLAYER;
  Trap(
      g, "FrontExercise", [&] { Run(g, o); }, [&] { return "OptType& =" + text::Str(type); },
      [&] { return o.p; });
}

}  // namespace tess
