// The trading status of a player while the game runs: the privileges the
// broker allows and what the next ones need, the account-minimum warnings,
// the trend of the net worth, the standings and an insider case. The credit
// and the closing remarks follow (reports/player_credit.cpp).
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/entity_ranges.h"
#include "core/trading_levels.h"
#include "market/valuation.h"
#include "reports/analysis.h"
#include "reports/history_stats.h"
#include "reports/notes_text.h"
#include "reports/phrases.h"
#include "shell/calendar.h"
#include "text/mask.h"
#include "text/strings.h"
#include "trading/player_stake.h"

namespace tess {
namespace {

// Replaces Form2Text with a player's status, built in two stages. First ByLevel, Setback and
// MinimumWarnings fill a Standing with how the player is rated and what is allowed; then the
// financial situation, the standings and an insider case grow in a second string that is appended
// to it. CorpInfoItems leaves its results in shared fields of the game state, so Value copies them
// into a StatusFigures before other calls can load another player. Net worth is in the game
// currency, which is why dollar limits are multiplied by ExchRate. Standings and InsiderCase also
// hand back the option value and the insider flag that StatusClosing needs.
const std::string kStatusBreak(kParagraph);
constexpr const char* kOut = "...OUT...";

// An amount of U.S. dollars in the game currency, in whole units.
std::string A(const GameState& g, const NotesMoney& m, double dollars) {
  return NotesAmount(m, "* ####,", dollars * g.ExchRate);
}

// Loads the figures of s into the shared fields and copies them out at once. The list is
// positional, so its order has to follow the members of StatusFigures.
StatusFigures Value(GameState& g, int32_t s) {
  CorpInfoItems(g, s);
  return {g.NetWorth, g.TotalAssets, g.CreditAvail, g.TotalDebt, g.FuturesUnreal, g.RatingText};
}

// D and P: how the player is rated, and what the broker allows.
struct Standing {
  // Continues the sentence "At present you are ", so each wording starts in lower case and without
  // a subject.
  std::string rated;
  std::string allowed = "You are currently allowed by your broker to ";
};

const char* const kAllTypes =
    "trade in all types of investments or speculations, including stocks, bonds, short sales of stocks, and buying "
    "or shorting put or call options or futures contracts. ";

// The text for a trader without margin rights, listing the worth needed for each of the four next
// levels. A negative net worth also ends up here at level 0, since the "pauper" shortcut needs a
// higher level.
void Novice(const GameState& g, const NotesMoney& m, double nw, Standing& st) {
  const double x = g.ExchRate;
  const auto need = [&](int32_t level) { return A(g, m, LevelWorth(level)); };
  st.rated = "still a rookie or novice trader. You have not yet proven to your brokers you are able to engage in risky "
             "trading strategies, such as buying on margin, short sales of stocks, options trading, or futures "
             "trading. You will need to increase your net worth to at least " +
             need(kMarginLevel) +
             " to buy stocks and bonds on margin (with borrowed money). You must increase your account value to " +
             need(kShortLevel) + " to be eligible to trade at the next level, short selling, to " +
             need(kOptionsLevel) +
             " in order to engage in options trading, or to " + need(kFuturesLevel) +
             ", to qualify to engage in speculation in commodity or stock index futures. ";
  // The limits nest: at an exchange rate of 1, a worth of 60000 gets this paragraph alone, while
  // 8000 also gets the sentence about closing the account.
  if (nw < 100000 * x)
    st.rated += kStatusBreak +
                "So far, the value of your account has declined, so you have a long way to go, in order to qualify "
                "for trading at more advanced levels. ";
  if (nw < 10000 * x) st.rated += "In fact, your performance has been so awful that your broker may soon be closing your account. ";
  st.allowed += "trade stocks and bonds, only, for now. Do so successfully, and your account will be upgraded to allow "
                "you to speculate in the more esoteric investments, and to use leverage or more sophisticated "
                "strategies and financial instruments. ";
}

// The millionaire's figures: the millions reached and, in a long game, the
// rate of return.
void Elite(GameState& g, double nw, Standing& st) {
  // Up to two million the standard "$1 million" wording is already right, and a cheating player
  // gets no praise for the figures.
  if (nw <= 2000000 * g.ExchRate || Cheated(g, g.PLAYER)) return;
  // The blank after "$1" keeps the "$100,000" of the same sentence from matching. Truncation
  // states only full millions: 3,700,000 becomes "$3 million".
  Sub(st.rated, "$1 ", "$" + text::Trim(text::Using("* ###,", std::trunc(nw / 1e6))) + " ");
  const int32_t years = g.Year - g.StartYear;
  const double r = CompoundRate(g, nw, years);
  if (years > 3 && nw > 5000000 && r > 25) {
    // Turns "outstanding" into "astounding"; the "an" in front fits both.
    Sub(st.rated, "outsta", "astou");
    if (r < 1000)
      st.rated += "Your annual rate of return on investment so far is " + text::Trim(text::Using("* ###.0", r)) +
                  "%, compounded. ";
  }
}

// Sets the rating and extends the permission text for one level. Since `rated` is assigned here,
// anything to be added to it, such as the setback remark, has to come afterwards.
void ByLevel(GameState& g, const NotesMoney& m, int32_t level, double nw, Standing& st) {
  const auto need = [&](int32_t next) { return A(g, m, LevelWorth(next)); };
  switch (level) {
    case kMarginLevel:
      st.rated = "a somewhat experienced and moderately successful trader. ";
      st.allowed += "buy stocks and bonds on margin (borrowed money). The use of leverage (margin) to buy stocks and "
                    "bonds is a two-edged sword -- it can increase your profits on good investments, or increase your "
                    "losses on bad ones! " + kStatusBreak +
                    "You will need to increase the net worth of your account to " + need(kShortLevel) +
                    " before you can engage in short-selling, to " + need(kOptionsLevel) +
                    " before you may trade options, and to " + need(kFuturesLevel) +
                    " to speculate in futures trading. ";
      return;
    case kShortLevel:
      st.rated = "a fairly sophisticated trader. ";
      st.allowed += "buy securities on margin and to engage in short-selling of stocks, but do not yet qualify to "
                    "trade options or futures. (You will need a net worth of " + need(kOptionsLevel) +
                    " to trade put and call options, or " + need(kFuturesLevel) +
                    " if you wish to trade commodity futures or stock index futures.) ";
      return;
    case kOptionsLevel:
      st.rated = "considered to be a very skilled trader, having demonstrated considerable success in investing your "
                 "money. ";
      st.allowed += "buy on margin, engage in short-selling of stocks, and  trade put and call options, but you have "
                    "not yet qualified to trade commodity or stock index futures. To be approved for futures trading, "
                    "you must first achieve an account net worth of at least " + need(kFuturesLevel) + ". ";
      return;
    case kFuturesLevel:
      st.rated = "rated as an expert money runner, skilled at trading sophisticated financial instruments. ";
      st.allowed += kAllTypes;
      // The level is kept when the worth drops, so the congratulation depends on the present net
      // worth as well.
      if (nw > LevelWorth(kFuturesLevel) * g.ExchRate)
        st.allowed += "You have achieved the very highest, expert trading status. Congratulations! ";
      return;
    case kMillionaireLevel:
      st.rated = "an elite, expert investor. You succeeded in turning your initial $100,000 stake into more than $1 "
                 "million, which is an outstanding performance, for any money manager. ";
      st.allowed += kAllTypes;
      if (nw > 1000000)
        st.allowed += "You achieved the very highest, expert trading status when you reached a net worth of "
                      "$500,000, and since then you have multiplied that amount. Congratulations! ";
      // Has to come after the assignment of `rated`, because it works by substituting words in
      // that sentence.
      Elite(g, nw, st);
      return;
    // Level 0 arrives here.
    default:
      Novice(g, m, nw, st);
  }
}

// The bands are tested from the lowest up and the first match wins: at an exchange rate of 1, a
// worth of 80000 passes the 60000 test and reads as less than what was inherited.
std::string ShrankWord(const GameState& g, double nw) {
  const double x = g.ExchRate;
  if (nw <= 0) return "went to zero";
  if (nw < 10000 * x) return "dwindled to almost nothing";
  if (nw < 60000 * x) return "fell apart";
  if (nw < 100000 * x) return "declined in value to less than what you inherited";
  if (nw < 150000 * x) return "took a nose dive";
  return "shrank";
}

// An aside for a trader whose worth has dropped below what the level once required. The tests run
// from the highest level down and the first match returns, so a deep fall passes over the upper
// ranges and gets a lower remark. Level 0 always gets an empty string.
std::string Setback(const GameState& g, int32_t level, double nw) {
  const double x = g.ExchRate;
  if (level == kMillionaireLevel && nw >= LevelWorth(kFuturesLevel) && nw < 900000 * x)
    return "(However, your account has declined since you reached millionaire status. Was your success just dumb "
           "luck, a temporary flash in the pan?)";
  // A futures trader who has sunk below 250000 is left to the later tests, which speak of a worse
  // decline.
  if (level >= kFuturesLevel && nw >= 250000 * x && nw < LevelWorth(kFuturesLevel) * x)
    return "(However, you haven't done very well since you were approved for futures trading.) ";
  if (level >= kOptionsLevel && nw > 150000 * x && nw < LevelWorth(kOptionsLevel) * x) {
    std::string s = "(But you haven't been very successful since your trading status was elevated to allow options "
                    "trading.) ";
    // The range is shared with options traders; only the privilege named in the sentence differs.
    if (level >= kFuturesLevel) Sub(s, "allow options", "allow futures");
    return s;
  }
  // With SingleScreen at 1, a trader at margin level can get the remark too; otherwise it takes a
  // level above that.
  const int32_t from = g.SingleScreen == 1 ? 0 : kMarginLevel;
  if (level > from && nw < LevelWorth(kMarginLevel) * x)
    return "(Or at least you were doing well, before your portfolio " + ShrankWord(g, nw) + ".) ";
  return "";
}

// The account-minimum warning, or once a run the caution, while a single
// human player is left.
void MinimumWarnings(GameState& g, const NotesMoney& m, double nw, Standing& st) {
  // With several humans left, or none, neither the warning nor the caution is given.
  if (HumansStillIn(g) != 1) return;
  const double x = g.ExchRate;
  // YearEndText "Y" means that a warning stands, as the sentence itself says. A worth of zero or
  // less is excluded here and left to the later paragraphs.
  if (g.YearEndText == "Y" && nw > 0 && nw < 10000 * x) {
    std::string s = "WARNING!! The net worth of your account is still less than " + A(g, m, 10000) +
                    ". You have recently been warned that if you do not increase your account value to at least that "
                    "amount by the end of this calendar quarter, your account will be closed and you will be kicked "
                    "out of this game. ";
    if (g.COCNT > 1040) Sub(s, "calendar quarter,", "month,");
    st.allowed += kStatusBreak + s;
  } else if (g.CautionShown == 0 && g.YearEndText.empty() && nw > 0 && nw < 50000 * x) {
    st.allowed += kStatusBreak + "But be careful -- if the net worth of your brokerage account should fall below " +
                  A(g, m, 10000) +
                  " at the end of any calendar quarter, your brokerage account may soon be closed. If so, you will "
                  "be ejected from this game. ";
    // Keeps the caution from appearing again when the status is next opened. This is a lasting
    // change to the game state, made while text is being built.
    g.CautionShown = 1;
  }
}

// Lets sections be joined without knowing how the previous one ended. A text that already closes
// with a line break is left alone, so no second blank line appears.
void EndWithBreak(std::string& s) {
  if (!EndsWithBreak(s)) s += kStatusBreak;
}

// The two wordings of an account about to be closed: insolvent, or below
// the minimum while a single human is left and no warning stands.
struct EndWording {
  const char* insolvent;  // after "...technically insolvent. "
  const char* mask;       // of the minimum
  const char* closing;    // after "...in which case you will "
};

// An empty result tells the caller to go on with its ordinary wording. Insolvency is tested first
// and applies however many humans are left. A worth of exactly zero is not insolvent and falls
// under the minimum instead.
std::string NearTheEnd(GameState& g, const NotesMoney& m, double nw, const EndWording& w) {
  if (nw < 0) return std::string("Your net worth is now negative and you are technically insolvent. ") + w.insolvent;
  const double minimum = 10000 * g.ExchRate;
  if (nw < minimum && HumansStillIn(g) == 1 && g.YearEndText != "Y")
    return "Since your net worth has fallen below " + NotesAmount(m, w.mask, minimum) +
           ", your broker will probably close your account soon, in which case you will " + w.closing;
  return "";
}

// The net worth's run of months, or else its last year.
std::string MovingWorth(GameState& g, const NotesMoney& m, int32_t s, double nw, int32_t run, int32_t year) {
  const double x = g.ExchRate;
  // Any run other than zero takes precedence over the yearly figure, even if the large yearly
  // change was what led here.
  if (run != 0) {
    std::string t = std::string("Your net worth has ") + (run > 0 ? "in" : "de") + "creased for" +
                    NumberWord(g, run, 0, 0) + " consecutive months";
    // The change is measured over exactly the months of the run: after a run of -7, the figures of
    // seven months ago are the base. A rounded change of 0 drops the clause.
    const int32_t c = PctChange(g, s, std::abs(run));
    if (c != 0) t += std::string(", and has ") + (c < 0 ? "declined in value" : "grown") + NumberWord(g, c, 0, 1) + " during that period";
    t += ". ";
    if (c < -15) t += "This is no way to get rich. ";
    return t;
  }
  const std::string end = NearTheEnd(g, m, nw,
                                     {"Your broker will close your account very soon, since you are a 'deadbeat,' it "
                                      "appears.... ",
                                      "* ###,", "be expelled from this game, in disgrace. "});
  if (!end.empty()) return end;
  // Reached when a warned account has recovered. The warning still stands, so the player is
  // reminded of it instead of hearing about the last year.
  if (g.YearEndText == "Y" && nw >= 10000 * x)
    return "While your net worth is now above the minimum, you have been warned by " + g.BrokerName +
           " that your brokerage account will be closed if it falls below the minimum of " + A(g, m, 10000) +
           " at the end of this quarter. ";
  // Without a run the caller comes here only for a yearly change of 10% or more in size, so the
  // year cannot be 0 and its sign is enough to choose the word.
  std::string t = std::string("Your net worth has ") + (year > 0 ? "in" : "de") + "creased by" +
                  NumberWord(g, year, 0, 1) + " in the last year";
  // The last two months are mentioned only when they run against the year.
  const int32_t recent = TrendDirection(g, s, 2, 1);
  if (year > 0 && recent < 0) t += ", but has been declining for the last two months";
  if (year < 0 && recent > 0) t += ", but has started to increase again in the last two months";
  return t + ". ";
}

// The longer view when the net worth has not moved much lately.
std::string LongerView(GameState& g, const NotesMoney& m, int32_t s, double nw) {
  // The two-year and five-year remarks are independent and may both appear. When neither applies
  // the result is empty, and the section has only its heading before the standings.
  const std::string end =
      NearTheEnd(g, m, nw,
                 {"Your brokerage account will soon be closed and you will very likely be ejected from the game, as a "
                  "complete failure. ",
                  "* #####,", "have to exit this game, as a failure! "});
  if (!end.empty()) return end;
  std::string t;
  const int32_t two_years = PctChange(g, s, 24);
  if (two_years > -99 && two_years < -20)
    t = "Your investment performance over the last two years has been quite miserable, as your net worth has "
        "declined by" + NumberWord(g, two_years, 0, 1) + " during that period. ";
  // Changes of 0 and of 7 to 50% over this span bring no sentence: growth of 5% is "dead in the
  // water", 30% is passed over, and 60% is "excellent".
  const int32_t f = PctChange(g, s, 59);
  if (f < 0)
    t += "Your investment strategy has not been working very well over the longer term. Over the last five years, "
         "your net worth has declined by" + NumberWord(g, f, 0, 1) + ". ";
  if (f > 0 && f < 7)
    t += "Your investment portfolio has been dead in the water for the last five years. During that time, your net "
         "worth has only increased by" + NumberWord(g, f, 0, 1) + ". ";
  if (f > 50) {
    t += "Your investment results have been excellent over the last five years, as you have increased your net "
         "worth by" + NumberWord(g, f, 0, 1) + " during that period. ";
    if (Cheated(g, g.PLAYER)) t += "However, you appear to have augmented your results by cheating.... ";
  }
  return t;
}

// A run of six months or a yearly change of 10% counts as movement. A run of 3 with a yearly
// change of 9 goes to the longer view, a run of -6 to the moving one.
std::string FinancialSituation(GameState& g, const NotesMoney& m, int32_t s, const StatusFigures& f) {
  const int32_t run = TrendRun(g, s);
  const int32_t year = PctChange(g, s, 12);
  std::string t = "YOUR FINANCIAL SITUATION:  " + kStatusBreak;
  if (std::abs(run) > 5 || std::abs(year) > 9) return t + MovingWorth(g, m, s, f.net_worth, run, year);
  return t + LongerView(g, m, s, f.net_worth);
}

// Returns an aside with a comma on both sides, to fit directly behind "computer player". An
// unlisted strategy gives an empty string and the sentence still reads properly.
std::string Style(const GameState& g, int32_t w) {
  switch (g.Strategy(w)) {
    case 1: return g.Quarter < 4 ? ", an in-and-out trader," : ", a momentum trader,";
    case 2: return ", a tech stock trader,";
    case 3: return ", a long-term investor,";
    case 4: return ", a conservative investor,";
    case 5: return ", a bank stock trader,";
    case 6: return ", an ETF investor,";
    case 7: return ", a diversified investor,";
    case 8: return ", a cautious but undiversified trader,";
    case 9: return ", an energy investor,";
    case 10: return ", a bond trader,";
    case 11: return ", a large-cap investor,";
    case 12: return ", a contrarian investor,";
    default: return "";
  }
}

int32_t PlayersIn(const GameState& g) {
  int32_t in = 0;
  for (int32_t p = 1; p <= g.NumPlayers && p <= kMaxPlayers; ++p) in += g.PlayerStatus(p) != kOut;
  return in;
}

// Who leads the game, and what that says about the current player.
void Standings(GameState& g, std::string& f, double& option_value) {
  const int32_t w = RichestPlayerIn(g, 1);
  // RichestPlayerIn hands the leader's net worth back through this shared field, so it is read and
  // cleared before any other call.
  const double top = g.PassVal1;
  g.PassVal1 = 0;
  const int32_t me = g.PLAYER;
  // The option value and assets in the next line are shared fields and must hold this player's
  // figures, not those of whoever was valued last.
  CorpInfoItems(g, me);
  // Options must exceed 20% of the assets and the rating be below 7: with assets of 100000,
  // options of 25000 and a rating of 5, option_value becomes 25000. Otherwise it stays 0, which
  // keeps the remark out.
  if (g.LongOptVal > 0.2 * g.TotalAssets && g.CredRating(me) < 7) option_value = g.LongOptVal;
  const double x = g.ExchRate;
  if (me == w) {
    // A leader with no rivals left, with a small fortune or with a cheat on record gets no praise,
    // and the section ends without a word on standings.
    if (PlayersIn(g) > 1 && top > 100000 * x && !Cheated(g, me))
      f += "Of the" + NumberWord(g, g.NumPlayers, 0, 0) +
           " players who started this game, you are winning at the moment, with the highest net worth. Good job!" +
           kStatusBreak;
    return;
  }
  // Without a valid leader there is no name to print.
  if (!IsPlayer(w)) return;
  EndWithBreak(f);
  std::string s = "Right now, the player who has the highest net worth in this game is " + g.CorpName(w) + ". ";
  if (top > 150000 * x) Sub(s, "the highest", "achieved the highest");
  f += s;
  if (g.IsComputer(w) == 1) {
    std::string c = "(In short, a none-too-smart computer player" + Style(g, w) +
                    " is doing better than you are, so you need to work on improving your investing skill set.) ";
    // From the first promotion on, "still" is added, as the player has already shown some
    // progress.
    if (g.TradingLevel(me) > 0) Sub(c, "you need", "you still need");
    f += c + kStatusBreak;
  } else if (g.CheatMark(w) > 5 && g.CheatMark(me) < 100) {
    f += "(However, that player has cheated to achieve first place.) " + kStatusBreak;
  } else {
    f += "In other words, you are losing. You need to try harder." + kStatusBreak;
  }
}

// An insider-trading case against the current player; true when one is open.
bool InsiderCase(GameState& g, std::string& f) {
  const int32_t me = g.PLAYER;
  const bool target = me == g.IndictedPlayer;
  if (!target && g.SecCaseStage(me) != 4) return false;
  // An indictment needs both the match with IndictedPlayer and stage -1. A player who matches at
  // another stage, or who is at stage 4 without matching, is described as under investigation.
  const bool indicted = target && g.SecCaseStage(me) == -1;
  EndWithBreak(f);
  std::string s = std::string(indicted ? "The most serious" : "A major") +
                  " problem you are facing is that YOU ARE CURRENTLY UNDER IN" +
                  (indicted ? "DICTMENT" : "VESTIGATION") +
                  " for having conspired to engage in illegal insider trading. If convicted, you will have to pay "
                  "fines and restitution that could ruin you. ";
  if (!indicted) Sub(s, "convicted", "arrested and convicted");
  f += s;
  // The sarcastic farewell is shown once, and the flag in the game state remembers it.
  if (g.NiceDayShown == 0) {
    f += kStatusBreak + "Have a nice day...." + kStatusBreak;
    g.NiceDayShown = 1;
  }
  return true;
}

}  // namespace

void PlayerStatusNotes(GameState& g, int32_t s, const NotesMoney& m) {
  StatusFigures f = Value(g, s);
  std::string& text = g.Form2Text;
  text = "YOUR TRADING STATUS:" + kStatusBreak + "At present you are ";
  const int32_t level = g.TradingLevel(s);
  double option_value = 0;
  bool insider = false;
  // A player with trading rights but a negative net worth skips the whole analysis, so
  // option_value and insider keep their defaults and only the closing pieces follow.
  if (f.net_worth < 0 && level > 0) {
    text += "a pauper. ";
  } else {
    Standing st;
    // Done before ByLevel adds its text, so only the opening phrase is affected. Novices and the
    // top levels read "You are allowed by your broker to".
    if (level == 0 || level >= kFuturesLevel) Sub(st.allowed, " currently", "");
    ByLevel(g, m, level, f.net_worth, st);
    // Setback works on the sentence ByLevel has just assigned; in the reverse order its remark
    // would be overwritten.
    st.rated += Setback(g, level, f.net_worth);
    MinimumWarnings(g, m, f.net_worth, st);
    text += st.rated + kStatusBreak + st.allowed + kStatusBreak;
    // Drops the heading and the privileges, since CheatNote supplies its own heading and the
    // frozen level in the closing. MinimumWarnings has already run, so its caution counts as
    // shown.
    if (Cheated(g, g.PLAYER)) text.clear();
    f = Value(g, s);
    std::string situation = FinancialSituation(g, m, s, f);
    Standings(g, situation, option_value);
    insider = InsiderCase(g, situation);
    text += situation;
  }
  // Uses the copy in `f`, which still describes s although Standings has reloaded the shared
  // fields since.
  text += StatusClosing(g, s, m, f, option_value, insider);
}

}  // namespace tess
