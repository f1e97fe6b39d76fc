// Why the options desk stays closed to the current player, if it does.
#include <string>

#include "core/trading_levels.h"
#include "market/control.h"
#include "market/valuation.h"
#include "shell/calendar.h"
#include "shell/play/options_refusal.h"
#include "text/numbers.h"
#include "trading/desk_text.h"

namespace tess {
namespace {

// Fixed at compile time and kept in U.S. dollars, so each comparison with NetWorth and each
// printed amount multiplies it by ExchRate first.
constexpr double kOptionsMinimum = LevelWorth(kOptionsLevel);  // U.S. dollars of net worth
// Also in U.S. dollars: at an ExchRate of 2, the remark about a long wait appears below 700,000 in
// the player's currency.
constexpr double kFarBelowMinimum = 350000;

bool OutsideUsa(GameState& g) { return g.CurrencyCode != "USA"; }

// The options minimum in the player's own currency, formatted for the messages.
std::string Minimum(GameState& g) { return Amount(g, "* ###,", kOptionsMinimum * g.ExchRate); }

// The application is still with the broker in the game's first weeks.
std::string PendingApplication(GameState& g) {
  std::string m =
      "You do not yet have options trading privileges. Your application to your broker has been "
      "submitted";
  // Either enough net worth now or an options level already granted brings the favourable answer.
  // Even that player is still refused while applications are pending.
  if (g.NetWorth >= kOptionsMinimum * g.ExchRate || g.TradingLevel(g.PLAYER) >= kOptionsLevel) {
    return m + " and should be approved by the beginning of February," + text::Str(g.Year) +
           ", since you have met the minimum net worth requirement of " + Minimum(g) + ". ";
  }
  m += ", and if your credit is satisfactory and you appear able to assume the risks of options "
       "trading, you will be allowed to begin trading options by the end of January." +
       kCR + kCR +
       "However, at this time your account net worth appears to be too small for you to be approved "
       "for options trading. A minimum net worth of at least " +
       Minimum(g) + " will be required, in order to qualify to trade options. ";
  // The dollar figure is fixed text, here and in NotQualified, so both must be changed by hand if
  // the worth of the options level changes.
  if (OutsideUsa(g)) m += "(Equivalent of $400,000 U.S.) ";
  if (g.NetWorth < kFarBelowMinimum * g.ExchRate) m += "That may take a while.";
  return m;
}

std::string NotQualified(GameState& g) {
  std::string m = "You are not currently qualified to trade options." + kCR + kCR +
                  "To do so, you will need to increase your account to a net value of at least " +
                  Minimum(g);
  if (OutsideUsa(g)) m += " ($400,000 U.S. equivalent)";
  return m + " before your stockbrokers, " + g.BrokerName +
         ", will allow you to trade put and call options. " + kCR + kCR +
         "Options trading is quite complex and can be very risky because of the leverage involved. "
         "Speculating with options can be very profitable, but is like playing with fire. Options are "
         "thus not suitable for amateur investors who have not yet demonstrated that they are capable "
         "of successfully trading in the capital markets.";
}

// Reached only by a player with the options level. The empty string returned for a company with
// public stock is what opens the desk.
std::string NoPublicStock(GameState& g) {
  if (g.Selected < 11) {
    return "No company has been selected. Before trading options, you need to select a "
           "(publicly-traded) company on whose stock you will buy or sell put or call options.";
  }
  // Has to come before PublicPct is read, so that the figure belongs to the selected company.
  CorpControl(g, g.Selected);
  if (g.PublicPct != 0) return "";
  return g.CorpName(g.Selected) + " (" + g.Sym(g.Selected) +
         ") is not a publicly-traded stock, thus there is no trading in options on its stock.";
}

// A player who cheated before qualifying stays frozen out for the game.
std::string FrozenByCheating(GameState& g, const std::string& m) {
  const int32_t level = g.TradingLevel(g.PLAYER);
  const int32_t mark = g.CheatMark(g.PLAYER);
  // Only marks from 6 to 99, together with a level below the options level, replace the message.
  // Such a player has already been given a refusal by OptionsRefusal, so this swaps one refusal
  // for another and leaves an empty answer alone.
  if (level >= kOptionsLevel || mark <= 5 || mark >= 100) return m;
  std::string frozen =
      "You are not eligible to trade options." + kCR + kCR +
      "You cheated before your net worth met the requirement for options trading, so your eligibility "
      "was frozen at that point, and for the rest of this game, you will not be eligible to trade "
      "options or futures";
  // The lower the level reached before the freeze, the more kinds of trading the sentence lists as
  // lost.
  if (level == kMarginLevel) frozen += ", or sell stocks short.";
  if (level == 0) frozen += ", sell stocks short, or trade 'on margin' (borrow from your broker).";
  return frozen;
}

}  // namespace

// The tests run from the broadest obstacle to the narrowest: pending applications, the player's
// level, then the selected company. Only the first that applies is reported, and the cheating
// check then has the last word.
std::string OptionsRefusal(GameState& g) {
  // Works out the player's figures first, because the messages depend on NetWorth.
  CorpInfoItems(g, g.PLAYER);
  std::string m;
  if (ApplicationsPending(g)) {
    m = PendingApplication(g);
  } else if (g.TradingLevel(g.PLAYER) < kOptionsLevel) {
    m = NotQualified(g);
  } else {
    m = NoPublicStock(g);
  }
  return FrozenByCheating(g, m);
}

}  // namespace tess
