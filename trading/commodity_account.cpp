// The broker's check of a futures account against the credit rating that
// the difficulty asks for: a letter of warning first, and the closure of
// the account 200 ticks later when the rating has not recovered.
#include "market/valuation.h"
#include "platform/ui.h"
#include "text/strings.h"
#include "trading/account_review_steps.h"
#include "trading/desk_text.h"
#include "trading/futures.h"

namespace tess::review {
namespace {

// Decides at each check whether an account with open futures positions stays open, is warned or is
// liquidated. The state between checks is CommodWarnTick: 0 means no warning is pending, any other
// value is the tick at which closure falls due. Human players get the warning letter and then the
// closure letter, while others are liquidated at their first failing check without either.
const std::string kBreak = kCR + kCR;

std::string RequiredRating(GameState& g) {
  static const char* const kRequired[] = {"CCC", "B", "BB"};
  // The difficulty is clamped to 1 through 3 to stay inside the table: 0 reads "CCC" and 5 reads
  // "BB".
  const int32_t d = g.Difficulty < 1 ? 1 : (g.Difficulty > 3 ? 3 : g.Difficulty);
  return kRequired[d - 1];
}

std::string Signature(GameState& g) {
  return kBreak + "Your friendly stock and commodity brokers," + kBreak + text::UCase(g.BrokerName);
}

void Letter(GameState& g, const std::string& text, const std::string& caption) {
  AskBox(g, text, caption, platform::Buttons::kOk, platform::Icon::kStop);
}

// Prints RatingText, which is not kept per player, so CorpInfoItems has to run for this player
// first.
void WarningLetter(GameState& g, int32_t p) {
  const std::string text =
      "WARNING NOTICE REGARDING YOUR COMMODITY ACCOUNT:" + kBreak + "Dear Account Holder " + g.PlayerStatus(p) +
      ":" + kBreak + "Please be advised that your commodity futures trading account with " + g.BrokerName +
      " will soon have to be closed, unless you are able to restore your credit rating to at least a \"" +
      RequiredRating(g) +
      "\" rating. You should take immediate steps to pay down debts, if possible, to improve your credit "
      "rating." +
      kBreak + "Your current credit rating is:  " + g.RatingText + kBreak +
      "YOUR FUTURES TRADING ACCOUNT MAY BE CLOSED AND ALL FUTURES POSITIONS LIQUIDATED WITHOUT FURTHER NOTICE "
      "IF THIS SITUATION IS NOT PROMPTLY CORRECTED." +
      Signature(g);
  Letter(g, text, "WARNING TO COMMODITY ACCOUNT HOLDER");
}

void ClosureLetter(GameState& g, int32_t p) {
  const std::string text =
      "NOTICE OF COMMODITY ACCOUNT CLOSURE:" + kBreak + "Dear Account Holder " + g.PlayerStatus(p) + ":" +
      kBreak +
      "In order to continue to safely trade commodity futures or stock index futures, it is imperative that "
      "our customers with a futures trading account maintain a strong financial position and an adequate "
      "credit rating. You were notified previously that your credit rating had fallen to an unsatisfactory "
      "level." +
      kBreak +
      "Accordingly, as your brokers, we regret to inform you that since your credit rating remains below the "
      "minimum acceptable level (\"" +
      RequiredRating(g) + "\"), we at " + g.BrokerName +
      " have no choice but to close your commodity futures trading account at this time, by liquidating all "
      "of your existing futures positions." +
      kBreak +
      "We wish you better luck in your future investing and trading endeavors! You are welcome to open a new "
      "futures trading account if or when your credit is repaired." +
      Signature(g);
  Letter(g, text, "NOTICE REGARDING YOUR FUTURES TRADING ACCOUNT");
}

}  // namespace

void CommodityAccountCheck(GameState& g, int32_t p) {
  if (CountFuturesPositions(g, p) == 0) {
    // Without positions a pending warning lapses, so a later failure starts with a new letter.
    g.CommodWarnTick(p) = 0;
    return;
  }
  CorpInfoItems(g, p);
  // Difficulty 1 asks for a rating of at least 4, difficulty 3 for 6. RequiredRating names the
  // level in the letters, so change the two together.
  if (g.CredRating(p) >= g.Difficulty + 3) return;
  const bool human = IsHuman(g, p);
  if (g.CommodWarnTick(p) == 0 && human) {
    WarningLetter(g, p);
    // At tick 900 closure is due at 1100. At 1500 player 2 gets 102, which the counter can meet
    // only after going back to low numbers.
    g.CommodWarnTick(p) = g.COCNT < 1400 ? g.COCNT + 200 : p + 100;
    return;
  }
  // Tests for equality because the due tick may lie below the counter: with 102 due at tick 1500,
  // an "at least" test would close the account at once.
  if (g.COCNT != g.CommodWarnTick(p) && human) return;
  if (human) ClosureLetter(g, p);
  CashInFutures(g, p, 2, 1);
  g.CommodWarnTick(p) = 0;
}

}  // namespace tess::review
